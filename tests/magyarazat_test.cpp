// The explanations (--magyarazat) checked the way a student would check them,
// by brute force on random small inputs: the counterexample is a legal
// instance whose projections join to the printed new rows; each lost
// dependency's two rows give legal sub-schema contents whose join breaks it;
// every closure step follows from the dependency it names; the key and
// normal-form claims hold.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "fajl.h"
#include "magyarazat.h"

namespace {

using sor_t = std::map<int, std::string>;  // column -> value
using peldany = std::set<sor_t>;

struct futas_t {
  bool vesztesegmentes = false;
  std::vector<fuggoseg> fd;
  std::string elemzes, magyarazat;
};

futas_t futtat(const std::string& be) {
  futas_t fu;
  std::string atirat, hiba;
  alaphelyzet();
  ki_gyujto = &atirat;
  bemenet(be);
  feltolt();
  fu.vesztesegmentes = veszt_e(hiba, &fu.fd);
  ki_urit();
  ki_gyujto = nullptr;
  EXPECT_EQ(hiba, "");
  elemzes_adatok adatok;
  fu.elemzes = elemzes(fu.fd, adatok);
  hosszu_szoveg m;
  magyarazat(m, fu.fd, fu.vesztesegmentes, adatok);
  fu.magyarazat.assign(m.data(), m.size());
  return fu;
}

std::vector<std::string> darabol(const std::string& s, const std::string& elv) {
  std::vector<std::string> v;
  std::size_t i = 0;
  for (std::size_t j; (j = s.find(elv, i)) != std::string::npos; i = j + elv.size()) v.push_back(s.substr(i, j - i));
  v.push_back(s.substr(i));
  return v;
}

// The columns of "{A,B}" or "A,B" ("-" or "" for none).
std::set<int> oszlopai(std::string s) {
  if (!s.empty() && s.front() == '{') s = s.substr(1, s.size() - 2);
  std::set<int> v;
  if (s.empty() || s == "-") return v;
  for (const std::string& n : darabol(s, ",")) {
    const int c = keres(n);
    EXPECT_GE(c, 1) << n;
    v.insert(c);
  }
  return v;
}

std::set<int> lezar(std::set<int> x, const std::vector<fuggoseg>& fd) {
  for (bool tovabb = true; tovabb;) {
    tovabb = false;
    for (const fuggoseg& d : fd)
      if (std::all_of(d.bal.begin(), d.bal.end(), [&](int c) { return x.count(c); }))
        for (int c : d.jobb) tovabb |= x.insert(c).second;
  }
  return x;
}

std::set<int> mindegyik() {
  std::set<int> u;
  for (int c = 1; c < ymax; ++c) u.insert(c);
  return u;
}

// An instance block that starts at line i with behuz spaces: its names line,
// then rows while the lines are indented so and hold values.
peldany blokk(const std::vector<std::string>& sorok, std::size_t& i, const std::string& behuz, std::set<int>* oszl = nullptr) {
  const std::vector<std::string> nevek = darabol(sorok.at(i++).substr(behuz.size()), ", ");
  std::vector<int> c;
  for (const auto& n : nevek) c.push_back(keres(n));
  if (oszl != nullptr) *oszl = std::set<int>(c.begin(), c.end());
  peldany p;
  static const std::regex ertekek("(a|b[0-9]+)(, (a|b[0-9]+))*");
  while (i < sorok.size() && sorok[i].compare(0, behuz.size(), behuz) == 0 &&
         std::regex_match(sorok[i].substr(behuz.size()), ertekek)) {
    const std::vector<std::string> e = darabol(sorok[i].substr(behuz.size()), ", ");
    EXPECT_EQ(e.size(), c.size()) << sorok[i];
    sor_t t;
    for (std::size_t k = 0; k < c.size() && k < e.size(); ++k) t[c[k]] = e[k];
    EXPECT_TRUE(p.insert(t).second) << "a row twice: " << sorok[i];
    ++i;
  }
  return p;
}

peldany vetit(const peldany& p, const std::set<int>& r) {
  peldany v;
  for (const sor_t& t : p) {
    sor_t u;
    for (int c : r) u[c] = t.at(c);
    v.insert(u);
  }
  return v;
}

peldany illeszt(const std::vector<peldany>& vetuletek) {
  peldany j{sor_t{}};
  for (const peldany& v : vetuletek) {
    peldany k;
    for (const sor_t& t : j)
      for (const sor_t& u : v) {
        sor_t w = t;
        bool jo = true;
        for (const auto& [c, e] : u) {
          auto it = w.find(c);
          if (it != w.end() && it->second != e) jo = false;
          w[c] = e;
        }
        if (jo) k.insert(w);
      }
    j = k;
  }
  return j;
}

// Do the rows of p satisfy every dependency X->Y with X, Y inside r and Y in X+?
bool teljesul(const peldany& p, const std::set<int>& r, const std::vector<fuggoseg>& fd) {
  std::vector<int> rv(r.begin(), r.end());
  for (unsigned m = 0; m < (1u << rv.size()); ++m) {
    std::set<int> x;
    for (std::size_t i = 0; i < rv.size(); ++i)
      if (m >> i & 1) x.insert(rv[i]);
    const std::set<int> z = lezar(x, fd);
    for (const sor_t& t : p)
      for (const sor_t& u : p) {
        if (!std::all_of(x.begin(), x.end(), [&](int c) { return t.at(c) == u.at(c); })) continue;
        for (int c : rv)
          if (z.count(c) && t.at(c) != u.at(c)) return false;
      }
  }
  return true;
}

std::vector<std::set<int>> semak() {
  std::vector<std::set<int>> v;
  for (const auto& r : reszsemak()) v.emplace_back(r.begin(), r.end());
  return v;
}

// Checks every part of one run's explanations.
void ellenoriz(const futas_t& fu) {
  const std::vector<std::string> sorok = darabol(fu.magyarazat, "\n");
  const auto r = semak();
  const std::set<int> u = mindegyik();
  std::size_t i = 0;

  // The counterexample, exactly when the test said lossy.
  ASSERT_EQ(sorok[0] == "ELLENPELDA:", !fu.vesztesegmentes);
  if (!fu.vesztesegmentes) {
    ++i;
    const peldany p = blokk(sorok, i, "  ");
    EXPECT_TRUE(teljesul(p, u, fu.fd)) << "the instance breaks a dependency";
    // The first vetulet_korlat projections, each of its first rows; the
    // rest are counted. The join is of them all.
    std::vector<peldany> v;
    for (std::size_t k = 0; k < r.size(); ++k) {
      const peldany teljes = vetit(p, r[k]);
      if (k >= vetulet_korlat) {
        v.push_back(teljes);
        continue;
      }
      ASSERT_EQ(sorok.at(i++), "VETULET " + std::to_string(k + 1) + ":");
      std::set<int> oszl;
      const peldany mutatott = blokk(sorok, i, "  ", &oszl);
      EXPECT_EQ(oszl, r[k]);
      if (teljes.size() > vetulet_sor_korlat) {
        EXPECT_EQ(mutatott.size(), vetulet_sor_korlat);
        EXPECT_TRUE(std::includes(teljes.begin(), teljes.end(), mutatott.begin(), mutatott.end()));
        EXPECT_EQ(sorok.at(i++), "  es meg " + std::to_string(teljes.size() - vetulet_sor_korlat) + " sor");
      } else {
        EXPECT_EQ(mutatott, teljes);
      }
      v.push_back(teljes);
    }
    if (r.size() > vetulet_korlat) {
      EXPECT_EQ(sorok.at(i++), "  a tobbi " + std::to_string(r.size() - vetulet_korlat) +
                                   " reszsema vetulete elmarad (csak az elso " + std::to_string(vetulet_korlat) + ")");
    }
    ASSERT_EQ(sorok.at(i++), "AZ ILLESZTES UJ SORAI:");
    const peldany uj = blokk(sorok, i, "  ");
    const peldany j = illeszt(v);
    peldany hamis;
    for (const sor_t& t : j)
      if (!p.count(t)) hamis.insert(t);
    EXPECT_FALSE(uj.empty());
    sor_t csupa_a;
    for (int c : u) csupa_a[c] = "a";
    EXPECT_TRUE(uj.count(csupa_a));
    for (const sor_t& t : uj) EXPECT_TRUE(hamis.count(t)) << "a printed row that is not a new row of the join";
    const bool teljes = sorok.at(i).compare(0, 2, "  ") != 0;
    if (teljes) {
      EXPECT_EQ(uj, hamis) << "the list says it is whole";
    } else {
      ++i;
    }
  }

  // Each lost dependency: legal contents of every sub-schema, a broken join.
  std::vector<std::string> elveszok;
  for (const std::string& s : darabol(fu.elemzes, "\n"))
    if (s.rfind("  nem kovetkezik a vetuletekbol: ", 0) == 0) elveszok.push_back(s.substr(33));
  for (const std::string& d : elveszok) {
    ASSERT_EQ(sorok.at(i++), "ELVESZO FUGGOSEG: " + d);
    const auto oldalak = darabol(d, "->");
    const std::set<int> x = oszlopai(oldalak[0]), y = oszlopai(oldalak[1]);
    const std::string& novekedes = sorok.at(i++);
    const std::set<int> z = oszlopai(novekedes.substr(novekedes.find(" = ") + 3, novekedes.find(", hianyzik") - novekedes.find(" = ") - 3));
    EXPECT_TRUE(std::includes(z.begin(), z.end(), x.begin(), x.end()));
    EXPECT_FALSE(std::includes(z.begin(), z.end(), y.begin(), y.end()));
    ++i;  // the line that names the two rows
    const peldany p = blokk(sorok, i, "    ");
    EXPECT_EQ(p.size(), 2u);
    std::vector<peldany> v;
    for (std::size_t k = 0; k < r.size(); ++k) {
      if (k < vetulet_korlat) {
        EXPECT_EQ(sorok.at(i++), "  VETULET " + std::to_string(k + 1) + ":");
        v.push_back(blokk(sorok, i, "    "));
        EXPECT_EQ(v.back(), vetit(p, r[k]));
      } else {
        v.push_back(vetit(p, r[k]));
      }
      EXPECT_TRUE(teljesul(v.back(), r[k], fu.fd)) << d << ": sub-schema " << k + 1 << "'s contents break its dependencies";
    }
    if (r.size() > vetulet_korlat) {
      EXPECT_EQ(sorok.at(i++), "  a tobbi " + std::to_string(r.size() - vetulet_korlat) +
                                   " reszsema vetulete elmarad (csak az elso " + std::to_string(vetulet_korlat) + ")");
    }
    const peldany j = illeszt(v);
    bool serul = false;
    for (const sor_t& t : j)
      for (const sor_t& w : j)
        if (std::all_of(x.begin(), x.end(), [&](int c) { return t.at(c) == w.at(c); }) &&
            !std::all_of(y.begin(), y.end(), [&](int c) { return t.at(c) == w.at(c); }))
          serul = true;
    EXPECT_TRUE(serul) << d << ": the join keeps the dependency";
    EXPECT_EQ(sorok.at(i++).rfind("  az illesztes mindket sort tartalmazza: ", 0), 0u);
  }

  // Each key: every step follows from the set so far, the end is the schema,
  // and each column left out falls short.
  ASSERT_EQ(sorok.at(i++), "KULCSOK LEVEZETESE:");
  while (sorok.at(i).rfind("  {", 0) == 0) {
    const std::string& s = sorok[i++];
    const std::set<int> k = oszlopai(s.substr(2, s.find("+:") - 2));
    std::set<int> z = k;
    const std::string lepesek = s.substr(s.find("+: ") + 3, s.rfind(" = ") - s.find("+: ") - 3);
    if (lepesek != "-")
      for (const std::string& l : darabol(lepesek, ", ")) {
        const auto ad = darabol(l, " ad ");
        ASSERT_EQ(ad.size(), 2u) << l;
        const auto fo = darabol(ad[0], "->");
        const std::set<int> bal = oszlopai(fo[0]), jobb = oszlopai(fo[1]), uj = oszlopai(ad[1]);
        EXPECT_TRUE(std::includes(z.begin(), z.end(), bal.begin(), bal.end())) << l;
        std::set<int> var;
        for (int c : jobb)
          if (!z.count(c)) var.insert(c);
        EXPECT_EQ(uj, var) << l;
        z.insert(uj.begin(), uj.end());
      }
    EXPECT_EQ(z, u) << s;
    EXPECT_EQ(oszlopai(s.substr(s.rfind(" = ") + 3)), u);
    for (std::size_t db = 0; db < k.size(); ++db) {
      const std::string& n = sorok.at(i++);
      const std::set<int> resz = oszlopai(n.substr(n.find(": ") + 2, n.find("+ = ") - n.find(": ") - 2));
      const std::set<int> l = oszlopai(n.substr(n.find("+ = ") + 4, n.find(", hianyzik") - n.find("+ = ") - 4));
      EXPECT_EQ(resz.size() + 1, k.size()) << n;
      EXPECT_EQ(l, lezar(resz, fu.fd)) << n;
      EXPECT_NE(l, u) << n;
    }
  }
  if (sorok.at(i).rfind("  a tobbi kulcs", 0) == 0) ++i;

  // Each normal-form miss: the dependency holds, and its left side and right
  // side are what the form's definition asks.
  ASSERT_EQ(sorok.at(i++), "NORMALFORMAK LEVEZETESE:");
  for (; i < sorok.size() && sorok[i].rfind("  ", 0) == 0 && sorok[i] != "  -"; ++i) {
    if (sorok[i].rfind("    ", 0) == 0) continue;
    const std::string& s = sorok[i];
    const std::size_t pont = s.find(". ");
    const int n = std::stoi(s.substr(2, pont - 2));
    const std::set<int>& rs = r.at(static_cast<std::size_t>(n - 1));
    const std::string forma = s.substr(s.find(": nem ") + 6, s.rfind(": ") - s.find(": nem ") - 6);
    const auto fo = darabol(s.substr(s.rfind(": ") + 2), "->");
    const std::set<int> x = oszlopai(fo[0]);
    const int a = keres(fo[1]);
    const std::set<int> xl = lezar(x, fu.fd);
    EXPECT_TRUE(xl.count(a) && !x.count(a) && rs.count(a)) << s;
    std::set<int> xr;
    for (int c : xl)
      if (rs.count(c)) xr.insert(c);
    EXPECT_NE(xr, rs) << s << ": the left side is a superkey";
    // The sub-schema's keys, by brute force.
    std::vector<std::set<int>> kulcsok;
    std::vector<int> rv(rs.begin(), rs.end());
    for (unsigned m = 0; m < (1u << rv.size()); ++m) {
      std::set<int> k;
      for (std::size_t b = 0; b < rv.size(); ++b)
        if (m >> b & 1) k.insert(rv[b]);
      auto szuper = [&](const std::set<int>& q) {
        const std::set<int> l = lezar(q, fu.fd);
        return std::includes(l.begin(), l.end(), rs.begin(), rs.end());
      };
      if (!szuper(k)) continue;
      bool min = true;
      for (int c : k) {
        std::set<int> q = k;
        q.erase(c);
        if (szuper(q)) min = false;
      }
      if (min) kulcsok.push_back(k);
    }
    const bool elsodleges = std::any_of(kulcsok.begin(), kulcsok.end(), [&](const auto& k) { return k.count(a) > 0; });
    if (forma == "BCNF") {
      EXPECT_TRUE(elsodleges) << s << ": a miss of BCNF alone has a prime right side";
    } else {
      EXPECT_FALSE(elsodleges) << s;
      const bool kulcs_resze = std::any_of(kulcsok.begin(), kulcsok.end(), [&](const auto& k) {
        return k.size() > x.size() && std::includes(k.begin(), k.end(), x.begin(), x.end());
      });
      EXPECT_EQ(kulcs_resze, forma == "2NF") << s;
    }
  }
}

TEST(Magyarazat, CounterexamplesAndDerivationsHoldOnRandomSmallInputs) {
  std::mt19937 g(18);
  auto ig = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  const char* const nevek[] = {"A", "B", "C", "D", "E"};
  int vesztes = 0, elveszo = 0;
  for (int proba = 0; proba < 1500; ++proba) {
    const int n = 2 + ig(4);
    auto resz = [&](int max) {
      std::set<int> v;
      for (int i = 1 + ig(max); i > 0; --i) v.insert(ig(n));
      std::string s;
      for (int c : v) s += (s.empty() ? "" : ",") + std::string(nevek[c]);
      return s;
    };
    std::string be;
    for (int i = 2 + ig(3); i > 0; --i) be += resz(n) + "\n";
    // Dependencies only on names that the schema has.
    std::set<std::string> van;
    for (const auto& s : darabol(be, "\n"))
      for (const auto& nev : darabol(s, ",")) van.insert(nev);
    be += "\n";
    for (int i = 1 + ig(4); i > 0; --i) {
      const std::string d = resz(2) + "->" + resz(2);
      bool jo = true;
      for (const auto& o : darabol(d, "->"))
        for (const auto& nev : darabol(o, ",")) jo = jo && van.count(nev);
      if (jo) be += d + "\n";
    }
    SCOPED_TRACE(be);
    const futas_t fu = futtat(be);
    vesztes += !fu.vesztesegmentes;
    elveszo += fu.elemzes.find("FUGGOSEGORZES: NEM") != std::string::npos;
    ellenoriz(fu);
    if (HasFatalFailure() || HasNonfatalFailure()) return;
  }
  // The draw must reach both kinds of "no" often.
  EXPECT_GT(vesztes, 200);
  EXPECT_GT(elveszo, 200);
}

// A join larger than the list: the list stops at its limit and says so.
TEST(Magyarazat, LongJoinIsCutAndSaysSo) {
  // Four sub-schemas sharing nothing: the join is every combination.
  const futas_t fu = futtat("A,B\nC,D\nE,F\nG,H\n\nA->B\n");
  ASSERT_FALSE(fu.vesztesegmentes);
  const auto sorok = darabol(fu.magyarazat, "\n");
  const auto it = std::find(sorok.begin(), sorok.end(), "AZ ILLESZTES UJ SORAI:");
  ASSERT_NE(it, sorok.end());
  EXPECT_EQ(*(it + 2), "  a, a, a, a, a, a, a, a");
  EXPECT_EQ(*(it + 2 + uj_sor_korlat), "  es meg tovabbi uj sorok");
  ellenoriz(fu);
}

// Many sub-schemas of a tall instance: 20 projections are shown, each of at
// most 100 rows, and the rest counted, in the counterexample and in the lost
// dependency's example alike; what is shown is still true.
TEST(Magyarazat, ProjectionsBeyondTheBoundAreCounted) {
  std::string be = "A,B\n";
  for (int i = 0; i < 204; ++i) be += "B,C\n";
  const futas_t fu = futtat(be + "\nA->C\n");
  ASSERT_FALSE(fu.vesztesegmentes);
  const std::string& m = fu.magyarazat;
  EXPECT_NE(m.find("\n  b100, a\n  es meg 105 sor\nVETULET 2:\n"), std::string::npos) << m.substr(0, 3000);
  EXPECT_EQ(m.find("VETULET 21:"), std::string::npos);
  std::size_t db = 0;
  for (std::size_t p = 0; (p = m.find("\n  a tobbi 185 reszsema vetulete elmarad (csak az elso 20)\n", p)) != std::string::npos; ++p)
    ++db;
  EXPECT_EQ(db, 2u) << "once in the counterexample, once in the lost dependency's example";
  ellenoriz(fu);
}

}  // namespace

