// Whether two sets of functional dependencies are equivalent (--ekvivalens,
// Elmasri 15.1.3): each covers the other when every dependency of one follows
// from the other, tested by a closure under the other set.
#pragma once

#include <string>
#include <vector>

#include "tabla.h"

// The first dependency of egyik that masik does not imply (columns of 1..oszlopok-1),
// its index, or -1 when masik implies them all.
int nem_kovetkezo(int oszlopok, const std::vector<fuggoseg>& egyik, const std::vector<fuggoseg>& masik);

// The mode on two input files: prints for each direction whether the other
// set implies it (else a dependency that does not follow, with its closure),
// then EKVIVALENS or NEM EKVIVALENS. 0 a verdict, 1 refused. No report, no wait.
int ekvivalens_fut(const std::string& elso, const std::string& masodik);
