// The decompositions of --felbont: Bernstein's 3NF synthesis (with the key
// added) and the BCNF decomposition by splitting on violations. Every closure,
// cover, key and normal-form test comes from the algebra; this file chooses,
// records the steps and words them.
#include "felbontas.h"

#include <algorithm>
#include <map>

#include "elemzes.h"
#include "fajl.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

// Keys looked for when one must be added: the analysis's own bound.
constexpr std::size_t kulcs_korlat = 1000;

std::string sorszamozva(std::size_t i, const std::vector<int>& s) {
  return std::to_string(i + 1) + ". " + halmaz_szoveg(s);
}

std::string felsorolas(const std::vector<std::vector<int>>& semak) {
  std::string s;
  for (std::size_t i = 0; i < semak.size(); ++i) s += (i ? ", " : "") + halmaz_szoveg(semak[i]);
  return s;
}

}  // namespace

bool harmadik(int oszlopok, const std::vector<fuggoseg>& fuggosegek, felbontas& fb, std::string& hiba) {
  // The cover --elemzes prints, within the same budget: beyond it no
  // synthesis is made (one from anything but a minimal cover is not in 3NF).
  std::vector<fuggoseg> fedes;
  std::string ok;
  if (!keretes_fedes(oszlopok, fuggosegek, fedes, ok)) {
    hiba = uzenet(szk::felb_3nf_fedes, {{"ok", ok}});
    return false;
  }
  fb = felbontas();
  const halmaz u = mind(oszlopok);
  std::string& s = fb.lepesek;
  s += uzenet(szk::felb_3nf_cim) + "\n";
  s += uzenet(szk::felb_sema, {{"sema", halmaz_szoveg(elemei(u))}}) + "\n";

  std::string lista;
  for (std::size_t i = 0; i < fedes.size(); ++i) lista += (i ? "; " : "") + fuggoseg_szoveg(fedes[i]);
  s += uzenet(szk::elemzes_fedes, {{"fedes", fedes.empty() ? "-" : lista}}) + "\n";

  // One sub-schema per left side, in the order the left sides first appear in
  // the cover; the cover keeps each left side in header order, so equal ones compare equal.
  std::vector<std::vector<int>> balok, jobbak;
  std::map<std::vector<int>, std::size_t> hol;
  for (const fuggoseg& d : fedes) {
    const auto [it, uj] = hol.emplace(d.bal, balok.size());
    if (uj) {
      balok.push_back(d.bal);
      jobbak.push_back(d.jobb);
    } else {
      auto& j = jobbak[it->second];
      j.insert(j.end(), d.jobb.begin(), d.jobb.end());
    }
  }
  std::vector<std::vector<int>> semak;
  s += uzenet(szk::felb_bal_oldalankent) + (balok.empty() ? " -" : "") + "\n";
  for (std::size_t i = 0; i < balok.size(); ++i) {
    std::vector<int> r = balok[i];
    r.insert(r.end(), jobbak[i].begin(), jobbak[i].end());
    semak.push_back(kulonbozo(r));
    s += "  " + sorszamozva(i, semak.back()) + ": " + fuggoseg_szoveg({balok[i], kulonbozo(jobbak[i])}) + "\n";
  }

  // A sub-schema holds a key exactly when it is a superkey of the whole schema.
  lezaro lez(oszlopok, fedes);
  std::size_t kulcsos = semak.size();
  for (std::size_t i = 0; i < semak.size() && kulcsos == semak.size(); ++i)
    if (resze(u, lez(halmazzal(oszlopok, semak[i])))) kulcsos = i;
  if (kulcsos < semak.size()) {
    s += uzenet(szk::felb_kulcs_van, {{"sema", sorszamozva(kulcsos, semak[kulcsos])}}) + "\n";
  } else {
    // The key the analysis lists first: fewest attributes, then header order.
    semak.push_back(kulcsok(oszlopok, fuggosegek, kulcs_korlat).kulcsok.front());
    s += uzenet(szk::felb_kulcs_hozzaadva, {{"sema", sorszamozva(semak.size() - 1, semak.back())}}) + "\n";
  }

  // Dropped: a sub-schema inside another, or equal to an earlier one. Each is
  // named beside the first kept sub-schema that holds it.
  const std::size_t n = semak.size();
  std::vector<halmaz> h;
  for (const auto& r : semak) h.push_back(halmazzal(oszlopok, r));
  // Only the sub-schemas that hold a sub-schema's rarest column can hold it:
  // thousands of sub-schemas are not each set against each.
  std::vector<std::vector<std::size_t>> tartok(static_cast<std::size_t>(oszlopok));
  for (std::size_t i = 0; i < n; ++i)
    for (int c : semak[i]) tartok[static_cast<std::size_t>(c)].push_back(i);
  std::vector<std::size_t> minden;
  auto jeloltek = [&](std::size_t i) -> const std::vector<std::size_t>& {
    if (semak[i].empty()) {  // the key of a schema that nothing needs to determine
      for (std::size_t j = minden.size(); j < n; ++j) minden.push_back(j);
      return minden;
    }
    const int ritka = *std::min_element(semak[i].begin(), semak[i].end(), [&](int a, int b) {
      return tartok[static_cast<std::size_t>(a)].size() < tartok[static_cast<std::size_t>(b)].size();
    });
    return tartok[static_cast<std::size_t>(ritka)];
  };
  std::vector<char> elhagy(n, 0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j : jeloltek(i))
      if (j != i && resze(h[i], h[j]) && (j < i || h[i] != h[j])) {
        elhagy[i] = 1;
        break;
      }
  bool volt = false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!elhagy[i]) continue;
    std::size_t j = 0;
    for (std::size_t k : jeloltek(i))
      if (!elhagy[k] && k != i && resze(h[i], h[k])) {
        j = k;
        break;
      }
    s += uzenet(szk::felb_elhagyva, {{"sema", sorszamozva(i, semak[i])}, {"masik", sorszamozva(j, semak[j])}}) + "\n";
    volt = true;
  }
  if (!volt) s += uzenet(szk::felb_elhagyva_semmi) + "\n";
  for (std::size_t i = 0; i < n; ++i)
    if (!elhagy[i]) fb.semak.push_back(semak[i]);
  s += uzenet(szk::felb_felbontas, {{"semak", felsorolas(fb.semak)}}) + "\n";
  return true;
}

