// A student's answer to a decomposition exercise, read from the lines the
// program itself prints: the verdict, the tableaus of the chase and the lines
// of the analysis (--elemzes), in Hungarian or in English, whichever language
// the run speaks. A transcript pasted in is read as it is. Each
// kind of line has a reader of its own; the grader (ellenoriz.cpp) decides
// which names are attributes and what a tableau's symbols mean.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "blokk.h"

// The exercise's attribute names, as the reader needs them to split a list
// where its names are: a name may hold a blank, a ";" or a brace.
struct nevtar {
  std::unordered_set<std::string> nevek;
  bool egybetus = false;  // every name is one character: "ABC" is A, B and C
  bool van(const std::string& s) const { return nevek.count(s) != 0; }
};
// From the names in header order.
nevtar nevtar_ebbol(const std::vector<std::string>& nevek);

// The symbols of an answer's tableaus, each kept once, numbered from 0: a
// tableau holds its cells as these numbers, 4 bytes each, so that an answer's
// memory stays a small multiple of its size.
class jeltar {
 public:
  std::uint32_t felvesz(std::string_view s);  // its number, kept when new
  std::string_view operator[](std::uint32_t i) const {
    return std::string_view(bajtok).substr(eleje[i], eleje[i + 1] - eleje[i]);
  }
  std::size_t meret() const { return eleje.size() - 1; }

 private:
  std::string bajtok;                   // the symbols one after another
  std::vector<std::size_t> eleje{0};    // symbol i is bajtok[eleje[i], eleje[i + 1])
  std::vector<std::uint32_t> rekeszek;  // open addressing: 1 + a symbol's number, or 0
};

// A dependency as the student wrote it: the names on each side.
struct valasz_fuggoseg {
  std::vector<std::string> bal, jobb;
  long sor = 0;  // the answer's line
};

// A tableau: a heading, maybe a header row, and rows. Its rows are held with
// every other tableau's in valasz, so that a tableau costs a few words besides
// its cells (an answer of half a million small tableaus is no larger in memory
// than a few times its size).
// What a tableau's heading says it is: "2. TABLAZAT:", "KEZDETI TABLAZAT:", "1. LEPES UTAN :".
enum class cimfajta { tablazat, kezdeti, lepes };

struct valasz_tablazat {
  long sor = 0;           // the line of its heading
  cimfajta fajta = cimfajta::tablazat;
  std::size_t elso = 0;   // its first row in valasz::sorkezdet
  std::size_t sorok = 0;  // how many rows it has
  long fej = -1;          // its header row "*, A, B, ..." in valasz::fejek, or -1
};

struct valasz_reszsema {
  bool van_halmaz = false;
  std::vector<std::string> halmaz;  // the sub-schema's names, when written
  int forma = -1;                   // 4 BCNF, 3, 2, 1; 0 "nem dontott"
  long sor = 0;
};

// Each fact is absent while its line number is 0.
struct valasz {
  long itelet_sor = 0;
  bool vesztesegmentes = false;
  std::vector<valasz_tablazat> tablazatok;
  // Row i of the tableaus (its label among its cells, as written) holds the
  // symbols cellak[sorkezdet[i] .. sorkezdet[i + 1]), numbers in jelek; it is
  // the answer's line sorszamok[i].
  jeltar jelek;
  std::vector<std::uint32_t> alak;  // each symbol's plain form (jel_alakja), a number in jelek
  std::vector<std::uint32_t> cellak;
  std::vector<std::size_t> sorkezdet{0};
  std::vector<long> sorszamok;
  std::vector<std::vector<std::string>> fejek;  // the names of each header row
  long orzes_sor = 0;
  bool orzo = false;
  std::vector<valasz_fuggoseg> elvesztett;  // its "nem kovetkezik a vetuletekbol" lines
  long kulcsok_sor = 0;
  std::vector<std::vector<std::string>> kulcsok;
  long kulcs_tobb_sor = 0;       // "es meg N kulcs": N keys beyond those listed
  long long kulcs_tobb = 0;
  bool kulcs_reszleges = false;  // "a kereses ... megallt": the list is not complete
  long elsodleges_sor = 0;
  std::vector<std::string> elsodleges;
  long fedes_sor = 0;
  std::vector<valasz_fuggoseg> fedes;
  std::map<long long, valasz_reszsema> reszsemak;  // by number as written, from 1
  std::vector<lepes_blokk> blokkok;  // closures' rounds and derivations, in the answer's order
};

