// The minimal cover's steps (--fedes-lepesek) and their grading (FEDES and
// COVER blocks of an answer): textbook solutions as the books write them,
// graded full; planted mistakes, each named; and the program's own steps for
// random exercises, checked here from the definitions, found to end at the
// analysis's MINIMALIS FEDES, and graded full when pasted back.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <regex>
#include <sstream>

#include "elemzes.h"
#include "ellenoriz.h"
#include "fedes.h"
#include "feladat.h"
#include "szoveg.h"
#include "tabla.h"
#include "blokk_sora.h"

namespace {

// The exercise's dependencies, every one in the input's order (as the analysis takes them).
std::vector<fuggoseg> mindet(const feladat& fe) {
  std::vector<fuggoseg> v(fe.fuggosegek.size() + fe.tobbek.size());
  for (std::size_t i = 0; i < fe.fuggosegek.size(); ++i) v[static_cast<std::size_t>(fe.fd_hely[i])] = fe.fuggosegek[i];
  for (std::size_t i = 0; i < fe.tobbek.size(); ++i) v[static_cast<std::size_t>(fe.tobb_hely[i])] = fe.tobbek[i];
  return v;
}

// What --fedes-lepesek prints for exercise be (its block), or why not.
std::string kiirt(const std::string& be, bool kanonikus, feladat& fe) {
  std::string hiba;
  alaphelyzet();
  if (!feladat_betolt(be, fe, hiba)) return "FELADAT: " + hiba;
  fedes_naplo fnaplo;
  std::vector<fuggoseg> fedes;
  std::size_t db = 0;
  bool teljes = true;
  if (!fedes_lepesei(static_cast<int>(fejlec.size()), mindet(fe), fnaplo, fedes, hiba, db, teljes)) return "NINCS: " + hiba;
  return fedes_blokk(fnaplo, fedes, kanonikus);
}

// Elmasri & Navathe, Fundamentals of Database Systems, 7th ed., 15.2.2, Example 1:
// E = {B->A, D->A, AB->D}; "AB->D may be replaced by B->D ... B->A is
// redundant in E' and can be eliminated. Therefore, the minimal cover of E is
// {B->D, D->A}."
const std::string elmasri1 = "A,B,D\n\nB->A\nD->A\nA,B->D\n";
// Example 2: G = {A->BCDE, CD->E}; split into {A->B, A->C, A->D, A->E, CD->E};
// "neither C nor D is extraneous"; "A->E is redundant"; F = {A->B, A->C, A->D, CD->E}.
const std::string elmasri2 = "A,B,C,D,E\n\nA->B,C,D,E\nC,D->E\n";
// Silberschatz, Korth, Sudarshan, Database System Concepts, 6th ed., 8.4.3
// (7.4.3 in other editions): F = {A->BC, B->C, A->B, AB->C}; "combine these
// into A->BC. A is extraneous in AB->C ... C is extraneous in A->BC ... Thus,
// our canonical cover is: A->B, B->C".
const std::string silb = "A,B,C\n\nA->B,C\nB->C\nA->B\nA,B->C\n";

struct eset {
  const char* nev;
  std::string be, valasz, sor;
};

const eset esetek[] = {
    // --- textbook solutions, as the books write them ---
    {"elmasri_1", elmasri1,
     "FEDES: MINIMALIS\n1. felesleges A: AB->D => B->D, mert B+ = {B, A, D}\n2. redundans: B->A, mert B+ = {B, D, A}\n"
     "3. eredmeny: B->D, D->A\n",
     "FEDES MINIMALIS: HELYES"},
    {"elmasri_2_angolul", elmasri2,
     "COVER: MINIMAL\n1. split: A->B; A->C; A->D; A->E; CD->E\n2. redundant: A->E since A+ = ABCDE\n"
     "3. result: A->B; A->C; A->D; CD->E\n",
     "FEDES MINIMALIS: HELYES"},
    {"silberschatz_kanonikus", silb,
     "FEDES: KANONIKUS\n1. osszevonas: A->BC, B->C, AB->C\n2. felesleges A: AB->C => B->C\n"
     "3. felesleges C: A->BC => A->B\n4. eredmeny: A->B, B->C\n",
     "FEDES KANONIKUS: HELYES"},
    // The same steps with accents, arrows as printed, and without the attribute named.
    {"ekezetekkel", elmasri1,
     "FEDÉS:\n(1) fölösleges | A,B\u2192D \u21d2 B\u2192D | {B}+ = {A,B,D}\n(2) redundáns | B\u2192A\n(3) eredmény | B->D; D->A\n",
     "FEDES: HELYES"},
    // --- planted mistakes ---
    {"nem_felesleges", elmasri1, "FEDES: MINIMALIS\n1. felesleges B: AB->D => A->D\n2. eredmeny: B->A; D->A; A->D\n",
     "FEDES MINIMALIS: HIBAS: a(z) 2. sorban: B nem felesleges A,B->D bal oldalan: {A}+ = {A}, nincs benne D"},
    {"rossz_lezaras", elmasri1, "FEDES: MINIMALIS\n1. felesleges A: AB->D => B->D   {B}+ = {A,B}\n",
     "FEDES MINIMALIS: HIBAS: a(z) 2. sorban: {B}+ = {A,B,D}, nem {A,B}"},
    {"mas_halmaz_lezarasa", elmasri1, "FEDES: MINIMALIS\n1. felesleges A: AB->D => B->D   {A}+ = {A}\n",
     "FEDES MINIMALIS: HIBAS: a(z) 2. sorban: a lepest igazolo lezaras {B} halmaze, nem {A} halmaze"},
    {"mas_attributum", elmasri1, "FEDES: MINIMALIS\n1. felesleges B: AB->D => B->D\n",
     "FEDES MINIMALIS: HIBAS: a(z) 2. sorban: a sor ezt nevezi felesleges attributumnak: B, de A,B->D => B->D ezt "
     "hagyja el: A"},
    {"nem_redundans", elmasri1, "FEDES: MINIMALIS\n1. felesleges A: AB->D => B->D\n2. redundans: B->D\n",
     "FEDES MINIMALIS: HIBAS: a(z) 3. sorban: B->D nem kovetkezik a tobbibol: alattuk {B}+ = {A,B}, nincs benne D"},
    {"nincs_ilyen", elmasri1, "FEDES: MINIMALIS\n1. redundans: D->B\n",
     "FEDES MINIMALIS: HIBAS: a(z) 2. sorban: D->B nincs a fuggosegek kozott, ahogy az elozo sorok hagytak oket"},
    {"korai_eredmeny", elmasri1, "FEDES: MINIMALIS\n1. felesleges A: AB->D => B->D\n2. eredmeny: B->A; D->A; B->D\n",
     "FEDES MINIMALIS: HIBAS: a(z) 3. sorban: az eredmeny nem minimalis: B->A a tobbibol kovetkezik, mert alattuk "
     "{B}+ = {A,B,D}"},
    {"bal_maradt", elmasri1, "FEDES: MINIMALIS\n1. eredmeny: B->A; D->A; A,B->D\n",
     "FEDES MINIMALIS: HIBAS: a(z) 2. sorban: az eredmeny nem minimalis: A,B->D bal oldalan A felesleges, mert "
     "{B}+ = {A,B,D}"},
    {"mas_eredmeny", elmasri1, "FEDES: MINIMALIS\n1. felesleges A: AB->D => B->D\n2. redundans: B->A\n3. eredmeny: B->D\n",
     "FEDES MINIMALIS: HIBAS: a(z) 4. sorban: hianyzik D->A, amely az elozo sorok utan megvolt"},
    {"nincs_eredmeny", elmasri1, "FEDES: MINIMALIS\n1. felesleges A: AB->D => B->D\n",
     "FEDES MINIMALIS: HIBAS: a lepesek nem ernek veget: hianyzik az eredmeny sora"},
    {"szetvagasbol_kimarad", elmasri2, "COVER: MINIMAL\n1. split: A->B; A->C; A->D; CD->E\n",
     "FEDES MINIMALIS: HIBAS: a(z) 2. sorban: hianyzik A->E, amely az elozo sorok utan megvolt"},
    {"szetvagas_nem_egyes", elmasri2, "FEDES: MINIMALIS\n1. szetvagas: A->B,C; A->D; A->E; CD->E\n",
     "FEDES MINIMALIS: HIBAS: a(z) 2. sorban: A->B,C: a jobb oldalon pontosan egy attributum alljon"},
    // A right attribute dropped before any merge, as Silberschatz's algorithm allows.
    {"kanonikus_osszevonas_nelkul", silb,
     "FEDES: KANONIKUS\n1. felesleges A: AB->C => B->C\n2. felesleges C: A->BC => A->B\n3. eredmeny: A->B; B->C\n",
     "FEDES KANONIKUS: HELYES"},
    {"kanonikus_ketszer", elmasri2,
     "FEDES: KANONIKUS\n1. split: A->B; A->C; A->D; A->E; CD->E\n2. redundant: A->E\n3. eredmeny: A->B; A->C,D; CD->E\n",
     "FEDES KANONIKUS: HIBAS: a(z) 4. sorban: A->B es A->C,D: a kanonikus fedesben egy bal oldal egyszer all, a jobb "
     "oldalak osszevonva"},
    {"jobb_nem_felesleges", silb, "FEDES: KANONIKUS\n1. osszevonas: A->BC; B->C; AB->C\n2. felesleges B: A->BC => A->C\n",
     "FEDES KANONIKUS: HIBAS: a(z) 3. sorban: B nem felesleges A->B,C jobb oldalan: nelkule {A}+ = {A,C}, nincs benne B"},
    {"ket_oldal", silb, "FEDES: KANONIKUS\n1. felesleges: AB->C => B->A\n",
     "FEDES KANONIKUS: HIBAS: a(z) 2. sorban: A,B->C => B->A: nem az egyik oldal attributumainak elhagyasa"},
    {"ismeretlen_lepes", silb, "FEDES: KANONIKUS\n1. atiras: A->B\n",
     "FEDES KANONIKUS: HIBAS: a(z) 2. sorban: nem ismert lepes: \"atiras: A->B\"; a lepesek: szetvagas, felesleges, "
     "redundans, osszevonas, eredmeny"},
    {"eredmeny_utan", elmasri1,
     "FEDES:\n1. felesleges A: AB->D => B->D\n2. redundans: B->A\n3. eredmeny: B->D; D->A\n4. redundans: B->D\n",
     "FEDES: HIBAS: a(z) 5. sorban: az eredmeny utan nem all tobb lepes"},
    {"rossz_fajta", silb, "FEDES: legkisebb\n1. eredmeny: A->B; B->C\n",
     "FEDES: HIBAS: a(z) 1. sor fedesfajtaja minimalis vagy kanonikus lehet (vagy semmi), nem \"legkisebb\""},
};

TEST(Fedes, GradedByTheStepsTheyName) {
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(blokk_sora(e.be, e.valasz), e.sor);
  }
}

