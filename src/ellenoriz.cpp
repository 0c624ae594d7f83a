// Grading (--ellenoriz). A student's chase is judged step by step: a tableau
// follows from the one before when justified equatings lead to it. An equating
// is justified when a dependency X->Y has two rows that agree on X, and makes
// them agree in a column of Y; a "0" is never replaced, and of two other
// symbols either may stay, so tableaus are compared up to renaming within a
// column. Equatings only ever make rows agree more, so doing every justified
// one that the next tableau has, until none is left, reaches that tableau
// exactly when any order of them does. The facts of the analysis come from
// the algebra, as --elemzes prints them.
#include "ellenoriz.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <filesystem>
#include <cctype>
#include <cstring>
#include <iostream>
#include <iterator>
#include <map>
#include <new>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "eredmeny.h"
#include "fajl.h"
#include "felbontas.h"
#include "kodolas.h"
#include "munkalap.h"
#include "lezaras_valasz.h"
#include "peldany_valasz.h"
#include "szoveg.h"

bool gyakorlas_nevei = false;

namespace {

constexpr std::size_t kulcs_korlat = 1000;  // keys looked for, as --elemzes does
constexpr std::size_t kulcs_lista = 100;    // keys --elemzes lists before "es meg N kulcs"


// --- tableaus up to renaming ---

// Union-find over the cells of a tableau, column by column: a class's root is
// its first row, so the canonical label of a class is that row (+1).
struct osztalyok {
  int m = 0, k = 0;
  std::vector<int> apa;
  std::vector<char> nulla;  // at a root: the class holds "0"
  explicit osztalyok(const allas& a) : m(a.sorok), k(a.oszlopok) {
    apa.resize(static_cast<std::size_t>(m) * static_cast<std::size_t>(k));
    nulla.assign(apa.size(), 0);
    for (int j = 0; j < k; ++j) {
      int elso_nulla = -1;
      for (int r = 0; r < m; ++r) {
        const int l = a.c[static_cast<std::size_t>(r * k + j)];
        int gyoker = l == 0 ? (elso_nulla < 0 ? r : elso_nulla) : l - 1;
        if (l == 0 && elso_nulla < 0) elso_nulla = r;
        apa[hely(r, j)] = static_cast<int>(hely(gyoker, j));
        if (l == 0) nulla[hely(gyoker, j)] = 1;
      }
    }
  }
  std::size_t hely(int r, int j) const { return static_cast<std::size_t>(j) * static_cast<std::size_t>(m) + static_cast<std::size_t>(r); }
  int gyoker(std::size_t i) {
    while (apa[i] != static_cast<int>(i)) {
      apa[i] = apa[static_cast<std::size_t>(apa[i])];
      i = static_cast<std::size_t>(apa[i]);
    }
    return static_cast<int>(i);
  }
  int de(int r, int j) { return gyoker(hely(r, j)); }
  bool egyesit(int r, int s, int j) {
    int a = de(r, j), b = de(s, j);
    if (a == b) return false;
    if (b < a) std::swap(a, b);
    apa[static_cast<std::size_t>(b)] = a;
    nulla[static_cast<std::size_t>(a)] |= nulla[static_cast<std::size_t>(b)];
    return true;
  }
  // The labels as allas holds them.
  std::vector<int> cimkek() {
    std::vector<int> c(static_cast<std::size_t>(m) * static_cast<std::size_t>(k));
    for (int r = 0; r < m; ++r)
      for (int j = 0; j < k; ++j) {
        const int g = de(r, j);
        c[static_cast<std::size_t>(r * k + j)] = nulla[static_cast<std::size_t>(g)] ? 0 : g - j * m + 1;
      }
    return c;
  }
};

// The rows grouped by their classes in the columns of bal (attribute columns
// from 0), each group in ascending row order and the groups by their first row;
// groups of one row are left out. The groups are refined one column at a time
// with arrays indexed by row: the page's practice mode runs this for every
// dependency at each cell the student changes, on tableaus of thousands of rows.
std::vector<std::vector<int>> csoportok(osztalyok& o, const std::vector<int>& bal) {
  const std::size_t m = static_cast<std::size_t>(o.m);
  std::vector<int> csop(m, 0);  // each row's group so far
  std::vector<int> sorrend(m), uj(m), kezdet(m + 1), jegy(m, -1), ujcsop(m);
  for (int j : bal) {
    // The rows by their class in column j (a class is named by its root's row), stably.
    std::fill(kezdet.begin(), kezdet.end(), 0);
    for (std::size_t r = 0; r < m; ++r) {
      const std::size_t g = static_cast<std::size_t>(o.de(static_cast<int>(r), j)) - static_cast<std::size_t>(j) * m;
      uj[r] = static_cast<int>(g);
      ++kezdet[g + 1];
    }
    for (std::size_t g = 0; g < m; ++g) kezdet[g + 1] += kezdet[g];
    for (std::size_t r = 0; r < m; ++r) sorrend[static_cast<std::size_t>(kezdet[static_cast<std::size_t>(uj[r])]++)] = static_cast<int>(r);
    // Within one class of column j, the rows of one earlier group make a new group.
    int db = 0;
    for (std::size_t i = 0; i < m;) {
      const int g = uj[static_cast<std::size_t>(sorrend[i])];
      std::size_t z = i;
      for (; z < m && uj[static_cast<std::size_t>(sorrend[z])] == g; ++z) {
        const std::size_t r = static_cast<std::size_t>(sorrend[z]);
        int& h = jegy[static_cast<std::size_t>(csop[r])];
        if (h < 0) h = db++;
        ujcsop[r] = h;
      }
      for (std::size_t y = i; y < z; ++y) jegy[static_cast<std::size_t>(csop[static_cast<std::size_t>(sorrend[y])])] = -1;
      i = z;
    }
    csop.swap(ujcsop);
  }
  std::vector<int> meret(m, 0), hely(m, -1);
  for (std::size_t r = 0; r < m; ++r) ++meret[static_cast<std::size_t>(csop[r])];
  std::vector<std::vector<int>> v;
  for (std::size_t r = 0; r < m; ++r) {
    const std::size_t g = static_cast<std::size_t>(csop[r]);
    if (meret[g] < 2) continue;
    if (hely[g] < 0) {
      hely[g] = static_cast<int>(v.size());
      v.emplace_back();
      v.back().reserve(static_cast<std::size_t>(meret[g]));
    }
    v[static_cast<std::size_t>(hely[g])].push_back(static_cast<int>(r));
  }
  return v;
}

// An attribute side as the checker uses it: columns from 0.
std::vector<int> oldal(const std::vector<int>& v) {
  std::vector<int> o;
  for (int c : v) o.push_back(c - 1);
  return o;
}

// Does every justified equating that stays inside one class of cel, until none
// is left.
void fixpont(const feladat& fe, osztalyok& o, const allas& cel) {
  // The first row of the group with each of cel's labels (0, or 1 + a row).
  std::vector<int> elso(static_cast<std::size_t>(cel.sorok) + 1, -1);
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const fuggoseg& d : fe.egyedi) {
      const std::vector<int> bal = oldal(d.bal), jobb = oldal(d.jobb);
      for (const std::vector<int>& cs : csoportok(o, bal)) {
        for (int j : jobb) {
          // Within the group, the rows whose cells cel makes equal.
          for (int r : cs) {
            int& e = elso[static_cast<std::size_t>(cel.c[static_cast<std::size_t>(r * cel.oszlopok + j)])];
            if (e < 0)
              e = r;
            else if (o.egyesit(e, r, j))
              valtozott = true;
          }
          for (int r : cs) elso[static_cast<std::size_t>(cel.c[static_cast<std::size_t>(r * cel.oszlopok + j)])] = -1;
        }
      }
    }
  }
}

// "Tableau t is not finished: ", or on the practice page the grid's heading
// of the answer's t-th tableau: the initial one, or the one after change t-1.
std::string nincs_befejezve(const feladat& fe, std::size_t t) {
  if (!gyakorlas_nevei) return uzenet(szk::ert_nincs_befejezve, {{"t", t}});
  if (t <= 1) return uzenet(szk::en_gy_kezdeti_nincs_befejezve);
  return uzenet(fe.tobbek.empty() ? szk::en_gy_nincs_befejezve : szk::en_gy_nincs_befejezve_tobb, {{"n", t - 1}});
}

std::string cella_szoveg(int hanyadik, int r, int j, std::string_view regi, std::string_view uj) {
  return uzenet(gyakorlas_nevei ? szk::en_gy_cella : szk::ert_cella,
                {{"t", hanyadik}, {"sor", r + 1}, {"oszlop", nev_szoveg(j + 1)},
                                 {"regi", std::string(regi)}, {"uj", std::string(uj)}});
}

// Why rows r and s may not be equated in column j: the dependency with j on
// its right whose left sides differ in the fewest columns, and the first such column.
std::string miert_nem(const feladat& fe, osztalyok& o, int r, int s, int j) {
  int legjobb = -1, kulonbseg = 0, elso = 0;
  for (std::size_t i = 0; i < fe.egyedi.size(); ++i) {
    const fuggoseg& d = fe.egyedi[i];
    if (std::find(d.jobb.begin(), d.jobb.end(), j + 1) == d.jobb.end()) continue;
    int db = 0, e = 0;
    for (int c : d.bal)
      if (o.de(r, c - 1) != o.de(s, c - 1) && db++ == 0) e = c;
    if (legjobb < 0 || db < kulonbseg) legjobb = static_cast<int>(i), kulonbseg = db, elso = e;
  }
  if (legjobb < 0) return uzenet(szk::ert_nincs_jobb, {{"oszlop", nev_szoveg(j + 1)}});
  return uzenet(szk::ert_nem_alkalmazhato,
                {{"fuggoseg", fuggoseg_szoveg(fe.fuggosegek[static_cast<std::size_t>(legjobb)])},
                 {"r", r + 1},
                 {"s", s + 1},
                 {"oszlop", nev_szoveg(elso)}});
}

