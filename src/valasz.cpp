// The reader of a student's answer. It reads what a person writes by hand and
// what the program prints: blanks, blank lines, letter case and accents in the
// keywords do not count, and the transcript's own lines (the dependency
// listing, the report line, the wait) are known and passed over. Each kind of
// line has a reader in the table `olvasok`, tried in turn; a line that none
// of them takes is an error with its number, never skipped.
#include "valasz.h"

#include <cctype>
#include <stdexcept>

#include "fajl.h"
#include "szoveg.h"

namespace {

// The base letter of a Hungarian accented letter after UTF-8 lead byte a (0xC3
// or 0xC5) and continuation b, or 0.
char utf8_betu(unsigned char a, unsigned char b) {
  if (a == 0xC3) {
    switch (b) {
      case 0xA1: case 0x81: return 'A';
      case 0xA9: case 0x89: return 'E';
      case 0xAD: case 0x8D: return 'I';
      case 0xB3: case 0x93: case 0xB6: case 0x96: return 'O';
      case 0xBA: case 0x9A: case 0xBC: case 0x9C: return 'U';
      default: return 0;
    }
  }
  if (a == 0xC5) {
    switch (b) {
      case 0x91: case 0x90: return 'O';
      case 0xB1: case 0xB0: return 'U';
      default: return 0;
    }
  }
  return 0;
}

// The same for a single byte of Latin-1 or Latin-2 (the report's 0xE9 among them), or 0.
char latin_betu(unsigned char a) {
  switch (a) {
    case 0xE1: case 0xC1: return 'A';
    case 0xE9: case 0xC9: return 'E';
    case 0xED: case 0xCD: return 'I';
    case 0xF3: case 0xD3: case 0xF6: case 0xD6: case 0xF5: case 0xD5: return 'O';
    case 0xFA: case 0xDA: case 0xFC: case 0xDC: case 0xFB: case 0xDB: return 'U';
    default: return 0;
  }
}

// A CR is no blank: the reader drops the one before each LF, and one left
// elsewhere belongs to a name (the program takes names byte for byte).
bool ures_e(char c) { return c == ' ' || c == '\t'; }

std::string vagott(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && ures_e(s[a])) ++a;
  while (b > a && ures_e(s[b - 1])) --b;
  return std::string(s.substr(a, b - a));
}

bool kezdodik(std::string_view s, std::string_view eleje) { return s.substr(0, eleje.size()) == eleje; }

// "12." at the start of s: true, with the rest's start in tovabb and the number
// in n (-1 when it has more digits than any count of sub-schemas can).
bool szamozott(const std::string& s, std::size_t& tovabb, long long& n) {
  std::size_t i = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  if (i == 0 || i >= s.size() || s[i] != '.') return false;
  if (!szam_olvas(std::string_view(s).substr(0, i), 1000000000000000000LL, n)) n = -1;
  tovabb = i + 1;
  return true;
}

// --- one line as the readers see it, and what they share ---

struct sor {
  std::string o;    // as written
  std::string t;    // without the blanks around it
  std::string k;    // as a keyword (kulcsszo)
  std::string fej;  // k without the colon at its end: a heading
};

struct olvaso {
  olvaso(valasz& v_, const std::string& nev_, const nevtar* nt_) : v(v_), nev(nev_), nt(nt_) {}
  valasz& v;
  const std::string& nev;
  const nevtar* nt;
  long sorszam = 0;
  valasz_tablazat* nyitott = nullptr;  // the tableau whose rows come now
  bool magyarazatban = false;
  std::string hiba;

  bool hibas(const std::string& mi) {
    hiba = uzenet(szk::val_sorban, {{"fajl", idez(nev, false)}, {"sor", sorszam}, {"mi", mi}});
    return false;
  }
  // A fact given a second time would leave one of the two ungraded.
  bool egyszer(long& hol, szk mi) {
    if (hol != 0) return hibas(uzenet(szk::val_masodszor, {{"mi", uzenet(mi)}, {"hol", hol}}));
    hol = sorszam;
    return true;
  }
};

// What a reader made of a line: not its kind, read, or wrong (ol.hiba says why).
enum eredmeny { nem_ez, olvasva, rossz };
eredmeny ha(bool jo) { return jo ? olvasva : rossz; }

// --- the readers of whole lines, in the order they are tried ---

// A blank line ends a tableau and the explanations; one right after a
// tableau's heading does not (a heading, then a blank line, then the table).
eredmeny ures_sor(olvaso& ol, const sor& s) {
  if (!s.k.empty()) return nem_ez;
  if (ol.nyitott != nullptr && ol.nyitott->sorok == 0 && ol.nyitott->fej < 0) return olvasva;
  ol.nyitott = nullptr;
  ol.magyarazatban = false;
  return olvasva;
}

// A line that only draws: the dashes under the program's first tableau, a
// box's borders. It ends nothing.
eredmeny keret_sor(olvaso&, const sor& s) { return keret_e(s.o) ? olvasva : nem_ez; }

// The explanations that --magyarazat prints after the analysis state no fact
// of the answer: passed over up to the next blank line, which ends them.
eredmeny magyarazat_sor(olvaso& ol, const sor& s) {
  static const char* const cimek[] = {"ELLENPELDA",         "ELVESZO FUGGOSEG",       "KULCSOK LEVEZETESE",
                                      "NORMALFORMAK LEVEZETESE", "COUNTEREXAMPLE",   "LOST DEPENDENCY",
                                      "DERIVATION OF THE KEYS",  "DERIVATION OF THE NORMAL FORMS"};
  if (ol.magyarazatban) return olvasva;
  for (const char* c : cimek)
    if (s.fej == c || kezdodik(s.k, std::string(c) + ":")) {
      ol.magyarazatban = true;
      ol.nyitott = nullptr;
      return olvasva;
    }
  return nem_ez;
}

// Whether s is the heading c with a number after it: "AFTER STEP 3", "TABLEAU 2".
bool szam_utan(const std::string& s, std::string_view c) {
  long long n = 0;
  return kezdodik(s, c) && s.size() > c.size() && s[c.size()] == ' ' &&
         szam_olvas(std::string_view(s).substr(c.size() + 1), 1000000000000000000LL, n);
}

