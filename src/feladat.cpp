// Exercises made to order. A candidate is drawn from the seed (sub-schemas,
// dependencies, then the names), written in the input format, and its facts
// are decided on those bytes by the chase and the algebra exactly as a run of
// --elemzes decides them; the first candidate with every fact asked for is
// the exercise. Every choice is an integer draw from our own generator, so the
// same seed gives the same bytes with any compiler and standard library.
#include "feladat.h"
#include "feladat_felbontas.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <cstdint>
#include <limits>

#include "algebra.h"
#include "coderunner.h"
#include "elemzes.h"
#include "fajl.h"
#include "feladat_fedes.h"
#include "feladat_peldany.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

// The chase work (cells looked at) of one search for an exercise with
// multivalued dependencies: their chases may grow rows exponentially, so the
// search is bounded by this work as well as by its count of drawings. Both
// are fixed, so a seed gives the same exercise everywhere.
std::uint64_t kereses_munka = 0;

}  // namespace

namespace {

int dont(const std::string& bemenet_bajtok, feladat_tenyek& t, const feladat_keres* k, std::string* kulcs,
         std::string* elemzes_szoveg);
bool megfelel_kulcs_nelkul(const feladat_keres& k, const feladat_tenyek& t);
bool megfelel(const feladat_keres& k, const feladat_tenyek& t);

// A candidate before it has names: attributes 0..n-1.
struct szerkezet {
  std::vector<std::vector<int>> semak;
  std::vector<std::pair<std::vector<int>, std::vector<int>>> fuggosegek;
  std::vector<std::pair<std::vector<int>, std::vector<int>>> tobbertekuek;  // X->>Y, written after them
  std::vector<int> modell;  // with meaningful names: each attribute's place in the model (modell_nevek)
};

bool modellbol_huz(sorsolo& s, const feladat_keres& k, szerkezet& sz);
bool tobbertekuket_huz(sorsolo& s, const feladat_keres& k, szerkezet& sz, std::vector<fuggoseg> oszlopokkal);

bool resze_v(const std::vector<int>& a, const std::vector<int>& b) {  // both sorted
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

// k of the n attributes, sorted.
std::vector<int> reszhalmaz(sorsolo& s, int n, int k) {
  std::vector<int> v(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = i;
  for (int i = 0; i < k; ++i) std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(s.kozott(i, n - 1))]);
  v.resize(static_cast<std::size_t>(k));
  std::sort(v.begin(), v.end());
  return v;
}

bool egymasba_e(const std::vector<std::vector<int>>& semak, std::size_t i) {
  for (std::size_t j = 0; j < semak.size(); ++j)
    if (j != i && (resze_v(semak[i], semak[j]) || resze_v(semak[j], semak[i]))) return true;
  return false;
}

// Whether the dependencies drawn so far (v, in the algebra's columns:
// attribute + 1) imply bal->jobb: one that adds nothing to the exercise only
// makes it longer.
bool kovetkezik(const std::vector<fuggoseg>& v, int n, const fuggoseg& d) {
  lezaro lez(n + 1, v);
  return resze(halmazzal(n + 1, d.jobb), lez(halmazzal(n + 1, d.bal)));
}

// Sub-schemas none of which holds another or every attribute (that row would
// be all "0" before the first step), together naming every attribute; then
// distinct dependencies, none trivial. False when this draw cannot make them.
bool szerkezetet_huz(sorsolo& s, const feladat_keres& k, szerkezet& sz) {
  const int n = k.attributumok;
  // Sub-schemas of a few attributes, as in textbook exercises; filling in
  // the attributes no draw named may make one larger.
  const int also_meret = n >= 3 ? 2 : 1, felso_meret = std::min(n - 1, n / 2 + 1);
  sz.semak.clear();
  sz.fuggosegek.clear();
  sz.tobbertekuek.clear();
  for (int i = 0; i < k.reszsemak; ++i) {
    bool jo = false;
    for (int proba = 0; proba < 20 && !jo; ++proba) {
      sz.semak.push_back(reszhalmaz(s, n, s.kozott(also_meret, felso_meret)));
      jo = !egymasba_e(sz.semak, sz.semak.size() - 1);
      if (!jo) sz.semak.pop_back();
    }
    if (!jo) return false;
  }
  std::vector<char> fedett(static_cast<std::size_t>(n), 0);
  for (const auto& sema : sz.semak)
    for (int a : sema) fedett[static_cast<std::size_t>(a)] = 1;
  for (int a = 0; a < n; ++a) {
    if (fedett[static_cast<std::size_t>(a)]) continue;
    auto& sema = sz.semak[static_cast<std::size_t>(s.also(k.reszsemak))];
    if (static_cast<int>(sema.size()) >= n - 1) return false;
    sema.insert(std::upper_bound(sema.begin(), sema.end(), a), a);
  }
  for (std::size_t i = 0; i < sz.semak.size(); ++i)
    if (egymasba_e(sz.semak, i)) return false;
  sz.modell.clear();
  if (k.szavak) return modellbol_huz(s, k, sz);

  // Left sides come from a few attributes, the identifiers of the exercise
  // (a Neptun code, a subject code): the rest are what they determine.
  // Several keys need identifiers that determine one another: more of them,
  // and right sides that often name one.
  const bool sok_kulcs = k.kulcsok >= 2;
  std::vector<int> azonositok =
      sok_kulcs ? reszhalmaz(s, n, s.kozott(std::min(n - 1, std::max(2, n / 2)), n - 1))
                : reszhalmaz(s, n, s.kozott(std::max(1, n / 3), std::max(1, n / 2)));
  const int azon = static_cast<int>(azonositok.size());
  std::vector<fuggoseg> oszlopokkal;
  for (int i = 0; i < k.fuggosegek; ++i) {
    bool jo = false;
    for (int proba = 0; proba < 20 && !jo; ++proba) {
      // Mostly one attribute on the left, sometimes two or three.
      const int r = s.also(10);
      const int bal_meret = std::min({n - 1, azon, r < 6 ? 1 : r < 9 ? 2 : 3});
      std::vector<int> bal;
      for (int j : reszhalmaz(s, azon, bal_meret)) bal.push_back(azonositok[static_cast<std::size_t>(j)]);
      std::vector<int> tobbi;
      const bool azonositora = sok_kulcs && s.also(2) == 0;
      for (int a = 0; a < n; ++a)
        if (!std::binary_search(bal.begin(), bal.end(), a) &&
            (!azonositora || std::binary_search(azonositok.begin(), azonositok.end(), a)))
          tobbi.push_back(a);
      if (tobbi.empty()) continue;
      const int jobb_meret = tobbi.size() >= 2 && s.also(4) == 0 ? 2 : 1;
      s.kever(tobbi);
      tobbi.resize(static_cast<std::size_t>(jobb_meret));
      std::sort(tobbi.begin(), tobbi.end());
      fuggoseg d;
      for (int a : bal) d.bal.push_back(a + 1);
      for (int a : tobbi) d.jobb.push_back(a + 1);
      // Nor one that repeats a right-side name of an earlier one with the same left side (B->A, B->A,C).
      jo = std::none_of(sz.fuggosegek.begin(), sz.fuggosegek.end(), [&](const auto& e) {
             return e.first == bal && std::find_first_of(e.second.begin(), e.second.end(), tobbi.begin(),
                                                         tobbi.end()) != e.second.end();
           }) &&
           !kovetkezik(oszlopokkal, n, d);
      if (jo) {
        sz.fuggosegek.push_back({bal, tobbi});
        oszlopokkal.push_back(std::move(d));
      }
    }
    if (!jo) return false;
  }
  // Drawn only when asked for: an exercise of functional dependencies alone
  // takes the same draws from its seed as before there were any.
  return k.tobbertekuek == 0 || tobbertekuket_huz(s, k, sz, std::move(oszlopokkal));
}

// The multivalued dependencies X->>Y: X of one or two attributes, Y at most
// half of the rest, so that something is left besides (else the dependency is trivial),
// none implied by the dependencies drawn before it (X->>Y and X->>R-X-Y are
// one fact, and X->Y already gives X->>Y), as the chase decides implication.
bool tobbertekuket_huz(sorsolo& s, const feladat_keres& k, szerkezet& sz, std::vector<fuggoseg> oszlopokkal) {
  const int n = k.attributumok;
  for (int i = 0; i < k.tobbertekuek; ++i) {
    bool jo = false;
    for (int proba = 0; proba < 20 && !jo; ++proba) {
      const std::vector<int> bal = reszhalmaz(s, n, std::min(n - 2, s.also(10) < 7 ? 1 : 2));
      std::vector<int> tobbi;
      for (int a = 0; a < n; ++a)
        if (!std::binary_search(bal.begin(), bal.end(), a)) tobbi.push_back(a);
      // Y the smaller side: X->>Y and X->>R-X-Y are one fact, written as textbooks do.
      const int maradek = static_cast<int>(tobbi.size());
      std::vector<int> jobb;
      for (int j : reszhalmaz(s, maradek, s.kozott(1, std::max(1, maradek / 2))))
        jobb.push_back(tobbi[static_cast<std::size_t>(j)]);
      fuggoseg d;
      for (int a : bal) d.bal.push_back(a + 1);
      for (int a : jobb) d.jobb.push_back(a + 1);
      d.tobb = true;
      jo = kovetkezik(n + 1, oszlopokkal, d, sor_korlat, nullptr, &kereses_munka) == 0;
      if (jo) {
        sz.tobbertekuek.push_back({bal, jobb});
        oszlopokkal.push_back(std::move(d));
      }
    }
    if (!jo) return false;
  }
  return true;
}

// Numbers the attributes in order of first appearance, the sub-schemas'
// lines each written in that order: the header then reads A, B, C, ...
void atszamoz(szerkezet& sz, int n) {
  std::vector<int> uj(static_cast<std::size_t>(n), -1);
  int kov = 0;
  for (const auto& sema : sz.semak)
    for (int a : sema)
      if (uj[static_cast<std::size_t>(a)] < 0) uj[static_cast<std::size_t>(a)] = kov++;
  auto at = [&](std::vector<int>& v) {
    for (int& a : v) a = uj[static_cast<std::size_t>(a)];
    std::sort(v.begin(), v.end());
  };
  for (auto& sema : sz.semak) at(sema);
  for (auto* lista : {&sz.fuggosegek, &sz.tobbertekuek})
    for (auto& d : *lista) {
      at(d.first);
      at(d.second);
    }
  if (sz.modell.empty()) return;
  std::vector<int> modell(sz.modell.size());
  for (int a = 0; a < n; ++a) modell[static_cast<std::size_t>(uj[static_cast<std::size_t>(a)])] = sz.modell[static_cast<std::size_t>(a)];
  sz.modell = std::move(modell);
}

// --- meaningful names: the model of a university's data ---

// The model's attributes, in order of first appearance in egyetem(), and its
// rules as sets of them (bit i: attribute i): a world of at most 64 attributes.
struct modell {
  std::vector<std::string> nevek;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> szabalyok;
  std::uint64_t bal_oldalakon = 0;  // the attributes some rule has on its left
};
const modell& egyetem_modell() {
  static const modell m = [] {
    modell u;
    auto helye = [&](const char* nev) {
      for (std::size_t i = 0; i < u.nevek.size(); ++i)
        if (u.nevek[i] == nev) return i;
      u.nevek.push_back(nev);
      return u.nevek.size() - 1;
    };
    for (const modell_szabaly& sz : egyetem()) {
      std::uint64_t bal = 0, jobb = 0;
      for (const char* n : sz.bal) bal |= std::uint64_t{1} << helye(n);
      for (const char* n : sz.jobb) jobb |= std::uint64_t{1} << helye(n);
      u.szabalyok.push_back({bal, jobb});
      u.bal_oldalakon |= bal;
    }
    return u;
  }();
  return m;
}

// What x determines in the model's world.
std::uint64_t modell_lezart(std::uint64_t x) {
  const modell& m = egyetem_modell();
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const auto& [bal, jobb] : m.szabalyok)
      if ((bal & x) == bal && (jobb & ~x) != 0) {
        x |= jobb;
        valtozott = true;
      }
  }
  return x;
}

