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
  for (const auto& x : fs::directory_iterator(mappa)) {
    const std::string nev = x.path().filename().string();
    EXPECT_TRUE(nev == "be.txt" || nev == "jelentes.txt") << "left behind: " << nev;
  }
}

// --- files a mode writes beside the report ---

// Leaves nothing of ours behind in folder m (temporary files are .veszt-*).
void nincs_maradek(const std::string& m) {
  for (const auto& f : fs::directory_iterator(m))
    EXPECT_NE(f.path().filename().string().rfind(".veszt-", 0), 0u) << "left behind: " << f.path();
}

// An exercise and its key under one name: the key would replace the exercise.
// Refused before either file exists too, under any path or link.
TEST_F(Futas, ExerciseAndItsKeyUnderOneNameAreRefused) {
  fs::create_directory(mappa + "/al");
  std::vector<std::string> kulcsok{"./f.txt", "al/../f.txt"};
  std::error_code ec;
  fs::create_symlink("f.txt", mappa + "/link.txt", ec);  // dangling: writing it makes f.txt
  if (!ec) kulcsok.push_back("link.txt");
#ifdef _WIN32
  kulcsok.push_back("F.TXT");  // one file in any letter case
#endif
  for (const std::string& k : kulcsok) {
    SCOPED_TRACE(k);
    futas_eredmeny e = futtat(mappa, "--feladat --megoldas " + k + " f.txt");
    EXPECT_EQ(e.kod, 1);
    EXPECT_EQ(lf(e.hiba), "veszt: a(z) f.txt fajlba kerulne a feladat es a megoldasa is; adjon meg mas nevet a "
                          "--megoldas utan!\n");
    EXPECT_FALSE(fs::exists(mappa + "/f.txt"));
  }
}

// The exercise and its key are written together or not at all: one that
// cannot be written leaves the other as it was, and no temporary file behind.
TEST_F(Futas, ExerciseAndItsKeyAreWrittenBothOrNeither) {
  fs::create_directory(mappa + "/mappa");
  const struct {
    const char* argumentumok;
    const char* hiba;
  } esetek[] = {
      {"--feladat --megoldas k.txt mappa", "veszt: a(z) mappa fajl nem irhato: ez egy mappa, nem fajl\n"},
      {"--feladat --megoldas mappa f.txt", "veszt: a(z) mappa fajl nem irhato: ez egy mappa, nem fajl\n"},
      {"--feladat --megoldas k.txt nincs/f.txt",
       "veszt: a(z) nincs/f.txt fajl nem irhato: nincs ilyen fajl vagy mappa\n"},
      {"--feladat --megoldas nincs/k.txt f.txt",
       "veszt: a(z) nincs/k.txt fajl nem irhato: nincs ilyen fajl vagy mappa\n"},
  };
  for (const auto& x : esetek) {
    SCOPED_TRACE(x.argumentumok);
    kiir_fajl(mappa + "/k.txt", "a tegnapi kulcs\n");
    kiir_fajl(mappa + "/f.txt", "a tegnapi feladat\n");
    futas_eredmeny e = futtat(mappa, x.argumentumok);
    EXPECT_EQ(e.kod, 1);
    EXPECT_EQ(lf(e.hiba), x.hiba);
    EXPECT_EQ(beolvas_fajl(mappa + "/k.txt"), "a tegnapi kulcs\n");
    EXPECT_EQ(beolvas_fajl(mappa + "/f.txt"), "a tegnapi feladat\n");
    nincs_maradek(mappa);
  }
  // Both can be written: both are new, and the key is this exercise's.
  futas_eredmeny e = futtat(mappa, "--feladat --megoldas k.txt f.txt");
  EXPECT_EQ(e.kod, 0) << e.hiba;
  const std::string feladat = beolvas_fajl(mappa + "/f.txt"), kulcs = beolvas_fajl(mappa + "/k.txt");
  EXPECT_EQ(kulcs.rfind("KEZDETI TABLAZAT: \n", 0), 0u) << kulcs;
  EXPECT_EQ(feladat.find('\r'), std::string::npos) << "the same bytes on every system";
  futas_eredmeny k = futtat(mappa, "--ellenoriz f.txt k.txt");
  EXPECT_EQ(k.kod, 0) << k.hiba;
  EXPECT_EQ(k.ki.find("HIBAS"), std::string::npos) << k.ki;
  EXPECT_EQ(k.ki.find("HIANYZIK"), std::string::npos) << k.ki;
  nincs_maradek(mappa);
}

