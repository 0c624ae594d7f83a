// Dependencies in a relation instance. A functional dependency is checked by
// grouping the rows on X; the search (TANE) works with stripped partitions:
// the rows grouped by their values on a set of columns, groups of one row left
// out. X->A holds exactly when X and XA split the rows alike, which the
// partitions' errors (rows less groups) tell without comparing a value.
#include "peldany.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "algebra.h"

peldany kodol(const csv_tabla& t) {
  peldany p;
  p.nevek = t.nevek;
  const std::size_t n = t.nevek.size();
  p.szotar.resize(n);
  p.oszlopok.assign(n, std::vector<int>(t.sorok.size()));
  for (std::size_t c = 0; c < n; ++c) {
    std::unordered_map<std::string, int> kod;
    for (std::size_t r = 0; r < t.sorok.size(); ++r) {
      auto [it, uj] = kod.try_emplace(t.sorok[r][c], static_cast<int>(p.szotar[c].size()));
      if (uj) p.szotar[c].push_back(t.sorok[r][c]);
      p.oszlopok[c][r] = it->second;
    }
  }
  return p;
}

namespace {

struct vektor_hasito {
  std::size_t operator()(const std::vector<int>& v) const {
    std::size_t h = 1469598103934665603ull;
    for (int x : v) h = (h ^ static_cast<std::size_t>(x)) * 1099511628211ull;
    return h;
  }
};

std::vector<int> ertekei(const peldany& p, const std::vector<int>& oszlopok, std::size_t r) {
  std::vector<int> v;
  v.reserve(oszlopok.size());
  for (int c : oszlopok) v.push_back(p.oszlopok[static_cast<std::size_t>(c)][r]);
  return v;
}

}  // namespace

teljesules teljesul(const peldany& p, const std::vector<int>& bal, const std::vector<int>& jobb, bool tobb) {
  teljesules t;
  const std::vector<int> x = kulonbozo(bal);
  std::vector<int> y;
  for (int c : kulonbozo(jobb))
    if (!std::binary_search(x.begin(), x.end(), c)) y.push_back(c);
  const std::size_t n = p.sorok();
  if (!tobb) {
    std::unordered_map<std::vector<int>, std::size_t, vektor_hasito> elso;
    for (std::size_t r = 0; r < n; ++r) {
      auto [it, uj] = elso.try_emplace(ertekei(p, x, r), r);
      if (uj) continue;
      for (int c : y)
        if (p.oszlopok[static_cast<std::size_t>(c)][it->second] != p.oszlopok[static_cast<std::size_t>(c)][r]) {
          t.teljesul = false;
          t.sor1 = it->second;
          t.sor2 = r;
          return t;
        }
    }
    return t;
  }
  std::vector<int> z;
  for (int c = 0; c < static_cast<int>(p.nevek.size()); ++c)
    if (!std::binary_search(x.begin(), x.end(), c) && std::find(y.begin(), y.end(), c) == y.end()) z.push_back(c);
  if (y.empty() || z.empty()) return t;
  // Per group of X: its distinct Y values and Z values (each by its first row)
  // and the pairs present; a group holds every combination or lacks one.
  struct csoport {
    std::vector<std::size_t> ysor, zsor;
    std::unordered_map<std::vector<int>, int, vektor_hasito> yk, zk;
    std::vector<std::pair<int, int>> parok;
  };
  std::unordered_map<std::vector<int>, std::size_t, vektor_hasito> hol;
  std::vector<csoport> csoportok;
  for (std::size_t r = 0; r < n; ++r) {
    auto [it, uj] = hol.try_emplace(ertekei(p, x, r), csoportok.size());
    if (uj) csoportok.emplace_back();
    csoport& g = csoportok[it->second];
    auto [yi, yuj] = g.yk.try_emplace(ertekei(p, y, r), static_cast<int>(g.ysor.size()));
    if (yuj) g.ysor.push_back(r);
    auto [zi, zuj] = g.zk.try_emplace(ertekei(p, z, r), static_cast<int>(g.zsor.size()));
    if (zuj) g.zsor.push_back(r);
    g.parok.emplace_back(yi->second, zi->second);
  }
  for (csoport& g : csoportok) {
    std::sort(g.parok.begin(), g.parok.end());
    g.parok.erase(std::unique(g.parok.begin(), g.parok.end()), g.parok.end());
    if (g.parok.size() == g.ysor.size() * g.zsor.size()) continue;
    for (int a = 0; a < static_cast<int>(g.ysor.size()); ++a)
      for (int b = 0; b < static_cast<int>(g.zsor.size()); ++b) {
        if (std::binary_search(g.parok.begin(), g.parok.end(), std::make_pair(a, b))) continue;
        t.teljesul = false;
        const std::size_t r1 = g.ysor[static_cast<std::size_t>(a)], r2 = g.zsor[static_cast<std::size_t>(b)];
        t.sor1 = std::min(r1, r2);
        t.sor2 = std::max(r1, r2);
        t.hianyzo.resize(p.nevek.size());
        for (std::size_t c = 0; c < p.nevek.size(); ++c) t.hianyzo[c] = p.oszlopok[c][r1];
        for (int c : z) t.hianyzo[static_cast<std::size_t>(c)] = p.oszlopok[static_cast<std::size_t>(c)][r2];
        return t;
      }
  }
  return t;
}

