// The answer's readers, one table per kind of line or part of a line: what
// each notation a student writes reads as. And the encodings an answer is
// brought to its exercise's.
#include <gtest/gtest.h>

#include "kodolas.h"
#include "valasz.h"

namespace {

using lista = std::vector<std::string>;

// Brackets keep the cell boundaries visible when two lists are compared as one string: {"a","b"}
// gives [a][b], {"ab"} gives [ab], and a list with one empty cell gives [] where an empty list
// gives nothing.
std::string osszefuz(const lista& v) {
  std::string s;
  for (const std::string& x : v) s += "[" + x + "]";
  return s;
}

// Empty cells are treated by separator: between bars a blank cell is kept as "", since the
// header's label cell may be empty, while two tabs in a row part only once. The comma that ends a
// program row and the outer bars add no cell.
TEST(Valasz, TableauRowsInEveryNotation) {
  const struct {
    const char* nev;
    std::string sor;
    lista cellak;
  } esetek[] = {
      // --- the program's own ---
      {"a row", "r, 0, 0, 1, ", {"r", "0", "0", "1"}},
      {"a header", "*, A, B, C, ", {"*", "A", "B", "C"}},
      {"typed by hand", "0,0,1", {"0", "0", "1"}},
      // --- between bars, in a box ---
      {"bars around", "| a1 | b12 | a3 |", {"a1", "b12", "a3"}},
      {"a label before the bars", "R1 | a1 | b12", {"R1", "a1", "b12"}},
      {"the header's empty label cell", "|    | A | B |", {"", "A", "B"}},
      {"box-drawing bars", "│ a │ b1 │", {"a", "b1"}},
      // --- between tabs, between blanks ---
      {"tabs", "R1\ta\t\tb1", {"R1", "a", "b1"}},
      {"blanks", "  a   b1  c ", {"a", "b1", "c"}},
      {"subscripts stay as written", "a₁ b₂₁", {"a₁", "b₂₁"}},
  };
  for (const auto& e : esetek) {
    // The expectation below is the same line for each row, so the trace is what names the failing
    // one.
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(osszefuz(cellak(e.sor)), osszefuz(e.cellak));
  }
}

// A border needs at least one line-drawing character and nothing that could be content: a lone " -
// " counts, an empty line or a single bar does not.
TEST(Valasz, BorderLinesSymbolsAndLabels) {
  for (const char* s : {"------------------------------------------", "+----+-----+", "|---|:--:|", "=====", "─┼─", " - "})
    EXPECT_TRUE(keret_e(s)) << s;
  for (const char* s : {"", "|", "a - b", "ELSODLEGES ATTRIBUTUMOK: -", "| a | b |"}) EXPECT_FALSE(keret_e(s)) << s;

  // Subscript digits, "_" and "_{}" fold to plain digits, so b₂₁, b_21 and b_{21} compare equal.
  // An underscore with no digits after it stays, as in "x_".
  const std::pair<const char*, const char*> alakok[] = {
      {"a₁", "a1"}, {"b₂₁", "b21"}, {"b_21", "b21"}, {"b_{21}", "b21"}, {"D₁", "D1"}, {"0", "0"}, {"_", "_"}, {"x_", "x_"}};
  for (const auto& [jel, alak] : alakok) EXPECT_EQ(jel_alakja(jel), alak) << jel;

  for (const char* s : {"r", "R1", "1", "12.", "(2)", "R₂", "sor3:", "Ri"}) EXPECT_TRUE(cimke_e(s)) << s;
  for (const char* s : {"", "*", "a-b", "1a", "hosszu1", "+"}) EXPECT_FALSE(cimke_e(s)) << s;
}

// Commas both part names and part dependencies. In "A,B->C, D->E,A" only the comma followed by a
// blank ends a dependency; in "A->B,C,D->E" neither comma between the arrows stands out, so C
// could belong to either side and the reading is refused.
TEST(Valasz, DependenciesAndCovers) {
  const nevtar egybetus = nevtar_ebbol({"A", "B", "C", "D", "E"});
  const struct {
    const char* nev;
    std::string s;
    // Null reads without known names; with the one-letter names, "BC" can be cut into B and C.
    const nevtar* nt;
    std::string olvasva;  // each dependency as bal->jobb, names in brackets; or "!" and the reason's start
  } esetek[] = {
      // --- the program's and typed ---
      {"the analysis's own", "A->B; C,D->E", nullptr, "[A]->[B] [C][D]->[E]"},
      {"one dependency", "A,B->C", nullptr, "[A][B]->[C]"},
      {"merged right side", "A->B,C", nullptr, "[A]->[B][C]"},
      // --- as textbooks print them ---
      {"arrows", "A → B; B ⟶ C", nullptr, "[A]->[B] [B]->[C]"},
      {"commas between dependencies", "A->B, C->D", nullptr, "[A]->[B] [C]->[D]"},
      {"commas everywhere, a blank after those between", "A,B->C, D->E,A", nullptr, "[A][B]->[C] [D]->[E][A]"},
      {"braces around it and around sides", "{A->B, {A,B}->{C,D}}", nullptr, "[A]->[B] [A][B]->[C][D]"},
      {"names written together", "A->BC, CD->E", &egybetus, "[A]->[B][C] [C][D]->[E]"},
      // --- what cannot be read ---
      {"no arrow", "A B", nullptr, "!nincs \"->\" nyil"},
      {"commas that part nothing clearly", "A->B,C,D->E", nullptr, "!nem lathato, hol er veget egy fuggoseg"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::vector<valasz_fuggoseg> v;
    std::string hiba, s;
    if (!fuggosegek_olvas(e.s, v, hiba, e.nt)) {
      // rfind from position 0 can match only at the start, so this tests a prefix. A row that
      // expects a successful reading fails here too, as its text does not begin with "!".
      EXPECT_EQ(("!" + hiba).rfind(e.olvasva, 0), 0u) << hiba;
      continue;
    }
    for (const valasz_fuggoseg& d : v) s += (s.empty() ? "" : " ") + osszefuz(d.bal) + "->" + osszefuz(d.jobb);
    EXPECT_EQ(s, e.olvasva);
  }
}

// Text is cut into names only when all of it is made of known one-letter names: "ABÉ" gives three,
// but "AX" stays whole because X is unknown.
TEST(Valasz, NameListsWithTheExercisesNames) {
  const nevtar egybetus = nevtar_ebbol({"A", "B", "C", "É"});
  // Both " B" and "B" are names here, so the number of blanks decides: after ", " is taken off,
  // "Nev,  B" still has one blank left, which belongs to the name.
  const nevtar szavak = nevtar_ebbol({"Nev", "Szak", " B", "B"});
  const struct {
    const char* nev;
    std::string s;
    const nevtar* nt;
    bool szokozzel;
    lista nevek;
  } esetek[] = {
      {"blanks around names", " A , B ", nullptr, false, {"A", "B"}},
      {"written together", "ABÉ", &egybetus, false, {"A", "B", "É"}},
      {"with blanks between", "A B C", &egybetus, false, {"A", "B", "C"}},
      {"a letter that is no name: as written", "AX", &egybetus, false, {"AX"}},
      {"names of many letters are never cut", "NevSzak", &szavak, false, {"NevSzak"}},
      {"a name that begins with a blank, after the program's \", \"", "Nev,  B", &szavak, true, {"Nev", " B"}},
      {"the same name typed without it", "Nev, B", &szavak, true, {"Nev", "B"}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(osszefuz(nevlista(e.s, e.nt, e.szokozzel)), osszefuz(e.nevek));
  }
}

// "{A}}, {B}" can be read only when the exercise has a name "A}"; without the name table the extra
// brace makes it unreadable.
TEST(Valasz, KeysFormsAndNumbers) {
  const nevtar kapcsos = nevtar_ebbol({"A}", "B"});
  const struct {
    std::string s;
    const nevtar* nt;
    std::string kulcsok;  // the keys in brackets, "|" between; "!" unreadable
  } kulcsok[] = {
      {"{A,B}, {C}", nullptr, "[A][B]|[C]"}, {"-", nullptr, ""},          {"{A}{B}", nullptr, "!"},
      {"A, B", nullptr, "!"},               {"{A}}, {B}", nullptr, "!"}, {"{A}}, {B}", &kapcsos, "[A}]|[B]"},
  };
  for (const auto& e : kulcsok) {
    SCOPED_TRACE(e.s);
    std::vector<lista> v;
    std::string s;
    if (!kulcslista(e.s, v, e.nt)) s = "!";
    // This runs after a failed reading as well, so names left behind in v would follow the "!" and
    // fail the row.
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "|" : "") + osszefuz(v[i]);
    EXPECT_EQ(s, e.kulcsok);
  }
  // The form at the front decides, not one mentioned in the brackets after it. BCNF takes 4, which
  // puts 4NF at 5; 0 is undecided and -1 unreadable.
  const std::pair<const char*, int> formak[] = {
      {"BCNF", 4}, {"3nf (nem BCNF: C->A)", 3}, {"nem dontott: 21 attributum", 0}, {"4NF", 5}, {"BCNF (nem 4NF: A->>B, A nem szuperkulcs)", 4}, {"5NF", -1}, {"3NFX", -1}};
  for (const auto& [s, f] : formak) EXPECT_EQ(forma_olvas(s), f) << s;
  long long n = 0;
  // 4294967297 is 2^32 + 1, which would come out as 1 if it passed through 32 bits. Among the
  // refused texts below, one is just a single step over the limit and another does not fit in long
  // long at all.
  EXPECT_TRUE(szam_olvas("4294967297", 1000000000000000000LL, n));
  EXPECT_EQ(n, 4294967297LL);
  for (const char* s : {"", "-1", "1 ", "99999999999999999999", "1000000000000000001"})
    EXPECT_FALSE(szam_olvas(s, 1000000000000000000LL, n)) << s;
}

TEST(Valasz, HeadingsAndTheLinesBetweenTableaus) {
  const struct {
    const char* nev;
    std::string szoveg;
    // Runs parallel to sorok, one entry per tableau. The row counts leave out the header line and
    // the borders.
    std::vector<cimfajta> fajtak;
    std::vector<std::size_t> sorok;
  } esetek[] = {
      {"the program's", "KEZDETI TABLAZAT: \n*, A, \nr, 0, \n-----\n\n0. LEPES UTAN : \n*, A, \nr, 0, \n",
       {cimfajta::kezdeti, cimfajta::lepes}, {1, 1}},
      {"accents, other words, a blank line under a heading", "Kezdeti tábla:\n\na\n2. táblázat\na\n3. lépés\na\n",
       {cimfajta::kezdeti, cimfajta::tablazat, cimfajta::lepes}, {1, 1, 1}},
      {"a box's borders end nothing", "KEZDETI TABLAZAT:\n+---+\n| a |\n+---+\n| b |\n+---+\n", {cimfajta::kezdeti}, {2}},
      {"a row labelled \"1.\"", "KEZDETI TABLAZAT:\n1. a b\n2. c d\n", {cimfajta::kezdeti}, {2}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    valasz v;
    std::string hiba;
    ASSERT_TRUE(valasz_olvas(e.szoveg, "v.txt", v, hiba)) << hiba;
    // Must stop the test on a mismatch, because the loop below indexes v.tablazatok by the
    // expected size.
    ASSERT_EQ(v.tablazatok.size(), e.fajtak.size());
    for (std::size_t i = 0; i < e.fajtak.size(); ++i) {
      EXPECT_EQ(v.tablazatok[i].fajta, e.fajtak[i]) << i;
      EXPECT_EQ(v.tablazatok[i].sorok, e.sorok[i]) << i;
    }
  }
}

TEST(Valasz, AnswersAreBroughtToTheExercisesEncoding) {
  // "d" stands in its own literal because a hex escape takes in every hex digit that follows, and
  // d is one.
  const lista utf8_nevek = {"N\xC3\xA9v", "K\xC3\xB3" "d"}, egybajtos_nevek = {"N\xE9v", "K\xF3" "d"};
  const struct {
    const char* nev;
    lista nevek;
    std::string valasz, olvasva;
    // True in just those rows where the bytes change. ASCII names do not show the exercise's
    // encoding, so that answer stays as it is; the arrow has no Windows-1250 code and keeps its
    // UTF-8 bytes.
    bool figyelem;
  } esetek[] = {
      {"Windows-1250 answer, UTF-8 exercise", utf8_nevek, "KULCSOK: {N\xE9v}\n", "KULCSOK: {N\xC3\xA9v}\n", true},
      {"UTF-8 answer, Windows-1250 exercise", egybajtos_nevek, "KULCSOK: {N\xC3\xA9v} \xE2\x86\x92\n",
       "KULCSOK: {N\xE9v} \xE2\x86\x92\n", true},
      {"both UTF-8", utf8_nevek, "KULCSOK: {N\xC3\xA9v}\n", "KULCSOK: {N\xC3\xA9v}\n", false},
      {"names all ASCII: accents of keywords read in any", {"A", "B"}, "Vesztes\xE9gmentes\n", "Vesztes\xE9gmentes\n", false},
      {"ISO-8859-2 \xF5 (o with double acute) is Windows-1250's too", utf8_nevek, "K\xF5\n", "K\xC5\x91\n", true},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::string v = e.valasz, figyelem, hiba;
    ASSERT_TRUE(kodolas_illeszt(v, e.nevek, "v.txt", figyelem, hiba)) << hiba;
    EXPECT_EQ(v, e.olvasva);
    EXPECT_EQ(!figyelem.empty(), e.figyelem) << figyelem;
  }
  // The length is given because the text ends in a zero byte, the upper half of a little-endian
  // UTF-16 "A", which a plain C string would lose.
  std::string v = std::string("\xFF\xFE" "A\0", 4), figyelem, hiba;
  EXPECT_FALSE(kodolas_illeszt(v, utf8_nevek, "v.txt", figyelem, hiba));
  EXPECT_EQ(hiba.rfind("a(z) v.txt fajl UTF-16 kodolasu; a program UTF-8, Windows-1250 es ISO-8859-2 kodolasu", 0), 0u)
      << hiba;
  EXPECT_TRUE(utf8_e("N\xC3\xA9v \xE2\x86\x92"));
  // In turn: a lead byte without its continuation, a sequence cut short, an overlong zero, and a
  // lead byte beyond U+10FFFF.
  for (const char* s : {"N\xE9v", "\xC3", "\xC0\x80", "\xF5\x80\x80\x80"}) EXPECT_FALSE(utf8_e(s)) << s;
}

}  // namespace
