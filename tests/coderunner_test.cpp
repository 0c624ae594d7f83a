// CodeRunner questions (--coderunner), run as CodeRunner runs them: each
// question's template read from the Moodle XML, its Twig placeholders
// rendered as CodeRunner renders them (the 'py' escaper: a backslash before
// every backslash and double quote), the program run by python3 in a folder
// that holds the question's support files, and its output read as the
// combinator template grader's JSON.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "futtat.h"
#include "json_olvas.h"

namespace fs = std::filesystem;

namespace {

// The text of an element as XML gives it: CDATA sections joined, entities read.
std::string xml_szoveg(const std::string& s) {
  std::string r;
  if (s.find("<![CDATA[") != std::string::npos) {
    for (std::size_t i = s.find("<![CDATA["); i != std::string::npos; i = s.find("<![CDATA[", i)) {
      const std::size_t v = s.find("]]>", i);
      r += s.substr(i + 9, v - i - 9);
      i = v + 3;
    }
    return r;
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::pair<const char*, char> egyedek[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&amp;", '&'}};
    bool volt = false;
    for (const auto& [e, c] : egyedek)
      if (s.compare(i, std::strlen(e), e) == 0) {
        r += c;
        i += std::strlen(e) - 1;
        volt = true;
        break;
      }
    if (!volt) r += s[i];
  }
  return r;
}

std::string elem(const std::string& xml, const std::string& cimke) {
  const std::size_t a = xml.find("<" + cimke + ">");
  if (a == std::string::npos) return "";
  const std::size_t b = xml.find("</" + cimke + ">", a);
  return xml_szoveg(xml.substr(a + cimke.size() + 2, b - a - cimke.size() - 2));
}

std::string base64_ki(const std::string& s) {
  std::string r;
  unsigned long v = 0;
  int db = 0;
  for (char c : s) {
    int x = -1;
    if (c >= 'A' && c <= 'Z') x = c - 'A';
    else if (c >= 'a' && c <= 'z') x = c - 'a' + 26;
    else if (c >= '0' && c <= '9') x = c - '0' + 52;
    else if (c == '+') x = 62;
    else if (c == '/') x = 63;
    if (x < 0) continue;
    v = v << 6 | static_cast<unsigned long>(x);
    if ((db += 6) >= 8) {
      db -= 8;
      r += static_cast<char>((v >> db) & 0xFF);
    }
  }
  return r;
}

struct kerdes {
  std::string sablon, valasz, parameterek, tamogato;  // the support file "veszt", "" when there is none
  std::string szoveg;
};

std::vector<kerdes> kerdesek(const std::string& xml) {
  std::vector<kerdes> v;
  const std::string eleje = "<question type=\"coderunner\">";
  for (std::size_t i = xml.find(eleje); i != std::string::npos; i = xml.find(eleje, i + 1)) {
    const std::string q = xml.substr(i, xml.find("</question>", i) - i);
    kerdes k;
    k.sablon = elem(q, "template");
    k.valasz = elem(q, "answer");
    k.parameterek = elem(q, "templateparams");
    k.szoveg = elem(q.substr(q.find("<questiontext")), "text");
    const std::string f = "<file name=\"veszt\" path=\"/\" encoding=\"base64\">";
    const std::size_t h = q.find(f);
    if (h != std::string::npos) k.tamogato = base64_ki(q.substr(h + f.size(), q.find("</file>", h) - h - f.size()));
    EXPECT_EQ(elem(q, "grader"), "TemplateGrader");
    EXPECT_EQ(elem(q, "iscombinatortemplate"), "1");
    v.push_back(k);
  }
  return v;
}

// CodeRunner's 'py' escaper.
std::string py(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '\\' || c == '"') r += '\\';
    r += c;
  }
  return r;
}

void cserel(std::string& s, const std::string& mit, const std::string& mire) {
  const std::size_t i = s.find(mit);
  ASSERT_NE(i, std::string::npos) << mit;
  s.replace(i, mit.size(), mire);
}

