// Armstrong derivations: made from the closure's rounds, and checked line by
// line, each by the rule it names, the lines it cites looked up.
#include "levezetes.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "fajl.h"
#include "kimenet.h"
#include "lezaras_valasz.h"
#include "szoveg.h"
#include "valasz.h"

namespace {

std::vector<int> egyesit(const std::vector<int>& a, const std::vector<int>& b) {
  std::vector<int> v;
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(v));
  return v;
}
fuggoseg fd(std::vector<int> bal, std::vector<int> jobb) {
  fuggoseg d;
  d.bal = std::move(bal);
  d.jobb = std::move(jobb);
  return d;
}
szk szabaly_kulcs(szabaly sz) {
  switch (sz) {
    case szabaly::adott: return szk::sz_adott;
    case szabaly::reflexivitas: return szk::sz_reflexivitas;
    case szabaly::bovites: return szk::sz_bovites;
    case szabaly::tranzitivitas: return szk::sz_tranzitivitas;
    case szabaly::unio: return szk::sz_unio;
    case szabaly::szetvagas: return szk::sz_szetvagas;
    case szabaly::pszeudo: return szk::sz_pszeudo;
  }
  return szk::sz_adott;
}

// The rules' names as read: Hungarian and English, accents and case aside
// (kulcsszo), with the usual abbreviations. Longer names first: "TRANS" must
// not take "TRANSITIVITY"'s place, nor "F" a word that starts with it.
const std::pair<const char*, szabaly> szabalynevek[] = {
    {"PSZEUDOTRANZITIVITAS", szabaly::pszeudo}, {"PSEUDOTRANSITIVITY", szabaly::pszeudo},
    {"PSZEUDOTRANZITIV", szabaly::pszeudo},     {"PSEUDOTRANSITIVE", szabaly::pszeudo},
    {"PSZEUDOTRANZ", szabaly::pszeudo},         {"PSEUDOTRANS", szabaly::pszeudo},
    {"PSZEUDO", szabaly::pszeudo},              {"PSEUDO", szabaly::pszeudo},
    {"TRANZITIVITAS", szabaly::tranzitivitas},  {"TRANSITIVITY", szabaly::tranzitivitas},
    {"TRANZITIV", szabaly::tranzitivitas},      {"TRANSITIVE", szabaly::tranzitivitas},
    {"TRANZ", szabaly::tranzitivitas},          {"TRANS", szabaly::tranzitivitas},
    {"REFLEXIVITAS", szabaly::reflexivitas},    {"REFLEXIVITY", szabaly::reflexivitas},
    {"REFLEXIV", szabaly::reflexivitas},        {"REFLEXIVE", szabaly::reflexivitas},
    {"REFL", szabaly::reflexivitas},            {"AUGMENTACIO", szabaly::bovites},
    {"AUGMENTATION", szabaly::bovites},         {"BOVITES", szabaly::bovites},
    {"AUGM", szabaly::bovites},                 {"AUG", szabaly::bovites},
    {"BOV", szabaly::bovites},                  {"DEKOMPOZICIO", szabaly::szetvagas},
    {"DECOMPOSITION", szabaly::szetvagas},      {"SZETVAGAS", szabaly::szetvagas},
    {"SZETBONTAS", szabaly::szetvagas},         {"PROJECTIVITY", szabaly::szetvagas},
    {"DECOMP", szabaly::szetvagas},             {"DEKOMP", szabaly::szetvagas},
    {"EGYESITES", szabaly::unio},               {"ADDITIVITY", szabaly::unio},
    {"UNION", szabaly::unio},                   {"UNIO", szabaly::unio},
    {"ADOTT", szabaly::adott},                  {"GIVEN", szabaly::adott},
    {"PREMISE", szabaly::adott},                {"F", szabaly::adott},
};

}  // namespace

