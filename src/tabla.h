// The shared state of one run of veszt and the functions of the tableau test.
// All of it lives for the whole run; each variable says who sets it.
#pragma once

#include <istream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "kimenet.h"
#include "lapok.h"


// The tableau. Row 0 is the header ("*" and the attribute names in order of
// first appearance), column 0 the row labels ("r"); both are only printed. Rows
// 1 to xmax-1 are the data rows, one per schema line, and each of their
// attribute cells holds a symbol, kept as the number it prints as: 0 is the
// distinguished symbol "0", k > 0 the symbol of data row k. Built by feltolt,
// changed only by the chase (csere, and the columns it turns all "0").
extern std::vector<std::string> fejlec;  // row 0: "*" and the names; ymax entries
extern nagy_tomb<int> tabla;             // row r, column c at r * ymax + c
extern int xmax;  // rows in use, header included; set by feltolt
extern int ymax;  // columns in use, label column included; set by feltolt
// The sub-schemas as read: schema line k (from 0) names the columns
// semaoszlopok[k ? semavegek[k-1] : 0 .. semavegek[k]), repeats included. Set by feltolt.
extern nagy_tomb<int> semaoszlopok;
extern nagy_tomb<std::size_t> semavegek;
// Symbols are ordered byte-wise by their decimal texts, so "10" comes before
// "2": rang[k] is symbol k's place in that order. Set by feltolt.
extern nagy_tomb<int> rang;

// Row by row: every printout reads the whole tableau in that order, and more
// often than the chase reads any column.
inline int& cella(int r, int c) {
  return tabla[static_cast<std::size_t>(r) * static_cast<std::size_t>(ymax) +
               static_cast<std::size_t>(c)];
}

// The input file's bytes, read once by betolt with every CR that precedes an LF
// dropped. The verdict and the report's copy are both made from these bytes.
extern std::string tartalom;
// The stream over tartalom that feltolt starts and veszt_e continues reading.
// It reads the bytes where they are: an input of gigabytes is held once.
struct bajtfolyam : std::streambuf {
  void beallit(const std::string& s, std::size_t tol = 0) {  // reads s from byte tol
    char* p = const_cast<char*>(s.data());  // only ever read
    setg(p, p + tol, p + s.size());
  }
  std::string_view maradek() const {  // the bytes not read yet
    return {gptr(), static_cast<std::size_t>(egptr() - gptr())};
  }
};
extern std::istream f;
// f reads s from its start, past a UTF-8 byte order mark: an editor's mark
// (Notepad writes one) is not part of the first name.
void f_beallit(const std::string& s);
std::string_view f_maradek();  // the bytes of tartalom that f has not read yet
extern std::string str;  // the line last read from f

extern std::string input;   // the input file name; set by main
extern std::string output;  // the report file name; set by main

// One dependency as column numbers of the header (-1: not an attribute): a
// functional one X->Y, or with tobb a multivalued one X->>Y.
struct fuggoseg {
  std::vector<int> bal;
  std::vector<int> jobb;
  bool tobb = false;
};

// What the step viewer of the web page needs beyond the transcript: every cell
// each step changed, the lines at fault. Kept only while naplo is set; the
// console program leaves it unset.
struct lepesnaplo {
  std::vector<int> valtozasok;       // row, column, old symbol, new symbol per change
  std::vector<unsigned> lepesvegek;  // after step k, valtozasok holds lepesvegek[k] changes
  std::vector<long> hibas_sorok;     // the file lines that a refusal names
  // Why each change: the groups of rows that agreed on the left side of the
  // step's dependency, as the chase formed them before the step; groups of
  // two rows or more, in order of their first row. Group g holds the rows
  // csoportsorok[g ? csoportvegek[g-1] : 0 .. csoportvegek[g]), ascending
  // (none listed: every data row); its changes end where csoportvaltozasok[g]
  // says, and step k's groups where lepescsoportok[k] does. Kept for each
  // step that starts with csoportsorok below csoport_korlat entries (a huge
  // tableau's later steps have none).
  std::vector<int> csoportsorok;
  std::vector<unsigned> csoportvegek;
  std::vector<unsigned> csoportvaltozasok;
  std::vector<unsigned> lepescsoportok;
  std::size_t csoport_korlat = std::size_t{1} << 24;
  bool csoportokkal = true;  // this step's groups are being kept
  // The first all-"0" data row (0: none) of the initial tableau, then after each step.
  std::vector<int> nullasorok;
  // The rows a multivalued dependency added: per row, its number and the two
  // rows it came from (the first gave X and Y, the second the rest), then its
  // cells (columns 1 to ymax-1); after step k, uj_sorvegek[k] rows have been
  // added in all.
  std::vector<int> uj_sorok;
  std::vector<int> uj_cellak;
  std::vector<unsigned> uj_sorvegek;
  void (*lepes_kesz)(long long lepes) = nullptr;  // told after every step
  // Told once the dependencies are read (how many), before the chase starts.
  void (*beolvasva)(std::size_t fuggosegek) = nullptr;
  // false: the chase prints no tableau after its steps. The page shows the
  // verdict of such a run first, and its transcript after a second one.
  bool kepekkel = true;
};
extern lepesnaplo* naplo;

