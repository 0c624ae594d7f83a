// A student's decomposition checked: its parts against the whole schema, each
// part's form by the projected dependencies, the lossless join by the
// algebra's chase of the parts' tableau, preservation for 3NF, and each split
// of a tree in order. Every test is the algebra's; this file reads and words.
#include "felbontas_valasz.h"

#include <algorithm>
#include <cstring>

#include "algebra.h"
#include "felbontas.h"
#include "fajl.h"
#include "lezaras_valasz.h"
#include "szoveg.h"
#include "tabla.h"
#include "valasz.h"

namespace {

// The first arrow of s from p ("->", "→", "⟶"), its length in hossz.
std::size_t nyil(const std::string& s, std::size_t& hossz, std::size_t p = 0) {
  std::size_t hol = std::string::npos;
  for (const char* n : {"->", "\xE2\x86\x92", "\xE2\x9F\xB6", "\xE2\x86\xA0"}) {
    const std::size_t h = s.find(n, p);
    if (h < hol) {
      hol = h;
      hossz = std::strlen(n);
    }
  }
  return hol;
}

std::string forma_neve(int forma) { return forma == 3 ? "3NF" : forma == 5 ? "4NF" : "BCNF"; }

std::string reszek_szoveg(const std::vector<std::vector<int>>& v) {
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + halmaz_szoveg(v[i]);
  return s;
}

std::vector<int> egyesit(const std::vector<int>& a, const std::vector<int>& b) {
  std::vector<int> v;
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(v));
  return v;
}
std::vector<int> metszet(const std::vector<int>& a, const std::vector<int>& b) {
  std::vector<int> v;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(v));
  return v;
}

// A dependency as written, "->>" (or "↠") making it multivalued.
bool fugg_be(std::string s, const nevtar& nt, fuggoseg& d, std::string& ok) {
  bool tobb = false;
  for (const char* n : {"->>", "\xE2\x86\xA0"})
    if (const std::size_t p = s.find(n); p != std::string::npos) {
      s.replace(p, std::strlen(n), "->");
      tobb = true;
      break;
    }
  if (!fuggoseg_be(s, nt, d, ok)) return false;
  d.tobb = tobb;
  return true;
}

// A split's label at the start of a line ("1.", "1.2.1.", "(2)", "3)"), taken off.
void cimke_le(std::string& s) {
  s = vag(s);
  std::size_t i = 0;
  const bool zarojel = i < s.size() && s[i] == '(';
  if (zarojel) ++i;
  const std::size_t eleje = i;
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == '.' && i > eleje))) ++i;
  if (i == eleje) return;
  if (i < s.size() && s[i] == ')') ++i;
  else if (zarojel || s[i - 1] != '.') return;  // a number alone is no label ("1 {A}" is not written)
  s = vag(s.substr(i));
}

// Whether k (a keyword) only separates sets: blanks, commas, semicolons, a
// split's labels ("1.2.") and "es"/"and".
bool elvalaszto_e(const std::string& k) {
  std::string szo;
  for (char c : k + " ") {
    if (c != ' ') {
      szo += c;
      continue;
    }
    if (szo != "ES" && szo != "AND" && szo.find_first_not_of(",;.0123456789") != std::string::npos) return false;
    szo.clear();
  }
  return true;
}

// The sets between braces in s, in order, with what lies between them: only
// separators (blanks, commas, semicolons, a split's labels and "es"/"and").
bool kapcsos_halmazok(const std::string& s, const nevtar& nt, std::vector<std::vector<int>>& v, std::string& ok,
                      std::string* maradek = nullptr, std::size_t legfeljebb = SIZE_MAX) {
  std::size_t p = 0;
  while (v.size() < legfeljebb) {
    const std::size_t a = s.find('{', p);
    const std::string kozte = kulcsszo(s.substr(p, a == std::string::npos ? std::string::npos : a - p));
    if (a == std::string::npos) {
      if (!elvalaszto_e(kozte) && maradek == nullptr) {
        ok = uzenet(szk::fbv_kozte, {{"x", idez(vag(s.substr(p)))}});
        return false;
      }
      if (maradek != nullptr) *maradek = s.substr(p);
      return true;
    }
    if (!elvalaszto_e(kozte)) {
      ok = uzenet(szk::fbv_kozte, {{"x", idez(vag(s.substr(p, a - p)))}});
      return false;
    }
    const std::size_t b = s.find('}', a);
    if (b == std::string::npos) {
      ok = uzenet(szk::fbv_kapocs, {{"x", idez(vag(s.substr(a)))}});
      return false;
    }
    std::vector<int> h;
    if (!halmaz_olvas(s.substr(a, b - a + 1), nt, h, ok)) return false;
    v.push_back(h);
    p = b + 1;
  }
  if (maradek != nullptr) *maradek = s.substr(p);
  return true;
}

