// The lossless-join test by the tableau method (the chase). Every data row of the
// tableau stands for one sub-schema: "0" marks an attribute the row is known to
// agree on with the tuple being joined, a row number marks an unknown value. Each
// functional dependency X->Y equates the Y symbols of rows that agree on X; each
// multivalued dependency X->>Y adds rows: for two rows that agree on X, the row
// with the first one's X and Y and the second one's other columns, when the
// tableau lacks it. The decomposition is lossless exactly when some row becomes
// all "0".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "algebra.h"
#include "csv.h"
#include "fajl.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

std::string fajlsor(long sorszam) {
  return uzenet(szk::fut_fajlsor, {{"fajl", idez(input, false)}, {"sor", sorszam}});
}

void listaz(const fuggoseg& d) {
  for (int c : d.bal) ki(std::to_string(c) + "; ");
  ki(d.tobb ? " =>> " : " => ");
  for (int c : d.jobb) ki(std::to_string(c) + "; ");
  ki("\n");
}

// The web page marks the lines that a refusal names, each once.
void hibas_sor(long sorszam) {
  if (naplo != nullptr && (naplo->hibas_sorok.empty() || naplo->hibas_sorok.back() != sorszam))
    naplo->hibas_sorok.push_back(sorszam);
}

std::string szokoz_nelkul(const std::string& s) {
  const std::size_t eleje = s.find_first_not_of(" \t"), vege = s.find_last_not_of(" \t");
  return eleje == std::string::npos ? std::string() : s.substr(eleje, vege - eleje + 1);
}

// Why a name is not found when blanks are the cause ("A, B, C" names " B"),
// naming the schema line that holds the name with blanks; "" otherwise.
std::string szokoz_ok(const std::string& nev) {
  const std::string tiszta = szokoz_nelkul(nev);
  if (tiszta.empty()) return "";
  for (int c = 1; c < ymax; ++c) {
    const std::string& h = fejlec[static_cast<std::size_t>(c)];
    if (h == nev || szokoz_nelkul(h) != tiszta) continue;
    if (h != tiszta) {
      int r = 1;  // the first sub-schema that names it: schema line r is line r of the file
      while (r < xmax - 1 && cella(r, c) != 0) ++r;
      hibas_sor(r);
      return uzenet(szk::fut_szokozzel, {{"sor", r}, {"nev", idez(h)}});
    }
    return uzenet(szk::fut_szokoz_nelkul, {{"nev", idez(h)}});
  }
  return "";
}

}  // namespace

fuggoseg oszlopokkal(std::vector<std::string>& bal, std::vector<std::string>& jobb) {
  fuggoseg d;
  // X->>Y: the right side's first name starts with ">". A header name that
  // starts so keeps the line an X->Y, as it has always been read.
  if (!jobb.empty() && !jobb[0].empty() && jobb[0][0] == '>' && keres(jobb[0]) < 0) {
    d.tobb = true;
    jobb[0].erase(0, 1);
  }
  for (const std::string& nev : bal) d.bal.push_back(keres(nev));
  for (const std::string& nev : jobb) d.jobb.push_back(keres(nev));
  return d;
}