// A tableau's heading: "KEZDETI TABLAZAT:", "3. LEPES UTAN :", "2. TABLAZAT:",
// and in English "INITIAL TABLEAU:", "AFTER STEP 3:", "TABLEAU 2:".
eredmeny tablazat_cim(olvaso& ol, const sor& s) {
  enum szamos_e { nincs, elotte, utana };  // where its number stands
  struct cim {
    const char* szoveg;
    szamos_e szam;
    cimfajta fajta;
  };
  static const cim cimek[] = {
      {"KEZDETI TABLAZAT", nincs, cimfajta::kezdeti}, {"KEZDETI TABLA", nincs, cimfajta::kezdeti},
      {"LEPES UTAN", elotte, cimfajta::lepes},        {"LEPES", elotte, cimfajta::lepes},
      {"TABLAZAT", elotte, cimfajta::tablazat},       {"TABLA", elotte, cimfajta::tablazat},
      {"INITIAL TABLEAU", nincs, cimfajta::kezdeti},  {"INITIAL TABLE", nincs, cimfajta::kezdeti},
      {"AFTER STEP", utana, cimfajta::lepes},         {"STEP", utana, cimfajta::lepes},
      {"TABLEAU", utana, cimfajta::tablazat},         {"TABLE", utana, cimfajta::tablazat},
  };
  std::size_t tovabb = 0;
  long long n = 0;
  const bool szamos = szamozott(s.fej, tovabb, n);
  const std::string mogotte = szamos ? vagott(std::string_view(s.fej).substr(tovabb)) : std::string();
  for (const cim& c : cimek)
    if (c.szam == elotte ? szamos && mogotte == c.szoveg : c.szam == utana ? szam_utan(s.fej, c.szoveg) : s.fej == c.szoveg) {
      ol.v.tablazatok.emplace_back();
      ol.nyitott = &ol.v.tablazatok.back();
      ol.nyitott->sor = ol.sorszam;
      ol.nyitott->fajta = c.fajta;
      ol.nyitott->elso = ol.v.sorszamok.size();
      return olvasva;
    }
  return nem_ez;
}

// The transcript's own lines: the dependency listing, the report line, the
// wait and the prompts.
eredmeny atirat_sor(olvaso& ol, const sor& s) {
  static const char* const elejek[] = {"AZ EREDMENY A(Z) ",         "A FOLYTATASHOZ NYOMJON MEG EGY BILLENTYUT",
                                       "PRESS ANY KEY TO CONTINUE", "ADJA MEG AZ INPUTFAJL NEVET",
                                       "ADJA MEG AZ OUTPUTFAJL NEVET", "AZ EREDMENY AZ ",
                                       "AZ EREDMENY A ",            "THE RESULT IS IN THE FILE ",
                                       "ENTER THE NAME OF THE INPUT FILE", "ENTER THE NAME OF THE REPORT FILE"};
  bool sajat = s.fej == "FUGGOSEGEK (OSZLOPINDEXEKKEL SZEMLELTETVE)" || s.fej == "DEPENDENCIES (BY COLUMN INDEX)";
  for (const char* e : elejek) sajat = sajat || kezdodik(s.k, e);
  // "1;  => 2; ": the dependency listing
  sajat = sajat || (s.k.find("=>") != std::string::npos && s.k.find_first_not_of("0123456789-; =>") == std::string::npos);
  if (!sajat) return nem_ez;
  ol.nyitott = nullptr;
  return olvasva;
}

// The line under an MVD step's tableau that names a row it added and where
// from ("  4. sor uj: az 1. sor A,B oszlopai ...", "  row 4 is new: ..."):
// the tableau above says it all.
eredmeny uj_sor_sor(olvaso&, const sor& s) {
  std::size_t tovabb = 0;
  long long n = 0;
  if (szamozott(s.k, tovabb, n) && kezdodik(std::string_view(s.k).substr(tovabb), " SOR UJ:")) return olvasva;
  if (kezdodik(s.k, "ROW ") && s.k.find(" IS NEW:") != std::string::npos) return olvasva;
  return nem_ez;
}

// The words of a two-valued fact, in either language: the first one true.
struct ket_szo {
  const char* igen[2];
  const char* nem[2];
};
const ket_szo itelet_szavai = {{"VESZTESEGMENTES", "LOSSLESS"}, {"NEM VESZTESEGMENTES", "NOT LOSSLESS"}};
const ket_szo orzes_szavai = {{"IGEN", "YES"}, {"NEM", "NO"}};
bool szo_e(const std::string& k, const char* const (&szavak)[2]) { return k == szavak[0] || k == szavak[1]; }

// The verdict on a line of its own.
eredmeny itelet_sor(olvaso& ol, const sor& s) {
  if (!szo_e(s.k, itelet_szavai.igen) && !szo_e(s.k, itelet_szavai.nem)) return nem_ez;
  if (!ol.egyszer(ol.v.itelet_sor, szk::val_az_itelet)) return rossz;
  ol.v.vesztesegmentes = szo_e(s.k, itelet_szavai.igen);
  ol.nyitott = nullptr;
  return olvasva;
}

// --- the values after a keyword: KULCS: ertek ---

struct sorertek {
  std::string e;     // as written, without the blanks around it
  std::string k;     // as a keyword
  std::string nyers;  // as written, without the one blank after the colon: a name may start with a blank
};

// A fact of two values, the first true: it goes to cel, its line to hol. elvart
// is what the message says may stand there, mi what the fact is called.
eredmeny ket_ertek(olvaso& ol, const sorertek& e, const ket_szo& szavak, long& hol, bool& cel, szk elvart, szk mi) {
  if (!szo_e(e.k, szavak.igen) && !szo_e(e.k, szavak.nem)) return ha(ol.hibas(uzenet(elvart, {{"x", idez(e.e)}})));
  if (!ol.egyszer(hol, mi)) return rossz;
  cel = szo_e(e.k, szavak.igen);
  return olvasva;
}

