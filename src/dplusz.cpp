// The functional dependencies that functional and multivalued dependencies
// imply together (the FDs of D+). An MVD alone implies no FD, but with one it
// may: A->>B and C->B give A->B (coalescence), so the keys, the cover and the
// forms of an input with MVDs are those of these FDs, not of the FDs written.
//
// The closure of a set under D comes from its dependency basis (Beeri 1980):
// X->A follows exactly when A is in X, or {A} is a block of the basis of X and
// some FD V->W has A in W but not in V. The basis is the partition of R-X that
// every MVD V->>W (and V->>A for each A of an FD V->W) splits, block by block,
// where the block and V have no column in common. The two-row chase of
// --kovetkezik decides the same (the tests hold them to each other).
#include <algorithm>

#include "algebra.h"

namespace {

bool metszi(const halmaz& a, const halmaz& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] & b[i]) return true;
  return false;
}

int elemszam(const halmaz& h) {
  int n = 0;
  for (std::uint64_t w : h) n += __builtin_popcountll(w);
  return n;
}

}  // namespace

d_lezaro::d_lezaro(int oszlopok, const std::vector<fuggoseg>& fuggosegek)
    : n(oszlopok), lez(oszlopok, funkcionalisak(fuggosegek)), meghatarozhato(ures(oszlopok)) {
  for (const fuggoseg& d : fuggosegek) {
    const halmaz v = halmazzal(n, d.bal);
    halmaz w = halmazzal(n, d.jobb);
    for (std::size_t i = 0; i < w.size(); ++i) w[i] &= ~v[i];
    if (!d.tobb)
      for (std::size_t i = 0; i < w.size(); ++i) meghatarozhato[i] |= w[i];
    hasitok.push_back({v, w, !d.tobb});
  }
}

halmaz d_lezaro::operator()(const halmaz& x) {
  halmaz z = lez(x);
  for (;;) {
    // One basis settles it (Beeri); the loop only saves the basis work that
    // the FDs' own closure already did.
    const halmaz uj = egyesek(z);
    halmaz bovebb = z;
    for (std::size_t i = 0; i < z.size(); ++i) bovebb[i] |= uj[i] & meghatarozhato[i];
    if (bovebb == z) return z;
    z = lez(bovebb);
  }
}

halmaz d_lezaro::egyesek(const halmaz& x) {
  std::vector<halmaz> blokkok;
  halmaz maradek = mind(n);
  for (std::size_t i = 0; i < maradek.size(); ++i) maradek[i] &= ~x[i];
  halmaz egyes = ures(n);
  if (elemszam(maradek) == 0) return egyes;
  blokkok.push_back(maradek);
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const hasito& h : hasitok) {
      // The blocks split off go in after the pass: y must stay where it is.
      std::vector<halmaz> levalt;
      for (halmaz& y : blokkok) {
        if (metszi(y, h.v) || !metszi(y, h.w)) continue;
        if (h.egyenkent) {
          // V->A for each A of W: every such A in the block stands alone.
          for (int c : elemei(y)) {
            if (!van(h.w, c) || elemszam(y) == 1) continue;
            vesz(y, c);
            halmaz k = ures(n);
            tesz(k, c);
            levalt.push_back(std::move(k));
          }
          continue;
        }
        if (resze(y, h.w)) continue;
        halmaz kint = y;
        for (std::size_t i = 0; i < y.size(); ++i) {
          kint[i] &= ~h.w[i];
          y[i] &= h.w[i];
        }
        levalt.push_back(std::move(kint));
      }
      if (!levalt.empty()) valtozott = true;
      for (halmaz& k : levalt) blokkok.push_back(std::move(k));
    }
  }
  for (const halmaz& y : blokkok)
    if (elemszam(y) == 1)
      for (std::size_t i = 0; i < y.size(); ++i) egyes[i] |= y[i];
  return egyes;
}

