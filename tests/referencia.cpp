/*
 * Runs the chase on a decomposition given as text, to decide whether it is lossless, and writes
 * down each step. The input is lines of names, an empty line, then dependencies. Each line of
 * names becomes a tableau row, and the dependencies are applied in passes until a row is all "0"
 * or a pass changes nothing. A bad dependency line means no chase is run. A second entry point
 * sends the same input through the library and returns its outcome in the same struct, so the two
 * can be compared.
 */
#include "referencia.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "tabla.h"

namespace {

using sor_t = std::vector<std::string>;

// The result always has at least one piece: "" gives one empty name, and "A,,B" gives "A", "" and
// "B".
sor_t darabol(const std::string& s, char jel) {
  sor_t d{""};
  for (char c : s) {
    if (c == jel)
      d.emplace_back();
    else
      d.back() += c;
  }
  return d;
}

std::string tablazat(const std::vector<sor_t>& t) {
  std::string s;
  for (const auto& sor : t) {
    for (const auto& cella : sor) s += cella + ", ";
    s += "\n";
  }
  return s;
}

// Column 0 holds the row labels and is skipped, so a name "*" gets a column of its own. A -1 must
// not be used as an index.
int oszlop_e(const sor_t& fej, const std::string& nev) {
  for (std::size_t c = 1; c < fej.size(); ++c)
    if (fej[c] == nev) return static_cast<int>(c);
  return -1;
}

}  // namespace

