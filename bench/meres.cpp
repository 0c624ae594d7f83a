// Benchmark: how close is a whole run of veszt to the cost of moving its
// transcript? For each generated input it prints the transcript size, the
// median CPU time (user and system) of the program and of `cat` of that
// transcript (both to /dev/null, measured alternately in one run), their
// ratio, and the program's peak memory. CPU time, not wall time: on a busy disk
// the report's fsync would dominate the wall clock. Given a second build of the
// program (the WebAssembly one under node), it times that too, alternately
// with the others, and prints its ratio to the first. It reports; it never fails.
//
// Usage: meres <veszt program> <work folder> [runs] [second program]
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// Fixed seeds and only the raw engine output, so every platform makes the same files.
struct veletlen {
  std::mt19937 g;
  explicit veletlen(unsigned mag) : g(mag) {}
  int ig(int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); }
};

std::string nevek(const std::vector<int>& ossz, const char* elo) {
  std::string s;
  for (std::size_t i = 0; i < ossz.size(); ++i) s += (i ? "," : "") + (elo + std::to_string(ossz[i]));
  return s;
}

std::vector<int> reszhalmaz(veletlen& v, int n, int k) {
  std::vector<int> minden(n);
  for (int i = 0; i < n; ++i) minden[i] = i;
  for (int i = 0; i < k; ++i) std::swap(minden[i], minden[i + v.ig(n - i)]);
  minden.resize(k);
  return minden;
}

// 800 sub-schemas over 60 attributes, 60 random dependencies: a long transcript.
std::string bemenet1() {
  veletlen v(20261215);
  std::string s;
  for (int i = 0; i < 800; ++i) s += nevek(reszhalmaz(v, 60, 2 + v.ig(5)), "A") + "\n";
  s += "\n";
  for (int i = 0; i < 60; ++i)
    s += nevek(reszhalmaz(v, 60, 1 + v.ig(2)), "A") + "->" + nevek(reszhalmaz(v, 60, 1 + v.ig(2)), "A") + "\n";
  return s;
}

// Sub-schemas that all share the key K, each with one or two of 30 others:
// every dependency meets one group of all rows.
std::string bemenet2(int sorok) {
  veletlen v(42);
  std::string s;
  for (int i = 0; i < sorok; ++i) s += "K," + nevek(reszhalmaz(v, 30, 1 + v.ig(2)), "A") + "\n";
  s += "\n";
  for (int i = 0; i < 30; i += 3) s += "K->A" + std::to_string(i) + "\n";
  for (int i = 0; i + 1 < 30; ++i) s += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
  return s;
}

// As bemenet2 over 59 attributes besides the key: 6,000 rows of 60 attributes,
// the size the page's click to verdict is measured on.
std::string bemenet4() {
  veletlen v(60);
  std::string s;
  for (int i = 0; i < 6000; ++i) s += "K," + nevek(reszhalmaz(v, 59, 1 + v.ig(2)), "A") + "\n";
  s += "\n";
  for (int i = 0; i < 59; i += 3) s += "K->A" + std::to_string(i) + "\n";
  for (int i = 0; i + 1 < 59; ++i) s += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
  return s;
}

// 40 attributes, 100 random dependencies, 30 sub-schemas: a short chase
// whose analysis (keys, covers, normal forms) is most of the run.
std::string bemenet5() {
  veletlen v(40100);
  std::string s;
  for (int i = 0; i < 30; ++i) s += nevek(reszhalmaz(v, 40, 3 + v.ig(6)), "A") + "\n";
  s += "\n";
  for (int i = 0; i < 100; ++i)
    s += nevek(reszhalmaz(v, 40, 1 + v.ig(3)), "A") + "->" + nevek(reszhalmaz(v, 40, 1 + v.ig(2)), "A") + "\n";
  return s;
}

// The classroom example: the cost of a run that prints almost nothing.
std::string bemenet3() { return "A,B\nA,C\n\nA->B\n"; }

struct meres {
  double mp;  // CPU seconds, user and system
  long maxrss_kib;
};

