// Exercises made to order. A candidate is drawn from the seed (sub-schemas,
// dependencies, then the names), written in the input format, and its facts
// are decided on those bytes by the chase and the algebra exactly as a run of
// --elemzes decides them; the first candidate with every fact asked for is
// the exercise. Every choice is an integer draw from our own generator, so the
// same seed gives the same bytes with any compiler and standard library.
#include "feladat.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "algebra.h"
#include "elemzes.h"
#include "fajl.h"
#include "tabla.h"

namespace {

int dont(const std::string& bemenet_bajtok, feladat_tenyek& t, const feladat_keres* k, std::string* kulcs,
         std::string* elemzes_szoveg);
bool megfelel_kulcs_nelkul(const feladat_keres& k, const feladat_tenyek& t);
bool megfelel(const feladat_keres& k, const feladat_tenyek& t);

// splitmix64: small, fast, and defined by its few lines alone.
struct sorsolo {
  std::uint64_t allapot;
  std::uint64_t kovetkezo() {
    std::uint64_t z = (allapot += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, n), n > 0: a draw at or above the largest multiple of n
  // below 2^64 is thrown away, so that no value is favoured.
  int also(int n) {
    const std::uint64_t m = static_cast<std::uint64_t>(n);
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t hatar = max - max % m;
    for (;;) {
      const std::uint64_t x = kovetkezo();
      if (x < hatar) return static_cast<int>(x % m);
    }
  }
  int kozott(int a, int b) { return a + also(b - a + 1); }  // in [a, b]
  template <class T>
  void kever(std::vector<T>& v) {  // Fisher and Yates
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<std::size_t>(also(static_cast<int>(i)))]);
  }
};

// A candidate before it has names: attributes 0..n-1.
struct szerkezet {
  std::vector<std::vector<int>> semak;
  std::vector<std::pair<std::vector<int>, std::vector<int>>> fuggosegek;
};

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
  for (auto& d : sz.fuggosegek) {
    at(d.first);
    at(d.second);
  }
}

// The built-in names: identifiers, each with the attributes it plausibly
// determines, and the facts of a pair (a student and a subject: a grade).
struct csalad {
  const char* azonosito;
  std::vector<const char*> tulajdonsagok;
};
const std::vector<csalad>& csaladok() {
  static const std::vector<csalad> v = {
      {"Neptun", {"Nev", "Email", "Evfolyam", "Szuletett"}},
      {"Targykod", {"Targynev", "Kredit", "Oraszam"}},
      {"Oktatokod", {"Oktato", "Telefon", "Szoba"}},
      {"Teremkod", {"Epulet", "Ferohely", "Emelet"}},
      {"Szakkod", {"Szak", "Kepzes"}},
      {"Tanszekkod", {"Tanszek", "Vezeto"}},
      {"Karkod", {"Kar", "Dekan"}},
      {"Kurzuskod", {"Idopont", "Nap"}},
      {"Vizsgakod", {"Datum", "Helyszin"}},
      {"Felev", {"Tanev"}},
  };
  return v;
}
const std::vector<const char*> kapcsolat_nevek = {"Jegy", "Pontszam", "Jelenlet", "Alairas", "Megjegyzes"};