// The printed steps of Elmasri's first example: the book's, in the algorithm's order.
TEST(Fedes, PrintedForElmasri) {
  feladat fe;
  EXPECT_EQ(kiirt(elmasri1, false, fe),
            "FEDES: MINIMALIS\n"
            "1. szetvagas     B->A; D->A; A,B->D\n"
            "2. felesleges A  A,B->D => B->D    {B}+ = {A,B,D}\n"
            "3. redundans     B->A              {B}+ = {A,B,D}\n"
            "4. eredmeny      D->A; B->D\n");
  EXPECT_EQ(kiirt(silb, true, fe),
            "FEDES: KANONIKUS\n"
            "1. szetvagas     A->B; A->C; B->C; A,B->C\n"
            "2. felesleges A  A,B->C => B->C    {B}+ = {B,C}\n"
            "3. redundans     A->C              {A}+ = {A,B,C}\n"
            "4. eredmeny      A->B; B->C\n");
}

// --- random exercises: the steps from the definitions, pasted back ---

using maszk = unsigned;
struct fd {
  maszk bal = 0, jobb = 0;
  bool operator<(const fd& o) const { return bal != o.bal ? bal < o.bal : jobb < o.jobb; }
  bool operator==(const fd& o) const { return bal == o.bal && jobb == o.jobb; }
};

