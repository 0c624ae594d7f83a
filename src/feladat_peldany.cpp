// Exercises on a table of data (--feladat --fajta peldany): a table of 5 to
// 12 rows over the exercise's attributes in which some of its functional
// dependencies hold and the others are refuted, each by two rows of the
// table. Drawn from the seed by the exercises' generator (the seed rule of
// doc/feladat.md); the key and the facts are the grader's (peldany_valasz.h).
#include "feladat_peldany.h"

#include <algorithm>

#include "ellenoriz.h"
#include "peldany_valasz.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

constexpr int min_sor = 5, max_sor = 12;

std::string nev(int c) { return std::string(1, static_cast<char>('A' + c)); }

// One exercise drawn: the input file with its table, or "" when this drawing
// does not give a mix of dependencies that hold and that are refuted.
std::string huz(const feladat_keres& k, sorsolo& so) {
  const int n = k.attributumok;
  auto also = [&](int m) { return so.also(m); };
  // The dependencies: X of one or two attributes, one attribute A outside X.
  std::vector<std::pair<std::vector<int>, int>> fd;
  for (int i = 0; i < k.fuggosegek; ++i) {
    std::vector<int> bal = {also(n)};
    if (n > 2 && also(2) == 1) {
      int b = also(n - 1);
      if (b >= bal[0]) ++b;
      bal.push_back(b);
    }
    std::sort(bal.begin(), bal.end());
    int a = also(n - static_cast<int>(bal.size()));
    for (int b : bal)
      if (a >= b) ++a;
    const auto uj = std::make_pair(bal, a);
    if (std::find(fd.begin(), fd.end(), uj) != fd.end()) return "";
    fd.push_back(uj);
  }
  // Which ones are to hold: a mix, at least one of each.
  std::vector<bool> tart(fd.size());
  for (std::size_t i = 0; i < fd.size(); ++i) tart[i] = also(2) == 1;
  if (std::count(tart.begin(), tart.end(), true) == 0 || std::count(tart.begin(), tart.end(), false) == 0) return "";
  // The rows: small domains, so that rows agree often; then each dependency
  // that is to hold is made to, by giving a row the A of the first row with its X.
  const int sorok = min_sor + also(max_sor - min_sor + 1);
  std::vector<std::vector<int>> t(static_cast<std::size_t>(sorok), std::vector<int>(static_cast<std::size_t>(n)));
  for (auto& sor : t)
    for (int& v : sor) v = 1 + also(3);
  for (int kor = 0; kor < 20; ++kor) {
    bool valtozott = false;
    for (std::size_t i = 0; i < fd.size(); ++i) {
      if (!tart[i]) continue;
      for (std::size_t r = 1; r < t.size(); ++r)
        for (std::size_t s = 0; s < r; ++s) {
          bool egyezik = true;
          for (int c : fd[i].first) egyezik = egyezik && t[r][static_cast<std::size_t>(c)] == t[s][static_cast<std::size_t>(c)];
          const std::size_t a = static_cast<std::size_t>(fd[i].second);
          if (egyezik && t[r][a] != t[s][a]) {
            t[r][a] = t[s][a];
            valtozott = true;
          }
        }
    }
    if (!valtozott) break;
  }
  std::string s;
  for (int c = 0; c < n; ++c) s += (c ? "," : "") + nev(c);
  s += "\n\n";
  for (const auto& [bal, a] : fd) {
    for (std::size_t j = 0; j < bal.size(); ++j) s += (j ? "," : "") + nev(bal[j]);
    s += "->" + nev(a) + "\n";
  }
  s += "\n" + uzenet(nyelve == nyelv::angol ? nyelv::angol : nyelv::konzol, szk::pld_blokk_cim) + "\n";
  for (int c = 0; c < n; ++c) s += (c ? "," : "") + nev(c);
  s += "\n";
  for (const auto& sor : t) {
    for (int c = 0; c < n; ++c) {
      const char b = static_cast<char>('a' + c);
      s += (c ? "," : "") + std::string(1, b) + std::to_string(sor[static_cast<std::size_t>(c)]);
    }
    s += "\n";
  }
  // Kept only when the table does what was drawn: the grader decides it.
  feladat fe;
  std::string hiba;
  if (!feladat_betolt(s, fe, hiba) || !fe.pld) return "";
  for (std::size_t i = 0; i < fd.size(); ++i)
    if (fe.pld->eredmenyek[i].teljesul != tart[i]) return "";
  return s;
}

}  // namespace

