// The run's refusals that need a prepared file system or a terminal: a report
// that is the input under another name, a report that cannot be written, and
// the one-key wait on a real (pseudo-)terminal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "futtat.h"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#endif

namespace fs = std::filesystem;

namespace {

const std::string pelda = "A,B\nA,C\n\nA->B\n";

class Futas : public ::testing::Test {
 protected:
  void SetUp() override {
    mappa = uj_mappa(::testing::UnitTest::GetInstance()->current_test_info()->name());
    kiir_fajl(mappa + "/be.txt", pelda);
  }
  void TearDown() override { fs::remove_all(mappa); }
  std::string mappa;
};

TEST_F(Futas, ReportThatIsTheInputUnderAnotherNameIsRefused) {
  fs::create_hard_link(mappa + "/be.txt", mappa + "/kemeny.txt");
  fs::create_directory(mappa + "/al");
  std::vector<std::string> nevek{"kemeny.txt", "al/../be.txt"};
  std::error_code ec;  // Windows may not let an ordinary user make symbolic links
  fs::create_symlink("be.txt", mappa + "/puha.txt", ec);
  if (!ec) nevek.push_back("puha.txt");
  for (const std::string& nev : nevek) {
    SCOPED_TRACE(nev);
    futas_eredmeny e = futtat(mappa, std::string("be.txt ") + nev);
    EXPECT_EQ(e.kod, 1);
    EXPECT_EQ(atirat(e.ki), "") << "nothing but the wait may be printed";
    EXPECT_NE(e.hiba.find("veszt: a(z) " + nev + " outputfajl maga az inputfajl"),
              std::string::npos)
        << e.hiba;
    EXPECT_EQ(beolvas_fajl(mappa + "/be.txt"), pelda);
  }
}

TEST_F(Futas, FailedRunLeavesAnOlderReportAlone) {
  kiir_fajl(mappa + "/rossz.txt", "A,B\n\nA,B\n");  // no arrow: refused after the listing
  kiir_fajl(mappa + "/jelentes.txt", "a tegnapi jelentes\n");
  futas_eredmeny e = futtat(mappa, "rossz.txt jelentes.txt");
  EXPECT_EQ(e.kod, 1);
  EXPECT_EQ(beolvas_fajl(mappa + "/jelentes.txt"), "a tegnapi jelentes\n");
  EXPECT_EQ(e.ki.find("VESZTESEGMENTES"), std::string::npos);
}

TEST_F(Futas, ReportReplacesAnOlderOneWhole) {
  kiir_fajl(mappa + "/jelentes.txt", std::string(10000, 'x'));
  futas_eredmeny e = futtat(mappa, "be.txt jelentes.txt");
  EXPECT_EQ(e.kod, 0);
  EXPECT_EQ(lf(beolvas_fajl(mappa + "/jelentes.txt")), pelda + "\n\nvesztes\xE9gmentes");
  for (const auto& x : fs::directory_iterator(mappa))
    EXPECT_EQ(x.path().filename().string().find(".veszt-tmp"), std::string::npos)
        << "temporary file left behind: " << x.path();
}

#ifndef _WIN32
// The temporary report is a new file: a link planted under its name in a
// shared folder must not send the report into another file.
TEST_F(Futas, PlantedLinkBesideTheReportIsNotFollowed) {
  kiir_fajl(mappa + "/aldozat.txt", "ne ird felul\n");
  fs::create_symlink("uj.txt", mappa + "/jelentes.txt.veszt-tmp");  // dangling: would create uj.txt
  fs::create_symlink("aldozat.txt", mappa + "/jelentes.txt.veszt-tmp1");
  futas_eredmeny e = futtat(mappa, "be.txt jelentes.txt");
  EXPECT_EQ(e.kod, 0) << e.hiba;
  EXPECT_EQ(beolvas_fajl(mappa + "/aldozat.txt"), "ne ird felul\n");
  EXPECT_FALSE(fs::exists(mappa + "/uj.txt"));
  EXPECT_EQ(beolvas_fajl(mappa + "/jelentes.txt"), pelda + "\n\nvesztes\xE9gmentes");
  EXPECT_TRUE(fs::is_symlink(mappa + "/jelentes.txt.veszt-tmp"));
}

TEST_F(Futas, ReportOnAFullDeviceIsAFailure) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  futas_eredmeny e = futtat(mappa, "be.txt /dev/full");
  EXPECT_EQ(e.kod, 1);
  EXPECT_NE(e.hiba.find("veszt: a(z) /dev/full outputfajl nem irhato"), std::string::npos) << e.hiba;
  EXPECT_NE(e.ki.find("VESZTESEGMENTES\n"), std::string::npos);
  EXPECT_EQ(e.ki.find("Az eredmeny"), std::string::npos) << "claimed a report that does not exist";
}