maszk lezar(const std::vector<fd>& f, maszk x) {
  for (bool no = true; no;) {
    no = false;
    for (const fd& d : f)
      if ((d.bal & ~x) == 0 && (d.jobb & ~x) != 0) {
        x |= d.jobb;
        no = true;
      }
  }
  return x;
}

maszk betuk(const std::string& s) {
  maszk m = 0;
  for (char c : s)
    if (c >= 'A' && c <= 'Z') m |= 1u << (c - 'A');
  return m;
}

fd fuggo(const std::string& s) {
  const std::size_t ny = s.find("->");
  return {betuk(s.substr(0, ny)), betuk(s.substr(ny + 2))};
}

std::vector<fd> listaja(const std::string& s) {
  std::vector<fd> v;
  if (s == "-") return v;
  std::stringstream be(s);
  for (std::string d; std::getline(be, d, ';');) v.push_back(fuggo(d));
  return v;
}

// The printed block checked by the definitions, on sets of letters: the split
// is the input's pairs X->a (a not in X); each left attribute dropped is
// justified by the closure printed, computed here; each dependency dropped
// follows from the rest; the result is what is left, each right side one
// attribute (merged by left side when kanonikus), no attribute extraneous,
// none implied by the others, equivalent to the input. "" when it holds.
std::string hibaja(const std::vector<fd>& input, const std::string& blokk, bool kanonikus) {
  static const std::regex sor_minta(R"(^(\d+)\. ([a-z]+)(?: ([A-Z]))? +(.*?)(?: +\{([A-Z,]*)\}\+ = \{([A-Z,]*)\})?$)");
  std::istringstream be(blokk);
  std::string sor;
  std::getline(be, sor);
  if (sor != (kanonikus ? "FEDES: KANONIKUS" : "FEDES: MINIMALIS")) return "fejlec: " + sor;
  std::set<fd> most;
  std::size_t n = 0;
  bool vege = false;
  while (std::getline(be, sor)) {
    std::smatch m;
    if (!std::regex_match(sor, m, sor_minta)) return "olvashatatlan: " + sor;
    if (std::stoul(m[1]) != ++n || vege) return "sorszam: " + sor;
    const std::string sz = m[2], tartalom = m[4];
    if (sz == "szetvagas") {
      if (n != 1) return "a szetvagas nem elso: " + sor;
      std::set<fd> vart;
      for (const fd& d : input)
        for (int a = 0; a < 26; ++a)
          if ((d.jobb >> a & 1) && !(d.bal >> a & 1)) vart.insert({d.bal, 1u << a});
      const std::vector<fd> l = listaja(tartalom);
      most.insert(l.begin(), l.end());
      if (most != vart || l.size() != vart.size()) return "szetvagas: " + sor;
    } else if (sz == "felesleges") {
      const std::size_t ny = tartalom.find(" => ");
      if (ny == std::string::npos || !m[3].matched || !m[5].matched) return "felesleges: " + sor;
      const fd e = fuggo(tartalom.substr(0, ny)), u = fuggo(tartalom.substr(ny + 4));
      const maszk b = betuk(m[3]);
      if (!most.count(e) || u.jobb != e.jobb || u.bal != (e.bal & ~b) || !(e.bal & b)) return "felesleges csere: " + sor;
      const maszk z = lezar(std::vector<fd>(most.begin(), most.end()), u.bal);
      if (betuk(m[5]) != u.bal || betuk(m[6]) != z || (e.jobb & ~z)) return "felesleges lezaras: " + sor;
      most.erase(e);
      most.insert(u);
    } else if (sz == "redundans") {
      const fd e = fuggo(tartalom);
      if (!most.count(e) || !m[5].matched) return "redundans: " + sor;
      most.erase(e);
      const maszk z = lezar(std::vector<fd>(most.begin(), most.end()), e.bal);
      if (betuk(m[5]) != e.bal || betuk(m[6]) != z || (e.jobb & ~z)) return "redundans lezaras: " + sor;
    } else if (sz == "osszevonas" || sz == "eredmeny") {
      const std::vector<fd> l = listaja(tartalom);
      std::set<fd> parok;
      std::set<maszk> balok;
      for (const fd& d : l) {
        if (!kanonikus && __builtin_popcount(d.jobb) != 1) return "nem egyes: " + sor;
        if (kanonikus && !balok.insert(d.bal).second) return "ket bal oldal: " + sor;
        for (int a = 0; a < 26; ++a)
          if (d.jobb >> a & 1) parok.insert({d.bal, 1u << a});
      }
      if (parok != most) return "nem az, ami maradt: " + sor;
      if (sz == "osszevonas") continue;
      vege = true;
      const std::vector<fd> f(most.begin(), most.end());
      for (const fd& d : f) {
        for (int b = 0; b < 26; ++b)
          if ((d.bal >> b & 1) && (lezar(f, d.bal & ~(1u << b)) & d.jobb)) return "felesleges maradt: " + sor;
        std::vector<fd> tobbi;
        for (const fd& e : f)
          if (!(e == d)) tobbi.push_back(e);
        if (lezar(tobbi, d.bal) & d.jobb) return "redundans maradt: " + sor;
      }
      for (const fd& d : input)
        if (d.jobb & ~lezar(f, d.bal)) return "nem ekvivalens: " + sor;
      for (const fd& d : f)
        if (d.jobb & ~lezar(input, d.bal)) return "nem ekvivalens: " + sor;
    } else {
      return "ismeretlen lepes: " + sor;
    }
  }
  return vege ? "" : "nincs eredmeny";
}

