// Unit tables for the pieces whose rules are easiest to get subtly wrong: the
// dependency-line parser, the header lookup, the stored printout and the report's copy.
#include <gtest/gtest.h>

#include <cstdint>

#include "fajl.h"
#include "tabla.h"

namespace {

using nevek = std::vector<std::string>;

struct elemzes_eset {
  const char* nev;
  std::string sor;
  bool van_nyil;
  nevek bal, jobb;
};

TEST(Elemez, DependencyLines) {
  const std::string nul(1, '\0');
  const elemzes_eset esetek[] = {
      // main paths
      {"simple", "A->B", true, {"A"}, {"B"}},
      {"several names", "A,B->C,D", true, {"A", "B"}, {"C", "D"}},
      {"long names", "Nev,Cim->Telefon", true, {"Nev", "Cim"}, {"Telefon"}},
      // edge cases of the format
      {"empty right side", "A->", true, {"A"}, {""}},
      {"empty left side", "->B", true, {""}, {"B"}},
      {"two commas on the left", "A,,B->C", true, {"A", "", "B"}, {"C"}},
      {"two commas on the right", "A->B,,C", true, {"A"}, {"B", ",C"}},
      {"hyphen inside a name", "A-B->C", true, {"A-B"}, {"C"}},
      {"greater-than inside a name", "A>B->C", true, {"A>B"}, {"C"}},
      {"blanks around the arrow", "A -> B", true, {"A "}, {" B"}},
      {"trailing comma gives a NUL name", "A->B,", true, {"A"}, {"B", nul}},
      {"second arrow belongs to the right", "A->B->C", true, {"A"}, {"B->C"}},
      {"arrow only", "->", true, {""}, {""}},
      // no arrow where the left side could end
      {"no arrow", "A,B", false, {}, {}},
      {"single character", "A", false, {}, {}},
      {"hyphen at the end", "A-", false, {}, {}},
      {"arrow reversed", "A<-B", false, {}, {}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    nevek bal{"szemet"}, jobb{"szemet"};
    ASSERT_EQ(elemez(e.sor, bal, jobb), e.van_nyil);
    if (!e.van_nyil) continue;
    EXPECT_EQ(bal, e.bal);
    EXPECT_EQ(jobb, e.jobb);
  }
}

class Tabla : public ::testing::Test {
 protected:
  void SetUp() override {
    alaphelyzet();
    ki_gyujto = &atirat;
  }
  void TearDown() override { ki_gyujto = nullptr; }
  void sema(const std::string& s) {
    tartalom = s;
    f_beallit(tartalom);
    feltolt();
    ki_urit();
  }
  std::string atirat;
};

TEST_F(Tabla, KeresFindsExactNamesOnly) {
  sema("Nev,Cim\n,Cim, x\n\n");
  const struct {
    const char* nev;
    int oszlop;
  } esetek[] = {
      {"Nev", 1}, {"Cim", 2}, {"", 3}, {" x", 4},  // first appearance decides the column
      {"nev", -1}, {"Nev ", -1}, {"x", -1}, {"*", -1}, {"r", -1}, {"0", -1},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(keres(e.nev), e.oszlop);
  }
}

TEST_F(Tabla, KeresWithoutEmptyNameGivesMinusOne) {
  sema("A,B\n");
  EXPECT_EQ(keres(""), -1);
}

// A printout kept whole is printed again only while nothing has changed; one
// that outgrows its store goes on through the console's buffer, and the next
// one is stored again. The same changes, printed with every printout stored
// and with none, must give the same text.
TEST_F(Tabla, StoredPrintoutShowsTheTableauAsItIs) {
  const std::size_t eredeti = kep_also_hatar;
  auto futas = [&](std::size_t hatar) {
    kep_also_hatar = hatar;
    alaphelyzet();
    atirat.clear();
    std::string s;
    for (int i = 1; i <= 120; ++i) s += "A" + std::to_string(i) + "\n";
    sema(s + "\n");
    auto valtoztat = [](int r, int c, int jel) {
      cella(r, c) = jel;
      sor_valtozott(r);
    };
    // Mostly two-digit texts become three-digit ones: a quarter longer,
    // more than the store has room for.
    for (int r = 1; r < xmax; ++r)
      for (int c = 1; c < ymax; ++c) valtoztat(r, c, 100);
    kiir();
    kiir();  // nothing changed: made once more, now into a store of the right size
    kiir();  // printed from the store
    valtoztat(5, 3, 7);
    kiir();  // one row changed: the kept lines take over
    kiir();
    valtoztat(9, 1, 0);
    for (int r = 1; r < xmax; ++r) valtoztat(r, 2, 0);
    kiir();  // most rows changed: made anew
    kiir();
    ki_urit();
    return atirat;
  };
  const std::string vart = futas(SIZE_MAX);
  EXPECT_EQ(futas(0), vart);
  kep_also_hatar = eredeti;
  EXPECT_NE(vart.find("r, 100, 100, 100, "), std::string::npos);
  EXPECT_NE(vart.find("r, 100, 100, 7, 100, "), std::string::npos);
  EXPECT_NE(vart.find("r, 0, 0, 100, 100, "), std::string::npos);
}

TEST_F(Tabla, ReportCopiesEveryLineAndAddsTheVerdict) {
  const struct {
    const char* nev;
    std::string be;
    bool jo;
    std::string jelentes;
  } esetek[] = {
      {"final line feed gives an empty line", "A\n\nA->A\n", true,
       "A\n\nA->A\n\n\nvesztes\xE9gmentes"},
      {"no final line feed", "A\nB", false, "A\nB\n\nnem vesztes\xE9gmentes"},
      {"empty input", "", false, "\n\nnem vesztes\xE9gmentes"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    tartalom = e.be;
    EXPECT_EQ(jelentes_szoveg(e.jo), e.jelentes);
  }
}

}  // namespace

// The step viewer's log: every step's groups while they stay within their
// share, none after the step that passes it; the transcript is the same with
// and without a log.
TEST_F(Tabla, StepLogKeepsGroupsWithinTheirShare) {
  const std::string be = "A,B\nA,C\nC,D\n\nA->D\nC->D\n";
  auto futas = [&](lepesnaplo* n) {
    alaphelyzet();
    atirat.clear();
    naplo = n;
    sema(be);
    std::string hiba;
    const bool v = veszt_e(hiba);
    ki_urit();
    naplo = nullptr;
    EXPECT_EQ(hiba, "");
    EXPECT_FALSE(v);
    return atirat;
  };
  const std::string vart = futas(nullptr);
  lepesnaplo teljes;
  EXPECT_EQ(futas(&teljes), vart);
  ASSERT_EQ(teljes.lepesvegek.size(), 4u);
  EXPECT_EQ(teljes.lepescsoportok, (std::vector<unsigned>{1, 2, 3, 4}));
  EXPECT_EQ(teljes.csoportsorok, (std::vector<int>{1, 2, 2, 3, 1, 2, 2, 3}));
  // Step 1's group (rows 2 and 3) made its two changes, both in column D.
  EXPECT_EQ(teljes.csoportvaltozasok, (std::vector<unsigned>{1, 3, 3, 3}));
  EXPECT_EQ(teljes.nullasorok, (std::vector<int>{0, 0, 0, 0, 0}));
  lepesnaplo szuk;
  szuk.csoport_korlat = 1;  // the first step's two rows pass it
  EXPECT_EQ(futas(&szuk), vart);
  EXPECT_EQ(szuk.lepesvegek, teljes.lepesvegek);
  EXPECT_EQ(szuk.lepescsoportok, (std::vector<unsigned>{1}));
  EXPECT_EQ(szuk.csoportsorok, (std::vector<int>{1, 2}));
}