// The template rendered with an answer and the question's parameters (veszt
// as the parameter says unless utvonal is given), run by python3 in the empty
// folder m with the support file; its output read as JSON.
jelem futtat_sablon(const kerdes& k, const std::string& valasz, const std::string& m,
                    const std::string* utvonal = nullptr) {
  jelem p, j;
  std::string hiba;
  EXPECT_TRUE(json_olvas(k.parameterek, p, hiba)) << hiba;
  std::string prog = k.sablon;
  cserel(prog, "{{ STUDENT_ANSWER | e('py') }}", py(valasz));
  cserel(prog, "{{ QUESTION.parameters.veszt | e('py') }}", py(utvonal != nullptr ? *utvonal : p["veszt"].s));
  // Nothing else for Twig to do: the rendering above is all CodeRunner's.
  for (const char* t : {"{{", "{%", "{#"}) EXPECT_EQ(prog.find(t), std::string::npos) << t;
  kiir_fajl(m + "/prog.py", prog);
  if (!k.tamogato.empty()) kiir_fajl(m + "/veszt", k.tamogato);
  const std::string parancs = "cd '" + m + "' && '" VESZT_PYTHON3 "' prog.py >ki.json 2>hiba.txt";
  EXPECT_EQ(std::system(parancs.c_str()), 0) << beolvas_fajl(m + "/hiba.txt");
  const std::string ki = beolvas_fajl(m + "/ki.json");
  EXPECT_TRUE(json_olvas(ki, j, hiba)) << hiba << "\n" << ki;
  return j;
}

std::string fixture(const std::string& nev) { return beolvas_fajl(std::string(VESZT_MUNKALAP) + "/" + nev); }

std::string kerdesfajl(const std::string& m, const std::string& argumentumok) {
  const futas_eredmeny f = futtat(m, argumentumok);
  EXPECT_EQ(f.kod, 0) << f.hiba;
  return beolvas_fajl(m + "/k.xml");
}

TEST(CodeRunner, GradesAPastedChaseAsCodeRunnerRunsTheTemplate) {
  const std::string m = uj_mappa("coderunner");
  kiir_fajl(m + "/feladat.txt", fixture("angol/feladat.txt"));
  const std::vector<kerdes> k =
      kerdesek(kerdesfajl(m, "--coderunner-program '" + program() + "' --coderunner feladat.txt k.xml"));
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0].tamogato, beolvas_fajl(program()));  // the program itself, byte for byte
  EXPECT_NE(k[0].szoveg.find("<pre>"), std::string::npos);

  const std::string jo = fixture("angol/beadasok/Kiss Anna_2100_assignsubmission_file/valasz.txt");
  std::string rossz_lepes = jo;
  // Step 1 equates a cell no dependency equates.
  const std::size_t lepes = rossz_lepes.find("AFTER STEP 1:");
  const std::size_t sor = rossz_lepes.find("r, 2, 0, 2, 0, 2,", lepes);
  ASSERT_NE(sor, std::string::npos);
  rossz_lepes.replace(sor, 18, "r, 0, 0, 2, 0, 2,");
  // Quotes, backslashes, a triple quote and Python that would run if the
  // answer ever became code: it stays the answer's bytes, refused as such.
  const std::string ellenseges =
      "\"\"\"\nimport os; os.system('touch BETORES'); open('BETORES2', 'w')\n\\\"\"\"\\\\\"\"\" + '''\n"
      "KULCSOK: \"\"\"); __import__('os').system('touch BETORES3') #\n";
  struct eset {
    const char* nev;
    std::string valasz;
    double tort_min, tort_max;
    const char* szoveg;  // in a false row's verdict, or in the prologue when there is no table
  };
  const eset esetek[] = {
      {"right", jo, 1, 1, nullptr},
      {"answer key", k[0].valasz, 1, 1, nullptr},
      {"wrong step", rossz_lepes, 0.1, 0.99, "HIBAS: a 3. tablazat 2. soranak A oszlopa (2 -> 0): egyik fuggoseg sem indokolja"},
      {"not an answer", "hello\n", 0, 0, "valasz.txt"},
      {"hostile", ellenseges, 0, 0, "valasz.txt"},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const std::string futas = uj_mappa("coderunner-futas");
    const jelem j = futtat_sablon(k[0], e.valasz, futas);
    ASSERT_EQ(j.tipus, jelem::objektum);
    EXPECT_GE(j["fraction"].d, e.tort_min);
    EXPECT_LE(j["fraction"].d, e.tort_max);
    for (const auto& [nev, ertek] : j.tagok) {
      const bool ismert = nev == "fraction" || nev == "prologuehtml" || nev == "testresults";
      EXPECT_TRUE(ismert) << nev;  // CodeRunner refuses a field it does not know
    }
    if (e.szoveg == nullptr) continue;
    std::string hol = j["prologuehtml"].s;
    if (j.van("testresults")) {
      const jelem& t = j["testresults"];
      ASSERT_GE(t.elemek.size(), 2u);
      EXPECT_EQ(t.elemek[0].elemek[0].s, "iscorrect");
      hol.clear();
      for (std::size_t r = 1; r < t.elemek.size(); ++r)
        if (!t.elemek[r].elemek[0].b) hol += t.elemek[r].elemek[2].s + "\n";
    }
    EXPECT_NE(hol.find(e.szoveg), std::string::npos) << hol;
    for (const char* b : {"BETORES", "BETORES2", "BETORES3"}) EXPECT_FALSE(fs::exists(futas + "/" + b)) << b;
  }
}