bool szabaly_olvas(const std::string& s, szabaly& sz, std::size_t& hossz) {
  // The rule is the letters up to the first digit, bracket, comma or blank.
  std::size_t vege = 0;
  while (vege < s.size() && s[vege] != ' ' && s[vege] != '\t' && s[vege] != ',' && s[vege] != '(' &&
         !(s[vege] >= '0' && s[vege] <= '9'))
    ++vege;
  std::string szo = kulcsszo(s.substr(0, vege));
  while (!szo.empty() && (szo.back() == '.' || szo.back() == ':')) szo.pop_back();
  for (const auto& [nev, mi] : szabalynevek)
    if (szo == nev) {
      sz = mi;
      hossz = vege;
      return true;
    }
  return false;
}

std::vector<lev_sor> levezet(const std::vector<fuggoseg>& fs, const fuggoseg& cel, const std::vector<kor>& k) {
  const std::vector<int> x = kulonbozo(cel.bal), z = kulonbozo(cel.jobb);
  std::vector<lev_sor> v;
  if (!reszlista_e(z, k.back().halmaz)) return v;
  if (reszlista_e(z, x)) {
    v.push_back({fd(x, z), szabaly::reflexivitas, {}, {}});
    return v;
  }
  // The steps the goal needs, from the last one back: a step that gives a
  // needed column is kept, and its left side's columns become needed.
  std::vector<const lezaro::lepes*> lepesek;
  for (const kor& r : k)
    for (const lezaro::lepes& l : r.lepesek) lepesek.push_back(&l);
  std::vector<int> kell = kulonbseg(z, x);
  std::vector<const lezaro::lepes*> kellenek;
  for (auto it = lepesek.rbegin(); it != lepesek.rend(); ++it) {
    const std::vector<int> uj = kulonbozo((*it)->uj);
    std::vector<int> kozos;
    std::set_intersection(uj.begin(), uj.end(), kell.begin(), kell.end(), std::back_inserter(kozos));
    if (kozos.empty()) continue;
    kellenek.insert(kellenek.begin(), *it);
    kell = egyesit(kulonbseg(kell, uj), kulonbseg(kulonbozo(fs[static_cast<std::size_t>((*it)->fuggoseg)].bal), x));
  }
  // X->T holds at line most (0: not yet written, T is X itself).
  std::vector<int> t = x;
  int most = 0;
  auto ir = [&](lev_sor s) {
    v.push_back(std::move(s));
    return static_cast<int>(v.size());
  };
  for (std::size_t i = 0; i < kellenek.size(); ++i) {
    const fuggoseg& g = fs[static_cast<std::size_t>(kellenek[i]->fuggoseg)];
    const std::vector<int> bal = kulonbozo(g.bal), jobb = kulonbozo(g.jobb);
    const int adott = ir({fd(bal, jobb), szabaly::adott, {}, {}});
    if (i + 1 == kellenek.size() && most > 0 && reszlista_e(z, jobb)) {
      // The last step gives the rest of the goal: X->V by decomposition when
      // V is not all of T, then X->W by transitivity, as the textbooks end.
      int xv = most;
      for (std::size_t j = 0; j < v.size(); ++j)
        if (v[j].d.bal == x && v[j].d.jobb == bal) xv = static_cast<int>(j + 1);  // written already
      if (xv == most && bal != t) xv = ir({fd(x, bal), szabaly::szetvagas, {most}, {}});
      most = ir({fd(x, jobb), szabaly::tranzitivitas, {xv, adott}, {}});
      t = jobb;
      break;
    }
    // V->W augmented by T (V is inside T) is T->TW; after X->T, X->TW.
    const std::vector<int> tw = egyesit(t, jobb);
    const int bov = ir({fd(t, tw), szabaly::bovites, {adott}, t});
    most = most == 0 ? bov : ir({fd(x, tw), szabaly::tranzitivitas, {most, bov}, {}});
    t = tw;
  }
  if (t != z) ir({fd(x, z), szabaly::szetvagas, {most}, {}});
  return v;
}

