// The reader and the checker of a student's own decomposition (a FELBONTAS or
// DECOMPOSITION block of an answer, blokk.h): its parts, and the splits that
// led to them when given, graded against the exercise's whole schema and its
// dependencies.
#pragma once

#include <string>
#include <vector>

#include "blokk.h"
#include "ellenoriz.h"

// The decomposition block b graded: right when every part is in the form the
// heading names (by the projected dependencies; with MVDs 4NF under all of
// them), the join is lossless (the algebra's chase of the parts' tableau) and,
// for 3NF, every dependency is preserved; each split of a tree, when given,
// checked in order. Wrong with the first failing property and its witness.
teny felbontas_teny(const feladat& fe, const lepes_blokk& b);

// The parts of a decomposition as written: "{A,B}, {A,C,G}", "AB, ACG" (when
// every name is one character), "A,B; A,C,G". False with why in ok.
bool reszek_olvas(const std::string& s, const nevtar& nt, std::vector<std::vector<int>>& v, std::string& ok);
