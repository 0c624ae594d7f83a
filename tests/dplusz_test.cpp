// The FDs that FDs and MVDs imply together: the closure by the dependency
// basis against the two-row chase of --kovetkezik (an independent decision:
// X->A follows exactly when the chase makes the two rows agree on A), the
// cover dplusz makes against that closure on every set, and the facts every
// mode then states, on the cases that once contradicted --kovetkezik.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "algebra.h"
#include "elemzes.h"
#include "fajl.h"
#include "tabla.h"

namespace {

// A random input of n attributes (columns 1..n): a few FDs and MVDs, each
// with both sides non-empty.
std::vector<fuggoseg> veletlen(std::mt19937& g, int n, int fdk, int mvdk) {
  std::vector<fuggoseg> v;
  auto oldal = [&](unsigned tiltott) {
    std::vector<int> o;
    while (o.empty())
      for (int c = 1; c <= n; ++c)
        if (!(tiltott >> c & 1) && g() % 3 == 0) o.push_back(c);
    return o;
  };
  for (int i = 0; i < fdk + mvdk; ++i) {
    fuggoseg d;
    d.bal = oldal(0);
    unsigned x = 0;
    for (int c : d.bal) x |= 1u << c;
    // A left side of every column leaves nothing to the right.
    if (static_cast<int>(d.bal.size()) == n) d.bal.pop_back(), x &= ~(1u << n);
    d.jobb = oldal(x);
    d.tobb = i >= fdk;
    v.push_back(d);
  }
  return v;
}

halmaz maszkbol(int n, unsigned m) {
  halmaz h = ures(n + 1);
  for (int c = 1; c <= n; ++c)
    if (m >> (c - 1) & 1) tesz(h, c);
  return h;
}

// X+ under D by the chase alone: one two-row test per column.
halmaz lancolva(int n, const std::vector<fuggoseg>& d, const halmaz& x) {
  halmaz z = x;
  for (int a = 1; a <= n; ++a) {
    if (van(x, a)) continue;
    const int k = kovetkezik(n + 1, d, {elemei(x), {a}, false}, 100000);
    EXPECT_GE(k, 0);
    if (k == 1) tesz(z, a);
  }
  return z;
}

TEST(DPlusz, TheBasisClosureAgreesWithTheChase) {
  std::mt19937 g(34);
  int uj_fd = 0;  // closures where the MVDs added a column the FDs alone do not give
  for (int proba = 0; proba < 120; ++proba) {
    const int n = 3 + proba % 4;
    const std::vector<fuggoseg> d = veletlen(g, n, 1 + static_cast<int>(g() % 3), 1 + static_cast<int>(g() % 3));
    d_lezaro dl(n + 1, d);
    lezaro csak_fd(n + 1, funkcionalisak(d));
    for (unsigned m = 0; m < (1u << n); ++m) {
      const halmaz x = maszkbol(n, m);
      SCOPED_TRACE(::testing::Message() << "try " << proba << ", X mask " << m);
      const halmaz vart = lancolva(n, d, x);
      ASSERT_EQ(dl(x), vart);
      uj_fd += csak_fd(x) != vart;
    }
  }
  // The cases the test is for: FDs that only the MVDs and FDs together give.
  EXPECT_GT(uj_fd, 50);
}

TEST(DPlusz, TheCoverClosesEverySetAsDDoes) {
  std::mt19937 g(3406);
  for (int proba = 0; proba < 150; ++proba) {
    const int n = 3 + proba % 5;
    const std::vector<fuggoseg> d = veletlen(g, n, 1 + static_cast<int>(g() % 4), 1 + static_cast<int>(g() % 3));
    const dplusz_eredmeny e = dplusz(n + 1, d);
    ASSERT_TRUE(e.teljes);
    // The FDs written stay first, as written: preservation lists them by place.
    const std::vector<fuggoseg> fd = funkcionalisak(d);
    ASSERT_GE(e.fuggosegek.size(), fd.size());
    for (std::size_t i = 0; i < fd.size(); ++i) EXPECT_EQ(e.fuggosegek[i].bal, fd[i].bal);
    EXPECT_EQ(e.uj + fd.size(), e.fuggosegek.size());
    d_lezaro dl(n + 1, d);
    lezaro fedes(n + 1, e.fuggosegek);
    for (unsigned m = 0; m < (1u << n); ++m) {
      SCOPED_TRACE(::testing::Message() << "try " << proba << ", X mask " << m);
      ASSERT_EQ(fedes(maszkbol(n, m)), dl(maszkbol(n, m)));
    }
    // Each one added is needed: none follows from the FDs written and the other added ones.
    for (std::size_t i = fd.size(); i < e.fuggosegek.size(); ++i) {
      std::vector<fuggoseg> tobbi = e.fuggosegek;
      tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(i));
      lezaro l(n + 1, tobbi);
      EXPECT_FALSE(resze(halmazzal(n + 1, e.fuggosegek[i].jobb), l(halmazzal(n + 1, e.fuggosegek[i].bal))))
          << fuggoseg_szoveg(e.fuggosegek[i]);
    }
  }
}

