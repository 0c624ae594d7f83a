// The Moodle grading worksheet (--ellenoriz --munkalap). Moodle's importer
// finds its columns by the header's names in the importing user's language,
// reads the participant from the Identifier's trailing number, and skips a
// row whose grade changed after its "Last modified (grade)": so the file goes
// back byte for byte but for the two cells of each participant graded.
#include "munkalap.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>

#include "eredmeny.h"
#include "fajl.h"
#include "kimenet.h"
#include "szoveg.h"
#include "tabla.h"
#include "zip.h"

namespace fs = std::filesystem;

// The file's bytes as they are (no line end changed: they go back unchanged).
bool nyers_olvas(const std::string& nev, std::string& s, std::string& hiba) {
  // Cleared first, since a stream need not set errno when it fails; a value left by an earlier
  // call would otherwise be reported as this file's reason. ENOENT stands in when nothing was set.
  errno = 0;
  std::ifstream be(nev, std::ios::binary);
  std::ostringstream o;
  // Inserting an empty buffer sets the fail bit of o, not of be. The test below asks be alone, so
  // an empty file is read as an empty string and not refused here.
  if (be) o << be.rdbuf();
  if (!be || be.bad()) {
    hiba = uzenet(szk::ert_nem_olvashato, {{"fajl", idez(nev, false)}, {"ok", ok_szoveg(errno != 0 ? errno : ENOENT)}});
    return false;
  }
  s = o.str();
  return true;
}

namespace {

// The header names Moodle writes for each column (assign's recordid, core's
// grade, assign's maxgrade, assignfeedback_comments' pluginname): English,
// Hungarian, German where known.
const std::vector<std::string> azonosito_nevek = {"Identifier", "Azonosító", "ID"};
const std::vector<std::string> pont_nevek = {"Grade", "Osztályzat", "Bewertung"};
const std::vector<std::string> maximum_nevek = {"Maximum grade", "Maximális osztályzat"};
const std::vector<std::string> visszajelzes_nevek = {"Feedback comments", "Visszajelző megjegyzések"};

// ASCII letters compared without case (Moodle's own names are compared as written otherwise).
bool egyezik(const std::string& a, const std::string& b) {
  // Only the bytes A to Z are folded, whatever the locale, so the bytes of an accented UTF-8
  // letter must match exactly: "OSZTályzat" equals "Osztályzat", "OSZTÁLYZAT" does not.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string felsorol(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& n : v) s += (s.empty() ? "" : ", ") + idez(n);
  return s;
}


// The grading lines for a participant's feedback: without the file's name
// (a path of the teacher's), as HTML lines (Moodle's comments are HTML), in UTF-8.
std::string visszajelzes(const ertekeles& e) {
  std::string sorok = ertekeles_szoveg(e);
  // Cuts through the first line feed. Without one, npos + 1 wraps to 0 and nothing is erased.
  sorok.erase(0, sorok.find('\n') + 1);
  // The last line feed goes, so that the comment does not end in an empty <br> line.
  if (!sorok.empty() && sorok.back() == '\n') sorok.pop_back();
  std::string h;
  // One pass over the source characters, so the "&" of an entity just written is not escaped
  // again. The bytes of multi-byte letters fall through to the last branch unchanged.
  for (char c : utf8_szoveg(sorok)) {
    if (c == '&') h += "&amp;";
    else if (c == '<') h += "&lt;";
    else if (c == '>') h += "&gt;";
    else if (c == '\n') h += "<br>\n";
    else h += c;
  }
  return h;
}

}  // namespace