namespace {

// Reads the dependency section from f and, with listaval, lists each
// dependency. An unusable section leaves one message line per fault in hiba.
void beolvas(std::vector<fuggoseg>& fuggosegek, std::string& hiba, bool listaval = true) {
  if (listaval) ki(atirat_szoveg(szk::fuggosegek_fejlec) + "\n");
  // The schema lines and the empty line after them come first in the file.
  long sorszam = xmax;
  std::vector<std::string> bal, jobb;
  while (!f.eof() && !f.fail()) {
    if (!std::getline(f, str) || str.empty()) break;
    ++sorszam;
    if (!elemez(str, bal, jobb)) {
      hibas_sor(sorszam);
      hiba = fajlsor(sorszam) + uzenet(szk::fut_nincs_nyil, {{"sor", idez(str)}}) + "\n";
      return;
    }
    fuggoseg d = oszlopokkal(bal, jobb);
    for (auto* oldal : {&bal, &jobb})
      for (const std::string& nev : *oldal)
        if (keres(nev) < 0) {
          hibas_sor(sorszam);
          hiba += fajlsor(sorszam) + uzenet(szk::fut_nem_attributum, {{"nev", idez(nev)}, {"ok", szokoz_ok(nev)}}) + "\n";
        }
    if (listaval) listaz(d);
    fuggosegek.push_back(std::move(d));
  }
  if (listaval) ki("\n");
}

// For each column, the rows holding each symbol, as a ring: a replacement
// visits only the rows it changes, not the whole column. The ring of symbol s
// always passes through row s: a data row starts with its own number, and a
// symbol leaves a column only by a replacement that takes all of it. Row 0,
// all "0", carries the ring of "0". A column's rings are made when the chase
// first needs them: one that only ever turns all "0" at once never does, and
// in a tall tableau with a key in every sub-schema that is every column.
nagy_tomb<int> kov;  // kov[c * xmax + r]: the next row with the same symbol as row r
std::vector<char> gyuruzve;  // column c's rings are in kov
// How many data rows of each column hold "0": when all do, the column groups
// every row as one.
std::vector<int> nullak;

std::size_t cim(int c, int r) {
  return static_cast<std::size_t>(c) * static_cast<std::size_t>(xmax) + static_cast<std::size_t>(r);
}

void listak() {
  kov.clear();
  gyuruzve.assign(static_cast<std::size_t>(ymax), 0);
  nullak.assign(static_cast<std::size_t>(ymax), 0);
  for (int r = 1; r < xmax; ++r) {
    const int* const sor = &cella(r, 0);
    for (std::size_t c = 1; c < static_cast<std::size_t>(ymax); ++c) nullak[c] += sor[c] == 0;
  }
}

// Whether a multivalued dependency has added rows: their cells hold other
// rows' symbols, and a column's rings are made from what it holds.
bool sorokkal = false;
std::vector<int> gyuru_eleje, gyuru_vege;  // per symbol, while a column's rings are made

void gyuruz(int c) {
  if (gyuruzve[static_cast<std::size_t>(c)]) return;
  gyuruzve[static_cast<std::size_t>(c)] = 1;
  if (kov.empty()) kov.resize(static_cast<std::size_t>(xmax) * static_cast<std::size_t>(ymax));
  int* const gyuru = &kov[cim(c, 0)];
  if (sorokkal) {
    // Row 0 (all "0") opens the ring of "0"; the ring of symbol s passes
    // through row s, which holds it while any row does.
    gyuru_eleje.assign(rang.size(), -1);
    gyuru_vege.assign(rang.size(), -1);
    for (int r = 0; r < xmax; ++r) {
      const std::size_t s = static_cast<std::size_t>(cella(r, c));
      if (gyuru_vege[s] < 0) gyuru_eleje[s] = r;
      else gyuru[gyuru_vege[s]] = r;
      gyuru_vege[s] = r;
    }
    for (std::size_t s = 0; s < rang.size(); ++s)
      if (gyuru_vege[s] >= 0) gyuru[gyuru_vege[s]] = gyuru_eleje[s];
    return;
  }
  int nullas = 0;  // the last row with "0" so far
  for (int r = 1; r < xmax; ++r) {
    // Without a branch: which cells hold "0" follows no pattern.
    const bool nulla = cella(r, c) == 0;
    gyuru[r] = r;  // its own symbol: a ring of one row
    gyuru[nulla ? nullas : r] = r;  // "0": the row after the last one
    nullas = nulla ? r : nullas;
  }
  gyuru[nullas] = 0;
}

// Replaces symbol s (not "0") by m in every data row of column c.
void csere(int c, int s, int m) {
  int r = s, n = 0;
  do {
    if (naplo != nullptr) naplo->valtozasok.insert(naplo->valtozasok.end(), {r, c, s, m});
    cella(r, c) = m;
    sor_valtozott(r);
    r = kov[cim(c, r)];
    ++n;
  } while (r != s);
  std::swap(kov[cim(c, s)], kov[cim(c, m)]);  // the two rings become one
  if (m == 0) nullak[static_cast<std::size_t>(c)] += n;
}

// The step viewer: a group's rows before its changes, each once, ascending;
// a group of every data row is kept as none. sorai as in egysegesit.
template <class Sorai>
void csoport_feljegyez(const Sorai& sorai) {
  if (naplo == nullptr || !naplo->csoportokkal) return;
  std::vector<int>& v = naplo->csoportsorok;
  const std::size_t eleje = v.size();
  sorai([&](int r) {
    v.push_back(r);
    return true;
  });
  if (v.size() - eleje == static_cast<std::size_t>(xmax - 1)) v.resize(eleje);
  std::sort(v.begin() + static_cast<std::ptrdiff_t>(eleje), v.end());
  naplo->csoportvegek.push_back(static_cast<unsigned>(v.size()));
}

// The step viewer: the changes so far belong to the groups recorded so far.
void csoport_vege() {
  if (naplo == nullptr || !naplo->csoportokkal) return;
  naplo->csoportvaltozasok.push_back(static_cast<unsigned>(naplo->valtozasok.size() / 4));
}

// One group of every row: column c becomes "0" in every row. Its least
// symbol is always "0": each column holds "0" in the row of every sub-schema
// that names it, and a "0" is never replaced. Row by row, without a walk
// along the rings or a replacement per symbol: a key in every sub-schema, or
// a column the chase has made all "0", groups the whole tableau, and in a
// tall one that is nearly every step. The column's rings go stale, and are
// never read again: a column of "0"s stays so, and groups every row.
bool mindet_nullaz(int c) {
  const int valtozik = xmax - 1 - nullak[static_cast<std::size_t>(c)];  // rows
  if (valtozik == 0) return false;
  nullak[static_cast<std::size_t>(c)] = xmax - 1;
  halasztott_nullak.push_back(c);
  halasztott_sorok += valtozik;
  // Left to the printout only when it will make every line: when most rows
  // change, and no step viewer wants the changes one by one.
  if (naplo != nullptr || ki_hibas_e() || 2 * static_cast<long long>(valtozik) <= xmax - 1) halasztott_beir();
  return true;
}

// The groups of one step: rows that agree on every column of bal, found by
// hashing their symbols into an open-addressing table that is never cleared
// (each step has a stamp of its own). Groups are numbered in order of their
// first row; each group's rows are linked in ascending order.
struct csoportok {
  nagy_tomb<int> elso;    // the first row of each group
  nagy_tomb<int> utolso;  // its last row so far
  nagy_tomb<int> lanc;    // the next group with the same hash, or -1
  nagy_tomb<int> tovabb;  // the next row of the same group, or 0
  nagy_tomb<std::uint64_t> hash;  // each row's hash
  struct rekesz {
    std::uint64_t hash;
    int csoport;
    unsigned belyeg;
  };
  nagy_tomb<rekesz> tabla;
  unsigned belyeg = 0;
};
csoportok cs;

bool egyezik(int r, int s, const std::vector<int>& bal) {
  for (int c : bal)
    if (cella(r, c) != cella(s, c)) return false;
  return true;
}

// The group of row r: an existing one whose first row agrees with it, or a new one.
int csoportja(int r, const std::vector<int>& bal) {
  const std::uint64_t h = cs.hash[r];
  const std::size_t maszk = cs.tabla.size() - 1;
  std::size_t i = static_cast<std::size_t>(h) & maszk;
  while (cs.tabla[i].belyeg == cs.belyeg && cs.tabla[i].hash != h) i = (i + 1) & maszk;
  const int uj = static_cast<int>(cs.elso.size());
  if (cs.tabla[i].belyeg != cs.belyeg) {
    cs.tabla[i] = {h, uj, cs.belyeg};
  } else {
    // Equal hashes need not mean equal symbols: follow the chain.
    int g = cs.tabla[i].csoport;
    for (;;) {
      if (egyezik(cs.elso[g], r, bal)) {
        cs.tovabb[cs.utolso[g]] = r;
        cs.utolso[g] = r;
        return g;
      }
      if (cs.lanc[g] < 0) break;
      g = cs.lanc[g];
    }
    cs.lanc[g] = uj;
  }
  cs.elso.push_back(r);
  cs.utolso.push_back(r);
  cs.lanc.push_back(-1);
  return uj;
}

void csoportosit(const std::vector<int>& bal) {
  const int n = xmax - 1;
  if (cs.tabla.size() < 2 * static_cast<std::size_t>(xmax)) {
    std::size_t meret = 16;
    while (meret < 2 * static_cast<std::size_t>(xmax)) meret *= 2;
    cs.tabla.assign(meret, {0, 0, 0});
    cs.belyeg = 0;
  }
  if (++cs.belyeg == 0) {  // the stamp wrapped: forget every old entry
    for (auto& e : cs.tabla) e.belyeg = 0;
    cs.belyeg = 1;
  }
  cs.elso.clear();
  cs.utolso.clear();
  cs.lanc.clear();
  cs.tovabb.assign(static_cast<std::size_t>(xmax), 0);
  cs.hash.resize(static_cast<std::size_t>(xmax));
  for (int r = 1; r <= n; ++r) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int c : bal) {
      h = (h ^ static_cast<std::uint64_t>(cella(r, c))) * 0xFF51AFD7ED558CCDull;
      h ^= h >> 32;
    }
    cs.hash[r] = h;
  }
  for (int r = 1; r <= n; ++r) csoportja(r, bal);
}

