#include "zip.h"

#include <cstdio>

#include "szoveg.h"

namespace {

void szo2(std::string& s, unsigned long v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void szo4(std::string& s, unsigned long v) {
  szo2(s, v & 0xFFFF);
  szo2(s, (v >> 16) & 0xFFFF);
}

}  // namespace

unsigned long crc32_szamit(const std::string& s) {
  static unsigned long tabla[256];
  static bool kesz = false;
  if (!kesz) {
    for (unsigned long n = 0; n < 256; ++n) {
      unsigned long c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320UL ^ (c >> 1) : c >> 1;
      tabla[n] = c;
    }
    kesz = true;
  }
  unsigned long c = 0xFFFFFFFFUL;
  for (unsigned char b : s) c = tabla[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFUL;
}

std::string zip_keszit(const std::vector<std::pair<std::string, std::string>>& fajlok) {
  std::string z, kozponti;
  const unsigned long utf8 = 0x0800;  // general purpose flag 11: the names are UTF-8
  const unsigned long datum = (0 << 9) | (1 << 5) | 1;  // 1980-01-01, the earliest a zip can say
  for (const auto& [nev, tartalom] : fajlok) {
    const unsigned long hely = static_cast<unsigned long>(z.size());
    const unsigned long crc = crc32_szamit(tartalom);
    const unsigned long meret = static_cast<unsigned long>(tartalom.size());
    szo4(z, 0x04034B50UL);
    szo2(z, 20);  // version needed: 2.0
    szo2(z, utf8);
    szo2(z, 0);  // stored
    szo2(z, 0);  // time 00:00
    szo2(z, datum);
    szo4(z, crc);
    szo4(z, meret);
    szo4(z, meret);
    szo2(z, nev.size());
    szo2(z, 0);
    z += nev;
    z += tartalom;

    szo4(kozponti, 0x02014B50UL);
    szo2(kozponti, 0x0314);  // made by: Unix, 2.0 (so unzip takes the mode below)
    szo2(kozponti, 20);
    szo2(kozponti, utf8);
    szo2(kozponti, 0);
    szo2(kozponti, 0);
    szo2(kozponti, datum);
    szo4(kozponti, crc);
    szo4(kozponti, meret);
    szo4(kozponti, meret);
    szo2(kozponti, nev.size());
    szo2(kozponti, 0);  // extra field
    szo2(kozponti, 0);  // comment
    szo2(kozponti, 0);  // disk
    szo2(kozponti, 0);  // internal attributes
    szo4(kozponti, 0100644UL << 16);  // a plain file, rw-r--r--
    szo4(kozponti, hely);
    kozponti += nev;
  }
  const unsigned long kezdet = static_cast<unsigned long>(z.size());
  z += kozponti;
  szo4(z, 0x06054B50UL);
  szo2(z, 0);
  szo2(z, 0);
  szo2(z, fajlok.size());
  szo2(z, fajlok.size());
  szo4(z, static_cast<unsigned long>(kozponti.size()));
  szo4(z, kezdet);
  szo2(z, 0);
  return z;
}

// Reading: the central directory at the end names every file and where its
// local header stands; the local header's own name and extra lengths say
// where the data begins (they may differ from the central directory's).
// Inflate is RFC 1951's decoder: canonical Huffman codes decoded a bit at a
// time, counted by length, as the RFC's section 3.2.2 builds them.
namespace {

struct bitek {
  const unsigned char* be;
  std::size_t n, hol = 0;
  unsigned long tar = 0;  // bits read, not used yet, lowest first
  int db = 0;
  bool elfogyott = false;
  // The next k bits (k <= 16), the first in the lowest place; 0 and elfogyott past the end.
  unsigned long vesz(int k) {
    while (db < k) {
      if (hol >= n) {
        elfogyott = true;
        return 0;
      }
      tar |= static_cast<unsigned long>(be[hol++]) << db;
      db += 8;
    }
    const unsigned long v = tar & ((1UL << k) - 1);
    tar >>= k;
    db -= k;
    return v;
  }
};

constexpr int max_hossz = 15;  // the longest code deflate has

// A canonical Huffman code: how many codes of each length, and the symbols in code order.
struct huffman {
  int hany[max_hossz + 1] = {};
  std::vector<int> jelek;
};

// The code of the lengths hossz[0..n) (0: the symbol has none). False for an
// over-subscribed set, and for an incomplete one unless it has at most one
// code (deflate allows a single distance code, and none when no match is used).
bool epit(huffman& h, const unsigned char* hossz, int n) {
  for (int& c : h.hany) c = 0;
  for (int i = 0; i < n; ++i) ++h.hany[hossz[i]];
  if (h.hany[0] == n) {
    h.jelek.clear();
    return true;
  }
  int maradt = 1;  // codes of the current length still free
  for (int k = 1; k <= max_hossz; ++k) {
    maradt = 2 * maradt - h.hany[k];
    if (maradt < 0) return false;
  }
  int elso[max_hossz + 2] = {};  // where each length's symbols start in jelek
  for (int k = 1; k <= max_hossz; ++k) elso[k + 1] = elso[k] + h.hany[k];
  h.jelek.assign(static_cast<std::size_t>(elso[max_hossz + 1]), 0);
  for (int i = 0; i < n; ++i)
    if (hossz[i] != 0) h.jelek[static_cast<std::size_t>(elso[hossz[i]]++)] = i;
  return maradt == 0 || n - h.hany[0] == 1;
}

// The next symbol of code h, or -1 for a code it does not have (or data that ends).
int dekodol(bitek& b, const huffman& h) {
  int kod = 0, elso = 0, index = 0;  // the code so far; the first code of this length; its place in jelek
  for (int k = 1; k <= max_hossz; ++k) {
    kod |= static_cast<int>(b.vesz(1));
    if (b.elfogyott) return -1;
    const int db = h.hany[k];
    if (kod - elso < db) return h.jelek[static_cast<std::size_t>(index + kod - elso)];
    index += db;
    elso = (elso + db) << 1;
    kod <<= 1;
  }
  return -1;
}

const int hossz_alap[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const int hossz_extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const int tav_alap[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                          193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const int tav_extra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// One block's symbols through its codes into ki; "" or the reason.
std::string blokk(bitek& b, const huffman& hk, const huffman& tk, std::size_t vart, std::string& ki) {
  for (;;) {
    const int jel = dekodol(b, hk);
    if (jel < 0) return uzenet(b.elfogyott ? szk::mlp_inf_vege : szk::mlp_inf_kod);
    if (jel < 256) {
      if (ki.size() >= vart) return uzenet(szk::mlp_inf_meret, {{"n", static_cast<unsigned long long>(vart)}});
      ki += static_cast<char>(jel);
      continue;
    }
    if (jel == 256) return "";
    if (jel > 285) return uzenet(szk::mlp_inf_kod);
    const std::size_t hossz = static_cast<std::size_t>(hossz_alap[jel - 257]) + b.vesz(hossz_extra[jel - 257]);
    const int t = dekodol(b, tk);
    if (t < 0 || t > 29) return uzenet(b.elfogyott ? szk::mlp_inf_vege : szk::mlp_inf_kod);
    const std::size_t tav = static_cast<std::size_t>(tav_alap[t]) + b.vesz(tav_extra[t]);
    if (b.elfogyott) return uzenet(szk::mlp_inf_vege);
    if (tav > ki.size()) return uzenet(szk::mlp_inf_tavolsag);
    if (hossz > vart - ki.size()) return uzenet(szk::mlp_inf_meret, {{"n", static_cast<unsigned long long>(vart)}});
    // Byte by byte: a match may overlap the bytes it copies (a run of one byte has distance 1).
    for (std::size_t i = 0; i < hossz; ++i) ki += ki[ki.size() - tav];
  }
}

// The codes of a dynamic block (RFC 1951, 3.2.7); "" or the reason.
std::string dinamikus(bitek& b, huffman& hk, huffman& tk) {
  const int nhossz = static_cast<int>(b.vesz(5)) + 257, ntav = static_cast<int>(b.vesz(5)) + 1,
            nkod = static_cast<int>(b.vesz(4)) + 4;
  if (b.elfogyott) return uzenet(szk::mlp_inf_vege);
  if (nhossz > 286 || ntav > 30) return uzenet(szk::mlp_inf_kodhosszak);
  static const int sorrend[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  unsigned char hossz[286 + 30] = {};
  for (int i = 0; i < nkod; ++i) hossz[sorrend[i]] = static_cast<unsigned char>(b.vesz(3));
  if (b.elfogyott) return uzenet(szk::mlp_inf_vege);
  huffman kk;
  if (!epit(kk, hossz, 19)) return uzenet(szk::mlp_inf_kodhosszak);
  for (int i = 0; i < 19; ++i) hossz[i] = 0;
  for (int i = 0; i < nhossz + ntav;) {
    const int jel = dekodol(b, kk);
    if (jel < 0) return uzenet(b.elfogyott ? szk::mlp_inf_vege : szk::mlp_inf_kodhosszak);
    if (jel < 16) {
      hossz[i++] = static_cast<unsigned char>(jel);
      continue;
    }
    int ism = 0;
    unsigned char mit = 0;
    if (jel == 16) {
      if (i == 0) return uzenet(szk::mlp_inf_kodhosszak);  // a repeat of nothing
      mit = hossz[i - 1];
      ism = 3 + static_cast<int>(b.vesz(2));
    } else if (jel == 17) {
      ism = 3 + static_cast<int>(b.vesz(3));
    } else {
      ism = 11 + static_cast<int>(b.vesz(7));
    }
    if (b.elfogyott) return uzenet(szk::mlp_inf_vege);
    if (i + ism > nhossz + ntav) return uzenet(szk::mlp_inf_kodhosszak);
    while (ism-- > 0) hossz[i++] = mit;
  }
  if (hossz[256] == 0) return uzenet(szk::mlp_inf_kodhosszak);  // no end of block
  if (!epit(hk, hossz, nhossz) || !epit(tk, hossz + nhossz, ntav)) return uzenet(szk::mlp_inf_kodhosszak);
  return "";
}

unsigned long le2(const std::string& z, std::size_t i) {
  return static_cast<unsigned long>(static_cast<unsigned char>(z[i])) |
         static_cast<unsigned long>(static_cast<unsigned char>(z[i + 1])) << 8;
}
unsigned long le4(const std::string& z, std::size_t i) { return le2(z, i) | le2(z, i + 2) << 16; }

// Whether a stored name would leave the archive's folder if it were unpacked:
// absolute, on a drive, a ".." among its parts, or a NUL in it.
bool kilep_e(const std::string& nev) {
  if (nev.empty() || nev[0] == '/' || nev[0] == '\\' || nev.find('\0') != std::string::npos) return true;
  if (nev.size() >= 2 && nev[1] == ':') return true;
  std::size_t eleje = 0;
  for (;;) {
    const std::size_t v = nev.find_first_of("/\\", eleje);
    if (nev.compare(eleje, (v == std::string::npos ? nev.size() : v) - eleje, "..") == 0) return true;
    if (v == std::string::npos) return false;
    eleje = v + 1;
  }
}

}  // namespace

bool kicsomagol(const unsigned char* be, std::size_t n, std::size_t vart, std::string& ki, std::string& ok) {
  bitek b{be, n};
  ki.clear();
  ki.reserve(vart);
  int utolso = 0;
  while (!utolso) {
    utolso = static_cast<int>(b.vesz(1));
    const unsigned long tipus = b.vesz(2);
    if (b.elfogyott) {
      ok = uzenet(szk::mlp_inf_vege);
      return false;
    }
    if (tipus == 0) {
      // Stored: from the next byte boundary, its length and the length's complement.
      b.tar = 0;
      b.db = 0;
      if (b.n - b.hol < 4) {
        ok = uzenet(szk::mlp_inf_vege);
        return false;
      }
      const std::size_t hossz = be[b.hol] | static_cast<std::size_t>(be[b.hol + 1]) << 8;
      const std::size_t kieg = be[b.hol + 2] | static_cast<std::size_t>(be[b.hol + 3]) << 8;
      b.hol += 4;
      if (hossz != (~kieg & 0xFFFF)) {
        ok = uzenet(szk::mlp_inf_tarolt);
        return false;
      }
      if (b.n - b.hol < hossz) {
        ok = uzenet(szk::mlp_inf_vege);
        return false;
      }
      if (hossz > vart - ki.size()) {
        ok = uzenet(szk::mlp_inf_meret, {{"n", static_cast<unsigned long long>(vart)}});
        return false;
      }
      ki.append(reinterpret_cast<const char*>(be + b.hol), hossz);
      b.hol += hossz;
      continue;
    }
    huffman hk, tk;
    if (tipus == 1) {
      // The fixed codes of RFC 1951, 3.2.6.
      unsigned char hossz[288];
      for (int i = 0; i < 288; ++i) hossz[i] = static_cast<unsigned char>(i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8);
      epit(hk, hossz, 288);
      for (int i = 0; i < 30; ++i) hossz[i] = 5;
      epit(tk, hossz, 30);
      ok = "";
    } else if (tipus == 2) {
      ok = dinamikus(b, hk, tk);
    } else {
      ok = uzenet(szk::mlp_inf_blokktipus);
    }
    if (ok.empty()) ok = blokk(b, hk, tk, vart, ki);
    if (!ok.empty()) return false;
  }
  if (ki.size() != vart) {
    ok = uzenet(szk::mlp_inf_meret, {{"n", static_cast<unsigned long long>(vart)}});
    return false;
  }
  return true;
}

bool zip_olvas(const std::string& z, std::size_t korlat, std::vector<zip_fajl>& fajlok, std::string& bejegyzes,
               std::string& ok) {
  fajlok.clear();
  bejegyzes.clear();
  // The end record: 22 bytes and a comment of up to 65,535 after it.
  std::size_t vege = std::string::npos;
  if (z.size() >= 22)
    for (std::size_t i = z.size() - 22;; --i) {
      if (le4(z, i) == 0x06054B50UL && i + 22 + le2(z, i + 20) == z.size()) {
        vege = i;
        break;
      }
      if (i == 0 || z.size() - i > 22 + 65535) break;
    }
  if (vege == std::string::npos) {
    ok = uzenet(szk::mlp_zip_nem_zip);
    return false;
  }
  const unsigned long lemez = le2(z, vege + 4), kozponti_lemez = le2(z, vege + 6);
  const unsigned long itt = le2(z, vege + 8), db = le2(z, vege + 10);
  const unsigned long meret = le4(z, vege + 12), kezdet = le4(z, vege + 16);
  if ((vege >= 20 && le4(z, vege - 20) == 0x07064B50UL) || db == 0xFFFF || meret == 0xFFFFFFFFUL ||
      kezdet == 0xFFFFFFFFUL) {
    ok = uzenet(szk::mlp_zip_zip64);
    return false;
  }
  if (lemez != 0 || kozponti_lemez != 0 || itt != db) {
    ok = uzenet(szk::mlp_zip_tobbreszes);
    return false;
  }
  if (kezdet > vege || meret > vege - kezdet) {
    ok = uzenet(szk::mlp_zip_konyvtar, {{"hol", static_cast<unsigned long long>(vege)}});
    return false;
  }
  std::size_t p = kezdet;
  for (unsigned long k = 0; k < db; ++k) {
    if (p + 46 > kezdet + meret || le4(z, p) != 0x02014B50UL) {
      ok = uzenet(szk::mlp_zip_konyvtar, {{"hol", static_cast<unsigned long long>(p)}});
      return false;
    }
    const unsigned long jelzok = le2(z, p + 8), modszer = le2(z, p + 10), crc = le4(z, p + 16);
    const unsigned long tomor = le4(z, p + 20), teljes = le4(z, p + 24);
    const std::size_t nh = le2(z, p + 28), xh = le2(z, p + 30), mh = le2(z, p + 32);
    const unsigned long helyi = le4(z, p + 42);
    if (p + 46 + nh + xh + mh > kezdet + meret) {
      ok = uzenet(szk::mlp_zip_konyvtar, {{"hol", static_cast<unsigned long long>(p)}});
      return false;
    }
    zip_fajl f;
    f.nev = z.substr(p + 46, nh);
    p += 46 + nh + xh + mh;
    bejegyzes = f.nev;
    if (kilep_e(f.nev)) {
      ok = uzenet(szk::mlp_zip_kilep);
      return false;
    }
    if (tomor == 0xFFFFFFFFUL || teljes == 0xFFFFFFFFUL || helyi == 0xFFFFFFFFUL) {
      ok = uzenet(szk::mlp_zip_zip64);
      return false;
    }
    if (jelzok & 1) {
      ok = uzenet(szk::mlp_zip_titkos);
      return false;
    }
    if (modszer != 0 && modszer != 8) {
      ok = uzenet(szk::mlp_zip_modszer, {{"m", modszer}});
      return false;
    }
    if (helyi + 30 > z.size() || le4(z, helyi) != 0x04034B50UL) {
      ok = uzenet(szk::mlp_zip_helyi);
      return false;
    }
    const std::size_t adat = helyi + 30 + le2(z, helyi + 26) + le2(z, helyi + 28);
    if (adat > z.size() || tomor > z.size() - adat) {
      ok = uzenet(szk::mlp_zip_helyi);
      return false;
    }
    const char utolso = f.nev.back();
    if (utolso == '/' || utolso == '\\') continue;  // a folder
    f.meret = teljes;
    if (teljes > korlat) {
      f.tul_nagy = true;
      fajlok.push_back(std::move(f));
      continue;
    }
    if (modszer == 0) {
      if (tomor != teljes) {
        ok = uzenet(szk::mlp_inf_meret, {{"n", teljes}});
        return false;
      }
      f.tartalom = z.substr(adat, tomor);
    } else if (!kicsomagol(reinterpret_cast<const unsigned char*>(z.data() + adat), tomor, teljes, f.tartalom, ok)) {
      return false;
    }
    const unsigned long kapott = crc32_szamit(f.tartalom);
    if (kapott != crc) {
      char v[9], k2[9];
      std::snprintf(v, sizeof v, "%08lx", crc);
      std::snprintf(k2, sizeof k2, "%08lx", kapott);
      ok = uzenet(szk::mlp_zip_crc, {{"vart", v}, {"kapott", k2}});
      return false;
    }
    fajlok.push_back(std::move(f));
  }
  bejegyzes.clear();
  return true;
}
