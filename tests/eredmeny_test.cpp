// The results of --ellenoriz for the platforms: JSON strings that any strict
// parser reads back to the bytes graded (control bytes, quotes, invalid
// UTF-8), the three forms read back field by field, and the platforms'
// scripts (lms/) run on folders laid out as PrairieLearn and Gradescope lay
// them out, with a right, a wrong and an unreadable answer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "eredmeny.h"
#include "futtat.h"
#include "json_olvas.h"
#include "szoveg.h"

namespace fs = std::filesystem;

namespace {

// A parse failure is recorded without ending the test, with the reader's message and the whole
// text, and j is returned as the reader left it. Checks on its fields may then fail too, so the
// first failure reported is the one to look at.
jelem olvasva(const std::string& s) {
  jelem j;
  std::string hiba;
  EXPECT_TRUE(json_olvas(s, j, hiba)) << hiba << "\n" << s;
  return j;
}

// --- JSON strings ---

struct szoveg_eset {
  const char* nev;
  // Raw bytes as handed to json_szoveg. They equal vissza when they are valid UTF-8; otherwise
  // vissza holds their conversion.
  std::string be;
  std::string json;    // as written
  std::string vissza;  // as a parser reads it back
};

TEST(JsonSzoveg, EscapesAndReadsBack) {
  // A sequence that is not valid UTF-8 is converted byte by byte, not dropped or replaced: C3
  // before the letter A becomes the two bytes C4 82, and the A stays. The row with a NUL gives its
  // length, 4, because a plain literal would end at the NUL.
  const szoveg_eset esetek[] = {
      // main paths
      {"plain", "KULCSOK", "\"KULCSOK\"", "KULCSOK"},
      {"empty", "", "\"\"", ""},
      {"quote and backslash", "a \"b\" \\c", "\"a \\\"b\\\" \\\\c\"", "a \"b\" \\c"},
      {"line ends and tab", "a\nb\r\tc", "\"a\\nb\\r\\tc\"", "a\nb\r\tc"},
      {"escape, bell, NUL, DEL", std::string("\x1b\x07\0\x7f", 4), "\"\\u001b\\u0007\\u0000\\u007f\"",
       std::string("\x1b\x07\0\x7f", 4)},
      {"valid UTF-8 stays", "\xc3\xa9rt\xc3\xa9k \xe2\x86\x92 \xf0\x9f\x98\x80", "\"\xc3\xa9rt\xc3\xa9k \xe2\x86\x92 \xf0\x9f\x98\x80\"",
       "\xc3\xa9rt\xc3\xa9k \xe2\x86\x92 \xf0\x9f\x98\x80"},
      // bytes that are not UTF-8: read as Windows-1250
      {"Windows-1250 letters", "\xe9rt\xe9k \xf5", "\"\xc3\xa9rt\xc3\xa9k \xc5\x91\"", "\xc3\xa9rt\xc3\xa9k \xc5\x91"},
      {"lead byte cut short", "\xc3" "A", "\"\xc4\x82" "A\"", "\xc4\x82" "A"},
      {"lead byte at the end", "A\xe2\x86", "\"A\xc3\xa2\xe2\x80\xa0\"", "A\xc3\xa2\xe2\x80\xa0"},
      {"overlong NUL", "\xc0\x80", "\"\xc5\x94\xe2\x82\xac\"", "\xc5\x94\xe2\x82\xac"},
      {"surrogate", "\xed\xa0\x80", "\"\xc3\xad\xc2\xa0\xe2\x82\xac\"", "\xc3\xad\xc2\xa0\xe2\x82\xac"},
      {"overlong three bytes", "\xe0\x80\x80", "\"\xc5\x95\xe2\x82\xac\xe2\x82\xac\"", "\xc5\x95\xe2\x82\xac\xe2\x82\xac"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\"\xc3\xb4\xc2\x90\xe2\x82\xac\xe2\x82\xac\"",
       "\xc3\xb4\xc2\x90\xe2\x82\xac\xe2\x82\xac"},
  };
  for (const szoveg_eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const std::string j = json_szoveg(e.be);
    // The exact text is compared first, then read back. The second check guards the table itself:
    // an expected text that is not JSON would pass the first one alone.
    EXPECT_EQ(j, e.json);
    EXPECT_EQ(olvasva(j).s, e.vissza);
  }
}

// The reader itself refuses what the standard refuses: a check of the checks.
TEST(JsonOlvas, RefusesInvalidJson) {
  const std::pair<const char*, std::string> rossz[] = {
      {"raw control byte", "\"a\x01\""},     {"invalid UTF-8", "\"\xe9\""},
      {"lone surrogate", "\"\\ud800\""},    {"trailing comma", "[1,]"},
      {"encoded surrogate", "\"\xed\xa0\x80\""}, {"overlong", "\"\xe0\x80\x80\""},
      {"leading zero", "01"},                {"text after", "{} x"},
      {"single quotes", "'a'"},             {"unterminated", "\"abc"},
  };
  for (const auto& [nev, s] : rossz) {
    SCOPED_TRACE(nev);
    jelem j;
    std::string hiba;
    // The refusal alone is checked; the wording of hiba is left free.
    EXPECT_FALSE(json_olvas(s, j, hiba));
  }
}

// --- the three forms ---

pontozott teny_(const char* kulcs, int allapot, const std::string& ok = "") {
  pontozott t;
  t.kulcs = kulcs;
  // The shown name starts out equal to the key. The Gradescope test overwrites it, which shows
  // that its form prints nev and not kulcs.
  t.nev = kulcs;
  t.allapot = allapot;
  t.ok = ok;
  // State 1 is right and earns the point; 2 is wrong and 0 is missing, both without points. The
  // JSON test relies on this numbering for its verdict words.
  t.pont = allapot == 1 ? 1 : 0;
  return t;
}

// An answer with a right, a wrong and a missing fact; its reason holds an
// escape byte, a quote and a Windows-1250 byte, as a student's names may.
ertekeles harom_teny() {
  ertekeles e;
  e.fajl = "v\xe9.txt";
  e.ertekelt = true;
  e.tenyek = {teny_("ITELET", 1), teny_("KULCSOK", 2, "{A\x1b\xe9} \"nem\" kulcs"), teny_("RESZSEMA 1", 0)};
  // The totals are set by hand and must agree with the three facts above: one right out of three.
  // Nothing here adds them up.
  e.pont = 1;
  e.osszes = 3;
  return e;
}

ertekeles olvashatatlan() {
  // Neither ertekelt nor pont is set, so the tests rely on their defaults: not graded, and 0
  // points. The 9 in osszes shows that the maximum is reported even when there are no facts to
  // sum.
  ertekeles e;
  e.fajl = "v.txt";
  e.hiba = "a(z) v.txt fajl 3. soraban ismeretlen kulcsszo: \"KULCS\"";
  e.osszes = 9;
  return e;
}

class Eredmeny : public ::testing::Test {
 protected:
  // The language is shared by all tests in the process, and the Gradescope test switches it to
  // English. Setting it before each test of this fixture keeps their results independent of the
  // order they run in.
  void SetUp() override { nyelve = nyelv::konzol; }
};

TEST_F(Eredmeny, JsonHoldsEveryFactAndTheScore) {
  const jelem j = olvasva(eredmeny_json("be.txt", {harom_teny(), olvashatatlan()}));
  EXPECT_EQ(j["format"].s, "veszt-eredmeny");
  EXPECT_EQ(j["version"].d, 1);
  EXPECT_EQ(j["exercise"].s, "be.txt");
  // An ASSERT, because the lines below index into the list and would read past its end if an
  // answer were missing.
  ASSERT_EQ(j["answers"].elemek.size(), 2u);
  const jelem& a = j["answers"].elemek[0];
  EXPECT_EQ(a["file"].s, "v\xc3\xa9.txt");
  EXPECT_TRUE(a["graded"].b);
  // A graded answer has no error key at all, rather than an empty one.
  EXPECT_FALSE(a.van("error"));
  EXPECT_EQ(a["score"].d, 1);
  EXPECT_EQ(a["max_score"].d, 3);
  ASSERT_EQ(a["facts"].elemek.size(), 3u);
  // In the order of harom_teny's facts, whose states are 1, 2, 0.
  const char* itelet[] = {"right", "wrong", "missing"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const jelem& f = a["facts"].elemek[i];
    EXPECT_EQ(f["verdict"].s, itelet[i]);
    EXPECT_EQ(f["points"].d, i == 0 ? 1 : 0);
    EXPECT_EQ(f["max_points"].d, 1);
  }
  EXPECT_EQ(a["facts"].elemek[1]["key"].s, "KULCSOK");
  EXPECT_EQ(a["facts"].elemek[1]["reason"].s, "{A\x1b\xc3\xa9} \"nem\" kulcs");
  EXPECT_EQ(a["facts"].elemek[0]["reason"].s, "");
  const jelem& b = j["answers"].elemek[1];
  EXPECT_FALSE(b["graded"].b);
  EXPECT_EQ(b["error"].s, olvashatatlan().hiba);
  EXPECT_EQ(b["score"].d, 0);
  EXPECT_EQ(b["max_score"].d, 9);
  EXPECT_TRUE(b["facts"].elemek.empty());
  // No answer at all still makes a document.
  EXPECT_TRUE(olvasva(eredmeny_json("be.txt", {}))["answers"].elemek.empty());
}

TEST_F(Eredmeny, PrairieLearnScoresFromZeroToOne) {
  const jelem j = olvasva(eredmeny_prairielearn(harom_teny()));
  EXPECT_TRUE(j["gradable"].b);
  // The type is checked apart from the value: the score must be a JSON number, not a string of
  // digits.
  EXPECT_EQ(j["score"].tipus, jelem::szam);
  // The tolerance allows for six written decimals: 1/3 is written as 0.333333, about 0.00000033
  // too low.
  EXPECT_NEAR(j["score"].d, 1.0 / 3, 1e-6);
  EXPECT_EQ(j["message"].s, "PONTSZAM: 1/3");
  // In this text, meant for display, the escape byte is spelled out as the four characters \x1B.
  // The message of the single test below keeps the real byte, as the JSON form does.
  EXPECT_EQ(j["output"].s, "v\xc3\xa9.txt\nITELET: HELYES\nKULCSOK: HIBAS: {A\\x1B\xc3\xa9} \"nem\" kulcs\n"
                           "RESZSEMA 1: HIANYZIK\nPONTSZAM: 1/3\n");
  ASSERT_EQ(j["tests"].elemek.size(), 3u);
  const jelem& t = j["tests"].elemek[1];
  EXPECT_EQ(t["name"].s, "KULCSOK");
  EXPECT_EQ(t["points"].d, 0);
  EXPECT_EQ(t["max_points"].d, 1);
  EXPECT_EQ(t["message"].s, "HIBAS: {A\x1b\xc3\xa9} \"nem\" kulcs");
  EXPECT_EQ(j["tests"].elemek[0]["message"].s, "HELYES");

  // An unreadable answer is marked as not gradable and gives its reason, so it is not mistaken for
  // a graded 0.
  const jelem n = olvasva(eredmeny_prairielearn(olvashatatlan()));
  EXPECT_FALSE(n["gradable"].b);
  EXPECT_EQ(n["message"].s, olvashatatlan().hiba);
}

TEST_F(Eredmeny, PrairieLearnScoreIsADecimalFraction) {
  const std::pair<int, int> esetek[] = {{0, 9}, {9, 9}, {3, 4}, {2, 3}, {1, 7}};
  const char* vart[] = {"0", "1", "0.75", "0.666667", "0.142857"};
  // Only the totals change here while the facts stay the same, so the score has to come from pont
  // and osszes. The raw text is searched because a parser would hide how the number is written:
  // 3/4 has no trailing zeros and 2/3 is rounded up to 0.666667. The comma and line end in the
  // pattern keep "0" from matching the start of "0.75".
  for (std::size_t i = 0; i < std::size(esetek); ++i) {
    SCOPED_TRACE(vart[i]);
    ertekeles e = harom_teny();
    e.pont = esetek[i].first;
    e.osszes = esetek[i].second;
    const std::string s = eredmeny_prairielearn(e);
    EXPECT_NE(s.find(std::string("\"score\": ") + vart[i] + ",\n"), std::string::npos) << s;
  }
}

TEST_F(Eredmeny, GradescopeScoresInPointsInTheRunsLanguage) {
  // The form's own words follow this setting, so HELYES becomes RIGHT and PONTSZAM becomes SCORE.
  // The name of a fact is taken from the fact as it is, hence the change to nev below.
  nyelve = nyelv::angol;
  ertekeles e = harom_teny();
  e.tenyek[0].nev = "VERDICT";
  const jelem j = olvasva(eredmeny_gradescope(e));
  EXPECT_EQ(j["score"].d, 1);
  ASSERT_EQ(j["tests"].elemek.size(), 3u);
  EXPECT_EQ(j["tests"].elemek[0]["name"].s, "VERDICT");
  EXPECT_EQ(j["tests"].elemek[0]["score"].d, 1);
  EXPECT_EQ(j["tests"].elemek[0]["max_score"].d, 1);
  EXPECT_EQ(j["tests"].elemek[0]["output"].s, "RIGHT");
  EXPECT_EQ(j["tests"].elemek[2]["output"].s, "MISSING");
  EXPECT_NE(j["output"].s.find("SCORE: 1/3\n"), std::string::npos);

  const jelem n = olvasva(eredmeny_gradescope(olvashatatlan()));
  // Here an unreadable answer is scored 0 with the reason as its output, where the PrairieLearn
  // form sets gradable to false.
  EXPECT_EQ(n["score"].d, 0);
  EXPECT_EQ(n["output"].s, olvashatatlan().hiba);
  EXPECT_TRUE(n["tests"].elemek.empty());
}

TEST_F(Eredmeny, FormNamesAreReadInAnyCase) {
  const std::pair<const char*, eredmeny_alak> jo[] = {
      {"json", eredmeny_alak::json}, {"PrairieLearn", eredmeny_alak::prairielearn},
      {"GRADESCOPE", eredmeny_alak::gradescope}};
  for (const auto& [nev, alak] : jo) {
    SCOPED_TRACE(nev);
    // Starts from a value that no row expects, so a call that returned true without setting a
    // would be caught.
    eredmeny_alak a = eredmeny_alak::sorok;
    EXPECT_TRUE(eredmeny_alak_olvas(nev, a));
    EXPECT_EQ(a, alak);
  }
  // The name of the default form, sorok, is refused like an unknown one, and a trailing space is
  // not trimmed.
  for (const char* nev : {"", "xml", "sorok", "json "}) {
    SCOPED_TRACE(nev);
    eredmeny_alak a = eredmeny_alak::sorok;
    EXPECT_FALSE(eredmeny_alak_olvas(nev, a));
  }
}

#ifndef _WIN32
// --- the platforms' scripts on their folders ---

std::string eset(const std::string& mappa, const std::string& fajl) {
  return beolvas_fajl(std::string(VESZT_ESETEK) + "/" + mappa + "/" + fajl);
}

// A shell word: the test's own paths, quoted as the scripts quote theirs.
std::string szo(const std::string& s) {
  std::string q = "'";
  // Inside single quotes a shell takes everything literally, line feeds and $ included, except the
  // single quote itself. That one closes the quotes, adds an escaped quote and opens them again:
  // it's becomes 'it'\''s'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs script (under lms/) in folder mappa with the given variable naming the
// platform's root folder; returns its exit status.
int futtat_szkript(const std::string& szkript, const std::string& valtozo, const std::string& mappa) {
  // VESZT hands the script the program under test. Setting VESZT_NYELV here overrides whatever the
  // tester's own environment holds, so that the Hungarian words checked below do not depend on it.
  const std::string parancs = "cd " + szo(mappa) + " && env " + valtozo + "=" + szo(mappa) + " VESZT=" + szo(program()) +
                              " VESZT_NYELV= " + szo(std::string(VESZT_LMS) + "/" + szkript) + " >/dev/null 2>&1";
  const int k = std::system(parancs.c_str());
  // std::system returns a wait status, whose exit code has a meaning only after a normal exit. An
  // end by a signal gives -1, which no script can return.
  return WIFEXITED(k) ? WEXITSTATUS(k) : -1;
}

struct platform_eset {
  const char* nev;
  std::string valasz;  // the student's file
  // Empty when nothing is submitted.
  std::string fajlnev;
  // False for an answer that gets a reason instead of facts; the tests then check the message and
  // skip the list of facts.
  bool ertekelheto;
  int pont;  // of 9
};

std::vector<platform_eset> platform_esetek() {
  // The wrong answer earns 0 but is still gradable, which keeps a bad answer apart from one that
  // could not be read.
  return {
      {"right", eset("ellenoriz_angol_valaszok", "right.txt"), "valasz.txt", true, 9},
      {"wrong", eset("ellenoriz_angol_valaszok", "wrong.txt"), "valasz.txt", true, 0},
      {"unreadable", eset("ellenoriz_olvashatatlan", "rossz.txt"), "valasz.txt", false, 0},
  };
}

TEST(PrairieLearn, EntrypointGradesTheStudentsFile) {
  for (const platform_eset& e : platform_esetek()) {
    SCOPED_TRACE(e.nev);
    const std::string m = uj_mappa(std::string("pl-") + e.nev);
    fs::create_directories(m + "/tests");
    fs::create_directories(m + "/student");
    fs::create_directories(m + "/data");
    kiir_fajl(m + "/tests/feladat.txt", eset("ellenoriz_angol_valaszok", "be.txt"));
    kiir_fajl(m + "/student/" + e.fajlnev, e.valasz);
    // The status is 0 for the unreadable answer too: the refusal is told in results.json, and a
    // failing status is left for a broken question.
    EXPECT_EQ(futtat_szkript("prairielearn/ertekel", "VESZT_GRADE", m), 0);
    const jelem j = olvasva(beolvas_fajl(m + "/results/results.json"));
    EXPECT_EQ(j["gradable"].b, e.ertekelheto);
    if (!e.ertekelheto) {
      EXPECT_NE(j["message"].s.find("KULCS"), std::string::npos) << j["message"].s;
      continue;
    }
    EXPECT_NEAR(j["score"].d, e.pont / 9.0, 1e-6);
    ASSERT_EQ(j["tests"].elemek.size(), 9u);
    EXPECT_EQ(j["tests"].elemek[1]["name"].s, "LEPESEK");
    // rfind with position 0 tests for a prefix. The choice of text covers scores of 9 and 0 only;
    // a partly right case would need its own expected message.
    EXPECT_EQ(j["tests"].elemek[1]["message"].s.rfind(e.pont == 9 ? "HELYES" : "HIBAS: a 3. tablazat", 0), 0u)
        << j["tests"].elemek[1]["message"].s;
  }
}

TEST(PrairieLearn, QuestionsSettingsAndSharedExercise) {
  const std::string m = uj_mappa("pl-beallitas");
  fs::create_directories(m + "/tests");
  fs::create_directories(m + "/serverFilesCourse/veszt");
  fs::create_directories(m + "/student");
  // The exercise lies in the course's shared folder and tests/ has none, so the script has to find
  // it there.
  kiir_fajl(m + "/serverFilesCourse/veszt/feladat.txt", eset("ellenoriz_angol_valaszok", "be.txt"));
  kiir_fajl(m + "/tests/kerdesek.txt", "ITELET,KULCSOK\n");
  kiir_fajl(m + "/student/valasz.txt", eset("ellenoriz_angol_valaszok", "right.txt"));
  EXPECT_EQ(futtat_szkript("prairielearn/ertekel", "VESZT_GRADE", m), 0);
  const jelem j = olvasva(beolvas_fajl(m + "/results/results.json"));
  ASSERT_EQ(j["tests"].elemek.size(), 2u);
  EXPECT_EQ(j["tests"].elemek[1]["name"].s, "KULCSOK");
  // The score is relative to the questions asked: two right facts of two give 1, not 2/9.
  EXPECT_EQ(j["score"].d, 1);
}

TEST(PrairieLearn, NoResultsForABrokenQuestion) {
  // No exercise: the staff must see a failed job, not a student graded 0.
  const std::string m = uj_mappa("pl-nincs-feladat");
  fs::create_directories(m + "/student");
  kiir_fajl(m + "/student/valasz.txt", eset("ellenoriz_angol_valaszok", "right.txt"));
  // Any non-zero status will do. The student's answer is in place and right, so the missing
  // exercise is the one thing wrong.
  EXPECT_NE(futtat_szkript("prairielearn/ertekel", "VESZT_GRADE", m), 0);
  EXPECT_FALSE(fs::exists(m + "/results/results.json"));
  EXPECT_FALSE(fs::exists(m + "/results/results.json.uj"));
}

TEST(Gradescope, RunAutograderGradesTheSubmission) {
  std::vector<platform_eset> esetek = platform_esetek();
  // A file of any other name, when it is the only one; a name made to break
  // a shell command that pasted it in.
  const std::string gonosz = "$(touch pwned); x\"'`touch pwned2`\n\xe9.txt";
  esetek.push_back({"hostile name", eset("ellenoriz_angol_valaszok", "right.txt"), gonosz, true, 9});
  esetek.push_back({"no file", "", "", false, 0});
  for (const platform_eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The folder name comes from the case's name, except that one starting with h becomes
    // "gonosz". Another case starting with h would get the same folder name.
    const std::string m = uj_mappa(std::string("gs-") + (e.nev[0] == 'h' ? "gonosz" : e.nev));
    fs::create_directories(m + "/source");
    fs::create_directories(m + "/submission");
    kiir_fajl(m + "/source/feladat.txt", eset("ellenoriz_angol_valaszok", "be.txt"));
    if (!e.fajlnev.empty()) kiir_fajl(m + "/submission/" + e.fajlnev, e.valasz);
    // source/ holds the exercise alone, so setup has to fail. The autograder can still run after
    // it because futtat_szkript names the program in VESZT.
    EXPECT_EQ(futtat_szkript("gradescope/setup.sh", "VESZT_AUTOGRADER", m), 1);  // neither program nor sources
    EXPECT_EQ(futtat_szkript("gradescope/run_autograder", "VESZT_AUTOGRADER", m), 0);
    // Both scripts are started in m, so a shell that evaluated the file's name there would leave
    // these files behind.
    EXPECT_FALSE(fs::exists(m + "/pwned"));
    EXPECT_FALSE(fs::exists(m + "/pwned2"));
    const jelem j = olvasva(beolvas_fajl(m + "/results/results.json"));
    // Checked before the split below, so the unreadable and the absent answer must both have a
    // score of 0 in the results.
    EXPECT_EQ(j["score"].d, e.pont);
    if (!e.ertekelheto) {
      EXPECT_TRUE(j["tests"].elemek.empty());
      // With no file submitted the message has to name the file that was expected; for the
      // unreadable answer it has to quote the keyword.
      EXPECT_NE(j["output"].s.find(e.fajlnev.empty() ? "valasz.txt" : "KULCS"), std::string::npos) << j["output"].s;
      continue;
    }
    ASSERT_EQ(j["tests"].elemek.size(), 9u);
    // The maxima of the single tests must add up to the 9 points that the score is out of.
    double osszes = 0;
    for (const jelem& t : j["tests"].elemek) osszes += t["max_score"].d;
    EXPECT_EQ(osszes, 9);
    if (e.fajlnev == gonosz) {
      // The name's line feed spelled out, its Windows-1250 byte read as such.
      EXPECT_NE(j["output"].s.find("/submission/$(touch pwned); x\"'`touch pwned2`\\x0A\xc3\xa9.txt\n"), std::string::npos)
          << j["output"].s;
    }
  }
}

TEST(Gradescope, SetupLeavesAShippedProgramAlone) {
  const std::string m = uj_mappa("gs-setup");
  fs::create_directories(m + "/source");
  fs::copy_file(program(), m + "/source/veszt");
  EXPECT_EQ(futtat_szkript("gradescope/setup.sh", "VESZT_AUTOGRADER", m), 0);
  // Compared byte for byte: setup must accept the program it finds, neither rebuilding nor
  // replacing it.
  EXPECT_EQ(beolvas_fajl(m + "/source/veszt"), beolvas_fajl(program()));
}
#endif

}  // namespace
