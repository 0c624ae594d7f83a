// Fuzz target: the whole tableau test on arbitrary bytes, in memory, with no
// file or console traffic. Besides the sanitizers' checks it asserts what must
// hold whatever the code does:
// - the verdict equals a second opinion: a fixpoint chase by union-find over
//   each column's symbols, the dependencies applied until nothing changes, and
//   for two sub-schemas the closure test;
// - after every step each symbol of a column already stood in that column, and
//   no cell's symbol moves up in byte order;
// - the number of steps is a multiple of the number of dependencies;
// - on small tableaus, the transcript equals the plain reference's;
// - on schemas of up to 8 attributes, the analysis (--elemzes) equals brute force.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "elemzes_referencia.h"
#include "fajl.h"
#include "referencia.h"
#include "tabla.h"

namespace {

using tablazat = std::vector<std::vector<std::string>>;  // data rows, attribute columns

void hiba(const char* mi) {
  std::fprintf(stderr, "property violated: %s\n", mi);
  std::abort();
}

std::vector<std::string> sorokra(const std::string& s) {
  std::vector<std::string> v{""};
  for (char c : s) {
    if (c == '\n')
      v.emplace_back();
    else
      v.back() += c;
  }
  return v;
}

// A printed data row: "r, " and then one symbol and ", " per attribute column.
std::vector<std::string> adatsor(const std::string& sor, int oszlopok) {
  if (sor.compare(0, 3, "r, ") != 0) hiba("a data row does not start with \"r, \"");
  std::vector<std::string> v;
  std::size_t i = 3;
  for (int c = 0; c < oszlopok; ++c) {
    std::size_t vege = sor.find(", ", i);
    if (vege == std::string::npos) hiba("a data row is short");
    std::string s = sor.substr(i, vege - i);
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) hiba("a cell is no symbol");
    v.push_back(s);
    i = vege + 2;
  }
  if (i != sor.size()) hiba("a data row is long");
  return v;
}

std::vector<int> szamok(const std::string& s) {
  std::vector<int> v;
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t vege = s.find("; ", i);
    v.push_back(std::atoi(s.substr(i, vege - i).c_str()));
    i = vege + 2;
  }
  return v;
}

struct unio {
  std::vector<int> p;
  explicit unio(int n) : p(static_cast<std::size_t>(n)) {
    for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = i;
  }
  int gyoker(int a) {
    while (p[a] != a) a = p[a] = p[p[a]];
    return a;
  }
  bool egyesit(int a, int b) {
    a = gyoker(a);
    b = gyoker(b);
    if (a == b) return false;
    p[a] = b;
    return true;
  }
};

// Lossless by the fixpoint chase: symbols as classes, merged until no
// dependency merges anything more.
bool unio_chase(const tablazat& t, const std::vector<std::pair<std::vector<int>, std::vector<int>>>& fd) {
  const int n = static_cast<int>(t.size()), m = t.empty() ? 0 : static_cast<int>(t[0].size());
  std::vector<unio> osztaly(static_cast<std::size_t>(m), unio(n + 1));
  auto szimbolum = [&](int r, int c) { return std::atoi(t[r][c].c_str()); };
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const auto& [bal, jobb] : fd) {
      // Rows agree when their left-side symbols are in the same classes; each
      // is merged with the first row of its kind.
      std::map<std::vector<int>, int> elso;
      for (int r = 0; r < n; ++r) {
        std::vector<int> kulcs;
        for (int c : bal) kulcs.push_back(osztaly[c - 1].gyoker(szimbolum(r, c - 1)));
        auto [it, uj] = elso.emplace(kulcs, r);
        if (uj) continue;
        for (int c : jobb) valtozott |= osztaly[c - 1].egyesit(szimbolum(r, c - 1), szimbolum(it->second, c - 1));
      }
    }
  }
  for (int r = 0; r < n; ++r) {
    bool mind = true;
    for (int c = 0; c < m; ++c) mind = mind && osztaly[c].gyoker(szimbolum(r, c)) == osztaly[c].gyoker(0);
    if (mind) return true;
  }
  return false;
}

