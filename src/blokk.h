// A block of steps in a student's answer: a heading that names what is asked
// ("LEZARAS: {A,G}", "LEVEZETES: A,G->I"), then its lines, kept as written.
// The answer's reader (valasz.cpp) only collects them; each kind has its own
// reader and checker (lezaras_valasz.cpp, levezetes.cpp).
#pragma once

#include <string>
#include <vector>

enum class blokkfajta { lezaras, levezetes, fedes, peldany };

struct lepes_blokk {
  blokkfajta fajta = blokkfajta::lezaras;
  long sor = 0;                    // the line of its heading
  std::string cel;                 // what the heading names, as written after its colon
  std::vector<std::string> sorok;  // its lines as written
  std::vector<long> sorszamok;     // and their lines in the answer
  bool nyitott = true;             // lines still come to it
};

// The kind a heading names by its keyword (as kulcsszo gives it: "LEZARAS",
// "CLOSURE", "LEVEZETES", "DERIVATION", "FEDES", "COVER"); false for any other word.
bool blokk_cim(const std::string& kulcs, blokkfajta& fajta);