// The most memory a run may count on: the machine's physical memory, or less
// when the process has a limit (ulimit -v); 0 when unknown.
std::size_t memoria();
// The largest input that is read: what fits in memory with all a run makes
// of it (its lines, names and header, several times its size).
std::size_t bemenet_korlat();

// --- the tableau (tabla.cpp) ---
void kiir();  // prints the area in use, every cell followed by ", "
// A cell of row r has changed: its row prints differently.
void sor_valtozott(int r);
// Columns the chase has made "0" in every row whose cells are written only
// as the next printout makes each row's line, and the rows this changes: a
// printout reads every row anyway, and the chase's own pass over a tall
// tableau's rows would bring each of them into the cache once more.
// halasztott_beir writes them at once (telling the step viewer of each
// change), for a step whose printout will not make every line.
extern std::vector<int> halasztott_nullak;
extern long long halasztott_sorok;
void halasztott_beir();
// A printout of at least this many bytes is kept whole, and a step that
// changes nothing prints it again as it is; the tests lower it to 0.
extern std::size_t kep_also_hatar;
// The least attribute column whose header equals nev byte for byte, or -1.
int keres(const std::string& nev);
// Reads the schema section from f, builds the initial tableau and prints it.
void feltolt();
// feltolt's two halves: the schema section read into fejlec, semaoszlopok and
// semavegek; the initial tableau built from them and printed under its
// heading. A mode that tests other rows than the file's sub-schemas sets
// semaoszlopok and semavegek between the two.
void sema_be();
void tabla_kezd();
// Appends db data rows to the tableau, their cells (columns 1 to ymax-1) one
// row after another in cellak; xmax grows by db. A multivalued dependency's
// rows: they copy symbols of rows already there, and make no new one. Throws
// bad_alloc when the larger tableau would not fit in memory.
void sorok_hozzaad(const int* cellak, int db);

// --- the test (veszt.cpp) ---
// Splits one dependency line into its left and right names. Returns false when the
// line has no arrow "->" where the left side could end.
bool elemez(const std::string& sor, std::vector<std::string>& bal,
            std::vector<std::string>& jobb);
// The dependency of a line elemez split: its names' columns (-1 for a name
// that is no attribute), multivalued when the right side starts with ">"
// that does not belong to a header name (taken off jobb's first name then).
fuggoseg oszlopokkal(std::vector<std::string>& bal, std::vector<std::string>& jobb);
// Reads and lists the dependencies, then runs the chase; true when lossless.
// A dependency section that cannot be used leaves its message in hiba (one line
// per fault) and returns false without running the chase. When olvasott is
// given, it receives the dependencies as written (the analysis and the web
// page's step viewer need them).
// With a multivalued dependency the chase ends with the step that decides:
// the one after which a row is all "0", or (when cel is given) rows 1 and 2
// agree on cel's columns; only an undecided chase goes on to its fixpoint or
// its row limit. Without one, only a whole pass ends it, as always.
bool veszt_e(std::string& hiba, std::vector<fuggoseg>* olvasott = nullptr, const std::vector<int>* cel = nullptr);
// Reads the dependency section as veszt_e does, with the same refusals, but
// lists nothing and runs no chase (a mode that only needs the dependencies).
bool fuggosegek_be(std::vector<fuggoseg>& fuggosegek, std::string& hiba);
// The first data row that holds "0" in every attribute column, or 0.
int nullas_sor();
// The most data rows the chase lets multivalued dependencies make: a step
// that would pass it refuses the run (each step prints the whole tableau, and
// the rows one step makes can be the product of its groups' halves).
constexpr int sor_korlat = 10000;

// What reading left out of the input, asked once veszt_e has read the
// dependency section without a fault. Every mode calls it (the console's
// through olvasatlan_jelez) and never changes its transcript or report for it.
// Returns a warning, one line per fact and without "veszt: ", or "" when all
// was read: the input holds no sub-schema (nothing to test), and the lines
// after the empty line that ended the dependency section (the first line not
// read, how many non-empty lines were left out); empty lines at the end are
// no loss. sorok, when given, receives the numbers of the non-empty lines left out.
std::string olvasatlan(std::vector<long>* sorok = nullptr);
// Prints olvasatlan's warning, if any, to standard error.
void olvasatlan_jelez();

// Empties every piece of shared state, so that one process can run many inputs.
void alaphelyzet();