// Lossless for two sub-schemas: the closure of their common attributes
// contains one of them.
bool lezaras_teszt(const tablazat& t, const std::vector<std::pair<std::vector<int>, std::vector<int>>>& fd) {
  const std::size_t m = t[0].size();
  std::vector<bool> r1(m), r2(m), x(m);
  for (std::size_t c = 0; c < m; ++c) {
    r1[c] = t[0][c] == "0";
    r2[c] = t[1][c] == "0";
    x[c] = r1[c] && r2[c];
  }
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const auto& [bal, jobb] : fd) {
      bool benne = true;
      for (int c : bal) benne = benne && x[c - 1];
      if (!benne) continue;
      for (int c : jobb)
        if (!x[c - 1]) x[c - 1] = valtozott = true;
    }
  }
  bool tartalmaz1 = true, tartalmaz2 = true;
  for (std::size_t c = 0; c < m; ++c) {
    tartalmaz1 = tartalmaz1 && (!r1[c] || x[c]);
    tartalmaz2 = tartalmaz2 && (!r2[c] || x[c]);
  }
  return tartalmaz1 || tartalmaz2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  if (meret > (1u << 16)) return 0;
  std::string be(reinterpret_cast<const char*>(adat), meret);
  cr_elhagy(be);
  const referencia_eredmeny e = program(be);
  if (e.elutasitva) return 0;

  const std::vector<std::string> sorok = sorokra(e.atirat);
  const int n = xmax - 1, m = ymax - 1;
  // A multivalued dependency (listed " =>> ") adds rows: the layout and the
  // checks below are the FD chase's. Its transcript is held to the plain
  // reference, which does both.
  if (e.atirat.find(" =>> ") != std::string::npos) {
    if (n <= 64 && m <= 64) {
      const referencia_eredmeny r = referencia(be);
      if (r.atirat != e.atirat || r.vesztesegmentes != e.vesztesegmentes) hiba("the transcript differs from the reference");
    }
    return 0;
  }
  // Heading, header, n rows, rule, empty line, dependency heading.
  std::size_t i = static_cast<std::size_t>(n) + 5;
  if (sorok.size() < i + 1 || sorok[i - 1] != "Fuggosegek (oszlopindexekkel szemleltetve) ") hiba("layout");
  tablazat elotte;
  for (int r = 0; r < n; ++r) elotte.push_back(adatsor(sorok[static_cast<std::size_t>(r) + 2], m));
  const tablazat kezdeti = elotte;

  std::vector<std::pair<std::vector<int>, std::vector<int>>> fd;
  for (; !sorok[i].empty(); ++i) {
    const std::size_t nyil = sorok[i].find(" => ");
    if (nyil != std::string::npos) fd.emplace_back(szamok(sorok[i].substr(0, nyil)), szamok(sorok[i].substr(nyil + 4)));
  }
  ++i;
  const std::size_t blokk = static_cast<std::size_t>(n) + 3;  // title, header, rows, empty line
  const std::size_t lepesek = (sorok.size() - 1 - i) / blokk;
  if ((sorok.size() - 1 - i) % blokk != 0 || sorok.back() != "") hiba("steps are not whole tableaus");
  if (fd.empty() ? lepesek != 0 : lepesek % fd.size() != 0) hiba("steps are no multiple of the dependencies");

  for (std::size_t l = 0; l < lepesek; ++l, i += blokk) {
    if (sorok[i] != std::to_string(l) + ". LEPES UTAN : ") hiba("step title");
    tablazat utana;
    for (int r = 0; r < n; ++r) utana.push_back(adatsor(sorok[i + 2 + static_cast<std::size_t>(r)], m));
    for (int c = 0; c < m; ++c) {
      std::set<std::string> volt;
      for (int r = 0; r < n; ++r) volt.insert(elotte[r][c]);
      for (int r = 0; r < n; ++r) {
        if (!volt.count(utana[r][c])) hiba("a symbol appeared that was not in its column");
        if (elotte[r][c] < utana[r][c]) hiba("a symbol moved up in byte order");
      }
    }
    elotte = std::move(utana);
  }

  if (unio_chase(kezdeti, fd) != e.vesztesegmentes) hiba("the verdict differs from the fixpoint chase");
  if (n == 2 && lezaras_teszt(kezdeti, fd) != e.vesztesegmentes) hiba("the verdict differs from the closure test");
  if (n <= 64 && m <= 64) {
    const referencia_eredmeny r = referencia(be);
    if (r.atirat != e.atirat || r.vesztesegmentes != e.vesztesegmentes) hiba("the transcript differs from the reference");
  }
  // The analysis (--elemzes) on small schemas: against brute force over every subset.
  if (m <= 8) {
    std::vector<fuggoseg> fuggosegek;
    for (const auto& [bal, jobb] : fd) fuggosegek.push_back({bal, jobb});
    const std::string elteres = elemzes_osszevet(m, fuggosegek, reszsemak());
    if (!elteres.empty()) {
      std::fprintf(stderr, "analysis: %s\n", elteres.c_str());
      hiba("the analysis differs from brute force");
    }
  }
  return 0;
}
