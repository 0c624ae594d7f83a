// A minimal cover shown step by step (--fedes-lepesek), as Elmasri 15.2 states
// the algorithm: split the right sides into single attributes; drop each
// extraneous left attribute (B of X->A when (X-B)+ holds A); drop each
// dependency the others imply (A in X+ under the others); with --fedes
// kanonikus the result's left sides merged (Silberschatz's canonical cover,
// 7.4.3). The steps are the algebra's own (minimalis_fedes with its steps),
// so they end at the cover the analysis prints as MINIMALIS FEDES.
#pragma once

#include <string>
#include <vector>

#include "algebra.h"
#include "tabla.h"

// The dependencies merged by left side: each left side once, where it first
// stands, its right sides' union in header order.
std::vector<fuggoseg> osszevont(const std::vector<fuggoseg>& fd);

// The block as --fedes-lepesek prints it and --ellenoriz reads it: the heading
// ("FEDES: MINIMALIS" in the transcript's language), the split, each removal
// with its closure, with kanonikus the merge (when it merges anything), then
// the result. fedes is the cover minimalis_fedes gave with fnaplo, its steps.
std::string fedes_blokk(const fedes_naplo& fnaplo, const std::vector<fuggoseg>& fedes, bool kanonikus);

// The cover of the dependencies mind (columns 1..oszlopok-1) as the analysis
// makes it, with its steps: of the FDs, or with MVDs of the FDs of D+ (alap_db
// receives how many those are, teljes false when their search stopped at its
// budget). False with why in ok when the analysis's budget does not suffice.
bool fedes_lepesei(int oszlopok, const std::vector<fuggoseg>& mind, fedes_naplo& fnaplo, std::vector<fuggoseg>& fedes,
                   std::string& ok, std::size_t& alap_db, bool& teljes);

// The mode on the file named by input: prints the block and returns the exit
// status (0 printed, 1 refused). forma is --fedes's value ("" for none).
// With MVDs in the file the cover is of the FDs that they and the FDs imply
// (D+), as the analysis has it; a note on standard error says so.
int fedes_lepesek_fut(const std::string& forma);
