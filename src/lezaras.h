// The closure of an attribute set shown round by round (--lezaras), as the
// textbooks compute it (Silberschatz 7.4.2, Elmasri 15.1.2, Ullman-Widom
// 3.2.4): start from X; each round applies every dependency whose left side
// lies inside the set as it stood when the round began; stop when a round
// adds nothing. The rounds come from the algebra's closure (lezaro::lepesekkel),
// never from a second algorithm: its steps are placed in rounds by their left
// sides, and where several dependencies give the same column, the one named is
// the one lepesekkel names.
#pragma once

#include <string>
#include <vector>

#include "algebra.h"
#include "tabla.h"

// One round: the set after it, ascending, and the steps of lepesekkel that
// made it (their dependencies' indices, with the columns each added), in
// lepesekkel's order. Round 0 is X itself, with no step.
struct kor {
  std::vector<int> halmaz;
  std::vector<lezaro::lepes> lepesek;
};

// The rounds of X+ under the functional dependencies fd (columns 1..oszlopok-1).
// The last round's set is X+; a round that adds nothing is not listed.
std::vector<kor> korok(int oszlopok, const std::vector<fuggoseg>& fd, const std::vector<int>& x);

// The block as --lezaras prints it and --ellenoriz reads it: the heading
// ("LEZARAS: {A,G}" in the transcript's language), then a line per round, its
// set padded to one column, then the dependencies of fd it applied, split by "; ".
std::string lezaras_blokk(const std::vector<fuggoseg>& fd, const std::vector<int>& x, const std::vector<kor>& k);

// The input file named by input, read for a mode that needs only its
// dependencies: its header in fejlec, its functional dependencies in fd as
// written. A multivalued dependency is left out with a warning on standard
// error (these modes apply Armstrong's rules of functional dependencies).
// False with the message in hiba for a file the plain run would refuse.
// mind, when given, receives every dependency of the file; with figyel false
// the MVDs are left to the caller to word (no warning).
bool fd_bemenet(std::vector<fuggoseg>& fd, std::string& hiba, std::vector<fuggoseg>* mind = nullptr,
                bool figyel = true);

// The attribute set of an option's value ("A,G", "{A,G}", "AG" when every name
// is one character), as ascending columns. False with a message in hiba that
// names the option and the file for a name that is no attribute.
bool halmaz_ertek(const std::string& opcio, const std::string& ertek, std::vector<int>& x, std::string& hiba);

// The mode on the file named by input: prints the block and returns the exit
// status (0 printed, 1 refused). Writes no report and does not wait.
int lezaras_fut(const std::string& ertek);