teny rossz(const std::string& nev, const std::string& ok) { return {nev, 2, ok}; }

// The tests of one exercise, made once for the block.
struct vizsgalo {
  const feladat& fe;
  int n;
  int forma;                      // 3, 4 (BCNF) or 5 (4NF)
  std::vector<fuggoseg> mind;     // every dependency, functional and multivalued
  lezaro lez;                     // under the FDs the facts are of
  d_lezaro dl;                    // under all of them (4NF)
  std::uint64_t keret = std::uint64_t{1} << negyes_keret_kitevo;

  vizsgalo(const feladat& fel, int fo)
      : fe(fel), n(static_cast<int>(fejlec.size())), forma(fo), mind(osszes(fel)), lez(n, fel.tegyedi), dl(n, mind) {}

  static std::vector<fuggoseg> osszes(const feladat& fel) {
    std::vector<fuggoseg> v = fel.egyedi;
    for (const fuggoseg& d : fel.tobbek) v.push_back({kulonbozo(d.bal), kulonbozo(d.jobb), true});
    return v;
  }

  // X's closure under the dependencies the form is of.
  std::vector<int> lezart(const std::vector<int>& x) {
    return elemei(forma == 5 ? dl(halmazzal(n, x)) : lez(halmazzal(n, x)));
  }

  // Whether s is in the form; "" yes, else why (its violating dependency).
  std::string sertes(const std::vector<int>& s) {
    std::vector<int> x, y;
    if (forma == 4 || forma == 3) {
      if (forma == 3) {
        const normalforma nf = normalformaja(n, lez, s);
        if (nf.szint == 0) return uzenet(szk::fbv_nem_dontott);
        if (nf.szint >= 3) return "";
        return uzenet(szk::fbv_nem_3nf, {{"f", fuggoseg_szoveg({nf.x, {nf.a}})}, {"x", nf.x.empty() ? "{}" : nevsor(nf.x, ",")},
                                         {"a", nev_szoveg(nf.a)}});
      }
      const int b = bcnf_sertes(n, lez, s, x, y);
      if (b < 0) return uzenet(szk::fbv_nem_dontott);
      if (b == 0) return "";
      return uzenet(szk::fbv_nem_bcnf, {{"f", fuggoseg_szoveg({x, y})}, {"x", x.empty() ? "{}" : nevsor(x, ",")}});
    }
    const int b = negyes_nf(n, mind, s, x, y, keret);
    if (b < 0) return uzenet(szk::fbv_nem_dontott);
    if (b == 1) return "";
    fuggoseg d{x, y, true};
    return uzenet(szk::fbv_nem_4nf, {{"f", fuggoseg_szoveg(d)}, {"x", x.empty() ? "{}" : nevsor(x, ",")}});
  }