referencia_eredmeny referencia(const std::string& bemenet) {
  referencia_eredmeny e{"", false, false};
  // A UTF-8 byte order mark (Notepad writes one) is not part of the first name.
  const bool bom = bemenet.compare(0, 3, "\xEF\xBB\xBF") == 0;
  std::istringstream be(bom ? bemenet.substr(3) : bemenet);
  std::string sor;
  // Reading stops just after the empty line, where the loop over the dependencies picks the stream
  // up.
  std::vector<sor_t> nevsorok;
  while (std::getline(be, sor) && !sor.empty()) nevsorok.push_back(darabol(sor, ','));

  sor_t fej{"*"};
  for (const auto& ns : nevsorok)
    for (const auto& n : ns)
      if (oszlop_e(fej, n) < 0) fej.push_back(n);
  std::vector<sor_t> t{fej};
  // Row r holds its own number in each column its schema lacks: "A,B" and "B,C" give 0 0 1 and 2 0
  // 0 under A B C. The lookup cannot fail here, since the header was built from these same names.
  for (std::size_t r = 1; r <= nevsorok.size(); ++r) {
    sor_t s(fej.size(), std::to_string(r));
    s[0] = "r";
    for (const auto& n : nevsorok[r - 1]) s[oszlop_e(fej, n)] = "0";
    t.push_back(s);
  }
  e.atirat = "KEZDETI TABLAZAT: \n" + tablazat(t) + "------------------------------------------\n\n";

  e.atirat += "Fuggosegek (oszlopindexekkel szemleltetve) \n";
  struct fugg {
    std::vector<int> bal, jobb;
    bool tobb;
    std::string szoveg;  // as the program names it: each name once, in the order written
  };
  std::vector<fugg> fuggosegek;
  while (!be.eof() && !be.fail()) {
    if (!std::getline(be, sor) || sor.empty()) break;
    // The left side ends at the first "->".
    const std::size_t nyil = sor.find("->");
    if (nyil == std::string::npos) {
      e.elutasitva = true;
      return e;
    }
    std::vector<int> bal, jobb;
    for (const auto& n : darabol(sor.substr(0, nyil), ',')) bal.push_back(oszlop_e(fej, n));
    // On the right a comma is always followed by a name's first character,
    // even a comma; a trailing comma gives a name of one NUL.
    std::string j = sor.substr(nyil + 2), nev;
    sor_t jobbnevek;
    // "B,,C" gives "B" and ",C": the second comma starts the next name and is stepped over, so it
    // does not separate again.
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (j[i] == ',') {
        jobbnevek.push_back(nev);
        nev = i + 1 < j.size() ? std::string(1, j[i + 1]) : std::string(1, '\0');
        ++i;
      } else {
        nev += j[i];
      }
    }
    jobbnevek.push_back(nev);
    // "->>": multivalued, unless ">..." is a name of the header.
    const bool tobb = jobbnevek[0].compare(0, 1, ">") == 0 && oszlop_e(fej, jobbnevek[0]) < 0;
    if (tobb) jobbnevek[0].erase(0, 1);
    for (const auto& n : jobbnevek) jobb.push_back(oszlop_e(fej, n));
    for (int c : bal) e.atirat += std::to_string(c) + "; ";
    e.atirat += tobb ? " =>> " : " => ";
    for (int c : jobb) e.atirat += std::to_string(c) + "; ";
    e.atirat += "\n";
    // An unknown name is printed as -1. The flag is not reset, so later lines are still printed
    // but no longer kept, and no -1 reaches the chase as an index.
    for (int c : bal) e.elutasitva |= c < 0;
    for (int c : jobb) e.elutasitva |= c < 0;
    if (e.elutasitva) continue;
    auto szoveg = [&](const std::vector<int>& oldal) {
      auto nevkent = [&](int c) { return fej[c].empty() ? std::string("\"\"") : fej[c]; };
      std::string s;
      std::vector<int> volt;
      for (int c : oldal) {
        if (std::find(volt.begin(), volt.end(), c) != volt.end()) continue;
        s += (volt.empty() ? "" : ",") + nevkent(c);
        volt.push_back(c);
      }
      return s;
    };
    fuggosegek.push_back({bal, jobb, tobb, szoveg(bal) + (tobb ? "->>" : "->") + szoveg(jobb)});
  }
  e.atirat += "\n";
  if (e.elutasitva) return e;

  long long lepes = 0;
  bool tobbes = false;
  for (const fugg& d : fuggosegek) tobbes = tobbes || d.tobb;
  // "az 1.", "a 2.", "az 5.": the number as it is read out.
  auto az = [](std::size_t k) {
    const std::string s = std::to_string(k);
    return (s[0] == '5' || (s[0] == '1' && s.size() % 3 == 1) ? "az " : "a ") + s;
  };
  for (;;) {
    bool valtozott = false;
    for (const auto& [bal, jobb, tobb, szoveg] : fuggosegek) {
      // Fixed before the step, so rows this dependency adds are paired only from the next step on.
      const std::size_t n = t.size() - 1;
      std::string uj_sorok;
      if (tobb) {
        // Every pair of rows that agree on X, in order: the first one's X and
        // Y with the second one's other columns, when the tableau lacks it.
        std::vector<bool> xy(fej.size(), false);
        for (int c : bal) xy[c] = true;
        for (int c : jobb) xy[c] = true;
        std::string elol, hatul;
        for (std::size_t c = 1; c < fej.size(); ++c) {
          std::string& oldal = xy[c] ? elol : hatul;
          oldal += (oldal.empty() ? "" : ",") + (fej[c].empty() ? std::string("\"\"") : fej[c]);
        }
        // Holds the new rows too, so a step cannot add one twice. With A->>B, rows 0 0 1 and 0 2 0
        // give 0 0 0 for r = 1, s = 2; r = s only rebuilds row r.
        std::set<sor_t> megvan(t.begin() + 1, t.end());
        for (std::size_t r = 1; r <= n; ++r)
          for (std::size_t s = 1; s <= n; ++s) {
            bool egyezik = true;
            for (int c : bal) egyezik = egyezik && t[r][c] == t[s][c];
            if (!egyezik) continue;
            sor_t u = t[r];
            for (std::size_t c = 1; c < fej.size(); ++c)
              if (!xy[c]) u[c] = t[s][c];
            if (!megvan.insert(u).second) continue;
            t.push_back(u);
            valtozott = true;
            uj_sorok += "  " + std::to_string(t.size() - 1) + ". sor uj: " + az(r) + ". sor " + elol +
                        " oszlopai es " + az(s) + ". sor " + hatul + " oszlopai (" + szoveg + ")\n";
          }
      } else {
        // Marks rows already in a group. Agreement on the left side is transitive, so comparing
        // with a group's first row is enough, and a marked row need not start another group.
        std::vector<bool> volt(n + 1, false);
        for (std::size_t r = 1; r <= n; ++r) {
          if (volt[r]) continue;
          std::vector<std::size_t> cs{r};
          for (std::size_t s = r + 1; s <= n; ++s) {
            bool egyezik = !volt[s];
            for (int c : bal) egyezik = egyezik && t[r][c] == t[s][c];
            if (egyezik) {
              cs.push_back(s);
              volt[s] = true;
            }
          }
          if (cs.size() < 2) continue;
          for (int c : jobb) {
            // The smallest text wins, not the smallest number: "0" beats every row number, but
            // "10" beats "2".
            std::string m = t[cs[0]][c];
            for (auto x : cs) m = std::min(m, t[x][c]);
            for (auto x : cs) {
              // A copy, because the scan overwrites t[x][c]; a reference would turn into m halfway
              // and later equal cells would be missed.
              std::string s = t[x][c];
              if (s == m) continue;
              for (std::size_t q = 1; q <= n; ++q)
                if (t[q][c] == s) t[q][c] = m;
              valtozott = true;
            }
          }
        }
      }
      e.atirat += std::to_string(lepes++) + ". LEPES UTAN : \n" + tablazat(t) + uj_sorok + "\n";
      // With a multivalued dependency the step that makes a row all "0" ends the test.
      if (tobbes)
        for (std::size_t r = 1; r < t.size(); ++r) {
          bool mind = true;
          for (std::size_t c = 1; c < fej.size(); ++c) mind = mind && t[r][c] == "0";
          if (mind) {
            e.vesztesegmentes = true;
            return e;
          }
        }
    }
    // Without multivalued dependencies the test waits for the end of the pass, so all its steps
    // are printed. With no dependencies at all, the initial tableau decides.
    for (std::size_t r = 1; r < t.size() && !e.vesztesegmentes; ++r) {
      bool mind = true;
      for (std::size_t c = 1; c < fej.size(); ++c) mind = mind && t[r][c] == "0";
      e.vesztesegmentes = mind;
    }
    if (e.vesztesegmentes || !valtozott) return e;
  }
}

referencia_eredmeny program(const std::string& bemenet) {
  std::string atirat, hiba;
  alaphelyzet();
  ki_gyujto = &atirat;
  tartalom = bemenet;
  f_beallit(tartalom);
  feltolt();
  ki("\n");
  bool v = veszt_e(hiba);
  ki_urit();
  // The pointer refers to the local atirat, so it has to be cleared before the return.
  ki_gyujto = nullptr;
  return {atirat, !hiba.empty(), v};
}
