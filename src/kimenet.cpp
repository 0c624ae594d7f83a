#include "kimenet.h"

#include <cstdio>
#include <vector>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#else
#include <unistd.h>
#endif

std::string* ki_gyujto = nullptr;

namespace {
std::vector<char> puffer(std::size_t{1} << 20);
bool hibas = false;
const bool terminal = isatty(1) != 0;

// Once the console cannot take text (a reader that went away, a full disk),
// nothing more is sent: the run goes on to its verdict and its report.
void kiad(const char* p, std::size_t n) {
  if (ki_gyujto != nullptr) {
    ki_gyujto->append(p, n);
  } else if (n > 0 && !hibas) {
    if (std::fwrite(p, 1, n, stdout) != n) hibas = true;
    if (std::fflush(stdout) != 0) hibas = true;
  }
}
}  // namespace

char* ki_p = puffer.data();
char* ki_vege = puffer.data() + puffer.size();

void ki_urit() {
  kiad(puffer.data(), static_cast<std::size_t>(ki_p - puffer.data()));
  ki_p = puffer.data();
}

void ki_hosszu(std::string_view s) {
  ki_urit();
  if (s.size() > puffer.size()) {
    kiad(s.data(), s.size());
  } else {
    std::memcpy(ki_p, s.data(), s.size());
    ki_p += s.size();
  }
}

// A student watching a long run on a terminal should see it move.
void ki_lepes_vege() {
  if (terminal) ki_urit();
}

bool ki_hibas_e() { return hibas; }
