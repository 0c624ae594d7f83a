// Benchmark of the analysis (--elemzes) against the chase it follows: for each
// input file, the median time of the tableau test (reading, chase, transcript
// to standard output) and of the analysis alone, in one process. Run with
// standard output to /dev/null; the figures go to standard error.
// Usage: elemzes_meres runs file...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "elemzes.h"
#include "fajl.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: elemzes_meres runs file...\n");
    return 2;
  }
  const int n = std::atoi(argv[1]);
  for (int i = 2; i < argc; ++i) {
    std::ifstream be(argv[i], std::ios::binary);
    std::stringstream s;
    s << be.rdbuf();
    std::vector<double> chase, elemzesre;
    for (int k = 0; k < n; ++k) {
      alaphelyzet();
      bemenet(s.str());
      auto t0 = std::chrono::steady_clock::now();
      feltolt();
      std::string hiba;
      std::vector<fuggoseg> fuggosegek;
      veszt_e(hiba, &fuggosegek);
      ki_urit();
      auto t1 = std::chrono::steady_clock::now();
      const std::string e = elemzes(fuggosegek);
      auto t2 = std::chrono::steady_clock::now();
      chase.push_back(std::chrono::duration<double>(t1 - t0).count());
      elemzesre.push_back(std::chrono::duration<double>(t2 - t1).count());
    }
    std::sort(chase.begin(), chase.end());
    std::sort(elemzesre.begin(), elemzesre.end());
    std::fprintf(stderr, "%s: tableau test %.1f ms, analysis %.1f ms (medians of %d)\n", argv[i],
                 chase[chase.size() / 2] * 1e3, elemzesre[elemzesre.size() / 2] * 1e3, n);
  }
}