namespace {

// A stripped partition: groups of two rows or more, one after another.
struct particio {
  std::vector<int> sorok;
  std::vector<int> vegek;  // group g is sorok[g ? vegek[g-1] : 0 .. vegek[g])
  std::size_t hiba() const { return sorok.size() - vegek.size(); }
};

particio oszlop_particio(const std::vector<int>& kodok, std::size_t ertekek) {
  std::vector<int> db(ertekek + 1, 0);
  for (int k : kodok) ++db[static_cast<std::size_t>(k) + 1];
  for (std::size_t i = 1; i <= ertekek; ++i) db[i] += db[i - 1];
  std::vector<int> rendezett(kodok.size());
  std::vector<int> hely(db.begin(), db.end() - 1);
  for (std::size_t r = 0; r < kodok.size(); ++r) rendezett[static_cast<std::size_t>(hely[static_cast<std::size_t>(kodok[r])]++)] = static_cast<int>(r);
  particio p;
  for (std::size_t v = 0; v < ertekek; ++v) {
    const int a = db[v], b = db[v + 1];
    if (b - a < 2) continue;
    p.sorok.insert(p.sorok.end(), rendezett.begin() + a, rendezett.begin() + b);
    p.vegek.push_back(static_cast<int>(p.sorok.size()));
  }
  return p;
}

// The product of two partitions (the partition of the union of their sets).
// t must hold -1 for every row and is left so; s is scratch of one entry per
// group of a.
particio szorzat(const particio& a, const particio& b, std::vector<int>& t, std::vector<std::vector<int>>& s) {
  for (std::size_t g = 0, i = 0; g < a.vegek.size(); ++g)
    for (; i < static_cast<std::size_t>(a.vegek[g]); ++i) t[static_cast<std::size_t>(a.sorok[i])] = static_cast<int>(g);
  if (s.size() < a.vegek.size()) s.resize(a.vegek.size());
  particio p;
  for (std::size_t g = 0, i = 0; g < b.vegek.size(); ++g) {
    const std::size_t eleje = i;
    for (; i < static_cast<std::size_t>(b.vegek[g]); ++i) {
      const int r = b.sorok[i];
      if (t[static_cast<std::size_t>(r)] >= 0) s[static_cast<std::size_t>(t[static_cast<std::size_t>(r)])].push_back(r);
    }
    for (std::size_t k = eleje; k < i; ++k) {
      const int r = b.sorok[k];
      const int ga = t[static_cast<std::size_t>(r)];
      if (ga < 0) continue;
      std::vector<int>& cs = s[static_cast<std::size_t>(ga)];
      if (cs.size() >= 2) {
        p.sorok.insert(p.sorok.end(), cs.begin(), cs.end());
        p.vegek.push_back(static_cast<int>(p.sorok.size()));
      }
      cs.clear();
    }
  }
  for (int r : a.sorok) t[static_cast<std::size_t>(r)] = -1;
  return p;
}

int elemszam(std::uint64_t x) {
  int n = 0;
  for (; x; x &= x - 1) ++n;
  return n;
}

// Left sides fewest columns first, then by their columns in order, then the right side.
bool fd_elobb(const fd& a, const fd& b) {
  const int na = elemszam(a.bal), nb = elemszam(b.bal);
  if (na != nb) return na < nb;
  if (a.bal != b.bal) {
    // The lowest column where they differ belongs to the earlier list.
    const std::uint64_t kul = a.bal ^ b.bal;
    const std::uint64_t also = kul & (~kul + 1);
    return (a.bal & also) != 0;
  }
  return a.jobb < b.jobb;
}

}  // namespace