// Names for the attributes 0..n-1 chosen after the structure: an attribute
// on left sides gets an identifier (the most used the first), one determined
// by a single identifier a name of that identifier's family, one determined
// by a pair a name of what pairs have.
std::vector<std::string> szavakkal(sorsolo& s, const szerkezet& sz, int n) {
  std::vector<int> balszor(static_cast<std::size_t>(n), 0);
  for (const auto& d : sz.fuggosegek)
    for (int a : d.first) ++balszor[static_cast<std::size_t>(a)];
  std::vector<int> csal(csaladok().size());
  for (std::size_t i = 0; i < csal.size(); ++i) csal[i] = static_cast<int>(i);
  s.kever(csal);
  std::vector<std::string> nev(static_cast<std::size_t>(n));
  std::vector<int> csaladja(static_cast<std::size_t>(n), -1);
  std::vector<std::size_t> hasznalt(csaladok().size(), 0);  // family names taken
  std::vector<char> azon_foglalt(csaladok().size(), 0);
  std::vector<int> sorrend;
  for (int a = 0; a < n; ++a)
    if (balszor[static_cast<std::size_t>(a)] > 0) sorrend.push_back(a);
  std::stable_sort(sorrend.begin(), sorrend.end(), [&](int a, int b) {
    return balszor[static_cast<std::size_t>(a)] > balszor[static_cast<std::size_t>(b)];
  });
  std::size_t kov_csal = 0;
  for (int a : sorrend) {
    if (kov_csal >= csal.size()) break;
    const int c = csal[kov_csal++];
    nev[static_cast<std::size_t>(a)] = csaladok()[static_cast<std::size_t>(c)].azonosito;
    csaladja[static_cast<std::size_t>(a)] = c;
    azon_foglalt[static_cast<std::size_t>(c)] = 1;
  }
  std::size_t kov_kapcs = 0;
  // Any name not taken yet: another family's attributes, then the pairs' names.
  auto barmely = [&]() -> std::string {
    for (int c : csal) {
      const auto& t = csaladok()[static_cast<std::size_t>(c)].tulajdonsagok;
      if (hasznalt[static_cast<std::size_t>(c)] < t.size()) return t[hasznalt[static_cast<std::size_t>(c)]++];
    }
    if (kov_kapcs < kapcsolat_nevek.size()) return kapcsolat_nevek[kov_kapcs++];
    for (int c : csal)
      if (!azon_foglalt[static_cast<std::size_t>(c)]) {
        azon_foglalt[static_cast<std::size_t>(c)] = 1;
        return csaladok()[static_cast<std::size_t>(c)].azonosito;
      }
    return "";  // never: the names outnumber max_attributum
  };
  for (int a = 0; a < n; ++a) {
    if (!nev[static_cast<std::size_t>(a)].empty()) continue;
    for (const auto& d : sz.fuggosegek) {
      if (!std::binary_search(d.second.begin(), d.second.end(), a)) continue;
      if (d.first.size() == 1) {
        const int c = csaladja[static_cast<std::size_t>(d.first[0])];
        if (c < 0) continue;
        const auto& t = csaladok()[static_cast<std::size_t>(c)].tulajdonsagok;
        if (hasznalt[static_cast<std::size_t>(c)] < t.size()) nev[static_cast<std::size_t>(a)] = t[hasznalt[static_cast<std::size_t>(c)]++];
      } else if (kov_kapcs < kapcsolat_nevek.size()) {
        nev[static_cast<std::size_t>(a)] = kapcsolat_nevek[kov_kapcs++];
      }
      break;
    }
    if (nev[static_cast<std::size_t>(a)].empty()) nev[static_cast<std::size_t>(a)] = barmely();
  }
  return nev;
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
    {"--attributumok", true}, {"--reszsemak", true}, {"--fuggosegek", true},
    {"--vesztesegmentes", false}, {"--vesztes", false}, {"--lepesek", true},
    {"--orzo", false}, {"--nem-orzo", false}, {"--kulcsok", true},
    {"--normalforma", true}, {"--nevek", true},
};

std::string ertek_szoveg(const feladat_keres& k, const std::string& nev) {
  if (nev == "--attributumok") return std::to_string(k.attributumok);
  if (nev == "--reszsemak") return std::to_string(k.reszsemak);
  if (nev == "--fuggosegek") return std::to_string(k.fuggosegek);
  if (nev == "--lepesek") return std::to_string(k.lepesek);
  if (nev == "--kulcsok") return std::to_string(k.kulcsok);
  if (nev == "--normalforma") return normalforma_nev(k.normalforma);
  return "";
}

// "--lepesek 10", or "--reszsemak 3 (alapertek)" for one not given.
std::string opcio(const feladat_keres& k, const std::string& nev) {
  const bool adott = std::find(k.adott.begin(), k.adott.end(), nev) != k.adott.end();
  const std::string e = ertek_szoveg(k, nev);
  return nev + (e.empty() ? "" : " " + e) + (adott ? "" : " (alapertek)");
}

std::string adott_opciok(const feladat_keres& k) {
  std::string s;
  for (const std::string& nev : k.adott) {
    std::string e = nev == "--nevek" ? std::string(k.szavak ? "szavak" : "betuk") : ertek_szoveg(k, nev);
    s += (s.empty() ? "" : " ") + nev + (e.empty() ? "" : " " + e);
  }
  return s;
}

bool szam(const std::string& nev, const std::string& ertek, long long also, long long felso, long long& cel, std::string& hiba) {
  bool jo = !ertek.empty() && ertek.size() <= 18;
  for (char c : ertek) jo = jo && c >= '0' && c <= '9';
  if (jo) cel = std::stoll(ertek);
  if (!jo || cel < also || cel > felso) {
    hiba = "a(z) " + nev + " opcio erteke egy egesz szam " + std::to_string(also) + " es " +
           std::to_string(felso) + " kozott, nem \"" + ertek + "\"";
    return false;
  }
  return true;
}