TEST_F(Futas, UnreadableInputAndUnwritableFolderAreFailures) {
  // Permissions do not bind root: run the program as an ordinary user then.
  std::string elotag;
  if (geteuid() == 0) {
    if (std::system("setpriv --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setpriv";
    elotag = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  }
  fs::permissions(mappa + "/be.txt", fs::perms::none);
  futas_eredmeny e = futtat(mappa, "be.txt jelentes.txt", nullptr, elotag);
  EXPECT_EQ(e.kod, 1);
  EXPECT_EQ(e.hiba, "veszt: a(z) be.txt inputfajl nem olvashato: nincs hozza jogosultsag\n");
  fs::permissions(mappa + "/be.txt", fs::perms::all);
  fs::create_directory(mappa + "/zart");
  fs::permissions(mappa + "/zart", fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
  e = futtat(mappa, "be.txt zart/jelentes.txt", nullptr, elotag);
  EXPECT_EQ(e.kod, 1);
  EXPECT_EQ(e.hiba, "veszt: a(z) zart/jelentes.txt outputfajl nem irhato: nincs hozza jogosultsag\n");
}

// The input is read once: from a pipe, which can be read only once, the
// report still holds the whole copy (a second read would wait forever).
TEST_F(Futas, ReportCopiesTheBytesTheVerdictWasComputedFrom) {
  const std::string cso = mappa + "/be.fifo";
  ASSERT_EQ(mkfifo(cso.c_str(), 0600), 0);
  std::thread iro([&] { kiir_fajl(cso, pelda); });
  futas_eredmeny e = futtat(mappa, "be.fifo jelentes.txt");
  iro.join();
  EXPECT_EQ(e.kod, 0) << e.hiba;
  EXPECT_EQ(beolvas_fajl(mappa + "/jelentes.txt"), pelda + "\n\nvesztes\xE9gmentes");
}

// The wait on a terminal: the program runs with a pseudo-terminal as its
// controlling terminal, as in a console window.
class Terminal : public Futas {
 protected:
  void SetUp() override {
    Futas::SetUp();
    mester = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(mester, 0);
    ASSERT_EQ(grantpt(mester), 0);
    ASSERT_EQ(unlockpt(mester), 0);
    const std::string szolga_nev = ptsname(mester);
    gyerek = fork();
    ASSERT_GE(gyerek, 0);
    if (gyerek == 0) {
      setsid();
      int sz = open(szolga_nev.c_str(), O_RDWR);  // becomes the controlling terminal
      dup2(sz, 0);
      dup2(sz, 1);
      dup2(sz, 2);
      if (chdir(mappa.c_str()) != 0) _exit(120);
      execl(VESZT_PROGRAM, "veszt", "be.txt", "jelentes.txt", static_cast<char*>(nullptr));
      _exit(121);
    }
    szolga = open(szolga_nev.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(szolga, 0);
  }
  void TearDown() override {
    if (gyerek > 0) {
      kill(gyerek, SIGKILL);
      waitpid(gyerek, nullptr, 0);
    }
    close(szolga);
    close(mester);
    Futas::TearDown();
  }
  // Reads what the program prints until the text appears or time runs out.
  bool var_szovegre(const std::string& szoveg, int masodperc = 10) {
    auto hatarido = std::chrono::steady_clock::now() + std::chrono::seconds(masodperc);
    while (olvasott.find(szoveg) == std::string::npos) {
      if (std::chrono::steady_clock::now() > hatarido) return false;
      pollfd p{mester, POLLIN, 0};
      if (poll(&p, 1, 100) > 0) {
        char buf[4096];
        ssize_t n = read(mester, buf, sizeof buf);
        if (n > 0) olvasott.append(buf, static_cast<std::size_t>(n));
      }
    }
    return true;
  }
  bool nyers_e() {
    termios t{};
    tcgetattr(szolga, &t);
    return (t.c_lflag & (ICANON | ECHO)) == 0;
  }
  bool var_nyersre() {
    for (int i = 0; i < 200 && !nyers_e(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return nyers_e();
  }
  // Waits for the program to end; -1 when it does not within the time.
  int var_vegere() {
    for (int i = 0; i < 100; ++i) {
      int allapot;
      if (waitpid(gyerek, &allapot, WNOHANG) == gyerek) {
        gyerek = 0;
        return allapot;
      }
      var_szovegre("\x01", 0);  // keep draining the terminal
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  int mester = -1, szolga = -1;
  pid_t gyerek = -1;
  std::string olvasott;
};

TEST_F(Terminal, OneKeyEndsTheWaitWithoutEnter) {
  ASSERT_TRUE(var_szovegre("A folytatashoz nyomjon meg egy billentyut . . . ")) << olvasott;
  ASSERT_TRUE(var_nyersre()) << "the terminal was not put in one-key mode";
  ASSERT_EQ(write(mester, "x", 1), 1);
  int allapot = var_vegere();
  ASSERT_NE(allapot, -1) << "one key did not end the wait";
  EXPECT_TRUE(WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0);
  EXPECT_FALSE(nyers_e()) << "the terminal mode was not restored";
  EXPECT_EQ(olvasott.find("x", olvasott.find("billentyut")), std::string::npos)
      << "the key was echoed";
}

TEST_F(Terminal, InterruptedWaitRestoresTheTerminal) {
  ASSERT_TRUE(var_szovegre("A folytatashoz nyomjon meg egy billentyut . . . ")) << olvasott;
  ASSERT_TRUE(var_nyersre());
  ASSERT_EQ(kill(gyerek, SIGINT), 0);
  int allapot = var_vegere();
  ASSERT_NE(allapot, -1);
  EXPECT_TRUE(WIFSIGNALED(allapot) && WTERMSIG(allapot) == SIGINT);
  EXPECT_FALSE(nyers_e()) << "the terminal was left without echo";
}
#endif

}  // namespace