// What a set of columns costs beyond its rows: its partition's and its
// candidates' bookkeeping. Counted, it bounds the memory of a wide table
// with few rows, whose sets are many and their partitions small.
constexpr std::uint64_t halmaz_ara = 32;

felderites felderit(const peldany& p, std::uint64_t keret) {
  felderites e;
  const std::size_t n = p.nevek.size();
  if (n > felderit_oszlop_hatar) {
    e.teljes = false;
    return e;
  }
  const std::uint64_t r = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
  const std::size_t sorok = p.sorok();
  // One level: its sets, their candidate right sides C+ and partitions.
  struct szint {
    std::vector<std::uint64_t> halmazok;
    std::vector<std::uint64_t> jeloltek;
    std::vector<std::size_t> hibak;
    std::vector<particio> particiok;
    std::unordered_map<std::uint64_t, std::size_t> hol;
  };
  szint elozo;  // level 0: the empty set, every row one group
  elozo.halmazok.push_back(0);
  elozo.jeloltek.push_back(r);
  elozo.hibak.push_back(sorok >= 1 ? sorok - 1 : 0);
  elozo.hol[0] = 0;
  szint most;
  for (std::size_t c = 0; c < n; ++c) {
    most.hol[std::uint64_t{1} << c] = most.halmazok.size();
    most.halmazok.push_back(std::uint64_t{1} << c);
    most.particiok.push_back(oszlop_particio(p.oszlopok[c], p.szotar[c].size()));
    most.hibak.push_back(most.particiok.back().hiba());
    e.munka += sorok;
  }
  std::vector<int> t(sorok, -1);
  std::vector<std::vector<int>> s;
  for (int l = 1; !most.halmazok.empty(); ++l) {
    // The dependencies with left sides of l-1 columns.
    most.jeloltek.assign(most.halmazok.size(), r);
    for (std::size_t i = 0; i < most.halmazok.size(); ++i) {
      const std::uint64_t x = most.halmazok[i];
      std::uint64_t& c = most.jeloltek[i];
      for (std::uint64_t m = x; m; m &= m - 1) c &= elozo.jeloltek[elozo.hol.at(x & ~(m & (~m + 1)))];
      for (std::uint64_t m = x & c; m; m &= m - 1) {
        const std::uint64_t a = m & (~m + 1);
        if (elozo.hibak[elozo.hol.at(x & ~a)] != most.hibak[i]) continue;
        int ai = 0;
        while (!((a >> ai) & 1)) ++ai;
        e.fuggosegek.push_back({x & ~a, ai});
        c &= ~a;
        c &= x;
      }
    }
    e.kesz = l - 1;
    // Sets with no candidate left are dropped: no superset of them has a minimal dependency.
    szint tovabb;
    {
      std::vector<std::size_t> marad;
      for (std::size_t i = 0; i < most.halmazok.size(); ++i)
        if (most.jeloltek[i] != 0) marad.push_back(i);
      // The next level: unions of two sets that share all but their last column,
      // kept when every subset one column smaller is still there.
      std::unordered_map<std::uint64_t, std::size_t> elo;
      for (std::size_t k = 0; k < marad.size(); ++k) elo[most.halmazok[marad[k]]] = marad[k];
      std::map<std::uint64_t, std::vector<std::size_t>> blokkok;
      for (std::size_t i : marad) {
        const std::uint64_t x = most.halmazok[i];
        std::uint64_t felso = x;
        while (felso & (felso - 1)) felso &= felso - 1;
        blokkok[x & ~felso].push_back(i);
      }
      for (auto& [elotag, tagok] : blokkok) {
        (void)elotag;
        std::sort(tagok.begin(), tagok.end(), [&](std::size_t a, std::size_t b) { return most.halmazok[a] < most.halmazok[b]; });
        for (std::size_t u = 0; u < tagok.size(); ++u)
          for (std::size_t v = u + 1; v < tagok.size(); ++v) {
            const std::uint64_t x = most.halmazok[tagok[u]] | most.halmazok[tagok[v]];
            bool mind = true;
            for (std::uint64_t m = x; m && mind; m &= m - 1) mind = elo.count(x & ~(m & (~m + 1))) > 0;
            if (!mind) continue;
            const particio& pa = most.particiok[tagok[u]];
            const particio& pb = most.particiok[tagok[v]];
            e.munka += pa.sorok.size() + pb.sorok.size() + halmaz_ara;
            if (e.munka > keret) {
              e.teljes = false;
              std::sort(e.fuggosegek.begin(), e.fuggosegek.end(), fd_elobb);
              return e;
            }
            tovabb.hol[x] = tovabb.halmazok.size();
            tovabb.halmazok.push_back(x);
            tovabb.particiok.push_back(szorzat(pa, pb, t, s));
            tovabb.hibak.push_back(tovabb.particiok.back().hiba());
          }
      }
    }
    most.particiok.clear();
    elozo = std::move(most);
    most = std::move(tovabb);
  }
  e.kesz = static_cast<int>(n);
  std::sort(e.fuggosegek.begin(), e.fuggosegek.end(), fd_elobb);
  return e;
}