eredmeny itelet_ertek(olvaso& ol, const sorertek& e) {
  return ket_ertek(ol, e, itelet_szavai, ol.v.itelet_sor, ol.v.vesztesegmentes, szk::val_itelet_ertek,
                   szk::val_az_itelet);
}

eredmeny orzes_ertek(olvaso& ol, const sorertek& e) {
  return ket_ertek(ol, e, orzes_szavai, ol.v.orzes_sor, ol.v.orzo, szk::val_orzes_ertek, szk::ert_orzes);
}

eredmeny elvesztett_ertek(olvaso& ol, const sorertek& e) {
  std::vector<valasz_fuggoseg> v;
  std::string miert;
  if (!fuggosegek_olvas(e.nyers, v, miert, ol.nt)) return ha(ol.hibas(uzenet(szk::val_alak_fuggoseg, {{"miert", miert}})));
  for (valasz_fuggoseg& d : v) {
    d.sor = ol.sorszam;
    ol.v.elvesztett.push_back(std::move(d));
  }
  return olvasva;
}

eredmeny kulcsok_ertek(olvaso& ol, const sorertek& e) {
  if (!ol.egyszer(ol.v.kulcsok_sor, szk::ert_kulcsok)) return rossz;
  if (!kulcslista(e.e, ol.v.kulcsok, ol.nt)) return ha(ol.hibas(uzenet(szk::val_kulcsok, {{"x", idez(e.e)}})));
  return olvasva;
}

eredmeny elsodleges_ertek(olvaso& ol, const sorertek& e) {
  if (!ol.egyszer(ol.v.elsodleges_sor, szk::ert_elsodleges)) return rossz;
  std::string x = e.nyers;
  const std::size_t zar = x.rfind('(');
  if (zar != std::string::npos && (kulcsszo(x.substr(zar)) == "(LEGALABB EZEK)" || kulcsszo(x.substr(zar)) == "(AT LEAST THESE)")) {
    x.erase(zar);
    while (!x.empty() && ures_e(x.back())) x.pop_back();
  }
  // In braces, as a key is written; unless the braces are a name's own.
  const std::string t = vagott(x);
  if (t.size() >= 2 && t.front() == '{' && t.back() == '}' && !(ol.nt != nullptr && ol.nt->van(t))) x = t.substr(1, t.size() - 2);
  if (vagott(x) != "-") ol.v.elsodleges = nevlista(x, ol.nt, true);
  return olvasva;
}

eredmeny fedes_ertek(olvaso& ol, const sorertek& e) {
  // The analysis's own line for a cover beyond its budget, in a pasted
  // transcript: no cover is given, so the fact stays missing.
  for (const char* nincs : {"NEM KESZULT EL", "NOT MADE", "NOT COMPUTED", "NOT FINISHED", "NOT COMPLETED"})
    if (kezdodik(e.k, nincs)) return olvasva;
  if (!ol.egyszer(ol.v.fedes_sor, szk::ert_fedes)) return rossz;
  std::string miert;
  const std::string mi = uzenet(szk::val_mi_fedes);
  if (e.e != "-" && !fuggosegek_olvas(e.nyers, ol.v.fedes, miert, ol.nt, mi.c_str()))
    return ha(ol.hibas(uzenet(szk::val_alak_fedes, {{"miert", miert}})));
  for (valasz_fuggoseg& d : ol.v.fedes) d.sor = ol.sorszam;
  return olvasva;
}

eredmeny reszsemak_ertek(olvaso& ol, const sorertek& e) {
  if (!e.e.empty()) return ha(ol.hibas(uzenet(szk::val_reszsemak)));
  return olvasva;
}

// A sub-schema's fact, from "RESZSEMA 2: BCNF" or "2. {A,B}: BCNF".
eredmeny reszsema_tenye(olvaso& ol, long long n, valasz_reszsema& r) {
  if (n < 0) return ha(ol.hibas(uzenet(szk::val_reszsema_nagy)));
  auto it = ol.v.reszsemak.find(n);
  if (it != ol.v.reszsemak.end())
    return ha(ol.hibas(uzenet(szk::val_reszsema_ketszer, {{"n", n}, {"hol", it->second.sor}})));
  r.sor = ol.sorszam;
  ol.v.reszsemak[n] = r;
  return olvasva;
}

struct kulcsszavas {
  const char* kulcs;
  eredmeny (*olvas)(olvaso&, const sorertek&);
};
// In either language, whichever the run speaks: a student of an English course
// may grade against a Hungarian key, and the other way round.
const kulcsszavas kulcsszavasok[] = {
    {"ITELET", itelet_ertek},
    {"FUGGOSEGORZES", orzes_ertek},
    {"NEM KOVETKEZIK A VETULETEKBOL", elvesztett_ertek},
    {"KULCSOK", kulcsok_ertek},
    {"ELSODLEGES ATTRIBUTUMOK", elsodleges_ertek},
    {"MINIMALIS FEDES", fedes_ertek},
    {"RESZSEMAK", reszsemak_ertek},
    {"VERDICT", itelet_ertek},
    {"DEPENDENCY PRESERVATION", orzes_ertek},
    {"NOT IMPLIED BY THE PROJECTIONS", elvesztett_ertek},
    {"KEYS", kulcsok_ertek},
    {"PRIME ATTRIBUTES", elsodleges_ertek},
    {"MINIMAL COVER", fedes_ertek},
    {"SUB-SCHEMAS", reszsemak_ertek},
};

