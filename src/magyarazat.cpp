// The explanations of --magyarazat. A relation instance is printed as a line of
// attribute names, then one line per row, values separated by ", ", each line
// indented. Values are made from the tableau's symbols: "0" is "a" in every
// column, symbol k is "bk"; in a column they are distinct, and that is all a
// join compares. The facts come from the algebra and the chase; this file
// words them.
#include "magyarazat.h"

#include "szoveg.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// Rows of the tableau (or of a row being built) compared on some columns: an
// open-addressing table of row numbers, found again by their hash.
class sorhalmaz {
 public:
  // Empties the table for up to n rows compared on oszlopok.
  void kezd(std::size_t n, const std::vector<int>& oszlopok) {
    oszl = &oszlopok;
    std::size_t m = 16;
    while (m < 2 * n) m *= 2;
    if (helyek.size() < m) {
      helyek.assign(m, 0);
    } else {
      for (std::size_t h : hasznalt) helyek[h] = 0;
    }
    maszk = m - 1;
    hasznalt.clear();
  }
  // Puts data row r in unless a row equal to it on the columns is there; true when new.
  bool betesz(int r) {
    auto ertek = [&](int c) { return cella(r, c); };
    std::size_t h = keres(ertek);
    if (helyek[h] != 0) return false;
    helyek[h] = r;
    hasznalt.push_back(h);
    return true;
  }
  // The rows it has room for.
  std::size_t helye() const { return helyek.size() / 2; }
  // Whether a row with the values t[c] on the columns is in.
  bool benne(const std::vector<int>& t) const {
    return helyek[keres([&](int c) { return t[static_cast<std::size_t>(c)]; })] != 0;
  }

 private:
  template <class F>
  std::size_t keres(const F& ertek) const {
    std::uint64_t x = 0x9E3779B97F4A7C15ull;
    for (int c : *oszl) {
      x = (x ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(ertek(c)))) * 0xFF51AFD7ED558CCDull;
      x ^= x >> 32;
    }
    for (std::size_t h = static_cast<std::size_t>(x) & maszk;; h = (h + 1) & maszk) {
      const int r = helyek[h];
      if (r == 0) return h;
      bool egyezik = true;
      for (int c : *oszl)
        if (cella(r, c) != ertek(c)) {
          egyezik = false;
          break;
        }
      if (egyezik) return h;
    }
  }
  const std::vector<int>* oszl = nullptr;
  std::vector<int> helyek;  // a data row, or 0 for an empty slot
  std::vector<std::size_t> hasznalt;
  std::size_t maszk = 0;
};

// The values' texts, by symbol: "a" for "0", "bk" for symbol k. For the
// counterexample, whose rows run to millions of cells, also each text with
// ", " after it in a slot of fixed size, copied as one block.
std::vector<std::string> ertekek;
constexpr std::size_t hely = 16;  // "b2147483647, " fits
struct rekesz {
  char t[hely];
};
std::vector<rekesz> rekeszek;
std::vector<unsigned char> hosszak;  // the text's length with ", "

void ertekek_keszit() {
  // Symbols 1 and 2 name the two rows of a lost dependency's example.
  ertekek.resize(static_cast<std::size_t>(std::max(xmax, 3)));
  rekeszek.resize(ertekek.size());
  hosszak.resize(ertekek.size());
  ertekek[0] = "a";
  for (std::size_t k = 1; k < ertekek.size(); ++k) ertekek[k] = "b" + std::to_string(k);
  for (std::size_t k = 0; k < ertekek.size(); ++k) {
    const std::string t = ertekek[k] + ", ";
    std::memcpy(rekeszek[k].t, t.data(), t.size());
    hosszak[k] = static_cast<unsigned char>(t.size());
  }
}

// The names line of an instance over oszlopok, indented by behuz.
template <class K>
void fejsor(K& s, const char* behuz, const std::vector<int>& oszlopok) {
  s += behuz;
  for (std::size_t i = 0; i < oszlopok.size(); ++i) {
    if (i) s += ", ";
    s += nev_szoveg(oszlopok[i]);
  }
  s += "\n";
}

// One row of an instance: ertek(c) is the symbol in column c.
template <class K, class F>
void sor(K& s, const char* behuz, const std::vector<int>& oszlopok, const F& ertek) {
  s += behuz;
  for (std::size_t i = 0; i < oszlopok.size(); ++i) {
    if (i) s += ", ";
    s += ertekek[static_cast<std::size_t>(ertek(oszlopok[i]))];
  }
  s += "\n";
}

