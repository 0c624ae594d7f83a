// Grading (--ellenoriz): the mistakes students make, each graded wrong with the
// right fact and reason; right answers in many forms graded full; and the step
// check against a brute-force search of every tableau the justified equatings
// reach, on random small exercises.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "elemzes.h"
#include "ellenoriz.h"
#include "fajl.h"
#include "szoveg.h"

namespace {

// The exercise loaded last, kept while the shared state is its own: an
// exercise of a thousand keys takes a while to load.
std::string betoltott;
// Goes with the text in betoltott: ertekelve grades from this copy when the exercise text it is
// given equals that one. Code that loads or runs an exercise by another route has to empty
// betoltott, as atirata and the tests with their own feladat do; otherwise the next ertekelve with
// the old text would grade against shared state left by a different exercise.
feladat betoltott_fe;

// The grading lines of answer for exercise be (all facts), as the mode prints them.
std::string ertekelve(const std::string& be, const std::string& answer, int* pont = nullptr, int* osszes = nullptr,
                      const szempontok& sz = szempontok()) {
  feladat& fe = betoltott_fe;
  std::string hiba;
  // The whole text is the cache key, so two exercises that differ in one byte are loaded apart,
  // and a run of cases on the same exercise loads it once.
  if (be != betoltott) {
    // Emptied before the load and set again after it, so that a load broken off by an exception
    // leaves no text claiming that betoltott_fe matches it.
    betoltott.clear();
    EXPECT_TRUE(feladat_betolt(be, fe, hiba)) << hiba;
    betoltott = be;
  }
  valasz v;
  // The exercise's names go to the reader because an answer such as {BC} can be split only by
  // someone who knows which names exist. On this return, and on the next, pont and osszes are not
  // written: a caller sees the values it set before, and the tests set them to 0.
  if (!valasz_olvas(answer, "v.txt", v, hiba, &fe.nevek)) return "OLVASHATATLAN: " + hiba;
  std::vector<teny> t;
  if (!ertekel(fe, v, "v.txt", t, hiba, sz)) return "OLVASHATATLAN: " + hiba;
  int p = 0, n = 0;
  // The text opens with a line holding the file name, so even the first grading line has a line
  // end before it. The tests rely on this when they search for "\n" plus the expected line.
  const std::string s = ertekeles_szoveg("v.txt", t, {}, p, n);
  if (pont != nullptr) *pont = p;
  if (osszes != nullptr) *osszes = n;
  return s;
}

// The program's own console text for be, with the analysis (--elemzes).
std::string atirata(const std::string& be) {
  // The order of the calls below is the order of the transcript: the exercise is read and the
  // tableau filled, then veszt_e runs the chase and hands out the dependencies in f, then the
  // verdict line is written, and last the analysis, which needs f.
  std::string atirat, hiba;
  // The run works on the same shared state as feladat_betolt, so whatever ertekelve had cached no
  // longer belongs to it.
  betoltott.clear();
  alaphelyzet();
  // From here until the pointer is set back to nullptr the output is gathered in a local string.
  // The pointer must not outlive this function, or later output would be written into a destroyed
  // string.
  ki_gyujto = &atirat;
  bemenet(be);
  feltolt();
  ki("\n");
  std::vector<fuggoseg> f;
  // f starts empty and is filled by this call, so elemzes(f) below cannot be moved in front of it.
  const bool v = veszt_e(hiba, &f);
  ki(itelet_sor(v));
  ki("\n" + elemzes(f));
  // Has to come while ki_gyujto still points at atirat, so that the output written so far ends up
  // in the returned string.
  ki_urit();
  ki_gyujto = nullptr;
  return atirat;
}

// An exercise is one sub-schema to a line, an empty line, then the dependencies. The columns here
// are A to E; A reaches B and C, then D through B, then E through C,D, and E leads back to A. That
// gives the keys {A}, {E}, {B,C} and {C,D}. B->D and C,D->E are lost, since neither sub-schema
// holds both of their sides.
const std::string silberschatz = "A,B,C\nA,D,E\n\nA->B,C\nC,D->E\nB->D\nE->A\n";
// One sub-schema holding a chain: {A} is the only key, A->C follows from the other two
// dependencies, and B->C runs between attributes where B is no superkey and C is not prime, which
// leaves the schema in 2NF.
const std::string haromszog = "A,B,C\n\nA->B\nB->C\nA->C\n";
// The smallest chase with one step. A tableau cell is "0" where the row's sub-schema has the
// column and the row's number elsewhere, so the rows are 0 0 1 and 0 2 0. They agree on A, A->B
// turns the 2 into 0, and row 2 becomes all "0": lossless.
const std::string ket_sor = "A,B\nA,C\n\nA->B\n";
// The keys are {s_ID,i_ID} and {s_ID,dept_name}, so all three attributes are prime.
// i_ID->dept_name has a left side that is no superkey, which breaks BCNF but not 3NF.
const std::string tanacsado = "s_ID,i_ID,dept_name\n\ni_ID->dept_name\ns_ID,dept_name->i_ID\n";

// One wrong answer and what grading must say about it. The same struct also serves tests that
// search without a closing line end; there sor may be just the beginning of the line, or several
// lines joined by "\n".
struct hiba_eset {
  const char* nev;
  std::string be, valasz;
  std::string sor;  // the grading line expected, whole
};

// The mistakes students make, each with the grading line it gets.
const hiba_eset hibak[] = {
      // --- the chase ---
      {"equating on a dependency whose left sides differ", "A,B\nB,C\n\nA->C\n",
       "KEZDETI TABLAZAT:\nr, 0, 0, 1,\nr, 2, 0, 0,\n1. LEPES UTAN :\nr, 0, 0, 0,\nr, 2, 0, 0,\n",
       "LEPESEK: HIBAS: a 2. tablazat 1. soranak C oszlopa (1 -> 0): egyik fuggoseg sem indokolja; a(z) A->C nem "
       "alkalmazhato az 1. es a 2. sorra: bal oldaluk a(z) A oszlopban kulonbozik"},
      {"a \"0\" replaced", ket_sor, "KEZDETI TABLAZAT:\nr, 0, 0, 1,\nr, 0, 2, 0,\n0. LEPES UTAN :\nr, 0, 2, 1,\nr, 0, 2, 0,\n",
       "LEPESEK: HIBAS: a 2. tablazat 1. soranak B oszlopa (0 -> 2): egy \"0\" soha nem cserelodik"},
      {"a change no dependency justifies", ket_sor,
       "KEZDETI TABLAZAT:\nr, 0, 0, 1,\nr, 0, 2, 0,\n0. LEPES UTAN :\nr, 0, 0, 0,\nr, 0, 0, 0,\n",
       "LEPESEK: HIBAS: a 2. tablazat 1. soranak C oszlopa (1 -> 0): egyik fuggoseg sem indokolja: egyiknek sincs C a "
       "jobb oldalan"},
      {"equal symbols split", "A,B\nA,B\nC\n\nA->C\n",
       "KEZDETI TABLAZAT:\nr, 0, 0, 1,\nr, 0, 0, 2,\nr, 3, 3, 0,\n"
       "1. LEPES UTAN :\nr, 0, 0, 1,\nr, 0, 0, 1,\nr, 3, 3, 0,\n"
       "2. LEPES UTAN :\nr, 0, 0, 1,\nr, 0, 0, 2,\nr, 3, 3, 0,\n",
       "LEPESEK: HIBAS: a 3. tablazat 2. soranak C oszlopa (1 -> 2): az elozo tablazatban egyenlo volt az 1. sor "
       "jelevel, es egyenlo jelek nem valnak szet"},
      {"not the initial tableau", ket_sor, "KEZDETI TABLAZAT:\nr, 0, 0, 1,\nr, 0, 0, 0,\n",
       "LEPESEK: HIBAS: az 1. tablazat nem a kezdeti tablazat: a 2. soranak B oszlopa (0) nem \"0\" es sajat jele van: "
       "a 2. reszsema nem tartalmazza"},
      {"lossy declared while a dependency still applies", ket_sor,
       "NEM VESZTESEGMENTES\nKEZDETI TABLAZAT:\nr, 0, 0, 1,\nr, 0, 2, 0,\n",
       "LEPESEK: HIBAS: az 1. tablazat nincs befejezve: a(z) A->B meg valtoztat rajta (az 1. es a 2. sor B oszlopa)"},
      {"lossy declared: the verdict", ket_sor, "NEM VESZTESEGMENTES\n",
       "ITELET: HIBAS: a tablazatos modszer szerint a felbontas vesztesegmentes: a lanc vegen van csupa \"0\" sor"},
      // A right chase with the wrong final word: the verdict's point alone is lost.
      {"lossless declared without a row of \"0\"s", "A,B\nC,D\n\nA->B\n",
       "VESZTESEGMENTES\nKEZDETI TABLAZAT:\nr, 0, 0, 1, 1\nr, 2, 2, 0, 0\n",
       "ITELET: HIBAS: a tablazatos modszer szerint nem vesztesegmentes: a lanc vegen nincs csupa \"0\" sor\nLEPESEK: "
       "HELYES"},
      {"lossy declared under a row of \"0\"s", ket_sor,
       "NEM VESZTESEGMENTES\nKEZDETI TABLAZAT:\nr, 0, 0, 1,\nr, 0, 2, 0,\n0. LEPES UTAN :\nr, 0, 0, 1,\nr, 0, 0, 0,\n",
       "ITELET: HIBAS: a tablazatos modszer szerint a felbontas vesztesegmentes: a lanc vegen van csupa \"0\" sor\n"
       "LEPESEK: HELYES"},
      {"a row too short", ket_sor, "KEZDETI TABLAZAT:\nr, 0, 0\nr, 0, 2, 0\n",
       "LEPESEK: HIBAS: az 1. tablazat 1. soraban 2 jel all; 3 kell, attributumonkent egy"},
      // --- preservation ---
      {"a lost dependency missed", silberschatz, "FUGGOSEGORZES: NEM\n  nem kovetkezik a vetuletekbol: C,D->E\n",
       "FUGGOSEGORZES: HIBAS: B->D sem kovetkezik a vetuletekbol"},
      {"preservation claimed", silberschatz, "FUGGOSEGORZES: IGEN\n",
       "FUGGOSEGORZES: HIBAS: nem orzi meg: 2 fuggoseg nem kovetkezik a vetuletekbol"},
      {"a preserved dependency named lost", silberschatz,
       "FUGGOSEGORZES: NEM\nnem kovetkezik a vetuletekbol: A->B,C\n", "FUGGOSEGORZES: HIBAS: A->B,C kovetkezik a vetuletekbol"},
      // --- keys ---
      {"a superkey given as a key", silberschatz, "KULCSOK: {A}, {E}, {B,C}, {C,D}, {A,B}\n",
       "KULCSOK: HIBAS: {A,B} nem kulcs: mar {A} is szuperkulcs ({A}+ = {A,B,C,D,E})"},
      {"a non-key given", silberschatz, "KULCSOK: {B}, {A}\n", "KULCSOK: HIBAS: {B} nem szuperkulcs: {B}+ = {B,D}"},
      {"a key missing", silberschatz, "KULCSOK: {A}, {E}, {C,D}\n", "KULCSOK: HIBAS: meg 1 kulcs hianyzik"},
      {"a name in the wrong case", silberschatz, "KULCSOK: {a}\n",
       "KULCSOK: HIBAS: \"a\" nem attributum (a nevekben a kis- es nagybetu is szamit)"},
      {"a prime attribute missing", tanacsado, "ELSODLEGES ATTRIBUTUMOK: s_ID\n",
       "ELSODLEGES ATTRIBUTUMOK: HIBAS: meg 2 elsodleges attributum hianyzik"},
      {"a non-prime attribute given", haromszog, "ELSODLEGES ATTRIBUTUMOK: A, B\n",
       "ELSODLEGES ATTRIBUTUMOK: HIBAS: B nem elsodleges: egyik kulcsnak sem resze"},
      // --- the cover ---
      {"a cover with a redundant dependency", haromszog, "MINIMALIS FEDES: A->B; B->C; A->C\n",
       "MINIMALIS FEDES: HIBAS: A->C felesleges: kovetkezik a tobbibol (A->B, B->C)"},
      // The others that imply it are found in the order written; a dependency
      // written twice stands where its last copy does.
      {"a cover with a redundant dependency and a repeated one", "A,B,C,D\n\nA->B\nB->D\nD->B\nB->C\n",
       "MINIMALIS FEDES: A->C; A->B; A->D; A->B; B->D; D->B; B->C\n",
       "MINIMALIS FEDES: HIBAS: A->C felesleges: kovetkezik a tobbibol (A->B, B->C)"},
      {"a cover with a dependency written twice", haromszog, "MINIMALIS FEDES: A->B; B->C; A->B\n",
       "MINIMALIS FEDES: HIBAS: A->B felesleges: kovetkezik a tobbibol (A->B)"},
      {"a cover with an extraneous left attribute", "A,B,C\n\nA->B\nA,B->C\n", "MINIMALIS FEDES: A->B; A,B->C\n",
       "MINIMALIS FEDES: HIBAS: A,B->C bal oldalan B felesleges: mar A->C is kovetkezik"},
      {"a cover that is not equivalent", haromszog, "MINIMALIS FEDES: A->B\n",
       "MINIMALIS FEDES: HIBAS: a fedesbol nem kovetkezik a(z) B->C"},
      {"a cover with a dependency that does not follow", haromszog, "MINIMALIS FEDES: A->B; B->C; C->A\n",
       "MINIMALIS FEDES: HIBAS: C->A nem kovetkezik a feladat fuggosegeibol"},
      // --- normal forms ---
      {"3NF given for a BCNF sub-schema", silberschatz, "RESZSEMAK:\n  1. 3NF\n",
       "RESZSEMA 1: HIBAS: tobb, mint 3NF: a vetulet minden nem trivialis X->a fuggosegeben X szuperkulcs"},
      {"BCNF given for a 3NF sub-schema", tanacsado, "RESZSEMAK:\n1. BCNF\n",
       "RESZSEMA 1: HIBAS: nem BCNF: i_ID->dept_name serti, i_ID nem szuperkulcs"},
      {"3NF given for a 2NF sub-schema", haromszog, "RESZSEMA 1: 3NF\n",
       "RESZSEMA 1: HIBAS: nem 3NF: B->C serti, B nem szuperkulcs, C nem elsodleges"},
      {"the wrong sub-schema named", silberschatz, "RESZSEMAK:\n2. {A,B,C}: BCNF\n",
       "RESZSEMA 2: HIBAS: a 2. reszsema {A,D,E}, nem {A,B,C}"},
};

// Runs the table above in the rendering that is set by default, which is why the expected texts
// are in the unaccented console spelling. EveryReasonInProperHungarianAndInEnglish goes through
// the same table again in the other two renderings.
TEST(Ellenoriz, StudentMistakesAreGradedWrongWithTheReason) {
  for (const hiba_eset& e : hibak) {
    SCOPED_TRACE(e.nev);
    const std::string s = ertekelve(e.be, e.valasz);
    // The line end on both sides makes this a match of whole lines: a reason with words missing or
    // added at its end fails, while other grading lines around it are ignored.
    EXPECT_NE(s.find("\n" + e.sor + "\n"), std::string::npos) << s;
  }
}

// An answer in which nothing may be graded wrong. It carries no expected line, since the tests
// using it look for the absence of "HIBAS" and "OLVASHATATLAN".
struct jo_eset {
  const char* nev;
  std::string be, valasz;
};

TEST(Ellenoriz, RightAnswersInManyFormsGetFullMarks) {
  // The first entry runs the program while the table is being built. In the case that keeps
  // another symbol, A->D equates the D cells of rows 1 and 2, which hold 1 and 2; either may be
  // written in both rows, because only which cells are equal matters.
  const jo_eset esetek[] = {
      {"the program's transcript with the analysis", silberschatz, atirata(silberschatz)},
      // The program keeps "1" (the least); the student keeps "2".
      {"another symbol kept", "A,B\nA,C\nD\n\nA->D\nB->C\n",
       "nem vesztesegmentes\nKEZDETI TABLAZAT:\n*, A, B, C, D,\nr, 0, 0, 1, 1,\nr, 0, 2, 0, 2,\nr, 3, 3, 3, 0,\n"
       "1. lepes utan:\nr, 0, 0, 1, 2\nr, 0, 2, 0, 2\nr, 3, 3, 3, 0\n"},
      // The program applies B->A first; the student C->B, then B->A once on all rows.
      {"another order", "A,B\nB,C\nC,D\n\nB->A\nC->B\n",
       "VESZTESEGMENTES\nKEZDETI TABLAZAT:\nr, 0, 0, 1, 1\nr, 2, 0, 0, 2\nr, 3, 3, 0, 0\n"
       "1. TABLAZAT:\nr, 0, 0, 1, 1\nr, 2, 0, 0, 2\nr, 3, 0, 0, 0\n"
       "2. TABLAZAT:\nr, 0, 0, 1, 1\nr, 0, 0, 0, 2\nr, 0, 0, 0, 0\n"},
      {"several steps at once, columns in another order", "A,B\nB,C\nC,D\n\nB->A\nC->B\n",
       "KEZDETI TABLAZAT:\n*, D, C, B, A\nr, 1, 1, 0, 0\nr, 2, 0, 0, 2\nr, 0, 0, 3, 3\n"
       "5. LEPES UTAN :\n*, D, C, B, A\nr, 1, 1, 0, 0\nr, 2, 0, 0, 0\nr, 0, 0, 0, 0\nVESZTESEGMENTES\n"},
      {"keys, attributes and cover in another order, accented keywords", silberschatz,
       "Függőségőrzés: nem\n  nem következik a vetületekből: B -> D\nnem kovetkezik a vetuletekbol: D , C->E\n"
       "Kulcsok: {D,C}, {E},{A}, { C , B }\nElsődleges attribútumok: E,D,C,B,A\n"
       "Minimális fedés: E->A; B->D; A->C; C,D->E; A->B\nRÉSZSÉMÁK:\n  2. bcnf\n  1. {C,B,A}: BCNF\n"
       "veszteségmentes\n"},
      {"another minimal cover", "A,B,C\n\nA->B\nB->A\nA->C\nB->C\n", "MINIMALIS FEDES: A->B; B->A; B->C\n"},
      {"the other minimal cover", "A,B,C\n\nA->B\nB->A\nA->C\nB->C\n", "MINIMALIS FEDES: A->B; B->A; A->C\n"},
  };
  // Facts the answer leaves out pass here, since they are reported as missing and not as wrong.
  // That is what lets a case consist of a single cover or a bare chase.
  for (const jo_eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const std::string s = ertekelve(e.be, e.valasz);
    EXPECT_EQ(s.find("HIBAS"), std::string::npos) << s;
    EXPECT_EQ(s.find("OLVASHATATLAN"), std::string::npos) << s;
  }
  // The loop above cannot tell a full answer from a partial one, so the points are checked as
  // well. The eight facts are the verdict, the steps, preservation, the keys, the prime
  // attributes, the cover and one for each of the two sub-schemas.
  int pont = 0, osszes = 0;
  ertekelve(silberschatz, atirata(silberschatz), &pont, &osszes);
  EXPECT_EQ(pont, 8);
  EXPECT_EQ(osszes, 8);
  // The analysis's own line for a cover beyond its budget, pasted: read, and
  // the cover counted as not given.
  const std::string s = ertekelve(silberschatz, "MINIMALIS FEDES: nem keszult el: 5 fuggoseg, a kiszamitas kerete "
                                                "(2^30 lepes) ehhez nem eleg\n");
  // The line counts as no answer to the question: it must be neither unreadable nor a wrong cover.
  EXPECT_NE(s.find("MINIMALIS FEDES: HIANYZIK"), std::string::npos) << s;
}

// A cover written with repeats (a minimal cover, implied dependencies beside
// it, and some of them more than once) is graded as written: the first
// redundant one, with the others that imply it found by leaving out one at a
// time in the order written, as a brute-force reading of the definition has it.
TEST(Ellenoriz, CoverWithRepeatsIsGradedAsWritten) {
  using fd = std::pair<std::set<std::string>, std::string>;
  // Splits a left side at its commas. Being a set, the result drops repeats and order, so "B,A,B"
  // and "A,B" compare equal.
  auto nevek = [](const std::string& s) {
    std::set<std::string> v;
    std::stringstream be(s);
    for (std::string n; std::getline(be, n, ',');) v.insert(n);
    return v;
  };
  // Tells whether a is in the closure of x under the dependencies whose ki entry is 0. It passes
  // over the list until a whole pass adds nothing. With x = {A} and A->B, B->C the first pass adds
  // B and C, the second adds nothing, and C is found. x is taken by value because it grows;
  // std::includes needs sorted ranges, which sets give.
  auto kovetkezik = [](std::set<std::string> x, const std::vector<fd>& f, const std::vector<char>& ki,
                       const std::string& a) {
    for (bool tovabb = true; tovabb;) {
      tovabb = false;
      for (std::size_t i = 0; i < f.size(); ++i)
        if (!ki[i] && std::includes(x.begin(), x.end(), f[i].first.begin(), f[i].first.end()))
          tovabb |= x.insert(f[i].second).second;
    }
    return x.count(a) > 0;
  };
  // A fixed seed, so a failing case comes back when the same build is run again.
  std::mt19937 g(28);
  int hibas = 0;
  for (int eset = 0; eset < 1000; ++eset) {
    // From 3 to 5 attributes in a single sub-schema, followed by 1 to 4 dependencies with one or
    // two attributes on the left. Trivial dependencies and a left side that names one attribute
    // twice can come up too.
    const int attr = 3 + static_cast<int>(g() % 3);
    auto nev = [](int i) { return std::string(1, static_cast<char>('A' + i)); };
    std::string be;
    for (int i = 0; i < attr; ++i) be += (i ? "," : "") + nev(i);
    be += "\n\n";
    for (int d = 1 + static_cast<int>(g() % 4); d > 0; --d)
      be += nev(static_cast<int>(g() % attr)) + (g() % 2 ? "," + nev(static_cast<int>(g() % attr)) : "") + "->" +
            nev(static_cast<int>(g() % attr)) + "\n";
    const std::string t = atirata(be);
    // 17 is the length of "MINIMALIS FEDES: ", so eleje is the first character of the cover, and
    // the cut goes up to the end of that line.
    const std::size_t eleje = t.find("MINIMALIS FEDES: ") + 17;
    const std::string fedes = t.substr(eleje, t.find('\n', eleje) - eleje);
    // "-" stands for an empty cover, which comes up when the drawn dependencies are all trivial.
    // There is nothing to repeat then, and the g() % irt.size() below would divide by zero.
    if (fedes == "-") continue;
    std::vector<std::string> irt;
    std::stringstream s(fedes);
    // The printed cover separates dependencies by "; ". The split is at the semicolon, and the
    // blank after it is dropped so that the pieces can be joined again in another order.
    for (std::string d; std::getline(s, d, ';');) irt.push_back(d.substr(d.find_first_not_of(' ')));
    // Implied dependencies of one attribute on the left (left-reduced, so that
    // redundancy is the first fault), then copies of any of them.
    std::vector<fd> fedesbol;
    for (const std::string& d : irt) fedesbol.push_back({nevek(d.substr(0, d.find("->"))), d.substr(d.find("->") + 2)});
    // Up to two extra dependencies. Each is tested against the program's cover alone, not against
    // the extras put in before it, and x != a keeps out trivial ones. The insert position runs
    // from 0 to irt.size(), so an extra can stand first or last.
    for (int db = static_cast<int>(g() % 3); db > 0; --db) {
      const std::string x = nev(static_cast<int>(g() % attr)), a = nev(static_cast<int>(g() % attr));
      if (x != a && kovetkezik({x}, fedesbol, std::vector<char>(fedesbol.size(), 0), a))
        irt.insert(irt.begin() + static_cast<std::ptrdiff_t>(g() % (irt.size() + 1)), x + "->" + a);
    }
    // One to four copies. With at least one copy in the list, some dependency follows from its own
    // twin, so each case that gets this far is expected to be graded wrong.
    for (int db = 1 + static_cast<int>(g() % 4); db > 0; --db)
      irt.insert(irt.begin() + static_cast<std::ptrdiff_t>(g() % (irt.size() + 1)), irt[g() % irt.size()]);
    std::string valasz = "MINIMALIS FEDES: ";
    std::vector<fd> f;
    // Builds the answer text and its parsed form f side by side, so index i means the same written
    // dependency in irt and in f. The search below works on f and quotes from irt.
    for (std::size_t i = 0; i < irt.size(); ++i) {
      valasz += (i ? "; " : "") + irt[i];
      const std::size_t nyil = irt[i].find("->");
      f.push_back({nevek(irt[i].substr(0, nyil)), irt[i].substr(nyil + 2)});
    }
    SCOPED_TRACE(be + valasz);
    std::string vart = "MINIMALIS FEDES: HELYES";
    // Looks for the first dependency, in the order written, that the others imply. ki marks what
    // is left out; to begin with that is the dependency itself, at its own position, so that an
    // equal copy elsewhere still counts among the others.
    for (std::size_t i = 0; i < f.size(); ++i) {
      std::vector<char> ki(f.size(), 0);
      ki[i] = 1;
      if (!kovetkezik(f[i].first, f, ki, f[i].second)) continue;
      // Shrinks the others to a set in which none can be spared. In A->C; A->B; A->D; A->B; B->D;
      // D->B; B->C, checking A->C, the first A->B goes since a second stands later, A->D goes, the
      // second A->B must stay, B->D and D->B go, and B->C stays. The witness is A->B, B->C.
      for (std::size_t h = 0; h < f.size(); ++h) {
        if (ki[h]) continue;
        ki[h] = 1;
        // Put back when the dependency no longer follows without it. Later candidates are then
        // tried with this one present, which makes the outcome depend on the order written.
        if (!kovetkezik(f[i].first, f, ki, f[i].second)) ki[h] = 0;
      }
      // The survivors are listed in the order written, as the grader's reason must list them.
      std::string tanu;
      for (std::size_t h = 0; h < f.size(); ++h)
        if (!ki[h]) tanu += (tanu.empty() ? "" : ", ") + irt[h];
      vart = "MINIMALIS FEDES: HIBAS: " + irt[i] + " felesleges: kovetkezik a tobbibol (" + tanu + ")";
      ++hibas;
      // Grading reports one fault, the first, so later redundant dependencies are not looked at.
      break;
    }
    const std::string kapott = ertekelve(be, valasz + "\n");
    EXPECT_NE(kapott.find("\n" + vart + "\n"), std::string::npos) << kapott;
  }
  // Cases with an empty cover are skipped, so this makes sure that well over half of the 1000
  // rounds really tested a redundant cover.
  EXPECT_GT(hibas, 600);
}

// Read in binary, so line ends arrive as they are in the file on every platform. A file that
// cannot be opened gives an empty string.
std::string fajlbol(const std::filesystem::path& p) {
  std::ifstream be(p, std::ios::binary);
  std::ostringstream s;
  s << be.rdbuf();
  return s.str();
}

// Every golden case's transcript, as the program printed it there (the wait and
// prompts included), and its transcript with the analysis: graded full marks.
TEST(Ellenoriz, EveryGoldenTranscriptPastedGetsFullMarks) {
  namespace fs = std::filesystem;
  // Counts transcripts graded, not directories: a case that is not skipped adds two, the stored
  // one and the one made now.
  int db = 0;
  for (const auto& e : fs::directory_iterator(VESZT_ESETEK)) {
    const fs::path d = e.path();
    // A case needs be.txt to be graded here, and one that holds an entry named kod or nincs_szunet
    // is left out.
    if (!fs::exists(d / "be.txt") || fs::exists(d / "kod") || fs::exists(d / "nincs_szunet")) continue;
    // Another mode's transcript (--felbont tests a decomposition of be.txt) is not be.txt's.
    // An English run's transcript is graded as well: the grader reads either language.
    std::string args = fs::exists(d / "args") ? fajlbol(d / "args") : "";
    // 11 is the length of "--nyelv en ". With it cut off, the next line sees the option that
    // follows: "--nyelv en --elemzes" is kept as an analysis run, while "--nyelv en --felbont" is
    // skipped.
    if (args.rfind("--nyelv en ", 0) == 0) args.erase(0, 11);
    if (args.rfind("--", 0) == 0 && args.rfind("--elemzes", 0) != 0) continue;
    SCOPED_TRACE(d.filename().string());
    std::string be = fajlbol(d / "be.txt");
    cr_elhagy(be);
    // Both transcripts are made before the loop body first runs, and atirata leaves its own run in
    // the shared state. That is why the exercise is loaded inside the loop, once for each
    // transcript.
    for (const std::string& t : {fajlbol(d / "ki.txt"), atirata(be)}) {
      feladat fe;
      std::string hiba;
      // This load bypasses ertekelve, so its cached exercise is given up.
      betoltott.clear();
      ASSERT_TRUE(feladat_betolt(be, fe, hiba)) << hiba;
      // An exercise that holds a table asks which dependencies hold in it, not
      // for the chase (EllenorizPeldany's tests grade those).
      if (fe.pld) break;
      valasz v;
      ASSERT_TRUE(valasz_olvas(t, "ki.txt", v, hiba, &fe.nevek)) << hiba;
      std::vector<teny> tenyek;
      ASSERT_TRUE(ertekel(fe, v, "ki.txt", tenyek, hiba)) << hiba;
      // The facts come in a fixed order, with the verdict first and the steps second. A plain
      // transcript holds those two, so they must be right (1). The remaining facts may be missing
      // when there is no analysis in the text, so for them the loop below only rules out wrong
      // (2).
      EXPECT_EQ(tenyek[0].allapot, 1);
      EXPECT_EQ(tenyek[1].allapot, 1) << tenyek[1].ok;
      for (const teny& te : tenyek) EXPECT_NE(te.allapot, 2) << te.nev << ": " << te.ok;
      ++db;
    }
  }
  // Guards the filters above: if they came to skip nearly all directories, the test would
  // otherwise pass without grading anything.
  EXPECT_GT(db, 40);
}

// The practice mode takes an exercise with a multivalued dependency as the
// grader does; its step that adds a row is the grader's rule: two rows that
// agree on X give X and Y from the first and the rest from the second, and a
// row the tableau has already is no step.
TEST(Ellenoriz, AnExerciseWithAMultivaluedDependencyIsPracticedToo) {
  // The exercise is loaded once, and each case works on its own copy of the starting tableau. The
  // two position lists checked below count the dependencies from 0 in the order written: A->>B is
  // 0, B->D is 1.
  feladat fe;
  std::string hiba;
  betoltott.clear();
  // Row 1: 0 0 1 1, row 2: 0 2 0 2, row 3: 3 0 3 0.
  ASSERT_TRUE(feladat_betolt("A,B\nA,C\nB,D\n\nA->>B\nB->D\n", fe, hiba)) << hiba;
  EXPECT_TRUE(fe.tobb);
  EXPECT_EQ(fe.tobb_hely, std::vector<int>{0});
  EXPECT_EQ(fe.fd_hely, std::vector<int>{1});
  // One attempt to add a row. The row indexes count from 0, while the reasons in vart count from
  // 1, so sor1 = 0 is called row 1 there. A case has either a reason or a new row, and an empty
  // vart tells which.
  struct sor_eset {
    const char* nev;
    std::vector<std::array<int, 2>> elotte;  // rows added before, each from two rows
    int sor1, sor2;
    std::string vart;  // a part of the reason; "" for a row added
    std::vector<std::string> uj;  // the row added
  };
  // For rows 0 and 1, A and B come from row 1 (0, 0) and C and D from row 2 (0, 2), which gives 0
  // 0 0 2. Swapping the two gives 0 2 1 1. After the first of these is added, joining row 4 with
  // row 1 takes 0, 0 and then 1, 1, which is row 1 again and so no step.
  const sor_eset esetek[] = {
      {"rows that agree on A", {}, 0, 1, "", {"0", "0", "0", "2"}},
      {"the other way round", {}, 1, 0, "", {"0", "2", "1", "1"}},
      {"rows that differ on A", {}, 0, 2, "az A->>B nem alkalmazható az 1. és a 3. sorra: bal oldaluk az A oszlopban különbözik", {}},
      {"a row with itself gives it again", {}, 1, 1, "az A->>B a 2. és a 2. sorból olyan sort adna, amely már megvan: a 2. sor", {}},
      {"a row added before", {{0, 1}}, 0, 1, "amely már megvan: a 4. sor", {}},
      {"an added row is a row as any", {{0, 1}}, 3, 0, "a 4. és az 1. sorból olyan sort adna, amely már megvan: az 1. sor", {}},
      {"the last row A->>B adds", {{0, 1}}, 1, 0, "", {"0", "2", "1", "1"}},
      {"no such row", {}, 0, 3, "nincs 4. sor: a táblázatnak 3 sora van", {}},
  };
  // The reasons in the table have their accents, so the rendering is switched for the loop and set
  // back after it.
  nyelv regi = nyelve;
  nyelve = nyelv::magyar;
  for (const sor_eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    allas a = fe.kezdo;
    // sor_hozzaad returns an empty string when it adds the row and the reason when it does not, so
    // the preparing steps must all succeed.
    for (const auto& [r, s] : e.elotte) ASSERT_EQ(sor_hozzaad(fe, a, 0, r, s, 2), "");
    // Taken after the preparing rows, so the checks below see the effect of the tested step alone.
    const allas elotte = a;
    const std::string ok = sor_hozzaad(fe, a, 0, e.sor1, e.sor2, 2);
    if (e.vart.empty()) {
      ASSERT_EQ(ok, "");
      // Exactly one row more, and it stands at the end: the tableau has four columns, so the last
      // four symbols are the new row.
      ASSERT_EQ(a.sorok, elotte.sorok + 1);
      EXPECT_EQ(std::vector<std::string>(a.jel.end() - 4, a.jel.end()), e.uj);
      // The grader takes the step, and reads the labels as they were made.
      EXPECT_EQ(lepes_hiba(fe, elotte, a, 2), "");
      // Labels every column of a copy afresh and compares. A step that kept the labels up to date
      // wrongly would show here even though the symbols look right.
      allas c = a;
      for (int j = 0; j < c.oszlopok; ++j) cimkez(c, j);
      EXPECT_EQ(c.c, a.c);
    } else {
      EXPECT_NE(ok.find(e.vart), std::string::npos) << ok;
      // A refused step must leave the tableau as it was, in its symbols and in its number of rows.
      EXPECT_EQ(a.jel, elotte.jel);
      EXPECT_EQ(a.sorok, elotte.sorok);
    }
  }
  nyelve = regi;
}

// A chase with multivalued dependencies: each added row must come from two
// rows of the tableau before it that agree on X (X and Y from the first, the
// rest from the second); added rows in any order, and equatings of the same
// step, are allowed. The 4NF facts are graded as the analysis states them.
TEST(Ellenoriz, MultivaluedChasesAndFourthNormalForm) {
  // A->>B adds rows 4 and 5; B->D then makes row 4 all "0".
  const std::string be = "A,B\nA,C\nB,D\n\nA->>B\nB->D\n";
  // The sub-schemas {A,B}, {A,C} and {B,D} over the columns A to D. Row 2, for instance, has A and
  // C, so it reads 0 2 0 2.
  const std::string kezdo = "KEZDETI TABLAZAT:\nr, 0, 0, 1, 1\nr, 0, 2, 0, 2\nr, 3, 0, 3, 0\n";
  // The three starting rows once both dependencies are used up. The added rows are 0 0 0 2 and 0 2
  // 1 1. B is 0 in rows 1, 3 and 4, whose D cells are 1, 0 and 2, so B->D makes both 1 and 2 into
  // 0 in the whole column, and D is "0" everywhere.
  const std::string vege = "r, 0, 0, 1, 0\nr, 0, 2, 0, 0\nr, 3, 0, 3, 0\n";
  // A->>B on a two-row tableau still adds rows when none is given.
  const std::string ket_soros = "A,B\nA,C\n\nA->>B\n";
  // With A->>B as the only dependency, nothing but the whole {A,B,C} is a key. The schema is
  // therefore in BCNF, but A->>B keeps it out of 4NF because A is no superkey.
  const std::string abc = "A,B,C\n\nA->>B\n";
  // Each wrong chase breaks one rule about rows: a new row must come from two rows that agree on
  // X, must not repeat one the tableau has (an earlier addition of the same step included), no row
  // may disappear, and the first tableau has one row for each sub-schema.
  const hiba_eset esetek[] = {
      {"right, step by step", be,
       kezdo + "1. LEPES UTAN:\nr, 0, 0, 1, 1\nr, 0, 2, 0, 2\nr, 3, 0, 3, 0\nr, 0, 0, 0, 2\nr, 0, 2, 1, 1\n\n" +
           "2. LEPES UTAN:\n" + vege + "r, 0, 0, 0, 0\nr, 0, 2, 1, 0\n\nVESZTESEGMENTES\n",
       "ITELET: HELYES\nLEPESEK: HELYES"},
      {"right, the added rows in the other order and both steps at once", be,
       kezdo + "1. LEPES UTAN:\n" + vege + "r, 0, 2, 1, 0\nr, 0, 0, 0, 0\n\nVESZTESEGMENTES\n",
       "ITELET: HELYES\nLEPESEK: HELYES"},
      {"right, in Ullman's notation", be,
       "KEZDETI TABLAZAT:\na b c1 d1\na b2 c d2\na3 b c3 d\n\n1. LEPES UTAN:\na b c1 d\na b2 c d\na3 b c3 d\n"
       "a b c d\na b2 c1 d\n\nVESZTESEGMENTES\n",
       "ITELET: HELYES\nLEPESEK: HELYES"},
      {"a row no dependency gives", be,
       kezdo + "1. LEPES UTAN:\nr, 0, 0, 1, 1\nr, 0, 2, 0, 2\nr, 3, 0, 3, 0\nr, 0, 0, 0, 0\n",
       "LEPESEK: HIBAS: a 2. tablazat 4. sora uj, de egyik tobberteku fuggoseg (A->>B) sem adja: nincs az elozo "
       "tablazatban ket sor, amely a bal oldalan egyezik, es amelyek kozul az elso a fuggoseg oszlopaiban, a masodik "
       "a tobbiben egyezik vele"},
      {"a row from two rows that disagree on X", be,
       kezdo + "1. LEPES UTAN:\nr, 0, 0, 1, 1\nr, 0, 2, 0, 2\nr, 3, 0, 3, 0\nr, 0, 0, 3, 0\n",
       "LEPESEK: HIBAS: a 2. tablazat 4. sora uj: az 1. es a 3. sorbol allna ossze az A->>B szerint, de azok az "
       "elozo tablazatban nem egyeznek ebben: A"},
      {"a row with a symbol of its own", be,
       kezdo + "1. LEPES UTAN:\nr, 0, 0, 1, 1\nr, 0, 2, 0, 2\nr, 3, 0, 3, 0\nr, 0, 0, 0, 9\n",
       "LEPESEK: HIBAS: a 2. tablazat 4. sora uj, de egyik tobberteku fuggoseg (A->>B) sem adja"},
      {"a row dropped", be,
       kezdo + "1. LEPES UTAN:\nr, 0, 0, 1, 1\nr, 0, 2, 0, 2\nr, 3, 0, 3, 0\nr, 0, 0, 0, 2\n\n"
               "2. LEPES UTAN:\nr, 0, 0, 1, 1\nr, 0, 2, 0, 2\nr, 3, 0, 3, 0\n",
       "LEPESEK: HIBAS: a 3. tablazatnak 3 sora van, az elozonek 4: a lanc sort nem torol"},
      {"the initial tableau with a row too many", be, kezdo + "r, 0, 0, 0, 2\n",
       "LEPESEK: HIBAS: az 1. tablazatnak 4 sora van; a kezdeti tablazatnak pontosan 3: reszsemankent egy"},
      {"a row copied as new", be,
       kezdo + "1. LEPES UTAN:\nr, 0, 0, 1, 1\nr, 0, 2, 0, 2\nr, 3, 0, 3, 0\nr, 0, 0, 1, 1\n",
       "LEPESEK: HIBAS: a 2. tablazat 4. sora uj, de ez a sor mar megvan a tablazatban: az 1. sor"},
      {"a row added twice in one step", be,
       kezdo + "1. LEPES UTAN:\nr, 0, 0, 1, 1\nr, 0, 2, 0, 2\nr, 3, 0, 3, 0\nr, 0, 0, 0, 2\nr, 0, 0, 0, 2\n",
       "LEPESEK: HIBAS: a 2. tablazat 5. sora uj, de ez a sor mar megvan a tablazatban: a 4. sor"},
      {"stopped while an MVD still adds a row", ket_soros, "KEZDETI TABLAZAT:\nr, 0, 0, 1\nr, 0, 2, 0\n\nNEM VESZTESEGMENTES\n",
       "LEPESEK: HIBAS: az 1. tablazat nincs befejezve: az A->>B meg uj sort ad hozza (az 1. es a 2. sorbol)"},
      // --- 4NF ---
      {"4NF claimed where A->>B violates it", abc, "RESZSEMA 1: 4NF\n",
       "RESZSEMA 1: HIBAS: nem 4NF: A->>B serti, A nem szuperkulcs"},
      {"BCNF where the analysis says BCNF, not 4NF", abc, "RESZSEMAK:\n  1. {A,B,C}: BCNF (nem 4NF: A->>B, A nem szuperkulcs)\n",
       "RESZSEMA 1: HELYES"},
      {"BCNF given for a 4NF sub-schema", "A,B\nA,C\n\nA->>B\n", "RESZSEMA 1: BCNF\n",
       "RESZSEMA 1: HIBAS: tobb, mint BCNF: a reszseman teljesulo minden nem trivialis X->>Y tobberteku fuggosegben X "
       "szuperkulcs"},
      {"4NF for a 4NF sub-schema", "A,B\nA,C\n\nA->>B\n", "RESZSEMAK:\n1. 4NF\n2. 4NF\n",
       "RESZSEMA 1: HELYES\nRESZSEMA 2: HELYES"},
      // Functional dependencies alone: a BCNF schema is in 4NF, and BCNF stays right.
      {"4NF for a BCNF sub-schema of FDs", "A,B\n\nA->B\n", "RESZSEMA 1: 4NF\n", "RESZSEMA 1: HELYES"},
      {"BCNF for a BCNF sub-schema of FDs", "A,B\n\nA->B\n", "RESZSEMA 1: BCNF\n", "RESZSEMA 1: HELYES"},
  };
  for (const hiba_eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const std::string s = ertekelve(e.be, e.valasz);
    // No line end is asked for after the expected text, so a case may give only the start of a
    // long reason, as the one with the symbol 9 does.
    EXPECT_NE(s.find("\n" + e.sor), std::string::npos) << s;
  }
}

TEST(Ellenoriz, UnreadableLinesAreNamed) {
  // The answer, and how the message about it must begin. The large numbers are chosen around
  // integer sizes: 4294967297 is 2^32 + 1 and would turn into sub-schema 1 if cut to 32 bits,
  // 2147483648 is one more than the largest 32-bit int, and the ones of twenty digits do not fit
  // in 64 bits.
  const std::pair<std::string, std::string> esetek[] = {
      {"VESZTESEGMENTES\nez nem valasz\n", "a(z) v.txt fajl 2. soraban ez a sor nem olvashato: \"ez nem valasz\""},
      {"r, 0, 1\n", "a(z) v.txt fajl 1. soraban tablazatsor all tablazatcim nelkul"},
      {"KULCSOK: {A}, B\n", "a(z) v.txt fajl 1. soraban a kulcsok nem olvashatok"},
      {"KULCSOK: {A}\n\nKULCSOK: {E}\n", "a(z) v.txt fajl 3. soraban masodszor szerepel: KULCSOK (elobb a(z) 1. sorban)"},
      {"RESZSEMAK:\n1. 5NF\n", "a(z) v.txt fajl 2. soraban a reszsema normalformaja nem olvashato"},
      {"MINIMALIS FEDES: A B\n", "a(z) v.txt fajl 1. soraban nincs \"->\" nyil a fedes fuggosegeben"},
      {"RESZSEMAK:\n3. BCNF\n", "a(z) v.txt fajl 2. soraban 3. reszsema all, de a feladatnak 2 reszsemaja van"},
      // --- numbers that do not fit: never an abort, never wrapped round ---
      {"KULCSOK: {A}\n  es meg 99999999999999999999 kulcs\n",
       "a(z) v.txt fajl 2. soraban az \"es meg N kulcs\" sor csak a KULCSOK: sor utan allhat, egy legfeljebb 18 jegyu "
       "szammal, nem \"es meg 99999999999999999999 kulcs\""},
      {"RESZSEMAK:\n4294967297. 1NF\n", "a(z) v.txt fajl 2. soraban 4294967297. reszsema all, de a feladatnak 2 reszsemaja van"},
      {"RESZSEMAK:\n2147483648.  BCNF\n", "a(z) v.txt fajl 2. soraban 2147483648. reszsema all, de a feladatnak 2 reszsemaja van"},
      {"RESZSEMA 99999999999999999999: BCNF\n", "a(z) v.txt fajl 1. soraban a reszsema sorszama tul nagy"},
      {"RESZSEMAK:\n99999999999999999999. BCNF\n", "a(z) v.txt fajl 2. soraban a reszsema sorszama tul nagy"},
      // --- what an answer line holds reaches the terminal spelled out ---
      {"KULCSOK: \x1B[2J\n", "a(z) v.txt fajl 1. soraban a kulcsok nem olvashatok: \"\\x1B[2J\""},
  };
  for (const auto& [valasz, uzenet] : esetek) {
    SCOPED_TRACE(valasz);
    const std::string s = ertekelve(silberschatz, valasz);
    // rfind from position 0 tests whether the text begins with the message. The prefix comes from
    // ertekelve, which returns it in place of a grading, so one unreadable line means that nothing
    // in the answer is graded.
    EXPECT_EQ(s.rfind("OLVASHATATLAN: " + uzenet, 0), 0u) << s;
  }
}

// --- the notations of the textbooks, each written as its source prints it ---

// Garcia-Molina, Ullman and Widom's example of the chase: R(A,B,C,D) into
// {A,D}, {A,C}, {B,C,D}.
const std::string ullman = "A,D\nA,C\nB,C,D\n\nA->B\nB->C\nC,D->A\n";
// Elmasri and Navathe's EMP, PROJECT, WORKS_ON.
const std::string elmasri =
    "Ssn,Ename\nPnumber,Pname,Plocation\nSsn,Pnumber,Hours\n\nSsn->Ename\nPnumber->Pname,Plocation\nSsn,Pnumber->Hours\n";
// The rows are K L 1 and 2 L M when "0" is written as the column's name. L->M then makes the 1
// into M and row 1 is complete. The names double as symbols here, which is what the notation cases
// need: a line K L M can be a header or a row of "0"s.
const std::string klm = "K,L\nL,M\n\nL->M\n";

// The same exercise chased twice in one notation. In ok the reason stands without "LEPESEK: HIBAS:
// ", which the test puts in front, and it must quote the student's own symbols, such as a3 -> a.
struct jeloles_eset {
  const char* nev;
  std::string be, jo, rossz;  // a right chase; one with a mistake planted
  std::string ok;             // the reason for the mistake
};

TEST(Ellenoriz, TableauNotationsAreLearnedFromTheInitialTableau) {
  // In the first case the planted mistake makes row 3 all distinguished one step too early: C,D->A
  // needs rows 1 and 3 to agree on C, but row 1 still has c1, since B->C has not been applied to
  // it. The case without an initial tableau has nothing to learn from, so there a1, a2 and so on
  // must be recognised by themselves.
  const jeloles_eset esetek[] = {
      {"Ullman's: the column's letter for \"0\", b1 for row 1's symbol, the header once", ullman,
       "KEZDETI TABLAZAT:\nA   B   C   D\na   b1  c1  d\na   b2  c   d2\na3  b   c   d\n\n"
       "1. LEPES UTAN:\na   b1  c1  d\na   b1  c   d2\na3  b   c   d\n\n"
       "2. LEPES UTAN:\na   b1  c   d\na   b1  c   d2\na3  b   c   d\n\n"
       "3. LEPES UTAN:\na   b1  c   d\na   b1  c   d2\na   b   c   d\nVESZTESEGMENTES\n",
       "KEZDETI TABLAZAT:\nA   B   C   D\na   b1  c1  d\na   b2  c   d2\na3  b   c   d\n\n"
       "1. LEPES UTAN:\na   b1  c1  d\na   b1  c   d2\na   b   c   d\n",
       "a 2. tablazat 3. soranak A oszlopa (a3 -> a): egyik fuggoseg sem indokolja; a(z) C,D->A nem alkalmazhato a 3. "
       "es az 1. sorra: bal oldaluk a(z) C oszlopban kulonbozik"},
      {"Elmasri's: a_j and b_ij subscripted, row labels, in a box", elmasri,
       "Kezdeti táblázat:\n"
       "+----+-----+-------+---------+-------+-----------+-------+\n"
       "|    | Ssn | Ename | Pnumber | Pname | Plocation | Hours |\n"
       "+----+-----+-------+---------+-------+-----------+-------+\n"
       "| R1 | a₁  | a₂    | b₁₃     | b₁₄   | b₁₅       | b₁₆   |\n"
       "| R2 | b₂₁ | b₂₂   | a₃      | a₄    | a₅        | b₂₆   |\n"
       "| R3 | a₁  | b₃₂   | a₃      | b₃₄   | b₃₅       | a₆    |\n"
       "+----+-----+-------+---------+-------+-----------+-------+\n\n"
       "1. lépés után:\n"
       "+----+-----+-------+---------+-------+-----------+-------+\n"
       "| R1 | a₁  | a₂    | b₁₃     | b₁₄   | b₁₅       | b₁₆   |\n"
       "| R2 | b₂₁ | b₂₂   | a₃      | a₄    | a₅        | b₂₆   |\n"
       "| R3 | a₁  | a₂    | a₃      | a₄    | a₅        | a₆    |\n"
       "+----+-----+-------+---------+-------+-----------+-------+\nVeszteségmentes\n",
       "KEZDETI TABLAZAT:\n      Ssn   Ename  Pnumber  Pname  Plocation  Hours\n"
       "R1    a1    a2     b13      b14    b15        b16\nR2    b21   b22    a3       a4     a5         b26\n"
       "R3    a1    b32    a3       b34    b35        a6\n\n"
       "1. LEPES UTAN:\nR1    a1    a2     b13      b14    b15        b16\n"
       "R2    b21   b22    a3       a4     a5         b26\nR3    a1    a2     a3       a4     a5         b16\n",
       "a 2. tablazat 3. soranak Hours oszlopa (a6 -> b16): egy \"a6\" soha nem cserelodik"},
      {"the column's own name for \"0\", k2 for row 2's", klm,
       "KEZDETI TABLAZAT:\nK L M\nK L m1\nk2 L M\n1. LEPES UTAN:\nK L M\nk2 L M\nVESZTESEGMENTES\n",
       "KEZDETI TABLAZAT:\nK L m1\nk2 L M\n1. LEPES UTAN:\nK L M\nK L M\n",
       "a 2. tablazat 2. soranak K oszlopa (k2 -> K): egyik fuggoseg sem indokolja: egyiknek sincs K a jobb oldalan"},
      {"the program's symbols between bars, the rows numbered", ket_sor,
       "KEZDETI TABLAZAT:\n| 1 | 0 | 0 | 1 |\n| 2 | 0 | 2 | 0 |\n\n1. LEPES UTAN:\n| 1 | 0 | 0 | 1 |\n| 2 | 0 | 0 | 0 |\n",
       "KEZDETI TABLAZAT:\n1 | 0 | 0 | 1 |\n2 | 0 | 2 | 0 |\n\n1. LEPES UTAN:\n1 | 0 | 0 | 1 |\n2 | 0 | 0 | 1 |\n",
       "a 2. tablazat 2. soranak C oszlopa (0 -> 1): egy \"0\" soha nem cserelodik"},
      {"the column's own name for \"0\", a bar after the row labels, the header over them", klm,
       "KEZDETI TABLAZAT:\n   |  K   L   M\n1  |  K   L   m1\n2  |  k2  L   M\n1. LEPES UTAN:\n   |  K   L   M\n"
       "1  |  K   L   M\n2  |  k2  L   M\nVESZTESEGMENTES\n",
       "KEZDETI TABLAZAT:\n   |  K   L   M\n1  |  K   L   m1\n2  |  k2  L   M\n1. LEPES UTAN:\n   |  K   L   M\n"
       "1  |  K   L   M\n2  |  K   L   M\n",
       "a 2. tablazat 2. soranak K oszlopa (k2 -> K): egyik fuggoseg sem indokolja: egyiknek sincs K a jobb oldalan"},
      {"the program's, between tabs as a page copies it, columns in another order once", ket_sor,
       "KEZDETI TABLAZAT:\n*\tC\tB\tA\nr\t1\t0\t0\nr\t0\t2\t0\n1. LEPES UTAN:\nr\t1\t0\t0\nr\t0\t0\t0\n",
       "KEZDETI TABLAZAT:\n*\tC\tB\tA\nr\t1\t0\t0\nr\t0\t2\t0\n1. LEPES UTAN:\nr\t0\t0\t0\nr\t0\t2\t0\n",
       "a 2. tablazat 1. soranak C oszlopa (1 -> 0): egyik fuggoseg sem indokolja: egyiknek sincs C a jobb oldalan"},
      {"the explanations' a and b1, with a blank line under the heading", ket_sor,
       "KEZDETI TABLAZAT:\n\na, a, b1\na, b2, a\n\n1. LEPES UTAN:\na, a, b1\na, a, a\n",
       "KEZDETI TABLAZAT:\n\na, a, b1\na, b2, b1\n",
       "az 1. tablazat nem a kezdeti tablazat: a 2. soranak C oszlopa (b1) \"a\" kell legyen: a 2. reszsema tartalmazza"},
      {"no initial tableau: a step in Elmasri's a1, a2, ...", ket_sor, "1. LEPES UTAN:\na1 a2 b13\na1 a2 a3\n",
       "1. LEPES UTAN:\na1 b12 b13\na1 a2 a3\n",
       "az 1. tablazat 1. soranak B oszlopa (0 -> b12): egy \"0\" soha nem cserelodik (kezdeti tablazat nelkul a \"0\", az "
       "a es az a1, a2, ... a megkulonboztetett jel)"},
  };
  for (const jeloles_eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::string s = ertekelve(e.be, e.jo);
    // The steps must be graded right by name. The absence of "HIBAS" alone would also hold if the
    // tableaux had been passed over and the steps reported as missing.
    EXPECT_NE(s.find("\nLEPESEK: HELYES\n"), std::string::npos) << s;
    EXPECT_EQ(s.find("HIBAS"), std::string::npos) << s;
    s = ertekelve(e.be, e.rossz);
    EXPECT_NE(s.find("\nLEPESEK: HIBAS: " + e.ok + "\n"), std::string::npos) << s;
  }
}

// Silberschatz's canonical cover merges right sides; Ullman's minimal cover
// has one attribute on each. Both are minimal once split; a teacher may ask
// for one form only.
TEST(Ellenoriz, CoversAreGradedByMeaning) {
  // A->D is the redundant one, through A->B and B->D. What remains is A->B, A->C and B->D, and the
  // two answers below write exactly that, once merged and once split.
  const std::string be = "A,B,C,D\n\nA->B\nA->C\nB->D\nA->D\n";
  const std::string kanonikus = "MINIMALIS FEDES: A->B,C; B->D\n", egyes = "MINIMALIS FEDES: A->B; A->C; B->D\n";
  // alak is the form the teacher asks for. The same answer appears with different forms on
  // purpose: the merged cover is right under barmely and kanonikus and wrong under egyes.
  struct eset {
    const char* nev;
    std::string valasz;
    fedes_alak alak;
    std::string sor;  // the grading line
  } esetek[] = {
      {"the canonical form", kanonikus, fedes_alak::barmely, "MINIMALIS FEDES: HELYES"},
      {"Ullman's form", egyes, fedes_alak::barmely, "MINIMALIS FEDES: HELYES"},
      {"as a textbook prints it", "MINIMALIS FEDES: {A → BC, B → D}\n", fedes_alak::barmely, "MINIMALIS FEDES: HELYES"},
      {"a redundant part of a merged right side", "MINIMALIS FEDES: A->B,C,D; B->D\n", fedes_alak::barmely,
       "MINIMALIS FEDES: HIBAS: A->B,C,D jobb oldalan D felesleges: A->D kovetkezik a tobbibol (A->B, B->D)"},
      {"a redundant dependency", "MINIMALIS FEDES: A->B; A->C; B->D; A->D\n", fedes_alak::barmely,
       "MINIMALIS FEDES: HIBAS: A->D felesleges: kovetkezik a tobbibol (A->B, B->D)"},
      {"an extraneous left attribute in a merged one", "MINIMALIS FEDES: A,B->C,D; A->B; B->D\n", fedes_alak::barmely,
       "MINIMALIS FEDES: HIBAS: A,B->C,D: A,B->C bal oldalan B felesleges: mar A->C is kovetkezik"},
      {"one attribute on each right side asked for", kanonikus, fedes_alak::egyes,
       "MINIMALIS FEDES: HIBAS: A->B,C: a jobb oldalon pontosan egy attributum alljon"},
      {"the canonical form asked for", egyes, fedes_alak::kanonikus,
       "MINIMALIS FEDES: HIBAS: A->B es A->C: a kanonikus fedesben egy bal oldal egyszer all, a jobb oldalak osszevonva"},
      {"the canonical form asked for and given", kanonikus, fedes_alak::kanonikus, "MINIMALIS FEDES: HELYES"},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    szempontok sz;
    // Only the form of the cover is changed; the other criteria keep the defaults that ertekelve
    // uses elsewhere.
    sz.fedes = e.alak;
    const std::string s = ertekelve(be, e.valasz, nullptr, nullptr, sz);
    EXPECT_NE(s.find("\n" + e.sor + "\n"), std::string::npos) << s;
  }
}

// Names as people write them: together when every name is one letter, in
// braces, with the arrows and separators of print; and where a name is not
// found, the reason names what was written wrong.
TEST(Ellenoriz, NamesAreReadAsPeopleWriteThem) {
  // Names of several letters, where letters run together are not a list. Nev and Szak give Kod,
  // and Kod gives Targy, so {Nev,Szak} is the one key and its two attributes are the prime ones.
  const std::string nevek = "Nev,Szak,Kod\nKod,Targy\n\nKod->Targy\nNev,Szak->Kod\n";
  // Running names together works because the names of that exercise are single letters: {BC} can
  // only be B and C. With names of many letters the answers here use commas.
  const jo_eset jok[] = {
      {"names written together, braces, arrows, commas between dependencies", silberschatz,
       "KULCSOK: {A}, {E}, {BC}, {CD}\nELSODLEGES ATTRIBUTUMOK: {A, B, C, D, E}\n"
       "MINIMALIS FEDES: A → B, A ⟶ C, CD → E, B → D, E → A\n"
       "FUGGOSEGORZES: NEM\nnem kovetkezik a vetuletekbol: CD->E; B->D\nRESZSEMAK:\n1. {ABC}: BCNF\n2. {A D E}: BCNF\n"},
      {"names of many letters in braces", nevek, "ELSODLEGES ATTRIBUTUMOK: {Nev, Szak}\nKULCSOK: {Nev, Szak}\n"},
      {"one-letter keys without braces, each written together", silberschatz, "KULCSOK: A, E, BC, DC\n"},
  };
  for (const jo_eset& e : jok) {
    SCOPED_TRACE(e.nev);
    const std::string s = ertekelve(e.be, e.valasz);
    EXPECT_EQ(s.find("HIBAS"), std::string::npos) << s;
    EXPECT_EQ(s.find("OLVASHATATLAN"), std::string::npos) << s;
  }
  // Several cases spoil the same key in a different way, and each expects its own hint: a blank
  // where a comma belongs, two names joined, a blank inside a name, the wrong letter case. Only
  // when none of these explains the text does the reason stop at "nem attributum".
  const hiba_eset rosszak[] = {
      {"two names with a blank between", nevek, "KULCSOK: {Nev Szak}\n",
       "KULCSOK: HIBAS: \"Nev Szak\" nem attributum: a nevek koze vesszo kell"},
      {"two names written together", nevek, "KULCSOK: {NevSzak}\n",
       "KULCSOK: HIBAS: \"NevSzak\" nem attributum: egybeirt nevek (\"Nev\", \"Szak\")? a neveket vesszo valassza el"},
      {"a blank inside a name", nevek, "KULCSOK: {Ne v, Szak}\n",
       "KULCSOK: HIBAS: \"Ne v\" nem attributum: a nevben nincs szokoz (\"Nev\")"},
      {"letter case", nevek, "KULCSOK: {nev, Szak}\n",
       "KULCSOK: HIBAS: \"nev\" nem attributum (a nevekben a kis- es nagybetu is szamit)"},
      {"a name that is none", nevek, "KULCSOK: {Neptun}\n", "KULCSOK: HIBAS: \"Neptun\" nem attributum"},
      {"one letter that is no name, among names written together", silberschatz, "KULCSOK: {AX}\n",
       "KULCSOK: HIBAS: \"AX\" nem attributum"},
  };
  for (const hiba_eset& e : rosszak) {
    SCOPED_TRACE(e.nev);
    const std::string s = ertekelve(e.be, e.valasz);
    EXPECT_NE(s.find("\n" + e.sor + "\n"), std::string::npos) << s;
  }
}

// --- what a hostile or careless answer must not get past ---

// Ten pairs A_i <-> B_i: each key takes one of every pair, 1,024 keys in all,
// beyond the 1,000 the key search looks for; every attribute is prime.
std::string parok() {
  // sema grows to A1,B1,A2,B2 and so on up to A10,B10, and each pair adds its two dependencies, 20
  // in all.
  std::string sema, fuggosegek;
  for (int i = 1; i <= 10; ++i) {
    const std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i);
    sema += (i > 1 ? "," : "") + a + "," + b;
    fuggosegek += a + "->" + b + "\n" + b + "->" + a + "\n";
  }
  // The same sub-schema is written twice, so the decomposition has two equal parts that both hold
  // every attribute.
  return sema + "\n" + sema + "\n\n" + fuggosegek;
}

