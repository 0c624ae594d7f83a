// A closure's rounds checked line by line: each set against the one before it
// and the dependencies the line names, the last one against the closure.
#include "lezaras_valasz.h"

#include <algorithm>

#include "algebra.h"
#include "fajl.h"
#include "fedes_valasz.h"
#include "felbontas_valasz.h"
#include "levezetes.h"
#include "peldany_valasz.h"
#include "szoveg.h"
#include "tabla.h"

// Grades the rounds of a closure written in an answer and routes other answer blocks to their
// checkers. A heading word becomes a block kind, and the kind selects the checker. For a closure,
// the starting set is read and its full closure computed from the exercise's dependencies. Then
// each line is split into a set and its dependencies, turned into sorted column lists, and
// compared with the set accepted on the line before. The first line that fails ends the grading
// with its reason, so later lines can rely on every earlier one being right.
std::string vag(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The arrows a dependency is written with (as the answer's reader takes them).
std::size_t nyila(const std::string& s) {
  // npos is the largest size_t, so under min an arrow that is not found loses to one that is.
  std::size_t hol = std::string::npos;
  for (const char* n : {"->", "\xE2\x86\x92", "\xE2\x9F\xB6"}) hol = std::min(hol, s.find(n));
  return hol;
}

namespace {

// A round's line cut into its set and its dependencies: "{A,B,G}  A->B",
// "A,B,G | A->B", "ABG: A->B", "ABG A->B"; the dependencies may be absent.
void kor_vag(std::string s, std::string& halmaz, std::string& fuggosegek) {
  long long n = 0;
  // The number is dropped, but it must come off first: in "1. ABG A->B" the blank after "1." would
  // otherwise be taken for the end of the set.
  sorszam_le(s, n);
  s = vag(s);
  std::size_t hol = std::string::npos, tovabb = 0;
  if (!s.empty() && s[0] == '{' && s.find('}') != std::string::npos) {
    hol = s.find('}') + 1;
    tovabb = hol;
  } else if (s.find_first_of("|:") != std::string::npos) {
    hol = s.find_first_of("|:");
    tovabb = hol + 1;
  } else if (const std::size_t ny = nyila(s); ny != std::string::npos) {
    // The first blank before the arrow that is not a list's: not next to a comma.
    for (std::size_t i = 0; i < ny && hol == std::string::npos; ++i) {
      if (s[i] != ' ' && s[i] != '\t') continue;
      // In "A, B, G A->B" the blanks at 2 and 5 follow a comma and are passed over; the one at 7
      // stands between G and A, so the set is "A, B, G".
      const std::size_t elotte = s.find_last_not_of(" \t", i), utana = s.find_first_not_of(" \t", i);
      if (elotte != std::string::npos && s[elotte] != ',' && utana != std::string::npos && s[utana] != ',') hol = tovabb = i;
    }
    if (hol == std::string::npos) hol = tovabb = 0;  // no set: all of it is dependencies
  }
  if (hol == std::string::npos) {
    halmaz = s;
    fuggosegek.clear();
    return;
  }
  halmaz = s.substr(0, hol);
  fuggosegek = vag(s.substr(tovabb));
  while (!fuggosegek.empty() && (fuggosegek[0] == '|' || fuggosegek[0] == ':')) fuggosegek = vag(fuggosegek.substr(1));
  // Dependencies may stand in parentheses: "ABG (A->B)" leaves "A->B".
  if (fuggosegek.size() >= 2 && fuggosegek.front() == '(' && fuggosegek.back() == ')')
    fuggosegek = vag(fuggosegek.substr(1, fuggosegek.size() - 2));
}

// Does d follow from the exercise's dependencies of its left side by union and
// splitting of their right sides? (A round applies them, whole or split.)
bool adott_e(const feladat& fe, const fuggoseg& d) {
  // Right sides are pooled over the given dependencies with exactly this left side: A->B and A->C
  // together allow A->BC, but not AG->B.
  std::vector<int> ad;
  bool van_ilyen = false;
  for (const fuggoseg& g : fe.egyedi)
    if (kulonbozo(g.bal) == d.bal) {
      van_ilyen = true;
      const std::vector<int> j = kulonbozo(g.jobb);
      ad.insert(ad.end(), j.begin(), j.end());
    }
  // Without van_ilyen an empty right side would pass for a left side that no given dependency has.
  return van_ilyen && reszlista_e(d.jobb, kulonbozo(ad));
}

// The columns of names, ascending; false with the first that is no attribute in ok.
bool oszlopai(const std::vector<std::string>& nevek, std::vector<int>& v, std::string& ok) {
  v.clear();
  for (const std::string& n : nevek) {
    int c = keres(n);
    if (c < 0 && n == "\"\"") c = keres("");  // the program writes the empty name so
    if (c < 0) {
      ok = uzenet(szk::ert_nem_attributum, {{"nev", idez(n)}});
      return false;
    }
    v.push_back(c);
  }
  // Sorted and without repeats, so callers can compare two sets with == whatever order the answer
  // used.
  v = kulonbozo(v);
  return true;
}

// Verdict 2 is wrong; a right block gets 1 and an empty reason.
teny rossz(const std::string& nev, const std::string& ok) { return {nev, 2, ok}; }

}  // namespace

bool nevek_oszlopai(const std::vector<std::string>& nevek, std::vector<int>& v, std::string& ok) {
  return oszlopai(nevek, v, ok);
}

bool halmaz_olvas(const std::string& s, const nevtar& nt, std::vector<int>& v, std::string& ok) {
  std::string t = vag(s);
  // The "+" goes before the brackets, so "{A,G}+" loses both. Text that is itself a known name is
  // kept whole, for names that end in "+" or carry brackets.
  if (!t.empty() && t.back() == '+' && !nt.van(t)) t = vag(t.substr(0, t.size() - 1));
  if (t.size() >= 2 && ((t.front() == '{' && t.back() == '}') || (t.front() == '(' && t.back() == ')')) && !nt.van(t))
    t = t.substr(1, t.size() - 2);
  return oszlopai(nevlista(t, &nt), v, ok);
}

bool fuggoseg_be(const std::string& s, const nevtar& nt, fuggoseg& d, std::string& ok) {
  valasz_fuggoseg v;
  if (!fuggoseg_olvas(s, v, &nt)) {
    ok = uzenet(szk::lzr_nem_fuggoseg_alak, {{"x", idez(vag(s))}});
    return false;
  }
  d = fuggoseg();
  // After false d may be partly filled, so callers must not use it.
  return oszlopai(v.bal, d.bal, ok) && oszlopai(v.jobb, d.jobb, ok);
}

bool sorszam_le(std::string& s, long long& n) {
  std::size_t i = s.find_first_not_of(" \t");
  if (i == std::string::npos) return false;
  const bool zarojel = s[i] == '(';
  if (zarojel) ++i;
  const std::size_t eleje = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  // At most nine digits, so stoll cannot overflow; the size test also guards the s[i] read on the
  // next line.
  if (i == eleje || i - eleje > 9 || i >= s.size()) return false;
  // An opening parenthesis needs its closing one: "(1)" counts, "(1." does not. s is changed only
  // after this test.
  if (zarojel ? s[i] != ')' : (s[i] != '.' && s[i] != ')')) return false;
  n = std::stoll(s.substr(eleje, i - eleje));
  s = vag(s.substr(i + 1));
  return true;
}

teny lezaras_teny(const feladat& fe, const lepes_blokk& b) {
  std::string ok;
  std::vector<int> x;
  // Without readable columns the fact is named by the raw text instead of the normalized set.
  if (!halmaz_olvas(b.cel, fe.nevek, x, ok))
    return rossz(uzenet(szk::lzr_teny, {{"x", vag(b.cel)}}), uzenet(szk::lzr_cim_rossz, {{"sor", b.sor}, {"ok", ok}}));
  const std::string nev = uzenet(szk::lzr_teny, {{"x", halmaz_szoveg(x)}});
  if (b.sorok.empty()) return rossz(nev, uzenet(szk::lzr_ures));
  const int n = static_cast<int>(fejlec.size());
  lezaro lez(n, fe.egyedi);
  const std::vector<int> lezart = elemei(lez(halmazzal(n, x)));
  std::vector<int> elozo = x;
  for (std::size_t i = 0; i < b.sorok.size(); ++i) {
    const long sor = b.sorszamok[i];
    auto hiba = [&](const std::string& mi) { return rossz(nev, uzenet(szk::lzr_sorban, {{"sor", sor}, {"mi", mi}})); };
    std::string h, fsor;
    kor_vag(b.sorok[i], h, fsor);
    std::vector<int> s;
    if (!halmaz_olvas(h, fe.nevek, s, ok)) return hiba(ok);
    std::vector<valasz_fuggoseg> nevezett;
    if (!fsor.empty() && !fuggosegek_olvas(fsor, nevezett, ok, &fe.nevek)) return hiba(ok);
    // A first line without dependencies only restates X and must equal it. If it names some, it is
    // already a round applied to X.
    if (i == 0 && nevezett.empty()) {
      if (s != x) return hiba(uzenet(szk::lzr_kezdo, {{"x", halmaz_szoveg(x)}, {"y", halmaz_szoveg(s)}}));
      continue;
    }
    std::vector<fuggoseg> d(nevezett.size());
    // What this round may reach: the previous set plus the right sides named on the line.
    std::vector<int> ad = elozo;
    for (std::size_t k = 0; k < nevezett.size(); ++k) {
      fuggoseg& e = d[k];
      if (!oszlopai(nevezett[k].bal, e.bal, ok) || !oszlopai(nevezett[k].jobb, e.jobb, ok)) return hiba(ok);
      const std::string fsz = fuggoseg_szoveg(e);
      if (!adott_e(fe, e)) return hiba(uzenet(szk::lzr_nem_adott, {{"f", fsz}}));
      // Tested against elozo, not the growing ad, so a round cannot use what it has just gained:
      // from {A}, "ABC A->B, B->C" fails because B is not yet in the set.
      if (!reszlista_e(e.bal, elozo))
        return hiba(uzenet(szk::lzr_bal_nincs, {{"f", fsz}, {"bal", halmaz_szoveg(e.bal)}, {"elozo", halmaz_szoveg(elozo)},
                                                {"hiany", nevsor(kulonbseg(e.bal, elozo), ",")}}));
      ad.insert(ad.end(), e.jobb.begin(), e.jobb.end());
    }
    ad = kulonbozo(ad);
    // This test and the two after it force s to equal ad: nothing lost, nothing unexplained, no
    // named right side left out. A later line without dependencies can therefore only repeat the
    // previous set.
    if (const std::vector<int> el = kulonbseg(elozo, s); !el.empty())
      return hiba(uzenet(szk::lzr_elveszett, {{"x", nevsor(el, ",")}, {"elozo", halmaz_szoveg(elozo)}}));
    if (const std::vector<int> tobb = kulonbseg(s, ad); !tobb.empty())
      return hiba(uzenet(nevezett.empty() ? szk::lzr_tobb_semmi : szk::lzr_tobb, {{"x", nevsor(tobb, ",")}}));
    for (const fuggoseg& e : d)
      if (const std::vector<int> kimaradt = kulonbseg(e.jobb, s); !kimaradt.empty())
        return hiba(uzenet(szk::lzr_kevesebb, {{"f", fuggoseg_szoveg(e)}, {"x", nevsor(kimaradt, ",")}}));
    elozo = s;
  }
  // Accepted rounds never leave the closure, so a difference means the last set is too small. With
  // A->B and B->C, stopping at {A,B} reports B->C as still adding C.
  if (elozo != lezart) {
    // The closure stops early: the first dependency, in the input's order, that still adds.
    for (const fuggoseg& g : fe.egyedi) {
      const std::vector<int> bal = kulonbozo(g.bal), uj = kulonbseg(kulonbozo(g.jobb), elozo);
      if (reszlista_e(bal, elozo) && !uj.empty())
        return rossz(nev, uzenet(szk::lzr_korai, {{"x", halmaz_szoveg(elozo)}, {"hiany", nevsor(kulonbseg(lezart, elozo), ",")},
                                                  {"f", fuggoseg_szoveg(g)}, {"uj", nevsor(uj, ",")}}));
    }
  }
  return {nev, 1, ""};
}

teny blokk_teny(const feladat& fe, const lepes_blokk& b) {
  if (b.fajta == blokkfajta::fedes) return fedes_lepes_teny(fe, b);
  if (b.fajta == blokkfajta::peldany) return peldany_teny(fe, b);
  if (b.fajta == blokkfajta::felbontas) return felbontas_teny(fe, b);
  // Any kind not tested above goes to the derivation checker.
  return b.fajta == blokkfajta::lezaras ? lezaras_teny(fe, b) : levezetes_teny(fe, b);
}

// The word must match exactly, in capitals; on false fajta keeps its old value.
bool blokk_cim(const std::string& kulcs, blokkfajta& fajta) {
  static const std::pair<const char*, blokkfajta> cimek[] = {
      {"LEZARAS", blokkfajta::lezaras},     {"CLOSURE", blokkfajta::lezaras},
      {"LEVEZETES", blokkfajta::levezetes}, {"DERIVATION", blokkfajta::levezetes},
      {"FEDES", blokkfajta::fedes},         {"COVER", blokkfajta::fedes},
      {"PELDANY", blokkfajta::peldany},     {"INSTANCE", blokkfajta::peldany},
      {"TABLA", blokkfajta::peldany},       {"TABLE", blokkfajta::peldany},
      {"FELBONTAS", blokkfajta::felbontas}, {"DECOMPOSITION", blokkfajta::felbontas},
  };
  for (const auto& [szo, mi] : cimek)
    if (kulcs == szo) {
      fajta = mi;
      return true;
    }
  return false;
}
