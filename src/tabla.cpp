// The tableau of the lossless-join test: its shared state, the schema reader that
// builds it (feltolt), the lookup of an attribute's column (keres) and its
// printout (kiir).
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <new>
#include <unordered_map>

#include "szoveg.h"
#include "tabla.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

std::vector<std::string> fejlec;
nagy_tomb<int> tabla;
int xmax = 0;
int ymax = 0;
nagy_tomb<int> rang;
nagy_tomb<int> semaoszlopok;
nagy_tomb<std::size_t> semavegek;
std::string tartalom;
namespace {
bajtfolyam folyam;
}
std::istream f(&folyam);

void f_beallit(const std::string& s) {
  folyam.beallit(s, s.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0);
  f.clear();
}

std::string_view f_maradek() { return folyam.maradek(); }
std::string str;
std::string input;
std::string output;
lepesnaplo* naplo = nullptr;

// Memory per input byte at the peak of a run, as measured on the worst shapes
// (one name of the whole file; a line of many short names): the input, its
// line, the names, their index and the printed header.
constexpr std::size_t bemenet_szorzo = 8;

std::size_t memoria() {
#ifdef _WIN32
  return 0;  // Windows commits what it gives: a failed allocation is reported in time
#else
  std::size_t m = 0;
  const long lapok = sysconf(_SC_PHYS_PAGES), lap = sysconf(_SC_PAGESIZE);
  if (lapok > 0 && lap > 0) m = static_cast<std::size_t>(lapok) * static_cast<std::size_t>(lap);
  for (int fajta : {RLIMIT_AS, RLIMIT_DATA}) {
    struct rlimit k;
    if (getrlimit(fajta, &k) == 0 && k.rlim_cur != RLIM_INFINITY &&
        (m == 0 || k.rlim_cur < m))
      m = static_cast<std::size_t>(k.rlim_cur);
  }
  return m;
#endif
}

std::size_t bemenet_korlat() {
  const std::size_t m = memoria();
  return m == 0 ? SIZE_MAX : m / bemenet_szorzo;
}

namespace {
// The column of every header name: a student's file may hold many thousands of
// names, and a scan of the header per name would make reading quadratic.
std::unordered_map<std::string, int> oszlop;

// Every printout shows every row, and a row's line is made from its cells: a
// cell's text "k, " is copied from a table of fixed-size slots as one block.
// When few rows changed since the last printout, the lines of the others are
// kept from before and handed to the console as they are.
constexpr std::size_t hely = 16;  // a slot; "2147483647, " fits with room to spare
nagy_tomb<char> szoveg;          // the text "k, " of symbol k at k * hely
nagy_tomb<unsigned char> hossz; // its length
// Below symbol 100000 a text takes at most 7 bytes, and with its length in the
// eighth byte a cell costs one load and one store, not two loads and a 16-byte
// store (3 % of the 48,000-row run). Filled only then.
nagy_tomb<std::uint64_t> szavak;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr int hossz_bit = 0;   // where the eighth byte lies in the word
#else
constexpr int hossz_bit = 56;
#endif
std::string fejsor;
std::size_t sorhely = 0;          // the room for one row's line
nagy_tomb<char> sorok;            // row r's kept line at r * sorhely; made when first needed
nagy_tomb<std::size_t> sorhossz;
nagy_tomb<char> elavult;         // the kept line no longer shows the row
nagy_tomb<char> valtozott;       // the row changed since the last printout
int valtozott_db = 0;             // how many did
// The last printout made directly, whole, and its length while it still
// shows the tableau (0 when it does not): a step that changes nothing prints
// it again as it is.
nagy_tomb<char> kep;
std::size_t kep_hossz = 0;
bool elozo_csendes = false;       // the last printout had few changed rows

// Symbols in byte order of their decimal texts: 0, then 1, 10, 100, ..., 11,
// ..., 2, 20, ...; a walk of the decimal tree lists them in that order in
// linear time.
void rangsor(int n) {
  rang.assign(static_cast<std::size_t>(n) + 1, 0);
  int kovetkezo = 1;
  std::vector<long long> verem;
  for (long long d = 9; d >= 1; --d) verem.push_back(d);
  while (!verem.empty()) {
    long long k = verem.back();
    verem.pop_back();
    if (k > n) continue;
    rang[static_cast<std::size_t>(k)] = kovetkezo++;
    for (long long e = 9; e >= 0; --e) verem.push_back(k * 10 + e);
  }
}

// Refuses a tableau larger than the memory left beside the input before it is
// touched: the allocation itself might succeed and the system kill the program
// on first use.
void befer_e(std::size_t x, std::size_t y) {
  // Per cell, as measured on tall tableaus (now 63 bytes at most, on a
  // million rows of two names grouped by both): the symbol, the chase's rings,
  // the group table, the kept lines or the whole printout, and each row's
  // bookkeeping.
  constexpr std::size_t bajt = 67;
  if (y != 0 && x > SIZE_MAX / bajt / y) throw std::bad_alloc();
  if (x * y > static_cast<std::size_t>(INT32_MAX)) throw std::bad_alloc();
  // A row's line is addressed by 32-bit offsets.
  if (y > UINT32_MAX / hely) throw std::bad_alloc();
  const std::size_t m = memoria(), bemenet = tartalom.size() * bemenet_szorzo;
  if (m != 0 && (bemenet > m || x * y > (m - bemenet) / bajt)) throw std::bad_alloc();
}
}  // namespace

