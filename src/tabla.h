// The shared state of one run of veszt and the functions of the tableau test.
// All of it lives for the whole run; each variable says who sets it.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The tableau. Row 0 is the header: "*" and then the attribute names in order of
// first appearance. Rows 1 to xmax-1 are the data rows, one per schema line, with
// "r" in column 0 and a symbol in every attribute column: "0" (distinguished) or
// the decimal number of a data row. Built by feltolt, changed by the chase.
extern std::vector<std::vector<std::string>> tabla;
extern int xmax;  // rows in use, header included; set by feltolt
extern int ymax;  // columns in use, label column included; set by feltolt

// The input file's bytes, read once by betolt with every CR that precedes an LF
// dropped. The verdict and the report's copy are both made from these bytes.
extern std::string tartalom;
// The stream over tartalom that feltolt starts and veszt_e continues reading.
extern std::istringstream f;
extern std::string str;  // the line last read from f

extern std::string input;   // the input file name; set by main
extern std::string output;  // the report file name; set by main

// One functional dependency as column numbers of the header (-1: not an attribute).
struct fuggoseg {
  std::vector<int> bal;
  std::vector<int> jobb;
};

// --- console output (kimenet.cpp) ---
// All console text goes through one buffer: ki appends, ki_urit writes it out.
// When ki_gyujto is set (tests, fuzzing) the text is appended there instead.
void ki(std::string_view s);
void ki_urit();
void ki_lepes_vege();  // end of a step: flushes when standard output is a terminal
extern std::string* ki_gyujto;
bool ki_hibas_e();  // did writing standard output fail?

// --- the tableau (tabla.cpp) ---
void kiir();  // prints the area in use, every cell followed by ", "
// The least attribute column whose header equals nev byte for byte, or -1.
int keres(const std::string& nev);
// Reads the schema section from f, builds the initial tableau and prints it.
void feltolt();

// --- the test (veszt.cpp) ---
// Splits one dependency line into its left and right names. Returns false when the
// line has no arrow "->" where the left side could end.
bool elemez(const std::string& sor, std::vector<std::string>& bal,
            std::vector<std::string>& jobb);
// Reads and lists the dependencies, then runs the chase; true when lossless.
// A dependency section that cannot be used leaves its message in hiba (one line
// per fault) and returns false without running the chase.
bool veszt_e(std::string& hiba);

// Empties every piece of shared state, so that one process can run many inputs.
void alaphelyzet();
