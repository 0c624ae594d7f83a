// Exercises of a minimal cover (--feladat --fajta fedes), over the cover's
// steps (fedes.cpp) and the program's generator.
#include "feladat_fedes.h"

#include <algorithm>

#include "algebra.h"
#include "ellenoriz.h"
#include "fedes.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

// Draws random functional dependencies as input text, keeps the first set whose minimal cover
// takes both kinds of step, and words it as a Moodle question. The option check fixes the sizes in
// the request first. The generator then loads each candidate text through the grader's reader,
// which fills the shared header, and resets that state before the next try or return. The question
// builder gets only the finished text, so it loads it again and resets when done.
std::string nev(int a) { return std::string(1, static_cast<char>('A' + a)); }

// The exercise's dependencies as the grader reads them (its state is left set).
bool betolt(const std::string& szoveg, feladat& fe) {
  // The reader's message is dropped: to fedes_keszit a text that does not load is just one more
  // rejected drawing.
  std::string hiba;
  return feladat_betolt(szoveg, fe, hiba);
}

}  // namespace

// Reads k.adott, k.attributumok and k.coderunner, so those must be set before the call. A refusal
// after the first one leaves k.fajta already changed.
bool fajta_beallitas(const std::string& ertek, feladat_keres& k, std::string& hiba) {
  // CodeRunner's template grades a chase exercise's answer; another kind's would be graded as one.
  if (ertek != "lanc" && k.coderunner > 0) {
    hiba = uzenet(szk::fel_kizar, {{"a", "--coderunner"}, {"b", "--fajta " + ertek}});
    return false;
  }
  k.fajta = ertek;
  // --fajta lanc is the exercise without the option, Moodle category and all.
  // A table's exercise has refusals and defaults of its own (feladat_peldany.h),
  // as has a decomposition's (feladat_felbontas.h).
  if (ertek == "lanc" || ertek == "peldany") return true;
  k.adott.insert(k.adott.begin(), "--fajta");
  if (ertek == "felbontas") return true;
  for (const char* o : {"--reszsemak", "--tobbertekuek", "--vesztesegmentes", "--vesztes", "--lepesek", "--orzo",
                        "--nem-orzo", "--kulcsok", "--normalforma", "--nevek"})
    if (std::find(k.adott.begin(), k.adott.end(), o) != k.adott.end()) {
      hiba = uzenet(szk::fdl_fajta_opcio, {{"opcio", o}, {"fajta", ertek}});
      return false;
    }
  // With 2 attributes each left side would be a single attribute, so no drawing could have a left
  // attribute to drop.
  if (k.attributumok < 3) {
    hiba = uzenet(szk::fdl_fajta_keves, {{"n", k.attributumok}});
    return false;
  }
  // A count the user gave is kept; otherwise 5 attributes give 6 dependencies, capped at
  // max_fuggoseg.
  if (std::find(k.adott.begin(), k.adott.end(), "--fuggosegek") == k.adott.end())
    k.fuggosegek = std::min(max_fuggoseg, k.attributumok + 1);
  return true;
}