// Makes the rows of one group agree on every column of jobb: each symbol
// they hold there is replaced by their least one, throughout the column.
// sorai(f) calls f on the rows of the group while f returns true; elso is one
// of them.
template <class Sorai>
bool egysegesit(int elso, const Sorai& sorai, const std::vector<int>& jobb) {
  bool valtozott = false;
  for (int c : jobb) {
    gyuruz(c);
    // Byte-wise order: "0" is the least, and "10" comes before "2". Nothing
    // comes before "0", so the search ends at the first one.
    int m = cella(elso, c);
    sorai([&](int r) {
      if (rang[cella(r, c)] < rang[m]) m = cella(r, c);
      return m != 0;
    });
    sorai([&](int r) {
      const int s = cella(r, c);
      if (s != m) {
        csere(c, s, m);
        valtozott = true;
      }
      return true;
    });
  }
  return valtozott;
}

// The next data row after r in its ring in column c: the ring of "0" passes
// through row 0, which is not one.
int utana(int c, int r) {
  const int q = kov[cim(c, r)];
  return q != 0 ? q : kov[cim(c, 0)];
}

// The symbols of a column whose group the step has already met.
nagy_tomb<unsigned> latott;
unsigned lepesbelyeg = 0;

// X->Y where X is one column that Y does not name: the rows that agree on X
// are the ring of one of its symbols, and the step leaves that column as it
// is, so no grouping is needed. Groups are taken in order of their first row.
bool alkalmaz_gyurukkel(int x, const std::vector<int>& jobb) {
  if (nullak[static_cast<std::size_t>(x)] == xmax - 1) {
    // Every row is one group, listed as none; a single row is no group.
    const bool csoport = xmax > 2;
    if (csoport) csoport_feljegyez([](auto) {});
    bool valtozott = false;
    for (int c : jobb)
      if (mindet_nullaz(c)) valtozott = true;
    if (csoport) csoport_vege();
    return valtozott;
  }
  gyuruz(x);
  latott.resize(static_cast<std::size_t>(xmax), 0u);
  if (++lepesbelyeg == 0) {  // the stamp wrapped: forget every old one
    std::fill(latott.begin(), latott.end(), 0u);
    lepesbelyeg = 1;
  }
  bool valtozott = false;
  // The walk stops once every row has been in a group it met: often the
  // first group is the whole tableau.
  int maradt = xmax - 1;
  for (int r = 1; r < xmax && maradt > 0; ++r) {
    const int s = cella(r, x);
    if (latott[static_cast<std::size_t>(s)] == lepesbelyeg) continue;
    latott[static_cast<std::size_t>(s)] = lepesbelyeg;
    const int elso = s != 0 ? s : utana(x, 0);
    if (utana(x, elso) == elso) {  // a group of one row
      --maradt;
      continue;
    }
    int meret = 0;  // the group's rows, as the last whole walk counted them
    auto sorai = [&](auto f) {
      int q = elso, n = 0;
      do {
        if (!f(q)) return;
        ++n;
        q = utana(x, q);
      } while (q != elso);
      meret = n;
    };
    csoport_feljegyez(sorai);
    if (egysegesit(elso, sorai, jobb)) valtozott = true;
    csoport_vege();
    maradt -= meret;
  }
  return valtozott;
}

