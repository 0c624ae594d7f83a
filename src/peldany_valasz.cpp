// Which dependencies hold in an exercise's table: the table section of the
// exercise file, the key, and the answer's lines graded by meaning. A "no"
// is right only with a real witness: any two rows that refute the
// dependency, not only the ones the program names.
#include "peldany_valasz.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "algebra.h"
#include "fajl.h"
#include "lezaras_valasz.h"
#include "szoveg.h"
#include "tabla.h"
#include "valasz.h"

namespace {

bool szakasz_cim_e(const std::string& sor) {
  const std::size_t k = sor.find(':');
  if (k == std::string::npos || !vag(sor.substr(k + 1)).empty()) return false;
  const std::string kulcs = kulcsszo(sor.substr(0, k));
  return kulcs == "PELDANY" || kulcs == "INSTANCE";
}

teny rossz(const std::string& nev, const std::string& ok) { return {nev, 2, ok}; }

// The verdict words a line may give, as keywords (kulcsszo), the negative
// ones first: "NEM TELJESUL" starts with "NEM", "TELJESUL" does not.
struct itelet_szo {
  const char* szo;
  bool igen;
};
const itelet_szo itelet_szavak[] = {
    {"NEM TELJESUL", false}, {"DOES NOT HOLD", false}, {"DOESN'T HOLD", false}, {"NOT HOLDS", false},
    {"DOES NOT", false},     {"NEM", false},           {"NO", false},           {"HAMIS", false},
    {"FALSE", false},        {"TELJESUL", true},       {"HOLDS", true},         {"HOLD", true},
    {"IGEN", true},          {"YES", true},            {"IGAZ", true},          {"TRUE", true},
};

// The verdict at the start of s (as written) and where the rest begins; false when s starts with none.
bool itelet_olvas(const std::string& s, bool& igen, std::size_t& utana) {
  const std::string k = kulcsszo(s);
  for (const itelet_szo& i : itelet_szavak) {
    const std::size_t n = std::strlen(i.szo);
    if (k.compare(0, n, i.szo) != 0) continue;
    if (k.size() > n && std::isalpha(static_cast<unsigned char>(k[n]))) continue;
    igen = i.igen;
    // The rest in s: after as many letters, blanks and apostrophes as the word holds.
    std::size_t betuk = 0;
    for (char c : std::string(i.szo))
      if (c != ' ') ++betuk;
    std::size_t j = s.find_first_not_of(" \t");
    while (j < s.size() && betuk > 0) {
      const unsigned char c = static_cast<unsigned char>(s[j]);
      if (c == ' ' || c == '\t') {
        ++j;
        continue;
      }
      // A UTF-8 accented letter (Ü) is two bytes and one letter.
      j += (c >= 0xC0 && j + 1 < s.size()) ? 2 : 1;
      --betuk;
    }
    utana = j;
    return true;
  }
  return false;
}

// Where the missing row's part starts in s ("hianyzik:", "missing:"), or npos.
std::size_t hianyzik_hol(const std::string& s, std::size_t& szo) {
  std::string k(s);
  for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* w : {"hianyzik", "hi\xc3\xa1nyzik", "hi\xe1nyzik", "missing"})
    if (const std::size_t h = k.find(w); h != std::string::npos) {
      szo = std::strlen(w);
      return h;
    }
  return std::string::npos;
}

// The numbers written in s, in order ("(1. es 2. sor)", "2, 5", "rows 2 and 5").
std::vector<long long> szamai(const std::string& s) {
  std::vector<long long> v;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] < '0' || s[i] > '9') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    long long n = 0;
    v.push_back(j - i > 9 || !szam_olvas(std::string_view(s).substr(i, j - i), 999999999, n) ? -1 : n);
    i = j;
  }
  return v;
}

// One line of a block read: the dependency, the verdict, the rows and the missing row as written.
struct pld_sor {
  fuggoseg d;
  bool igen = false;
  std::vector<long long> sorok;
  bool hianyzo_adott = false;
  std::string hianyzo;
};