dplusz_eredmeny dplusz(int oszlopok, const std::vector<fuggoseg>& fuggosegek, std::uint64_t keret) {
  dplusz_eredmeny e;
  e.fuggosegek = funkcionalisak(fuggosegek);
  if (!van_tobberteku(fuggosegek)) return e;
  d_lezaro dl(oszlopok, fuggosegek);
  // Nothing new without a column that some FD determines.
  if (elemszam(dl.meghatarozhatok()) == 0) return e;
  const int n = oszlopok;
  std::vector<std::pair<halmaz, halmaz>> uj_halmazok;
  lezaro adott(n, e.fuggosegek);
  // The closure under what is known so far: the FDs written and those found.
  auto lezar = [&](halmaz z) {
    for (bool nott = true; nott;) {
      z = adott(z);
      nott = false;
      for (const auto& [bal, jobb] : uj_halmazok)
        if (resze(bal, z) && !resze(jobb, z)) {
          for (std::size_t i = 0; i < z.size(); ++i) z[i] |= jobb[i];
          nott = true;
        }
    }
    return z;
  };
  // Ganter's NextClosure: every set closed under what is known, in lectic
  // order (a set before the larger ones that hold it), and for each that D
  // closes further, the FD that says so. At the end every set closed under
  // the list is closed under D: the list is a cover of the FDs of D+.
  std::uint64_t munka = 0;  // closures taken
  // An attribute of no dependency changes no block of a basis but its own:
  // X and X with it close alike, so the search leaves it out.
  halmaz u = ures(n);
  for (const fuggoseg& d : fuggosegek) {
    for (int c : d.bal) tesz(u, c);
    for (int c : d.jobb) tesz(u, c);
  }
  halmaz a = lezar(ures(n));
  for (;;) {
    const halmaz d = dl(a);
    ++munka;
    if (d != a) {
      halmaz jobb = d;
      for (std::size_t i = 0; i < jobb.size(); ++i) jobb[i] &= ~a[i];
      uj_halmazok.emplace_back(a, jobb);
    }
    if (a == u || munka > keret) break;
    bool talalt = false;
    for (int i = n - 1; i >= 1 && !talalt; --i) {
      if (van(a, i) || !van(u, i)) continue;
      halmaz b = a;
      for (int c = i; c < n; ++c) vesz(b, c);
      tesz(b, i);
      b = lezar(b);
      ++munka;
      bool jo = true;
      for (int c = 1; c < i && jo; ++c) jo = van(b, c) == van(a, c);
      if (jo) {
        a = std::move(b);
        talalt = true;
      }
    }
    if (!talalt) break;
  }
  e.teljes = munka <= keret;
  // As a student would write them: one column on the right, a left side that
  // D needs whole, none that the FDs written and the others already give;
  // then those of one left side merged, fewest columns on the left first.
  std::vector<fuggoseg> egyes;
  for (const auto& [bal, jobb] : uj_halmazok)
    for (int c : elemei(jobb)) {
      halmaz x = bal;
      for (int b : elemei(bal)) {
        vesz(x, b);
        if (!van(dl(x), c)) tesz(x, b);
      }
      egyes.push_back({elemei(x), {c}, false});
    }
  std::sort(egyes.begin(), egyes.end(), [](const fuggoseg& p, const fuggoseg& q) {
    if (p.bal.size() != q.bal.size()) return p.bal.size() < q.bal.size();
    return p.bal != q.bal ? p.bal < q.bal : p.jobb < q.jobb;
  });
  egyes.erase(std::unique(egyes.begin(), egyes.end(),
                          [](const fuggoseg& p, const fuggoseg& q) { return p.bal == q.bal && p.jobb == q.jobb; }),
              egyes.end());
  std::vector<char> kell(egyes.size(), 1);
  std::vector<halmaz> egyes_bal;
  for (const fuggoseg& d : egyes) egyes_bal.push_back(halmazzal(n, d.bal));
  // The last ones go first: a wider left side is more often implied.
  for (std::size_t i = egyes.size(); i-- > 0;) {
    halmaz z = egyes_bal[i];
    for (bool nott = true; nott && !van(z, egyes[i].jobb[0]);) {
      z = adott(z);
      nott = false;
      for (std::size_t j = 0; j < egyes.size(); ++j)
        if (j != i && kell[j] && !van(z, egyes[j].jobb[0]) && resze(egyes_bal[j], z)) {
          tesz(z, egyes[j].jobb[0]);
          nott = true;
        }
    }
    if (van(z, egyes[i].jobb[0])) kell[i] = 0;
  }
  for (std::size_t i = 0; i < egyes.size(); ++i) {
    if (!kell[i]) continue;
    if (!e.fuggosegek.empty() && e.uj > 0 && e.fuggosegek.back().bal == egyes[i].bal) {
      e.fuggosegek.back().jobb.push_back(egyes[i].jobb[0]);
      continue;
    }
    e.fuggosegek.push_back(egyes[i]);
    ++e.uj;
  }
  return e;
}
