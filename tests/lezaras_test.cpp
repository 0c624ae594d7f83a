// The closure's rounds (--lezaras) and Armstrong derivations (--levezetes),
// and their grading (LEZARAS and LEVEZETES blocks of an answer): textbook
// solutions as the books write them, graded full; planted mistakes, each
// named; and the program's own rounds and derivations for random exercises,
// checked here from the definitions and graded full when pasted back.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "ekvivalens.h"
#include "ellenoriz.h"
#include "levezetes.h"
#include "lezaras.h"
#include "lezaras_valasz.h"
#include "szoveg.h"
#include "tabla.h"
#include "blokk_sora.h"

namespace {

// Silberschatz, Korth, Sudarshan, Database System Concepts, 6th ed., 8.4.1
// (7.4.1 in other editions): R = (A,B,C,G,H,I), F = {A->B, A->C, CG->H, CG->I, B->H}.
const std::string silb = "A,B,C,G,H,I\n\nA->B\nA->C\nC,G->H\nC,G->I\nB->H\n";
// Elmasri & Navathe, Fundamentals of Database Systems, 7th ed., 15.1.2:
// F = {Ssn->Ename, Pnumber->{Pname,Plocation}, {Ssn,Pnumber}->Hours}.
const std::string elmasri =
    "Ssn,Ename,Pnumber,Pname,Plocation,Hours\n\nSsn->Ename\nPnumber->Pname,Plocation\nSsn,Pnumber->Hours\n";

struct eset {
  const char* nev;
  std::string be, valasz, sor;
};

const eset esetek[] = {
    // --- textbook solutions, as the books write them ---
    // Silberschatz 7.4.2: "A->B causes us to include B in result ... A->C causes
    // result to become ABCG. CG->H causes result to become ABCGH. CG->I causes
    // result to become ABCGHI."
    {"silberschatz_egyenkent", silb,
     "LEZARAS: {A,G}\nAG\nABG      A->B\nABCG     A->C\nABCGH    CG->H\nABCGHI   CG->I\n", "LEZARAS {A,G}: HELYES"},
    // The issue's layout: two dependencies of one round on one line.
    {"silberschatz_blokkban", silb,
     "LEZARAS: {A,G}\n{A,G}\n{A,B,G}          A->B\n{A,B,C,G}        A->C\n{A,B,C,G,H,I}    C,G->H; C,G->I\n",
     "LEZARAS {A,G}: HELYES"},
    // Elmasri 15.1.2: {Ssn,Pnumber}+ = {Ssn,Pnumber,Ename,Pname,Plocation,Hours}.
    {"elmasri", elmasri,
     "CLOSURE: {Ssn, Pnumber}+\n{Ssn, Pnumber}\n{Ssn, Ename, Pnumber, Pname, Plocation, Hours} | Ssn->Ename; "
     "Pnumber->Pname,Plocation; {Ssn,Pnumber}->Hours\n",
     "LEZARAS {Ssn,Pnumber}: HELYES"},
    // A right side split (CG->H,I is CG->H with CG->I), an arrow as printed, no first line.
    {"osszevont_jobb", silb, "LEZARAS: AG\n(1) A,B,G : A→B\nA,B,C,G: A->C\nA,B,C,G,H,I: C,G->H,I\n",
     "LEZARAS {A,G}: HELYES"},
    {"mar_lezart", silb, "LEZARAS: {H}\n{H}\n", "LEZARAS {H}: HELYES"},
    // --- planted mistakes ---
    {"rossz_fuggoseg", silb, "LEZARAS: {A,G}\n{A,G}\n{A,B,C,G}  A->B; A->C\n{A,B,C,G,H,I}  G->H; C,G->I\n",
     "LEZARAS {A,G}: HIBAS: a(z) 4. sorban: G->H nem a feladat fuggosege, es nem is egy bal oldal fuggosegeinek "
     "jobb oldalaibol valo"},
    {"tobbet_ad", silb, "LEZARAS: {A,G}\n{A,G}\n{A,B,C,G,H}  A->B; A->C\n",
     "LEZARAS {A,G}: HIBAS: a(z) 3. sorban: H nem a megnevezett fuggosegekbol jon"},
    // A round left out: C,G->H is applied before A->C has given C.
    {"kimaradt_kor", silb, "LEZARAS: {A,G}\n{A,G}\n{A,B,G}  A->B\n{A,B,G,H,I}  C,G->H; C,G->I\n",
     "LEZARAS {A,G}: HIBAS: a(z) 4. sorban: C,G->H bal oldala ({C,G}) nincs benne az elozo halmazban ({A,B,G}): "
     "hianyzik belole C"},
    {"korai", silb, "LEZARAS: {A,G}\n{A,G}\n{A,B,C,G}  A->B; A->C\n{A,B,C,G,H}  B->H\n",
     "LEZARAS {A,G}: HIBAS: a lezaras nem all meg {A,B,C,G,H} halmaznal: meg hianyzik I; C,G->I hozzaadja ezt: I"},
    {"rossz_kezdet", silb, "LEZARAS: {A,G}\n{A}\n{A,B,C}  A->B; A->C\n",
     "LEZARAS {A,G}: HIBAS: a(z) 2. sorban: a lezaras {A,G} halmazbol indul, nem {A} halmazbol"},
    {"elhagy", silb, "LEZARAS: {A,G}\n{A,G}\n{A,B}  A->B\n",
     "LEZARAS {A,G}: HIBAS: a(z) 3. sorban: a halmazbol kimaradt, ami az elozoben ({A,G}) megvolt: G"},
    {"kevesebb", silb, "LEZARAS: {A,G}\n{A,G}\n{A,G}  A->B\n",
     "LEZARAS {A,G}: HIBAS: a(z) 3. sorban: A->B ezt is adja, de a halmazbol hianyzik: B"},
    {"nev_nelkul", silb, "LEZARAS: {A,G}\n{A,G}\n{A,B,G}\n",
     "LEZARAS {A,G}: HIBAS: a(z) 3. sorban: a halmaz no (B), de a sor nem nevez meg fuggoseget"},
    {"nem_attributum", silb, "LEZARAS: {A,X}\n{A}\n",
     "LEZARAS {A,X}: HIBAS: a(z) 1. sor halmaza nem olvashato: \"X\" nem attributum"},
    {"ures", silb, "LEZARAS: {A}\n\nITELET: VESZTESEGMENTES\n", "LEZARAS {A}: HIBAS: a blokkban nincs egy sor sem"},
};

const eset levezetesek[] = {
    // --- textbook solutions, as the books write them ---
    // Silberschatz 7.4.1: "Since A->C holds, and CG->I holds, ... AG->CG by
    // augmentation, AG->I by transitivity"; the issue's layout.
    {"silberschatz_ag_i", silb,
     "LEVEZETES: A,G->I\n1. A->C          adott\n2. A,G->C,G      bovites 1, G\n3. C,G->I        adott\n"
     "4. A,G->I        tranzitivitas 2, 3\n",
     "LEVEZETES A,G->I: HELYES"},
    // The same in English, as a student types it.
    {"silberschatz_angolul", silb,
     "DERIVATION: AG->I\n(1) A\u2192C | given\n(2) AG\u2192CG | augmentation of (1) by G\n(3) CG\u2192I | given\n"
     "(4) AG\u2192I | transitivity (2) and (3)\n",
     "LEVEZETES A,G->I: HELYES"},
    // Silberschatz 7.4.1: "CG->HI: since CG->H and CG->I, the union rule implies CG->HI".
    {"silberschatz_unio", silb, "LEVEZETES: CG->HI\n1) CG->H  adott\n2) CG->I  adott\n3) CG->HI  union 1, 2\n",
     "LEVEZETES C,G->H,I: HELYES"},
    // Silberschatz 7.4.1: "AG->I: since A->C and CG->I, the pseudotransitivity rule implies AG->I".
    {"silberschatz_pszeudo", silb,
     "LEVEZETES: AG->I\n1. A->C\tadott\n2. CG->I\tadott\n3. AG->I\tpszeudotranzitivit\u00e1s 1 \u00e9s 2\n",
     "LEVEZETES A,G->I: HELYES"},
    {"bovites_vel", silb, "LEVEZETES: A,G->C\n1. A->C : F\n2. A,G->C,G : b\u0151v\u00edt\u00e9s 1, G-vel\n3. A,G->C : szetvagas 2\n",
     "LEVEZETES A,G->C: HELYES"},
    {"reflexivitas", silb, "LEVEZETES: A,G->G\n1. A,G->G  reflexivity\n", "LEVEZETES A,G->G: HELYES"},
    {"nem_kovetkezik", silb, "LEVEZETES: A->I\n{A}\n{A,B,C}  A->B; A->C\n{A,B,C,H}  B->H\nNEM KOVETKEZIK\n",
     "LEVEZETES A->I: HELYES"},
    // --- planted mistakes ---
    {"rossz_hivatkozas", silb,
     "LEVEZETES: A,G->I\n1. A->C  adott\n2. A,G->C,G  bovites 1, G\n3. C,G->I  adott\n4. A,G->I  tranzitivitas 1, 3\n",
     "LEVEZETES A,G->I: HIBAS: a(z) 4. sor: a tranzitivitashoz a(z) 1. sor jobb oldala (C) es a(z) 3. sor bal oldala "
     "(C,G) kell, hogy egyezzen"},
    // A rule the line does not follow from, though its dependency is true.
    {"rossz_szabaly", silb,
     "LEVEZETES: A,G->I\n1. A->C  adott\n2. A,G->C,G  tranzitivitas 1\n3. C,G->I  adott\n4. A,G->I  tranzitivitas 2, 3\n",
     "LEVEZETES A,G->I: HIBAS: a(z) 2. sor: a(z) tranzitivitas 2 sorra hivatkozik, nem 1 sorra"},
    {"rossz_szabaly_unio", silb, "LEVEZETES: A,G->I\n1. A->C  adott\n2. C,G->I  adott\n3. A,G->I  unio 1, 2\n",
     "LEVEZETES A,G->I: HIBAS: a(z) 3. sor: az uniohoz a(z) 1. es a(z) 2. sor bal oldala (A, C,G) kell, hogy egyezzen"},
    {"kesobbi_sor", silb,
     "LEVEZETES: A,G->I\n1. A->C  adott\n2. A,G->C,G  bovites 1, G\n3. A,G->I  tranzitivitas 2, 4\n4. C,G->I  adott\n",
     "LEVEZETES A,G->I: HIBAS: a(z) 3. sor: a(z) 4. sor nem korabbi sora a levezetesnek"},
    {"bovites_egy_oldal", silb, "LEVEZETES: A,G->C\n1. A->C  adott\n2. A,G->C  bovites 1, G\n",
     "LEVEZETES A,G->C: HIBAS: a(z) 2. sor: a(z) bovites ebbol ezt adja: A,G->C,G, nem ezt: A,G->C"},
    {"nem_adott", silb, "LEVEZETES: A->H\n1. A->H  adott\n",
     "LEVEZETES A->H: HIBAS: a(z) 1. sor: A->H nem a feladat fuggosege"},
    {"reflexivitas_rossz", silb, "LEVEZETES: A->B\n1. A->B  reflexivitas\n",
     "LEVEZETES A->B: HIBAS: a(z) 1. sor: a reflexivitashoz a jobb oldal (B) a bal oldal (A) resze kell legyen"},
    {"cel_nincs", silb, "LEVEZETES: A,G->I\n1. A->C  adott\n2. A,G->C,G  bovites 1, G\n",
     "LEVEZETES A,G->I: HIBAS: a cel (A,G->I) egyik sorban sem all elo"},
    {"megis_kovetkezik", silb, "LEVEZETES: A->H\nNEM KOVETKEZIK\n",
     "LEVEZETES A->H: HIBAS: a cel kovetkezik: {A}+ = {A,B,C,H}, benne van H"},
    {"nem_kovetkezik_korai", silb, "LEVEZETES: A->I\n{A}\n{A,B,C}  A->B; A->C\nNEM KOVETKEZIK\n",
     "LEVEZETES A->I: HIBAS: a lezaras nem all meg {A,B,C} halmaznal: meg hianyzik H; B->H hozzaadja ezt: H"},
    {"olvashatatlan", silb, "LEVEZETES: A->B\nA->B adott\n",
     "LEVEZETES A->B: HIBAS: a(z) 2. sorban nem olvashato levezetes-sor: \"A->B adott\"; az alakja \"1. A->C  adott\""},
};

TEST(Levezetes, EachLineByTheRuleItNames) {
  for (const eset& e : levezetesek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(blokk_sora(e.be, e.valasz), e.sor);
  }
}

// The printed derivation of Silberschatz's example, as the golden case shows it too.
TEST(Levezetes, PrintedForSilberschatz) {
  feladat fe;
  std::string hiba;
  alaphelyzet();
  ASSERT_TRUE(feladat_betolt(silb, fe, hiba)) << hiba;
  fuggoseg cel;
  cel.bal = {1, 4};
  cel.jobb = {6};
  EXPECT_EQ(levezetes_blokk(fe.fuggosegek, cel, korok(static_cast<int>(fejlec.size()), fe.fuggosegek, cel.bal)),
            "LEVEZETES: A,G->I\n"
            "1. A->C          adott\n"
            "2. A,G->A,C,G    bovites 1, A,G\n"
            "3. C,G->I        adott\n"
            "4. A,G->C,G      szetvagas 2\n"
            "5. A,G->I        tranzitivitas 4, 3\n");
}

TEST(Lezaras, GradedByTheRoundsTheyName) {
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(blokk_sora(e.be, e.valasz), e.sor);
  }
}

