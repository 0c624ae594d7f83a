// A zip archive written without compression (method 0, "stored"), as every
// unzip and Moodle's file packer read it: the feedback files of a Moodle
// assignment go back in one.
#pragma once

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
