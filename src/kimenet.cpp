#include "kimenet.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#else
#include <sys/uio.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#endif

std::string* ki_gyujto = nullptr;
std::size_t ki_gyujto_korlat = static_cast<std::size_t>(-1);
std::size_t ki_gyujtott = 0;

namespace {
// Not zero-filled: every byte is written before it is read. 128 KiB, like
// cat's: a larger buffer saves write calls, but its first filling costs more
// in page faults than they do (1 MiB made the 6,000-row run 8 % slower).
constexpr std::size_t puffer_meret = std::size_t{1} << 17;
char* const puffer = new char[puffer_meret];
bool hibas = false;
const bool terminal = isatty(1) != 0;
// The text comes here already gathered in large blocks. Through stdio's own
// 4 KiB buffer each block went out in three system calls, not one: 6,458
// writes for the 48,000-row bench input instead of 2,150.
[[maybe_unused]] const bool kozvetlen = std::setvbuf(stdout, nullptr, _IONBF, 0) == 0;

// Once the console cannot take text (a reader that went away, a full disk),
// nothing more is sent: the run goes on to its verdict and its report.
void kiad(const char* p, std::size_t n) {
  if (ki_gyujto != nullptr) {
    ki_gyujtott += n;
    if (ki_gyujto->size() < ki_gyujto_korlat) ki_gyujto->append(p, std::min(n, ki_gyujto_korlat - ki_gyujto->size()));
  } else if (n > 0 && !hibas) {
    if (std::fwrite(p, 1, n, stdout) != n) hibas = true;
    if (std::fflush(stdout) != 0) hibas = true;
  }
}
}  // namespace

char* ki_p = puffer;
char* ki_vege = puffer + puffer_meret;

void ki_urit() {
  kiad(puffer, static_cast<std::size_t>(ki_p - puffer));
  ki_p = puffer;
}

void ki_hosszu(std::string_view s) {
  ki_urit();
  if (s.size() > puffer_meret) {
    kiad(s.data(), s.size());
  } else {
    std::memcpy(ki_p, s.data(), s.size());
    ki_p += s.size();
  }
}

char* ki_hely_urit(std::size_t n) {
  ki_urit();
  return n <= puffer_meret ? ki_p : nullptr;
}

void ki_darabok(const darab* d, std::size_t n, std::size_t osszes) {
  // A collector that keeps no more: the pieces are only counted.
  if (ki_gyujto != nullptr && ki_gyujto->size() >= ki_gyujto_korlat) {
    ki_urit();
    ki_gyujtott += osszes;
    return;
  }
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)  // emscripten would write each piece on its own
  // Below 16 KiB a copy into the buffer costs less than the system calls.
  if (ki_gyujto == nullptr && osszes >= (std::size_t{16} << 10)) {
    ki_urit();
    if (hibas) return;
    static std::vector<iovec> v;
    v.resize(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = {const_cast<char*>(d[i].p), d[i].n};
    iovec* p = v.data();
    std::size_t maradt = n;
    while (maradt > 0) {
      const int db = static_cast<int>(std::min<std::size_t>(maradt, IOV_MAX));
      ssize_t irt = writev(1, p, db);
      if (irt < 0 && errno == EINTR) continue;
      if (irt < 0) {
        hibas = true;
        return;
      }
      // A partial write: skip what went out, go on with the rest.
      while (maradt > 0 && static_cast<std::size_t>(irt) >= p->iov_len) {
        irt -= static_cast<ssize_t>(p->iov_len);
        ++p;
        --maradt;
      }
      if (maradt > 0) {
        p->iov_base = static_cast<char*>(p->iov_base) + irt;
        p->iov_len -= static_cast<std::size_t>(irt);
      }
    }
    return;
  }
#endif
  (void)osszes;
  for (std::size_t i = 0; i < n; ++i) ki(std::string_view(d[i].p, d[i].n));
}

// A student watching a long run on a terminal should see it move.
void ki_lepes_vege() {
  if (terminal) ki_urit();
}

bool ki_hibas_e() { return hibas; }
