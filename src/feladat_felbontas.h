// --feladat --fajta felbontas: a schema to decompose into a form
// (--normalforma 3NF|BCNF|4NF), drawn as the chase's exercises draw their
// dependencies; its key is the program's own decomposition (--felbont),
// which --ellenoriz reads back as a FELBONTAS block.
#pragma once

#include <string>

#include "feladat.h"

// The exercise (or the Moodle file of k.moodle variants) of the request into
// kimenet, its key in fa.megoldas. False with a message: a form that is no
// target, a request the generator does not meet.
bool felbontas_feladat(const feladat_keres& k, std::string& kimenet, kesz_feladat& fa, std::string& hiba);
