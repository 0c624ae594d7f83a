// The minimal cover's steps (--fedes-lepesek), from the algebra's minimal cover.
#include "fedes.h"

#include <algorithm>

#include "elemzes.h"
#include "fajl.h"
#include "kimenet.h"
#include "lezaras.h"
#include "szoveg.h"
#include "valasz.h"

namespace {

// Dependencies joined by "; ", with "-" standing for an empty set, the same mark the step checker
// accepts as an empty list.
std::string lista(const std::vector<fuggoseg>& fd) {
  std::string s;
  for (std::size_t i = 0; i < fd.size(); ++i) s += (i ? "; " : "") + fuggoseg_szoveg(fd[i]);
  return s.empty() ? "-" : s;
}

}  // namespace

// Left sides are compared after kulonbozo, so the order or repetition of columns in them does not
// split a group. For example A->B, B->C, A->C gives A->B,C and then B->C: the later A->C joins the
// entry already there.
std::vector<fuggoseg> osszevont(const std::vector<fuggoseg>& fd) {
  std::vector<fuggoseg> v;
  for (const fuggoseg& d : fd) {
    const std::vector<int> bal = kulonbozo(d.bal);
    auto it = std::find_if(v.begin(), v.end(), [&](const fuggoseg& e) { return e.bal == bal; });
    if (it == v.end()) {
      v.push_back({bal, kulonbozo(d.jobb)});
      continue;
    }
    // Normalized again after the append, since both sides may hold the same column.
    it->jobb.insert(it->jobb.end(), d.jobb.begin(), d.jobb.end());
    it->jobb = kulonbozo(it->jobb);
  }
  return v;
}

std::string fedes_blokk(const fedes_naplo& fnaplo, const std::vector<fuggoseg>& fedes, bool kanonikus) {
  // Each line: its number and step word, padded to one column, then what it does.
  std::vector<std::pair<std::string, std::string>> sorok;
  // Runs parallel to sorok: sor pushes to both, so one index serves both. An empty string marks a
  // line with no closure.
  std::vector<std::string> lezartak;  // each removal's closure, in a column of its own
  auto sor = [&](szk szo, const std::string& mit, const std::string& mi, const std::string& lezart = "") {
    std::string fej = std::to_string(sorok.size() + 1) + ". " + atirat_szoveg(szo);
    if (!mit.empty()) fej += " " + mit;
    sorok.emplace_back(fej, mi);
    lezartak.push_back(lezart);
  };
  sor(szk::fdl_szetvagas, "", lista(fnaplo.egyes));
  // The block speaks of a set: a dependency whose left side came to equal
  // another's is one with it. The algebra reduces each copy on its own, and a
  // copy's steps from there repeat the other's (the same closures decide them),
  // so a step whose dependency is no longer in the set is not printed again.
  std::vector<fuggoseg> most = fnaplo.egyes;
  // Searched afresh at each use, because erase and push_back on most invalidate earlier iterators.
  auto hol = [&](const fuggoseg& d) {
    return std::find_if(most.begin(), most.end(), [&](const fuggoseg& e) { return e.bal == d.bal && e.jobb == d.jobb; });
  };
  for (const fedes_lepes& l : fnaplo.lepesek) {
    const std::string lez = "{" + nevsor(l.lezart, ",") + "}";
    const auto volt = hol(l.elotte);
    // Skipping leaves no gap in the numbering, as sor takes each number from the lines stored so
    // far.
    if (volt == most.end()) continue;
    most.erase(volt);
    if (l.bal) {
      fuggoseg utana = l.elotte;
      // Relies on l.oszlop being in the left side: erasing at end() would be undefined.
      utana.bal.erase(std::find(utana.bal.begin(), utana.bal.end(), l.oszlop));
      // When A,B->D shrinks to an A->D already in the set, the set just loses one member.
      if (hol(utana) == most.end()) most.push_back(utana);
      sor(szk::fdl_felesleges, nev_szoveg(l.oszlop), fuggoseg_szoveg(l.elotte) + " => " + fuggoseg_szoveg(utana),
          halmaz_szoveg(utana.bal) + "+ = " + lez);
    } else {
      sor(szk::fdl_redundans, "", fuggoseg_szoveg(l.elotte), halmaz_szoveg(l.elotte.bal) + "+ = " + lez);
    }
  }
  const std::vector<fuggoseg> vegso = kanonikus ? osszevont(fedes) : fedes;
  // Merging lowers the count exactly when two dependencies share a left side, so equal sizes mean
  // there is nothing to show.
  if (vegso.size() != fedes.size()) sor(szk::fdl_osszevonas, "", lista(vegso));
  sor(szk::fdl_eredmeny, "", lista(vegso));
  std::size_t fej = 0, kozep = 0;
  for (std::size_t i = 0; i < sorok.size(); ++i) {
    fej = std::max(fej, sorok[i].first.size());
    // Only lines with a closure count here, so a long split or result list does not push the
    // closure column right.
    if (!lezartak[i].empty()) kozep = std::max(kozep, sorok[i].second.size());
  }
  std::string s = atirat_szoveg(szk::fdl_cim, {{"alak", atirat_szoveg(kanonikus ? szk::fdl_kanonikus : szk::fdl_minimalis)}}) + "\n";
  for (std::size_t i = 0; i < sorok.size(); ++i) {
    std::string t = sorok[i].first;
    t.resize(fej + 2, ' ');
    t += sorok[i].second;
    if (!lezartak[i].empty()) {
      // With fej 16 and kozep 20 the middle text starts at offset 18 and the closure at 42. Both
      // widths are maxima, so resize only pads and never cuts text.
      t.resize(fej + 2 + kozep + 4, ' ');
      t += lezartak[i];
    }
    s += t + "\n";
  }
  return s;
}