// Text made in two passes over the same code: one counts the bytes, the
// other writes them where they were made room for (and hely bytes beyond).
// The counterexample of a large input runs to megabytes, and a text that
// grows copies itself.
struct szamlalo {
  std::size_t n = 0;
  szamlalo& operator+=(std::string_view t) {
    n += t.size();
    return *this;
  }
};
struct iro {
  char* p;
  iro& operator+=(std::string_view t) {
    std::memcpy(p, t.data(), t.size());
    p += t.size();
    return *this;
  }
};

template <class F>
void sor(szamlalo& s, const char* behuz, const std::vector<int>& oszlopok, const F& ertek) {
  std::size_t n = std::strlen(behuz) + 1 - (oszlopok.empty() ? 0 : 2);
  for (int c : oszlopok) n += hosszak[static_cast<std::size_t>(ertek(c))];
  s.n += n;
}
template <class F>
void sor(iro& s, const char* behuz, const std::vector<int>& oszlopok, const F& ertek) {
  s += behuz;
  char* p = s.p;
  for (int c : oszlopok) {
    const std::size_t k = static_cast<std::size_t>(ertek(c));
    std::memcpy(p, rekeszek[k].t, hely);
    p += hosszak[k];
  }
  if (!oszlopok.empty()) p -= 2;  // no ", " after the last value
  *p++ = '\n';
  s.p = p;
}

// Each sub-schema's distinct rows of the instance (a row of the tableau
// each, in the instance's order), found only as far as they are asked for:
// 9,000 sub-schemas of a 9,000-row instance hold 81 million rows, and the
// join's search stops long before it would read them all.
struct vetuletek_t {
  const std::vector<std::vector<int>>& semak;
  const std::vector<int>& peldany;
  struct vetulet {
    std::vector<int> sorok;  // found so far
    std::size_t hol = 0;     // the instance's rows looked at so far
    sorhalmaz h;             // the rows found
  };
  std::vector<vetulet> v;
  vetuletek_t(const std::vector<std::vector<int>>& s, const std::vector<int>& p)
      : semak(s), peldany(p), v(s.size()) {}
  // Row j of projection i, or 0 when it has no more rows; each row of the
  // instance looked at to find it adds one to lepes.
  int sor(std::size_t i, std::size_t j, long long& lepes) {
    vetulet& x = v[i];
    while (x.sorok.size() <= j && x.hol < peldany.size()) {
      // The table grows as the rows are found, twice as large each time.
      if (x.sorok.size() + 1 > x.h.helye()) {
        x.h.kezd(2 * (x.sorok.size() + 1), semak[i]);
        for (int r : x.sorok) x.h.betesz(r);
      }
      ++lepes;
      const int r = peldany[x.hol++];
      if (x.h.betesz(r)) x.sorok.push_back(r);
    }
    return j < x.sorok.size() ? x.sorok[j] : 0;
  }
  // Every row of projection i.
  const std::vector<int>& mind(std::size_t i) {
    long long lepes = 0;
    sor(i, peldany.size(), lepes);
    return v[i].sorok;
  }
};

// The join of the projections, searched sub-schema by sub-schema for rows
// that are not in the instance: at most uj_sor_korlat of them with the row
// of "a"s (which is always in the join), at most illesztes_korlat comparisons
// (a row of a projection set against the row being built, or a row of the
// instance read to find the next row of a projection).
struct illeszto {
  const std::vector<std::vector<int>>& semak;
  struct vetuletek_t& vetuletek;
  const sorhalmaz& peldany;
  std::vector<int> t;  // the row being built: a symbol per column, -1 unknown
  std::vector<std::vector<int>> talalt;
  std::vector<std::vector<int>> kotottak;  // per sub-schema, the columns its row bound
  long long lepes = 0;
  bool tobb = false, megallt = false;