// The decomposition's report is written last: a report name that cannot be
// written is named before the steps, the decomposition file and the test.
TEST_F(Futas, DecompositionWhoseReportIsAFolderWritesNothing) {
  fs::create_directory(mappa + "/f.jelentes.txt");
  futas_eredmeny e = futtat(mappa, "--felbont 3NF be.txt f.txt");
  EXPECT_EQ(e.kod, 1);
  EXPECT_EQ(lf(e.hiba), "veszt: a(z) f.jelentes.txt fajl, ahova a felbontas jelentese kerulne, nem irhato: ez egy "
                        "mappa, nem fajl; adjon meg mas nevet az outputfajlnak!\n");
  EXPECT_EQ(atirat(e.ki), "") << "nothing but the wait may be printed";
  EXPECT_FALSE(fs::exists(mappa + "/f.txt"));
}

#ifndef _WIN32
// The temporary report is a new file of a unique name: links planted beside
// the report in a shared folder, or files left by earlier runs that were
// killed, neither redirect the writing nor block it.
TEST_F(Futas, PlantedLinksAndLeftoversBesideTheReportAreHarmless) {
  kiir_fajl(mappa + "/aldozat.txt", "ne ird felul\n");
  fs::create_symlink("uj.txt", mappa + "/jelentes.txt.veszt-tmp");  // dangling: would create uj.txt
  for (int i = 0; i < 150; ++i) {
    fs::create_symlink("aldozat.txt", mappa + "/.veszt-" + std::to_string(100000 + i));
    kiir_fajl(mappa + "/jelentes.txt.veszt-tmp" + std::to_string(i + 1), "regi\n");
  }
  futas_eredmeny e = futtat(mappa, "be.txt jelentes.txt");
  EXPECT_EQ(e.kod, 0) << e.hiba;
  EXPECT_EQ(beolvas_fajl(mappa + "/aldozat.txt"), "ne ird felul\n");
  EXPECT_FALSE(fs::exists(mappa + "/uj.txt"));
  EXPECT_EQ(beolvas_fajl(mappa + "/jelentes.txt"), pelda + "\n\nvesztes\xE9gmentes");
  EXPECT_TRUE(fs::is_symlink(mappa + "/jelentes.txt.veszt-tmp"));
}

// --- a report file that exists already ---

struct stat allapot(const std::string& p) {
  struct stat st {};
  EXPECT_EQ(lstat(p.c_str(), &st), 0) << p;
  return st;
}

const std::string jelentes_pelda = pelda + "\n\nvesztes\xE9gmentes";

TEST_F(Futas, ReportNamedByASymbolicLinkGoesToItsTarget) {
  kiir_fajl(mappa + "/cel.txt", "regi\n");
  fs::create_symlink("cel.txt", mappa + "/jelentes.txt");
  fs::create_symlink("nincs_meg.txt", mappa + "/fuggo.txt");  // dangling: the target is made
  for (const char* nev : {"jelentes.txt", "fuggo.txt"}) {
    SCOPED_TRACE(nev);
    futas_eredmeny e = futtat(mappa, std::string("be.txt ") + nev);
    EXPECT_EQ(e.kod, 0) << e.hiba;
    EXPECT_TRUE(fs::is_symlink(mappa + "/" + nev)) << "the link was replaced";
    EXPECT_EQ(beolvas_fajl(mappa + "/" + nev), jelentes_pelda);
  }
  EXPECT_EQ(beolvas_fajl(mappa + "/cel.txt"), jelentes_pelda);
  EXPECT_EQ(beolvas_fajl(mappa + "/nincs_meg.txt"), jelentes_pelda);
}

