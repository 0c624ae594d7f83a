// The reader and the checker of a cover's steps in an answer (a FEDES or COVER
// block, blokk.h). Each line names its step and is checked by that step's
// rule against the dependencies as the lines before it left them:
//   szetvagas / split      L   L is the set with its right sides split
//   felesleges / extraneous [B]  X->Y => X'->Y'  [Z+ = W]
//                              one side loses attributes that the closure
//                              shows extraneous (left: Y in X'+; right: the
//                              dropped ones in X+ under the set with X->Y')
//   redundans / redundant  X->Y  [X+ = W]   Y in X+ under the others
//   osszevonas / union     L   L is the set with equal left sides merged
//   eredmeny / result      L   L is the set; it must be a minimal cover
// (and in the form the heading names: MINIMALIS one attribute on each right
// side, KANONIKUS each left side once; no word: either). A closure written
// after a step must be the right one. The steps start from the exercise's
// FDs as the analysis has them (with MVDs those of D+), as MINIMALIS FEDES.
#pragma once

#include "blokk.h"
#include "ellenoriz.h"

// The block b graded: its fact ("FEDES MINIMALIS" in the run's language),
// right, or wrong with its first wrong line and why.
teny fedes_lepes_teny(const feladat& fe, const lepes_blokk& b);
