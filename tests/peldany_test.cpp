// Tables of data: the CSV reader, which dependencies hold in textbook
// instances (with the rows that refute them), the search for minimal
// dependencies against trying every left side, and Armstrong relations
// against the closures of their dependencies.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "algebra.h"
#include "csv.h"
#include "ellenoriz.h"
#include "feladat.h"
#include "feladat_peldany.h"
#include "peldany.h"
#include "peldany_valasz.h"
#include "valasz.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

peldany beolvas(const std::string& szoveg) {
  csv_tabla t;
  std::string hiba;
  EXPECT_TRUE(csv_olvas(szoveg, "t.csv", t, hiba)) << hiba;
  return kodol(t);
}

// --- the CSV reader ---

struct csv_eset {
  const char* nev;
  std::string be;
  std::vector<std::string> nevek;                // expected header ({} with a refusal)
  std::vector<std::vector<std::string>> sorok;   // expected rows
  std::vector<long> sorszamok;                   // the line each row starts on
  const char* hiba;                              // a refusal's message, or nullptr
};

TEST(Csv, Olvasas) {
  const csv_eset esetek[] = {
      // main paths
      {"comma", "A,B\n1,2\n3,4\n", {"A", "B"}, {{"1", "2"}, {"3", "4"}}, {2, 3}, nullptr},
      {"semicolon beats the comma inside values", "A;B\n1,5;2\n", {"A", "B"}, {{"1,5", "2"}}, {2}, nullptr},
      {"tab", "A\tB\tC\nx\ty\tz", {"A", "B", "C"}, {{"x", "y", "z"}}, {2}, nullptr},
      {"one column, no separator", "A\nx\n", {"A"}, {{"x"}}, {2}, nullptr},
      // quotes
      {"quoted separator and doubled quote", "A,B\n\"a,b\",\"say \"\"hi\"\"\"\n", {"A", "B"},
       {{"a,b", "say \"hi\""}}, {2}, nullptr},
      {"newline inside quotes counts its line", "A,B\n\"x\ny\",1\n2,3\n", {"A", "B"}, {{"x\ny", "1"}, {"2", "3"}},
       {2, 4}, nullptr},
      {"quoted header", "\"A,1\",B\n1,2\n", {"A,1", "B"}, {{"1", "2"}}, {2}, nullptr},
      {"quoted field keeps its blanks", "A,B\n\" x \", y \n", {"A", "B"}, {{" x ", "y"}}, {2}, nullptr},
      {"a quote inside an unquoted field is a character", "A,B\n5'10\",2\n", {"A", "B"}, {{"5'10\"", "2"}}, {2},
       nullptr},
      // edge cases
      {"BOM skipped", "\xEF\xBB\xBF" "A,B\n1,2\n", {"A", "B"}, {{"1", "2"}}, {2}, nullptr},
      {"empty fields are values", "A,B,C\n,,\n\"\",x,\n", {"A", "B", "C"}, {{"", "", ""}, {"", "x", ""}}, {2, 3},
       nullptr},
      {"empty lines hold no record", "A,B\n\n1,2\n\n\n3,4\n", {"A", "B"}, {{"1", "2"}, {"3", "4"}}, {3, 6}, nullptr},
      {"no line end at the end", "A\n1", {"A"}, {{"1"}}, {2}, nullptr},
      {"a tab is trimmed when it does not separate", "A,B\n\t1\t,2\n", {"A", "B"}, {{"1", "2"}}, {2}, nullptr},
      // bad input
      {"ragged row named by its line", "A,B\n1,2\n3\n", {}, {}, {},
       "a(z) t.csv tabla 3. soraban 1 mezo all, a fejlecben 2 (elvalaszto: ,)"},
      {"too many fields", "A;B\n1;2;3\n", {}, {}, {}, "a(z) t.csv tabla 2. soraban 3 mezo all, a fejlecben 2 (elvalaszto: ;)"},
      {"unterminated quote names its first line", "A,B\n1,2\n\"3,4\n5,6\n", {}, {}, {},
       "a(z) t.csv tabla 3. soraban kezdodo idezojeles mezo nem zarul le a fajl vegeig"},
      {"text after a closing quote", "A,B\n\"1\"x,2\n", {}, {}, {},
       "a(z) t.csv tabla 2. soraban a(z) 1. mezo zaro idezojele utan mas all, mint az elvalaszto (,) vagy a sor vege"},
      {"empty header name", "A,,C\n1,2,3\n", {}, {}, {}, "a(z) t.csv tabla fejleceben (1. sor) a(z) 2. oszlop neve ures"},
      {"blank header name", "A, \n1,2\n", {}, {}, {}, "a(z) t.csv tabla fejleceben (1. sor) a(z) 2. oszlop neve ures"},
      {"duplicate header name", "A,B, A\n1,2,3\n", {}, {}, {},
       "a(z) t.csv tabla fejleceben (1. sor) a(z) \"A\" nev ketszer all: a(z) 1. es a(z) 3. oszlopban"},
      {"no rows", "A,B\n\n", {}, {}, {}, "a(z) t.csv tabla fejlece utan nincs adatsor"},
      {"empty file", "", {}, {}, {}, "a(z) t.csv tabla ures: nincs benne fejlec"},
      {"UTF-16", "\xFF\xFE" "A\0,\0B\0", {}, {}, {},
       "a(z) t.csv tabla UTF-16 kodolasu: mentse UTF-8 vagy Windows-1250 kodolassal"},
  };
  nyelve = nyelv::konzol;
  for (const csv_eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    csv_tabla t;
    std::string hiba;
    const bool jo = csv_olvas(e.be, "t.csv", t, hiba);
    if (e.hiba != nullptr) {
      EXPECT_FALSE(jo);
      EXPECT_EQ(hiba, e.hiba);
      continue;
    }
    ASSERT_TRUE(jo) << hiba;
    EXPECT_EQ(t.nevek, e.nevek);
    EXPECT_EQ(t.sorok, e.sorok);
    EXPECT_EQ(t.sorszamok, e.sorszamok);
  }
}