TEST(DPlusz, FunctionalDependenciesAloneAreTheListItself) {
  std::mt19937 g(7);
  const std::vector<fuggoseg> d = veletlen(g, 6, 5, 0);
  std::vector<fuggoseg> tar;
  EXPECT_EQ(&funkcionalis(7, d, tar), &d);
  const dplusz_eredmeny e = dplusz(7, d);
  EXPECT_EQ(e.uj, 0u);
  EXPECT_EQ(e.fuggosegek.size(), d.size());
}

// The dependencies of an input, read as a run reads them (the shared state
// then holds its header and sub-schemas).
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

// The analysis of an input, in memory.
std::string elemezve(const std::string& be) { return elemzes(beolvasva(be)); }

TEST(DPlusz, TheAnalysisStatesTheFactsOfDPlus) {
  struct eset {
    const char* nev;
    const char* be;
    std::vector<const char*> sorok;  // lines the analysis must hold
  };
  const eset esetek[] = {
      // Coalescence: A->>B and C->B (C and B disjoint) give A->B. {A,B,D} then
      // has the key {A,D}, and A->B makes it 1NF; --kovetkezik "A->B" says
      // KOVETKEZIK on the same file.
      {"coalescence", "A,B,D\nA,C\n\nA->>B\nC->B\n",
       {"KULCSOK: {A,D,C}", "MINIMALIS FEDES: C->B; A->B",
        "  1. {A,B,D}: 1NF (nem 2NF: A->B, A egy kulcs valodi resze, B nem elsodleges)"}},
      // Ullman, Widom, A First Course in Database Systems, Exercise 3.6.3(d):
      // A->>B, A,B->>C, A->D, A,B->E. A->E follows: A->>B gives A->>C,D,E
      // (complementation), which with A,B->E gives A->E (coalescence), so
      // {A,D,E} is in 4NF and A,B->E is preserved.
      {"Ullman-Widom 3.6.3(d)", "A,B\nA,C\nA,D,E\n\nA->>B\nA,B->>C\nA->D\nA,B->E\n",
       {"FUGGOSEGORZES: IGEN", "KULCSOK: {A,B,C}", "MINIMALIS FEDES: A->D; A->E", "  3. {A,D,E}: 4NF"}},
      // The keys are those of D+: D->>B with C->B gives D->B, and B->C then
      // D->C: {D} alone is the key where the FDs alone give {B,D} and {C,D}.
      {"a key shrinks", "B,C,D\n\nB->C\nC->B\nD->>B\n", {"KULCSOK: {D}", "ELSODLEGES ATTRIBUTUMOK: D"}},
      // An MVD with no FD around it implies no FD: the facts are the FDs'.
      {"no FD to coalesce with", "A,B,C\n\nA->>B\n", {"KULCSOK: {A,B,C}", "MINIMALIS FEDES: -"}},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const std::string s = elemezve(e.be);
    for (const char* sor : e.sorok) EXPECT_NE(s.find(std::string(sor) + "\n"), std::string::npos) << sor << "\n" << s;
  }
}