void alaphelyzet() {
  fejlec.clear();
  tabla.clear();
  xmax = ymax = 0;
  rang.clear();
  semaoszlopok.clear();
  semavegek.clear();
  tartalom.clear();
  f_beallit(tartalom);
  str.clear();
  oszlop.clear();
  szoveg.clear();
  hossz.clear();
  szavak.clear();
  fejsor.clear();
  sorhely = 0;
  sorok.clear();
  sorhossz.clear();
  elavult.clear();
  valtozott.clear();
  valtozott_db = 0;
  elozo_csendes = false;
  kep.clear();
  kep_hossz = 0;
  halasztott_nullak.clear();
  halasztott_sorok = 0;
}

// From 2 MiB on: the store takes whole huge pages, and a smaller one would
// cost a third more memory at 6,000 rows for 2 % of speed (at 48,000 rows it
// saves an eighth of the run).
std::size_t kep_also_hatar = std::size_t{2} << 20;

std::vector<int> halasztott_nullak;
long long halasztott_sorok = 0;

void halasztott_beir() {
  for (const int c : halasztott_nullak)
    for (int r = 1; r < xmax; ++r)
      if (const int s = cella(r, c); s != 0) {
        if (naplo != nullptr) naplo->valtozasok.insert(naplo->valtozasok.end(), {r, c, s, 0});
        cella(r, c) = 0;
        sor_valtozott(r);
      }
  halasztott_nullak.clear();
  halasztott_sorok = 0;
}

void sor_valtozott(int r) {
  if (valtozott[r]) return;
  valtozott[r] = 1;
  ++valtozott_db;
}