// Reads an answer's text; nev is its file name for messages, nt (when given)
// the exercise's names. Returns false with a message (file and line) in hiba
// for a line that cannot be read or a fact given twice.
bool valasz_olvas(const std::string& szoveg, const std::string& nev, valasz& v, std::string& hiba,
                  const nevtar* nt = nullptr);

// --- the readers of the parts of a line, each the only place that knows its syntax ---

// A keyword as compared: letter case, Hungarian accents (UTF-8 or Latin-1)
// and runs of blanks do not count.
std::string kulcsszo(const std::string& s);

// The names of a side or list, split at commas. With nt, a piece is taken as
// written when it is a name, else with the blanks around it dropped; when
// every name is one character, a piece that is none is read as names written
// together ("ABC", "A B C"). Without nt, a piece is taken without its blanks.
// szokozzel: the list's separator is ", " (one blank after each comma).
std::vector<std::string> nevlista(const std::string& s, const nevtar* nt = nullptr, bool szokozzel = false);

// A whole number written in decimal digits only, at most felso: false for
// anything else (a sign, a blank, no digit, a larger number).
bool szam_olvas(std::string_view s, long long felso, long long& n);

// A dependency "A,B->C" (arrows "->", "→", "⟶"; a side may be in braces:
// "{A,B}->C"); false without an arrow.
bool fuggoseg_olvas(const std::string& s, valasz_fuggoseg& d, const nevtar* nt = nullptr);

// Dependencies separated by ";", or by "," where no side has a comma (A->B, CD->E);
// the whole in braces or not. False when one has no arrow, or when it cannot
// be seen where a dependency ends.
// mi names the list in the message that hiba gets ("a fedes fuggosegeben");
// without it, "a fuggosegben" in the run's rendering.
bool fuggosegek_olvas(const std::string& s, std::vector<valasz_fuggoseg>& v, std::string& hiba,
                      const nevtar* nt = nullptr, const char* mi = nullptr);

// "{A,B}, {C}" or "-". False when it is neither.
bool kulcslista(const std::string& s, std::vector<std::vector<std::string>>& v, const nevtar* nt = nullptr);

// A normal form as written ("BCNF", "3NF (nem BCNF: ...)", "nem dontott: ...",
// "not decided: ..."), or -1.
int forma_olvas(const std::string& s);

// A sub-schema's line "{A,B}: BCNF" or "BCNF" (after its number).
bool reszsema_olvas(const std::string& s, valasz_reszsema& r, const nevtar* nt = nullptr);

// The cells of a tableau's row or header, as the notations write them: the
// program's "r, 0, 1, " and "*, A, B, ", cells between "|" (a box's sides and
// an empty label cell kept), between tabs (a table copied from a page or a
// spreadsheet), between commas, or else between blanks.
std::vector<std::string> cellak(const std::string& s);

// A line that only draws a table: "+----+----+", "|---|---|", "=====", "─┼─".
bool keret_e(const std::string& s);

// A symbol in its plain form: subscript digits as digits, "b_{21}" and "b_21"
// as "b21". Textbooks print a₁ and b₂₁; a student types a1 and b21.
std::string jel_alakja(std::string_view s);

// Whether a row's first cell may be its label: "r", "R1", "1", "1.", "(2)", "R₂", "sor3:".
bool cimke_e(std::string_view s);
