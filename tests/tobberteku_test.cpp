// Multivalued dependencies in the algebra: implication and the 4NF test by
// the chase, against textbook exercises and against brute force over every
// relation of a small schema.
//
// Why brute force over two-valued relations decides it: a test starts from
// two rows that agree on X only, and the chase never makes a symbol, so its
// last tableau (a relation that satisfies every dependency) has one value on
// X's columns and at most two in every other. A dependency that does not
// follow thus fails in some relation whose columns hold 0 and 1 alone.
#include <gtest/gtest.h>

#include <random>

#include "algebra.h"
#include "fajl.h"
#include "felbontas.h"
#include "kovetkezik.h"
#include "referencia.h"
#include "tabla.h"

namespace {

// A dependency over attributes 0..n-1 as bit masks; column c of the algebra is attribute c-1.
struct fd {
  unsigned x, y;
  bool tobb;
};

fuggoseg algebrai(const fd& d) {
  fuggoseg f;
  for (int i = 0; i < 8; ++i) {
    if (d.x >> i & 1) f.bal.push_back(i + 1);
    if (d.y >> i & 1) f.jobb.push_back(i + 1);
  }
  f.tobb = d.tobb;
  return f;
}

// A relation: bit t set when tuple t (attribute i's value is bit i of t) is in it.
using relacio = std::uint64_t;

// Whether the rows of r (on the attributes of s) satisfy X->Y or X->>Y, with
// the rest of s as Y's complement.
bool teljesul(relacio r, int n, unsigned s, const fd& d) {
  const unsigned tobbi = s & ~d.x & ~d.y;
  // The projection onto s: tuple t & s for each tuple t of r.
  relacio p = 0;
  for (unsigned t = 0; t < (1u << n); ++t)
    if (r >> t & 1) p |= relacio{1} << (t & s);
  for (unsigned t = 0; t < (1u << n); ++t) {
    if (!(p >> t & 1)) continue;
    for (unsigned u = 0; u < (1u << n); ++u) {
      if (!(p >> u & 1) || ((t ^ u) & d.x) != 0) continue;
      if (d.tobb ? !(p >> ((t & (d.x | d.y)) | (u & tobbi)) & 1) : ((t ^ u) & d.y & s) != 0) return false;
    }
  }
  return true;
}

// Every relation of n attributes with values 0 and 1 that satisfies sigma.
std::vector<relacio> modellek(int n, const std::vector<fd>& sigma) {
  std::vector<relacio> m;
  const relacio mind = n == 3 ? 256 : 65536;
  for (relacio r = 1; r < mind; ++r) {
    bool jo = true;
    for (const fd& d : sigma) jo = jo && teljesul(r, n, (1u << n) - 1, d);
    if (jo) m.push_back(r);
  }
  return m;
}

fd veletlen(std::mt19937& g, int n) {
  const unsigned mind = (1u << n) - 1;
  fd d{0, 0, g() % 2 == 0};
  while (d.x == 0 || d.x == mind) d.x = g() & mind;
  while ((d.y & ~d.x) == 0) d.y = g() & mind;
  return d;
}

TEST(Tobberteku, ImplicationAgreesWithEveryRelation) {
  std::mt19937 g(2026);
  int igen = 0, nem = 0;
  for (int proba = 0; proba < 210; ++proba) {
    const int n = proba < 200 ? 3 : 4;  // four attributes: 65,536 relations each
    std::vector<fd> sigma;
    for (int i = 1 + static_cast<int>(g() % 3); i > 0; --i) sigma.push_back(veletlen(g, n));
    std::vector<fuggoseg> f;
    for (const fd& d : sigma) f.push_back(algebrai(d));
    const std::vector<relacio> m = modellek(n, sigma);
    for (int k = 0; k < 6; ++k) {
      const fd d = veletlen(g, n);
      bool vart = true;
      for (relacio r : m) vart = vart && teljesul(r, n, (1u << n) - 1, d);
      std::vector<lanc_sor> t;
      const int kapott = kovetkezik(n + 1, f, algebrai(d), 1000, &t);
      SCOPED_TRACE(::testing::Message() << "n=" << n << " sigma size " << sigma.size() << " d " << d.x << (d.tobb ? "->>" : "->") << d.y);
      ASSERT_EQ(kapott, vart ? 1 : 0);
      (vart ? igen : nem)++;
    }
  }
  EXPECT_GT(igen, 200);
  EXPECT_GT(nem, 200);
}

// The chase's last tableau of a "no" is a counterexample: it satisfies every
// dependency given and not the one asked about.
TEST(Tobberteku, TheLastTableauOfANoIsACounterexample) {
  std::mt19937 g(99);
  int nem = 0;
  for (int proba = 0; proba < 300; ++proba) {
    const int n = 3 + static_cast<int>(g() % 4);
    std::vector<fuggoseg> f;
    for (int i = 1 + static_cast<int>(g() % 4); i > 0; --i) f.push_back(algebrai(veletlen(g, n)));
    const fuggoseg d = algebrai(veletlen(g, n));
    std::vector<lanc_sor> t;
    if (kovetkezik(n + 1, f, d, 1000, &t) != 0) continue;
    ++nem;
    // The tableau as a relation: does it satisfy a dependency?
    auto teljesul_t = [&](const fuggoseg& e) {
      for (const lanc_sor& a : t)
        for (const lanc_sor& b : t) {
          bool egyezik = true;
          for (int c : e.bal) egyezik = egyezik && a[static_cast<std::size_t>(c)] == b[static_cast<std::size_t>(c)];
          if (!egyezik) continue;
          if (!e.tobb) {
            for (int c : e.jobb)
              if (a[static_cast<std::size_t>(c)] != b[static_cast<std::size_t>(c)]) return false;
            continue;
          }
          lanc_sor w = b;
          for (int c : e.bal) w[static_cast<std::size_t>(c)] = a[static_cast<std::size_t>(c)];
          for (int c : e.jobb) w[static_cast<std::size_t>(c)] = a[static_cast<std::size_t>(c)];
          if (std::find(t.begin(), t.end(), w) == t.end()) return false;
        }
      return true;
    };
    for (const fuggoseg& e : f) EXPECT_TRUE(teljesul_t(e));
    EXPECT_FALSE(teljesul_t(d));
  }
  EXPECT_GT(nem, 100);
}

// On a sub-schema S: is there a nontrivial X->>W (X, W inside S) that holds on
// the projection of every relation that satisfies sigma, with X no superkey of S?
TEST(Tobberteku, FourthNormalFormAgreesWithEveryRelation) {
  std::mt19937 g(4);
  int negyes = 0, nem = 0;
  for (int proba = 0; proba < 400; ++proba) {
    const int n = proba < 392 ? 3 : 4;
    std::vector<fd> sigma;
    for (int i = 1 + static_cast<int>(g() % 3); i > 0; --i) sigma.push_back(veletlen(g, n));
    std::vector<fuggoseg> f;
    for (const fd& d : sigma) f.push_back(algebrai(d));
    const std::vector<relacio> m = modellek(n, sigma);
    unsigned s = 0;
    while (__builtin_popcount(s) < 2) s = g() & ((1u << n) - 1);
    auto mindig = [&](const fd& d) {
      for (relacio r : m)
        if (!teljesul(r, n, s, d)) return false;
      return true;
    };
    bool vart = true;
    for (unsigned x = 0; x < (1u << n) && vart; ++x) {
      if ((x & ~s) != 0 || x == s) continue;
      if (mindig({x, s, false})) continue;  // a superkey of S
      for (unsigned w = 1; w < (1u << n) && vart; ++w)
        if ((w & ~s) == 0 && (w & x) == 0 && (w | x) != s && mindig({x, w, true})) vart = false;
    }
    std::vector<int> reszsema, x, w;
    for (int i = 0; i < n; ++i)
      if (s >> i & 1) reszsema.push_back(i + 1);
    std::uint64_t keret = std::uint64_t{1} << 30;
    const int kapott = negyes_nf(n + 1, f, reszsema, x, w, keret);
    ASSERT_EQ(kapott, vart ? 1 : 0) << "proba " << proba;
    if (kapott == 0) {
      // The violation named is one: X->>W holds on S, X is no superkey of S, W is proper.
      unsigned xm = 0, wm = 0;
      for (int c : x) xm |= 1u << (c - 1);
      for (int c : w) wm |= 1u << (c - 1);
      EXPECT_FALSE(mindig({xm, s, false}));
      EXPECT_TRUE(mindig({xm, wm, true}));
      EXPECT_NE(wm, 0u);
      EXPECT_NE(xm | wm, s);
      EXPECT_EQ(wm & xm, 0u);
    }
    (vart ? negyes : nem)++;
  }
  EXPECT_GT(negyes, 20);
  EXPECT_GT(nem, 20);
}

}  // namespace