TEST(Csv, MezoVisszaolvashato) {
  for (const std::string v : {"", "a", "a,b", "say \"hi\"", " x", "x\ny", "a;b", "a\tb"}) {
    SCOPED_TRACE(v);
    csv_tabla t;
    std::string hiba;
    ASSERT_TRUE(csv_olvas("A,B\n" + csv_mezo(v) + ",1\n", "t.csv", t, hiba)) << hiba;
    ASSERT_EQ(t.sorok.size(), 1u);
    EXPECT_EQ(t.sorok[0][0], v);
  }
}

// --- which dependencies hold: textbook instances and their published answers ---

struct tankonyvi {
  const char* nev;  // the instance's source
  std::string tabla;
  std::vector<int> bal, jobb;
  bool tobb;
  bool teljesul;
  std::size_t sor1, sor2;  // the witness rows, numbered from 1 (0: holds)
  std::vector<std::string> hianyzo;
};

TEST(Peldany, TankonyviPeldanyok) {
  // Elmasri and Navathe, Fundamentals of Database Systems (7th ed.), Section
  // 14.2.2, the relation R(A,B,C,D) of Figure 14.8: B->C, C->B, AB->C, AB->D
  // and CD->B may hold; A->B (tuples 1, 2), B->A (2, 3) and D->C (3, 4) do not.
  const std::string elmasri = "A,B,C,D\na1,b1,c1,d1\na1,b2,c2,d2\na2,b2,c2,d3\na3,b3,c4,d3\n";
  // Silberschatz, Korth and Sudarshan, Database System Concepts (7th ed.),
  // Practice Exercise 7.2 (Figure 7.18): the non-trivial dependencies that
  // hold are A->B and C->B (and AC->B, which they imply).
  const std::string silberschatz = "A,B,C\na1,b1,c1\na1,b1,c2\na2,b1,c1\na2,b1,c3\n";
  // Elmasri and Navathe, Section 14.2.2, TEACH of Figure 14.7: Text->Course
  // may hold; Teacher->Course and Course->Text do not. (Text->Teacher is not
  // refuted either: no text stands twice.)
  const std::string teach =
      "Teacher,Course,Text\nSmith,Data Structures,Bartram\nSmith,Data Management,Martin\n"
      "Hall,Compilers,Hoffman\nBrown,Data Structures,Horowitz\n";
  // Elmasri and Navathe, Section 14.6, EMP(Ename, Pname, Dname) of Figure
  // 14.15(a): Ename->>Pname (and Ename->>Dname) hold; without its last row
  // the combination (Smith, Y, John) is missing.
  const std::string emp = "Ename,Pname,Dname\nSmith,X,John\nSmith,Y,Anna\nSmith,X,Anna\nSmith,Y,John\n";
  const std::string emp3 = "Ename,Pname,Dname\nSmith,X,John\nSmith,Y,Anna\nSmith,X,Anna\n";
  const tankonyvi esetek[] = {
      {"Elmasri 14.8 B->C", elmasri, {1}, {2}, false, true, 0, 0, {}},
      {"Elmasri 14.8 C->B", elmasri, {2}, {1}, false, true, 0, 0, {}},
      {"Elmasri 14.8 AB->C", elmasri, {0, 1}, {2}, false, true, 0, 0, {}},
      {"Elmasri 14.8 AB->D", elmasri, {0, 1}, {3}, false, true, 0, 0, {}},
      {"Elmasri 14.8 CD->B", elmasri, {2, 3}, {1}, false, true, 0, 0, {}},
      {"Elmasri 14.8 A->B", elmasri, {0}, {1}, false, false, 1, 2, {}},
      {"Elmasri 14.8 B->A", elmasri, {1}, {0}, false, false, 2, 3, {}},
      {"Elmasri 14.8 D->C", elmasri, {3}, {2}, false, false, 3, 4, {}},
      {"Silberschatz 7.2 A->B", silberschatz, {0}, {1}, false, true, 0, 0, {}},
      {"Silberschatz 7.2 C->B", silberschatz, {2}, {1}, false, true, 0, 0, {}},
      {"Silberschatz 7.2 AC->B", silberschatz, {0, 2}, {1}, false, true, 0, 0, {}},
      {"Silberschatz 7.2 A->C", silberschatz, {0}, {2}, false, false, 1, 2, {}},
      {"Silberschatz 7.2 B->A", silberschatz, {1}, {0}, false, false, 1, 3, {}},
      {"Silberschatz 7.2 C->A", silberschatz, {2}, {0}, false, false, 1, 3, {}},
      {"Silberschatz 7.2 B->C", silberschatz, {1}, {2}, false, false, 1, 2, {}},
      {"TEACH Text->Course", teach, {2}, {1}, false, true, 0, 0, {}},
      {"TEACH Teacher->Course", teach, {0}, {1}, false, false, 1, 2, {}},
      {"TEACH Course->Text", teach, {1}, {2}, false, false, 1, 4, {}},
      {"TEACH Text->Teacher", teach, {2}, {0}, false, true, 0, 0, {}},
      {"EMP Ename->>Pname", emp, {0}, {1}, true, true, 0, 0, {}},
      {"EMP Ename->>Dname", emp, {0}, {2}, true, true, 0, 0, {}},
      {"EMP Ename->Pname", emp, {0}, {1}, false, false, 1, 2, {}},
      {"EMP less a row: Ename->>Pname", emp3, {0}, {1}, true, false, 1, 2, {"Smith", "Y", "John"}},
      {"EMP less a row: Ename->>Dname", emp3, {0}, {2}, true, false, 1, 2, {"Smith", "Y", "John"}},
      {"an MVD with nothing left over holds", emp3, {0}, {1, 2}, true, true, 0, 0, {}},
      {"X on both sides", elmasri, {0, 1}, {0, 2}, false, true, 0, 0, {}},
  };
  for (const tankonyvi& e : esetek) {
    SCOPED_TRACE(e.nev);
    const peldany p = beolvas(e.tabla);
    const teljesules t = teljesul(p, e.bal, e.jobb, e.tobb);
    EXPECT_EQ(t.teljesul, e.teljesul);
    if (e.teljesul) continue;
    EXPECT_EQ(t.sor1 + 1, e.sor1);
    EXPECT_EQ(t.sor2 + 1, e.sor2);
    std::vector<std::string> hianyzo;
    for (std::size_t c = 0; c < t.hianyzo.size(); ++c) hianyzo.push_back(p.szotar[c][static_cast<std::size_t>(t.hianyzo[c])]);
    EXPECT_EQ(hianyzo, e.hianyzo);
  }
}

