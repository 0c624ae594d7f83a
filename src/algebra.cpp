// The dependency algebra: closures of column sets under the dependencies as
// read, and what is built on them (keys, preservation, covers, normal forms).
#include "algebra.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <unordered_map>
#include <unordered_set>

halmaz ures(int n) { return halmaz((static_cast<std::size_t>(n) + 63) / 64, 0); }
bool van(const halmaz& h, int c) { return (h[static_cast<std::size_t>(c) >> 6] >> (c & 63)) & 1; }
void tesz(halmaz& h, int c) { h[static_cast<std::size_t>(c) >> 6] |= std::uint64_t{1} << (c & 63); }
void vesz(halmaz& h, int c) { h[static_cast<std::size_t>(c) >> 6] &= ~(std::uint64_t{1} << (c & 63)); }
bool resze(const halmaz& a, const halmaz& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] & ~b[i]) return false;
  return true;
}
halmaz halmazzal(int n, const std::vector<int>& oszlopok) {
  halmaz h = ures(n);
  for (int c : oszlopok) tesz(h, c);
  return h;
}
namespace {
void elemei_ide(const halmaz& h, std::vector<int>& v) {
  for (std::size_t i = 0; i < h.size(); ++i)
    for (std::uint64_t w = h[i]; w != 0; w &= w - 1)
      v.push_back(static_cast<int>(i * 64 + static_cast<std::size_t>(__builtin_ctzll(w))));
}
}  // namespace
std::vector<int> elemei(const halmaz& h) {
  std::vector<int> v;
  elemei_ide(h, v);
  return v;
}
std::vector<int> kulonbozo(const std::vector<int>& v) {
  std::vector<int> k = v;
  std::sort(k.begin(), k.end());
  k.erase(std::unique(k.begin(), k.end()), k.end());
  return k;
}
std::vector<int> kulonbseg(const std::vector<int>& a, const std::vector<int>& b) {
  std::vector<int> v;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(v));
  return v;
}
bool reszlista_e(const std::vector<int>& resz, const std::vector<int>& egesz) {
  return std::includes(egesz.begin(), egesz.end(), resz.begin(), resz.end());
}
halmaz mind(int n) {
  halmaz u = ures(n);
  for (int c = 1; c < n; ++c) tesz(u, c);
  return u;
}

namespace {
struct sor_hasito {
  std::size_t operator()(const std::vector<int>& v) const {
    std::uint64_t x = 0x9E3779B97F4A7C15ull;
    for (int c : v) x = (x ^ static_cast<std::uint64_t>(c)) * 0xFF51AFD7ED558CCDull;
    return static_cast<std::size_t>(x ^ (x >> 32));
  }
};
// Remembered closures take at most this many bytes (key and value), beside
// an upper bound on their count: with 365,000 columns 65,536 sets were 6 GB.
constexpr std::size_t tar_bajtok = std::size_t{64} << 20;
}  // namespace

lezaro::lezaro(int oszlopok, const std::vector<fuggoseg>& fuggosegek)
    : hol(static_cast<std::size_t>(oszlopok)) {
  const std::size_t szavak = ures(oszlopok).size();
  tar_korlat = std::max<std::size_t>(16, std::min<std::size_t>(1 << 16, tar_bajtok / (16 * szavak + 96)));
  std::unordered_map<std::vector<int>, int, sor_hasito> csoport;
  for (std::size_t i = 0; i < fuggosegek.size(); ++i) {
    std::vector<int> x = kulonbozo(fuggosegek[i].bal);
    fjobb.push_back(kulonbozo(fuggosegek[i].jobb));
    auto [it, uj] = csoport.emplace(x, static_cast<int>(bal.size()));
    if (uj) {
      for (int c : x) hol[static_cast<std::size_t>(c)].push_back(it->second);
      bal.push_back(std::move(x));
      jobb.emplace_back();
      tagok.emplace_back();
    }
    const std::size_t g = static_cast<std::size_t>(it->second);
    tagok[g].push_back(static_cast<int>(i));
    std::vector<int> egyutt;
    std::set_union(jobb[g].begin(), jobb[g].end(), fjobb.back().begin(), fjobb.back().end(),
                   std::back_inserter(egyutt));
    jobb[g] = std::move(egyutt);
  }
  hiany.resize(bal.size());
}

template <class F>
void lezaro::terjed(const halmaz& x, F&& hozzaad) {
  sor.clear();  // the columns still to look at; its room is kept from call to call
  elemei_ide(x, sor);
  munkaja += bal.size() + x.size();
  for (std::size_t g = 0; g < bal.size(); ++g) {
    hiany[g] = static_cast<int>(bal[g].size());
    if (hiany[g] == 0) hozzaad(g);
  }
  for (std::size_t k = 0; k < sor.size(); ++k) {
    const std::vector<int>& bennuk = hol[static_cast<std::size_t>(sor[k])];
    munkaja += bennuk.size() + 1;
    for (int g : bennuk)
      if (--hiany[static_cast<std::size_t>(g)] == 0) hozzaad(static_cast<std::size_t>(g));
  }
}