TEST_F(Futas, ReplacedReportKeepsItsPermissions) {
  kiir_fajl(mappa + "/titkos.txt", "regi\n");
  ASSERT_EQ(chmod((mappa + "/titkos.txt").c_str(), 0600), 0);
  kiir_fajl(mappa + "/kozos.txt", "regi\n");
  ASSERT_EQ(chmod((mappa + "/kozos.txt").c_str(), 0664), 0);
  for (const char* nev : {"titkos.txt", "kozos.txt"}) {
    futas_eredmeny e = futtat(mappa, std::string("be.txt ") + nev);
    EXPECT_EQ(e.kod, 0) << e.hiba;
  }
  EXPECT_EQ(allapot(mappa + "/titkos.txt").st_mode & 07777, 0600u);
  EXPECT_EQ(allapot(mappa + "/kozos.txt").st_mode & 07777, 0664u);
  // Root may give the new report the old one's owner and group.
  if (geteuid() == 0) {
    ASSERT_EQ(chown((mappa + "/kozos.txt").c_str(), 65534, 65534), 0);
    futas_eredmeny e = futtat(mappa, "be.txt kozos.txt");
    EXPECT_EQ(e.kod, 0) << e.hiba;
    EXPECT_EQ(allapot(mappa + "/kozos.txt").st_uid, 65534u);
    EXPECT_EQ(allapot(mappa + "/kozos.txt").st_gid, 65534u);
    EXPECT_EQ(beolvas_fajl(mappa + "/kozos.txt"), jelentes_pelda);
  }
  // A new report gets what the user's umask gives any new file.
  const mode_t maszk = umask(0);
  umask(maszk);
  futas_eredmeny e = futtat(mappa, "be.txt uj.txt");
  EXPECT_EQ(allapot(mappa + "/uj.txt").st_mode & 07777, 0666u & ~maszk);
}