// n attributes of the model that belong together: from one rule's left side
// and one attribute it determines (a rule of a wider left side drawn as often
// as it has attributes there: a student and a course with the grade, the
// exercises textbooks like), each next one tied to those chosen by a rule (a
// student's name to the student). Several keys need
// identifiers that stand for one another in groups that do not determine each
// other (Neptun or Email, and Tanszek, Tanszekkod or Vezeto): with sok_kulcs
// identifiers are drawn twice as often, and a new group may start beside the
// first. Empty when none is left.
std::vector<int> modell_attributumai(sorsolo& s, int n, bool sok_kulcs) {
  const modell& m = egyetem_modell();
  const int db = static_cast<int>(m.nevek.size());
  std::vector<int> v;
  std::uint64_t valasztott = 0;
  auto egyet = [&](std::uint64_t kozul) {
    std::vector<int> jeloltek;
    for (int a = 0; a < db; ++a)
      for (int i = 0; i < (sok_kulcs && (m.bal_oldalakon >> a & 1) ? 2 : 1); ++i)
        if (kozul >> a & 1) jeloltek.push_back(a);
    if (jeloltek.empty()) return false;
    v.push_back(jeloltek[static_cast<std::size_t>(s.also(static_cast<int>(jeloltek.size())))]);
    valasztott |= std::uint64_t{1} << v.back();
    return true;
  };
  // The rules that fit in n attributes, each as often as its left side is wide.
  std::vector<std::size_t> szabalyok;
  for (std::size_t i = 0; i < m.szabalyok.size(); ++i) {
    const int bal = std::bitset<64>(m.szabalyok[i].first).count();
    if (bal < n)
      for (int j = 0; j < bal; ++j) szabalyok.push_back(i);
  }
  if (szabalyok.empty()) return {};
  const auto& kezdo = m.szabalyok[szabalyok[static_cast<std::size_t>(s.also(static_cast<int>(szabalyok.size())))]];
  for (int a = 0; a < db; ++a)
    if (kezdo.first >> a & 1) {
      v.push_back(a);
      valasztott |= std::uint64_t{1} << a;
    }
  if (!egyet(kezdo.second)) return {};
  while (static_cast<int>(v.size()) < n) {
    if (sok_kulcs && s.also(3) == 0 && egyet(m.bal_oldalakon & ~valasztott)) continue;
    // What the chosen determine, what completes a left side begun, and what
    // determines one of them: never a name beside one of them without what
    // gives it (a student's birth date beside their major, without the student).
    std::uint64_t szomszed = 0;
    for (const auto& [bal, jobb] : m.szabalyok) {
      if ((bal & valasztott) == bal) szomszed |= jobb;
      else if (bal & valasztott) szomszed |= bal;
      else if (jobb & valasztott) szomszed |= bal;
    }
    szomszed &= ~valasztott;
    if (!egyet(szomszed)) return {};
  }
  return v;
}

