// The analysis that follows the lossless test on request (--elemzes):
// dependency preservation, keys, a minimal cover and the sub-schemas' normal
// forms, one fact per line. The facts come from the algebra; this file words them.
#include "elemzes.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "szoveg.h"

namespace {

constexpr std::size_t kulcs_lista = 100;   // keys printed
constexpr std::size_t kulcs_korlat = 1000; // keys looked for
// The exact normal-form tests of all sub-schemas together take at most this
// many steps (a few seconds): a sub-schema of k columns costs 2^k closures,
// each a step per distinct left side of the minimal cover and per 64 columns
// of the schema. Beyond it a sub-schema is not decided, never guessed.
constexpr int nf_keret_kitevo = 30;
constexpr std::uint64_t nf_keret = std::uint64_t{1} << nf_keret_kitevo;
// The minimal cover takes at most this many steps of closure work (about two
// seconds; 20 attributes with 100,000 dependencies need 2^20): tens of
// thousands of dependencies that are neither repeated nor implied cost a
// closure over all of them each, per left column. Beyond it the cover is not
// made; the normal forms then take the closures of the dependencies themselves
// (the same closures).
constexpr int fedes_keret_kitevo = 30;
constexpr std::uint64_t fedes_keret = std::uint64_t{1} << fedes_keret_kitevo;

}  // namespace

std::string elemzes(const std::vector<fuggoseg>& fuggosegek) {
  elemzes_adatok adatok;
  return elemzes(fuggosegek, adatok);
}

bool keretes_fedes(int oszlopok, const std::vector<fuggoseg>& fuggosegek, std::vector<fuggoseg>& fedes,
                   std::string& ok, fedes_naplo* fnaplo) {
  if (minimalis_fedes(oszlopok, fuggosegek, fedes_keret, fedes, fnaplo)) return true;
  ok = uzenet(szk::elemzes_fedes_nincs, {{"n", fuggosegek.size()}, {"kitevo", fedes_keret_kitevo}});
  return false;
}

namespace {
// The line's words when 4NF is not decided for sub-schema i: " (...)".
std::string negyes_nem_dontott(const elemzes_adatok& adatok, std::size_t i) {
  const std::size_t szeles = adatok.reszsemak[i].size();
  return uzenet(static_cast<int>(szeles) > negyes_hatar ? szk::negyes_nem_dontott_szeles : szk::negyes_nem_dontott_keret,
                {{"n", szeles}, {"hatar", negyes_hatar}, {"kitevo", negyes_keret_kitevo}});
}
}  // namespace

std::string nem_dontott_ok(const elemzes_adatok& adatok, std::size_t i) {
  if (adatok.normalformak[i].negyes == -1) {
    // The grader's reason when 4NF is claimed: the words inside " (...)".
    const std::string ok = negyes_nem_dontott(adatok, i);
    return ok.substr(2, ok.size() - 3);
  }
  if (adatok.normalformak[i].szint != 0) return "";
  const std::size_t szeles = adatok.reszsemak[i].size();
  if (adatok.keret_fogyott[i] != 0)
    return uzenet(szk::elemzes_nem_dontott_keret, {{"n", szeles}, {"kitevo", nf_keret_kitevo}});
  return uzenet(szk::elemzes_nem_dontott_szeles, {{"n", szeles}, {"hatar", szeles_hatar}});
}

std::string elemzes(const std::vector<fuggoseg>& mind_fuggoseg, elemzes_adatok& adatok) {
  const int n = ymax;
  std::vector<fuggoseg> tar;
  bool teljes = true;
  const std::vector<fuggoseg>& fuggosegek = funkcionalis(n, mind_fuggoseg, tar, &teljes);
  const bool tobberteku = &fuggosegek != &mind_fuggoseg;
  std::uint64_t negyes_keret = std::uint64_t{1} << negyes_keret_kitevo;
  adatok = elemzes_adatok();
  adatok.dplusz_teljes = teljes;
  adatok.reszsemak = reszsemak();
  adatok.fuggosegek = fuggosegek;
  const std::vector<std::vector<int>>& semak = adatok.reszsemak;

  // The cover first: its closures are the dependencies' own, over fewer left sides.
  std::string nincs_fedes;
  adatok.van_fedes = keretes_fedes(n, fuggosegek, adatok.fedes, nincs_fedes);
  const std::vector<fuggoseg>& lezaro_fuggosegei = adatok.van_fedes ? adatok.fedes : fuggosegek;

  {
    lezaro lez(n, lezaro_fuggosegei);
    adatok.megorzott = megorzott(n, lez, fuggosegek, semak);
  }
  adatok.kulcsok = kulcsok(n, fuggosegek, kulcs_korlat);

  // A sub-schema in BCNF is in 4NF, or not, by the multivalued dependencies
  // that hold on it; one named again is decided once.
  std::map<std::vector<int>, normalforma> negyesek;
  // The closures of the minimal cover are those of the dependencies, with
  // every repeat and redundant dependency gone; a sub-schema named again is
  // decided once.
  lezaro lez(n, lezaro_fuggosegei);
  std::map<std::vector<int>, normalforma> dontott;
  std::uint64_t munka = 0;
  for (std::size_t i = 0; i < semak.size(); ++i) {
    auto it = dontott.find(semak[i]);
    if (it == dontott.end()) {
      const std::size_t szeles = semak[i].size();
      const std::uint64_t ara =
          szeles > static_cast<std::size_t>(szeles_hatar)
              ? 0
              : (std::uint64_t{1} << szeles) * (lez.csoportok() + ures(n).size() + 1);
      if (munka + ara > nf_keret) {
        adatok.normalformak.emplace_back();  // not decided: nothing to explain
        adatok.keret_fogyott.push_back(1);
        continue;
      }
      munka += ara;
      it = dontott.emplace(semak[i], normalformaja(n, lez, semak[i])).first;
    }
    normalforma nf = it->second;
    if (tobberteku && nf.szint == 4) {
      auto n4 = negyesek.find(semak[i]);
      if (n4 == negyesek.end()) {
        nf.negyes = negyes_nf(n, mind_fuggoseg, semak[i], nf.x4, nf.w4, negyes_keret);
        n4 = negyesek.emplace(semak[i], nf).first;
      }
      nf = n4->second;
    }
    adatok.normalformak.push_back(nf);
    adatok.keret_fogyott.push_back(0);
  }
  for (std::size_t i = 0; i < semak.size(); ++i) adatok.nem_dontott.push_back(nem_dontott_ok(adatok, i));
  return elemzes_szoveg(adatok);
}