// The key of the pairs exercise that takes A_i where bit i-1 of n is set, else B_i.
std::string par_kulcs(int n) {
  // n from 0 to 1023 numbers the keys without repeats. 0 gives B1 to B10, 1023 gives A1 to A10,
  // and 5, with bits 0 and 2 set, gives A1,B2,A3 and then B4 to B10.
  std::string k;
  for (int i = 1; i <= 10; ++i) k += (i > 1 ? "," : "") + std::string(n >> (i - 1) & 1 ? "A" : "B") + std::to_string(i);
  return "{" + k + "}";
}

TEST(Ellenoriz, WrongAnswersAreNotGradedRight) {
  const std::string ketkulcsos = "A,B,C\nB,D\nC,D,E\n\nA->B\nB->D\nC,D->E\nE->C\n";  // keys {A,C} and {A,E}
  // A key that the search (stopping at 1,000) did not reach, with one attribute more.
  feladat fe;
  std::string hiba;
  betoltott.clear();
  // Loaded here, ahead of the table, to find out which keys the search happened to reach; the case
  // with the superkey is built from that.
  ASSERT_TRUE(feladat_betolt(parok(), fe, hiba)) << hiba;
  // If the search had gone through to the end, there would be no key outside its list and the rest
  // of the set-up would have no meaning.
  ASSERT_FALSE(fe.kulcs.teljes);
  // Two keys the search did not reach that differ in one pair: together
  // they are a superkey with no key found inside it.
  auto talalt = [&](int n) {
    // Tells whether key number n is in the search's list. keres gets a name and nothing else, so
    // it looks in the exercise loaded last; this must run before ertekelve loads a different one.
    std::vector<int> x;
    for (int i = 1; i <= 10; ++i) x.push_back(keres((n >> (i - 1) & 1 ? "A" : "B") + std::to_string(i)));
    // The stored keys are compared as whole vectors, so the column numbers have to be in the same,
    // rising order.
    std::sort(x.begin(), x.end());
    return std::find(fe.kulcs.kulcsok.begin(), fe.kulcs.kulcsok.end(), x) != fe.kulcs.kulcsok.end();
  };
  // Looks for a key n that takes A in pair i while neither n nor the key with B in that pair was
  // reached. At most 1000 of the 1024 are in the list, so there are unreached ones to look among.
  // kulcs_n < 0 ends both loops at the first hit, and par keeps the pair's number counted from 1.
  int kulcs_n = -1, par = 0;
  for (int n = 0; n < 1024 && kulcs_n < 0; ++n)
    for (int i = 0; i < 10 && kulcs_n < 0; ++i)
      if ((n >> i & 1) && !talalt(n) && !talalt(n ^ (1 << i))) kulcs_n = n, par = i + 1;
  ASSERT_GE(kulcs_n, 0);
  // Bit par-1 is set in kulcs_n, so this name does stand in the key and the find below succeeds.
  const std::string kulcs = par_kulcs(kulcs_n), a = "A" + std::to_string(par);
  std::string szuperkulcs = kulcs;
  // Puts the pair's other attribute right after its A, which makes eleven attributes of ten. For
  // par = 1 the search for "A1" meets pair 1 before it could meet "A10", since the pairs are
  // written in rising order.
  szuperkulcs.insert(szuperkulcs.find(a) + a.size(), ",B" + std::to_string(par));
  // The superkey case expects the reason to name the unreached key inside it, so the grader cannot
  // lean on its list of found keys alone. The two "legalabb" cases expect a lower bound, because a
  // search that stopped does not know the full number.
  const hiba_eset esetek[] = {
      {"a count line without the keys", ketkulcsos, "KULCSOK: -\n  es meg 2 kulcs\n",
       "KULCSOK: HIBAS: a lista nem az elemzes elso 2 kulcsa, ezert a(z) \"es meg N kulcs\" sor nem szamit: a kulcsokat "
       "fel kell sorolni"},
      {"a count line after a part of the keys", ketkulcsos, "KULCSOK: {A,E}\n  es meg 1 kulcs\n",
       "KULCSOK: HIBAS: a lista nem az elemzes elso 2 kulcsa, ezert a(z) \"es meg N kulcs\" sor nem szamit: a kulcsokat "
       "fel kell sorolni"},
      {"the search said to stop where it does not", ketkulcsos, "KULCSOK: {A,C}, {A,E}\n  a kereses 1000 kulcsnal megallt\n",
       "KULCSOK: HIBAS: a kereses nem all meg: 2 kulcs van"},
      {"a superkey beyond the search's limit", parok(), "KULCSOK: " + szuperkulcs + "\n",
       "KULCSOK: HIBAS: " + szuperkulcs + " nem kulcs: mar " + kulcs + " is szuperkulcs (" + kulcs + "+ = " +
           "{A1,B1,A2,B2,A3,B3,A4,B4,A5,B5,A6,B6,A7,B7,A8,B8,A9,B9,A10,B10})"},
      {"no prime attribute where every one is", parok(), "ELSODLEGES ATTRIBUTUMOK: -\n",
       "ELSODLEGES ATTRIBUTUMOK: HIBAS: meg legalabb 20 elsodleges attributum hianyzik"},
      {"not every key, beyond the search's limit", parok(), "KULCSOK: " + par_kulcs(0) + "\n",
       "KULCSOK: HIBAS: meg legalabb 1000 kulcs hianyzik"},
  };
  for (const hiba_eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const std::string s = ertekelve(e.be, e.valasz);
    EXPECT_NE(s.find("\n" + e.sor + "\n"), std::string::npos) << s;
  }
}