// The dependencies drawn with meaningful names: each true of the model's world
// with no left attribute to spare there (Neptun->Nev, never Neptun,Email->Nev),
// over the attributes modell_attributumai chose; as many, as often of one, two
// or three left attributes, and as often of two right ones as the letters'.
bool modellbol_huz(sorsolo& s, const feladat_keres& k, szerkezet& sz) {
  const int n = k.attributumok;
  sz.modell = modell_attributumai(s, n, k.kulcsok >= 2);
  if (sz.modell.empty()) return false;
  auto bit = [&](int a) { return std::uint64_t{1} << sz.modell[static_cast<std::size_t>(a)]; };
  // Every left side of up to three attributes, with what it determines that
  // none of its parts does.
  struct jelolt {
    std::vector<int> bal, jobb;
  };
  std::vector<jelolt> jeloltek[3];
  auto jelolni = [&](const std::vector<int>& bal) {
    std::uint64_t x = 0;
    for (int e : bal) x |= bit(e);
    std::uint64_t reszeke = 0;  // what a part of the left side determines
    if (bal.size() > 1)
      for (int e : bal) reszeke |= modell_lezart(x & ~bit(e));
    const std::uint64_t lez = modell_lezart(x) & ~x & ~reszeke;
    jelolt j{bal, {}};
    for (int e = 0; e < n; ++e)
      if (lez & bit(e)) j.jobb.push_back(e);
    if (!j.jobb.empty()) jeloltek[bal.size() - 1].push_back(std::move(j));
  };
  for (int a = 0; a < n; ++a) {
    jelolni({a});
    for (int b = a + 1; b < n; ++b) {
      jelolni({a, b});
      for (int c = b + 1; c < n; ++c) jelolni({a, b, c});
    }
  }
  if (jeloltek[0].empty() && jeloltek[1].empty() && jeloltek[2].empty()) return false;
  std::vector<fuggoseg> oszlopokkal;
  for (int i = 0; i < k.fuggosegek; ++i) {
    bool jo = false;
    for (int proba = 0; proba < 20 && !jo; ++proba) {
      // Mostly one attribute on the left, sometimes two or three.
      const int r = s.also(10);
      int meret = r < 6 ? 0 : r < 9 ? 1 : 2;
      while (jeloltek[meret].empty()) meret = (meret + 1) % 3;
      const auto& lista = jeloltek[meret];
      const jelolt& j = lista[static_cast<std::size_t>(s.also(static_cast<int>(lista.size())))];
      std::vector<int> jobb = j.jobb;
      s.kever(jobb);
      jobb.resize(jobb.size() >= 2 && s.also(4) == 0 ? 2 : 1);
      std::sort(jobb.begin(), jobb.end());
      fuggoseg d;
      for (int a : j.bal) d.bal.push_back(a + 1);
      for (int a : jobb) d.jobb.push_back(a + 1);
      jo = std::none_of(sz.fuggosegek.begin(), sz.fuggosegek.end(), [&](const auto& e) {
             return e.first == j.bal &&
                    std::find_first_of(e.second.begin(), e.second.end(), jobb.begin(), jobb.end()) != e.second.end();
           }) &&
           !kovetkezik(oszlopokkal, n, d);
      if (jo) {
        sz.fuggosegek.push_back({j.bal, jobb});
        oszlopokkal.push_back(std::move(d));
      }
    }
    if (!jo) return false;
  }
  return true;
}

std::string sor(const std::vector<int>& v, const std::vector<std::string>& nev) {
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + nev[static_cast<std::size_t>(v[i])];
  return s;
}

std::string bemenet_szoveg(const szerkezet& sz, const std::vector<std::string>& nev) {
  std::string s;
  for (const auto& sema : sz.semak) s += sor(sema, nev) + "\n";
  s += "\n";
  for (const auto& d : sz.fuggosegek) s += sor(d.first, nev) + "->" + sor(d.second, nev) + "\n";
  for (const auto& d : sz.tobbertekuek) s += sor(d.first, nev) + "->>" + sor(d.second, nev) + "\n";
  return s;
}

// Each fact asked for, against the facts decided.
bool megfelel_kulcs_nelkul(const feladat_keres& k, const feladat_tenyek& t) {
  if (k.vesztesegmentes >= 0 && t.vesztesegmentes != (k.vesztesegmentes == 1)) return false;
  if (t.lepesek < k.lepesek) return false;
  if (k.orzo >= 0 && t.orzo != (k.orzo == 1)) return false;
  if (k.normalforma > 0 && t.legalacsonyabb != k.normalforma) return false;
  return true;
}
bool megfelel(const feladat_keres& k, const feladat_tenyek& t) {
  return megfelel_kulcs_nelkul(k, t) && t.kulcs_teljes && t.kulcsok >= k.kulcsok;
}

// The options that shape the exercise, in one order for every message.
struct opcio_leiras {
  const char* nev;
  bool ertekkel;
};
const opcio_leiras alakitok[] = {
    {"--attributumok", true}, {"--reszsemak", true}, {"--fuggosegek", true}, {"--tobbertekuek", true},
    {"--vesztesegmentes", false}, {"--vesztes", false}, {"--lepesek", true},
    {"--orzo", false}, {"--nem-orzo", false}, {"--kulcsok", true},
    {"--normalforma", true}, {"--nevek", true},
};

std::string ertek_szoveg(const feladat_keres& k, const std::string& nev) {
  if (nev == "--attributumok") return std::to_string(k.attributumok);
  if (nev == "--reszsemak") return std::to_string(k.reszsemak);
  if (nev == "--fuggosegek") return std::to_string(k.fuggosegek);
  if (nev == "--tobbertekuek") return std::to_string(k.tobbertekuek);
  if (nev == "--nevek") return k.szavak ? "szavak" : "betuk";
  if (nev == "--lepesek") return std::to_string(k.lepesek);
  if (nev == "--kulcsok") return std::to_string(k.kulcsok);
  if (nev == "--normalforma") return normalforma_nev(k.normalforma);
  if (nev == "--fajta") return k.fajta;
  return "";
}

// "--lepesek 10", or "--reszsemak 3 (alapertek)" for one not given.
std::string opcio(const feladat_keres& k, const std::string& nev) {
  const bool adott = std::find(k.adott.begin(), k.adott.end(), nev) != k.adott.end();
  const std::string e = ertek_szoveg(k, nev);
  return nev + (e.empty() ? "" : " " + e) + (adott ? "" : uzenet(szk::fel_alapertek));
}

std::string adott_opciok(const feladat_keres& k) {
  std::string s;
  for (const std::string& nev : k.adott) {
    const std::string e = ertek_szoveg(k, nev);
    s += (s.empty() ? "" : " ") + nev + (e.empty() ? "" : " " + e);
  }
  return s;
}

bool szam(const std::string& nev, const std::string& ertek, long long also, long long felso, long long& cel, std::string& hiba) {
  bool jo = !ertek.empty() && ertek.size() <= 18;
  for (char c : ertek) jo = jo && c >= '0' && c <= '9';
  if (jo) cel = std::stoll(ertek);
  if (!jo || cel < also || cel > felso) {
    hiba = uzenet(szk::fel_szam, {{"nev", nev}, {"also", also}, {"felso", felso}, {"ertek", ertek}});
    return false;
  }
  return true;
}

