// Grading a student's answer (--ellenoriz): the verdict, each step of their
// chase and the facts of the analysis, judged by meaning against what the
// chase (veszt_e) and the algebra give for the exercise. The page's practice
// mode checks each cell change with the same functions.
#pragma once

#include <string>
#include <vector>

#include "algebra.h"
#include "elemzes.h"
#include "valasz.h"

// A tableau up to renaming: symbols count only by which cells of a column hold
// the same one, and where "0" stands.
struct allas {
  int sorok = 0, oszlopok = 0;  // data rows; attribute columns (the tableau's columns 1..)
  std::vector<int> c;           // row r, column j at r * oszlopok + j: 0 for "0", else 1 + the first row with that symbol
  std::vector<std::string> jel; // the symbols as written, in the same places
};

// The exercise, as the grading needs it; made by feladat_betolt from the
// shared state (fejlec and the sub-schemas stay loaded while it is used).
struct feladat {
  std::vector<fuggoseg> fuggosegek;  // as written in the input
  std::vector<fuggoseg> egyedi;      // each side with each column once
  allas kezdo;                       // the initial tableau
  bool vesztesegmentes = false;
  std::vector<std::vector<int>> semak;
  std::vector<bool> megorzott;
  kulcsok_eredmeny kulcs;
  std::vector<int> elsodleges;
  std::vector<normalforma> formak;  // szint 0: the analysis did not decide it
  std::vector<std::string> nem_dontott;  // then its line's reason, else ""
};

// Reads the exercise's bytes as the plain run does (its transcript goes
// nowhere) and runs the chase and the analysis once, within the analysis's
// budgets: the facts are those --elemzes prints. False with the message in
// hiba for an exercise the plain run would refuse.
bool feladat_betolt(const std::string& bajtok, feladat& fe, std::string& hiba);

// The symbols of a tableau as a grid in header order. False with the reason
// (row counts, cell counts, header names) in hiba; hanyadik numbers it in messages.
bool allas_olvas(const valasz_tablazat& t, int hanyadik, allas& a, std::string& hiba);

// Column j's labels (allas::c) from its symbols: 0 for "0", else 1 + the
// first row with the same symbol.
void cimkez(allas& a, int j);

// Whether tableau uj (numbered hanyadik) follows from elozo by justified
// equatings: "" when it does, else the first cell that is not justified and why.
std::string lepes_hiba(const feladat& fe, const allas& elozo, const allas& uj, int hanyadik);

// One change the chase still makes on a: the dependency's index and two rows
// (from 0) it equates in column oszlop. False when no dependency changes a.
bool tipp(const feladat& fe, const allas& a, int& fuggoseg, int& sor1, int& sor2, int& oszlop);

// The first row (from 1) that is "0" in every column, or 0.
int nullas(const allas& a);

// One graded fact: its keyword, and "HELYES", "HIBAS: ..." or "HIANYZIK".
struct teny {
  std::string nev;
  int allapot = 0;  // 0 missing, 1 right, 2 wrong
  std::string ok;
};

// Every fact of an answer, in the order of the grading lines; "RESZSEMA N" per
// sub-schema. False with a message for a sub-schema number the exercise does not have.
bool ertekel(const feladat& fe, const valasz& v, const std::string& nev, std::vector<teny>& tenyek,
             std::string& hiba);

// The names of the facts a teacher may ask for (--kerdesek), in a list split at
// commas; false with a message for a name that is no fact. An empty list asks for all.
bool kerdesek_olvas(const std::string& lista, int reszsemak, std::vector<std::string>& kert, std::string& hiba);

// The grading lines of one answer: its name, a line per fact asked for (all
// when kert is empty), and the score; pont and osszes receive the score.
std::string ertekeles_szoveg(const std::string& nev, const std::vector<teny>& tenyek,
                             const std::vector<std::string>& kert, int& pont, int& osszes);

// The mode: grades each answer file against the exercise file (nevek[0]).
// Prints the grading lines, and with several answers the "fajl;k;n" summary.
// Returns the exit status: 0 all graded, 1 a file could not be read.
int ellenoriz(const std::vector<std::string>& nevek, const std::string& kerdesek);