namespace {

// The printed chase of --kovetkezik and the algebra's silent one decide alike,
// on random schemas with functional and multivalued dependencies.
TEST(Tobberteku, ThePrintedImplicationTestAgreesWithTheAlgebra) {
  std::mt19937 g(31);
  int igen = 0, nem = 0;
  for (int proba = 0; proba < 400; ++proba) {
    const int n = 3 + static_cast<int>(g() % 4);
    std::string be;
    for (int i = 0; i < n; ++i) be += std::string(i ? "," : "") + static_cast<char>('A' + i);
    be += "\n\n";
    auto oldal = [&](unsigned m) {
      std::string s;
      for (int i = 0; i < n; ++i)
        if (m >> i & 1) s += std::string(s.empty() ? "" : ",") + static_cast<char>('A' + i);
      return s;
    };
    std::vector<fuggoseg> f;
    for (int i = 1 + static_cast<int>(g() % 4); i > 0; --i) {
      const fd d = veletlen(g, n);
      be += oldal(d.x) + (d.tobb ? "->>" : "->") + oldal(d.y) + "\n";
      f.push_back(algebrai(d));
    }
    const fd k = veletlen(g, n);
    const std::string kerdes = oldal(k.x) + (k.tobb ? "->>" : "->") + oldal(k.y);
    std::string atirat, hiba;
    alaphelyzet();
    ki_gyujto = &atirat;
    bemenet(be);
    bool kapott = false;
    const bool olvasva = kovetkezik_vizsgal(kerdes, kapott, hiba);
    ki_urit();
    ki_gyujto = nullptr;
    ASSERT_TRUE(olvasva) << be << kerdes << ": " << hiba;
    const int vart = kovetkezik(n + 1, f, algebrai(k), sor_korlat);
    ASSERT_EQ(kapott ? 1 : 0, vart) << be << kerdes << "\n" << atirat;
    // The rows of X->Y start with "0" on X alone; the chase never makes a "0"
    // where no row had one.
    if (!k.tobb)
      for (int c = 1; c < ymax; ++c)
        if (!(k.x >> (c - 1) & 1)) {
          ASSERT_NE(cella(1, c), 0) << be << kerdes << "\n" << atirat;
          ASSERT_NE(cella(2, c), 0) << be << kerdes << "\n" << atirat;
        }
    (kapott ? igen : nem)++;
  }
  EXPECT_GT(igen, 80);
  EXPECT_GT(nem, 80);
}

}  // namespace

