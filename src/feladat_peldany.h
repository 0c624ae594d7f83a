// Exercises on a table of data (--feladat --fajta peldany).
#pragma once

#include <cstdint>
#include <string>

#include "feladat.h"

// The exercise of seed mag: the input file with a PELDANY: section (an
// attribute a column, k.fuggosegek functional dependencies, some holding in
// the table and the others refuted) in szoveg, its key (--peldany's lines
// under a PELDANY: heading) in megoldas. Drawn at most probalkozasok times;
// false with a message in hiba when none is found. Leaves the shared state empty.
bool peldany_feladat_keszit(const feladat_keres& k, std::uint64_t mag, std::string& szoveg, std::string& megoldas,
                            std::string& hiba);

// A Moodle XML file of k.moodle such exercises (seeds mag, mag+1, ...): a
// question each, a yes/no choice per dependency, the refuting rows as feedback.
bool peldany_moodle(const feladat_keres& k, std::string& xml, std::string& hiba);