// "KULCS: ertek" for a keyword of the table, or "RESZSEMA N: FORMA".
eredmeny kulcsszavas_sor(olvaso& ol, const sor& s) {
  const std::size_t kettospont = s.o.find(':');
  if (kettospont == std::string::npos) return nem_ez;
  const std::string kulcs = kulcsszo(s.o.substr(0, kettospont));
  sorertek e;
  e.nyers = s.o.substr(kettospont + 1);
  if (kezdodik(e.nyers, " ")) e.nyers.erase(0, 1);
  e.e = vagott(e.nyers);
  e.k = kulcsszo(e.e);
  for (const kulcsszavas& k : kulcsszavasok)
    if (kulcs == k.kulcs) {
      ol.nyitott = nullptr;
      return k.olvas(ol, e);
    }
  const std::string szam = kezdodik(kulcs, "RESZSEMA ")     ? kulcs.substr(9)
                           : kezdodik(kulcs, "SUB-SCHEMA ") ? kulcs.substr(11)
                                                            : "";
  if (szam.empty() || szam.find_first_not_of("0123456789") != std::string::npos) return nem_ez;
  long long n = -1;  // stays so for more digits than any count of sub-schemas has
  szam_olvas(szam, 1000000000000000000LL, n);
  ol.nyitott = nullptr;
  valasz_reszsema r;
  r.forma = forma_olvas(e.e);
  if (r.forma < 0) return ha(ol.hibas(uzenet(szk::val_forma, {{"x", idez(e.e)}})));
  return reszsema_tenye(ol, n, r);
}

// "1. {A,B}: BCNF" under RESZSEMAK.
eredmeny reszsema_sor(olvaso& ol, const sor& s) {
  std::size_t tovabb = 0;
  long long n = 0;
  if (!szamozott(s.k, tovabb, n)) return nem_ez;
  valasz_reszsema r;
  const bool jo = reszsema_olvas(s.o.substr(s.o.find('.') + 1), r, ol.nt);
  if (!jo && ol.nyitott != nullptr) return nem_ez;  // a row labelled "1."
  if (!jo)
    return ha(ol.hibas(uzenet(szk::val_reszsema_forma, {{"x", idez(s.t)}})));
  ol.nyitott = nullptr;
  return reszsema_tenye(ol, n, r);
}

// Whether s is eleje, a number's place, and vege: "ES MEG 5 KULCS"; the number's text in n.
bool keretben(const std::string& s, std::string_view eleje, std::string_view vege, std::string& n) {
  if (!kezdodik(s, eleje) || s.size() <= eleje.size() + vege.size() ||
      s.compare(s.size() - vege.size(), vege.size(), vege) != 0)
    return false;
  n = s.substr(eleje.size(), s.size() - eleje.size() - vege.size());
  return true;
}

// "es meg N kulcs" ("and N more keys") after the key list, as the analysis
// prints it beyond 100 keys.
eredmeny kulcs_tobb_sor(olvaso& ol, const sor& s) {
  std::string n;
  if (!keretben(s.k, "ES MEG ", " KULCS", n) && !keretben(s.k, "AND ", " MORE KEYS", n) &&
      !keretben(s.k, "AND ", " MORE KEY", n))
    return nem_ez;
  if (ol.v.kulcsok_sor == 0 || !szam_olvas(n, 1000000000000000000LL, ol.v.kulcs_tobb))
    return ha(ol.hibas(uzenet(szk::val_es_meg, {{"x", idez(s.t)}})));
  if (!ol.egyszer(ol.v.kulcs_tobb_sor, szk::val_es_meg_sor)) return rossz;
  return olvasva;
}

// "a kereses 1000 kulcsnal megallt: ..." ("the search stopped at 1000 keys:
// ..."): the list is not complete.
eredmeny kulcs_reszleges_sor(olvaso& ol, const sor& s) {
  const bool magyar = kezdodik(s.k, "A KERESES ") && s.k.find("KULCSNAL MEGALLT") != std::string::npos;
  if (!magyar && !kezdodik(s.k, "THE SEARCH STOPPED AT ")) return nem_ez;
  ol.v.kulcs_reszleges = true;
  return olvasva;
}

// A row of the open tableau: "*, A, B, " heads it, "r, 0, 1, " is a row.
eredmeny tablazat_sor(olvaso& ol, const sor& s) {
  valasz_tablazat* t = ol.nyitott;
  if (t == nullptr) return nem_ez;
  const std::size_t vesszo = s.o.find(',');
  if (vagott(std::string_view(s.o).substr(0, vesszo)) == "*") {
    if (t->fej >= 0 || t->sorok != 0) return ha(ol.hibas(uzenet(szk::val_fejlec_elso)));
    // The program ends each name with ", ": the last one's is no cell.
    std::string fej = vesszo == std::string::npos ? "" : s.o.substr(vesszo + 1);
    if (kezdodik(fej, " ")) fej.erase(0, 1);
    while (!fej.empty() && ures_e(fej.back())) fej.pop_back();
    if (!fej.empty() && fej.back() == ',') fej.pop_back();
    t->fej = static_cast<long>(ol.v.fejek.size());
    ol.v.fejek.push_back(nevlista(fej, ol.nt, true));
    return olvasva;
  }
  std::vector<std::string> sorcellak = cellak(s.o);
  // The program's row label "r": its rows are "r, 0, 1, ".
  if (sorcellak.size() > 1 && (sorcellak[0] == "r" || sorcellak[0] == "R") &&
      vagott(std::string_view(s.o).substr(0, vesszo)) == sorcellak[0])
    sorcellak.erase(sorcellak.begin());
  for (const std::string& c : sorcellak) {
    const std::uint32_t j = ol.v.jelek.felvesz(c);
    // Each new symbol's plain form, itself a symbol whose plain form is itself.
    while (ol.v.alak.size() < ol.v.jelek.meret())
      ol.v.alak.push_back(ol.v.jelek.felvesz(jel_alakja(ol.v.jelek[static_cast<std::uint32_t>(ol.v.alak.size())])));
    ol.v.cellak.push_back(j);
  }
  ol.v.sorkezdet.push_back(ol.v.cellak.size());
  ol.v.sorszamok.push_back(ol.sorszam);
  ++t->sorok;
  return olvasva;
}

