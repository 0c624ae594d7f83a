// The closure's rounds (--lezaras) and their grading (a LEZARAS block of an
// answer): textbook solutions as the books write them, graded full; planted
// mistakes, each named; and the program's own rounds for random exercises,
// checked against rounds computed here from the definition and graded full
// when pasted back.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "ellenoriz.h"
#include "lezaras.h"
#include "lezaras_valasz.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

// The grading line of the answer's first block for exercise be, as the mode prints it.
std::string blokk_sora(const std::string& be, const std::string& answer) {
  feladat fe;
  std::string hiba;
  alaphelyzet();
  if (!feladat_betolt(be, fe, hiba)) return "FELADAT: " + hiba;
  valasz v;
  if (!valasz_olvas(answer, "v.txt", v, hiba, &fe.nevek)) return "OLVASHATATLAN: " + hiba;
  std::vector<teny> t;
  if (!ertekel(fe, v, "v.txt", t, hiba)) return "OLVASHATATLAN: " + hiba;
  if (v.blokkok.empty()) return "NINCS BLOKK";
  const teny& b = t[t.size() - v.blokkok.size()];
  return b.nev + ": " + (b.allapot == 1 ? "HELYES" : b.allapot == 2 ? "HIBAS: " + b.ok : "HIANYZIK");
}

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
    // The layout: two dependencies of one round on one line.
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

}  // namespace