std::vector<fd> felderit_nyersen(const peldany& p) {
  const int n = static_cast<int>(p.nevek.size());
  std::vector<fd> v;
  const auto all = [&](std::uint64_t x, int a) {
    std::vector<int> bal;
    for (int c = 0; c < n; ++c)
      if ((x >> c) & 1) bal.push_back(c);
    return teljesul(p, bal, {a}, false).teljesul;
  };
  for (std::uint64_t x = 0; x < (std::uint64_t{1} << n); ++x)
    for (int a = 0; a < n; ++a) {
      if ((x >> a) & 1 || !all(x, a)) continue;
      bool minimalis = true;
      for (int b = 0; b < n && minimalis; ++b)
        if ((x >> b) & 1) minimalis = !all(x & ~(std::uint64_t{1} << b), a);
      if (minimalis) v.push_back({x, a});
    }
  std::sort(v.begin(), v.end(), fd_elobb);
  return v;
}

bool armstrong(int oszlopok, const std::vector<fuggoseg>& fuggosegek, std::vector<std::vector<int>>& sorok) {
  sorok.clear();
  const int n = oszlopok - 1;
  if (n > armstrong_oszlop_hatar) return false;
  lezaro lez(oszlopok, fuggosegek);
  // Column c (from 1) is bit c-1.
  const std::uint32_t teljes = (std::uint32_t{1} << n) - 1;
  std::vector<std::uint32_t> lezart(std::size_t{1} << n);
  for (std::uint32_t x = 0; x <= teljes; ++x) {
    halmaz h = ures(oszlopok);
    for (int c = 0; c < n; ++c)
      if ((x >> c) & 1) tesz(h, c + 1);
    std::uint32_t y = 0;
    for (int c : elemei(lez(h))) y |= std::uint32_t{1} << (c - 1);
    lezart[x] = y;
  }
  // M is meet-irreducible when it is, for some column a outside it, a largest
  // closed set without a: every column added to it brings a in.
  std::vector<std::uint32_t> halmazok;
  for (std::uint32_t x = 0; x < teljes; ++x) {
    if (lezart[x] != x) continue;
    bool kell = false;
    for (int a = 0; a < n && !kell; ++a) {
      if ((x >> a) & 1) continue;
      bool legnagyobb = true;
      for (int b = 0; b < n && legnagyobb; ++b)
        if (b != a && !((x >> b) & 1)) legnagyobb = (lezart[x | (std::uint32_t{1} << b)] >> a) & 1;
      kell = legnagyobb;
    }
    if (kell) halmazok.push_back(x);
  }
  if (halmazok.size() + 1 > armstrong_sor_hatar) return false;
  std::sort(halmazok.begin(), halmazok.end(), [](std::uint32_t a, std::uint32_t b) {
    const int na = elemszam(a), nb = elemszam(b);
    if (na != nb) return na > nb;
    const std::uint32_t kul = a ^ b;
    return (a & kul & (~kul + 1)) != 0;
  });
  sorok.push_back(std::vector<int>(static_cast<std::size_t>(n), 0));
  for (std::size_t k = 0; k < halmazok.size(); ++k) {
    std::vector<int> sor(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c) sor[static_cast<std::size_t>(c)] = (halmazok[k] >> c) & 1 ? 0 : static_cast<int>(k) + 1;
    sorok.push_back(std::move(sor));
  }
  return true;
}

std::vector<fuggoseg> algebrara(const std::vector<fd>& fds, int oszlopok) {
  std::vector<fuggoseg> v;
  for (const fd& d : fds) {
    fuggoseg g;
    g.jobb = {d.jobb + 1};
    if (d.bal == 0) {
      for (int b = 1; b < oszlopok; ++b)
        if (b != d.jobb + 1) v.push_back({{b}, g.jobb, false});
      continue;
    }
    for (int c = 0; c < 64; ++c)
      if ((d.bal >> c) & 1) g.bal.push_back(c + 1);
    v.push_back(g);
  }
  return v;
}
