// Input and report files. The input is read once, so that the verdict and the
// copy in the report come from the same bytes even if the file changes meanwhile.
#include "fajl.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tabla.h"

namespace fs = std::filesystem;

namespace {

std::string ok(int hibakod) {
  switch (hibakod) {
    case ENOENT: return "nincs ilyen fajl vagy mappa";
    case EACCES: return "nincs hozza jogosultsag";
    case EISDIR: return "ez egy mappa, nem fajl";
    case ENOSPC: return "megtelt a lemez";
    default: return std::strerror(hibakod);
  }
}

bool ugyanaz_e(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ec;
  return fs::equivalent(fs::path(a), fs::path(b), ec);
}

}  // namespace

void cr_elhagy(std::string& s) {
  std::size_t ide = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) s[ide++] = s[i];
  s.resize(ide);
}

bool betolt(std::string& hiba) {
  const std::string fajl = "a(z) " + input + " inputfajl nem olvashato: ";
  std::error_code ec;
  if (fs::is_directory(fs::path(input), ec)) {
    hiba = fajl + ok(EISDIR);
    return false;
  }
  errno = 0;
  std::ifstream be(fs::path(input), std::ios::binary);
  if (!be) {
    hiba = fajl + ok(errno != 0 ? errno : ENOENT);
    return false;
  }
  std::string s;
  char darab[1 << 16];
  while (be.read(darab, sizeof darab) || be.gcount() > 0) s.append(darab, be.gcount());
  if (be.bad()) {
    hiba = fajl + ok(errno != 0 ? errno : EIO);
    return false;
  }
  if (ugyanaz_e(input, output)) {
    hiba = "a(z) " + output + " outputfajl maga az inputfajl; a jelentes felulirna. " +
           "Adjon meg mas nevet az outputfajlnak!";
    return false;
  }
  cr_elhagy(s);
  tartalom = std::move(s);
  f.str(tartalom);
  f.clear();
  return true;
}

std::string jelentes_szoveg(bool vesztesegmentes) {
  // The copy writes every line followed by an LF, and a final LF is followed by
  // an empty line of its own: the copy is the input plus one LF.
  return tartalom + "\n\n" + (vesztesegmentes ? "" : "nem ") + "vesztes\xE9" "gmentes";
}

bool jelentes(bool vesztesegmentes, std::string& hiba) {
  const fs::path cel = fs::path(output);
  const std::string fajl = "a(z) " + output + " outputfajl nem irhato: ";
  std::error_code ec;
  // A device or pipe (/dev/full, /dev/stdout) is written in place: it cannot be
  // replaced by a file, and must not be.
  auto allapot = fs::status(cel, ec);
  bool kozvetlen = fs::exists(allapot) && !fs::is_regular_file(allapot);
  if (fs::is_directory(allapot)) {
    hiba = fajl + ok(EISDIR);
    return false;
  }
  fs::path ideiglenes = cel;
  if (!kozvetlen) {
    ideiglenes += ".veszt-tmp";
    for (int i = 0; fs::exists(ideiglenes, ec); ++i)
      ideiglenes = fs::path(cel) += ".veszt-tmp" + std::to_string(i);
  }

  // Text mode: on Windows every LF becomes CR LF, as a report there should.
  errno = 0;
  std::ofstream ki_fajl(ideiglenes, std::ios::out | std::ios::trunc);
  if (!ki_fajl) {
    hiba = fajl + ok(errno != 0 ? errno : EACCES);
    return false;
  }
  const std::string s = jelentes_szoveg(vesztesegmentes);
  ki_fajl.write(s.data(), static_cast<std::streamsize>(s.size()));
  ki_fajl.close();
  if (!ki_fajl) {
    int kod = errno != 0 ? errno : EIO;
    if (!kozvetlen) fs::remove(ideiglenes, ec);
    hiba = fajl + ok(kod);
    return false;
  }
  if (!kozvetlen) {
    fs::rename(ideiglenes, cel, ec);
    if (ec) {
      hiba = fajl + ec.message();
      fs::remove(ideiglenes, ec);
      return false;
    }
  }
  return true;
}

void uzen(const std::string& uzenet) {
  ki_urit();
  std::size_t eleje = 0;
  while (eleje < uzenet.size()) {
    std::size_t vege = uzenet.find('\n', eleje);
    if (vege == std::string::npos) vege = uzenet.size();
    std::cerr << "veszt: " << uzenet.substr(eleje, vege - eleje) << '\n';
    eleje = vege + 1;
  }
  std::cerr.flush();
}