// Applies X->Y once: groups the rows that agree on X (all groups from the
// tableau as it stands before the step), then in each group replaces every
// symbol of a Y column by the group's least one, throughout the column.
bool alkalmaz(const fuggoseg& d) {
  // A column of all "0"s groups every row, and alkalmaz_gyurukkel then makes
  // each Y column all "0": its least symbol, where a sub-schema names it. The
  // tableau of an implication test (--kovetkezik) may have a column no row
  // holds "0" in; that step goes the general way.
  const auto nullas = [](int c) { return nullak[static_cast<std::size_t>(c)] > 0; };
  if (d.bal.size() == 1 && std::find(d.jobb.begin(), d.jobb.end(), d.bal[0]) == d.jobb.end() &&
      (nullak[static_cast<std::size_t>(d.bal[0])] != xmax - 1 || std::all_of(d.jobb.begin(), d.jobb.end(), nullas)))
    return alkalmaz_gyurukkel(d.bal[0], d.jobb);
  csoportosit(d.bal);
  bool valtozott = false;
  for (std::size_t g = 0; g < cs.elso.size(); ++g) {
    const int elso = cs.elso[g];
    if (cs.tovabb[elso] == 0) continue;  // a group of one row
    auto sorai = [&](auto f) {
      for (int r = elso; r != 0; r = cs.tovabb[r])
        if (!f(r)) return;
    };
    csoport_feljegyez(sorai);
    if (egysegesit(elso, sorai, d.jobb)) valtozott = true;
    csoport_vege();
  }
  return valtozott;
}