namespace {

// The tests of all parts together take at most this many steps of closure
// work (as lezaro::munka counts them): a part of k columns in BCNF costs 2^k
// closures (20 columns under 100,000 dependencies took a minute and a half).
constexpr int bcnf_keret_kitevo = 30;
constexpr std::uint64_t bcnf_keret = std::uint64_t{1} << bcnf_keret_kitevo;

struct bonto {
  int oszlopok;
  lezaro lez;
  felbontas& fb;
  bool kifogyott = false;  // the budget ran out: no decomposition

  // Tests sub-schema r, labelled by its place in the tree of splits ("1.2"),
  // and splits it when it is not in BCNF; its BCNF parts go to fb.semak in order.
  void bont(const std::vector<int>& r, const std::string& cimke) {
    if (kifogyott) return;
    std::vector<int> x, y;
    std::string& s = fb.lepesek;
    s += cimke + ". " + halmaz_szoveg(r) + ": ";
    const int sertes = bcnf_sertes(oszlopok, lez, r, x, y, bcnf_keret);
    if (sertes == -2) {
      kifogyott = true;
      return;
    }
    if (sertes == 0) {
      s += "BCNF\n";
      fb.semak.push_back(r);
      return;
    }
    // X+ inside r is X and Y; the other part keeps X and what X does not determine.
    std::vector<int> elso = x, masodik;
    elso.insert(elso.end(), y.begin(), y.end());
    elso = kulonbozo(elso);
    for (int c : r)
      if (!std::binary_search(elso.begin(), elso.end(), c) || std::binary_search(x.begin(), x.end(), c))
        masodik.push_back(c);
    const std::string xs = nevsor(x, ",");
    s += uzenet(szk::felb_nem_bcnf, {{"fuggoseg", fuggoseg_szoveg({x, y})}, {"x", x.empty() ? std::string("{}") : xs}}) +
         "\n";
    s += uzenet(szk::felbontas_szetvalik,
                {{"c1", cimke + ".1."}, {"r1", halmaz_szoveg(elso)}, {"c2", cimke + ".2."}, {"r2", halmaz_szoveg(masodik)}}) +
         "\n";
    bont(elso, cimke + ".1");
    bont(masodik, cimke + ".2");
  }
};

}  // namespace

