// The Moodle grading worksheet (--munkalap): its CSV read as Moodle writes it,
// grades scaled to a row's maximum in its own decimal notation, participants
// found by their numbers; and the whole run on worksheets and submission
// folders laid out as Moodle writes them, in English and Hungarian, the
// filled worksheet read back and compared cell by cell with the original.
#include <gtest/gtest.h>

#include <filesystem>

#include "futtat.h"
#include "munkalap.h"
#include "szoveg.h"
#include "zip.h"

namespace fs = std::filesystem;

namespace {

// Drops the byte positions and keeps the decoded values, so that parsed rows can be compared with
// plain nested lists in one EXPECT_EQ.
std::vector<std::vector<std::string>> ertekek(const std::vector<csv_sor>& sorok) {
  std::vector<std::vector<std::string>> v;
  for (const csv_sor& s : sorok) {
    v.emplace_back();
    for (const csv_cella& c : s.cellak) v.back().push_back(c.ertek);
  }
  return v;
}

// Each case is checked twice: the decoded values against the expected table, then each cell's byte
// range against the input. The ranges matter because a cell that is left alone can only keep its
// exact bytes if they are right.
TEST(Csv, ReadsMoodlesFields) {
  struct eset {
    const char* nev;
    std::string be;
    std::vector<std::vector<std::string>> vart;
  };
  const eset esetek[] = {
      // main paths
      {"plain", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
      {"quoted with comma and blank", "\"Participant 2100\",\"Monday, 8 January\"\n", {{"Participant 2100", "Monday, 8 January"}}},
      {"doubled quotes", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
      {"line end inside quotes", "\"a\nb\",c\n", {{"a\nb", "c"}}},
      {"CR LF lines", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      // edge cases
      {"empty fields", ",,\n", {{"", "", ""}}},
      {"no line end at the end", "a,b", {{"a", "b"}}},
      {"empty quoted field", "\"\",x\n", {{"", "x"}}},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::vector<csv_sor> sorok;
    int sor = 0;
    std::string hiba;
    ASSERT_TRUE(csv_olvas(e.be, 0, sorok, sor, hiba)) << hiba;
    EXPECT_EQ(ertekek(sorok), e.vart);
    // Every cell's bytes are where the file has them.
    for (const csv_sor& s : sorok)
      for (const csv_cella& c : s.cellak) {
        // The range runs from eleje up to but not including vege, and for a quoted field it
        // includes the opening quote. For an empty unquoted field both strings are empty, so the
        // first comparison already holds and front() is not reached.
        const std::string nyers = e.be.substr(c.eleje, c.vege - c.eleje);
        EXPECT_TRUE(nyers == c.ertek || nyers.front() == '"') << nyers;
      }
  }
}

// The second field pairs broken input with the line to report, counted from 1. An unclosed quote
// is reported at the line where the field opens, here 2, although the reader only notices at the
// end of the input. Text after a closing quote, as in "x"y, is an error too.
TEST(Csv, RefusesBrokenQuotesByLine) {
  // The message language is a global that outlives a test, so tests that look at message texts set
  // it themselves and do not depend on the order they run in.
  nyelve = nyelv::konzol;
  const std::pair<std::string, int> rossz[] = {{"a,b\n\"open,c\n", 2}, {"a\n\"x\"y,z\n", 2}};
  for (const auto& [be, sor] : rossz) {
    SCOPED_TRACE(be);
    std::vector<csv_sor> sorok;
    int hol = 0;
    std::string hiba;
    EXPECT_FALSE(csv_olvas(be, 0, sorok, hol, hiba));
    EXPECT_EQ(hol, sor);
    EXPECT_FALSE(hiba.empty());
  }
}

// A comma, a quote or a line end forces quotes around the field, and inner quotes are doubled. A
// grade with a decimal comma therefore needs them and one with a point does not; an empty value
// stays wholly empty rather than becoming a pair of quotes.
TEST(Csv, FieldsWrittenAsMoodleWritesThem) {
  EXPECT_EQ(moodle_mezo("100.00"), "100.00");
  EXPECT_EQ(moodle_mezo("100,00"), "\"100,00\"");
  EXPECT_EQ(moodle_mezo("a \"b\""), "\"a \"\"b\"\"\"");
  EXPECT_EQ(moodle_mezo("a<br>\nb"), "\"a<br>\nb\"");
  EXPECT_EQ(moodle_mezo(""), "");
}

// The result takes its separator and its number of decimals from the maximum and is rounded to
// them. 2 of 3 points at "100,00" is 66.666..., written "66,67"; at "10" it is 6.66..., written
// "7"; 3 of 4 at "1,5" is 1.125, written "1,1". A maximum with two kinds of separator or no
// leading digit is refused, as is a total of 0 points, which would divide by zero.
TEST(Munkalap, GradeScaledInTheRowsNotation) {
  struct eset {
    int pont, osszes;
    const char* maximum;
    const char* vart;  // nullptr: refused
  };
  const eset esetek[] = {
      {9, 9, "100.00", "100.00"}, {0, 9, "100.00", "0.00"},  {1, 9, "100.00", "11.11"},
      {2, 3, "100,00", "66,67"},  {1, 2, "10", "5"},         {1, 3, "10", "3"},
      {2, 3, "10", "7"},          {1, 8, "20.0", "2.5"},     {3, 4, "1,5", "1,1"},
      // bad input
      {1, 2, "", nullptr},        {1, 2, "-", nullptr},      {1, 2, "1.000,00", nullptr},
      {1, 2, ",5", nullptr},      {1, 0, "10", nullptr},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(std::to_string(e.pont) + "/" + std::to_string(e.osszes) + " of " + e.maximum);
    std::string v;
    EXPECT_EQ(pontszam_szoveg(e.pont, e.osszes, e.maximum, v), e.vart != nullptr);
    if (e.vart != nullptr) {
      EXPECT_EQ(v, e.vart);
    }
  }
}

// The number is the part directly before "_assignsubmission_", so underscores in a name do no
// harm: "Anna_Kiss_77_assignsubmission_..." gives 77. That part must be all digits, so "21a0"
// gives the empty string, which stands for no participant. In the worksheet the number follows a
// word that depends on the language, so the word itself must not matter.
TEST(Munkalap, ParticipantsByTheirNumbers) {
  const std::pair<const char*, const char*> beadas[] = {
      {"Kiss Anna_2100_assignsubmission_file", "2100"},
      {"Kiss Anna_2100_assignsubmission_file_valasz.txt", "2100"},
      {"Anna_Kiss_77_assignsubmission_onlinetext_onlinetext.html", "77"},
      {"Kiss Anna_assignsubmission_file", ""},
      {"_2100_assignsubmission_file", "2100"},  // an empty name
      {"valasz.txt", ""},
      {"Kiss Anna_21a0_assignsubmission_file", ""},
  };
  for (const auto& [nev, id] : beadas) {
    SCOPED_TRACE(nev);
    EXPECT_EQ(beadas_azonosito(nev), id);
  }
  EXPECT_EQ(munkalap_azonosito("Participant 2100"), "2100");
  EXPECT_EQ(munkalap_azonosito("R\xc3\xa9sztvev\xc5\x91 2100"), "2100");
  EXPECT_EQ(munkalap_azonosito("Participant"), "");
}

// Row 0 has the standard English headers, with Status in between to show that columns are found by
// name and not by position. Row 1 has names the program does not know: it is refused by default,
// with the file and the missing column named, and accepted once the names are given.
TEST(Munkalap, ColumnsByMoodlesNamesOrNamedOnes) {
  nyelve = nyelv::konzol;
  std::vector<csv_sor> sorok;
  int sor = 0;
  std::string hiba;
  ASSERT_TRUE(csv_olvas("Identifier,Status,Grade,\"Maximum grade\",\"Feedback comments\"\n"
                        "Kennung,Bewertung,Hoechst,Kommentar\n",
                        0, sorok, sor, hiba));
  munkalap_oszlopok o;
  ASSERT_TRUE(oszlopok_keres(sorok[0], {}, "G.csv", o, hiba)) << hiba;
  EXPECT_EQ(o.azonosito, 0);
  EXPECT_EQ(o.pont, 2);
  EXPECT_EQ(o.maximum, 3);
  EXPECT_EQ(o.visszajelzes, 4);
  munkalap_oszlopok n;
  EXPECT_FALSE(oszlopok_keres(sorok[1], {}, "G.csv", n, hiba));
  EXPECT_NE(hiba.find("G.csv"), std::string::npos) << hiba;
  EXPECT_NE(hiba.find("\"Identifier\""), std::string::npos) << hiba;
  munkalap_oszlopok s;
  // The four names are given in the order identifier, grade, maximum, feedback; each is then
  // looked up in the header, so "Kommentar" is found at index 3.
  ASSERT_TRUE(oszlopok_keres(sorok[1], {"Kennung", "Bewertung", "Hoechst", "Kommentar"}, "G.csv", s, hiba)) << hiba;
  EXPECT_EQ(s.visszajelzes, 3);
}

// --- the feedback zip ---

unsigned long szam(const std::string& z, std::size_t i, int n) {
  unsigned long v = 0;
  for (int k = n - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(z[i + static_cast<std::size_t>(k)]);
  return v;
}

// The files of a stored zip, read from its central directory and checked
// against each local header: names, contents, and that every entry is
// stored, UTF-8 named and its CRC right.
std::vector<std::pair<std::string, std::string>> zip_olvas(const std::string& z) {
  std::vector<std::pair<std::string, std::string>> v;
  EXPECT_GE(z.size(), 22u);
  // EXPECT_GE does not stop the function, and ASSERT cannot be used where a value is returned.
  // Without this return the subtraction below would wrap around for a short string.
  if (z.size() < 22) return v;
  // The end record is 22 bytes long when the archive has no comment, so it is taken from a fixed
  // distance before the end. Within it, the entry count is at 10, the directory's size at 12 and
  // its offset at 16.
  const std::size_t vege = z.size() - 22;
  EXPECT_EQ(szam(z, vege, 4), 0x06054B50UL);
  const unsigned long db = szam(z, vege + 10, 2);
  std::size_t k = szam(z, vege + 16, 4);
  // The central directory must end exactly where the end record starts, with no gap or overlap.
  EXPECT_EQ(k + szam(z, vege + 12, 4), vege);
  for (unsigned long i = 0; i < db; ++i) {
    EXPECT_EQ(szam(z, k, 4), 0x02014B50UL);
    EXPECT_EQ(szam(z, k + 8, 2), 0x0800UL);  // UTF-8 names
    EXPECT_EQ(szam(z, k + 10, 2), 0UL);      // stored
    const unsigned long crc = szam(z, k + 16, 4), meret = szam(z, k + 24, 4);
    const std::size_t nh = szam(z, k + 28, 2), helyi = szam(z, k + 42, 4);
    const std::string nev = z.substr(k + 46, nh);
    EXPECT_EQ(szam(z, helyi, 4), 0x04034B50UL);
    EXPECT_EQ(z.substr(helyi + 30, szam(z, helyi + 26, 2)), nev);
    // The data follows the 30 fixed bytes of the local header, the name and the extra field. The
    // extra field's length is read from the local header, since it may differ from the one in the
    // central directory.
    const std::string tartalom = z.substr(helyi + 30 + nh + szam(z, helyi + 28, 2), meret);
    EXPECT_EQ(crc32_szamit(tartalom), crc) << nev;
    v.emplace_back(nev, tartalom);
    // The next record comes after 46 fixed bytes, the name, the extra field and the entry's
    // comment.
    k += 46 + nh + szam(z, k + 30, 2) + szam(z, k + 32, 2);
  }
  return v;
}

TEST(Zip, Crc32CheckValues) {
  EXPECT_EQ(crc32_szamit("123456789"), 0xCBF43926UL);  // the standard's check value
  EXPECT_EQ(crc32_szamit(""), 0UL);
  EXPECT_EQ(crc32_szamit("The quick brown fox jumps over the lazy dog"), 0x414FA339UL);
}

TEST(Zip, StoredFilesReadBack) {
  // The second entry carries a zero byte and a 0xFF, hence the explicit length 4: without it the
  // string would end at the zero. Its name is split into two literals because "\xa1" followed
  // directly by "c" would be read as one longer hex escape.
  const std::vector<std::pair<std::string, std::string>> fajlok = {
      {"Kiss Anna_2100_assignfeedback_file_ertekeles.txt", "ITELET: HELYES\n"},
      {"Kov\xc3\xa1" "cs Ferenc_2105_assignfeedback_file_ertekeles.txt", std::string("a\0b\xff", 4)},
      {"ures.txt", ""},
  };
  EXPECT_EQ(zip_olvas(zip_keszit(fajlok)), fajlok);
  EXPECT_TRUE(zip_olvas(zip_keszit({})).empty());
  // The later test that compares v1.zip with v2.zip byte for byte depends on this.
  EXPECT_EQ(zip_keszit(fajlok), zip_keszit(fajlok));  // the same bytes every time
}

// --- reading zips: Moodle's "Download all submissions" ---

std::string fixture(const std::string& nev) { return beolvas_fajl(std::string(VESZT_MUNKALAP) + "/" + nev); }

TEST(ZipOlvas, InflatesEveryKindOfBlock) {
  nyelve = nyelv::konzol;
  // tests/munkalap/zip/keszit.py made blokkok.zip: one answer deflated with
  // fixed codes, with dynamic codes, as several stored blocks, and not compressed.
  const std::string valasz = fixture("angol/beadasok/Kiss Anna_2100_assignsubmission_file/valasz.txt");
  // tarolt.txt holds the answer eight times over, which also makes it the one file above the
  // 1000-byte limit used further down.
  std::string nagy;
  for (int i = 0; i < 8; ++i) nagy += valasz;
  std::vector<zip_fajl> fajlok;
  std::string elem, ok;
  // The third argument limits the unpacked size in bytes, here 1 MiB, which none of the four files
  // reaches.
  ASSERT_TRUE(zip_olvas(fixture("zip/blokkok.zip"), 1 << 20, fajlok, elem, ok)) << elem << ": " << ok;
  const std::pair<const char*, const std::string*> vart[] = {
      {"fix.txt", &valasz}, {"dinamikus.txt", &valasz}, {"tarolt.txt", &nagy}, {"nyers.txt", &valasz}};
  // The loop indexes fajlok and vart together, so the count has to be right first; the files are
  // expected in the archive's own order.
  ASSERT_EQ(fajlok.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(vart[i].first);
    EXPECT_EQ(fajlok[i].nev, vart[i].first);
    EXPECT_EQ(fajlok[i].tartalom, *vart[i].second);
    EXPECT_FALSE(fajlok[i].tul_nagy);
  }
  // Over the limit: listed with its size, not unpacked.
  ASSERT_TRUE(zip_olvas(fixture("zip/blokkok.zip"), 1000, fajlok, elem, ok)) << ok;
  EXPECT_TRUE(fajlok[2].tul_nagy);
  EXPECT_EQ(fajlok[2].meret, nagy.size());
  EXPECT_FALSE(fajlok[0].tul_nagy);
}

TEST(ZipOlvas, ReadsTheZipCommandsAndPythonsArchives) {
  // The same submissions packed by `zip -r` (folders, extra fields, a file
  // left stored) and by python's zipfile: the files of the folder, byte for byte.
  for (const char* mappa : {"angol", "magyar"}) {
    SCOPED_TRACE(mappa);
    std::vector<zip_fajl> fajlok;
    std::string elem, ok;
    ASSERT_TRUE(zip_olvas(fixture(std::string(mappa) + "/beadasok.zip"), 1 << 20, fajlok, elem, ok)) << ok;
    // Only files count, so the folder entries that `zip -r` adds must not show up in the list.
    EXPECT_EQ(fajlok.size(), 6u);
    for (const zip_fajl& f : fajlok) {
      SCOPED_TRACE(f.nev);
      EXPECT_EQ(f.tartalom, fixture(std::string(mappa) + "/beadasok/" + f.nev));
    }
  }
}

// A little-endian field of a zip changed in place.
void ir(std::string& z, std::size_t hol, unsigned long v, int bajt) {
  // The counterpart of szam: the lowest byte goes first, so 0x801 in two bytes is written as 01
  // 08. The length of the archive does not change, so offsets computed from the undamaged one stay
  // valid.
  for (int k = 0; k < bajt; ++k) z[hol + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

TEST(ZipOlvas, RefusesDamagedArchivesNamingTheFileAndReason) {
  nyelve = nyelv::konzol;
  const std::string jo = fixture("zip/blokkok.zip");
  // Relies on blokkok.zip having no archive comment, as the end record is looked for exactly 22
  // bytes before the end.
  const std::size_t vege = jo.size() - 22, kozp = szam(jo, vege + 16, 4);
  // Where each file's data starts, in the order of the central directory.
  std::vector<std::size_t> adat, rekord;
  for (std::size_t k = kozp; k < vege; k += 46 + szam(jo, k + 28, 2) + szam(jo, k + 30, 2) + szam(jo, k + 32, 2)) {
    rekord.push_back(k);
    const std::size_t h = szam(jo, k + 42, 4);
    adat.push_back(h + 30 + szam(jo, h + 26, 2) + szam(jo, h + 28, 2));
  }
  ASSERT_EQ(adat.size(), 4u);
  struct eset {
    const char* nev;
    std::string z;
    const char* elem;  // the file named ("" the archive)
    const char* ok;
  };
  // Each variant starts from a fresh copy of the undamaged archive, so a case contains one kind of
  // damage and its message can have only one cause.
  auto valtozat = [&](auto f) {
    std::string z = jo;
    f(z);
    return z;
  };
  // In a central record the flags are at 8, the method at 10, the packed size at 20, the unpacked
  // size at 24 and the local header's offset at 42. 0x801 is the UTF-8 flag plus the encryption
  // bit. A count of 0xFFFF marks zip64. In deflate data, OR with 6 sets both type bits and so
  // gives the reserved type 3; a stored block has its length in bytes 1 and 2 and the complement
  // from byte 3. A changed data byte in nyers.txt leaves all sizes right, so only the CRC can
  // catch it.
  const eset esetek[] = {
      {"cut short", jo.substr(0, jo.size() - 30), "", "nem zip"},
      {"not a zip", "Identifier,Grade\n", "", "nem zip"},
      {"zip64", valtozat([&](std::string& z) { ir(z, vege + 10, 0xFFFF, 2); }), "", "zip64"},
      {"several parts", valtozat([&](std::string& z) { ir(z, vege + 4, 1, 2); }), "", "tobbreszes"},
      {"central directory out of the file", valtozat([&](std::string& z) { ir(z, vege + 16, 0x7FFFFFF0UL, 4); }), "",
       "kozponti konyvtar serult"},
      {"method 12", valtozat([&](std::string& z) { ir(z, rekord[0] + 10, 12, 2); }), "fix.txt", "12. tomoritesi modszer"},
      {"encrypted", valtozat([&](std::string& z) { ir(z, rekord[1] + 8, 0x801, 2); }), "dinamikus.txt", "titkositott"},
      {"local header moved", valtozat([&](std::string& z) { ir(z, rekord[3] + 42, 5, 4); }), "nyers.txt", "helyi fejlece"},
      {"stored file changed", valtozat([&](std::string& z) { z[adat[3] + 7] ^= 0x20; }), "nyers.txt", "CRC-32 nem egyezik"},
      {"stored block's complement", valtozat([&](std::string& z) { z[adat[2] + 3] ^= 1; }), "tarolt.txt",
       "hossz kiegeszitoje"},
      {"block type 3", valtozat([&](std::string& z) { z[adat[0]] |= 6; }), "fix.txt", "blokktipus"},
      {"declared size too small", valtozat([&](std::string& z) { ir(z, rekord[1] + 24, 100, 4); }), "dinamikus.txt",
       "nem 100 bajt"},
      {"deflate data cut", valtozat([&](std::string& z) { ir(z, rekord[1] + 20, 40, 4); }), "dinamikus.txt",
       "elfogy"},
      {"name with ..", fixture("zip/kilep.zip"), "a/../../kilep.txt", "kivezet"},
      {"absolute name", fixture("zip/abszolut.zip"), "/etc/x", "kivezet"},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::vector<zip_fajl> fajlok;
    std::string elem, ok;
    EXPECT_FALSE(zip_olvas(e.z, 1 << 20, fajlok, elem, ok));
    EXPECT_EQ(elem, e.elem);
    // Only a fragment is compared, since the full message has more words around it; the name of
    // the file comes back separately in elem.
    EXPECT_NE(ok.find(e.ok), std::string::npos) << ok;
  }
}

// --- per-student exercises: --feladat-opciok ---

TEST(FeladatOpciok, WordsAtBlanksAndQuotesOnly) {
  nyelve = nyelv::konzol;
  struct eset {
    const char* nev;
    std::string be;
    std::map<std::string, std::string> vart;
    const char* hiba;  // in the message, or nullptr when read
  };
  const eset esetek[] = {
      // main paths
      {"a value and a flag", "--attributumok 6 --vesztes", {{"--attributumok", "6"}, {"--vesztes", ""}}, nullptr},
      {"blanks and tabs around", "  --lepesek\t2   --nem-orzo ", {{"--lepesek", "2"}, {"--nem-orzo", ""}}, nullptr},
      {"a quoted value", "--normalforma \"2NF\" --nevek \"szavak\"", {{"--normalforma", "2NF"}, {"--nevek", "szavak"}},
       nullptr},
      {"empty", "", {}, nullptr},
      // refused by name
      {"the seed is the column's", "--attributumok 5 --hallgato ABC123", {}, "nem allhat \"--hallgato\""},
      {"--mag too", "--mag 7", {}, "nem allhat \"--mag\""},
      {"not an exercise setting", "--moodle 20", {}, "\"--moodle\" nem ilyen"},
      {"a shell's words are only words", "$(touch x); rm -rf ~", {}, "\"$(touch\" nem ilyen"},
      {"a value missing", "--vesztes --attributumok", {}, "--attributumok utan hianyzik"},
      {"an open quote", "--nevek \"szavak", {}, "nyitva hagy egy idezojelet"},
      {"a value --feladat refuses", "--attributumok 99", {}, "--attributumok"},
      {"settings that exclude each other", "--vesztes --vesztesegmentes", {}, "--vesztes"},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::map<std::string, std::string> ertekek;
    feladat_keres k;
    std::string hiba;
    const bool jo = feladat_opciok_olvas(e.be, ertekek, k, hiba);
    // A null hiba in the table means the text must be accepted; on refusal only the message is
    // checked, not what is left in the map.
    EXPECT_EQ(jo, e.hiba == nullptr) << hiba;
    if (jo) {
      EXPECT_EQ(ertekek, e.vart);
    } else {
      EXPECT_NE(hiba.find(e.hiba), std::string::npos) << hiba;
    }
  }
}

#ifndef _WIN32
// --- the whole run on Moodle's files ---

std::vector<std::vector<std::string>> csv_fajl(const std::string& bajtok) {
  std::vector<csv_sor> sorok;
  int sor = 0;
  std::string hiba;
  // A UTF-8 byte order mark takes three bytes and is skipped through the start offset; otherwise
  // it would become part of the first header cell.
  const std::size_t kezdet = bajtok.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  EXPECT_TRUE(csv_olvas(bajtok, kezdet, sorok, sor, hiba)) << hiba;
  return ertekek(sorok);
}

// The worksheet's language and the program's are crossed on purpose in the cases below: the
// English worksheet is run with "hu" and the Hungarian one with "en". This shows that the grade's
// notation follows the worksheet while the feedback and the summary follow --nyelv.
struct nyelvi_eset {
  const char* mappa;
  const char* nyelv;
  std::vector<std::string> pontok;  // Grade of participants 2100, 2101, 2105
  const char* elso_sor;             // the feedback's first line for 2100
  const char* osszegzes;
};

TEST(Munkalap, FillsMoodlesWorksheetCellByCell) {
  const nyelvi_eset esetek[] = {
      {"angol", "hu", {"100.00", "0.00", "11.11"}, "ITELET: HELYES<br>",
       "6 resztvevo, 3 ertekelve, 1 beadas nelkul, 2 nincs ertekelve"},
      {"magyar", "en", {"100,00", "0,00", "11,11"}, "VERDICT: RIGHT<br>",
       "6 participants, 3 graded, 1 without a submission, 2 not graded"},
  };
  for (const nyelvi_eset& e : esetek) {
    SCOPED_TRACE(e.mappa);
    const std::string m = uj_mappa(std::string("munkalap-") + e.mappa);
    // Copying a folder onto an existing one puts its contents there, so Grades.csv ends up
    // directly in m, where the command expects it.
    fs::copy(fs::path(VESZT_MUNKALAP) / e.mappa, m, fs::copy_options::recursive);
    const futas_eredmeny f = futtat(m, std::string("--nyelv ") + e.nyelv +
                                           " --ellenoriz --munkalap Grades.csv --ki kitoltott.csv --visszajelzes v.zip "
                                           "feladat.txt beadasok");
    // Of the six participants three are graded, 2102 handed in nothing, and 2103 and 2104 fail.
    // Those two make the exit code 1, though the filled worksheet is still written.
    EXPECT_EQ(f.kod, 1);  // two participants could not be graded
    EXPECT_EQ(f.ki, "");
    EXPECT_NE(f.hiba.find(e.osszegzes), std::string::npos) << f.hiba;
    EXPECT_NE(f.hiba.find("2103"), std::string::npos) << f.hiba;      // two files
    EXPECT_NE(f.hiba.find("Varga Emese"), std::string::npos) << f.hiba;  // unreadable
    const std::string regi = beolvas_fajl(m + "/Grades.csv");
    const std::string uj = beolvas_fajl(m + "/kitoltott.csv");
    // The input worksheet has to stay as it was; only the copy named by --ki is filled in.
    EXPECT_EQ(beolvas_fajl(m + "/Grades.csv"), beolvas_fajl(std::string(VESZT_MUNKALAP) + "/" + e.mappa + "/Grades.csv"));
    ASSERT_EQ(uj.compare(0, 3, "\xEF\xBB\xBF"), 0);  // the BOM stays
    const auto a = csv_fajl(regi), b = csv_fajl(uj);
    ASSERT_EQ(a.size(), b.size());
    // Maps the number of a graded participant to the index of the expected grade in pontok.
    const std::map<std::string, std::size_t> ertekelt = {{"2100", 0}, {"2101", 1}, {"2105", 2}};
    for (std::size_t r = 0; r < a.size(); ++r) {
      SCOPED_TRACE("row " + std::to_string(r));
      ASSERT_EQ(a[r].size(), b[r].size());
      const std::string id = munkalap_azonosito(a[r][0]);
      // The header row never counts as graded, so all its cells have to come out unchanged.
      const auto g = r == 0 ? ertekelt.end() : ertekelt.find(id);
      for (std::size_t c = 0; c < a[r].size(); ++c) {
        SCOPED_TRACE("cell " + std::to_string(c));
        // In these worksheets column 4 is the grade and column 9 the feedback comments. Only these
        // two may differ, and only in graded rows; all other cells fall to the last branch.
        if (g != ertekelt.end() && c == 4) {
          EXPECT_EQ(b[r][c], e.pontok[g->second]);
        } else if (g != ertekelt.end() && c == 9) {
          EXPECT_NE(b[r][c], a[r][c]);
          if (id == "2100") {
            // rfind with position 0 can match only at the very start, so this tests for a prefix.
            EXPECT_EQ(b[r][c].rfind(e.elso_sor, 0), 0u) << b[r][c];
          }
          if (id == "2101") {
            EXPECT_NE(b[r][c].find("-&gt;"), std::string::npos) << b[r][c];  // HTML
          }
        } else {
          EXPECT_EQ(b[r][c], a[r][c]);
        }
      }
    }
    // One feedback file per participant graded, named so that Moodle's importer
    // (the name split at "_" into at most five parts) finds the participant
    // and the feedback files plugin.
    const auto zip = zip_olvas(beolvas_fajl(m + "/v.zip"));
    ASSERT_EQ(zip.size(), 3u);
    std::vector<std::string> azonositok;
    for (const auto& [nev, tartalom] : zip) {
      std::vector<std::string> reszek;
      std::size_t i = 0;
      // Four cuts give the name, the number and the two words of the plugin; the rest is the file
      // name and may hold more underscores. "Kiss Anna_2100_assignfeedback_file_ertekeles.txt"
      // gives "2100" as part 1.
      for (int k = 0; k < 4; ++k) {
        const std::size_t j = nev.find('_', i);
        ASSERT_NE(j, std::string::npos) << nev;
        reszek.push_back(nev.substr(i, j - i));
        i = j + 1;
      }
      azonositok.push_back(reszek[1]);
      EXPECT_EQ(reszek[2], "assignfeedback");
      EXPECT_EQ(reszek[3], "file");
      // The label in the feedback file has to be in the language of the run, recognised here by
      // the expected first line. Making one side a std::string compares the texts and not the
      // pointers.
      EXPECT_NE(tartalom.find(e.elso_sor == std::string("ITELET: HELYES<br>") ? "PONTSZAM: " : "SCORE: "),
                std::string::npos) << tartalom;
    }
    // Comparing vectors checks the order as well: the entries follow the rows of the worksheet.
    EXPECT_EQ(azonositok, (std::vector<std::string>{"2100", "2101", "2105"}));
    // The rows of those not graded keep their bytes, line ends and all.
    for (const char* sor : {"2102", "2103", "2104"}) {
      // The search for a blank, the number and a closing quote hits the end of the identifier
      // cell. The piece runs up to the line end before the next row's opening quote, and the + 1
      // includes that line end. It needs a following row, which 2104 still has in 2105.
      const std::size_t eleje = regi.find(std::string(" ") + sor + "\"");
      const std::size_t vege = regi.find("\n\"", eleje);
      ASSERT_NE(eleje, std::string::npos);
      EXPECT_NE(uj.find(regi.substr(eleje, vege - eleje + 1)), std::string::npos) << sor;
    }
  }
}

TEST(Munkalap, GradesMoodlesZipAsItsFolder) {
  // The zip Moodle gives, unread by anything but veszt: the same worksheet and
  // feedback files as from its unpacked folder, the same summary; messages
  // name a file of the zip as zip:name.
  for (const char* mappa : {"angol", "magyar"}) {
    SCOPED_TRACE(mappa);
    const std::string m = uj_mappa(std::string("munkalap-zip-") + mappa);
    fs::copy(fs::path(VESZT_MUNKALAP) / mappa, m, fs::copy_options::recursive);
    const std::string parancs = "--ellenoriz --munkalap Grades.csv --ki k1.csv --visszajelzes v1.zip feladat.txt ";
    // The run on the unpacked folder serves as the reference for the run on the zip.
    const futas_eredmeny mappabol = futtat(m, parancs + "beadasok");
    std::string zipes = parancs + "beadasok.zip";
    // The second run writes to files of its own, so that both results exist side by side and the
    // first is not overwritten.
    zipes.replace(zipes.find("k1.csv"), 6, "k2.csv");
    zipes.replace(zipes.find("v1.zip"), 6, "v2.zip");
    const futas_eredmeny zipbol = futtat(m, zipes);
    EXPECT_EQ(zipbol.kod, mappabol.kod);
    EXPECT_EQ(beolvas_fajl(m + "/k2.csv"), beolvas_fajl(m + "/k1.csv"));
    EXPECT_EQ(beolvas_fajl(m + "/v2.zip"), beolvas_fajl(m + "/v1.zip"));
    // The summary is what follows the last mention of the output file, whose name differs between
    // the runs. The 6 is the length of "k1.csv" and of "k2.csv", so both texts are cut at the same
    // place.
    const std::string osszegzes = mappabol.hiba.substr(mappabol.hiba.rfind("k1.csv") + 6);
    EXPECT_EQ(zipbol.hiba.substr(zipbol.hiba.rfind("k2.csv") + 6), osszegzes);
    EXPECT_NE(zipbol.hiba.find("beadasok.zip:Varga Emese_2104_assignsubmission_file_valasz.txt"), std::string::npos)
        << zipbol.hiba;
  }
}

TEST(Munkalap, RefusesADamagedZipWritingNothing) {
  nyelve = nyelv::konzol;
  const std::string m = uj_mappa("munkalap-rossz-zip");
  fs::copy(fs::path(VESZT_MUNKALAP) / "angol", m, fs::copy_options::recursive);
  std::string z = beolvas_fajl(m + "/beadasok.zip");
  // The first file's CRC in the central directory (not a folder's), made wrong.
  std::size_t k = szam(z, z.size() - 22 + 16, 4);
  while (szam(z, k + 24, 4) == 0) k += 46 + szam(z, k + 28, 2) + szam(z, k + 30, 2) + szam(z, k + 32, 2);
  z[k + 16] ^= 1;
  kiir_fajl(m + "/rossz.zip", z);
  const futas_eredmeny f = futtat(m, "--ellenoriz --munkalap Grades.csv --ki k.csv feladat.txt rossz.zip");
  EXPECT_EQ(f.kod, 1);
  EXPECT_NE(f.hiba.find("veszt: a(z) rossz.zip zip"), std::string::npos) << f.hiba;
  EXPECT_NE(f.hiba.find("CRC-32 nem egyezik"), std::string::npos) << f.hiba;
  // One damaged file refuses the whole archive: the submissions that are still readable must not
  // lead to a partly filled worksheet.
  EXPECT_FALSE(fs::exists(m + "/k.csv"));
}

TEST(Munkalap, RegeneratesEachParticipantsOwnExercise) {
  // Each student got veszt --feladat --hallgato EMAIL --attributumok 4: Anna
  // hands in her own answer key, Béla hands in Anna's (another exercise's),
  // Ferenc's row has no e-mail address. From the folder and from a zip alike.
  nyelve = nyelv::konzol;
  const std::string m = uj_mappa("munkalap-hallgatonkent");
  std::string lap = fixture("angol/Grades.csv");
  // 25 is the length of the address. If the fixture no longer had it, find would give npos and
  // replace would throw, so the test could not go on with an unchanged worksheet.
  lap.replace(lap.find("ferenc.kovacs@example.edu"), 25, "");
  kiir_fajl(m + "/Grades.csv", lap);
  // The e-mail address is the seed, so the later run has to arrive at the same exercise from the
  // address in Anna's row; her key is then a full answer to it.
  const futas_eredmeny a = futtat(m, "--feladat --hallgato anna.kiss@example.edu --attributumok 4 --megoldas kulcs.txt "
                                     "anna.txt");
  ASSERT_EQ(a.kod, 0) << a.hiba;
  const std::string kulcs = beolvas_fajl(m + "/kulcs.txt");
  // Anna's submission is a folder with a file in it and the other two are single files, so both
  // layouts take part in the run.
  fs::create_directories(m + "/beadasok/Kiss Anna_2100_assignsubmission_file");
  kiir_fajl(m + "/beadasok/Kiss Anna_2100_assignsubmission_file/valasz.txt", kulcs);
  kiir_fajl(m + "/beadasok/Nagy B\xc3\xa9la_2101_assignsubmission_file_valasz.txt", kulcs);
  kiir_fajl(m + "/beadasok/Kov\xc3\xa1" "cs Ferenc_2105_assignsubmission_file_valasz.txt", kulcs);
  kiir_fajl(m + "/beadasok.zip",
            zip_keszit({{"Kiss Anna_2100_assignsubmission_file/valasz.txt", kulcs},
                        {"Nagy B\xc3\xa9la_2101_assignsubmission_file_valasz.txt", kulcs},
                        {"Kov\xc3\xa1" "cs Ferenc_2105_assignsubmission_file_valasz.txt", kulcs}}));
  for (const char* beadasok : {"beadasok", "beadasok.zip"}) {
    SCOPED_TRACE(beadasok);
    // The single quotes are used up by the shell; the double quotes around 4 reach the program and
    // test its own splitting. The column is given as 'email ADDRESS' to show that the case of
    // letters does not matter. No exercise file is named, as each participant's exercise is made
    // from the row.
    const futas_eredmeny f = futtat(m, std::string("--ellenoriz --munkalap Grades.csv --ki k.csv --feladat-opciok "
                                                   "'--attributumok \"4\"' --azonosito-oszlop 'email ADDRESS' ") +
                                           beadasok);
    EXPECT_EQ(f.kod, 1);  // Ferenc's exercise cannot be made
    EXPECT_NE(f.hiba.find("Participant 2105 feladata nem allithato elo, nincs ertekelve"), std::string::npos) << f.hiba;
    // The three without a submission are 2102, 2103 and 2104, for whom nothing was put into this
    // folder or zip.
    EXPECT_NE(f.hiba.find("6 resztvevo, 2 ertekelve, 3 beadas nelkul, 1 nincs ertekelve"), std::string::npos) << f.hiba;
    const auto b = csv_fajl(beolvas_fajl(m + "/k.csv"));
    // A header and six participants make seven rows, so the indexes up to 6 below are within
    // range.
    ASSERT_GE(b.size(), 7u);
    EXPECT_EQ(b[1][4], "100.00");  // Anna: her own exercise
    EXPECT_NE(b[2][4], "100.00");  // Béla: graded against his, not Anna's
    EXPECT_FALSE(b[2][4].empty());
    EXPECT_EQ(b[6][4], "");
  }
  // Refused before anything is read or written.
  const std::pair<std::string, const char*> rossz[] = {
      {"--feladat-opciok '--attributumok 4' beadasok", "csak egyutt adhato meg"},
      {"--feladat-opciok '--attributumok 4' --azonosito-oszlop 'Email address' feladat.txt beadasok", "egy nev all"},
      {"--feladat-opciok '--hallgato x' --azonosito-oszlop 'Email address' beadasok", "nem allhat \"--hallgato\""},
      {"--feladat-opciok '--attributumok 4' --azonosito-oszlop Neptun beadasok", "nincs \"Neptun\" oszlop"},
  };
  for (const auto& [arg, uzenet] : rossz) {
    SCOPED_TRACE(arg);
    // The successful runs above and any earlier case could have left a k.csv, which would make the
    // check for its absence meaningless.
    fs::remove(m + "/k.csv");
    const futas_eredmeny f = futtat(m, "--ellenoriz --munkalap Grades.csv --ki k.csv " + arg);
    EXPECT_EQ(f.kod, 1);
    EXPECT_NE(f.hiba.find(uzenet), std::string::npos) << f.hiba;
    EXPECT_FALSE(fs::exists(m + "/k.csv"));
  }
}

TEST(Munkalap, RefusesWhatItCannotMap) {
  nyelve = nyelv::konzol;
  struct eset {
    const char* nev;
    std::string argumentumok;
    std::string lap;  // the worksheet written first ("": the fixture's)
    const char* uzenet;
  };
  // "./Grades.csv" is the worksheet under another spelling, so comparing the names as text would
  // not be enough to protect it. The feedback zip is held to the same rule: it may not replace the
  // worksheet or the --ki file.
  const eset esetek[] = {
      {"no --ki", "--ellenoriz --munkalap Grades.csv feladat.txt beadasok", "", "--ki"},
      {"--ki is the worksheet", "--ellenoriz --munkalap Grades.csv --ki ./Grades.csv feladat.txt beadasok", "",
       "maga a munkalap"},
      {"three names", "--ellenoriz --munkalap Grades.csv --ki k.csv feladat.txt beadasok x", "", "3 nev helyett"},
      {"one name", "--ellenoriz --munkalap Grades.csv --ki k.csv feladat.txt", "", "1 nev helyett"},
      {"unknown header", "--ellenoriz --munkalap Grades.csv --ki k.csv feladat.txt beadasok",
       "Kennung,Bewertung\n\"Teilnehmer/in 1\",\n", "nincs azonosito oszlop"},
      {"open quote", "--ellenoriz --munkalap Grades.csv --ki k.csv feladat.txt beadasok", "Identifier\n\"x\n",
       "2. soraban a mezo idezojele nincs lezarva"},
      {"no folder", "--ellenoriz --munkalap Grades.csv --ki k.csv feladat.txt nincs", "", "nincs beadas-mappa nem olvashato"},
      {"zip is the worksheet", "--ellenoriz --munkalap Grades.csv --ki k.csv --visszajelzes Grades.csv feladat.txt beadasok",
       "", "a munkalap vagy a(z) --ki fajlja"},
      {"--ki alone", "--ellenoriz --ki k.csv feladat.txt beadasok", "", "csak a(z) --munkalap mellett"},
      {"bad --oszlopok", "--ellenoriz --munkalap Grades.csv --oszlopok 'A;B' --ki k.csv feladat.txt beadasok", "",
       "--oszlopok erteke"},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Each case starts from its own copy, so a replaced worksheet does not reach the next one. The
    // copy does not overwrite and would throw on an existing file, so uj_mappa has to give an
    // empty folder although the name is the same each time.
    const std::string m = uj_mappa("munkalap-rossz");
    fs::copy(fs::path(VESZT_MUNKALAP) / "angol", m, fs::copy_options::recursive);
    if (!e.lap.empty()) kiir_fajl(m + "/Grades.csv", e.lap);
    const futas_eredmeny f = futtat(m, e.argumentumok);
    EXPECT_EQ(f.kod, 1);
    EXPECT_NE(f.hiba.find(e.uzenet), std::string::npos) << f.hiba;
    EXPECT_FALSE(fs::exists(m + "/k.csv"));
  }
}
#endif

}  // namespace