// Rows found by their cells in the attribute columns: the rows of the
// tableau (a number r > 0) and the rows a step is adding (-1 - k, the k-th
// of them), in an open-addressing table of one step.
class sortar {
 public:
  void kezd(std::size_t sorok) {
    std::size_t m = 16;
    while (m < 2 * sorok) m *= 2;
    helyek.assign(m, 0);
    maszk = m - 1;
  }
  // The slot of a row with these cells: one that holds it, or an empty one.
  int& hely(const int* cellak) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int c = 1; c < ymax; ++c) {
      h = (h ^ static_cast<std::uint64_t>(cellak[c])) * 0xFF51AFD7ED558CCDull;
      h ^= h >> 32;
    }
    for (std::size_t i = static_cast<std::size_t>(h) & maszk;; i = (i + 1) & maszk) {
      int& e = helyek[i];
      if (e == 0 || std::equal(cellak + 1, cellak + ymax, sora(e) + 1)) return e;
    }
  }
  std::vector<int> uj;  // the rows being added, each ymax cells (column 0 unused)
  const int* sora(int e) const {
    return e > 0 ? &cella(e, 0) : &uj[static_cast<std::size_t>(-1 - e) * static_cast<std::size_t>(ymax)];
  }

 private:
  std::vector<int> helyek;
  std::size_t maszk = 0;
};
sortar tar;

// The distinct values of a group's rows on some columns, each by the first
// row that has it, in order of those rows.
std::vector<int> vetulet(int elso, const std::vector<int>& oszlopok) {
  std::vector<int> kepviselok;
  std::unordered_map<std::uint64_t, std::vector<int>> latott_ertekek;
  for (int r = elso; r != 0; r = cs.tovabb[r]) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int c : oszlopok) {
      h = (h ^ static_cast<std::uint64_t>(cella(r, c))) * 0xFF51AFD7ED558CCDull;
      h ^= h >> 32;
    }
    std::vector<int>& azonosak = latott_ertekek[h];
    const bool volt = std::any_of(azonosak.begin(), azonosak.end(), [&](int q) { return egyezik(q, r, oszlopok); });
    if (volt) continue;
    azonosak.push_back(r);
    kepviselok.push_back(r);
  }
  return kepviselok;
}

// A row a multivalued dependency added in this step, for its line in the transcript.
struct hozzaadott {
  int sor, elso, masodik;
};
std::vector<hozzaadott> lepes_sorai;

// Among the rows X->>Y would add, one all "0": the first row (in the rule's
// order) whose X and Y columns are all "0", joined with the first whose other
// columns are, within one group of rows that agree on X (X is all "0" in
// both). Added as the step's one row; false when there is none.
bool dontes_sora(const std::vector<int>& x, const std::vector<int>& elol, const std::vector<int>& tobbi) {
  auto mind_nulla = [](int r, const std::vector<int>& oszlopok) {
    return std::all_of(oszlopok.begin(), oszlopok.end(), [r](int c) { return cella(r, c) == 0; });
  };
  int p = 0, q = 0;
  for (int r = 1; r < xmax && (p == 0 || q == 0); ++r) {
    if (p == 0 && mind_nulla(r, elol)) p = r;
    if (q == 0 && mind_nulla(r, x) && mind_nulla(r, tobbi)) q = r;
  }
  if (p == 0 || q == 0) return false;
  const std::size_t y = static_cast<std::size_t>(ymax);
  std::vector<int> cellak(y - 1, 0);
  lepes_sorai.push_back({xmax, p, q});
  if (naplo != nullptr) {
    naplo->uj_sorok.insert(naplo->uj_sorok.end(), {xmax, p, q});
    naplo->uj_cellak.insert(naplo->uj_cellak.end(), cellak.begin(), cellak.end());
  }
  sorok_hozzaad(cellak.data(), 1);
  sorokkal = true;
  listak();
  return true;
}

