// A student's own decomposition (a FELBONTAS or DECOMPOSITION block of an
// answer): textbook decompositions as the books write them, graded full;
// planted mistakes, each named; --felbont's printout for random exercises,
// pasted back, graded full; and the exercises of --fajta felbontas, whose
// keys grade full.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "ellenoriz.h"
#include "fajl.h"
#include "feladat.h"
#include "felbontas.h"
#include "felbontas_valasz.h"
#include "szoveg.h"
#include "tabla.h"
#include "blokk_sora.h"

namespace {

// Silberschatz, Korth, Sudarshan, Database System Concepts, 5th ed., 7.6.2:
// lending_schema with branch_name -> assets branch_city and
// loan_number -> amount branch_name.
const std::string lending =
    "branch_name,branch_city,assets,customer_name,loan_number,amount\n\n"
    "branch_name->assets,branch_city\nloan_number->amount,branch_name\n";
// Silberschatz, 6th ed., 8.3.2 (7th ed., 7.3.2): the class schema.
const std::string class_ =
    "course_id,title,dept_name,credits,sec_id,semester,year,building,room_number,capacity,time_slot_id\n\n"
    "course_id->title,dept_name,credits\nbuilding,room_number->capacity\n"
    "course_id,sec_id,semester,year->building,room_number,time_slot_id\n";
// Silberschatz, 6th ed., 8.3.2 / 8.3.3: dept_advisor(s_ID, i_ID, dept_name),
// i_ID -> dept_name, s_ID,dept_name -> i_ID: in 3NF, with no dependency-preserving BCNF decomposition.
const std::string dept_advisor = "s_ID,i_ID,dept_name\n\ni_ID->dept_name\ns_ID,dept_name->i_ID\n";
// Silberschatz, 6th ed., 8.6.2: the 4NF decomposition of R = (A,B,C,G,H,I).
const std::string silb4 = "A,B,C,G,H,I\n\nA->>B\nB->>H,I\nC,G->>H\n";
// Ullman & Widom, A First Course in Database Systems, 3rd ed., 3.3.4: the
// MovieStudio relation.
const std::string moviestudio =
    "title,year,studioName,president,presAddr\n\ntitle,year->studioName\nstudioName->president\npresident->presAddr\n";
// Ullman & Widom, 3rd ed., 3.5.3: R(A,B,C,D,E) with AB->C, C->B, A->D, synthesized into 3NF.
const std::string uw3 = "A,B,C,D,E\n\nA,B->C\nC->B\nA->D\n";
// Elmasri & Navathe, Fundamentals of Database Systems, 7th ed., 14.5: TEACH.
const std::string teach = "Student,Course,Instructor\n\nStudent,Course->Instructor\nInstructor->Course\n";

struct eset {
  const char* nev;
  std::string be, valasz, sor;
};

const eset esetek[] = {
    // --- textbook decompositions, as the books write them ---
    // Silberschatz 7.6.2: "branch_schema = (branch_name, branch_city, assets),
    // loan_schema = (loan_number, branch_name, amount), borrower_schema = (customer_name, loan_number)".
    {"silberschatz_lending", lending,
     "FELBONTAS: BCNF\n{branch_name, branch_city, assets}, {loan_number, branch_name, amount}, {customer_name, loan_number}\n",
     "FELBONTAS BCNF: HELYES"},
    // The same with its two splits, in the book's order.
    {"silberschatz_lending_fa", lending,
     "DECOMPOSITION: BCNF\n"
     "{branch_name,branch_city,assets,customer_name,loan_number,amount} -> {branch_name,branch_city,assets}, "
     "{branch_name,customer_name,loan_number,amount}  branch_name->assets,branch_city\n"
     "{branch_name,customer_name,loan_number,amount} -> {loan_number,branch_name,amount}, {customer_name,loan_number} "
     "| loan_number->amount,branch_name\n"
     "{branch_name,branch_city,assets}, {loan_number,branch_name,amount}, {customer_name,loan_number}\n",
     "FELBONTAS BCNF: HELYES"},
    // Silberschatz 8.3.2: "course (course_id, title, dept_name, credits), classroom (building,
    // room_number, capacity), section (course_id, sec_id, semester, year, building, room_number, time_slot_id)".
    {"silberschatz_class", class_,
     "FELBONTAS: BCNF\n{course_id, title, dept_name, credits}, {building, room_number, capacity}, "
     "{course_id, sec_id, semester, year, building, room_number, time_slot_id}\n",
     "FELBONTAS BCNF: HELYES"},
    // Silberschatz 8.3.3: dept_advisor is in 3NF as it is.
    {"silberschatz_dept_advisor_3nf", dept_advisor, "FELBONTAS: 3NF\n{s_ID, i_ID, dept_name}\n", "FELBONTAS 3NF: HELYES"},
    // Silberschatz 8.6.2: "r1(A, B), r2(C, G, H), r3(A, I), r4(A, C, G)".
    {"silberschatz_4nf", silb4, "FELBONTAS: 4NF\n{A, B}, {C, G, H}, {A, I}, {A, C, G}\n", "FELBONTAS 4NF: HELYES"},
    {"silberschatz_4nf_fa", silb4,
     "FELBONTAS: 4NF\nABCGHI -> AB, ACGHI  A->>B\nACGHI -> CGH, ACGI : CG->>H\nACGI -> AI, ACG  A->>I\nAB, CGH, AI, ACG\n",
     "FELBONTAS 4NF: HELYES"},
    // Ullman-Widom 3.3.4: {title, year, studioName}, {studioName, president}, {president, presAddr}.
    {"ullman_widom_moviestudio", moviestudio,
     "DECOMPOSITION: BCNF\n{title, year, studioName}, {studioName, president}, {president, presAddr}\n",
     "FELBONTAS BCNF: HELYES"},
    {"ullman_widom_moviestudio_fa", moviestudio,
     "FELBONT\u00c1S: BCNF\n{title,year,studioName,president,presAddr} -> {studioName,president,presAddr}, "
     "{title,year,studioName} : studioName->president,presAddr\n"
     "{studioName,president,presAddr} -> {president,presAddr}, {studioName,president} : president->presAddr\n",
     "FELBONTAS BCNF: HELYES"},
    // Ullman-Widom 3.5.3: ABC, AD and the key ABE (BC lies inside ABC).
    {"ullman_widom_3nf", uw3, "FELBONTAS: 3NF\nABC, AD, ABE\n", "FELBONTAS 3NF: HELYES"},
    // Elmasri 14.5: "D3: {Instructor, Course} and {Instructor, Student}".
    {"elmasri_teach", teach, "FELBONTAS: BCNF\n{Instructor, Course}, {Instructor, Student}\n", "FELBONTAS BCNF: HELYES"},
    {"elmasri_teach_3nf", teach, "FELBONTAS: 3NF\n{Student, Course, Instructor}\n", "FELBONTAS 3NF: HELYES"},

    // --- planted mistakes ---
    // A split left out: the second part still violates BCNF.
    {"nem_bcnf_resz", moviestudio, "FELBONTAS: BCNF\n{title, year, studioName}, {studioName, president, presAddr}\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: a(z) 2. resz ({studioName,president,presAddr}) nem BCNF: "
     "president->presAddr, president nem szuperkulcs"},
    {"nem_3nf_resz", uw3, "FELBONTAS: 3NF\n{A,B,C,D}, {A,B,E}\n",
     "FELBONTAS 3NF: HIBAS: a(z) 2. sorban: a(z) 1. resz ({A,B,C,D}) nem 3NF: A->D, A nem szuperkulcs, es D nem "
     "elsodleges attributum"},
    // A->>H holds on {A,C,G,H,I}: A->>C,G (the complement of A->>B,H,I) and C,G->>H give it.
    {"nem_4nf_resz", silb4, "FELBONTAS: 4NF\n{A,B}, {A,C,G,H,I}\n",
     "FELBONTAS 4NF: HIBAS: a(z) 2. sorban: a(z) 2. resz ({A,C,G,H,I}) nem 4NF: A->>H, A nem szuperkulcs"},
    // The link loan_number -> branch_name cut: every part in BCNF, the join lossy.
    {"veszteseges", lending,
     "FELBONTAS: BCNF\n{branch_name, branch_city, assets}, {loan_number, amount}, {customer_name, loan_number}\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: a felbontas nem vesztesegmentes: a reszek tablazatan a lancolas utan "
     "sincs csupa 0 sor; a legtobb 0 a(z) 1. resz ({branch_name,branch_city,assets}) soraban all, de a(z) "
     "customer_name,loan_number,amount oszlopban nem"},
    // Silberschatz 8.3.3's BCNF decomposition asked as 3NF: it loses s_ID,dept_name->i_ID.
    {"elveszett_3nf", dept_advisor, "FELBONTAS: 3NF\n{i_ID, dept_name}, {s_ID, i_ID}\n",
     "FELBONTAS 3NF: HIBAS: a(z) 2. sorban: a 3NF felbontas megorzi a fuggosegeket, de s_ID,dept_name->i_ID nem "
     "kovetkezik a reszekre vetitett fuggosegekbol"},
    // As BCNF the same decomposition is right: BCNF does not ask for preservation.
    {"elveszett_bcnf_jo", dept_advisor, "FELBONTAS: BCNF\n{i_ID, dept_name}, {s_ID, i_ID}\n", "FELBONTAS BCNF: HELYES"},
    // A split on a key: it violates nothing.
    {"rossz_bontas_kulcs", moviestudio,
     "FELBONTAS: BCNF\n{title,year,studioName,president,presAddr} -> {title,year,studioName}, "
     "{title,year,president,presAddr}  title,year->studioName\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: title,year->studioName nem serti a(z) BCNF feltetelet: title,year "
     "szuperkulcs a(z) {title,year,studioName,president,presAddr} semaban"},
    {"rossz_bontas_reszek", moviestudio,
     "FELBONTAS: BCNF\n{title,year,studioName,president,presAddr} -> {studioName,president}, "
     "{title,year,presAddr}  studioName->president\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: {title,year,studioName,president,presAddr} studioName->president menti "
     "bontasanak reszei {studioName,president} es {title,year,studioName,presAddr}, nem {studioName,president} es "
     "{title,year,presAddr}"},
    {"rossz_bontas_nem_kovetkezik", moviestudio,
     "FELBONTAS: BCNF\n{title,year,studioName,president,presAddr} -> {presAddr,studioName}, "
     "{title,year,studioName,president}  presAddr->studioName\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: presAddr->studioName nem kovetkezik a feladat fuggosegeibol"},
    {"rossz_bontas_nem_level", moviestudio,
     "FELBONTAS: BCNF\n{title,year,studioName} -> {studioName,president}, {title,year,studioName}  studioName->president\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: {title,year,studioName} nem a sema, es nem is egy korabbi bontas resze "
     "(a meg bontatlan reszek: {title,year,studioName,president,presAddr})"},
    {"fa_es_reszek_mas", moviestudio,
     "FELBONTAS: BCNF\n{title,year,studioName,president,presAddr} -> {studioName,president,presAddr}, "
     "{title,year,studioName}  studioName->president,presAddr\n{title,year,studioName}, {studioName,president}, {president,presAddr}\n",
     "FELBONTAS BCNF: HIBAS: a(z) 3. sorban: a bontasok vegen a reszek {studioName,president,presAddr}, "
     "{title,year,studioName}, a felbontas sora mas: {title,year,studioName}, {studioName,president}, {president,presAddr}"},
    // The printout's lines, a split's parts changed and a part's form claimed wrongly.
    {"kiirt_rossz_szetvalik", dept_advisor,
     "BCNF FELBONTAS (bontas az elso serto fuggoseg menten)\nSEMA: {s_ID,i_ID,dept_name}\n"
     "1. {s_ID,i_ID,dept_name}: nem BCNF: i_ID->dept_name, i_ID nem szuperkulcs\n"
     "  szetvalik: 1.1. {i_ID,dept_name} es 1.2. {s_ID,dept_name}\n",
     "FELBONTAS BCNF: HIBAS: a(z) 3. sorban: {s_ID,i_ID,dept_name} i_ID->dept_name menti bontasanak reszei "
     "{i_ID,dept_name} es {s_ID,i_ID}, nem {i_ID,dept_name} es {s_ID,dept_name}"},
    {"kiirt_rossz_forma", silb4,
     "4NF FELBONTAS (...)\n1. {A,B,C,G,H,I}: nem 4NF: A->>B, A nem szuperkulcs\n"
     "  szetvalik: 1.1. {A,B} es 1.2. {A,C,G,H,I}\n1.1. {A,B}: 4NF\n1.2. {A,C,G,H,I}: 4NF\n",
     "FELBONTAS 4NF: HIBAS: a(z) 5. sorban: {A,C,G,H,I} nem 4NF: A->>H, A nem szuperkulcs"},
    {"kiirt_szetvalik_nelkul", dept_advisor,
     "FELBONTAS: BCNF\n1. {s_ID,i_ID,dept_name}: nem BCNF: i_ID->dept_name, i_ID nem szuperkulcs\n"
     "{i_ID,dept_name}, {s_ID,i_ID}\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: a bontas utan hianyzik a szetvalik: sor"},
    {"kiirt_sema_mas", dept_advisor, "FELBONTAS: BCNF\nSEMA: {s_ID,i_ID}\n{i_ID,dept_name}, {s_ID,i_ID}\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: a felbontando sema {s_ID,i_ID,dept_name}, nem {s_ID,i_ID}"},
    {"kiirt_veszett_kimaradt", dept_advisor,
     "FELBONTAS: BCNF\n{i_ID,dept_name}, {s_ID,i_ID}\nELVESZETT FUGGOSEGEK: -\n",
     "FELBONTAS BCNF: HIBAS: a(z) 3. sorban: s_ID,dept_name->i_ID elveszett, de nincs a felsorolasban"},
    {"kiirt_nem_veszett", dept_advisor,
     "FELBONTAS: BCNF\n{i_ID,dept_name}, {s_ID,i_ID}\nELVESZETT FUGGOSEGEK: i_ID->dept_name; s_ID,dept_name->i_ID\n",
     "FELBONTAS BCNF: HIBAS: a(z) 3. sorban: i_ID->dept_name nem veszett el: kovetkezik a reszekre vetitett fuggosegekbol"},
    // Splits that are no splits of the form.
    {"bontas_3nf_mar_3nf", dept_advisor,
     "FELBONTAS: 3NF\n{s_ID,i_ID,dept_name} -> {i_ID,dept_name}, {s_ID,i_ID}  i_ID->dept_name\n",
     "FELBONTAS 3NF: HIBAS: a(z) 2. sorban: {s_ID,i_ID,dept_name} mar 3NF, nem kell bontani"},
    {"bontas_tobberteku_bcnf", silb4, "FELBONTAS: BCNF\nABCGHI -> AB, ACGHI  A->>B\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: A->>B tobberteku; BCNF felbontas funkcionalis fuggoseg menten bont"},
    {"bontas_trivialis", teach,
     "FELBONTAS: BCNF\n{Student,Course,Instructor} -> {Course,Instructor}, {Student,Course,Instructor}  Instructor->Instructor\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: Instructor->Instructor trivialis a(z) {Student,Course,Instructor} "
     "semaban: nem bont semmit"},
    {"bontas_alak", teach, "FELBONTAS: BCNF\n{Student,Course,Instructor} -> Instructor->Course\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: a bontas alakja: {A,B,C,D} -> {B,C}, {A,B,D}  B->C"},
    // --- the parts themselves ---
    {"ismetlodo", teach, "FELBONTAS: BCNF\n{Instructor, Course}, {Instructor, Student}, {Course, Instructor}\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: a(z) 3. resz ({Course,Instructor}) ugyanaz, mint a(z) 1."},
    // A part inside another breaks none of the properties: right, with a word.
    {"benne", teach, "FELBONTAS: BCNF\n{Instructor, Course}, {Instructor, Student}, {Instructor}\n",
     "FELBONTAS BCNF: HELYES (a(z) 3. resz ({Instructor}) benne van a(z) 1. reszben ({Course,Instructor}), elhagyhato)"},
    {"hianyzik", teach, "FELBONTAS: BCNF\n{Instructor, Course}\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: egyik reszben sincs benne: Student"},
    {"nem_attributum", teach, "FELBONTAS: BCNF\n{Instructor, Course}, {Instructor, Teacher}\n",
     "FELBONTAS BCNF: HIBAS: a(z) 2. sorban: \"Teacher\" nem attributum"},
    {"nincs_forma", teach, "FELBONTAS: 2NF\n{Instructor, Course}, {Instructor, Student}\n",
     "FELBONTAS 2NF: HIBAS: a fejlec nem nevez meg normalformat (3NF, BCNF vagy 4NF): \"2NF\""},
    {"nincs_resz", teach, "FELBONTAS: BCNF\n\nITELET: VESZTESEGMENTES\n",
     "FELBONTAS BCNF: HIBAS: a blokkban nincs a reszek sora (peldaul {A,B}, {A,C})"},
    {"ket_reszsor", teach, "FELBONTAS: BCNF\n{Instructor, Course}, {Instructor, Student}\n{Instructor, Course}\n",
     "FELBONTAS BCNF: HIBAS: a(z) 3. sorban: a reszek sora mar a(z) 2. sorban megvolt"},
};

TEST(Felbontas, GradedByItsProperties) {
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    nyelve = nyelv::konzol;
    EXPECT_EQ(blokk_sora(e.be + "\n", e.valasz), e.sor) << e.valasz;
  }
}

