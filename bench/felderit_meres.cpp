// The second opinion of bench/felderit.sh on a real table: every dependency
// the search finds in the whole table is checked to hold and to be minimal
// (no column of its left side can go), and on samples (random rows and
// columns, fixed seeds) the search is compared with trying every left side.
// Usage: felderit_meres table.csv [samples [rows [columns]]]
// Exit status 0 when every check agrees, 1 otherwise.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "csv.h"
#include "peldany.h"

namespace {

std::vector<int> oszlopai(std::uint64_t x) {
  std::vector<int> v;
  for (int c = 0; c < 64; ++c)
    if ((x >> c) & 1) v.push_back(c);
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: felderit_meres table.csv [samples [rows [columns]]]\n";
    return 2;
  }
  const int mintak = argc > 2 ? std::atoi(argv[2]) : 20;
  const std::size_t sorok = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 40;
  const std::size_t oszlopok = argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 10;
  std::ifstream be(argv[1], std::ios::binary);
  std::stringstream ss;
  ss << be.rdbuf();
  std::string s = ss.str(), hiba;
  s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
  csv_tabla t;
  if (!csv_olvas(s, argv[1], t, hiba)) {
    std::cerr << hiba << "\n";
    return 1;
  }
  const peldany p = kodol(t);
  const auto kezdet = std::chrono::steady_clock::now();
  const felderites e = felderit(p, UINT64_MAX);
  const double mp = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
  int hibak = 0;
  for (const fd& d : e.fuggosegek) {
    const std::vector<int> bal = oszlopai(d.bal);
    bool jo = teljesul(p, bal, {d.jobb}, false).teljesul;
    for (std::size_t i = 0; i < bal.size() && jo; ++i) {
      std::vector<int> kisebb = bal;
      kisebb.erase(kisebb.begin() + static_cast<long>(i));
      jo = !teljesul(p, kisebb, {d.jobb}, false).teljesul;
    }
    if (!jo) ++hibak;
  }
  std::printf("%s: %zu rows x %zu columns, search %.3f s (in the library), %zu dependencies, %d of them wrong\n",
              argv[1], p.sorok(), p.nevek.size(), mp, e.fuggosegek.size(), hibak);
  std::mt19937 gen(2026);
  int elteres = 0;
  for (int m = 0; m < mintak; ++m) {
    std::vector<std::size_t> rs(p.sorok()), cs(p.nevek.size());
    for (std::size_t i = 0; i < rs.size(); ++i) rs[i] = i;
    for (std::size_t i = 0; i < cs.size(); ++i) cs[i] = i;
    std::shuffle(rs.begin(), rs.end(), gen);
    std::shuffle(cs.begin(), cs.end(), gen);
    rs.resize(std::min(sorok, rs.size()));
    cs.resize(std::min(oszlopok, cs.size()));
    std::sort(rs.begin(), rs.end());
    std::sort(cs.begin(), cs.end());
    csv_tabla minta;
    for (std::size_t c : cs) minta.nevek.push_back(t.nevek[c]);
    for (std::size_t r : rs) {
      std::vector<std::string> sor;
      for (std::size_t c : cs) sor.push_back(t.sorok[r][c]);
      minta.sorok.push_back(sor);
    }
    const peldany mp2 = kodol(minta);
    const std::vector<fd> a = felderit(mp2, UINT64_MAX).fuggosegek, b = felderit_nyersen(mp2);
    const bool egyezik = a.size() == b.size() &&
                         std::equal(a.begin(), a.end(), b.begin(), [](const fd& x, const fd& y) { return x.bal == y.bal && x.jobb == y.jobb; });
    if (!egyezik) ++elteres;
  }
  std::printf("%s: %d samples of %zu rows x %zu columns against trying every left side: %d differ\n", argv[1], mintak,
              sorok, oszlopok, elteres);
  return hibak == 0 && elteres == 0 ? 0 : 1;
}
