// The rest of the decomposition exercise, on request (--elemzes): dependency
// preservation, the keys of the whole schema, a minimal cover, and the normal
// form of each sub-schema. Attributes are the tableau's columns 1 to ymax-1.
#pragma once

#include <string>
#include <vector>

#include "algebra.h"

// The analysis as printed, one fact per line, each ended by a line feed.
std::string elemzes(const std::vector<fuggoseg>& fuggosegek);
