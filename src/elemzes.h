// The rest of the decomposition exercise, on request (--elemzes): dependency
// preservation, the keys of the whole schema, a minimal cover, and the normal
// form of each sub-schema. Attributes are the tableau's columns 1 to ymax-1.
#pragma once

#include <string>
#include <vector>

#include "algebra.h"

// The 4NF tests of all sub-schemas of one analysis (or one decomposition,
// or one exercise) share this many cells of the chase's work (a second or
// two): a sub-schema of k columns costs 2^k chases of two rows and what they add.
constexpr int negyes_keret_kitevo = 28;

// The analysis as printed, one fact per line, each ended by a line feed.
std::string elemzes(const std::vector<fuggoseg>& fuggosegek);

// The facts the analysis printed, for a mode that explains or grades them
// without finding them again, and for words in another language.
struct elemzes_adatok {
  std::vector<std::vector<int>> reszsemak;  // as reszsemak() gives them
  // The FDs the facts are of, as megorzott counts them: those written, then
  // (with MVDs) those that the MVDs and FDs imply together beyond them.
  std::vector<fuggoseg> fuggosegek;
  bool dplusz_teljes = true;                // false: the search for the latter stopped at its budget
  std::vector<bool> megorzott;              // per dependency
  kulcsok_eredmeny kulcsok;
  bool van_fedes = false;                   // the cover was made within its budget
  std::vector<fuggoseg> fedes;
  std::vector<normalforma> normalformak;    // per sub-schema; szint 0: not decided
  std::vector<char> keret_fogyott;          // per sub-schema: not decided as the shared budget ran out
  // Per sub-schema: its line's text when not decided, else "" (for a BCNF one
  // whose 4NF is not decided, why not).
  std::vector<std::string> nem_dontott;
};
// Finds the facts into adatok and returns them worded in this run's language.
std::string elemzes(const std::vector<fuggoseg>& fuggosegek, elemzes_adatok& adatok);
// The facts of adatok worded in this run's language (nyelve), found again by
// nothing: a page shows the same analysis in another language at this cost.
std::string elemzes_szoveg(const elemzes_adatok& adatok);
// Why sub-schema i was not decided (or, in BCNF, its 4NF), in this run's
// language; "" when it was.
std::string nem_dontott_ok(const elemzes_adatok& adatok, std::size_t i);

// The minimal cover within the analysis's budget of closure work, as
// MINIMALIS FEDES has it: false when the budget does not suffice, with why in
// ok ("nem keszult el: ...", no part of a cover in fedes).
// fnaplo, when given, receives its steps (--fedes-lepesek shows them).
bool keretes_fedes(int oszlopok, const std::vector<fuggoseg>& fuggosegek, std::vector<fuggoseg>& fedes,
                   std::string& ok, fedes_naplo* fnaplo = nullptr);
