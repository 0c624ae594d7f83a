// Console output through one large buffer: a transcript can run to hundreds of
// megabytes, and a flush per line would cost more than the test itself.
#include <cstdio>

#include "tabla.h"

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#else
#include <unistd.h>
#endif

std::string* ki_gyujto = nullptr;

namespace {
std::string puffer;
bool hibas = false;
const bool terminal = isatty(1) != 0;
constexpr std::size_t korlat = std::size_t{1} << 20;
}  // namespace

void ki(std::string_view s) {
  puffer.append(s);
  if (puffer.size() >= korlat) ki_urit();
}

void ki_urit() {
  if (ki_gyujto != nullptr) {
    ki_gyujto->append(puffer);
  } else if (!puffer.empty()) {
    if (std::fwrite(puffer.data(), 1, puffer.size(), stdout) != puffer.size()) hibas = true;
    if (std::fflush(stdout) != 0) hibas = true;
  }
  puffer.clear();
}

// A student watching a long run on a terminal should see it move.
void ki_lepes_vege() {
  if (terminal) ki_urit();
}

bool ki_hibas_e() { return hibas; }