// The printout of --felbont for be in its form, as a student pastes it.
std::string kiirt(const std::string& be, int fajta, std::string& uj) {
  alaphelyzet();
  bemenet(be);
  std::string lepesek, hiba;
  if (!felbont(fajta, lepesek, uj, hiba)) return "NEM KESZULT: " + hiba;
  return lepesek;
}

TEST(Felbontas, PrintoutsPastedBackGradeFull) {
  // The textbook exercises of the golden cases, in both languages.
  for (const std::string& be : {lending, class_, dept_advisor, silb4, moviestudio, uw3, teach})
    for (nyelv ny : {nyelv::konzol, nyelv::angol})
      for (int fajta : {3, 4, 5}) {
        nyelve = ny;
        std::string uj;
        const std::string p = kiirt(be, fajta, uj);
        SCOPED_TRACE(be + p);
        // The fact is named as the console names it in either language.
        const std::string nev = std::string("FELBONTAS ") + (fajta == 3 ? "3NF" : fajta == 4 ? "BCNF" : "4NF");
        EXPECT_EQ(blokk_sora(be, p).substr(0, nev.size() + 8), nev + ": HELYES");
      }
  nyelve = nyelv::konzol;
}

TEST(Felbontas, RandomPrintoutsPastedBackGradeFull) {
  std::mt19937 g(351);
  for (int proba = 0; proba < 240; ++proba) {
    const int n = 3 + static_cast<int>(g() % 5);
    std::string be;
    for (int c = 0; c < n; ++c) be += std::string(c ? "," : "") + static_cast<char>('A' + c);
    be += "\n\n";
    const int fajta = 3 + proba % 3;
    const int db = 1 + static_cast<int>(g() % 5);
    for (int i = 0; i < db; ++i) {
      std::string bal, jobb;
      const int b = 1 + static_cast<int>(g() % 2);
      for (int k = 0; k < b; ++k) bal += std::string(k ? "," : "") + static_cast<char>('A' + g() % static_cast<unsigned>(n));
      jobb = static_cast<char>('A' + g() % static_cast<unsigned>(n));
      // A multivalued one now and then, for 4NF.
      be += bal + (fajta == 5 && g() % 2 ? "->>" : "->") + jobb + "\n";
    }
    std::string uj;
    const std::string p = kiirt(be, fajta, uj);
    SCOPED_TRACE(be + p);
    ASSERT_EQ(p.rfind("NEM KESZULT", 0), std::string::npos);
    const std::string nev = std::string("FELBONTAS ") + (fajta == 3 ? "3NF" : fajta == 4 ? "BCNF" : "4NF");
    // Right, at most with a word on a part the splits left inside another.
    const std::string sor = blokk_sora(be, p);
    EXPECT_EQ(sor.substr(0, nev.size() + 8), nev + ": HELYES");
    EXPECT_TRUE(sor.size() == nev.size() + 8 || (fajta != 3 && sor.find("elhagyhato") != std::string::npos)) << sor;
    // Its parts alone, as the block's one line, grade the same.
    const std::size_t f = p.find("\nFELBONTAS: ");
    ASSERT_NE(f, std::string::npos);
    const std::string reszek = p.substr(f + 12, p.find('\n', f + 1) - f - 12);
    EXPECT_EQ(blokk_sora(be, std::string("FELBONTAS: ") + (fajta == 3 ? "3NF" : fajta == 4 ? "BCNF" : "4NF") + "\n" + reszek + "\n"),
              sor);
  }
}


