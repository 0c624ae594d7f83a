// The encodings a student's editor saves text in: UTF-8, or the single-byte
// Windows-1250 of Hungarian Windows (ISO-8859-2 elsewhere). Names are compared
// by their bytes, so an answer is brought to its exercise's encoding first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class kodolas { utf8, windows1250, iso88592 };

// "UTF-8", "Windows-1250", "ISO-8859-2".
const char* kodolas_neve(kodolas k);

// Whether s is valid UTF-8 (plain ASCII is).
bool utf8_e(std::string_view s);

// The UTF-8 of s read in the single-byte encoding k (every byte is a
// character, as the WHATWG Encoding Standard maps them).
std::string utf8ra(std::string_view s, kodolas k);

// UTF-8 text s in the single-byte encoding k; a character k has none for
// stays as its UTF-8 bytes (it matches no name of the exercise then).
std::string egybajtosra(std::string_view s, kodolas k);

// Brings answer bytes (from the file nev) to the encoding of the exercise's
// names: a Windows-1250 answer to a UTF-8 exercise is read as its UTF-8, and
// the other way round; with a word in figyelem that says so. Names all ASCII:
// nothing changes (the keywords are read in any of these encodings). False
// with a message in hiba for an encoding it cannot read (UTF-16).
bool kodolas_illeszt(std::string& valasz, const std::vector<std::string>& nevek, const std::string& nev,
                     std::string& figyelem, std::string& hiba);
