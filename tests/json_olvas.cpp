/*
 * Parses one JSON text by recursive descent into a tree of values. The entry point clears the
 * caller's tree, starts a reader at byte 0 and then demands that only whitespace follows the
 * value. The reader's methods share one cursor into the text; each advances it past what it
 * accepts, and a failure is recorded with the cursor's position and passed up as false through
 * every caller. Strings are decoded to UTF-8 and checked once complete, while numbers are matched
 * against the grammar before conversion.
 */
#include "json_olvas.h"

#include <cstdlib>

namespace {

// Whether s is well-formed UTF-8: each sequence decoded, and refused when
// overlong, a surrogate or beyond U+10FFFF.
bool jo_utf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char a = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    // legkisebb is the smallest code point that needs n bytes, which exposes overlong forms: C0 AF
    // decodes to 0x2F, below 0x80, and is refused.
    unsigned kod = 0, legkisebb = 0;
    if (a < 0x80) n = 1, kod = a;
    else if ((a & 0xE0) == 0xC0) n = 2, kod = a & 0x1Fu, legkisebb = 0x80;
    else if ((a & 0xF0) == 0xE0) n = 3, kod = a & 0x0Fu, legkisebb = 0x800;
    else if ((a & 0xF8) == 0xF0) n = 4, kod = a & 0x07u, legkisebb = 0x10000;
    else return false;
    // A sequence cut off by the end of the string is refused here, so the loop below can index s[i
    // + k] freely.
    if (i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const unsigned char b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      kod = (kod << 6) | (b & 0x3Fu);
    }
    if (kod < legkisebb || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

// Holds the text by reference, so the string must outlive the reader. The cursor i never passes
// t.size(), which the compare calls rely on, since they throw for a start beyond the end.
struct olvaso {
  const std::string& t;
  std::size_t i = 0;
  std::string hiba;
  explicit olvaso(const std::string& szoveg) : t(szoveg) {}

  // Returns false so that callers can record the reason and fail in one statement; a reason
  // already stored is kept.
  bool hibas(const std::string& ok) {
    if (hiba.empty()) hiba = "byte " + std::to_string(i) + ": " + ok;
    return false;
  }
  void ures() {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
  }
  bool szo(const char* w) {
    std::size_t n = 0;
    while (w[n] != '\0') ++n;
    // compare clips to what is left of the text, so a word cut off by the end is a mismatch, not
    // an overrun.
    if (t.compare(i, n, w) != 0) return hibas(std::string("expected ") + w);
    i += n;
    return true;
  }
  bool hex4(unsigned& u) {
    if (i + 4 > t.size()) return hibas("short \\u escape");
    u = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = t[i++];
      u <<= 4;
      if (c >= '0' && c <= '9') u |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') u |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') u |= static_cast<unsigned>(c - 'A' + 10);
      else return hibas("bad hex digit");
    }
    return true;
  }
  // Appends u in one to four bytes: 0x20AC becomes E2 82 AC. It doesn't check for surrogates;
  // szoveg has to refuse or combine them first.
  static void utf8(std::string& s, unsigned u) {
    if (u < 0x80) {
      s += static_cast<char>(u);
    } else if (u < 0x800) {
      s += static_cast<char>(0xC0 | (u >> 6));
      s += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
      s += static_cast<char>(0xE0 | (u >> 12));
      s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (u >> 18));
      s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  bool szoveg(std::string& s) {
    if (i >= t.size() || t[i] != '"') return hibas("expected a string");
    ++i;
    s.clear();
    std::string nyers;  // the raw bytes between escapes, checked as UTF-8
    for (;;) {
      if (i >= t.size()) return hibas("unterminated string");
      const unsigned char c = static_cast<unsigned char>(t[i]);
      if (c == '"') break;
      // Only raw control bytes are refused; the same characters written as escapes are accepted
      // below.
      if (c < 0x20) return hibas("control byte in a string");
      if (c != '\\') {
        s += static_cast<char>(c);
        ++i;
        continue;
      }
      ++i;
      if (i >= t.size()) return hibas("unterminated escape");
      const char e = t[i++];
      switch (e) {
        case '"': s += '"'; break;
        case '\\': s += '\\'; break;
        case '/': s += '/'; break;
        case 'b': s += '\b'; break;
        case 'f': s += '\f'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case 'u': {
          unsigned u = 0;
          if (!hex4(u)) return false;
          if (u >= 0xDC00 && u <= 0xDFFF) return hibas("lone low surrogate");
          if (u >= 0xD800 && u <= 0xDBFF) {
            unsigned l = 0;
            if (t.compare(i, 2, "\\u") != 0) return hibas("lone high surrogate");
            i += 2;
            if (!hex4(l)) return false;
            if (l < 0xDC00 || l > 0xDFFF) return hibas("lone high surrogate");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            u = 0x10000 + ((u - 0xD800) << 10) + (l - 0xDC00);
          }
          utf8(s, u);
          break;
        }
        default:
          return hibas("bad escape");
      }
    }
    ++i;
    // Escapes append only whole, valid sequences, so a failure here comes from the raw bytes. The
    // cursor is already past the closing quote, and that is the offset reported.
    if (!jo_utf8(s)) return hibas("invalid UTF-8 in a string");
    return true;
  }
  bool szam(double& d) {
    const std::size_t k = i;
    if (i < t.size() && t[i] == '-') ++i;
    auto jegy = [&] { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    if (!jegy()) return hibas("bad number");
    if (t[i] == '0') {
      ++i;
      // A zero must be the whole integer part: 0.5 passes, 012 does not.
      if (jegy()) return hibas("leading zero");
    } else {
      while (jegy()) ++i;
    }
    if (i < t.size() && t[i] == '.') {
      ++i;
      if (!jegy()) return hibas("bad fraction");
      while (jegy()) ++i;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
      ++i;
      if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
      if (!jegy()) return hibas("bad exponent");
      while (jegy()) ++i;
    }
    // strtod alone would also take forms such as hex or "inf", so it gets just the span matched
    // above. Range isn't checked: 1e999 is accepted as infinity.
    d = std::strtod(t.substr(k, i - k).c_str(), nullptr);
    return true;
  }
  bool ertek(jelem& v, int melyseg) {
    // Bounds the recursion, and so the stack. The outermost value has depth 0, so depth 100 is
    // still read and 101 is refused.
    if (melyseg > 100) return hibas("nested too deep");
    ures();
    if (i >= t.size()) return hibas("expected a value");
    const char c = t[i];
    if (c == '{') {
      v.tipus = jelem::objektum;
      ++i;
      ures();
      // The closing brace is accepted without a member only here, before the loop; after a comma a
      // string must follow, which rules out a trailing comma.
      if (i < t.size() && t[i] == '}') return ++i, true;
      for (;;) {
        ures();
        std::pair<std::string, jelem> tag;
        if (!szoveg(tag.first)) return false;
        ures();
        if (!szo(":") || !ertek(tag.second, melyseg + 1)) return false;
        // Repeated names are all kept; lookup by name then finds the first.
        v.tagok.push_back(std::move(tag));
        ures();
        if (i < t.size() && t[i] == ',') {
          ++i;
          continue;
        }
        return szo("}");
      }
    }
    if (c == '[') {
      v.tipus = jelem::tomb;
      ++i;
      ures();
      if (i < t.size() && t[i] == ']') return ++i, true;
      for (;;) {
        // The element is parsed in place. The reference stays valid because nested calls grow only
        // that element's own vectors.
        v.elemek.emplace_back();
        if (!ertek(v.elemek.back(), melyseg + 1)) return false;
        ures();
        if (i < t.size() && t[i] == ',') {
          ++i;
          continue;
        }
        return szo("]");
      }
    }
    if (c == '"') {
      v.tipus = jelem::szoveg;
      return szoveg(v.s);
    }
    if (c == 't') return v.tipus = jelem::logikai, v.b = true, szo("true");
    if (c == 'f') return v.tipus = jelem::logikai, v.b = false, szo("false");
    if (c == 'n') return v.tipus = jelem::null, szo("null");
    // Whatever starts no other kind of value is tried as a number, so a stray character is
    // reported as "bad number".
    v.tipus = jelem::szam;
    return szam(v.d);
  }
};

}  // namespace

const jelem& jelem::operator[](const std::string& n) const {
  // One shared null value outlives every call, so lookups can be chained through missing members
  // or values that aren't objects.
  static const jelem nincs;
  for (const auto& [k, v] : tagok)
    if (k == n) return v;
  return nincs;
}

// Tells a missing member from one whose value is null, which operator[] alone cannot.
bool jelem::van(const std::string& n) const {
  for (const auto& kv : tagok)
    if (kv.first == n) return true;
  return false;
}

bool json_olvas(const std::string& szoveg, jelem& ertek, std::string& hiba) {
  olvaso o(szoveg);
  // The parser appends to the vectors, so old contents must go first. After a failure ertek may
  // hold a partly read tree; after success hiba is left as it was.
  ertek = jelem();
  if (!o.ertek(ertek, 0)) {
    hiba = o.hiba;
    return false;
  }
  o.ures();
  if (o.i != szoveg.size()) {
    hiba = "byte " + std::to_string(o.i) + ": text after the value";
    return false;
  }
  return true;
}