halmaz lezaro::operator()(const halmaz& x, const std::vector<char>* kihagy) {
  halmaz z = x;
  auto betesz = [&](const std::vector<int>& y) {
    for (int a : y)
      if (!van(z, a)) {
        tesz(z, a);
        sor.push_back(a);
      }
  };
  terjed(x, [&](std::size_t g) {
    if (kihagy == nullptr) return betesz(jobb[g]);
    for (int i : tagok[g])
      if (!(*kihagy)[static_cast<std::size_t>(i)]) betesz(fjobb[static_cast<std::size_t>(i)]);
  });
  return z;
}

halmaz lezaro::lepesekkel(const halmaz& x, std::vector<lepes>& lepesek) {
  halmaz z = x;
  lepesek.clear();
  // Each dependency of a left side that has become complete is told when it adds a column.
  terjed(x, [&](std::size_t g) {
    for (int i : tagok[g]) {
      lepes l{i, {}};
      for (int a : fjobb[static_cast<std::size_t>(i)])
        if (!van(z, a)) {
          tesz(z, a);
          sor.push_back(a);
          l.uj.push_back(a);
        }
      if (!l.uj.empty()) lepesek.push_back(std::move(l));
    }
  });
  return z;
}

std::size_t lezaro::hasito::operator()(const halmaz& h) const {
  std::uint64_t x = 0x9E3779B97F4A7C15ull;
  for (std::uint64_t w : h) x = (x ^ w) * 0xFF51AFD7ED558CCDull;
  return static_cast<std::size_t>(x ^ (x >> 32));
}

const halmaz& lezaro::tarolt(const halmaz& x) {
  // Remembering pays only when sets come again: after a few thousand asks
  // with few repeats, closures are just computed.
  const bool megeri = kerdes < 4096 || talalat * 4 >= kerdes;
  if (megeri) {
    ++kerdes;
    auto it = tar.find(x);
    if (it != tar.end()) {
      ++talalat;
      return it->second;
    }
    if (tar.size() < tar_korlat) return tar.emplace(x, (*this)(x)).first->second;
  }
  utolso = (*this)(x);
  return utolso;
}