// A block of steps (blokk.h): its heading opens it; its lines are kept for
// its own reader up to a blank line or a line of a keyword.
eredmeny blokk_sor(olvaso& ol, const sor& s) {
  const std::size_t kettospont = s.o.find(':');
  const std::string kulcs = kettospont == std::string::npos ? "" : kulcsszo(s.o.substr(0, kettospont));
  lepes_blokk b;
  // A decomposition's heading names its form; its printout's result line "FELBONTAS: {A,B}, ..." is its line.
  const bool felb_nyitott = !ol.v.blokkok.empty() && ol.v.blokkok.back().nyitott &&
                            ol.v.blokkok.back().fajta == blokkfajta::felbontas;
  std::string forma;
  if (blokk_cim(kulcs, b.fajta) &&
      !(b.fajta == blokkfajta::felbontas && felb_nyitott && !felbontas_forma_e(s.o.substr(kettospont + 1)))) {
    ol.nyitott = nullptr;
    b.sor = ol.sorszam;
    b.cel = vagott(std::string_view(s.o).substr(kettospont + 1));
    ol.v.blokkok.push_back(std::move(b));
    return olvasva;
  }
  if (felbontas_fejlec(s.o, forma)) {
    ol.nyitott = nullptr;
    b.fajta = blokkfajta::felbontas;
    b.sor = ol.sorszam;
    b.cel = forma;
    ol.v.blokkok.push_back(std::move(b));
    return olvasva;
  }
  if (ol.v.blokkok.empty() || !ol.v.blokkok.back().nyitott) return nem_ez;
  lepes_blokk& nyitott = ol.v.blokkok.back();
  bool masik = kezdodik(kulcs, "RESZSEMA ") || kezdodik(kulcs, "SUB-SCHEMA ");
  for (const kulcsszavas& k : kulcsszavasok) masik = masik || kulcs == k.kulcs;
  if (nyitott.fajta == blokkfajta::felbontas && felbontas_sora(kulcs)) masik = false;
  if (s.k.empty() || masik) {
    nyitott.nyitott = false;
    return nem_ez;
  }
  nyitott.sorok.push_back(s.o);
  nyitott.sorszamok.push_back(ol.sorszam);
  return olvasva;
}

using sorolvaso = eredmeny (*)(olvaso&, const sor&);
const sorolvaso olvasok[] = {blokk_sor, ures_sor,        keret_sor,      magyarazat_sor,      tablazat_cim,
                             atirat_sor,      uj_sor_sor,     itelet_sor,          kulcsszavas_sor,     kulcs_tobb_sor,
                             kulcs_reszleges_sor, reszsema_sor, tablazat_sor};

// Why a line no reader took cannot be read.
std::string olvashatatlan(const sor& s) {
  const std::size_t kettospont = s.o.find(':');
  if (kettospont != std::string::npos)
    return uzenet(szk::val_ismeretlen_kulcsszo, {{"x", idez(vagott(std::string_view(s.o).substr(0, kettospont)))}});
  if (s.o.find(',') != std::string::npos) return uzenet(szk::val_cim_nelkul, {{"x", idez(s.t)}});
  return uzenet(szk::val_olvashatatlan, {{"x", idez(s.t)}});
}

}  // namespace

// --- the symbols ---

namespace {
std::uint64_t hasit(std::string_view s) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
  return h;
}
}  // namespace

std::uint32_t jeltar::felvesz(std::string_view s) {
  if (rekeszek.empty()) rekeszek.assign(64, 0);
  std::size_t maszk = rekeszek.size() - 1;
  std::size_t i = static_cast<std::size_t>(hasit(s)) & maszk;
  for (; rekeszek[i] != 0; i = (i + 1) & maszk)
    if ((*this)[rekeszek[i] - 1] == s) return rekeszek[i] - 1;
  if (meret() >= 0xFFFFFFF0u) throw std::length_error("jeltar");
  const auto n = static_cast<std::uint32_t>(meret());
  bajtok.append(s);
  eleje.push_back(bajtok.size());
  rekeszek[i] = n + 1;
  // At most half full, so that a search ends soon.
  if (2 * meret() > rekeszek.size()) {
    std::vector<std::uint32_t> uj(2 * rekeszek.size(), 0);
    maszk = uj.size() - 1;
    for (std::uint32_t j = 0; j < meret(); ++j) {
      std::size_t h = static_cast<std::size_t>(hasit((*this)[j])) & maszk;
      while (uj[h] != 0) h = (h + 1) & maszk;
      uj[h] = j + 1;
    }
    rekeszek.swap(uj);
  }
  return n;
}

namespace {
// The characters of s (UTF-8: a lead byte and its continuation bytes).
std::vector<std::string> karakterei(std::string_view s) {
  std::vector<std::string> v;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t j = i + 1;
    while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
    v.emplace_back(s.substr(i, j - i));
    i = j;
  }
  return v;
}
}  // namespace

nevtar nevtar_ebbol(const std::vector<std::string>& nevek) {
  nevtar t;
  t.nevek.insert(nevek.begin(), nevek.end());
  t.egybetus = !nevek.empty();
  for (const std::string& n : nevek) t.egybetus = t.egybetus && karakterei(n).size() == 1;
  return t;
}

std::string kulcsszo(const std::string& s) {
  std::string k;
  bool szokoz = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char b = 0;
    if (i + 1 < s.size() && (b = utf8_betu(c, static_cast<unsigned char>(s[i + 1]))) != 0) {
      ++i;
    } else if (ures_e(static_cast<char>(c))) {
      szokoz = true;
      continue;
    } else {
      b = latin_betu(c);
      if (b == 0) b = static_cast<char>(std::toupper(c));
    }
    if (szokoz && !k.empty()) k += ' ';
    szokoz = false;
    k += b;
  }
  return k;
}

bool szam_olvas(std::string_view s, long long felso, long long& n) {
  if (s.empty()) return false;
  long long x = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    const int d = c - '0';
    // felso - d may be negative, and its tenth rounds towards 0, not down.
    if (d > felso || x > (felso - d) / 10) return false;
    x = x * 10 + d;
  }
  n = x;
  return true;
}