long long binom(int n, int k) {
  long long r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

}  // namespace

std::string html(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '&') r += "&amp;";
    else if (c == '<') r += "&lt;";
    else if (c == '>') r += "&gt;";
    else if (c == '"') r += "&quot;";
    else r += c;
  }
  return r;
}

// The Moodle file's texts are shown to students as they stand: Hungarian with
// accents, or English.
std::string mszoveg(szk kulcs, std::initializer_list<ertek> ertekek) {
  return uzenet(nyelve == nyelv::angol ? nyelv::angol : nyelv::magyar, kulcs, ertekek);
}

// A cloze multiple choice with the right one marked.
std::string valasztas(const std::vector<std::string>& lehetosegek, std::size_t jo) {
  std::string s = "{1:MULTICHOICE:";
  for (std::size_t i = 0; i < lehetosegek.size(); ++i) s += (i ? "~" : "") + std::string(i == jo ? "=" : "") + lehetosegek[i];
  return s + "}";
}

namespace {

std::string felsorol(const std::vector<std::string>& v, const char* elvalaszto) {
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? elvalaszto : "") + html(v[i]);
  return s;
}

// The feedback after the attempt: each question with its answer and why, in
// the question's order and words, then the analysis as the console prints it.
std::string visszajelzes(const kesz_feladat& fa) {
  const feladat_tenyek& t = fa.tenyek;
  std::string v;
  const std::string igen = mszoveg(szk::moodle_igen), nem = mszoveg(szk::moodle_nem);
  v += "<p>" + mszoveg(szk::moodle_vesztesegmentes) + " <b>" + (t.vesztesegmentes ? igen : nem) + "</b>: " +
       mszoveg(t.vesztesegmentes ? szk::moodle_igen_veszt : szk::moodle_nem_veszt) + " (" +
       mszoveg(szk::moodle_lepesek, {{"n", t.lepesek}}) + ").</p>\n";
  v += "<p>" + mszoveg(szk::moodle_orzo) + " <b>" + (t.orzo ? igen : nem) + "</b>: " +
       (t.orzo ? mszoveg(szk::moodle_igen_orzo) : mszoveg(szk::moodle_nem_orzo) + felsorol(t.elvesznek, "; ")) + ".</p>\n";
  v += "<p>" + mszoveg(szk::moodle_kulcsok) + " <b>" + std::to_string(t.kulcsok) + "</b>: " +
       felsorol(t.kulcslista, ", ") + ".</p>\n";
  v += "<p>" + mszoveg(szk::moodle_normalformak) + "</p>\n<ol>\n";
  for (std::size_t i = 0; i < t.normalformak.size(); ++i)
    v += "<li>" + html(t.semanevek[i]) + ": <b>" + normalforma_nev(t.normalformak[i]) + "</b>" +
         (t.nf_okok[i].empty() ? "" : " (" + html(t.nf_okok[i]) + ")") + "</li>\n";
  v += "</ol>\n<p>" + mszoveg(szk::moodle_elemzes) + "</p>\n<pre>" + html(fa.elemzes) + "</pre>";
  return v;
}

// One cloze question: the exercise, its link, the answer fields and, as
// feedback after the attempt, the answers and the analysis.
std::string kerdes(const feladat_keres& k, int sorszam, std::uint64_t mag, const kesz_feladat& fa) {
  const feladat_tenyek& t = fa.tenyek;
  std::string q;
  q += mszoveg(k.tobbertekuek > 0 ? szk::moodle_bevezeto_tobb : szk::moodle_bevezeto);
  q += "<pre>" + html(fa.szoveg) + "</pre>\n";
  if (!k.oldal.empty())
    q += "<p><a href=\"" + html(k.oldal + "#be=" + base64url(fa.szoveg) + (nyelve == nyelv::angol ? "&nyelv=en" : "")) +
         "\" target=\"_blank\">" + mszoveg(szk::moodle_link) + "</a></p>\n";
  const std::vector<std::string> igen_nem = {mszoveg(szk::moodle_igen), mszoveg(szk::moodle_nem)};
  q += "<p>" + mszoveg(szk::moodle_vesztesegmentes) + " " + valasztas(igen_nem, t.vesztesegmentes ? 0 : 1) + "</p>\n";
  q += "<p>" + mszoveg(szk::moodle_orzo) + " " + valasztas(igen_nem, t.orzo ? 0 : 1) + "</p>\n";
  q += "<p>" + mszoveg(szk::moodle_kulcsok) + " {1:NUMERICAL:=" + std::to_string(t.kulcsok) + ":0}</p>\n";
  q += "<p>" + mszoveg(szk::moodle_normalformak) + "</p>\n<ol>\n";
  // 4NF is a choice where the exercise has multivalued dependencies.
  std::vector<std::string> formak;
  for (int i = 1; i <= (k.tobbertekuek > 0 ? 5 : 4); ++i) formak.push_back(normalforma_nev(i));
  for (std::size_t i = 0; i < t.normalformak.size(); ++i)
    q += "<li>" + html(t.semanevek[i]) + ": " + valasztas(formak, static_cast<std::size_t>(t.normalformak[i] - 1)) +
         "</li>\n";
  q += "</ol>";
  return moodle_kerdes(sorszam, mag, q, visszajelzes(fa));
}

// The option's default for the request's size (so that a default given
// explicitly names no other category), or -1 for an option without one.
long long alapertek(const feladat_keres& k, const std::string& nev) {
  if (nev == "--attributumok") return 5;
  if (nev == "--reszsemak") return k.attributumok == 2 ? 2 : 3;
  if (nev == "--fuggosegek") return std::max(1, k.attributumok - 1);
  if (nev == "--tobbertekuek") return 0;
  if (nev == "--lepesek") return k.attributumok == 2 ? 0 : 1;
  if (nev == "--kulcsok") return 1;  // at least one key: every schema has one
  return -1;
}

// The question category: the options that change the exercise from the
// defaults, and the seeds of the variants: "veszt --vesztes (--mag 11-52)".
std::string kategoria(const feladat_keres& k, std::uint64_t elso, std::uint64_t utolso) {
  std::string s = "veszt";
  for (const std::string& nev : k.adott) {
    if (nev == "--nevek") {
      if (k.szavak) s += " --nevek szavak";
      continue;
    }
    const std::string e = ertek_szoveg(k, nev);
    const long long a = alapertek(k, nev);
    if (a >= 0 && e == std::to_string(a)) continue;
    if (nev == "--kulcsok" && k.kulcsok <= 1) continue;
    s += " " + nev + (e.empty() ? "" : " " + e);
  }
  return s + " (--mag " + std::to_string(elso) + (utolso != elso ? "-" + std::to_string(utolso) : "") + ")";
}

// Whether s is UTF-8: each sequence of the shortest length, no surrogate, at most U+10FFFF.
bool utf8_e(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    std::uint32_t k = n == 1 ? c : c & (0x7F >> n);
    for (std::size_t j = 1; j < n; ++j) {
      const unsigned char d = static_cast<unsigned char>(s[i + j]);
      if ((d & 0xC0) != 0x80) return false;
      k = k << 6 | (d & 0x3F);
    }
    if ((n == 3 && (k < 0x800 || (k >= 0xD800 && k <= 0xDFFF))) || (n == 4 && (k < 0x10000 || k > 0x10FFFF)))
      return false;
    i += n;
  }
  return true;
}