std::string general(std::mt19937& g, std::vector<fd>& input, bool& tobb) {
  const int n = 3 + static_cast<int>(g() % 5);
  std::string be;
  for (int c = 0; c < n; ++c) be += std::string(c ? "," : "") + static_cast<char>('A' + c);
  be += "\n\n";
  const int db = static_cast<int>(g() % 8);
  tobb = false;
  input.clear();
  for (int i = 0; i < db; ++i) {
    std::string s;
    fd d;
    for (int k = 1 + static_cast<int>(g() % 3); k-- > 0;) {
      const int c = static_cast<int>(g() % static_cast<unsigned>(n));
      s += std::string(d.bal ? "," : "") + static_cast<char>('A' + c);
      d.bal |= 1u << c;
    }
    // One in ten a multivalued dependency: the cover is then of D+'s FDs.
    const bool mvd = g() % 10 == 0;
    s += mvd ? "->>" : "->";
    for (int k = 1 + static_cast<int>(g() % 3), elso = 1; k-- > 0; elso = 0) {
      const int c = static_cast<int>(g() % static_cast<unsigned>(n));
      s += std::string(elso ? "" : ",") + static_cast<char>('A' + c);
      d.jobb |= 1u << c;
    }
    if (mvd)
      tobb = true;
    else
      input.push_back(d);
    be += s + "\n";
  }
  return be;
}

