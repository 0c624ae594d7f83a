// --peldany, worded from the instance algebra (peldany.h).
#include "peldanymod.h"

#include <algorithm>

#include "algebra.h"
#include "csv.h"
#include "fajl.h"
#include "peldany.h"
#include "peldany_valasz.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

// Reports the message and yields the exit code 1, so a caller can print an error and leave in one
// statement.
int hibas(const std::string& hiba) {
  uzen(hiba);
  return 1;
}

// Ends a mode's output: 0, or 1 when the console could not take it.
int kesz() {
  // The flush comes before the test, so a failure that shows only when the pending text is written
  // still turns the exit code into 1.
  ki_urit();
  if (ki_hibas_e()) return hibas(uzenet(szk::konzol_hiba));
  return 0;
}

std::string cim(const std::string& tnev, const peldany& p) {
  return uzenet(szk::peldany_cim, {{"fajl", idez(tnev, false)}, {"sorok", p.sorok()}, {"oszlopok", p.nevek.size()}}) +
         "\n";
}

// Which dependencies of the input hold in the table.
int ellenoriz_tabla(const std::string& tnev, const std::string& nev) {
  std::string hiba;
  std::vector<fuggoseg> fuggosegek;
  // This must run first: it fills fejlec, which gives the column names for csv_betolt below, and
  // leaves the input's unread rest where szakasz_olvas looks for the section.
  if (!fuggosegek_olvas(nev, fuggosegek, hiba)) return hibas(hiba);
  csv_tabla t;
  // An empty tnev means the table stands in the input itself. szakasz_olvas returns false in two
  // cases: an empty hiba says there is no section, a filled one says why it could not be read.
  if (tnev.empty()) {
    // The input's own table, its PELDANY: section.
    if (!szakasz_olvas(t, hiba)) return hibas(hiba.empty() ? uzenet(szk::pld_nincs_szakasz, {{"fajl", idez(nev, false)}}) : hiba);
  } else if (!csv_betolt(tnev, std::vector<std::string>(fejlec.begin() + 1, fejlec.end()), t, hiba)) {
    return hibas(hiba);
  }
  peldany_feladat pf;
  pf.p = kodol(t);
  const peldany& p = pf.p;
  // The schema's column c is the table's oszlopa[c], found by name.
  std::vector<int> oszlopa(fejlec.size(), -1);
  // Slot 0 of fejlec is no attribute, so the loop starts at 1. With schema A,B,C and table columns
  // C,A, oszlopa becomes -1,1,-1,0: B stays -1, which marks it as absent from the table.
  for (std::size_t c = 1; c < fejlec.size(); ++c) {
    const auto it = std::find(p.nevek.begin(), p.nevek.end(), fejlec[c]);
    if (it != p.nevek.end()) oszlopa[c] = static_cast<int>(it - p.nevek.begin());
  }
  for (const fuggoseg& d : fuggosegek) {
    // Kept per dependency: a column missing from both sides of one dependency is named once for
    // it, and again for the next dependency that uses it. All of them are gathered before the run
    // stops.
    std::vector<int> hianyzo;
    for (const auto* oldal : {&d.bal, &d.jobb})
      for (int c : *oldal)
        if (oszlopa[static_cast<std::size_t>(c)] < 0 && std::find(hianyzo.begin(), hianyzo.end(), c) == hianyzo.end())
          hianyzo.push_back(c);
    for (int c : hianyzo)
      hiba += uzenet(szk::peldany_nem_oszlop, {{"fajl", idez(nev, false)}, {"fuggoseg", fuggoseg_szoveg(d)},
                                               {"nev", idez(fejlec[static_cast<std::size_t>(c)])},
                                               {"tabla", idez(tnev.empty() ? nev : tnev, false)}}) +
              "\n";
  }
  if (!hiba.empty()) {
    hiba.pop_back();
    return hibas(hiba);
  }
  // From here every column used has a table index of 0 or more, so the casts below cannot turn a
  // -1 into a huge index. Nothing is printed before this point, so a refused table gets no title.
  ki(cim(tnev.empty() ? nev : tnev, p));
  ki(uzenet(szk::peldany_jelentes) + "\n");
  pf.fuggosegek = fuggosegek;
  for (const fuggoseg& d : fuggosegek) {
    std::vector<int> bal, jobb;
    for (int c : d.bal) bal.push_back(oszlopa[static_cast<std::size_t>(c)]);
    for (int c : d.jobb) jobb.push_back(oszlopa[static_cast<std::size_t>(c)]);
    // The check reads both sides before they are moved into pf. The vectors of pf grow in step,
    // since peldany_sor looks up a dependency and its result by the same i.
    pf.eredmenyek.push_back(teljesul(p, bal, jobb, d.tobb));
    pf.bal.push_back(std::move(bal));
    pf.jobb.push_back(std::move(jobb));
  }
  for (std::size_t i = 0; i < fuggosegek.size(); ++i) ki(peldany_sor(pf, i) + "\n");
  return kesz();
}