// A witness is checked as the definition reads: the two rows agree on X and
// differ on Y; an MVD's missing row is in no row of the table.
TEST(Peldany, TanukVeletlenTablakon) {
  std::mt19937 gen(36);
  for (int k = 0; k < 300; ++k) {
    const int n = 2 + static_cast<int>(gen() % 4), sorok = 1 + static_cast<int>(gen() % 7);
    std::string s;
    for (int c = 0; c < n; ++c) s += std::string(c ? "," : "") + static_cast<char>('A' + c);
    s += "\n";
    for (int r = 0; r < sorok; ++r) {
      for (int c = 0; c < n; ++c) s += std::string(c ? "," : "") + std::to_string(gen() % 2);
      s += "\n";
    }
    SCOPED_TRACE(s);
    const peldany p = beolvas(s);
    std::vector<int> bal, jobb;
    for (int c = 0; c < n; ++c) {
      const unsigned u = gen() % 3;
      if (u == 0) bal.push_back(c);
      if (u == 1) jobb.push_back(c);
    }
    for (bool tobb : {false, true}) {
      const teljesules t = teljesul(p, bal, jobb, tobb);
      // What holds by the definition, pair by pair.
      bool van_cafolat = false;
      std::vector<int> z;
      for (int c = 0; c < n; ++c)
        if (std::find(bal.begin(), bal.end(), c) == bal.end() && std::find(jobb.begin(), jobb.end(), c) == jobb.end())
          z.push_back(c);
      const auto egyezik = [&](std::size_t a, std::size_t b, const std::vector<int>& cs) {
        for (int c : cs)
          if (p.oszlopok[static_cast<std::size_t>(c)][a] != p.oszlopok[static_cast<std::size_t>(c)][b]) return false;
        return true;
      };
      for (std::size_t a = 0; a < p.sorok(); ++a)
        for (std::size_t b = 0; b < p.sorok(); ++b) {
          if (!egyezik(a, b, bal)) continue;
          if (!tobb) {
            van_cafolat = van_cafolat || !egyezik(a, b, jobb);
            continue;
          }
          bool megvan = false;
          for (std::size_t c = 0; c < p.sorok() && !megvan; ++c)
            megvan = egyezik(a, c, bal) && egyezik(a, c, jobb) && egyezik(b, c, z);
          van_cafolat = van_cafolat || !megvan;
        }
      EXPECT_EQ(t.teljesul, !van_cafolat) << (tobb ? "MVD" : "FD");
      if (t.teljesul) continue;
      ASSERT_LT(t.sor1, t.sor2);
      ASSERT_LT(t.sor2, p.sorok());
      EXPECT_TRUE(egyezik(t.sor1, t.sor2, bal));
      if (!tobb) {
        EXPECT_FALSE(egyezik(t.sor1, t.sor2, jobb));
        continue;
      }
      for (std::size_t c = 0; c < p.sorok(); ++c) {
        bool ugyanaz = true;
        for (int o = 0; o < n; ++o) ugyanaz = ugyanaz && p.oszlopok[static_cast<std::size_t>(o)][c] == t.hianyzo[static_cast<std::size_t>(o)];
        EXPECT_FALSE(ugyanaz) << "the missing row is row " << c + 1;
      }
    }
  }
}