TEST(Ellenoriz, RightAnswersBeyondTheKeySearchsLimit) {
  // All 1024 keys, 24 more than the search lists. The surplus ones are right as well, so an answer
  // may know more than the analysis does.
  std::string mind;
  for (int n = 0; n < 1024; ++n) mind += (n ? ", " : "") + par_kulcs(n);
  const jo_eset esetek[] = {
      {"the program's transcript", parok(), atirata(parok())},
      {"every key listed, and each attribute", parok(),
       "KULCSOK: " + mind + "\nELSODLEGES ATTRIBUTUMOK: B10, A1, B1, A2, B2, A3, B3, A4, B4, A5, B5, A6, B6, A7, B7, A8, "
       "B8, A9, B9, A10\n"},
  };
  for (const jo_eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const std::string s = ertekelve(e.be, e.valasz);
    EXPECT_EQ(s.find("HIBAS"), std::string::npos) << s;
    EXPECT_EQ(s.find("OLVASHATATLAN"), std::string::npos) << s;
  }
}

// Names the plain run takes (any byte but a comma and a line end), written
// back by the program's own analysis: read back as the same names.
// The program's own transcript of names that hold arrows, commas and
// nothing: "->C" (its cover then says A->->C), a line of commas only.
TEST(Ellenoriz, NamesWithArrowsAndEmptyNamesAreReadBack) {
  // The arrow has to be found by knowing the names: in A->->C the left side is A and the right
  // side is the name "->C", and in A,B-->->C the left side ends in the name "B-". The last two
  // exercises also have empty names, from lines such as ",".
  for (const char* be : {"->C\n>D,B-,->C\n\n>D->->C\n", "->C,B-\n>D,->C,B-\nA\n-\n\nB-,>D->->C\n",
                         "->C\nB\n-\n,\nB-\nA\n\nA,B-->->C\n", "A,B,->C\n,,\nA,D\n\nA->B\nA->->C\n,A->D\n"}) {
    SCOPED_TRACE(be);
    int pont = 0, osszes = 0;
    const std::string s = ertekelve(be, atirata(be), &pont, &osszes);
    EXPECT_EQ(pont, osszes) << s;
    // Needed beside the equality above: an answer that could not be read leaves both counts at 0,
    // which would be equal too.
    EXPECT_GT(osszes, 5);
  }
}