long long binom(int n, int k) {
  long long r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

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

// A cloze multiple choice with the right one marked.
std::string valasztas(const std::vector<std::string>& lehetosegek, std::size_t jo) {
  std::string s = "{1:MULTICHOICE:";
  for (std::size_t i = 0; i < lehetosegek.size(); ++i) s += (i ? "~" : "") + std::string(i == jo ? "=" : "") + lehetosegek[i];
  return s + "}";
}

// One cloze question: the exercise, its link, the answer fields and, as
// feedback after the attempt, the analysis.
std::string kerdes(const feladat_keres& k, int sorszam, std::uint64_t mag, const kesz_feladat& fa) {
  const feladat_tenyek& t = fa.tenyek;
  std::string q;
  q += u8"<p>Egy relációséma felbontása résztsémákra és a funkcionális függőségek "
       u8"(soronként egy résztséma, üres sor, soronként egy függőség):</p>\n";
  q += "<pre>" + html(fa.szoveg) + "</pre>\n";
  if (!k.oldal.empty())
    q += "<p><a href=\"" + html(k.oldal + "#be=" + base64url(fa.szoveg)) + u8"\" target=\"_blank\">"
         u8"A feladat a veszt oldalán</a></p>\n";
  q += u8"<p>Veszteségmentes-e a felbontás? " + valasztas({"igen", "nem"}, t.vesztesegmentes ? 0 : 1) + "</p>\n";
  q += u8"<p>Függőségőrző-e a felbontás? " + valasztas({"igen", "nem"}, t.orzo ? 0 : 1) + "</p>\n";
  q += u8"<p>Hány kulcsa van a teljes sémának? {1:NUMERICAL:=" + std::to_string(t.kulcsok) + ":0}</p>\n";
  q += u8"<p>Az egyes résztsémák legmagasabb normálformája:</p>\n<ol>\n";
  for (std::size_t i = 0; i < t.normalformak.size(); ++i)
    q += "<li>" + html(t.semanevek[i]) + ": " +
         valasztas({"1NF", "2NF", "3NF", "BCNF"}, static_cast<std::size_t>(t.normalformak[i] - 1)) + "</li>\n";
  q += "</ol>";
  std::string x;
  x += "  <question type=\"cloze\">\n";
  x += "    <name>\n      <text>veszt " + std::to_string(sorszam) + " (--mag " + std::to_string(mag) + ")</text>\n    </name>\n";
  x += "    <questiontext format=\"html\">\n      <text><![CDATA[" + q + "]]></text>\n    </questiontext>\n";
  x += "    <generalfeedback format=\"html\">\n      <text><![CDATA[<pre>" + html(fa.elemzes) +
       "</pre>]]></text>\n    </generalfeedback>\n";
  x += "    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n  </question>\n";
  return x;
}

}  // namespace

const char* normalforma_nev(int szint) {
  static const char* const nevek[] = {"", "1NF", "2NF", "3NF", "BCNF"};
  return szint >= 1 && szint <= 4 ? nevek[szint] : "";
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

bool feladat_beallitas(const std::map<std::string, std::string>& ertekek, feladat_keres& k, std::string& hiba) {
  auto van = [&](const char* nev) { return ertekek.count(nev) > 0; };
  auto ertek = [&](const char* nev) { return ertekek.at(nev); };
  const std::pair<const char*, const char*> kizarok[] = {
      {"--vesztesegmentes", "--vesztes"}, {"--orzo", "--nem-orzo"}, {"--mag", "--hallgato"},
      {"--moodle", "--megoldas"}};
  for (const auto& [a, b] : kizarok)
    if (van(a) && van(b)) {
      hiba = std::string("a(z) ") + a + " es a(z) " + b + " opcio nem adhato meg egyszerre";
      if (!std::string(a).compare("--moodle"))
        hiba += ": a Moodle-fajl maga hordozza a helyes valaszokat";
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
      hiba = "a(z) --mag opcio erteke egy nemnegativ egesz szam (legfeljebb 18446744073709551615), nem \"" + m + "\"";
      return false;
    }
    k.mag = x;
  }
  if (van("--hallgato")) {
    if (hallgato_mag(ertek("--hallgato")) == hallgato_mag("")) {
      hiba = "a(z) --hallgato opcio erteke egy hallgatoi azonosito (peldaul egy Neptun-kod), nem ures szoveg";
      return false;
    }
    k.mag = hallgato_mag(ertek("--hallgato"));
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
    for (int i = 1; i <= 4; ++i)
      if (nf == normalforma_nev(i)) k.normalforma = i;
    if (k.normalforma == 0) {
      hiba = "a(z) --normalforma opcio erteke 1NF, 2NF, 3NF vagy BCNF, nem \"" + nf + "\"";
      return false;
    }
  }
  if (van("--nevek")) {
    const std::string& n = ertek("--nevek");
    if (n != "betuk" && n != "szavak") {
      hiba = "a(z) --nevek opcio erteke betuk (A, B, C, ...) vagy szavak (Neptun, Nev, Szak, ...), nem \"" + n + "\"";
      return false;
    }
    k.szavak = n == "szavak";
  }
  if (van("--moodle")) {
    if (!szam("--moodle", ertek("--moodle"), 1, max_valtozat, v, hiba)) return false;
    k.moodle = static_cast<int>(v);
  }
  if (van("--oldal")) {
    k.oldal = ertek("--oldal");
    if (k.oldal.find_first_of(" \t\r\n\"<>") != std::string::npos) {
      hiba = "a(z) --oldal opcio erteke egy cim (peldaul https://pelda.hu/veszt/index.html) szokoz, idezojel es <> nelkul";
      return false;
    }
  }
  if (van("--megoldas")) {
    k.megoldas = ertek("--megoldas");
    if (k.megoldas.empty()) {
      hiba = "a(z) --megoldas opcio utan egy fajlnev kell, nem ures szoveg";
      return false;
    }
  }
  k.adott.clear();
  for (const auto& o : alakitok)
    if (van(o.nev)) k.adott.push_back(o.nev);
  return true;
}

