// Golden cases: each folder of tests/esetek holds an input (be.txt) and any
// other files its run reads (answers to grade, say), optionally
// the arguments (args, default "be.txt jelentes.txt"), the environment
// (env: a NAME=VALUE per line; VESZT_NYELV is unset unless it names it) and
// standard input (stdin), and what the program must produce: the console transcript (ki.txt,
// without the closing wait), the report (jelentes.txt; absent: no report may
// appear), standard error (hiba.txt; absent: empty) and the exit status (kod;
// absent: 0). Files under fajlok/ are further files the run must leave in
// its folder, byte for byte (a decomposition's own report, say). A folder with
// a file named nincs_szunet expects no wait; one
// with csak_posix holds a system's reason as POSIX gives it, and is skipped on
// Windows, whose reasons differ.
//
// To regenerate the expected files after an intended change, run
//   VESZT_FRISSIT=1 ctest --test-dir build -R Golden
// and review the diff like code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "futtat.h"

namespace fs = std::filesystem;

namespace {

// Sets (or with an empty value unsets) an environment variable of this
// process, which the program under test inherits.
void kornyezet(const std::string& nev, const std::string& ertek) {
#ifdef _WIN32
  _putenv_s(nev.c_str(), ertek.c_str());
#else
  if (ertek.empty())
    unsetenv(nev.c_str());
  else
    setenv(nev.c_str(), ertek.c_str(), 1);
#endif
}

// The case's variables as NAME=VALUE lines (none when it has no env file).
std::vector<std::pair<std::string, std::string>> valtozok(const fs::path& eset) {
  std::vector<std::pair<std::string, std::string>> v;
  if (!fs::exists(eset / "env")) return v;
  std::istringstream be(beolvas_fajl((eset / "env").string()));
  for (std::string sor; std::getline(be, sor);) {
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    const std::size_t egyenlo = sor.find('=');
    if (egyenlo != std::string::npos) v.emplace_back(sor.substr(0, egyenlo), sor.substr(egyenlo + 1));
  }
  return v;
}

std::vector<std::string> esetek() {
  std::vector<std::string> nevek;
  for (const auto& e : fs::directory_iterator(VESZT_ESETEK))
    if (e.is_directory()) nevek.push_back(e.path().filename().string());
  std::sort(nevek.begin(), nevek.end());
  return nevek;
}

std::string ha_van(const fs::path& p, const std::string& alap) {
  return fs::exists(p) ? beolvas_fajl(p.string()) : alap;
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, TranscriptReportAndStatus) {
  const fs::path eset = fs::path(VESZT_ESETEK) / GetParam();
#ifdef _WIN32
  if (fs::exists(eset / "csak_posix")) GTEST_SKIP() << "a POSIX system's reason";
#endif
  const std::string mappa = uj_mappa("golden-" + GetParam());
  // Every file but the expected ones and the run's settings goes into the run's folder.
  const std::vector<std::string> nem_bemenet = {"ki.txt", "jelentes.txt", "hiba.txt", "kod", "args",
                                                "env", "stdin", "nincs_szunet", "csak_posix"};
  for (const auto& f : fs::directory_iterator(eset)) {
    const std::string n = f.path().filename().string();
    if (f.is_regular_file() && std::find(nem_bemenet.begin(), nem_bemenet.end(), n) == nem_bemenet.end())
      fs::copy_file(f.path(), fs::path(mappa) / n);
  }

  std::string args = ha_van(eset / "args", "be.txt jelentes.txt");
  args.erase(std::remove(args.begin(), args.end(), '\n'), args.end());
  const bool van_bemenet = fs::exists(eset / "stdin");
  const std::string bemenet = ha_van(eset / "stdin", "");
  // The language a user's shell may have chosen is not the case's.
  const auto env = valtozok(eset);
  kornyezet("VESZT_NYELV", "");
  for (const auto& [nev, ertek] : env) kornyezet(nev, ertek);
  futas_eredmeny e = futtat(mappa, args, van_bemenet ? &bemenet : nullptr);
  for (const auto& [nev, ertek] : env) kornyezet(nev, "");

  const std::string ki = atirat(e.ki, !fs::exists(eset / "nincs_szunet"));
  const std::string hiba = lf(e.hiba);

  const fs::path jelentes = fs::path(mappa) / "jelentes.txt";
  if (std::getenv("VESZT_FRISSIT") != nullptr) {
    kiir_fajl((eset / "ki.txt").string(), ki);
    fs::remove(eset / "jelentes.txt");
    if (fs::exists(jelentes)) fs::copy_file(jelentes, eset / "jelentes.txt");
    fs::remove(eset / "hiba.txt");
    if (!hiba.empty()) kiir_fajl((eset / "hiba.txt").string(), hiba);
    fs::remove(eset / "kod");
    if (e.kod != 0) kiir_fajl((eset / "kod").string(), std::to_string(e.kod) + "\n");
    if (fs::exists(eset / "fajlok"))
      for (const auto& x : fs::directory_iterator(eset / "fajlok")) {
        const fs::path kapott = fs::path(mappa) / x.path().filename();
        fs::remove(x.path());
        if (fs::exists(kapott)) kiir_fajl(x.path().string(), lf(beolvas_fajl(kapott.string())));
      }
    GTEST_SKIP() << "expected files written";
  }

  EXPECT_EQ(ki, beolvas_fajl((eset / "ki.txt").string()));
  EXPECT_EQ(hiba, ha_van(eset / "hiba.txt", ""));
  EXPECT_EQ(e.kod, std::stoi(ha_van(eset / "kod", "0")));
  if (fs::exists(eset / "jelentes.txt")) {
    ASSERT_TRUE(fs::exists(jelentes)) << "no report was written";
    const std::string kapott = beolvas_fajl(jelentes.string());
    EXPECT_EQ(lf(kapott), beolvas_fajl((eset / "jelentes.txt").string()));
#ifdef _WIN32
    // A text file on Windows: every line feed comes with its carriage return.
    for (std::size_t i = 0; i < kapott.size(); ++i) {
      if (kapott[i] == '\n') {
        EXPECT_TRUE(i > 0 && kapott[i - 1] == '\r') << "a bare LF at byte " << i;
      }
    }
#endif
  } else {
    EXPECT_FALSE(fs::exists(jelentes)) << "a report was written where none may be";
  }
  if (fs::exists(eset / "fajlok"))
    for (const auto& x : fs::directory_iterator(eset / "fajlok")) {
      const fs::path kapott = fs::path(mappa) / x.path().filename();
      ASSERT_TRUE(fs::exists(kapott)) << x.path().filename() << " was not written";
      EXPECT_EQ(lf(beolvas_fajl(kapott.string())), beolvas_fajl(x.path().string())) << x.path().filename();
    }
  fs::remove_all(mappa);
}

INSTANTIATE_TEST_SUITE_P(Esetek, Golden, ::testing::ValuesIn(esetek()),
                         [](const auto& eset) { return eset.param; });

}  // namespace
