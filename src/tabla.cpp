// The tableau of the lossless-join test: its shared state, the schema reader that
// builds it (feltolt), the lookup of an attribute's column (keres) and its
// printout (kiir).
#include <unordered_map>

#include "tabla.h"

std::vector<std::vector<std::string>> tabla;
int xmax = 0;
int ymax = 0;
std::string tartalom;
std::istringstream f;
std::string str;
std::string input;
std::string output;

namespace {
// The column of every header name: a student's file may hold many thousands of
// names, and a scan of the header per name would make reading quadratic.
std::unordered_map<std::string, int> oszlop;
}  // namespace

void alaphelyzet() {
  tabla.clear();
  xmax = ymax = 0;
  tartalom.clear();
  f.str("");
  f.clear();
  str.clear();
  oszlop.clear();
}

void kiir() {
  for (int r = 0; r < xmax; ++r) {
    for (int c = 0; c < ymax; ++c) {
      ki(tabla[r][c]);
      ki(", ");
    }
    ki("\n");
  }
}

int keres(const std::string& nev) {
  auto it = oszlop.find(nev);
  return it == oszlop.end() ? -1 : it->second;
}

// Reads schema lines up to the first empty line or the end of f. Each line is
// split at every comma, an empty piece included; a name gets the next column
// the first time it is seen.
void feltolt() {
  std::vector<std::string> fejlec{"*"};
  std::vector<std::vector<int>> sorok;  // the columns each schema line names
  while (std::getline(f, str) && !str.empty()) {
    std::vector<int> oszlopai;
    std::size_t eleje = 0;
    for (;;) {
      std::size_t vesszo = str.find(',', eleje);
      std::string nev = str.substr(eleje, vesszo == std::string::npos ? std::string::npos
                                                                       : vesszo - eleje);
      auto [it, uj] = oszlop.try_emplace(nev, static_cast<int>(fejlec.size()));
      if (uj) fejlec.push_back(nev);
      oszlopai.push_back(it->second);
      if (vesszo == std::string::npos) break;
      eleje = vesszo + 1;
    }
    sorok.push_back(std::move(oszlopai));
  }
  xmax = static_cast<int>(sorok.size()) + 1;
  ymax = static_cast<int>(fejlec.size());

  // A data row starts with its own number everywhere and "0" where its line
  // names the attribute.
  tabla.assign(1, std::move(fejlec));
  for (int r = 1; r < xmax; ++r) {
    std::vector<std::string> sor(ymax, std::to_string(r));
    sor[0] = "r";
    for (int c : sorok[r - 1]) sor[c] = "0";
    tabla.push_back(std::move(sor));
  }

  ki("KEZDETI TABLAZAT: \n");
  kiir();
  ki("------------------------------------------\n");
}