// Reads line s; "" when it is read, else why not. An MVD is written with "->>" (or "↠").
std::string sor_olvas(const std::string& s, const nevtar& nt, pld_sor& ps) {
  std::size_t k = s.find(':');
  std::size_t utana = 0;
  while (k != std::string::npos && !itelet_olvas(s.substr(k + 1), ps.igen, utana)) k = s.find(':', k + 1);
  if (k == std::string::npos) return uzenet(szk::pld_nincs_itelet, {{"x", idez(vag(s))}});
  std::string f = vag(s.substr(0, k));
  bool tobb = false;
  for (const char* ny : {"->>", "\xE2\x86\xA0"})
    if (const std::size_t h = f.find(ny); h != std::string::npos) {
      f.replace(h, std::strlen(ny), "->");
      tobb = true;
      break;
    }
  std::string ok;
  if (!fuggoseg_be(f, nt, ps.d, ok)) return ok;
  ps.d.tobb = tobb;
  std::string maradek = s.substr(k + 1 + utana);
  std::size_t szo = 0;
  if (const std::size_t h = hianyzik_hol(maradek, szo); h != std::string::npos) {
    std::string m = vag(maradek.substr(h + szo));
    if (!m.empty() && m[0] == ':') m = vag(m.substr(1));
    // The program's line closes its parenthesis after the row.
    if (vag(maradek).rfind('(', 0) == 0 && !m.empty() && m.back() == ')') m = vag(m.substr(0, m.size() - 1));
    ps.hianyzo_adott = true;
    ps.hianyzo = m;
    maradek = maradek.substr(0, h);
  }
  ps.sorok = szamai(maradek);
  return "";
}

std::string oszlop_nev(const peldany& p, int c) { return idez(p.nevek[static_cast<std::size_t>(c)]); }

// The row (from 0) of p equal to row m (codes per column), or npos.
std::size_t sora(const peldany& p, const std::vector<int>& m) {
  for (std::size_t r = 0; r < p.sorok(); ++r) {
    bool ugyanaz = true;
    for (std::size_t c = 0; c < m.size() && ugyanaz; ++c) ugyanaz = p.oszlopok[c][r] == m[c];
    if (ugyanaz) return r;
  }
  return std::string::npos;
}

// Why rows a and b (from 0) with the missing row as written do not refute
// dependency i, or "" when they do.
std::string tanu_hiba(const peldany_feladat& pf, std::size_t i, const pld_sor& ps) {
  const peldany& p = pf.p;
  const std::vector<int>& x = pf.bal[i];
  const std::vector<int>& y = pf.jobb[i];
  if (ps.sorok.size() != 2) return uzenet(szk::pld_ket_sor, {{"db", ps.sorok.size()}});
  for (long long r : ps.sorok)
    if (r < 1 || r > static_cast<long long>(p.sorok()))
      return uzenet(szk::pld_nincs_sor, {{"n", r < 0 ? std::string("?") : std::to_string(r)}, {"db", p.sorok()}});
  const std::size_t a = static_cast<std::size_t>(ps.sorok[0] - 1), b = static_cast<std::size_t>(ps.sorok[1] - 1);
  if (a == b) return uzenet(szk::pld_ugyanaz_sor, {{"n", a + 1}});
  for (int c : x)
    if (p.oszlopok[static_cast<std::size_t>(c)][a] != p.oszlopok[static_cast<std::size_t>(c)][b])
      return uzenet(szk::pld_bal_elter, {{"a", a + 1}, {"b", b + 1}, {"oszlop", oszlop_nev(p, c)}});
  if (!pf.fuggosegek[i].tobb) {
    for (int c : y)
      if (p.oszlopok[static_cast<std::size_t>(c)][a] != p.oszlopok[static_cast<std::size_t>(c)][b]) return "";
    return uzenet(szk::pld_jobb_egyezik, {{"a", a + 1}, {"b", b + 1}});
  }
  // An MVD: the row with X and Y of one and the rest of the other is missing.
  const std::size_t n = p.nevek.size();
  auto keveres = [&](std::size_t e, std::size_t m) {
    std::vector<int> sor(n);
    for (std::size_t c = 0; c < n; ++c) {
      const bool xy = std::find(x.begin(), x.end(), static_cast<int>(c)) != x.end() ||
                      std::find(y.begin(), y.end(), static_cast<int>(c)) != y.end();
      sor[c] = p.oszlopok[c][xy ? e : m];
    }
    return sor;
  };
  const std::vector<int> k1 = keveres(a, b), k2 = keveres(b, a);
  const std::size_t h1 = sora(p, k1), h2 = sora(p, k2);
  if (!ps.hianyzo_adott) {
    if (h1 == std::string::npos || h2 == std::string::npos) return "";
    return uzenet(szk::pld_megvan_mind, {{"a", a + 1}, {"b", b + 1}, {"c", h1 + 1}, {"d", h2 + 1}});
  }
  // The missing row as the program writes it: its fields as one CSV record.
  std::string fej;
  for (std::size_t c = 0; c < n; ++c) fej += (c ? "," : "") + csv_mezo(p.nevek[c]);
  csv_tabla t;
  std::string hiba;
  if (!csv_olvas(fej + "\n" + ps.hianyzo + "\n", "", t, hiba) || t.sorok.size() != 1)
    return uzenet(szk::pld_hianyzo_alak, {{"x", idez(ps.hianyzo)}, {"db", n}});
  auto egyezik = [&](const std::vector<int>& k) {
    for (std::size_t c = 0; c < n; ++c)
      if (t.sorok[0][c] != p.szotar[c][static_cast<std::size_t>(k[c])]) return false;
    return true;
  };
  const bool e1 = egyezik(k1), e2 = egyezik(k2);
  if (!e1 && !e2) return uzenet(szk::pld_hianyzo_nem_kever, {{"x", idez(ps.hianyzo)}, {"a", a + 1}, {"b", b + 1}});
  const std::size_t h = e1 ? h1 : h2;
  if (h != std::string::npos) return uzenet(szk::pld_hianyzo_megvan, {{"x", idez(ps.hianyzo)}, {"n", h + 1}});
  return "";
}