bool bcnf(int oszlopok, const std::vector<fuggoseg>& fuggosegek, felbontas& fb, std::string& hiba) {
  const std::vector<int> r = elemei(mind(oszlopok));
  // Every part is a subset of the schema: when the schema can be tested, so can they.
  if (r.size() > static_cast<std::size_t>(szeles_hatar)) {
    hiba = uzenet(szk::felb_bcnf_szeles, {{"hatar", szeles_hatar}, {"n", r.size()}});
    return false;
  }
  fb = felbontas();
  fb.lepesek += uzenet(szk::felb_bcnf_cim) + "\n";
  fb.lepesek += uzenet(szk::felb_sema, {{"sema", halmaz_szoveg(r)}}) + "\n";
  // The closures of the minimal cover (when it is made within its budget)
  // are those of the dependencies, over fewer left sides.
  std::vector<fuggoseg> fedes;
  std::string ok;
  const bool van_fedes = keretes_fedes(oszlopok, fuggosegek, fedes, ok);
  const std::vector<fuggoseg>& zaro = van_fedes ? fedes : fuggosegek;
  bonto b{oszlopok, lezaro(oszlopok, zaro), fb};
  b.bont(r, "1");
  if (b.kifogyott) {
    hiba = uzenet(szk::felb_bcnf_keret, {{"kitevo", bcnf_keret_kitevo}});
    return false;
  }
  fb.lepesek += uzenet(szk::felb_felbontas, {{"semak", felsorolas(fb.semak)}}) + "\n";
  lezaro lez(oszlopok, zaro);
  const std::vector<bool> m = megorzott(oszlopok, lez, fuggosegek, fb.semak);
  std::string elveszett;
  for (std::size_t i = 0; i < m.size(); ++i)
    if (!m[i]) elveszett += (elveszett.empty() ? "" : "; ") + fuggoseg_szoveg(fuggosegek[i]);
  fb.lepesek += uzenet(szk::felb_elveszett, {{"fuggosegek", elveszett.empty() ? std::string("-") : elveszett}}) + "\n";
  return true;
}

namespace {

// The 4NF decomposition's splits, as the textbooks work them: the first
// given dependency that violates 4NF on the part, in input order (an FD X->Y
// splits off X and all X determines there, as BCNF does; an MVD X->>Y splits
// off X and Y restricted to the part); an implied MVD only when no given one
// applies (the first violation the 4NF test finds).
struct negyes_bonto {
  int oszlopok;
  const std::vector<fuggoseg>& fuggosegek;
  felbontas& fb;
  std::uint64_t keret;
  d_lezaro dl;

  // The first given dependency that violates 4NF on r: x its left side, w
  // what it splits off besides x; false when none does.
  bool adott_sertes(const std::vector<int>& r, std::vector<int>& x, std::vector<int>& w, bool& funkcionalis) {
    const halmaz rh = halmazzal(oszlopok, r);
    for (const fuggoseg& d : fuggosegek) {
      const std::vector<int> bal = kulonbozo(d.bal);
      const halmaz xh = halmazzal(oszlopok, bal);
      if (!resze(xh, rh)) continue;
      const halmaz lez = dl(xh);
      if (resze(rh, lez)) continue;  // X is a superkey of the part
      std::vector<int> ki;
      const std::vector<int> jobb = kulonbozo(d.jobb);
      for (int c : r) {
        if (van(xh, c)) continue;
        if (d.tobb ? std::binary_search(jobb.begin(), jobb.end(), c) : van(lez, c)) ki.push_back(c);
      }
      // Trivial on the part: nothing split off, or (an MVD) nothing left.
      if (ki.empty() || (d.tobb && ki.size() + bal.size() == r.size())) continue;
      if (!d.tobb && !std::any_of(jobb.begin(), jobb.end(), [&](int c) { return van(rh, c) && !van(xh, c); })) continue;
      x = bal;
      w = ki;
      funkcionalis = !d.tobb;
      return true;
    }
    return false;
  }