std::vector<std::string> nevlista(const std::string& s, const nevtar* nt, bool szokozzel) {
  std::vector<std::string> v;
  if (vagott(s).empty()) return v;
  std::size_t eleje = 0;
  for (bool elso = true;; elso = false) {
    const std::size_t vesszo = s.find(',', eleje);
    const std::string darab = s.substr(eleje, vesszo == std::string::npos ? std::string::npos : vesszo - eleje);
    std::string nev = vagott(darab);
    if (nt != nullptr) {
      // As the program writes it: a name may begin or end with a blank.
      const bool elvalaszto = szokozzel && !elso && kezdodik(darab, " ");
      if (elvalaszto && nt->van(darab.substr(1))) {
        nev = darab.substr(1);
      } else if (nt->van(darab)) {
        nev = darab;
      } else if (nt->egybetus && !nt->van(nev) && !nev.empty()) {
        // Names of one character each, written together: "ACD", "A C D".
        std::vector<std::string> egyutt;
        for (std::string& b : karakterei(nev))
          if (b != " " && b != "\t") egyutt.push_back(std::move(b));
        bool mind = true;
        for (const std::string& b : egyutt) mind = mind && nt->van(b);
        if (mind) {
          v.insert(v.end(), egyutt.begin(), egyutt.end());
          if (vesszo == std::string::npos) break;
          eleje = vesszo + 1;
          continue;
        }
      }
    }
    v.push_back(std::move(nev));
    if (vesszo == std::string::npos) break;
    eleje = vesszo + 1;
  }
  return v;
}

namespace {

// The arrows of a dependency, as typed and as textbooks print them.
const char* const nyilak[] = {"->", "\xE2\x86\x92", "\xE2\x9F\xB6"};  // ->, →, ⟶

// The first arrow in s from byte tol: where it is and how long, or npos.
std::size_t nyil(std::string_view s, std::size_t& hossz, std::size_t tol = 0) {
  std::size_t hol = std::string::npos;
  for (const char* n : nyilak) {
    const std::size_t h = s.find(n, tol);
    if (h < hol) hol = h, hossz = std::string_view(n).size();
  }
  return hol;
}

// s without the braces around it ("{A,B}" is A,B), unless they close
// elsewhere ("{A}->{B}") or are a name's own.
std::string kapcsok_nelkul(const std::string& s, const nevtar* nt) {
  const std::string t = vagott(s);
  if (t.size() < 2 || t.front() != '{' || t.back() != '}' || (nt != nullptr && nt->van(t))) return s;
  int mely = 0;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    mely += t[i] == '{' ? 1 : t[i] == '}' ? -1 : 0;
    if (mely == 0) return s;
  }
  return t.substr(1, t.size() - 2);
}

}  // namespace

namespace {
// Are all names of d the exercise's?
bool ismert_e(const valasz_fuggoseg& d, const nevtar& nt) {
  for (const auto* o : {&d.bal, &d.jobb})
    for (const std::string& n : *o)
      if (!nt.van(n) && !(n == "\"\"" && nt.van(""))) return false;
  return true;
}
}  // namespace

bool fuggoseg_olvas(const std::string& s, valasz_fuggoseg& d, const nevtar* nt) {
  std::size_t hossz = 0;
  const std::size_t hol = nyil(s, hossz);
  if (hol == std::string::npos) return false;
  auto oldalak = [&](std::size_t h, std::size_t hh, valasz_fuggoseg& e) {
    e.bal = nevlista(kapcsok_nelkul(s.substr(0, h), nt), nt);
    e.jobb = nevlista(kapcsok_nelkul(s.substr(h + hh), nt), nt);
  };
  oldalak(hol, hossz, d);
  if (nt == nullptr || ismert_e(d, *nt)) return true;
  // A name may hold an arrow ("->C", as the program prints it in A->->C):
  // the arrow that parts the sides is the one that leaves names on both.
  std::size_t hh = 0;
  for (std::size_t h = nyil(s, hh, hol + 1); h != std::string::npos; h = nyil(s, hh, h + 1)) {
    valasz_fuggoseg e;
    oldalak(h, hh, e);
    if (ismert_e(e, *nt)) {
      d = std::move(e);
      break;
    }
  }
  return true;
}

namespace {

// The pieces of s between commas outside braces, each in [eleje, vege).
// csak_szokozzel: only a comma followed by a blank parts them.
std::vector<std::string> vesszonel(const std::string& s, bool csak_szokozzel) {
  std::vector<std::string> v;
  int mely = 0;
  std::size_t eleje = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    mely += s[i] == '{' ? 1 : s[i] == '}' ? -1 : 0;
    if (s[i] == ',' && mely == 0 && (!csak_szokozzel || (i + 1 < s.size() && ures_e(s[i + 1])))) {
      v.push_back(s.substr(eleje, i - eleje));
      eleje = i + 1;
    }
  }
  v.push_back(s.substr(eleje));
  return v;
}

// How many arrows s has.
int nyilak_szama(const std::string& s) {
  int db = 0;
  std::size_t hossz = 0;
  for (std::size_t h = nyil(s, hossz); h != std::string::npos; h = nyil(s, hossz, h + hossz)) ++db;
  return db;
}

// Dependencies between semicolons: a name may hold a ";", so with nt the
// pieces a name was cut into read together.
bool pontosvesszonel(const std::string& s, std::vector<valasz_fuggoseg>& v, std::string& rossz, const nevtar* nt) {
  std::vector<std::size_t> pv{0};  // where each piece starts, after its ";"
  for (std::size_t i = s.find(';'); i != std::string::npos; i = s.find(';', i + 1)) pv.push_back(i + 1);
  pv.push_back(s.size() + 1);
  // Pieces i..j together, without the blank the program writes after "; ".
  auto darab = [&](std::size_t i, std::size_t j) {
    std::string d = s.substr(pv[i], pv[j + 1] - 1 - pv[i]);
    if (i > 0 && kezdodik(d, " ")) d.erase(0, 1);
    return d;
  };
  for (std::size_t i = 0; i + 1 < pv.size(); ++i) {
    if (vagott(darab(i, i)).empty()) continue;
    valasz_fuggoseg d;
    bool jo = fuggoseg_olvas(darab(i, i), d, nt);
    if (nt != nullptr && !(jo && ismert_e(d, *nt)))
      for (std::size_t j = i + 1; j + 1 < pv.size() && j <= i + 8; ++j) {
        valasz_fuggoseg e;
        if (fuggoseg_olvas(darab(i, j), e, nt) && ismert_e(e, *nt)) {
          d = e;
          jo = true;
          i = j;
          break;
        }
      }
    if (!jo) {
      rossz = vagott(darab(i, i));
      return false;
    }
    v.push_back(std::move(d));
  }
  return true;
}

}  // namespace

