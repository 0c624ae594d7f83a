// Exercises made to order (--feladat): every fact asked for holds, checked by
// the second opinions of the tests (the plain chase of referencia.cpp and the
// brute-force analysis of elemzes_referencia.cpp) as well as by the analysis
// the program prints; the seed rule; the refusals; the answer key against a
// real run of --elemzes; the Moodle file's structure and right answers.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "elemzes_referencia.h"
#include "fajl.h"
#include "feladat.h"
#include "futtat.h"
#include "referencia.h"

namespace {

using opciok = std::map<std::string, std::string>;

feladat_keres keres(const opciok& o, std::uint64_t mag) {
  feladat_keres k;
  std::string hiba;
  EXPECT_TRUE(feladat_beallitas(o, k, hiba)) << hiba;
  k.mag = mag;
  return k;
}

std::vector<std::string> sorai(const std::string& s) {
  std::vector<std::string> v;
  std::size_t eleje = 0;
  while (eleje < s.size()) {
    std::size_t vege = s.find('\n', eleje);
    if (vege == std::string::npos) vege = s.size();
    v.push_back(s.substr(eleje, vege - eleje));
    eleje = vege + 1;
  }
  return v;
}

// The analysis (as --elemzes prints it) and the parsed dependencies of an input.
struct elemzett {
  std::string elemzes;
  std::vector<fuggoseg> fuggosegek;
  std::vector<std::vector<int>> semak;
  std::vector<std::string> fejlec;
  int ymax = 0;
};
elemzett elemez_be(const std::string& be) {
  elemzett e;
  std::string atirat, hiba;
  alaphelyzet();
  ki_gyujto = &atirat;
  bemenet(be);
  feltolt();
  veszt_e(hiba, &e.fuggosegek);
  ki_urit();
  ki_gyujto = nullptr;
  EXPECT_EQ(hiba, "");
  e.elemzes = elemzes(e.fuggosegek);
  e.semak = reszsemak();
  e.fejlec = fejlec;
  e.ymax = ymax;
  alaphelyzet();
  return e;
}

// Steps of a transcript whose tableau differs from the one before it.
int valtozo_lepesek(const std::string& atirat) {
  std::vector<std::string> tablak;
  std::string t;
  bool benne = false;
  for (const std::string& s : sorai(atirat)) {
    if (s.rfind("KEZDETI TABLAZAT", 0) == 0 || s.find(". LEPES UTAN") != std::string::npos) {
      benne = true;
      t.clear();
    } else if (benne && (s.empty() || s[0] == '-')) {
      tablak.push_back(t);
      benne = false;
    } else if (benne) {
      t += s + "\n";
    }
  }
  int n = 0;
  for (std::size_t i = 1; i < tablak.size(); ++i) n += tablak[i] != tablak[i - 1];
  return n;
}

const char* const nf_nevek[] = {"", "1NF", "2NF", "3NF", "BCNF"};

// The normal form on a "  N. {..}: FORM" line of the analysis.
int nf_szint(const std::string& sor) {
  const std::size_t p = sor.find("}: ");
  for (int i = 4; i >= 1; --i)
    if (sor.compare(p + 3, std::string(nf_nevek[i]).size(), nf_nevek[i]) == 0) return i;
  return 0;
}

// The facts of an input as the printed analysis states them.
struct allitasok {
  bool orzo = false;
  int kulcsok = 0;
  std::vector<int> normalformak;
};
allitasok olvas(const std::string& elemzes_szoveg) {
  allitasok a;
  for (const std::string& s : sorai(elemzes_szoveg)) {
    if (s == "FUGGOSEGORZES: IGEN") a.orzo = true;
    if (s.rfind("KULCSOK: ", 0) == 0) {
      for (char c : s) a.kulcsok += c == '{';
    }
    if (s.rfind("  ", 0) == 0 && s.find("}: ") != std::string::npos) a.normalformak.push_back(nf_szint(s));
  }
  return a;
}

struct keres_eset {
  const char* nev;
  opciok o;
};

// --- every fact asked for, on many seeds ---

TEST(Feladat, EveryFactAskedForHolds) {
  const keres_eset esetek[] = {
      {"defaults", {}},
      {"lossless, three changing steps", {{"--vesztesegmentes", ""}, {"--lepesek", "3"}}},
      {"not lossless, four changing steps", {{"--vesztes", ""}, {"--lepesek", "4"}}},
      {"the benchmark's request",
       {{"--attributumok", "6"}, {"--reszsemak", "3"}, {"--lepesek", "3"}, {"--nem-orzo", ""}, {"--normalforma", "2NF"}}},
      {"preserving BCNF, lossless", {{"--orzo", ""}, {"--vesztesegmentes", ""}, {"--normalforma", "BCNF"}}},
      {"BCNF that loses a dependency", {{"--normalforma", "BCNF"}, {"--nem-orzo", ""}}},
      {"1NF", {{"--normalforma", "1NF"}, {"--attributumok", "6"}}},
      {"3NF, preserving", {{"--normalforma", "3NF"}, {"--orzo", ""}}},
      {"three keys", {{"--kulcsok", "3"}}},
      {"five keys of eight attributes", {{"--kulcsok", "5"}, {"--attributumok", "8"}, {"--fuggosegek", "8"}}},
      {"words", {{"--nevek", "szavak"}, {"--attributumok", "9"}, {"--vesztesegmentes", ""}, {"--lepesek", "2"}}},
      {"two attributes", {{"--attributumok", "2"}, {"--vesztes", ""}}},
      {"largest size", {{"--attributumok", "12"}, {"--reszsemak", "8"}, {"--fuggosegek", "20"}, {"--lepesek", "10"}}},
  };
  for (const auto& e : esetek) {
    for (std::uint64_t mag = 1; mag <= 25; ++mag) {
      SCOPED_TRACE(std::string(e.nev) + ", --mag " + std::to_string(mag));
      const feladat_keres k = keres(e.o, mag);
      std::string kimenet, hiba;
      kesz_feladat f;
      ASSERT_TRUE(feladat_kimenet(k, kimenet, f, hiba)) << hiba;
      ASSERT_EQ(kimenet, f.szoveg);

      // The size asked for.
      const elemzett a = elemez_be(f.szoveg);
      ASSERT_EQ(static_cast<int>(a.fejlec.size()) - 1, k.attributumok);
      ASSERT_EQ(static_cast<int>(a.semak.size()), k.reszsemak);
      ASSERT_EQ(static_cast<int>(a.fuggosegek.size()), k.fuggosegek);
      for (int c = 1; c < a.ymax && !k.szavak; ++c) {
        EXPECT_EQ(a.fejlec[static_cast<std::size_t>(c)], std::string(1, static_cast<char>('A' + c - 1)));
      }

      // The chase, by the plain second implementation.
      const referencia_eredmeny r = referencia(f.szoveg);
      ASSERT_FALSE(r.elutasitva);
      if (k.vesztesegmentes >= 0) {
        EXPECT_EQ(r.vesztesegmentes, k.vesztesegmentes == 1);
      }
      EXPECT_GE(valtozo_lepesek(r.atirat), k.lepesek);
      EXPECT_EQ(valtozo_lepesek(r.atirat), f.tenyek.lepesek);
      EXPECT_EQ(r.vesztesegmentes, f.tenyek.vesztesegmentes);

      // The analysis, brute force against the program's, and the facts as printed.
      EXPECT_EQ(elemzes_osszevet(a.ymax, a.fuggosegek, a.semak), "");
      const allitasok p = olvas(a.elemzes);
      if (k.orzo >= 0) {
        EXPECT_EQ(p.orzo, k.orzo == 1);
      }
      EXPECT_GE(p.kulcsok, k.kulcsok);
      ASSERT_EQ(p.normalformak.size(), a.semak.size());
      const int legalacsonyabb = *std::min_element(p.normalformak.begin(), p.normalformak.end());
      if (k.normalforma > 0) {
        EXPECT_EQ(legalacsonyabb, k.normalforma);
      }
      EXPECT_EQ(p.orzo, f.tenyek.orzo);
      EXPECT_EQ(p.kulcsok, f.tenyek.kulcsok);
      EXPECT_EQ(p.normalformak, f.tenyek.normalformak);
      EXPECT_EQ(a.elemzes, f.elemzes);
    }
  }
}

// Meaningful names: identifiers on the left, what they determine on the right.
TEST(Feladat, WordsReadAsIdentifiers) {
  const std::set<std::string> azonositok = {"Neptun", "Targykod", "Oktatokod", "Teremkod", "Szakkod",
                                            "Tanszekkod", "Karkod", "Kurzuskod", "Vizsgakod", "Felev"};
  for (std::uint64_t mag = 1; mag <= 20; ++mag) {
    SCOPED_TRACE(mag);
    std::string kimenet, hiba;
    kesz_feladat f;
    ASSERT_TRUE(feladat_kimenet(keres({{"--nevek", "szavak"}, {"--attributumok", "8"}}, mag), kimenet, f, hiba)) << hiba;
    const elemzett a = elemez_be(f.szoveg);
    std::set<std::string> nevek(a.fejlec.begin() + 1, a.fejlec.end());
    EXPECT_EQ(nevek.size(), 8u) << "names repeat";
    for (const fuggoseg& d : a.fuggosegek)
      for (int c : d.bal) EXPECT_TRUE(azonositok.count(a.fejlec[static_cast<std::size_t>(c)])) << f.szoveg;
    for (const std::string& n : nevek)
      for (char c : n) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << n;
  }
}

// --- the seed ---

TEST(Feladat, SameSeedSameBytesOtherSeedsOtherExercises) {
  const feladat_keres k = keres({{"--lepesek", "2"}}, 42);
  std::string a, b, hiba;
  kesz_feladat f;
  ASSERT_TRUE(feladat_kimenet(k, a, f, hiba)) << hiba;
  ASSERT_TRUE(feladat_kimenet(k, b, f, hiba)) << hiba;
  EXPECT_EQ(a, b);

  // A class of Neptun codes: each student an exercise of their own.
  std::set<std::string> latott;
  const char* const kodok[] = {"ABC123", "QWE456", "K7P2XZ", "HGT0AA", "ZZ99ZZ", "BDF357", "MNB111", "XCV202",
                               "LKJ333", "POI444", "UZT555", "REW666", "AAA000", "AAA001", "AAA002", "BAA000",
                               "YXC987", "PLM135", "OKN246", "IJB357"};
  for (const char* kod : kodok) {
    std::string s;
    ASSERT_TRUE(feladat_kimenet(keres({{"--hallgato", kod}}, hallgato_mag(kod)), s, f, hiba)) << hiba;
    EXPECT_TRUE(latott.insert(s).second) << kod << " got another student's exercise";
  }
  // The identifier as typed in a list: blanks around it and letter case do not count.
  EXPECT_EQ(hallgato_mag(" abc123\r"), hallgato_mag("ABC123"));
  EXPECT_NE(hallgato_mag("ABC123"), hallgato_mag("ABC124"));
  // FNV-1a of the empty text is its offset basis: the documented hash, not another.
  EXPECT_EQ(hallgato_mag(""), 0xCBF29CE484222325ull);
  EXPECT_EQ(hallgato_mag("a"), 0xAF63FC4C860222ECull);  // FNV-1a 64 of "A"
}

// --- refusals ---

struct elutasitas {
  const char* nev;
  opciok o;
  std::vector<std::string> uzenetben;  // what the message must name
};

TEST(Feladat, ImpossibleRequestsAreRefusedNamingTheOptions) {
  const elutasitas esetek[] = {
      // evident from the sizes
      {"too many steps for the size", {{"--attributumok", "2"}, {"--lepesek", "10"}},
       {"--attributumok 2", "--reszsemak 2 (alapertek)", "--lepesek 10", "legfeljebb 2 lepes"}},
      {"too many sub-schemas", {{"--attributumok", "4"}, {"--reszsemak", "7"}},
       {"--attributumok 4", "--reszsemak 7", "legfeljebb 6"}},
      {"below BCNF needs four attributes", {{"--attributumok", "3"}, {"--normalforma", "2NF"}},
       {"--attributumok 3", "--normalforma 2NF"}},
      {"too many keys", {{"--attributumok", "4"}, {"--kulcsok", "7"}}, {"--attributumok 4", "--kulcsok 7", "legfeljebb 6"}},
      // found by the bounded search
      {"two attributes cannot be lossless", {{"--attributumok", "2"}, {"--vesztesegmentes", ""}},
       {"--attributumok 2", "--vesztesegmentes", "sosem valtozik"}},
      {"two attributes make no step", {{"--attributumok", "2"}, {"--lepesek", "1"}},
       {"--attributumok 2", "--lepesek 1", "sosem valtozik"}},
      // found by the bounded search
      {"lossless with two dependencies and many steps", {{"--vesztesegmentes", ""}, {"--fuggosegek", "2"}, {"--lepesek", "5"}},
       {"nem talaltam", "--fuggosegek 2 --vesztesegmentes --lepesek 5"}},
      {"one dependency changes the tableau once", {{"--fuggosegek", "1"}, {"--lepesek", "2"}},
       {"nem talaltam", "(--fuggosegek 1 --lepesek 2)"}},
      // options that exclude each other, and bad values
      {"lossless and lossy", {{"--vesztesegmentes", ""}, {"--vesztes", ""}}, {"--vesztesegmentes", "--vesztes"}},
      {"preserving and not", {{"--orzo", ""}, {"--nem-orzo", ""}}, {"--orzo", "--nem-orzo"}},
      {"seed and student", {{"--mag", "1"}, {"--hallgato", "ABC123"}}, {"--mag", "--hallgato"}},
      {"Moodle and a key", {{"--moodle", "3"}, {"--megoldas", "k.txt"}}, {"--moodle", "--megoldas"}},
      {"a normal form that is none", {{"--normalforma", "4NF"}}, {"--normalforma", "\"4NF\""}},
      {"a size out of range", {{"--attributumok", "13"}}, {"--attributumok", "2 es 12", "\"13\""}},
      {"a seed that is no number", {{"--mag", "-1"}}, {"--mag", "\"-1\""}},
      {"names of neither kind", {{"--nevek", "szamok"}}, {"--nevek", "\"szamok\""}},
      {"a student of blanks", {{"--hallgato", "  "}}, {"--hallgato"}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    feladat_keres k;
    std::string hiba, kimenet;
    kesz_feladat f;
    const bool jo = feladat_beallitas(e.o, k, hiba) && feladat_kimenet(k, kimenet, f, hiba);
    EXPECT_FALSE(jo);
    for (const std::string& s : e.uzenetben) EXPECT_NE(hiba.find(s), std::string::npos) << hiba;
  }
}

// --- the answer key ---

// The key is the console text of `veszt --elemzes` from the initial tableau
// through the analysis: checked against the real program, run as a user would.
TEST(Feladat, KeyIsTheTranscriptOfElemzes) {
  for (std::uint64_t mag : {3u, 17u}) {
    SCOPED_TRACE(mag);
    std::string kimenet, hiba;
    kesz_feladat f;
    ASSERT_TRUE(feladat_kimenet(keres({{"--attributumok", "6"}, {"--lepesek", "2"}}, mag), kimenet, f, hiba)) << hiba;
    const std::string mappa = uj_mappa("feladat-kulcs");
    kiir_fajl(mappa + "/be.txt", f.szoveg);
    const futas_eredmeny e = futtat(mappa, "--elemzes be.txt jelentes.txt");
    ASSERT_EQ(e.kod, 0);
    const std::string ki = atirat(e.ki);
    const std::string vege = "\nAz eredmeny a(z) jelentes.txt fajlban keletkezett.\n\n";
    ASSERT_GE(ki.size(), vege.size());
    EXPECT_EQ(ki.substr(ki.size() - vege.size()), vege);
    EXPECT_EQ(f.megoldas, ki.substr(0, ki.size() - vege.size()));
    EXPECT_EQ(f.megoldas.rfind("KEZDETI TABLAZAT: \n", 0), 0u);
    EXPECT_NE(f.megoldas.find(f.tenyek.vesztesegmentes ? "\nVESZTESEGMENTES\n\nFUGGOSEGORZES: "
                                                       : "\nNEM VESZTESEGMENTES\n\nFUGGOSEGORZES: "),
              std::string::npos);
  }
}

// The key graded by --ellenoriz, run as a teacher would: full marks, every
// fact HELYES, for exercises of every kind.
TEST(Feladat, KeyGradedByEllenorizGetsFullMarks) {
  const keres_eset esetek[] = {
      {"lossless", {{"--vesztesegmentes", ""}, {"--lepesek", "3"}}},
      {"lossy, not preserving, 2NF", {{"--attributumok", "6"}, {"--vesztes", ""}, {"--nem-orzo", ""}, {"--normalforma", "2NF"}}},
      {"several keys, words", {{"--kulcsok", "3"}, {"--nevek", "szavak"}, {"--attributumok", "7"}}},
      {"1NF, large", {{"--attributumok", "9"}, {"--reszsemak", "5"}, {"--normalforma", "1NF"}, {"--lepesek", "5"}}},
  };
  for (const auto& e : esetek) {
    for (std::uint64_t mag : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(e.nev) + ", --mag " + std::to_string(mag));
      std::string kimenet, hiba;
      kesz_feladat f;
      ASSERT_TRUE(feladat_kimenet(keres(e.o, mag), kimenet, f, hiba)) << hiba;
      const std::string mappa = uj_mappa("feladat-ellenoriz");
      kiir_fajl(mappa + "/be.txt", f.szoveg);
      kiir_fajl(mappa + "/kulcs.txt", f.megoldas);
      const futas_eredmeny r = futtat(mappa, "--ellenoriz be.txt kulcs.txt");
      ASSERT_EQ(r.kod, 0) << r.hiba;
      const std::string ki = lf(r.ki);
      const std::size_t p = ki.find("PONTSZAM: ");
      ASSERT_NE(p, std::string::npos) << ki;
      const std::string pont = ki.substr(p + 10, ki.find('\n', p) - p - 10);
      const std::size_t per = pont.find('/');
      EXPECT_EQ(pont.substr(0, per), pont.substr(per + 1)) << ki;
      EXPECT_EQ(ki.find("HIBAS"), std::string::npos) << ki;
      EXPECT_EQ(ki.find("HIANYZIK"), std::string::npos) << ki;
      // One line per sub-schema was graded, besides the six facts.
      EXPECT_EQ(pont.substr(per + 1), std::to_string(6 + f.tenyek.normalformak.size())) << ki;
    }
  }
}

// --- the Moodle file ---

// A small well-formedness check: one root, every start tag closed in order,
// attributes quoted, CDATA sections and comments closed, entities known.
std::string jol_formalt(const std::string& x) {
  std::vector<std::string> nyitott;
  std::size_t i = 0, gyokerek = 0;
  if (x.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0) != 0) return "no XML declaration";
  i = x.find('\n') + 1;
  while (i < x.size()) {
    if (x[i] != '<') {
      if (x[i] == '&') {
        const std::size_t v = x.find(';', i);
        const std::string e = v == std::string::npos ? "" : x.substr(i, v - i + 1);
        if (e != "&amp;" && e != "&lt;" && e != "&gt;" && e != "&quot;" && e != "&apos;") return "bad entity at " + std::to_string(i);
      }
      if (nyitott.empty() && x[i] != '\n' && x[i] != ' ') return "text outside the root at " + std::to_string(i);
      ++i;
      continue;
    }
    if (x.compare(i, 9, "<![CDATA[") == 0) {
      const std::size_t v = x.find("]]>", i);
      if (v == std::string::npos) return "CDATA not closed";
      i = v + 3;
      continue;
    }
    if (x.compare(i, 4, "<!--") == 0) {
      const std::size_t v = x.find("-->", i);
      if (v == std::string::npos) return "comment not closed";
      i = v + 3;
      continue;
    }
    const std::size_t v = x.find('>', i);
    if (v == std::string::npos) return "tag not closed";
    std::string tag = x.substr(i + 1, v - i - 1);
    i = v + 1;
    if (tag[0] == '/') {
      if (nyitott.empty() || nyitott.back() != tag.substr(1)) return "</" + tag.substr(1) + "> closes nothing open";
      nyitott.pop_back();
      continue;
    }
    const bool ures = tag.back() == '/';
    if (ures) tag.pop_back();
    const std::string nev = tag.substr(0, tag.find(' '));
    // Attributes: name="value", with no < or stray quote inside.
    std::size_t p = nev.size();
    while (p < tag.size()) {
      if (tag[p] == ' ') {
        ++p;
        continue;
      }
      const std::size_t eq = tag.find("=\"", p);
      if (eq == std::string::npos) return "attribute without a quoted value in <" + tag + ">";
      const std::size_t zar = tag.find('"', eq + 2);
      if (zar == std::string::npos || tag.substr(eq + 2, zar - eq - 2).find('<') != std::string::npos)
        return "bad attribute in <" + tag + ">";
      p = zar + 1;
    }
    if (nyitott.empty()) ++gyokerek;
    if (!ures) nyitott.push_back(nev);
  }
  if (!nyitott.empty()) return "<" + nyitott.back() + "> not closed";
  return gyokerek == 1 ? "" : "not one root";
}

