// The lossless-join test by the tableau method (the chase). Every data row of the
// tableau stands for one sub-schema: "0" marks an attribute the row is known to
// agree on with the tuple being joined, a row number marks an unknown value. Each
// functional dependency X->Y equates the Y symbols of rows that agree on X. The
// decomposition is lossless exactly when some row becomes all "0".
#include "tabla.h"

namespace {

// A name as a student can read it in a message: quoted, with control bytes
// (a NUL from a trailing comma, a tab) spelled out.
std::string idez(const std::string& s) {
  static const char hex[] = "0123456789ABCDEF";
  std::string q = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      q += '\\';
      q += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      q += "\\x";
      q += hex[c >> 4];
      q += hex[c & 15];
    } else {
      q += static_cast<char>(c);
    }
  }
  return q + "\"";
}

std::string fajlsor(long sorszam) {
  return "a(z) " + input + " fajl " + std::to_string(sorszam) + ". soraban ";
}

void listaz(const fuggoseg& d) {
  for (int c : d.bal) ki(std::to_string(c) + "; ");
  ki(" => ");
  for (int c : d.jobb) ki(std::to_string(c) + "; ");
  ki("\n");
}

// Reads the dependency section from f and lists each dependency. An unusable
// section leaves one message line per fault in hiba.
void beolvas(std::vector<fuggoseg>& fuggosegek, std::string& hiba) {
  ki("Fuggosegek (oszlopindexekkel szemleltetve) \n");
  // The schema lines and the empty line after them come first in the file.
  long sorszam = xmax;
  std::vector<std::string> bal, jobb;
  while (!f.eof() && !f.fail()) {
    if (!std::getline(f, str) || str.empty()) break;
    ++sorszam;
    if (!elemez(str, bal, jobb)) {
      hiba = fajlsor(sorszam) + "nincs \"->\" nyil: " + idez(str) +
             ". Egy fuggoseg alakja: bal oldal->jobb oldal, peldaul A,B->C\n";
      return;
    }
    fuggoseg d;
    for (auto* oldal : {&bal, &jobb}) {
      for (const std::string& nev : *oldal) {
        int c = keres(nev);
        if (c < 0)
          hiba += fajlsor(sorszam) + "a(z) " + idez(nev) +
                  " nev nem attributum: egyik semasorban sem szerepel pontosan igy\n";
        (oldal == &bal ? d.bal : d.jobb).push_back(c);
      }
    }
    listaz(d);
    fuggosegek.push_back(std::move(d));
  }
  ki("\n");
}

bool egyezik(int r, int s, const std::vector<int>& oszlopok) {
  for (int c : oszlopok)
    if (tabla[r][c] != tabla[s][c]) return false;
  return true;
}

// Applies X->Y once: groups the rows that agree on X (all groups from the
// tableau as it stands before the step), then in each group replaces every
// symbol of a Y column by the group's least one, throughout the column.
bool alkalmaz(const fuggoseg& d) {
  const int n = xmax - 1;
  std::vector<char> csoportban(xmax, 0);
  std::vector<std::vector<int>> csoportok;
  for (int r = 1; r <= n; ++r) {
    if (csoportban[r]) continue;
    std::vector<int> cs{r};
    for (int s = r + 1; s <= n; ++s)
      if (!csoportban[s] && egyezik(r, s, d.bal)) {
        cs.push_back(s);
        csoportban[s] = 1;
      }
    if (cs.size() > 1) csoportok.push_back(std::move(cs));
  }

  bool valtozott = false;
  for (const auto& cs : csoportok) {
    for (int c : d.jobb) {
      // Byte-wise order: "0" is the least, and "10" comes before "2".
      std::string m = tabla[cs[0]][c];
      for (int r : cs)
        if (tabla[r][c] < m) m = tabla[r][c];
      for (int r : cs) {
        const std::string s = tabla[r][c];
        if (s == m) continue;
        for (int q = 1; q <= n; ++q)
          if (tabla[q][c] == s) tabla[q][c] = m;
        valtozott = true;
      }
    }
  }
  return valtozott;
}

bool vegig_nulla_e() {
  for (int r = 1; r < xmax; ++r) {
    bool mind = true;
    for (int c = 1; c < ymax && mind; ++c) mind = tabla[r][c] == "0";
    if (mind) return true;
  }
  return false;
}

}  // namespace

bool elemez(const std::string& sor, std::vector<std::string>& bal,
            std::vector<std::string>& jobb) {
  bal.clear();
  jobb.clear();
  // The left side ends at "->"; a character is only known to belong to a name
  // once the next one is seen, so the walk looks one character back.
  std::string nev;
  std::size_t jobb_eleje = 0;
  for (std::size_t i = 1; i < sor.size(); ++i) {
    char c = sor[i - 1], d = sor[i];
    if (c == ',') {
      bal.push_back(std::move(nev));
      nev.clear();
    } else if (c == '-' && d == '>') {
      bal.push_back(std::move(nev));
      jobb_eleje = i + 1;
      break;
    } else {
      nev += c;
    }
  }
  if (jobb_eleje == 0) return false;

  // On the right, the character after a comma always starts the next name, even a
  // comma; one past the end of the line it is the string's terminating NUL.
  nev.clear();
  for (std::size_t i = jobb_eleje; i < sor.size(); ++i) {
    if (sor[i] == ',') {
      jobb.push_back(std::move(nev));
      nev.clear();
      ++i;
    }
    nev += sor.c_str()[i];
  }
  jobb.push_back(std::move(nev));
  return true;
}

bool veszt_e(std::string& hiba) {
  std::vector<fuggoseg> fuggosegek;
  beolvas(fuggosegek, hiba);
  if (!hiba.empty()) return false;

  long lepes = 0;  // numbers every application, across passes
  for (;;) {
    bool valtozott = false;
    for (const fuggoseg& d : fuggosegek) {
      if (alkalmaz(d)) valtozott = true;
      ki(std::to_string(lepes) + ". LEPES UTAN : \n");
      kiir();
      ki("\n");
      ki_lepes_vege();
      ++lepes;
    }
    // Only a whole pass ends the test, even if a row became all "0" midway.
    if (vegig_nulla_e()) return true;
    if (!valtozott) return false;
  }
}
