#include "futtat.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace fs = std::filesystem;

const std::string szunet = "A folytatashoz nyomjon meg egy billentyut . . . \n";

std::string beolvas_fajl(const std::string& utvonal) {
  std::ifstream be(utvonal, std::ios::binary);
  if (!be) throw std::runtime_error("cannot read " + utvonal);
  std::ostringstream s;
  s << be.rdbuf();
  return s.str();
}

void kiir_fajl(const std::string& utvonal, const std::string& tartalom) {
  std::ofstream ki(utvonal, std::ios::binary | std::ios::trunc);
  ki.write(tartalom.data(), static_cast<std::streamsize>(tartalom.size()));
  if (!ki) throw std::runtime_error("cannot write " + utvonal);
}

std::string uj_mappa(const std::string& nev) {
  fs::path p = fs::temp_directory_path() / ("veszt-teszt-" + nev);
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

futas_eredmeny futtat(const std::string& mappa, const std::string& argumentumok,
                      const std::string* bemenet, const std::string& elotag) {
  const std::string ki = mappa + "/.ki", hiba = mappa + "/.hiba", be = mappa + "/.be";
  std::string forras = "/dev/null";
  if (bemenet != nullptr) {
    kiir_fajl(be, *bemenet);
    forras = be;
  }
  std::string parancs = "cd '" + mappa + "' && " + elotag + " '" VESZT_PROGRAM "' " + argumentumok + " <'" +
                        forras + "' >'" + ki + "' 2>'" + hiba + "'";
  int allapot = std::system(parancs.c_str());
  futas_eredmeny e;
#ifdef _WIN32
  e.kod = allapot;
#else
  e.kod = WIFEXITED(allapot) ? WEXITSTATUS(allapot) : 128 + WTERMSIG(allapot);
#endif
  e.ki = beolvas_fajl(ki);
  e.hiba = beolvas_fajl(hiba);
  fs::remove(ki);
  fs::remove(hiba);
  fs::remove(be);
  return e;
}
