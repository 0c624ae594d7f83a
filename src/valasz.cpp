// The reader of a student's answer. It reads what a person writes by hand and
// what the program prints: blanks, blank lines, letter case and accents in the
// keywords do not count, and the transcript's own lines (the dependency
// listing, the report line, the wait) are known and passed over. A line that
// is none of these is an error with its number, never skipped.
#include "valasz.h"

#include "fajl.h"

#include <cctype>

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

std::string vagott(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && ures_e(s[a])) ++a;
  while (b > a && ures_e(s[b - 1])) --b;
  return s.substr(a, b - a);
}

bool kezdodik(const std::string& s, const std::string& eleje) { return s.compare(0, eleje.size(), eleje) == 0; }

// "12." at the start of s: the number, and where the rest starts; -1 when s does not start so.
long szamozott(const std::string& s, std::size_t& tovabb) {
  std::size_t i = 0;
  long n = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && n < 1000000000L) n = n * 10 + (s[i++] - '0');
  if (i == 0 || i >= s.size() || s[i] != '.') return -1;
  tovabb = i + 1;
  return n;
}

// A dependency "A, B -> C" (or with the arrow "→"); false without an arrow.
bool fuggoseg_olvas(const std::string& s, valasz_fuggoseg& d) {
  std::size_t nyil = s.find("->"), hossz = 2;
  const std::size_t nyil2 = s.find("\xE2\x86\x92");
  if (nyil2 != std::string::npos && (nyil == std::string::npos || nyil2 < nyil)) nyil = nyil2, hossz = 3;
  if (nyil == std::string::npos) return false;
  d.bal = nevlista(s.substr(0, nyil));
  d.jobb = nevlista(s.substr(nyil + hossz));
  return true;
}

// "{A,B}, {C}" or "-". False when it is neither.
bool kulcslista(const std::string& s, std::vector<std::vector<std::string>>& v) {
  const std::string t = vagott(s);
  if (t == "-") return true;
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
    const std::size_t z = t.find('}', i);
    if (z == std::string::npos) return false;
    v.push_back(nevlista(t.substr(i + 1, z - i - 1)));
    i = z + 1;
    elso = false;
    while (i < t.size() && ures_e(t[i])) ++i;
  }
  return !elso;
}

// A normal form as written ("BCNF", "3NF (nem BCNF: ...)", "nem dontott: ..."), or -1.
int forma_olvas(const std::string& s) {
  const std::string k = kulcsszo(s);
  static const char* const nevek[] = {"1NF", "2NF", "3NF", "BCNF"};
  for (int i = 0; i < 4; ++i) {
    const std::string n = nevek[i];
    if (!kezdodik(k, n)) continue;
    const std::string tobbi = vagott(k.substr(n.size()));
    if (tobbi.empty() || tobbi[0] == '(') return i + 1;
  }
  if (kezdodik(k, "NEM DONTOTT")) return 0;
  return -1;
}

// A sub-schema's line "{A,B}: BCNF" or "BCNF" (after its number).
bool reszsema_olvas(const std::string& s, valasz_reszsema& r) {
  std::string t = vagott(s);
  if (!t.empty() && t[0] == '{') {
    const std::size_t z = t.find('}');
    if (z == std::string::npos) return false;
    r.van_halmaz = true;
    r.halmaz = nevlista(t.substr(1, z - 1));
    // No sub-schema is empty: "{}" is the one of a single empty name.
    if (r.halmaz.empty()) r.halmaz.push_back("");
    t = vagott(t.substr(z + 1));
  }
  if (!t.empty() && t[0] == ':') t = vagott(t.substr(1));
  r.forma = forma_olvas(t);
  return r.forma >= 0;
}

}  // namespace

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

std::vector<std::string> nevlista(const std::string& s) {
  std::vector<std::string> v;
  if (vagott(s).empty()) return v;
  std::size_t eleje = 0;
  for (;;) {
    const std::size_t vesszo = s.find(',', eleje);
    v.push_back(vagott(s.substr(eleje, vesszo == std::string::npos ? std::string::npos : vesszo - eleje)));
    if (vesszo == std::string::npos) break;
    eleje = vesszo + 1;
  }
  return v;
}