kulcsok_eredmeny kulcsok(int oszlopok, const std::vector<fuggoseg>& fuggosegek, std::size_t korlat) {
  lezaro lez(oszlopok, fuggosegek);
  const halmaz u = mind(oszlopok);
  // A column on no right side is in every key (nothing determines it), so
  // keys differ only in the columns of right sides: they are made minimal and
  // compared there alone (r: those columns; hely: a column's place among them).
  std::vector<fuggoseg> egyszer;  // each dependency once, in the order of the input
  {
    std::set<std::pair<std::vector<int>, std::vector<int>>> latott;
    for (const fuggoseg& d : fuggosegek)
      if (latott.emplace(kulonbozo(d.bal), kulonbozo(d.jobb)).second) egyszer.push_back(d);
  }
  halmaz jobboldali = ures(oszlopok);
  for (const fuggoseg& d : egyszer)
    for (int c : d.jobb) tesz(jobboldali, c);
  const std::vector<int> r = elemei(jobboldali);
  std::vector<int> hely(static_cast<std::size_t>(oszlopok), -1);
  for (std::size_t i = 0; i < r.size(); ++i) hely[static_cast<std::size_t>(r[i])] = static_cast<int>(i);
  const int rn = static_cast<int>(r.size());
  // The dependencies that give each column: a column that one of them gives
  // straight from the rest of a superkey goes without a closure, which costs
  // a look at every dependency (2,000 of them, one per column, over 60,000
  // dependencies took seconds).
  std::vector<std::vector<std::size_t>> adja(static_cast<std::size_t>(oszlopok));
  for (std::size_t i = 0; i < egyszer.size(); ++i)
    for (int c : kulonbozo(egyszer[i].jobb)) adja[static_cast<std::size_t>(c)].push_back(i);
  auto adott = [&](const halmaz& s, int c) {
    for (std::size_t i : adja[static_cast<std::size_t>(c)])
      if (std::all_of(egyszer[i].bal.begin(), egyszer[i].bal.end(), [&](int b) { return van(s, b); })) return true;
    return false;
  };
  // A superkey made minimal: a column goes when the rest still determines all
  // (the rest with the column was a superkey: it is one when it gives the column).
  auto minimalis = [&](halmaz s) {
    for (auto it = r.rbegin(); it != r.rend(); ++it) {
      if (!van(s, *it)) continue;
      vesz(s, *it);
      if (!adott(s, *it) && !van(lez(s), *it)) tesz(s, *it);
    }
    return s;
  };
  auto vetulet = [&](const halmaz& s) {
    halmaz v = ures(rn);
    for (int i = 0; i < rn; ++i)
      if (van(s, r[static_cast<std::size_t>(i)])) tesz(v, i);
    return v;
  };
  std::vector<halmaz> talalt{minimalis(u)};
  std::vector<halmaz> vetuletek{vetulet(talalt[0])};
  kulcsok_eredmeny e;
  // Lucchesi and Osborn: every key is reached from a known one through some
  // dependency X->Y as a minimal part of X together with the key without Y.
  for (std::size_t k = 0; k < talalt.size(); ++k) {
    for (const fuggoseg& d : egyszer) {
      halmaz v = vetuletek[k];
      for (int c : d.jobb) vesz(v, hely[static_cast<std::size_t>(c)]);
      for (int c : d.bal)
        if (hely[static_cast<std::size_t>(c)] >= 0) tesz(v, hely[static_cast<std::size_t>(c)]);
      bool fedett = false;
      for (const halmaz& t : vetuletek)
        if (resze(t, v)) {
          fedett = true;
          break;
        }
      if (fedett) continue;
      if (talalt.size() >= korlat) {
        e.teljes = false;
        break;
      }
      halmaz s = talalt[k];
      for (int c : d.jobb) vesz(s, c);
      for (int c : d.bal) tesz(s, c);
      talalt.push_back(minimalis(s));
      vetuletek.push_back(vetulet(talalt.back()));
    }
    if (!e.teljes) break;
  }
  for (const halmaz& t : talalt) e.kulcsok.push_back(elemei(t));
  std::sort(e.kulcsok.begin(), e.kulcsok.end(), [](const auto& a, const auto& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return e;
}

halmaz vetuleteken_at(int oszlopok, lezaro& lez, const std::vector<std::vector<int>>& reszsemak,
                      const halmaz& x, const halmaz* cel, std::vector<vetulet_lepes>* lepesek) {
  halmaz z = x;
  auto kesz = [&] { return cel != nullptr && resze(*cel, z); };
  // A sub-schema whose part of Z has not grown since its last look adds nothing new.
  std::vector<std::size_t> latott(reszsemak.size(), 0);
  for (bool valtozott = true; valtozott && !kesz();) {
    valtozott = false;
    for (std::size_t i = 0; i < reszsemak.size() && !kesz(); ++i) {
      std::size_t db = 0;
      for (int c : reszsemak[i]) db += van(z, c);
      if (db == latott[i]) continue;
      latott[i] = db;
      halmaz be = ures(oszlopok);
      for (int c : reszsemak[i])
        if (van(z, c)) tesz(be, c);
      const halmaz& ki = lez.tarolt(be);
      vetulet_lepes l{static_cast<int>(i), {}};
      for (int c : reszsemak[i])
        if (van(ki, c) && !van(z, c)) {
          tesz(z, c);
          valtozott = true;
          if (lepesek != nullptr) l.uj.push_back(c);
        }
      if (lepesek != nullptr && !l.uj.empty()) lepesek->push_back(std::move(l));
    }
  }
  return z;
}

std::vector<bool> megorzott(int oszlopok, const std::vector<fuggoseg>& fuggosegek,
                            const std::vector<std::vector<int>>& reszsemak) {
  lezaro lez(oszlopok, fuggosegek);
  return megorzott(oszlopok, lez, fuggosegek, reszsemak);
}

std::vector<bool> megorzott(int oszlopok, lezaro& lez, const std::vector<fuggoseg>& fuggosegek,
                            const std::vector<std::vector<int>>& reszsemak) {
  // A sub-schema named twice projects the same dependencies: looked at once.
  std::vector<std::vector<int>> semak = reszsemak;
  for (auto& r : semak) r = kulonbozo(r);
  std::sort(semak.begin(), semak.end());
  semak.erase(std::unique(semak.begin(), semak.end()), semak.end());
  // The sub-schemas that hold each column: a dependency inside one of them is
  // in its projection, and needs no closure (each closure looks at every
  // dependency: one each for 60,000 dependencies took minutes).
  std::vector<std::vector<int>> semai(static_cast<std::size_t>(oszlopok));
  for (std::size_t i = 0; i < semak.size(); ++i)
    for (int c : semak[i]) semai[static_cast<std::size_t>(c)].push_back(static_cast<int>(i));
  auto benne = [&](const fuggoseg& d) {
    std::vector<int> x = d.bal;
    x.insert(x.end(), d.jobb.begin(), d.jobb.end());
    if (x.empty()) return true;
    const int ritka = *std::min_element(x.begin(), x.end(), [&](int a, int b) {
      return semai[static_cast<std::size_t>(a)].size() < semai[static_cast<std::size_t>(b)].size();
    });
    for (int i : semai[static_cast<std::size_t>(ritka)]) {
      const std::vector<int>& r = semak[static_cast<std::size_t>(i)];
      if (std::all_of(x.begin(), x.end(), [&](int c) { return std::binary_search(r.begin(), r.end(), c); }))
        return true;
    }
    return false;
  };
  std::vector<bool> v;
  for (const fuggoseg& d : fuggosegek) {
    if (benne(d)) {
      v.push_back(true);
      continue;
    }
    const halmaz y = halmazzal(oszlopok, d.jobb);
    v.push_back(resze(y, vetuleteken_at(oszlopok, lez, semak, halmazzal(oszlopok, d.bal), &y)));
  }
  return v;
}

std::vector<fuggoseg> minimalis_fedes(int oszlopok, const std::vector<fuggoseg>& fuggosegek) {
  std::vector<fuggoseg> fedes;
  minimalis_fedes(oszlopok, fuggosegek, UINT64_MAX, fedes);
  return fedes;
}

bool minimalis_fedes(int oszlopok, const std::vector<fuggoseg>& fuggosegek, std::uint64_t keret,
                     std::vector<fuggoseg>& fedes, fedes_naplo* fnaplo) {
  fedes.clear();
  // Single columns on the right; trivial and repeated ones dropped.
  std::vector<fuggoseg> egyes;
  std::set<std::pair<std::vector<int>, int>> latott;
  for (const fuggoseg& d : fuggosegek) {
    const std::vector<int> x = kulonbozo(d.bal);
    for (int a : d.jobb) {
      if (std::binary_search(x.begin(), x.end(), a)) continue;
      if (latott.emplace(x, a).second) egyes.push_back(fuggoseg{x, {a}});
    }
  }
  if (fnaplo != nullptr) *fnaplo = fedes_naplo{egyes, {}};
  // A left column goes when the rest still determines the right side. The
  // closure is taken under the set before this step: each change keeps it equivalent.
  std::uint64_t munka = 0;
  {
    lezaro lez(oszlopok, egyes);
    for (fuggoseg& d : egyes) {
      for (std::size_t i = 0; i < d.bal.size();) {
        halmaz x = halmazzal(oszlopok, d.bal);
        vesz(x, d.bal[i]);
        const halmaz& z = lez.tarolt(x);
        const bool benne = van(z, d.jobb[0]);
        if (lez.munka() > keret) return false;
        if (benne && fnaplo != nullptr) fnaplo->lepesek.push_back({true, d, d.bal[i], elemei(z)});
        if (benne)
          d.bal.erase(d.bal.begin() + static_cast<std::ptrdiff_t>(i));
        else
          ++i;
      }
    }
    munka = lez.munka();
  }
  // Of dependencies made equal by the step above only the last can stay: each
  // earlier copy is implied by a later one, which is still there when it is
  // looked at. Leaving them out at once changes nothing that follows.
  {
    std::set<std::pair<std::vector<int>, int>> kesobb;
    std::vector<fuggoseg> v;
    for (std::size_t i = egyes.size(); i-- > 0;)
      if (kesobb.emplace(egyes[i].bal, egyes[i].jobb[0]).second) v.push_back(std::move(egyes[i]));
    egyes.assign(std::make_move_iterator(v.rbegin()), std::make_move_iterator(v.rend()));
  }
  // A dependency goes when the others still imply it; the others are the ones kept so far.
  lezaro lez(oszlopok, egyes);
  std::vector<char> elhagyott(egyes.size(), 0);
  std::vector<fuggoseg> v;
  for (std::size_t i = 0; i < egyes.size(); ++i) {
    elhagyott[i] = 1;
    const halmaz z = lez(halmazzal(oszlopok, egyes[i].bal), &elhagyott);
    const bool kovetkezik = van(z, egyes[i].jobb[0]);
    if (lez.munka() > keret - munka) return false;
    if (kovetkezik && fnaplo != nullptr) fnaplo->lepesek.push_back({false, egyes[i], 0, elemei(z)});
    if (!kovetkezik) {
      elhagyott[i] = 0;
      v.push_back(egyes[i]);
    }
  }
  fedes = std::move(v);
  return true;
}

namespace {

// Calls f(m) for the subsets m of k columns (bit i: the sub-schema's i-th
// column in header order) in the order every violation is picked in: fewest
// columns first, then by increasing m (the later a set's last column, the
// later the set); stops when f returns true.
template <class F>
void sorban(int k, F f) {
  const std::size_t db = std::size_t{1} << k;
  for (int meret = 0; meret <= k; ++meret) {
    std::uint32_t m = meret == 0 ? 0 : (1u << meret) - 1;
    while (m < db) {
      if (f(m)) return;
      if (m == 0) break;
      // The next set of the same size in increasing order (Gosper).
      const std::uint32_t c = m & (~m + 1), r = m + c;
      if (r == 0 || r >= db) break;
      m = (((r ^ m) >> 2) / c) | r;
    }
  }
}

// The closure of subset m of the sub-schema's columns s, within s, as a
// subset again. x is room for the subset as a set of columns: it holds
// exactly subset m afterwards.
std::uint32_t belul(lezaro& lez, const std::vector<int>& s, std::uint32_t m, halmaz& x) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (m >> i & 1)
      tesz(x, s[i]);
    else
      vesz(x, s[i]);
  }
  const halmaz& z = lez.tarolt(x);
  std::uint32_t l = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (van(z, s[i])) l |= 1u << i;
  return l;
}

// The columns of subset m of the sub-schema's columns s.
std::vector<int> oszlopai(std::uint32_t m, const std::vector<int>& s) {
  std::vector<int> v;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (m >> i & 1) v.push_back(s[i]);
  return v;
}

}  // namespace