namespace {

// The columns of names written together ("ABC") in a schema of one-letter names.
std::vector<int> oszl(const std::string& nevek) {
  std::vector<int> v;
  for (char c : nevek) v.push_back(keres(std::string(1, c)));
  return kulonbozo(v);
}

// Reads a schema line and its dependencies as the program does (nothing printed).
std::vector<fuggoseg> beolvasva(const std::string& be) {
  std::string elnyelt, hiba;
  alaphelyzet();
  ki_gyujto = &elnyelt;
  bemenet(be);
  feltolt();
  std::vector<fuggoseg> f;
  EXPECT_TRUE(fuggosegek_be(f, hiba)) << hiba;
  ki_urit();
  ki_gyujto = nullptr;
  return f;
}

// Whether the decomposition is lossless under the dependencies: the printed chase's verdict.
bool vesztesegmentes(const std::string& semak, const std::string& fuggosegek) {
  return program(semak + "\n" + fuggosegek).vesztesegmentes;
}

TEST(Tobberteku, TextbookExercises) {
  // Ullman, Widom: A First Course in Database Systems, 3rd ed., Section 3.7
  // (the chase for multivalued dependencies): in R(A,B,C,D), A->>B and B->>C
  // give A->>C; and, the rule of complementation, A->>B gives A->>C,D.
  {
    const std::vector<fuggoseg> f = beolvasva("A,B,C,D\n\nA->>B\nB->>C\n");
    EXPECT_EQ(kovetkezik(ymax, f, {oszl("A"), oszl("C"), true}, sor_korlat), 1);
    EXPECT_EQ(kovetkezik(ymax, f, {oszl("A"), oszl("CD"), true}, sor_korlat), 1);
    // Nor does any of them make a functional dependency: A->C fails.
    EXPECT_EQ(kovetkezik(ymax, f, {oszl("A"), oszl("C"), false}, sor_korlat), 0);
  }
  // Ullman, Widom, Section 3.6.3 (reasoning about MVDs): R(A,B,C,D) with A->>B
  // and A->>C. The union rule gives A->>B,C, complementation A->>D, and the two
  // together A->>B,D; no FD follows, nor does an MVD with another left side.
  // Splitting on A->>B, then on A->>C, gives (A,B), (A,C), (A,D): lossless.
  {
    const std::vector<fuggoseg> f = beolvasva("A,B,C,D\n\nA->>B\nA->>C\n");
    for (const char* y : {"BC", "D", "BD", "CD"}) {
      SCOPED_TRACE(y);
      EXPECT_EQ(kovetkezik(ymax, f, {oszl("A"), oszl(y), true}, sor_korlat), 1);
    }
    EXPECT_EQ(kovetkezik(ymax, f, {oszl("A"), oszl("B"), false}, sor_korlat), 0);
    EXPECT_EQ(kovetkezik(ymax, f, {oszl("B"), oszl("C"), true}, sor_korlat), 0);
    EXPECT_TRUE(vesztesegmentes("A,B\nA,C\nA,D\n", "A->>B\nA->>C\n"));
    EXPECT_FALSE(vesztesegmentes("A,B\nB,C\nA,D\n", "A->>B\nA->>C\n"));
  }
  // Silberschatz, Korth, Sudarshan: Database System Concepts, 6th ed., Section
  // 8.6.2 (the 4NF decomposition algorithm): R = (A,B,C,G,H,I) with A->>B,
  // B->>HI and CG->>H is not in 4NF, since A->>B and A is no superkey; the
  // book's decomposition (A,B), (C,G,H), (A,I), (A,C,G) is in 4NF and
  // lossless. Ours splits on A->>B too, and on what holds on the parts after.
  {
    const std::string fuggosegek = "A->>B\nB->>H,I\nC,G->>H\n";
    const std::vector<fuggoseg> f = beolvasva("A,B,C,G,H,I\n\n" + fuggosegek);
    std::vector<int> x, w;
    std::uint64_t keret = std::uint64_t{1} << 30;
    ASSERT_EQ(negyes_nf(ymax, f, oszl("ABCGHI"), x, w, keret), 0);
    EXPECT_EQ(x, oszl("A"));
    EXPECT_EQ(w, oszl("B"));
    for (const char* r : {"AB", "CGH", "AI", "ACG"}) {
      SCOPED_TRACE(r);
      EXPECT_EQ(negyes_nf(ymax, f, oszl(r), x, w, keret), 1);
    }
    EXPECT_TRUE(vesztesegmentes("A,B\nC,G,H\nA,I\nA,C,G\n", fuggosegek));
    // Without CG->>H the part (C,G,H) is not needed: (A,B), (A,H,I), (A,C,G).
    EXPECT_TRUE(vesztesegmentes("A,B\nA,H,I\nA,C,G\n", "A->>B\nB->>H,I\n"));
    EXPECT_FALSE(vesztesegmentes("A,B\nA,H,I\nC,G\n", "A->>B\nB->>H,I\n"));
  }
  // Silberschatz 6th ed., Section 8.6.1: inst_info(ID, child_name, phone) with
  // ID->>child_name is not in 4NF; (ID, child_name) and (ID, phone) are, and
  // the decomposition is lossless.
  {
    const std::string fuggosegek = "ID->>child_name\n";
    const std::vector<fuggoseg> f = beolvasva("ID,child_name,phone\n\n" + fuggosegek);
    std::vector<int> x, w;
    std::uint64_t keret = std::uint64_t{1} << 30;
    const std::vector<int> id = {keres("ID")}, gyerek = {keres("child_name")}, telefon = {keres("phone")};
    EXPECT_EQ(negyes_nf(ymax, f, kulonbozo({id[0], gyerek[0], telefon[0]}), x, w, keret), 0);
    EXPECT_EQ(x, id);
    EXPECT_EQ(negyes_nf(ymax, f, kulonbozo({id[0], gyerek[0]}), x, w, keret), 1);
    EXPECT_EQ(negyes_nf(ymax, f, kulonbozo({id[0], telefon[0]}), x, w, keret), 1);
    EXPECT_TRUE(vesztesegmentes("ID,child_name\nID,phone\n", fuggosegek));
  }
}

// --felbont 4NF on random schemas: every part is in 4NF, and the
// decomposition is lossless by the printed chase.
TEST(Tobberteku, FourthNormalFormDecompositionsAreLosslessAndIn4NF) {
  std::mt19937 g(8);
  int felbontott = 0;
  for (int proba = 0; proba < 150; ++proba) {
    const int n = 3 + static_cast<int>(g() % 4);
    std::string sema, fuggosegek;
    for (int i = 0; i < n; ++i) sema += std::string(i ? "," : "") + static_cast<char>('A' + i);
    auto oldal = [&](unsigned m) {
      std::string s;
      for (int i = 0; i < n; ++i)
        if (m >> i & 1) s += std::string(s.empty() ? "" : ",") + static_cast<char>('A' + i);
      return s;
    };
    for (int i = 1 + static_cast<int>(g() % 3); i > 0; --i) {
      const fd d = veletlen(g, n);
      fuggosegek += oldal(d.x) + (d.tobb ? "->>" : "->") + oldal(d.y) + "\n";
    }
    const std::vector<fuggoseg> f = beolvasva(sema + "\n\n" + fuggosegek);
    felbontas fb;
    std::string hiba;
    ASSERT_TRUE(negyedik(ymax, f, fb, hiba)) << hiba;
    std::string semak;
    for (const auto& r : fb.semak) {
      std::vector<int> x, w;
      std::uint64_t keret = std::uint64_t{1} << 30;
      EXPECT_EQ(negyes_nf(ymax, f, r, x, w, keret), 1) << sema << "\n" << fuggosegek << fb.lepesek;
      semak += nevsor(r, ",") + "\n";
    }
    felbontott += fb.semak.size() > 1;
    EXPECT_TRUE(vesztesegmentes(semak, fuggosegek)) << semak << fuggosegek << fb.lepesek;
  }
  EXPECT_GT(felbontott, 50);
}

}  // namespace