bool feladat_lehetseges(const feladat_keres& k, std::string& hiba) {
  const int n = k.attributumok, r = k.reszsemak;
  auto ellentmond = [&](std::initializer_list<const char*> nevek, const std::string& miert) {
    hiba = "nem keszitheto ilyen feladat:";
    for (const char* nev : nevek) hiba += " " + opcio(k, nev);
    hiba += ": " + miert;
    return false;
  };
  // Sperner: sub-schemas none of which holds another are at most the middle binomial.
  const long long max_semak = binom(n, n / 2);
  if (r > max_semak)
    return ellentmond({"--attributumok", "--reszsemak"},
                      std::to_string(n) + " attributumbol legfeljebb " + std::to_string(max_semak) +
                          " olyan reszsema keszulhet, amelyek egyike sem resze egy masiknak");
  // A step that changes the tableau joins two symbols of a column; a column
  // starts with one symbol per sub-schema that lacks it, besides "0".
  const int min_osszeg = std::max(n, n >= 3 ? 2 * r : r);
  const int max_lepes = n * r - min_osszeg;
  if (k.lepesek > max_lepes)
    return ellentmond({"--attributumok", "--reszsemak", "--lepesek"},
                      "a tablazatot legfeljebb " + std::to_string(max_lepes) +
                          " lepes valtoztathatja meg (minden valtozo lepes egy oszlop ket jelet vonja ossze)");
  if (n == 2 && (k.lepesek > 0 || k.vesztesegmentes == 1))
    return ellentmond({"--attributumok", k.lepesek > 0 ? "--lepesek" : "--vesztesegmentes"},
                      "ket attributumbol csak az {A} es {B} reszsema keszulhet, ezek nem osztoznak attributumon, "
                      "igy a tablazat sosem valtozik");
  if (k.normalforma > 0 && k.normalforma < 4 && n < 4)
    return ellentmond({"--attributumok", "--normalforma"},
                      "a BCNF alatti reszsemahoz legalabb 3 attributum kell, es egy reszsema nem lehet a teljes sema, "
                      "ehhez legalabb 4 attributum kell");
  const long long max_kulcs = binom(n, n / 2);
  if (k.kulcsok > max_kulcs)
    return ellentmond({"--attributumok", "--kulcsok"},
                      std::to_string(n) + " attributumnak legfeljebb " + std::to_string(max_kulcs) +
                          " kulcsa lehet (a kulcsok egyike sem resze a masiknak)");
  if (k.kulcsok > 1 && k.kulcsok > (1LL << std::min(k.fuggosegek, 40)))
    return ellentmond({"--fuggosegek", "--kulcsok"}, "minden uj kulcshoz kell egy fuggoseg, amely a tobbibol elvezet");
  return true;
}

bool tenyei(const std::string& bemenet_bajtok, feladat_tenyek& t, std::string* kulcs, std::string* elemzes_szoveg) {
  return dont(bemenet_bajtok, t, nullptr, kulcs, elemzes_szoveg) == 1;
}

