// CodeRunner questions. CodeRunner (a Moodle question type) expands a
// question's template with Twig, runs it on its Jobe server in a folder that
// holds the question's support files, and, for a combinator template grader,
// reads one JSON object from its output: fraction (0-1), prologuehtml,
// testresults (a table whose first row names the columns; "iscorrect" shows
// as a tick or a cross), epiloguehtml. The answer reaches the program only as
// the contents of a Python string: CodeRunner's 'py' escaper doubles every
// backslash and puts one before every double quote, so no text of the
// student's can end the triple-quoted string it stands in.
#include "coderunner.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "ellenoriz.h"
#include "eredmeny.h"
#include "fajl.h"
#include "kimenet.h"
#include "munkalap.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

// How long the grader lets veszt run, in seconds: a classroom exercise is graded in milliseconds.
constexpr int idokorlat = 20;

// The question's texts are shown to students as they stand: Hungarian with accents, or English.
std::string kszoveg(szk kulcs, std::initializer_list<ertek> ertekek = {}) {
  return uzenet(nyelve == nyelv::angol ? nyelv::angol : nyelv::magyar, kulcs, ertekek);
}

// An element's text as Moodle's export writes it: in CDATA when it holds
// markup characters, a "]]>" in it split across two sections.
std::string cdata(const std::string& s) {
  if (s.find_first_of("<>&") == std::string::npos) return s;
  std::string r = "<![CDATA[";
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 3, "]]>") == 0) {
      r += "]]]]><![CDATA[>";
      i += 2;
      continue;
    }
    r += s[i];
  }
  return r + "]]>";
}

// The program of --coderunner-program, or "" when it is not given.
bool program_olvas(const std::string& nev, std::string& program, std::string& hiba) {
  program.clear();
  return nev.empty() || nyers_olvas(nev, program, hiba);
}

// The template, with @FELADAT@ (the exercise in base64), @NYELV@ (veszt's
// --nyelv), @SZOVEGEK@ (the texts, a Python dict) and @IDOKORLAT@ to fill.
// Twig reads every "{{", "{%" and "{#" in it: the Python below has none but
// the answer's and the parameter's.
const char* const sablon = R"py(# veszt grades the pasted answer: its chase step by step and the facts of the exercise.
import base64
import html
import json
import os
import shutil
import subprocess
import sys
import tempfile

VALASZ = """{{ STUDENT_ANSWER | e('py') }}"""
PROGRAM = "{{ QUESTION.parameters.veszt | e('py') }}"
FELADAT = base64.b64decode("@FELADAT@")
NYELV = "@NYELV@"
IDOKORLAT = @IDOKORLAT@
SZOVEG = @SZOVEGEK@


def vege(tort, elotte, sorok=None):
    eredmeny = dict(fraction=tort, prologuehtml=elotte)
    if sorok is not None:
        eredmeny["testresults"] = [["iscorrect", SZOVEG["teny"], SZOVEG["itelet"]]] + sorok
    print(json.dumps(eredmeny))
    sys.exit(0)


munka = tempfile.mkdtemp()
with open(os.path.join(munka, "feladat.txt"), "wb") as f:
    f.write(FELADAT)
with open(os.path.join(munka, "valasz.txt"), "wb") as f:
    f.write(VALASZ.encode("utf-8", "surrogatepass"))
program = PROGRAM
if program == "":
    # The support file, copied: the files Jobe writes need not be the run's to make executable.
    program = os.path.join(munka, "veszt")
    shutil.copyfile("veszt", program)
    os.chmod(program, 0o700)
try:
    # An argument list, no shell: the names are the program's, the answer is only a file's bytes.
    futas = subprocess.run([program, "--nyelv", NYELV, "--ellenoriz", "--eredmeny", "json", "feladat.txt", "valasz.txt"],
                           cwd=munka, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           timeout=IDOKORLAT)
except subprocess.TimeoutExpired:
    vege(0, "<p>" + html.escape(SZOVEG["ido"]) + "</p>")
except OSError as hiba:
    vege(0, "<p>" + html.escape(SZOVEG["indul"] + " " + str(hiba)) + "</p>")
try:
    valasz = json.loads(futas.stdout.decode("utf-8"))["answers"][0]
except (ValueError, KeyError, IndexError):
    vege(0, "<p>" + html.escape(SZOVEG["nincs"]) + "</p><pre>" + html.escape(futas.stderr.decode("utf-8", "replace")) + "</pre>")
if not valasz["graded"]:
    vege(0, "<p>" + html.escape(valasz["error"]) + "</p>")
sorok = []
for t in valasz["facts"]:
    if t["verdict"] == "right":
        itelet = SZOVEG["helyes"]
    elif t["verdict"] == "wrong":
        itelet = SZOVEG["hibas"] + " " + t["reason"]
    else:
        itelet = SZOVEG["hianyzik"]
    sorok.append([t["verdict"] == "right", t["name"], itelet])
pont, osszes = valasz["score"], valasz["max_score"]
vege(pont / osszes if osszes else 0, "<p>" + html.escape(SZOVEG["pont"] + " " + str(pont) + "/" + str(osszes)) + "</p>", sorok)
)py";