bool stabil_e(const feladat& fe, const allas& a, std::string* ok) {
  int f = 0, r = 0, s = 0, j = 0;
  if (!tipp(fe, a, f, r, s, j)) {
    if (!fe.tobb || !tobb_tipp(fe, a, f, r, s)) return true;
    if (ok != nullptr)
      *ok = uzenet(szk::ert_tobb_nincs_kesz,
                   {{"fuggoseg", fuggoseg_szoveg(fe.tobbek[static_cast<std::size_t>(f)])}, {"r1", r + 1}, {"r2", s + 1}});
    return false;
  }
  if (ok != nullptr)
    *ok = uzenet(szk::ert_meg_valtoztat, {{"fuggoseg", fuggoseg_szoveg(fe.fuggosegek[static_cast<std::size_t>(f)])},
                                          {"r", r + 1},
                                          {"s", s + 1},
                                          {"oszlop", nev_szoveg(j)}});
  return false;
}

// --- the facts ---

teny hianyzik(const std::string& nev) { return {nev, 0, ""}; }
teny helyes(const std::string& nev) { return {nev, 1, ""}; }
teny hibas(const std::string& nev, const std::string& ok) { return {nev, 2, ok}; }

// The columns of names, or false with the first name that is no attribute in ok.
std::string kisbetus(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Why n is no attribute, where it can be seen: names written together or
// with blanks between, a blank inside a name, or letter case alone.
std::string nem_attributum(const std::string& n) {
  const std::string q = uzenet(szk::ert_nem_attributum, {{"nev", idez(n)}});
  for (std::size_t c = 1; c < fejlec.size(); ++c)
    if (kisbetus(fejlec[c]) == kisbetus(n)) return q + uzenet(szk::ert_nem_attributum_betu);
  std::vector<std::string> szavak;
  std::string egyben;
  for (std::size_t i = 0, j = 0; i <= n.size(); i = j + 1) {
    j = std::min(n.find_first_of(" \t", i), n.size());
    if (j > i) szavak.push_back(n.substr(i, j - i));
    egyben += n.substr(i, j - i);
  }
  if (szavak.size() > 1) {
    if (keres(egyben) >= 0) return q + uzenet(szk::ert_nem_attributum_szokoz, {{"nev", idez(egyben)}});
    bool mind = true;
    for (const std::string& w : szavak) mind = mind && keres(w) >= 0;
    if (mind) return q + uzenet(szk::ert_nem_attributum_vesszo);
  }
  // Names written together: a way to cut n into names (looked for in a
  // short n only: the search is quadratic in its length).
  if (n.size() <= 200) {
    std::vector<int> elozo(n.size() + 1, -1);
    elozo[0] = 0;
    for (std::size_t i = 0; i < n.size(); ++i)
      if (elozo[i] >= 0)
        for (std::size_t j = i + 1; j <= n.size(); ++j)
          if (elozo[j] < 0 && keres(n.substr(i, j - i)) >= 0) elozo[j] = static_cast<int>(i);
    if (elozo[n.size()] >= 0) {
      std::string nevek;
      for (std::size_t j = n.size(); j > 0; j = static_cast<std::size_t>(elozo[j]))
        nevek = idez(n.substr(static_cast<std::size_t>(elozo[j]), j - static_cast<std::size_t>(elozo[j]))) +
                (nevek.empty() ? "" : ", " + nevek);
      return q + uzenet(szk::ert_nem_attributum_egybe, {{"nevek", nevek}});
    }
  }
  return q;
}

bool oszlopai(const std::vector<std::string>& nevek, std::vector<int>& v, std::string& ok) {
  v.clear();
  for (const std::string& n : nevek) {
    int c = keres(n);
    // The analysis writes the empty name (from "A,") as two quotes.
    if (c < 0 && n == "\"\"") c = keres("");
    if (c < 0) {
      ok = nem_attributum(n);
      return false;
    }
    v.push_back(c);
  }
  v = kulonbozo(v);
  return true;
}

bool fuggoseg_oszlopai(const valasz_fuggoseg& d, fuggoseg& f, std::string& ok) {
  return oszlopai(d.bal, f.bal, ok) && oszlopai(d.jobb, f.jobb, ok);
}

// What conventionally stands for "0" in column j (from 0): the program's "0",
// the explanations' "a", Elmasri's a<j>; with mind also Ullman's lower-case
// letter and the column's own name.
std::vector<std::string> szokasos_nullak(int j, bool mind) {
  std::vector<std::string> v{"0", "a", "a" + std::to_string(j + 1)};
  if (mind) {
    const std::string& n = fejlec[static_cast<std::size_t>(j) + 1];
    std::string kis = n;
    for (char& c : kis) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    v.push_back(kis);
    v.push_back(n);
  }
  return v;
}

// Learns from a (the answer's first tableau) what the answer writes for "0":
// what stands where the initial tableau has "0". Each column's most frequent
// symbol there (of two as frequent, the conventional one); and one for all
// columns when it is so in more than half of them (the program's "0"), so
// that a mistake in one column is named as such. False with the reason in ok
// when a column has two as frequent and neither is conventional.
bool tanul(const feladat& fe, const allas& a, std::vector<std::vector<std::string>>& nullak, std::string& ok) {
  const int m = a.sorok, k = a.oszlopok;
  std::vector<std::string> jel(static_cast<std::size_t>(k));
  std::map<std::string, int> oszlopa;  // in how many columns each is the most frequent
  for (int j = 0; j < k; ++j) {
    std::map<std::string, int> db;
    for (int r = 0; r < m; ++r) {
      const std::size_t p = static_cast<std::size_t>(r * k + j);
      if (fe.kezdo.c[p] == 0) ++db[std::string(jele(a, p))];
    }
    int legtobb = 0;
    for (const auto& [x, n] : db) legtobb = std::max(legtobb, n);
    std::vector<std::string> jeloltek;
    for (const auto& [x, n] : db)
      if (n == legtobb) jeloltek.push_back(x);
    std::string& valasztott = jel[static_cast<std::size_t>(j)];
    if (jeloltek.size() == 1) valasztott = jeloltek[0];
    for (const std::string& sz : szokasos_nullak(j, true))
      if (valasztott.empty() && std::find(jeloltek.begin(), jeloltek.end(), sz) != jeloltek.end()) valasztott = sz;
    if (valasztott.empty()) {
      ok = uzenet(szk::ert_ketfele_nulla,
                  {{"oszlop", nev_szoveg(j + 1)}, {"a", idez(jeloltek[0])}, {"b", idez(jeloltek[1])}});
      return false;
    }
    ++oszlopa[valasztott];
  }
  std::string kozos;
  for (const auto& [x, n] : oszlopa)
    if (2 * n > k) kozos = x;
  nullak.assign(static_cast<std::size_t>(k), {});
  for (int j = 0; j < k; ++j) nullak[static_cast<std::size_t>(j)] = {kozos.empty() ? jel[static_cast<std::size_t>(j)] : kozos};
  return true;
}

void ujracimkez(allas& a) {
  for (int j = 0; j < a.oszlopok; ++j) cimkez(a, j);
}

teny lepesek(const feladat& fe, const valasz& v) {
  const char* const nev = "LEPESEK";  // the fact's console name: --kerdesek picks facts by it
  if (v.tablazatok.empty()) return hianyzik(nev);
  // Two tableaus at a time: an answer of many large ones is not held twice over.
  jeloles jel;
  allas elozo, most;
  std::string ok;
  const int legalabb = fe.tobb ? fe.kezdo.sorok : 0;
  if (!allas_olvas(v, 0, jel, most, ok, legalabb)) return hibas(nev, ok);
  const std::size_t n = fe.kezdo.c.size();
  std::string megjegyzes;  // with each mistake of an answer without an initial tableau
  // A step's heading over the first tableau: the answer starts after the
  // initial tableau, and there is none to learn the notation from.
  const bool kezdettel = v.tablazatok[0].fajta != cimfajta::lepes;
  std::size_t p = n;  // the first cell where the first tableau is not the initial one
  // The initial tableau has a row per sub-schema, even where later ones have more.
  if (kezdettel && most.sorok != fe.kezdo.sorok)
    return hibas(nev, uzenet(szk::ert_kezdo_sorok, {{"n", most.sorok}, {"m", fe.kezdo.sorok}}));
  const bool tanulva = kezdettel && tanul(fe, most, jel.nullak, ok);
  if (tanulva) {
    most.nullak = &jel.nullak;
    ujracimkez(most);
    for (p = 0; p < n && most.c[p] == fe.kezdo.c[p];) ++p;
  }
  if (!kezdettel) {
    // No initial tableau: the first one given follows from the exercise's.
    jel.nullak.clear();
    for (int j = 0; j < most.oszlopok; ++j) jel.nullak.push_back(szokasos_nullak(j, false));
    most.nullak = &jel.nullak;
    ujracimkez(most);
    megjegyzes = uzenet(szk::ert_kezdeti_nelkul);
    ok = lepes_hiba(fe, fe.kezdo, most, 1);
    if (!ok.empty()) return hibas(nev, ok + megjegyzes);
  } else if (!tanulva) {
    return hibas(nev, ok);
  } else if (p < n) {
    const int r = static_cast<int>(p) / fe.kezdo.oszlopok, j = static_cast<int>(p) % fe.kezdo.oszlopok;
    const std::string nulla = idez(jel.nullak[static_cast<std::size_t>(j)][0]);
    return hibas(nev, uzenet(fe.kezdo.c[p] == 0 ? szk::ert_nem_kezdeti_nulla : szk::ert_nem_kezdeti_sajat,
                             {{"r", r + 1},
                              {"oszlop", nev_szoveg(j + 1)},
                              {"jel", std::string(jele(most, p))},
                              {"nulla", nulla}}));
  }
  for (std::size_t i = 1; i < v.tablazatok.size(); ++i) {
    std::swap(elozo, most);
    if (!allas_olvas(v, i, jel, most, ok, legalabb)) return hibas(nev, ok + megjegyzes);
    ok = lepes_hiba(fe, elozo, most, static_cast<int>(i + 1));
    if (!ok.empty()) return hibas(nev, ok + megjegyzes);
  }
  // The steps alone: a final word against them costs ITELET, not LEPESEK. A
  // chase that stops while a dependency still changes it is not finished.
  std::string nem_stabil;
  if (nullas(most) == 0 && !stabil_e(fe, most, &nem_stabil))
    return hibas(nev, nincs_befejezve(fe, v.tablazatok.size()) + nem_stabil + megjegyzes);
  return helyes(nev);
}

teny orzes(const feladat& fe, const valasz& v) {
  const char* const nev = "FUGGOSEGORZES";
  if (v.orzes_sor == 0 && v.elvesztett.empty()) return hianyzik(nev);
  const bool igaz = std::all_of(fe.megorzott.begin(), fe.megorzott.end(), [](bool b) { return b; });
  const bool mondott = v.orzes_sor != 0 ? v.orzo : false;
  // A dependency matches the input ones with the same columns on each side,
  // in any order (an input may state one twice).
  std::vector<char> megnevezett(fe.tfuggosegek.size(), 0);
  std::string ok;
  for (const valasz_fuggoseg& d : v.elvesztett) {
    fuggoseg g;
    if (!fuggoseg_oszlopai(d, g, ok)) return hibas(nev, ok);
    bool talalt = false;
    for (std::size_t i = 0; i < fe.tfuggosegek.size(); ++i) {
      if (fe.tegyedi[i].bal != g.bal || fe.tegyedi[i].jobb != g.jobb) continue;
      if (fe.megorzott[i]) return hibas(nev, uzenet(szk::ert_orzes_kovetkezik, {{"fuggoseg", fuggoseg_szoveg(g)}}));
      megnevezett[i] = 1;
      talalt = true;
    }
    if (!talalt)
      return hibas(nev, uzenet(szk::ert_orzes_idegen, {{"fuggoseg", fuggoseg_szoveg(g)}}));
  }
  if (mondott && !v.elvesztett.empty()) return hibas(nev, uzenet(szk::ert_orzes_igen_mellett));
  if (igaz && !mondott) return hibas(nev, uzenet(szk::ert_orzes_mind));
  if (!igaz && mondott) {
    const long db = std::count(fe.megorzott.begin(), fe.megorzott.end(), false);
    return hibas(nev, uzenet(szk::ert_orzes_nem, {{"n", db}}));
  }
  for (std::size_t i = 0; i < fe.tfuggosegek.size(); ++i)
    if (!fe.megorzott[i] && !megnevezett[i])
      return hibas(nev, uzenet(szk::ert_orzes_sem, {{"fuggoseg", fuggoseg_szoveg(fe.tfuggosegek[i])}}));
  return helyes(nev);
}

std::string lezart_szoveg(const feladat& fe, const std::vector<int>& x) {
  lezaro lez(ymax, fe.tfuggosegek);
  return halmaz_szoveg(x) + "+ = " + halmaz_szoveg(elemei(lez(halmazzal(ymax, x))));
}

// A key inside superkey x: the first of the keys found that is, else x made
// minimal (a column goes when the rest still determines every column).
std::vector<int> kulcs_benne(const feladat& fe, lezaro& lez, const std::vector<int>& x) {
  for (const auto& k : fe.kulcs.kulcsok)
    if (std::includes(x.begin(), x.end(), k.begin(), k.end())) return k;
  const halmaz u = mind(ymax);
  halmaz s = halmazzal(ymax, x);
  for (auto it = x.rbegin(); it != x.rend(); ++it) {
    vesz(s, *it);
    if (!resze(u, lez(s))) tesz(s, *it);
  }
  return elemei(s);
}

teny kulcsok_teny(const feladat& fe, const valasz& v) {
  const char* const nev = "KULCSOK";
  if (v.kulcsok_sor == 0) return hianyzik(nev);
  lezaro lez(ymax, fe.tfuggosegek);
  const halmaz u = mind(ymax);
  const std::set<std::vector<int>> talalt(fe.kulcs.kulcsok.begin(), fe.kulcs.kulcsok.end());
  std::set<std::vector<int>> adott;
  std::string ok;
  for (const auto& k : v.kulcsok) {
    std::vector<int> x;
    if (!oszlopai(k, x, ok)) return hibas(nev, ok);
    if (!resze(u, lez(halmazzal(ymax, x))))
      return hibas(nev, uzenet(szk::ert_nem_szuperkulcs, {{"halmaz", halmaz_szoveg(x)}, {"lezart", lezart_szoveg(fe, x)}}));
    // Minimal, decided exactly: beyond the search's limit too.
    if (!talalt.count(x)) {
      const std::vector<int> kulcs = kulcs_benne(fe, lez, x);
      if (kulcs != x)
        return hibas(nev, uzenet(szk::ert_nem_kulcs, {{"halmaz", halmaz_szoveg(x)},
                                                      {"kulcs", halmaz_szoveg(kulcs)},
                                                      {"lezart", lezart_szoveg(fe, kulcs)}}));
    }
    adott.insert(x);
  }
  // Every set left is a key: only some may be missing.
  const std::size_t n = fe.kulcs.kulcsok.size();
  if (v.kulcs_tobb_sor != 0 || v.kulcs_reszleges) {
    // "es meg N kulcs" and "a kereses ... megallt" stand after the analysis's
    // own first keys, and count only beyond them.
    const std::size_t elol = std::min(n, kulcs_lista);
    if (adott != std::set<std::vector<int>>(fe.kulcs.kulcsok.begin(), fe.kulcs.kulcsok.begin() + static_cast<std::ptrdiff_t>(elol)))
      return hibas(nev, uzenet(szk::ert_nem_elso_kulcsok,
                               {{"n", elol},
                                {"sor", uzenet(v.kulcs_tobb_sor != 0 ? szk::ert_sor_es_meg : szk::ert_sor_megallt)}}));
    const long long osszes = static_cast<long long>(elol) + (v.kulcs_tobb_sor != 0 ? v.kulcs_tobb : 0);
    if (v.kulcs_reszleges) {
      if (fe.kulcs.teljes) return hibas(nev, uzenet(szk::ert_nem_all_meg, {{"n", n}}));
      if (v.kulcs_tobb_sor != 0 && osszes <= static_cast<long long>(n))
        return hibas(nev, uzenet(szk::ert_tobb_kulcs, {{"n", n}, {"osszes", osszes}}));
      return helyes(nev);
    }
    if (!fe.kulcs.teljes)
      return hibas(nev, uzenet(szk::ert_kulcs_korlat, {{"korlat", kulcs_korlat}}));
    if (osszes < static_cast<long long>(n))
      return hibas(nev, uzenet(szk::ert_kulcs_hianyzik, {{"n", static_cast<long long>(n) - osszes}}));
    if (osszes > static_cast<long long>(n)) return hibas(nev, uzenet(szk::ert_kulcs_csak, {{"n", n}, {"osszes", osszes}}));
    return helyes(nev);
  }
  std::size_t mind_db = n;
  if (!fe.kulcs.teljes) {
    // Every key listed is a key; whether none is missing, a search up to one
    // more than the list finds (its work is bounded by the answer's own length).
    if (adott.size() < n) return hibas(nev, uzenet(szk::ert_kulcs_hianyzik_legalabb, {{"n", n + 1 - adott.size()}}));
    const kulcsok_eredmeny k = kulcsok(ymax, fe.tfuggosegek, adott.size() + 1);
    if (!k.teljes) return hibas(nev, uzenet(szk::ert_kulcs_hianyzik_legalabb, {{"n", 1}}));
    mind_db = k.kulcsok.size();
  }
  if (mind_db > adott.size()) return hibas(nev, uzenet(szk::ert_kulcs_hianyzik, {{"n", mind_db - adott.size()}}));
  return helyes(nev);
}

// Whether column c is part of some key, when the key search stopped before
// finding one that holds it: each key found, with c added, is made minimal
// keeping c to the last. False when none of the tries gives a key with c
// (c may then still be prime: the question is NP-complete in general).
bool kulcsban_e(const feladat& fe, int c) {
  lezaro lez(ymax, fe.tfuggosegek);
  const halmaz u = mind(ymax);
  std::size_t probak = 0;
  for (const auto& k : fe.kulcs.kulcsok) {
    if (++probak > 100) break;
    halmaz s = halmazzal(ymax, k);
    tesz(s, c);
    for (auto it = k.rbegin(); it != k.rend(); ++it) {
      vesz(s, *it);
      if (!resze(u, lez(s))) tesz(s, *it);
    }
    vesz(s, c);
    if (!resze(u, lez(s))) return true;
  }
  return false;
}

teny elsodleges_teny(const feladat& fe, const valasz& v) {
  const char* const nev = "ELSODLEGES ATTRIBUTUMOK";
  if (v.elsodleges_sor == 0) return hianyzik(nev);
  std::vector<int> x;
  std::string ok;
  if (!oszlopai(v.elsodleges, x, ok)) return hibas(nev, ok);
  std::size_t talalt = 0;  // of the prime attributes the key search found
  for (int c : x) {
    if (std::binary_search(fe.elsodleges.begin(), fe.elsodleges.end(), c)) {
      ++talalt;
      continue;
    }
    if (fe.kulcs.teljes) return hibas(nev, uzenet(szk::ert_nem_elsodleges, {{"nev", nev_szoveg(c)}}));
    if (!kulcsban_e(fe, c))
      return hibas(nev, uzenet(szk::ert_elsodleges_nem_igazolhato, {{"nev", nev_szoveg(c)}, {"korlat", kulcs_korlat}}));
  }
  const std::size_t hiany = fe.elsodleges.size() - talalt;
  if (hiany > 0)
    return hibas(nev, uzenet(fe.kulcs.teljes ? szk::ert_elsodleges_hianyzik : szk::ert_elsodleges_hianyzik_legalabb,
                             {{"n", hiany}}));
  return helyes(nev);
}

teny fedes_teny(const feladat& fe, const valasz& v, fedes_alak alak) {
  const char* const nev = "MINIMALIS FEDES";
  if (v.fedes_sor == 0) return hianyzik(nev);
  std::vector<fuggoseg> irt;  // as written
  std::string ok;
  for (const valasz_fuggoseg& d : v.fedes) {
    irt.emplace_back();
    if (!fuggoseg_oszlopai(d, irt.back(), ok)) return hibas(nev, ok);
    if (irt.back().jobb.empty()) return hibas(nev, uzenet(szk::ert_ures_jobb, {{"fuggoseg", fuggoseg_szoveg(irt.back())}}));
  }
  const int n = ymax;
  // Equivalent to the input's dependencies, both ways.
  lezaro lf(n, fe.tfuggosegek), li(n, irt);
  for (const fuggoseg& d : irt)
    if (!resze(halmazzal(n, d.jobb), lf(halmazzal(n, d.bal))))
      return hibas(nev, uzenet(szk::ert_fedes_nem_kovetkezik, {{"fuggoseg", fuggoseg_szoveg(d)}}));
  for (const fuggoseg& d : fe.tfuggosegek)
    if (!resze(halmazzal(n, d.jobb), li(halmazzal(n, d.bal))))
      return hibas(nev, uzenet(szk::ert_fedesbol_nem, {{"fuggoseg", fuggoseg_szoveg(d)}}));
  // The form a teacher may ask for: one attribute on each right side, or each
  // left side once with its right sides merged (a canonical cover).
  if (alak == fedes_alak::egyes)
    for (const fuggoseg& d : irt)
      if (d.jobb.size() != 1) return hibas(nev, uzenet(szk::ert_egy_jobb, {{"fuggoseg", fuggoseg_szoveg(d)}}));
  if (alak == fedes_alak::kanonikus)
    for (std::size_t i = 0; i < irt.size(); ++i)
      for (std::size_t h = 0; h < i; ++h)
        if (irt[h].bal == irt[i].bal)
          return hibas(nev, uzenet(szk::ert_kanonikus, {{"f1", fuggoseg_szoveg(irt[h])}, {"f2", fuggoseg_szoveg(irt[i])}}));
  // Minimal once each right side is split into single attributes: so a
  // canonical cover (A->B,C) is as right as its split form (A->B; A->C).
  std::vector<fuggoseg> g;
  std::vector<std::size_t> honnan;  // the written dependency each one comes from
  for (std::size_t i = 0; i < irt.size(); ++i)
    for (int a : irt[i].jobb) {
      g.push_back({irt[i].bal, {a}});
      honnan.push_back(i);
    }
  // A part of a merged right side is named with the dependency it is written in.
  auto osszevont = [&](std::size_t i) { return irt[honnan[i]].jobb.size() > 1; };
  lezaro lg(n, g);
  for (std::size_t i = 0; i < g.size(); ++i) {
    const fuggoseg& d = g[i];
    const int a = d.jobb[0];
    if (d.bal.size() < 2) continue;
    for (int b : d.bal) {
      std::vector<int> x;
      for (int c : d.bal)
        if (c != b) x.push_back(c);
      if (van(lg(halmazzal(n, x)), a))
        return hibas(nev, (osszevont(i) ? fuggoseg_szoveg(irt[honnan[i]]) + ": " : "") +
                              uzenet(szk::ert_bal_felesleges, {{"fuggoseg", fuggoseg_szoveg(d)},
                                                               {"nev", nev_szoveg(b)},
                                                               {"rovid", fuggoseg_szoveg({x, {a}})}}));
    }
  }
  // Redundancy is decided over the distinct dependencies: a closure without
  // one of 200,000 copies of A->B looked at every copy, once per copy. A
  // dependency written twice is implied by its twin; one written once, by
  // the others when they give it without it.
  std::vector<fuggoseg> egyszer;           // each dependency once, where it first stands
  std::vector<std::size_t> hanyadik(g.size());  // g[i] is egyszer[hanyadik[i]]
  std::vector<std::size_t> db;             // how often each is written
  {
    std::map<std::pair<std::vector<int>, int>, std::size_t> hol;
    for (std::size_t i = 0; i < g.size(); ++i) {
      const auto [it, uj] = hol.emplace(std::make_pair(g[i].bal, g[i].jobb[0]), egyszer.size());
      if (uj) {
        egyszer.push_back(g[i]);
        db.push_back(0);
      }
      hanyadik[i] = it->second;
      ++db[it->second];
    }
  }
  lezaro le(n, egyszer);
  std::vector<char> ki(egyszer.size(), 0);
  for (std::size_t i = 0; i < g.size(); ++i) {
    const fuggoseg& d = g[i];
    const std::string hol =
        osszevont(i) ? uzenet(szk::ert_jobb_felesleges, {{"fuggoseg", fuggoseg_szoveg(irt[honnan[i]])},
                                                        {"nev", nev_szoveg(d.jobb[0])}})
                     : "";
    if (std::binary_search(d.bal.begin(), d.bal.end(), d.jobb[0]))
      return hibas(nev, osszevont(i) ? hol + uzenet(szk::ert_trivialis)
                                     : uzenet(szk::ert_felesleges_trivialis, {{"fuggoseg", fuggoseg_szoveg(d)}}));
    const std::size_t e = hanyadik[i];
    if (db[e] == 1) {
      ki[e] = 1;
      const bool kovetkezik = van(le(halmazzal(n, d.bal), &ki), d.jobb[0]);
      ki[e] = 0;
      if (!kovetkezik) continue;
    }
    // The witness: the fewest others that still imply it, found by leaving
    // out one at a time in the order written. Of copies of one dependency the
    // earlier ones go while a later one stays: each is looked at where its
    // last copy (besides g[i]) stands.
    std::vector<std::size_t> utolso(egyszer.size(), g.size());
    for (std::size_t h = 0; h < g.size(); ++h)
      if (h != i) utolso[hanyadik[h]] = h;
    std::vector<std::size_t> sorrend;
    for (std::size_t f = 0; f < egyszer.size(); ++f)
      if (utolso[f] < g.size()) sorrend.push_back(f);
    std::sort(sorrend.begin(), sorrend.end(), [&](std::size_t a, std::size_t b) { return utolso[a] < utolso[b]; });
    std::fill(ki.begin(), ki.end(), 0);
    if (db[e] == 1) ki[e] = 1;
    for (std::size_t f : sorrend) {
      ki[f] = 1;
      if (!van(le(halmazzal(n, d.bal), &ki), d.jobb[0])) ki[f] = 0;
    }
    std::string tanu;
    for (std::size_t f : sorrend)
      if (!ki[f]) tanu += (tanu.empty() ? "" : ", ") + fuggoseg_szoveg(egyszer[f]);
    return hibas(nev, osszevont(i) ? hol + uzenet(szk::ert_tobbibol, {{"fuggoseg", fuggoseg_szoveg(d)}, {"tanu", tanu}})
                                   : uzenet(szk::ert_felesleges_tobbibol, {{"fuggoseg", fuggoseg_szoveg(d)}, {"tanu", tanu}}));
  }
  return helyes(nev);
}

const char* const formanevek[] = {"", "1NF", "2NF", "3NF", "BCNF"};

teny reszsema_teny(const feladat& fe, const valasz& v, std::size_t i) {
  const std::string nev = "RESZSEMA " + std::to_string(i + 1);
  auto it = v.reszsemak.find(static_cast<int>(i + 1));
  if (it == v.reszsemak.end()) return hianyzik(nev);
  const valasz_reszsema& r = it->second;
  const std::vector<int>& s = fe.semak[i];
  std::string ok;
  if (r.van_halmaz) {
    std::vector<int> x;
    if (!oszlopai(r.halmaz, x, ok)) return hibas(nev, ok);
    if (x != s)
      return hibas(nev, uzenet(szk::ert_mas_reszsema, {{"n", i + 1}, {"sema", halmaz_szoveg(s)}, {"irt", halmaz_szoveg(x)}}));
  }
  const normalforma& nf = fe.formak[i];
  if (nf.szint == 0) return r.forma == 0 ? helyes(nev) : hibas(nev, fe.nem_dontott[i]);
  if (r.forma == 0) return hibas(nev, uzenet(szk::ert_eldontheto, {{"n", s.size()}}));
  if (nf.szint == 4 && r.forma >= 4) {
    // Above BCNF, 4NF as the multivalued dependencies that hold on it allow;
    // with functional ones alone every BCNF schema is in 4NF.
    const int negyes = fe.tobb ? nf.negyes : 1;
    if (r.forma == 5 && negyes == 0)
      return hibas(nev, uzenet(szk::ert_nem_negyes, {{"x", nevsor(nf.x4, ",")}, {"w", nevsor(nf.w4, ",")}}));
    if (r.forma == 5 && negyes == -1) return hibas(nev, fe.nem_dontott[i]);
    if (r.forma == 4 && negyes == 1 && fe.tobb) return hibas(nev, uzenet(szk::ert_tobb_mint_bcnf));
    return helyes(nev);
  }
  if (r.forma == nf.szint) return helyes(nev);
  if (r.forma > nf.szint) {
    static const szk okok[] = {szk::ert_nem_nf_1, szk::ert_nem_nf_2, szk::ert_nem_nf_3};
    return hibas(nev, uzenet(okok[nf.szint - 1],
                             {{"forma", formanevek[nf.szint + 1]}, {"x", nevsor(nf.x, ",")}, {"a", nev_szoveg(nf.a)}}));
  }
  if (nf.szint == 4) return hibas(nev, uzenet(szk::ert_tobb_bcnf, {{"forma", formanevek[r.forma]}}));
  if (nf.szint == 3) return hibas(nev, uzenet(szk::ert_tobb_3nf, {{"forma", formanevek[r.forma]}}));
  return hibas(nev, uzenet(szk::ert_tobb_1nf));
}

// The bytes of a file, refused as betolt refuses an input.
bool fajl_olvas(const std::string& nev, std::string& s, std::string& hiba) {
  errno = 0;
  std::ifstream be(nev, std::ios::binary);
  if (!be) {
    hiba = uzenet(szk::ert_nem_olvashato, {{"fajl", idez(nev, false)}, {"ok", ok_szoveg(errno != 0 ? errno : ENOENT)}});
    return false;
  }
  const std::size_t korlat = bemenet_korlat();
  char darab[1 << 16];
  s.clear();
  std::error_code ec;
  const std::uintmax_t meret = std::filesystem::file_size(nev, ec);
  if (!ec && meret <= korlat) s.reserve(static_cast<std::size_t>(meret));
  while (be.read(darab, sizeof darab) || be.gcount() > 0) {
    s.append(darab, static_cast<std::size_t>(be.gcount()));
    if (s.size() > korlat) {
      hiba = uzenet(szk::ert_tul_nagy, {{"fajl", idez(nev, false)}, {"n", s.size()}});
      return false;
    }
  }
  if (be.bad()) {
    hiba = uzenet(szk::ert_nem_olvashato, {{"fajl", idez(nev, false)}, {"ok", ok_szoveg(errno != 0 ? errno : EIO)}});
    return false;
  }
  cr_elhagy(s);
  return true;
}

// The tableau feltolt built, before the chase changes it.
void kezdo_allas(allas& a) {
  a.sorok = xmax - 1;
  a.oszlopok = ymax - 1;
  a.c.assign(static_cast<std::size_t>(a.sorok) * static_cast<std::size_t>(a.oszlopok), 0);
  a.jel.assign(a.c.size(), std::string());
  for (int r = 0; r < a.sorok; ++r)
    for (int j = 0; j < a.oszlopok; ++j) a.jel[static_cast<std::size_t>(r * a.oszlopok + j)] = std::to_string(cella(r + 1, j + 1));
  for (int j = 0; j < a.oszlopok; ++j) cimkez(a, j);
}

}  // namespace

