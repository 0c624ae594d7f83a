// Benchmark of --feladat: the time to find one exercise of a demanding
// request (median and worst over many seeds), a Moodle file of 200 variants
// of it, and the refusal of requests that cannot be met (the bounded search
// at its end). Figures (processor time, as the rest of the benchmark reports)
// go to standard output; it reports and never fails.
// Usage: feladat_meres [seeds]
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "feladat.h"

namespace {

// Processor time: on a machine that runs other work too, wall time measures that work.
struct ora {
  static std::clock_t now() { return std::clock(); }
};

double ms(std::clock_t a, std::clock_t b) { return 1000.0 * static_cast<double>(b - a) / CLOCKS_PER_SEC; }

feladat_keres keres(const std::map<std::string, std::string>& o) {
  feladat_keres k;
  std::string hiba;
  if (!feladat_beallitas(o, k, hiba)) {
    std::fprintf(stderr, "%s\n", hiba.c_str());
    std::exit(2);
  }
  return k;
}

}  // namespace

int main(int argc, char** argv) {
  const int magok = argc > 1 ? std::atoi(argv[1]) : 50;
  const std::map<std::string, std::string> igeny = {
      {"--attributumok", "6"}, {"--reszsemak", "3"}, {"--lepesek", "3"}, {"--nem-orzo", ""}, {"--normalforma", "2NF"}};

  std::vector<double> idok;
  for (int m = 1; m <= magok; ++m) {
    feladat_keres k = keres(igeny);
    k.mag = static_cast<std::uint64_t>(m);
    std::string ki, hiba;
    kesz_feladat f;
    const auto t0 = ora::now();
    if (!feladat_kimenet(k, ki, f, hiba)) std::printf("seed %d: %s\n", m, hiba.c_str());
    idok.push_back(ms(t0, ora::now()));
  }
  std::sort(idok.begin(), idok.end());
  std::printf("6 attributes, 3 sub-schemas, --lepesek 3 --nem-orzo --normalforma 2NF, %d seeds:\n", magok);
  std::printf("  one exercise with its key: median %.2f ms, worst %.2f ms (target: under 50 ms)\n",
              idok[idok.size() / 2], idok.back());

  {
    auto o = igeny;
    o["--moodle"] = "200";
    const feladat_keres k = keres(o);
    std::string xml, hiba;
    kesz_feladat f;
    const auto t0 = ora::now();
    const bool jo = feladat_kimenet(k, xml, f, hiba);
    std::printf("  a Moodle file of 200 variants: %.0f ms, %zu bytes%s (target: under 5 s)\n", ms(t0, ora::now()),
                xml.size(), jo ? "" : (" REFUSED: " + hiba).c_str());
  }

  const std::vector<std::map<std::string, std::string>> lehetetlen = {
      {{"--attributumok", "2"}, {"--lepesek", "10"}},
      {{"--fuggosegek", "1"}, {"--lepesek", "2"}},
      {{"--attributumok", "6"}, {"--kulcsok", "20"}},
      {{"--attributumok", "12"}, {"--reszsemak", "8"}, {"--fuggosegek", "20"}, {"--lepesek", "60"}},
      {{"--attributumok", "12"}, {"--reszsemak", "8"}, {"--fuggosegek", "20"}, {"--kulcsok", "20"}, {"--normalforma", "1NF"}},
  };
  std::printf("requests refused (the bounded search runs %d drawings before it gives up):\n", probalkozasok);
  for (const auto& o : lehetetlen) {
    const feladat_keres k = keres(o);
    std::string ki, hiba;
    kesz_feladat f;
    const auto t0 = ora::now();
    const bool jo = feladat_kimenet(k, ki, f, hiba);
    std::string nevek;
    for (const auto& [n, e] : o) nevek += " " + n + (e.empty() ? "" : " " + e);
    std::printf("  %7.0f ms %s%s\n", ms(t0, ora::now()), nevek.c_str(), jo ? "  (found one after all)" : "");
  }
  return 0;
}
