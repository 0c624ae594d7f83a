#include "futtat.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#ifdef _WIN32
#include <process.h>
#endif

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

const std::string szunet = "A folytatashoz nyomjon meg egy billentyut . . . \n";
const std::string szunet_en = "Press any key to continue . . . \n";

// The tests name their files in UTF-8 (a fixture of Moodle's holds "Tóth
// Dénes"); Windows opens a narrow name in its ANSI code page instead.
std::string beolvas_fajl(const std::string& utvonal) {
  std::ifstream be(fs::u8path(utvonal), std::ios::binary);
  if (!be) throw std::runtime_error("cannot read " + utvonal);
  std::ostringstream s;
  s << be.rdbuf();
  return s.str();
}

void kiir_fajl(const std::string& utvonal, const std::string& tartalom) {
  std::ofstream ki(fs::u8path(utvonal), std::ios::binary | std::ios::trunc);
  ki.write(tartalom.data(), static_cast<std::streamsize>(tartalom.size()));
  if (!ki) throw std::runtime_error("cannot write " + utvonal);
}

std::string lf(const std::string& s) {
#ifndef _WIN32
  return s;  // a CR before an LF here is the program's own byte, not a line end
#endif
  std::string v;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) v += s[i];
  return v;
}

std::string atirat(const std::string& ki, bool szunettel) {
  if (!szunettel) return lf(ki);
#ifdef _WIN32
  // PAUSE prints one line of its own, with or without a line end.
  std::string v = lf(ki);
  if (!v.empty() && v.back() == '\n') v.pop_back();
  const std::size_t vege = v.rfind('\n');
  return vege == std::string::npos ? std::string() : v.substr(0, vege + 1);
#else
  for (const std::string* sz : {&szunet, &szunet_en})
    if (ki.size() >= sz->size() && ki.compare(ki.size() - sz->size(), sz->size(), *sz) == 0)
      return ki.substr(0, ki.size() - sz->size());
  return ki + "<<no wait for a key press>>";
#endif
}

std::string uj_mappa(const std::string& nev) {
  // The process number in the name: test programs of other builds (another
  // worktree, ctest -j) run the same cases at the same time, and a shared
  // folder let one run's files land in another's checks.
#ifdef _WIN32
  const long szam = _getpid();
#else
  const long szam = getpid();
#endif
  fs::path p = fs::temp_directory_path() / ("veszt-teszt-" + nev + "-" + std::to_string(szam));
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

// The program under test: the build's own, or another build of it named by
// VESZT_PROGRAM (the WebAssembly one under node, for example).
std::string program() {
  const char* p = std::getenv("VESZT_PROGRAM");
  return p != nullptr && *p != '\0' ? p : VESZT_PROGRAM;
}

#ifndef _WIN32
void gyerekben_fut(const std::string& mappa) {
  if (chdir(mappa.c_str()) != 0) _exit(120);
  const std::string prog = program();
  execl(prog.c_str(), "veszt", "be.txt", "jelentes.txt", static_cast<char*>(nullptr));
  _exit(121);
}
#endif

futas_eredmeny futtat(const std::string& mappa, const std::string& argumentumok,
                      const std::string* bemenet, const std::string& elotag) {
  const std::string ki = mappa + "/.ki", hiba = mappa + "/.hiba", be = mappa + "/.be";
#ifdef _WIN32
  // cmd.exe: double quotes, backslashes, NUL for the empty input.
  std::string prog = program();
  for (char& c : prog)
    if (c == '/') c = '\\';
  std::string forras = "NUL";
  if (bemenet != nullptr) {
    kiir_fajl(be, *bemenet);
    forras = be;
  }
  std::string parancs = "cd /d \"" + mappa + "\" && " + elotag + " \"" + prog + "\" " + argumentumok +
                        " <\"" + forras + "\" >\"" + ki + "\" 2>\"" + hiba + "\"";
#else
  std::string forras = "/dev/null";
  if (bemenet != nullptr) {
    kiir_fajl(be, *bemenet);
    forras = be;
  }
  std::string parancs = "cd '" + mappa + "' && " + elotag + " '" + program() + "' " + argumentumok + " <'" +
                        forras + "' >'" + ki + "' 2>'" + hiba + "'";
#endif
  int allapot = std::system(parancs.c_str());
  futas_eredmeny e;
#ifdef _WIN32
  // Under wine the command processor now and then does not start at all (seen
  // once in about twenty suite runs: no output file, not even an empty one),
  // or starts but cannot find the program it was just given (status 9009,
  // "Can't recognize ... as an internal or external command"; veszt has no
  // such status). That is the test bench failing, not the program: run it
  // once more.
  if (!fs::exists(ki) || allapot == 9009) allapot = std::system(parancs.c_str());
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