  // Tests sub-schema r and splits it on its violation into XW and X with the
  // rest; false when the test's budget ran out (nothing decided).
  bool bont(const std::vector<int>& r, const std::string& cimke) {
    std::vector<int> x, w;
    std::string& s = fb.lepesek;
    s += cimke + ". " + halmaz_szoveg(r) + ": ";
    const int nf = negyes_nf(oszlopok, fuggosegek, r, x, w, keret);
    if (nf < 0) return false;
    if (nf == 1) {
      s += uzenet(szk::negyes_nf) + "\n";
      fb.semak.push_back(r);
      return true;
    }
    bool funk = false;
    adott_sertes(r, x, w, funk);
    std::vector<int> elso = x, masodik;
    elso.insert(elso.end(), w.begin(), w.end());
    elso = kulonbozo(elso);
    for (int c : r)
      if (!std::binary_search(w.begin(), w.end(), c)) masodik.push_back(c);
    s += uzenet(funk ? szk::felbontas_nem_negyes_fd : szk::felbontas_nem_negyes,
                {{"x", nevsor(x, ",")}, {"w", nevsor(w, ",")}}) +
         "\n";
    s += uzenet(szk::felbontas_szetvalik, {{"c1", cimke + ".1."},
                                           {"r1", halmaz_szoveg(elso)},
                                           {"c2", cimke + ".2."},
                                           {"r2", halmaz_szoveg(masodik)}}) +
         "\n";
    return bont(elso, cimke + ".1") && bont(masodik, cimke + ".2");
  }
};

}  // namespace

bool negyedik(int oszlopok, const std::vector<fuggoseg>& fuggosegek, felbontas& fb, std::string& hiba) {
  const std::vector<int> r = elemei(mind(oszlopok));
  if (r.size() > static_cast<std::size_t>(negyes_hatar)) {
    hiba = uzenet(szk::felbontas_negyes_szeles, {{"hatar", negyes_hatar}, {"n", r.size()}});
    return false;
  }
  fb = felbontas();
  fb.lepesek += uzenet(szk::felbontas_negyes_cim) + "\n";
  fb.lepesek += uzenet(szk::felb_sema, {{"sema", halmaz_szoveg(r)}}) + "\n";
  negyes_bonto b{oszlopok, fuggosegek, fb, std::uint64_t{1} << negyes_keret_kitevo, d_lezaro(oszlopok, fuggosegek)};
  if (!b.bont(r, "1")) {
    hiba = uzenet(szk::felbontas_negyes_keret, {{"kitevo", negyes_keret_kitevo}});
    return false;
  }
  fb.lepesek += uzenet(szk::felb_felbontas, {{"semak", felsorolas(fb.semak)}}) + "\n";
  std::vector<fuggoseg> tar;
  const std::vector<fuggoseg>& fd = funkcionalis(oszlopok, fuggosegek, tar);
  const std::vector<bool> m = megorzott(oszlopok, fd, fb.semak);
  std::string elveszett;
  for (std::size_t i = 0; i < m.size(); ++i)
    if (!m[i]) elveszett += (elveszett.empty() ? "" : "; ") + fuggoseg_szoveg(fd[i]);
  fb.lepesek += uzenet(szk::felb_elveszett, {{"fuggosegek", elveszett.empty() ? std::string("-") : elveszett}}) + "\n";
  return true;
}

int felbontas_fajta(const std::string& ertek) {
  std::string k = ertek;
  for (char& c : k) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return k == "3NF" ? 3 : k == "BCNF" ? 4 : k == "4NF" ? 5 : 0;
}