bool feladat_betolt(const std::string& bajtok, feladat& fe, std::string& hiba, bool tenyekkel) {
  fe = feladat();
  alaphelyzet();
  std::string elnyelt;  // the transcript: this mode prints none
  std::string* const elozo = ki_gyujto;
  ki_gyujto = &elnyelt;
  bemenet(bajtok);
  feltolt();
  kezdo_allas(fe.kezdo);
  hiba.clear();
  std::vector<fuggoseg> mind;
  fe.vesztesegmentes = veszt_e(hiba, &mind);
  ki_urit();
  ki_gyujto = elozo;
  if (!hiba.empty() || !peldany_feladat_betolt(mind, fe.pld, hiba)) return false;
  feladat_szabalyai(fe, mind);
  if (tenyekkel) feladat_tenyei(fe);
  return true;
}

void feladat_szabalyai(feladat& fe, const std::vector<fuggoseg>& mind) {
  // The facts are of the functional dependencies; the multivalued ones add
  // rows in the chase and decide 4NF.
  for (std::size_t i = 0; i < mind.size(); ++i) {
    (mind[i].tobb ? fe.tobb_hely : fe.fd_hely).push_back(static_cast<int>(i));
    (mind[i].tobb ? fe.tobbek : fe.fuggosegek).push_back(mind[i]);
  }
  fe.tobb = !fe.tobbek.empty();
  for (const fuggoseg& d : fe.fuggosegek) fe.egyedi.push_back({kulonbozo(d.bal), kulonbozo(d.jobb)});
}

