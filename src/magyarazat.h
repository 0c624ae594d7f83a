// Why the verdict and the analysis hold (--magyarazat): a counterexample for
// every "no" and a derivation for every fact, in a fixed layout that a script
// can read (see the README). Attributes are the tableau's columns 1 to ymax-1.
#pragma once

#include <string>
#include <vector>

#include "elemzes.h"
#include "lapok.h"

// Text that may run to megabytes: in memory made present at once.
using hosszu_szoveg = std::basic_string<char, std::char_traits<char>, nagy_lap<char>>;

// Appends to s the explanations, one item per line, each ended by a line feed: the spurious
// rows of a lossy decomposition (read from the chase's last tableau, so call
// it right after veszt_e), a two-row example and the failed closure of each
// lost dependency, the closures of the keys, and each sub-schema's miss of a
// normal form. adatok are the facts elemzes printed for the same run.
void magyarazat(hosszu_szoveg& s, const std::vector<fuggoseg>& fuggosegek, bool vesztesegmentes,
                const elemzes_adatok& adatok);

// At most this many spurious rows are listed, and the join is searched for
// them at most this many row comparisons long: it can be exponential.
constexpr std::size_t uj_sor_korlat = 10;
constexpr long long illesztes_korlat = 200000;
// The projections shown (of the counterexample, and of each lost dependency's
// two rows), and the rows shown of each: 9,000 sub-schemas of a 9,000-row
// instance made gigabytes of projections. The rest are counted.
constexpr std::size_t vetulet_korlat = 20;
constexpr std::size_t vetulet_sor_korlat = 100;
// The keys whose closures are shown.
constexpr std::size_t levezetett_kulcsok = 10;