// The block ends at a keyword line, and the facts around it are read as before.
TEST(Lezaras, BlockBesideOtherFacts) {
  feladat fe;
  std::string hiba;
  alaphelyzet();
  ASSERT_TRUE(feladat_betolt(silb, fe, hiba)) << hiba;
  valasz v;
  ASSERT_TRUE(valasz_olvas("ITELET: VESZTESEGMENTES\nLEZARAS: {A}\n{A}\n{A,B,C,H}  A->B; A->C; B->H\n"
                           "KULCSOK: {A,G}\nCLOSURE: G\nG\n",
                           "v.txt", v, hiba, &fe.nevek))
      << hiba;
  ASSERT_EQ(v.blokkok.size(), 2u);
  EXPECT_EQ(v.blokkok[0].sorok.size(), 2u);
  EXPECT_EQ(v.kulcsok_sor, 5);
  EXPECT_EQ(v.itelet_sor, 1);
  EXPECT_EQ(v.blokkok[1].sorszamok, std::vector<long>{7});
}

// --- random exercises: the rounds against the definition, pasted back ---

struct veletlen {
  std::string be;
  int n = 0;  // attributes
  std::vector<std::pair<std::vector<int>, std::vector<int>>> f;  // from 0
};

veletlen general(std::mt19937& g) {
  veletlen v;
  v.n = 3 + static_cast<int>(g() % 5);
  for (int c = 0; c < v.n; ++c) v.be += std::string(c ? "," : "") + static_cast<char>('A' + c);
  v.be += "\n\n";
  const int db = static_cast<int>(g() % 7);
  for (int i = 0; i < db; ++i) {
    std::vector<int> bal, jobb;
    const int b = 1 + static_cast<int>(g() % 2), j = 1 + static_cast<int>(g() % 2);
    for (int k = 0; k < b; ++k) bal.push_back(static_cast<int>(g() % static_cast<unsigned>(v.n)));
    for (int k = 0; k < j; ++k) jobb.push_back(static_cast<int>(g() % static_cast<unsigned>(v.n)));
    std::string s;
    for (std::size_t k = 0; k < bal.size(); ++k) s += std::string(k ? "," : "") + static_cast<char>('A' + bal[k]);
    s += "->";
    for (std::size_t k = 0; k < jobb.size(); ++k) s += std::string(k ? "," : "") + static_cast<char>('A' + jobb[k]);
    v.be += s + "\n";
    v.f.emplace_back(bal, jobb);
  }
  return v;
}

