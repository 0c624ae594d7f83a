// The rest of the decomposition exercise, on request (--elemzes): dependency
// preservation, the keys of the whole schema, a minimal cover, and the normal
// form of each sub-schema. Attributes are the tableau's columns 1 to ymax-1.
#pragma once

#include <string>
#include <vector>

#include "algebra.h"

// The analysis as printed, one fact per line, each ended by a line feed.
std::string elemzes(const std::vector<fuggoseg>& fuggosegek);

// The facts the analysis printed, for a mode that explains or grades them
// without finding them again.
struct elemzes_adatok {
  std::vector<std::vector<int>> reszsemak;  // as reszsemak() gives them
  std::vector<bool> megorzott;              // per dependency
  kulcsok_eredmeny kulcsok;
  std::vector<normalforma> normalformak;    // per sub-schema; szint 0: not decided
  // Per sub-schema: its line's text when not decided, else "" (for a BCNF one
  // whose 4NF is not decided, why not).
  std::vector<std::string> nem_dontott;
};
std::string elemzes(const std::vector<fuggoseg>& fuggosegek, elemzes_adatok& adatok);

// The minimal cover within the analysis's budget of closure work, as
// MINIMALIS FEDES has it: false when the budget does not suffice, with why in
// ok ("nem keszult el: ...", no part of a cover in fedes).
bool keretes_fedes(int oszlopok, const std::vector<fuggoseg>& fuggosegek, std::vector<fuggoseg>& fedes,
                   std::string& ok);