std::string levezetes_blokk(const std::vector<fuggoseg>& fs, const fuggoseg& cel, const std::vector<kor>& k,
                            const std::vector<lanc_sor>* sorok) {
  const fuggoseg c = fd(kulonbozo(cel.bal), kulonbozo(cel.jobb));
  std::string s = atirat_szoveg(szk::lev_cim, {{"f", fuggoseg_szoveg(c)}}) + "\n";
  const std::vector<lev_sor> v = levezet(fs, c, k);
  if (!v.empty()) {
    std::vector<std::string> eleje;
    std::size_t szeles = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      eleje.push_back(std::to_string(i + 1) + ". " + fuggoseg_szoveg(v[i].d));
      szeles = std::max(szeles, eleje.back().size());
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
      std::string sor = eleje[i];
      sor.resize(szeles + 4, ' ');
      sor += atirat_szoveg(szabaly_kulcs(v[i].sz));
      for (std::size_t h = 0; h < v[i].hivatkozas.size(); ++h) sor += (h ? ", " : " ") + std::to_string(v[i].hivatkozas[h]);
      if (v[i].sz == szabaly::bovites) sor += ", " + nevsor(v[i].bovito, ",");
      s += sor + "\n";
    }
    return s;
  }
  // It does not follow: the closure's rounds (the closure block's lines), and
  // two rows that agree exactly on the closure satisfy every dependency.
  const std::string lezaras = lezaras_blokk(fs, c.bal, k);
  s += lezaras.substr(lezaras.find('\n') + 1);
  const std::vector<int>& lezart = k.back().halmaz;
  std::vector<int> oszlopok;
  for (int o = 1; o < static_cast<int>(fejlec.size()); ++o) oszlopok.push_back(o);
  s += atirat_szoveg(szk::ellenpelda_fejlec) + "\n";
  s += "  " + nevsor(oszlopok, ", ") + "\n";
  if (sorok != nullptr) {
    std::vector<std::string> volt;  // each distinct row once, as --kovetkezik prints a relation
    for (const lanc_sor& r : *sorok) {
      std::string sor = " ";
      for (int o : oszlopok) {
        const int j = r[static_cast<std::size_t>(o)];
        sor += std::string(o > 1 ? ", " : " ") + (j == 0 ? "a" : "b" + std::to_string(j));
      }
      if (std::find(volt.begin(), volt.end(), sor) != volt.end()) continue;
      volt.push_back(sor);
      s += sor + "\n";
    }
  } else {
    std::string egyik = " ", masik = " ";
    for (int o : oszlopok) {
      egyik += std::string(o > 1 ? ", " : " ") + "a";
      masik += std::string(o > 1 ? ", " : " ") + (reszlista_e({o}, lezart) ? "a" : "b1");
    }
    s += egyik + "\n" + masik + "\n";
  }
  s += atirat_szoveg(szk::kovetkezik_ellenpelda, {{"bal", nevsor(lezart, ",")}, {"elter", nevsor(kulonbseg(c.jobb, lezart), ",")}}) + "\n";
  return s + atirat_szoveg(szk::kovetkezik_nem) + "\n";
}

int levezetes_fut(const std::string& ertek) {
  std::string hiba;
  std::vector<fuggoseg> fs, mind;
  if (!fd_bemenet(fs, hiba, &mind)) {
    uzen(hiba);
    return 1;
  }
  valasz_fuggoseg vd;
  const nevtar nt = nevtar_ebbol(std::vector<std::string>(fejlec.begin() + 1, fejlec.end()));
  if (!fuggoseg_olvas(ertek, vd, &nt)) {
    uzen(uzenet(szk::lev_nincs_nyil, {{"x", idez(ertek)}}));
    return 1;
  }
  fuggoseg cel;
  for (auto [nevek, oldal] : {std::make_pair(&vd.bal, &cel.bal), std::make_pair(&vd.jobb, &cel.jobb)})
    for (const std::string& n : *nevek) {
      const int c = keres(n);
      if (c < 0)
        hiba += uzenet(szk::lezaras_nem_attributum, {{"opcio", "--levezetes"}, {"nev", idez(n)}, {"fajl", idez(input, false)}}) + "\n";
      oldal->push_back(c);
    }
  if (!hiba.empty()) {
    hiba.pop_back();
    uzen(hiba);
    return 1;
  }
  cel.bal = kulonbozo(cel.bal);
  cel.jobb = kulonbozo(cel.jobb);
  const int n = static_cast<int>(fejlec.size());
  const std::vector<kor> k = korok(n, fs, cel.bal);
  // With multivalued dependencies a functional one may follow that Armstrong's
  // rules do not give from the functional ones (coalescence): no "does not follow" then.
  // Its counterexample is then the chase's last tableau: two rows that agree
  // on the closure alone may break a multivalued dependency.
  std::vector<lanc_sor> sorok;
  const bool tobbel = fs.size() != mind.size() && !reszlista_e(cel.jobb, k.back().halmaz);
  if (tobbel && kovetkezik(n, mind, cel, sor_korlat, &sorok) != 0) {
    uzen(uzenet(szk::lev_tobbel_kovetkezik, {{"f", fuggoseg_szoveg(cel)}}));
    return 1;
  }
  ki(levezetes_blokk(fs, cel, k, tobbel ? &sorok : nullptr));
  ki_urit();
  if (ki_hibas_e()) {
    uzen(uzenet(szk::konzol_hiba));
    return 1;
  }
  return 0;
}

