// The closure's rounds (--lezaras), from the algebra's closure with its steps.
#include "lezaras.h"

#include <algorithm>

#include "fajl.h"
#include "kimenet.h"
#include "szoveg.h"
#include "valasz.h"

std::vector<kor> korok(int oszlopok, const std::vector<fuggoseg>& fd, const std::vector<int>& x) {
  lezaro lez(oszlopok, fd);
  std::vector<lezaro::lepes> lepesek;
  lez.lepesekkel(halmazzal(oszlopok, x), lepesek);
  // A step belongs to the round after the latest one that gave a column of its
  // left side. lepesekkel takes the columns first in, first out, so its left
  // sides complete in the order of their rounds: the column it names a
  // dependency for is given in the earliest round any dependency could give it.
  std::vector<int> kora(static_cast<std::size_t>(oszlopok), 0);
  std::vector<kor> k(1);
  k[0].halmaz = kulonbozo(x);
  for (lezaro::lepes& l : lepesek) {
    std::size_t r = 0;
    for (int c : fd[static_cast<std::size_t>(l.fuggoseg)].bal) r = std::max(r, static_cast<std::size_t>(kora[static_cast<std::size_t>(c)]));
    ++r;
    for (int c : l.uj) kora[static_cast<std::size_t>(c)] = static_cast<int>(r);
    if (k.size() <= r) k.resize(r + 1);
    k[r].lepesek.push_back(std::move(l));
  }
  for (std::size_t r = 1; r < k.size(); ++r) {
    k[r].halmaz = k[r - 1].halmaz;
    for (const lezaro::lepes& l : k[r].lepesek) k[r].halmaz.insert(k[r].halmaz.end(), l.uj.begin(), l.uj.end());
    std::sort(k[r].halmaz.begin(), k[r].halmaz.end());
  }
  return k;
}

std::string lezaras_blokk(const std::vector<fuggoseg>& fd, const std::vector<int>& x, const std::vector<kor>& k) {
  std::string s = atirat_szoveg(szk::lezaras_cim, {{"x", halmaz_szoveg(kulonbozo(x))}}) + "\n";
  std::size_t szeles = 0;
  for (const kor& r : k) szeles = std::max(szeles, halmaz_szoveg(r.halmaz).size());
  for (const kor& r : k) {
    std::string sor = halmaz_szoveg(r.halmaz);
    if (!r.lepesek.empty()) sor.resize(szeles + 4, ' ');
    for (std::size_t i = 0; i < r.lepesek.size(); ++i)
      sor += (i ? "; " : "") + fuggoseg_szoveg(fd[static_cast<std::size_t>(r.lepesek[i].fuggoseg)]);
    s += sor + "\n";
  }
  return s;
}

bool fd_bemenet(std::vector<fuggoseg>& fd, std::string& hiba, std::vector<fuggoseg>* osszes, bool figyel) {
  if (!bemenet_olvas(hiba)) return false;
  sema_be();
  // The dependency reader numbers the file's lines from the tableau's rows.
  xmax = static_cast<int>(semavegek.size()) + 1;
  std::vector<fuggoseg> mind;
  if (!fuggosegek_be(mind, hiba)) return false;
  fd = funkcionalisak(mind);
  if (osszes != nullptr) *osszes = mind;
  if (figyel && fd.size() != mind.size())
    uzen(uzenet(szk::lezaras_tobb_kimarad, {{"fajl", idez(input, false)}, {"n", mind.size() - fd.size()}}));
  olvasatlan_jelez();
  return true;
}

bool halmaz_ertek(const std::string& opcio, const std::string& ertek, std::vector<int>& x, std::string& hiba) {
  std::string s = ertek;
  const auto ures = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && ures(s.back())) s.pop_back();
  while (!s.empty() && ures(s.front())) s.erase(0, 1);
  if (s.size() >= 2 && s.front() == '{' && s.back() == '}') s = s.substr(1, s.size() - 2);
  x.clear();
  if (s.find_first_not_of(" \t") == std::string::npos) return true;
  std::vector<std::string> nevek(fejlec.begin() + 1, fejlec.end());
  const nevtar nt = nevtar_ebbol(nevek);
  for (const std::string& n : nevlista(s, &nt)) {
    const int c = keres(n);
    if (c < 0)
      hiba += uzenet(szk::lezaras_nem_attributum, {{"opcio", opcio}, {"nev", idez(n)}, {"fajl", idez(input, false)}}) + "\n";
    else
      x.push_back(c);
  }
  if (!hiba.empty()) hiba.pop_back();
  x = kulonbozo(x);
  return hiba.empty();
}

int lezaras_fut(const std::string& ertek) {
  std::string hiba;
  std::vector<fuggoseg> fd;
  std::vector<int> x;
  if (!fd_bemenet(fd, hiba) || !halmaz_ertek("--lezaras", ertek, x, hiba)) {
    uzen(hiba);
    return 1;
  }
  ki(lezaras_blokk(fd, x, korok(static_cast<int>(fejlec.size()), fd, x)));
  ki_urit();
  if (ki_hibas_e()) {
    uzen(uzenet(szk::konzol_hiba));
    return 1;
  }
  return 0;
}