// Whether an input file can hold nev as an attribute: the schema reader
// splits at commas, the dependency reader at "->", and a ">" starting a
// right side makes it multivalued.
bool irhato_nev(const std::string& nev) {
  // The test for an empty name comes first, so nev[0] is read only when there is one. A column
  // named >B would be written as A->>B and read back as a multivalued dependency on B.
  return !nev.empty() && nev.find(',') == std::string::npos && nev.find('\n') == std::string::npos &&
         nev.find("->") == std::string::npos && nev[0] != '>';
}

// The input file of the dependencies found: one schema line of every column,
// an empty line, the dependencies.
bool bemenet_ir(const std::string& fajl, const peldany& p, const std::vector<fuggoseg>& fuggosegek,
                const std::vector<fd>& talalt, std::string& hiba) {
  // Every name is checked before the file is written, so one unusable name leaves no half-usable
  // input file behind.
  for (const std::string& nev : p.nevek)
    if (!irhato_nev(nev)) {
      hiba = uzenet(szk::felderit_bemenet_nev, {{"nev", idez(nev)}, {"fajl", idez(fajl, false)}});
      return false;
    }
  std::string s;
  for (std::size_t c = 0; c < p.nevek.size(); ++c) s += (c ? "," : "") + p.nevek[c];
  s += "\n\n";
  for (const fuggoseg& d : fuggosegek) s += fuggoseg_szoveg(d) + "\n";
  if (!fajlokba({{fajl, s}}, hiba)) return false;
  // A constant column has an empty left side (bal is 0), which the file holds only in its replaced
  // form, so the user is told of each one once the file is written.
  for (const fd& d : talalt) {
    if (d.bal != 0) continue;
    const std::string& nev = p.nevek[static_cast<std::size_t>(d.jobb)];
    uzen(uzenet(szk::felderit_allando,
                {{"nev", idez(nev)}, {"fuggoseg", "{}->" + idez(nev, false)}, {"fajl", idez(fajl, false)}}));
  }
  return true;
}