  // Whether the MVD d holds on the part s (among the MVDs of its projection,
  // which need not hold on the whole schema): two rows that agree on X alone,
  // chased; a row with the first's symbols on XY and the second's on the
  // rest of s shows it. 1 yes, 0 no, -1 the chase passed its bound.
  int tobb_reszen(const std::vector<int>& s, const fuggoseg& d) {
    std::vector<lanc_sor> t(2, lanc_sor(static_cast<std::size_t>(n), 1));
    std::fill(t[1].begin(), t[1].end(), 2);
    for (int c : d.bal) t[0][static_cast<std::size_t>(c)] = t[1][static_cast<std::size_t>(c)] = 0;
    std::uint64_t munka = 0;
    if (!lancol(n, mind, t, sor_korlat, munka)) return -1;
    const std::vector<int> w = kulonbseg(metszet(d.jobb, s), d.bal), tobbi = kulonbseg(kulonbseg(s, d.bal), w);
    for (const lanc_sor& sor : t) {
      bool jo = true;
      for (int c : w) jo = jo && sor[static_cast<std::size_t>(c)] == t[0][static_cast<std::size_t>(c)];
      for (int c : tobbi) jo = jo && sor[static_cast<std::size_t>(c)] == t[1][static_cast<std::size_t>(c)];
      if (jo) return 1;
    }
    return 0;
  }

  // The split of s on d into p1 and p2 checked; "" when right, else why.
  std::string bontas(const std::vector<int>& s, const fuggoseg& d, const std::vector<int>& p1, const std::vector<int>& p2) {
    const std::string fsz = fuggoseg_szoveg(d), ssz = halmaz_szoveg(s);
    if (d.tobb && forma != 5) return uzenet(szk::fbv_tobb_nem, {{"f", fsz}, {"forma", forma_neve(forma)}});
    if (!reszlista_e(d.bal, s)) return uzenet(szk::fbv_bal_kivul, {{"f", fsz}, {"s", ssz}});
    const std::vector<int> xl = lezart(d.bal);
    const bool kov = d.tobb ? tobb_reszen(s, d) == 1 : reszlista_e(d.jobb, xl);
    if (!kov) return uzenet(szk::fbv_nem_kovetkezik, {{"f", fsz}});
    const std::vector<int> w = kulonbseg(metszet(d.jobb, s), d.bal);
    if (w.empty() || (d.tobb && kulonbseg(kulonbseg(s, d.bal), w).empty()))
      return uzenet(szk::fbv_trivialis, {{"f", fsz}, {"s", ssz}});
    if (reszlista_e(s, xl))
      return uzenet(szk::fbv_szuperkulcs, {{"f", fsz}, {"s", ssz}, {"x", d.bal.empty() ? "{}" : nevsor(d.bal, ",")},
                                           {"forma", forma_neve(forma)}});
    if (forma == 3 && sertes(s).empty()) return uzenet(szk::fbv_mar_3nf, {{"s", ssz}});
    const std::vector<int> r1 = egyesit(d.bal, w), r2 = kulonbseg(s, w);
    if (!((p1 == r1 && p2 == r2) || (p1 == r2 && p2 == r1)))
      return uzenet(szk::fbv_reszei, {{"f", fsz}, {"s", ssz}, {"r1", halmaz_szoveg(r1)}, {"r2", halmaz_szoveg(r2)},
                                      {"p1", halmaz_szoveg(p1)}, {"p2", halmaz_szoveg(p2)}});
    return "";
  }
};

// A split as the printout writes it ("1. {A,B,C}: nem BCNF: A->B, A nem
// szuperkulcs") or a part's form ("1.1. {A,B}: BCNF"): the set in s, the
// dependency's text in f (empty for a form), the form's word in fo.
bool nyomtatott(std::string sor, std::string& s, std::string& fsz, std::string& fo) {
  cimke_le(sor);
  std::size_t k;
  if (!sor.empty() && sor[0] == '{') {
    const std::size_t b = sor.find('}');
    if (b == std::string::npos) return false;
    k = sor.find(':', b);
    if (k == std::string::npos || !vag(sor.substr(b + 1, k - b - 1)).empty()) return false;
  } else {
    k = sor.find(':');
  }
  if (k == std::string::npos) return false;
  std::size_t h = 0;
  if (nyil(sor.substr(0, k), h) != std::string::npos) return false;
  s = sor.substr(0, k);
  const std::string ut = vag(sor.substr(k + 1));
  const std::string kk = kulcsszo(ut);
  if (kk == "3NF" || kk == "BCNF" || kk == "4NF") {
    fo = kk;
    fsz.clear();
    return true;
  }
  if (kk.rfind("NEM ", 0) != 0 && kk.rfind("NOT ", 0) != 0) return false;
  const std::size_t k2 = ut.find(':');
  if (k2 == std::string::npos) return false;
  fo = kulcsszo(ut.substr(4, k2 - 4));
  fsz = vag(ut.substr(k2 + 1));
  // The reason after the dependency: ", A nem szuperkulcs" / ", A is not a superkey".
  const std::string fk = kulcsszo(fsz);
  if (fk.size() > 11 && (fk.compare(fk.size() - 11, 11, "SZUPERKULCS") == 0 || fk.compare(fk.size() - 8, 8, "SUPERKEY") == 0))
    if (const std::size_t v = fsz.rfind(", "); v != std::string::npos) fsz = vag(fsz.substr(0, v));
  return true;
}