// Applies X->>Y once: in each group of rows that agree on X (as the tableau
// stands before the step), every combination of one row's X and Y columns
// with another row's other columns becomes a row, when the tableau lacks it.
// A group's rows with its distinct halves P and Q are all of P x Q then, so a
// step adds exactly |P| * |Q| minus the group's distinct rows: what would pass
// sor_korlat is refused before any row is made, with the message in hiba.
bool alkalmaz_tobb(const fuggoseg& d, long long lepes, std::string& hiba) {
  lepes_sorai.clear();
  halasztott_beir();  // the rule reads every cell
  std::vector<char> xy(static_cast<std::size_t>(ymax), 0);
  for (int c : d.bal) xy[static_cast<std::size_t>(c)] = 1;
  bool van_y = false;
  for (int c : d.jobb) {
    van_y = van_y || !xy[static_cast<std::size_t>(c)];
    xy[static_cast<std::size_t>(c)] = 1;
  }
  std::vector<int> elol, tobbi;  // X and Y; the rest
  for (int c = 1; c < ymax; ++c) (xy[static_cast<std::size_t>(c)] ? elol : tobbi).push_back(c);

  // The step viewer shows the rows that agree on X, as for X->Y, even when
  // the step can add nothing.
  csoportosit(d.bal);
  for (std::size_t g = 0; g < cs.elso.size(); ++g) {
    const int elso = cs.elso[g];
    if (cs.tovabb[elso] == 0) continue;
    csoport_feljegyez([&](auto f) {
      for (int r = elso; r != 0; r = cs.tovabb[r])
        if (!f(r)) return;
    });
    csoport_vege();
  }
  if (!van_y || tobbi.empty()) return false;  // a trivial X->>Y adds nothing

  const long long sorok = xmax - 1;
  tar.uj.clear();
  tar.kezd(static_cast<std::size_t>(sorok));
  for (int r = 1; r < xmax; ++r) {
    int& e = tar.hely(&cella(r, 0));
    if (e == 0) e = r;
  }
  struct terv {
    std::vector<int> p, q;
  };
  std::vector<terv> tervek;
  long long ujak = 0;
  for (std::size_t g = 0; g < cs.elso.size(); ++g) {
    const int elso = cs.elso[g];
    if (cs.tovabb[elso] == 0) continue;  // a group of one row
    terv t{vetulet(elso, elol), vetulet(elso, tobbi)};
    long long kulonbozo_sorok = 0;
    for (int r = elso; r != 0; r = cs.tovabb[r]) kulonbozo_sorok += tar.hely(&cella(r, 0)) == r;
    const long long szorzat = static_cast<long long>(t.p.size()) * static_cast<long long>(t.q.size());
    if (szorzat == kulonbozo_sorok) continue;
    ujak += szorzat - kulonbozo_sorok;
    if (sorok + ujak > sor_korlat) {
      // A step past the limit that would make a row all "0" decides the
      // test: that row alone is added (any row the rule gives may be), and
      // the chase ends with the verdict instead of a refusal.
      if (dontes_sora(d.bal, elol, tobbi)) return true;
      hiba = uzenet(szk::sor_korlat_tullepve, {{"fajl", idez(input, false)},
                                               {"fuggoseg", fuggoseg_szoveg(d)},
                                               {"lepes", lepes},
                                               {"uj", ujak},
                                               {"sorok", sorok},
                                               {"korlat", sor_korlat}}) +
             "\n";
      return false;
    }
    tervek.push_back(std::move(t));
  }
  if (tervek.empty()) return false;
  tar.kezd(static_cast<std::size_t>(sorok + ujak));
  for (int r = 1; r < xmax; ++r) {
    int& e = tar.hely(&cella(r, 0));
    if (e == 0) e = r;
  }
  // In order of the row that gives X and Y, then of the one that gives the
  // rest: as a walk over every pair of rows would meet them first.
  std::vector<std::pair<int, int>> parok;
  for (const terv& t : tervek)
    for (int p : t.p)
      for (int q : t.q) parok.emplace_back(p, q);
  std::sort(parok.begin(), parok.end());
  const std::size_t y = static_cast<std::size_t>(ymax);
  std::vector<int> sor(y);
  for (const auto& [p, q] : parok) {
    for (int c : elol) sor[static_cast<std::size_t>(c)] = cella(p, c);
    for (int c : tobbi) sor[static_cast<std::size_t>(c)] = cella(q, c);
    int& e = tar.hely(sor.data());
    if (e != 0) continue;
    const int k = static_cast<int>(tar.uj.size() / y);
    tar.uj.insert(tar.uj.end(), sor.begin(), sor.end());
    e = -1 - k;
    lepes_sorai.push_back({xmax + k, p, q});
  }
  const int db = static_cast<int>(lepes_sorai.size());
  std::vector<int> cellak;
  cellak.reserve(static_cast<std::size_t>(db) * (y - 1));
  for (int k = 0; k < db; ++k)
    cellak.insert(cellak.end(), tar.uj.begin() + static_cast<std::ptrdiff_t>(k * y + 1),
                  tar.uj.begin() + static_cast<std::ptrdiff_t>((k + 1) * y));
  if (naplo != nullptr) {
    for (const hozzaadott& h : lepes_sorai) naplo->uj_sorok.insert(naplo->uj_sorok.end(), {h.sor, h.elso, h.masodik});
    naplo->uj_cellak.insert(naplo->uj_cellak.end(), cellak.begin(), cellak.end());
  }
  sorok_hozzaad(cellak.data(), db);
  sorokkal = true;
  listak();  // the rings and the counts of "0" hold the new rows too
  return db > 0;
}

