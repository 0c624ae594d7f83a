// The dependency algebra that every mode uses: sets of columns, closures,
// candidate keys, dependency preservation, minimal covers and normal forms.
// Attributes are the tableau's columns 1 to ymax-1 (column 0 is never one).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tabla.h"

// A set of columns, one bit each.
using halmaz = std::vector<std::uint64_t>;

// The closure of a set of columns under a set of dependencies, in time linear
// in the dependencies' size (each left side counts down its missing columns).
// Dependencies with the same left side are taken as one: the work of a closure
// grows with the distinct left sides, not with repeats.
class lezaro {
 public:
  lezaro(int oszlopok, const std::vector<fuggoseg>& fuggosegek);
  // X+; the dependencies marked in kihagy (if given) are left out.
  halmaz operator()(const halmaz& x, const std::vector<char>* kihagy = nullptr);
  // X+ remembered: many sub-schemas ask for the same sets (a key they share).
  // Valid until the next call. What is remembered is bounded in bytes.
  const halmaz& tarolt(const halmaz& x);
  // X+ with its derivation: in lepesek, each dependency (its index) that adds
  // columns, with the columns it adds, in the order they were added.
  struct lepes {
    int fuggoseg;
    std::vector<int> uj;
  };
  halmaz lepesekkel(const halmaz& x, std::vector<lepes>& lepesek);
  // The distinct left sides: what one closure costs, at most.
  std::size_t csoportok() const { return bal.size(); }
  // The work of every closure taken so far, in steps: one per distinct left
  // side and per 64 columns for each closure, one per left side looked at
  // and per column added. A remembered closure costs nothing.
  std::uint64_t munka() const { return munkaja; }

 private:
  struct hasito {
    std::size_t operator()(const halmaz& h) const;
  };
  std::size_t tar_korlat;
  std::unordered_map<halmaz, halmaz, hasito> tar;
  std::size_t kerdes = 0, talalat = 0;
  halmaz utolso;
  std::vector<std::vector<int>> bal, jobb;  // each distinct left side, the union of its right sides
  std::vector<std::vector<int>> tagok;      // the dependencies of each left side
  std::vector<std::vector<int>> fjobb;      // each dependency's distinct right columns
  std::vector<std::vector<int>> hol;        // for each column, the left sides that hold it
  std::vector<int> hiany;
  std::vector<int> sor;
  std::uint64_t munkaja = 0;
  // What both closures share: from the columns of x, each left side counts
  // down its columns as they come into sor, and hozzaad(g) runs for left
  // side g once it is complete (and must push the columns it adds onto sor).
  template <class F>
  void terjed(const halmaz& x, F&& hozzaad);
};

struct kulcsok_eredmeny {
  std::vector<std::vector<int>> kulcsok;  // fewest columns first, then by header order
  bool teljes = true;                     // false: the search stopped at its limit
};

// Every candidate key of the schema of columns 1..oszlopok-1 (Lucchesi and
// Osborn: the work grows with the number of keys, not of subsets), at most
// korlat of them. A repeated dependency is looked at once.
kulcsok_eredmeny kulcsok(int oszlopok, const std::vector<fuggoseg>& fuggosegek, std::size_t korlat);

// For each dependency, whether the union of the projections onto the
// sub-schemas implies it (grows a closure through the sub-schemas to a fixpoint).
std::vector<bool> megorzott(int oszlopok, const std::vector<fuggoseg>& fuggosegek,
                            const std::vector<std::vector<int>>& reszsemak);
// The same with the closures of lez, made for these dependencies or for an
// equivalent set (a minimal cover of them).
std::vector<bool> megorzott(int oszlopok, lezaro& lez, const std::vector<fuggoseg>& fuggosegek,
                            const std::vector<std::vector<int>>& reszsemak);
// That closure of x grown through the sub-schemas: each round adds
// (Z ∩ Ri)+ ∩ Ri, until nothing grows or cel (if given) is inside. When lepesek
// is given, it receives each sub-schema (its index) that added columns, with
// the columns it added, in order.
struct vetulet_lepes {
  int reszsema;
  std::vector<int> uj;
};
halmaz vetuleteken_at(int oszlopok, lezaro& lez, const std::vector<std::vector<int>>& reszsemak,
                      const halmaz& x, const halmaz* cel, std::vector<vetulet_lepes>* lepesek = nullptr);