// Splits s into rows of cells, from byte kezdet on. Each cell keeps its decoded value and its byte
// range [eleje, vege) in s, quotes included; munkalap_kitolt replaces cells by that range, so the
// offsets must stay those of the whole file. On false, hiba_sor and hiba tell where and why, and
// sorok holds only the rows finished before the fault.
bool csv_olvas(const std::string& s, std::size_t kezdet, std::vector<csv_sor>& sorok, int& hiba_sor, std::string& hiba) {
  sorok.clear();
  // Counts line feeds, those inside quoted cells too, so sorszam is the line of the file on which
  // a row starts and not the row's index.
  int sor = 1;
  std::size_t i = kezdet;
  while (i < s.size()) {
    csv_sor r;
    r.sorszam = sor;
    // One cell per turn. A comma always leads to another turn, so "a," gives two cells, the second
    // empty.
    for (;;) {
      csv_cella c;
      c.eleje = i;
      if (i < s.size() && s[i] == '"') {
        // An unclosed quote swallows the rest of the file, so the error names the line where the
        // quote opened, not the last one.
        const int kezdo = sor;
        for (++i;; ++i) {
          if (i >= s.size()) {
            hiba_sor = kezdo;
            hiba = uzenet(szk::mlap_nyitott_idezojel);
            return false;
          }
          // A doubled quote stands for one quote in the value; a single one closes the cell. So
          // "a""b" in quotes reads as a"b.
          if (s[i] == '"') {
            if (i + 1 < s.size() && s[i + 1] == '"') {
              c.ertek += '"';
              ++i;
              continue;
            }
            ++i;
            break;
          }
          if (s[i] == '\n') ++sor;
          c.ertek += s[i];
        }
        // After the closing quote only a comma, a line end or the end of the file may follow; text
        // such as "a"b is refused rather than guessed at. A carriage return counts as a line end
        // only before a line feed.
        const bool vege = i >= s.size() || s[i] == ',' || s[i] == '\n' || (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n');
        if (!vege) {
          hiba_sor = sor;
          hiba = uzenet(szk::mlap_idezojel_utan);
          return false;
        }
      } else {
        // In an unquoted cell a quote after the first character and a lone carriage return are
        // plain data.
        while (i < s.size() && s[i] != ',' && s[i] != '\n' && !(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n'))
          c.ertek += s[i++];
      }
      // One past the cell's last byte, closing quote included; an empty unquoted cell has eleje
      // equal to vege.
      c.vege = i;
      r.cellak.push_back(std::move(c));
      if (i < s.size() && s[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
    // The cell loop stops only at the end of the data, at a line feed, or at a carriage return
    // with a line feed after it, so these two steps pass exactly one line end. A line end closing
    // the file adds no row, while an empty line gives a row of one empty cell.
    if (i < s.size() && s[i] == '\r') ++i;
    if (i < s.size() && s[i] == '\n') ++i, ++sor;
    sorok.push_back(std::move(r));
  }
  return true;
}

// The reverse of csv_olvas for one cell: quotes are doubled and the whole is enclosed when needed.
// A decimal comma needs it: 12,5 unquoted would be read back as two cells.
std::string moodle_mezo(const std::string& ertek) {
  if (ertek.find_first_of(",\" \t\r\n") == std::string::npos) return ertek;
  std::string v = "\"";
  for (char c : ertek) v += c == '"' ? std::string("\"\"") : std::string(1, c);
  return v + "\"";
}

// Fills the four column indexes of o from the header row. An index is searched for only while
// negative, so o must come in unset; one already set would be kept unchecked.
bool oszlopok_keres(const csv_sor& fej, const std::vector<std::string>& sajat, const std::string& fajl,
                    munkalap_oszlopok& o, std::string& hiba) {
  struct keresett {
    int* hely;
    const std::vector<std::string>* nevek;
    szk nev;
  };
  // The order here is also the order of the names in --oszlopok: identifier, grade, maximum,
  // feedback. Names given there replace the built-in ones altogether, and sajat must be empty or
  // hold at least four, which munkalap_kitolt checks.
  std::vector<std::string> n[4];
  const std::vector<std::string>* alap[4] = {&azonosito_nevek, &pont_nevek, &maximum_nevek, &visszajelzes_nevek};
  for (int k = 0; k < 4; ++k) n[k] = sajat.empty() ? *alap[k] : std::vector<std::string>{sajat[static_cast<std::size_t>(k)]};
  const keresett mind[] = {{&o.azonosito, &n[0], szk::mlap_oszlop_azonosito},
                           {&o.pont, &n[1], szk::mlap_oszlop_pont},
                           {&o.maximum, &n[2], szk::mlap_oszlop_maximum},
                           {&o.visszajelzes, &n[3], szk::mlap_oszlop_visszajelzes}};
  for (const keresett& k : mind) {
    // The leftmost matching column wins, because the search ends once the index is set.
    for (std::size_t j = 0; j < fej.cellak.size() && *k.hely < 0; ++j)
      for (const std::string& nev : *k.nevek)
        if (egyezik(fej.cellak[j].ertek, nev)) *k.hely = static_cast<int>(j);
    if (*k.hely < 0) {
      hiba = uzenet(szk::mlap_nincs_oszlop,
                    {{"fajl", idez(fajl, false)}, {"oszlop", uzenet(k.nev)}, {"nevek", felsorol(*k.nevek)}});
      return false;
    }
  }
  return true;
}

// Scales pont out of osszes to the row's maximum, written with as many decimals and the same
// separator as the maximum. Returns false for a maximum that is no plain number, or when osszes is
// not positive; v is then left alone.
bool pontszam_szoveg(int pont, int osszes, const std::string& maximum, std::string& v) {
  // The maximum as an integer of its decimals: "100,00" is 10000 hundredths.
  long long egesz = 0;
  // -1 until a separator is seen, then the number of digits after it. A second separator, or one
  // before any digit, is refused: "1.000,00" and ",5" do not pass.
  int tizedes = -1;
  char elvalaszto = '.';
  bool jegy = false;
  for (char c : maximum) {
    if (c >= '0' && c <= '9') {
      // Tested before each further digit, so egesz stays near 10^13 at most, which leaves room in
      // 64 bits for the product with pont below.
      if (egesz > 1000000000000LL) return false;
      egesz = egesz * 10 + (c - '0');
      jegy = true;
      if (tizedes >= 0) ++tizedes;
    } else if ((c == '.' || c == ',') && tizedes < 0 && jegy) {
      tizedes = 0;
      elvalaszto = c;
    } else {
      return false;
    }
  }
  if (!jegy || osszes <= 0) return false;
  // Both "100" and "100." end up with no decimals, and the grade is then written without a
  // separator.
  if (tizedes < 0) tizedes = 0;
  // For 7 points of 9 and "100,00": (10000 * 7 * 2 + 9) / 18 = 7778 hundredths, written as 77,78.
  // Integers throughout, so no binary fraction can tip a half the wrong way.
  const long long ertek = (egesz * pont * 2 + osszes) / (2LL * osszes);  // rounded half up
  long long egy = 1;
  for (int k = 0; k < tizedes; ++k) egy *= 10;
  v = std::to_string(ertek / egy);
  if (tizedes > 0) {
    std::string t = std::to_string(ertek % egy);
    // Leading zeros restored: a remainder of 5 with two decimals is "05", without which 7,05 would
    // come out as 7,5.
    t.insert(0, static_cast<std::size_t>(tizedes) - t.size(), '0');
    v += elvalaszto + t;
  }
  return true;
}

// The participant's number in a submission's name: "Nev_1234_assignsubmission_file" gives "1234".
// Empty when the marker is absent, or when the digits before it are missing or lack a name part
// and "_" in front.
std::string beadas_azonosito(const std::string& nev) {
  const std::size_t h = nev.find("_assignsubmission_");
  if (h == std::string::npos || h == 0) return "";
  std::size_t k = h;
  while (k > 0 && nev[k - 1] >= '0' && nev[k - 1] <= '9') --k;
  if (k == h || k == 0 || nev[k - 1] != '_') return "";
  return nev.substr(k, h - k);
}

// The digits at the end, "Participant 1234" giving "1234", or empty when there are none. They are
// matched as text with beadas_azonosito's result, so leading zeros count.
std::string munkalap_azonosito(const std::string& azonosito) {
  std::size_t k = azonosito.size();
  while (k > 0 && azonosito[k - 1] >= '0' && azonosito[k - 1] <= '9') --k;
  return azonosito.substr(k);
}

// Splits the text of --feladat-opciok into words, then checks each option against the table and
// the whole for feasibility. On success ertekek holds the settings that munkalap_kitolt completes
// for each participant.
bool feladat_opciok_olvas(const std::string& ertek, std::map<std::string, std::string>& ertekek, feladat_keres& k,
                          std::string& hiba) {
  // The settings that shape an exercise, and whether each takes a value.
  static const std::pair<const char*, bool> alak[] = {
      {"--attributumok", true}, {"--reszsemak", true},    {"--fuggosegek", true}, {"--tobbertekuek", true},
      {"--vesztesegmentes", false}, {"--vesztes", false}, {"--lepesek", true},    {"--orzo", false},
      {"--nem-orzo", false},    {"--kulcsok", true},      {"--normalforma", true}, {"--nevek", true}};
  std::vector<std::string> szavak;
  std::string szo;
  // van tells an empty quoted word from no word at all: "" is a value of its own, while several
  // spaces in a row add nothing. Quotes may also open inside a word, so a"b c"d is the single word
  // ab cd.
  bool idezve = false, van = false;
  for (char c : ertek) {
    if (c == '"') {
      idezve = !idezve;
      van = true;
    } else if ((c == ' ' || c == '\t') && !idezve) {
      if (van) szavak.push_back(szo);
      szo.clear();
      van = false;
    } else {
      szo += c;
      van = true;
    }
  }
  if (idezve) {
    hiba = uzenet(szk::mlp_opciok_idezojel, {{"ertek", idez(ertek)}});
    return false;
  }
  if (van) szavak.push_back(szo);
  std::string lista;
  for (const auto& [nev, ertekkel] : alak) lista += (lista.empty() ? "" : ", ") + std::string(nev);
  ertekek.clear();
  for (std::size_t i = 0; i < szavak.size(); ++i) {
    const auto a = std::find_if(std::begin(alak), std::end(alak),
                                [&](const std::pair<const char*, bool>& p) { return szavak[i] == p.first; });
    if (a == std::end(alak)) {
      // These two get a message of their own: the exercise must differ by participant, and
      // munkalap_kitolt sets --hallgato itself from each row.
      const bool mag = szavak[i] == "--hallgato" || szavak[i] == "--mag";
      hiba = uzenet(mag ? szk::mlp_opciok_mag : szk::mlp_opciok_nem, {{"szo", idez(szavak[i])}, {"lista", lista}});
      return false;
    }
    if (a->second && i + 1 >= szavak.size()) {
      hiba = uzenet(szk::mlp_opciok_ertek, {{"szo", szavak[i]}});
      return false;
    }
    // Bound to the option's word before ++i moves on to its value. An option given twice keeps the
    // last value.
    const std::string& nev = szavak[i];
    ertekek[nev] = a->second ? szavak[++i] : "";
  }
  std::string ok;
  // Tried once here, so that impossible settings stop the run with one message instead of failing
  // for every participant.
  if (!feladat_beallitas(ertekek, k, ok) || !feladat_lehetseges(k, ok)) {
    hiba = uzenet(szk::mlp_opciok_hiba, {{"ok", ok}});
    return false;
  }
  return true;
}

// Checks the combination of settings before any file is read, and reports the first fault only.
// The order matters: ki is dereferenced only after it is known to be present. The caller must have
// --munkalap among the settings, as at() throws without it.
bool munkalap_beallitas(const std::vector<std::string>& nevek, const std::map<std::string, std::string>& beallitasok) {
  const auto ki = beallitasok.find("--ki");
  const auto zip = beallitasok.find("--visszajelzes");
  std::string hiba;
  if (ki == beallitasok.end())
    hiba = uzenet(szk::mlap_nincs_ki);
  else if (beallitasok.count("--eredmeny") != 0)
    hiba = uzenet(szk::mlap_eredmeny_is);
  else if (beallitasok.count("--feladat-opciok") != beallitasok.count("--azonosito-oszlop"))
    hiba = uzenet(szk::mlp_opciok_par);
  else if (beallitasok.count("--feladat-opciok") != 0 && nevek.size() != 1)
    hiba = uzenet(szk::mlp_opciok_hasznalat, {{"n", nevek.size()}});
  else if (beallitasok.count("--feladat-opciok") == 0 && nevek.size() != 2)
    hiba = uzenet(szk::mlap_hasznalat, {{"n", nevek.size()}});
  else if (ugyanaz_e(ki->second, beallitasok.at("--munkalap")))
    hiba = uzenet(szk::mlap_ugyanaz, {{"fajl", idez(ki->second, false)}});
  else if (zip != beallitasok.end() &&
           (ugyanaz_e(zip->second, beallitasok.at("--munkalap")) || ugyanaz_e(zip->second, ki->second)))
    hiba = uzenet(szk::mlap_zip_ugyanaz, {{"fajl", idez(zip->second, false)}});
  if (hiba.empty()) return true;
  uzen(hiba);
  return false;
}

// Grades the submissions and writes the filled worksheet. fe is the common exercise, or nullptr
// when each participant has their own; nevek then holds the submissions alone. The settings must
// have passed munkalap_beallitas. A refusal through hibas writes no file; a participant who could
// not be graded only turns the result to 1, and the worksheet is still written with that row
// unchanged.
int munkalap_kitolt(const feladat* fe, const std::vector<std::string>& kert, const szempontok& sz,
                    const std::vector<std::string>& nevek, const std::map<std::string, std::string>& beallitasok) {
  const std::string& lap = beallitasok.at("--munkalap");
  const std::string& ki_nev = beallitasok.at("--ki");
  const std::string& mappa = fe != nullptr ? nevek[1] : nevek[0];
  auto hibas = [](const std::string& h) {
    uzen(h);
    return 1;
  };
  std::string bajtok, hiba;
  if (!nyers_olvas(lap, bajtok, hiba)) return hibas(hiba);
  // A byte order mark left in place would stick to the first header name and hide that column. It
  // is skipped only for parsing and goes back with the other bytes.
  const std::size_t kezdet = bajtok.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  std::vector<csv_sor> sorok;
  int hiba_sor = 0;
  if (!csv_olvas(bajtok, kezdet, sorok, hiba_sor, hiba))
    return hibas(uzenet(szk::mlap_csv_hiba, {{"fajl", idez(lap, false)}, {"sor", hiba_sor}, {"ok", hiba}}));
  if (sorok.empty()) return hibas(uzenet(szk::mlap_ures, {{"fajl", idez(lap, false)}}));
  std::vector<std::string> sajat;
  if (const auto o = beallitasok.find("--oszlopok"); o != beallitasok.end()) {
    // getline yields no part after a final ";", so "A;B;C;" counts as three and is refused, while
    // "A;B;;D" counts as four with an empty name.
    std::string resz;
    std::istringstream be(o->second);
    while (std::getline(be, resz, ';')) sajat.push_back(resz);
    if (sajat.size() != 4) return hibas(uzenet(szk::mlap_oszlopok_ertek, {{"ertek", idez(o->second)}}));
  }
  munkalap_oszlopok osz;
  if (!oszlopok_keres(sorok[0], sajat, lap, osz, hiba)) return hibas(hiba);
  // Per-student exercises: the options once, the column of the students' identifiers.
  std::map<std::string, std::string> opciok;
  // Stays -1 with a common exercise, where it cannot affect the widest column needed below.
  int hallgato_oszlop = -1;
  const std::string* oszlopnev = nullptr;
  if (fe == nullptr) {
    // Used only to check the settings; each participant's request is built anew in the row loop.
    feladat_keres k;
    if (!feladat_opciok_olvas(beallitasok.at("--feladat-opciok"), opciok, k, hiba)) return hibas(hiba);
    oszlopnev = &beallitasok.at("--azonosito-oszlop");
    for (std::size_t j = 0; j < sorok[0].cellak.size() && hallgato_oszlop < 0; ++j)
      if (egyezik(sorok[0].cellak[j].ertek, *oszlopnev)) hallgato_oszlop = static_cast<int>(j);
    if (hallgato_oszlop < 0)
      return hibas(uzenet(szk::mlp_nincs_azonosito_oszlop, {{"fajl", idez(lap, false)}, {"oszlop", idez(*oszlopnev)}}));
  }

  // The submissions by participant: a folder of files, or files side by side;
  // in a folder or in the zip Moodle gave.
  std::map<std::string, std::vector<std::string>> beadasok;
  std::map<std::string, std::string> nevek_;  // each participant's name in the submissions' names
  std::map<std::string, const zip_fajl*> zipben;  // a file of the zip by the name it is graded by
  // zipben points into this vector, so it must be complete before the pointers are taken and must
  // not change while rows are graded.
  std::vector<zip_fajl> zipfajlok;
  int kod = 0;
  // Files of one submission: its name in the folder or the zip, its files.
  auto beadas = [&](const std::string& nev, const std::vector<std::string>& benne) {
    const std::string id = beadas_azonosito(nev);
    if (id.empty()) {
      uzen(uzenet(szk::mlap_nem_beadas, {{"nev", idez(nev, false)}, {"mappa", idez(mappa, false)}}));
      return;
    }
    // Makes the entry even when the folder is empty; such a participant is counted as having no
    // submission. Several entries of one participant add up in the same list, and more than one
    // file is refused later.
    std::vector<std::string>& fajljai = beadasok[id];
    // The name as Moodle's feedback importer reads it: the part before the
    // first "_" is the name, so the name may hold none.
    std::string nevresz = nev.substr(0, nev.find("_" + id + "_assignsubmission_"));
    std::replace(nevresz.begin(), nevresz.end(), '_', '-');
    nevek_[id] = nevresz;
    fajljai.insert(fajljai.end(), benne.begin(), benne.end());
  };
  std::error_code ec;
  const fs::file_status allapot = fs::status(fs::u8path(mappa), ec);
  if (allapot.type() == fs::file_type::not_found || ec)
    return hibas(uzenet(szk::mlap_mappa, {{"mappa", idez(mappa, false)}, {"ok", ok_szoveg(ec ? ec.value() : ENOENT)}}));
  if (fs::is_directory(allapot)) {
    fs::directory_iterator it(fs::u8path(mappa), ec);
    if (ec) return hibas(uzenet(szk::mlap_mappa, {{"mappa", idez(mappa, false)}, {"ok", ok_szoveg(ec.value())}}));
    std::vector<fs::directory_entry> bejegyzesek(it, fs::directory_iterator());
    // A directory is listed in no particular order; sorting keeps the messages the same from run
    // to run.
    std::sort(bejegyzesek.begin(), bejegyzesek.end());
    for (const fs::directory_entry& b : bejegyzesek) {
      std::vector<std::string> benne;
      if (b.is_directory(ec)) {
        // A failed step sets ec and ends the walk. Files in nested folders count as the
        // participant's too, but only regular ones.
        for (fs::recursive_directory_iterator r(b.path(), ec), v; !ec && r != v; r.increment(ec))
          if (r->is_regular_file(ec)) benne.push_back(r->path().u8string());
        std::sort(benne.begin(), benne.end());
      } else {
        benne.push_back(b.path().u8string());
      }
      beadas(b.path().filename().u8string(), benne);
    }
  } else {
    // Not a folder: Moodle's zip itself, read in memory, nothing unpacked to disk.
    std::string z, elem;
    if (!nyers_olvas(mappa, z, hiba)) return hibas(hiba);
    if (!zip_olvas(z, bemenet_korlat(), zipfajlok, elem, hiba))
      return hibas(elem.empty() ? uzenet(szk::mlp_zip_hiba, {{"fajl", idez(mappa, false)}, {"ok", hiba}})
                                : uzenet(szk::mlp_zip_elem_hiba,
                                         {{"fajl", idez(mappa, false)}, {"nev", idez(elem, false)}, {"ok", hiba}}));
    // Swapping with an empty temporary releases the archive's memory before grading starts;
    // clear() would usually keep it.
    std::string().swap(z);
    // The zip's top level as the folder's: a participant's folder, or a file.
    std::map<std::string, std::vector<std::string>> elso;
    for (const zip_fajl& zf : zipfajlok) {
      const std::string nev = mappa + ":" + zf.nev;
      // Grouped by the part before the first "/". A name without one is taken whole, as substr
      // accepts npos for the length.
      elso[zf.nev.substr(0, zf.nev.find('/'))].push_back(nev);
      zipben[nev] = &zf;
    }
    for (auto& [nev, benne] : elso) {
      std::sort(benne.begin(), benne.end());  // in the order of the folder's
      beadas(nev, benne);
    }
  }

  // The cells to change, by their place in the file.
  std::map<std::size_t, std::pair<std::size_t, std::string>> csere;
  std::vector<std::pair<std::string, std::string>> zipbe;  // the feedback files, for --visszajelzes
  // Each counted row ends in exactly one of the other three, so resztvevok = ertekelt + nincs +
  // nem; a new way out of the loop must keep this.
  int resztvevok = 0, ertekelt = 0, nincs = 0, nem = 0;
  std::map<std::string, bool> latott;
  for (std::size_t r = 1; r < sorok.size(); ++r) {
    const csv_sor& s = sorok[r];
    // A row must reach the rightmost column in use, or the indexing below would run past its
    // cells.
    const int legnagyobb = std::max({osz.azonosito, osz.pont, osz.maximum, osz.visszajelzes, hallgato_oszlop});
    if (s.cellak.size() == 1 && s.cellak[0].ertek.empty()) continue;  // an empty line
    ++resztvevok;
    if (static_cast<int>(s.cellak.size()) <= legnagyobb) {
      uzen(uzenet(szk::mlap_rovid_sor, {{"fajl", idez(lap, false)}, {"sor", s.sorszam}, {"n", s.cellak.size()},
                                         {"m", sorok[0].cellak.size()}}));
      ++nem;
      kod = 1;
      continue;
    }
    const std::string& azon = s.cellak[static_cast<std::size_t>(osz.azonosito)].ertek;
    const std::string id = munkalap_azonosito(azon);
    const auto b = id.empty() ? beadasok.end() : beadasok.find(id);
    // Handing in nothing is no error: the row stays as it was and the exit status is not touched.
    if (b == beadasok.end() || b->second.empty()) {
      ++nincs;
      continue;
    }
    // Set before grading, so a submission that fails below is not also reported as having no row.
    latott[id] = true;
    // Nothing tells which of several files is the answer, so none is graded and the row stays
    // unchanged.
    if (b->second.size() > 1) {
      std::string fajlok;
      for (const std::string& n : b->second) fajlok += (fajlok.empty() ? "" : ", ") + idez(n, false);
      uzen(uzenet(szk::mlap_tobb_fajl, {{"azonosito", idez(azon, false)}, {"n", b->second.size()}, {"fajlok", fajlok}}));
      ++nem;
      kod = 1;
      continue;
    }
    ertekeles e;
    // Found only for submissions from a zip; for a folder's file valasz_ertekel gets nullptr
    // instead of the content.
    const auto zf = zipben.find(b->second[0]);
    if (zf != zipben.end() && zf->second->tul_nagy) {
      uzen(uzenet(szk::ert_tul_nagy, {{"fajl", idez(b->second[0], false)}, {"n", zf->second->meret}}));
      ++nem;
      kod = 1;
      continue;
    }
    // The participant's own exercise, as --feladat --hallgato made it for them.
    feladat sajat_feladat;
    if (fe == nullptr) {
      const std::string& hallgato = s.cellak[static_cast<std::size_t>(hallgato_oszlop)].ertek;
      std::map<std::string, std::string> ertekek = opciok;
      ertekek["--hallgato"] = hallgato;
      feladat_keres k;
      kesz_feladat kf;
      std::string ok;
      // Compares the seeds, not the texts, so an identifier that seeds like the empty one is
      // refused as well; such participants would all be graded against one and the same exercise.
      if (hallgato_mag(hallgato) == hallgato_mag("")) {
        uzen(uzenet(szk::mlp_ures_azonosito, {{"fajl", idez(lap, false)}, {"sor", s.sorszam},
                                              {"oszlop", idez(*oszlopnev)}, {"azonosito", idez(azon, false)}}));
        ++nem;
        kod = 1;
        continue;
      }
      // Each step needs the one before: settings, feasibility, making, loading from the made text.
      // The chain stops at the first failure, whose reason is in ok.
      if (!feladat_beallitas(ertekek, k, ok) || !feladat_lehetseges(k, ok) || !feladat_keszit(k, k.mag, kf, ok) ||
          !feladat_betolt(kf.szoveg, sajat_feladat, ok)) {
        uzen(uzenet(szk::mlp_feladat_hiba, {{"azonosito", idez(azon, false)}, {"hallgato", idez(hallgato, false)},
                                            {"ok", ok}}));
        ++nem;
        kod = 1;
        continue;
      }
    }
    if (!valasz_ertekel(fe != nullptr ? *fe : sajat_feladat, b->second[0],
                        zf != zipben.end() ? &zf->second->tartalom : nullptr, kert, sz, e)) {
      uzen(e.hiba);
      ++nem;
      kod = 1;
      continue;
    }
    std::string pont;
    const std::string& maximum = s.cellak[static_cast<std::size_t>(osz.maximum)].ertek;
    // The maximum is read from the participant's own row, so an unreadable one costs that row
    // only.
    if (!pontszam_szoveg(e.pont, e.osszes, maximum, pont)) {
      uzen(uzenet(szk::mlap_rossz_maximum, {{"fajl", idez(lap, false)}, {"sor", s.sorszam}, {"ertek", idez(maximum)}}));
      ++nem;
      kod = 1;
      continue;
    }
    const csv_cella& pc = s.cellak[static_cast<std::size_t>(osz.pont)];
    const csv_cella& vc = s.cellak[static_cast<std::size_t>(osz.visszajelzes)];
    // Keyed by the cell's first byte, with the end and the new text as value. The range covers the
    // old quotes, so moodle_mezo decides afresh whether quotes are needed.
    csere[pc.eleje] = {pc.vege, moodle_mezo(pont)};
    csere[vc.eleje] = {vc.vege, moodle_mezo(visszajelzes(e))};
    // The feedback file is plain text: the same lines as in the cell, without the HTML.
    std::string sorai = ertekeles_szoveg(e);
    sorai.erase(0, sorai.find('\n') + 1);
    zipbe.emplace_back(nevek_[id] + "_" + id + "_assignfeedback_file_ertekeles.txt", utf8_szoveg(sorai));
    ++ertekelt;
  }
  // Submissions whose participant is not in the worksheet would otherwise vanish silently; empty
  // folders are passed over.
  for (const auto& [id, fajljai] : beadasok)
    if (!latott.count(id) && !fajljai.empty()) {
      uzen(uzenet(szk::mlap_nincs_sor, {{"azonosito", id}, {"fajl", idez(fajljai[0], false)}}));
      kod = 1;
    }

  std::string uj;
  uj.reserve(bajtok.size() + csere.size() * 64);
  std::size_t hol = 0;
  // The map yields the cells in file order, whatever the order of the columns, so one pass
  // suffices: copy up to the cell, put in the new text, go on from the cell's old end. An empty
  // cell has a range of no bytes, and the text is simply inserted.
  for (const auto& [eleje, v] : csere) {
    uj.append(bajtok, hol, eleje - hol);
    uj += v.second;
    hol = v.first;
  }
  // The rest of the file after the last cell changed; with nothing graded this copies the whole
  // file as it was.
  uj.append(bajtok, hol, std::string::npos);
  std::vector<std::pair<std::string, std::string_view>> irando{{ki_nev, uj}};
  // irando holds views, not copies: zip must outlive the write, hence its place outside the if,
  // and must have its final content before the view is taken.
  std::string zip;
  if (const auto v = beallitasok.find("--visszajelzes"); v != beallitasok.end()) {
    zip = zip_keszit(zipbe);
    irando.emplace_back(v->second, zip);
  }
  // The worksheet and the feedback files together or not at all.
  if (!fajlokba(irando, hiba)) return hibas(hiba);
  // Reported only after the files are written, so the summary never names a worksheet that failed
  // to be written.
  uzen(uzenet(szk::mlap_osszegzes, {{"fajl", idez(ki_nev, false)}, {"n", resztvevok}, {"k", ertekelt},
                                     {"u", nincs}, {"h", nem}}));
  return kod;
}
