// A Moodle assignment graded in one run (--ellenoriz --munkalap): the
// assignment's offline grading worksheet (a CSV file Moodle writes) filled
// from the folder of its submissions ("Download all submissions", unpacked),
// every byte kept but the Grade and Feedback comments cells of the
// participants graded. Its cells are read as Moodle's own importer reads
// them: by the header's names, which Moodle writes in the user's language.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ellenoriz.h"
#include "feladat.h"

// One cell of a CSV file: its bytes [eleje, vege) in the file, and its value
// (quotes removed, "" made ").
struct csv_cella {
  std::size_t eleje = 0, vege = 0;
  std::string ertek;
};
struct csv_sor {
  int sorszam = 0;  // the file's line where it starts (from 1)
  std::vector<csv_cella> cellak;
};

// The records of a comma-separated file from byte kezdet on (after a BOM):
// fields quoted or not, quoted ones with commas, quotes ("") and line ends
// in them, lines ending in LF or CR LF. False with the line and the reason in
// hiba_sor and hiba for a quote left open or text after a closing quote.
bool csv_olvas(const std::string& s, std::size_t kezdet, std::vector<csv_sor>& sorok, int& hiba_sor, std::string& hiba);

// A field as Moodle's worksheet writes one (as PHP's fputcsv): in quotes, its
// quotes doubled, when it holds a comma, a quote, a blank, a tab or a line end.
std::string moodle_mezo(const std::string& ertek);

// A file's bytes as they are, no line end changed; false with why.
bool nyers_olvas(const std::string& nev, std::string& s, std::string& hiba);

// The worksheet's four columns Moodle's importer needs: their names as Moodle
// writes them in English, Hungarian and German, or as --oszlopok names them.
struct munkalap_oszlopok {
  int azonosito = -1, pont = -1, maximum = -1, visszajelzes = -1;
};

// Finds the columns in the header row; false with a message naming the file
// and the column not found (and the names looked for). sajat: the names of
// --oszlopok (four, in that order), or empty.
bool oszlopok_keres(const csv_sor& fejlec, const std::vector<std::string>& sajat, const std::string& fajl,
                    munkalap_oszlopok& o, std::string& hiba);

// The grade of pont of osszes on a row whose Maximum grade cell reads maximum
// ("100.00", "100,00", "10"): scaled to it, with as many decimals and the
// same decimal separator. False when maximum is no number.
bool pontszam_szoveg(int pont, int osszes, const std::string& maximum, std::string& v);

// The participant's number in a submission's name as Moodle writes it
// ("Kiss Anna_2100_assignsubmission_file", with "_answer.txt" after it when
// unpacked flat), or in a worksheet's Identifier ("Participant 2100",
// "Résztvevő 2100"): the digits; "" when there are none.
std::string beadas_azonosito(const std::string& nev);
std::string munkalap_azonosito(const std::string& azonosito);

// The words of --feladat-opciok's value: split at blanks and tabs, a double
// quote opening and closing a part in which blanks stay (no other character
// means anything; no shell ever reads it). Then each word an option of
// --feladat that shapes the exercise, its value after it when it takes one,
// into ertekek by long name, and k set from them as --feladat sets it.
// False with a message naming the word for an open quote, an option that is
// not such a setting (--hallgato and --mag above all: the seed comes from the
// worksheet's column), a value missing, or a value --feladat refuses.
bool feladat_opciok_olvas(const std::string& ertek, std::map<std::string, std::string>& ertekek, feladat_keres& k,
                          std::string& hiba);

// Checks the settings of --munkalap before the exercise is read: --ki given,
// not the worksheet itself, no --eredmeny, two names (the exercise and the
// folder of submissions). False after printing the message.
bool munkalap_beallitas(const std::vector<std::string>& nevek, const std::map<std::string, std::string>& beallitasok);

// Grades every participant's submission in the folder or zip nevek[1]
// against the loaded exercise fe (nevek[0]), or, when fe is nullptr, nevek[0]
// being the submissions, against each participant's own exercise, made anew as
// --feladat --hallgato ID makes it from --feladat-opciok and the ID in the
// worksheet's column --azonosito-oszlop names; and writes the worksheet --munkalap names, filled, as the
// file --ki names. A summary on standard error. Returns the exit status: 0
// when every submission was graded, 1 when one could not be (or the
// worksheet, the folder or the output file was refused).
int munkalap_kitolt(const feladat* fe, const std::vector<std::string>& kert, const szempontok& sz,
                    const std::vector<std::string>& nevek, const std::map<std::string, std::string>& beallitasok);
