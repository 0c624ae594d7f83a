// The equivalence of two dependency sets, by the algebra's closure.
#include "ekvivalens.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "algebra.h"
#include "fajl.h"
#include "kimenet.h"
#include "lezaras.h"
#include "szoveg.h"

// X->Y of egyik follows from masik exactly when Y lies within the closure of X under masik. One
// closure object serves the whole loop, which stops at the first failure; an empty egyik gives -1.
int nem_kovetkezo(int oszlopok, const std::vector<fuggoseg>& egyik, const std::vector<fuggoseg>& masik) {
  lezaro lez(oszlopok, masik);
  for (std::size_t i = 0; i < egyik.size(); ++i)
    if (!resze(halmazzal(oszlopok, egyik[i].jobb), lez(halmazzal(oszlopok, egyik[i].bal)))) return static_cast<int>(i);
  return -1;
}

int ekvivalens_fut(const std::string& elso, const std::string& masodik) {
  std::string hiba;
  std::vector<fuggoseg> fa, ga;
  input = elso;
  if (!fd_bemenet(fa, hiba)) {
    uzen(hiba);
    return 1;
  }
  // A copy, because the second read fills the same global fejlec with its own names.
  const std::vector<std::string> f_nevek = fejlec;
  alaphelyzet();  // the second file's header is read afresh
  input = masodik;
  if (!fd_bemenet(ga, hiba)) {
    uzen(hiba);
    return 1;
  }
  // One header for both: the first file's names, then the second's others;
  // the second's dependencies renumbered into it by name.
  std::vector<std::string> nevek = f_nevek;
  std::map<std::string, int> hely;
  for (std::size_t c = 1; c < nevek.size(); ++c) hely.emplace(nevek[c], static_cast<int>(c));
  // Maps the second file's column numbers to the merged ones; slot 0 is no attribute. With headers
  // A,B and B,C, B goes from 1 to 2, and C, being new, from 2 to 3.
  std::vector<int> uj(fejlec.size(), 0);
  for (std::size_t c = 1; c < fejlec.size(); ++c) {
    auto [it, volt_uj] = hely.emplace(fejlec[c], static_cast<int>(nevek.size()));
    if (volt_uj) nevek.push_back(fejlec[c]);
    uj[c] = it->second;
  }
  for (fuggoseg& d : ga)
    for (auto* oldal : {&d.bal, &d.jobb})
      for (int& c : *oldal) c = uj[static_cast<std::size_t>(c)];
  fejlec = nevek;
  const int n = static_cast<int>(fejlec.size());
  bool ekv = true;
  // Both directions are reported even when the first one fails, so ekv can only turn false, never
  // back to true.
  for (const auto& [egyik, masik, egyik_nev, masik_nev] :
       {std::make_tuple(&fa, &ga, &elso, &masodik), std::make_tuple(&ga, &fa, &masodik, &elso)}) {
    const int i = nem_kovetkezo(n, *egyik, *masik);
    if (i < 0) {
      ki(atirat_szoveg(szk::ekv_mind, {{"egyik", idez(*egyik_nev, false)}, {"masik", idez(*masik_nev, false)}}) + "\n");
      continue;
    }
    ekv = false;
    const fuggoseg& d = (*egyik)[static_cast<std::size_t>(i)];
    // The closure is taken again under the set that failed to imply d, to show which columns its
    // left side does reach.
    lezaro lez(n, *masik);
    ki(atirat_szoveg(szk::ekv_nem, {{"egyik", idez(*egyik_nev, false)}, {"masik", idez(*masik_nev, false)},
                                    {"f", fuggoseg_szoveg(d)}, {"x", halmaz_szoveg(kulonbozo(d.bal))},
                                    {"lezart", halmaz_szoveg(elemei(lez(halmazzal(n, d.bal))))}}) +
       "\n");
  }
  ki(atirat_szoveg(ekv ? szk::ekv_igen : szk::ekv_nem_ekv) + "\n");
  // Flushed before the check, so that a failed write of the last lines also counts.
  ki_urit();
  if (ki_hibas_e()) {
    uzen(uzenet(szk::konzol_hiba));
    return 1;
  }
  return 0;
}