// A sub-schema of 128 keys: its first ten are listed, in the order KULCSOK
// lists the schema's (here the same), and the rest counted.
TEST(Magyarazat, ManyKeysOfASubSchemaAreCountedBeyondTen) {
  std::string sema, fd;
  for (int i = 1; i <= 7; ++i) {
    sema += (i > 1 ? "," : "") + std::string("A") + std::to_string(i) + ",B" + std::to_string(i);
    fd += "A" + std::to_string(i) + "->B" + std::to_string(i) + "\nB" + std::to_string(i) + "->A" + std::to_string(i) + "\n";
  }
  const futas_t fu = futtat(sema + "\n\n" + fd);
  const auto kulcsok = darabol(fu.elemzes.substr(fu.elemzes.find("KULCSOK: ") + 9, fu.elemzes.find('\n', fu.elemzes.find("KULCSOK: ")) - fu.elemzes.find("KULCSOK: ") - 9), ", ");
  std::string vart = "    a reszsema kulcsai: ";
  for (std::size_t i = 0; i < tartott_kulcsok; ++i) vart += (i ? ", " : "") + kulcsok.at(i);
  EXPECT_NE(fu.magyarazat.find(vart + " es meg 118 kulcs\n"), std::string::npos) << fu.magyarazat;
  EXPECT_NE(fu.magyarazat.find("  a tobbi kulcs levezetese elmarad (csak az elso 10)\n"), std::string::npos);
  ellenoriz(fu);
}
