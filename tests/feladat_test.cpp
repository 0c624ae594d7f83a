// Exercises made to order (--feladat): every fact asked for holds, checked by
// the second opinions of the tests (the plain chase of referencia.cpp and the
// brute-force analysis of elemzes_referencia.cpp) as well as by the analysis
// the program prints; the seed rule; the refusals; the answer key against a
// real run of --elemzes; the Moodle file's structure and right answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "elemzes_referencia.h"
#include "fajl.h"
#include "feladat.h"
#include "futtat.h"
#include "referencia.h"
#include "szoveg.h"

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
    } else if (benne && s.rfind("  ", 0) != 0) {  // not the lines on the rows an MVD added
      t += s + "\n";
    }
  }
  int n = 0;
  for (std::size_t i = 1; i < tablak.size(); ++i) n += tablak[i] != tablak[i - 1];
  return n;
}

const char* const nf_nevek[] = {"", "1NF", "2NF", "3NF", "BCNF", "4NF"};

// The normal form on a "  N. {..}: FORM" line of the analysis (5: 4NF).
int nf_szint(const std::string& sor) {
  const std::size_t p = sor.find("}: ");
  for (int i = 5; i >= 1; --i)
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

// What a sub-schema's 4NF must agree with, found by the chase of --kovetkezik
// alone: a sub-schema said to be in 4NF has no MVD given whose X lies in it,
// X no superkey of it, that splits it (X->>Y projects to X->>Y∩S on S); one
// said not to be names an X that is no superkey of it. Below BCNF, no 4NF.
void negyes_nf_szukseges(const elemzett& a, const std::vector<int>& formak) {
  auto szuperkulcs = [&](const std::vector<int>& x, const std::vector<int>& s) {
    fuggoseg d;
    d.bal = x;
    d.jobb = s;
    return kovetkezik(a.ymax, a.fuggosegek, d, 1000) == 1;
  };
  int sor = 0;
  for (const std::string& l : sorai(a.elemzes)) {
    if (l.rfind("  ", 0) != 0 || l.find("}: ") == std::string::npos) continue;
    const std::vector<int>& s = a.semak[static_cast<std::size_t>(sor)];
    const int forma = formak[static_cast<std::size_t>(sor++)];
    SCOPED_TRACE(l);
    EXPECT_EQ(l.find("4NF") != std::string::npos, forma >= 4) << "a 4NF verdict for BCNF sub-schemas only";
    if (forma == 5) {
      for (const fuggoseg& d : a.fuggosegek) {
        if (!d.tobb || !std::includes(s.begin(), s.end(), d.bal.begin(), d.bal.end())) continue;
        int y = 0, z = 0;
        for (int c : s) {
          const bool x_ben = std::count(d.bal.begin(), d.bal.end(), c) > 0;
          const bool y_ben = std::count(d.jobb.begin(), d.jobb.end(), c) > 0;
          y += !x_ben && y_ben;
          z += !x_ben && !y_ben;
        }
        EXPECT_TRUE(y == 0 || z == 0 || szuperkulcs(d.bal, s)) << fuggoseg_szoveg(d) << " violates 4NF there";
      }
    }
    if (forma == 4) {
      const std::size_t p = l.find("nem 4NF: "), q = l.find("->>", p);
      ASSERT_NE(q, std::string::npos);
      std::vector<int> x;
      std::string nevek = l.substr(p + 9, q - p - 9) + ",";
      for (std::size_t i = 0, j; (j = nevek.find(',', i)) != std::string::npos; i = j + 1)
        for (int c = 1; c < a.ymax; ++c)
          if (a.fejlec[static_cast<std::size_t>(c)] == nevek.substr(i, j - i)) x.push_back(c);
      EXPECT_FALSE(szuperkulcs(x, s));
    }
  }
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
      // with multivalued dependencies
      {"two MVDs", {{"--tobbertekuek", "2"}}},
      {"4NF, lossless", {{"--tobbertekuek", "2"}, {"--normalforma", "4NF"}, {"--vesztesegmentes", ""}}},
      {"BCNF but not 4NF", {{"--tobbertekuek", "1"}, {"--normalforma", "BCNF"}}},
      {"MVDs, 2NF, not preserving", {{"--tobbertekuek", "1"}, {"--normalforma", "2NF"}, {"--attributumok", "6"}, {"--nem-orzo", ""}}},
      {"MVDs, lossy, three steps", {{"--tobbertekuek", "3"}, {"--vesztes", ""}, {"--lepesek", "3"}}},
      {"MVDs, two keys, preserving", {{"--tobbertekuek", "2"}, {"--kulcsok", "2"}, {"--orzo", ""}}},
      {"three attributes, one MVD", {{"--attributumok", "3"}, {"--tobbertekuek", "1"}, {"--vesztesegmentes", ""}}},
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
      const std::vector<fuggoseg> funk = funkcionalisak(a.fuggosegek);
      ASSERT_EQ(static_cast<int>(funk.size()), k.fuggosegek);
      ASSERT_EQ(static_cast<int>(a.fuggosegek.size() - funk.size()), k.tobbertekuek);
      // Every MVD non-trivial: X, Y and the rest each hold an attribute.
      for (const fuggoseg& d : a.fuggosegek) {
        if (!d.tobb) continue;
        std::set<int> xy(d.bal.begin(), d.bal.end());
        xy.insert(d.jobb.begin(), d.jobb.end());
        EXPECT_FALSE(d.bal.empty());
        EXPECT_GT(xy.size(), d.bal.size()) << fuggoseg_szoveg(d);
        EXPECT_LT(static_cast<int>(xy.size()), k.attributumok) << fuggoseg_szoveg(d);
      }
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
      EXPECT_EQ(elemzes_osszevet(a.ymax, funk, a.semak), "");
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
      if (k.tobbertekuek > 0) negyes_nf_szukseges(a, p.normalformak);
    }
  }
}

