// Hostile and oversized input: whatever a student's editor saved, the program
// ends by itself with a verdict (0) or a clear refusal (1 and a message), never
// a crash. Times are printed for the record; a hang is caught by the test's
// time limit, not by a timed assertion.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "futtat.h"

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

TEST_F(Ellenseges, HundredThousandSchemaLines) {
  std::string be;
  for (int i = 0; i < 100000; ++i) be += i % 2 ? "B,C\n" : "A,B\n";
  futas_eredmeny e = futtat_ra(be + "\nB->C\nB->A\n");
  EXPECT_EQ(e.kod, 0);
  EXPECT_TRUE(vegzodik(e.ki, vesztesegmentes));
  EXPECT_NE(e.ki.find("r, 100000, 0, 0, \n"), std::string::npos);  // the last row before the chase
  EXPECT_NE(e.ki.find("1. LEPES UTAN : "), std::string::npos);
  EXPECT_EQ(e.ki.find("2. LEPES UTAN : "), std::string::npos);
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
#endif

}  // namespace
