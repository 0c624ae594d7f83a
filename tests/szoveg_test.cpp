// The catalogue of texts: every key in every rendering with the same
// placeholders, the templates' filling, and the Hungarian article.
#include <gtest/gtest.h>

#include <set>

#include "szoveg.h"

namespace {

// The placeholder names a template uses, or "" in hiba for a brace left open.
std::multiset<std::string> helyek(std::string_view t, std::string& hiba) {
  // A set, so a name counts once however often it is used: "{az n} {n?key|keys}" gives n alone,
  // and a translation may repeat a value.
  std::set<std::string> nevek;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // A doubled brace is literal text, so "{{A,B}}" adds no name.
    if ((t[i] == '{' || t[i] == '}') && i + 1 < t.size() && t[i + 1] == t[i]) {
      ++i;
      continue;
    }
    if (t[i] == '}') hiba = "a lone }";
    if (t[i] != '{') continue;
    const std::size_t vege = t.find('}', i);
    if (vege == std::string_view::npos) {
      hiba = "an open {";
      break;
    }
    std::string_view b = t.substr(i + 1, vege - i - 1);
    // The article and the choice are cut off before the name is checked, so a space still left
    // means some other prefix.
    if (b.compare(0, 3, "az ") == 0 || b.compare(0, 3, "Az ") == 0) b.remove_prefix(3);
    b = b.substr(0, b.find('?'));
    if (b.empty() || b.find_first_of("{ ") != std::string_view::npos) hiba = "a bad placeholder";
    nevek.emplace(b);
    // The scan goes on after the closing brace, which would otherwise be reported as a lone one.
    i = vege;
  }
  return {nevek.begin(), nevek.end()};
}

TEST(Katalogus, EveryKeyHasEveryRenderingWithTheSamePlaceholders) {
  std::size_t db = 0;
  const szoveg_sor* s = katalogus(db);
  // An entry added to the enum or to the table alone stops the test here.
  ASSERT_EQ(db, static_cast<std::size_t>(szk::szk_vege));
  std::set<std::string> kulcsok;
  for (std::size_t i = 0; i < db; ++i) {
    SCOPED_TRACE(s[i].kulcs);
    EXPECT_TRUE(kulcsok.insert(s[i].kulcs).second) << "key twice";
    // Shared by the three renderings and not cleared by helyek, so an error in the console text is
    // reported again for the other two.
    std::string hiba;
    const auto konzol = helyek(s[i].szoveg[0], hiba);
    EXPECT_EQ(hiba, "") << "console rendering";
    for (int ny = 1; ny < 3; ++ny) {
      SCOPED_TRACE(ny == 1 ? "Hungarian" : "English");
      // An empty text would pass the placeholder check below when the console text has no
      // placeholders.
      EXPECT_NE(std::string(s[i].szoveg[ny]), "") << "missing";
      EXPECT_EQ(helyek(s[i].szoveg[ny], hiba), konzol);
      EXPECT_EQ(hiba, "");
    }
    // The console rendering is ASCII unless it is a byte the program has
    // always written (the report's 0xE9): accents there would be a slip.
    for (unsigned char c : std::string(s[i].szoveg[0])) {
      // c is unsigned because a plain char may be negative, and would then never reach 0x80.
      if (c >= 0x80) { EXPECT_EQ(c, 0xE9) << "accent in the console rendering"; }
    }
  }
}

TEST(Katalogus, TemplatesAreFilled) {
  struct eset {
    const char* nev;
    const char* minta;
    std::string vart;
  };
  const eset esetek[] = {
      // main paths
      {"plain value", "{n}. LEPES UTAN : ", "3. LEPES UTAN : "},
      {"article before a number", "{az n}. sor", "a 3. sor"},
      {"capital article", "{Az fajl} fájl", "Az alma.txt fájl"},
      {"singular", "{n} {n?key|keys}", "3 keys"},
      {"a value used twice", "{n}+{n}", "3+3"},
      {"braces", "{{A,B}} {n}", "{A,B} 3"},
      // edge cases
      {"unknown placeholder stays", "{x} {n}", "{x} 3"},
      {"open brace stays", "a { b", "a { b"},
      {"choice without a plural", "{n?s}", ""},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(kitolt(e.minta, {{"n", 3}, {"fajl", "alma.txt"}}), e.vart);
  }
  // The table fills n with 3, so its key|keys row expects the plural; only 1 shows that the first
  // form is picked.
  EXPECT_EQ(kitolt("{n} {n?key|keys}", {{"n", 1}}), "1 key");
}

