// Grading a student's answer (--ellenoriz): the verdict, each step of their
// chase and the facts of the analysis, judged by meaning against what the
// chase (veszt_e) and the algebra give for the exercise. The page's practice
// mode checks each cell change, and each row a student adds, with the same functions.
#pragma once

#include <map>
#include <memory>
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
  // An answer's tableau holds its symbols as their numbers in the answer's
  // symbols instead (jel is then empty): 8 bytes a cell in all.
  const jeltar* tar = nullptr;
  std::vector<std::uint32_t> szam;
  // The symbols that stand for "0" in each column, in the answer's notation
  // (Ullman's a, b, ...; Elmasri's a1, a2, ...); nullptr: "0" alone.
  const std::vector<std::vector<std::string>>* nullak = nullptr;
};

// The symbol of cell p (r * oszlopok + j) as written.
inline std::string_view jele(const allas& a, std::size_t p) {
  return a.tar != nullptr ? (*a.tar)[a.szam[p]] : std::string_view(a.jel[p]);
}

struct peldany_feladat;

// The exercise, as the grading needs it; made by feladat_betolt from the
// shared state (fejlec and the sub-schemas stay loaded while it is used).
struct feladat {
  std::vector<fuggoseg> fuggosegek;  // the functional ones, as written in the input
  std::vector<fuggoseg> egyedi;      // the same, each side with each column once
  std::vector<fuggoseg> tobbek;      // the multivalued ones, as written
  std::vector<int> fd_hely, tobb_hely;  // each one's number among all of the input's dependencies (from 0)
  // The FDs the facts are of, as the analysis has them (megorzott counts
  // them): the functional ones, then with MVDs those D+ adds; and each side
  // with each column once.
  std::vector<fuggoseg> tfuggosegek, tegyedi;
  bool tobb = false;                 // it has multivalued dependencies: the chase adds rows
  allas kezdo;                       // the initial tableau
  bool vesztesegmentes = false;
  std::vector<std::vector<int>> semak;
  std::vector<bool> megorzott;
  kulcsok_eredmeny kulcs;
  std::vector<int> elsodleges;
  std::vector<normalforma> formak;  // szint 0: the analysis did not decide it
  std::vector<std::string> nem_dontott;  // then its line's reason, else ""
  nevtar nevek;  // the attribute names, for the answer's reader
  bool tenyekkel = false;  // the facts (from semak on) are made
  // The table of its PELDANY: section (peldany_valasz.h), or none: with one,
  // its facts are which of its dependencies hold in the table.
  std::shared_ptr<const peldany_feladat> pld;
};

// Reads the exercise's bytes as the plain run does (its transcript goes
// nowhere) and runs the chase and the analysis once, within the analysis's
// budgets: the facts are those --elemzes prints. False with the message in
// hiba for an exercise the plain run would refuse. tenyekkel false: the
// analysis is left for feladat_tenyei (the page's practice checks steps
// long before it grades).
bool feladat_betolt(const std::string& bajtok, feladat& fe, std::string& hiba, bool tenyekkel = true);
// fe's dependencies from those the chase read (mind: the input's, in order):
// what checks a step. The initial tableau (fe.kezdo) is the caller's.
void feladat_szabalyai(feladat& fe, const std::vector<fuggoseg>& mind);
// fe's facts, by the analysis of the loaded input after its chase (the
// shared state as feladat_betolt, or a run of the same bytes, left it).
void feladat_tenyei(feladat& fe);

// How an answer writes its tableaus, as far as read: the column order of its
// last header, which holds for the tableaus after it, and each column's
// distinguished symbols (learned from its initial tableau).
struct jeloles {
  std::vector<int> sorrend;  // the answer's column of each attribute column; empty: the exercise's order
  std::vector<std::vector<std::string>> nullak;  // per column; empty: "0" alone
};

// Tableau i of answer v (numbered i + 1 in messages) as a grid in header
// order, its symbols in their plain form (jel_alakja) and read with j's
// distinguished symbols. A header row ("*, A, B", "| | A | B |", "A B")
// becomes j's column order; a row's label ("r", "R1", "1 |") is dropped.
// False with the reason (row counts, cell counts, header names) in hiba.
// legalabb > 0: the exercise's chase adds rows, so a tableau has at least
// that many rows (one per sub-schema), up to sor_korlat; 0: exactly one per
// sub-schema.
bool allas_olvas(const valasz& v, std::size_t i, jeloles& j, allas& a, std::string& hiba, int legalabb = 0);

// Column j's labels (allas::c) from its symbols: 0 for "0" (or the symbols
// a.nullak names), else 1 + the first row with the same symbol.
void cimkez(allas& a, int j);

// Whether tableau uj (numbered hanyadik) follows from elozo by justified
// equatings, and by rows that multivalued dependencies add: "" when it does,
// else the first cell or row that is not justified and why.
std::string lepes_hiba(const feladat& fe, const allas& elozo, const allas& uj, int hanyadik);
// Set while the page's practice mode checks and grades (web.cpp): a cell at
// fault is named by its row and column alone (the change at hand is on the
// grid the student sees), and an unfinished chase by the grid's heading
// ("the tableau after change 2") rather than by its number in the answer file.
extern bool gyakorlas_nevei;

// One change the chase still makes on a: the dependency's index and two rows
// (from 0) it equates in column oszlop. False when no functional dependency
// changes a (a multivalued one is tobb_tipp's).
bool tipp(const feladat& fe, const allas& a, int& fuggoseg, int& sor1, int& sor2, int& oszlop);