// Why a page address cannot stand in a link, or "".
std::string oldal_hiba(const std::string& cim) {
  if (cim.empty()) return "";  // --oldal '': the questions without a link, asked for
  for (char c : cim)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return uzenet(szk::fel_oldal_vezerlo, {{"cim", idez(cim)}});
  if (!utf8_e(cim)) {
    // Its bytes spelled out: they would not show as any character on a UTF-8 terminal.
    std::string b;
    for (char c : cim) {
      static const char hex[] = "0123456789ABCDEF";
      const unsigned char u = static_cast<unsigned char>(c);
      b += u < 0x80 ? std::string(1, c) : std::string("\\x") + hex[u >> 4] + hex[u & 15];
    }
    return uzenet(szk::fel_oldal_utf8, {{"cim", b}});
  }
  if (cim.find('#') != std::string::npos) return uzenet(szk::fel_oldal_kettoskereszt, {{"cim", idez(cim)}});
  if (cim.find_first_of(" \"<>") != std::string::npos) return uzenet(szk::fel_oldal_szokoz, {{"cim", idez(cim)}});
  // Moodle reads {1:SHORTANSWER:=x} in a question's text as an answer field,
  // links included: one brace pair would ask every student a question more.
  if (cim.find_first_of("{}") != std::string::npos) return uzenet(szk::fel_oldal_kapcsos, {{"cim", idez(cim)}});
  // Moodle shows the question under its own address: a relative address
  // (index.html, //host/...) resolves there, file:// only on one machine.
  std::string sema;
  for (char c : cim.substr(0, cim.find(':'))) sema += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::size_t gep = sema.size() + 3;
  if ((sema != "http" && sema != "https") || cim.compare(sema.size(), 3, "://") != 0 || gep >= cim.size() ||
      cim[gep] == '/' || cim[gep] == '?')
    return uzenet(szk::fel_oldal_nem_http, {{"cim", idez(cim)}});
  return "";
}

}  // namespace

// Each attribute means one thing wherever it stands (Teremkod is a course's
// room, Felev a course's term), so that any of them side by side in one
// relation still read as true: an exam has a Helyszin of its own, and a
// subject no department, which a course's lecturer already has.
const std::vector<modell_szabaly>& egyetem() {
  static const std::vector<modell_szabaly> v = {
      // students, their majors and faculties
      {{"Neptun"}, {"Nev", "Email", "Szuletett", "Szakkod", "Evfolyam"}},
      {{"Email"}, {"Neptun"}},
      {{"Szakkod"}, {"Szak", "Kepzes", "Karkod"}},
      {{"Szak"}, {"Szakkod"}},
      {{"Karkod"}, {"Kar", "Dekan"}},
      {{"Kar"}, {"Karkod"}},
      {{"Dekan"}, {"Karkod"}},
      // subjects, terms, rooms, courses and their lecturers
      {{"Targykod"}, {"Targynev", "Kredit", "Oraszam"}},
      {{"Felev"}, {"Tanev"}},
      {{"Targykod", "Felev"}, {"Felelos"}},
      {{"Teremkod"}, {"Epulet", "Teremszam", "Ferohely", "Emelet"}},
      {{"Epulet", "Teremszam"}, {"Teremkod"}},
      {{"Kurzuskod"}, {"Targykod", "Felev", "Csoport", "Oktatokod", "Teremkod", "Nap", "Idopont"}},
      {{"Targykod", "Felev", "Csoport"}, {"Kurzuskod"}},
      {{"Oktatokod"}, {"Oktato", "Tanszekkod", "Szoba", "Telefon"}},
      {{"Tanszekkod"}, {"Tanszek", "Vezeto"}},
      {{"Tanszek"}, {"Tanszekkod"}},
      {{"Vezeto"}, {"Tanszekkod"}},
      // exams
      {{"Vizsgakod"}, {"Targykod", "Datum", "Kezdes", "Helyszin"}},
      {{"Helyszin", "Datum", "Kezdes"}, {"Vizsgakod"}},
      // a student's courses and exams
      {{"Neptun", "Kurzuskod"}, {"Jegy", "Jelenlet", "Alairas"}},
      {{"Neptun", "Targykod", "Felev"}, {"Kurzuskod"}},
      {{"Neptun", "Vizsgakod"}, {"Pontszam"}},
  };
  return v;
}

// The university's attributes in English: the same world and the same rules
// (an English exercise is the Hungarian one of its seed with these names).
// Hungarian "targy" is a course, "kurzus" one class of it in a term.
const std::vector<std::pair<const char*, const char*>>& egyetem_angolul() {
  static const std::vector<std::pair<const char*, const char*>> v = {
      {"Neptun", "StudentId"},     {"Nev", "Name"},           {"Email", "Email"},
      {"Szuletett", "Born"},       {"Szakkod", "MajorCode"},  {"Evfolyam", "Year"},
      {"Szak", "Major"},           {"Kepzes", "Degree"},      {"Karkod", "FacultyCode"},
      {"Kar", "Faculty"},          {"Dekan", "Dean"},         {"Targykod", "CourseCode"},
      {"Targynev", "CourseTitle"}, {"Kredit", "Credits"},     {"Oraszam", "Hours"},
      {"Felev", "Term"},           {"Tanev", "AcademicYear"}, {"Felelos", "Coordinator"},
      {"Teremkod", "RoomId"},      {"Epulet", "Building"},    {"Teremszam", "RoomNo"},
      {"Ferohely", "Seats"},       {"Emelet", "Floor"},       {"Kurzuskod", "ClassId"},
      {"Csoport", "Section"},      {"Oktatokod", "LecturerId"}, {"Nap", "Day"},
      {"Idopont", "StartTime"},    {"Oktato", "Lecturer"},    {"Tanszekkod", "DeptCode"},
      {"Szoba", "Office"},         {"Telefon", "Phone"},      {"Tanszek", "Department"},
      {"Vezeto", "Head"},          {"Vizsgakod", "ExamId"},   {"Datum", "ExamDate"},
      {"Kezdes", "ExamTime"},      {"Helyszin", "ExamRoom"},  {"Jegy", "Grade"},
      {"Jelenlet", "Attendance"},  {"Alairas", "Signed"},     {"Pontszam", "Points"},
  };
  return v;
}

std::string modell_neve(const std::string& nev) {
  if (nyelve != nyelv::angol) return nev;
  for (const auto& [magyar, angol] : egyetem_angolul())
    if (nev == magyar) return angol;
  return nev;
}

const char* normalforma_nev(int szint) {
  static const char* const nevek[] = {"", "1NF", "2NF", "3NF", "BCNF", "4NF"};
  return szint >= 1 && szint <= 5 ? nevek[szint] : "";
}

std::uint64_t hallgato_mag(const std::string& azonosito) {
  std::size_t eleje = 0, vege = azonosito.size();
  auto ures = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (eleje < vege && ures(azonosito[eleje])) ++eleje;
  while (vege > eleje && ures(azonosito[vege - 1])) --vege;
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (std::size_t i = eleje; i < vege; ++i) {
    unsigned char c = static_cast<unsigned char>(azonosito[i]);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    h = (h ^ c) * 0x100000001B3ull;
  }
  return h;
}

std::string base64url(const std::string& b) {
  static const char abc[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string s;
  for (std::size_t i = 0; i < b.size(); i += 3) {
    std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) << 16;
    if (i + 1 < b.size()) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1])) << 8;
    if (i + 2 < b.size()) n |= static_cast<unsigned char>(b[i + 2]);
    const std::size_t jel = std::min<std::size_t>(4, ((b.size() - i) * 8 + 5) / 6);
    for (std::size_t j = 0; j < jel; ++j) s += abc[(n >> (18 - 6 * j)) & 63];
  }
  return s;
}