  void keres(std::size_t i) {
    if (tobb || megallt) return;
    if (i == semak.size()) {
      if (peldany.benne(t) || std::all_of(t.begin() + 1, t.end(), [](int v) { return v == 0; })) return;
      if (talalt.size() + 1 >= uj_sor_korlat)
        tobb = true;
      else
        talalt.push_back(t);
      return;
    }
    const std::vector<int>& r = semak[i];
    std::vector<int>& kotott = kotottak[i];
    for (std::size_t j = 0;; ++j) {
      const int p = vetuletek.sor(i, j, lepes);
      if (p == 0) break;
      if (++lepes > illesztes_korlat) {
        megallt = true;
        return;
      }
      bool jo = true;
      for (int c : r) {
        const int v = t[static_cast<std::size_t>(c)];
        if (v >= 0 && v != cella(p, c)) {
          jo = false;
          break;
        }
      }
      if (!jo) continue;
      kotott.clear();
      for (int c : r)
        if (t[static_cast<std::size_t>(c)] < 0) {
          t[static_cast<std::size_t>(c)] = cella(p, c);
          kotott.push_back(c);
        }
      keres(i + 1);
      for (int c : kotott) t[static_cast<std::size_t>(c)] = -1;
      if (tobb || megallt) return;
    }
  }
};

// The line that counts the projections not shown.
std::string elmaradt_vetuletek(std::size_t semak) {
  return uzenet(szk::magy_elmaradt_vetuletek, {{"db", semak - vetulet_korlat}, {"korlat", vetulet_korlat}}) + "\n";
}

// What the counterexample shows: the instance, its projections, the search of their join.
struct ellenpelda_adatai {
  std::vector<int> oszlopok;               // every attribute
  std::vector<int> sorok;                  // the instance: the tableau's distinct rows
};

template <class K>
void ellenpelda_ir(K& s, const ellenpelda_adatai& e, const std::vector<std::vector<int>>& semak,
                   vetuletek_t& vetuletek, const illeszto& il) {
  s += uzenet(szk::ellenpelda_fejlec) + "\n";
  fejsor(s, "  ", e.oszlopok);
  for (int r : e.sorok) sor(s, "  ", e.oszlopok, [&](int c) { return cella(r, c); });
  for (std::size_t i = 0; i < semak.size() && i < vetulet_korlat; ++i) {
    s += uzenet(szk::magy_vetulet, {{"n", i + 1}}) + "\n";
    fejsor(s, "  ", semak[i]);
    const std::vector<int>& v = vetuletek.mind(i);
    for (std::size_t k = 0; k < v.size() && k < vetulet_sor_korlat; ++k)
      sor(s, "  ", semak[i], [&](int c) { return cella(v[k], c); });
    if (v.size() > vetulet_sor_korlat) s += uzenet(szk::magy_meg_sor, {{"n", v.size() - vetulet_sor_korlat}}) + "\n";
  }
  if (semak.size() > vetulet_korlat) s += elmaradt_vetuletek(semak.size());
  s += uzenet(szk::magy_illesztes_uj_sorai) + "\n";
  fejsor(s, "  ", e.oszlopok);
  // Each sub-schema's row holds "0" on its own columns, and a "0" never
  // changes: their join is the row of "0"s, which a lossy tableau lacks.
  sor(s, "  ", e.oszlopok, [](int) { return 0; });
  for (const auto& t : il.talalt) sor(s, "  ", e.oszlopok, [&](int c) { return t[static_cast<std::size_t>(c)]; });
  if (il.tobb)
    s += uzenet(szk::magy_meg_tobb_uj_sor) + "\n";
  else if (il.megallt)
    s += uzenet(szk::magy_illesztes_megallt, {{"korlat", illesztes_korlat}}) + "\n";
}

// ELLENPELDA, its projections and the new rows of their join, appended to s
// with room for utana bytes more.
void ellenpelda(hosszu_szoveg& s, const std::vector<std::vector<int>>& semak, std::size_t utana) {
  halasztott_beir();  // the last printout may have left columns of "0" unwritten
  ellenpelda_adatai e;
  e.oszlopok = elemei(mind(ymax));
  sorhalmaz h;
  h.kezd(static_cast<std::size_t>(xmax), e.oszlopok);
  for (int r = 1; r < xmax; ++r)
    if (h.betesz(r)) e.sorok.push_back(r);
  vetuletek_t vetuletek(semak, e.sorok);
  illeszto il{semak, vetuletek, h, std::vector<int>(static_cast<std::size_t>(ymax), -1), {},
              std::vector<std::vector<int>>(semak.size()), 0, false, false};
  il.t[0] = 0;
  il.keres(0);

  szamlalo n;
  ellenpelda_ir(n, e, semak, vetuletek, il);
  const std::size_t eleje = s.size();
  s.reserve(eleje + n.n + hely + utana);
  s.resize(eleje + n.n + hely);
  iro w{&s[eleje]};
  ellenpelda_ir(w, e, semak, vetuletek, il);
  s.resize(eleje + n.n);
}