void csere(std::string& s, const std::string& mit, const std::string& mire) {
  const std::size_t i = s.find(mit);
  if (i != std::string::npos) s.replace(i, mit.size(), mire);
}

// The words of the grader's feedback: veszt's own (the console's or English), as a Python dict.
std::string szovegek() {
  const nyelv ny = nyelve == nyelv::angol ? nyelv::angol : nyelv::konzol;
  const std::pair<const char*, std::string> sz[] = {
      {"teny", kszoveg(szk::crn_teny)},
      {"itelet", kszoveg(szk::crn_itelet)},
      {"helyes", uzenet(ny, szk::ert_helyes)},
      {"hibas", uzenet(ny, szk::ert_hibas, {{"ok", ""}})},
      {"hianyzik", uzenet(ny, szk::ert_hianyzik)},
      {"pont", uzenet(ny, szk::ert_pontszam, {{"pont", ""}, {"osszes", ""}})},
      {"ido", kszoveg(szk::crn_idotullepes, {{"n", idokorlat}})},
      {"indul", kszoveg(szk::crn_nem_indul)},
      {"nincs", kszoveg(szk::crn_nincs_eredmeny)},
  };
  std::string d = "dict(";
  for (const auto& [kulcs, szoveg] : sz) {
    std::string s = szoveg;
    // "HIBAS: " and "PONTSZAM: /" without their values: the grader adds them.
    while (!s.empty() && (s.back() == ' ' || s.back() == '/')) s.pop_back();
    d += std::string(d.size() > 5 ? ", " : "") + kulcs + "=" + json_szoveg(s);
  }
  return d + ")";
}

std::string kerdes_xml(const coderunner_kerdes& k, const std::string& program) {
  const std::string szoveg = "<p>" + html(kszoveg(szk::crn_bevezeto)) + "</p>\n<pre>" + html(utf8_szoveg(k.feladat)) +
                             "</pre>\n<p>" + html(kszoveg(szk::crn_valasz)) + "</p>";
  std::string q = "  <question type=\"coderunner\">\n";
  q += "    <name>\n      <text>" + html(utf8_szoveg(k.nev)) + "</text>\n    </name>\n";
  q += "    <questiontext format=\"html\">\n      <text>" + cdata(szoveg) + "</text>\n    </questiontext>\n";
  q += "    <generalfeedback format=\"html\">\n      <text></text>\n    </generalfeedback>\n";
  q += "    <defaultgrade>1.0000000</defaultgrade>\n    <penalty>0.0000000</penalty>\n    <hidden>0</hidden>\n";
  q += "    <idnumber></idnumber>\n";
  // A question of its own ("customised"): python3 runs the template, which
  // grades, and every fact counts a share of the mark.
  const char* const mezok[][2] = {
      {"coderunnertype", "python3"}, {"prototypetype", "0"},    {"allornothing", "0"},
      {"penaltyregime", "0"},        {"precheck", "0"},         {"showsource", "0"},
      {"answerboxlines", "30"},      {"answerboxcolumns", "100"}, {"answerpreload", ""},
      {"useace", "0"},               {"resultcolumns", ""},
  };
  for (const auto& m : mezok) q += std::string("    <") + m[0] + ">" + m[1] + "</" + m[0] + ">\n";
  q += "    <template>" + cdata(coderunner_sablon(k.feladat)) + "</template>\n";
  q += "    <iscombinatortemplate>1</iscombinatortemplate>\n    <allowmultiplestdins>0</allowmultiplestdins>\n";
  q += "    <answer>" + cdata(utf8_szoveg(k.kulcs)) + "</answer>\n";
  q += std::string("    <validateonsave>") + (k.kulcs.empty() ? "0" : "1") + "</validateonsave>\n";
  q += "    <testsplitterre></testsplitterre>\n    <language>python3</language>\n    <acelang></acelang>\n";
  q += "    <sandbox></sandbox>\n    <grader>TemplateGrader</grader>\n";
  q += "    <cputimelimitsecs>" + std::to_string(idokorlat + 5) + "</cputimelimitsecs>\n";
  q += "    <memlimitmb>1000</memlimitmb>\n    <sandboxparams></sandboxparams>\n";
  q += "    <templateparams>" + cdata("{\"veszt\": \"\"}") + "</templateparams>\n";
  q += "    <hoisttemplateparams>1</hoisttemplateparams>\n    <twigall>0</twigall>\n";
  q += "    <uiplugin>none</uiplugin>\n    <attachments>0</attachments>\n    <attachmentsrequired>0</attachmentsrequired>\n";
  q += "    <maxfilesize>10240</maxfilesize>\n    <filenamesregex></filenamesregex>\n    <filenamesexplain></filenamesexplain>\n";
  q += "    <displayfeedback>1</displayfeedback>\n";
  // CodeRunner runs a combinator template once for all its tests, and wants
  // one: an empty test, shown to nobody, that the template does not read.
  q += "    <testcases>\n      <testcase testtype=\"0\" useasexample=\"0\" hiderestiffail=\"0\" mark=\"1.0000000\" >\n";
  for (const char* t : {"testcode", "stdin", "expected", "extra"})
    q += std::string("      <") + t + ">\n                <text></text>\n      </" + t + ">\n";
  q += "      <display>\n                <text>HIDE</text>\n      </display>\n    </testcase>\n";
  if (!program.empty()) q += "<file name=\"veszt\" path=\"/\" encoding=\"base64\">" + base64(program) + "</file>\n";
  q += "    </testcases>\n  </question>\n";
  return q;
}

}  // namespace