// A split as a student writes it: "{A,B,C,D} -> {B,C}, {A,B,D}  B->C", with
// "|" or ":" or blanks before the dependency, braces or not.
bool bontas_olvas(const std::string& sor, const nevtar& nt, std::vector<int>& s, std::vector<int>& p1,
                  std::vector<int>& p2, fuggoseg& d, std::string& ok) {
  const std::string t = vag(sor);
  std::string sema, maradek;
  std::size_t h = 0;
  if (!t.empty() && t[0] == '{') {
    const std::size_t b = t.find('}');
    if (b == std::string::npos) {
      ok = uzenet(szk::fbv_kapocs, {{"x", idez(t)}});
      return false;
    }
    sema = t.substr(0, b + 1);
    maradek = vag(t.substr(b + 1));
    if (nyil(maradek, h) != 0) {
      ok = uzenet(szk::fbv_bontas_alak);
      return false;
    }
  } else {
    const std::size_t p = nyil(t, h);
    sema = t.substr(0, p);
    maradek = t.substr(p);
    nyil(maradek, h);
  }
  maradek = vag(maradek.substr(h));
  if (!halmaz_olvas(sema, nt, s, ok)) return false;
  std::vector<std::vector<int>> reszek;
  std::string ftext;
  if (maradek.find('{') != std::string::npos && maradek.find('{') < nyil(maradek, h)) {
    if (!kapcsos_halmazok(maradek, nt, reszek, ok, &ftext, 2)) return false;
  } else {
    // The dependency starts after the last "|" or ":" before its arrow, or else
    // after the last blank there that is not a list's (next to a comma).
    const std::size_t ny = nyil(maradek, h);
    if (ny == std::string::npos) {
      ok = uzenet(szk::fbv_bontas_alak);
      return false;
    }
    std::size_t hol = maradek.find_last_of("|:", ny);
    if (hol == std::string::npos)
      for (std::size_t i = ny; i-- > 0;) {
        if (maradek[i] != ' ' && maradek[i] != '\t') continue;
        const std::size_t elotte = maradek.find_last_not_of(" \t", i), utana = maradek.find_first_not_of(" \t", i);
        if (elotte != std::string::npos && maradek[elotte] != ',' && utana != std::string::npos && maradek[utana] != ',' &&
            utana < ny) {
          hol = i;
          break;
        }
      }
    if (hol == std::string::npos) {
      ok = uzenet(szk::fbv_bontas_alak);
      return false;
    }
    if (!reszek_olvas(maradek.substr(0, hol), nt, reszek, ok)) return false;
    ftext = maradek.substr(hol);
  }
  ftext = vag(ftext);
  while (!ftext.empty() && (ftext[0] == '|' || ftext[0] == ':' || ftext[0] == ',' || ftext[0] == ';')) ftext = vag(ftext.substr(1));
  if (ftext.size() >= 2 && ftext.front() == '(' && ftext.back() == ')') ftext = vag(ftext.substr(1, ftext.size() - 2));
  if (reszek.size() != 2) {
    ok = uzenet(szk::fbv_ket_resz, {{"db", reszek.size()}});
    return false;
  }
  p1 = reszek[0];
  p2 = reszek[1];
  if (ftext.empty()) {
    ok = uzenet(szk::fbv_bontas_alak);
    return false;
  }
  return fugg_be(ftext, nt, d, ok);
}

