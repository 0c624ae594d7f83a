// An exercise that carries a table of data, and the answers to "which of its
// dependencies hold in the table" (a PELDANY or INSTANCE block, blokk.h).
// The table stands in the exercise file itself, after the dependencies: an
// empty line, a line "PELDANY:" (or "INSTANCE:"), then the table in CSV
// (csv.h) to the end of the file. Every other mode reads the file as before:
// the dependencies end at the empty line, and the section is not reported as
// lines left unread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "blokk.h"
#include "csv.h"
#include "ellenoriz.h"
#include "peldany.h"

// The table of an exercise and each dependency checked against it.
struct peldany_feladat {
  peldany p;
  std::vector<fuggoseg> fuggosegek;            // all of the exercise's, in the input's order
  std::vector<std::vector<int>> bal, jobb;     // each one's sides as the table's columns (from 0)
  std::vector<teljesules> eredmenyek;          // each one in the table
};

// Whether a file's bytes hold a line that is a table section's heading.
bool szakasz_van_e(const std::string& bajtok);

// The table section of the input just read (tartalom, with its dependencies
// read) into t. False when there is none (hiba empty) or it cannot be read
// (hiba names the file and the line).
bool szakasz_olvas(csv_tabla& t, std::string& hiba);

// The exercise's table, when the input just read has one, checked against
// every dependency (mind: all of them, in the input's order) into pf. False
// with a message in hiba for a table that cannot be read or that lacks a
// dependency's column; true with pf unchanged when there is no table.
bool peldany_feladat_betolt(const std::vector<fuggoseg>& mind, std::shared_ptr<const peldany_feladat>& pf,
                            std::string& hiba);

// The facts of an answer to an exercise with a table: one per dependency
// ("PELDANY A->B"), from the answer's PELDANY blocks (all of them read as one
// list), and a wrong fact for each line that names no dependency of the
// exercise or cannot be read.
std::vector<teny> peldany_tenyek(const feladat& fe, const std::vector<lepes_blokk>& blokkok);

// A PELDANY block of an answer to an exercise without a table.
teny peldany_teny(const feladat& fe, const lepes_blokk& b);

// The key lines of an exercise with a table: a PELDANY heading, the line
// that says what "holds" means, and --peldany's line per dependency.
std::string peldany_megoldas(const peldany_feladat& pf);

// --peldany's line for dependency i of pf.
std::string peldany_sor(const peldany_feladat& pf, std::size_t i);