// --- generated: --feladat --fajta felbontas ---

// The settings of a --feladat run from its options ("--fajta felbontas" ...).
bool beallitas(const std::vector<std::string>& opciok, feladat_keres& k, std::string& hiba) {
  std::map<std::string, std::string> e;
  for (std::size_t i = 0; i < opciok.size(); i += 2) e[opciok[i]] = i + 1 < opciok.size() ? opciok[i + 1] : "";
  return feladat_beallitas(e, k, hiba);
}

TEST(FelbontasFeladat, KeysGradeFullAndSeedsRepeat) {
  nyelve = nyelv::konzol;
  for (const char* forma : {"3NF", "BCNF", "4NF"})
    for (std::uint64_t mag = 1; mag <= 25; ++mag) {
      SCOPED_TRACE(std::string(forma) + " --mag " + std::to_string(mag));
      feladat_keres k;
      std::string hiba;
      std::vector<std::string> o = {"--fajta", "felbontas", "--normalforma", forma, "--mag", std::to_string(mag)};
      if (std::string(forma) == "4NF") o.insert(o.end(), {"--tobbertekuek", "1"});
      ASSERT_TRUE(beallitas(o, k, hiba)) << hiba;
      std::string ki, ki2;
      kesz_feladat fa, fa2;
      ASSERT_TRUE(feladat_kimenet(k, ki, fa, hiba)) << hiba;
      ASSERT_TRUE(feladat_kimenet(k, ki2, fa2, hiba)) << hiba;
      EXPECT_EQ(ki, ki2);
      EXPECT_EQ(fa.megoldas, fa2.megoldas);
      // One schema line holding every attribute once, then the dependencies.
      const std::string elso = ki.substr(0, ki.find('\n'));
      EXPECT_EQ(ki.compare(elso.size(), 2, "\n\n"), 0) << ki;
      EXPECT_EQ(static_cast<int>(std::count(elso.begin(), elso.end(), ',')) + 1, k.attributumok) << ki;
      // The key is the printout of --felbont, which grades full.
      EXPECT_EQ(fa.megoldas.rfind(std::string(forma) + " FELBONTAS", 0), 0u) << fa.megoldas;
      const std::string sor = blokk_sora(ki, fa.megoldas);
      EXPECT_EQ(sor.substr(0, 10 + std::string(forma).size() + 8), "FELBONTAS " + std::string(forma) + ": HELYES") << ki << fa.megoldas;
    }
}

