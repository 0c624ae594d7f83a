// The mode of tables of data: --peldany TABLE in.txt (which dependencies of
// the input hold in the table) and --peldany TABLE --felderit (the minimal
// ones that hold in it, their keys, an input file of them on request). A
// script's mode: no report, no wait.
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

// The schema and dependencies of the input file named nev, read by the
// input's own readers (what they leave unread is told on standard error).
// False with the message in hiba.
struct fuggoseg;
bool fuggosegek_olvas(const std::string& nev, std::vector<fuggoseg>& fuggosegek, std::string& hiba);