void feladat_tenyei(feladat& fe) {
  // Every dependency in the input's order, as the chase read them.
  std::vector<fuggoseg> mind(fe.fd_hely.size() + fe.tobb_hely.size());
  for (std::size_t i = 0; i < fe.fd_hely.size(); ++i) mind[static_cast<std::size_t>(fe.fd_hely[i])] = fe.fuggosegek[i];
  for (std::size_t i = 0; i < fe.tobb_hely.size(); ++i) mind[static_cast<std::size_t>(fe.tobb_hely[i])] = fe.tobbek[i];
  // The facts as the analysis finds them, with its budgets: an answer that
  // pastes its lines is right, and no fact costs more than it does there.
  elemzes_adatok adatok;
  elemzes(mind, adatok);
  fe.semak = std::move(adatok.reszsemak);
  fe.tfuggosegek = std::move(adatok.fuggosegek);
  for (const fuggoseg& d : fe.tfuggosegek) fe.tegyedi.push_back({kulonbozo(d.bal), kulonbozo(d.jobb)});
  fe.megorzott = std::move(adatok.megorzott);
  fe.kulcs = std::move(adatok.kulcsok);
  for (const auto& k : fe.kulcs.kulcsok) fe.elsodleges.insert(fe.elsodleges.end(), k.begin(), k.end());
  fe.elsodleges = kulonbozo(fe.elsodleges);
  fe.formak = std::move(adatok.normalformak);
  fe.nem_dontott = std::move(adatok.nem_dontott);
  fe.nevek = nevtar_ebbol(std::vector<std::string>(fejlec.begin() + 1, fejlec.end()));
  fe.tenyekkel = true;
}

