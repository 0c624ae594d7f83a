// Input and report files. The input is read once, so that the verdict and the
// copy in the report come from the same bytes even if the file changes meanwhile.
#include "fajl.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "szoveg.h"
#include "tabla.h"

#include <algorithm>
#include <csignal>
#include <random>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#define close _close
#define write _write
#else
#include <unistd.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace fs = std::filesystem;

std::string ok_szoveg(int hibakod) {
  switch (hibakod) {
    case ENOENT: return uzenet(szk::fut_ok_nincs);
    case EACCES:
    case EPERM: return uzenet(szk::fut_ok_jog);
    case ENOTDIR: return uzenet(szk::fut_ok_nem_mappa);
    case EISDIR: return uzenet(szk::fut_ok_mappa);
    case EROFS: return uzenet(szk::fut_ok_csak_olvashato);
    case ENAMETOOLONG: return uzenet(szk::fut_ok_hosszu_nev);
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return uzenet(szk::fut_ok_lemez);
    case EEXIST: return uzenet(szk::fut_ok_letezik);
    case EIO: return uzenet(szk::fut_ok_io);
    default: return std::strerror(hibakod);
  }
}

std::string idez(const std::string& s, bool idezojellel) {
  static const char hex[] = "0123456789ABCDEF";
  std::string q = idezojellel ? "\"" : "";
  for (unsigned char c : s) {
    if (idezojellel && (c == '"' || c == '\\')) {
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
  return idezojellel ? q + "\"" : q;
}

void cr_elhagy(std::string& s) {
  std::size_t ide = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) s[ide++] = s[i];
  s.resize(ide);
}

bool bemenet_olvas(std::string& hiba) {
  const auto nem_olvashato = [](int kod) {
    return uzenet(szk::fut_input_olvashatatlan, {{"fajl", idez(input, false)}, {"ok", ok_szoveg(kod)}});
  };
  std::error_code ec;
  if (fs::is_directory(fs::path(input), ec)) {
    hiba = nem_olvashato(EISDIR);
    return false;
  }
  errno = 0;
#ifdef _WIN32
  std::ifstream be(fs::path(input), std::ios::binary);
  if (!be) {
    hiba = nem_olvashato(errno != 0 ? errno : ENOENT);
    return false;
  }
  // Bytes read into p (at most n), 0 at the end, -1 on an error.
  const auto olvas = [&be](char* p, std::size_t n) -> long long {
    if (be.read(p, static_cast<std::streamsize>(n)) || be.gcount() > 0) return be.gcount();
    return be.bad() ? -1 : 0;
  };
#else
  // With read, not a stream: emscripten's streams take a read error (a pipe
  // read as a file under node, a failing disk) for the end of the file, and
  // the verdict would be given on what came before it.
  const int fd = open(input.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    hiba = nem_olvashato(errno);
    return false;
  }
  struct zaro {
    int fd;
    ~zaro() { close(fd); }
  } zar{fd};
  const auto olvas = [fd](char* p, std::size_t n) -> long long {
    for (;;) {
      const auto k = read(fd, p, n);
      if (k >= 0 || errno != EINTR) return k;
    }
  };
#endif
  // An endless input (/dev/zero, a file that keeps growing) would read until
  // the system's out-of-memory killer ends the program, and others with it.
  const std::size_t korlat = bemenet_korlat();
  const auto tul_nagy = [&](std::uintmax_t legalabb) {
    hiba = uzenet(szk::fut_input_tul_nagy,
                  {{"fajl", idez(input, false)}, {"meret", std::to_string(legalabb)}, {"korlat", korlat}});
    return false;
  };
  std::string s;
  const std::uintmax_t meret = fs::file_size(fs::path(input), ec);
  if (!ec && fs::is_regular_file(fs::path(input), ec)) {
    if (meret > korlat) return tul_nagy(meret);
    s.reserve(static_cast<std::size_t>(meret));
  }
  char darab[1 << 16];
  long long n = 0;
  while ((n = olvas(darab, sizeof darab)) > 0) {
    s.append(darab, static_cast<std::size_t>(n));
    if (s.size() > korlat) return tul_nagy(s.size());
  }
  if (n < 0) {
    hiba = nem_olvashato(errno != 0 ? errno : EIO);
    return false;
  }
  bemenet(std::move(s));
  return true;
}

bool betolt(std::string& hiba) {
  if (!bemenet_olvas(hiba)) return false;
  if (output.empty()) {
    hiba = uzenet(szk::fut_output_ures);
    return false;
  }
  if (ugyanaz_e(input, output)) {
    hiba = uzenet(szk::fut_output_input, {{"fajl", idez(output, false)}});
    return false;
  }
  return true;
}

void bemenet(std::string bajtok) {
  cr_elhagy(bajtok);
  tartalom = std::move(bajtok);
  f_beallit(tartalom);
}

namespace {
// What follows the copy of the input in the report. The copy writes every line
// followed by an LF, and a final LF is followed by an empty line of its own:
// the copy is the input plus one LF.
std::string itelet_szoveg(bool vesztesegmentes, const std::string& elemzes) {
  return "\n\n" + atirat_szoveg(vesztesegmentes ? szk::fut_jelentes_igen : szk::fut_jelentes_nem) +
         (elemzes.empty() ? "" : "\n\n" + elemzes);
}
}  // namespace

std::string jelentes_szoveg(bool vesztesegmentes, const std::string& elemzes) {
  return tartalom + itelet_szoveg(vesztesegmentes, elemzes);
}

namespace {

// Writes all of s to fd; false with errno set when it cannot.
bool ir_mind(int fd, std::string_view s) {
  while (!s.empty()) {
    const auto n = write(fd, s.data(), static_cast<unsigned>(std::min<std::size_t>(s.size(), 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    s.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A file's bytes, in pieces: a report's copy of the input, and its analysis
// (the explanations of a large input run to megabytes), are not copied once more.
struct reszek {
  std::string_view eleje, kozepe, vege;
};
bool ir_reszek(int fd, const reszek& r) {
  return ir_mind(fd, r.eleje) && ir_mind(fd, r.kozepe) && ir_mind(fd, r.vege);
}

// A report name that is a symbolic link means the file it names, as with a
// shell's redirection: the link stays, its target gets the report. A link in
// /proc (where /dev/stdout and /dev/fd/1 lead) stands for an open file, not a
// path: it is left for the system to open. So is a link that opens while its
// text leads nowhere (/dev/fd/1 of a pipe reads "pipe:[123]": /dev/fd is a
// link to /proc/self/fd, the name does not say so).
fs::path link_celja(fs::path p) {
  for (int i = 0; i < 40; ++i) {
    if (p.is_absolute() && p.string().rfind("/proc/", 0) == 0) return p;
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    const fs::path t = fs::read_symlink(p, ec);
    if (ec) return p;
    const fs::path kovetkezo = t.is_absolute() ? t : p.parent_path() / t;
    if (fs::exists(fs::status(p, ec)) && !fs::exists(fs::symlink_status(kovetkezo, ec))) return p;
    p = kovetkezo;
  }
  return p;  // a loop: opening it will say so
}

// Writes the report into the existing file: a regular file (one with other
// hard links, or in a folder where no new file can be made) is truncated and
// synced; a device, a pipe or a terminal is written where it is, and what it
// holds already stays. Returns 0 or the error code.
int helyben(const fs::path& cel, const reszek& r, bool fajl, bool nyers) {
#ifdef _WIN32
  const int fd = _wopen(cel.c_str(), _O_WRONLY | (fajl ? _O_TRUNC : 0) | (nyers ? _O_BINARY : _O_TEXT));
#else
  (void)nyers;
  const int fd = open(cel.c_str(), O_WRONLY | (fajl ? O_TRUNC : 0) | O_CLOEXEC);
#endif
  if (fd < 0) return errno;
  bool jo = ir_reszek(fd, r);
#ifndef _WIN32
  if (jo && fajl) jo = fsync(fd) == 0;
#endif
  const int kod = errno;
  if (close(fd) != 0 && jo) return errno;
  return jo ? 0 : kod;
}

#ifndef _WIN32
// The temporary files' names, for a signal handler: an interrupted run leaves
// nothing behind. Two at most are made at once (an exercise and its key).
constexpr int ideiglenes_db = 2;
char ideiglenes[ideiglenes_db][4096];
const int jelek[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void takarit(int jel) {
  for (auto& nev : ideiglenes)
    if (nev[0] != '\0') unlink(nev);
  std::signal(jel, SIG_DFL);
  std::raise(jel);
}

#ifdef __EMSCRIPTEN__
// Under node no signal handler can run while the report is written (the
// program holds node's only thread): a watcher process, started before the
// temporary files are made and told each name at once, removes them when this
// process ends before saying it is done (web/node_elo.js). The page's engine
// writes no file and has no watcher.
EM_JS(void, orzo_indit, (), {
  if (Module['vesztOrzo']) Module['vesztOrzo']();
});
EM_JS(void, orzo_nev, (const char* nev), {
  if (Module['vesztOrzoNev']) Module['vesztOrzoNev'](UTF8ToString(nev));
});
EM_JS(void, orzo_el, (), {
  if (Module['vesztOrzoEl']) Module['vesztOrzoEl']();
});
#else
void orzo_indit() {}
void orzo_el() {}
#endif

#ifdef __EMSCRIPTEN__
// The user's umask: emscripten's own starts at 0777 and knows nothing of the
// process's, which node has.
EM_JS(int, umask_js, (), {
  return typeof process == 'object' && process.umask ? process.umask() : 18;
});
mode_t maszkja() { return static_cast<mode_t>(umask_js()); }
#else
mode_t maszkja() {
  const mode_t maszk = umask(0);
  umask(maszk);
  return maszk;
}
#endif

#ifdef __EMSCRIPTEN__
// Under node the runtime's access() reads only the permission bits, not whose
// they are: node's own asks the system. 0, or -1 with errno set.
EM_JS(int, irhato_js, (const char* ut), {
  try {
    require('fs').accessSync(UTF8ToString(ut), 2);
    return 0;
  } catch (e) {
    return e.code === 'EACCES' ? 2 : e.code === 'EPERM' ? 63 : e.code === 'EROFS' ? 69 : e.code === 'ENOENT' ? 44 : 29;
  }
});
int irhato(const char* ut) {
  const int kod = irhato_js(ut);
  if (kod == 0) return 0;
  errno = kod;
  return -1;
}
#else
int irhato(const char* ut) { return access(ut, W_OK); }
#endif

// Standard output or error when st is the file it writes to (/dev/stdout, or
// the file the console was sent to, named again): -1 otherwise.
int konzolja(const struct stat& st) {
  for (int fd : {1, 2}) {
    struct stat k;
    if (fstat(fd, &k) == 0 && k.st_dev == st.st_dev && k.st_ino == st.st_ino) return fd;
  }
  return -1;
}
#else
void orzo_indit() {}
void orzo_el() {}
#endif

// One file of those written together, and how it is written: decided, and a
// new file made complete beside it, before any of them is touched.
struct iras {
  fs::path cel;
  reszek r;
  enum { ujra, csonkitva, eszkoz, konzolra } mod = ujra;
  // ujra: a new file (ut) moved into cel's place; csonkitva: cel truncated and
  // written (other hard links, a folder where no file can be made, another
  // user's file in a sticky folder); eszkoz: a device, a pipe or a terminal
  // written where it is; konzolra: the console's own file, after its text.
  fs::path ut;
  bool nyers = false;  // the bytes as they are: no CR before each LF on Windows
  int konzol = -1;
  bool van = false;
#ifndef _WIN32
  struct stat st {};
#endif
};

// Decides how i is written. Returns 0 or the error code; nothing is touched.
int tervez(iras& i) {
#ifdef _WIN32
  std::error_code ec;
  const auto allapot = fs::status(i.cel, ec);
  if (fs::is_directory(allapot)) return EISDIR;
  i.van = fs::exists(allapot);
  if (i.van && !fs::is_regular_file(allapot)) {
    i.mod = iras::eszkoz;
    return 0;
  }
  if (i.van && _waccess(i.cel.c_str(), 2) != 0) return errno;
  return 0;
#else
  i.van = stat(i.cel.c_str(), &i.st) == 0;
  if (!i.van && errno != ENOENT) return errno;
  if (i.van && S_ISDIR(i.st.st_mode)) return EISDIR;
  // The console's own file: the report follows the transcript, as a shell's
  // redirection would write it; a new file would cut the transcript off.
  i.konzol = i.van ? konzolja(i.st) : -1;
  if (i.konzol >= 0) {
    i.mod = iras::konzolra;
    return 0;
  }
  if (i.van && !S_ISREG(i.st.st_mode)) {  // /dev/full, a pipe, a terminal
    i.mod = iras::eszkoz;
    return 0;
  }
  // A file the user may not write is refused, not replaced behind their back.
  if (i.van && irhato(i.cel.c_str()) != 0) return errno;
  if (i.van && i.st.st_nlink > 1) i.mod = iras::csonkitva;
  return 0;
#endif
}

// Makes i's new file (the k-th of the group) beside its target, complete and
// synced, with the old file's permission bits, owner and group (as far as the
// user may set them). Returns 0 or the error code; a file of ours made and not
// completed is removed. A folder where no file can be made (as /proc) may still
// let an existing file be written: i is then written in place. A full disk is
// no such folder: the old file stays and the run fails.
int ideiglenesbe(iras& i, int k) {
  const fs::path mappa = i.cel.has_parent_path() ? i.cel.parent_path() : fs::path(".");
#ifdef _WIN32
  // No mkstemp here: a random name, made exclusively; leftovers never block.
  (void)k;
  std::random_device veletlen;
  int fd = -1;
  for (int n = 0; fd < 0 && n < 100; ++n) {
    i.ut = mappa / (".veszt-" + std::to_string(veletlen()));
    fd = _wopen(i.ut.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | (i.nyers ? _O_BINARY : _O_TEXT),
                _S_IREAD | _S_IWRITE);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return errno;
  bool jo = ir_reszek(fd, i.r);
  int kod = jo ? 0 : errno;
  if (close(fd) != 0 && jo) kod = errno;
  if (kod != 0) {
    std::error_code ec;
    fs::remove(i.ut, ec);
  }
  return kod;
#else
  char* const nev = ideiglenes[k];
  const std::string minta = (mappa / ".veszt-XXXXXX").string();
  if (minta.size() >= sizeof ideiglenes[k]) return ENAMETOOLONG;
  std::memcpy(nev, minta.c_str(), minta.size() + 1);
#ifdef __EMSCRIPTEN__
  // The watcher learns each name before the file is made: killed in between,
  // no file of ours is left unnamed to it.
  int fd = -1;
  {
    std::random_device veletlen;
    static const char betuk[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int n = 0; fd < 0 && n < 100; ++n) {
      for (std::size_t j = minta.size() - 6; j < minta.size(); ++j) nev[j] = betuk[veletlen() % 62];
      orzo_nev(nev);
      fd = open(nev, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
      if (fd < 0 && errno != EEXIST) break;
    }
  }
#else
  const int fd = mkstemp(nev);
#endif
  if (fd < 0) {
    const int kod = errno;
    nev[0] = '\0';
    if (i.van && (kod == EACCES || kod == EPERM || kod == EROFS || kod == ENOENT)) {
      i.mod = iras::csonkitva;
      return 0;
    }
    return kod;
  }
  i.ut = nev;
  if (i.van) {
    if (fchown(fd, i.st.st_uid, i.st.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), i.st.st_gid) != 0) {
      // Not ours to give away: the file is the user's, as a new file would be.
    }
    fchmod(fd, i.st.st_mode & 07777);
  } else {
    fchmod(fd, 0666 & ~maszkja());
  }
  const bool jo = ir_reszek(fd, i.r) && fsync(fd) == 0;
  int kod = jo ? 0 : errno;
  if (close(fd) != 0 && jo) kod = errno;
  if (kod != 0) {
    unlink(nev);
    nev[0] = '\0';
  }
  return kod;
#endif
}

// Removes i's new file, if it has one.
void eldob(iras& i, int k) {
  if (i.ut.empty()) return;
  std::error_code ec;
  fs::remove(i.ut, ec);
  i.ut.clear();
#ifndef _WIN32
  ideiglenes[k][0] = '\0';
#else
  (void)k;
#endif
}

// Writes i where it is (every mode but ujra). Returns 0 or the error code.
int helyben_ir(const iras& i) {
#ifndef _WIN32
  if (i.mod == iras::konzolra) {
    ki_urit();
    return ir_reszek(i.konzol, i.r) ? 0 : errno;
  }
#endif
  return helyben(i.cel, i.r, i.mod == iras::csonkitva, i.nyers);
}

// Puts i's new file in its place. Returns 0 or the error code.
int helyere(iras& i, int k) {
#ifdef _WIN32
  std::error_code ec;
  fs::rename(i.ut, i.cel, ec);
  const int kod = ec ? EACCES : 0;
#else
  const int kod = rename(i.ut.c_str(), i.cel.c_str()) != 0 ? errno : 0;
  // A folder with the sticky bit (/tmp) lets only a file's owner replace it;
  // a file the user may write is written in place, as a shell's redirection would.
  if (kod != 0 && i.van && (kod == EPERM || kod == EACCES)) {
    eldob(i, k);
    return helyben(i.cel, i.r, true, i.nyers);
  }
#endif
  if (kod != 0) eldob(i, k);
  else {
    i.ut.clear();
#ifndef _WIN32
    ideiglenes[k][0] = '\0';
#endif
  }
  return kod;
}

// Writes every file of v, all of them or, where it can, none: each new file is
// made complete beside its target before any target is touched; the files
// written in place (which can fail midway) go first, the moves into place
// (which cannot, but for a sticky folder's) last. Returns 0, or the error
// code with hol the index of the file at fault.
int irasok(std::vector<iras>& v, std::size_t& hol) {
  for (hol = 0; hol < v.size(); ++hol)
    if (const int kod = tervez(v[hol]); kod != 0) return kod;
#ifndef _WIN32
  for (int j : jelek) std::signal(j, takarit);
#endif
  int kod = 0;
  bool orzott = false;  // the node edition's watcher started (one for all files)
  for (hol = 0; hol < v.size() && kod == 0; ++hol) {
    if (v[hol].mod != iras::ujra) continue;
    if (!orzott) orzo_indit();
    orzott = true;
    kod = ideiglenesbe(v[hol], static_cast<int>(hol));
  }
  if (kod == 0) {
    for (hol = 0; hol < v.size() && kod == 0; ++hol)
      if (v[hol].mod != iras::ujra) kod = helyben_ir(v[hol]);
    for (hol = 0; hol < v.size() && kod == 0; ++hol)
      if (v[hol].mod == iras::ujra) kod = helyere(v[hol], static_cast<int>(hol));
  }
  if (kod != 0) --hol;
  for (std::size_t k = 0; k < v.size(); ++k) eldob(v[k], static_cast<int>(k));
  if (orzott) orzo_el();
#ifndef _WIN32
  for (int j : jelek) std::signal(j, SIG_DFL);
#endif
  return kod;
}

}  // namespace

namespace {
bool reszekbe(const std::string& nev, const reszek& r, std::string& hiba) {
  std::vector<iras> v(1);
  v[0].cel = link_celja(fs::path(nev));
  v[0].r = r;
  std::size_t hol = 0;
  const int kod = irasok(v, hol);
  if (kod == 0) return true;
  hiba = uzenet(szk::fut_output_nem_irhato, {{"fajl", idez(nev, false)}, {"ok", ok_szoveg(kod)}});
  return false;
}
}  // namespace

bool jelentes(bool vesztesegmentes, std::string_view elemzes, std::string& hiba) {
  const std::string itelet = itelet_szoveg(vesztesegmentes, "") + (elemzes.empty() ? "" : "\n\n");
  return reszekbe(output, {tartalom, itelet, elemzes}, hiba);
}

bool fajlba(const std::string& nev, std::string_view eleje, std::string_view farok, std::string& hiba) {
  return reszekbe(nev, {eleje, farok, {}}, hiba);
}

int irhatatlan(const std::string& nev) {
  iras i;
  i.cel = link_celja(fs::path(nev));
  return tervez(i);
}

bool ugyanaz_e(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ec;
  if (fs::equivalent(fs::path(a), fs::path(b), ec)) return true;
  // A file not made yet is where its name leads once written: through its
  // links, from the folder it would be in.
  auto hova = [](const std::string& nev) {
    std::error_code hiba;
    fs::path p = fs::absolute(link_celja(fs::path(nev)), hiba);
    // Relative, a name whose first folder does not exist would stay relative.
    const fs::path q = fs::weakly_canonical(p, hiba);
    p = hiba ? p.lexically_normal() : q;
#ifdef _WIN32
    // Windows names a file the same in any letter case.
    std::wstring w = p.native();
    for (wchar_t& c : w) c = static_cast<wchar_t>(c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c);
    p = w;
#endif
    return p;
  };
  return hova(a) == hova(b);
}

bool fajlokba(const std::vector<std::pair<std::string, std::string_view>>& fajlok, std::string& hiba) {
  std::vector<iras> v(fajlok.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    v[i].cel = link_celja(fs::path(fajlok[i].first));
    v[i].r = {fajlok[i].second, {}, {}};
    v[i].nyers = true;
  }
  std::size_t hol = 0;
  const int kod = irasok(v, hol);
  if (kod == 0) return true;
  hiba = uzenet(szk::fut_fajl_nem_irhato, {{"fajl", idez(fajlok[hol].first, false)}, {"ok", ok_szoveg(kod)}});
  return false;
}

std::string itelet_sor(bool vesztesegmentes) {
  return atirat_szoveg(vesztesegmentes ? szk::itelet_igen : szk::itelet_nem) + "\n";
}

std::string keletkezett_sor() { return "\n" + atirat_szoveg(szk::keletkezett, {{"fajl", idez(output, false)}}) + "\n\n"; }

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