TEST(Fedes, RandomStepsAreTheDefinitionsTheAnalysisAndGradeFull) {
  std::mt19937 g(35);
  int tobbek = 0;
  for (int proba = 0; proba < 400; ++proba) {
    std::vector<fd> input;
    bool tobb = false;
    const std::string be = general(g, input, tobb);
    SCOPED_TRACE(be);
    for (bool kanonikus : {false, true}) {
      feladat fe;
      const std::string blokk = kiirt(be, kanonikus, fe);
      // The analysis's own line, from its own run on the same dependencies.
      elemzes_adatok adatok;
      const std::string e = elemzes(mindet(fe), adatok);
      const std::size_t hol = e.find("MINIMALIS FEDES: ");
      ASSERT_NE(hol, std::string::npos) << e;
      const std::string elemzesbol = e.substr(hol + 17, e.find('\n', hol) - hol - 17);
      const std::size_t utolso = blokk.rfind("eredmeny");
      ASSERT_NE(utolso, std::string::npos) << blokk;
      std::string eredmeny = blokk.substr(utolso + 8);
      eredmeny = eredmeny.substr(eredmeny.find_first_not_of(' '));
      eredmeny.pop_back();
      if (!kanonikus) {
        EXPECT_EQ(eredmeny, elemzesbol) << blokk;
      }
      if (!tobb) {
        EXPECT_EQ(hibaja(input, blokk, kanonikus), "") << blokk;
      }
      const std::string fajta = kanonikus ? "KANONIKUS" : "MINIMALIS";
      EXPECT_EQ(blokk_sora(be, blokk), "FEDES " + fajta + ": HELYES") << blokk;
    }
    tobbek += tobb;
  }
  EXPECT_GT(tobbek, 20);  // the exercises with MVDs were among them
}

// --- generated exercises (--feladat --fajta fedes) ---

bool keszit(const std::map<std::string, std::string>& o, std::string& kimenet, kesz_feladat& fa, std::string& hiba) {
  feladat_keres k;
  return feladat_beallitas(o, k, hiba) && feladat_kimenet(k, kimenet, fa, hiba);
}

// Each seed's key is the printed block of its exercise: it holds every kind
// of step, and graded against its exercise it gets full marks; the same seed
// gives the same bytes again.
TEST(FedesFeladat, KeysGradeFullAndSeedsRepeat) {
  for (int mag = 1; mag <= 40; ++mag) {
    SCOPED_TRACE(mag);
    for (const char* n : {"3", "5", "7"}) {
      std::string kimenet, masik, hiba;
      kesz_feladat fa, fa2;
      const std::map<std::string, std::string> o = {{"--fajta", "fedes"}, {"--mag", std::to_string(mag)}, {"--attributumok", n}};
      ASSERT_TRUE(keszit(o, kimenet, fa, hiba)) << hiba;
      ASSERT_TRUE(keszit(o, masik, fa2, hiba)) << hiba;
      EXPECT_EQ(kimenet, masik);
      EXPECT_EQ(fa.megoldas, fa2.megoldas);
      EXPECT_EQ(kimenet, fa.szoveg);
      EXPECT_NE(fa.megoldas.find(" felesleges "), std::string::npos) << fa.megoldas;
      EXPECT_NE(fa.megoldas.find(" redundans "), std::string::npos) << fa.megoldas;
      EXPECT_EQ(blokk_sora(kimenet, fa.megoldas), "FEDES MINIMALIS: HELYES") << kimenet << fa.megoldas;
      feladat fe;
      EXPECT_EQ(kiirt(kimenet, false, fe), fa.megoldas);
    }
  }
}