namespace {

// The cells of the answer's row i, as symbol numbers.
struct sor_cellai {
  const std::uint32_t* eleje;
  std::size_t db;
};
sor_cellai cellai(const valasz& v, std::size_t i) {
  return {v.cellak.data() + v.sorkezdet[i], v.sorkezdet[i + 1] - v.sorkezdet[i]};
}

// The header row in cells c: each attribute column's place among them, or
// empty when c is no header. Its first cell may be the row labels' own ("*",
// "R", empty) when it has one cell more than columns.
std::vector<int> fejlec_sorrend(const valasz& v, sor_cellai c, int k) {
  std::vector<int> sorrend(static_cast<std::size_t>(k), -1);
  std::size_t eleje = c.db == static_cast<std::size_t>(k) + 1 ? 1 : 0;
  if (c.db - eleje != static_cast<std::size_t>(k)) return {};
  for (std::size_t h = eleje; h < c.db; ++h) {
    const int o = keres(std::string(v.jelek[c.eleje[h]]));
    if (o < 0 || sorrend[static_cast<std::size_t>(o - 1)] >= 0) return {};
    sorrend[static_cast<std::size_t>(o - 1)] = static_cast<int>(h - eleje);
  }
  return sorrend;
}

}  // namespace

bool allas_olvas(const valasz& v, std::size_t i, jeloles& j, allas& a, std::string& hiba, int legalabb) {
  const valasz_tablazat& t = v.tablazatok[i];
  const bool tobb_sor = legalabb > 0;
  int m = tobb_sor ? legalabb : xmax - 1;
  const int k = ymax - 1;
  const long t_ = static_cast<long>(i + 1);
  std::size_t elso = t.elso, sorok = t.sorok;
  if (t.fej >= 0) {
    // The program's own header: its names are the columns.
    const std::vector<std::string>& fej = v.fejek[static_cast<std::size_t>(t.fej)];
    std::vector<int> sorrend(static_cast<std::size_t>(k), -1);
    for (std::size_t h = 0; h < fej.size(); ++h) {
      const int c = keres(fej[h]);
      if (c < 0) {
        hiba = uzenet(szk::ert_fejlec_idegen, {{"t", t_}, {"nev", idez(fej[h])}});
        return false;
      }
      if (sorrend[static_cast<std::size_t>(c - 1)] >= 0) {
        hiba = uzenet(szk::ert_fejlec_ketszer, {{"t", t_}, {"nev", nev_szoveg(c)}});
        return false;
      }
      sorrend[static_cast<std::size_t>(c - 1)] = static_cast<int>(h);
    }
    for (int c = 0; c < k; ++c)
      if (sorrend[static_cast<std::size_t>(c)] < 0) {
        hiba = uzenet(szk::ert_fejlec_hianyzik, {{"t", t_}, {"nev", nev_szoveg(c + 1)}});
        return false;
      }
    j.sorrend = sorrend;
  } else if (sorok > 0 && (sorok != static_cast<std::size_t>(m) || tobb_sor)) {
    // (With rows added, only when the rest still has a row per sub-schema.)
    // A first row of the attributes' names heads the table, unless it is a
    // row of the tableau (in a notation that writes "0" as the column's name).
    std::vector<int> sorrend = fejlec_sorrend(v, cellai(v, elso), k);
    if (!sorrend.empty() && (!tobb_sor || sorok > static_cast<std::size_t>(m))) {
      j.sorrend = sorrend;
      ++elso;
      --sorok;
    }
  }
  if (tobb_sor && (sorok < static_cast<std::size_t>(m) || sorok > static_cast<std::size_t>(sor_korlat))) {
    hiba = uzenet(sorok < static_cast<std::size_t>(m) ? szk::ert_tobb_keves_sor : szk::ert_tul_sok_sor,
                  {{"t", t_}, {"n", sorok}, {"m", sorok < static_cast<std::size_t>(m) ? m : sor_korlat}});
    return false;
  }
  if (!tobb_sor && sorok != static_cast<std::size_t>(m)) {
    hiba = uzenet(szk::ert_sorszam, {{"t", t_}, {"n", sorok}, {"m", m}});
    return false;
  }
  if (tobb_sor) m = static_cast<int>(sorok);
  a.sorok = m;
  a.oszlopok = k;
  a.c.assign(static_cast<std::size_t>(m) * static_cast<std::size_t>(k), 0);
  a.jel.clear();
  a.tar = &v.jelek;
  a.szam.assign(a.c.size(), 0);
  a.nullak = j.nullak.empty() ? nullptr : &j.nullak;
  for (int r = 0; r < m; ++r) {
    sor_cellai c = cellai(v, elso + static_cast<std::size_t>(r));
    if (c.db == static_cast<std::size_t>(k) + 1 && cimke_e(v.jelek[c.eleje[0]])) ++c.eleje, --c.db;
    if (c.db != static_cast<std::size_t>(k)) {
      hiba = uzenet(szk::ert_jelszam, {{"t", t_}, {"sor", r + 1}, {"n", c.db}, {"k", k}});
      return false;
    }
    for (int o = 0; o < k; ++o) {
      const std::uint32_t nyers = c.eleje[j.sorrend.empty() ? o : j.sorrend[static_cast<std::size_t>(o)]];
      // Its plain form, when the reader made one (an answer built otherwise has none).
      const std::uint32_t sz = nyers < v.alak.size() ? v.alak[nyers] : nyers;
      if (v.jelek[sz].empty()) {
        hiba = uzenet(szk::ert_ures_cella, {{"t", t_}, {"sor", r + 1}, {"oszlop", nev_szoveg(o + 1)}});
        return false;
      }
      a.szam[static_cast<std::size_t>(r * k + o)] = sz;
    }
  }
  for (int o = 0; o < k; ++o) cimkez(a, o);
  return true;
}