namespace {
// Writes row r's line at p and returns its end. The last cell's block may
// reach up to hely bytes past the end.
char* sort_ir(int r, char* p) {
  const std::size_t y = static_cast<std::size_t>(ymax);
  const int* cellak = &cella(r, 0);
  std::memcpy(p, "r, ", 3);
  p += 3;
  if (!szavak.empty()) {
    const std::uint64_t* const szo = szavak.data();
    auto hossza = [](std::uint64_t w) { return static_cast<std::size_t>((w >> hossz_bit) & 0xFF); };
    std::size_t c = 1;
    // Four cells at a time: where each goes follows from the lengths before
    // it within the four, and only their sum waits on the previous four (the
    // loop alone is a fifth faster than one cell at a time).
    for (; c + 4 <= y; c += 4) {
      const std::uint64_t a = szo[cellak[c]], b = szo[cellak[c + 1]],
                          d = szo[cellak[c + 2]], e = szo[cellak[c + 3]];
      const std::size_t la = hossza(a), lb = hossza(b), ld = hossza(d);
      std::memcpy(p, &a, sizeof a);
      std::memcpy(p + la, &b, sizeof b);
      std::memcpy(p + la + lb, &d, sizeof d);
      std::memcpy(p + la + lb + ld, &e, sizeof e);
      p += la + lb + ld + hossza(e);
    }
    for (; c < y; ++c) {
      const std::uint64_t w = szo[cellak[c]];
      std::memcpy(p, &w, sizeof w);
      p += hossza(w);
    }
  } else {
    const char* const szov = szoveg.data();
    const unsigned char* const hosz = hossz.data();
    for (std::size_t c = 1; c < y; ++c) {
      const int s = cellak[c];
      std::memcpy(p, szov + s * hely, hely);
      p += hosz[s];
    }
  }
  *p++ = '\n';
  return p;
}

// Every line made anew: into the whole printout's store while it has room,
// the rest straight into the console's buffer. A store too small is made
// large enough for the next time.
void kiir_ujra() {
  char* k = kep.data();
  const char* const kep_vege = kep.data() + kep.size();
  bool kepbe = true;
  std::size_t osszes = 0;
  for (int r = 1; r < xmax; ++r) {
    for (const int c : halasztott_nullak)
      if (cella(r, c) != 0) {
        cella(r, c) = 0;
        elavult[r] = 1;
      }
    if (kepbe && static_cast<std::size_t>(kep_vege - k) >= sorhely) {
      char* const e = sort_ir(r, k);
      osszes += static_cast<std::size_t>(e - k);
      k = e;
    } else {
      if (kepbe) {
        if (k != kep.data()) ki(std::string_view(kep.data(), static_cast<std::size_t>(k - kep.data())));
        kepbe = false;
      }
      if (char* p = ki_hely(sorhely)) {
        ki_p = sort_ir(r, p);
        osszes += static_cast<std::size_t>(ki_p - p);
      } else {  // a line longer than the whole buffer
        static std::vector<char> sor;
        sor.resize(sorhely);
        const std::size_t n = static_cast<std::size_t>(sort_ir(r, sor.data()) - sor.data());
        ki(std::string_view(sor.data(), n));
        osszes += n;
      }
    }
    elavult[r] |= valtozott[r];
    valtozott[r] = 0;
  }
  halasztott_nullak.clear();
  halasztott_sorok = 0;
  if (kepbe) {
    kep_hossz = static_cast<std::size_t>(k - kep.data());
    if (kep_hossz > 0) ki(std::string_view(kep.data(), kep_hossz));
  } else {
    kep_hossz = 0;
    nagy_tomb<char>().swap(kep);
    if (osszes >= kep_also_hatar) {
      // The whole printout takes the kept lines' place, as they do its.
      nagy_tomb<char>().swap(sorok);
      std::fill(elavult.begin(), elavult.end(), 1);
      kep.resize(osszes + osszes / 8 + sorhely);
    }
  }
}

// The kept lines, those of changed rows made anew.
void kiir_tarolt() {
  if (sorok.empty()) {
    sorok.resize(static_cast<std::size_t>(xmax) * sorhely);
    sorhossz.assign(static_cast<std::size_t>(xmax), 0);
  }
  static std::vector<darab> darabok;
  darabok.resize(static_cast<std::size_t>(xmax));
  darabok[0] = {fejsor.data(), fejsor.size()};
  std::size_t osszes = fejsor.size();
  for (int r = 1; r < xmax; ++r) {
    char* sor = &sorok[r * sorhely];
    if (elavult[r] || valtozott[r]) {
      sorhossz[r] = static_cast<std::size_t>(sort_ir(r, sor) - sor);
      elavult[r] = valtozott[r] = 0;
    }
    darabok[static_cast<std::size_t>(r)] = {sor, sorhossz[r]};
    osszes += sorhossz[r];
  }
  ki_darabok(darabok.data(), darabok.size(), osszes);
}
}  // namespace

void kiir() {
  // Keeping lines pays only when they are printed again unchanged, and making
  // a kept line costs what printing it directly does: lines are kept only once
  // two printouts in a row changed at most half of the rows.
  const long long db = valtozott_db + halasztott_sorok;
  const bool csendes = 2 * db <= xmax - 1;
  if (db == 0 && kep_hossz > 0) {
    ki(fejsor);
    ki(std::string_view(kep.data(), kep_hossz));
  } else if (csendes && elozo_csendes) {
    halasztott_beir();
    // The kept lines take the whole printout's place.
    kep_hossz = 0;
    nagy_tomb<char>().swap(kep);
    kiir_tarolt();
  } else {
    ki(fejsor);
    kiir_ujra();
  }
  elozo_csendes = csendes;
  valtozott_db = 0;
}

void sorok_hozzaad(const int* cellak, int db) {
  if (db <= 0) return;
  halasztott_beir();
  const std::size_t x = static_cast<std::size_t>(xmax) + static_cast<std::size_t>(db),
                    y = static_cast<std::size_t>(ymax);
  befer_e(x, y);
  tabla.resize(x * y);
  for (std::size_t r = static_cast<std::size_t>(xmax); r < x; ++r, cellak += y - 1) {
    tabla[r * y] = 0;
    std::copy(cellak, cellak + (y - 1), &tabla[r * y + 1]);
  }
  // The new rows are new to the next printout, and a printout kept whole no
  // longer shows the tableau. Their symbols are old ones: the texts'
  // tables and the room for a line stay as they are.
  elavult.resize(x, 1);
  valtozott.resize(x, 1);
  valtozott_db += db;
  if (!sorok.empty()) {
    sorok.resize(x * sorhely);
    sorhossz.resize(x, 0);
  }
  kep_hossz = 0;
  xmax = static_cast<int>(x);
}