TEST(Ellenoriz, NamesWithSeparatorsInThemAreReadBack) {
  // Each name holds something the answer format uses itself: a semicolon between dependencies,
  // braces around keys, a blank, a minus sign. The attribute "-" also looks like the mark for an
  // empty list, and " f" keeps its leading blank as part of the name.
  const std::string be = "a;b,{c},d e\nd e, f,g-h,-\n\na;b->{c}\n{c}->d e\n f,-->g-h\n{c},g-h->a;b\n";
  int pont = 0, osszes = 0;
  const std::string s = ertekelve(be, atirata(be), &pont, &osszes);
  EXPECT_EQ(pont, osszes) << s;
  // Rules out the equality 0 = 0 of an unreadable transcript and asks for all eight facts.
  EXPECT_EQ(osszes, 8);
}

TEST(Ellenoriz, ControlBytesOfNamesAndAnswersAreSpelledOut) {
  // \x1B[2J is the terminal sequence that clears the screen. It sits inside an attribute name, so
  // it comes back in each reason that quotes the name.
  const std::string be = "A,B\x1B[2J\nA,C\n\nA->B\x1B[2J\n";
  const std::string s = ertekelve(be, "KULCSOK: {B\x1B[2J}\n");
  EXPECT_EQ(s.find('\x1B'), std::string::npos) << s;
  // The byte is shown as the four characters \x1B, and the closure is the set itself, since the
  // only dependency has A on its left.
  EXPECT_NE(s.find("KULCSOK: HIBAS: {B\\x1B[2J} nem szuperkulcs: {B\\x1B[2J}+ = {B\\x1B[2J}\n"), std::string::npos) << s;
  int p = 0, n = 0;
  // Called directly with no facts, which isolates the heading: the file name is spelled out in the
  // same way, and an empty grading still ends with a score, 0/0.
  EXPECT_EQ(ertekeles_szoveg("v\x07.txt", {}, {}, p, n), "v\\x07.txt\nPONTSZAM: 0/0\n");
}