namespace {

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
  t.lepesek = 0;
  for (std::size_t i = 0; i < lepesek.lepesvegek.size(); ++i)
    if (lepesek.lepesvegek[i] > (i ? lepesek.lepesvegek[i - 1] : 0u)) ++t.lepesek;
  if (k != nullptr && ((k->vesztesegmentes >= 0 && t.vesztesegmentes != (k->vesztesegmentes == 1)) || t.lepesek < k->lepesek))
    return 0;
  const std::vector<std::vector<int>> semak = reszsemak();
  const std::vector<bool> m = megorzott(ymax, fuggosegek, semak);
  t.orzo = std::all_of(m.begin(), m.end(), [](bool b) { return b; });
  if (k != nullptr && k->orzo >= 0 && t.orzo != (k->orzo == 1)) return 0;
  // A candidate needs only as many keys as asked for: the search stops there
  // (a schema may have hundreds), and comes before the normal forms, which
  // cost more. The exercise chosen is counted in full.
  const std::size_t korlat = k != nullptr ? static_cast<std::size_t>(std::max(1, k->kulcsok)) : 1000;
  const kulcsok_eredmeny ke = kulcsok(ymax, fuggosegek, korlat);
  t.kulcsok = static_cast<int>(ke.kulcsok.size());
  t.kulcs_teljes = ke.teljes;
  if (k != nullptr && t.kulcsok < k->kulcsok) return 0;
  lezaro lez(ymax, fuggosegek);
  t.normalformak.clear();
  t.semanevek.clear();
  t.legalacsonyabb = 4;
  for (const auto& sema : semak) {
    t.semanevek.push_back(halmaz_szoveg(sema));
    t.normalformak.push_back(normalformaja(ymax, lez, sema).szint);
    t.legalacsonyabb = std::min(t.legalacsonyabb, t.normalformak.back());
    if (k != nullptr && k->normalforma > 0 && t.legalacsonyabb < k->normalforma) return 0;
  }
  if (k != nullptr) return megfelel_kulcs_nelkul(*k, t) ? 1 : 0;
  if (kulcs != nullptr) {
    const std::string e = elemzes(fuggosegek);
    ki("\n" + e);
    ki_urit();
    *kulcs = std::move(atirat);
    if (elemzes_szoveg != nullptr) *elemzes_szoveg = e;
  }
  return 1;
}

}  // namespace

bool feladat_keszit(const feladat_keres& k, std::uint64_t mag, kesz_feladat& fa, std::string& hiba) {
  sorsolo s{mag};
  szerkezet sz;
  for (int proba = 0; proba < probalkozasok; ++proba) {
    if (!szerkezetet_huz(s, k, sz)) continue;
    atszamoz(sz, k.attributumok);
    std::vector<std::string> nev;
    if (k.szavak) {
      nev = szavakkal(s, sz, k.attributumok);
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
  hiba = "nem talaltam ilyen feladatot " + std::to_string(probalkozasok) + " probalkozasbol";
  const std::string o = adott_opciok(k);
  if (!o.empty()) hiba += " (" + o + ")";
  hiba += "; lazitson a feltetelek valamelyiken, vagy adjon tobb attributumot, reszsemat vagy fuggoseget";
  return false;
}

bool moodle_xml(const feladat_keres& k, std::string& xml, std::string& hiba) {
  const std::string o = adott_opciok(k);
  xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  xml += "  <question type=\"category\">\n    <category>\n      <text>$course$/veszt" +
         std::string(o.empty() ? "" : " ") + html(o) + "</text>\n    </category>\n  </question>\n";
  std::vector<std::string> volt;
  std::uint64_t mag = k.mag;
  // Seeds in a row; an exercise met before is left out, a bounded number of times.
  for (int db = 0, kihagyott = 0; db < k.moodle; ++mag) {
    kesz_feladat fa;
    if (!feladat_keszit(k, mag, fa, hiba)) return false;
    if (std::find(volt.begin(), volt.end(), fa.szoveg) != volt.end()) {
      if (++kihagyott > k.moodle + 100) {
        hiba = "csak " + std::to_string(db) + " kulonbozo feladat keszult " + std::to_string(k.moodle) +
               " helyett (" + o + "); adjon tobb attributumot vagy fuggoseget";
        return false;
      }
      continue;
    }
    volt.push_back(fa.szoveg);
    xml += kerdes(k, ++db, mag, fa);
  }
  xml += "</quiz>\n";
  return true;
}

bool feladat_kimenet(const feladat_keres& k, std::string& kimenet, kesz_feladat& fa, std::string& hiba) {
  if (!feladat_lehetseges(k, hiba)) return false;
  if (k.moodle > 0) return moodle_xml(k, kimenet, hiba);
  if (!feladat_keszit(k, k.mag, fa, hiba)) return false;
  kimenet = fa.szoveg;
  return true;
}