// A minimal cover: single columns on the right, no extraneous left column, no
// redundant dependency; in the order of the input, left sides in header order.
std::vector<fuggoseg> minimalis_fedes(int oszlopok, const std::vector<fuggoseg>& fuggosegek);
// What minimalis_fedes did, for a caller that shows it (--fedes-lepesek):
// the dependencies split to single right columns (trivial and repeated ones
// left out), then each removal in the order made, with the closure that
// justifies it.
struct fedes_lepes {
  bool bal = false;      // true: a left column dropped; false: a dependency implied by the rest
  fuggoseg elotte;       // the dependency before the step, left side in header order
  int oszlop = 0;        // the left column dropped (bal)
  std::vector<int> lezart;  // bal: the rest of the left side's closure; else the left side's under the others
};
struct fedes_naplo {
  std::vector<fuggoseg> egyes;
  std::vector<fedes_lepes> lepesek;
};
// The same within keret steps of closure work (as lezaro::munka counts them):
// false, with fedes empty, when they do not suffice; no cover is guessed.
// fnaplo, when given, receives the steps (the same closures, no other work).
bool minimalis_fedes(int oszlopok, const std::vector<fuggoseg>& fuggosegek, std::uint64_t keret,
                     std::vector<fuggoseg>& fedes, fedes_naplo* fnaplo = nullptr);

// The normal form of a sub-schema under the projected dependencies: 4 BCNF, 3,
// 2, 1; and for the first form it misses, one violating dependency X->a and why.
// 0 when the sub-schema is wider than szeles_hatar: not decided.
constexpr int szeles_hatar = 20;
constexpr std::size_t tartott_kulcsok = 10;
struct normalforma {
  int szint = 0;
  std::vector<int> x;  // the violating dependency's left side
  int a = 0;           // and its right side
  // Filled only when a form is missed: X's closure within the sub-schema, the
  // sub-schema's first keys (fewest columns first, then by header order; at
  // most tartott_kulcsok) and how many it has, and for a 2NF miss the first
  // key that X is a proper part of.
  std::vector<int> x_lezaras;
  std::vector<std::vector<int>> kulcsok;
  std::size_t kulcsok_szama = 0;
  std::vector<int> kulcs;
  // Why it violates: X is no superkey (3NF and BCNF); X is a proper part of a
  // key (2NF); a is not prime (2NF and 3NF).
  // With multivalued dependencies, for a sub-schema in BCNF: 1 in 4NF, 0 not
  // (X->>W in x4 and w4, X no superkey), -1 not decided; -2 not asked.
  int negyes = -2;
  std::vector<int> x4, w4;
};
normalforma normalformaja(int oszlopok, const std::vector<fuggoseg>& fuggosegek, const std::vector<int>& reszsema);
// The same with the closures of a lezaro made once for many sub-schemas.
normalforma normalformaja(int oszlopok, lezaro& lez, const std::vector<int>& reszsema);
// The projection's first violation of BCNF, picked as normalformaja picks it
// (fewest columns on the left, then by header order): x gets X, y all that X
// determines inside the sub-schema besides X. 1 found, 0 in BCNF, -1 wider than
// szeles_hatar (not decided), -2 lez's work passed keret first (not decided).
int bcnf_sertes(int oszlopok, lezaro& lez, const std::vector<int>& reszsema, std::vector<int>& x,
                std::vector<int>& y, std::uint64_t keret = UINT64_MAX);

// The sub-schemas of the schema section, each column once, in header order.
std::vector<std::vector<int>> reszsemak();

// --- sets of columns ---
halmaz ures(int n);                  // the empty set for columns 0..n-1
bool van(const halmaz& h, int c);    // c in h
void tesz(halmaz& h, int c);         // adds c
void vesz(halmaz& h, int c);         // removes c
bool resze(const halmaz& a, const halmaz& b);  // a is a subset of b
halmaz halmazzal(int n, const std::vector<int>& oszlopok);
std::vector<int> elemei(const halmaz& h);       // its columns, ascending
std::vector<int> kulonbozo(const std::vector<int>& v);  // sorted, each once
std::vector<int> kulonbseg(const std::vector<int>& a, const std::vector<int>& b);  // a without b; both sorted
bool reszlista_e(const std::vector<int>& resz, const std::vector<int>& egesz);    // resz inside egesz; both sorted
halmaz mind(int n);                  // columns 1..n-1

// --- names, as every mode prints them (from fejlec) ---
std::string nev_szoveg(int oszlop);  // its name; "" (two quotes) for the empty name
std::string nevsor(const std::vector<int>& oszlopok, const char* elvalaszto);
std::string halmaz_szoveg(const std::vector<int>& oszlopok);  // {A,B}
std::string fuggoseg_szoveg(const fuggoseg& d);                // A,B->C

