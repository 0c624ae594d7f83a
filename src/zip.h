// Zip archives: written without compression (method 0, "stored"), as every
// unzip and Moodle's file packer read it (the feedback files of a Moodle
// assignment go back in one); read, stored or deflated, as Moodle's
// "Download all submissions" writes them.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The CRC-32 of s (the one zip, PNG and gzip use).
unsigned long crc32_szamit(const std::string& s);

// The bytes of a zip holding each (name, content) pair as a file, in order;
// names in UTF-8 (flagged so), dated 1980-01-01 00:00 so the same files give
// the same bytes. Sizes and counts must fit the classic format (under 4 GB,
// fewer than 65,536 files); zip_keszit does not check them.
std::string zip_keszit(const std::vector<std::pair<std::string, std::string>>& fajlok);

// One file of a zip that was read: its name as stored (UTF-8 for Moodle's),
// and its bytes; tul_nagy when it holds more than the reader's limit (its
// bytes are then not unpacked, meret says how many it declares).
struct zip_fajl {
  std::string nev;
  std::string tartalom;
  bool tul_nagy = false;
  unsigned long long meret = 0;
};

// The files of a zip archive (its bytes in z), read from its central
// directory, each unpacked in memory (stored or deflated) and its CRC-32
// checked; folders left out. Nothing is ever written from them. False with
// the reason in ok (in the run's language), and in bejegyzes the name of the
// file it concerns ("" for the archive as a whole), for: no zip, zip64,
// several parts, encryption, a method other than stored and deflate, a name
// that leaves the archive's folder (absolute, a drive, ".."), damaged data,
// a CRC that does not match. A file above korlat bytes is listed with
// tul_nagy, unpacked no further.
bool zip_olvas(const std::string& z, std::size_t korlat, std::vector<zip_fajl>& fajlok, std::string& bejegyzes,
               std::string& ok);

// Inflates the raw deflate data (RFC 1951) of be[0, n) into ki, which must
// come to exactly vart bytes. False with the reason in ok (in the run's
// language) for damaged data, or data that does not come to vart bytes.
bool kicsomagol(const unsigned char* be, std::size_t n, std::size_t vart, std::string& ki, std::string& ok);
