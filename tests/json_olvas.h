// A strict JSON reader for the tests (RFC 8259): what the program writes for
// the platforms must be read back by any of their parsers, so this one
// refuses everything the standard does (control bytes in strings, invalid
// UTF-8, lone surrogates, trailing commas, leading zeros, text after the value).
#pragma once

#include <string>
#include <utility>
#include <vector>

struct jelem {
  enum fajta { null, logikai, szam, szoveg, tomb, objektum } tipus = null;
  bool b = false;
  double d = 0;
  std::string s;  // a string's UTF-8
  std::vector<jelem> elemek;
  std::vector<std::pair<std::string, jelem>> tagok;  // in their order
  // The member named n; a null one when there is none.
  const jelem& operator[](const std::string& n) const;
  bool van(const std::string& n) const;
};

// Reads text as one JSON value; false with the byte offset and reason in hiba.
bool json_olvas(const std::string& szoveg, jelem& ertek, std::string& hiba);
