// A brute-force second opinion on the analysis (elemzes.h), for schemas of at
// most 20 attributes (in practice: a few).
#pragma once

#include <string>
#include <vector>

#include "elemzes.h"

// Compares every part of the analysis of attributes 1..n under fuggosegek
// (column numbers) and the sub-schemas (distinct columns, ascending) with brute
// force. Returns "" when they agree, otherwise what differs.
std::string elemzes_osszevet(int n, const std::vector<fuggoseg>& fuggosegek,
                             const std::vector<std::vector<int>>& reszsemak);
