// A cover's steps checked line by line, each by the rule of the step it names.
#include "fedes_valasz.h"

#include <algorithm>
#include <set>
#include <utility>

#include "algebra.h"
#include "fajl.h"
#include "lezaras_valasz.h"
#include "szoveg.h"
#include "tabla.h"
#include "valasz.h"

namespace {

enum class lepes { szetvagas, felesleges, redundans, osszevonas, eredmeny };

// The steps' names as read: Hungarian and English, accents and case aside.
const std::pair<const char*, lepes> lepesnevek[] = {
    {"SZETVAGAS", lepes::szetvagas},     {"SZETBONTAS", lepes::szetvagas},   {"SPLIT", lepes::szetvagas},
    {"SPLITTING", lepes::szetvagas},     {"DEKOMPOZICIO", lepes::szetvagas}, {"DECOMPOSITION", lepes::szetvagas},
    {"FELESLEGES", lepes::felesleges},   {"FOLOSLEGES", lepes::felesleges},  {"KIHAGYHATO", lepes::felesleges},
    {"EXTRANEOUS", lepes::felesleges},   {"REDUNDANS", lepes::redundans},    {"REDUNDANT", lepes::redundans},
    {"ELHAGYHATO", lepes::redundans},    {"IMPLIED", lepes::redundans},      {"OSSZEVONAS", lepes::osszevonas},
    {"EGYESITES", lepes::osszevonas},    {"UNIO", lepes::osszevonas},        {"UNION", lepes::osszevonas},
    {"MERGE", lepes::osszevonas},        {"COMBINE", lepes::osszevonas},     {"EREDMENY", lepes::eredmeny},
    {"RESULT", lepes::eredmeny},
};

// The step's word at the start of s, taken off s with what separates it.
bool lepes_le(std::string& s, lepes& l) {
  std::size_t vege = 0;
  while (vege < s.size() && s[vege] != ' ' && s[vege] != '\t' && s[vege] != ':' && s[vege] != '|') ++vege;
  std::string szo = kulcsszo(s.substr(0, vege));
  while (!szo.empty() && (szo.back() == '.' || szo.back() == ',')) szo.pop_back();
  for (const auto& [nev, mi] : lepesnevek)
    if (szo == nev) {
      l = mi;
      s = vag(s.substr(vege));
      while (!s.empty() && (s[0] == ':' || s[0] == '|')) s = vag(s.substr(1));
      return true;
    }
  return false;
}

// A closure written at the end of s ("{B}+ = {A,B,D}", "B+ = ABD", "mert
// (B)+ = ..."): its set into x and its closure into y, cut off s with the word
// or mark before it. False, with s unchanged, when s ends with none.
bool lezaras_le(std::string& s, std::string& x, std::string& y) {
  std::size_t p = 0;
  for (;; ++p) {
    p = s.find('=', p);
    if (p == std::string::npos) return false;
    if (p + 1 >= s.size() || s[p + 1] != '>') break;
  }
  std::size_t q = s.find_last_not_of(" \t", p == 0 ? 0 : p - 1);
  if (p == 0 || q == std::string::npos || s[q] != '+') return false;
  std::size_t r = s.find_last_not_of(" \t", q == 0 ? 0 : q - 1);
  if (q == 0 || r == std::string::npos) return false;
  std::size_t eleje = 0;
  if (s[r] == '}' || s[r] == ')') {
    const char nyito = s[r] == '}' ? '{' : '(';
    const std::size_t h = s.rfind(nyito, r);
    if (h == std::string::npos) return false;
    eleje = h;
  } else {
    const std::size_t h = s.find_last_of(" \t|:;(", r);
    eleje = h == std::string::npos ? 0 : h + 1;
  }
  x = s.substr(eleje, q - eleje);
  y = vag(s.substr(p + 1));
  std::string t = vag(s.substr(0, eleje));
  if (!t.empty() && t.back() == '(' && !y.empty() && y.back() == ')') {
    t.pop_back();
    y = vag(y.substr(0, y.size() - 1));
  }
  // What joins the closure to the step: a mark or a word ("mert", "since").
  for (bool tovabb = true; tovabb;) {
    tovabb = false;
    t = vag(t);
    if (!t.empty() && std::string(",;|:(").find(t.back()) != std::string::npos) {
      t.pop_back();
      tovabb = true;
      continue;
    }
    const std::size_t sz = t.find_last_of(" \t");
    const std::string utolso = kulcsszo(sz == std::string::npos ? t : t.substr(sz + 1));
    for (const char* w : {"MERT", "HISZEN", "HISZ", "UGYANIS", "BECAUSE", "SINCE", "AS", "AZAZ"})
      if (utolso == w && nyila(t) != std::string::npos) {
        t = sz == std::string::npos ? "" : t.substr(0, sz);
        tovabb = true;
      }
  }
  s = t;
  return true;
}

// Where the dependency starts in "B  A,B->D" (after what names the attributes):
// after the last blank before its arrow's left side that is not a list's.
std::size_t fuggoseg_eleje(const std::string& s) {
  const std::size_t ny = nyila(s);
  if (ny == std::string::npos || ny == 0) return 0;
  const std::size_t j = s.find_last_not_of(" \t", ny - 1);
  if (j == std::string::npos) return 0;
  for (std::size_t k = j; k-- > 0;) {
    if (s[k] != ' ' && s[k] != '\t') continue;
    const std::size_t elotte = s.find_last_not_of(" \t", k), utana = s.find_first_not_of(" \t", k);
    if (elotte != std::string::npos && s[elotte] != ',' && utana != std::string::npos && s[utana] != ',') return k + 1;
  }
  return 0;
}

fuggoseg rendezett(const fuggoseg& d) { return {kulonbozo(d.bal), kulonbozo(d.jobb)}; }

// The set's pairs X->a, trivial ones (a in X) left out: what a split or a merge keeps.
std::set<std::pair<std::vector<int>, int>> parok(const std::vector<fuggoseg>& fd) {
  std::set<std::pair<std::vector<int>, int>> p;
  for (const fuggoseg& d : fd)
    for (int a : d.jobb)
      if (!std::binary_search(d.bal.begin(), d.bal.end(), a)) p.emplace(d.bal, a);
  return p;
}

std::string parsz(const std::pair<std::vector<int>, int>& p) { return fuggoseg_szoveg({p.first, {p.second}}); }

std::vector<int> lezar(const std::vector<fuggoseg>& fd, const std::vector<int>& x) {
  const int n = static_cast<int>(fejlec.size());
  lezaro lez(n, fd);
  return elemei(lez(halmazzal(n, x)));
}

std::vector<fuggoseg> nelkule(const std::vector<fuggoseg>& fd, const fuggoseg& d) {
  std::vector<fuggoseg> v;
  for (const fuggoseg& e : fd)
    if (!(e.bal == d.bal && e.jobb == d.jobb)) v.push_back(e);
  return v;
}

void hozza(std::vector<fuggoseg>& fd, const fuggoseg& d) {
  for (const fuggoseg& e : fd)
    if (e.bal == d.bal && e.jobb == d.jobb) return;
  fd.push_back(d);
}

bool benne_e(const std::vector<fuggoseg>& fd, const fuggoseg& d) {
  return std::any_of(fd.begin(), fd.end(), [&](const fuggoseg& e) { return e.bal == d.bal && e.jobb == d.jobb; });
}

// The first reason the set is no minimal cover (its pairs, one at a time): an
// extraneous left attribute, a pair the others imply; "" when it is one.
std::string nem_minimalis(const std::vector<fuggoseg>& fd) {
  std::vector<fuggoseg> egyes;
  for (const auto& [x, a] : parok(fd)) egyes.push_back({x, {a}});
  for (const fuggoseg& d : fd)
    for (int a : d.jobb)
      if (std::binary_search(d.bal.begin(), d.bal.end(), a)) {
        const fuggoseg t{d.bal, {a}};
        return uzenet(szk::fdl_nem_min_red, {{"f", fuggoseg_szoveg(t)}, {"x", halmaz_szoveg(d.bal)}, {"lezart", halmaz_szoveg(d.bal)}});
      }
  for (const fuggoseg& d : egyes)
    for (int b : d.bal) {
      const std::vector<int> x = kulonbseg(d.bal, {b}), z = lezar(egyes, x);
      if (std::binary_search(z.begin(), z.end(), d.jobb[0]))
        return uzenet(szk::fdl_nem_min_bal, {{"f", fuggoseg_szoveg(d)}, {"a", nev_szoveg(b)}, {"x", halmaz_szoveg(x)}, {"lezart", halmaz_szoveg(z)}});
    }
  for (const fuggoseg& d : egyes) {
    const std::vector<int> z = lezar(nelkule(egyes, d), d.bal);
    if (std::binary_search(z.begin(), z.end(), d.jobb[0]))
      return uzenet(szk::fdl_nem_min_red, {{"f", fuggoseg_szoveg(d)}, {"x", halmaz_szoveg(d.bal)}, {"lezart", halmaz_szoveg(z)}});
  }
  return "";
}

}  // namespace