int keres(const std::string& nev) {
  auto it = oszlop.find(nev);
  return it == oszlop.end() ? -1 : it->second;
}

void feltolt() {
  sema_be();
  tabla_kezd();
}

// Reads schema lines up to the first empty line or the end of f. Each line is
// split at every comma, an empty piece included; a name gets the next column
// the first time it is seen.
void sema_be() {
  fejlec.assign(1, "*");
  semaoszlopok.clear();
  semavegek.clear();
  {
    // Counted first, so that the lists are made once, at their size: a
    // growing list would copy itself into ever new memory.
    std::size_t semak = 0, vesszok = 0;
    for (std::string_view be = folyam.maradek(); !be.empty() && be[0] != '\n'; ++semak) {
      const std::string_view sor = be.substr(0, be.find('\n'));
      vesszok += static_cast<std::size_t>(std::count(sor.begin(), sor.end(), ','));
      be.remove_prefix(std::min(be.size(), sor.size() + 1));
    }
    semavegek.reserve(semak);
    semaoszlopok.reserve(semak + vesszok);
  }
  while (std::getline(f, str) && !str.empty()) {
    std::size_t eleje = 0;
    for (;;) {
      std::size_t vesszo = str.find(',', eleje);
      std::string nev = str.substr(eleje, vesszo == std::string::npos ? std::string::npos
                                                                       : vesszo - eleje);
      auto [it, uj] = oszlop.try_emplace(nev, static_cast<int>(fejlec.size()));
      if (uj) fejlec.push_back(std::move(nev));
      semaoszlopok.push_back(it->second);
      if (vesszo == std::string::npos) break;
      eleje = vesszo + 1;
    }
    semavegek.push_back(semaoszlopok.size());
  }
}

void tabla_kezd() {
  const std::size_t x = semavegek.size() + 1, y = fejlec.size();
  befer_e(x, y);
  xmax = static_cast<int>(x);
  ymax = static_cast<int>(y);

  // A data row starts with its own number everywhere and "0" where its line
  // names the attribute.
  // Row 0 and column 0 hold "0": the chase counts row 0 as a row of "0"s.
  tabla.resize(x * y);
  for (std::size_t r = 0; r < x; ++r) {
    int* const sor = &tabla[r * y];
    sor[0] = 0;
    std::fill(sor + 1, sor + y, static_cast<int>(r));
  }
  for (std::size_t k = 0, i = 0; k < semavegek.size(); ++k)
    for (; i < semavegek[k]; ++i) cella(static_cast<int>(k) + 1, semaoszlopok[i]) = 0;

  rangsor(xmax - 1);
  // One of the two tables of texts, as sort_ir reads them.
  const bool rovid = x <= 100000;
  szavak.assign(rovid ? x : 0, 0);
  szoveg.assign(rovid ? 0 : x * hely, 0);
  hossz.resize(x);
  for (std::size_t k = 0; k < x; ++k) {
    char t[hely] = {};
    char* vege = std::to_chars(t, t + hely, k).ptr;
    *vege++ = ',';
    *vege++ = ' ';
    hossz[k] = static_cast<unsigned char>(vege - t);
    if (rovid) {
      t[7] = static_cast<char>(hossz[k]);
      std::memcpy(&szavak[k], t, sizeof szavak[k]);
    } else {
      std::memcpy(&szoveg[k * hely], t, hely);
    }
  }
  fejsor.clear();
  for (const std::string& nev : fejlec) fejsor += nev + ", ";
  fejsor += '\n';
  // The last cell's 16-byte copy may reach past the line's end.
  sorhely = 3 + (y - 1) * (hossz[x - 1]) + 1 + hely;
  sorok.clear();
  sorhossz.clear();
  kep.clear();
  kep_hossz = 0;
  // Nothing is kept yet, and to the first printout every row is new.
  elavult.assign(x, 1);
  valtozott.assign(x, 1);
  valtozott_db = xmax - 1;
  elozo_csendes = false;

  ki(atirat_szoveg(szk::kezdeti_tablazat) + "\n");
  kiir();
  ki("------------------------------------------\n");
}