// The rounds by the definition: each adds the right sides of every dependency
// whose left side was inside the set when it began; as sets of letters.
std::vector<std::set<char>> definicio(const veletlen& v, const std::set<char>& x) {
  std::vector<std::set<char>> k{x};
  for (;;) {
    std::set<char> s = k.back();
    for (const auto& [bal, jobb] : v.f) {
      bool benne = true;
      for (int c : bal) benne = benne && k.back().count(static_cast<char>('A' + c));
      if (benne)
        for (int c : jobb) s.insert(static_cast<char>('A' + c));
    }
    if (s == k.back()) return k;
    k.push_back(s);
  }
}

std::set<char> betui(const std::string& s) {
  std::set<char> h;
  for (char c : s)
    if (c >= 'A' && c <= 'Z') h.insert(c);
  return h;
}

TEST(Lezaras, RandomRoundsAreTheDefinitionsAndGradeFull) {
  std::mt19937 g(35);
  for (int proba = 0; proba < 300; ++proba) {
    const veletlen v = general(g);
    std::set<char> x;
    std::vector<int> xo;
    for (int c = 0; c < v.n; ++c)
      if (g() % 3 == 0) x.insert(static_cast<char>('A' + c)), xo.push_back(c + 1);
    SCOPED_TRACE(v.be + "X = " + std::string(x.begin(), x.end()));
    feladat fe;
    std::string hiba;
    alaphelyzet();
    ASSERT_TRUE(feladat_betolt(v.be, fe, hiba)) << hiba;
    const std::string blokk = lezaras_blokk(fe.fuggosegek, xo, korok(static_cast<int>(fejlec.size()), fe.fuggosegek, xo));
    // Checked here line by line: the heading, then each round's set exactly as
    // the definition makes it, each dependency named the input's, its left side
    // inside the set before, and the named ones giving exactly what is new.
    std::istringstream be(blokk);
    std::string sor;
    std::getline(be, sor);
    EXPECT_EQ(sor.rfind("LEZARAS: {", 0), 0u);
    const std::vector<std::set<char>> vart = definicio(v, x);
    std::set<char> elozo;
    std::size_t i = 0;
    for (; std::getline(be, sor); ++i) {
      ASSERT_LT(i, vart.size()) << blokk;
      const std::size_t zar = sor.find('}');
      ASSERT_NE(zar, std::string::npos);
      const std::set<char> s = betui(sor.substr(0, zar));
      EXPECT_EQ(s, vart[i]) << blokk;
      if (i == 0) {
        EXPECT_EQ(zar + 1, sor.size());
        elozo = s;
        continue;
      }
      std::set<char> ad = elozo;
      std::stringstream fs(sor.substr(zar + 1));
      std::string d;
      while (std::getline(fs, d, ';')) {
        const std::size_t ny = d.find("->");
        ASSERT_NE(ny, std::string::npos) << sor;
        const std::set<char> bal = betui(d.substr(0, ny)), jobb = betui(d.substr(ny + 2));
        bool adott = false;
        for (const auto& [fb, fj] : v.f) {
          std::set<char> b2, j2;
          for (int c : fb) b2.insert(static_cast<char>('A' + c));
          for (int c : fj) j2.insert(static_cast<char>('A' + c));
          adott = adott || (b2 == bal && j2 == jobb);
        }
        EXPECT_TRUE(adott) << d;
        for (char c : bal) EXPECT_TRUE(elozo.count(c)) << d;
        ad.insert(jobb.begin(), jobb.end());
      }
      EXPECT_EQ(ad, s) << sor;
      elozo = s;
    }
    EXPECT_EQ(i, vart.size()) << blokk;
    EXPECT_EQ(blokk_sora(v.be, blokk), "LEZARAS " + blokk.substr(9, blokk.find('\n') - 9) + ": HELYES") << blokk;
  }
}