void cimkez(allas& a, int j) {
  std::unordered_map<std::string_view, int> elso;
  const std::vector<std::string>* nullak = a.nullak != nullptr ? &(*a.nullak)[static_cast<std::size_t>(j)] : nullptr;
  for (int r = 0; r < a.sorok; ++r) {
    const std::size_t p = static_cast<std::size_t>(r * a.oszlopok + j);
    const std::string_view s = jele(a, p);
    const bool nulla = nullak == nullptr ? s == "0" : std::find(nullak->begin(), nullak->end(), s) != nullak->end();
    a.c[p] = nulla ? 0 : elso.emplace(s, r + 1).first->second;
  }
}

namespace {

// Row r's labels in the columns cs, as a key.
std::string sorkulcs(const allas& a, int r, const std::vector<int>& cs) {
  std::string s;
  s.reserve(cs.size() * sizeof(int));
  for (int j : cs) {
    const int l = a.c[static_cast<std::size_t>(r * a.oszlopok + j)];
    s.append(reinterpret_cast<const char*>(&l), sizeof l);
  }
  return s;
}

// A multivalued dependency's columns: X, X and Y together, and the rest (from 0).
struct tobb_oszlopai {
  std::vector<int> bal, xy, tobbi;
  explicit tobb_oszlopai(const fuggoseg& d, int k) {
    std::vector<char> benne(static_cast<std::size_t>(k), 0);
    for (int c : d.bal) benne[static_cast<std::size_t>(c - 1)] = 1;
    for (int c : d.jobb) benne[static_cast<std::size_t>(c - 1)] = 1;
    bal = oldal(d.bal);
    for (int j = 0; j < k; ++j) (benne[static_cast<std::size_t>(j)] ? xy : tobbi).push_back(j);
  }
};

// Elozo with the rows uj adds after it, each made as a multivalued
// dependency makes it from two rows of elozo that agree on X there (X and Y
// from the first, the rest from the second), with elozo's symbols: uj must
// then follow from c by equatings alone. A row matches such a pair when it
// agrees with them in uj, so equatings of the same step are allowed for.
// "" or why a row is not justified.
std::string uj_sorok(const feladat& fe, const allas& elozo, const allas& uj, int hanyadik, allas& c) {
  const int m = elozo.sorok, k = elozo.oszlopok;
  c = elozo;
  c.sorok = uj.sorok;
  struct szabaly {
    std::size_t i;
    tobb_oszlopai o;
    std::unordered_map<std::string, std::vector<int>> elol, hatul;  // elozo's rows by their XY and rest in uj
  };
  std::vector<szabaly> szabalyok;
  std::string fuggosegek;
  for (std::size_t i = 0; i < fe.tobbek.size(); ++i) {
    szabaly sz{i, tobb_oszlopai(fe.tobbek[i], k), {}, {}};
    for (int r = 0; r < m; ++r) {
      sz.elol[sorkulcs(uj, r, sz.o.xy)].push_back(r);
      sz.hatul[sorkulcs(uj, r, sz.o.tobbi)].push_back(r);
    }
    szabalyok.push_back(std::move(sz));
    fuggosegek += (fuggosegek.empty() ? "" : "; ") + fuggoseg_szoveg(fe.tobbek[i]);
  }
  // A row the tableau already has is no new row: the chase adds a row only
  // when it is missing (as the practice mode refuses it).
  std::vector<int> mind_oszlop(static_cast<std::size_t>(k));
  for (int j = 0; j < k; ++j) mind_oszlop[static_cast<std::size_t>(j)] = j;
  std::unordered_map<std::string, int> megvan;
  for (int r = 0; r < m; ++r) megvan.emplace(sorkulcs(uj, r, mind_oszlop), r);
  for (int u = m; u < uj.sorok; ++u) {
    if (const auto [hol, ujsor] = megvan.emplace(sorkulcs(uj, u, mind_oszlop), u); !ujsor)
      return uzenet(szk::ert_uj_sor_megvan, {{"t", hanyadik}, {"r", u + 1}, {"n", hol->second + 1}});
    int t1 = -1, t2 = -1;
    const szabaly* jo = nullptr;
    const szabaly* majdnem = nullptr;  // rows that give it, but disagree on X
    int m1 = -1, m2 = -1;
    for (const szabaly& sz : szabalyok) {
      const auto e = sz.elol.find(sorkulcs(uj, u, sz.o.xy));
      const auto h = sz.hatul.find(sorkulcs(uj, u, sz.o.tobbi));
      if (e == sz.elol.end() || h == sz.hatul.end()) continue;
      std::unordered_map<std::string, int> x_szerint;
      for (int r : e->second) x_szerint.emplace(sorkulcs(elozo, r, sz.o.bal), r);
      for (int r : h->second) {
        const auto x = x_szerint.find(sorkulcs(elozo, r, sz.o.bal));
        if (x != x_szerint.end()) {
          t1 = x->second, t2 = r, jo = &sz;
          break;
        }
      }
      if (jo != nullptr) break;
      if (majdnem == nullptr) majdnem = &sz, m1 = e->second.front(), m2 = h->second.front();
    }
    if (jo == nullptr) {
      if (majdnem != nullptr) {
        const fuggoseg& d = fe.tobbek[majdnem->i];
        return uzenet(szk::ert_uj_sor_bal_elter, {{"t", hanyadik}, {"r", u + 1}, {"t1", m1 + 1}, {"t2", m2 + 1},
                                                  {"fuggoseg", fuggoseg_szoveg(d)}, {"bal", nevsor(d.bal, ",")}});
      }
      return uzenet(szk::ert_uj_sor_nem_indokolt, {{"t", hanyadik}, {"r", u + 1}, {"fuggosegek", fuggosegek}});
    }
    std::vector<int> honnan(static_cast<std::size_t>(k), t2);
    for (int j : jo->o.xy) honnan[static_cast<std::size_t>(j)] = t1;
    for (int j = 0; j < k; ++j) {
      const std::size_t p = static_cast<std::size_t>(honnan[static_cast<std::size_t>(j)] * k + j);
      c.c.push_back(elozo.c[p]);
      if (elozo.tar != nullptr)
        c.szam.push_back(elozo.szam[p]);
      else
        c.jel.push_back(elozo.jel[p]);
    }
  }
  return "";
}

}  // namespace

std::string lepes_hiba(const feladat& fe, const allas& elozo, const allas& uj, int hanyadik) {
  if (uj.sorok != elozo.sorok) {
    if (uj.sorok < elozo.sorok)
      return uzenet(szk::ert_sor_eltunt, {{"t", hanyadik}, {"n", uj.sorok}, {"m", elozo.sorok}});
    allas bovitett;
    const std::string ok = uj_sorok(fe, elozo, uj, hanyadik, bovitett);
    return ok.empty() ? lepes_hiba(fe, bovitett, uj, hanyadik) : ok;
  }
  // No change is always justified: a transcript's steps mostly change nothing,
  // and each would cost a look at every dependency.
  if (uj.c == elozo.c) return "";
  const int m = uj.sorok, k = uj.oszlopok;
  auto p = [&](int r, int j) { return static_cast<std::size_t>(r * k + j); };
  // A "0" stays, and equal symbols stay equal.
  for (int r = 0; r < m; ++r)
    for (int j = 0; j < k; ++j) {
      const int l = elozo.c[p(r, j)];
      // The message is made only for the cell at fault: this loop runs over
      // every cell of a tableau that may have 6,000 rows, at each of the page's checks.
      auto kezd = [&] { return cella_szoveg(hanyadik, r, j, jele(elozo, p(r, j)), jele(uj, p(r, j))); };
      if (l == 0 && uj.c[p(r, j)] != 0)
        return kezd() + uzenet(szk::ert_nulla_marad, {{"jel", idez(std::string(jele(elozo, p(r, j))))}});
      if (l != 0 && uj.c[p(r, j)] != uj.c[p(l - 1, j)]) return kezd() + uzenet(szk::ert_egyenlo_marad, {{"sor", l}});
    }
  osztalyok o(elozo);
  fixpont(fe, o, uj);
  const std::vector<int> w = o.cimkek();
  if (w == uj.c) return "";
  // A cell whose class the justified equatings do not reach: rather one whose
  // symbol the student changed than one they left as it was.
  int hr = -1, hj = -1;
  for (int r = 0; r < m && hr < 0; ++r)
    for (int j = 0; j < k; ++j)
      if (w[p(r, j)] != uj.c[p(r, j)] && jele(elozo, p(r, j)) != jele(uj, p(r, j))) {
        hr = r, hj = j;
        break;
      }
  int tars = -1;  // the row it was equated with
  if (hr >= 0) {
    const int l = uj.c[p(hr, hj)];
    if (l != 0) {
      tars = l - 1;
    } else {
      for (int r = 0; r < m && tars < 0; ++r)
        if (w[p(r, hj)] == 0) tars = r;
    }
  } else {
    // Only cells that kept their symbol are out of reach: blame the first
    // changed cell of the class they should have joined.
    for (int r = 0; r < m && hr < 0; ++r)
      for (int j = 0; j < k; ++j)
        if (w[p(r, j)] != uj.c[p(r, j)]) {
          tars = r;
          hj = j;
          for (int s = 0; s < m; ++s)
            if (uj.c[p(s, j)] == uj.c[p(r, j)] && w[p(s, j)] != w[p(r, j)] && jele(elozo, p(s, j)) != jele(uj, p(s, j))) {
              hr = s;
              break;
            }
          if (hr < 0) hr = r;  // a symbol renamed alone: cannot be, the labels would match
          break;
        }
  }
  return cella_szoveg(hanyadik, hr, hj, jele(elozo, p(hr, hj)), jele(uj, p(hr, hj))) + miert_nem(fe, o, hr, tars, hj);
}