bool peldany_feladat_keszit(const feladat_keres& k, std::uint64_t mag, std::string& szoveg, std::string& megoldas,
                            std::string& hiba) {
  if (k.fuggosegek < 2) {
    hiba = uzenet(szk::pld_fel_keves, {{"db", k.fuggosegek}});
    return false;
  }
  sorsolo so{mag};
  for (int p = 0; p < probalkozasok; ++p) {
    szoveg = huz(k, so);
    if (szoveg.empty()) continue;
    feladat fe;
    if (!feladat_betolt(szoveg, fe, hiba)) return false;
    megoldas = peldany_megoldas(*fe.pld);
    alaphelyzet();
    return true;
  }
  alaphelyzet();
  hiba = uzenet(szk::pld_fel_nincs, {{"db", probalkozasok}});
  return false;
}

namespace {

// Moodle shows its texts as they stand: Hungarian with accents, or English.
std::string msz(szk kulcs, std::initializer_list<ertek> e = {}) {
  return uzenet(nyelve == nyelv::angol ? nyelv::angol : nyelv::magyar, kulcs, e);
}

// A cloze answer's text: its own } # ~ / " \\ escaped.
std::string cloze(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '}' || c == '#' || c == '~' || c == '/' || c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r;
}

// One question: the table as an HTML table, a yes/no per dependency with the
// rows that refute it (or that none do) as the choice's feedback.
std::string kerdes(int sorszam, std::uint64_t mag, const peldany_feladat& pf) {
  const peldany& p = pf.p;
  std::string q = "<p>" + msz(szk::pld_moodle_bevezeto) + "</p>\n<table border=\"1\">\n<tr><th></th>";
  for (const std::string& n : p.nevek) q += "<th>" + html(n) + "</th>";
  q += "</tr>\n";
  for (std::size_t r = 0; r < p.sorok(); ++r) {
    q += "<tr><th>" + std::to_string(r + 1) + "</th>";
    for (std::size_t c = 0; c < p.nevek.size(); ++c)
      q += "<td>" + html(p.szotar[c][static_cast<std::size_t>(p.oszlopok[c][r])]) + "</td>";
    q += "</tr>\n";
  }
  q += "</table>\n<ul>\n";
  const std::string igen = cloze(msz(szk::moodle_igen)), nem = cloze(msz(szk::moodle_nem));
  for (std::size_t i = 0; i < pf.fuggosegek.size(); ++i) {
    const teljesules& e = pf.eredmenyek[i];
    const std::string miert = cloze(e.teljesul ? msz(szk::pld_teljesul)
                                               : msz(szk::pld_nem_teljesul, {{"a", e.sor1 + 1}, {"b", e.sor2 + 1}}));
    q += "<li>" + html(fuggoseg_szoveg(pf.fuggosegek[i])) + ": {1:MULTICHOICE:" + (e.teljesul ? "=" : "") + igen +
         "#" + miert + "~" + (e.teljesul ? "" : "=") + nem + "#" + miert + "}</li>\n";
  }
  q += "</ul>";
  std::string x = "  <question type=\"cloze\">\n";
  x += "    <name>\n      <text>veszt --fajta peldany " + std::to_string(sorszam) + " (--mag " + std::to_string(mag) +
       ")</text>\n    </name>\n";
  x += "    <questiontext format=\"html\">\n      <text><![CDATA[" + q + "]]></text>\n    </questiontext>\n";
  x += "    <generalfeedback format=\"html\">\n      <text><![CDATA[<p>" + html(msz(szk::peldany_jelentes)) +
       "</p>\n<pre>" + html(peldany_megoldas(pf)) + "</pre>]]></text>\n    </generalfeedback>\n";
  x += "    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n  </question>\n";
  return x;
}

}  // namespace

bool peldany_moodle(const feladat_keres& k, std::string& xml, std::string& hiba) {
  std::string kerdesek;
  std::vector<std::string> volt;
  std::uint64_t mag = k.mag;
  // Seeds in a row; an exercise met before is left out, a bounded number of times.
  for (int db = 0, kihagyott = 0; db < k.moodle; ++mag) {
    std::string szoveg, megoldas;
    if (!peldany_feladat_keszit(k, mag, szoveg, megoldas, hiba)) return false;
    if (std::find(volt.begin(), volt.end(), szoveg) != volt.end()) {
      if (++kihagyott > k.moodle + 100) {
        hiba = uzenet(szk::pld_fel_keves_valtozat, {{"db", db}, {"k", k.moodle}});
        return false;
      }
      continue;
    }
    volt.push_back(szoveg);
    feladat fe;
    if (!feladat_betolt(szoveg, fe, hiba)) return false;
    kerdesek += kerdes(++db, mag, *fe.pld);
    alaphelyzet();
  }
  xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  xml += "  <question type=\"category\">\n    <category>\n      <text>$course$/veszt --fajta peldany --attributumok " +
         std::to_string(k.attributumok) + " --fuggosegek " + std::to_string(k.fuggosegek) + " (--mag " +
         std::to_string(k.mag) + "-" + std::to_string(mag - 1) + ")</text>\n    </category>\n  </question>\n";
  xml += kerdesek + "</quiz>\n";
  return true;
}