// The columns of b that a lacks, as "A,B".
std::string hianyzo(const halmaz& a, const std::vector<int>& b) {
  std::vector<int> v;
  for (int c : b)
    if (!van(a, c)) v.push_back(c);
  return nevsor(v, ",");
}

// ELVESZO FUGGOSEG: the closure grown through the sub-schemas, stopping short,
// and two rows that agree exactly on it: legal in every sub-schema, broken in
// their join.
void elveszo(hosszu_szoveg& s, const fuggoseg& d, lezaro& lez, const std::vector<std::vector<int>>& semak) {
  const int n = ymax;
  const std::vector<int> x = kulonbozo(d.bal), y = kulonbozo(d.jobb);
  std::vector<vetulet_lepes> lepesek;
  const halmaz z = vetuleteken_at(n, lez, semak, halmazzal(n, x), nullptr, &lepesek);
  const std::vector<int> zk = elemei(z);
  s += uzenet(szk::magy_elveszo, {{"fuggoseg", fuggoseg_szoveg(d)}}) + "\n";
  s += uzenet(szk::magy_vetuleteken_at, {{"x", halmaz_szoveg(x)}});
  for (std::size_t i = 0; i < lepesek.size(); ++i)
    s += (i ? ", " : "") + uzenet(szk::magy_reszsema_ad, {{"n", lepesek[i].reszsema + 1}, {"uj", nevsor(lepesek[i].uj, ",")}});
  if (lepesek.empty()) s += "-";
  s += uzenet(szk::magy_lezaras_hianyzik, {{"z", halmaz_szoveg(zk)}, {"hianyzik", hianyzo(z, y)}}) + "\n";

  const std::vector<int> oszlopok = elemei(mind(n));
  // Symbol 0 ("a") where the rows agree, symbols 1 and 2 elsewhere.
  auto ertek = [&](int sorszam) { return [&z, sorszam](int c) { return van(z, c) ? 0 : sorszam; }; };
  s += uzenet(szk::magy_ket_sor, {{"z", halmaz_szoveg(zk)}}) + "\n";
  fejsor(s, "    ", oszlopok);
  sor(s, "    ", oszlopok, ertek(1));
  sor(s, "    ", oszlopok, ertek(2));
  for (std::size_t i = 0; i < semak.size() && i < vetulet_korlat; ++i) {
    s += "  " + uzenet(szk::magy_vetulet, {{"n", i + 1}}) + "\n";
    fejsor(s, "    ", semak[i]);
    sor(s, "    ", semak[i], ertek(1));
    // Inside Z the two rows' projections are one row.
    if (!std::all_of(semak[i].begin(), semak[i].end(), [&](int c) { return van(z, c); }))
      sor(s, "    ", semak[i], ertek(2));
  }
  if (semak.size() > vetulet_korlat) s += elmaradt_vetuletek(semak.size());
  std::vector<int> elter;
  for (int c : y)
    if (!van(z, c)) elter.push_back(c);
  s += uzenet(szk::magy_illesztes_mindket, {{"x", nevsor(x, ",")}, {"elter", nevsor(elter, ",")}}) + "\n";
}

// KULCSOK LEVEZETESE: each key's closure step by step, then for each of its
// columns the closure without it, which falls short of the schema.
void kulcsok_levezetese(std::string& s, const std::vector<fuggoseg>& fuggosegek, lezaro& lez,
                        const kulcsok_eredmeny& k) {
  const int n = ymax;
  const halmaz u = mind(n);
  const std::vector<int> minden = elemei(u);
  s += uzenet(szk::magy_kulcsok_levezetese) + "\n";
  std::vector<lezaro::lepes> lepesek;
  for (std::size_t i = 0; i < k.kulcsok.size() && i < levezetett_kulcsok; ++i) {
    const std::vector<int>& kulcs = k.kulcsok[i];
    const halmaz z = lez.lepesekkel(halmazzal(n, kulcs), lepesek);
    s += "  " + halmaz_szoveg(kulcs) + "+: ";
    for (std::size_t j = 0; j < lepesek.size(); ++j)
      s += (j ? ", " : "") + uzenet(szk::magy_ad, {{"fuggoseg", fuggoseg_szoveg(fuggosegek[static_cast<std::size_t>(lepesek[j].fuggoseg)])},
                                                   {"uj", nevsor(lepesek[j].uj, ",")}});
    if (lepesek.empty()) s += "-";
    s += " = " + halmaz_szoveg(elemei(z)) + "\n";
    for (int c : kulcs) {
      std::vector<int> resz;
      for (int e : kulcs)
        if (e != c) resz.push_back(e);
      const halmaz r = lez(halmazzal(n, resz));
      s += uzenet(szk::magy_nelkul, {{"a", nev_szoveg(c)},
                                     {"resz", halmaz_szoveg(resz)},
                                     {"z", halmaz_szoveg(elemei(r))},
                                     {"hianyzik", hianyzo(r, minden)}}) +
           "\n";
    }
  }
  if (k.kulcsok.size() > levezetett_kulcsok)
    s += uzenet(szk::magy_tobbi_kulcs, {{"korlat", levezetett_kulcsok}}) + "\n";
}

