#include "lapok.h"

#include <cstdint>
#include <new>

#ifndef _WIN32
#include <sys/mman.h>
#endif

// Under AddressSanitizer the arrays come from new, where overruns are caught;
// WebAssembly has no pages to map.
#if defined(__SANITIZE_ADDRESS__)
#define VESZT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESZT_ASAN 1
#endif
#endif
#if defined(MADV_HUGEPAGE) && !defined(VESZT_ASAN) && !defined(__EMSCRIPTEN__)
#define VESZT_NAGY_LAPOK 1
#endif

#if defined(VESZT_NAGY_LAPOK)
namespace {
constexpr std::size_t nagy_lap_meret = std::size_t{2} << 20;
// Below this, plain new: the four system calls of a mapping cost more than
// the few page faults they save.
constexpr std::size_t nagy_hatar = std::size_t{16} << 10;
// From 256 KiB on, a block is rounded up to whole huge pages: one 2 MiB page
// is cleared faster than its 4 KiB pages are brought in, even the 64 that a
// block of 256 KiB needs. On a virtual machine each 4 KiB page costs some 5 us
// on its first use even when made present (the 6,000-row run is 15 % faster
// with its 768 KiB tableau on huge pages; the 48,000-row run 3 % with its
// schema lists and texts there too). Below that, whole small pages, as the
// memory a huge page would waste is more than it saves.
std::size_t kerekit(std::size_t bajt) {
  const std::size_t lap = bajt >= (std::size_t{256} << 10) ? nagy_lap_meret : 4096;
  return (bajt + lap - 1) & ~(lap - 1);
}
#if defined(MADV_POPULATE_WRITE)
constexpr int elore_ir = MADV_POPULATE_WRITE;
#else
constexpr int elore_ir = 23;  // its value since Linux 5.14; older kernels refuse it
#endif
}  // namespace
#endif

void* nagy_foglal(std::size_t bajt) {
#if defined(VESZT_NAGY_LAPOK)
  if (bajt >= nagy_hatar) {
    const std::size_t meret = kerekit(bajt);
    if (meret < bajt || meret + nagy_lap_meret < meret) throw std::bad_alloc();
    // A block of huge pages is mapped with room to spare, then trimmed so that
    // it starts on a 2 MiB boundary.
    const bool nagy = meret % nagy_lap_meret == 0;
    const std::size_t terulet = nagy ? meret + nagy_lap_meret : meret;
    void* p = mmap(nullptr, terulet, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    auto eleje = reinterpret_cast<std::uintptr_t>(p);
    if (nagy) {
      const std::uintptr_t igazitott = (eleje + nagy_lap_meret - 1) & ~(std::uintptr_t{nagy_lap_meret} - 1);
      if (igazitott > eleje) munmap(p, igazitott - eleje);
      const std::uintptr_t vege = eleje + terulet;
      if (vege > igazitott + meret) munmap(reinterpret_cast<void*>(igazitott + meret), vege - igazitott - meret);
      eleje = igazitott;
      madvise(reinterpret_cast<void*>(eleje), meret, MADV_HUGEPAGE);
    }
    // Advice only, and failure is harmless. The pages are about to be written
    // end to end: made present in one call, 4 KiB pages cost a tenth of what a
    // fault for each does on a virtual machine, huge ones half (Linux 5.14 and
    // later).
    madvise(reinterpret_cast<void*>(eleje), meret, elore_ir);
    return reinterpret_cast<void*>(eleje);
  }
#endif
  return ::operator new(bajt);
}

void nagy_felszabadit(void* p, std::size_t bajt) {
#if defined(VESZT_NAGY_LAPOK)
  if (bajt >= nagy_hatar) {
    munmap(p, kerekit(bajt));
    return;
  }
#else
  (void)bajt;
#endif
  ::operator delete(p);
}