// The lines under an MVD step's tableau: each row it added, and where from.
void uj_sorok_kiir(const fuggoseg& d) {
  if (lepes_sorai.empty()) return;
  std::vector<char> xy(static_cast<std::size_t>(ymax), 0);
  for (int c : d.bal) xy[static_cast<std::size_t>(c)] = 1;
  for (int c : d.jobb) xy[static_cast<std::size_t>(c)] = 1;
  std::vector<int> elol, tobbi;
  for (int c = 1; c < ymax; ++c) (xy[static_cast<std::size_t>(c)] ? elol : tobbi).push_back(c);
  const std::string e = nevsor(elol, ","), t = nevsor(tobbi, ","), f = fuggoseg_szoveg(d);
  for (const hozzaadott& h : lepes_sorai)
    ki(atirat_szoveg(szk::uj_sor, {{"sor", h.sor}, {"t1", h.elso}, {"t2", h.masodik}, {"bal", e}, {"tobbi", t}, {"fuggoseg", f}}) +
       "\n");
}

// A side with each column once, in the order of first appearance: a repeated
// column changes nothing in the test, but would cost its work again each time.
std::vector<int> egyedi(const std::vector<int>& oldal, std::vector<char>& volt) {
  std::vector<int> v;
  for (int c : oldal)
    if (!volt[static_cast<std::size_t>(c)]) {
      volt[static_cast<std::size_t>(c)] = 1;
      v.push_back(c);
    }
  for (int c : v) volt[static_cast<std::size_t>(c)] = 0;
  return v;
}

// The step viewer: the end of a step. Its all-"0" row is looked for only when
// it changed something; groups are kept no more once they fill their share.
void lepes_naplo() {
  const bool csendes = naplo->valtozasok.size() / 4 == (naplo->lepesvegek.empty() ? 0 : naplo->lepesvegek.back());
  if (naplo->csoportokkal) {
    naplo->lepescsoportok.push_back(static_cast<unsigned>(naplo->csoportvegek.size()));
    naplo->csoportokkal = naplo->csoportsorok.size() < naplo->csoport_korlat;
  }
  naplo->nullasorok.push_back(csendes && lepes_sorai.empty() ? naplo->nullasorok.back() : nullas_sor());
  naplo->lepesvegek.push_back(static_cast<unsigned>(naplo->valtozasok.size() / 4));
  naplo->uj_sorvegek.push_back(static_cast<unsigned>(naplo->uj_sorok.size() / 3));
}

}  // namespace

int nullas_sor() {
  for (int r = 1; r < xmax; ++r) {
    int c = 1;
    while (c < ymax && cella(r, c) == 0) ++c;
    if (c == ymax) return r;
  }
  return 0;
}

bool elemez(const std::string& sor, std::vector<std::string>& bal,
            std::vector<std::string>& jobb) {
  bal.clear();
  jobb.clear();
  // The left side ends at "->"; a character is only known to belong to a name
  // once the next one is seen, so the walk looks one character back.
  std::string nev;
  std::size_t jobb_eleje = 0;
  for (std::size_t i = 1; i < sor.size(); ++i) {
    char c = sor[i - 1], d = sor[i];
    if (c == ',') {
      bal.push_back(std::move(nev));
      nev.clear();
    } else if (c == '-' && d == '>') {
      bal.push_back(std::move(nev));
      jobb_eleje = i + 1;
      break;
    } else {
      nev += c;
    }
  }
  if (jobb_eleje == 0) return false;

  // On the right, the character after a comma always starts the next name, even a
  // comma; one past the end of the line it is the string's terminating NUL.
  nev.clear();
  for (std::size_t i = jobb_eleje; i < sor.size(); ++i) {
    if (sor[i] == ',') {
      jobb.push_back(std::move(nev));
      nev.clear();
      ++i;
    }
    nev += sor.c_str()[i];
  }
  jobb.push_back(std::move(nev));
  return true;
}