namespace {

// The exercise kinds of --fajta: the chase's (nullptr: made here) and each
// other kind's maker of the exercise, its key and its Moodle file.
struct feladat_fajta {
  const char* nev;
  bool (*kimenet)(const feladat_keres&, std::string&, kesz_feladat&, std::string&);
};
bool peldany_kimenet(const feladat_keres& k, std::string& kimenet, kesz_feladat& fa, std::string& hiba) {
  if (k.moodle > 0) return peldany_moodle(k, kimenet, hiba);
  return peldany_feladat_keszit(k, k.mag, kimenet, fa.megoldas, hiba);
}

const feladat_fajta fajtak[] = {
    {"lanc", nullptr},
    {"fedes", nullptr},  // made by feladat_keszit and its Moodle question by fedes_kerdes
    {"peldany", peldany_kimenet},
    {"felbontas", felbontas_feladat},
};

}  // namespace

bool feladat_beallitas(const std::map<std::string, std::string>& ertekek, feladat_keres& k, std::string& hiba) {
  auto van = [&](const char* nev) { return ertekek.count(nev) > 0; };
  auto ertek = [&](const char* nev) { return ertekek.at(nev); };
  const std::pair<const char*, const char*> kizarok[] = {
      {"--vesztesegmentes", "--vesztes"}, {"--orzo", "--nem-orzo"}, {"--mag", "--hallgato"},
      {"--moodle", "--megoldas"}, {"--coderunner", "--moodle"}, {"--coderunner", "--megoldas"}};
  for (const auto& [a, b] : kizarok)
    if (van(a) && van(b)) {
      hiba = uzenet(szk::fel_kizar, {{"a", a}, {"b", b}});
      if (!std::string(a).compare("--moodle")) hiba += uzenet(szk::fel_kizar_moodle);
      return false;
    }
  long long v = 0;
  if (van("--mag")) {
    const std::string& m = ertek("--mag");
    bool jo = !m.empty() && m.size() <= 20;
    for (char c : m) jo = jo && c >= '0' && c <= '9';
    std::uint64_t x = 0;
    for (std::size_t i = 0; jo && i < m.size(); ++i) {
      const std::uint64_t d = static_cast<std::uint64_t>(m[i] - '0');
      jo = x <= (std::numeric_limits<std::uint64_t>::max() - d) / 10;
      x = x * 10 + d;
    }
    if (!jo) {
      hiba = uzenet(szk::fel_mag, {{"ertek", m}});
      return false;
    }
    k.mag = x;
  }
  if (van("--hallgato")) {
    if (hallgato_mag(ertek("--hallgato")) == hallgato_mag("")) {
      hiba = uzenet(szk::fel_hallgato);
      return false;
    }
    k.mag = hallgato_mag(ertek("--hallgato"));
  }
  if (van("--fajta") && ertek("--fajta") == "peldany") {
    // The chase's facts are no table's: their options would be ignored.
    for (const char* o : {"--reszsemak", "--tobbertekuek", "--vesztesegmentes", "--vesztes", "--lepesek", "--orzo",
                          "--nem-orzo", "--kulcsok", "--normalforma", "--nevek", "--oldal"})
      if (van(o)) {
        hiba = uzenet(szk::pld_fel_opcio, {{"opcio", o}});
        return false;
      }
  }
  if (van("--attributumok")) {
    if (!szam("--attributumok", ertek("--attributumok"), 2, max_attributum, v, hiba)) return false;
    k.attributumok = static_cast<int>(v);
  }
  k.reszsemak = k.attributumok == 2 ? 2 : 3;
  k.lepesek = k.attributumok == 2 ? 0 : 1;
  k.fuggosegek = std::max(1, k.attributumok - 1);
  if (van("--reszsemak")) {
    if (!szam("--reszsemak", ertek("--reszsemak"), 2, max_reszsema, v, hiba)) return false;
    k.reszsemak = static_cast<int>(v);
  }
  if (van("--fuggosegek")) {
    if (!szam("--fuggosegek", ertek("--fuggosegek"), 1, max_fuggoseg, v, hiba)) return false;
    k.fuggosegek = static_cast<int>(v);
  }
  if (van("--tobbertekuek")) {
    if (!szam("--tobbertekuek", ertek("--tobbertekuek"), 0, max_tobbertekuek, v, hiba)) return false;
    k.tobbertekuek = static_cast<int>(v);
  }
  if (van("--vesztesegmentes")) k.vesztesegmentes = 1;
  if (van("--vesztes")) k.vesztesegmentes = 0;
  if (van("--lepesek")) {
    if (!szam("--lepesek", ertek("--lepesek"), 0, 1000, v, hiba)) return false;
    k.lepesek = static_cast<int>(v);
  }
  if (van("--orzo")) k.orzo = 1;
  if (van("--nem-orzo")) k.orzo = 0;
  if (van("--kulcsok")) {
    if (!szam("--kulcsok", ertek("--kulcsok"), 1, 20, v, hiba)) return false;
    k.kulcsok = static_cast<int>(v);
  }
  if (van("--normalforma")) {
    const std::string& nf = ertek("--normalforma");
    k.normalforma = 0;
    for (int i = 1; i <= 5; ++i)
      if (nf == normalforma_nev(i)) k.normalforma = i;
    if (k.normalforma == 0) {
      hiba = uzenet(szk::fel_normalforma, {{"ertek", nf}});
      return false;
    }
  }
  if (van("--nevek")) {
    const std::string& n = ertek("--nevek");
    if (n != "betuk" && n != "szavak") {
      hiba = uzenet(szk::fel_nevek, {{"ertek", n}});
      return false;
    }
    k.szavak = n == "szavak";
  }
  if (van("--coderunner")) {
    if (!szam("--coderunner", ertek("--coderunner"), 1, max_valtozat, v, hiba)) return false;
    k.coderunner = static_cast<int>(v);
  }
  if (van("--coderunner-program")) k.coderunner_program = ertek("--coderunner-program");
  if (van("--moodle")) {
    if (!szam("--moodle", ertek("--moodle"), 1, max_valtozat, v, hiba)) return false;
    k.moodle = static_cast<int>(v);
  }
  if (van("--oldal")) {
    k.oldal = ertek("--oldal");
    k.oldal_adott = true;
    hiba = oldal_hiba(k.oldal);
    if (!hiba.empty()) return false;
  }
  if (van("--megoldas")) {
    k.megoldas = ertek("--megoldas");
    if (k.megoldas.empty()) {
      hiba = uzenet(szk::fel_megoldas);
      return false;
    }
  }
  k.adott.clear();
  for (const auto& o : alakitok)
    if (van(o.nev)) k.adott.push_back(o.nev);
  if (van("--fajta")) {
    std::string nevek;
    bool van_ilyen = false;
    for (const feladat_fajta& fj : fajtak) {
      nevek += std::string(nevek.empty() ? "" : ", ") + fj.nev;
      van_ilyen = van_ilyen || ertek("--fajta") == fj.nev;
    }
    if (!van_ilyen) {
      hiba = uzenet(szk::fbv_fajta_ertek, {{"fajtak", nevek}, {"ertek", ertek("--fajta")}});
      return false;
    }
    if (!fajta_beallitas(ertek("--fajta"), k, hiba)) return false;
  }
  return true;
}