// Meaningful names: every dependency written is true of the model's world
// (its right side in the closure of its left side under the model's rules,
// found here by a plain fixpoint of our own), and needs every attribute of its
// left side there; the names are the model's, each once, letters only.
std::set<std::string> modellben_lezart(std::set<std::string> x) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const modell_szabaly& sz : egyetem()) {
      bool mind = true;
      for (const char* n : sz.bal) mind = mind && x.count(n);
      if (!mind) continue;
      for (const char* n : sz.jobb) valtozott = x.insert(n).second || valtozott;
    }
  }
  return x;
}

TEST(Feladat, WordsAreTrueOfTheUniversityModel) {
  std::set<std::string> modell_nevei;
  for (const modell_szabaly& sz : egyetem())
    for (const auto* oldal : {&sz.bal, &sz.jobb}) modell_nevei.insert(oldal->begin(), oldal->end());
  const keres_eset esetek[] = {
      {"defaults", {{"--nevek", "szavak"}}},
      {"eight attributes", {{"--nevek", "szavak"}, {"--attributumok", "8"}}},
      {"lossless, three steps", {{"--nevek", "szavak"}, {"--vesztesegmentes", ""}, {"--lepesek", "3"}}},
      {"1NF", {{"--nevek", "szavak"}, {"--normalforma", "1NF"}, {"--attributumok", "6"}}},
      {"3NF, preserving", {{"--nevek", "szavak"}, {"--normalforma", "3NF"}, {"--orzo", ""}}},
      {"five keys", {{"--nevek", "szavak"}, {"--kulcsok", "5"}, {"--attributumok", "8"}, {"--fuggosegek", "8"}}},
      {"largest size", {{"--nevek", "szavak"}, {"--attributumok", "12"}, {"--reszsemak", "8"}, {"--fuggosegek", "20"}}},
      {"two attributes", {{"--nevek", "szavak"}, {"--attributumok", "2"}}},
  };
  int fuggosegek = 0;
  for (const auto& e : esetek) {
    for (std::uint64_t mag = 1; mag <= 40; ++mag) {
      SCOPED_TRACE(std::string(e.nev) + ", --mag " + std::to_string(mag));
      std::string kimenet, hiba;
      kesz_feladat f;
      ASSERT_TRUE(feladat_kimenet(keres(e.o, mag), kimenet, f, hiba)) << hiba;
      const elemzett a = elemez_be(f.szoveg);
      const std::set<std::string> nevek(a.fejlec.begin() + 1, a.fejlec.end());
      EXPECT_EQ(nevek.size(), a.fejlec.size() - 1) << "names repeat";
      for (const std::string& n : nevek) {
        EXPECT_TRUE(modell_nevei.count(n)) << n;
        for (char c : n) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << n;
      }
      for (const fuggoseg& d : a.fuggosegek) {
        ++fuggosegek;
        std::set<std::string> bal;
        for (int c : d.bal) bal.insert(a.fejlec[static_cast<std::size_t>(c)]);
        const std::set<std::string> lez = modellben_lezart(bal);
        for (int c : d.jobb) {
          const std::string& y = a.fejlec[static_cast<std::size_t>(c)];
          EXPECT_TRUE(lez.count(y)) << fuggoseg_szoveg(d) << " is not true of the model\n" << f.szoveg;
          for (const std::string& x : bal) {
            std::set<std::string> kevesebb = bal;
            kevesebb.erase(x);
            EXPECT_FALSE(modellben_lezart(kevesebb).count(y))
                << fuggoseg_szoveg(d) << ": " << x << " is not needed for " << y << "\n" << f.szoveg;
          }
        }
      }
    }
  }
  EXPECT_GT(fuggosegek, 1000);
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
      {"a normal form that is none", {{"--normalforma", "5NF"}}, {"--normalforma", "\"5NF\"", "vagy 4NF"}},
      // multivalued dependencies
      {"4NF without MVDs", {{"--normalforma", "4NF"}}, {"--normalforma 4NF", "--tobbertekuek 0 (alapertek)", "BCNF"}},
      {"MVDs with the university's names", {{"--nevek", "szavak"}, {"--tobbertekuek", "1"}},
       {"--nevek szavak", "--tobbertekuek 1", "funkcionalis"}},
      {"an MVD of two attributes", {{"--attributumok", "2"}, {"--tobbertekuek", "1"}},
       {"--attributumok 2", "--tobbertekuek 1", "legalabb 3 attributum"}},
      {"too many MVDs", {{"--tobbertekuek", "11"}}, {"--tobbertekuek", "0 es 10", "\"11\""}},
      {"one FD and one MVD make few steps", {{"--tobbertekuek", "1"}, {"--fuggosegek", "1"}, {"--lepesek", "40"}},
       {"nem talaltam", "--fuggosegek 1 --tobbertekuek 1 --lepesek 40"}},
      {"a size out of range", {{"--attributumok", "13"}}, {"--attributumok", "2 es 12", "\"13\""}},
      {"a seed that is no number", {{"--mag", "-1"}}, {"--mag", "\"-1\""}},
      {"names of neither kind", {{"--nevek", "szamok"}}, {"--nevek", "\"szamok\""}},
      {"a student of blanks", {{"--hallgato", "  "}}, {"--hallgato"}},
      // page addresses a link cannot carry
      {"an address with #", {{"--oldal", "https://pelda.hu/veszt/index.html#be="}}, {"--oldal", "\"#\" jelet", "# elotti resz"}},
      {"an address with a control byte", {{"--oldal", "https://pelda.hu/\x1b[2J"}}, {"--oldal", "\\x1B", "vezerlo bajt"}},
      {"an address not in UTF-8", {{"--oldal", "https://pelda.hu/f\xe9l"}}, {"--oldal", "\\xE9", "nem UTF-8"}},
      {"an address cut in a sequence", {{"--oldal", "https://pelda.hu/\xc3"}}, {"nem UTF-8"}},
      {"an address with a blank", {{"--oldal", "https://pelda.hu/a b"}}, {"--oldal", "szokozt"}},
      {"a relative address", {{"--oldal", "index.html"}}, {"--oldal", "(\"index.html\")", "nem teljes http://"}},
      {"an address without its scheme", {{"--oldal", "//pelda.hu/veszt/index.html"}}, {"nem teljes http://"}},
      {"an address on disk", {{"--oldal", "file:///home/tanar/web/index.html"}}, {"nem teljes http://", "file://"}},
      {"a script for an address", {{"--oldal", "javascript:alert(1)"}}, {"(\"javascript:alert(1)\")", "nem teljes"}},
      {"a scheme and no host", {{"--oldal", "https://"}}, {"nem teljes http://"}},
      {"a scheme and an empty host", {{"--oldal", "https:///veszt/index.html"}}, {"nem teljes http://"}},
      {"http without its slashes", {{"--oldal", "http:pelda.hu/index.html"}}, {"nem teljes http://"}},
      {"an answer field in the address", {{"--oldal", "https://pelda.hu/veszt/index.html?{1:SHORTANSWER:=x}"}},
       {"--oldal", "kapcsos zarojelet", "%7B es %7D"}},
      {"a closing brace alone", {{"--oldal", "https://pelda.hu/}"}}, {"kapcsos zarojelet"}},
      {"a brace before any scheme", {{"--oldal", "{1:SHORTANSWER:=x}"}}, {"kapcsos zarojelet"}},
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
  for (const opciok& o : {opciok{{"--attributumok", "6"}, {"--lepesek", "2"}}, opciok{{"--tobbertekuek", "2"}}}) {
    for (std::uint64_t mag : {3u, 17u}) {
      SCOPED_TRACE(::testing::Message() << o.size() << " options, --mag " << mag);
      std::string kimenet, hiba;
      kesz_feladat f;
      ASSERT_TRUE(feladat_kimenet(keres(o, mag), kimenet, f, hiba)) << hiba;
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
}

// The key graded by --ellenoriz, run as a teacher would: full marks, every
// fact HELYES, for exercises of every kind.
TEST(Feladat, KeyGradedByEllenorizGetsFullMarks) {
  const keres_eset esetek[] = {
      {"lossless", {{"--vesztesegmentes", ""}, {"--lepesek", "3"}}},
      {"lossy, not preserving, 2NF", {{"--attributumok", "6"}, {"--vesztes", ""}, {"--nem-orzo", ""}, {"--normalforma", "2NF"}}},
      {"several keys, words", {{"--kulcsok", "3"}, {"--nevek", "szavak"}, {"--attributumok", "7"}}},
      {"1NF, large", {{"--attributumok", "9"}, {"--reszsemak", "5"}, {"--normalforma", "1NF"}, {"--lepesek", "5"}}},
      {"MVDs, BCNF but not 4NF", {{"--tobbertekuek", "2"}, {"--normalforma", "BCNF"}, {"--lepesek", "2"}}},
      {"MVDs, 4NF, lossless", {{"--tobbertekuek", "1"}, {"--normalforma", "4NF"}, {"--vesztesegmentes", ""}}},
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
  // One category named after the options and the seeds, then the questions, all in <quiz>.
  std::size_t hol = 0;
  const std::string kategoria = kozott(xml, "<question type=\"category\">\n    <category>\n      <text>", "</text>", hol);
  std::set<std::string> feladatok;
  std::string utolso_nev;
  int kerdesek = 0;
  for (;;) {
    const std::size_t q = xml.find("<question type=\"cloze\">", hol);
    if (q == std::string::npos) break;
    hol = q + 1;
    ++kerdesek;
    SCOPED_TRACE(kerdesek);
    std::size_t p = hol;
    utolso_nev = kozott(xml, "<name>\n      <text>", "</text>", p);
    EXPECT_EQ(utolso_nev.rfind("veszt " + std::to_string(kerdesek) + " (--mag ", 0), 0u) << utolso_nev;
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
    // After the attempt the student sees each answer in the question's
    // order and words, the verdict first, then the analysis.
    p = hol;
    const std::string visszajelzes = kozott(xml, "<generalfeedback format=\"html\">\n      <text><![CDATA[", "]]></text>", p);
    const std::string itelet = std::string(u8"<p>Veszteségmentes-e a felbontás? <b>") + (r.vesztesegmentes ? "igen" : "nem");
    EXPECT_EQ(visszajelzes.rfind(itelet, 0), 0u) << visszajelzes;
    EXPECT_NE(visszajelzes.find(std::string(u8"Függőségőrző-e a felbontás? <b>") + (v.orzo ? "igen" : "nem")),
              std::string::npos) << visszajelzes;
    EXPECT_NE(visszajelzes.find(u8"Hány kulcsa van a teljes sémának? <b>" + std::to_string(v.kulcsok) + "</b>"),
              std::string::npos) << visszajelzes;
    pp = 0;
    EXPECT_EQ(html_vissza(kozott(visszajelzes, "<pre>", "</pre>", pp)), a.elemzes);
  }
  EXPECT_EQ(kerdesek, 12);
  // The category: the options that differ from the defaults, and the seeds from the first to the last.
  const std::string utolso_mag = utolso_nev.substr(utolso_nev.find("--mag ") + 6, utolso_nev.size() - utolso_nev.find("--mag ") - 7);
  EXPECT_EQ(kategoria, "$course$/veszt --attributumok 6 --lepesek 2 --nevek szavak (--mag 7-" + utolso_mag + ")");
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

// The category a Moodle file imports into: named by the options that change
// the exercise from the defaults (a default given explicitly names the same
// category) and by the seeds, so that two files of other seeds never share one.
TEST(Feladat, MoodleCategoryNamesTheOptionsThatDifferAndTheSeeds) {
  struct eset {
    const char* nev;
    opciok o;
    std::uint64_t mag;
    std::string elotag;  // the category up to its seeds
  };
  const eset esetek[] = {
      {"defaults", {}, 1, "veszt"},
      {"defaults given explicitly",
       {{"--attributumok", "5"}, {"--reszsemak", "3"}, {"--fuggosegek", "4"}, {"--lepesek", "1"}, {"--kulcsok", "1"},
        {"--nevek", "betuk"}},
       1, "veszt"},
      {"a default of another size", {{"--attributumok", "6"}, {"--fuggosegek", "5"}}, 1, "veszt --attributumok 6"},
      {"flags and values", {{"--vesztes", ""}, {"--normalforma", "BCNF"}, {"--nevek", "szavak"}}, 1,
       "veszt --vesztes --normalforma BCNF --nevek szavak"},
      {"other seeds", {{"--vesztes", ""}}, 40, "veszt --vesztes"},
  };
  std::set<std::string> kategoriak;
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    opciok o = e.o;
    o["--moodle"] = "3";
    o["--oldal"] = "";
    std::string xml, hiba;
    kesz_feladat f;
    ASSERT_TRUE(feladat_kimenet(keres(o, e.mag), xml, f, hiba)) << hiba;
    std::size_t hol = 0;
    const std::string k = kozott(xml, "<category>\n      <text>", "</text>", hol);
    // The seed of the last question closes the range.
    const std::size_t q = xml.rfind("(--mag ");
    const std::string utolso = xml.substr(q + 7, xml.find(')', q) - q - 7);
    EXPECT_EQ(k, "$course$/" + e.elotag + " (--mag " + std::to_string(e.mag) + "-" + utolso + ")");
    kategoriak.insert(k);
  }
  EXPECT_EQ(kategoriak.size(), 4u) << "the defaults, given or not, share one category; the rest differ";
}

// The links: only with --oldal, which is refused where a link would not work;
// without it the teacher is told how to give the questions one.
TEST(Feladat, MoodleLinksOnlyWithAnAddressThatWorks) {
  auto moodle = [](const opciok& o, std::string& xml, std::string& megjegyzes) {
    opciok m = o;
    m["--moodle"] = "2";
    std::string hiba;
    kesz_feladat f;
    const feladat_keres k = keres(m, 3);
    EXPECT_TRUE(feladat_kimenet(k, xml, f, hiba)) << hiba;
    megjegyzes = feladat_megjegyzes(k);
  };
  std::string xml, megjegyzes;
  moodle({}, xml, megjegyzes);
  EXPECT_EQ(xml.find("<a href"), std::string::npos);
  EXPECT_NE(megjegyzes.find("--oldal CIM"), std::string::npos) << megjegyzes;
  EXPECT_NE(megjegyzes.find("Mappa (Folder)"), std::string::npos) << megjegyzes;
  moodle({{"--oldal", ""}}, xml, megjegyzes);
  EXPECT_EQ(xml.find("<a href"), std::string::npos);
  EXPECT_EQ(megjegyzes, "") << "no link asked for: nothing to tell";
  moodle({{"--oldal", "https://moodle.pelda.hu/pluginfile.php/12/mod_folder/content/0/web/index.html"}}, xml, megjegyzes);
  EXPECT_NE(xml.find("<a href=\"https://moodle.pelda.hu/pluginfile.php/12/mod_folder/content/0/web/index.html#be="),
            std::string::npos);
  EXPECT_EQ(megjegyzes, "");
  // The scheme in any letter case, a port, a query: a full address all the same.
  moodle({{"--oldal", "HTTP://pelda.hu:8080/veszt/index.html?kurzus=12"}}, xml, megjegyzes);
  EXPECT_NE(xml.find("<a href=\"HTTP://pelda.hu:8080/veszt/index.html?kurzus=12#be="), std::string::npos);
  EXPECT_EQ(xml.find("nyelv="), std::string::npos) << "a Hungarian file's links open the page as it starts";
  moodle({{"--oldal", u8"https://pelda.hu/tárgyak/veszt/index.html"}}, xml, megjegyzes);
  EXPECT_NE(xml.find(u8"<a href=\"https://pelda.hu/tárgyak/veszt/index.html#be="), std::string::npos);
  EXPECT_EQ(xml.find(u8"résztséma"), std::string::npos);
  EXPECT_NE(xml.find(u8"részséma"), std::string::npos);
  // One exercise is no Moodle file: nothing to tell.
  std::string egy, hiba;
  kesz_feladat f;
  const feladat_keres k = keres({}, 3);
  ASSERT_TRUE(feladat_kimenet(k, egy, f, hiba));
  EXPECT_EQ(feladat_megjegyzes(k), "");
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

// --- in English ---

namespace {

// The run's rendering for a scope.
struct nyelven {
  nyelv elozo = nyelve;
  explicit nyelven(nyelv ny) { nyelve = ny; }
  ~nyelven() { nyelve = elozo; }
};

}  // namespace

TEST(Feladat, MoodleInEnglishAsksTheSameQuestions) {
  const feladat_keres k = keres({{"--attributumok", "5"}, {"--normalforma", "3NF"}, {"--moodle", "4"},
                                 {"--oldal", "https://pelda.hu/veszt/index.html"}},
                                11);
  std::string magyar, angol, hiba;
  kesz_feladat fa;
  ASSERT_TRUE(feladat_kimenet(k, magyar, fa, hiba)) << hiba;
  {
    nyelven ny(nyelv::angol);
    ASSERT_TRUE(feladat_kimenet(k, angol, fa, hiba)) << hiba;
  }
  ASSERT_EQ(jol_formalt(angol), "");
  std::size_t hm = 0, ha = 0;
  int kerdesek = 0;
  for (;;) {
    const std::size_t qm = magyar.find("<question type=\"cloze\">", hm), qa = angol.find("<question type=\"cloze\">", ha);
    ASSERT_EQ(qm == std::string::npos, qa == std::string::npos);
    if (qm == std::string::npos) break;
    hm = qm + 1, ha = qa + 1;
    SCOPED_TRACE(++kerdesek);
    std::size_t pm = hm, pa = ha;
    const std::string szm = kozott(magyar, "<questiontext format=\"html\">\n      <text><![CDATA[", "]]></text>", pm);
    const std::string sza = kozott(angol, "<questiontext format=\"html\">\n      <text><![CDATA[", "]]></text>", pa);
    const std::string vm = kozott(magyar, "<generalfeedback format=\"html\">\n      <text><![CDATA[", "]]></text>", pm);
    const std::string va = kozott(angol, "<generalfeedback format=\"html\">\n      <text><![CDATA[", "]]></text>", pa);
    // The same exercise, its link and its right answers, in English words.
    std::size_t p1 = 0, p2 = 0;
    EXPECT_EQ(kozott(sza, "<pre>", "</pre>", p2), kozott(szm, "<pre>", "</pre>", p1));
    // The same link, opening the page in English.
    p1 = p2 = 0;
    EXPECT_EQ(kozott(sza, "<a href=\"", "\"", p2), kozott(szm, "<a href=\"", "\"", p1) + "&amp;nyelv=en");
    std::vector<std::string> mm, ma;
    for (std::size_t m = szm.find("{1:"); m != std::string::npos; m = szm.find("{1:", m + 1))
      mm.push_back(jo_valasz(szm.substr(m, szm.find('}', m) - m + 1)));
    for (std::size_t m = sza.find("{1:"); m != std::string::npos; m = sza.find("{1:", m + 1))
      ma.push_back(jo_valasz(sza.substr(m, sza.find('}', m) - m + 1)));
    ASSERT_EQ(ma.size(), mm.size());
    ASSERT_GE(ma.size(), 4u);
    for (std::size_t i = 0; i < ma.size(); ++i)
      EXPECT_EQ(ma[i], mm[i] == "igen" ? "yes" : mm[i] == "nem" ? "no" : mm[i]) << i;
    EXPECT_NE(sza.find("<p>Is the decomposition lossless? {1:MULTICHOICE:"), std::string::npos) << sza;
    EXPECT_NE(sza.find("How many candidate keys does the whole schema have?"), std::string::npos) << sza;
    EXPECT_NE(va.find("Is the decomposition lossless? <b>"), std::string::npos) << va;
    // A sub-schema below BCNF says why, in English: every variant has one.
    EXPECT_NE(va.find("(not BCNF: "), std::string::npos) << va;
    // No Hungarian word before the analysis (which is the console's own text).
    for (const std::string& s : {sza, va.substr(0, va.find("<pre>"))})
      for (const char* w : {"igen", " nem ", "\xC3", "\xC5", "tablazat", "fuggoseg", "kulcs"})
        EXPECT_EQ(s.find(w), std::string::npos) << w << "\n" << s;
  }
  EXPECT_EQ(kerdesek, 4);
  // One exercise and its key: the exercise's bytes do not depend on the language.
  feladat_keres egy = k;
  egy.moodle = 0;
  std::string m1, a1;
  ASSERT_TRUE(feladat_kimenet(egy, m1, fa, hiba)) << hiba;
  {
    nyelven ny(nyelv::angol);
    ASSERT_TRUE(feladat_kimenet(egy, a1, fa, hiba)) << hiba;
  }
  EXPECT_EQ(a1, m1);
}

// With multivalued dependencies: the exercise says so, each sub-schema may
// be 4NF, and the right one is the analysis's; a BCNF one says why it is not
// 4NF, in either language.
TEST(Feladat, MoodleWithMultivaluedDependenciesAsksFor4NF) {
  const feladat_keres k = keres({{"--tobbertekuek", "2"}, {"--normalforma", "BCNF"}, {"--moodle", "4"}}, 3);
  for (const nyelv ny_ : {nyelv::konzol, nyelv::angol}) {
    nyelven ny(ny_);
    const bool angol = ny_ == nyelv::angol;
    SCOPED_TRACE(angol ? "en" : "hu");
    std::string xml, hiba;
    kesz_feladat fa;
    ASSERT_TRUE(feladat_kimenet(k, xml, fa, hiba)) << hiba;
    ASSERT_EQ(jol_formalt(xml), "");
    std::size_t hol = 0;
    int kerdesek = 0;
    for (std::size_t q; (q = xml.find("<question type=\"cloze\">", hol)) != std::string::npos;) {
      hol = q + 1;
      SCOPED_TRACE(++kerdesek);
      std::size_t p = hol;
      const std::string szoveg = kozott(xml, "<questiontext format=\"html\">\n      <text><![CDATA[", "]]></text>", p);
      const std::string vj = kozott(xml, "<generalfeedback format=\"html\">\n      <text><![CDATA[", "]]></text>", p);
      EXPECT_NE(szoveg.find(angol ? "multivalued (X-&gt;&gt;Y)" : u8"többértékű (X-&gt;&gt;Y)"), std::string::npos) << szoveg;
      std::size_t pp = 0;
      const std::string be = html_vissza(kozott(szoveg, "<pre>", "</pre>", pp));
      EXPECT_NE(be.find("->>"), std::string::npos) << be;
      const allitasok v = olvas(elemez_be(be).elemzes);
      std::vector<std::string> mezok;
      for (std::size_t m = szoveg.find("{1:"); m != std::string::npos; m = szoveg.find("{1:", m + 1))
        mezok.push_back(szoveg.substr(m, szoveg.find('}', m) - m + 1));
      ASSERT_EQ(mezok.size(), 3 + v.normalformak.size());
      int bcnf = 0;
      for (std::size_t i = 0; i < v.normalformak.size(); ++i) {
        EXPECT_EQ(jo_valasz(mezok[3 + i]), nf_nevek[v.normalformak[i]]);
        EXPECT_NE(mezok[3 + i].find(v.normalformak[i] == 5 ? "~=4NF}" : "~4NF}"), std::string::npos) << mezok[3 + i];
        bcnf += v.normalformak[i] == 4;
      }
      // Asked for: the lowest is BCNF but not 4NF, and the feedback says why.
      ASSERT_GT(bcnf, 0);
      EXPECT_NE(vj.find(angol ? "<b>BCNF</b> (not 4NF: " : "<b>BCNF</b> (nem 4NF: "), std::string::npos) << vj;
    }
    EXPECT_EQ(kerdesek, 4);
  }
}

TEST(Feladat, RefusalsInEnglish) {
  const elutasitas esetek[] = {
      {"too many steps for the size", {{"--attributumok", "2"}, {"--lepesek", "10"}},
       {"no such exercise can be made: --attributumok 2 --reszsemak 2 (default) --lepesek 10: at most 2 steps can "
        "change the tableau"}},
      {"found by the bounded search", {{"--fuggosegek", "1"}, {"--lepesek", "2"}},
       {"no such exercise was found in 5000 tries (--fuggosegek 1 --lepesek 2); relax one of the conditions"}},
      {"Moodle and a key", {{"--moodle", "3"}, {"--megoldas", "k.txt"}},
       {"--moodle and --megoldas cannot be given together: the Moodle file carries the right answers itself"}},
      {"a size out of range", {{"--attributumok", "13"}},
       {"the value of --attributumok is a whole number from 2 to 12, not \"13\""}},
      {"an address with a blank", {{"--oldal", "https://pelda.hu/a b"}},
       {"the value of --oldal (\"https://pelda.hu/a b\") holds a blank"}},
      {"a relative address", {{"--oldal", "index.html"}},
       {"the value of --oldal (\"index.html\") is no full http:// or https:// address"}},
      {"an answer field in the address", {{"--oldal", "https://example.org/{1:SHORTANSWER:=x}"}},
       {"the value of --oldal (\"https://example.org/{1:SHORTANSWER:=x}\") holds a brace"}},
      {"4NF without MVDs", {{"--normalforma", "4NF"}},
       {"no such exercise can be made: --normalforma 4NF --tobbertekuek 0 (default): with functional dependencies "
        "alone every BCNF sub-schema is in 4NF too"}},
  };
  nyelven ny(nyelv::angol);
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    feladat_keres k;
    std::string hiba, kimenet;
    kesz_feladat fa;
    EXPECT_FALSE(feladat_beallitas(e.o, k, hiba) && feladat_kimenet(k, kimenet, fa, hiba));
    for (const std::string& s : e.uzenetben) EXPECT_NE(hiba.find(s), std::string::npos) << hiba;
  }
}

// English names: under --nyelv en an exercise with --nevek szavak is the
// Hungarian one of its seed, each name of the university model replaced by
// its English, so its dependencies hold in the same world; every English name
// is one word of letters, and no two names share one.
TEST(Feladat, EnglishWordsAreTheModelsNamesInEnglish) {
  std::map<std::string, std::string> angolul;
  std::set<std::string> angol_nevek;
  for (const auto& [magyar, angol] : egyetem_angolul()) {
    EXPECT_TRUE(angolul.emplace(magyar, angol).second) << magyar;
    EXPECT_TRUE(angol_nevek.insert(angol).second) << angol;
    for (const char* c = angol; *c; ++c) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(*c))) << angol;
  }
  for (const modell_szabaly& sz : egyetem())
    for (const auto* oldal : {&sz.bal, &sz.jobb})
      for (const char* n : *oldal) EXPECT_TRUE(angolul.count(n)) << n << " has no English name";
  const keres_eset esetek[] = {
      {"defaults", {{"--nevek", "szavak"}}},
      {"eight attributes, lossless", {{"--nevek", "szavak"}, {"--attributumok", "8"}, {"--vesztesegmentes", ""}}},
      {"3NF, several keys", {{"--nevek", "szavak"}, {"--normalforma", "3NF"}, {"--kulcsok", "2"}}},
  };
  for (const auto& e : esetek) {
    for (std::uint64_t mag = 1; mag <= 10; ++mag) {
      SCOPED_TRACE(std::string(e.nev) + ", --mag " + std::to_string(mag));
      std::string kimenet, hiba;
      kesz_feladat magyar, angol;
      ASSERT_TRUE(feladat_kimenet(keres(e.o, mag), kimenet, magyar, hiba)) << hiba;
      {
        nyelven ny(nyelv::angol);
        ASSERT_TRUE(feladat_kimenet(keres(e.o, mag), kimenet, angol, hiba)) << hiba;
      }
      const elemzett m = elemez_be(magyar.szoveg), a = elemez_be(angol.szoveg);
      ASSERT_EQ(m.fejlec.size(), a.fejlec.size());
      for (std::size_t i = 1; i < m.fejlec.size(); ++i) EXPECT_EQ(angolul[m.fejlec[i]], a.fejlec[i]);
      // The same exercise: its lines differ only in the names.
      std::string atirt = magyar.szoveg;
      std::string vart;
      for (std::size_t i = 0; i < atirt.size();) {
        std::size_t j = i;
        while (j < atirt.size() && std::isalpha(static_cast<unsigned char>(atirt[j]))) ++j;
        if (j > i) {
          const std::string szo = atirt.substr(i, j - i);
          vart += angolul.count(szo) ? angolul[szo] : szo;
          i = j;
        } else {
          vart += atirt[i++];
        }
      }
      EXPECT_EQ(angol.szoveg, vart);
      EXPECT_EQ(angol.tenyek.kulcsok, magyar.tenyek.kulcsok);
      EXPECT_EQ(angol.tenyek.vesztesegmentes, magyar.tenyek.vesztesegmentes);
      EXPECT_EQ(angol.tenyek.normalformak, magyar.tenyek.normalformak);
    }
  }
}