// The minimal dependencies of the table, its keys, and the input file of them.
int felderit_tabla(const std::string& tnev, const std::map<std::string, std::string>& ertekek) {
  std::string hiba;
  std::uint64_t keret = felderit_keret;
  if (const auto it = ertekek.find("--keret"); it != ertekek.end()) {
    const std::string& e = it->second;
    keret = 0;
    // At most 18 digits are taken, so the value stays below 10^18 and cannot overflow 64 bits.
    // Once jo is false it stays false: 12x stops at 12 and is refused, as is 0.
    bool jo = !e.empty() && e.size() <= 18;
    for (char c : e) {
      jo = jo && c >= '0' && c <= '9';
      if (jo) keret = keret * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (!jo || keret == 0) return hibas(uzenet(szk::fut_keret_ertek, {{"ertek", idez(e)}}));
  }
  std::string bemenet_fajl;
  if (const auto it = ertekek.find("--bemenet"); it != ertekek.end()) {
    bemenet_fajl = it->second;
    // Refused before the search starts, because writing the result would overwrite the table it
    // came from.
    if (ugyanaz_e(bemenet_fajl, tnev))
      return hibas(uzenet(szk::felderit_bemenet_tabla, {{"fajl", idez(bemenet_fajl, false)}}));
  }
  csv_tabla t;
  if (!csv_betolt(tnev, {}, t, hiba)) return hibas(hiba);
  const peldany p = kodol(t);
  const int n = static_cast<int>(p.nevek.size());
  // Rebuilds the shared header from the table, with a filler in slot 0, so table column c becomes
  // attribute c + 1 in the wording and the algebra.
  fejlec.assign(1, "*");
  fejlec.insert(fejlec.end(), p.nevek.begin(), p.nevek.end());
  ki(cim(tnev, p));
  const felderites e = felderit(p, keret);
  ki(uzenet(szk::felderit_cim, {{"db", e.fuggosegek.size()}}) + "\n");
  for (const fd& d : e.fuggosegek) {
    std::vector<int> bal;
    // Bit c of bal stands for table column c: bal 5 has bits 0 and 2, giving attributes 1 and 3.
    // The shift stays under 64, as a wider table is not searched.
    for (int c = 0; c < n; ++c)
      if ((d.bal >> c) & 1) bal.push_back(c + 1);
    ki((bal.empty() ? "{}" : nevsor(bal, ",")) + "->" + nev_szoveg(d.jobb + 1) + "\n");
  }
  // Keys and an input file need the complete list, so a cut-off search ends here. That alone is no
  // error; it returns 1 only if the output failed or --bemenet asked for a file.
  if (!e.teljes) {
    if (static_cast<std::size_t>(n) > felderit_oszlop_hatar)
      ki(uzenet(szk::felderit_szeles, {{"n", n}, {"hatar", felderit_oszlop_hatar}}) + "\n");
    else
      ki(uzenet(szk::felderit_nem_kesz, {{"keret", keret}, {"kesz", e.kesz}}) + "\n");
    if (kesz() != 0) return 1;
    if (!bemenet_fajl.empty()) return hibas(uzenet(szk::felderit_bemenet_nem_kesz, {{"fajl", idez(bemenet_fajl, false)}}));
    return 0;
  }
  // The count passed includes the unused slot 0, hence n + 1: a table of 3 columns passes 4.
  const std::vector<fuggoseg> fuggosegek = algebrara(e.fuggosegek, n + 1);
  constexpr std::size_t kulcs_korlat = 100;
  const kulcsok_eredmeny k = kulcsok(n + 1, fuggosegek, kulcs_korlat);
  // Every column constant: the empty set is the key, which the dependencies
  // as the algebra takes them (no empty left side) cannot tell.
  const bool allando = std::count_if(e.fuggosegek.begin(), e.fuggosegek.end(), [](const fd& d) { return d.bal == 0; }) == n;
  // When every column is constant, the keys computed above are ignored and {} is printed alone.
  std::string lista = allando ? "{}" : "";
  for (const std::vector<int>& kulcs : k.kulcsok)
    if (!allando) lista += (lista.empty() ? "" : ", ") + halmaz_szoveg(kulcs);
  ki(uzenet(szk::felderit_kulcsok, {{"kulcsok", lista}}) + "\n");
  if (!k.teljes && !allando) ki(uzenet(szk::felderit_kulcsok_nem_mind, {{"db", k.kulcsok.size()}}) + "\n");
  if (!bemenet_fajl.empty()) {
    if (!bemenet_ir(bemenet_fajl, p, fuggosegek, e.fuggosegek, hiba)) {
      // Flushes what was already printed ahead of the error; its result does not matter, since 1
      // is returned anyway.
      kesz();
      return hibas(hiba);
    }
    ki(uzenet(szk::felderit_bemenet_kesz, {{"fajl", idez(bemenet_fajl, false)}, {"db", fuggosegek.size()}}) + "\n");
  }
  return kesz();
}

}  // namespace

// The steps depend on each other through shared state: the bytes of input are read, then the
// schema, then the dependencies, whose reader needs xmax and ymax set from that schema.
bool fuggosegek_olvas(const std::string& nev, std::vector<fuggoseg>& fuggosegek, std::string& hiba) {
  input = nev;
  if (!bemenet_olvas(hiba)) return false;
  sema_be();
  // The dependency reader numbers the lines from the tableau's rows.
  xmax = static_cast<int>(semavegek.size()) + 1;
  ymax = static_cast<int>(fejlec.size());
  if (!fuggosegek_be(fuggosegek, hiba)) return false;
  olvasatlan_jelez();
  return true;
}

// ertekek must hold --peldany, as at() throws without it.
int peldany_fut(const std::map<std::string, std::string>& ertekek, const std::vector<std::string>& nevek) {
  const std::string& tnev = ertekek.at("--peldany");
  const bool felderitve = ertekek.count("--felderit") > 0;
  if (felderitve) {
    if (!nevek.empty()) return hibas(uzenet(szk::fut_felderit_fajl, {{"fajl", idez(nevek[0], false)}}));
    return felderit_tabla(tnev, ertekek);
  }
  for (const char* o : {"--keret", "--bemenet"})
    if (ertekek.count(o)) return hibas(uzenet(szk::fut_felderit_kell, {{"opcio", o}}));
  // One file alone: an exercise that holds its table (a PELDANY: section).
  if (nevek.empty()) {
    // The message in h is dropped on purpose: a file that cannot be read or has no section falls
    // through to the usual complaint about the file count. On success ellenoriz_tabla reads the
    // file again from the start.
    std::string h;
    input = tnev;
    if (bemenet_olvas(h) && szakasz_van_e(tartalom)) return ellenoriz_tabla("", tnev);
  }
  if (nevek.size() != 1) return hibas(uzenet(szk::fut_peldany_fajl));
  return ellenoriz_tabla(tnev, nevek[0]);
}