TEST(Ellenoriz, AByteOrderMarkIsNoPartOfTheFirstLine) {
  // The three bytes are the byte order mark in UTF-8. Left in place they would stand before the
  // keyword and the first line would not be recognised as a verdict.
  const std::string s = ertekelve(ket_sor, "\xEF\xBB\xBFVESZTESEGMENTES\n");
  EXPECT_NE(s.find("ITELET: HELYES\n"), std::string::npos) << s;
}

TEST(Ellenoriz, AskedQuestionsAreReadAsMeant) {
  // A list as given to --kerdesek and what it must turn into. The results are the console's names,
  // whatever language or spelling was typed, so later code can compare them as plain strings.
  struct eset {
    const char* lista;
    std::vector<std::string> kert;  // empty: refused
    const char* hiba;
  } esetek[] = {
      {"RESZSEMA_0001", {"RESZSEMA 1"}, ""},
      {"reszsema_2,itelet", {"RESZSEMA 2", "ITELET"}, ""},
      {"", {}, "a(z) --kerdesek listaja ures; adjon meg legalabb egy kerdest: --kerdesek ITELET,KULCSOK"},
      {"RESZSEMA_99999999999999999999", {}, "a(z) --kerdesek listajaban \"RESZSEMA 99999999999999999999\" nem kerdes"},
      {"RESZSEMA_0", {}, "a(z) --kerdesek listajaban \"RESZSEMA 0\" nem kerdes"},
      // the names in English and with accents, whichever language the run speaks
      {"VERDICT,keys,Sub-schema_2", {"ITELET", "KULCSOK", "RESZSEMA 2"}, ""},
      {"dependency_preservation,PRIME ATTRIBUTES,minimal cover,steps",
       {"FUGGOSEGORZES", "ELSODLEGES ATTRIBUTUMOK", "MINIMALIS FEDES", "LEPESEK"}, ""},
      {"sub-schemas,\xC3\x8DT\xC3\x89LET", {"RESZSEMA 1", "RESZSEMA 2", "ITELET"}, ""},
      {"SUB-SCHEMA_3", {}, "a(z) --kerdesek listajaban \"SUB-SCHEMA 3\" nem kerdes"},
      {"VERDICTS", {}, "a(z) --kerdesek listajaban \"VERDICTS\" nem kerdes"},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.lista);
    std::vector<std::string> kert;
    std::string hiba;
    // 2 is the number of sub-schemas. It decides that "sub-schemas" stands for numbers 1 and 2 and
    // that SUB-SCHEMA_3 is refused. Leading zeros are dropped, so RESZSEMA_0001 asks for
    // sub-schema 1.
    const bool jo = kerdesek_olvas(e.lista, 2, kert, hiba);
    EXPECT_EQ(jo, !e.kert.empty());
    if (jo) {
      EXPECT_EQ(kert, e.kert);
    } else {
      EXPECT_EQ(hiba.rfind(e.hiba, 0), 0u) << hiba;
    }
  }
}

