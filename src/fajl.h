// The files of a run: the input read once, the report written whole, and the
// one printer of messages on standard error.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reads the file named by input into tartalom (dropping each CR before an LF)
// and starts f on it. Refuses an unreadable input and a report name that names
// the input file. Returns false with a message in hiba.
bool betolt(std::string& hiba);
// betolt without the report: reads the file named by input and starts f on it.
bool bemenet_olvas(std::string& hiba);

// Makes bajtok the input that feltolt and veszt_e read (dropping each CR
// before an LF), as betolt does with a file's bytes.
void bemenet(std::string bajtok);

// Drops every CR that stands right before an LF: the line end of a file saved
// on Windows reads like the LF of the same file saved elsewhere.
void cr_elhagy(std::string& s);

// Writes the report: the copy of the input, the verdict and, when there is one,
// an empty line and the analysis. The file appears only complete; an older
// report survives a failed write. Returns false with a message in hiba.
bool jelentes(bool vesztesegmentes, std::string_view elemzes, std::string& hiba);

// Writes eleje and then farok as the file named nev, as the report is written
// (whole or not at all, links and permissions kept; every case above).
// Returns false with "a(z) <nev> outputfajl nem irhato: ..." in hiba.
bool fajlba(const std::string& nev, std::string_view eleje, std::string_view farok, std::string& hiba);

// Writes several files together, each as the report is written: none is put
// in place before every one is complete, so that a failure leaves them all as
// they were (but a file written where it is, a device or one with other hard
// links, which goes first and may fail midway). The bytes go as they are, with
// no CR added on Windows. False with "a(z) <nev> fajl nem irhato: ..." in hiba.
bool fajlokba(const std::vector<std::pair<std::string, std::string_view>>& fajlok, std::string& hiba);

// Why the file named nev could not be written as the report is, as far as
// can be told before writing it (a folder, a file the user may not write):
// the error code, or 0.
int irhatatlan(const std::string& nev);

// Do a and b name the same file (the same name, another path, a hard or
// symbolic link), or would they once written (names of files not made yet,
// compared after links and "." and ".." are resolved)?
bool ugyanaz_e(const std::string& a, const std::string& b);

// The report's bytes for the input bytes in tartalom.
std::string jelentes_szoveg(bool vesztesegmentes, const std::string& elemzes = "");

// The console's verdict line, and its line that names the report (output)
// once the report is written; the page's engine prints them too.
std::string itelet_sor(bool vesztesegmentes);
std::string keletkezett_sor();

// A name as a student can read it in a message: control bytes (ESC, BEL, a NUL
// from a trailing comma, a tab) spelled out as \x1B, so that none reaches the
// terminal. With idezojellel (names from the input) also in double quotes,
// with " and \ escaped; without (file names) every other byte stays as it is.
std::string idez(const std::string& s, bool idezojellel = true);

// Each line of uzenet as "veszt: <line>" and a line end.
std::string uzenet_szoveg(const std::string& uzenet);

// Prints each line of uzenet to standard error as "veszt: <line>", after
// everything the console has been given so far.
void uzen(const std::string& uzenet);

// Reads one word from standard input as a formatted read would: leading white
// space skipped, the word up to the next white space, which stays unread.
// False at the end of input (var.cpp).
bool szo(std::string& s);
// Waits for one key press (var.cpp).
void varj();

// The reason for a system error code, in the console's language.
std::string ok_szoveg(int hibakod);
