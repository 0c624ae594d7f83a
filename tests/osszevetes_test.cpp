// The fast chase against the plain one of referencia.cpp, byte for byte, on
// random inputs built to hit what the fast one does differently: many rows
// (byte order from row 10 on), few names (large groups), repeated names,
// columns listed twice, empty names.
#include <gtest/gtest.h>

#include <random>

#include "referencia.h"
#include "tabla.h"

namespace {

// With tobbertekuek, about half of the dependencies are multivalued, on
// smaller tableaus: their rows can multiply.
std::string veletlen_bemenet(std::mt19937& g, bool tobbertekuek = false) {
  auto ig = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  const int nevek = 1 + ig(tobbertekuek ? 5 : 7), sorok = ig(tobbertekuek ? 6 : 25), fuggosegek = ig(9);
  auto nev = [&] { return ig(40) == 0 ? std::string() : std::string(1, static_cast<char>('A' + ig(nevek))); };
  auto lista = [&](int max) {
    std::string s = nev();
    for (int i = ig(max); i > 0; --i) s += "," + nev();
    return s;
  };
  std::string s;
  for (int i = 0; i < sorok; ++i) s += lista(3) + "\n";
  s += "\n";
  for (int i = 0; i < fuggosegek; ++i) s += lista(2) + (tobbertekuek && ig(2) ? "->>" : "->") + lista(2) + "\n";
  return s;
}

// Printouts are small here: with the threshold as shipped none is stored
// whole, at 0 every one made directly is, and a step that changes nothing
// prints the stored one again.
class Osszevetes : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override { kep_also_hatar = GetParam(); }
  void TearDown() override { kep_also_hatar = eredeti; }
  const std::size_t eredeti = kep_also_hatar;
};

INSTANTIATE_TEST_SUITE_P(KepHatar, Osszevetes, ::testing::Values(kep_also_hatar, std::size_t{0}));

// 3000 random inputs (with MVDs when tobb) run by the program and the plain
// reference: the same refusal, verdict and transcript byte for byte. The
// generator must reach both verdicts and the refusal, or it tests little.
void osszevet(std::uint32_t mag, bool tobb, int& sorokkal) {
  std::mt19937 g(mag);
  int elutasitott = 0, vesztesegmentes = 0;
  sorokkal = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string be = veletlen_bemenet(g, tobb);
    const referencia_eredmeny vart = referencia(be), kapott = program(be);
    ASSERT_EQ(kapott.elutasitva, vart.elutasitva) << be;
    ASSERT_EQ(kapott.vesztesegmentes, vart.vesztesegmentes) << be;
    ASSERT_EQ(kapott.atirat, vart.atirat) << be;
    elutasitott += vart.elutasitva;
    vesztesegmentes += vart.vesztesegmentes;
    sorokkal += vart.atirat.find(". sor uj: ") != std::string::npos;
  }
  EXPECT_GT(elutasitott, 50);
  EXPECT_GT(vesztesegmentes, 50);
  EXPECT_GT(3000 - elutasitott - vesztesegmentes, 50);
}

TEST_P(Osszevetes, FastChasePrintsWhatThePlainOneDoes) {
  int sorokkal = 0;
  osszevet(12345, false, sorokkal);
}

TEST_P(Osszevetes, MultivaluedDependenciesAddTheRowsThePlainChaseAdds) {
  int sorokkal = 0;
  osszevet(777, true, sorokkal);
  EXPECT_GT(sorokkal, 100);
}

}  // namespace