bool feladat_lehetseges(const feladat_keres& k, std::string& hiba) {
  if (k.fajta != "lanc") return true;  // the other kinds draw no decomposition
  const int n = k.attributumok, r = k.reszsemak;
  auto ellentmond = [&](std::initializer_list<const char*> nevek, const std::string& miert) {
    std::string opciok;
    for (const char* nev : nevek) opciok += " " + opcio(k, nev);
    hiba = uzenet(szk::fel_nem_keszitheto, {{"opciok", opciok}, {"miert", miert}});
    return false;
  };
  // Sperner: sub-schemas none of which holds another are at most the middle binomial.
  const long long max_semak = binom(n, n / 2);
  if (r > max_semak)
    return ellentmond({"--attributumok", "--reszsemak"},
                      uzenet(szk::fel_sok_reszsema, {{"n", n}, {"max", max_semak}}));
  if (k.tobbertekuek > 0 && n < 3)
    return ellentmond({"--attributumok", "--tobbertekuek"}, uzenet(szk::fel_tobb_attributum));
  if (k.tobbertekuek > 0 && k.szavak)
    return ellentmond({"--nevek", "--tobbertekuek"}, uzenet(szk::fel_tobb_szavak));
  if (k.normalforma == 5 && k.tobbertekuek == 0)
    return ellentmond({"--normalforma", "--tobbertekuek"}, uzenet(szk::fel_negyes_tobb_nelkul));
  // A step that changes the tableau joins two symbols of a column; a column
  // starts with one symbol per sub-schema that lacks it, besides "0". Rows a
  // multivalued dependency adds are steps too, beyond this bound.
  const int min_osszeg = std::max(n, n >= 3 ? 2 * r : r);
  const int max_lepes = n * r - min_osszeg;
  if (k.tobbertekuek == 0 && k.lepesek > max_lepes)
    return ellentmond({"--attributumok", "--reszsemak", "--lepesek"},
                      uzenet(szk::fel_sok_lepes, {{"max", max_lepes}}));
  if (n == 2 && (k.lepesek > 0 || k.vesztesegmentes == 1))
    return ellentmond({"--attributumok", k.lepesek > 0 ? "--lepesek" : "--vesztesegmentes"},
                      uzenet(szk::fel_ket_attributum));
  if (k.normalforma > 0 && k.normalforma < 4 && n < 4)
    return ellentmond({"--attributumok", "--normalforma"},
                      uzenet(szk::fel_bcnf_alatt));
  const long long max_kulcs = binom(n, n / 2);
  if (k.kulcsok > max_kulcs)
    return ellentmond({"--attributumok", "--kulcsok"},
                      uzenet(szk::fel_sok_kulcs, {{"n", n}, {"max", max_kulcs}}));
  if (k.kulcsok > 1 && k.kulcsok > (1LL << std::min(k.fuggosegek, 40)))
    return ellentmond({"--fuggosegek", "--kulcsok"}, uzenet(szk::fel_kulcs_fuggoseg));
  return true;
}

bool tenyei(const std::string& bemenet_bajtok, feladat_tenyek& t, std::string* kulcs, std::string* elemzes_szoveg) {
  return dont(bemenet_bajtok, t, nullptr, kulcs, elemzes_szoveg) == 1;
}

namespace {

// Why a sub-schema misses the form above its own, as the analysis says it,
// in words with accents; "" for BCNF or a form not decided.
std::string nf_ok(const normalforma& nf) {
  if (nf.negyes == 0) return mszoveg(szk::moodle_nf_4, {{"x", nevsor(nf.x4, ",")}, {"w", nevsor(nf.w4, ",")}});
  if (nf.szint < 1 || nf.szint > 3) return "";
  static const szk okok[] = {szk::moodle_nf_1, szk::moodle_nf_2, szk::moodle_nf_3};
  return mszoveg(okok[nf.szint - 1], {{"forma", normalforma_nev(nf.szint + 1)}, {"x", nevsor(nf.x, ",")}, {"a", nev_szoveg(nf.a)}});
}

// The facts of an input; with a request, only until the first fact that
// fails it (a candidate is given up as soon as it is known to fail: most
// are). 1 done (every fact met when there is a request), 0 a fact asked for
// fails, -1 the input is refused.
int dont(const std::string& bemenet_bajtok, feladat_tenyek& t, const feladat_keres* k, std::string* kulcs,
         std::string* elemzes_szoveg) {
  // The transcript goes to a string and the console and the step log are
  // given back as they were, also when an exception leaves midway.
  struct gyujtes {
    std::string* gyujto = ki_gyujto;
    lepesnaplo* n = naplo;
    std::string atirat;
    lepesnaplo lepesek;
    ~gyujtes() {
      ki_urit();
      ki_gyujto = gyujto;
      naplo = n;
      alaphelyzet();
    }
  };
  ki_urit();
  gyujtes g;
  std::string& atirat = g.atirat;
  lepesnaplo& lepesek = g.lepesek;
  ki_gyujto = &atirat;
  naplo = &lepesek;
  alaphelyzet();
  input = "feladat.txt";
  bemenet(bemenet_bajtok);
  feltolt();
  ki("\n");
  std::vector<fuggoseg> fuggosegek;
  std::string hiba;
  t.vesztesegmentes = veszt_e(hiba, &fuggosegek);
  if (!hiba.empty()) return -1;
  ki(itelet_sor(t.vesztesegmentes));
  // A step changes the tableau when it changes a cell or adds a row.
  t.lepesek = 0;
  for (std::size_t i = 0; i < lepesek.lepesvegek.size(); ++i)
    if (lepesek.lepesvegek[i] > (i ? lepesek.lepesvegek[i - 1] : 0u) ||
        lepesek.uj_sorvegek[i] > (i ? lepesek.uj_sorvegek[i - 1] : 0u))
      ++t.lepesek;
  if (k != nullptr && ((k->vesztesegmentes >= 0 && t.vesztesegmentes != (k->vesztesegmentes == 1)) || t.lepesek < k->lepesek))
    return 0;
  // Keys, preservation and the forms up to BCNF are facts of the functional
  // dependencies; 4NF of all of them.
  std::vector<fuggoseg> tar;
  const std::vector<fuggoseg>& funk = funkcionalis(ymax, fuggosegek, tar);
  const bool tobb = &funk != &fuggosegek;
  const std::vector<std::vector<int>> semak = reszsemak();
  const std::vector<bool> m = megorzott(ymax, funk, semak);
  t.orzo = std::all_of(m.begin(), m.end(), [](bool b) { return b; });
  if (k != nullptr && k->orzo >= 0 && t.orzo != (k->orzo == 1)) return 0;
  // A candidate needs only as many keys as asked for: the search stops there
  // (a schema may have hundreds), and comes before the normal forms, which
  // cost more. The exercise chosen is counted in full.
  const std::size_t korlat = k != nullptr ? static_cast<std::size_t>(std::max(1, k->kulcsok)) : 1000;
  const kulcsok_eredmeny ke = kulcsok(ymax, funk, korlat);
  t.kulcsok = static_cast<int>(ke.kulcsok.size());
  t.kulcs_teljes = ke.teljes;
  if (k != nullptr && t.kulcsok < k->kulcsok) return 0;
  lezaro lez(ymax, funk);
  t.normalformak.clear();
  t.semanevek.clear();
  t.legalacsonyabb = tobb ? 5 : 4;
  std::uint64_t negyes_keret = std::uint64_t{1} << negyes_keret_kitevo;
  // The chase's rows and the 4NF tests' work count toward the search's budget.
  kereses_munka += static_cast<std::uint64_t>(xmax) * static_cast<std::uint64_t>(ymax);
  struct negyes_munka {
    const std::uint64_t& maradt;
    ~negyes_munka() { kereses_munka += (std::uint64_t{1} << negyes_keret_kitevo) - maradt; }
  } nm{negyes_keret};
  for (const auto& sema : semak) {
    t.semanevek.push_back(halmaz_szoveg(sema));
    int szint = normalformaja(ymax, lez, sema).szint;
    if (tobb && szint == 4) {
      std::vector<int> x, w;
      const int negyes = negyes_nf(ymax, fuggosegek, sema, x, w, negyes_keret);
      // A 4NF not decided is no exercise: the key would say so.
      if (negyes < 0 && k != nullptr) return 0;
      szint = negyes < 0 ? 0 : 4 + negyes;
    }
    t.normalformak.push_back(szint);
    t.legalacsonyabb = std::min(t.legalacsonyabb, t.normalformak.back());
    if (k != nullptr && k->normalforma > 0 && t.legalacsonyabb < k->normalforma) return 0;
  }
  if (k != nullptr) return megfelel_kulcs_nelkul(*k, t) ? 1 : 0;
  if (kulcs != nullptr) {
    elemzes_adatok adatok;
    const std::string e = elemzes(fuggosegek, adatok);
    t.elvesznek.clear();
    t.kulcslista.clear();
    t.nf_okok.clear();
    for (std::size_t i = 0; i < adatok.fuggosegek.size(); ++i)
      if (!adatok.megorzott[i]) t.elvesznek.push_back(fuggoseg_szoveg(adatok.fuggosegek[i]));
    for (const auto& kulcs_ : adatok.kulcsok.kulcsok) t.kulcslista.push_back(halmaz_szoveg(kulcs_));
    for (const normalforma& nf : adatok.normalformak) t.nf_okok.push_back(nf_ok(nf));
    ki("\n" + e);
    ki_urit();
    *kulcs = std::move(atirat);
    if (elemzes_szoveg != nullptr) *elemzes_szoveg = e;
  }
  return 1;
}

}  // namespace