// --- the search ---

TEST(Felderit, TankonyviPeldany) {
  // Silberschatz 7.2: B is constant ({}->B), and A,C determine nothing else.
  const felderites e = felderit(beolvas("A,B,C\na1,b1,c1\na1,b1,c2\na2,b1,c1\na2,b1,c3\n"), UINT64_MAX);
  ASSERT_TRUE(e.teljes);
  ASSERT_EQ(e.fuggosegek.size(), 1u);
  EXPECT_EQ(e.fuggosegek[0].bal, 0u);
  EXPECT_EQ(e.fuggosegek[0].jobb, 1);
  // Elmasri 14.8: B->C, C->B, A,B->D, A,C->D, B,D->A, C,D->A, and A,D->B, A,D->C.
  const felderites m = felderit(beolvas("A,B,C,D\na1,b1,c1,d1\na1,b2,c2,d2\na2,b2,c2,d3\na3,b3,c4,d3\n"), UINT64_MAX);
  std::vector<std::pair<unsigned, int>> kapott;
  for (const fd& d : m.fuggosegek) kapott.emplace_back(static_cast<unsigned>(d.bal), d.jobb);
  const std::vector<std::pair<unsigned, int>> vart = {{0b0010, 2}, {0b0100, 1}, {0b0011, 3}, {0b0101, 3},
                                                      {0b1001, 1}, {0b1001, 2}, {0b1010, 0}, {0b1100, 0}};
  EXPECT_EQ(kapott, vart);
}