TEST(FelbontasFeladat, RefusedSettings) {
  struct sor {
    const char* nev;
    std::vector<std::string> opciok;
    const char* uzenet;
  };
  const sor sorok[] = {
      {"ismeretlen_fajta", {"--fajta", "lezaras"}, "a(z) --fajta opcio erteke lanc, fedes, peldany, felbontas, nem \"lezaras\""},
      {"forma_nelkul", {"--fajta", "felbontas"},
       "a(z) --fajta felbontas mellett a --normalforma adja meg, milyen formara bontson: 3NF, BCNF vagy 4NF"},
      {"2nf", {"--fajta", "felbontas", "--normalforma", "2NF"}, "a(z) --fajta felbontas celja 3NF, BCNF vagy 4NF, nem 2NF"},
      {"reszsemak", {"--fajta", "felbontas", "--normalforma", "BCNF", "--reszsemak", "3"},
       "a(z) --reszsemak opcio a --fajta felbontas feladatara nem vonatkozik: annak egy semaja van, es nincs lanca"},
  };
  nyelve = nyelv::konzol;
  for (const sor& s : sorok) {
    SCOPED_TRACE(s.nev);
    feladat_keres k;
    std::string hiba, ki;
    kesz_feladat fa;
    const bool jo = beallitas(s.opciok, k, hiba) && feladat_kimenet(k, ki, fa, hiba);
    EXPECT_FALSE(jo);
    EXPECT_EQ(hiba, s.uzenet);
  }
}

