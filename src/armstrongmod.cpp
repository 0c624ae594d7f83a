// --armstrong: the Armstrong relation of the input's functional dependencies
// (peldany.h makes it), printed as CSV with a header so that --peldany reads
// it back. A script's mode: no report, no wait.
#include "armstrongmod.h"

#include "algebra.h"
#include "csv.h"
#include "fajl.h"
#include "peldany.h"
#include "peldanymod.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

int armstrong_hiba(const std::string& hiba) {
  uzen(hiba);
  return 1;
}

}  // namespace

int armstrong_fut(const std::vector<std::string>& nevek) {
  if (nevek.size() != 1) return armstrong_hiba(uzenet(szk::fut_armstrong_fajl));
  std::string hiba;
  std::vector<fuggoseg> fuggosegek;
  if (!fuggosegek_olvas(nevek[0], fuggosegek, hiba)) return armstrong_hiba(hiba);
  const std::string nev = idez(nevek[0], false);
  for (const fuggoseg& d : fuggosegek)
    if (d.tobb) return armstrong_hiba(uzenet(szk::armstrong_tobberteku, {{"fajl", nev}, {"fuggoseg", fuggoseg_szoveg(d)}}));
  const int n = static_cast<int>(fejlec.size()) - 1;
  if (n > armstrong_oszlop_hatar)
    return armstrong_hiba(uzenet(szk::armstrong_szeles, {{"fajl", nev}, {"n", n}, {"hatar", armstrong_oszlop_hatar}}));
  std::vector<std::vector<int>> sorok;
  if (!armstrong(n + 1, fuggosegek, sorok))
    return armstrong_hiba(uzenet(szk::armstrong_sok_sor, {{"fajl", nev}, {"hatar", armstrong_sor_hatar}}));
  std::string s;
  for (int c = 1; c <= n; ++c) s += (c > 1 ? "," : "") + csv_mezo(fejlec[static_cast<std::size_t>(c)]);
  s += "\n";
  for (const std::vector<int>& sor : sorok) {
    for (std::size_t c = 0; c < sor.size(); ++c) s += (c ? "," : "") + std::to_string(sor[c]);
    s += "\n";
  }
  ki(s);
  ki_urit();
  if (ki_hibas_e()) return armstrong_hiba(uzenet(szk::konzol_hiba));
  return 0;
}
