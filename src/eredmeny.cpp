// The results of --ellenoriz as JSON. Each form is written by hand from the
// grading: the objects are small and flat, and a library would be the
// program's first dependency beyond the standard one.
#include "eredmeny.h"

#include "fajl.h"
#include "kodolas.h"
#include "szoveg.h"

namespace {

// The length of the well-formed UTF-8 sequence at s[i], or 0 when it is not
// one: no overlong form, no surrogate, nothing beyond U+10FFFF (the Unicode
// Standard's table of well-formed byte sequences), as strict JSON parsers demand.
std::size_t utf8_hossz(std::string_view s, std::size_t i) {
  const unsigned char a = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  unsigned char also = 0x80, felso = 0xBF;  // the range of the second byte
  // C0 and C1 could only begin overlong forms, so two-byte leads start at C2. Continuation bytes
  // (80 to BF) and F5 to FF match no branch and give 0.
  if (a >= 0xC2 && a <= 0xDF) n = 2;
  else if (a == 0xE0) n = 3, also = 0xA0;
  else if (a == 0xED) n = 3, felso = 0x9F;
  else if (a >= 0xE1 && a <= 0xEF) n = 3;
  else if (a == 0xF0) n = 4, also = 0x90;
  else if (a >= 0xF1 && a <= 0xF3) n = 4;
  else if (a == 0xF4) n = 4, felso = 0x8F;
  else return 0;
  // A sequence cut off by the end of s counts as malformed, and the loop below can't read past the
  // view.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned char b = static_cast<unsigned char>(s[i + k]);
    // Only the second byte has a range that depends on the lead byte; the later ones need just the
    // top bits 10.
    if (k == 1 ? b < also || b > felso : (b & 0xC0) != 0x80) return 0;
  }
  return n;
}

// A fraction as a JSON number with at most six decimals: 3/4 is 0.75, 4/4 is 1.
// Written from integers, so no locale's decimal comma can reach it.
std::string tort(long long szamlalo, long long nevezo) {
  // An answer with no facts has a total of 0: it scores 0 instead of dividing by zero.
  if (nevezo <= 0) return "0";
  // Adding half the denominator rounds to the nearest millionth: 2/3 is (2000000 + 1) / 3 =
  // 666667, so 0.666667. This holds for a numerator that is not negative.
  const long long milliomod = (szamlalo * 1000000 + nevezo / 2) / nevezo;
  std::string s = std::to_string(milliomod / 1000000);
  std::string t = std::to_string(milliomod % 1000000);
  // The leading zeros must be put back before the trailing ones go: 1/20 leaves 50000, padded to
  // 050000 and trimmed to 05, so 0.05 and not 0.5.
  t.insert(0, 6 - t.size(), '0');
  while (!t.empty() && t.back() == '0') t.pop_back();
  return t.empty() ? s : s + "." + t;
}

// Fixed English words whatever the run's language, since programs compare them; a state other than
// 1 or 2 reads as missing.
const char* itelet_kulcs(int allapot) {
  return allapot == 1 ? "right" : allapot == 2 ? "wrong" : "missing";
}

}  // namespace

// Only ASCII letters are folded, so the locale has no say. On false alak keeps its value, and
// "sorok" is refused like any unknown name.
bool eredmeny_alak_olvas(const std::string& ertek, eredmeny_alak& alak) {
  std::string k;
  for (char c : ertek) k += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (k == "json") alak = eredmeny_alak::json;
  else if (k == "prairielearn") alak = eredmeny_alak::prairielearn;
  else if (k == "gradescope") alak = eredmeny_alak::gradescope;
  else return false;
  return true;
}

std::string utf8_szoveg(std::string_view s) {
  std::string v;
  v.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // utf8_hossz gives 0 for ASCII too, so a plain byte gets its length of 1 here.
    const std::size_t n = c < 0x80 ? 1 : utf8_hossz(s, i);
    if (n > 0) {
      v.append(s.substr(i, n));
      i += n;
    } else {
      // Just one byte is converted before trying again, so a valid sequence right after a stray
      // byte is still recognised: E1 followed by "r" becomes "á", then "r" is taken as it is.
      v += utf8ra(s.substr(i, 1), kodolas::windows1250);
      ++i;
    }
  }
  return v;
}