// A report the user may not write is refused, as an unwritable folder is, even
// where the folder would let it be replaced.
TEST_F(Futas, ReportTheUserMayNotWriteIsRefused) {
  std::string elotag;
  if (geteuid() == 0) {
    if (std::system("setpriv --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setpriv";
    elotag = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  }
  fs::permissions(mappa, fs::perms::all);
  kiir_fajl(mappa + "/csak_olvashato.txt", "regi\n");
  ASSERT_EQ(chmod((mappa + "/csak_olvashato.txt").c_str(), 0444), 0);
  kiir_fajl(mappa + "/masee.txt", "regi\n");  // someone else's, 0644
  if (geteuid() != 0) GTEST_SKIP() << "needs a file of another user";
  for (const char* nev : {"csak_olvashato.txt", "masee.txt"}) {
    SCOPED_TRACE(nev);
    futas_eredmeny e = futtat(mappa, std::string("be.txt ") + nev, nullptr, elotag);
    EXPECT_EQ(e.kod, 1);
    EXPECT_EQ(e.hiba, std::string("veszt: a(z) ") + nev + " outputfajl nem irhato: nincs hozza jogosultsag\n");
    EXPECT_EQ(beolvas_fajl(mappa + "/" + nev), "regi\n");
  }
}

TEST_F(Futas, ReportWithOtherHardLinksIsWrittenInPlace) {
  kiir_fajl(mappa + "/jelentes.txt", "regi\n");
  fs::create_hard_link(mappa + "/jelentes.txt", mappa + "/masik_nev.txt");
  const ino_t inode = allapot(mappa + "/jelentes.txt").st_ino;
  futas_eredmeny e = futtat(mappa, "be.txt jelentes.txt");
  EXPECT_EQ(e.kod, 0) << e.hiba;
  EXPECT_EQ(allapot(mappa + "/jelentes.txt").st_ino, inode);
  EXPECT_EQ(beolvas_fajl(mappa + "/masik_nev.txt"), jelentes_pelda);
}

// The longest name a folder takes is a valid report name: the temporary file
// beside it must not need a longer one.
TEST_F(Futas, ReportNameOfTheLongestLengthWorks) {
  const std::string nev(255, 'j');
  futas_eredmeny e = futtat(mappa, "be.txt " + nev);
  EXPECT_EQ(e.kod, 0) << e.hiba;
  EXPECT_EQ(beolvas_fajl(mappa + "/" + nev), jelentes_pelda);
}

// A full disk (a small file system of its own, made full of blocks or of
// inodes): the old report stays as it was and the run says why. Needs root to
// mount it.
TEST_F(Futas, FullDiskLeavesTheOldReportAlone) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  const std::string lemez = mappa + "/lemez";
  fs::create_directory(lemez);
  struct eset {
    const char* nev;
    const char* opciok;
  };
  const eset esetek[] = {
      {"no inode left", "size=1m,nr_inodes=3"},
      {"no block left", "size=64k"},
  };
  for (const eset& x : esetek) {
    SCOPED_TRACE(x.nev);
    if (std::system(("mount -t tmpfs -o " + std::string(x.opciok) + " tmpfs '" + lemez + "' 2>/dev/null").c_str()) != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here";
    kiir_fajl(lemez + "/jelentes.txt", "a tegnapi jelentes\n");
    // Fill what is left: files until no inode, then bytes until no block.
    for (int i = 0; i < 100; ++i) {
      const int fd = open((lemez + "/tolt" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT, 0600);
      if (fd < 0) break;
      const std::string darab(4096, 'x');
      while (write(fd, darab.data(), darab.size()) > 0) {
      }
      close(fd);
    }
    futas_eredmeny e = futtat(mappa, "be.txt lemez/jelentes.txt");
    EXPECT_EQ(e.kod, 1);
    EXPECT_EQ(e.hiba, "veszt: a(z) lemez/jelentes.txt outputfajl nem irhato: megtelt a lemez\n");
    EXPECT_EQ(beolvas_fajl(lemez + "/jelentes.txt"), "a tegnapi jelentes\n");
    for (const auto& f : fs::directory_iterator(lemez))
      EXPECT_NE(f.path().filename().string().rfind(".veszt-", 0), 0u) << "left behind: " << f.path();
    EXPECT_EQ(std::system(("umount '" + lemez + "'").c_str()), 0);
  }
}

// An exercise or a key that cannot be written (a full disk, a file its user
// may not write) leaves both files as they were. Needs root to mount a small
// file system and to run as a user who may not write a file.
TEST_F(Futas, ExerciseOrKeyOnAFullDiskOrReadOnlyLeavesBothAlone) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  if (std::system("setpriv --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setpriv";
  const std::string lemez = mappa + "/lemez";
  fs::create_directory(lemez);
  if (std::system(("mount -t tmpfs -o size=64k tmpfs '" + lemez + "' 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here";
  fs::permissions(mappa, fs::perms::all);
  fs::permissions(lemez, fs::perms::all);
  kiir_fajl(lemez + "/f.txt", "a tegnapi feladat\n");
  kiir_fajl(lemez + "/k.txt", "a tegnapi kulcs\n");
  for (int i = 0; i < 100; ++i) {  // fill what is left
    const int fd = open((lemez + "/tolt" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT, 0600);
    if (fd < 0) break;
    const std::string darab(4096, 'x');
    while (write(fd, darab.data(), darab.size()) > 0) {
    }
    close(fd);
  }
  const std::string mas = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  const struct {
    const char* argumentumok;
    const char* elotag;
    const char* hiba;
  } esetek[] = {
      {"--feladat --megoldas k.txt lemez/f.txt", "", "veszt: a(z) lemez/f.txt fajl nem irhato: megtelt a lemez\n"},
      {"--feladat --megoldas lemez/k.txt f.txt", "", "veszt: a(z) lemez/k.txt fajl nem irhato: megtelt a lemez\n"},
      {"--feladat --megoldas k.txt csak_olvashato.txt", "ro",
       "veszt: a(z) csak_olvashato.txt fajl nem irhato: nincs hozza jogosultsag\n"},
  };
  for (const auto& x : esetek) {
    SCOPED_TRACE(x.argumentumok);
    kiir_fajl(mappa + "/k.txt", "a tegnapi kulcs\n");
    kiir_fajl(mappa + "/f.txt", "a tegnapi feladat\n");
    kiir_fajl(mappa + "/csak_olvashato.txt", "a tegnapi feladat\n");
    ASSERT_EQ(chmod((mappa + "/csak_olvashato.txt").c_str(), 0444), 0);
    ASSERT_EQ(chmod((mappa + "/k.txt").c_str(), 0666), 0);
    futas_eredmeny e = futtat(mappa, x.argumentumok, nullptr, *x.elotag ? mas : "");
    EXPECT_EQ(e.kod, 1);
    EXPECT_EQ(e.hiba, x.hiba);
    for (const std::string& f : {mappa + "/k.txt", lemez + "/k.txt"})
      EXPECT_EQ(beolvas_fajl(f), "a tegnapi kulcs\n") << f;
    for (const std::string& f : {mappa + "/f.txt", lemez + "/f.txt", mappa + "/csak_olvashato.txt"})
      EXPECT_EQ(beolvas_fajl(f), "a tegnapi feladat\n") << f;
    nincs_maradek(mappa);
    nincs_maradek(lemez);
  }
  EXPECT_EQ(std::system(("umount '" + lemez + "'").c_str()), 0);
}

// In a folder with the sticky bit only a file's owner may replace it; another
// user's report that anyone may write is written in place, as a shell's
// redirection would (the rename is refused, appending is not).
TEST_F(Futas, WritableReportOfAnotherUserInAStickyFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "needs a file of another user";
  if (std::system("setpriv --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setpriv";
  fs::permissions(mappa, fs::perms::all | fs::perms::sticky_bit);
  fs::permissions(mappa + "/be.txt", fs::perms::all);
  kiir_fajl(mappa + "/jelentes.txt", std::string(1000, 'r'));  // root's
  ASSERT_EQ(chmod((mappa + "/jelentes.txt").c_str(), 0666), 0);
  futas_eredmeny e =
      futtat(mappa, "be.txt jelentes.txt", nullptr, "setpriv --reuid=65534 --regid=65534 --clear-groups");
  EXPECT_EQ(e.kod, 0) << e.hiba;
  EXPECT_EQ(beolvas_fajl(mappa + "/jelentes.txt"), jelentes_pelda);
  EXPECT_EQ(allapot(mappa + "/jelentes.txt").st_uid, 0u);
  for (const auto& f : fs::directory_iterator(mappa))
    EXPECT_NE(f.path().filename().string().rfind(".veszt-", 0), 0u) << "left behind: " << f.path();
}

// --- standard output and standard input ---

// Runs a shell command line in the folder; returns its exit status.
int shell(const std::string& mappa, const std::string& parancs) {
  const std::string teljes = "cd '" + mappa + "' && V='" + program() + "' && " + parancs;
  const int allapot = std::system(("bash -c \"" + teljes + "\"").c_str());
  return WIFEXITED(allapot) ? WEXITSTATUS(allapot) : 128 + WTERMSIG(allapot);
}

// A reader that goes away (| head) costs the console text, never the report.
TEST_F(Futas, ClosedPipeOnTheConsoleStillGivesTheReport) {
  std::string be;
  for (int i = 0; i < 20000; ++i) be += "K,A" + std::to_string(i % 30) + "\n";
  be += "\n";
  for (int i = 0; i + 1 < 30; ++i) be += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
  be += "K->A0\n";
  kiir_fajl(mappa + "/nagy.txt", be);
  shell(mappa, "( \\$V nagy.txt jelentes.txt </dev/null 2>hiba; echo \\$? >kod ) | head -c 100 >/dev/null");
  EXPECT_EQ(beolvas_fajl(mappa + "/kod"), "1\n");
  EXPECT_EQ(beolvas_fajl(mappa + "/hiba"), "veszt: a konzolra irt szoveg nem jutott ki teljesen\n");
  EXPECT_EQ(beolvas_fajl(mappa + "/jelentes.txt"), be + "\n\nvesztes\xE9gmentes");
}

TEST_F(Futas, HelpVersionAndARunToAFullDiskFail) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  for (const char* kapcsolo : {"--help", "--version"}) {
    SCOPED_TRACE(kapcsolo);
    EXPECT_EQ(shell(mappa, std::string("\\$V ") + kapcsolo + " >/dev/full 2>hiba"), 1);
    EXPECT_EQ(beolvas_fajl(mappa + "/hiba"), "veszt: a szoveg nem irhato ki: megtelt a lemez\n");
  }
  // A run ends (no write retried for ever), says so, and writes its report.
  EXPECT_EQ(shell(mappa, "\\$V be.txt jelentes.txt </dev/null >/dev/full 2>hiba"), 1);
  EXPECT_EQ(beolvas_fajl(mappa + "/hiba"), "veszt: a konzolra irt szoveg nem jutott ki teljesen\n");
  EXPECT_EQ(beolvas_fajl(mappa + "/jelentes.txt"), pelda + "\n\nvesztes\xE9gmentes");
}

// The console's own file named as the report (/dev/stdout and its kin) is
// written where it is: after the transcript, which stays whole.
TEST_F(Futas, ReportOnTheConsoleFollowsTheTranscript) {
  struct eset {
    const char* parancs;
    const char* fajl;  // where transcript and report end up
  };
  const eset esetek[] = {
      {"\\$V be.txt /dev/stdout </dev/null >ki.txt", "ki.txt"},
      {"\\$V be.txt /dev/fd/1 </dev/null >ki.txt", "ki.txt"},
      {"\\$V be.txt /dev/stdout </dev/null | cat >ki.txt", "ki.txt"},
      {"\\$V be.txt /dev/fd/1 </dev/null | cat >ki.txt", "ki.txt"},
      {"\\$V be.txt /dev/stderr </dev/null 2>hiba.txt >ki.txt", "hiba.txt"},
  };
  const std::string atirat_eleje = "KEZDETI TABLAZAT: \n";
  for (const eset& x : esetek) {
    SCOPED_TRACE(x.parancs);
    fs::remove(mappa + "/ki.txt");
    fs::remove(mappa + "/hiba.txt");
    EXPECT_EQ(shell(mappa, x.parancs), 0);
    const std::string ki = beolvas_fajl(mappa + "/ki.txt");
    EXPECT_EQ(ki.rfind(atirat_eleje, 0), 0u) << "the transcript was cut off: " << ki;
    const std::string hol = beolvas_fajl(mappa + "/" + x.fajl);
    const std::size_t itelet = ki.find("VESZTESEGMENTES\n");
    const std::size_t jelentes = hol.find(jelentes_pelda);
    EXPECT_NE(jelentes, std::string::npos) << hol;
    if (std::string(x.fajl) == "ki.txt") {
      EXPECT_LT(itelet, jelentes);
      EXPECT_NE(ki.find(jelentes_pelda + "\nAz eredmeny a(z) "), std::string::npos) << ki;
    }
  }
}

// Control bytes of a file name reach the terminal spelled out, as names inside
// the file do (the report's name: golden case fajlnev_vezerlo_bajttal). The
// input's name is in the messages about its lines too, and so are the names in
// the modes' messages: the lines left unread, --felbont's files, --feladat's.
TEST_F(Futas, ControlBytesOfTheInputsNameAreSpelledOut) {
  kiir_fajl(mappa + "/c\as", "A,B\n\nA-B\n");
  kiir_fajl(mappa + "/k\as", "A,B\n\nA->B\n\nX\n");  // a line after the dependencies
  kiir_fajl(mappa + "/u\as", "\n");                    // no attribute
  const struct {
    const char* argumentumok;
    int kod;
    const char* hiba;
    const char* ki;  // in the transcript
  } esetek[] = {
      {"\"$(printf 'n\\007s')\" r.txt", 1, "veszt: a(z) n\\x07s inputfajl nem olvashato: nincs ilyen fajl vagy mappa\n",
       ""},
      {"\"$(printf 'c\\007s')\" r.txt", 1,
       "veszt: a(z) c\\x07s fajl 3. soraban nincs \"->\" nyil: \"A-B\". Egy fuggoseg alakja: bal oldal->jobb oldal, "
       "peldaul A,B->C\n",
       ""},
      {"\"$(printf 'k\\007s')\" r.txt", 0,
       "veszt: figyelem: a(z) k\\x07s fajl 5. soratol a program nem olvasott tovabb, 1 nem ures sor kimaradt a "
       "vizsgalatbol: a fuggosegek a(z) 4. sor ures soranal veget ertek. Ha a kimaradt sorok is a feladathoz "
       "tartoznak, torolje a(z) 4. sort!\n",
       ""},
      {"--felbont 3NF be.txt \"$(printf 'f\\007.txt')\"", 0, "",
       "\nA felbontas a(z) f\\x07.txt fajlba kerult; a vizsgalata:\n"},
      {"--felbont 3NF \"$(printf 'c\\007s')\" \"$(printf './c\\007s')\"", 1,
       "veszt: a(z) ./c\\x07s outputfajl maga az inputfajl; a felbontas felulirna. Adjon meg mas nevet az "
       "outputfajlnak!\n",
       ""},
      {"--felbont 3NF \"$(printf 'u\\007s')\" r.txt", 1,
       "veszt: figyelem: a(z) u\\x07s fajlban nincs egyetlen reszsema sem, nincs mit vizsgalni. Az elso sortol "
       "soronkent egy reszsema alljon, utana egy ures sor, majd a fuggosegek.\n"
       "veszt: a(z) u\\x07s fajlban nincs egy attributum sem: nincs mit felbontani. Az elso sorba irja a sema "
       "attributumait, vesszovel elvalasztva!\n",
       ""},
      {"--felbont \"$(printf '4\\033NF')\" be.txt r.txt", 1,
       "veszt: a(z) --felbont opcio erteke 3NF, BCNF vagy 4NF lehet, nem \"4\\x1BNF\"\n", ""},
      {"--feladat f.txt \"$(printf 'b\\007')\"", 1,
       "veszt: a(z) --feladat utan legfeljebb egy fajlnev allhat (a feladat fajlja); a(z) b\\x07 mar a masodik. A "
       "megoldas fajlja a --megoldas FAJL opcioval adhato meg.\n",
       ""},
      {"--feladat --megoldas \"$(printf './f\\007')\" \"$(printf 'f\\007')\"", 1,
       "veszt: a(z) f\\x07 fajlba kerulne a feladat es a megoldasa is; adjon meg mas nevet a --megoldas utan!\n", ""},
  };
  for (const auto& x : esetek) {
    SCOPED_TRACE(x.argumentumok);
    futas_eredmeny e = futtat(mappa, x.argumentumok);
    EXPECT_EQ(e.kod, x.kod) << e.hiba;
    EXPECT_EQ(e.hiba, x.hiba);
    EXPECT_NE(e.ki.find(x.ki), std::string::npos) << e.ki;
  }
}

// A closed standard output: nothing gets out, and the run says so.
TEST_F(Futas, ClosedStandardOutputIsAFailure) {
  EXPECT_EQ(shell(mappa, "\\$V --help >&- 2>hiba"), 1);
  EXPECT_EQ(beolvas_fajl(mappa + "/hiba"), "veszt: a szoveg nem irhato ki: Bad file descriptor\n");
  EXPECT_EQ(shell(mappa, "\\$V be.txt jelentes.txt </dev/null >&- 2>hiba"), 1);
  EXPECT_EQ(beolvas_fajl(mappa + "/hiba"), "veszt: a konzolra irt szoveg nem jutott ki teljesen\n");
  EXPECT_EQ(beolvas_fajl(mappa + "/jelentes.txt"), jelentes_pelda);
  // /dev/null is no closed output.
  EXPECT_EQ(shell(mappa, "\\$V --help >/dev/null"), 0);
}

// The wait takes one byte of a pipe; the rest is for whoever reads next.
TEST_F(Futas, WaitTakesOneByteOfAPipe) {
  EXPECT_EQ(shell(mappa, "printf 'x0123456789\\\\n' | { \\$V be.txt jelentes.txt >/dev/null; cat >maradek; }"), 0);
  EXPECT_EQ(beolvas_fajl(mappa + "/maradek"), "0123456789\n");
  // Prompted names: the line end after the second name is the key press.
  EXPECT_EQ(shell(mappa, "printf 'be.txt\\\\njelentes.txt\\\\nmaradek' | { \\$V >/dev/null; cat >maradek; }"), 0);
  EXPECT_EQ(beolvas_fajl(mappa + "/maradek"), "maradek");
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
  // A program that closes the pipe unread must fail this test, not end the
  // test program with SIGPIPE.
  std::thread iro([&] {
    sigset_t cs;
    sigemptyset(&cs);
    sigaddset(&cs, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &cs, nullptr);
    try {
      kiir_fajl(cso, pelda);
    } catch (const std::exception&) {
    }
  });
  futas_eredmeny e = futtat(mappa, "be.fifo jelentes.txt");
  iro.join();
  EXPECT_EQ(e.kod, 0) << e.hiba;
  EXPECT_EQ(beolvas_fajl(mappa + "/jelentes.txt"), pelda + "\n\nvesztes\xE9gmentes");
}

// Pipes by name: the input as <(...) and the report into a FIFO that another
// program reads are read and written where they are, as a file would be.
TEST_F(Futas, PipesByNameAsInputAndReport) {
  const std::string jelentes = pelda + "\n\nvesztes\xE9gmentes";
  struct eset {
    const char* parancs;
    const char* fajl;  // where the report ends up
  };
  const eset esetek[] = {
      {"\\$V <(cat be.txt) jelentes.txt </dev/null >/dev/null", "jelentes.txt"},
      {"mkfifo r.fifo && { cat r.fifo >kapott.txt & } && \\$V be.txt r.fifo </dev/null >/dev/null && wait",
       "kapott.txt"},
  };
  for (const eset& x : esetek) {
    SCOPED_TRACE(x.parancs);
    EXPECT_EQ(shell(mappa, x.parancs), 0);
    EXPECT_EQ(beolvas_fajl(mappa + "/" + x.fajl), jelentes);
  }
}

// A read error is no end of the input: the verdict would be given on the
// bytes before it. (The process's own memory cannot be read from its start.)
TEST_F(Futas, ReadErrorIsNoEndOfTheInput) {
  if (!fs::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc/self/mem here";
  futas_eredmeny e = futtat(mappa, "/proc/self/mem jelentes.txt");
  EXPECT_EQ(e.kod, 1);
  EXPECT_EQ(e.hiba, "veszt: a(z) /proc/self/mem inputfajl nem olvashato: be- vagy kimeneti hiba\n");
  EXPECT_FALSE(fs::exists(mappa + "/jelentes.txt"));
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
      if (hejjal) hej(sz);
      dup2(sz, 0);
      dup2(sz, 1);
      dup2(sz, 2);
      gyerekben_fut(mappa);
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
  // In the child: plays a job-control shell on terminal sz. The program runs
  // in a process group of its own in the foreground; when it stops, the shell
  // takes the terminal back in its own mode, waits for a byte on jel, and
  // continues the program in the foreground, as fg does. The shell's exit
  // status is the program's, or 125 when the program stopped with the
  // terminal in one-key mode. Returns only in the program's process.
  void hej(int sz) {
    termios sajat{};
    tcgetattr(sz, &sajat);
    signal(SIGTTOU, SIG_IGN);
    const pid_t p = fork();
    if (p < 0) _exit(122);
    if (p == 0) {
      setpgid(0, 0);
      tcsetpgrp(sz, getpgrp());
      signal(SIGTTOU, SIG_DFL);
      return;
    }
    setpgid(p, p);
    tcsetpgrp(sz, p);
    bool nyersen_hagyta = false;
    for (;;) {
      int allapot;
      if (waitpid(p, &allapot, WUNTRACED) != p) _exit(123);
      if (WIFEXITED(allapot)) _exit(nyersen_hagyta ? 125 : WEXITSTATUS(allapot));
      if (WIFSIGNALED(allapot)) _exit(128 + WTERMSIG(allapot));
      termios most{};
      tcgetattr(sz, &most);
      if ((most.c_lflag & (ICANON | ECHO)) == 0) nyersen_hagyta = true;
      tcsetpgrp(sz, getpgrp());
      tcsetattr(sz, TCSADRAIN, &sajat);
      char c;
      if (read(jel[0], &c, 1) != 1) _exit(124);
      tcsetpgrp(sz, p);
      kill(-p, SIGCONT);
    }
  }
  bool hejjal = false;
  int jel[2] = {-1, -1};  // the test's word to the shell that plays fg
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

// An arrow key sends ESC [ A: the bytes after the first must not be left for the shell.
TEST_F(Terminal, KeyOfSeveralBytesLeavesNothingBehind) {
  ASSERT_TRUE(var_szovegre("A folytatashoz nyomjon meg egy billentyut . . . ")) << olvasott;
  ASSERT_TRUE(var_nyersre());
  ASSERT_EQ(write(mester, "\x1b[A", 3), 3);
  int allapot = var_vegere();
  ASSERT_NE(allapot, -1);
  EXPECT_TRUE(WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0);
  // What is pending shows only outside line mode: read it as the shell would.
  termios t{};
  tcgetattr(szolga, &t);
  t.c_lflag &= ~static_cast<tcflag_t>(ICANON);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  tcsetattr(szolga, TCSANOW, &t);
  char buf[16];
  EXPECT_EQ(read(szolga, buf, sizeof buf), 0) << "bytes of the key were left on the terminal";
}

class Munkavezerles : public Terminal {
 protected:
  void SetUp() override {
    hejjal = true;
    ASSERT_EQ(pipe(jel), 0);
    Terminal::SetUp();
  }
  void TearDown() override {
    Terminal::TearDown();
    close(jel[0]);
    close(jel[1]);
  }
};

// Ctrl+Z during the wait gives the shell its terminal back as it was; fg puts
// the wait back into one-key mode, whatever the shell did to the terminal.
TEST_F(Munkavezerles, StopAndContinueDuringTheWait) {
  ASSERT_TRUE(var_szovegre("A folytatashoz nyomjon meg egy billentyut . . . ")) << olvasott;
  ASSERT_TRUE(var_nyersre());
  ASSERT_EQ(write(mester, "\x1a", 1), 1);  // Ctrl+Z
  bool hejnal = false;  // the shell has the terminal, in its own mode
  for (int i = 0; i < 200 && !hejnal; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    hejnal = !nyers_e();
  }
  ASSERT_TRUE(hejnal);
  ASSERT_EQ(write(jel[1], "f", 1), 1);  // fg
  ASSERT_TRUE(var_nyersre()) << "after fg the wait is not in one-key mode";
  ASSERT_EQ(write(mester, "x", 1), 1);
  int allapot = var_vegere();
  ASSERT_NE(allapot, -1) << "one key did not end the wait";
  ASSERT_TRUE(WIFEXITED(allapot));
  EXPECT_NE(WEXITSTATUS(allapot), 125) << "the stopped program left its terminal without echo";
  EXPECT_EQ(WEXITSTATUS(allapot), 0);
  EXPECT_EQ(olvasott.find("x", olvasott.find("billentyut")), std::string::npos) << "the key was echoed";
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