bool fedes_lepesei(int oszlopok, const std::vector<fuggoseg>& mind, fedes_naplo& fnaplo, std::vector<fuggoseg>& fedes,
                   std::string& ok, std::size_t& alap_db, bool& teljes) {
  std::vector<fuggoseg> tar;
  teljes = true;
  const std::vector<fuggoseg>& alap = funkcionalis(oszlopok, mind, tar, &teljes);
  // Set before the cover is attempted, because the caller's note uses the count even when this
  // returns false.
  alap_db = alap.size();
  return keretes_fedes(oszlopok, alap, fedes, ok, &fnaplo);
}

int fedes_lepesek_fut(const std::string& forma) {
  std::string hiba;
  bool kanonikus = false;
  if (!forma.empty()) {
    // The form is checked before the input is read, so an unknown word is refused first. An empty
    // forma means the minimal form.
    const std::string a = kulcsszo(forma);
    kanonikus = a == "KANONIKUS" || a == "CANONICAL";
    if (!kanonikus && a != "MINIMALIS" && a != "MINIMAL") {
      uzen(uzenet(szk::ert_fedes_ertek, {{"ertek", idez(forma)}}));
      return 1;
    }
  }
  std::vector<fuggoseg> fd, mind;
  if (!fd_bemenet(fd, hiba, &mind, false)) {
    uzen(hiba);
    return 1;
  }
  fedes_naplo fnaplo;
  std::vector<fuggoseg> fedes;
  std::string ok;
  std::size_t alap_db = 0;
  bool teljes = true;
  const bool kesz = fedes_lepesei(static_cast<int>(fejlec.size()), mind, fnaplo, fedes, ok, alap_db, teljes);
  // The sizes differ when mind holds more than the plain FDs. With 3 FDs, 2 MVDs and alap_db 5,
  // the note gets n = 2 and uj = 2. It comes before the test of kesz, so it also accompanies a
  // refusal.
  if (fd.size() != mind.size()) {
    uzen(uzenet(szk::fdl_tobberteku, {{"fajl", idez(input, false)}, {"n", mind.size() - fd.size()},
                                      {"uj", alap_db - fd.size()}}));
    if (!teljes) uzen(uzenet(szk::fdl_dplusz_megallt, {{"kitevo", dplusz_keret_kitevo}}));
  }
  if (!kesz) {
    uzen(uzenet(szk::fdl_nincs, {{"fajl", idez(input, false)}, {"ok", ok}}));
    return 1;
  }
  ki(fedes_blokk(fnaplo, fedes, kanonikus));
  // Flushed before the error test, so that a failed write still turns the exit status into 1.
  ki_urit();
  if (ki_hibas_e()) {
    uzen(uzenet(szk::konzol_hiba));
    return 1;
  }
  return 0;
}