std::string json_szoveg(std::string_view s) {
  static const char hex[] = "0123456789abcdef";
  std::string j = "\"";
  for (char b : utf8_szoveg(s)) {
    // Where char is signed, the bytes of a multi-byte sequence are negative; without the cast they
    // would pass the c < 0x20 test and index hex out of range.
    const unsigned char c = static_cast<unsigned char>(b);
    switch (c) {
      case '"': j += "\\\""; break;
      case '\\': j += "\\\\"; break;
      case '\n': j += "\\n"; break;
      case '\r': j += "\\r"; break;
      case '\t': j += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          j += "\\u00";
          j += hex[c >> 4];
          j += hex[c & 15];
        } else {
          j += b;
        }
    }
  }
  return j + "\"";
}

std::string eredmeny_json(const std::string& feladat, const std::vector<ertekeles>& v) {
  std::string s = "{\n  \"format\": \"veszt-eredmeny\",\n  \"version\": 1,\n  \"exercise\": " + json_szoveg(feladat) +
                  ",\n  \"answers\": [";
  for (std::size_t i = 0; i < v.size(); ++i) {
    const ertekeles& e = v[i];
    s += i == 0 ? "\n" : ",\n";
    s += "    {\n      \"file\": " + json_szoveg(e.fajl) + ",\n      \"graded\": " + (e.ertekelt ? "true" : "false") +
         ",\n";
    // The "error" key is there only for an ungraded answer; score, max_score and facts are written
    // either way, so a reader finds the same keys in each object.
    if (!e.ertekelt) s += "      \"error\": " + json_szoveg(e.hiba) + ",\n";
    s += "      \"score\": " + std::to_string(e.pont) + ",\n      \"max_score\": " + std::to_string(e.osszes) +
         ",\n      \"facts\": [";
    for (std::size_t n = 0; n < e.tenyek.size(); ++n) {
      const pontozott& t = e.tenyek[n];
      s += n == 0 ? "\n" : ",\n";
      s += "        {\"key\": " + json_szoveg(t.kulcs) + ", \"name\": " + json_szoveg(t.nev) + ", \"verdict\": \"" +
           itelet_kulcs(t.allapot) + "\", \"reason\": " + json_szoveg(t.ok) + ", \"points\": " +
           std::to_string(t.pont) + ", \"max_points\": " + std::to_string(t.max) + "}";
    }
    // An empty list closes on its own line as [], a filled one on a new line.
    s += e.tenyek.empty() ? "]\n    }" : "\n      ]\n    }";
  }
  return s + (v.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

std::string eredmeny_prairielearn(const ertekeles& e) {
  if (!e.ertekelt)
    return "{\n  \"gradable\": false,\n  \"score\": 0,\n  \"message\": " + json_szoveg(e.hiba) +
           ",\n  \"tests\": []\n}\n";
  // The score here is the fraction pont / osszes, while the tests below carry whole points.
  std::string s = "{\n  \"gradable\": true,\n  \"score\": " + tort(e.pont, e.osszes) + ",\n  \"message\": " +
                  json_szoveg(uzenet(szk::ert_pontszam, {{"pont", e.pont}, {"osszes", e.osszes}})) +
                  ",\n  \"output\": " + json_szoveg(ertekeles_szoveg(e)) + ",\n  \"tests\": [";
  for (std::size_t n = 0; n < e.tenyek.size(); ++n) {
    const pontozott& t = e.tenyek[n];
    s += n == 0 ? "\n" : ",\n";
    // The reason goes in with its control bytes as written, because json_szoveg escapes them;
    // spelled out first, they would reach the reader as the literal text \x1B.
    s += "    {\"name\": " + json_szoveg(t.nev) + ", \"points\": " + std::to_string(t.pont) + ", \"max_points\": " +
         std::to_string(t.max) + ", \"message\": " + json_szoveg(itelet_szoveg(t, false)) + "}";
  }
  return s + (e.tenyek.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

// An ungraded answer has no branch of its own: its score and tests are what e holds, 0 and none by
// default, and only the output text changes.
std::string eredmeny_gradescope(const ertekeles& e) {
  std::string s = "{\n  \"score\": " + std::to_string(e.pont) + ",\n  \"output\": " +
                  json_szoveg(e.ertekelt ? ertekeles_szoveg(e) : e.hiba) + ",\n  \"tests\": [";
  for (std::size_t n = 0; n < e.tenyek.size(); ++n) {
    const pontozott& t = e.tenyek[n];
    s += n == 0 ? "\n" : ",\n";
    s += "    {\"name\": " + json_szoveg(t.nev) + ", \"score\": " + std::to_string(t.pont) + ", \"max_score\": " +
         std::to_string(t.max) + ", \"output\": " + json_szoveg(itelet_szoveg(t, false)) + "}";
  }
  return s + (e.tenyek.empty() ? "]\n}\n" : "\n  ]\n}\n");
}
