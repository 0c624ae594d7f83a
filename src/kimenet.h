// Console output through one large buffer: a transcript can run to hundreds of
// megabytes, and a write per line would cost more than the test itself.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

// The free room of the buffer: ki_p is where the next byte goes, ki_vege its end.
extern char* ki_p;
extern char* ki_vege;
void ki_hosszu(std::string_view s);  // for text that does not fit in the room left
char* ki_hely_urit(std::size_t n);   // ki_hely when the room left is too small

// Appends s to the console text.
inline void ki(std::string_view s) {
  if (s.size() > static_cast<std::size_t>(ki_vege - ki_p)) return ki_hosszu(s);
  std::memcpy(ki_p, s.data(), s.size());
  ki_p += s.size();
}

// Room for n bytes at ki_p, made by writing out the buffer when needed, or
// nullptr when n is more than the buffer ever holds. The caller moves ki_p past
// what it wrote.
inline char* ki_hely(std::size_t n) {
  if (n > static_cast<std::size_t>(ki_vege - ki_p)) return ki_hely_urit(n);
  return ki_p;
}

// A piece of text that stays where it is until ki_darabok returns.
struct darab {
  const char* p;
  std::size_t n;
};
// Appends n pieces of osszes bytes in all. A large tableau's kept lines go to
// the console as they are, without a copy into the buffer.
void ki_darabok(const darab* d, std::size_t n, std::size_t osszes);

// Writes the buffered text out: to standard output, or to ki_gyujto when set
// (tests, fuzzing).
void ki_urit();
void ki_lepes_vege();  // end of a step: flushes when standard output is a terminal
extern std::string* ki_gyujto;
// ki_gyujto keeps at most this many bytes; what comes after is only counted.
// The page shows the start of a long transcript and makes it whole again only
// when the student asks for it.
extern std::size_t ki_gyujto_korlat;
extern std::size_t ki_gyujtott;  // bytes sent to ki_gyujto, kept or not
bool ki_hibas_e();  // did writing standard output fail? Then nothing more is written.
