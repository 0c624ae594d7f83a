// A schema to decompose: the chase exercise's generator draws the attributes
// and dependencies (its sub-schemas are dropped: the whole schema is the
// exercise), --felbont makes the key, the analysis says whether the schema
// is already in the form.
#include "feladat_felbontas.h"

#include <algorithm>
#include <vector>

#include "fajl.h"
#include "felbontas.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

// The drawn input with its sub-schemas made one: every attribute, in the
// order of first appearance, on one line; the dependency lines as drawn.
std::string egy_semaval(const std::string& szoveg) {
  std::vector<std::string> nevek;
  std::size_t p = 0;
  while (p < szoveg.size()) {
    const std::size_t vege = std::min(szoveg.find('\n', p), szoveg.size());
    const std::string sor = szoveg.substr(p, vege - p);
    p = vege + 1;
    if (sor.empty()) break;
    std::size_t q = 0;
    for (;;) {
      const std::size_t v = std::min(sor.find(',', q), sor.size());
      const std::string n = sor.substr(q, v - q);
      if (std::find(nevek.begin(), nevek.end(), n) == nevek.end()) nevek.push_back(n);
      if (v == sor.size()) break;
      q = v + 1;
    }
  }
  std::string s;
  for (std::size_t i = 0; i < nevek.size(); ++i) s += (i ? "," : "") + nevek[i];
  return s + "\n\n" + (p < szoveg.size() ? szoveg.substr(p) : "");
}

// The chase exercise's request that draws the dependencies: two sub-schemas
// (dropped later), no fact of the chase asked for.
feladat_keres huzo(const feladat_keres& k) {
  feladat_keres r = k;
  r.fajta = "lanc";
  r.normalforma = 0;
  r.reszsemak = 2;
  r.lepesek = 0;
  r.vesztesegmentes = -1;
  r.orzo = -1;
  r.moodle = 0;
  return r;
}

// Whether a schema of normal form level nf (as tenyei gives it) is in the
// form cel (3, 4 BCNF, 5 4NF).
bool formaban(int nf, int cel, bool tobb) {
  if (cel == 5) return nf == 5 || (nf == 4 && !tobb);
  return nf >= cel;
}

// Seeds derived from the seed to draw a schema that is not in the form yet:
// a schema whose identifier determines all is in BCNF, and nothing to do.
constexpr int formaban_probak = 64;

// The exercise of seed mag: the schema, its facts, and its key. The first
// draw (of the seeds mag, mag + 1000003, mag + 2 * 1000003, ...) whose schema
// is not in the form yet; the last one when every draw is.
bool egy(const feladat_keres& k, std::uint64_t mag, kesz_feladat& fa, std::string& hiba) {
  for (int proba = 0; proba < formaban_probak; ++proba) {
    kesz_feladat nyers;
    if (!feladat_keszit(huzo(k), mag + static_cast<std::uint64_t>(proba) * 1000003u, nyers, hiba)) return false;
    fa = kesz_feladat();
    fa.szoveg = egy_semaval(nyers.szoveg);
    if (!tenyei(fa.szoveg, fa.tenyek, nullptr, &fa.elemzes)) {
      hiba = uzenet(szk::fbv_fel_nem_keszult, {{"ok", ""}});
      return false;
    }
    const int nf = fa.tenyek.normalformak.empty() ? 0 : fa.tenyek.normalformak[0];
    if (!formaban(nf, k.normalforma, k.tobbertekuek > 0)) break;
  }
  std::string uj;
  alaphelyzet();
  bemenet(fa.szoveg);
  const bool kesz = felbont(k.normalforma, fa.megoldas, uj, hiba);
  alaphelyzet();
  if (!kesz) hiba = uzenet(szk::fbv_fel_nem_keszult, {{"ok", hiba}});
  return kesz;
}

std::string kerdes(const feladat_keres& k, int sorszam, std::uint64_t mag, const kesz_feladat& fa) {
  const std::string forma = normalforma_nev(k.normalforma);
  const int nf = fa.tenyek.normalformak.empty() ? 0 : fa.tenyek.normalformak[0];
  const bool benne = formaban(nf, k.normalforma, k.tobbertekuek > 0);
  std::string q;
  q += "<p>" + mszoveg(k.normalforma == 3 ? szk::fbv_moodle_bevezeto_3nf : szk::fbv_moodle_bevezeto, {{"forma", forma}}) +
       "</p>\n";
  q += "<pre>" + html(fa.szoveg) + "</pre>\n";
  q += "<p>" + mszoveg(szk::fbv_moodle_benne, {{"forma", forma}}) + " " +
       valasztas({mszoveg(szk::moodle_igen), mszoveg(szk::moodle_nem)}, benne ? 0 : 1) + "</p>\n";
  q += "<p>" + mszoveg(szk::fbv_moodle_sajat, {{"forma", forma}}) + "</p>";
  std::string v;
  v += "<p>" + mszoveg(szk::fbv_moodle_formaja, {{"nf", nf > 0 ? normalforma_nev(nf) : "?"}}) + " <b>" +
       mszoveg(benne ? szk::moodle_igen : szk::moodle_nem) + "</b>.</p>\n";
  v += "<p>" + mszoveg(szk::fbv_moodle_kulcs, {{"forma", forma}}) + "</p>\n<pre>" + html(fa.megoldas) + "</pre>";
  return moodle_kerdes(sorszam, mag, q, v);
}

}  // namespace

bool felbontas_feladat(const feladat_keres& k, std::string& kimenet, kesz_feladat& fa, std::string& hiba) {
  // The chase's settings have no meaning here: the schema is one, and its chase none.
  for (const char* o : {"--reszsemak", "--vesztesegmentes", "--vesztes", "--lepesek", "--orzo", "--nem-orzo"})
    if (std::find(k.adott.begin(), k.adott.end(), o) != k.adott.end()) {
      hiba = uzenet(szk::fbv_fel_opcio, {{"opcio", o}});
      return false;
    }
  if (k.oldal_adott) {
    hiba = uzenet(szk::fbv_fel_opcio, {{"opcio", "--oldal"}});
    return false;
  }
  if (k.normalforma < 3) {
    hiba = k.normalforma == 0 ? uzenet(szk::fbv_fel_forma_kell)
                              : uzenet(szk::fbv_fel_forma, {{"ertek", normalforma_nev(k.normalforma)}});
    return false;
  }
  if (!feladat_lehetseges(huzo(k), hiba)) return false;
  if (k.moodle > 0) return moodle_fajl(k, egy, kerdes, kimenet, hiba);
  if (!egy(k, k.mag, fa, hiba)) return false;
  kimenet = fa.szoveg;
  return true;
}