TEST(Felderit, NyersErovelVeletlenTablakon) {
  std::mt19937 gen(1999);
  for (int k = 0; k < 400; ++k) {
    const int n = 1 + static_cast<int>(gen() % 6), sorok = 1 + static_cast<int>(gen() % 9);
    const unsigned ertekek = 1 + gen() % 3;
    std::string s;
    for (int c = 0; c < n; ++c) s += std::string(c ? "," : "") + static_cast<char>('A' + c);
    s += "\n";
    for (int r = 0; r < sorok; ++r) {
      for (int c = 0; c < n; ++c) s += std::string(c ? "," : "") + std::to_string(gen() % ertekek);
      s += "\n";
    }
    SCOPED_TRACE(s);
    const peldany p = beolvas(s);
    const felderites e = felderit(p, UINT64_MAX);
    ASSERT_TRUE(e.teljes);
    const std::vector<fd> vart = felderit_nyersen(p);
    ASSERT_EQ(e.fuggosegek.size(), vart.size());
    for (std::size_t i = 0; i < vart.size(); ++i) {
      EXPECT_EQ(e.fuggosegek[i].bal, vart[i].bal) << i;
      EXPECT_EQ(e.fuggosegek[i].jobb, vart[i].jobb) << i;
    }
  }
}

// A search that runs out of its budget still lists every minimal dependency
// with a left side of at most kesz columns, and no dependency that is not one.
TEST(Felderit, KeretElfogy) {
  std::mt19937 gen(7);
  std::string s = "A,B,C,D,E,F\n";
  for (int r = 0; r < 40; ++r) {
    for (int c = 0; c < 6; ++c) s += std::string(c ? "," : "") + std::to_string(gen() % 3);
    s += "\n";
  }
  const peldany p = beolvas(s);
  const std::vector<fd> mind = felderit_nyersen(p);
  const felderites teljes = felderit(p, UINT64_MAX);
  ASSERT_TRUE(teljes.teljes);
  for (std::uint64_t keret : {std::uint64_t{250}, std::uint64_t{600}, teljes.munka / 2}) {
    SCOPED_TRACE(keret);
    const felderites e = felderit(p, keret);
    ASSERT_FALSE(e.teljes);
    std::vector<fd> vart;
    for (const fd& d : mind) {
      int db = 0;
      for (std::uint64_t x = d.bal; x; x &= x - 1) ++db;
      if (db <= e.kesz) vart.push_back(d);
    }
    ASSERT_LE(vart.size(), e.fuggosegek.size());
    for (std::size_t i = 0; i < vart.size(); ++i) {
      EXPECT_EQ(e.fuggosegek[i].bal, vart[i].bal);
      EXPECT_EQ(e.fuggosegek[i].jobb, vart[i].jobb);
    }
    for (const fd& d : e.fuggosegek)
      EXPECT_TRUE(std::any_of(mind.begin(), mind.end(), [&](const fd& m) { return m.bal == d.bal && m.jobb == d.jobb; }));
  }
}

// --- Armstrong relations ---

