// The analysis that follows the lossless test on request (--elemzes):
// dependency preservation, keys, a minimal cover and the sub-schemas' normal
// forms, one fact per line. The facts come from the algebra; this file words them.
#include "elemzes.h"

#include <algorithm>

namespace {

constexpr std::size_t kulcs_lista = 100;   // keys printed
constexpr std::size_t kulcs_korlat = 1000; // keys looked for

}  // namespace

std::string elemzes(const std::vector<fuggoseg>& fuggosegek) {
  elemzes_adatok adatok;
  return elemzes(fuggosegek, adatok);
}

std::string elemzes(const std::vector<fuggoseg>& fuggosegek, elemzes_adatok& adatok) {
  const int n = ymax;
  adatok.reszsemak = reszsemak();
  const std::vector<std::vector<int>>& semak = adatok.reszsemak;
  std::string s;

  adatok.megorzott = megorzott(n, fuggosegek, semak);
  const std::vector<bool>& m = adatok.megorzott;
  const bool mind_megorzott = std::all_of(m.begin(), m.end(), [](bool b) { return b; });
  s += std::string("FUGGOSEGORZES: ") + (mind_megorzott ? "IGEN" : "NEM") + "\n";
  for (std::size_t i = 0; i < m.size(); ++i)
    if (!m[i]) s += "  nem kovetkezik a vetuletekbol: " + fuggoseg_szoveg(fuggosegek[i]) + "\n";

  adatok.kulcsok = kulcsok(n, fuggosegek, kulcs_korlat);
  const kulcsok_eredmeny& k = adatok.kulcsok;
  s += "KULCSOK: ";
  for (std::size_t i = 0; i < k.kulcsok.size() && i < kulcs_lista; ++i)
    s += (i ? ", " : "") + halmaz_szoveg(k.kulcsok[i]);
  s += "\n";
  if (!k.teljes)
    s += "  a kereses " + std::to_string(kulcs_korlat) + " kulcsnal megallt: a lista nem teljes\n";
  else if (k.kulcsok.size() > kulcs_lista)
    s += "  es meg " + std::to_string(k.kulcsok.size() - kulcs_lista) + " kulcs\n";
  std::vector<int> elsodleges;
  for (const auto& kulcs : k.kulcsok) elsodleges.insert(elsodleges.end(), kulcs.begin(), kulcs.end());
  elsodleges = kulonbozo(elsodleges);
  s += "ELSODLEGES ATTRIBUTUMOK: " + (elsodleges.empty() ? std::string("-") : nevsor(elsodleges, ", ")) +
       (k.teljes ? "" : " (legalabb ezek)") + "\n";

  const std::vector<fuggoseg> fedes = minimalis_fedes(n, fuggosegek);
  s += "MINIMALIS FEDES: ";
  for (std::size_t i = 0; i < fedes.size(); ++i) s += (i ? "; " : "") + fuggoseg_szoveg(fedes[i]);
  s += (fedes.empty() ? "-\n" : "\n");

  s += "RESZSEMAK:\n";
  static const char* const nevek[] = {"", "1NF", "2NF", "3NF", "BCNF"};
  lezaro lez(n, fuggosegek);
  for (std::size_t i = 0; i < semak.size(); ++i) {
    s += "  " + std::to_string(i + 1) + ". " + halmaz_szoveg(semak[i]) + ": ";
    adatok.normalformak.push_back(normalformaja(n, lez, semak[i]));
    const normalforma& nf = adatok.normalformak.back();
    if (nf.szint == 0) {
      s += "nem dontott: " + std::to_string(semak[i].size()) + " attributum, a pontos vizsgalat " +
           std::to_string(szeles_hatar) + " attributumig keszul\n";
      continue;
    }
    s += nevek[nf.szint];
    if (nf.szint < 4) {
      const std::string x = nevsor(nf.x, ","), a = fejlec[static_cast<std::size_t>(nf.a)];
      s += std::string(" (nem ") + nevek[nf.szint + 1] + ": " + x + "->" + a + ", ";
      if (nf.szint == 3) s += x + " nem szuperkulcs";
      if (nf.szint == 2) s += x + " nem szuperkulcs, " + a + " nem elsodleges";
      if (nf.szint == 1) s += x + " egy kulcs valodi resze, " + a + " nem elsodleges";
      s += ")";
    }
    s += "\n";
  }
  return s;
}
