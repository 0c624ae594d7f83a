// Memory for large arrays, in pages made present at once.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// The allocator of the arrays that grow with the input: the tableau, and each
// row's or each symbol's entry of the others. They are written end to end as
// soon as they are made, and where the system hands out memory 4 KiB at a time
// the page faults alone cost several times the whole test (44 MB: 160 ms in
// 4 KiB pages, 4 ms in 2 MiB ones). A block from 16 KiB on is mapped whole and
// made present in one call; from 256 KiB on it is rounded up to whole 2 MiB
// pages, which Linux is asked to make huge.
void* nagy_foglal(std::size_t bajt);
void nagy_felszabadit(void* p, std::size_t bajt);
template <class T>
struct nagy_lap {
  using value_type = T;
  nagy_lap() = default;
  template <class U>
  nagy_lap(const nagy_lap<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(nagy_foglal(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { nagy_felszabadit(p, n * sizeof(T)); }
  // resize leaves the elements unset: every array is written whole right
  // after, and zeroing it first would touch all of its memory once more.
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
  template <class U>
  bool operator==(const nagy_lap<U>&) const { return true; }
  template <class U>
  bool operator!=(const nagy_lap<U>&) const { return false; }
};
template <class T>
using nagy_tomb = std::vector<T, nagy_lap<T>>;