// Every X->A over the attributes holds in the relation exactly when A is in
// X's closure under the dependencies.
TEST(Armstrong, PontosanAKovetkezmenyek) {
  std::mt19937 gen(1984);
  for (int k = 0; k < 200; ++k) {
    const int n = 1 + static_cast<int>(gen() % 6);
    std::vector<fuggoseg> fuggosegek;
    const int db = static_cast<int>(gen() % 5);
    for (int i = 0; i < db; ++i) {
      fuggoseg d;
      for (int c = 1; c <= n; ++c) {
        if (gen() % 3 == 0) d.bal.push_back(c);
        if (gen() % 3 == 0) d.jobb.push_back(c);
      }
      if (d.jobb.empty()) d.jobb.push_back(1 + static_cast<int>(gen() % static_cast<unsigned>(n)));
      if (d.bal.empty()) d.bal.push_back(1 + static_cast<int>(gen() % static_cast<unsigned>(n)));
      fuggosegek.push_back(d);
    }
    std::string leiras;
    for (const fuggoseg& d : fuggosegek) {
      for (int c : d.bal) leiras += std::to_string(c);
      leiras += "->";
      for (int c : d.jobb) leiras += std::to_string(c);
      leiras += " ";
    }
    SCOPED_TRACE(std::to_string(n) + " columns: " + leiras);
    std::vector<std::vector<int>> sorok;
    ASSERT_TRUE(armstrong(n + 1, fuggosegek, sorok));
    csv_tabla t;
    for (int c = 0; c < n; ++c) t.nevek.push_back(std::to_string(c));
    for (const auto& sor : sorok) {
      std::vector<std::string> s;
      for (int v : sor) s.push_back(std::to_string(v));
      t.sorok.push_back(s);
    }
    const peldany p = kodol(t);
    lezaro lez(n + 1, fuggosegek);
    for (unsigned x = 0; x < (1u << n); ++x) {
      std::vector<int> bal;
      for (int c = 0; c < n; ++c)
        if ((x >> c) & 1) bal.push_back(c);
      halmaz h = ures(n + 1);
      for (int c : bal) tesz(h, c + 1);
      const halmaz lezart = lez(h);
      for (int a = 0; a < n; ++a)
        EXPECT_EQ(teljesul(p, bal, {a}, false).teljesul, van(lezart, a + 1)) << "X=" << x << " A=" << a;
    }
  }
}

TEST(Armstrong, Korlatok) {
  std::vector<std::vector<int>> sorok;
  EXPECT_FALSE(armstrong(armstrong_oszlop_hatar + 2, {}, sorok));
  EXPECT_TRUE(sorok.empty());
  // No dependency: a row of 0s and one row per column, 0 everywhere else.
  ASSERT_TRUE(armstrong(4, {}, sorok));
  const std::vector<std::vector<int>> vart = {{0, 0, 0}, {0, 0, 1}, {0, 2, 0}, {3, 0, 0}};
  EXPECT_EQ(sorok, vart);
}

}  // namespace

// Answers to "which hold" in an exercise's table, a line each, graded against
// Silberschatz, Korth and Sudarshan, Database System Concepts (7th ed.),
// Practice Exercise 7.2 (Figure 7.18): A->B and C->B hold; A->C is refuted
// by rows 1,2 and by 3,4; B->A by 1,3, 1,4, 2,3 and 2,4. And Elmasri and
// Navathe 14.15(a) less its last row for an MVD: rows 1 and 2 mix to
// (Smith, Y, John), which is missing, and to (Smith, X, Anna), row 3.
TEST(EllenorizPeldany, EgySorValaszai) {
  struct eset {
    const char* nev;
    const char* feladat;
    const char* sor;
    int allapot;  // of the dependency's fact: 0 missing, 1 right, 2 wrong
  };
  const char* s72 = "A,B,C\n\nA->C\nB->A\nA->B\n\nPELDANY:\nA,B,C\na1,b1,c1\na1,b1,c2\na2,b1,c1\na2,b1,c3\n";
  const char* emp = "Ename,Pname,Dname\n\nEname->>Pname\n\nINSTANCE:\nEname,Pname,Dname\nSmith,X,John\nSmith,Y,Anna\nSmith,X,Anna\n";
  const eset esetek[] = {
      // main paths: the program's own line, other witnesses, other notations
      {"the program's line", s72, "A->C: NEM TELJESUL (1. es 2. sor)", 1},
      {"another witness pair", s72, "A->C: NEM TELJESUL (3. es 4. sor)", 1},
      {"rows in either order", s72, "A->C: DOES NOT HOLD (rows 4 and 3)", 1},
      {"rows as (2), (4)", s72, "B->A: nem teljesül (2), (4)", 1},
      {"rows as 2 es 3", s72, "B->A: NEM 2 es 3", 1},
      {"accents and blanks", s72, "  A -> C :  NEM TELJESÜL  1, 2", 1},
      {"written together", s72, "A->C: no 1 2", 1},
      // planted mistakes
      {"a wrong yes", s72, "A->C: TELJESUL", 2},
      {"a wrong no", s72, "A->B: NEM TELJESUL (1. es 3. sor)", 2},
      {"a pair that differs on the left", s72, "A->C: NEM TELJESUL (1. es 3. sor)", 2},
      {"a pair that agrees on the right", s72, "B->A: NEM TELJESUL (1. es 2. sor)", 2},
      {"a no without rows", s72, "A->C: NEM TELJESUL", 2},
      {"a row the table lacks", s72, "A->C: NEM TELJESUL (1. es 9. sor)", 2},
      {"one row twice", s72, "A->C: NEM TELJESUL (1. es 1. sor)", 2},
      // MVDs: the two rows, and the missing row if given (either mix)
      {"an MVD's pair", emp, "Ename->>Pname: NEM TELJESUL (1. es 2. sor)", 1},
      {"an MVD's missing row", emp, "Ename->>Pname: NEM TELJESUL (1. es 2. sor; hianyzik: Smith,Y,John)", 1},
      {"an MVD's other mix", emp, "Ename->>Pname: DOES NOT HOLD (rows 1 and 2; missing: Smith,X,Anna)", 2},
      {"an MVD's pair whose mixes are there", emp, "Ename->>Pname: NEM TELJESUL (1. es 3. sor)", 2},
      {"an MVD's row that is no mix", emp, "Ename->>Pname: NEM TELJESUL (1. es 2. sor; hianyzik: Smith,Z,John)", 2},
      {"an MVD read as an FD: no dependency of the exercise", emp, "Ename->Pname: NEM TELJESUL (1. es 2. sor)", 2},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    feladat fe;
    std::string hiba;
    ASSERT_TRUE(feladat_betolt(e.feladat, fe, hiba)) << hiba;
    ASSERT_TRUE(fe.pld);
    valasz v;
    ASSERT_TRUE(valasz_olvas(std::string("PELDANY:\n") + e.sor + "\n", "v.txt", v, hiba, &fe.nevek)) << hiba;
    std::vector<teny> tenyek;
    ASSERT_TRUE(ertekel(fe, v, "v.txt", tenyek, hiba)) << hiba;
    const auto it = std::find_if(tenyek.begin(), tenyek.end(), [&](const teny& t) {
      return t.nev.find("->") != std::string::npos && t.allapot != 0;
    });
    const int kapott = it == tenyek.end() ? 0 : it->allapot;
    EXPECT_EQ(kapott, e.allapot) << (it == tenyek.end() ? "" : it->nev + ": " + it->ok);
  }
}