// --- the step check against brute force ---

using cimkek = std::vector<int>;

// An answer that holds one tableau: the symbols row by row, k to a row.
valasz tablaval(const std::vector<std::string>& jelek, int k) {
  // Builds by hand what valasz_olvas would produce, without heading or row labels. The number of
  // symbols has to be a multiple of k: a row is entered only when its last cell arrives, so cells
  // left over would belong to no row.
  valasz v;
  v.tablazatok.emplace_back();
  for (std::size_t i = 0; i < jelek.size(); ++i) {
    v.cellak.push_back(v.jelek.felvesz(jelek[i]));
    if ((i + 1) % static_cast<std::size_t>(k) == 0) {
      // The offset just after the finished row, which is where the next one starts. The row
      // numbers in sorszamok simply run 1, 2, 3.
      v.sorkezdet.push_back(v.cellak.size());
      v.sorszamok.push_back(static_cast<long>(v.sorszamok.size()) + 1);
      ++v.tablazatok.back().sorok;
    }
  }
  return v;
}

// Every labelling (up to renaming) that justified equatings reach from a.
std::set<cimkek> elerheto(const feladat& fe, const allas& a) {
  // Gives each cell of a column the number of the first row with the same label, counted from 1,
  // and leaves 0 alone. A column 4, 4, 7 becomes 1, 1, 3, and so does 9, 9, 2. Two labellings that
  // differ just in the names of their symbols thus become equal vectors and the set can recognise
  // them.
  auto kanon = [&](const cimkek& c) {
    cimkek k(c.size(), 0);
    for (int j = 0; j < a.oszlopok; ++j)
      for (int r = 0; r < a.sorok; ++r) {
        const int l = c[static_cast<std::size_t>(r * a.oszlopok + j)];
        int s = 0;
        while (l != 0 && c[static_cast<std::size_t>(s * a.oszlopok + j)] != l) ++s;
        k[static_cast<std::size_t>(r * a.oszlopok + j)] = l == 0 ? 0 : s + 1;
      }
    return k;
  };
  // A walk over all states with a stack. The start is in the set, so a step that changes nothing
  // counts as reachable. It goes in without kanon, so the labels that allas_olvas makes must
  // already be in that form for the comparison in the test to hold.
  std::set<cimkek> latott{a.c};
  std::vector<cimkek> sor{a.c};
  while (!sor.empty()) {
    const cimkek c = sor.back();
    sor.pop_back();
    // Reads from c, the state being expanded, not from the copy n, so that each equating below
    // starts from the same state.
    auto cel = [&](int r, int j) { return c[static_cast<std::size_t>(r * a.oszlopok + j)]; };
    for (const fuggoseg& d : fe.egyedi)
      for (int r = 0; r < a.sorok; ++r)
        for (int s = r + 1; s < a.sorok; ++s) {
          bool egyezik = true;
          // The column numbers in a dependency count from 1 and the cells from 0, hence the - 1
          // here and on the right side.
          for (int x : d.bal) egyezik = egyezik && cel(r, x - 1) == cel(s, x - 1);
          if (!egyezik) continue;
          // Each attribute on the right is equated by itself and makes a state of its own. A
          // student who has carried out only a part of A->B,C is thereby within reach as well.
          for (int y : d.jobb) {
            const int p = cel(r, y - 1), q = cel(s, y - 1);
            if (p == q) continue;
            // A "0" wins over other symbols, otherwise the smaller label stays: 0 and 2 give 0, 3
            // and 2 give 2.
            const int uj = (p == 0 || q == 0) ? 0 : std::min(p, q);
            cimkek n = c;
            // The replacement runs down the whole column and not just over rows r and s, because
            // equal symbols stay equal. With the cells 1, 2, 2 equating rows 1 and 2 changes row 3
            // too.
            for (int t = 0; t < a.sorok; ++t) {
              int& l = n[static_cast<std::size_t>(t * a.oszlopok + y - 1)];
              if (l == p || l == q) l = uj;
            }
            n = kanon(n);
            // Only states not seen before are put on the stack. An equating merges two labels of a
            // column and none is ever split, so the walk comes to an end.
            if (latott.insert(n).second) sor.push_back(n);
          }
        }
  }
  return latott;
}

// Attribute i's name in the random exercises: A, B, C, ...
std::string nev(int i) { return std::string(1, static_cast<char>('A' + i)); }

// Random sub-schemas over attr attributes, every one in some row, and the
// empty line after them.
std::string veletlen_semak(std::mt19937& g, int attr, int sorok) {
  // Each attribute goes into a row on the toss of a coin. The last row takes in addition those
  // that no earlier row has, so no column of the exercise is lost; a row left empty becomes A,
  // because an empty line would end the list of sub-schemas.
  std::string be;
  std::vector<char> hasznalt(static_cast<std::size_t>(attr), 0);
  for (int r = 0; r < sorok; ++r) {
    std::string sor;
    for (int i = 0; i < attr; ++i)
      if (g() % 2 || (r == sorok - 1 && !hasznalt[static_cast<std::size_t>(i)])) {
        sor += (sor.empty() ? "" : ",") + nev(i);
        hasznalt[static_cast<std::size_t>(i)] = 1;
      }
    if (sor.empty()) sor = nev(0);
    be += sor + "\n";
  }
  return be + "\n";
}

