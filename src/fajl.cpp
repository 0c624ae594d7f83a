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
    case ENOENT: return "nincs ilyen fajl vagy mappa";
    case EACCES:
    case EPERM: return "nincs hozza jogosultsag";
    case ENOTDIR: return "az utvonal egyik tagja nem mappa";
    case EISDIR: return "ez egy mappa, nem fajl";
    case EROFS: return "csak olvashato fajlrendszer";
    case ENAMETOOLONG: return "tul hosszu nev";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "megtelt a lemez";
    case EEXIST: return "a fajl mar letezik";
    case EIO: return "be- vagy kimeneti hiba";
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

bool ugyanaz_e(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ec;
  return fs::equivalent(fs::path(a), fs::path(b), ec);
}

bool fajlba_ir(const std::string& nev, const std::string& bajtok, std::string& hiba) {
  std::error_code ec;
  if (fs::is_directory(fs::path(nev), ec)) {
    hiba = "a(z) " + idez(nev, false) + " fajl nem irhato: " + ok_szoveg(EISDIR);
    return false;
  }
  errno = 0;
  std::ofstream ki_fajl(fs::path(nev), std::ios::binary | std::ios::trunc);
  // Through << and flush: on Windows this file renames write and close to
  // the C library's _write and _close.
  if (ki_fajl) ki_fajl << bajtok;
  if (ki_fajl) ki_fajl.flush();
  if (!ki_fajl) {
    hiba = "a(z) " + idez(nev, false) + " fajl nem irhato: " + ok_szoveg(errno != 0 ? errno : EIO);
    return false;
  }
  return true;
}

void cr_elhagy(std::string& s) {
  std::size_t ide = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) s[ide++] = s[i];
  s.resize(ide);
}

bool bemenet_olvas(std::string& hiba) {
  const std::string fajl = "a(z) " + idez(input, false) + " inputfajl nem olvashato: ";
  std::error_code ec;
  if (fs::is_directory(fs::path(input), ec)) {
    hiba = fajl + ok_szoveg(EISDIR);
    return false;
  }
  errno = 0;
#ifdef _WIN32
  std::ifstream be(fs::path(input), std::ios::binary);
  if (!be) {
    hiba = fajl + ok_szoveg(errno != 0 ? errno : ENOENT);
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
    hiba = fajl + ok_szoveg(errno);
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
    hiba = "a(z) " + idez(input, false) + " inputfajl tul nagy: legalabb " + std::to_string(legalabb) +
           " bajt, ezen a gepen legfeljebb " + std::to_string(korlat) + " bajtos bemenet fer el a memoriaban";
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
    hiba = fajl + ok_szoveg(errno != 0 ? errno : EIO);
    return false;
  }
  bemenet(std::move(s));
  return true;
}

