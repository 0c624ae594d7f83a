// Standard input: the prompted file names and the wait for a key press that
// ends every run, so that a console window opened by a double click stays
// readable. Standard input is read a byte at a time, straight from its
// descriptor: what the program does not use stays for the next program of a
// pipeline.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "fajl.h"
#include "szoveg.h"
#include "tabla.h"

#ifdef _WIN32
#include <io.h>
#define read _read
#else
#include <unistd.h>
#endif

namespace {
int visszatett = -1;  // the white space after a word, not yet read by anyone

int bajt() {
  if (visszatett >= 0) {
    const int c = visszatett;
    visszatett = -1;
    return c;
  }
  unsigned char c;
  for (;;) {
    const auto n = read(0, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

bool ures_e(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

bool szo(std::string& s) {
  s.clear();
  int c;
  do c = bajt();
  while (c >= 0 && ures_e(c));
  while (c >= 0 && !ures_e(c)) {
    s += static_cast<char>(c);
    c = bajt();
  }
  if (c >= 0) visszatett = c;
  return !s.empty();
}

#ifdef _WIN32

void varj() {
  ki_urit();
  std::system("PAUSE");
}

#else

#include <csignal>
#include <termios.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

#ifndef __EMSCRIPTEN__
struct termios eredeti, nyers;
const int jelek[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// An interrupted wait must not leave the student's terminal without echo.
extern "C" void visszaallit(int jel) {
  tcsetattr(0, TCSANOW, &eredeti);
  std::signal(jel, SIG_DFL);
  std::raise(jel);
}

extern "C" void folytat(int);

// Ctrl+Z: the shell gets its terminal back as it was, and the program stops.
extern "C" void megall(int) {
  const int hiba = errno;
  tcsetattr(0, TCSANOW, &eredeti);
  std::signal(SIGTSTP, SIG_DFL);
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &s, nullptr);
  std::raise(SIGTSTP);  // stops here until fg
  std::signal(SIGTSTP, megall);
  folytat(SIGCONT);
  errno = hiba;
}

// fg (or any continuation): the shell has set its own terminal mode meanwhile;
// the wait needs one-key mode again.
extern "C" void folytat(int) {
  const int hiba = errno;
  tcsetattr(0, TCSANOW, &nyers);
  errno = hiba;
}

#endif

#ifdef __EMSCRIPTEN__
// Under node the terminal's mode is not the runtime's to set: stty sets it on
// the same terminal (web/node_elo.js). Node puts back the mode it started
// with when Ctrl+C or SIGTERM ends it.
EM_JS(int, egy_billentyure, (), {
  return Module['vesztNyers'] ? Module['vesztNyers']() : 0;
});
EM_JS(void, sorra_vissza, (), {
  if (Module['vesztNyersVege']) Module['vesztNyersVege']();
});

void billentyu() {
  const bool nyersen = egy_billentyure() != 0;
  char c;
  while (read(0, &c, 1) < 0 && errno == EINTR) {
  }
  // A key such as an arrow sends several bytes: the rest must not reach the shell.
  if (nyersen) sorra_vissza();
}
#else
void billentyu() {
  if (tcgetattr(0, &eredeti) != 0) return;
  nyers = eredeti;
  nyers.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  nyers.c_cc[VMIN] = 1;
  nyers.c_cc[VTIME] = 0;
  for (int j : jelek) std::signal(j, visszaallit);
  std::signal(SIGTSTP, megall);
  std::signal(SIGCONT, folytat);
  tcsetattr(0, TCSANOW, &nyers);
  char c;
  while (read(0, &c, 1) < 0 && errno == EINTR) {
  }
  std::signal(SIGTSTP, SIG_DFL);
  std::signal(SIGCONT, SIG_DFL);
  for (int j : jelek) std::signal(j, SIG_DFL);
  // A key such as an arrow sends several bytes: the rest must not reach the shell.
  tcsetattr(0, TCSAFLUSH, &eredeti);
}
#endif

}  // namespace

void varj() {
  ki(atirat_szoveg(szk::fut_szunet));
  ki_urit();
  if (isatty(0)) {
    visszatett = -1;  // the line end of a typed name is no key press
    billentyu();
  } else {
    bajt();  // one byte; end of input or a closed input ends the wait at once
  }
  ki("\n");
  ki_urit();
}

#endif