TEST(FelbontasFeladat, MoodleAsksWhetherTheSchemaIsInTheForm) {
  nyelve = nyelv::konzol;
  feladat_keres k;
  std::string hiba, xml;
  kesz_feladat fa;
  ASSERT_TRUE(beallitas({"--fajta", "felbontas", "--normalforma", "BCNF", "--moodle", "3", "--mag", "4"}, k, hiba)) << hiba;
  ASSERT_TRUE(feladat_kimenet(k, xml, fa, hiba)) << hiba;
  EXPECT_NE(xml.find("veszt --fajta felbontas --normalforma BCNF (--mag 4-"), std::string::npos) << xml;
  // Each variant: the question of the form, answered as the analysis says, and the key as feedback.
  for (std::uint64_t mag = 4; mag <= 6; ++mag) {
    feladat_keres egy = k;
    egy.moodle = 0;
    egy.mag = mag;
    std::string szoveg;
    kesz_feladat f;
    ASSERT_TRUE(feladat_kimenet(egy, szoveg, f, hiba)) << hiba;
    const bool bcnf = f.tenyek.normalformak.at(0) >= 4;
    const std::string kerdes = "M\u00e1r BCNF norm\u00e1lform\u00e1ban van-e a s\u00e9ma? {1:MULTICHOICE:" +
                               std::string(bcnf ? "=igen~nem}" : "igen~=nem}");
    const std::size_t hol = xml.find("(--mag " + std::to_string(mag) + ")");
    ASSERT_NE(hol, std::string::npos);
    EXPECT_NE(xml.find(kerdes, hol), std::string::npos) << xml.substr(hol, 2000);
    EXPECT_NE(xml.find("BCNF FELBONTAS (bontas", hol), std::string::npos);
  }
}

TEST(Felbontas, KerdesekPicksTheBlockByItsForm) {
  struct sor {
    const char* lista;
    bool jo;
    const char* kert;
  };
  const sor sorok[] = {
      {"FELBONTAS_BCNF", true, "FELBONTAS BCNF"},
      {"decomposition_4nf", true, "FELBONTAS 4NF"},
      {"Felbont\u00e1s_3NF", true, "FELBONTAS 3NF"},
      {"FELBONTAS_2NF", false, ""},
      {"FELBONTAS", false, ""},
  };
  for (const sor& s : sorok) {
    SCOPED_TRACE(s.lista);
    std::vector<std::string> kert;
    std::string hiba;
    EXPECT_EQ(kerdesek_olvas(s.lista, 1, kert, hiba), s.jo) << hiba;
    if (s.jo) {
      EXPECT_EQ(kert, std::vector<std::string>{s.kert});
    }
  }
}

}  // namespace
