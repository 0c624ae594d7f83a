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

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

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

// Creates a new file for the report in text mode (on Windows every LF becomes
// CR LF, as a report there should). Never opens a name that exists, so a link
// planted beside the report cannot redirect the writing.
std::FILE* uj_fajl(const fs::path& p) {
#ifdef _WIN32
  int fd = _wopen(p.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_TEXT, _S_IREAD | _S_IWRITE);
  return fd < 0 ? nullptr : _fdopen(fd, "w");
#else
  int fd = open(p.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  return fd < 0 ? nullptr : fdopen(fd, "w");
#endif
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
  if (output.empty()) {
    hiba = "az outputfajl neve ures; adjon meg egy fajlnevet a jelentesnek!";
    return false;
  }
  if (ugyanaz_e(input, output)) {
    hiba = "a(z) " + output + " outputfajl maga az inputfajl; a jelentes felulirna. " +
           "Adjon meg mas nevet az outputfajlnak!";
    return false;
  }
  bemenet(std::move(s));
  return true;
}

void bemenet(std::string bajtok) {
  cr_elhagy(bajtok);
  tartalom = std::move(bajtok);
  f.str(tartalom);
  f.clear();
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
  const auto allapot = fs::status(cel, ec);
  if (fs::is_directory(allapot)) {
    hiba = fajl + ok(EISDIR);
    return false;
  }
  // A device or pipe (/dev/full, /dev/stdout) is written in place: it cannot be
  // replaced by a file, and must not be.
  const bool kozvetlen = fs::exists(allapot) && !fs::is_regular_file(allapot);
  fs::path ideiglenes = cel;
  std::FILE* ki_fajl = nullptr;
  errno = 0;
  if (kozvetlen) {
    ki_fajl = std::fopen(output.c_str(), "w");
  } else {
    for (int i = 0; ki_fajl == nullptr && i < 100; ++i) {
      ideiglenes = fs::path(cel) += ".veszt-tmp" + (i ? std::to_string(i) : std::string());
      ki_fajl = uj_fajl(ideiglenes);
      if (ki_fajl == nullptr && errno != EEXIST) break;
    }
  }
  if (ki_fajl == nullptr) {
    hiba = fajl + ok(errno != 0 ? errno : EACCES);
    return false;
  }

  const std::string s = jelentes_szoveg(vesztesegmentes);
  errno = 0;
  bool jo = std::fwrite(s.data(), 1, s.size(), ki_fajl) == s.size() && std::fflush(ki_fajl) == 0;
#ifndef _WIN32
  // The new report must be on the disk before it takes the old one's name.
  if (jo && !kozvetlen) jo = fsync(fileno(ki_fajl)) == 0;
#endif
  const int kod = errno != 0 ? errno : EIO;
  jo = std::fclose(ki_fajl) == 0 && jo;
  if (!jo) {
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

std::string uzenet_szoveg(const std::string& uzenet) {
  std::string s;
  std::size_t eleje = 0;
  while (eleje < uzenet.size()) {
    std::size_t vege = uzenet.find('\n', eleje);
    if (vege == std::string::npos) vege = uzenet.size();
    s += "veszt: " + uzenet.substr(eleje, vege - eleje) + '\n';
    eleje = vege + 1;
  }
  return s;
}

void uzen(const std::string& uzenet) {
  ki_urit();
  std::cerr << uzenet_szoveg(uzenet);
  std::cerr.flush();
}