normalforma normalformaja(int oszlopok, const std::vector<fuggoseg>& fuggosegek, const std::vector<int>& reszsema) {
  lezaro lez(oszlopok, fuggosegek);
  return normalformaja(oszlopok, lez, reszsema);
}

normalforma normalformaja(int oszlopok, lezaro& lez, const std::vector<int>& reszsema) {
  normalforma e;
  const std::vector<int> s = kulonbozo(reszsema);
  const int k = static_cast<int>(s.size());
  if (k > szeles_hatar) return e;
  const std::uint32_t teljes = (1u << k) - 1;
  const std::size_t db = std::size_t{1} << k;
  // The projection: what each subset X of the sub-schema determines inside it.
  std::vector<std::uint32_t> lez_s(db);
  halmaz x = ures(oszlopok);
  for (std::uint32_t m = 0; m < db; ++m) lez_s[m] = belul(lez, s, m, x);
  auto szuperkulcs = [&](std::uint32_t m) { return lez_s[m] == teljes; };
  std::vector<char> kulcs(db, 0);
  std::uint32_t elsodleges = 0;
  for (std::uint32_t m = 0; m < db; ++m) {
    if (!szuperkulcs(m)) continue;
    bool min = true;
    for (int i = 0; i < k && min; ++i)
      if (m >> i & 1) min = !szuperkulcs(m & ~(1u << i));
    if (min) {
      kulcs[m] = 1;
      elsodleges |= m;
    }
  }
  // Which sets are proper parts of some key: going down from the whole set,
  // a set is inside a key when it is one or a set one column larger is inside one.
  std::vector<char> kulcsban(db, 0);
  for (std::uint32_t m = static_cast<std::uint32_t>(db); m-- > 0;) {
    kulcsban[m] = kulcs[m];
    for (int i = 0; i < k && !kulcsban[m]; ++i)
      if (!(m >> i & 1)) kulcsban[m] = kulcsban[m | (1u << i)];
  }
  // The first violation of each form, smallest left sides first, then in header order.
  int szintek[3] = {-1, -1, -1};  // BCNF, 3NF, 2NF: the left side found, or -1
  int jobbak[3] = {0, 0, 0};
  auto legkisebb = [](std::uint32_t m) { return __builtin_ctz(m); };
  sorban(k, [&](std::uint32_t m) {
    const std::uint32_t plusz = lez_s[m] & ~m;
    if (plusz != 0) {
      const std::uint32_t nem_elsodleges = plusz & ~elsodleges;
      if (szintek[0] < 0 && !szuperkulcs(m)) {
        szintek[0] = static_cast<int>(m);
        jobbak[0] = legkisebb(plusz);
      }
      if (szintek[1] < 0 && !szuperkulcs(m) && nem_elsodleges != 0) {
        szintek[1] = static_cast<int>(m);
        jobbak[1] = legkisebb(nem_elsodleges);
      }
      if (szintek[2] < 0 && kulcsban[m] && !kulcs[m] && nem_elsodleges != 0) {
        szintek[2] = static_cast<int>(m);
        jobbak[2] = legkisebb(nem_elsodleges);
      }
    }
    return false;
  });
  int hiba = -1;
  if (szintek[0] < 0) {
    e.szint = 4;
  } else if (szintek[1] < 0) {
    e.szint = 3, hiba = 0;
  } else if (szintek[2] < 0) {
    e.szint = 2, hiba = 1;
  } else {
    e.szint = 1, hiba = 2;
  }
  if (hiba >= 0) {
    const std::uint32_t xm = static_cast<std::uint32_t>(szintek[hiba]);
    e.x = oszlopai(xm, s);
    e.a = s[static_cast<std::size_t>(jobbak[hiba])];
    // What an explanation of the miss shows; found only for a sub-schema that misses.
    e.x_lezaras = oszlopai(lez_s[xm], s);
    std::vector<std::uint32_t> km;
    for (std::uint32_t m = 0; m < db; ++m)
      if (kulcs[m]) km.push_back(m);
    // Fewest columns first, then in header order: of two sets of one size, the
    // one that holds the least column where they differ.
    auto elobb = [](std::uint32_t p, std::uint32_t q) {
      const int dp = __builtin_popcount(p), dq = __builtin_popcount(q);
      if (dp != dq) return dp < dq;
      const std::uint32_t kulonbseg = p ^ q;
      return (p & kulonbseg & (~kulonbseg + 1)) != 0;
    };
    // A wide sub-schema may have a great many keys: only the first few are kept.
    e.kulcsok_szama = km.size();
    const std::size_t tart = std::min(km.size(), tartott_kulcsok);
    std::partial_sort(km.begin(), km.begin() + static_cast<std::ptrdiff_t>(tart), km.end(), elobb);
    for (std::size_t i = 0; i < tart; ++i) e.kulcsok.push_back(oszlopai(km[i], s));
    if (e.szint == 1) {
      std::uint32_t legjobb = 0;
      bool van_mar = false;
      for (std::uint32_t m : km)
        if ((m & xm) == xm && m != xm && (!van_mar || elobb(m, legjobb))) {
          legjobb = m;
          van_mar = true;
        }
      e.kulcs = oszlopai(legjobb, s);
    }
  }
  return e;
}