std::string base64(const std::string& bajtok) {
  static const char abc[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  s.reserve(bajtok.size() / 3 * 4 + 4);
  for (std::size_t i = 0; i < bajtok.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bajtok.size() - i);
    unsigned long v = 0;
    for (std::size_t j = 0; j < 3; ++j)
      v = v << 8 | (j < n ? static_cast<unsigned char>(bajtok[i + j]) : 0u);
    for (std::size_t j = 0; j < 4; ++j) s += j <= n ? abc[(v >> (18 - 6 * j)) & 63] : '=';
  }
  return s;
}

std::string coderunner_sablon(const std::string& feladat) {
  std::string s = sablon;
  csere(s, "@FELADAT@", base64(feladat));
  csere(s, "@NYELV@", nyelve == nyelv::angol ? "en" : "hu");
  csere(s, "@IDOKORLAT@", std::to_string(idokorlat));
  csere(s, "@SZOVEGEK@", szovegek());
  return s;
}

std::string coderunner_xml(const std::string& kategoria, const std::vector<coderunner_kerdes>& kerdesek,
                           const std::string& program) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  xml += "  <question type=\"category\">\n    <category>\n      <text>$course$/" + html(utf8_szoveg(kategoria)) +
         "</text>\n    </category>\n  </question>\n";
  for (const coderunner_kerdes& k : kerdesek) xml += kerdes_xml(k, program);
  return xml + "</quiz>\n";
}

bool coderunner_valtozatok(const feladat_keres& k, std::string& xml, std::string& hiba) {
  std::string program;
  if (!program_olvas(k.coderunner_program, program, hiba)) return false;
  std::vector<coderunner_kerdes> kerdesek;
  std::vector<std::string> volt;
  std::uint64_t mag = k.mag;
  // Seeds in a row; an exercise met before is left out, a bounded number of times (as the Moodle file's).
  for (int db = 0, kihagyott = 0; db < k.coderunner; ++mag) {
    kesz_feladat fa;
    if (!feladat_keszit(k, mag, fa, hiba)) return false;
    if (std::find(volt.begin(), volt.end(), fa.szoveg) != volt.end()) {
      if (++kihagyott > k.coderunner + 100) {
        hiba = uzenet(szk::fel_keves_valtozat, {{"db", db}, {"k", k.coderunner}, {"opciok", feladat_kategoria(k, k.mag, mag)}});
        return false;
      }
      continue;
    }
    volt.push_back(fa.szoveg);
    ++db;
    kerdesek.push_back({"veszt " + std::to_string(db) + " (--mag " + std::to_string(mag) + ")", fa.szoveg, fa.megoldas});
  }
  xml = coderunner_xml(feladat_kategoria(k, k.mag, mag - 1) + " CodeRunner", kerdesek, program);
  return true;
}

int coderunner_fut(const std::vector<std::string>& nevek, const std::map<std::string, std::string>& beallitasok) {
  auto hibas = [](const std::string& h) {
    uzen(h);
    return 1;
  };
  if (nevek.size() < 2) return hibas(uzenet(szk::crn_hasznalat, {{"n", nevek.size()}}));
  const std::string& ki_nev = nevek.back();
  std::string hiba, program;
  for (std::size_t i = 0; i + 1 < nevek.size(); ++i)
    if (ugyanaz_e(nevek[i], ki_nev)) return hibas(uzenet(szk::crn_ugyanaz, {{"fajl", idez(ki_nev, false)}}));
  const auto p = beallitasok.find("--coderunner-program");
  if (!program_olvas(p != beallitasok.end() ? p->second : "", program, hiba)) return hibas(hiba);
  std::vector<coderunner_kerdes> kerdesek;
  for (std::size_t i = 0; i + 1 < nevek.size(); ++i) {
    coderunner_kerdes k;
    k.nev = nevek[i];
    feladat fe;
    feladat_tenyek t;
    input = nevek[i];
    // Read as --ellenoriz reads it, so that no question is made that could not grade.
    if (!nyers_olvas(nevek[i], k.feladat, hiba) || !feladat_betolt(k.feladat, fe, hiba)) return hibas(hiba);
    if (!tenyei(k.feladat, t, &k.kulcs)) return hibas(uzenet(szk::crn_nincs_kulcs, {{"fajl", idez(nevek[i], false)}}));
    kerdesek.push_back(std::move(k));
  }
  const std::string xml = coderunner_xml("veszt CodeRunner", kerdesek, program);
  if (!fajlokba({{ki_nev, std::string_view(xml)}}, hiba)) return hibas(hiba);
  return 0;
}
