// The results of --ellenoriz for the platforms that grade a course's
// submissions, printed from the grading (ertekeles, ellenoriz.h) as JSON:
// veszt's own documented form (doc/eredmeny.md), PrairieLearn's external
// grader results.json and Gradescope's autograder results.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ellenoriz.h"

// What --eredmeny asks for; sorok: the grading lines (no --eredmeny).
enum class eredmeny_alak { sorok, json, prairielearn, gradescope };

// The form --eredmeny's value names ("json", "prairielearn", "gradescope", in
// any letter case); false for any other.
bool eredmeny_alak_olvas(const std::string& ertek, eredmeny_alak& alak);

// s as UTF-8: valid UTF-8 as it is, and every byte that is not part of
// well-formed UTF-8 read as Windows-1250 (the 8-bit encoding of Hungarian
// exercises and answers).
std::string utf8_szoveg(std::string_view s);

// s as a JSON string, quotes and all: " and \ escaped, control bytes as \n or
// \u001b, valid UTF-8 as it is, and every byte that is not part of valid
// UTF-8 read as Windows-1250 (the 8-bit encoding of Hungarian exercises and
// answers), so the result is always valid JSON in UTF-8.
std::string json_szoveg(std::string_view s);

// The json form: the exercise's file name and one object per answer file in
// the order given, graded or not (doc/eredmeny.md); a line end after it.
std::string eredmeny_json(const std::string& feladat, const std::vector<ertekeles>& v);

// PrairieLearn's results.json for one answer: gradable, score 0-1, message,
// output (the grading lines) and a test per fact; an answer that could not be
// read is not gradable, its message the reason.
std::string eredmeny_prairielearn(const ertekeles& e);

// Gradescope's results.json for one answer: score in points, output (the
// grading lines, or why the answer could not be read) and a test per fact.
std::string eredmeny_gradescope(const ertekeles& e);