// Exercise be graded against the program's own transcript t: every fact right.
// fe and v are left loaded for the caller's own checks.
void teljes_pont(const std::string& be, const std::string& t, feladat& fe, valasz& v) {
  // The ASSERT lines leave only this function when they fail, which is why callers wrap the call
  // in ASSERT_NO_FATAL_FAILURE before they use fe and v.
  std::string hiba;
  betoltott.clear();
  ASSERT_TRUE(feladat_betolt(be, fe, hiba)) << hiba;
  ASSERT_TRUE(valasz_olvas(t, "t.txt", v, hiba, &fe.nevek)) << hiba;
  std::vector<teny> tenyek;
  ASSERT_TRUE(ertekel(fe, v, "t.txt", tenyek, hiba));
  // Stricter than the check on the golden cases: a missing fact fails here too, so the transcript
  // must come with the analysis.
  for (const teny& te : tenyek) EXPECT_EQ(te.allapot, 1) << te.nev << ": " << te.ok << "\n" << t;
}

TEST(Ellenoriz, StepCheckAgreesWithBruteForceOnRandomExercises) {
  std::mt19937 g(16);
  int rossz = 0, jo = 0;
  for (int eset = 0; eset < 300; ++eset) {
    // 3 to 5 attributes and 2 to 4 rows, with 1 to 3 dependencies. The sizes are kept small
    // because elerheto visits each state that the equatings lead to.
    const int attr = 3 + static_cast<int>(g() % 3), sorok = 2 + static_cast<int>(g() % 3);
    std::string be = veletlen_semak(g, attr, sorok);
    for (int d = 1 + static_cast<int>(g() % 3); d > 0; --d)
      be += nev(static_cast<int>(g() % attr)) + (g() % 2 ? "," + nev(static_cast<int>(g() % attr)) : "") + "->" +
            nev(static_cast<int>(g() % attr)) + "\n";
    SCOPED_TRACE(be);

    // Every printed step of the program is valid, and the whole transcript full marks.
    const std::string t = atirata(be);
    feladat fe;
    valasz v;
    std::string hiba;
    ASSERT_NO_FATAL_FAILURE(teljes_pont(be, t, fe, v));

    // Random changes of a step's result: judged valid exactly when reachable.
    std::vector<allas> a(v.tablazatok.size());
    // One notation object for the whole transcript: it is passed along from tableau to tableau, so
    // the tableaux are read in order, beginning with the initial one.
    jeloles jel;
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_TRUE(allas_olvas(v, i, jel, a[i], hiba));
    for (int proba = 0; proba < 6; ++proba) {
      const std::size_t k = g() % a.size();
      // Taken from a[k] as printed, before anything is changed; it is the full set of right
      // answers for a step that starts there.
      const std::set<cimkek> cel = elerheto(fe, a[k]);
      // Half of the time, when there is a next tableau, that one is altered instead of a[k]. One
      // changed cell in the true result lands near the border between right and wrong more often
      // than a change in the start does.
      const allas& alap = a[(k + 1 < a.size() && g() % 2) ? k + 1 : k];
      std::vector<std::string> m;
      for (std::size_t p = 0; p < alap.c.size(); ++p) m.emplace_back(jele(alap, p));
      const int r = static_cast<int>(g() % static_cast<unsigned>(alap.sorok)), j = static_cast<int>(g() % static_cast<unsigned>(alap.oszlopok));
      // "0", a row's own number, or 99, which no row has since there are at most four. The pick
      // can equal the symbol already in the cell, and the tableau then stays valid.
      const std::string jelek[] = {"0", std::to_string(g() % static_cast<unsigned>(alap.sorok) + 1), "99"};
      m[static_cast<std::size_t>(r * alap.oszlopok + j)] = jelek[g() % 3];
      // The altered tableau goes through allas_olvas like a student's, so its labels are made by
      // the code under test and can be looked up in cel.
      const valasz mv = tablaval(m, alap.oszlopok);
      allas b;
      ASSERT_TRUE(allas_olvas(mv, 0, jel, b, hiba));
      const std::string ok = lepes_hiba(fe, a[k], b, 2);
      // Checked in both directions: a step within reach must be accepted, and one out of reach
      // must be given a reason.
      EXPECT_EQ(ok.empty(), cel.count(b.c) == 1) << ok;
      (ok.empty() ? jo : rossz)++;
    }
  }
  // Both kinds came up often enough to mean something.
  EXPECT_GT(jo, 200);
  EXPECT_GT(rossz, 200);
}

}  // namespace

// --- the three renderings ---

namespace {

// The run's rendering for a scope.
struct nyelven {
  // Remembers the rendering in force when the object is made; this initialiser runs before the
  // constructor's body changes nyelve. The destructor puts it back at the end of the scope, also
  // when a failed ASSERT leaves the test early, and nested objects undo each other in reverse
  // order.
  nyelv elozo = nyelve;
  explicit nyelven(nyelv ny) { nyelve = ny; }
  ~nyelven() { nyelve = elozo; }
};

// The program's console transcript as the English run writes its keyword lines.
std::string angolul(const std::string& s) {
  // The patterns are applied to single lines, in this order. The prime attribute line with
  // "(legalabb ezek)" has to come before the general one, which would otherwise replace the
  // keyword first and leave the ending in Hungarian. ^ and $ around VESZTESEGMENTES keep it from
  // changing half of the line that begins with NEM.
  static const std::pair<std::regex, const char*> csere[] = {
      {std::regex("^KEZDETI TABLAZAT: $"), "INITIAL TABLEAU: "},
      {std::regex("^([0-9]+)\\. LEPES UTAN : $"), "AFTER STEP $1: "},
      {std::regex("^Fuggosegek \\(oszlopindexekkel szemleltetve\\) $"), "Dependencies (by column index) "},
      {std::regex("^VESZTESEGMENTES$"), "LOSSLESS"},
      {std::regex("^NEM VESZTESEGMENTES$"), "NOT LOSSLESS"},
      {std::regex("^FUGGOSEGORZES: IGEN$"), "DEPENDENCY PRESERVATION: YES"},
      {std::regex("^FUGGOSEGORZES: NEM$"), "DEPENDENCY PRESERVATION: NO"},
      {std::regex("^  nem kovetkezik a vetuletekbol: "), "  not implied by the projections: "},
      {std::regex("^KULCSOK: "), "KEYS: "},
      {std::regex("^ELSODLEGES ATTRIBUTUMOK: (.*) \\(legalabb ezek\\)$"), "PRIME ATTRIBUTES: $1 (at least these)"},
      {std::regex("^ELSODLEGES ATTRIBUTUMOK: "), "PRIME ATTRIBUTES: "},
      {std::regex("^MINIMALIS FEDES: "), "MINIMAL COVER: "},
      {std::regex("^RESZSEMAK:$"), "SUB-SCHEMAS:"},
      {std::regex("\\(nem (BCNF|3NF|2NF): (.*) nem szuperkulcs\\)$"), "(not $1: $2 is not a superkey)"},
  };
  std::istringstream be(s);
  std::string sor, ki;
  while (std::getline(be, sor)) {
    // The rules run one after another on the same line, so a sub-schema line can have its ending
    // translated while its beginning stays. A line that matches nothing, such as a tableau row, is
    // passed on as it is.
    for (const auto& [minta, mire] : csere) sor = std::regex_replace(sor, minta, mire);
    ki += sor + "\n";
  }
  return ki;
}

}  // namespace

TEST(Ellenoriz, EveryReasonInProperHungarianAndInEnglish) {
  // Console spellings the page's Hungarian must not show, and Hungarian words
  // an English grading must not.
  const char* const konzolos[] = {"a(z)", "tablazat", "soranak", "sorban", "fuggoseg", "kovetkezik", "elsodleges",
                                  "attributum", "hianyzik", "reszsema", "HIBAS", "lepes", "kulonbozik", "mar "};
  const char* const magyarul[] = {" nem ", " es ", " és ", "tablazat", "táblázat", "fugg", "függ", "oszlop",
                                  "kulcs", "reszsema", "részséma", "HIB", "ITELET", "ÍTÉLET"};
  // The exercise is the same in all three gradings of a case, so ertekelve loads it once and
  // grades the other two from the cache. The reasons must therefore be put into words when
  // grading, not when loading.
  for (const hiba_eset& e : hibak) {
    SCOPED_TRACE(e.nev);
    int p0 = 0, n0 = 0, p1 = 0, n1 = 0, p2 = 0, n2 = 0;
    const std::string konzol = ertekelve(e.be, e.valasz, &p0, &n0);
    std::string magyar, angol;
    {
      nyelven ny(nyelv::magyar);
      magyar = ertekelve(e.be, e.valasz, &p1, &n1);
    }
    {
      nyelven ny(nyelv::angol);
      angol = ertekelve(e.be, e.valasz, &p2, &n2);
    }
    // Points and number of facts are compared as a pair: changing the language must alter neither
    // what is asked nor how it is judged.
    EXPECT_EQ(std::make_pair(p1, n1), std::make_pair(p0, n0));
    EXPECT_EQ(std::make_pair(p2, n2), std::make_pair(p0, n0));
    EXPECT_NE(magyar.find(": HIBÁS: "), std::string::npos) << magyar;
    // A fragment of console spelling points to a text without its proper Hungarian form. The
    // fragments are picked so that the accented word does not contain them: "soranak" is not in
    // "sorának".
    for (const char* w : konzolos) EXPECT_EQ(magyar.find(w), std::string::npos) << w << "\n" << magyar;
    EXPECT_NE(angol.find(": WRONG: "), std::string::npos) << angol;
    EXPECT_NE(angol.find("\nSCORE: "), std::string::npos) << angol;
    for (const char* w : magyarul) EXPECT_EQ(angol.find(w), std::string::npos) << w << "\n" << angol;
  }
}

