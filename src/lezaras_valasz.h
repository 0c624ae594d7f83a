// The reader and the checker of a closure's rounds in an answer (a LEZARAS or
// CLOSURE block, blokk.h), and the small readers that the checker of
// derivations (levezetes.cpp) shares with it.
#pragma once

#include <string>
#include <vector>

#include "blokk.h"
#include "ellenoriz.h"
#include "valasz.h"

// An attribute set as a student writes one: "{A,G}", "A,G", "AG" (when every
// name is one character), "{}"; a "+" after it (X+) is read as the closure's
// mark. Ascending columns in v; false with the first name that is no attribute in ok.
bool halmaz_olvas(const std::string& s, const nevtar& nt, std::vector<int>& v, std::string& ok);

// A dependency as written ("A,G->I", "AG->I", "{A,G} → {I}"), each side as
// ascending columns; false with why in ok (no arrow, a name that is no attribute).
bool fuggoseg_be(const std::string& s, const nevtar& nt, fuggoseg& d, std::string& ok);

// The columns of names as an answer writes them (the empty name as ""),
// ascending; false with the first that is no attribute in ok.
bool nevek_oszlopai(const std::vector<std::string>& nevek, std::vector<int>& v, std::string& ok);

// s without the blanks and tabs around it.
std::string vag(const std::string& s);

// Where the first arrow of a dependency is in s ("->", "→" or "⟶"), or npos.
std::size_t nyila(const std::string& s);

// A line's number at its start, as "1.", "1)" or "(1)": taken off s (with the
// blanks after it) into n. False, with s unchanged, when s starts with none.
bool sorszam_le(std::string& s, long long& n);

// The closure block b graded against the exercise's functional dependencies:
// its fact ("LEZARAS {A,G}" in the run's language), right, or wrong with its
// first wrong line (the answer's line number) and why.
teny lezaras_teny(const feladat& fe, const lepes_blokk& b);

// Any block graded by its kind's checker.
teny blokk_teny(const feladat& fe, const lepes_blokk& b);
