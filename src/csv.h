// A table of data in CSV (RFC 4180): the instance --peldany checks and
// searches. The rules, in the order the reader applies them:
// - a UTF-8 byte order mark at the start is skipped; UTF-16 is refused;
// - lines end in LF or CR LF (a CR right before an LF is dropped everywhere,
//   inside quotes too);
// - the separator is the one of comma, semicolon and tab that the header line
//   holds most often outside quotes (a tie: the first in that order; none: comma);
// - the first record is the header: the attribute names, none empty, none twice;
// - a field in double quotes is taken as written: separators, line ends and
//   blanks inside it are its own, "" is one quote; only blanks may stand
//   between the closing quote and the next separator;
// - an unquoted field loses its blanks (spaces, and tabs unless the tab
//   separates) at both ends; a quote inside it is an ordinary character;
// - an empty field is a value: the empty text, equal to every other empty field;
// - an empty line is no record (write "" for a one-column table's empty value);
// - every record has as many fields as the header, and at least one record
//   follows the header.
// Values are compared byte for byte: "1" and "1.0" differ, "Pécs" in UTF-8
// and in Windows-1250 differ (a table is brought to its input's encoding
// before it is read, see kodolas.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct csv_tabla {
  std::vector<std::string> nevek;               // the header's names
  std::vector<std::vector<std::string>> sorok;  // data row k (from 0) is the file's row k+1
  std::vector<long> sorszamok;                  // the line each data row starts on
  char elvalaszto = ',';
};

// Reads the CSV text bajtok (with the CRs before LFs already dropped) of the
// file named fajl into t. False with a message in hiba naming the file, the
// line and what is wrong.
// elso_sor: the line of the file the text starts on (a table inside another file).
bool csv_olvas(const std::string& bajtok, const std::string& fajl, csv_tabla& t, std::string& hiba, long elso_sor = 1);

// Reads the file named fajl into t, as the input file is read (the same
// limits and refusals). The encoding of the names in nevek, if any, is the one
// the table is brought to. False with a message in hiba.
bool csv_betolt(const std::string& fajl, const std::vector<std::string>& nevek, csv_tabla& t, std::string& hiba);

// Whether the text the dependency reader left unread (maradt, the tail of
// an input file) is a table section (peldany_valasz.h): blank lines, then a
// heading line "PELDANY:" or "INSTANCE:" alone. kezdet receives the offset in
// maradt where the CSV starts; sor, the line maradt starts on, is moved on
// to the line the CSV starts on.
bool peldany_szakasz(std::string_view maradt, std::size_t& kezdet, long& sor);

// A field as a CSV writer writes it: in double quotes (with its quotes
// doubled) when it holds a comma, a quote, a line end, or blanks at an end.
std::string csv_mezo(const std::string& s);