// Dependency i's verdict for a line that names it.
teny itel(const peldany_feladat& pf, std::size_t i, const std::string& nev, const pld_sor& ps, long sor) {
  const teljesules& e = pf.eredmenyek[i];
  auto hiba = [&](const std::string& mi) { return rossz(nev, uzenet(szk::pld_sorban, {{"sor", sor}, {"mi", mi}})); };
  if (ps.igen) {
    if (e.teljesul) return {nev, 1, ""};
    return hiba(uzenet(szk::pld_nem_teljesul, {{"a", e.sor1 + 1}, {"b", e.sor2 + 1}}));
  }
  if (e.teljesul) return hiba(uzenet(pf.fuggosegek[i].tobb ? szk::pld_teljesul_tobb : szk::pld_teljesul));
  if (const std::string h = tanu_hiba(pf, i, ps); !h.empty()) return hiba(h);
  return {nev, 1, ""};
}

std::string teny_nev(const fuggoseg& d) { return "PELDANY " + fuggoseg_szoveg(d); }

}  // namespace

bool peldany_szakasz(std::string_view maradt, std::size_t& kezdet, long& sor) {
  for (std::size_t i = 0; i < maradt.size();) {
    std::size_t vege = maradt.find('\n', i);
    if (vege == std::string_view::npos) vege = maradt.size();
    const std::string s(maradt.substr(i, vege - i));
    if (!vag(s).empty()) {
      if (!szakasz_cim_e(s)) return false;
      kezdet = std::min(vege + 1, maradt.size());
      ++sor;
      return true;
    }
    ++sor;
    i = vege + 1;
  }
  return false;
}

bool szakasz_van_e(const std::string& bajtok) {
  for (std::size_t i = 0; i < bajtok.size();) {
    std::size_t vege = bajtok.find('\n', i);
    if (vege == std::string::npos) vege = bajtok.size();
    if (szakasz_cim_e(bajtok.substr(i, vege - i))) return true;
    i = vege + 1;
  }
  return false;
}

bool szakasz_olvas(csv_tabla& t, std::string& hiba) {
  hiba.clear();
  const std::string_view maradt = f_maradek();
  const std::size_t olvasva = tartalom.size() - maradt.size();
  long sor = static_cast<long>(std::count(tartalom.begin(), tartalom.begin() + static_cast<std::ptrdiff_t>(olvasva), '\n')) + 1;
  std::size_t kezdet = 0;
  if (!peldany_szakasz(maradt, kezdet, sor)) return false;
  return csv_olvas(std::string(maradt.substr(kezdet)), input, t, hiba, sor);
}

bool peldany_feladat_betolt(const std::vector<fuggoseg>& mind, std::shared_ptr<const peldany_feladat>& pf,
                            std::string& hiba) {
  csv_tabla t;
  if (!szakasz_olvas(t, hiba)) return hiba.empty();
  auto uj = std::make_shared<peldany_feladat>();
  uj->p = kodol(t);
  uj->fuggosegek = mind;
  const peldany& p = uj->p;
  std::vector<int> oszlopa(fejlec.size(), -1);
  for (std::size_t c = 1; c < fejlec.size(); ++c) {
    const auto it = std::find(p.nevek.begin(), p.nevek.end(), fejlec[c]);
    if (it != p.nevek.end()) oszlopa[c] = static_cast<int>(it - p.nevek.begin());
  }
  for (const fuggoseg& d : mind) {
    std::vector<int> oldalak[2];
    for (int o = 0; o < 2; ++o)
      for (int c : o == 0 ? d.bal : d.jobb) {
        const int t_oszlop = oszlopa[static_cast<std::size_t>(c)];
        if (t_oszlop < 0) {
          hiba = uzenet(szk::pld_nem_oszlop, {{"fajl", idez(input, false)}, {"fuggoseg", fuggoseg_szoveg(d)},
                                              {"nev", idez(fejlec[static_cast<std::size_t>(c)])}});
          return false;
        }
        oldalak[o].push_back(t_oszlop);
      }
    uj->eredmenyek.push_back(teljesul(p, oldalak[0], oldalak[1], d.tobb));
    uj->bal.push_back(std::move(oldalak[0]));
    uj->jobb.push_back(std::move(oldalak[1]));
  }
  pf = std::move(uj);
  return true;
}