namespace {

std::size_t nyila(const std::string& s, std::size_t& hossz) {
  std::size_t hol = std::string::npos;
  for (const char* n : {"->", "\xE2\x86\x92", "\xE2\x9F\xB6"})
    if (const std::size_t h = s.find(n); h < hol) hol = h, hossz = std::string(n).size();
  return hol;
}

// A student's line as read: its number, its dependency, its rule, the numbers
// it cites and the attributes an augmentation adds.
struct olvasott {
  long long n = 0;
  fuggoseg d;
  szabaly sz = szabaly::adott;
  std::vector<long long> h;
  std::vector<int> z;
  bool van_z = false;
};

// Whether the word at i of s (up to a blank, a comma or a bracket) is szo as a keyword; its length in h.
bool szo_e(const std::string& s, std::size_t i, const char* szo, std::size_t* h = nullptr) {
  std::size_t j = i;
  while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != ',' && s[j] != '(') ++j;
  if (h != nullptr) *h = j - i;
  return j > i && kulcsszo(s.substr(i, j - i)) == szo;
}

// "1. A,G->C,G   bovites 1, G" cut into its parts; false with why in ok.
bool sor_olvas(const std::string& eredeti, long sor, const nevtar& nt, olvasott& o, std::string& ok) {
  std::string s = eredeti;
  std::size_t hossz = 0;
  const std::size_t nyil = nyila(s, hossz);
  if (!sorszam_le(s, o.n) || nyila(s, hossz) == std::string::npos || nyil == std::string::npos) {
    ok = uzenet(szk::lev_olvashatatlan, {{"sor", sor}, {"x", idez(vag(eredeti))}});
    return false;
  }
  const std::size_t ny = nyila(s, hossz);
  std::string fsz, indok;
  if (const std::size_t hol = s.find_first_of("|:", ny); hol != std::string::npos) {
    fsz = s.substr(0, hol);
    indok = s.substr(hol + 1);
  } else {
    // The right side ends at the first blank that is not a list's.
    std::size_t i = s.find_first_not_of(" \t", ny + hossz), vege = s.size();
    if (i != std::string::npos && s[i] == '{' && s.find('}', i) != std::string::npos) {
      vege = s.find('}', i) + 1;
    } else {
      for (; i != std::string::npos && i < s.size(); ++i) {
        if (s[i] != ' ' && s[i] != '\t') continue;
        const std::size_t elotte = s.find_last_not_of(" \t", i), utana = s.find_first_not_of(" \t", i);
        if (elotte != std::string::npos && s[elotte] != ',' && (utana == std::string::npos || s[utana] != ',')) {
          vege = i;
          break;
        }
      }
    }
    fsz = s.substr(0, vege);
    indok = vege < s.size() ? s.substr(vege) : "";
  }
  if (!fuggoseg_be(fsz, nt, o.d, ok)) return false;
  indok = vag(indok);
  std::size_t sz_hossz = 0;
  if (!szabaly_olvas(indok, o.sz, sz_hossz)) {
    ok = uzenet(szk::lev_nincs_szabaly, {{"x", idez(indok)}});
    return false;
  }
  // The lines cited: "1, 2", "(1), (2)", "1 es 2", "1 and 2", "of 1"; then
  // an augmentation's attributes: "G", "G-vel", "by G", "with G".
  std::size_t i = sz_hossz;
  for (;;) {
    while (i < indok.size() && (indok[i] == ' ' || indok[i] == '\t' || indok[i] == ',' || indok[i] == ';' || indok[i] == '&'))
      ++i;
    bool tovabb = false;
    std::size_t h = 0;
    for (const char* kotoszo : {"ES", "AND", "OF", "FROM", "ALAPJAN", "SZERINT"})
      if (!tovabb && szo_e(indok, i, kotoszo, &h)) i += h, tovabb = true;
    if (tovabb) continue;
    const std::string maradek = indok.substr(std::min(i, indok.size()));
    long long n = 0;
    if (maradek.empty() || !(std::isdigit(static_cast<unsigned char>(maradek[0])) || maradek[0] == '(')) break;
    // A number alone (no "." after it) is read as "1." would be.
    std::string szam = maradek;
    std::size_t j = 0;
    const bool zarojel = szam[0] == '(';
    if (zarojel) ++j;
    const std::size_t eleje = j;
    while (j < szam.size() && std::isdigit(static_cast<unsigned char>(szam[j]))) ++j;
    if (j == eleje || j - eleje > 9 || (zarojel && (j >= szam.size() || szam[j] != ')'))) break;
    n = std::stoll(szam.substr(eleje, j - eleje));
    if (zarojel) ++j;
    o.h.push_back(n);
    i += j;
  }
  std::string z = vag(indok.substr(std::min(i, indok.size())));
  for (const char* elol : {"BY", "WITH"}) {
    std::size_t h = 0;
    if (szo_e(z, 0, elol, &h)) z = vag(z.substr(h));
  }
  for (const char* vegen : {"-vel", "-val", "-VEL", "-VAL", "vel", "val"}) {
    const std::size_t h = std::string(vegen).size();
    if (z.size() > h && z.compare(z.size() - h, h, vegen) == 0 && !nt.van(z)) {
      z = vag(z.substr(0, z.size() - h));
      break;
    }
  }
  if (!z.empty()) {
    if (o.sz != szabaly::bovites) {
      ok = uzenet(szk::lev_olvashatatlan, {{"sor", sor}, {"x", idez(vag(eredeti))}});
      return false;
    }
    if (!halmaz_olvas(z, nt, o.z, ok)) return false;
    o.van_z = true;
  }
  return true;
}

