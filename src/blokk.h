// A block of steps in a student's answer: a heading that names what is asked
// ("LEZARAS: {A,G}", "LEVEZETES: A,G->I"), then its lines, kept as written.
// The answer's reader (valasz.cpp) only collects them; each kind has its own
// reader and checker (lezaras_valasz.cpp, levezetes.cpp, felbontas_valasz.cpp).
#pragma once

#include <string>
#include <vector>

enum class blokkfajta { lezaras, levezetes, fedes, peldany, felbontas };

struct lepes_blokk {
  blokkfajta fajta = blokkfajta::lezaras;
  long sor = 0;                    // the line of its heading
  std::string cel;                 // what the heading names, as written after its colon
  std::vector<std::string> sorok;  // its lines as written
  std::vector<long> sorszamok;     // and their lines in the answer
  bool nyitott = true;             // lines still come to it
};

// The kind a heading names by its keyword (as kulcsszo gives it: "LEZARAS",
// "CLOSURE", "LEVEZETES", "DERIVATION", "FEDES", "FELBONTAS", ...); false for any other word.
bool blokk_cim(const std::string& kulcs, blokkfajta& fajta);

// The reading of a decomposition block (defined in felbontas_valasz.cpp):
// Whether line (as written) is the first line of --felbont's printout
// ("BCNF FELBONTAS (bontas ...)", "3NF DECOMPOSITION (synthesis ...)",
// "4NF-FELBONTÁS (...)"): it opens a block, its form's word ("BCNF") in forma.
bool felbontas_fejlec(const std::string& sor, std::string& forma);

// Whether a line of keyword kulcs (as kulcsszo gives it, before the colon)
// belongs to an open decomposition block although the answer's reader knows
// it as a fact of its own: --felbont 3NF prints its minimal cover there.
bool felbontas_sora(const std::string& kulcs);

// Whether a heading's target (after "FELBONTAS:") names a form: a block of
// that heading opens; any other "FELBONTAS:" line inside an open block is
// its line (the printout's result line).
bool felbontas_forma_e(const std::string& cel);