// The first check reads a global, so a test that changes nyelve has to set it back.
TEST(Katalogus, TheConsoleRenderingIsTheDefault) {
  EXPECT_EQ(nyelve, nyelv::konzol);
  EXPECT_EQ(uzenet(szk::lepes_utan, {{"n", 0}}), "0. LEPES UTAN : ");
  EXPECT_EQ(uzenet(nyelv::magyar, szk::keletkezett, {{"fajl", "out.txt"}}),
            "Az eredmény az out.txt fájlban keletkezett.");
  EXPECT_EQ(uzenet(nyelv::angol, szk::lepes_utan, {{"n", 12}}), "AFTER STEP 12: ");
}

TEST(Nevelo, TheArticleAsTheWordIsReadOut) {
  struct eset {
    const char* szo;
    const char* vart;
  };
  // The first digit alone does not decide: 1 and 1000 begin with a vowel when spoken, 10 and 100
  // do not. Likewise N alone is read by its letter name and takes "az", while the word Neptun
  // takes "a".
  const eset esetek[] = {
      // numbers, by how they are read out
      {"1", "az"}, {"1.", "az"}, {"2", "a"}, {"5", "az"}, {"10", "a"}, {"11", "a"},
      {"15", "a"}, {"50", "az"}, {"55.", "az"}, {"100", "a"}, {"500", "az"}, {"1000", "az"},
      {"1999", "az"}, {"10000", "a"}, {"100000", "a"}, {"1000000", "az"}, {"5000", "az"},
      {"0", "a"}, {"21", "a"}, {"3", "a"},
      // single letters by their names
      {"A", "az"}, {"B", "a"}, {"E", "az"}, {"F", "az"}, {"L", "az"}, {"M", "az"},
      {"N", "az"}, {"R", "az"}, {"S", "az"}, {"X", "az"}, {"Y", "az"}, {"C", "a"}, {"D", "a"},
      {"A1", "az"}, {"B2", "a"}, {"s_ID", "az"}, {"SQL", "az"}, {"MSZ", "az"}, {"KV", "a"},
      // words
      {"Neptun", "a"}, {"Email", "az"}, {"alma.txt", "az"}, {"out.txt", "az"}, {"be.txt", "a"},
      {"\xC3\x89rdemjegy", "az"}, {"\xC3\xB6sszeg", "az"}, {"\xC3\x81tlag", "az"},
      {"\xC9rdemjegy", "az"},  // Windows-1250
      // quotes and braces are not read out
      {"{A,B}", "az"}, {"{B}", "a"}, {"\"A\"", "az"}, {"", "a"},
      // options by their names
      {"--oldal", "az"}, {"--attributumok", "az"}, {"--mag", "a"}, {"--", "a"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.szo);
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(nevelo(e.szo), e.vart);
  }
}

// The calls share ny: "en" leaves angol in it, so the check after "hu" proves that the value was
// written. "hu" gives the console rendering, not magyar, and capitals are not accepted.
TEST(Nevelo, LanguageNames) {
  nyelv ny = nyelv::konzol;
  EXPECT_TRUE(nyelv_olvas("en", ny));
  EXPECT_EQ(ny, nyelv::angol);
  EXPECT_TRUE(nyelv_olvas("hu", ny));
  EXPECT_EQ(ny, nyelv::konzol);
  EXPECT_FALSE(nyelv_olvas("EN", ny));
  EXPECT_FALSE(nyelv_olvas("", ny));
  EXPECT_FALSE(nyelv_olvas("de", ny));
}

}  // namespace