std::size_t hany(szabaly sz) {
  switch (sz) {
    case szabaly::adott:
    case szabaly::reflexivitas: return 0;
    case szabaly::bovites:
    case szabaly::szetvagas: return 1;
    default: return 2;
  }
}

std::string fsz(const fuggoseg& d) { return fuggoseg_szoveg(d); }
std::string hsz(const std::vector<int>& v) { return nevsor(v, ","); }

// Why line o does not follow by its rule from the lines it cites (a, b), or "".
std::string szabaly_hiba(const feladat& fe, const olvasott& o, const olvasott* a, const olvasott* b) {
  const std::vector<int>& l = o.d.bal;
  const std::vector<int>& r = o.d.jobb;
  const std::string szabalynev = uzenet(szabaly_kulcs(o.sz));
  auto eredmeny = [&](const fuggoseg& vart) {
    return vart.bal == l && vart.jobb == r
               ? std::string()
               : uzenet(szk::lev_eredmeny, {{"szabaly", szabalynev}, {"vart", fsz(vart)}, {"f", fsz(o.d)}});
  };
  switch (o.sz) {
    case szabaly::adott: {
      for (const fuggoseg& g : fe.egyedi)
        if (kulonbozo(g.bal) == l && kulonbozo(g.jobb) == r) return "";
      for (const fuggoseg& g : fe.egyedi)
        if (kulonbozo(g.bal) == l && reszlista_e(r, kulonbozo(g.jobb)))
          return uzenet(szk::lev_nem_adott_de, {{"f", fsz(o.d)}, {"g", fuggoseg_szoveg(g)}});
      return uzenet(szk::lev_nem_adott, {{"f", fsz(o.d)}});
    }
    case szabaly::reflexivitas:
      return reszlista_e(r, l) ? "" : uzenet(szk::lev_reflexivitas, {{"jobb", hsz(r)}, {"bal", hsz(l)}});
    case szabaly::bovites: {
      const fuggoseg& g = a->d;
      if (o.van_z) return eredmeny(fd(egyesit(g.bal, o.z), egyesit(g.jobb, o.z)));
      // Without the attributes named: some Z with XZ and YZ the line's sides.
      if (reszlista_e(g.bal, l) && reszlista_e(g.jobb, r) && reszlista_e(kulonbseg(l, g.bal), r) && reszlista_e(kulonbseg(r, g.jobb), l)) return "";
      return uzenet(szk::lev_bovites_nincs, {{"h", a->n}, {"g", fsz(g)}, {"f", fsz(o.d)}});
    }
    case szabaly::tranzitivitas: {
      // Either order of the two lines cited.
      for (auto [x, y] : {std::make_pair(a, b), std::make_pair(b, a)})
        if (x->d.jobb == y->d.bal && x->d.bal == l && y->d.jobb == r) return "";
      if (a->d.jobb != b->d.bal && b->d.jobb != a->d.bal)
        return uzenet(szk::lev_tranzitivitas, {{"h1", a->n}, {"y1", hsz(a->d.jobb)}, {"h2", b->n}, {"y2", hsz(b->d.bal)}});
      const olvasott* x = a->d.jobb == b->d.bal ? a : b;
      const olvasott* y = x == a ? b : a;
      return eredmeny(fd(x->d.bal, y->d.jobb));
    }
    case szabaly::unio:
      if (a->d.bal != b->d.bal)
        return uzenet(szk::lev_unio, {{"h1", a->n}, {"h2", b->n}, {"x1", hsz(a->d.bal)}, {"x2", hsz(b->d.bal)}});
      return eredmeny(fd(a->d.bal, egyesit(a->d.jobb, b->d.jobb)));
    case szabaly::szetvagas:
      if (a->d.bal == l && reszlista_e(r, a->d.jobb)) return "";
      return uzenet(szk::lev_szetvagas, {{"h", a->n}, {"x", hsz(a->d.bal)}, {"jobb", hsz(r)}, {"y", hsz(a->d.jobb)}});
    case szabaly::pszeudo: {
      // X->Y and V->Z with Y inside V give WX->Z for W between V-Y and V.
      for (auto [x, y] : {std::make_pair(a, b), std::make_pair(b, a)}) {
        if (!reszlista_e(x->d.jobb, y->d.bal) || y->d.jobb != r) continue;
        if (reszlista_e(x->d.bal, l) && reszlista_e(kulonbseg(l, x->d.bal), y->d.bal) && reszlista_e(kulonbseg(y->d.bal, x->d.jobb), l)) return "";
      }
      for (auto [x, y] : {std::make_pair(a, b), std::make_pair(b, a)})
        if (reszlista_e(x->d.jobb, y->d.bal))
          return eredmeny(fd(egyesit(kulonbseg(y->d.bal, x->d.jobb), x->d.bal), y->d.jobb));
      return uzenet(szk::lev_pszeudo, {{"h1", a->n}, {"y", hsz(a->d.jobb)}, {"h2", b->n}, {"v", hsz(b->d.bal)}});
    }
  }
  return "";
}

