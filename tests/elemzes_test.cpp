// The analysis (--elemzes): textbook exercises with their published answers,
// and the fast algorithms against brute force on random small schemas.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "elemzes_referencia.h"
#include "fajl.h"
#include "szoveg.h"

namespace {

// The analysis of an input as the program prints it after the verdict.
std::string elemezve(const std::string& be, bool* vesztesegmentes = nullptr) {
  std::string atirat, hiba;
  alaphelyzet();
  ki_gyujto = &atirat;
  bemenet(be);
  feltolt();
  std::vector<fuggoseg> fuggosegek;
  const bool v = veszt_e(hiba, &fuggosegek);
  ki_urit();
  ki_gyujto = nullptr;
  EXPECT_EQ(hiba, "");
  if (vesztesegmentes != nullptr) *vesztesegmentes = v;
  return elemzes(fuggosegek);
}

struct feladat {
  const char* forras;  // where the exercise and its answer are published
  std::string be;
  bool vesztesegmentes;
  std::vector<std::string> sorok;  // lines the analysis must hold
};

TEST(Elemzes, TextbookExercises) {
  const feladat feladatok[] = {
      // Silberschatz, Korth, Sudarshan: Database System Concepts, 6th ed.,
      // Practice Exercise 8.1 (r(A,B,C,D,E) into (A,B,C), (A,D,E) is lossless
      // under A->BC, CD->E, B->D, E->A) and 8.6 (its candidate keys: A, BC, CD,
      // E). The lost dependencies and the normal forms are worked by hand.
      {"Silberschatz 6e, 8.1 and 8.6", "A,B,C\nA,D,E\n\nA->B,C\nC,D->E\nB->D\nE->A\n", true,
       {"FUGGOSEGORZES: NEM", "  nem kovetkezik a vetuletekbol: C,D->E", "  nem kovetkezik a vetuletekbol: B->D",
        "KULCSOK: {A}, {E}, {B,C}, {C,D}", "ELSODLEGES ATTRIBUTUMOK: A, B, C, D, E", "  1. {A,B,C}: BCNF",
        "  2. {A,D,E}: BCNF"}},
      // The same chapter (Section 8.3): dept_advisor(s_ID, i_ID, dept_name) with
      // i_ID -> dept_name and s_ID, dept_name -> i_ID is in 3NF but not in BCNF;
      // its BCNF decomposition (s_ID, i_ID), (i_ID, dept_name) is lossless and
      // does not preserve s_ID, dept_name -> i_ID.
      {"Silberschatz 6e, Section 8.3, dept_advisor", "s_ID,i_ID\ni_ID,dept_name\n\ni_ID->dept_name\ns_ID,dept_name->i_ID\n",
       true,
       {"FUGGOSEGORZES: NEM", "  nem kovetkezik a vetuletekbol: s_ID,dept_name->i_ID",
        "KULCSOK: {s_ID,i_ID}, {s_ID,dept_name}", "  1. {s_ID,i_ID}: BCNF", "  2. {i_ID,dept_name}: BCNF"}},
      {"Silberschatz 6e, Section 8.3, dept_advisor undecomposed",
       "s_ID,i_ID,dept_name\n\ni_ID->dept_name\ns_ID,dept_name->i_ID\n", true,
       {"FUGGOSEGORZES: IGEN", "  1. {s_ID,i_ID,dept_name}: 3NF (nem BCNF: i_ID->dept_name, i_ID nem szuperkulcs)"}},
      // Elmasri, Navathe: Fundamentals of Database Systems, 7th ed., Section
      // 14.3: EMP_PROJ (key {Ssn, Pnumber}) is in 1NF but not in 2NF, since
      // Ssn -> Ename depends on part of the key; EMP_DEPT is in 2NF but not in
      // 3NF (Ssn -> Dnumber -> Dmgr_ssn).
      {"Elmasri-Navathe 7e, 14.3, EMP_PROJ",
       "Ssn,Pnumber,Hours,Ename,Pname,Plocation\n\nSsn,Pnumber->Hours\nSsn->Ename\nPnumber->Pname,Plocation\n", true,
       {"KULCSOK: {Ssn,Pnumber}",
        "  1. {Ssn,Pnumber,Hours,Ename,Pname,Plocation}: 1NF (nem 2NF: Ssn->Ename, Ssn egy kulcs valodi resze, Ename nem elsodleges)"}},
      {"Elmasri-Navathe 7e, 14.3, EMP_DEPT",
       "Ename,Ssn,Bdate,Address,Dnumber,Dname,Dmgr_ssn\n\nSsn->Ename,Bdate,Address,Dnumber\nDnumber->Dname,Dmgr_ssn\n", true,
       {"KULCSOK: {Ssn}", "ELSODLEGES ATTRIBUTUMOK: Ssn",
        "  1. {Ename,Ssn,Bdate,Address,Dnumber,Dname,Dmgr_ssn}: 2NF (nem 3NF: Dnumber->Dname, Dnumber nem szuperkulcs, Dname nem elsodleges)"}},
      // The same book, Section 14.1.4 (Figures 14.5 and 14.6): EMP_PROJ split
      // into EMP_LOCS(Ename, Plocation) and EMP_PROJ1 gives spurious tuples.
      {"Elmasri-Navathe 7e, 14.1.4, EMP_LOCS and EMP_PROJ1",
       "Ename,Plocation\nSsn,Pnumber,Hours,Pname,Plocation\n\nSsn,Pnumber->Hours\nSsn->Ename\nPnumber->Pname,Plocation\n",
       false, {"FUGGOSEGORZES: NEM", "  nem kovetkezik a vetuletekbol: Ssn->Ename"}},
      // Garcia-Molina, Ullman, Widom: Database Systems: The Complete Book, 2nd
      // ed., Exercise 3.3.1(a): R(A,B,C,D) with AB->C, C->D, D->A; its keys are
      // AB, BC and BD, and C->D and D->A violate BCNF. Every attribute is then
      // prime, so R is in 3NF.
      {"Garcia-Molina, Ullman, Widom 2e, 3.3.1(a)", "A,B,C,D\n\nA,B->C\nC->D\nD->A\n", true,
       {"KULCSOK: {A,B}, {B,C}, {B,D}", "MINIMALIS FEDES: A,B->C; C->D; D->A",
        "  1. {A,B,C,D}: 3NF (nem BCNF: C->A, C nem szuperkulcs)"}},
  };
  for (const feladat& f : feladatok) {
    SCOPED_TRACE(f.forras);
    bool v = false;
    const std::string s = elemezve(f.be, &v);
    EXPECT_EQ(v, f.vesztesegmentes);
    for (const std::string& sor : f.sorok) EXPECT_NE(s.find(sor + "\n"), std::string::npos) << sor << "\nin:\n" << s;
  }
}

// Many keys: A_i <-> B_i for seven i gives 2^7 keys; the first hundred are
// printed, smallest and earliest in the header first.
// The facts found once are worded in each language at no further search, and
// a wording in one language leaves nothing behind for the next.
TEST(Elemzes, TheSameFactsInEveryLanguage) {
  std::string atirat, hiba;
  alaphelyzet();
  ki_gyujto = &atirat;
  bemenet("E,F,G\nH,I,J\n\nE->F\nF->G\nH->J\nE->H\n");
  feltolt();
  std::vector<fuggoseg> fuggosegek;
  veszt_e(hiba, &fuggosegek);
  ki_urit();
  ki_gyujto = nullptr;
  elemzes_adatok adatok;
  std::string konzol;
  {
    nyelve = nyelv::angol;
    EXPECT_EQ(elemzes(fuggosegek, adatok),
              "DEPENDENCY PRESERVATION: NO\n"
              "  not implied by the projections: E->H\n"
              "KEYS: {E,I}\n"
              "PRIME ATTRIBUTES: E, I\n"
              "MINIMAL COVER: E->F; F->G; H->J; E->H\n"
              "SUB-SCHEMAS:\n"
              "  1. {E,F,G}: 2NF (not 3NF: F->G, F is not a superkey, G is not prime)\n"
              "  2. {H,I,J}: 1NF (not 2NF: H->J, H is a proper part of a key, J is not prime)\n");
    nyelve = nyelv::konzol;
  }
  konzol = elemzes_szoveg(adatok);
  EXPECT_EQ(konzol, elemzes(fuggosegek));
  EXPECT_NE(konzol.find("  1. {E,F,G}: 2NF (nem 3NF: F->G, F nem szuperkulcs, G nem elsodleges)\n"), std::string::npos)
      << konzol;
  nyelve = nyelv::magyar;
  const std::string magyar = elemzes_szoveg(adatok);
  nyelve = nyelv::konzol;
  for (const char* sor : {"FÜGGŐSÉGŐRZÉS: NEM\n", "  nem következik a vetületekből: E->H\n",
                          "ELSŐDLEGES ATTRIBÚTUMOK: E, I\n", "MINIMÁLIS FEDÉS: E->F; F->G; H->J; E->H\n",
                          "RÉSZSÉMÁK:\n", "G nem elsődleges"}) {
    EXPECT_NE(magyar.find(sor), std::string::npos) << sor << "\n" << magyar;
  }
}

TEST(Elemzes, ManyKeysAreCountedBeyondTheHundredPrinted) {
  std::string sema, fd;
  for (int i = 1; i <= 7; ++i) {
    sema += (i > 1 ? "," : "") + std::string("A") + std::to_string(i) + ",B" + std::to_string(i);
    fd += "A" + std::to_string(i) + "->B" + std::to_string(i) + "\nB" + std::to_string(i) + "->A" + std::to_string(i) + "\n";
  }
  const std::string s = elemezve(sema + "\n\n" + fd);
  EXPECT_NE(s.find("KULCSOK: {A1,A2,A3,A4,A5,A6,A7}, {A1,A2,A3,A4,A5,A6,B7}, "), std::string::npos) << s;
  EXPECT_NE(s.find("\n  es meg 28 kulcs\n"), std::string::npos) << s;
}

TEST(Elemzes, KeySearchStopsAtItsLimitAndSaysSo) {
  std::vector<fuggoseg> fd;
  for (int i = 0; i < 12; ++i) {  // 2^12 keys
    fd.push_back({{2 * i + 1}, {2 * i + 2}});
    fd.push_back({{2 * i + 2}, {2 * i + 1}});
  }
  const kulcsok_eredmeny k = kulcsok(25, fd, 1000);
  EXPECT_FALSE(k.teljes);
  EXPECT_EQ(k.kulcsok.size(), 1000u);
  EXPECT_TRUE(kulcsok(25, fd, 5000).teljes);
  EXPECT_EQ(kulcsok(25, fd, 5000).kulcsok.size(), 4096u);
}

TEST(Elemzes, WideSubSchemaIsNotDecided) {
  std::vector<int> s;
  for (int c = 1; c <= szeles_hatar + 1; ++c) s.push_back(c);
  EXPECT_EQ(normalformaja(szeles_hatar + 2, {{{1}, {2}}}, s).szint, 0);
  s.pop_back();
  EXPECT_EQ(normalformaja(szeles_hatar + 2, {{{1}, {2}}}, s).szint, 1);  // 1->2: part of the key determines 2
}

// The exact normal-form tests share one budget: a 20-column sub-schema whose
// 2^20 closures would each walk 1,100 left sides is not decided, and says why.
TEST(Elemzes, NormalFormsBeyondTheBudgetAreNotDecided) {
  std::string be;
  for (int i = 1; i <= 20; ++i) be += (i > 1 ? ",A" : "A") + std::to_string(i);
  be += "\n";
  for (int i = 1; i <= 1100; ++i) be += (i > 1 ? ",B" : "B") + std::to_string(i);
  be += "\nA1,A2,B1\n\nA1->B1\n";
  for (int i = 1; i < 1100; ++i) be += "B" + std::to_string(i) + "->B" + std::to_string(i + 1) + "\n";
  const std::string s = elemezve(be);
  EXPECT_NE(s.find(",A20}: nem dontott: 20 attributum, a pontos vizsgalatok kozos kerete (2^30 lepes) ehhez "
                   "mar nem eleg\n"),
            std::string::npos);
  EXPECT_NE(s.find(",B1100}: nem dontott: 1100 attributum, a pontos vizsgalat 20 attributumig keszul\n"),
            std::string::npos);
  EXPECT_NE(s.find("  3. {A1,A2,B1}: 1NF (nem 2NF: A1->B1, A1 egy kulcs valodi resze"), std::string::npos);
}

// Tens of thousands of dependencies that no other implies: the minimal cover
// would cost a closure over all of them per left column and per dependency,
// past its budget. It is not made, and says so; the normal forms are still
// decided, under the dependencies' own closures.
TEST(Elemzes, CoverBeyondItsBudgetIsNotMadeAndTheFormsStillAre) {
  std::mt19937 g(2026);
  auto ig = [&](int n) { return 1 + static_cast<int>(g() % static_cast<unsigned>(n)); };
  std::string be = "K";
  for (int i = 1; i <= 2000; ++i) be += ",A" + std::to_string(i);
  be += "\nA1,A2,A3\n\nA1->A3\nK->A1";
  for (int i = 2; i <= 2000; ++i) be += ",A" + std::to_string(i);
  be += "\n";
  // K is in no left side here: none of these follows from the others.
  for (int i = 0; i < 20000; ++i)
    be += "A" + std::to_string(ig(2000)) + ",A" + std::to_string(ig(2000)) + ",A" + std::to_string(ig(2000)) +
          "->A" + std::to_string(ig(2000)) + "\n";
  const std::string s = elemezve(be);
  EXPECT_NE(s.find("\nMINIMALIS FEDES: nem keszult el: 20002 fuggoseg, a kiszamitas kerete (2^30 lepes) ehhez "
                   "nem eleg\n"),
            std::string::npos) << s.substr(0, 2000);
  EXPECT_NE(s.find("\nKULCSOK: {K}\n"), std::string::npos) << s.substr(0, 2000);
  EXPECT_NE(s.find("  2. {A1,A2,A3}: 1NF (nem 2NF: A1->A3, A1 egy kulcs valodi resze, A3 nem elsodleges)\n"),
            std::string::npos) << s.substr(0, 2000);
}

// A cover within a budget is the whole cover or none: never a part of one.
TEST(Elemzes, CoverWithinItsBudgetIsWholeOrNone) {
  std::mt19937 g(1215);
  auto ig = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  auto szoveg = [](const std::vector<fuggoseg>& v) {
    std::string s;
    for (const fuggoseg& d : v) {
      for (int c : d.bal) s += std::to_string(c) + ",";
      s += "->";
      for (int c : d.jobb) s += std::to_string(c) + ",";
      s += ";";
    }
    return s;
  };
  for (int proba = 0; proba < 300; ++proba) {
    const int n = 1 + ig(10);
    auto oszlopok = [&](int max) {
      std::vector<int> v;
      for (int i = 1 + ig(max); i > 0; --i) v.push_back(1 + ig(n));
      return v;
    };
    std::vector<fuggoseg> fd;
    for (int i = ig(12); i > 0; --i) fd.push_back({oszlopok(3), oszlopok(2)});
    const std::string teljes = szoveg(minimalis_fedes(n + 1, fd));
    SCOPED_TRACE(teljes);
    bool elmaradt = false;
    for (std::uint64_t keret = 0;; keret = keret * 2 + 1) {
      std::vector<fuggoseg> fedes{fuggoseg{{1}, {1}}};  // what was in it goes in any case
      if (minimalis_fedes(n + 1, fd, keret, fedes)) {
        EXPECT_EQ(szoveg(fedes), teljes);
        break;
      }
      EXPECT_TRUE(fedes.empty());
      elmaradt = true;
    }
    // With no step at all, no cover but the empty one is made.
    EXPECT_EQ(elmaradt, !teljes.empty());
  }
}

// Each line of the analysis, with repeated lines in a row kept once.
std::vector<std::string> sorai(const std::string& s) {
  std::vector<std::string> v;
  std::size_t eleje = 0;
  for (std::size_t vege; (vege = s.find('\n', eleje)) != std::string::npos; eleje = vege + 1) {
    std::string sor = s.substr(eleje, vege - eleje);
    // A sub-schema's number counts its line: "  3. {" becomes "  . {".
    if (sor.rfind("  ", 0) == 0 && sor.find(". {") != std::string::npos) sor.erase(2, sor.find(". {") - 2);
    if (v.empty() || v.back() != sor) v.push_back(sor);
  }
  return v;
}

// Repeated sub-schemas and dependencies are merged: every fact stays as it was.
TEST(Elemzes, RepeatsChangeNoFact) {
  std::mt19937 g(2112);
  auto ig = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  for (int proba = 0; proba < 300; ++proba) {
    const int n = 2 + ig(6);
    auto nevek = [&](int max) {
      std::string v;
      for (int i = 1 + ig(max); i > 0; --i) v += (v.empty() ? "" : ",") + std::string(1, static_cast<char>('A' + ig(n)));
      return v;
    };
    std::string minden;
    for (int i = 0; i < n; ++i) minden += (i ? "," : "") + std::string(1, static_cast<char>('A' + i));
    std::vector<std::string> semak{minden}, fd;
    for (int i = ig(3); i > 0; --i) semak.push_back(nevek(n));
    for (int i = 1 + ig(6); i > 0; --i) fd.push_back(nevek(3) + "->" + nevek(2));
    std::string egyszer, ketszer;
    for (const auto& r : semak) egyszer += r + "\n", ketszer += r + "\n" + r + "\n";
    egyszer += "\n", ketszer += "\n";
    for (const auto& d : fd) egyszer += d + "\n", ketszer += d + "\n" + d + "\n";
    SCOPED_TRACE(egyszer);
    const std::vector<std::string> a = sorai(elemezve(egyszer)), b = sorai(elemezve(ketszer));
    // Only the lines of lost dependencies come twice (they follow the input): compared as sets.
    EXPECT_EQ(std::set<std::string>(a.begin(), a.end()), std::set<std::string>(b.begin(), b.end()));
  }
}

// Random small schemas: every part of the analysis against brute force.
TEST(Elemzes, AgreesWithBruteForceOnSmallSchemas) {
  std::mt19937 g(20261215);
  auto ig = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  for (int proba = 0; proba < 3000; ++proba) {
    const int n = 1 + ig(7);
    auto oszlopok = [&](int max) {
      std::vector<int> v;
      for (int i = 1 + ig(max); i > 0; --i) v.push_back(1 + ig(n));
      return v;
    };
    std::vector<fuggoseg> fd;
    for (int i = ig(7); i > 0; --i) fd.push_back({oszlopok(3), oszlopok(2)});
    std::vector<std::vector<int>> semak;
    for (int i = 1 + ig(4); i > 0; --i) {
      std::vector<int> s = oszlopok(n);
      std::sort(s.begin(), s.end());
      s.erase(std::unique(s.begin(), s.end()), s.end());
      semak.push_back(s);
    }
    const std::string elteres = elemzes_osszevet(n, fd, semak);
    if (!elteres.empty()) {
      std::string leiras = "n=" + std::to_string(n) + " fds:";
      for (const auto& d : fd) {
        leiras += " ";
        for (int c : d.bal) leiras += std::to_string(c) + ",";
        leiras += "->";
        for (int c : d.jobb) leiras += std::to_string(c) + ",";
      }
      FAIL() << elteres << "\n" << leiras;
    }
  }
}

}  // namespace