std::string kulcslista(const std::vector<std::vector<int>>& kulcsok) {
  std::string s;
  for (std::size_t i = 0; i < kulcsok.size(); ++i) s += (i ? ", " : "") + halmaz_szoveg(kulcsok[i]);
  return s;
}

// NORMALFORMAK LEVEZETESE: for each sub-schema that misses BCNF, why the
// violating dependency of its first missed form violates it.
void normalformak(std::string& s, const elemzes_adatok& adatok) {
  s += uzenet(szk::magy_normalformak) + "\n";
  bool volt = false;
  static const char* const nevek[] = {"", "1NF", "2NF", "3NF", "BCNF"};
  for (std::size_t i = 0; i < adatok.normalformak.size(); ++i) {
    const normalforma& nf = adatok.normalformak[i];
    if (nf.negyes == 0) {
      // The 4NF test's own derivation: the chase of two rows that agree on X alone.
      volt = true;
      std::vector<int> xw = nf.x4;
      xw.insert(xw.end(), nf.w4.begin(), nf.w4.end());
      std::sort(xw.begin(), xw.end());
      s += uzenet(szk::negyes_levezetes, {{"n", i + 1},
                                          {"sema", halmaz_szoveg(adatok.reszsemak[i])},
                                          {"x", nevsor(nf.x4, ",")},
                                          {"w", nevsor(nf.w4, ",")},
                                          {"xw", nevsor(xw, ",")}});
      continue;
    }
    if (nf.szint == 0 || nf.szint == 4) continue;
    volt = true;
    const std::string x = halmaz_szoveg(nf.x), a = nev_szoveg(nf.a);
    s += uzenet(szk::magy_nem_nf, {{"n", i + 1},
                                   {"sema", halmaz_szoveg(adatok.reszsemak[i])},
                                   {"nf", nevek[nf.szint + 1]},
                                   {"fuggoseg", nevsor(nf.x, ",") + "->" + a}}) +
         "\n";
    if (nf.szint == 1)
      s += uzenet(szk::magy_kulcs_resze, {{"x", x}, {"kulcs", halmaz_szoveg(nf.kulcs)}, {"a", a}}) + "\n";
    else
      s += uzenet(szk::magy_nem_szuperkulcs, {{"x", x}, {"z", halmaz_szoveg(nf.x_lezaras)}}) + "\n";
    if (nf.szint <= 2) s += uzenet(szk::magy_nem_elsodleges, {{"a", a}}) + "\n";
    if (nf.szint == 2)
      s += uzenet(szk::magy_atmeneti,
                  {{"a", a}, {"lanc", halmaz_szoveg(nf.kulcsok.front()) + "->" + nevsor(nf.x, ",") + "->" + a}}) +
           "\n";
    s += uzenet(szk::magy_reszsema_kulcsai, {{"kulcsok", kulcslista(nf.kulcsok)}});
    if (nf.kulcsok_szama > nf.kulcsok.size())
      s += uzenet(szk::magy_meg_kulcs, {{"n", nf.kulcsok_szama - nf.kulcsok.size()}});
    s += "\n";
  }
  if (!volt) s += "  -\n";
}