TEST(Ellenoriz, ReasonsReadAsATextbookWouldSayThem) {
  // The same wrong answer with its line in both renderings. The first case shows the article
  // chosen by sound, "az A->C" and "az 1." beside "a 2.", where the console writes a(z); the
  // plural and singular cases show "2 dependencies are" beside "1 more key is".
  const struct {
    const char* nev;
    std::string be, valasz;
    const char* magyar;  // the grading line in the page's Hungarian
    const char* angol;
  } esetek[] = {
      {"the article before a number and a name", "A,B\nB,C\n\nA->C\n",
       "KEZDETI TABLAZAT:\nr, 0, 0, 1,\nr, 2, 0, 0,\n1. LEPES UTAN :\nr, 0, 0, 0,\nr, 2, 0, 0,\n",
       "LÉPÉSEK: HIBÁS: a 2. táblázat 1. sorának C oszlopa (1 -> 0): egyik függőség sem indokolja; az A->C nem "
       "alkalmazható az 1. és a 2. sorra: bal oldaluk az A oszlopban különbözik",
       "STEPS: WRONG: tableau 2, row 1, column C (1 -> 0): no dependency justifies it; A->C does not apply to rows 1 "
       "and 2: their left sides differ in column A"},
      {"a chase not finished", ket_sor, "NEM VESZTESEGMENTES\nKEZDETI TABLAZAT:\nr, 0, 0, 1,\nr, 0, 2, 0,\n",
       "LÉPÉSEK: HIBÁS: az 1. táblázat nincs befejezve: az A->B még változtat rajta (az 1. és a 2. sor B oszlopa)",
       "STEPS: WRONG: tableau 1 is not finished: A->B still changes it (rows 1 and 2, column B)"},
      {"a plural", silberschatz, "FUGGOSEGORZES: IGEN\n",
       "FÜGGŐSÉGŐRZÉS: HIBÁS: nem őrzi meg: 2 függőség nem következik a vetületekből",
       "DEPENDENCY PRESERVATION: WRONG: it does not preserve them: 2 dependencies are not implied by the projections"},
      {"a singular", silberschatz, "KULCSOK: {A}, {E}, {C,D}\n", "KULCSOK: HIBÁS: még 1 kulcs hiányzik",
       "KEYS: WRONG: 1 more key is missing"},
      {"a cover not equivalent", haromszog, "MINIMALIS FEDES: A->B\n",
       "MINIMÁLIS FEDÉS: HIBÁS: a fedésből nem következik a B->C",
       "MINIMAL COVER: WRONG: B->C does not follow from the cover"},
      {"a sub-schema", silberschatz, "RESZSEMAK:\n2. {A,B,C}: BCNF\n",
       "RÉSZSÉMA 2: HIBÁS: a 2. részséma {A,D,E}, nem {A,B,C}", "SUB-SCHEMA 2: WRONG: sub-schema 2 is {A,D,E}, not {A,B,C}"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    for (const auto& [ny, vart] : {std::make_pair(nyelv::magyar, e.magyar), std::make_pair(nyelv::angol, e.angol)}) {
      nyelven n(ny);
      const std::string s = ertekelve(e.be, e.valasz);
      // Matched with line ends on both sides, so the wording is fixed to the last character.
      EXPECT_NE(s.find("\n" + std::string(vart) + "\n"), std::string::npos) << s;
    }
  }
}

TEST(Ellenoriz, AnswersInEitherLanguageGetTheSamePoints) {
  // The two sub-schemas share no attribute, so the chase can equate nothing across the rows and
  // the decomposition is lossy. This brings the "NEM VESZTESEGMENTES" line into a pasted
  // transcript.
  const std::string vesztes = "A,B\nC,D\n\nA->B\n";
  const struct {
    const char* nev;
    std::string be, magyar, angol;
  } esetek[] = {
      {"a transcript pasted", silberschatz, atirata(silberschatz), angolul(atirata(silberschatz))},
      {"a lossy transcript pasted", vesztes, atirata(vesztes), angolul(atirata(vesztes))},
      {"a 3NF sub-schema's transcript", tanacsado, atirata(tanacsado), angolul(atirata(tanacsado))},
      {"facts right and wrong", silberschatz,
       "Itelet: vesztesegmentes\nFUGGOSEGORZES: IGEN\nKULCSOK: {A}, {E}, {B,C}, {C,D}\nELSODLEGES ATTRIBUTUMOK: A, E (legalabb "
       "ezek)\nMINIMALIS FEDES: A->B,C; C,D->E\nRESZSEMAK:\n  1. {A,B,C}: 3NF\nRESZSEMA 2: nem dontott: sok\n",
       "Verdict: lossless\nDEPENDENCY PRESERVATION: YES\nKEYS: {A}, {E}, {B,C}, {C,D}\nPRIME ATTRIBUTES: A, E (at least "
       "these)\nMINIMAL COVER: A->B,C; C,D->E\nSUB-SCHEMAS:\n  1. {A,B,C}: 3NF\nSub-schema 2: not decided: many\n"},
      {"a wrong step and a lost dependency", silberschatz,
       "KEZDETI TABLAZAT:\n*, A, B, C, D, E\nr, 0, 0, 0, 1, 1\nr, 0, 2, 2, 0, 0\n"
       "1. LEPES UTAN :\nr, 0, 0, 0, 0, 0\nr, 0, 0, 0, 0, 0\n"
       "VESZTESEGMENTES\nFUGGOSEGORZES: NEM\nnem kovetkezik a vetuletekbol: B->D\n",
       "INITIAL TABLEAU:\n*, A, B, C, D, E\nr, 0, 0, 0, 1, 1\nr, 0, 2, 2, 0, 0\n"
       "AFTER STEP 1:\nr, 0, 0, 0, 0, 0\nr, 0, 0, 0, 0, 0\n"
       "LOSSLESS\nDEPENDENCY PRESERVATION: NO\nnot implied by the projections: B->D\n"},
      {"accents and the page's words", haromszog,
       "VESZTESÉGMENTES\nFÜGGŐSÉGŐRZÉS: NEM\nELSŐDLEGES ATTRIBÚTUMOK: A\nMINIMÁLIS FEDÉS: A->B; B->C\nRÉSZSÉMÁK:\n"
       "  1. {A,B,C}: 2NF\n",
       "LOSSLESS\nDEPENDENCY PRESERVATION: NO\nPRIME ATTRIBUTES: A\nMINIMAL COVER: A->B; B->C\nSUB-SCHEMAS:\n"
       "  1. {A,B,C}: 2NF\n"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The language of the answer and that of the grading are independent, so both answers are
    // graded in all three renderings.
    for (nyelv ny : {nyelv::konzol, nyelv::magyar, nyelv::angol}) {
      SCOPED_TRACE(static_cast<int>(ny));
      nyelven n(ny);
      int p1 = 0, n1 = 0, p2 = 0, n2 = 0;
      // The Hungarian answer is graded first and the exercise is then taken from the cache for the
      // English one, so a difference between the two can come only from reading the answer.
      const std::string m = ertekelve(e.be, e.magyar, &p1, &n1), a = ertekelve(e.be, e.angol, &p2, &n2);
      // The same lines, reasons and all: the grader judges meaning, not words.
      EXPECT_EQ(a, m);
      // rfind from position 0 can match only at the very start, so npos means that the text does
      // not begin with the prefix. ertekelve writes that prefix itself, which makes it the same in
      // each rendering.
      EXPECT_EQ(m.rfind("OLVASHATATLAN", 0), std::string::npos) << m;
      // The equality above would also hold for two answers that are both graded worthless; at
      // least one point shows that the facts were really read.
      EXPECT_GT(p1, 0) << m;
      EXPECT_EQ(std::make_pair(p1, n1), std::make_pair(p2, n2));
    }
  }
  // A pasted transcript is right in either language.
  int p = 0, n = 0;
  ertekelve(silberschatz, angolul(atirata(silberschatz)), &p, &n);
  EXPECT_EQ(p, n);
}

// The texts of grading, of the answer's reader and of the generator, as the
// page shows them: Hungarian with its accents and its articles, never the
// console's spelling. Option names (--kerdesek) and their values stay as typed.
TEST(Ellenoriz, ThePagesHungarianHasNoConsoleSpelling) {
  const char* const konzolos[] = {"a(z)",      "tablazat", "fuggoseg", "kovetkezik", "elsodleges", "attributum",
                                  "hianyzik",  "reszsema", "soraban",  "soranak",    "lepes",      "fajl",
                                  "valasz",    "opcio",    "kulonbozo", "szoveg",    "kodolas",    "tobb",
                                  "alapertek", "oldalan ", "megallt",  "nelkul"};
  std::size_t db = 0;
  // The catalogue comes back as a plain array, with its length written to db.
  const szoveg_sor* s = katalogus(db);
  int vizsgalt = 0;
  for (std::size_t i = 0; i < db; ++i) {
    const std::string kulcs = s[i].kulcs;
    // Only the keys with these four prefixes are examined; the other texts of the catalogue may
    // keep the console's spelling.
    if (kulcs.rfind("ert_", 0) != 0 && kulcs.rfind("val_", 0) != 0 && kulcs.rfind("fel_", 0) != 0 &&
        kulcs.rfind("moodle_", 0) != 0)
      continue;
    SCOPED_TRACE(kulcs);
    ++vizsgalt;
    // The rendering's enum value is the index of the column in the catalogue. The text is copied
    // because the patterns below cut pieces out of it.
    std::string t = s[i].szoveg[static_cast<int>(nyelv::magyar)];
    // Option names, the page's addresses and placeholders are no words of the text.
    for (const std::regex& r : {std::regex("--[a-z-]+"), std::regex("https?://[^ ,)]+"), std::regex("\\{[^{}]*\\}")})
      t = std::regex_replace(t, r, "");
    for (const char* w : konzolos) EXPECT_EQ(t.find(w), std::string::npos) << w << " in: " << t;
  }
  // If the prefixes were renamed, the loop would skip everything and still pass; this count makes
  // that show.
  EXPECT_GT(vizsgalt, 100);
}

// Random small exercises with multivalued dependencies: the program's own
// transcript gets full marks (its added rows and its 4NF lines included); a
// step whose added row takes a symbol of its own, or loses a row, is wrong.
TEST(Ellenoriz, MultivaluedChasesOfTheProgramAreGradedRight) {
  std::mt19937 g(26);
  // Counts the exercises in whose transcript a step adds a row: the inner loop stops at the first
  // such step, so an exercise adds at most one.
  int sorokkal = 0;
  for (int eset = 0; eset < 200; ++eset) {
    const int attr = 3 + static_cast<int>(g() % 3), sorok = 2 + static_cast<int>(g() % 2);
    std::string be = veletlen_semak(g, attr, sorok);
    // One multivalued dependency is certain, and up to two more of either kind follow. Both sides
    // can name the same attribute, so some exercises add no rows.
    be += nev(static_cast<int>(g() % attr)) + "->>" + nev(static_cast<int>(g() % attr)) + "\n";
    for (int d = static_cast<int>(g() % 3); d > 0; --d)
      be += nev(static_cast<int>(g() % attr)) + (g() % 2 ? "->>" : "->") + nev(static_cast<int>(g() % attr)) + "\n";
    SCOPED_TRACE(be);

    const std::string t = atirata(be);
    feladat fe;
    valasz v;
    std::string hiba;
    ASSERT_NO_FATAL_FAILURE(teljes_pont(be, t, fe, v));

    std::vector<allas> a(v.tablazatok.size());
    jeloles jel;
    // The row count of the starting tableau is handed over because the later ones may be longer.
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_TRUE(allas_olvas(v, i, jel, a[i], hiba, fe.kezdo.sorok)) << hiba;
    for (std::size_t k = 1; k < a.size(); ++k) {
      // Steps that only equate symbols are covered by the test against brute force, so they are
      // passed over here.
      if (a[k].sorok == a[k - 1].sorok) continue;
      ++sorokkal;
      EXPECT_EQ(lepes_hiba(fe, a[k - 1], a[k], 2), "");
      std::vector<std::string> m;
      for (std::size_t p = 0; p < a[k].c.size(); ++p) m.emplace_back(jele(a[k], p));
      const int k_ = a[k].oszlopok;
      // Picks a cell of the last row: with four columns the index runs from m.size() - 4 to
      // m.size() - 1. 99 stands in no row before it, so no pair of rows can have given this row.
      m[m.size() - 1 - g() % static_cast<unsigned>(k_)] = "99";
      allas b;
      ASSERT_TRUE(allas_olvas(tablaval(m, k_), 0, jel, b, hiba, fe.kezdo.sorok)) << hiba;
      EXPECT_NE(lepes_hiba(fe, a[k - 1], b, 2).find(" sora uj"), std::string::npos);
      // The step after it, with the last added row gone.
      m.resize(m.size() - static_cast<std::size_t>(k_));
      // Here a[k], which has the row, is the tableau before and the shortened one comes after it,
      // so the reason has to be that the chase deletes no row.
      ASSERT_TRUE(allas_olvas(tablaval(m, k_), 0, jel, b, hiba, fe.kezdo.sorok)) << hiba;
      EXPECT_NE(lepes_hiba(fe, a[k], b, 3).find("a lanc sort nem torol"), std::string::npos);
      break;
    }
  }
  // Some exercises add no row and so check little beyond the full marks; this asks for enough of
  // those that do.
  EXPECT_GT(sorokkal, 40);
}

// The mode as the English run prints it: the grading lines with their fixed
// English keywords, and the "fajl;k;n" summary as it is, for an answer written
// in Hungarian and the same answers in English.
TEST(Ellenoriz, TheModeInEnglish) {
  const std::filesystem::path d = std::filesystem::temp_directory_path() / "veszt_ellenoriz_angol";
  std::filesystem::create_directories(d);
  // The order matters: the first file is the exercise and the rest are answers. hibas.txt and
  // wrong.txt say the same in two languages. The keys are {A,C} and {A,E}; {C,D,E} is in 3NF but
  // not in BCNF, since E->C has a left side that is no superkey.
  const std::pair<const char*, std::string> fajlok[] = {
      {"be.txt", "A,B,C\nB,D\nC,D,E\n\nA->B\nB->D\nC,D->E\nE->C\n"},
      {"hibas.txt", "NEM VESZTESEGMENTES\nKULCSOK: {A,C}, {A,C,E}\nRESZSEMAK:\n  3. {C,D,E}: BCNF\n"},
      {"wrong.txt", "NOT LOSSLESS\nKEYS: {A,C}, {A,C,E}\nSUB-SCHEMAS:\n  3. {C,D,E}: BCNF\n"},
      {"right.txt", "LOSSLESS\nDEPENDENCY PRESERVATION: YES\nKEYS: {A,C}, {A,E}\nPRIME ATTRIBUTES: A, C, E\n"
                    "SUB-SCHEMA 3: 3NF (not BCNF: E->C, E is not a superkey)\n"},
  };
  std::vector<std::string> nevek;
  for (const auto& [nev, szoveg] : fajlok) {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // ellenoriz opens the file.
    std::ofstream(d / nev, std::ios::binary) << szoveg;
    nevek.push_back((d / nev).string());
  }
  std::string ki_szoveg;
  int kod = 0;
  {
    nyelven ny(nyelv::angol);
    ki_gyujto = &ki_szoveg;
    // Three questions are asked, so the scores are out of 3, even though right.txt answers two
    // more. The names are given in English and with underscores for blanks.
    kod = ellenoriz(nevek, {{"--kerdesek", "VERDICT,KEYS,SUB-SCHEMA_3"}});
    ki_gyujto = nullptr;
  }
  std::filesystem::remove_all(d);
  betoltott.clear();  // the mode loaded its own exercise into the shared state
  // Wrong answers are no failure of the run: the code is 0 with two of the three files graded 0/3.
  EXPECT_EQ(kod, 0);
  // The output names the files as they were passed in, with the full path, so the expected text is
  // put together from the same strings.
  const std::string m = nevek[1], w = nevek[2], r = nevek[3];
  // The whole output is compared: a block for each answer in the order given, each closed by an
  // empty line, then one "file;points;facts" line for each, which stays the same in the English
  // run.
  EXPECT_EQ(ki_szoveg,
            m + "\nVERDICT: WRONG: by the tableau test the decomposition is lossless: after the chase a row is all \"0\"\n"
            "KEYS: WRONG: {A,C,E} is not a candidate key: {A,C} is already a superkey ({A,C}+ = {A,B,C,D,E})\n"
            "SUB-SCHEMA 3: WRONG: not BCNF: E->C violates it, E is not a superkey\nSCORE: 0/3\n\n" +
            w + "\nVERDICT: WRONG: by the tableau test the decomposition is lossless: after the chase a row is all \"0\"\n"
            "KEYS: WRONG: {A,C,E} is not a candidate key: {A,C} is already a superkey ({A,C}+ = {A,B,C,D,E})\n"
            "SUB-SCHEMA 3: WRONG: not BCNF: E->C violates it, E is not a superkey\nSCORE: 0/3\n\n" +
            r + "\nVERDICT: RIGHT\nKEYS: RIGHT\nSUB-SCHEMA 3: RIGHT\nSCORE: 3/3\n\n" +
            m + ";0;3\n" + w + ";0;3\n" + r + ";3;3\n");
}