int bcnf_sertes(int oszlopok, lezaro& lez, const std::vector<int>& reszsema, std::vector<int>& x,
                std::vector<int>& y, std::uint64_t keret) {
  const std::vector<int> s = kulonbozo(reszsema);
  const int k = static_cast<int>(s.size());
  if (k > szeles_hatar) return -1;
  const std::uint32_t teljes = (1u << k) - 1;
  halmaz h = ures(oszlopok);
  std::uint32_t talalt = 0, plusz = 0;
  bool van_sertes = false, kifogyott = false;
  // The closures one at a time, stopping at the first violation: a sub-schema
  // that is not in BCNF usually shows it on a small left side.
  sorban(k, [&](std::uint32_t m) {
    const std::uint32_t l = belul(lez, s, m, h);
    if (lez.munka() > keret) return kifogyott = true;
    if ((l & ~m) == 0 || l == teljes) return false;
    talalt = m, plusz = l & ~m, van_sertes = true;
    return true;
  });
  if (kifogyott) return -2;
  if (!van_sertes) return 0;
  x = oszlopai(talalt, s);
  y = oszlopai(plusz, s);
  return 1;
}

std::vector<std::vector<int>> reszsemak() {
  std::vector<std::vector<int>> v;
  std::size_t eleje = 0;
  for (std::size_t vege : semavegek) {
    v.push_back(kulonbozo(std::vector<int>(semaoszlopok.begin() + static_cast<std::ptrdiff_t>(eleje),
                                           semaoszlopok.begin() + static_cast<std::ptrdiff_t>(vege))));
    eleje = vege;
  }
  return v;
}


