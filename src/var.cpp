// The wait for a key press that ends every run, so that a console window opened
// by a double click stays readable.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "fajl.h"
#include "tabla.h"

#ifdef _WIN32

void varj() {
  ki_urit();
  std::system("PAUSE");
}

#else

#include <csignal>
#include <cerrno>
#include <termios.h>
#include <unistd.h>

namespace {

struct termios eredeti;

// An interrupted wait must not leave the student's terminal without echo.
extern "C" void visszaallit(int jel) {
  tcsetattr(0, TCSANOW, &eredeti);
  std::signal(jel, SIG_DFL);
  std::raise(jel);
}

void billentyu() {
  if (tcgetattr(0, &eredeti) != 0) return;
  struct termios nyers = eredeti;
  nyers.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  nyers.c_cc[VMIN] = 1;
  nyers.c_cc[VTIME] = 0;
  const int jelek[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
  for (int j : jelek) std::signal(j, visszaallit);
  tcsetattr(0, TCSANOW, &nyers);
  char c;
  while (read(0, &c, 1) < 0 && errno == EINTR) {
  }
  tcsetattr(0, TCSANOW, &eredeti);
  for (int j : jelek) std::signal(j, SIG_DFL);
}

}  // namespace

void varj() {
  ki("A folytatashoz nyomjon meg egy billentyut . . . ");
  ki_urit();
  if (isatty(0)) {
    billentyu();
  } else {
    std::cin.get();  // end of input or a closed input ends the wait at once
  }
  ki("\n");
  ki_urit();
}

#endif
