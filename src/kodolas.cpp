// Single-byte encodings to and from UTF-8, by the WHATWG Encoding Standard's
// tables (the page's web/kodlap.js has the same ones).
#include "kodolas.h"

#include <map>

#include "fajl.h"
#include "szoveg.h"

namespace {

// The characters of bytes 0x80 to 0xFF.
const char16_t felso_1250[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};
// ISO-8859-2 differs from Windows-1250 in 0x80 to 0xBF only.
const char16_t felso_8859_2[64] = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087, 0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097, 0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C};

// Bytes below 0x80 are the same character in each of these encodings, so the tables start at 0x80
// and are indexed by b - 0x80. The ISO-8859-2 table ends at 0xBF; from 0xC0 on its bytes fall
// through to the Windows-1250 table, which agrees there. Any k other than iso88592 is read as
// Windows-1250.
char16_t karakter(unsigned char b, kodolas k) {
  if (b < 0x80) return b;
  if (k == kodolas::iso88592 && b < 0xC0) return felso_8859_2[b - 0x80];
  return felso_1250[b - 0x80];
}

// Appends c in one, two or three bytes. 0x0151 takes two: 0xC0 | 5 = 0xC5, then 0x80 | 0x11 =
// 0x91. Three are enough for every char16_t, and the tables hold no surrogates, so each unit is a
// whole character.
void utf8_hozza(std::string& s, char16_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool ascii_e(std::string_view s) {
  // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass as
  // ASCII. Empty text counts as ASCII.
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

const char* kodolas_neve(kodolas k) {
  switch (k) {
    case kodolas::utf8: return "UTF-8";
    case kodolas::windows1250: return "Windows-1250";
    case kodolas::iso88592: return "ISO-8859-2";
  }
  return "";
}

bool utf8_e(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char a = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;  // continuation bytes
    if (a >= 0xC2 && a <= 0xDF) {
      n = 1;
    } else if (a >= 0xE0 && a <= 0xEF) {
      n = 2;
    } else if (a >= 0xF0 && a <= 0xF4) {
      n = 3;
    } else if (a >= 0x80) {
      // 0x80 to 0xBF cannot start a character, 0xC0 and 0xC1 would only start overlong forms, and
      // lead bytes from 0xF5 on lie beyond U+10FFFF.
      return false;
    }
    // The length is tested before the byte is read, so a sequence cut off by the end of s gives
    // false without reading past it.
    for (std::size_t j = 1; j <= n; ++j)
      if (i + j >= s.size() || (static_cast<unsigned char>(s[i + j]) & 0xC0) != 0x80) return false;
    i += n + 1;
  }
  return true;
}

std::string utf8ra(std::string_view s, kodolas k) {
  std::string v;
  v.reserve(s.size());
  for (char c : s) utf8_hozza(v, karakter(static_cast<unsigned char>(c), k));
  return v;
}

std::string egybajtosra(std::string_view s, kodolas k) {
  std::map<std::string, char> bajt;  // each character's UTF-8, to its byte in k
  for (int b = 0x80; b < 0x100; ++b) {
    std::string u;
    utf8_hozza(u, karakter(static_cast<unsigned char>(b), k));
    bajt.emplace(u, static_cast<char>(b));
  }
  std::string v;
  v.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char a = static_cast<unsigned char>(s[i]);
    // The length comes from the lead byte alone, so s must already be valid UTF-8; kodolas_illeszt
    // checks that before it calls.
    const std::size_t n = a < 0x80 ? 1 : (a & 0xE0) == 0xC0 ? 2 : (a & 0xF0) == 0xE0 ? 3 : 4;
    const std::string egy(s.substr(i, n));
    // The map holds only the characters of bytes 0x80 to 0xFF, so ASCII skips the lookup and is
    // copied. In Windows-1250 the pair 0xC5 0x91 is found and becomes the single byte 0xF5.
    const auto it = n > 1 ? bajt.find(egy) : bajt.end();
    v += it != bajt.end() ? std::string(1, it->second) : egy;
    i += n;
  }
  return v;
}

bool kodolas_illeszt(std::string& valasz, const std::vector<std::string>& nevek, const std::string& nev,
                     std::string& figyelem, std::string& hiba) {
  figyelem.clear();
  // This has to come before the tests below: 0xFF and 0xFE never occur in UTF-8, so such an answer
  // could otherwise be converted as Windows-1250.
  if (valasz.compare(0, 2, "\xFF\xFE") == 0 || valasz.compare(0, 2, "\xFE\xFF") == 0) {
    hiba = uzenet(szk::val_utf16, {{"fajl", idez(nev, false)}});
    return false;
  }
  std::string osszes;
  for (const std::string& n : nevek) osszes += n;
  // If either side is pure ASCII, no conversion could make more names match.
  if (ascii_e(osszes) || ascii_e(valasz)) return true;
  const bool feladat_utf8 = utf8_e(osszes), valasz_utf8 = utf8_e(valasz);
  // When neither is UTF-8, both are taken to share one single-byte encoding and the bytes stay as
  // they are.
  if (feladat_utf8 == valasz_utf8) return true;
  if (feladat_utf8) {
    valasz = utf8ra(valasz, kodolas::windows1250);
    figyelem = uzenet(szk::val_nem_utf8, {{"fajl", idez(nev, false)}});
  } else {
    valasz = egybajtosra(valasz, kodolas::windows1250);
    figyelem = uzenet(szk::val_utf8, {{"fajl", idez(nev, false)}});
  }
  return true;
}