std::string nev_szoveg(int oszlop) {
  const std::string& nev = fejlec[static_cast<std::size_t>(oszlop)];
  // An empty name (from "A,") would vanish between the separators.
  return nev.empty() ? "\"\"" : nev;
}
std::string nevsor(const std::vector<int>& oszlopok, const char* elvalaszto) {
  std::string s;
  for (std::size_t i = 0; i < oszlopok.size(); ++i) s += (i ? elvalaszto : "") + nev_szoveg(oszlopok[i]);
  return s;
}
std::string halmaz_szoveg(const std::vector<int>& oszlopok) { return "{" + nevsor(oszlopok, ",") + "}"; }
std::string fuggoseg_szoveg(const fuggoseg& d) {
  return nevsor(d.bal, ",") + (d.tobb ? "->>" : "->") + nevsor(d.jobb, ",");
}

// --- multivalued dependencies ---

namespace {

// The rows' hash on some columns (all of them when oszlopok is null).
std::uint64_t sor_hash(const lanc_sor& s, const std::vector<int>* oszlopok) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  auto tesz_hozza = [&](int v) {
    h = (h ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  };
  if (oszlopok == nullptr)
    for (std::size_t c = 1; c < s.size(); ++c) tesz_hozza(s[c]);
  else
    for (int c : *oszlopok) tesz_hozza(s[static_cast<std::size_t>(c)]);
  return h;
}

bool egyeznek(const lanc_sor& a, const lanc_sor& b, const std::vector<int>& oszlopok) {
  for (int c : oszlopok)
    if (a[static_cast<std::size_t>(c)] != b[static_cast<std::size_t>(c)]) return false;
  return true;
}

// The groups of rows that agree on x, each in ascending order, groups in
// order of their first row.
std::vector<std::vector<std::size_t>> csoportjai(const std::vector<lanc_sor>& sorok, const std::vector<int>& x,
                                                 std::uint64_t& munka) {
  std::vector<std::vector<std::size_t>> csoportok;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> hol;  // hash -> groups
  for (std::size_t r = 0; r < sorok.size(); ++r) {
    munka += x.size() + 1;
    std::vector<std::size_t>& jeloltek = hol[sor_hash(sorok[r], &x)];
    bool megvan = false;
    for (std::size_t g : jeloltek)
      if (egyeznek(sorok[csoportok[g][0]], sorok[r], x)) {
        csoportok[g].push_back(r);
        megvan = true;
        break;
      }
    if (!megvan) {
      jeloltek.push_back(csoportok.size());
      csoportok.push_back({r});
    }
  }
  return csoportok;
}

// X->Y once: every symbol of a Y column in a group is replaced by the
// group's least one, throughout the column.
bool egyenlosit(std::vector<lanc_sor>& sorok, const fuggoseg& d, std::uint64_t& munka) {
  bool valtozott = false;
  for (const auto& cs : csoportjai(sorok, d.bal, munka)) {
    if (cs.size() < 2) continue;
    for (int c : d.jobb) {
      const std::size_t j = static_cast<std::size_t>(c);
      int m = sorok[cs[0]][j];
      for (std::size_t r : cs) m = std::min(m, sorok[r][j]);
      for (std::size_t r : cs) {
        const int s = sorok[r][j];
        if (s == m) continue;
        for (lanc_sor& q : sorok)
          if (q[j] == s) q[j] = m;
        munka += sorok.size();
        valtozott = true;
      }
    }
  }
  return valtozott;
}

// X->>Y once: each group's distinct halves combined; false with tul set when
// the rows would pass korlat.
bool sokszoroz(int oszlopok, std::vector<lanc_sor>& sorok, const fuggoseg& d, std::size_t korlat, bool& tul,
               std::uint64_t& munka) {
  std::vector<char> xy(static_cast<std::size_t>(oszlopok), 0);
  for (int c : d.bal) xy[static_cast<std::size_t>(c)] = 1;
  for (int c : d.jobb) xy[static_cast<std::size_t>(c)] = 1;
  std::vector<int> elol, tobbi;
  for (int c = 1; c < oszlopok; ++c) (xy[static_cast<std::size_t>(c)] ? elol : tobbi).push_back(c);
  if (tobbi.empty()) return false;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> megvan;
  auto benne = [&](const lanc_sor& s) {
    for (std::size_t r : megvan[sor_hash(s, nullptr)])
      if (sorok[r] == s) return true;
    return false;
  };
  for (std::size_t r = 0; r < sorok.size(); ++r) megvan[sor_hash(sorok[r], nullptr)].push_back(r);
  munka += sorok.size() * static_cast<std::size_t>(oszlopok);
  bool valtozott = false;
  for (const auto& cs : csoportjai(sorok, d.bal, munka)) {
    if (cs.size() < 2) continue;
    auto fele = [&](const std::vector<int>& o) {
      std::vector<std::size_t> k;
      for (std::size_t r : cs)
        if (std::none_of(k.begin(), k.end(), [&](std::size_t q) { return egyeznek(sorok[q], sorok[r], o); }))
          k.push_back(r);
      return k;
    };
    const std::vector<std::size_t> p = fele(elol), q = fele(tobbi);
    munka += (p.size() + q.size()) * cs.size();
    for (std::size_t a : p)
      for (std::size_t b : q) {
        lanc_sor s = sorok[a];
        for (int c : tobbi) s[static_cast<std::size_t>(c)] = sorok[b][static_cast<std::size_t>(c)];
        munka += static_cast<std::size_t>(oszlopok);
        if (benne(s)) continue;
        if (sorok.size() >= korlat) {
          tul = true;
          return false;
        }
        megvan[sor_hash(s, nullptr)].push_back(sorok.size());
        sorok.push_back(std::move(s));
        valtozott = true;
      }
  }
  return valtozott;
}

}  // namespace

