// The rest of the decomposition exercise, on request (--elemzes): dependency
// preservation, the keys of the whole schema, a minimal cover, and the normal
// form of each sub-schema. Attributes are the tableau's columns 1 to ymax-1.
#pragma once

#include <string>
#include <vector>

#include "algebra.h"

// The analysis as printed, one fact per line, each ended by a line feed.
std::string elemzes(const std::vector<fuggoseg>& fuggosegek);

// The facts the analysis printed, for a mode that explains them without
// finding them again.
struct elemzes_adatok {
  std::vector<std::vector<int>> reszsemak;  // as reszsemak() gives them
  std::vector<bool> megorzott;              // per dependency
  kulcsok_eredmeny kulcsok;
  std::vector<normalforma> normalformak;    // per sub-schema
};
std::string elemzes(const std::vector<fuggoseg>& fuggosegek, elemzes_adatok& adatok);