bool feladat_keszit(const feladat_keres& k, std::uint64_t mag, kesz_feladat& fa, std::string& hiba) {
  if (k.fajta == "fedes") return fedes_keszit(k, mag, fa, hiba);
  sorsolo s{mag};
  szerkezet sz;
  kereses_munka = 0;
  for (int proba = 0; proba < probalkozasok; ++proba) {
    if (k.tobbertekuek > 0 && kereses_munka > feladat_munka_keret) {
      const std::string o = adott_opciok(k);
      hiba = uzenet(szk::fel_munka_elfogyott, {{"n", proba}, {"kitevo", feladat_munka_kitevo},
                                               {"opciok", o.empty() ? "" : " (" + o + ")"}});
      return false;
    }
    if (!szerkezetet_huz(s, k, sz)) continue;
    atszamoz(sz, k.attributumok);
    std::vector<std::string> nev;
    if (k.szavak) {
      for (int m : sz.modell) nev.push_back(modell_neve(egyetem_modell().nevek[static_cast<std::size_t>(m)]));
    } else {
      for (int a = 0; a < k.attributumok; ++a) nev.push_back(std::string(1, static_cast<char>('A' + a)));
    }
    const std::string szoveg = bemenet_szoveg(sz, nev);
    feladat_tenyek t;
    if (dont(szoveg, t, &k, nullptr, nullptr) != 1) continue;
    // The facts in full, and the key, from the same bytes by the same run:
    // the exercise is taken only if they still meet the request (the key
    // count is now exact, and a search that stopped at its limit is no count).
    if (!tenyei(szoveg, t, &fa.megoldas, &fa.elemzes) || !megfelel(k, t)) continue;
    fa.szoveg = szoveg;
    fa.tenyek = t;
    return true;
  }
  const std::string o = adott_opciok(k);
  hiba = uzenet(szk::fel_nem_talalt, {{"n", probalkozasok}, {"opciok", o.empty() ? "" : " (" + o + ")"}});
  return false;
}

std::string moodle_kerdes(int sorszam, std::uint64_t mag, const std::string& q, const std::string& v) {
  std::string x;
  x += "  <question type=\"cloze\">\n";
  x += "    <name>\n      <text>veszt " + std::to_string(sorszam) + " (--mag " + std::to_string(mag) + ")</text>\n    </name>\n";
  x += "    <questiontext format=\"html\">\n      <text><![CDATA[" + q + "]]></text>\n    </questiontext>\n";
  x += "    <generalfeedback format=\"html\">\n      <text><![CDATA[" + v + "]]></text>\n    </generalfeedback>\n";
  x += "    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n  </question>\n";
  return x;
}


bool moodle_xml(const feladat_keres& k, std::string& xml, std::string& hiba) { return moodle_fajl(k, feladat_keszit, kerdes, xml, hiba); }

bool moodle_fajl(const feladat_keres& k, valtozat_keszito keszit, kerdes_iro kerdez, std::string& xml, std::string& hiba) {
  const std::string o = adott_opciok(k);
  std::string kerdesek;
  std::vector<std::string> volt;
  std::uint64_t mag = k.mag;
  // Seeds in a row; an exercise met before is left out, a bounded number of times.
  for (int db = 0, kihagyott = 0; db < k.moodle; ++mag) {
    kesz_feladat fa;
    if (!keszit(k, mag, fa, hiba)) return false;
    if (std::find(volt.begin(), volt.end(), fa.szoveg) != volt.end()) {
      if (++kihagyott > k.moodle + 100) {
        hiba = uzenet(szk::fel_keves_valtozat, {{"db", db}, {"k", k.moodle}, {"opciok", o}});
        return false;
      }
      continue;
    }
    volt.push_back(fa.szoveg);
    kerdesek += k.fajta == "fedes" ? fedes_kerdes(k, ++db, mag, fa) : kerdez(k, ++db, mag, fa);
  }
  // Named by the seeds too: two files of other seeds go to two categories,
  // so that a quiz drawing from one never gets the other's variants.
  xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  xml += "  <question type=\"category\">\n    <category>\n      <text>$course$/" + html(kategoria(k, k.mag, mag - 1)) +
         "</text>\n    </category>\n  </question>\n";
  xml += kerdesek + "</quiz>\n";
  return true;
}

std::string feladat_kategoria(const feladat_keres& k, std::uint64_t elso, std::uint64_t utolso) {
  return kategoria(k, elso, utolso);
}

std::string feladat_megjegyzes(const feladat_keres& k) {
  if (k.moodle == 0 || k.oldal_adott || k.fajta == "peldany" || k.fajta == "felbontas") return "";
  return uzenet(szk::fel_nincs_oldal);
}

bool feladat_kimenet(const feladat_keres& k, std::string& kimenet, kesz_feladat& fa, std::string& hiba) {
  for (const feladat_fajta& fj : fajtak)
    if (k.fajta == fj.nev && fj.kimenet != nullptr) return fj.kimenet(k, kimenet, fa, hiba);
  if (!feladat_lehetseges(k, hiba)) return false;
  if (k.moodle > 0) return moodle_xml(k, kimenet, hiba);
  if (k.coderunner > 0) return coderunner_valtozatok(k, kimenet, hiba);
  if (!feladat_keszit(k, k.mag, fa, hiba)) return false;
  kimenet = fa.szoveg;
  return true;
}