bool lancol(int oszlopok, const std::vector<fuggoseg>& fuggosegek, std::vector<lanc_sor>& sorok,
            std::size_t korlat, std::uint64_t& munka) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const fuggoseg& d : fuggosegek) {
      bool tul = false;
      if (d.tobb ? sokszoroz(oszlopok, sorok, d, korlat, tul, munka) : egyenlosit(sorok, d, munka)) valtozott = true;
      if (tul) return false;
    }
  }
  return true;
}

int kovetkezik(int oszlopok, const std::vector<fuggoseg>& fuggosegek, const fuggoseg& d, std::size_t korlat,
               std::vector<lanc_sor>* sorok, std::uint64_t* munka_ossz) {
  std::vector<lanc_sor> t(2, lanc_sor(static_cast<std::size_t>(oszlopok), 0));
  std::vector<char> x(static_cast<std::size_t>(oszlopok), 0), y = x;
  for (int c : d.bal) x[static_cast<std::size_t>(c)] = 1;
  for (int c : d.jobb) y[static_cast<std::size_t>(c)] = 1;
  for (std::size_t c = 1; c < static_cast<std::size_t>(oszlopok); ++c) {
    // X->Y: the rows agree on X alone. X->>Y: the first row holds XY, the second X and the rest.
    t[0][c] = x[c] || (d.tobb && y[c]) ? 0 : 1;
    t[1][c] = x[c] || (d.tobb && !y[c]) ? 0 : 2;
  }
  std::uint64_t munka = 0;
  const bool kesz = lancol(oszlopok, fuggosegek, t, korlat, munka);
  if (munka_ossz != nullptr) *munka_ossz += munka;
  if (sorok != nullptr) *sorok = t;
  if (!kesz) return -1;
  if (d.tobb)
    return std::any_of(t.begin(), t.end(), [](const lanc_sor& s) {
      return std::all_of(s.begin() + 1, s.end(), [](int v) { return v == 0; });
    });
  for (int c : d.jobb)
    if (t[0][static_cast<std::size_t>(c)] != t[1][static_cast<std::size_t>(c)]) return 0;
  return 1;
}