bool fuggosegek_olvas(const std::string& s, std::vector<valasz_fuggoseg>& v, std::string& hiba, const nevtar* nt,
                      const char* mi) {
  const std::string t = kapcsok_nelkul(s, nullptr);
  const std::string mi_ = mi != nullptr ? std::string(mi) : uzenet(szk::val_mi_fuggoseg);
  std::string rossz;
  // One dependency whose names hold arrows ("A->->C") reads as one.
  if (nt != nullptr && t.find(';') == std::string::npos) {
    valasz_fuggoseg d;
    if (fuggoseg_olvas(t, d, nt) && ismert_e(d, *nt)) {
      v.push_back(std::move(d));
      return true;
    }
  }
  if (t.find(';') != std::string::npos || nyilak_szama(t) < 2) {
    if (pontosvesszonel(t, v, rossz, nt)) return true;
    hiba = uzenet(szk::val_nincs_nyil, {{"mi", mi_}, {"x", idez(rossz)}});
    return false;
  }
  // Commas between dependencies ("A->B, CD->E"): first those a blank
  // follows, as one writes them when sides have commas too ("A,B->C, D->E").
  for (bool szokozzel : {true, false}) {
    const std::vector<std::string> darabok = vesszonel(t, szokozzel);
    bool mind = true;
    for (const std::string& d : darabok) mind = mind && nyilak_szama(d) == 1;
    if (!mind) continue;
    for (const std::string& d : darabok) {
      v.emplace_back();
      fuggoseg_olvas(kezdodik(d, " ") ? d.substr(1) : d, v.back(), nt);
    }
    return true;
  }
  hiba = uzenet(szk::val_nem_lathato, {{"mi", mi_}, {"x", idez(vagott(s))}});
  return false;
}

bool kulcslista(const std::string& s, std::vector<std::vector<std::string>>& v, const nevtar* nt) {
  const std::string t = vagott(s);
  if (t == "-") return true;
  // One-letter names may stand without braces, a key's names together and the
  // keys apart by commas: "EDC, ACD, BCD" (every key's letters are names).
  if (t.find('{') == std::string::npos && nt != nullptr && nt->egybetus) {
    std::vector<std::vector<std::string>> kulcsok;
    std::size_t eleje = 0;
    for (;;) {
      const std::size_t vege = t.find_first_of(",;", eleje);
      const std::string darab = vagott(t.substr(eleje, vege == std::string::npos ? std::string::npos : vege - eleje));
      if (darab.empty()) return false;
      std::vector<std::string> betuk;
      for (std::string& b : karakterei(darab))
        if (b != " " && b != "\t") betuk.push_back(std::move(b));
      for (const std::string& b : betuk)
        if (!nt->van(b)) return false;
      kulcsok.push_back(std::move(betuk));
      if (vege == std::string::npos) break;
      eleje = vege + 1;
    }
    v.insert(v.end(), kulcsok.begin(), kulcsok.end());
    return true;
  }
  std::size_t i = 0;
  bool elso = true;
  while (i < t.size()) {
    while (i < t.size() && ures_e(t[i])) ++i;
    if (!elso) {
      if (i >= t.size() || t[i] != ',') return false;
      ++i;
      while (i < t.size() && ures_e(t[i])) ++i;
    }
    if (i >= t.size() || t[i] != '{') return false;
    // The key ends at a "}" followed by the end or by ", {": a name may hold braces.
    std::size_t z = i;
    for (;;) {
      z = t.find('}', z + 1);
      if (z == std::string::npos) return false;
      std::size_t u = z + 1;
      while (u < t.size() && ures_e(t[u])) ++u;
      if (u == t.size()) break;
      std::size_t w = u + 1;
      while (w < t.size() && ures_e(t[w])) ++w;
      if (t[u] == ',' && w < t.size() && t[w] == '{') break;
      if (nt == nullptr) return false;  // without the names, a brace is no part of one
    }
    v.push_back(nevlista(t.substr(i + 1, z - i - 1), nt));
    i = z + 1;
    elso = false;
    while (i < t.size() && ures_e(t[i])) ++i;
  }
  return !elso;
}

int forma_olvas(const std::string& s) {
  const std::string k = kulcsszo(s);
  static const char* const nevek[] = {"1NF", "2NF", "3NF", "BCNF", "4NF"};
  for (int i = 0; i < 5; ++i) {
    const std::string n = nevek[i];
    if (!kezdodik(k, n)) continue;
    const std::string tobbi = vagott(k.substr(n.size()));
    if (tobbi.empty() || tobbi[0] == '(') return i + 1;
  }
  for (const char* nem : {"NEM DONTOTT", "NEM DOLT EL", "NOT DECIDED"})
    if (kezdodik(k, nem)) return 0;
  return -1;
}

bool reszsema_olvas(const std::string& s, valasz_reszsema& r, const nevtar* nt) {
  std::string t = vagott(s);
  if (!t.empty() && t[0] == '{') {
    // The set ends at the "}" after which the form reads: a name may hold braces.
    for (std::size_t z = t.find('}'); z != std::string::npos; z = t.find('}', z + 1)) {
      std::string utana = vagott(std::string_view(t).substr(z + 1));
      if (!utana.empty() && utana[0] == ':') utana = vagott(std::string_view(utana).substr(1));
      const int forma = forma_olvas(utana);
      if (forma < 0) continue;
      r.van_halmaz = true;
      r.halmaz = nevlista(t.substr(1, z - 1), nt);
      // No sub-schema is empty: "{}" is the one of a single empty name.
      if (r.halmaz.empty()) r.halmaz.push_back("");
      r.forma = forma;
      return true;
    }
    return false;
  }
  if (!t.empty() && t[0] == ':') t = vagott(std::string_view(t).substr(1));
  r.forma = forma_olvas(t);
  return r.forma >= 0;
}

