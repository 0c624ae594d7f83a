// The design half of the exercise (--felbont): a decomposition of the whole
// schema made by a textbook algorithm, each step on its own line, then written
// as an input file for the tableau test and the analysis. Attributes are the
// tableau's columns 1 to oszlopok-1; every name comes from fejlec.
#pragma once

#include <string>
#include <vector>

#include "algebra.h"

struct felbontas {
  std::vector<std::vector<int>> semak;  // the sub-schemas, each in header order
  std::string lepesek;                  // the steps as printed, each line ended by a line feed
};

// Bernstein's 3NF synthesis with the key added: one sub-schema per left side
// of the minimal cover, a key when no sub-schema holds one, and every
// sub-schema that lies inside another dropped. Lossless and dependency-preserving.
// Refused (false, with the reason in hiba) when the minimal cover is beyond
// the analysis's budget for it.
bool harmadik(int oszlopok, const std::vector<fuggoseg>& fuggosegek, felbontas& fb, std::string& hiba);

// The BCNF decomposition: the first sub-schema (in order) not in BCNF is split
// on its first violation X->Y (as bcnf_sertes picks it) into X+ and X with the
// rest, until every part is in BCNF. Lossless; the dependencies not preserved
// are named. Refused (false, with the reason in hiba) for a schema wider than
// szeles_hatar, where the projections cannot be tested exactly.
bool bcnf(int oszlopok, const std::vector<fuggoseg>& fuggosegek, felbontas& fb, std::string& hiba);

// The 4NF decomposition: the first sub-schema (in order) not in 4NF is split
// on its first violation X->>W (as negyes_nf picks it, under every
// dependency, functional or multivalued) into XW and X with the rest, until
// every part is in 4NF. Lossless; the functional dependencies not preserved are
// named. Refused (false, with the reason in hiba) for a schema wider than
// negyes_hatar, or when the tests' shared budget runs out.
bool negyedik(int oszlopok, const std::vector<fuggoseg>& fuggosegek, felbontas& fb, std::string& hiba);

// The --felbont value: 3 for 3NF, 4 for BCNF, 5 for 4NF (either case), 0 for anything else.
int felbontas_fajta(const std::string& ertek);

// Reads the input in tartalom (as betolt or bemenet leave it) with the plain
// run's refusals, printing nothing, and makes its decomposition of the kind
// (3, 4 or 5): lepesek gets the steps, uj the decomposition as an input file (the
// sub-schemas, an empty line, the input's dependency lines as written).
// False with a message in hiba.
bool felbont(int fajta, std::string& lepesek, std::string& uj, std::string& hiba);

// The report's name beside the decomposition file: ".jelentes" before the
// name's extension ("f.txt" -> "f.jelentes.txt"), or after a name without one.
std::string jelentes_neve(const std::string& fajl);

// The whole --felbont run up to the tableau test, on the files named by input
// and output: checks the names, reads the input, prints the steps, writes the
// decomposition to output, and leaves input naming that file and output its
// report. False with a message in hiba; nothing is written then.
bool felbontas_fut(int fajta, std::string& hiba);