// A derivation as printed, checked here by the textbook rules on sets of
// letters: each line by its rule from the lines it cites, the last the goal.
std::string levezetes_hibaja(const veletlen& v, const std::set<char>& x, const std::set<char>& z, const std::string& blokk) {
  static const std::regex sor_minta(
      R"(^(\d+)\. ([A-Z,]*)->([A-Z,]*) +([a-z]+)(?: (\d+)(?:, (\d+))?)?(?:, ([A-Z,]+))?$)");
  std::istringstream be(blokk);
  std::string sor;
  std::getline(be, sor);
  std::vector<std::pair<std::set<char>, std::set<char>>> d;
  auto egyesit = [](std::set<char> a, const std::set<char>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  auto resze = [](const std::set<char>& a, const std::set<char>& b) {
    for (char c : a)
      if (!b.count(c)) return false;
    return true;
  };
  while (std::getline(be, sor)) {
    std::smatch m;
    if (!std::regex_match(sor, m, sor_minta)) return "olvashatatlan: " + sor;
    if (std::stoul(m[1]) != d.size() + 1) return "sorszam: " + sor;
    const std::set<char> l = betui(m[2]), r = betui(m[3]);
    const std::string sz = m[4];
    std::vector<std::size_t> h;
    for (int i : {5, 6})
      if (m[i].matched) {
        const std::size_t k = std::stoul(m[i]);
        if (k == 0 || k > d.size()) return "hivatkozas: " + sor;
        h.push_back(k - 1);
      }
    bool jo = false;
    if (sz == "adott") {
      for (const auto& [fb, fj] : v.f) {
        std::set<char> b2, j2;
        for (int c : fb) b2.insert(static_cast<char>('A' + c));
        for (int c : fj) j2.insert(static_cast<char>('A' + c));
        jo = jo || (b2 == l && j2 == r);
      }
    } else if (sz == "reflexivitas") {
      jo = h.empty() && resze(r, l);
    } else if (sz == "bovites" && h.size() == 1 && m[7].matched) {
      const std::set<char> zz = betui(m[7]);
      jo = egyesit(d[h[0]].first, zz) == l && egyesit(d[h[0]].second, zz) == r;
    } else if (sz == "tranzitivitas" && h.size() == 2) {
      jo = d[h[0]].second == d[h[1]].first && d[h[0]].first == l && d[h[1]].second == r;
    } else if (sz == "szetvagas" && h.size() == 1) {
      jo = d[h[0]].first == l && resze(r, d[h[0]].second);
    }
    if (!jo) return "nem kovetkezik a szabalyabol: " + sor;
    d.emplace_back(l, r);
  }
  if (d.empty() || d.back().first != x || d.back().second != z) return "nem a cel az utolso sor";
  return "";
}

TEST(Levezetes, RandomDerivationsFollowTheRulesAndGradeFull) {
  std::mt19937 g(3535);
  int levezetett = 0, nem = 0;
  for (int proba = 0; proba < 300; ++proba) {
    const veletlen v = general(g);
    std::set<char> x, z;
    std::vector<int> xo, zo;
    for (int c = 0; c < v.n; ++c) {
      if (g() % 3 == 0) x.insert(static_cast<char>('A' + c)), xo.push_back(c + 1);
      if (g() % 4 == 0) z.insert(static_cast<char>('A' + c)), zo.push_back(c + 1);
    }
    if (z.empty()) z.insert('A'), zo.push_back(1);
    SCOPED_TRACE(v.be + "cel: " + std::string(x.begin(), x.end()) + "->" + std::string(z.begin(), z.end()));
    feladat fe;
    std::string hiba;
    alaphelyzet();
    ASSERT_TRUE(feladat_betolt(v.be, fe, hiba)) << hiba;
    fuggoseg cel;
    cel.bal = xo;
    cel.jobb = zo;
    const std::string blokk =
        levezetes_blokk(fe.fuggosegek, cel, korok(static_cast<int>(fejlec.size()), fe.fuggosegek, xo));
    const std::set<char> lezart = definicio(v, x).back();
    bool kovetkezik = true;
    for (char c : z) kovetkezik = kovetkezik && lezart.count(c);
    if (kovetkezik) {
      ++levezetett;
      EXPECT_EQ(levezetes_hibaja(v, x, z, blokk), "") << blokk;
    } else {
      ++nem;
      // Two rows that agree exactly on the closure: every dependency holds on
      // them, the goal does not.
      EXPECT_NE(blokk.find("\nNEM KOVETKEZIK\n"), std::string::npos) << blokk;
      const std::size_t e = blokk.find("ELLENPELDA:\n");
      ASSERT_NE(e, std::string::npos) << blokk;
      std::istringstream be(blokk.substr(e));
      std::string sor, s1, s2;
      std::getline(be, sor);
      std::getline(be, sor);
      std::getline(be, s1);
      std::getline(be, s2);
      auto egyezik = [&](char c) {
        const std::size_t i = static_cast<std::size_t>(c - 'A');
        std::vector<std::string> a, b;
        std::stringstream x1(s1), x2(s2);
        std::string t;
        while (std::getline(x1, t, ',')) a.push_back(betui(t).empty() ? t.substr(t.find_first_not_of(' ')) : t);
        while (std::getline(x2, t, ',')) b.push_back(t.substr(t.find_first_not_of(' ')));
        return a.at(i).substr(a.at(i).find_first_not_of(' ')) == b.at(i);
      };
      for (const auto& [fb, fj] : v.f) {
        bool bal = true, jobb = true;
        for (int c : fb) bal = bal && egyezik(static_cast<char>('A' + c));
        for (int c : fj) jobb = jobb && egyezik(static_cast<char>('A' + c));
        EXPECT_TRUE(!bal || jobb) << blokk;
      }
      bool cel_jo = true;
      for (char c : z) cel_jo = cel_jo && egyezik(c);
      for (char c : x) EXPECT_TRUE(egyezik(c)) << blokk;
      EXPECT_FALSE(cel_jo) << blokk;
    }
    EXPECT_EQ(blokk_sora(v.be, blokk), "LEVEZETES " + blokk.substr(11, blokk.find('\n') - 11) + ": HELYES") << blokk;
  }
  // Both kinds came up.
  EXPECT_GT(levezetett, 50);
  EXPECT_GT(nem, 50);
}


// --ekvivalens's test against the definition: two sets are equivalent when
// every attribute set has the same closure under both (naive closures here).
TEST(Ekvivalens, RandomPairsAgainstEveryClosure) {
  std::mt19937 g(353535);
  int igen = 0, nem = 0;
  for (int proba = 0; proba < 400; ++proba) {
    const int n = 2 + static_cast<int>(g() % 4);
    auto general_fd = [&](int db) {
      std::vector<fuggoseg> v(static_cast<std::size_t>(db));
      for (fuggoseg& d : v) {
        d.bal = {1 + static_cast<int>(g() % static_cast<unsigned>(n))};
        if (g() % 2) d.bal.push_back(1 + static_cast<int>(g() % static_cast<unsigned>(n)));
        d.jobb = {1 + static_cast<int>(g() % static_cast<unsigned>(n))};
      }
      return v;
    };
    const std::vector<fuggoseg> a = general_fd(static_cast<int>(g() % 4)), b = general_fd(static_cast<int>(g() % 4));
    auto lezar = [&](const std::vector<fuggoseg>& fs, unsigned x) {
      for (bool valt = true; valt;) {
        valt = false;
        for (const fuggoseg& d : fs) {
          unsigned bal = 0, jobb = 0;
          for (int c : d.bal) bal |= 1u << c;
          for (int c : d.jobb) jobb |= 1u << c;
          if ((x & bal) == bal && (x | jobb) != x) x |= jobb, valt = true;
        }
      }
      return x;
    };
    bool definicio_szerint = true;
    for (unsigned x = 0; x < (1u << (n + 1)); x += 2) definicio_szerint = definicio_szerint && lezar(a, x) == lezar(b, x);
    const int ab = nem_kovetkezo(n + 1, a, b), ba = nem_kovetkezo(n + 1, b, a);
    EXPECT_EQ(ab < 0 && ba < 0, definicio_szerint) << proba;
    // The dependency named does not follow indeed.
    if (ab >= 0) {
      const fuggoseg& d = a[static_cast<std::size_t>(ab)];
      unsigned bal = 0, jobb = 0;
      for (int c : d.bal) bal |= 1u << c;
      for (int c : d.jobb) jobb |= 1u << c;
      EXPECT_NE(lezar(b, bal) & jobb, jobb) << proba;
    }
    (definicio_szerint ? igen : nem)++;
  }
  EXPECT_GT(igen, 20);
  EXPECT_GT(nem, 20);
}

}  // namespace