namespace {

// s with each box-drawing character (U+2500 to U+257F) as b: a vertical one as
// "|" where cells are split, any as "-" where a border line is recognised.
std::string dobozbol(const std::string& s, bool cellanak) {
  std::string v;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char a = static_cast<unsigned char>(s[i]);
    if (a == 0xE2 && i + 2 < s.size() && (s[i + 1] == '\x94' || s[i + 1] == '\x95')) {
      const bool fuggoleges = s.compare(i, 3, "\xE2\x94\x82") == 0 || s.compare(i, 3, "\xE2\x94\x83") == 0 ||
                              s.compare(i, 3, "\xE2\x95\x91") == 0;  // │ ┃ ║
      v += cellanak ? (fuggoleges ? '|' : '-') : '-';
      i += 2;
    } else {
      v += s[i];
    }
  }
  return v;
}

// The cells of s split at sep, blanks around each dropped.
std::vector<std::string> vagva(const std::string& s, char sep) {
  std::vector<std::string> v;
  for (std::size_t eleje = 0;;) {
    const std::size_t h = s.find(sep, eleje);
    v.push_back(vagott(std::string_view(s).substr(eleje, h == std::string::npos ? std::string::npos : h - eleje)));
    if (h == std::string::npos) return v;
    eleje = h + 1;
  }
}

}  // namespace

std::vector<std::string> cellak(const std::string& sor) {
  const std::string s = dobozbol(sor, true);
  const std::string t = vagott(s);
  std::vector<std::string> v;
  const std::string elso = vagott(std::string_view(t).substr(0, t.find(',')));
  if (t.find(',') != std::string::npos && (elso == "r" || elso == "R" || elso == "*")) {
    v = vagva(t, ',');
  } else if (t.find('|') != std::string::npos) {
    v = vagva(t, '|');
    // A box's sides: no cells outside them.
    if (!v.empty() && v.front().empty() && t.front() == '|') v.erase(v.begin());
    if (!v.empty() && v.back().empty() && t.back() == '|') v.pop_back();
    // A bar that only sets the row labels apart ("1 |  K  L  M", a header
    // "   |  K   L   M"): the cells after it stand apart by blanks.
    if (v.size() <= 2 && !v.empty() && v.back().find_first_of(" \t") != std::string::npos) {
      std::string tobbi = std::move(v.back());
      v.pop_back();
      for (char& c : tobbi)
        if (c == '\t') c = ' ';
      for (std::string& c : vagva(tobbi, ' '))
        if (!c.empty()) v.push_back(std::move(c));
    }
    return v;
  } else if (t.find('\t') != std::string::npos) {
    for (std::string& c : vagva(t, '\t'))
      if (!c.empty()) v.push_back(std::move(c));
    return v;
  } else if (t.find(',') != std::string::npos) {
    v = vagva(t, ',');
  } else {
    for (std::string& c : vagva(t, ' '))
      if (!c.empty()) v.push_back(std::move(c));
    return v;
  }
  // A comma at the end closes the last cell.
  if (!v.empty() && v.back().empty() && !t.empty() && t.back() == ',') v.pop_back();
  return v;
}

bool keret_e(const std::string& sor) {
  const std::string s = dobozbol(sor, false);
  return s.find_first_of("-=") != std::string::npos && s.find_first_not_of("-=+|: \t") == std::string::npos;
}

std::string jel_alakja(std::string_view s) {
  std::string v;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Subscript digits: U+2080 to U+2089.
    if (s.compare(i, 2, "\xE2\x82") == 0 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 2]) >= 0x80 &&
        static_cast<unsigned char>(s[i + 2]) <= 0x89) {
      v += static_cast<char>('0' + (static_cast<unsigned char>(s[i + 2]) - 0x80));
      i += 2;
    } else if (s[i] == '_' && i > 0 && i + 1 < s.size()) {
      // "b_21" and "b_{21}": the subscript as it is typed.
      if (s[i + 1] == '{' && s.back() == '}') {
        v += s.substr(i + 2, s.size() - i - 3);
        return v;
      }
    } else {
      v += s[i];
    }
  }
  return v;
}

bool cimke_e(std::string_view s) {
  std::string t = jel_alakja(s);
  if (!t.empty() && t.front() == '(' && t.back() == ')') t = t.substr(1, t.size() - 2);
  while (!t.empty() && (t.back() == '.' || t.back() == ':' || t.back() == ')')) t.pop_back();
  std::size_t i = 0;
  while (i < t.size() && std::isalpha(static_cast<unsigned char>(t[i]))) ++i;
  const std::size_t betuk = i;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
  return i == t.size() && i > 0 && betuk <= 4;
}

bool valasz_olvas(const std::string& szoveg, const std::string& nev, valasz& v, std::string& hiba, const nevtar* nt) {
  v = valasz();
  olvaso ol(v, nev, nt);
  // A UTF-8 byte order mark (Notepad writes one) is no part of the first line.
  std::size_t eleje = szoveg.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  sor s;
  while (eleje <= szoveg.size()) {
    std::size_t vege = szoveg.find('\n', eleje);
    if (vege == std::string::npos) vege = szoveg.size();
    s.o.assign(szoveg, eleje, vege - eleje);
    eleje = vege + 1;
    ++ol.sorszam;
    if (vege == szoveg.size() && s.o.empty()) break;
    s.t = vagott(s.o);
    s.k = kulcsszo(s.o);
    s.fej = s.k;
    while (!s.fej.empty() && (s.fej.back() == ':' || s.fej.back() == ' ')) s.fej.pop_back();
    eredmeny e = nem_ez;
    for (sorolvaso olvas : olvasok)
      if ((e = olvas(ol, s)) != nem_ez) break;
    if (e == nem_ez) ol.hibas(olvashatatlan(s));
    if (e != olvasva) {
      hiba = ol.hiba;
      return false;
    }
  }
  return true;
}
