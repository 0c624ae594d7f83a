// CodeRunner questions (--coderunner): Moodle XML with one question per
// exercise, graded on the course's Jobe server by a python3 combinator
// template grader that runs veszt --ellenoriz --eredmeny json on the
// student's pasted answer and prints CodeRunner's grader JSON.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "feladat.h"

// Bytes as base64 with padding (RFC 4648, section 4), on one line, as
// Moodle's question export writes a file.
std::string base64(const std::string& bajtok);

// One question: its name, the exercise's bytes, the answer key ("" for none).
struct coderunner_kerdes {
  std::string nev;
  std::string feladat;
  std::string kulcs;
};

// The python3 template of a question on the exercise feladat (its bytes):
// the answer through CodeRunner's Twig ({{ STUDENT_ANSWER | e('py') }} in a
// triple-quoted string), veszt as the template parameter "veszt" names it
// (empty: the support file "veszt"), run with an argument list and a time
// limit; its JSON turned into fraction, prologuehtml and a testresults table.
std::string coderunner_sablon(const std::string& feladat);

// The Moodle XML file: a category, and each question with the program's
// bytes (program, "" for none) as its support file "veszt".
std::string coderunner_xml(const std::string& kategoria, const std::vector<coderunner_kerdes>& kerdesek,
                           const std::string& program);

// --feladat --coderunner N: the questions of N exercises, of seeds k.mag,
// k.mag+1, ... (repeats left out). False with a message for a program file
// that cannot be read, or a request that cannot be met.
bool coderunner_valtozatok(const feladat_keres& k, std::string& xml, std::string& hiba);

// The mode: veszt --coderunner FELADAT... kerdesek.xml (nevek: the exercises
// then the output), --coderunner-program FILE in beallitasok. Every exercise
// is read and checked as --ellenoriz reads it before anything is written.
// Returns the exit status: 0 written, 1 refused.
int coderunner_fut(const std::vector<std::string>& nevek, const std::map<std::string, std::string>& beallitasok);