std::string elemzes_szoveg(const elemzes_adatok& adatok) {
  const std::vector<fuggoseg>& fuggosegek = adatok.fuggosegek;
  const std::vector<std::vector<int>>& semak = adatok.reszsemak;
  std::string s;
  const std::vector<bool>& m = adatok.megorzott;
  const bool mind_megorzott = std::all_of(m.begin(), m.end(), [](bool b) { return b; });
  s += uzenet(mind_megorzott ? szk::elemzes_orzes_igen : szk::elemzes_orzes_nem) + "\n";
  for (std::size_t i = 0; i < m.size(); ++i)
    if (!m[i]) s += uzenet(szk::elemzes_nem_kovetkezik, {{"fuggoseg", fuggoseg_szoveg(fuggosegek[i])}}) + "\n";

  const kulcsok_eredmeny& k = adatok.kulcsok;
  std::string lista;
  for (std::size_t i = 0; i < k.kulcsok.size() && i < kulcs_lista; ++i)
    lista += (i ? ", " : "") + halmaz_szoveg(k.kulcsok[i]);
  s += uzenet(szk::elemzes_kulcsok, {{"kulcsok", lista}}) + "\n";
  if (!k.teljes)
    s += uzenet(szk::elemzes_kereses_megallt, {{"korlat", kulcs_korlat}}) + "\n";
  else if (k.kulcsok.size() > kulcs_lista)
    s += uzenet(szk::elemzes_meg_kulcs, {{"n", k.kulcsok.size() - kulcs_lista}}) + "\n";
  const int n = ymax;
  halmaz kulcsokban = ures(n);  // a thousand keys of 8,000 columns: no list of them all
  for (const auto& kulcs : k.kulcsok)
    for (int c : kulcs) tesz(kulcsokban, c);
  const std::vector<int> elsodleges = elemei(kulcsokban);
  s += uzenet(szk::elemzes_elsodleges, {{"attributumok", elsodleges.empty() ? std::string("-") : nevsor(elsodleges, ", ")}}) +
       (k.teljes ? "" : uzenet(szk::elemzes_legalabb)) + "\n";

  std::string fedes;
  if (!adatok.van_fedes) {
    fedes = uzenet(szk::elemzes_fedes_nincs, {{"n", fuggosegek.size()}, {"kitevo", fedes_keret_kitevo}});
  } else {
    for (std::size_t i = 0; i < adatok.fedes.size(); ++i) fedes += (i ? "; " : "") + fuggoseg_szoveg(adatok.fedes[i]);
    if (adatok.fedes.empty()) fedes = "-";
  }
  s += uzenet(szk::elemzes_fedes, {{"fedes", fedes}}) + "\n";
  if (!adatok.dplusz_teljes) s += uzenet(szk::elemzes_dplusz_megallt, {{"kitevo", dplusz_keret_kitevo}}) + "\n";

  s += uzenet(szk::elemzes_reszsemak) + "\n";
  static const char* const nevek[] = {"", "1NF", "2NF", "3NF", "BCNF"};
  for (std::size_t i = 0; i < semak.size(); ++i) {
    s += "  " + std::to_string(i + 1) + ". " + halmaz_szoveg(semak[i]) + ": ";
    const normalforma& nf = adatok.normalformak[i];
    if (nf.szint == 0) {
      s += nem_dontott_ok(adatok, i) + "\n";
      continue;
    }
    if (nf.negyes == 1) {
      s += uzenet(szk::negyes_nf) + "\n";
      continue;
    }
    s += nevek[nf.szint];
    if (nf.negyes == 0)
      s += uzenet(szk::nem_negyes_nf, {{"x", nevsor(nf.x4, ",")}, {"w", nevsor(nf.w4, ",")}});
    if (nf.negyes == -1) s += negyes_nem_dontott(adatok, i);
    if (nf.szint < 4) {
      const std::string x = nevsor(nf.x, ","), a = nev_szoveg(nf.a);
      std::string ok = uzenet(szk::elemzes_nem_szuperkulcs, {{"x", x}});
      if (nf.szint == 2) ok += ", " + uzenet(szk::elemzes_nem_elsodleges, {{"a", a}});
      if (nf.szint == 1)
        ok = uzenet(szk::elemzes_kulcs_resze, {{"x", x}}) + ", " + uzenet(szk::elemzes_nem_elsodleges, {{"a", a}});
      s += uzenet(szk::elemzes_serto, {{"nf", nevek[nf.szint + 1]}, {"fuggoseg", x + "->" + a}, {"ok", ok}});
    }
    s += "\n";
  }
  return s;
}
