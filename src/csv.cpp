// The CSV reader of --peldany: one pass over the bytes, a field at a time.
#include "csv.h"

#include <map>

#include "fajl.h"
#include "kodolas.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

// A tab is no blank when it separates fields: skipping it would swallow empty fields, and the
// columns after them would shift.
bool ures_e(char c, char elvalaszto) { return c == ' ' || (c == '\t' && elvalaszto != '\t'); }

// The separator the header line uses most often outside quotes.
char elvalaszto_keres(const std::string& s, std::size_t i) {
  std::size_t db[3] = {0, 0, 0};
  const char jelek[3] = {',', ';', '\t'};
  bool idezetben = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') idezetben = !idezetben;  // "" inside quotes toggles twice
    if (idezetben) continue;
    // Reached only outside quotes, so a quoted column name may itself contain a line feed without
    // ending the count.
    if (c == '\n') break;
    for (int k = 0; k < 3; ++k)
      if (c == jelek[k]) ++db[k];
  }
  int legtobb = 0;
  // Strictly greater, so a tie goes to the earlier entry of jelek. A header with a single column
  // has no separator at all and gets the comma.
  for (int k = 1; k < 3; ++k)
    if (db[k] > db[legtobb]) legtobb = k;
  return jelek[legtobb];
}

std::string jel_szoveg(char c) { return c == '\t' ? "TAB" : std::string(1, c); }

}  // namespace

// Lines must end in a bare LF here: a CR would stay in an unquoted last field and be refused after
// a closing quote. On false, t may already hold part of the table.
bool csv_olvas(const std::string& s, const std::string& fajl, csv_tabla& t, std::string& hiba, long elso_sor) {
  t = csv_tabla();
  const std::string nev = idez(fajl, false);
  if (s.compare(0, 2, "\xFF\xFE") == 0 || s.compare(0, 2, "\xFE\xFF") == 0) {
    hiba = uzenet(szk::csv_utf16, {{"fajl", nev}});
    return false;
  }
  std::size_t i = s.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  const char el = elvalaszto_keres(s, i);
  t.elvalaszto = el;
  long sor = elso_sor;
  std::vector<std::string> rekord;
  bool fejlecben = true;
  while (i < s.size()) {
    // An empty line holds no record.
    if (s[i] == '\n') {
      ++i;
      ++sor;
      continue;
    }
    // Quoted fields can move sor on, so messages and sorszamok use the line where the record
    // began.
    const long kezdet = sor;
    rekord.clear();
    for (;;) {  // one field per turn
      std::string mezo;
      std::size_t j = i;
      while (j < s.size() && ures_e(s[j], el)) ++j;
      // A quote opens a quoted field only as the first character after blanks; later in an
      // unquoted field it is ordinary text.
      if (j < s.size() && s[j] == '"') {
        const long nyito = sor;
        ++j;
        for (;;) {
          if (j >= s.size()) {
            hiba = uzenet(szk::csv_nyitott_idezojel, {{"fajl", nev}, {"sor", nyito}});
            return false;
          }
          if (s[j] == '"') {
            // A doubled quote stands for one: "a ""b""" is read as a "b".
            if (j + 1 < s.size() && s[j + 1] == '"') {
              mezo += '"';
              j += 2;
              continue;
            }
            ++j;
            break;
          }
          if (s[j] == '\n') ++sor;
          mezo += s[j++];
        }
        while (j < s.size() && ures_e(s[j], el)) ++j;
        if (j < s.size() && s[j] != el && s[j] != '\n') {
          hiba = uzenet(szk::csv_zaras_utan, {{"fajl", nev}, {"sor", sor}, {"mezo", rekord.size() + 1},
                                             {"jel", jel_szoveg(el)}});
          return false;
        }
      } else {
        while (j < s.size() && s[j] != el && s[j] != '\n') mezo += s[j++];
        while (!mezo.empty() && ures_e(mezo.back(), el)) mezo.pop_back();
      }
      rekord.push_back(std::move(mezo));
      i = j;
      // A separator always promises another field, so the line "1," gives two, the second empty,
      // even at the end of the text.
      if (i < s.size() && s[i] == el) {
        ++i;
        continue;
      }
      break;  // at a line end or the end of the text
    }
    if (i < s.size()) {  // the LF that ended the record
      ++i;
      ++sor;
    }
    if (fejlecben) {
      // Each name with its first index, counted from 0; the messages add 1. Names are compared
      // byte by byte, after the trimming of unquoted ones.
      std::map<std::string, std::size_t> volt;
      for (std::size_t k = 0; k < rekord.size(); ++k) {
        if (rekord[k].empty()) {
          hiba = uzenet(szk::csv_ures_nev, {{"fajl", nev}, {"sor", kezdet}, {"oszlop", k + 1}});
          return false;
        }
        auto [it, uj] = volt.emplace(rekord[k], k);
        if (!uj) {
          hiba = uzenet(szk::csv_ketszer, {{"fajl", nev}, {"sor", kezdet}, {"nev", idez(rekord[k])},
                                          {"elso", it->second + 1}, {"oszlop", k + 1}});
          return false;
        }
      }
      t.nevek = rekord;
      fejlecben = false;
      continue;
    }
    // A line of spaces only arrives here as one empty field: a row in a table of one column,
    // refused in a wider one.
    if (rekord.size() != t.nevek.size()) {
      hiba = uzenet(szk::csv_mezoszam, {{"fajl", nev}, {"sor", kezdet}, {"db", rekord.size()},
                                        {"fejlec", t.nevek.size()}, {"jel", jel_szoveg(el)}});
      return false;
    }
    t.sorok.push_back(rekord);
    t.sorszamok.push_back(kezdet);
  }
  // Still waiting for a header means the text held nothing but empty lines.
  if (fejlecben) {
    hiba = uzenet(szk::csv_ures, {{"fajl", nev}});
    return false;
  }
  if (t.sorok.empty()) {
    hiba = uzenet(szk::csv_nincs_sor, {{"fajl", nev}});
    return false;
  }
  return true;
}