int negyes_nf(int oszlopok, const std::vector<fuggoseg>& fuggosegek, const std::vector<int>& reszsema,
              std::vector<int>& x, std::vector<int>& w, std::uint64_t& keret) {
  const std::vector<int> s = kulonbozo(reszsema);
  const int k = static_cast<int>(s.size());
  if (k > negyes_hatar) return -1;
  const std::uint32_t teljes = (1u << k) - 1;
  int eredmeny = 1;
  std::uint32_t talalt_x = 0, talalt_w = 0;
  sorban(k, [&](std::uint32_t m) {
    if (m == teljes) return false;
    std::vector<lanc_sor> t(2, lanc_sor(static_cast<std::size_t>(oszlopok), 1));
    std::fill(t[1].begin(), t[1].end(), 2);
    for (int i = 0; i < k; ++i)
      if (m >> i & 1) t[0][static_cast<std::size_t>(s[static_cast<std::size_t>(i)])] = t[1][static_cast<std::size_t>(s[static_cast<std::size_t>(i)])] = 0;
    std::uint64_t munka = 0;
    // What is left of the budget bounds this chase's rows too: a row costs at least its cells.
    const std::size_t korlat = static_cast<std::size_t>(std::min<std::uint64_t>(sor_korlat, keret / static_cast<std::uint64_t>(oszlopok) + 2));
    const bool kesz = lancol(oszlopok, fuggosegek, t, korlat, munka);
    if (!kesz || munka > keret) {
      keret = 0;
      eredmeny = -1;
      return true;
    }
    keret -= munka;
    // Each column of the sub-schema outside X: the two rows agree on it
    // (X determines it), or the column tells them apart.
    std::uint32_t kozos = 0;
    for (int i = 0; i < k; ++i) {
      const std::size_t c = static_cast<std::size_t>(s[static_cast<std::size_t>(i)]);
      if (!(m >> i & 1) && t[0][c] == t[1][c]) kozos |= 1u << i;
    }
    const std::uint32_t kint = teljes & ~m;
    if ((kozos | m) == teljes) return false;  // X is a superkey of the sub-schema
    // A row that takes the first row's symbols on W and the second's on the
    // rest of the sub-schema shows X->>W; W is free on the common columns.
    std::uint32_t legjobb = 0;
    auto jobb_e = [&](std::uint32_t a, std::uint32_t b) {  // a before b: fewer columns, then as sorban
      const int pa = __builtin_popcount(a), pb = __builtin_popcount(b);
      return pa != pb ? pa < pb : a < b;
    };
    for (const lanc_sor& r : t) {
      std::uint32_t egyes = 0;
      bool jo = true;
      for (int i = 0; i < k && jo; ++i) {
        if (!(kint >> i & 1) || (kozos >> i & 1)) continue;
        const std::size_t c = static_cast<std::size_t>(s[static_cast<std::size_t>(i)]);
        if (r[c] == t[0][c]) egyes |= 1u << i;
        else if (r[c] != t[1][c]) jo = false;
      }
      if (!jo) continue;
      // The smallest W this row allows that is neither empty nor all of the
      // rest: W holds exactly egyes of the columns that tell the rows apart,
      // and any of the common ones.
      const std::uint32_t elvalaszto = kint & ~kozos;
      std::uint32_t jelolt = 0;
      if (egyes != 0 && egyes != elvalaszto) jelolt = egyes;
      else if (egyes == 0 && kozos != 0) jelolt = kozos & (~kozos + 1);
      else if (egyes == elvalaszto && kozos != 0) jelolt = egyes;
      if (jelolt == 0) continue;
      if (legjobb == 0 || jobb_e(jelolt, legjobb)) legjobb = jelolt;
    }
    if (legjobb == 0) return false;
    talalt_x = m, talalt_w = legjobb, eredmeny = 0;
    return true;
  });
  if (eredmeny == 0) {
    x = oszlopai(talalt_x, s);
    w = oszlopai(talalt_w, s);
  }
  return eredmeny;
}

bool van_tobberteku(const std::vector<fuggoseg>& fuggosegek) {
  return std::any_of(fuggosegek.begin(), fuggosegek.end(), [](const fuggoseg& d) { return d.tobb; });
}

std::vector<fuggoseg> funkcionalisak(const std::vector<fuggoseg>& fuggosegek) {
  std::vector<fuggoseg> v;
  for (const fuggoseg& d : fuggosegek)
    if (!d.tobb) v.push_back(d);
  return v;
}

const std::vector<fuggoseg>& funkcionalis(int oszlopok, const std::vector<fuggoseg>& fuggosegek,
                                          std::vector<fuggoseg>& tar, bool* teljes) {
  if (teljes != nullptr) *teljes = true;
  if (!van_tobberteku(fuggosegek)) return fuggosegek;
  dplusz_eredmeny e = dplusz(oszlopok, fuggosegek);
  if (teljes != nullptr) *teljes = e.teljes;
  tar = std::move(e.fuggosegek);
  return tar;
}