bool fuggosegek_be(std::vector<fuggoseg>& fuggosegek, std::string& hiba) {
  fuggosegek.clear();
  beolvas(fuggosegek, hiba, false);
  return hiba.empty();
}

bool veszt_e(std::string& hiba, std::vector<fuggoseg>* olvasott, const std::vector<int>* cel) {
  std::vector<fuggoseg> fuggosegek;
  beolvas(fuggosegek, hiba);
  if (!hiba.empty()) return false;
  if (olvasott != nullptr) *olvasott = fuggosegek;
  if (naplo != nullptr && naplo->beolvasva != nullptr) naplo->beolvasva(fuggosegek.size());

  std::vector<char> volt(static_cast<std::size_t>(ymax), 0);
  for (fuggoseg& d : fuggosegek) {
    d.bal = egyedi(d.bal, volt);
    d.jobb = egyedi(d.jobb, volt);
  }
  sorokkal = false;
  listak();
  if (naplo != nullptr) naplo->nullasorok.push_back(nullas_sor());
  long long lepes = 0;  // numbers every application, across passes
  // Rows an MVD adds may grow without end before a pass is over: once a step
  // has decided, more rows would only risk the limit.
  const bool tobbes = std::any_of(fuggosegek.begin(), fuggosegek.end(), [](const fuggoseg& d) { return d.tobb; });
  auto eldolt = [&] {
    if (nullas_sor() != 0) return true;
    if (cel == nullptr) return false;
    for (int c : *cel)
      if (cella(1, c) != cella(2, c)) return false;
    return true;
  };
  for (;;) {
    bool valtozott = false;
    for (const fuggoseg& d : fuggosegek) {
      if (d.tobb ? alkalmaz_tobb(d, lepes, hiba) : alkalmaz(d)) valtozott = true;
      if (!hiba.empty()) return false;
      // No time spent on text for a console that is gone, or that is not wanted.
      if (!ki_hibas_e() && (naplo == nullptr || naplo->kepekkel)) {
        ki(atirat_szoveg(szk::lepes_utan, {{"n", lepes}}) + "\n");
        kiir();
        if (d.tobb) uj_sorok_kiir(d);
        ki("\n");
        ki_lepes_vege();
      } else {
        halasztott_beir();
      }
      if (naplo != nullptr) {
        lepes_naplo();
        if (naplo->lepes_kesz != nullptr) naplo->lepes_kesz(lepes);
      }
      ++lepes;
      if (tobbes && eldolt()) return nullas_sor() != 0;
    }
    // Only a whole pass ends the test, even if a row became all "0" midway.
    if (nullas_sor() != 0) return true;
    if (!valtozott) return false;
  }
}

std::string olvasatlan(std::vector<long>* sorok) {
  std::string s;
  if (xmax <= 1)
    s += uzenet(szk::fut_nincs_reszsema, {{"fajl", idez(input, false)}}) + "\n";
  std::string_view maradt = f_maradek();
  // The line after the empty line that ended the reading: the lines read
  // are those of the bytes before it.
  const std::size_t olvasva = tartalom.size() - maradt.size();
  long sorszam = static_cast<long>(std::count(tartalom.begin(), tartalom.begin() + static_cast<std::ptrdiff_t>(olvasva), '\n')) + 1;
  const long elso = sorszam;
  // An exercise's table (peldany_valasz.h) is read by the modes that ask for it.
  std::size_t csv_kezdet = 0;
  long csv_sor = 0;
  if (peldany_szakasz(maradt, csv_kezdet, csv_sor)) maradt = {};
  long db = 0;
  for (std::size_t i = 0; i < maradt.size(); ++sorszam) {
    std::size_t vege = maradt.find('\n', i);
    if (vege == std::string_view::npos) vege = maradt.size();
    if (vege > i) {
      ++db;
      if (sorok != nullptr) sorok->push_back(sorszam);
    }
    i = vege + 1;
  }
  if (db > 0)
    s += uzenet(szk::fut_kimaradt, {{"fajl", idez(input, false)}, {"elso", elso}, {"db", db}, {"ures", elso - 1}}) + "\n";
  return s;
}

void olvasatlan_jelez() {
  if (const std::string s = olvasatlan(); !s.empty()) uzen(s);
}