// Generated exercises on a table: on every seed the key gets full marks, the
// table has 5 to 12 rows, and some dependencies hold and others are refuted.
TEST(FeladatPeldany, KulcsaTeljesPontotKap) {
  for (int n = 2; n <= 7; ++n)
    for (std::uint64_t mag = 1; mag <= 25; ++mag) {
      SCOPED_TRACE("attributumok " + std::to_string(n) + ", mag " + std::to_string(mag));
      feladat_keres k;
      k.attributumok = n;
      k.fuggosegek = n == 2 ? 2 : n;
      k.fajta = "peldany";
      std::string szoveg, megoldas, hiba;
      ASSERT_TRUE(peldany_feladat_keszit(k, mag, szoveg, megoldas, hiba)) << hiba;
      feladat fe;
      ASSERT_TRUE(feladat_betolt(szoveg, fe, hiba)) << hiba;
      ASSERT_TRUE(fe.pld);
      EXPECT_GE(fe.pld->p.sorok(), 5u);
      EXPECT_LE(fe.pld->p.sorok(), 12u);
      int tart = 0;
      for (const teljesules& e : fe.pld->eredmenyek) tart += e.teljesul ? 1 : 0;
      EXPECT_GT(tart, 0);
      EXPECT_LT(tart, static_cast<int>(fe.pld->eredmenyek.size()));
      valasz v;
      ASSERT_TRUE(valasz_olvas(megoldas, "k.txt", v, hiba, &fe.nevek)) << hiba;
      std::vector<teny> tenyek;
      ASSERT_TRUE(ertekel(fe, v, "k.txt", tenyek, hiba)) << hiba;
      ASSERT_EQ(tenyek.size(), fe.pld->fuggosegek.size());
      for (const teny& t : tenyek) EXPECT_EQ(t.allapot, 1) << t.nev << ": " << t.ok;
      // The same seed, the same bytes.
      std::string masik, m2;
      ASSERT_TRUE(peldany_feladat_keszit(k, mag, masik, m2, hiba));
      EXPECT_EQ(masik, szoveg);
    }
}