bool felbont(int fajta, std::string& lepesek, std::string& uj, std::string& hiba) {
  // The schema's tableau is built as the plain run builds it, but only its
  // header is needed here: its printout goes nowhere.
  std::string eldobott;
  ki_urit();
  std::string* const gyujto = ki_gyujto;
  ki_gyujto = &eldobott;
  feltolt();
  ki_urit();
  ki_gyujto = gyujto;
  std::vector<fuggoseg> fuggosegek;
  if (!fuggosegek_be(fuggosegek, hiba)) return false;
  olvasatlan_jelez();  // as every mode does: lines of the input not read are named
  if (ymax < 2) {
    hiba = uzenet(szk::felb_nincs_attributum, {{"fajl", idez(input, false)}});
    return false;
  }
  felbontas fb;
  // 3NF and BCNF are of the functional dependencies; 4NF of them all.
  std::vector<fuggoseg> tar;
  const std::vector<fuggoseg>& fd = funkcionalis(ymax, fuggosegek, tar);
  if (!(fajta == 3 ? harmadik(ymax, fd, fb, hiba) : fajta == 5 ? negyedik(ymax, fuggosegek, fb, hiba) : bcnf(ymax, fd, fb, hiba)))
    return false;
  lepesek = std::move(fb.lepesek);

  uj.clear();
  // The names as the input has them, so that the file reads back as the same
  // schema: the empty name is nothing between two commas (a line of it alone
  // is ",": an empty line would end the schema lines).
  for (const auto& r : fb.semak) {
    std::string sor;
    for (std::size_t i = 0; i < r.size(); ++i) sor += (i ? "," : "") + fejlec[static_cast<std::size_t>(r[i])];
    uj += (sor.empty() ? "," : sor) + "\n";
  }
  uj += "\n";
  // The dependency lines as written: each line the reader took, after the
  // schema lines and the empty line that ends them.
  std::size_t p = 0;
  for (int i = 0; i < xmax && p < tartalom.size(); ++i) p = std::min(tartalom.find('\n', p), tartalom.size()) + 1;
  for (std::size_t i = 0; i < fuggosegek.size() && p < tartalom.size(); ++i) {
    const std::size_t vege = std::min(tartalom.find('\n', p), tartalom.size());
    uj.append(tartalom, p, vege - p);
    uj += "\n";
    p = vege + 1;
  }
  return true;
}

std::string jelentes_neve(const std::string& fajl) {
  std::size_t eleje = fajl.find_last_of('/');
#ifdef _WIN32
  const std::size_t per = fajl.find_last_of("\\:");
  if (per != std::string::npos && (eleje == std::string::npos || per > eleje)) eleje = per;
#endif
  eleje = eleje == std::string::npos ? 0 : eleje + 1;
  const std::size_t pont = fajl.find_last_of('.');
  // A leading dot names a hidden file, not an extension.
  if (pont == std::string::npos || pont <= eleje) return fajl + ".jelentes";
  return fajl.substr(0, pont) + ".jelentes" + fajl.substr(pont);
}

bool felbontas_fut(int fajta, std::string& hiba) {
  const std::string fajl = output, jelentes = jelentes_neve(output);
  if (fajl.empty()) {
    hiba = uzenet(szk::felb_output_ures);
    return false;
  }
  if (ugyanaz_e(input, fajl)) {
    hiba = uzenet(szk::felb_output_input, {{"fajl", idez(fajl, false)}});
    return false;
  }
  if (ugyanaz_e(input, jelentes) || ugyanaz_e(fajl, jelentes)) {
    hiba = uzenet(ugyanaz_e(input, jelentes) ? szk::felb_jelentes_input : szk::felb_jelentes_output,
                  {{"fajl", idez(jelentes, false)}});
    return false;
  }
  // The report is written last, after the decomposition file and the test:
  // one that cannot be is named before anything is written.
  if (const int kod = irhatatlan(jelentes); kod != 0) {
    hiba = uzenet(szk::felb_jelentes_nem_irhato, {{"fajl", idez(jelentes, false)}, {"ok", ok_szoveg(kod)}});
    return false;
  }
  output = jelentes;  // betolt refuses a report that names the input
  if (!betolt(hiba)) return false;
  std::string lepesek, uj;
  if (!felbont(fajta, lepesek, uj, hiba)) return false;
  ki(lepesek);
  if (!fajlba(fajl, uj, "", hiba)) return false;
  ki("\n" + uzenet(szk::felb_kerult, {{"fajl", idez(fajl, false)}}) + "\n\n");
  alaphelyzet();
  input = fajl;
  output = jelentes;
  return true;
}
