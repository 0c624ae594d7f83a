// Derivations by Armstrong's rules: made from the closure's rounds
// (--levezetes), and a student's checked line by line (a LEVEZETES or
// DERIVATION block of an answer), each line by the one rule it names, as the
// textbooks state them (Silberschatz 7.4.1, Ullman-Widom 3.2.7):
//   given            X->Y is a dependency of the input
//   reflexivity      Y inside X gives X->Y
//   augmentation     X->Y gives XZ->YZ
//   transitivity     X->Y and Y->Z give X->Z
//   union            X->Y and X->Z give X->YZ
//   decomposition    X->YZ gives X->Y
//   pseudotransitivity  X->Y and WY->Z give WX->Z
#pragma once

#include <string>
#include <vector>

#include "blokk.h"
#include "ellenoriz.h"
#include "lezaras.h"

enum class szabaly { adott, reflexivitas, bovites, tranzitivitas, unio, szetvagas, pszeudo };

// One line of a derivation: its dependency (ascending columns), its rule, the
// lines it cites (numbered from 1) and, for augmentation, the columns added.
struct lev_sor {
  fuggoseg d;
  szabaly sz = szabaly::adott;
  std::vector<int> hivatkozas;
  std::vector<int> bovito;
};

// A derivation of cel from fd, built from the closure's rounds k of cel's left
// side: for each step that the goal needs, the dependency given, augmented by
// the set so far, joined by transitivity; a decomposition at the end. Empty
// when cel does not follow (its right side is not inside the closure).
std::vector<lev_sor> levezet(const std::vector<fuggoseg>& fd, const fuggoseg& cel, const std::vector<kor>& k);

// The derivation as --levezetes prints it and --ellenoriz reads it, under its
// heading ("LEVEZETES: A,G->I"); when cel does not follow, the closure's
// rounds, a two-row counterexample and "NEM KOVETKEZIK".
// sorok, when given, are the counterexample's rows instead of the two (the
// chase's last tableau, for an input with multivalued dependencies).
std::string levezetes_blokk(const std::vector<fuggoseg>& fd, const fuggoseg& cel, const std::vector<kor>& k,
                            const std::vector<lanc_sor>* sorok = nullptr);

// The mode on the file named by input: prints the block; 0, or 1 refused.
int levezetes_fut(const std::string& ertek);

// The derivation block b graded against the exercise's functional dependencies.
teny levezetes_teny(const feladat& fe, const lepes_blokk& b);

// A line's rule as written (Hungarian or English, accented or not, the usual
// abbreviations), from the start of s: false when none; hossz gets how much of s it takes.
bool szabaly_olvas(const std::string& s, szabaly& sz, std::size_t& hossz);