// The analysis of random inputs with MVDs against brute force over D+: every
// closure by the two-row chase, the keys by trying every subset, each
// sub-schema's form up to BCNF from the definitions over the projection.
TEST(DPlusz, KeysAndFormsAgainstBruteForceOverDPlus) {
  std::mt19937 g(3434);
  int osszevont = 0;  // inputs whose facts the MVDs changed
  for (int proba = 0; proba < 60; ++proba) {
    const int n = 3 + proba % 4;
    const std::vector<fuggoseg> d = veletlen(g, n, 1 + static_cast<int>(g() % 3), 1 + static_cast<int>(g() % 2));
    // Two or three sub-schemas naming every attribute, written as an input.
    std::string be;
    std::vector<unsigned> semak;
    unsigned lefedve = 0;
    for (int i = 0; i < 2 + proba % 2; ++i) {
      unsigned m = 0;
      while (m == 0) m = g() & ((1u << n) - 1);
      semak.push_back(m);
      lefedve |= m;
    }
    semak.back() |= ((1u << n) - 1) & ~lefedve;
    auto nev = [](int c) { return std::string(1, static_cast<char>('A' + c - 1)); };
    for (unsigned m : semak) {
      std::string sor;
      for (int c = 1; c <= n; ++c)
        if (m >> (c - 1) & 1) sor += (sor.empty() ? "" : ",") + nev(c);
      be += sor + "\n";
    }
    be += "\n";
    // The header names the attributes in order of first appearance: the
    // dependencies are written by name, and compared by name.
    for (const fuggoseg& f : d) {
      std::string sor;
      for (int c : f.bal) sor += (sor.empty() ? "" : ",") + nev(c);
      sor += f.tobb ? "->>" : "->";
      for (std::size_t i = 0; i < f.jobb.size(); ++i) sor += (i ? "," : "") + nev(f.jobb[i]);
      be += sor + "\n";
    }
    SCOPED_TRACE(be);
    const std::vector<fuggoseg> f = beolvasva(be);
    elemzes_adatok adatok;
    elemzes(f, adatok);
    const int k = ymax - 1;
    // Closures by the chase, by the header's columns.
    std::vector<unsigned> lez(1u << k);
    for (unsigned m = 0; m < (1u << k); ++m) {
      const halmaz z = lancolva(k, f, maszkbol(k, m));
      for (int c = 1; c <= k; ++c)
        if (van(z, c)) lez[m] |= 1u << (c - 1);
    }
    const unsigned u = (1u << k) - 1;
    std::vector<std::vector<int>> kulcsok;
    for (unsigned m = 0; m <= u; ++m) {
      if (lez[m] != u) continue;
      bool minimalis = true;
      for (int c = 0; c < k; ++c)
        if ((m >> c & 1) && lez[m & ~(1u << c)] == u) minimalis = false;
      if (!minimalis) continue;
      std::vector<int> kk;
      for (int c = 0; c < k; ++c)
        if (m >> c & 1) kk.push_back(c + 1);
      kulcsok.push_back(kk);
    }
    std::sort(kulcsok.begin(), kulcsok.end(),
              [](const auto& a, const auto& b) { return a.size() != b.size() ? a.size() < b.size() : a < b; });
    EXPECT_EQ(adatok.kulcsok.kulcsok, kulcsok);
    lezaro csak_fd(ymax, funkcionalisak(f));
    if (adatok.fuggosegek.size() > funkcionalisak(f).size()) ++osszevont;
    for (std::size_t i = 0; i < adatok.reszsemak.size(); ++i) {
      unsigned s = 0;
      for (int c : adatok.reszsemak[i]) s |= 1u << (c - 1);
      std::vector<unsigned> rk;  // the sub-schema's keys
      for (unsigned x = s;; x = (x - 1) & s) {
        bool kulcs = (lez[x] & s) == s;
        for (int c = 0; c < k && kulcs; ++c)
          if ((x >> c & 1) && (lez[x & ~(1u << c)] & s) == s) kulcs = false;
        if (kulcs) rk.push_back(x);
        if (x == 0) break;
      }
      unsigned elsodleges = 0;
      for (unsigned x : rk) elsodleges |= x;
      bool bcnf = true, harmadik = true, masodik = true;
      for (unsigned x = s;; x = (x - 1) & s) {
        const unsigned plusz = lez[x] & s & ~x;
        const bool szuper = (lez[x] & s) == s;
        const bool kulcs_resze = std::any_of(rk.begin(), rk.end(), [&](unsigned q) { return (x & ~q) == 0 && x != q; });
        if (plusz != 0 && !szuper) bcnf = false;
        if ((plusz & ~elsodleges) != 0 && !szuper) harmadik = false;
        if ((plusz & ~elsodleges) != 0 && kulcs_resze) masodik = false;
        if (x == 0) break;
      }
      SCOPED_TRACE(::testing::Message() << "sub-schema " << i + 1);
      EXPECT_EQ(adatok.normalformak[i].szint, bcnf ? 4 : harmadik ? 3 : masodik ? 2 : 1);
      // Every 4NF sub-schema is in BCNF (4NF is decided above BCNF only).
      if (adatok.normalformak[i].negyes == 1) {
        EXPECT_EQ(adatok.normalformak[i].szint, 4);
      }
    }
  }
  EXPECT_GT(osszevont, 5);
}

}  // namespace
