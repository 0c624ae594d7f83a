// A second opinion on the analysis for schemas of a few attributes, by brute
// force over every subset: the projections written out explicitly and
// closed, the keys by trying every subset, the normal forms from their
// definitions. Slow and plain on purpose.
#include "elemzes_referencia.h"

#include <algorithm>
#include <bitset>

namespace {

using halm = std::uint32_t;  // attribute c is bit c-1
struct fd {
  halm x, y;
};

halm lezar(halm x, const std::vector<fd>& f) {
  for (bool valt = true; valt;) {
    valt = false;
    for (const fd& d : f)
      if ((d.x & ~x) == 0 && (d.y & ~x) != 0) {
        x |= d.y;
        valt = true;
      }
  }
  return x;
}

halm bitek(const std::vector<int>& v) {
  halm h = 0;
  for (int c : v) h |= 1u << (c - 1);
  return h;
}

std::vector<int> oszlopai(halm h) {
  std::vector<int> v;
  for (int i = 0; i < 32; ++i)
    if (h >> i & 1) v.push_back(i + 1);
  return v;
}

int meret(halm h) { return static_cast<int>(std::bitset<32>(h).count()); }

// The candidate keys of the attributes in s under f.
std::vector<halm> kulcsai(halm s, const std::vector<fd>& f) {
  std::vector<halm> k;
  for (halm x = s;; x = (x - 1) & s) {  // every subset of s
    if ((lezar(x, f) & s) == s) {
      bool min = true;
      for (int i = 0; i < 32 && min; ++i)
        if (x >> i & 1) min = (lezar(x & ~(1u << i), f) & s) != s;
      if (min) k.push_back(x);
    }
    if (x == 0) break;
  }
  return k;
}

}  // namespace

std::string elemzes_osszevet(int n, const std::vector<fuggoseg>& fuggosegek,
                             const std::vector<std::vector<int>>& reszsemak) {
  std::vector<fd> ff;
  for (const fuggoseg& d : fuggosegek) ff.push_back({bitek(d.bal), bitek(d.jobb)});
  const halm u = n == 32 ? ~0u : (1u << n) - 1;
  const int oszlopok = n + 1;

  // Preservation: the projections written out, then closed.
  std::vector<fd> g;
  for (const auto& r : reszsemak) {
    const halm s = bitek(r);
    for (halm x = s;; x = (x - 1) & s) {
      g.push_back({x, lezar(x, ff) & s});
      if (x == 0) break;
    }
  }
  const std::vector<bool> m = megorzott(oszlopok, fuggosegek, reszsemak);
  for (std::size_t i = 0; i < ff.size(); ++i)
    if (m[i] != ((ff[i].y & ~lezar(ff[i].x, g)) == 0)) return "preservation of dependency " + std::to_string(i);

  // Keys: every subset tried.
  std::vector<halm> kk = kulcsai(u, ff);
  std::vector<std::vector<int>> vart;
  for (halm k : kk) vart.push_back(oszlopai(k));
  std::sort(vart.begin(), vart.end(), [](const auto& a, const auto& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  const kulcsok_eredmeny ke = kulcsok(oszlopok, fuggosegek, 100000);
  if (!ke.teljes || ke.kulcsok != vart) return "keys";

  // The minimal cover: equivalent to the input, single right sides, nothing extraneous.
  const std::vector<fuggoseg> fedes = minimalis_fedes(oszlopok, fuggosegek);
  std::vector<fd> h;
  for (const fuggoseg& d : fedes) {
    if (d.jobb.size() != 1) return "cover: a right side of more than one column";
    h.push_back({bitek(d.bal), bitek(d.jobb)});
  }
  for (const fd& d : ff)
    if ((d.y & ~lezar(d.x, h)) != 0) return "cover: loses an input dependency";
  for (std::size_t i = 0; i < h.size(); ++i) {
    if ((h[i].y & ~lezar(h[i].x, ff)) != 0) return "cover: adds a dependency";
    if (h[i].x & h[i].y) return "cover: a trivial dependency";
    std::vector<fd> tobbi = h;
    tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(i));
    if ((h[i].y & ~lezar(h[i].x, tobbi)) == 0) return "cover: a redundant dependency";
    for (int b = 0; b < n; ++b)
      if ((h[i].x >> b & 1) && (h[i].y & ~lezar(h[i].x & ~(1u << b), h)) == 0)
        return "cover: an extraneous left column";
  }

  // Normal forms, from their definitions over the projected dependencies.
  for (std::size_t i = 0; i < reszsemak.size(); ++i) {
    const halm s = bitek(reszsemak[i]);
    const std::vector<halm> k = kulcsai(s, ff);
    halm elsodleges = 0;
    for (halm x : k) elsodleges |= x;
    bool bcnf = true, harmadik = true, masodik = true;
    for (halm x = s;; x = (x - 1) & s) {
      const halm plusz = lezar(x, ff) & s & ~x;
      const bool szuper = (lezar(x, ff) & s) == s;
      const bool kulcs_resze = std::any_of(k.begin(), k.end(), [&](halm kk2) { return (x & ~kk2) == 0 && x != kk2; });
      if (plusz != 0 && !szuper) bcnf = false;
      if ((plusz & ~elsodleges) != 0 && !szuper) harmadik = false;
      if ((plusz & ~elsodleges) != 0 && kulcs_resze) masodik = false;
      if (x == 0) break;
    }
    const int szint = bcnf ? 4 : harmadik ? 3 : masodik ? 2 : 1;
    const normalforma nf = normalformaja(oszlopok, fuggosegek, reszsemak[i]);
    if (meret(s) > szeles_hatar) {
      if (nf.szint != 0) return "a wide sub-schema was decided";
      continue;
    }
    if (nf.szint != szint) return "normal form of sub-schema " + std::to_string(i + 1);
    if (szint == 4) continue;
    // The violation given must be one of the next form.
    const halm x = bitek(nf.x), a = 1u << (nf.a - 1);
    const bool szuper = (lezar(x, ff) & s) == s;
    if ((x & ~s) || !(lezar(x, ff) & a) || (x & a) || !(s & a)) return "violation is no dependency of the sub-schema";
    if (szint == 3 && szuper) return "BCNF violation with a superkey";
    if (szint == 2 && (szuper || (a & elsodleges))) return "3NF violation that is none";
    if (szint == 1 && ((a & elsodleges) ||
                       std::none_of(k.begin(), k.end(), [&](halm kk2) { return (x & ~kk2) == 0 && x != kk2; })))
      return "2NF violation that is none";
  }
  return "";
}
