// Hostile and oversized input: whatever a student's editor saved, the program
// ends by itself with a verdict (0) or a clear refusal (1 and a message), never
// a crash. Times are printed for the record; a hang is caught by the test's
// time limit, not by a timed assertion.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "futtat.h"
#include "referencia.h"

namespace fs = std::filesystem;

namespace {

const std::string vesztesegmentes = "\nVESZTESEGMENTES\n\nAz eredmeny a(z) jelentes.txt fajlban keletkezett.\n\n";

class Ellenseges : public ::testing::Test {
 protected:
  void SetUp() override {
    mappa = uj_mappa(std::string("ell-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { fs::remove_all(mappa); }

  // Runs the program on be and checks the outcome every run must have.
  futas_eredmeny futtat_ra(const std::string& be, const std::string& elotag = "") {
    kiir_fajl(mappa + "/be.txt", be);
    const auto kezd = std::chrono::steady_clock::now();
    futas_eredmeny e = futtat(mappa, "be.txt jelentes.txt", nullptr, elotag);
    const double mp = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezd).count();
    std::printf("    input %zu bytes, transcript %zu bytes, exit %d, %.2f s\n", be.size(), e.ki.size(),
                e.kod, mp);
    e.ki = atirat(e.ki);
    e.hiba = lf(e.hiba);
    EXPECT_TRUE(e.kod == 0 || e.kod == 1) << "exit status " << e.kod << "\n" << e.hiba.substr(0, 2000);
    if (e.kod == 1) {
      EXPECT_EQ(e.hiba.compare(0, 7, "veszt: "), 0) << e.hiba.substr(0, 2000);
      EXPECT_FALSE(fs::exists(mappa + "/jelentes.txt"));
    } else {
      EXPECT_EQ(e.hiba, "");
      const std::string jelentes = lf(beolvas_fajl(mappa + "/jelentes.txt"));
      EXPECT_EQ(jelentes.size(), be.size() + 2 + std::string("vesztes\xE9gmentes").size() +
                                     (e.ki.find("NEM VESZTESEGMENTES") != std::string::npos ? 4 : 0));
    }
    return e;
  }
  bool vegzodik(const std::string& ki, const std::string& veg) {
    return ki.size() >= veg.size() && ki.compare(ki.size() - veg.size(), veg.size(), veg) == 0;
  }
  std::string mappa;
};

TEST_F(Ellenseges, FiftyMegabyteLine) {
  const std::string nev(50u << 20, 'x');
  futas_eredmeny e = futtat_ra(nev + ",B\nB\n\nB->B\n");
  EXPECT_EQ(e.kod, 0);
  EXPECT_TRUE(vegzodik(e.ki, vesztesegmentes));
  // The long name is in the header of the initial tableau and of the one step.
  EXPECT_EQ(e.ki.compare(19, 3 + nev.size() + 5, "*, " + nev + ", B, "), 0);
  EXPECT_GT(e.ki.size(), 2 * nev.size());
}

TEST_F(Ellenseges, TwoHundredThousandNamesOnOneLine) {
  std::string be;
  for (int i = 0; i < 200000; ++i) be += (i ? ",n" : "n") + std::to_string(i);
  futas_eredmeny e = futtat_ra(be + "\nn0\n\nn0->n199999\n");
  EXPECT_EQ(e.kod, 0);
  EXPECT_TRUE(vegzodik(e.ki, vesztesegmentes));
  EXPECT_NE(e.ki.find("Fuggosegek (oszlopindexekkel szemleltetve) \n1;  => 200000; \n"), std::string::npos);
  // Row 2 names only n0; after the step its n199999 is "0" too.
  EXPECT_NE(e.ki.find("r, 0, 2, 2,"), std::string::npos);
  EXPECT_NE(e.ki.find(", 2, 0, \n\nVESZTESEGMENTES"), std::string::npos);
}

// Up to symbol 99999 a cell's text is printed from one 64-bit word, from
// 100000 on from a 16-byte slot: both sides of the border.
TEST_F(Ellenseges, HundredThousandSchemaLines) {
  const struct {
    int sorok;
    const char* utolso;  // the last row before the chase
    const char* lepes0;  // the last rows after B->C
  } esetek[] = {
      {99999, "r, 0, 0, 99999, \n", "r, 0, 0, 0, \nr, 99998, 0, 0, \nr, 0, 0, 0, \n\n1. LEPES"},
      {100000, "r, 100000, 0, 0, \n", "r, 99998, 0, 0, \nr, 0, 0, 0, \nr, 100000, 0, 0, \n\n1. LEPES"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.sorok);
    std::string be;
    for (int i = 0; i < eset.sorok; ++i) be += i % 2 ? "B,C\n" : "A,B\n";
    futas_eredmeny e = futtat_ra(be + "\nB->C\nB->A\n");
    EXPECT_EQ(e.kod, 0);
    EXPECT_TRUE(vegzodik(e.ki, vesztesegmentes));
    const std::size_t kezdeti = e.ki.find(eset.utolso), lepes0 = e.ki.find("0. LEPES UTAN : ");
    EXPECT_LT(kezdeti, lepes0);
    EXPECT_NE(e.ki.find(eset.lepes0, lepes0), std::string::npos);
    EXPECT_NE(e.ki.find("1. LEPES UTAN : "), std::string::npos);
    EXPECT_EQ(e.ki.find("2. LEPES UTAN : "), std::string::npos);
  }
}

TEST_F(Ellenseges, TwentyThousandDependencies) {
  std::string be = "A,B\nB,C\nC,D\n\n";
  for (int i = 0; i < 10000; ++i) be += "C->D\nB->C\n";
  futas_eredmeny e = futtat_ra(be);
  EXPECT_EQ(e.kod, 0);
  EXPECT_TRUE(vegzodik(e.ki, vesztesegmentes));
  EXPECT_NE(e.ki.find("\n19999. LEPES UTAN : \n"), std::string::npos);
  EXPECT_EQ(e.ki.find("\n20000. LEPES UTAN : \n"), std::string::npos);
}

// A repeated column changes nothing in the test; it must not cost its work again
// for every repeat (this input took hours when it did).
TEST_F(Ellenseges, RepeatedNamesOnADependencySide) {
  std::string bal = "A", jobb = "B";
  for (int i = 1; i < 400000; ++i) {
    bal += ",A";
    jobb += ",B";
  }
  futas_eredmeny e = futtat_ra("A,B\nA,C\n\n" + bal + "->" + jobb + "\n");
  EXPECT_EQ(e.kod, 0);
  EXPECT_TRUE(vegzodik(e.ki, vesztesegmentes));
  // The listing still shows every name as written.
  std::string lista;
  for (int i = 0; i < 400000; ++i) lista += "1; ";
  lista += " => ";
  for (int i = 0; i < 400000; ++i) lista += "2; ";
  EXPECT_NE(e.ki.find("\n" + lista + "\n"), std::string::npos);
  EXPECT_NE(e.ki.find("0. LEPES UTAN : \n*, A, B, C, \nr, 0, 0, 1, \nr, 0, 0, 0, \n"), std::string::npos);
}

// A large tableau goes to the console as its cached lines, without a copy
// (writev), and through a pipe in pieces: the bytes must be the plain
// reference's all the same.
TEST_F(Ellenseges, LargeTableauThroughFileAndPipeIsTheReferenceTranscript) {
  std::mt19937 g(7);
  std::string be;
  for (int i = 0; i < 1500; ++i)
    be += "K,A" + std::to_string(g() % 12) + (g() % 2 ? ",A" + std::to_string(g() % 12) : "") + "\n";
  be += "\nK->A0\n";
  for (int i = 0; i + 1 < 12; ++i) be += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
  const referencia_eredmeny vart = referencia(be);
  futas_eredmeny e = futtat_ra(be);
  EXPECT_EQ(e.kod, 0);
  ASSERT_GT(vart.atirat.size(), 1000000u);
  EXPECT_EQ(e.ki.substr(0, vart.atirat.size()), vart.atirat);
#ifndef _WIN32
  EXPECT_EQ(std::system(("cd '" + mappa + "' && '" + program() +
                         "' be.txt jelentes.txt </dev/null | cat > cso.txt").c_str()), 0);
  EXPECT_EQ(atirat(beolvas_fajl(mappa + "/cso.txt")).substr(0, vart.atirat.size()), vart.atirat);
#endif
}

// --- the modes on inputs that once took minutes or wrote gigabytes ---

// Dependencies X->Y over the attributes A1..An of one schema line, X of 1 to 3
// names, Y of 1 or 2 (so that many repeat), as bench/elemzes_tabla.sh makes them.
std::string veletlen_fuggosegek(int n, int m, unsigned mag) {
  std::mt19937 g(mag);
  auto nev = [&] { return "A" + std::to_string(1 + g() % static_cast<unsigned>(n)); };
  std::string be;
  for (int i = 1; i <= n; ++i) be += (i > 1 ? ",A" : "A") + std::to_string(i);
  be += "\n\n";
  for (int j = 0; j < m; ++j) {
    for (int i = 1 + static_cast<int>(g() % 3); i > 0; --i) be += nev() + (i > 1 ? "," : "");
    be += "->" + nev();
    if (g() % 2) be += "," + nev();
    be += "\n";
  }
  return be;
}

// Each mode ends with its own outcome; where the run once took minutes, within
// a loose bound too (the analysis on the same input takes a second or two).
TEST_F(Ellenseges, ModesOnInputsThatOnceTookMinutes) {
  std::mt19937 g(60000);
  auto a = [&] { return "A" + std::to_string(1 + g() % 2000); };
  // 60,000 dependencies of three names that none implies, over 2,000 attributes
  // that K determines.
  std::string fuggetlenek = "K";
  for (int i = 1; i <= 2000; ++i) fuggetlenek += ",A" + std::to_string(i);
  fuggetlenek += "\nA1,A2,A3\n\nA1->A3\nK->A1";
  for (int i = 2; i <= 2000; ++i) fuggetlenek += ",A" + std::to_string(i);
  fuggetlenek += "\n";
  for (int j = 0; j < 60000; ++j) fuggetlenek += a() + "," + a() + "," + a() + "->" + a() + "\n";
  // Every set of four of A1..A19 gives C: a BCNF part of 19 attributes under
  // 3,876 left sides is past the budget of its exact test.
  std::string negyesek;
  for (int i = 1; i <= 19; ++i) negyesek += "A" + std::to_string(i) + ",";
  negyesek += "C\n\n";
  for (int p = 1; p <= 19; ++p)
    for (int q = p + 1; q <= 19; ++q)
      for (int r = q + 1; r <= 19; ++r)
        for (int s = r + 1; s <= 19; ++s)
          negyesek += "A" + std::to_string(p) + ",A" + std::to_string(q) + ",A" + std::to_string(r) + ",A" +
                      std::to_string(s) + "->C\n";
  // 2,000 sub-schemas of two of 100 attributes: lossy, with 2,000 projections.
  std::string parok;
  for (int i = 0; i < 2000; ++i) {
    const unsigned x = 1 + g() % 100, y = 1 + (x + g() % 99) % 100;
    parok += "A" + std::to_string(x) + ",A" + std::to_string(y) + "\n";
  }
  parok += "\nA1->A51\nA2->A52\n";
  std::string ismetelt = "MINIMALIS FEDES: A->B; B->C";
  for (int i = 0; i < 300000; ++i) ismetelt += "; A->B";

  const struct {
    const char* nev;
    std::string be, valasz;  // the input, and an answer to grade
    const char* argumentumok;
    int kod;
    std::vector<std::string> vart;  // in the transcript or the messages
    double korlat;                  // seconds, or 0: no bound
  } esetek[] = {
      {"a cover of 300,000 copies of one dependency graded", "A,B,C\nA,D\n\nA->B\nB->C\n", ismetelt + "\n",
       "--ellenoriz be.txt valasz.txt", 0, {"MINIMALIS FEDES: HIBAS: A->B felesleges: kovetkezik a tobbibol (A->B)\n"},
       60},
      {"BCNF of 20 attributes under 100,000 dependencies", veletlen_fuggosegek(20, 100000, 2), "",
       "--felbont BCNF be.txt f.txt", 0, {"\nFELBONTAS: {", "\nVESZTESEGMENTES\n"}, 60},
      {"BCNF past the budget of its exact tests", negyesek, "", "--felbont BCNF be.txt f.txt", 1,
       {"veszt: a BCNF felbontas nem keszult el: a reszsemak vetitett fuggosegeinek pontos vizsgalatahoz a kerete "
        "(2^30 lepes) nem eleg"},
       0},
      {"3NF of 60,000 dependencies that none implies", fuggetlenek, "", "--felbont 3NF be.txt f.txt", 1,
       {"veszt: a 3NF felbontas a minimalis fedesbol keszulne, de a fedes nem keszult el: 60002 fuggoseg, a "
        "kiszamitas kerete (2^30 lepes) ehhez nem eleg\n"},
       0},
      {"explanations of 2,000 sub-schemas", parok, "", "-m be.txt jelentes.txt", 0,
       {"\nVETULET 20:\n", "\n  a tobbi 1980 reszsema vetulete elmarad (csak az elso 20)\n"}, 0},
  };
  for (const auto& x : esetek) {
    SCOPED_TRACE(x.nev);
    kiir_fajl(mappa + "/be.txt", x.be);
    if (!x.valasz.empty()) kiir_fajl(mappa + "/valasz.txt", x.valasz);
    const auto kezd = std::chrono::steady_clock::now();
    futas_eredmeny e = futtat(mappa, x.argumentumok);
    const double mp = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezd).count();
    std::printf("    %s: exit %d, %.2f s\n", x.nev, e.kod, mp);
    EXPECT_EQ(e.kod, x.kod) << e.hiba.substr(0, 2000);
    const std::string minden = lf(e.ki) + lf(e.hiba);
    for (const std::string& v : x.vart) EXPECT_NE(minden.find(v), std::string::npos) << v;
    if (x.korlat > 0) {
      EXPECT_LT(mp, x.korlat);
    }
  }
  // The explanations show 20 projections of the 2,000, and no more.
  EXPECT_EQ(beolvas_fajl(mappa + "/jelentes.txt").find("\nVETULET 21:\n"), std::string::npos);
}

TEST_F(Ellenseges, RandomBinaryGarbage) {
  std::mt19937 g(2026);
  for (int i = 0; i < 3; ++i) {
    std::string be(1u << 20, '\0');
    for (char& c : be) c = static_cast<char>(g());
    futtat_ra(be);
  }
}

TEST_F(Ellenseges, TableauLargerThanAnyMemoryIsRefused) {
  std::string be;
  for (int i = 0; i < 200000; ++i) be += (i ? ",n" : "n") + std::to_string(i);
  be += "\n";
  for (int i = 0; i < 200000; ++i) be += "n0\n";
  futas_eredmeny e = futtat_ra(be);
  EXPECT_EQ(e.kod, 1);
  EXPECT_EQ(e.hiba, "veszt: nincs eleg memoria: a bemenet tablazata tul nagy\n");
}

#if !defined(_WIN32) && !defined(VESZT_SANITIZE)
// Under a memory limit the allocation itself fails: the program must say so.
TEST_F(Ellenseges, OutOfMemoryUnderALimitIsRefused) {
  std::string be;
  for (int i = 0; i < 20000; ++i) be += (i ? ",n" : "n") + std::to_string(i);
  be += "\n";
  for (int i = 0; i < 20000; ++i) be += "n0\n";
  futas_eredmeny e = futtat_ra(be, "ulimit -v 400000;");
  EXPECT_EQ(e.kod, 1);
  EXPECT_EQ(e.hiba, "veszt: nincs eleg memoria: a bemenet tablazata tul nagy\n");
}

// The guards must be true: what they let through under a limit really fits.
// Under 400,000 KiB the input may have up to 51,200,000 bytes and a tableau
// about five million cells.
TEST_F(Ellenseges, WhatPassesTheGuardsFitsUnderALimit) {
  struct eset {
    const char* nev;
    std::string be;
  };
  std::string sorok;
  for (int i = 0; i < 1700000; ++i) sorok += "A,B\n";
  const eset esetek[] = {
      {"one name of 48 MB", std::string(48000000, 'x') + "\n"},
      {"1.7 million rows", sorok + "\nA->B\n"},
  };
  for (const eset& x : esetek) {
    SCOPED_TRACE(x.nev);
    futas_eredmeny e = futtat_ra(x.be, "ulimit -v 400000;");
    EXPECT_EQ(e.kod, 0) << e.hiba;
  }
}

// The analysis's remembered closures are bounded in bytes: 40 sub-schemas
// sharing nine of 100,000 columns once filled 400 MB with sets that repeat.
TEST_F(Ellenseges, AnalysisOfManyColumnsFitsUnderALimit) {
  std::string be;
  for (int i = 1; i <= 100000; ++i) be += (i > 1 ? ",C" : "C") + std::to_string(i);
  be += "\n";
  for (int r = 1; r <= 40; ++r) be += "C1,C2,C3,C4,C5,C6,C7,C8,C9,C" + std::to_string(100 + r) + "\n";
  kiir_fajl(mappa + "/be.txt", be + "\nC1->C2\n");
  futas_eredmeny e = futtat(mappa, "-e be.txt jelentes.txt", nullptr, "ulimit -v 400000;");
  EXPECT_EQ(e.kod, 0) << e.hiba;
  EXPECT_NE(e.ki.find("  41. {C1,C2,C3,C4,C5,C6,C7,C8,C9,C140}: 1NF (nem 2NF: C1->C2"), std::string::npos);
  EXPECT_TRUE(fs::exists(mappa + "/jelentes.txt"));
}

// The verdict is on the console while the analysis runs; Ctrl+C then leaves
// it there, and no report at all (an older one as it was).
TEST_F(Ellenseges, VerdictComesBeforeTheAnalysisAndCtrlCLeavesNoReport) {
  std::mt19937 g(1);
  std::string be;
  for (int i = 1; i <= 20; ++i) be += (i > 1 ? ",A" : "A") + std::to_string(i);
  be += "\n\n";
  auto nev = [&] { return "A" + std::to_string(1 + g() % 20); };
  for (int i = 0; i < 10000; ++i) be += nev() + "," + nev() + "->" + nev() + "\n";
  kiir_fajl(mappa + "/be.txt", be);
  kiir_fajl(mappa + "/jelentes.txt", "a tegnapi jelentes\n");
  int cso[2];
  ASSERT_EQ(pipe(cso), 0);
  const pid_t p = fork();
  ASSERT_GE(p, 0);
  if (p == 0) {
    const int semmi = open("/dev/null", O_RDWR);
    dup2(semmi, 0);
    dup2(cso[1], 1);
    close(cso[0]);
    if (chdir(mappa.c_str()) != 0) _exit(120);
    const std::string prog = program();
    execl(prog.c_str(), "veszt", "-e", "be.txt", "jelentes.txt", static_cast<char*>(nullptr));
    _exit(121);
  }
  close(cso[1]);
  std::string ki;
  char buf[65536];
  for (ssize_t n; ki.find("VESZTESEGMENTES\n") == std::string::npos && (n = read(cso[0], buf, sizeof buf)) > 0;)
    ki.append(buf, static_cast<std::size_t>(n));
  int allapot = 0;
  const bool fut = waitpid(p, &allapot, WNOHANG) == 0;
  kill(p, SIGINT);
  waitpid(p, &allapot, 0);
  close(cso[0]);
  EXPECT_NE(ki.find("VESZTESEGMENTES\n"), std::string::npos);
  EXPECT_TRUE(fut) << "the verdict came only when the run was over";
  EXPECT_TRUE(WIFSIGNALED(allapot) && WTERMSIG(allapot) == SIGINT);
  EXPECT_EQ(beolvas_fajl(mappa + "/jelentes.txt"), "a tegnapi jelentes\n");
  for (const auto& x : fs::directory_iterator(mappa))
    EXPECT_TRUE(x.path().filename() == "be.txt" || x.path().filename() == "jelentes.txt") << x.path();
}

// A run killed while it writes the report leaves no temporary file behind. The
// input is large enough that writing and syncing its copy takes a while.
TEST_F(Ellenseges, InterruptedReportLeavesNothingBehind) {
  kiir_fajl(mappa + "/be.txt", std::string(100000000, 'x') + "\n");
  for (int jel : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(jel);
    bool elkapva = false;
    for (int proba = 0; proba < 5 && !elkapva; ++proba) {
      const pid_t p = fork();
      ASSERT_GE(p, 0);
      if (p == 0) {
        const int semmi = open("/dev/null", O_RDWR);
        dup2(semmi, 0);
        dup2(semmi, 1);
        const rlimit mag{0, 0};  // SIGQUIT would leave a core file beside the report
        setrlimit(RLIMIT_CORE, &mag);
        gyerekben_fut(mappa);
      }
      // Strike once the temporary file (or any other) is there.
      int allapot = 0;
      while (waitpid(p, &allapot, WNOHANG) == 0) {
        for (const auto& x : fs::directory_iterator(mappa))
          if (x.path().filename() != "be.txt" && !elkapva) {
            kill(p, jel);
            elkapva = true;
          }
      }
      fs::remove(mappa + "/jelentes.txt");
    }
    if (!elkapva) GTEST_SKIP() << "the report was always written before the signal could be sent";
    // Under node a watcher process of its own removes the file: give it a moment.
    auto maradt = [&] {
      std::vector<std::string> v;
      for (const auto& x : fs::directory_iterator(mappa))
        if (x.path().filename() != "be.txt") v.push_back(x.path().filename().string());
      return v;
    };
    for (int i = 0; i < 100 && !maradt().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (const std::string& nev : maradt()) ADD_FAILURE() << "left behind: " << nev;
  }
}

// An endless input is refused with its size once it passes what memory holds,
// not read until the system kills the program.
TEST_F(Ellenseges, EndlessInputIsRefusedWithItsSize) {
  futas_eredmeny e = futtat(mappa, "/dev/zero jelentes.txt", nullptr, "ulimit -v 400000;");
  EXPECT_EQ(e.kod, 1);
  EXPECT_EQ(e.hiba.rfind("veszt: a(z) /dev/zero inputfajl tul nagy: legalabb ", 0), 0u) << e.hiba;
  EXPECT_NE(e.hiba.find(" bajt, ezen a gepen legfeljebb 51200000 bajtos bemenet fer el a memoriaban\n"),
            std::string::npos) << e.hiba;
  EXPECT_FALSE(fs::exists(mappa + "/jelentes.txt"));
}

// Past 2^28 input bytes a run's 8 bytes of memory per input byte pass 2 GiB,
// where node's WebAssembly runtime breaks (it wrote from a negative offset and
// retried for ever); natively a 2 GiB data limit stands for it. Such an input
// is refused by its size, unread: a sparse file costs neither disk nor time.
TEST_F(Ellenseges, InputPastTwoGibibytesOfMemoryIsRefusedUnread) {
  const std::string nev = mappa + "/nagy.txt";
  const int fd = open(nev.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, (off_t{1} << 28) + 1), 0);
  close(fd);
  futas_eredmeny e = futtat(mappa, "nagy.txt jelentes.txt", nullptr, "ulimit -d 2097152;");
  EXPECT_EQ(e.kod, 1);
  EXPECT_EQ(e.hiba.rfind("veszt: a(z) nagy.txt inputfajl tul nagy: legalabb 268435457 bajt, ezen a gepen legfeljebb ",
                         0), 0u) << e.hiba;
  EXPECT_TRUE(vegzodik(e.hiba, " bajtos bemenet fer el a memoriaban\n")) << e.hiba;
  EXPECT_FALSE(fs::exists(mappa + "/jelentes.txt"));
}
#endif

// --- the grader (--ellenoriz): a batch goes on past any one answer ---

#if !defined(_WIN32) && !defined(VESZT_SANITIZE)
// An answer of 20 MB (half a million small tableaus) is graded within a small
// multiple of its size: it once took 325 MB, and a 20 MB transcript 757 MB.
TEST_F(Ellenseges, TwentyMegabyteAnswerIsGradedUnderALimit) {
  kiir_fajl(mappa + "/be.txt", "A,B\nA,C\n\nA->B\n");
  std::string v = "KEZDETI TABLAZAT:\nr, 0, 0, 1,\nr, 0, 2, 0,\n";
  for (int i = 0; v.size() < 20000000; ++i) v += std::to_string(i) + ". LEPES UTAN :\nr, 0, 0, 1,\nr, 0, 2, 0,\n";
  kiir_fajl(mappa + "/v.txt", v + "1. LEPES UTAN :\nr, 0, 0, 1,\nr, 0, 0, 0,\nVESZTESEGMENTES\n");
  futas_eredmeny e = futtat(mappa, "--ellenoriz be.txt v.txt", nullptr, "ulimit -v 250000;");
  EXPECT_EQ(e.kod, 0) << e.hiba;
  EXPECT_NE(e.ki.find("\nLEPESEK: HELYES\n"), std::string::npos) << e.ki.substr(0, 2000);
}

// Out of memory, the grader names the file it could not load, and does not wait.
TEST_F(Ellenseges, GraderOutOfMemoryNamesTheFile) {
  std::string be;
  for (int i = 0; i < 20000; ++i) be += (i ? ",n" : "n") + std::to_string(i);
  be += "\n";
  for (int i = 0; i < 20000; ++i) be += "n0\n";
  kiir_fajl(mappa + "/be.txt", be);
  kiir_fajl(mappa + "/v.txt", "VESZTESEGMENTES\n");
  futas_eredmeny e = futtat(mappa, "--ellenoriz be.txt v.txt", nullptr, "ulimit -v 400000;");
  EXPECT_EQ(e.kod, 1);
  EXPECT_EQ(e.ki, "");
  EXPECT_EQ(e.hiba, "veszt: nincs eleg memoria a(z) be.txt feladat betoltesehez\n");
}

// A file name is spelled as the rest of the program spells it: a line feed
// in it cannot make a summary line of its own.
TEST_F(Ellenseges, AnswerFileNameCannotForgeASummaryLine) {
  kiir_fajl(mappa + "/be.txt", "A,B\nA,C\n\nA->B\n");
  const std::string nev = "x\nhamis.txt;9;9\x1B[2J";
  kiir_fajl(mappa + "/" + nev, "NEM VESZTESEGMENTES\n");
  kiir_fajl(mappa + "/v.txt", "VESZTESEGMENTES\n");
  futas_eredmeny e = futtat(mappa, "--ellenoriz be.txt \"$(printf 'x\\nhamis.txt;9;9\\033[2J')\" v.txt");
  EXPECT_EQ(e.kod, 0) << e.hiba;
  EXPECT_NE(e.ki.find("\nx\\x0Ahamis.txt;9;9\\x1B[2J;0;8\nv.txt;1;8\n"), std::string::npos) << e.ki;
  EXPECT_EQ(e.ki.rfind("x\\x0Ahamis.txt;9;9\\x1B[2J\nITELET: HIBAS", 0), 0u) << e.ki;
  EXPECT_EQ(e.ki.find('\x1B'), std::string::npos);
}
#endif

}  // namespace