std::string peldany_sor(const peldany_feladat& pf, std::size_t i) {
  const fuggoseg& d = pf.fuggosegek[i];
  const teljesules& e = pf.eredmenyek[i];
  const std::string szoveg = fuggoseg_szoveg(d);
  if (e.teljesul) return uzenet(szk::peldany_teljesul, {{"fuggoseg", szoveg}});
  if (!d.tobb) return uzenet(szk::peldany_nem, {{"fuggoseg", szoveg}, {"elso", e.sor1 + 1}, {"masik", e.sor2 + 1}});
  std::string sor;
  for (std::size_t c = 0; c < e.hianyzo.size(); ++c)
    sor += (c ? "," : "") + csv_mezo(pf.p.szotar[c][static_cast<std::size_t>(e.hianyzo[c])]);
  return uzenet(szk::peldany_nem_tobb, {{"fuggoseg", szoveg}, {"elso", e.sor1 + 1}, {"masik", e.sor2 + 1}, {"sor", sor}});
}

std::string peldany_megoldas(const peldany_feladat& pf) {
  std::string s = uzenet(szk::pld_blokk_cim) + "\n" + uzenet(szk::peldany_jelentes) + "\n";
  for (std::size_t i = 0; i < pf.fuggosegek.size(); ++i) s += peldany_sor(pf, i) + "\n";
  return s;
}

std::vector<teny> peldany_tenyek(const feladat& fe, const std::vector<lepes_blokk>& blokkok) {
  const peldany_feladat& pf = *fe.pld;
  const std::size_t n = pf.fuggosegek.size();
  std::vector<teny> tenyek(n), tobbi;
  std::vector<long> hol(n, 0);
  for (std::size_t i = 0; i < n; ++i) tenyek[i] = {teny_nev(pf.fuggosegek[i]), 0, ""};
  for (const lepes_blokk& b : blokkok) {
    if (b.fajta != blokkfajta::peldany) continue;
    for (std::size_t j = 0; j < b.sorok.size(); ++j) {
      const std::string& s = b.sorok[j];
      const long sor = b.sorszamok[j];
      // The line that says what "holds" means, as --peldany prints it, is passed over.
      bool igen = false;
      std::size_t utana = 0;
      if (const std::size_t k = s.find(':'); k != std::string::npos && itelet_olvas(s.substr(0, k), igen, utana) &&
                                            vag(s.substr(0, k)).size() <= utana)
        continue;
      pld_sor ps;
      if (const std::string ok = sor_olvas(s, fe.nevek, ps); !ok.empty()) {
        // Named by what stands before the verdict, as a dependency is.
        tobbi.push_back(rossz("PELDANY " + vag(s.substr(0, s.find(':'))), uzenet(szk::pld_sorban, {{"sor", sor}, {"mi", ok}})));
        continue;
      }
      std::size_t talalt = n;
      for (std::size_t i = 0; i < n && talalt == n; ++i) {
        const fuggoseg& d = pf.fuggosegek[i];
        if (d.tobb == ps.d.tobb && kulonbozo(d.bal) == ps.d.bal && kulonbozo(d.jobb) == ps.d.jobb) talalt = i;
      }
      if (talalt == n) {
        tobbi.push_back(rossz(teny_nev(ps.d),
                              uzenet(szk::pld_sorban, {{"sor", sor}, {"mi", uzenet(szk::pld_nem_fuggosege)}})));
        continue;
      }
      // A dependency the exercise lists twice is answered by one line for both.
      for (std::size_t i = talalt; i < n; ++i) {
        const fuggoseg& d = pf.fuggosegek[i];
        if (d.tobb != ps.d.tobb || kulonbozo(d.bal) != ps.d.bal || kulonbozo(d.jobb) != ps.d.jobb) continue;
        if (hol[i] != 0) {
          tenyek[i] = rossz(tenyek[i].nev, uzenet(szk::pld_ketszer, {{"elso", hol[i]}, {"masik", sor}}));
          continue;
        }
        hol[i] = sor;
        tenyek[i] = itel(pf, i, tenyek[i].nev, ps, sor);
      }
    }
  }
  tenyek.insert(tenyek.end(), tobbi.begin(), tobbi.end());
  return tenyek;
}

teny peldany_teny(const feladat&, const lepes_blokk& b) {
  return rossz("PELDANY", uzenet(szk::pld_nincs_tabla, {{"sor", b.sor}}));
}