// The keywords of the printout's lines inside a block, by what they hold.
enum class fsor { nincs, sema, reszek, szintezis, szintezis_vege, munka, veszett, szetvalik };
fsor kulcs_fajta(const std::string& k) {
  static const std::pair<const char*, fsor> szavak[] = {
      {"SEMA", fsor::sema},          {"SCHEMA", fsor::sema},           {"FELBONTAS", fsor::reszek},
      {"DECOMPOSITION", fsor::reszek}, {"BAL OLDALANKENT", fsor::szintezis}, {"BY LEFT SIDE", fsor::szintezis},
      {"KULCS", fsor::szintezis_vege}, {"KEY", fsor::szintezis_vege}, {"MINIMALIS FEDES", fsor::munka},
      {"MINIMAL COVER", fsor::munka}, {"ELHAGYVA", fsor::munka},       {"DROPPED", fsor::munka},
      {"ELVESZETT FUGGOSEGEK", fsor::veszett}, {"LOST DEPENDENCIES", fsor::veszett},
      {"SZETVALIK", fsor::szetvalik}, {"SPLITS INTO", fsor::szetvalik},
  };
  for (const auto& [szo, mi] : szavak)
    if (k == szo) return mi;
  return fsor::nincs;
}

}  // namespace

bool felbontas_fejlec(const std::string& sor, std::string& forma) {
  const std::string k = kulcsszo(sor);
  for (const char* nf : {"3NF", "BCNF", "4NF"})
    for (const char* szo : {"FELBONTAS", "DECOMPOSITION"})
      for (const char* koz : {" ", "-"}) {
        const std::string eleje = std::string(nf) + koz + szo;
        if (k.compare(0, eleje.size(), eleje) == 0 && (k.size() == eleje.size() || k[eleje.size()] == ' ')) {
          forma = nf;
          return true;
        }
      }
  return false;
}

bool felbontas_sora(const std::string& kulcs) { return kulcs == "MINIMALIS FEDES" || kulcs == "MINIMAL COVER"; }

bool felbontas_forma_e(const std::string& cel) { return felbontas_fajta(kulcsszo(cel)) != 0; }

bool reszek_olvas(const std::string& s, const nevtar& nt, std::vector<std::vector<int>>& v, std::string& ok) {
  v.clear();
  const std::string t = vag(s);
  if (t.find('{') != std::string::npos) return kapcsos_halmazok(t, nt, v, ok);
  std::vector<std::string> darabok;
  std::string d;
  // Without braces: parts between ";", or (one-letter names written together) between commas and blanks.
  const bool pontosvesszo = t.find(';') != std::string::npos;
  if (!pontosvesszo && !nt.egybetus) {
    ok = uzenet(szk::fbv_kapcsos_kell, {{"x", idez(t)}});
    return false;
  }
  for (char c : t + ";") {
    if (c == ';' || (!pontosvesszo && (c == ',' || c == ' ' || c == '\t'))) {
      if (!vag(d).empty()) darabok.push_back(vag(d));
      d.clear();
    } else {
      d += c;
    }
  }
  for (const std::string& x : darabok) {
    std::vector<int> h;
    if (!halmaz_olvas(x, nt, h, ok)) return false;
    v.push_back(h);
  }
  return true;
}