std::string kozott(const std::string& s, const std::string& eleje, const std::string& vege, std::size_t& hol) {
  const std::size_t a = s.find(eleje, hol);
  if (a == std::string::npos) return "";
  const std::size_t b = s.find(vege, a + eleje.size());
  hol = b;
  return s.substr(a + eleje.size(), b - a - eleje.size());
}

std::string html_vissza(std::string s) {
  for (const auto& [e, c] : std::vector<std::pair<std::string, std::string>>{
           {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    for (std::size_t p = s.find(e); p != std::string::npos; p = s.find(e, p + c.size())) s.replace(p, e.size(), c);
  }
  return s;
}

std::string base64url_vissza(const std::string& s) {
  const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string b;
  unsigned puffer = 0;
  int bitek = 0;
  for (char c : s) {
    puffer = (puffer << 6) | static_cast<unsigned>(abc.find(c));
    bitek += 6;
    if (bitek >= 8) {
      bitek -= 8;
      b += static_cast<char>((puffer >> bitek) & 0xFF);
    }
  }
  return b;
}

// The right choice of a cloze multiple choice: the one after "=".
std::string jo_valasz(const std::string& mezo) {
  const std::size_t a = mezo.find('=');
  const std::size_t b = mezo.find_first_of("~}", a);
  return mezo.substr(a + 1, b - a - 1);
}

TEST(Feladat, MoodleFileIsWellFormedAndItsAnswersAreThoseOfElemzes) {
  feladat_keres k = keres({{"--attributumok", "6"}, {"--lepesek", "2"}, {"--nevek", "szavak"}, {"--moodle", "12"},
                           {"--oldal", "https://pelda.hu/veszt/index.html?a=1&b=2"}},
                          7);
  std::string xml, hiba;
  kesz_feladat f;
  ASSERT_TRUE(feladat_kimenet(k, xml, f, hiba)) << hiba;
  ASSERT_EQ(jol_formalt(xml), "");
  // One category named after the options, then the questions, all in <quiz>.
  std::size_t hol = 0;
  EXPECT_EQ(kozott(xml, "<question type=\"category\">\n    <category>\n      <text>", "</text>", hol),
            "$course$/veszt --attributumok 6 --lepesek 2 --nevek szavak");
  std::set<std::string> feladatok;
  int kerdesek = 0;
  for (;;) {
    const std::size_t q = xml.find("<question type=\"cloze\">", hol);
    if (q == std::string::npos) break;
    hol = q + 1;
    ++kerdesek;
    SCOPED_TRACE(kerdesek);
    std::size_t p = hol;
    EXPECT_NE(kozott(xml, "<name>\n      <text>", "</text>", p), "");
    p = hol;
    const std::string szoveg = kozott(xml, "<questiontext format=\"html\">\n      <text><![CDATA[", "]]></text>", p);
    std::size_t pp = 0;
    const std::string be = html_vissza(kozott(szoveg, "<pre>", "</pre>", pp));
    std::size_t lp = 0;
    const std::string link = html_vissza(kozott(szoveg, "<a href=\"", "\"", lp));
    const std::string alap = "https://pelda.hu/veszt/index.html?a=1&b=2#be=";
    ASSERT_EQ(link.rfind(alap, 0), 0u) << link;
    EXPECT_EQ(base64url_vissza(link.substr(alap.size())), be);
    EXPECT_TRUE(feladatok.insert(be).second) << "a variant repeats";

    // The right answers against the program's analysis and the plain chase.
    const elemzett a = elemez_be(be);
    const allitasok v = olvas(a.elemzes);
    const referencia_eredmeny r = referencia(be);
    std::vector<std::string> mezok;
    for (std::size_t m = szoveg.find("{1:"); m != std::string::npos; m = szoveg.find("{1:", m + 1))
      mezok.push_back(szoveg.substr(m, szoveg.find('}', m) - m + 1));
    ASSERT_EQ(mezok.size(), 3 + v.normalformak.size());
    EXPECT_EQ(jo_valasz(mezok[0]), r.vesztesegmentes ? "igen" : "nem");
    EXPECT_EQ(jo_valasz(mezok[1]), v.orzo ? "igen" : "nem");
    EXPECT_EQ(mezok[2], "{1:NUMERICAL:=" + std::to_string(v.kulcsok) + ":0}");
    for (std::size_t i = 0; i < v.normalformak.size(); ++i) {
      EXPECT_EQ(jo_valasz(mezok[3 + i]), nf_nevek[v.normalformak[i]]);
      EXPECT_EQ(mezok[3 + i].rfind("{1:MULTICHOICE:", 0), 0u);
    }
    // After the attempt the student sees the analysis.
    p = hol;
    EXPECT_EQ(html_vissza(kozott(xml, "<generalfeedback format=\"html\">\n      <text><![CDATA[<pre>", "</pre>", p)),
              a.elemzes);
  }
  EXPECT_EQ(kerdesek, 12);
  EXPECT_EQ(xml.substr(xml.size() - 8), "</quiz>\n");

  // The first variant is the exercise of the seed itself; an empty address leaves the link out.
  std::string egy;
  k.moodle = 0;
  ASSERT_TRUE(feladat_kimenet(k, egy, f, hiba));
  hol = 0;
  EXPECT_EQ(html_vissza(kozott(xml, "<pre>", "</pre>", hol)), egy);
  k.moodle = 2;
  k.oldal = "";
  ASSERT_TRUE(feladat_kimenet(k, xml, f, hiba));
  EXPECT_EQ(xml.find("<a href"), std::string::npos);
  EXPECT_EQ(jol_formalt(xml), "");
}

// The checker itself finds what it is there to find.
TEST(Feladat, WellFormednessCheckerCatchesFaults) {
  const std::string d = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  EXPECT_EQ(jol_formalt(d + "<a><b x=\"1\">t &amp; <![CDATA[<<]]></b></a>\n"), "");
  EXPECT_NE(jol_formalt(d + "<a><b></a></b>\n"), "");
  EXPECT_NE(jol_formalt(d + "<a><b>\n"), "");
  EXPECT_NE(jol_formalt(d + "<a>&nbsp;</a>\n"), "");
  EXPECT_NE(jol_formalt(d + "<a><![CDATA[x</a>\n"), "");
  EXPECT_NE(jol_formalt(d + "<a x=1></a>\n"), "");
  EXPECT_NE(jol_formalt(d + "<a></a><b></b>\n"), "");
}

}  // namespace