bool betolt(std::string& hiba) {
  if (!bemenet_olvas(hiba)) return false;
  if (output.empty()) {
    hiba = "az outputfajl neve ures; adjon meg egy fajlnevet a jelentesnek!";
    return false;
  }
  if (ugyanaz_e(input, output)) {
    hiba = "a(z) " + idez(output, false) + " outputfajl maga az inputfajl; a jelentes felulirna. " +
           "Adjon meg mas nevet az outputfajlnak!";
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
  return std::string("\n\n") + (vesztesegmentes ? "" : "nem ") + "vesztes\xE9" "gmentes" +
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
int helyben(const fs::path& cel, const reszek& r, bool fajl) {
#ifdef _WIN32
  const int fd = _wopen(cel.c_str(), _O_WRONLY | (fajl ? _O_TRUNC : 0) | _O_TEXT);
#else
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
// The temporary report's name, for a signal handler: an interrupted run
// leaves nothing behind.
char ideiglenes[4096];
const int jelek[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void takarit(int jel) {
  unlink(ideiglenes);
  std::signal(jel, SIG_DFL);
  std::raise(jel);
}

#ifdef __EMSCRIPTEN__
// Under node no signal handler can run while the report is written (the
// program holds node's only thread): a watcher process, started before the
// temporary file is made and told its name at once, removes it when this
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
#endif

// How far the new file got: not made, made (and perhaps partly written), or
// complete with only the move into place refused.
enum meddig { semeddig, letrejott, megirva };

// Writes the report to a new file of a unique short name beside the target,
// then puts it in the target's place, so that the report appears only complete
// and an older one survives a failed write. The new report keeps the old one's
// permission bits, owner and group (as far as the user may set them).
// Returns 0 or the error code, and in m how far it got.
int uj_fajlba(const fs::path& cel, const struct stat* regi, const reszek& r,
              meddig& m) {
  const fs::path mappa = cel.has_parent_path() ? cel.parent_path() : fs::path(".");
#ifdef _WIN32
  // No mkstemp here: a random name, made exclusively; leftovers never block.
  std::random_device veletlen;
  int fd = -1;
  fs::path ut;
  for (int i = 0; fd < 0 && i < 100; ++i) {
    ut = mappa / (".veszt-" + std::to_string(veletlen()));
    fd = _wopen(ut.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_TEXT, _S_IREAD | _S_IWRITE);
    if (fd < 0 && errno != EEXIST) break;
  }
  m = fd >= 0 ? letrejott : semeddig;
  if (fd < 0) return errno;
  bool jo = ir_reszek(fd, r);
  const int kod = errno;
  if (close(fd) != 0) jo = false;
  std::error_code ec;
  if (jo) {
    m = megirva;
    fs::rename(ut, cel, ec);
  }
  if (!jo || ec) {
    fs::remove(ut, ec);
    return jo ? EACCES : kod;
  }
  (void)regi;
  return 0;
#else
  const std::string minta = (mappa / ".veszt-XXXXXX").string();
  if (minta.size() >= sizeof ideiglenes) return ENAMETOOLONG;
  std::memcpy(ideiglenes, minta.c_str(), minta.size() + 1);
  for (int j : jelek) std::signal(j, takarit);
#ifdef __EMSCRIPTEN__
  // The watcher learns each name before the file is made: killed in between,
  // no file of ours is left unnamed to it.
  orzo_indit();
  int fd = -1;
  {
    std::random_device veletlen;
    static const char betuk[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int i = 0; fd < 0 && i < 100; ++i) {
      for (std::size_t k = minta.size() - 6; k < minta.size(); ++k) ideiglenes[k] = betuk[veletlen() % 62];
      orzo_nev(ideiglenes);
      fd = open(ideiglenes, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
      if (fd < 0 && errno != EEXIST) break;
    }
  }
#else
  const int fd = mkstemp(ideiglenes);
#endif
  m = fd >= 0 ? letrejott : semeddig;
  int kod = fd < 0 ? errno : 0;
  if (fd >= 0) {
    if (regi != nullptr) {
      if (fchown(fd, regi->st_uid, regi->st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), regi->st_gid) != 0) {
        // Not ours to give away: the report is the user's, as a new file would be.
      }
      fchmod(fd, regi->st_mode & 07777);
    } else {
      fchmod(fd, 0666 & ~maszkja());
    }
    const bool jo = ir_reszek(fd, r) && fsync(fd) == 0;
    if (!jo) kod = errno;
    if (close(fd) != 0 && jo) kod = errno;
    if (kod == 0) {
      m = megirva;
      if (rename(ideiglenes, cel.c_str()) != 0) kod = errno;
    }
    if (kod != 0) unlink(ideiglenes);
  }
  orzo_el();
  for (int j : jelek) std::signal(j, SIG_DFL);
  return kod;
#endif
}

// Returns 0 or the error code.
// Writes r as the file cel, whole or not at all where it can.
int fajl_ir(const fs::path& cel, const reszek& r) {
  meddig m = semeddig;
#ifdef _WIN32
  std::error_code ec;
  const auto allapot = fs::status(cel, ec);
  if (fs::is_directory(allapot)) return EISDIR;
  const bool van = fs::exists(allapot);
  if (van && !fs::is_regular_file(allapot)) return helyben(cel, r, false);
  if (van && _waccess(cel.c_str(), 2) != 0) return errno;
  return uj_fajlba(cel, nullptr, r, m);
#else
  struct stat st;
  const bool van = stat(cel.c_str(), &st) == 0;
  if (!van && errno != ENOENT) return errno;
  if (van && S_ISDIR(st.st_mode)) return EISDIR;
  // The console's own file: the report follows the transcript, as a shell's
  // redirection would write it; a new file would cut the transcript off.
  const int konzol = van ? konzolja(st) : -1;
  if (konzol >= 0) {
    ki_urit();
    return ir_reszek(konzol, r) ? 0 : errno;
  }
  if (van && !S_ISREG(st.st_mode)) return helyben(cel, r, false);  // /dev/full, a pipe, a terminal
  // A report the user may not write is refused, not replaced behind its back.
  if (van && irhato(cel.c_str()) != 0) return errno;
  if (van && st.st_nlink > 1) return helyben(cel, r, true);
  const int kod = uj_fajlba(cel, van ? &st : nullptr, r, m);
  if (kod == 0 || !van) return kod;
  // A folder where no file can be made (as /proc) may still let the file itself
  // be written; its message is then the true one. A full disk is no such
  // folder: the old report stays and the run fails.
  if (m == semeddig && (kod == EACCES || kod == EPERM || kod == EROFS || kod == ENOENT))
    return helyben(cel, r, true);
  // A folder with the sticky bit (/tmp) lets only a file's owner replace it;
  // a file the user may write is written in place, as a shell's redirection would.
  if (m == megirva && (kod == EPERM || kod == EACCES)) return helyben(cel, r, true);
  return kod;
#endif
}

}  // namespace

namespace {
bool reszekbe(const std::string& nev, const reszek& r, std::string& hiba) {
  const int kod = fajl_ir(link_celja(fs::path(nev)), r);
  if (kod == 0) return true;
  hiba = "a(z) " + idez(nev, false) + " outputfajl nem irhato: " + ok_szoveg(kod);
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

std::string itelet_sor(bool vesztesegmentes) {
  return vesztesegmentes ? "VESZTESEGMENTES\n" : "NEM VESZTESEGMENTES\n";
}

std::string keletkezett_sor() { return "\nAz eredmeny a(z) " + idez(output, false) + " fajlban keletkezett.\n\n"; }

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
