#include "zip.h"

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