TEST(FedesFeladat, SettingsThatDoNotFitAreRefused) {
  const std::pair<std::map<std::string, std::string>, std::string> tiltottak[] = {
      {{{"--fajta", "kulcs"}},
       "a(z) --fajta opcio erteke lanc, fedes, peldany, felbontas, nem \"kulcs\""},
      {{{"--fajta", "fedes"}, {"--vesztes", ""}},
       "a(z) --vesztes opcio a felbontas feladatae, a(z) --fajta fedes feladathoz nem adhato meg"},
      {{{"--fajta", "fedes"}, {"--reszsemak", "2"}},
       "a(z) --reszsemak opcio a felbontas feladatae, a(z) --fajta fedes feladathoz nem adhato meg"},
      {{{"--fajta", "fedes"}, {"--attributumok", "2"}}, "a(z) --fajta fedes feladatahoz legalabb 3 attributum kell, nem 2"},
  };
  for (const auto& [o, uzenete] : tiltottak) {
    SCOPED_TRACE(uzenete);
    std::string kimenet, hiba;
    kesz_feladat fa;
    EXPECT_FALSE(keszit(o, kimenet, fa, hiba));
    EXPECT_EQ(hiba, uzenete);
  }
}

// The Moodle file: per dependency, whether the others imply it and the size of
// its left side's closure, checked here on sets of letters; the key as feedback.
TEST(FedesFeladat, MoodleAnswersAreTheClosures) {
  std::string xml, hiba;
  kesz_feladat fa;
  ASSERT_TRUE(keszit({{"--fajta", "fedes"}, {"--moodle", "5"}, {"--mag", "3"}}, xml, fa, hiba)) << hiba;
  std::size_t kerdesek = 0;
  for (std::size_t hol = 0; (hol = xml.find("<pre>", hol)) != std::string::npos; ++kerdesek) {
    const std::size_t vege = xml.find("</pre>", hol);
    std::istringstream be(xml.substr(hol + 5, vege - hol - 5));
    std::string sor;
    std::getline(be, sor);
    std::getline(be, sor);
    std::vector<fd> f;
    std::vector<std::string> irt;
    while (std::getline(be, sor)) {
      const std::string d = std::regex_replace(sor, std::regex("-&gt;"), "->");
      f.push_back(fuggo(d));
      irt.push_back(d);
    }
    ASSERT_FALSE(f.empty());
    std::size_t li = xml.find("<li>", vege);
    for (std::size_t i = 0; i < f.size(); ++i, li = xml.find("<li>", li + 1)) {
      ASSERT_NE(li, std::string::npos);
      const std::string elem = xml.substr(li, xml.find("</li>", li) - li);
      std::vector<fd> tobbi;
      for (const fd& e : f)
        if (!(e == f[i])) tobbi.push_back(e);
      const bool kovetkezik = (f[i].jobb & ~lezar(tobbi, f[i].bal)) == 0;
      SCOPED_TRACE(elem);
      EXPECT_NE(elem.find(kovetkezik ? "{1:MULTICHOICE:=igen~nem}" : "{1:MULTICHOICE:igen~=nem}"), std::string::npos);
      EXPECT_NE(elem.find("{1:NUMERICAL:=" + std::to_string(__builtin_popcount(lezar(f, f[i].bal))) + ":0}"),
                std::string::npos);
    }
    // The feedback: the key of the same exercise, as --fedes-lepesek prints it.
    const std::size_t v = xml.find("<pre>", xml.find("<generalfeedback", vege));
    ASSERT_NE(v, std::string::npos);
    EXPECT_EQ(xml.compare(v + 5, 18, "FEDES: MINIMALIS\n1"), 0);
    hol = xml.find("</question>", v);
  }
  EXPECT_EQ(kerdesek, 5u);
}

}  // namespace
