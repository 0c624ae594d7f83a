// Every text people read, from one catalogue (szovegek.def), in three
// renderings: the console's Hungarian without accents (the default, the bytes
// the program has always printed), Hungarian with accents and its grammar (the
// web page), and English. The code says what to tell by a key and the values
// of its placeholders; the catalogue says it in each rendering.
//
// A text is a template. In it:
//   {x}          the value of placeholder x;
//   {az x}       the Hungarian article that x's value takes, a blank, and the
//                value ("az 1.", "a 2.", "az A", "a Neptun"); {Az x} capitalised;
//   {x?one|many} "one" when x's value is 1, else "many" (English plurals);
//                the value itself is not printed;
//   {{ and }}    a brace.
// Every rendering of a key names the same placeholders (the tests check it).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

enum class nyelv { konzol = 0, magyar = 1, angol = 2 };

// The rendering of this run: the console's unless --nyelv or VESZT_NYELV says
// otherwise (main sets it), the page's per call (web.cpp sets it).
extern nyelv nyelve;

// The keys, one per row of the catalogue.
enum class szk {
#define SZ(kulcs, konzol, magyar, angol) kulcs,
#include "szovegek.def"
#undef SZ
  szk_vege
};

// A placeholder's value: a text as it stands, or a number in decimal.
struct ertek {
  const char* nev;
  std::string szoveg;
  ertek(const char* n, std::string s) : nev(n), szoveg(std::move(s)) {}
  ertek(const char* n, const char* s) : nev(n), szoveg(s) {}
  ertek(const char* n, long long v) : nev(n), szoveg(std::to_string(v)) {}
  ertek(const char* n, long v) : nev(n), szoveg(std::to_string(v)) {}
  ertek(const char* n, int v) : nev(n), szoveg(std::to_string(v)) {}
  ertek(const char* n, unsigned long v) : nev(n), szoveg(std::to_string(v)) {}
  ertek(const char* n, unsigned long long v) : nev(n), szoveg(std::to_string(v)) {}
  ertek(const char* n, unsigned v) : nev(n), szoveg(std::to_string(v)) {}
};

// The text of kulcs in this run's rendering (or in ny), its placeholders
// filled. A placeholder without a value is left as it stands, braces and all,
// so that the fault shows where it is read.
std::string uzenet(szk kulcs, std::initializer_list<ertek> ertekek = {});
std::string uzenet(nyelv ny, szk kulcs, std::initializer_list<ertek> ertekek = {});

// The rendering of the transcript and the report: English when the run speaks
// English, else the console's bytes (a Hungarian page shows them as the
// console prints them, and scripts read them so).
// Set while the page words a chase of its own in its language (the
// implication panel's): the transcript's texts then follow nyelve.
extern bool atirat_lapnyelven;
inline nyelv atirat_nyelv() { return nyelve == nyelv::angol || atirat_lapnyelven ? nyelve : nyelv::konzol; }
// A text of the transcript or the report, in atirat_nyelv().
inline std::string atirat_szoveg(szk kulcs, std::initializer_list<ertek> ertekek = {}) {
  return uzenet(atirat_nyelv(), kulcs, ertekek);
}

// A template filled as uzenet fills one (for the tests and the page's texts).
std::string kitolt(std::string_view minta, std::initializer_list<ertek> ertekek);

// The Hungarian article before a word or a number as it is read out: "az"
// before a vowel ("az A", "az F", "az Email") and before the numbers read with
// one ("az 1.", "az 5.", "az 50", "az 1000"), "a" otherwise ("a 2.", "a B",
// "a Neptun", "a 100"); an option by its name ("az --oldal", "a --mag").
const char* nevelo(std::string_view szo);

// The catalogue as a table: for the tests, and for the page, which takes its
// renderings from here.
struct szoveg_sor {
  const char* kulcs;
  const char* szoveg[3];  // by nyelv
};
const szoveg_sor* katalogus(std::size_t& db);

// The rendering a user names ("hu", "en"; "hu-ekezet" for Hungarian with
// accents); false for any other name.
bool nyelv_olvas(std::string_view nev, nyelv& ny);