bool valasz_olvas(const std::string& szoveg, const std::string& nev, valasz& v, std::string& hiba) {
  v = valasz();
  long sorszam = 0;
  valasz_tablazat* nyitott = nullptr;  // the tableau whose rows come now
  bool magyarazatban = false;
  auto hibas = [&](const std::string& mi) {
    hiba = "a(z) " + idez(nev, false) + " fajl " + std::to_string(sorszam) + ". soraban " + mi;
    return false;
  };
  // A fact given a second time would leave one of the two ungraded.
  auto egyszer = [&](long& hol, const char* mi) {
    if (hol != 0)
      return hibas(std::string("masodszor szerepel: ") + mi + " (elobb a(z) " + std::to_string(hol) +
                   ". sorban); egy valaszban egyszer adhato meg");
    hol = sorszam;
    return true;
  };
  std::size_t eleje = 0;
  while (eleje <= szoveg.size()) {
    std::size_t vege = szoveg.find('\n', eleje);
    if (vege == std::string::npos) vege = szoveg.size();
    const std::string o = szoveg.substr(eleje, vege - eleje);
    eleje = vege + 1;
    ++sorszam;
    if (vege == szoveg.size() && o.empty()) break;
    const std::string t = vagott(o);
    const std::string k = kulcsszo(o);
    std::string fej = k;  // a heading without its colon
    while (!fej.empty() && (fej.back() == ':' || fej.back() == ' ')) fej.pop_back();

    if (k.empty() || k.find_first_not_of('-') == std::string::npos) {  // a blank line, the line under the first tableau
      nyitott = nullptr;
      magyarazatban = false;
      continue;
    }
    // The explanations that --magyarazat prints after the analysis state no
    // fact of the answer: passed over up to the next blank line, which ends them.
    if (magyarazatban) continue;
    if (fej == "ELLENPELDA" || kezdodik(k, "ELVESZO FUGGOSEG:") || fej == "KULCSOK LEVEZETESE" ||
        fej == "NORMALFORMAK LEVEZETESE") {
      magyarazatban = true;
      nyitott = nullptr;
      continue;
    }
    std::size_t tovabb = 0;
    const long szam = szamozott(k, tovabb);
    const std::string utana = szam >= 0 ? vagott(fej.substr(tovabb)) : std::string();
    if (fej == "KEZDETI TABLAZAT" || utana == "LEPES UTAN" || utana == "TABLAZAT") {
      v.tablazatok.emplace_back();
      nyitott = &v.tablazatok.back();
      nyitott->sor = sorszam;
      continue;
    }
    // The transcript's own lines.
    if (fej == "FUGGOSEGEK (OSZLOPINDEXEKKEL SZEMLELTETVE)" || kezdodik(k, "AZ EREDMENY A(Z) ") ||
        kezdodik(k, "A FOLYTATASHOZ NYOMJON MEG EGY BILLENTYUT") || kezdodik(k, "PRESS ANY KEY TO CONTINUE") ||
        kezdodik(k, "ADJA MEG AZ INPUTFAJL NEVET") || kezdodik(k, "ADJA MEG AZ OUTPUTFAJL NEVET")) {
      nyitott = nullptr;
      continue;
    }
    if (k.find("=>") != std::string::npos && k.find_first_not_of("0123456789-; =>") == std::string::npos) {
      nyitott = nullptr;  // "1;  => 2; ": the dependency listing
      continue;
    }
    if (k == "VESZTESEGMENTES" || k == "NEM VESZTESEGMENTES") {
      if (!egyszer(v.itelet_sor, "az itelet")) return false;
      v.vesztesegmentes = k == "VESZTESEGMENTES";
      nyitott = nullptr;
      continue;
    }
    if (szam >= 0) {  // "1. {A,B}: BCNF" under RESZSEMAK
      valasz_reszsema r;
      r.sor = sorszam;
      const std::size_t pont = o.find('.');
      if (!reszsema_olvas(o.substr(pont + 1), r))
        return hibas("a reszsema normalformaja nem olvashato: \"" + t +
                     "\". Alakja: 1. BCNF vagy 1. {A,B}: 3NF (BCNF, 3NF, 2NF vagy 1NF)");
      if (v.reszsemak.count(static_cast<int>(szam)))
        return hibas("masodszor szerepel a(z) " + std::to_string(szam) + ". reszsema (elobb a(z) " +
                     std::to_string(v.reszsemak[static_cast<int>(szam)].sor) + ". sorban)");
      v.reszsemak[static_cast<int>(szam)] = r;
      nyitott = nullptr;
      continue;
    }
    if (kezdodik(k, "ES MEG ") && k.size() > 13 && k.compare(k.size() - 6, 6, " KULCS") == 0) {
      std::size_t i = 0;
      const std::string n = k.substr(7, k.size() - 13);
      if (v.kulcsok_sor == 0 || n.empty() || n.find_first_not_of("0123456789") != std::string::npos)
        return hibas("az \"es meg N kulcs\" sor csak a KULCSOK: sor utan allhat, egy szammal");
      v.kulcs_tobb = std::stol(n, &i);
      continue;
    }
    if (kezdodik(k, "A KERESES ") && k.find("KULCSNAL MEGALLT") != std::string::npos) {
      v.kulcs_reszleges = true;
      continue;
    }
    const std::size_t kettospont = o.find(':');
    if (kettospont != std::string::npos) {
      const std::string kulcs = kulcsszo(o.substr(0, kettospont));
      const std::string ertek = vagott(o.substr(kettospont + 1));
      const std::string kertek = kulcsszo(ertek);
      bool ismert = true;
      if (kulcs == "ITELET") {
        if (kertek != "VESZTESEGMENTES" && kertek != "NEM VESZTESEGMENTES")
          return hibas("az itelet VESZTESEGMENTES vagy NEM VESZTESEGMENTES lehet, nem \"" + ertek + "\"");
        if (!egyszer(v.itelet_sor, "az itelet")) return false;
        v.vesztesegmentes = kertek == "VESZTESEGMENTES";
      } else if (kulcs == "FUGGOSEGORZES") {
        if (kertek != "IGEN" && kertek != "NEM")
          return hibas("a FUGGOSEGORZES: utan IGEN vagy NEM all, nem \"" + ertek + "\"");
        if (!egyszer(v.orzes_sor, "FUGGOSEGORZES")) return false;
        v.orzo = kertek == "IGEN";
      } else if (kulcs == "NEM KOVETKEZIK A VETULETEKBOL") {
        valasz_fuggoseg d;
        d.sor = sorszam;
        if (!fuggoseg_olvas(ertek, d))
          return hibas("nincs \"->\" nyil a fuggosegben: \"" + ertek + "\". Alakja: A,B->C");
        v.elvesztett.push_back(d);
      } else if (kulcs == "KULCSOK") {
        if (!egyszer(v.kulcsok_sor, "KULCSOK")) return false;
        if (!kulcslista(ertek, v.kulcsok))
          return hibas("a kulcsok nem olvashatok: \"" + ertek + "\". Alakja: {A,B}, {C} (nincs kulcs: -)");
      } else if (kulcs == "ELSODLEGES ATTRIBUTUMOK") {
        if (!egyszer(v.elsodleges_sor, "ELSODLEGES ATTRIBUTUMOK")) return false;
        std::string e = ertek;
        const std::size_t zar = e.rfind('(');
        if (zar != std::string::npos && kulcsszo(e.substr(zar)) == "(LEGALABB EZEK)") e = vagott(e.substr(0, zar));
        if (e != "-") v.elsodleges = nevlista(e);
      } else if (kulcs == "MINIMALIS FEDES" && kezdodik(kertek, "NEM KESZULT EL")) {
        // The analysis's own line for a cover beyond its budget, in a pasted
        // transcript: no cover is given, so the fact stays missing.
      } else if (kulcs == "MINIMALIS FEDES") {
        if (!egyszer(v.fedes_sor, "MINIMALIS FEDES")) return false;
        if (ertek != "-") {
          std::size_t i = 0;
          for (;;) {
            const std::size_t pv = ertek.find(';', i);
            const std::string d_szoveg = vagott(ertek.substr(i, pv == std::string::npos ? std::string::npos : pv - i));
            if (!d_szoveg.empty()) {
              valasz_fuggoseg d;
              d.sor = sorszam;
              if (!fuggoseg_olvas(d_szoveg, d))
                return hibas("nincs \"->\" nyil a fedes fuggosegeben: \"" + d_szoveg +
                             "\". Alakja: A->B; B->C (pontosvesszovel elvalasztva)");
              v.fedes.push_back(d);
            }
            if (pv == std::string::npos) break;
            i = pv + 1;
          }
        }
      } else if (kulcs == "RESZSEMAK") {
        if (!ertek.empty()) return hibas("a RESZSEMAK: sor utan soronkent all egy reszsema: 1. BCNF");
      } else if (kezdodik(kulcs, "RESZSEMA ")) {
        const std::string n = kulcs.substr(9);
        if (n.empty() || n.size() > 6 || n.find_first_not_of("0123456789") != std::string::npos) {
          ismert = false;
        } else {
          valasz_reszsema r;
          r.sor = sorszam;
          r.forma = forma_olvas(ertek);
          if (r.forma < 0) return hibas("a normalforma BCNF, 3NF, 2NF vagy 1NF lehet, nem \"" + ertek + "\"");
          const int i = std::stoi(n);
          if (v.reszsemak.count(i))
            return hibas("masodszor szerepel a(z) " + n + ". reszsema (elobb a(z) " +
                         std::to_string(v.reszsemak[i].sor) + ". sorban)");
          v.reszsemak[i] = r;
        }
      } else {
        ismert = false;
      }
      if (ismert) {
        nyitott = nullptr;
        continue;
      }
    }
    // A row of the tableau: "*, A, B, " heads it, "r, 0, 1, " is a row.
    if (nyitott != nullptr) {
      std::vector<std::string> cellak = nevlista(o);
      if (!cellak.empty() && cellak.back().empty() && t.back() == ',') cellak.pop_back();
      if (!cellak.empty() && cellak[0] == "*") {
        if (!nyitott->fej.empty() || !nyitott->sorok.empty())
          return hibas("a fejlec (*, A, B, ...) a tablazat elso sora lehet csak");
        cellak.erase(cellak.begin());
        nyitott->fej = cellak;
        continue;
      }
      if (!cellak.empty() && (cellak[0] == "r" || cellak[0] == "R")) cellak.erase(cellak.begin());
      nyitott->sorok.push_back(cellak);
      nyitott->sorszamok.push_back(sorszam);
      continue;
    }
    if (kettospont != std::string::npos)
      return hibas("ismeretlen kulcsszo: \"" + vagott(o.substr(0, kettospont)) +
                   "\". A kulcsszavak: ITELET, FUGGOSEGORZES, nem kovetkezik a vetuletekbol, KULCSOK, "
                   "ELSODLEGES ATTRIBUTUMOK, MINIMALIS FEDES, RESZSEMAK, RESZSEMA N");
    if (o.find(',') != std::string::npos)
      return hibas("tablazatsor all tablazatcim nelkul: \"" + t +
                   "\". Egy tablazat elso sora: KEZDETI TABLAZAT: vagy 1. LEPES UTAN :");
    return hibas("ez a sor nem olvashato: \"" + t +
                 "\". Egy valasz sorai: VESZTESEGMENTES vagy NEM VESZTESEGMENTES; tablazatok (KEZDETI "
                 "TABLAZAT:, 1. LEPES UTAN :, sorai: r, 0, 1, ); FUGGOSEGORZES:, KULCSOK:, ELSODLEGES "
                 "ATTRIBUTUMOK:, MINIMALIS FEDES:, RESZSEMAK:");
  }
  return true;
}