// A row a multivalued dependency still adds to a: its index in tobbek and the two rows
// (from 0) it would come from. False when none adds one.
bool tobb_tipp(const feladat& fe, const allas& a, int& fuggoseg, int& sor1, int& sor2);

// The step of the page's practice mode that adds a row: the row the multivalued
// dependency fe.tobbek[melyik] makes from rows sor1 (X and Y) and sor2 (the
// rest) of a (from 0), appended to a when they agree on X and a has no such
// row yet. "" then; else why not, with a unchanged. The row follows from a by
// lepes_hiba's rule (tableau number hanyadik). a holds its symbols (jel).
std::string sor_hozzaad(const feladat& fe, allas& a, int melyik, int sor1, int sor2, int hanyadik);

// The first row (from 1) that is "0" in every column, or 0.
int nullas(const allas& a);

// One graded fact: its keyword, and "HELYES", "HIBAS: ..." or "HIANYZIK".
struct teny {
  std::string nev;  // as the console names it ("RESZSEMA 2"), in every rendering: --kerdesek picks by it
  int allapot = 0;  // 0 missing, 1 right, 2 wrong
  std::string ok;  // in the run's rendering
};

// What a teacher asks of the answers beyond their meaning (settings of --ellenoriz).
enum class fedes_alak {
  barmely,   // any minimal cover, right sides split or merged
  egyes,     // --fedes minimalis: one attribute on each right side
  kanonikus  // --fedes kanonikus: each left side once, its right sides merged
};
struct szempontok {
  fedes_alak fedes = fedes_alak::barmely;
};

// Every fact of an answer, in the order of the grading lines; "RESZSEMA N" per
// sub-schema. False with a message for a sub-schema number the exercise does not have.
// Names and symbols in the reasons are as written; ertekeles_szoveg spells
// their control bytes out.
bool ertekel(const feladat& fe, const valasz& v, const std::string& nev, std::vector<teny>& tenyek,
             std::string& hiba, const szempontok& sz = szempontok());

// The names of the facts a teacher may ask for (--kerdesek), in a list split at
// commas ("RESZSEMA_01" is RESZSEMA 1), in either language ("SUB-SCHEMA_1",
// "VERDICT"), each given in kert by its console name; false with a message for
// a name that is no fact, and for an empty list.
bool kerdesek_olvas(const std::string& lista, int reszsemak, std::vector<std::string>& kert, std::string& hiba);

// One graded fact as every output of the grading gives it.
struct pontozott {
  std::string kulcs;  // its console name ("RESZSEMA 2"), by which --kerdesek picks it
  std::string nev;    // as the grading lines print it, in the run's rendering ("SUB-SCHEMA 2")
  int allapot = 0;    // 0 missing, 1 right, 2 wrong
  std::string ok;     // why wrong, in the run's rendering, names as written (control bytes and all)
  int pont = 0, max = 1;
};

// One answer file graded: the grading lines and the results of --eredmeny
// (json, prairielearn, gradescope) are all printed from it.
struct ertekeles {
  std::string fajl;        // the answer file as named on the command line
  bool ertekelt = false;   // false: the file could not be read or graded, hiba says why
  std::string hiba;
  std::vector<pontozott> tenyek;  // the facts asked for, in the order of the lines
  int pont = 0, osszes = 0;       // the score and the most it could be
};

// The facts of an answer (ertekel's) that were asked for (all when kert is
// empty), a point each when right, with the score.
ertekeles pontoz(const std::string& fajl, const std::vector<teny>& tenyek, const std::vector<std::string>& kert);

// A fact's verdict in the run's rendering: "HELYES", "HIBAS: ok" or
// "HIANYZIK"; with betuzve the reason's control bytes spelled out as \x1B (as
// the console prints it), else as written.
std::string itelet_szoveg(const pontozott& t, bool betuzve);

// The grading lines of one graded answer in the run's rendering: its name, a
// line per fact, and the score. Control bytes of the name and the reasons are
// spelled out as \x1B.
std::string ertekeles_szoveg(const ertekeles& e);

// The same lines for the facts ertekel gave (those in kert, all when it is
// empty); pont and osszes receive the score.
std::string ertekeles_szoveg(const std::string& nev, const std::vector<teny>& tenyek,
                             const std::vector<std::string>& kert, int& pont, int& osszes);

// One answer file graded into e (its name, facts and score, the facts those
// in kert, all when it is empty). False with the message in e.hiba, naming
// the file, when it cannot be read or graded.
bool valasz_ertekel(const feladat& fe, const std::string& nev, const std::vector<std::string>& kert,
                    const szempontok& sz, ertekeles& e);
// The same for an answer already in memory (a file of a zip): its bytes, nev
// naming it in the messages.
bool valasz_ertekel(const feladat& fe, const std::string& nev, const std::string* bajtok,
                    const std::vector<std::string>& kert, const szempontok& sz, ertekeles& e);

// The mode: grades each answer file against the exercise file (nevek[0]),
// with the settings given (--kerdesek, --fedes, --eredmeny, by long name).
// Prints the grading lines, and with several answers the "fajl;k;n" summary;
// with --eredmeny json, prairielearn or gradescope the results in that form
// instead (eredmeny.h); with --munkalap a Moodle grading worksheet from a
// folder of submissions (munkalap.h). Returns the exit status: 0 all graded, 1 a file could
// not be read (or graded for lack of memory), or the settings were refused.
int ellenoriz(const std::vector<std::string>& nevek, const std::map<std::string, std::string>& beallitasok);
