// The catalogue of texts and the filling of its templates (see szoveg.h).
#include "szoveg.h"

#include <cstring>

nyelv nyelve = nyelv::konzol;
bool atirat_lapnyelven = false;

namespace {

const szoveg_sor sorok[] = {
#define SZ(kulcs, konzol, magyar, angol) {#kulcs, {konzol, magyar, angol}},
#include "szovegek.def"
#undef SZ
};
static_assert(sizeof sorok / sizeof sorok[0] == static_cast<std::size_t>(szk::szk_vege),
              "one row per key");

bool nagybetu(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool betu(unsigned char c) { return nagybetu(c) || (c >= 'a' && c <= 'z') || c >= 0x80; }
bool szamjegy(unsigned char c) { return c >= '0' && c <= '9'; }

// Whether the text starts with a vowel, the accented ones included (UTF-8 or
// Latin-2/Windows-1250, as names may come in either).
bool maganhangzoval(std::string_view s) {
  static const char* const utf8[] = {"\xC3\xA1", "\xC3\xA9", "\xC3\xAD", "\xC3\xB3", "\xC3\xB6", "\xC5\x91",
                                     "\xC3\xBA", "\xC3\xBC", "\xC5\xB1", "\xC3\x81", "\xC3\x89", "\xC3\x8D",
                                     "\xC3\x93", "\xC3\x96", "\xC5\x90", "\xC3\x9A", "\xC3\x9C", "\xC5\xB0"};
  if (s.empty()) return false;
  if (std::strchr("aeiouAEIOU", s[0]) != nullptr && s[0] != '\0') return true;
  for (const char* u : utf8)
    if (s.compare(0, 2, u) == 0) return true;
  // The single-byte accented vowels of Latin-2 and Windows-1250.
  static const unsigned char latin2[] = {0xE1, 0xE9, 0xED, 0xF3, 0xF6, 0xF5, 0xFA, 0xFC, 0xFB,
                                         0xC1, 0xC9, 0xCD, 0xD3, 0xD6, 0xD5, 0xDA, 0xDC, 0xDB};
  const unsigned char c = static_cast<unsigned char>(s[0]);
  if (s.size() == 1 || static_cast<unsigned char>(s[1]) < 0x80 || static_cast<unsigned char>(s[1]) > 0xBF)
    for (unsigned char l : latin2)
      if (c == l) return true;
  return false;
}

// The value of a placeholder, or nullptr.
const std::string* erteke(std::string_view nev, std::initializer_list<ertek> ertekek) {
  for (const ertek& e : ertekek)
    if (nev == e.nev) return &e.szoveg;
  return nullptr;
}

}  // namespace

const char* nevelo(std::string_view szo) {
  // Quotes, braces and brackets are not read out: "az {A,B}", "az "A"".
  while (!szo.empty() && std::strchr("\"'({[", szo[0]) != nullptr && szo[0] != '\0') szo.remove_prefix(1);
  // An option is read by its name: "az --oldal", "a --mag".
  if (szo.compare(0, 2, "--") == 0) szo.remove_prefix(2);
  if (szo.empty()) return "a";
  if (szamjegy(static_cast<unsigned char>(szo[0]))) {
    std::size_t k = 0;
    while (k < szo.size() && szamjegy(static_cast<unsigned char>(szo[k]))) ++k;
    // 5, 50, 500, 5000, ...: "ot..."; 1, 1000, 1000000: "egy", "ezer", "egymillio";
    // 10 and 100 ("tiz", "szaz") and every other digit start with a consonant.
    if (szo[0] == '5') return "az";
    if (szo[0] == '1' && k % 3 == 1) return "az";
    return "a";
  }
  const unsigned char c = static_cast<unsigned char>(szo[0]);
  // A single letter, or one before a digit or a sign (A1, B_2), is read by its
  // name: "a", "ef", "el", "em", "en", "er", "es", "iksz", "ipszilon" start with a vowel.
  const bool egy_betu = c < 0x80 && betu(c) && (szo.size() == 1 || !betu(static_cast<unsigned char>(szo[1])));
  // So is a short name of capitals alone (SQL, MSZ).
  bool mozaik = szo.size() <= 4 && szo.size() >= 2;
  for (char b : szo) mozaik = mozaik && nagybetu(static_cast<unsigned char>(b));
  if (egy_betu || mozaik) {
    const char f = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return std::strchr("AEIOUFLMNRSXY", f) != nullptr ? "az" : "a";
  }
  return maganhangzoval(szo) ? "az" : "a";
}

std::string kitolt(std::string_view minta, std::initializer_list<ertek> ertekek) {
  std::string s;
  s.reserve(minta.size() + 16);
  for (std::size_t i = 0; i < minta.size(); ++i) {
    const char c = minta[i];
    if ((c == '{' || c == '}') && i + 1 < minta.size() && minta[i + 1] == c) {
      s += c;
      ++i;
      continue;
    }
    const std::size_t vege = c == '{' ? minta.find('}', i) : std::string_view::npos;
    if (vege == std::string_view::npos) {
      s += c;
      continue;
    }
    std::string_view belul = minta.substr(i + 1, vege - i - 1);
    const std::size_t kerdes = belul.find('?');
    const bool nevelovel = belul.compare(0, 3, "az ") == 0 || belul.compare(0, 3, "Az ") == 0;
    std::string_view nev = belul;
    if (kerdes != std::string_view::npos) nev = belul.substr(0, kerdes);
    if (nevelovel) nev = belul.substr(3);
    const std::string* v = erteke(nev, ertekek);
    if (v == nullptr) {
      s.append(minta.substr(i, vege - i + 1));
    } else if (kerdes != std::string_view::npos) {
      const std::string_view valasztas = belul.substr(kerdes + 1);
      const std::size_t jel = valasztas.find('|');
      const bool egy = *v == "1";
      s.append(jel == std::string_view::npos ? (egy ? valasztas : std::string_view())
                                             : (egy ? valasztas.substr(0, jel) : valasztas.substr(jel + 1)));
    } else {
      if (nevelovel) {
        std::string n = nevelo(*v);
        if (belul[0] == 'A') n[0] = 'A';
        s += n + " ";
      }
      s += *v;
    }
    i = vege;
  }
  return s;
}

std::string uzenet(nyelv ny, szk kulcs, std::initializer_list<ertek> ertekek) {
  return kitolt(sorok[static_cast<std::size_t>(kulcs)].szoveg[static_cast<int>(ny)], ertekek);
}

std::string uzenet(szk kulcs, std::initializer_list<ertek> ertekek) { return uzenet(nyelve, kulcs, ertekek); }

const szoveg_sor* katalogus(std::size_t& db) {
  db = sizeof sorok / sizeof sorok[0];
  return sorok;
}

bool nyelv_olvas(std::string_view nev, nyelv& ny) {
  if (nev == "hu") ny = nyelv::konzol;
  else if (nev == "hu-ekezet") ny = nyelv::magyar;
  else if (nev == "en") ny = nyelv::angol;
  else return false;
  return true;
}