teny fedes_lepes_teny(const feladat& fe, const lepes_blokk& b) {
  // The heading names the form asked for; no word: either.
  const std::string alak = kulcsszo(vag(b.cel));
  const bool kanonikus = alak == "KANONIKUS" || alak == "CANONICAL", egyes = alak == "MINIMALIS" || alak == "MINIMAL";
  const std::string nev = uzenet(!kanonikus && !egyes ? szk::fdl_teny_ures : szk::fdl_teny,
                                 {{"alak", uzenet(kanonikus ? szk::fdl_kanonikus : szk::fdl_minimalis)}});
  auto rossz = [&](const std::string& ok) { return teny{nev, 2, ok}; };
  if (!alak.empty() && !kanonikus && !egyes) return rossz(uzenet(szk::fdl_cim_rossz, {{"sor", b.sor}, {"x", idez(vag(b.cel))}}));
  if (b.sorok.empty()) return rossz(uzenet(szk::lzr_ures));
  std::vector<fuggoseg> most;  // the dependencies as the lines so far left them
  for (const fuggoseg& d : fe.tegyedi) hozza(most, d);
  bool kesz = false;
  for (std::size_t i = 0; i < b.sorok.size(); ++i) {
    const long sor = b.sorszamok[i];
    auto hiba = [&](const std::string& mi) { return rossz(uzenet(szk::lzr_sorban, {{"sor", sor}, {"mi", mi}})); };
    if (kesz) return hiba(uzenet(szk::fdl_eredmeny_utan));
    std::string s = b.sorok[i], ok;
    long long n = 0;
    sorszam_le(s, n);
    s = vag(s);
    lepes l = lepes::szetvagas;
    if (!lepes_le(s, l)) return hiba(uzenet(szk::fdl_ismeretlen, {{"x", idez(s)}}));
    // A closure written after the step: the set it is of, and what it says.
    std::string lx, ly;
    const bool lezarassal = (l == lepes::felesleges || l == lepes::redundans) && lezaras_le(s, lx, ly);
    auto lezaras_jo = [&](const std::vector<int>& x, const std::vector<int>& z, std::string& mi) {
      if (!lezarassal) return true;
      std::vector<int> ix, iz;
      if (!halmaz_olvas(lx, fe.nevek, ix, mi) || !halmaz_olvas(ly, fe.nevek, iz, mi)) return false;
      if (ix != x) mi = uzenet(szk::fdl_lezart_halmaz, {{"x", halmaz_szoveg(x)}, {"y", halmaz_szoveg(ix)}});
      else if (iz != z) mi = uzenet(szk::fdl_lezart_rossz, {{"x", halmaz_szoveg(x)}, {"z", halmaz_szoveg(z)}, {"y", halmaz_szoveg(iz)}});
      return mi.empty();
    };
    if (l == lepes::szetvagas || l == lepes::osszevonas || l == lepes::eredmeny) {
      std::vector<fuggoseg> uj;
      if (vag(s) != "-") {
        std::vector<valasz_fuggoseg> irt;
        if (!fuggosegek_olvas(s, irt, ok, &fe.nevek)) return hiba(ok);
        for (const valasz_fuggoseg& v : irt) {
          fuggoseg d;
          if (!nevek_oszlopai(v.bal, d.bal, ok) || !nevek_oszlopai(v.jobb, d.jobb, ok)) return hiba(ok);
          uj.push_back(d);
        }
      }
      // Both keep the pairs X->a: a split or a merge only regroups them.
      const auto volt = parok(most), lett = parok(uj);
      for (const auto& p : volt)
        if (!lett.count(p)) return hiba(uzenet(szk::fdl_hianyzik, {{"f", parsz(p)}}));
      for (const auto& p : lett)
        if (!volt.count(p)) return hiba(uzenet(szk::fdl_nem_volt, {{"f", parsz(p)}}));
      if (l == lepes::szetvagas)
        for (const fuggoseg& d : uj)
          if (d.jobb.size() != 1) return hiba(uzenet(szk::ert_egy_jobb, {{"fuggoseg", fuggoseg_szoveg(d)}}));
      if (l == lepes::osszevonas || (l == lepes::eredmeny && kanonikus))
        for (std::size_t k = 0; k < uj.size(); ++k)
          for (std::size_t h = 0; h < k; ++h)
            if (uj[h].bal == uj[k].bal)
              return hiba(uzenet(szk::ert_kanonikus, {{"f1", fuggoseg_szoveg(uj[h])}, {"f2", fuggoseg_szoveg(uj[k])}}));
      if (l == lepes::eredmeny && egyes)
        for (const fuggoseg& d : uj)
          if (d.jobb.size() != 1) return hiba(uzenet(szk::ert_egy_jobb, {{"fuggoseg", fuggoseg_szoveg(d)}}));
      // Trivial dependencies a split leaves out go; one written stays until a step drops it.
      most.clear();
      for (const fuggoseg& d : uj) hozza(most, d);
      if (l == lepes::eredmeny) {
        if (const std::string mi = nem_minimalis(most); !mi.empty()) return hiba(mi);
        kesz = true;
      }
      continue;
    }
    if (l == lepes::redundans) {
      fuggoseg d;
      if (!fuggoseg_be(s, fe.nevek, d, ok)) return hiba(ok);
      d = rendezett(d);
      if (!benne_e(most, d)) return hiba(uzenet(szk::fdl_nincs_benne, {{"f", fuggoseg_szoveg(d)}}));
      const std::vector<fuggoseg> tobbi = nelkule(most, d);
      const std::vector<int> z = lezar(tobbi, d.bal);
      if (const std::vector<int> hiany = kulonbseg(d.jobb, z); !hiany.empty())
        return hiba(uzenet(szk::fdl_nem_redundans, {{"f", fuggoseg_szoveg(d)}, {"x", halmaz_szoveg(d.bal)},
                                                    {"lezart", halmaz_szoveg(z)}, {"hiany", nevsor(hiany, ",")}}));
      std::string mi;
      if (!lezaras_jo(d.bal, z, mi)) return hiba(mi);
      most = tobbi;
      continue;
    }
    // An extraneous attribute: "[B] X->Y => X'->Y'".
    std::size_t ny = s.find("=>"), hossz = 2;
    if (const std::size_t u = s.find("\xE2\x87\x92"); u != std::string::npos && u < ny) {
      ny = u;
      hossz = 3;
    }
    if (ny == std::string::npos) return hiba(uzenet(szk::fdl_nincs_csere));
    const std::string elotte_sz = vag(s.substr(0, ny)), utana_sz = vag(s.substr(ny + hossz));
    const std::size_t eleje = fuggoseg_eleje(elotte_sz);
    std::string attr = vag(elotte_sz.substr(0, eleje));
    while (!attr.empty() && (attr.back() == ':' || attr.back() == ',' || attr.back() == '|')) attr = vag(attr.substr(0, attr.size() - 1));
    fuggoseg e, u;
    if (!fuggoseg_be(elotte_sz.substr(eleje), fe.nevek, e, ok) || !fuggoseg_be(utana_sz, fe.nevek, u, ok)) return hiba(ok);
    e = rendezett(e);
    u = rendezett(u);
    if (!benne_e(most, e)) return hiba(uzenet(szk::fdl_nincs_benne, {{"f", fuggoseg_szoveg(e)}}));
    const bool bal = u.jobb == e.jobb && u.bal != e.bal && reszlista_e(u.bal, e.bal);
    const bool jobb = u.bal == e.bal && u.jobb != e.jobb && reszlista_e(u.jobb, e.jobb);
    if (!bal && !jobb)
      return hiba(uzenet(szk::fdl_nem_elhagyas, {{"f1", fuggoseg_szoveg(e)}, {"f2", fuggoseg_szoveg(u)}}));
    const std::vector<int> el = bal ? kulonbseg(e.bal, u.bal) : kulonbseg(e.jobb, u.jobb);
    if (!attr.empty()) {
      std::vector<int> irt;
      if (!halmaz_olvas(attr, fe.nevek, irt, ok)) return hiba(ok);
      if (irt != el)
        return hiba(uzenet(szk::fdl_mas_attributum, {{"irt", nevsor(irt, ",")}, {"f1", fuggoseg_szoveg(e)},
                                                     {"f2", fuggoseg_szoveg(u)}, {"el", nevsor(el, ",")}}));
    }
    std::vector<fuggoseg> uj = nelkule(most, e);
    hozza(uj, u);
    std::string mi;
    if (bal) {
      // X'->Y holds under the set as it is: X' determines Y.
      const std::vector<int> z = lezar(most, u.bal);
      if (const std::vector<int> hiany = kulonbseg(e.jobb, z); !hiany.empty())
        return hiba(uzenet(szk::fdl_bal_nem, {{"a", nevsor(el, ",")}, {"f", fuggoseg_szoveg(e)}, {"x", halmaz_szoveg(u.bal)},
                                              {"lezart", halmaz_szoveg(z)}, {"hiany", nevsor(hiany, ",")}}));
      if (!lezaras_jo(u.bal, z, mi)) return hiba(mi);
    } else {
      // What the right side loses must follow from the set with X->Y' in X->Y's place.
      const std::vector<int> z = lezar(uj, e.bal);
      if (const std::vector<int> hiany = kulonbseg(el, z); !hiany.empty())
        return hiba(uzenet(szk::fdl_jobb_nem, {{"a", nevsor(el, ",")}, {"f", fuggoseg_szoveg(e)}, {"x", halmaz_szoveg(e.bal)},
                                               {"lezart", halmaz_szoveg(z)}, {"hiany", nevsor(hiany, ",")}}));
      if (!lezaras_jo(e.bal, z, mi)) return hiba(mi);
    }
    most = uj;
  }
  if (!kesz) return rossz(uzenet(szk::fdl_nincs_eredmeny));
  return {nev, 1, ""};
}