bool kovetkezik_e_sor(const std::string& s) {
  const std::string k = kulcsszo(vag(s));
  return k == "NEM KOVETKEZIK" || k == "DOES NOT FOLLOW";
}

}  // namespace

teny levezetes_teny(const feladat& fe, const lepes_blokk& b) {
  std::string ok;
  fuggoseg cel;
  if (!fuggoseg_be(b.cel, fe.nevek, cel, ok))
    return {uzenet(szk::lev_teny, {{"f", vag(b.cel)}}), 2, uzenet(szk::lev_cel_rossz, {{"sor", b.sor}, {"ok", ok}})};
  const std::string nev = uzenet(szk::lev_teny, {{"f", fsz(cel)}});
  auto rossz = [&](const std::string& mi) { return teny{nev, 2, mi}; };
  const int n = static_cast<int>(fejlec.size());
  lezaro lez(n, fe.egyedi);
  const std::vector<int> lezart = elemei(lez(halmazzal(n, cel.bal)));
  const bool kovetkezik = reszlista_e(cel.jobb, lezart);
  if (b.sorok.empty()) return rossz(uzenet(szk::lev_ures));
  // "NEM KOVETKEZIK": right when it does not follow; the closure's rounds
  // before it, if written, are checked as a closure block's.
  if (std::any_of(b.sorok.begin(), b.sorok.end(), kovetkezik_e_sor)) {
    if (kovetkezik)
      return rossz(uzenet(szk::lev_megis_kovetkezik, {{"x", halmaz_szoveg(cel.bal)}, {"lezart", halmaz_szoveg(lezart)}, {"jobb", hsz(cel.jobb)}}));
    lepes_blokk k;
    k.cel = halmaz_szoveg(cel.bal);
    k.sor = b.sor;
    for (std::size_t i = 0; i < b.sorok.size(); ++i) {
      const std::string t = vag(b.sorok[i]);
      const std::string kk = kulcsszo(t);
      if (kovetkezik_e_sor(t) || kk.rfind("ELLENPELDA", 0) == 0 || kk.rfind("COUNTEREXAMPLE", 0) == 0) break;
      k.sorok.push_back(b.sorok[i]);
      k.sorszamok.push_back(b.sorszamok[i]);
    }
    if (!k.sorok.empty()) {
      const teny t = lezaras_teny(fe, k);
      if (t.allapot != 1) return rossz(t.ok);
    }
    return {nev, 1, ""};
  }
  std::vector<olvasott> sorok;
  std::map<long long, std::size_t> hol;
  bool elert = false;
  for (std::size_t i = 0; i < b.sorok.size(); ++i) {
    olvasott o;
    if (!sor_olvas(b.sorok[i], b.sorszamok[i], fe.nevek, o, ok)) return rossz(ok);
    auto hiba = [&](const std::string& mi) { return rossz(uzenet(szk::lev_sor_hiba, {{"n", o.n}, {"mi", mi}})); };
    if (hol.count(o.n)) return hiba(uzenet(szk::lev_ketszer));
    if (o.h.size() != hany(o.sz))
      return hiba(uzenet(szk::lev_hivatkozas_db, {{"szabaly", uzenet(szabaly_kulcs(o.sz))}, {"k", hany(o.sz)}, {"m", o.h.size()}}));
    std::vector<const olvasott*> h;
    for (long long m : o.h) {
      if (!hol.count(m)) return hiba(uzenet(szk::lev_hivatkozas_nincs, {{"h", m}}));
      h.push_back(&sorok[hol[m]]);
    }
    const std::string miert = szabaly_hiba(fe, o, h.size() > 0 ? h[0] : nullptr, h.size() > 1 ? h[1] : nullptr);
    if (!miert.empty()) return hiba(miert);
    elert = elert || (o.d.bal == cel.bal && o.d.jobb == cel.jobb);
    hol[o.n] = sorok.size();
    sorok.push_back(std::move(o));
  }
  if (!elert) {
    if (!kovetkezik)
      return rossz(uzenet(szk::lev_nem_kovetkezik_cel, {{"x", halmaz_szoveg(cel.bal)}, {"lezart", halmaz_szoveg(lezart)},
                                                        {"hiany", hsz(kulonbseg(cel.jobb, lezart))}}));
    return rossz(uzenet(szk::lev_cel_nincs, {{"f", fsz(cel)}}));
  }
  return {nev, 1, ""};
}
