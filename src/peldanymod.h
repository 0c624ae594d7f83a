// The modes of tables of data: --peldany TABLE in.txt (which dependencies of
// the input hold in the table), --peldany TABLE --felderit (the minimal ones
// that hold in it, their keys, an input file of them on request), and
// --armstrong in.txt (a table that shows exactly the input's functional
// dependencies). Scripts' modes: no report, no wait.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The discovery's budget when --keret does not set one (steps as felderit counts them).
constexpr std::uint64_t felderit_keret = 100000000;

// --peldany: ertekek holds the settings by long name ("--peldany" the table),
// nevek the file names after the options. Returns the exit status: 0 when
// the table was checked or searched, 1 when something was refused (the
// message is on standard error).
int peldany_fut(const std::map<std::string, std::string>& ertekek, const std::vector<std::string>& nevek);

// --armstrong on the input file named in nevek: the CSV on standard output.
// 0 made, 1 refused.
int armstrong_fut(const std::vector<std::string>& nevek);