// Borrows the globals input and tartalom. Only input gets its old value back; after a successful
// read tartalom is left empty, so its earlier contents are gone.
bool csv_betolt(const std::string& fajl, const std::vector<std::string>& nevek, csv_tabla& t, std::string& hiba) {
  // The input's reader, pointed at the table for the time of one read.
  const std::string volt = input;
  input = fajl;
  const bool jo = bemenet_olvas(hiba);
  // Restored before the result is tested, so a failed read leaves input unchanged too.
  input = volt;
  if (!jo) return false;
  std::string bajtok = std::move(tartalom);
  // A moved-from string has an unspecified value, hence the clear before f_beallit receives it.
  tartalom.clear();
  f_beallit(tartalom);
  // UTF-16 text skips the fitting to nevek and goes straight to csv_olvas, which refuses it with
  // its own message.
  if (!nevek.empty() && bajtok.compare(0, 2, "\xFF\xFE") != 0 && bajtok.compare(0, 2, "\xFE\xFF") != 0) {
    std::string figyelem;
    if (!kodolas_illeszt(bajtok, nevek, fajl, figyelem, hiba)) return false;
    if (!figyelem.empty()) uzen(uzenet(szk::csv_kodolas, {{"fajl", idez(fajl, false)}}));
  }
  return csv_olvas(bajtok, fajl, t, hiba);
}

// Quotes whatever csv_olvas would otherwise alter or split: blanks at either end, which it trims,
// and all three separators it may choose, not just the comma. An empty field needs no quotes,
// since it reads back as empty.
std::string csv_mezo(const std::string& s) {
  bool idezni = s.empty() ? false : (s.front() == ' ' || s.back() == ' ' || s.front() == '\t' || s.back() == '\t');
  for (char c : s)
    if (c == ',' || c == '"' || c == '\n' || c == '\r' || c == ';' || c == '\t') idezni = true;
  if (!idezni) return s;
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}
