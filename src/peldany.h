// Relation instances and the dependencies in them: whether a functional or
// multivalued dependency holds in a table (with the rows that refute it), the
// minimal functional dependencies that hold (TANE: Huhtala, Kärkkäinen,
// Porkka and Toivonen, "TANE: An efficient algorithm for discovering
// functional and approximate dependencies", The Computer Journal 42(2), 1999),
// and a table that satisfies exactly the functional dependencies a set implies
// (an Armstrong relation: Beeri, Dowd, Fagin and Statman, "On the structure
// of Armstrong relations for functional dependencies", JACM 31(1), 1984).
// Nothing here words a result: the modes (and graders) do.
// Columns are numbered from 0 here, in the table's order; rows from 0 (a
// message numbers them from 1).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "csv.h"
#include "tabla.h"

// A table with each column's values coded: equal texts, equal codes.
struct peldany {
  std::vector<std::string> nevek;
  std::vector<std::vector<std::string>> szotar;  // per column, the text of each code
  std::vector<std::vector<int>> oszlopok;        // per column, each row's code
  std::size_t sorok() const { return oszlopok.empty() ? 0 : oszlopok[0].size(); }
};
peldany kodol(const csv_tabla& t);

// Whether X->Y (tobb: X->>Y, the rest being the table's other columns) holds.
// For a refuted dependency: sor1 < sor2 (an FD's: sor2 the first row that
// contradicts an earlier row with its X, sor1 the earliest row with it; an MVD's: the two
// rows whose combination is missing, taken from the first group of X, by its
// first row, that lacks one) and for an MVD the missing row's codes, per column.
struct teljesules {
  bool teljesul = true;
  std::size_t sor1 = 0, sor2 = 0;
  std::vector<int> hianyzo;
};
teljesules teljesul(const peldany& p, const std::vector<int>& bal, const std::vector<int>& jobb, bool tobb);

// A functional dependency X->A over at most 64 columns.
struct fd {
  std::uint64_t bal;
  int jobb;
};
// Every minimal non-trivial X->A that holds in p, left sides fewest columns
// first, then by their columns in the table's order, then by A. The search
// goes level by level (left sides of k columns at level k+1) and stops when
// its work (the rows its partitions are made from, one step each, and 32
// steps for each set of columns it tries) would pass
// keret: then teljes is false and the list is complete for left sides of at
// most kesz columns. More than 64 columns are not searched (teljes false, kesz -1).
struct felderites {
  std::vector<fd> fuggosegek;
  bool teljes = true;
  int kesz = -1;
  std::uint64_t munka = 0;
};
constexpr std::size_t felderit_oszlop_hatar = 64;
felderites felderit(const peldany& p, std::uint64_t keret);

// The same by trying every left side (for the tests and the benchmark's samples).
std::vector<fd> felderit_nyersen(const peldany& p);

// An Armstrong relation of the functional dependencies over columns
// 1..oszlopok-1 (as the algebra numbers them): row 0 all 0, then for each
// meet-irreducible closed set M (the largest sets that do not determine some
// column), most columns first and then in header order, a row k with 0 on M
// and k elsewhere. False when there are more than armstrong_oszlop_hatar
// columns or the rows would pass armstrong_sor_hatar (nothing is made then).
constexpr int armstrong_oszlop_hatar = 16;
constexpr std::size_t armstrong_sor_hatar = 1000;
bool armstrong(int oszlopok, const std::vector<fuggoseg>& fuggosegek, std::vector<std::vector<int>>& sorok);

// The functional dependencies of a search as the algebra takes them (columns
// from 1). A left side no input file can write, the empty one of a constant
// column A, becomes B->A for every other column B: the same closure of every
// non-empty set.
std::vector<fuggoseg> algebrara(const std::vector<fd>& fds, int oszlopok);
