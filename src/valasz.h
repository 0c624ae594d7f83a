// A student's answer to a decomposition exercise, read from the lines the
// program itself prints: the verdict, the tableaus of the chase and the lines
// of the analysis (--elemzes). A transcript pasted in is read as it is; names
// are kept as written, and only the grader (ellenoriz.cpp) knows which are attributes.
#pragma once

#include <map>
#include <string>
#include <vector>

// A dependency as the student wrote it: the names on each side.
struct valasz_fuggoseg {
  std::vector<std::string> bal, jobb;
  long sor = 0;  // the answer's line
};

struct valasz_tablazat {
  long sor = 0;                              // the line of its heading
  std::vector<std::string> fej;              // the header row's names, when given
  std::vector<std::vector<std::string>> sorok;  // the symbols of each row, label dropped
  std::vector<long> sorszamok;               // the answer's line of each row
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
  long orzes_sor = 0;
  bool orzo = false;
  std::vector<valasz_fuggoseg> elvesztett;  // its "nem kovetkezik a vetuletekbol" lines
  long kulcsok_sor = 0;
  std::vector<std::vector<std::string>> kulcsok;
  long kulcs_tobb = 0;        // "es meg N kulcs": keys claimed but not listed
  bool kulcs_reszleges = false;  // "a kereses ... megallt": the list is not complete
  long elsodleges_sor = 0;
  std::vector<std::string> elsodleges;
  long fedes_sor = 0;
  std::vector<valasz_fuggoseg> fedes;
  std::map<int, valasz_reszsema> reszsemak;  // by number, from 1
};

// Reads an answer's text; nev is its file name for messages. Returns false
// with a message (file and line) in hiba for a line that cannot be read or a
// fact given twice.
bool valasz_olvas(const std::string& szoveg, const std::string& nev, valasz& v, std::string& hiba);

// A keyword as compared: letter case, Hungarian accents (UTF-8 or Latin-1)
// and runs of blanks do not count.
std::string kulcsszo(const std::string& s);

// The names of a side or list, split at commas, blanks around each dropped.
std::vector<std::string> nevlista(const std::string& s);
