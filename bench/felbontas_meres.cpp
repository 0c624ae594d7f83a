// Benchmark of the 3NF synthesis of --felbont: generated schemas of 60
// attributes and 60 dependencies (fixed seeds), the median time of the
// synthesis alone and of the whole making of the decomposition file (reading
// included). The figures go to standard error; nothing fails.
// Usage: felbontas_meres [runs [attributes [dependencies]]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "fajl.h"
#include "felbontas.h"

namespace {

// A schema line of n attributes and m dependencies with one to three names on
// the left and one or two on the right.
std::string sema(int n, int m, unsigned mag) {
  std::mt19937 g(mag);
  std::string s;
  for (int a = 1; a <= n; ++a) s += (a > 1 ? ",A" : "A") + std::to_string(a);
  s += "\n\n";
  auto nev = [&] { return "A" + std::to_string(1 + g() % static_cast<unsigned>(n)); };
  for (int i = 0; i < m; ++i) {
    const int bal = 1 + static_cast<int>(g() % 3), jobb = 1 + static_cast<int>(g() % 2);
    for (int k = 0; k < bal; ++k) s += (k ? "," : "") + nev();
    s += "->";
    for (int k = 0; k < jobb; ++k) s += (k ? "," : "") + nev();
    s += "\n";
  }
  return s;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int futasok = argc > 1 ? std::atoi(argv[1]) : 21;
  const int n = argc > 2 ? std::atoi(argv[2]) : 60, m = argc > 3 ? std::atoi(argv[3]) : 60;
  for (unsigned mag = 1; mag <= 5; ++mag) {
    const std::string be = sema(n, m, mag);
    std::vector<double> szintezis, egesz;
    std::size_t semak = 0;
    bool kulcs_kellett = false;
    for (int k = 0; k < futasok; ++k) {
      alaphelyzet();
      input = "be.txt";
      bemenet(be);
      std::string lepesek, uj, hiba;
      const auto t0 = std::chrono::steady_clock::now();
      if (!felbont(3, lepesek, uj, hiba)) {
        std::fprintf(stderr, "refused: %s\n", hiba.c_str());
        return 1;
      }
      const auto t1 = std::chrono::steady_clock::now();
      egesz.push_back(std::chrono::duration<double>(t1 - t0).count());
      // The synthesis alone, on the dependencies the run has just read.
      alaphelyzet();
      bemenet(be);
      std::string eldob;
      ki_gyujto = &eldob;
      feltolt();
      std::vector<fuggoseg> fuggosegek;
      fuggosegek_be(fuggosegek, hiba);
      ki_urit();
      ki_gyujto = nullptr;
      const auto t2 = std::chrono::steady_clock::now();
      felbontas fb;
      harmadik(ymax, fuggosegek, fb, hiba);
      const auto t3 = std::chrono::steady_clock::now();
      szintezis.push_back(std::chrono::duration<double>(t3 - t2).count());
      semak = fb.semak.size();
      kulcs_kellett = fb.lepesek.find("hozzaadva") != std::string::npos;
    }
    std::fprintf(stderr,
                 "seed %u: %d attributes, %d dependencies -> %zu sub-schemas%s: synthesis %.3f ms, "
                 "whole decomposition %.3f ms (medians of %d)\n",
                 mag, n, m, semak, kulcs_kellett ? " (key added)" : "", median(szintezis) * 1e3,
                 median(egesz) * 1e3, futasok);
  }
}