// The FDs that only the MVDs and FDs together give, each with why: the
// coalescence of a given MVD (or of its complement) with a given FD, where one
// step shows it; else the two-row chase, which --kovetkezik prints.
void kovetkezo_fuggosegek(std::string& s, const std::vector<fuggoseg>& minden, const std::vector<fuggoseg>& fuggosegek) {
  const std::size_t adott = static_cast<std::size_t>(std::count_if(minden.begin(), minden.end(), [](const fuggoseg& d) { return !d.tobb; }));
  if (fuggosegek.size() <= adott) return;
  s += uzenet(szk::magy_dplusz_cim) + "\n";
  const int n = ymax;
  for (std::size_t i = adott; i < fuggosegek.size(); ++i)
    for (int a : fuggosegek[i].jobb) {
      const fuggoseg d{fuggosegek[i].bal, {a}, false};
      const halmaz x = halmazzal(n, d.bal);
      std::string sor;
      for (const fuggoseg& m : minden) {
        if (!m.tobb || halmazzal(n, m.bal) != x || !sor.empty()) continue;
        // X->>Y, and its complement X->>R-X-Y: the side that holds a.
        halmaz y = halmazzal(n, m.jobb), kieg = mind(n);
        for (std::size_t w = 0; w < y.size(); ++w) {
          y[w] &= ~x[w];
          kieg[w] &= ~(x[w] | y[w]);
        }
        const bool kiegeszito = !van(y, a);
        const halmaz& oldal = kiegeszito ? kieg : y;
        if (!van(oldal, a)) continue;
        for (const fuggoseg& f : minden) {
          if (f.tobb || std::find(f.jobb.begin(), f.jobb.end(), a) == f.jobb.end()) continue;
          const halmaz z = halmazzal(n, f.bal);
          bool kozos = false;
          for (std::size_t w = 0; w < z.size(); ++w) kozos = kozos || (z[w] & oldal[w]) != 0;
          if (kozos) continue;
          const fuggoseg masik{kulonbozo(m.bal), elemei(oldal), true};
          sor = uzenet(kiegeszito ? szk::magy_dplusz_kiegeszito : szk::magy_dplusz_osszevonas,
                       {{"fuggoseg", fuggoseg_szoveg(d)}, {"mvd", fuggoseg_szoveg(m)}, {"kieg", fuggoseg_szoveg(masik)},
                        {"fd", fuggoseg_szoveg(f)}, {"z", nevsor(kulonbozo(f.bal), ",")}, {"y", nevsor(elemei(oldal), ",")}});
          break;
        }
      }
      if (sor.empty()) sor = uzenet(szk::magy_dplusz_lanc, {{"fuggoseg", fuggoseg_szoveg(d)}});
      s += sor + "\n";
    }
}

}  // namespace

void magyarazat(hosszu_szoveg& s, const std::vector<fuggoseg>& mind_fuggoseg, bool vesztesegmentes,
                const elemzes_adatok& adatok) {
  // The facts of functional dependencies were decided on these: those
  // written, then (with MVDs) those D+ adds.
  const std::vector<fuggoseg>& fuggosegek = adatok.fuggosegek;
  ertekek_keszit();
  // The counterexample's text is made once, in room for the whole: the
  // keys' and the normal forms' are made before it, and the lost
  // dependencies' examples (a line or three per sub-schema each) are
  // reckoned at most this long.
  std::size_t sor_hossz = 8, reszek = 0;
  for (int c = 1; c < ymax; ++c) sor_hossz += std::max<std::size_t>(fejlec[static_cast<std::size_t>(c)].size(), 2) + 2;
  for (std::size_t i = 0; i < adatok.reszsemak.size() && i < vetulet_korlat; ++i) {
    reszek += 40;
    for (int c : adatok.reszsemak[i]) reszek += 3 * (std::max<std::size_t>(fejlec[static_cast<std::size_t>(c)].size(), 2) + 2);
  }
  reszek += 80;  // the line that counts the rest
  std::size_t becsles = 0;
  for (std::size_t i = 0; i < fuggosegek.size(); ++i)
    if (!adatok.megorzott[i])
      becsles += 2 * reszek + 8 * sor_hossz + 300 + 2 * fuggoseg_szoveg(fuggosegek[i]).size();
  lezaro lez(ymax, fuggosegek);
  std::string tobbi;
  kulcsok_levezetese(tobbi, fuggosegek, lez, adatok.kulcsok);
  normalformak(tobbi, adatok);
  kovetkezo_fuggosegek(tobbi, mind_fuggoseg, fuggosegek);
  if (!vesztesegmentes)
    ellenpelda(s, adatok.reszsemak, becsles + tobbi.size());
  else
    s.reserve(s.size() + becsles + tobbi.size());
  for (std::size_t i = 0; i < fuggosegek.size(); ++i)
    if (!adatok.megorzott[i]) elveszo(s, fuggosegek[i], lez, adatok.reszsemak);
  s += tobbi;
  std::vector<std::string>().swap(ertekek);
  std::vector<rekesz>().swap(rekeszek);
  std::vector<unsigned char>().swap(hosszak);
}
