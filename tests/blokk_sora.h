// The grading line of an answer's one block of steps, as --ellenoriz prints
// it, for the tests of each kind of block (closure, derivation, cover,
// decomposition).
#pragma once

#include <string>
#include <vector>

#include "ellenoriz.h"
#include "tabla.h"
#include "valasz.h"

// Exercise be graded on answer: "NAME: HELYES" (with a right fact's note in
// brackets), "NAME: HIBAS: why" or "NAME: HIANYZIK"; an exercise or answer
// that cannot be read, or an answer without exactly one block, says so.
inline std::string blokk_sora(const std::string& be, const std::string& answer) {
  feladat fe;
  std::string hiba;
  alaphelyzet();
  if (!feladat_betolt(be, fe, hiba)) return "FELADAT: " + hiba;
  valasz v;
  if (!valasz_olvas(answer, "v.txt", v, hiba, &fe.nevek)) return "OLVASHATATLAN: " + hiba;
  std::vector<teny> t;
  if (!ertekel(fe, v, "v.txt", t, hiba)) return "OLVASHATATLAN: " + hiba;
  if (v.blokkok.size() != 1) return "BLOKKOK: " + std::to_string(v.blokkok.size());
  const teny& b = t.back();
  if (b.allapot == 1) return b.nev + ": HELYES" + (b.ok.empty() ? "" : " (" + b.ok + ")");
  return b.nev + ": " + (b.allapot == 2 ? "HIBAS: " + b.ok : "HIANYZIK");
}