teny felbontas_teny(const feladat& fe, const lepes_blokk& b) {
  const int forma = felbontas_fajta(kulcsszo(b.cel));
  // The fact's name is the console's ("FELBONTAS BCNF"): --kerdesek picks it by that, teny_neve words it.
  if (forma == 0)
    return rossz(uzenet(nyelv::konzol, szk::fbv_teny, {{"forma", vag(b.cel)}}), uzenet(szk::fbv_forma_nincs, {{"x", idez(vag(b.cel))}}));
  const std::string nev = uzenet(nyelv::konzol, szk::fbv_teny, {{"forma", forma_neve(forma)}});
  vizsgalo v(fe, forma);
  const std::vector<int> r = elemei(mind(v.n));
  std::vector<std::vector<int>> reszek, levelek{r};
  long reszek_sor = 0;
  bool fa = false, szintezis = false;
  std::vector<fuggoseg> veszett;
  long veszett_sor = 0;
  // A printed split waits for its "szetvalik:" line.
  long var_sor = 0;
  std::vector<int> var_s;
  fuggoseg var_d;
  std::string ok;

  // A split of s on d into p1 and p2, at the answer's line sor, applied to the leaves.
  auto bont = [&](long sor, const std::vector<int>& s, const fuggoseg& d, const std::vector<int>& p1,
                  const std::vector<int>& p2) -> std::string {
    const auto hol = std::find(levelek.begin(), levelek.end(), s);
    if (hol == levelek.end())
      return uzenet(szk::lzr_sorban, {{"sor", sor}, {"mi", uzenet(szk::fbv_nem_level, {{"s", halmaz_szoveg(s)}, {"levelek", reszek_szoveg(levelek)}})}});
    if (const std::string m = v.bontas(s, d, p1, p2); !m.empty()) return uzenet(szk::lzr_sorban, {{"sor", sor}, {"mi", m}});
    *hol = p1;
    levelek.insert(hol + 1, p2);
    fa = true;
    return "";
  };

  for (std::size_t i = 0; i < b.sorok.size(); ++i) {
    const long sor = b.sorszamok[i];
    auto hiba = [&](const std::string& mi) { return rossz(nev, uzenet(szk::lzr_sorban, {{"sor", sor}, {"mi", mi}})); };
    const std::string t = vag(b.sorok[i]);
    const std::size_t kp = t.find(':');
    std::size_t h = 0;
    const std::string elo = kp == std::string::npos ? "" : t.substr(0, kp);
    const fsor fajta = kp == std::string::npos || elo.find('{') != std::string::npos || nyil(elo, h) != std::string::npos
                           ? fsor::nincs
                           : kulcs_fajta(kulcsszo(elo));
    const std::string ertek = kp == std::string::npos ? "" : vag(t.substr(kp + 1));
    if (var_sor != 0 && fajta != fsor::szetvalik)
      return rossz(nev, uzenet(szk::lzr_sorban, {{"sor", var_sor}, {"mi", uzenet(szk::fbv_szetvalik_hianyzik)}}));
    switch (fajta) {
      case fsor::sema: {
        std::vector<int> s;
        if (!halmaz_olvas(ertek, fe.nevek, s, ok)) return hiba(ok);
        if (s != r) return hiba(uzenet(szk::fbv_sema_rossz, {{"r", halmaz_szoveg(r)}, {"s", halmaz_szoveg(s)}}));
        continue;
      }
      case fsor::reszek:
        break;  // read below as the parts
      case fsor::szintezis:
        szintezis = true;
        continue;
      case fsor::szintezis_vege:
        szintezis = false;
        continue;
      case fsor::munka:
        continue;
      case fsor::veszett: {
        std::vector<valasz_fuggoseg> lista;
        veszett.clear();
        veszett_sor = sor;
        if (ertek == "-") continue;
        if (!fuggosegek_olvas(ertek, lista, ok, &fe.nevek)) return hiba(ok);
        for (const valasz_fuggoseg& vf : lista) {
          fuggoseg d;
          std::string szoveg;
          for (std::size_t k = 0; k < vf.bal.size(); ++k) szoveg += (k ? "," : "") + vf.bal[k];
          szoveg += "->";
          for (std::size_t k = 0; k < vf.jobb.size(); ++k) szoveg += (k ? "," : "") + vf.jobb[k];
          if (!fuggoseg_be(szoveg, fe.nevek, d, ok)) return hiba(ok);
          veszett.push_back(d);
        }
        continue;
      }
      case fsor::szetvalik: {
        if (var_sor == 0) return hiba(uzenet(szk::fbv_szetvalik_magaban));
        std::vector<std::vector<int>> ketto;
        if (!kapcsos_halmazok(ertek, fe.nevek, ketto, ok)) return hiba(ok);
        if (ketto.size() != 2) return hiba(uzenet(szk::fbv_ket_resz, {{"db", ketto.size()}}));
        const long s0 = var_sor;
        var_sor = 0;
        if (const std::string m = bont(s0, var_s, var_d, ketto[0], ketto[1]); !m.empty()) return rossz(nev, m);
        continue;
      }
      case fsor::nincs:
        break;
    }
    if (fajta == fsor::nincs && szintezis) continue;  // the synthesis's sub-schema per left side: its working
    std::string s_sz, f_sz, fo;
    if (fajta == fsor::nincs && nyomtatott(t, s_sz, f_sz, fo)) {
      std::vector<int> s;
      if (!halmaz_olvas(s_sz, fe.nevek, s, ok)) return hiba(ok);
      if (f_sz.empty()) {
        // A part's form claimed: it is a leaf of the splits, in the form.
        if (std::find(levelek.begin(), levelek.end(), s) == levelek.end())
          return hiba(uzenet(szk::fbv_nem_level, {{"s", halmaz_szoveg(s)}, {"levelek", reszek_szoveg(levelek)}}));
        if (const std::string m = v.sertes(s); !m.empty())
          return hiba(uzenet(szk::fbv_sema_nem_forma, {{"s", halmaz_szoveg(s)}, {"forma", forma_neve(forma)}, {"ok", m}}));
        continue;
      }
      fuggoseg d;
      if (!fugg_be(f_sz, fe.nevek, d, ok)) return hiba(ok);
      var_sor = sor;
      var_s = s;
      var_d = d;
      continue;
    }
    if (fajta == fsor::nincs && nyil(t, h) != std::string::npos) {
      std::vector<int> s, p1, p2;
      fuggoseg d;
      if (!bontas_olvas(t, fe.nevek, s, p1, p2, d, ok)) return hiba(ok);
      if (const std::string m = bont(sor, s, d, p1, p2); !m.empty()) return rossz(nev, m);
      continue;
    }
    // The parts: the block's line, or the printout's "FELBONTAS: ..." line.
    if (reszek_sor != 0) return hiba(uzenet(szk::fbv_ket_reszsor, {{"elso", reszek_sor}}));
    if (!reszek_olvas(fajta == fsor::reszek ? ertek : t, fe.nevek, reszek, ok)) return hiba(ok);
    reszek_sor = sor;
  }
  if (var_sor != 0) return rossz(nev, uzenet(szk::lzr_sorban, {{"sor", var_sor}, {"mi", uzenet(szk::fbv_szetvalik_hianyzik)}}));
  if (reszek_sor == 0) {
    if (!fa) return rossz(nev, uzenet(szk::fbv_nincs_resz));
    reszek = levelek;  // the splits' leaves are the decomposition
  }
  auto reszhiba = [&](const std::string& mi) {
    return rossz(nev, reszek_sor != 0 ? uzenet(szk::lzr_sorban, {{"sor", reszek_sor}, {"mi", mi}}) : mi);
  };

  // The parts themselves: none empty, none twice, every attribute in one; one inside another is named.
  std::string megjegyzes;
  for (std::size_t i = 0; i < reszek.size(); ++i) {
    const std::string ri = halmaz_szoveg(reszek[i]);
    if (reszek[i].empty()) return reszhiba(uzenet(szk::fbv_ures_resz, {{"i", i + 1}}));
    for (std::size_t j = 0; j < reszek.size(); ++j) {
      if (j == i) continue;
      if (reszek[i] == reszek[j] && j < i)
        return reszhiba(uzenet(szk::fbv_ismetlodo, {{"i", i + 1}, {"j", j + 1}, {"resz", ri}}));
      // Kept, with a word: the textbooks' splits can leave one (Silberschatz
      // drops it from a 3NF synthesis only optionally), and it costs none of
      // the three properties.
      if (reszek[i] != reszek[j] && reszlista_e(reszek[i], reszek[j]) && megjegyzes.empty())
        megjegyzes = uzenet(szk::fbv_benne, {{"i", i + 1}, {"j", j + 1}, {"resz", ri}, {"masik", halmaz_szoveg(reszek[j])}});
    }
  }
  std::vector<int> fedett;
  for (const auto& p : reszek) fedett = egyesit(fedett, p);
  if (const std::vector<int> hiany = kulonbseg(r, fedett); !hiany.empty())
    return reszhiba(uzenet(szk::fbv_hianyzik, {{"x", nevsor(hiany, ",")}}));
  if (fa) {
    std::vector<std::vector<int>> a = reszek, c = levelek;
    std::sort(a.begin(), a.end());
    std::sort(c.begin(), c.end());
    if (a != c) return reszhiba(uzenet(szk::fbv_levelek, {{"levelek", reszek_szoveg(levelek)}, {"reszek", reszek_szoveg(reszek)}}));
  }

  // Each part in the form.
  for (std::size_t i = 0; i < reszek.size(); ++i)
    if (const std::string m = v.sertes(reszek[i]); !m.empty())
      return reszhiba(uzenet(szk::fbv_resz_nem_forma,
                             {{"i", i + 1}, {"resz", halmaz_szoveg(reszek[i])}, {"forma", forma_neve(forma)}, {"ok", m}}));

  // The lossless join: the parts' tableau, a row per part ("0" on its columns,
  // its own symbol elsewhere), chased by every dependency.
  std::vector<lanc_sor> t(reszek.size(), lanc_sor(static_cast<std::size_t>(v.n), 0));
  for (std::size_t i = 0; i < reszek.size(); ++i)
    for (int c = 1; c < v.n; ++c)
      if (!std::binary_search(reszek[i].begin(), reszek[i].end(), c)) t[i][static_cast<std::size_t>(c)] = static_cast<int>(i) + 1;
  std::uint64_t munka = 0;
  if (!lancol(v.n, v.mind, t, sor_korlat, munka)) return reszhiba(uzenet(szk::fbv_lanc_nem_dontott, {{"korlat", sor_korlat}}));
  std::size_t legjobb = 0, legtobb = 0;
  bool nullas = false;
  for (std::size_t i = 0; i < t.size() && !nullas; ++i) {
    const std::size_t db = static_cast<std::size_t>(std::count(t[i].begin() + 1, t[i].end(), 0));
    if (db == static_cast<std::size_t>(v.n - 1)) nullas = true;
    if (i < reszek.size() && db > legtobb) {
      legtobb = db;
      legjobb = i;
    }
  }
  if (!nullas) {
    std::vector<int> nem0;
    for (int c = 1; c < v.n; ++c)
      if (t[legjobb][static_cast<std::size_t>(c)] != 0) nem0.push_back(c);
    return reszhiba(uzenet(szk::fbv_veszteseges, {{"i", legjobb + 1}, {"resz", halmaz_szoveg(reszek[legjobb])},
                                                  {"x", nevsor(nem0, ",")}}));
  }

  // 3NF keeps every dependency; the lost ones named must be lost.
  const std::vector<bool> m = megorzott(v.n, v.lez, fe.tegyedi, reszek);
  if (forma == 3)
    for (std::size_t i = 0; i < m.size(); ++i)
      if (!m[i]) return reszhiba(uzenet(szk::fbv_elveszett, {{"f", fuggoseg_szoveg(fe.tegyedi[i])}}));
  if (veszett_sor != 0) {
    auto hiba = [&](const std::string& mi) { return rossz(nev, uzenet(szk::lzr_sorban, {{"sor", veszett_sor}, {"mi", mi}})); };
    for (const fuggoseg& d : veszett) {
      std::vector<fuggoseg> egy{d};
      if (megorzott(v.n, v.lez, egy, reszek)[0]) return hiba(uzenet(szk::fbv_nem_veszett, {{"f", fuggoseg_szoveg(d)}}));
    }
    for (std::size_t i = 0; i < m.size(); ++i) {
      if (m[i]) continue;
      const fuggoseg& g = fe.tegyedi[i];
      const bool nevezett = std::any_of(veszett.begin(), veszett.end(), [&](const fuggoseg& d) {
        return kulonbozo(d.bal) == g.bal && reszlista_e(g.jobb, kulonbozo(d.jobb));
      });
      if (!nevezett) return hiba(uzenet(szk::fbv_veszett_kimaradt, {{"f", fuggoseg_szoveg(g)}}));
    }
  }
  return {nev, 1, megjegyzes};
}