bool tipp(const feladat& fe, const allas& a, int& fuggoseg, int& sor1, int& sor2, int& oszlop) {
  osztalyok o(a);
  for (std::size_t i = 0; i < fe.egyedi.size(); ++i) {
    const std::vector<int> bal = oldal(fe.egyedi[i].bal), jobb = oldal(fe.egyedi[i].jobb);
    for (const std::vector<int>& cs : csoportok(o, bal))
      for (int j : jobb)
        for (int r : cs)
          if (o.de(r, j) != o.de(cs[0], j)) {
            fuggoseg = static_cast<int>(i);
            sor1 = cs[0];
            sor2 = r;
            oszlop = j + 1;
            return true;
          }
  }
  return false;
}

// In a group of rows that agree on X, with P its distinct XY parts and Q its
// distinct other parts, the dependency has made every row of P x Q; the
// group's rows are among them, so one is missing exactly when the group has
// fewer distinct rows than |P| * |Q|.
bool tobb_tipp(const feladat& fe, const allas& a, int& fuggoseg, int& sor1, int& sor2) {
  for (std::size_t i = 0; i < fe.tobbek.size(); ++i) {
    const tobb_oszlopai o(fe.tobbek[i], a.oszlopok);
    std::unordered_map<std::string, std::vector<int>> csoportok;
    for (int r = 0; r < a.sorok; ++r) csoportok[sorkulcs(a, r, o.bal)].push_back(r);
    for (const auto& [x, sorok] : csoportok) {
      if (sorok.size() < 2) continue;
      std::map<std::string, int> p, q;  // each part and its first row
      std::set<std::pair<std::string, std::string>> van;
      for (int r : sorok) {
        const std::string e = sorkulcs(a, r, o.xy), h = sorkulcs(a, r, o.tobbi);
        p.emplace(e, r);
        q.emplace(h, r);
        van.emplace(e, h);
      }
      if (van.size() == p.size() * q.size()) continue;
      for (const auto& [e, r1] : p)
        for (const auto& [h, r2] : q)
          if (van.count({e, h}) == 0) {
            fuggoseg = static_cast<int>(i);
            sor1 = r1;  // gives X and Y
            sor2 = r2;  // gives the rest
            return true;
          }
    }
  }
  return false;
}

std::string sor_hozzaad(const feladat& fe, allas& a, int melyik, int sor1, int sor2, int hanyadik) {
  const fuggoseg& d = fe.tobbek[static_cast<std::size_t>(melyik)];
  const int k = a.oszlopok;
  for (int r : {sor1, sor2})
    if (r < 0 || r >= a.sorok) return uzenet(szk::ert_sor_nincs, {{"n", r + 1}, {"m", a.sorok}});
  auto p = [&](int r, int j) { return static_cast<std::size_t>(r * k + j); };
  const tobb_oszlopai o(d, k);
  for (int j : o.bal)
    if (a.c[p(sor1, j)] != a.c[p(sor2, j)])
      return uzenet(szk::ert_sor_bal_elter,
                    {{"r1", sor1 + 1}, {"r2", sor2 + 1}, {"fuggoseg", fuggoseg_szoveg(d)}, {"oszlop", nev_szoveg(j + 1)}});
  std::vector<int> honnan(static_cast<std::size_t>(k), sor2);
  for (int j : o.xy) honnan[static_cast<std::size_t>(j)] = sor1;
  // Labels name a symbol by the first row that holds it, so the new row's
  // are its sources', and a row with the same labels is the same row.
  std::vector<int> c(static_cast<std::size_t>(k));
  for (int j = 0; j < k; ++j) c[static_cast<std::size_t>(j)] = a.c[p(honnan[static_cast<std::size_t>(j)], j)];
  for (int r = 0; r < a.sorok; ++r)
    if (std::equal(c.begin(), c.end(), a.c.begin() + static_cast<std::ptrdiff_t>(p(r, 0))))
      return uzenet(szk::ert_sor_megvan,
                    {{"fuggoseg", fuggoseg_szoveg(d)}, {"r1", sor1 + 1}, {"r2", sor2 + 1}, {"n", r + 1}});
  if (a.sorok + 1 > sor_korlat)
    return uzenet(szk::ert_tul_sok_sor, {{"t", hanyadik}, {"n", a.sorok + 1}, {"m", sor_korlat}});
  for (int j = 0; j < k; ++j) {
    std::string jel = a.jel[p(honnan[static_cast<std::size_t>(j)], j)];  // a copy: the vector grows
    a.jel.push_back(std::move(jel));
  }
  a.c.insert(a.c.end(), c.begin(), c.end());
  ++a.sorok;
  return "";
}

int nullas(const allas& a) {
  for (int r = 0; r < a.sorok; ++r) {
    int j = 0;
    while (j < a.oszlopok && a.c[static_cast<std::size_t>(r * a.oszlopok + j)] == 0) ++j;
    if (j == a.oszlopok) return r + 1;
  }
  return 0;
}

bool ertekel(const feladat& fe, const valasz& v, const std::string& nev, std::vector<teny>& tenyek, std::string& hiba,
             const szempontok& sz) {
  for (const auto& [i, r] : v.reszsemak)
    if (i < 1 || i > static_cast<long long>(fe.semak.size())) {
      hiba = uzenet(szk::ert_nincs_reszsema,
                    {{"fajl", idez(nev, false)}, {"sor", r.sor}, {"n", i}, {"db", fe.semak.size()}});
      return false;
    }
  tenyek.clear();
  if (fe.pld) {
    tenyek = peldany_tenyek(fe, v.blokkok);
    for (const lepes_blokk& b : v.blokkok)
      if (b.fajta != blokkfajta::peldany) tenyek.push_back(blokk_teny(fe, b));
    return true;
  }
  if (v.itelet_sor == 0)
    tenyek.push_back(hianyzik("ITELET"));
  else if (v.vesztesegmentes == fe.vesztesegmentes)
    tenyek.push_back(helyes("ITELET"));
  else
    tenyek.push_back(hibas("ITELET", uzenet(fe.vesztesegmentes ? szk::ert_itelet_igen : szk::ert_itelet_nem)));
  tenyek.push_back(lepesek(fe, v));
  tenyek.push_back(orzes(fe, v));
  tenyek.push_back(kulcsok_teny(fe, v));
  tenyek.push_back(elsodleges_teny(fe, v));
  tenyek.push_back(fedes_teny(fe, v, sz.fedes));
  for (std::size_t i = 0; i < fe.semak.size(); ++i) tenyek.push_back(reszsema_teny(fe, v, i));
  for (const lepes_blokk& b : v.blokkok) tenyek.push_back(blokk_teny(fe, b));
  return true;
}

namespace {

// The facts by their console names, which the grading keeps (and --kerdesek
// picks them by), with their names in the catalogue.
struct tenynev {
  const char* konzol;
  szk kulcs;
};
const tenynev tenynevek[] = {
    {"ITELET", szk::ert_itelet},         {"LEPESEK", szk::ert_lepesek},
    {"FUGGOSEGORZES", szk::ert_orzes},   {"KULCSOK", szk::ert_kulcsok},
    {"ELSODLEGES ATTRIBUTUMOK", szk::ert_elsodleges}, {"MINIMALIS FEDES", szk::ert_fedes},
};

// A fact's name in this run's rendering: "RESZSEMA 2" is "SUB-SCHEMA 2" in English.
std::string teny_neve(const std::string& nev) {
  for (const tenynev& t : tenynevek)
    if (nev == t.konzol) return uzenet(t.kulcs);
  if (nev.compare(0, 9, "RESZSEMA ") == 0) return uzenet(szk::ert_reszsema, {{"n", nev.substr(9)}});
  if (nev.compare(0, 7, "PELDANY") == 0) return uzenet(szk::pld_teny, {{"f", nev.substr(std::min<std::size_t>(8, nev.size()))}});
  if (nev.compare(0, 10, "FELBONTAS ") == 0) return uzenet(szk::fbv_teny, {{"forma", nev.substr(10)}});
  return nev;
}

// How many facts ertekel gives for the exercise: the named ones and a sub-schema each.
std::size_t tenyek_szama(const feladat& fe) {
  if (fe.pld) return fe.pld->fuggosegek.size();
  return std::size(tenynevek) + fe.semak.size();
}

}  // namespace

bool kerdesek_olvas(const std::string& lista, int reszsemak_db, std::vector<std::string>& kert, std::string& hiba) {
  kert.clear();
  for (std::string n : nevlista(lista)) {
    std::replace(n.begin(), n.end(), '_', ' ');
    std::string k = kulcsszo(n);
    // The names are read in either language, whichever the run speaks.
    for (const char* angol : {"SUB-SCHEMA", "SUB SCHEMA", "SUBSCHEMA"})
      if (k.compare(0, std::strlen(angol), angol) == 0) k = "RESZSEMA" + k.substr(std::strlen(angol));
    if (k == "RESZSEMA" || k == "RESZSEMAK" || k == "RESZSEMAS") {
      for (int i = 1; i <= reszsemak_db; ++i) kert.push_back("RESZSEMA " + std::to_string(i));
      continue;
    }
    bool jo = false;
    for (const tenynev& t : tenynevek)
      if (k == t.konzol || k == uzenet(nyelv::angol, t.kulcs)) {
        k = t.konzol;
        jo = true;
      }
    long long i = 0;
    if (!jo && k.compare(0, 9, "RESZSEMA ") == 0 && szam_olvas(std::string_view(k).substr(9), reszsemak_db, i) && i >= 1) {
      // "RESZSEMA_01" is the grading line "RESZSEMA 1".
      k = "RESZSEMA " + std::to_string(i);
      jo = true;
    }
    // A decomposition block by its form: "FELBONTAS_BCNF", "DECOMPOSITION_3NF".
    for (const char* szo : {"FELBONTAS ", "DECOMPOSITION "})
      if (!jo && k.compare(0, std::strlen(szo), szo) == 0 && felbontas_fajta(k.substr(std::strlen(szo))) != 0) {
        k = "FELBONTAS " + k.substr(std::strlen(szo));
        jo = true;
      }
    if (!jo) {
      hiba = uzenet(szk::ert_nem_kerdes, {{"nev", idez(n)}, {"n", reszsemak_db}});
      return false;
    }
    if (std::find(kert.begin(), kert.end(), k) == kert.end()) kert.push_back(k);
  }
  if (kert.empty()) {
    hiba = uzenet(szk::ert_ures_kerdesek);
    return false;
  }
  return true;
}