TEST(CodeRunner, VariantsOfTheExerciseGeneratorWithTheirKeys) {
  // --feladat --coderunner N: each question's answer key gets full marks, with
  // veszt as the support file or at the path the template parameter names.
  const std::string m = uj_mappa("coderunner-valtozatok");
  const std::vector<kerdes> k = kerdesek(
      kerdesfajl(m, "--feladat --coderunner 2 --mag 7 --attributumok 4 --coderunner-program '" + program() + "' k.xml"));
  ASSERT_EQ(k.size(), 2u);
  EXPECT_NE(k[0].valasz, k[1].valasz);
  for (const kerdes& q : k) EXPECT_EQ(futtat_sablon(q, q.valasz, uj_mappa("coderunner-kulcs"))["fraction"].d, 1);
  const std::vector<kerdes> utas = kerdesek(kerdesfajl(m, "--feladat --coderunner 1 --mag 7 --attributumok 4 k.xml"));
  ASSERT_EQ(utas.size(), 1u);
  EXPECT_TRUE(utas[0].tamogato.empty());
  const std::string p = program();
  EXPECT_EQ(futtat_sablon(utas[0], k[0].valasz, uj_mappa("coderunner-utvonal"), &p)["fraction"].d, 1);
}

TEST(CodeRunner, RefusesWhatItCannotMake) {
  struct eset {
    const char* nev;
    std::string argumentumok;
    const char* uzenet;
  };
  const eset esetek[] = {
      {"one name", "--coderunner k.xml", "legalabb egy feladat"},
      {"questions over the exercise", "--coderunner feladat.txt feladat.txt", "egyben feladat"},
      {"no such exercise", "--coderunner nincs.txt k.xml", "nincs.txt fajl nem olvashato"},
      {"no such program", "--coderunner-program nincs --coderunner feladat.txt k.xml", "nincs fajl nem olvashato"},
      {"program without --coderunner", "--coderunner-program x --ellenoriz feladat.txt v.txt", "--coderunner-program"},
      {"with --moodle", "--feladat --coderunner 2 --moodle 2 k.xml", "--moodle"},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const std::string m = uj_mappa("coderunner-rossz");
    kiir_fajl(m + "/feladat.txt", fixture("angol/feladat.txt"));
    const futas_eredmeny f = futtat(m, e.argumentumok);
    EXPECT_EQ(f.kod, 1);
    EXPECT_NE(f.hiba.find(e.uzenet), std::string::npos) << f.hiba;
    EXPECT_FALSE(fs::exists(m + "/k.xml"));
  }
}

}  // namespace
