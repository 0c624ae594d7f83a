// The test of an implication (--kovetkezik). For X->>Y the tableau has the
// rows of the decomposition into XY and X(R-Y), and X->>Y follows exactly when
// that decomposition is lossless: a row becomes all "0". For X->Y the two
// rows agree on X alone (its "0"s), and X->Y follows exactly when the chase
// makes them agree on Y. Symbols are the lossless test's own.
#include "kovetkezik.h"

#include <algorithm>
#include <set>

#include "algebra.h"
#include "fajl.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

// The dependency asked about, read against the header. False with the
// message in hiba.
bool kerdes_olvas(const std::string& kerdes, fuggoseg& d, std::string& hiba) {
  std::vector<std::string> bal, jobb;
  if (!elemez(kerdes, bal, jobb)) {
    hiba = uzenet(szk::kovetkezik_nincs_nyil, {{"kerdes", idez(kerdes)}});
    return false;
  }
  d = oszlopokkal(bal, jobb);
  for (auto* oldal : {&bal, &jobb})
    for (const std::string& nev : *oldal)
      if (keres(nev) < 0)
        hiba += uzenet(szk::kovetkezik_nem_attributum, {{"nev", idez(nev)}, {"fajl", idez(input, false)}}) + "\n";
  if (!hiba.empty()) hiba.pop_back();
  return hiba.empty();
}

// The distinct rows of the tableau as a relation: "a" for "0", "bk" for symbol k.
std::string relacio() {
  std::vector<int> oszlopok;
  for (int c = 1; c < ymax; ++c) oszlopok.push_back(c);
  std::string s = "  " + nevsor(oszlopok, ", ") + "\n";
  std::set<std::vector<int>> volt;
  for (int r = 1; r < xmax; ++r) {
    std::vector<int> sor(&cella(r, 1), &cella(r, 0) + ymax);
    if (!volt.insert(sor).second) continue;
    s += " ";
    for (int c = 1; c < ymax; ++c) s += std::string(c > 1 ? ", " : " ") + (sor[c - 1] == 0 ? "a" : "b" + std::to_string(sor[c - 1]));
    s += "\n";
  }
  return s;
}

}  // namespace

int kovetkezik_fut(const std::string& kerdes) {
  std::string hiba;
  bool igen = false;
  if (!bemenet_olvas(hiba) || !kovetkezik_vizsgal(kerdes, igen, hiba)) {
    uzen(hiba);
    return 1;
  }
  olvasatlan_jelez();
  ki_urit();
  if (ki_hibas_e()) {
    uzen(uzenet(szk::konzol_hiba));
    return 1;
  }
  return 0;
}

bool kovetkezik_vizsgal(const std::string& kerdes, bool& igen, std::string& hiba) {
  sema_be();
  fuggoseg d;
  if (!kerdes_olvas(kerdes, d, hiba)) return false;
  // The dependency lines are read once before the two rows replace the
  // schema's: a faulty one is refused before anything is printed, by its own
  // line number (the reader counts from the tableau's rows).
  {
    const std::size_t hol = tartalom.size() - f_maradek().size();
    xmax = static_cast<int>(semavegek.size()) + 1;
    std::vector<fuggoseg> olvasott;
    if (!fuggosegek_be(olvasott, hiba)) return false;
    f.clear();
    static_cast<bajtfolyam*>(f.rdbuf())->beallit(tartalom, hol);
  }
  // The two rows, as schema lines: X->>Y the parts XY and X(R-Y); X->Y X twice.
  const int n = static_cast<int>(fejlec.size());  // the tableau's columns, once it is made
  std::vector<char> x(static_cast<std::size_t>(n), 0), y = x;
  for (int c : d.bal) x[static_cast<std::size_t>(c)] = 1;
  for (int c : d.jobb) y[static_cast<std::size_t>(c)] = 1;
  semaoszlopok.clear();
  semavegek.clear();
  for (int sor = 0; sor < 2; ++sor) {
    for (int c = 1; c < n; ++c)
      if (x[static_cast<std::size_t>(c)] || (d.tobb && (sor == 0) == (y[static_cast<std::size_t>(c)] != 0)))
        semaoszlopok.push_back(c);
    semavegek.push_back(semaoszlopok.size());
  }
  std::vector<int> jobb = kulonbozo(d.jobb);
  ki(uzenet(szk::kovetkezik_kerdes, {{"fuggoseg", fuggoseg_szoveg(d)}}) + "\n");
  ki(uzenet(d.tobb ? szk::kovetkezik_cel_tobb : szk::kovetkezik_cel, {{"jobb", nevsor(jobb, ",")}}) + "\n");
  tabla_kezd();
  ki("\n");
  // X->Y is decided once rows 1 and 2 agree on Y.
  const bool nullas = veszt_e(hiba, nullptr, d.tobb ? nullptr : &jobb);
  if (!hiba.empty()) return false;
  igen = nullas;
  if (!d.tobb) {
    igen = true;
    for (int c : jobb) igen = igen && cella(1, c) == cella(2, c);
  }
  ki(uzenet(igen ? szk::kovetkezik_igen : szk::kovetkezik_nem) + "\n");
  if (!igen) {
    // The chase stopped with nothing left to change: its tableau satisfies
    // every dependency, and its first two rows show the one asked about fail.
    std::vector<int> xs = kulonbozo(d.bal), tobbi;
    for (int c = 1; c < ymax; ++c)
      if (!x[static_cast<std::size_t>(c)] && !y[static_cast<std::size_t>(c)]) tobbi.push_back(c);
    std::vector<int> elter;
    for (int c : jobb)
      if (cella(1, c) != cella(2, c)) elter.push_back(c);
    std::vector<int> xy = xs;
    for (int c : jobb)
      if (!x[static_cast<std::size_t>(c)]) xy.push_back(c);
    std::sort(xy.begin(), xy.end());
    ki(uzenet(szk::ellenpelda_fejlec) + "\n");
    ki(relacio());
    if (d.tobb)
      ki(uzenet(szk::kovetkezik_ellenpelda_tobb, {{"bal", nevsor(xs, ",")}, {"xy", nevsor(xy, ",")}}) + "\n");
    else
      ki(uzenet(szk::kovetkezik_ellenpelda, {{"bal", nevsor(xs, ",")}, {"elter", nevsor(elter, ",")}}) + "\n");
  }
  return true;
}