ertekeles pontoz(const std::string& fajl, const std::vector<teny>& tenyek, const std::vector<std::string>& kert) {
  ertekeles e;
  e.fajl = fajl;
  e.ertekelt = true;
  for (const teny& t : tenyek) {
    if (!kert.empty() && std::find(kert.begin(), kert.end(), t.nev) == kert.end()) continue;
    pontozott p;
    p.kulcs = t.nev;
    p.nev = teny_neve(t.nev);
    p.allapot = t.allapot;
    p.ok = t.ok;
    p.pont = t.allapot == 1 ? 1 : 0;
    e.pont += p.pont;
    e.osszes += p.max;
    e.tenyek.push_back(std::move(p));
  }
  // A block asked for that the answer does not hold is missing, as a fact is.
  for (const std::string& k : kert)
    if (k.compare(0, 10, "FELBONTAS ") == 0 &&
        std::none_of(tenyek.begin(), tenyek.end(), [&](const teny& t) { return t.nev == k; })) {
      pontozott p;
      p.kulcs = k;
      p.nev = teny_neve(k);
      e.osszes += p.max;
      e.tenyek.push_back(std::move(p));
    }
  return e;
}

std::string itelet_szoveg(const pontozott& t, bool betuzve) {
  if (t.allapot == 1) return t.ok.empty() ? uzenet(szk::ert_helyes) : uzenet(szk::fbv_helyes_megjegyzes, {{"ok", betuzve ? idez(t.ok, false) : t.ok}});
  if (t.allapot == 2) return uzenet(szk::ert_hibas, {{"ok", betuzve ? idez(t.ok, false) : t.ok}});
  return uzenet(szk::ert_hianyzik);
}

std::string ertekeles_szoveg(const ertekeles& e) {
  std::string s = idez(e.fajl, false) + "\n";
  for (const pontozott& t : e.tenyek) s += t.nev + ": " + itelet_szoveg(t, true) + "\n";
  return s + uzenet(szk::ert_pontszam, {{"pont", e.pont}, {"osszes", e.osszes}}) + "\n";
}

std::string ertekeles_szoveg(const std::string& nev, const std::vector<teny>& tenyek,
                             const std::vector<std::string>& kert, int& pont, int& osszes) {
  const ertekeles e = pontoz(nev, tenyek, kert);
  pont = e.pont;
  osszes = e.osszes;
  return ertekeles_szoveg(e);
}

bool valasz_ertekel(const feladat& fe, const std::string& nev, const std::vector<std::string>& kert,
                    const szempontok& sz, ertekeles& e) {
  return valasz_ertekel(fe, nev, nullptr, kert, sz, e);
}

bool valasz_ertekel(const feladat& fe, const std::string& nev, const std::string* bajtok,
                    const std::vector<std::string>& kert, const szempontok& sz, ertekeles& e) {
  e = ertekeles();
  e.fajl = nev;
  try {
    std::string szoveg;
    valasz v;
    std::vector<teny> tenyek;
    std::string figyelem;
    if (bajtok != nullptr) szoveg = *bajtok;
    if ((bajtok == nullptr && !fajl_olvas(nev, szoveg, e.hiba)) ||
        !kodolas_illeszt(szoveg, std::vector<std::string>(fejlec.begin() + 1, fejlec.end()), nev, figyelem, e.hiba))
      return false;
    if (!figyelem.empty()) uzen(uzenet(szk::ert_figyelem, {{"uzenet", figyelem}}));
    if (!valasz_olvas(szoveg, nev, v, e.hiba, &fe.nevek)) return false;
    std::string().swap(szoveg);  // read: its memory is the grading's now
    if (!ertekel(fe, v, nev, tenyek, e.hiba, sz)) return false;
    e = pontoz(nev, tenyek, kert);
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  e.hiba = uzenet(szk::ert_memoria_valasz, {{"fajl", idez(nev, false)}});
  return false;
}

namespace {

// The grading's settings beyond the facts (--fedes); false with the message in hiba.
bool szempontok_olvas(const std::map<std::string, std::string>& beallitasok, szempontok& sz, std::string& hiba) {
  const auto fedes = beallitasok.find("--fedes");
  if (fedes == beallitasok.end()) return true;
  // The English words are taken too: a teacher of an English course writes them.
  const std::string a = kulcsszo(fedes->second);
  const bool egyes = a == "MINIMALIS" || a == "MINIMAL", kanonikus = a == "KANONIKUS" || a == "CANONICAL";
  if (!egyes && !kanonikus) {
    hiba = uzenet(szk::ert_fedes_ertek, {{"ertek", idez(fedes->second)}});
    return false;
  }
  sz.fedes = egyes ? fedes_alak::egyes : fedes_alak::kanonikus;
  return true;
}

}  // namespace

int ellenoriz(const std::vector<std::string>& nevek, const std::map<std::string, std::string>& beallitasok) {
  std::string hiba;
  if (beallitasok.count("--munkalap") != 0 && !munkalap_beallitas(nevek, beallitasok)) return 1;
  // Per-student exercises: no exercise file, each participant's made anew.
  const bool hallgatonkent = beallitasok.count("--munkalap") != 0 && beallitasok.count("--feladat-opciok") != 0;
  if (nevek.size() < 2 && !hallgatonkent) {
    uzen(uzenet(szk::ert_hasznalat));
    return 1;
  }
  for (const char* o : {"--ki", "--oszlopok", "--visszajelzes", "--feladat-opciok", "--azonosito-oszlop"})
    if (beallitasok.count("--munkalap") == 0 && beallitasok.count(o) != 0) {
      uzen(uzenet(szk::mlap_csak, {{"opcio", o}}));
      return 1;
    }
  eredmeny_alak alak = eredmeny_alak::sorok;
  if (const auto e = beallitasok.find("--eredmeny"); e != beallitasok.end()) {
    if (!eredmeny_alak_olvas(e->second, alak)) {
      uzen(uzenet(szk::ered_ertek, {{"ertek", idez(e->second)}}));
      return 1;
    }
    // A platform grades one submission per run, and its file holds one result.
    if ((alak == eredmeny_alak::prairielearn || alak == eredmeny_alak::gradescope) && nevek.size() != 2) {
      uzen(uzenet(szk::ered_egy_valasz, {{"ertek", e->second}, {"n", nevek.size() - 1}}));
      return 1;
    }
  }
  if (hallgatonkent) {
    std::map<std::string, std::string> opciok;
    feladat_keres k;
    std::vector<std::string> kert;
    szempontok sz;
    if (!feladat_opciok_olvas(beallitasok.at("--feladat-opciok"), opciok, k, hiba) ||
        !szempontok_olvas(beallitasok, sz, hiba) ||
        (beallitasok.count("--kerdesek") != 0 && !kerdesek_olvas(beallitasok.at("--kerdesek"), k.reszsemak, kert, hiba))) {
      uzen(hiba);
      return 1;
    }
    return munkalap_kitolt(nullptr, kert, sz, nevek, beallitasok);
  }
  std::string bajtok;
  feladat fe;
  input = nevek[0];
  try {
    if (!fajl_olvas(nevek[0], bajtok, hiba) || !feladat_betolt(bajtok, fe, hiba)) {
      uzen(hiba);
      return 1;
    }
  } catch (const std::bad_alloc&) {
    uzen(uzenet(szk::ert_memoria_feladat, {{"fajl", idez(nevek[0], false)}}));
    return 1;
  } catch (const std::length_error&) {
    uzen(uzenet(szk::ert_memoria_feladat, {{"fajl", idez(nevek[0], false)}}));
    return 1;
  }
  olvasatlan_jelez();  // as every mode does: lines of the exercise not read are named
  std::vector<std::string> kert;
  const auto k = beallitasok.find("--kerdesek");
  if (k != beallitasok.end() && fe.pld) {
    uzen(uzenet(szk::pld_kerdesek, {{"fajl", idez(nevek[0], false)}}));
    return 1;
  }
  if (k != beallitasok.end() && !kerdesek_olvas(k->second, static_cast<int>(fe.semak.size()), kert, hiba)) {
    uzen(hiba);
    return 1;
  }
  szempontok sz;
  if (!szempontok_olvas(beallitasok, sz, hiba)) {
    uzen(hiba);
    return 1;
  }
  if (beallitasok.count("--munkalap") != 0) return munkalap_kitolt(&fe, kert, sz, nevek, beallitasok);
  int kod = 0;
  std::string osszesites, elvalaszto;
  std::vector<ertekeles> eredmenyek;
  for (std::size_t i = 1; i < nevek.size(); ++i) {
    ertekeles e;
    if (!valasz_ertekel(fe, nevek[i], kert, sz, e)) {
      uzen(e.hiba);
      kod = 1;
      if (alak != eredmeny_alak::sorok) {
        // The platform shows the student why: the most the answer could have scored stays known.
        e.osszes = kert.empty() ? static_cast<int>(tenyek_szama(fe)) : static_cast<int>(kert.size());
        eredmenyek.push_back(std::move(e));
      }
      continue;
    }
    if (alak != eredmeny_alak::sorok) {
      eredmenyek.push_back(std::move(e));
      continue;
    }
    ki(elvalaszto + ertekeles_szoveg(e));
    elvalaszto = "\n";
    // A name with a line feed in it cannot make a line of its own.
    osszesites += idez(nevek[i], false) + ";" + std::to_string(e.pont) + ";" + std::to_string(e.osszes) + "\n";
  }
  if (alak == eredmeny_alak::sorok && nevek.size() > 2) ki("\n" + osszesites);
  if (alak == eredmeny_alak::json) ki(eredmeny_json(nevek[0], eredmenyek));
  if (alak == eredmeny_alak::prairielearn) ki(eredmeny_prairielearn(eredmenyek.at(0)));
  if (alak == eredmeny_alak::gradescope) ki(eredmeny_gradescope(eredmenyek.at(0)));
  ki_urit();
  if (ki_hibas_e()) {
    std::cerr << "veszt: " << uzenet(szk::konzol_hiba) << "\n";
    return 1;
  }
  return kod;
}