meres futtat(const std::vector<std::string>& arg, const std::string& ki) {
  pid_t p = fork();
  if (p == 0) {
    int be = open("/dev/null", O_RDONLY);
    int k = open(ki.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(be, 0);
    dup2(k, 1);
    std::vector<char*> a;
    for (const auto& x : arg) a.push_back(const_cast<char*>(x.c_str()));
    a.push_back(nullptr);
    execvp(a[0], a.data());
    _exit(127);
  }
  int allapot;
  rusage ru{};
  wait4(p, &allapot, 0, &ru);
  auto mp = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return {mp(ru.ru_utime) + mp(ru.ru_stime), ru.ru_maxrss};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: meres <veszt> <work folder> [runs] [second program]\n");
    return 2;
  }
  const std::string prog = argv[1], mappa = argv[2];
  const int n = argc > 3 ? std::atoi(argv[3]) : 5;
  const std::string masik = argc > 4 ? argv[4] : "";
  std::filesystem::create_directories(mappa);
  const std::pair<const char*, std::string> bemenetek[] = {
      {"1 long transcript", bemenet1()},
      {"2 large groups", bemenet2(6000)},
      {"2 at 12000 rows", bemenet2(12000)},
      {"2 at 24000 rows", bemenet2(24000)},
      {"2 at 48000 rows", bemenet2(48000)},
      {"3 classroom", bemenet3()},
      {"4 6000 x 60", bemenet4()},
      {"5 40 x 100", bemenet5()},
  };
  std::printf("%-20s %12s %10s %10s %7s %10s", "input", "transcript", "veszt ms", "cat ms", "ratio", "peak KiB");
  if (!masik.empty()) std::printf(" %10s %7s", "second ms", "/veszt");
  std::printf("\n");
  int sorszam = 0;
  for (const auto& [nev, szoveg] : bemenetek) {
    // Kept after the run, for a profiler.
    const std::string elo = mappa + "/" + std::to_string(++sorszam);
    const std::string be = elo + "-be.txt", atirat = elo + "-atirat.txt",
                      jelentes = mappa + "/jelentes.txt";
    std::ofstream(be, std::ios::binary) << szoveg;
    futtat({prog, be, jelentes}, atirat);
    const auto meret = std::filesystem::file_size(atirat);
    std::vector<double> v, c, m2;
    long rss = 0;
    for (int i = 0; i < n; ++i) {
      meres m = futtat({prog, be, jelentes}, "/dev/null");
      v.push_back(m.mp);
      rss = std::max(rss, m.maxrss_kib);
      c.push_back(futtat({"cat", atirat}, "/dev/null").mp);
      if (!masik.empty()) m2.push_back(futtat({masik, be, jelentes}, "/dev/null").mp);
    }
    const double vm = median(v), cm = median(c);
    std::printf("%-20s %12ju %10.1f %10.1f %7.2f %10ld", nev, static_cast<std::uintmax_t>(meret),
                vm * 1e3, cm * 1e3, vm / cm, rss);
    if (!masik.empty()) std::printf(" %10.1f %7.2f", median(m2) * 1e3, median(m2) / vm);
    std::printf("\n");
    std::fflush(stdout);
  }
  // The explanations (--magyarazat) beside the analysis (--elemzes) on the
  // long-transcript input: the explanations should cost less than the run
  // they follow.
  const std::string be = mappa + "/1-be.txt", jelentes = mappa + "/jelentes.txt";
  std::vector<double> e, m;
  for (int i = 0; i < n; ++i) {
    e.push_back(futtat({prog, "--elemzes", be, jelentes}, "/dev/null").mp);
    m.push_back(futtat({prog, "--magyarazat", be, jelentes}, "/dev/null").mp);
  }
  std::printf("\n1 long transcript: --elemzes %.1f ms, --magyarazat %.1f ms, ratio %.2f (under 2 wanted)\n",
              median(e) * 1e3, median(m) * 1e3, median(m) / median(e));
}