// --- multivalued dependencies: the algebra's own chase ---
// A tableau of the algebra: rows of symbols over columns 1..oszlopok-1 (entry
// 0 unused), "0" the distinguished symbol. lancol chases it silently to its
// fixpoint with every dependency, functional (rows that agree on X are made
// to agree on Y, the larger symbol replaced by the smaller throughout its
// column) and multivalued (rows that agree on X give every combination of
// their X and Y with their other columns). The rows keep their places (a row
// is never dropped), so rows 0 and 1 stay the two rows a test starts from.
// False when the rows would pass korlat: then nothing is decided. munka
// counts the cells the chase looked at, for a caller's budget.
using lanc_sor = std::vector<int>;
bool lancol(int oszlopok, const std::vector<fuggoseg>& fuggosegek, std::vector<lanc_sor>& sorok,
            std::size_t korlat, std::uint64_t& munka);
// Whether the dependencies (functional and multivalued) imply d: 1 yes, 0
// no, -1 not decided (the chase passed korlat rows). The chase of the
// two-row tableau: for X->Y two rows that agree on X only, which must come to
// agree on Y; for X->>Y the rows of XY and X(R-Y), of which one must become
// all "0". sorok, when given, receives the chase's last tableau.
// munka, when given, grows by the cells the chase looked at (a caller's budget).
int kovetkezik(int oszlopok, const std::vector<fuggoseg>& fuggosegek, const fuggoseg& d, std::size_t korlat,
               std::vector<lanc_sor>* sorok = nullptr, std::uint64_t* munka = nullptr);
// The 4NF test of a sub-schema under every dependency, with the multivalued
// dependencies that hold on it projected by the chase: for each X inside it,
// two rows that agree on X only are chased; X is a superkey of the sub-schema
// when they come to agree on all of it, and X->>W holds on it exactly when
// the chase made a row that agrees with the first on XW and with the second
// on the rest of the sub-schema. 1 in 4NF; 0 not, with the first violation
// (fewest columns in X, then by header order as BCNF's; W the smallest, then
// by header order) in x and w; -1 not decided: wider than negyes_hatar, or
// the chases' work would pass keret (what they used is taken off it).
constexpr int negyes_hatar = 16;
int negyes_nf(int oszlopok, const std::vector<fuggoseg>& fuggosegek, const std::vector<int>& reszsema,
              std::vector<int>& x, std::vector<int>& w, std::uint64_t& keret);
// Whether any dependency of the list is multivalued.
bool van_tobberteku(const std::vector<fuggoseg>& fuggosegek);
// The functional dependencies of the list alone, in order.
std::vector<fuggoseg> funkcionalisak(const std::vector<fuggoseg>& fuggosegek);
// The FDs every fact of functional dependencies (keys, covers, preservation,
// the forms up to BCNF) is decided on: the list itself when it has no MVD
// (no copy), else tar filled with the FDs of D+ as dplusz gives them (teljes,
// if given, false when that search stopped at its budget).
struct dplusz_eredmeny;
const std::vector<fuggoseg>& funkcionalis(int oszlopok, const std::vector<fuggoseg>& fuggosegek,
                                          std::vector<fuggoseg>& tar, bool* teljes = nullptr);

// --- the functional dependencies of D+ (dplusz.cpp) ---
// The closure of a set of columns under functional and multivalued
// dependencies together: every column A that X->A follows for. Decided by the
// dependency basis, in time polynomial in the columns and dependencies.
class d_lezaro {
 public:
  d_lezaro(int oszlopok, const std::vector<fuggoseg>& fuggosegek);
  halmaz operator()(const halmaz& x);
  // The columns some FD determines (on its right, not on its left): the only
  // ones an FD of D+ can have on its right.
  const halmaz& meghatarozhatok() const { return meghatarozhato; }

 private:
  struct hasito {  // a dependency as it splits the blocks of the basis
    halmaz v, w;
    bool egyenkent;  // an FD: V->>A for each A of W
  };
  // The columns that stand alone in the dependency basis of x.
  halmaz egyesek(const halmaz& x);
  int n;
  lezaro lez;
  halmaz meghatarozhato;
  std::vector<hasito> hasitok;
};

// The FDs that the dependencies imply: the FDs written, in order, then (only
// with MVDs) those D+ holds beyond them, each left side minimal and none
// implied by the rest, by their left sides (fewest columns first, then in
// header order), right sides merged. Together a cover of the FDs of D+, on
// which every fact is decided. uj: how many were added; teljes false when the
// search took more than keret closures (what it found is still implied).
struct dplusz_eredmeny {
  std::vector<fuggoseg> fuggosegek;
  std::size_t uj = 0;
  bool teljes = true;
};
constexpr int dplusz_keret_kitevo = 20;
dplusz_eredmeny dplusz(int oszlopok, const std::vector<fuggoseg>& fuggosegek,
                       std::uint64_t keret = std::uint64_t{1} << dplusz_keret_kitevo);