bool fedes_keszit(const feladat_keres& k, std::uint64_t mag, kesz_feladat& fa, std::string& hiba) {
  // One generator serves all the tries, so a retry continues the sequence. Adding, removing or
  // reordering draws changes the exercise a seed gives.
  sorsolo s{mag};
  const int n = k.attributumok;
  std::string fej;
  for (int a = 0; a < n; ++a) fej += (a ? "," : "") + nev(a);
  for (int proba = 0; proba < probalkozasok; ++proba) {
    std::string szoveg = fej + "\n\n";
    for (int i = 0; i < k.fuggosegek; ++i) {
      std::vector<int> v(static_cast<std::size_t>(n));
      for (int a = 0; a < n; ++a) v[static_cast<std::size_t>(a)] = a;
      s.kever(v);
      // The sides are neighbouring slices of the shuffled attributes, so they are disjoint and
      // neither is empty. With n = 4 and b = 3, one attribute is left and j must be 1.
      const int b = s.kozott(1, std::min(3, n - 1)), j = s.kozott(1, std::min(2, n - b));
      std::vector<int> bal(v.begin(), v.begin() + b), jobb(v.begin() + b, v.begin() + b + j);
      std::sort(bal.begin(), bal.end());
      std::sort(jobb.begin(), jobb.end());
      for (std::size_t x = 0; x < bal.size(); ++x) szoveg += (x ? "," : "") + nev(bal[x]);
      szoveg += "->";
      for (std::size_t x = 0; x < jobb.size(); ++x) szoveg += (x ? "," : "") + nev(jobb[x]);
      szoveg += "\n";
    }
    feladat fe;
    fedes_naplo fn;
    std::vector<fuggoseg> fedes;
    std::string ok;
    std::size_t db = 0;
    bool teljes = true;
    const bool jo = betolt(szoveg, fe) &&
                    fedes_lepesei(static_cast<int>(fejlec.size()), fe.fuggosegek, fn, fedes, ok, db, teljes);
    // Every kind of step: a left attribute dropped and a dependency dropped.
    const auto bal_e = [](const fedes_lepes& l) { return l.bal; };
    // Steps with bal true, true fail the second test and a lone false fails the first; true, false
    // passes. An empty list fails the first too.
    if (jo && std::any_of(fn.lepesek.begin(), fn.lepesek.end(), bal_e) &&
        !std::all_of(fn.lepesek.begin(), fn.lepesek.end(), bal_e)) {
      fa.szoveg = szoveg;
      fa.megoldas = fedes_blokk(fn, fedes, false);
      alaphelyzet();
      return true;
    }
    alaphelyzet();
  }
  hiba = uzenet(szk::fdl_fajta_nem_talalt, {{"n", probalkozasok}});
  return false;
}

std::string fedes_kerdes(const feladat_keres& k, int sorszam, std::uint64_t mag, const kesz_feladat& fa) {
  feladat fe;
  betolt(fa.szoveg, fe);
  const int n = static_cast<int>(fejlec.size());
  std::string q = mszoveg(szk::fdl_moodle_bevezeto);
  q += "<pre>" + html(fa.szoveg) + "</pre>\n";
  if (!k.oldal.empty())
    q += "<p><a href=\"" + html(k.oldal + "#be=" + base64url(fa.szoveg) + (nyelve == nyelv::angol ? "&nyelv=en" : "")) +
         "\" target=\"_blank\">" + mszoveg(szk::moodle_link) + "</a></p>\n";
  const std::vector<std::string> igen_nem = {mszoveg(szk::moodle_igen), mszoveg(szk::moodle_nem)};
  q += "<ol>\n";
  lezaro mind(n, fe.egyedi);
  for (std::size_t i = 0; i < fe.egyedi.size(); ++i) {
    const fuggoseg& d = fe.egyedi[i];
    // Copies of d are marked along with d itself, so a dependency drawn twice does not count as
    // implied by its twin.
    std::vector<char> kihagy(fe.egyedi.size(), 0);
    // The others: every dependency written differently from this one.
    for (std::size_t j = 0; j < fe.egyedi.size(); ++j)
      kihagy[j] = fe.egyedi[j].bal == d.bal && fe.egyedi[j].jobb == d.jobb;
    const bool kovetkezik = resze(halmazzal(n, d.jobb), mind(halmazzal(n, d.bal), &kihagy));
    // Here nothing is left out, and the left side counts too: under A->B and B->C the closure of A
    // has 3 attributes, though A->B does not follow from B->C alone.
    const std::size_t lezart = elemei(mind(halmazzal(n, d.bal))).size();
    q += "<li>" + html(fuggoseg_szoveg(fe.fuggosegek[i])) + ": " + mszoveg(szk::fdl_moodle_kovetkezik) + " " +
         valasztas(igen_nem, kovetkezik ? 0 : 1) + " " +
         mszoveg(szk::fdl_moodle_lezaras, {{"x", html(halmaz_szoveg(d.bal))}}) + " {1:NUMERICAL:=" +
         std::to_string(lezart) + ":0}</li>\n";
  }
  q += "</ol>";
  alaphelyzet();
  const std::string v = "<p>" + mszoveg(szk::fdl_moodle_megoldas) + "</p>\n<pre>" + html(fa.megoldas) + "</pre>";
  return moodle_kerdes(sorszam, mag, q, v);
}
