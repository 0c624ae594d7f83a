// The decompositions of --felbont: textbook exercises with their published
// answers, and on random small schemas a brute-force check of what each
// algorithm promises, with closures, keys and a chase of this file's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "fajl.h"
#include "felbontas.h"

namespace {

// Reads an input as the program does and makes its decomposition.
struct eredmeny {
  bool jo = false;
  std::string lepesek, uj, hiba;
};
eredmeny felbontva(const std::string& be, int fajta) {
  eredmeny e;
  std::string atirat;
  alaphelyzet();
  input = "be.txt";
  ki_gyujto = &atirat;
  bemenet(be);
  e.jo = felbont(fajta, e.lepesek, e.uj, e.hiba);
  ki_urit();
  ki_gyujto = nullptr;
  EXPECT_EQ(atirat, "") << "felbont prints nothing itself";
  return e;
}

// The sub-schemas of a decomposition file, each as a set of names.
std::vector<std::set<std::string>> semai(const std::string& uj) {
  std::vector<std::set<std::string>> v;
  std::size_t p = 0;
  for (;;) {
    const std::size_t vege = uj.find('\n', p);
    if (vege == std::string::npos || vege == p) break;
    std::set<std::string> s;
    for (std::size_t i = p; i <= vege;) {
      std::size_t j = std::min(uj.find(',', i), vege);
      s.insert(uj.substr(i, j - i));
      i = j + 1;
    }
    v.push_back(s);
    p = vege + 1;
  }
  return v;
}

std::string sora(const std::string& lepesek, const std::string& eleje) {
  const std::size_t p = lepesek.find("\n" + eleje);
  if (p == std::string::npos) return "";
  return lepesek.substr(p + 1, lepesek.find('\n', p + 1) - p - 1);
}

struct feladat {
  const char* forras;
  std::string be;
  int fajta;
  std::set<std::set<std::string>> semak;  // the published decomposition
  std::string elveszett;                  // the line of lost dependencies (BCNF)
};

TEST(Felbontas, TextbookExercises) {
  const feladat feladatok[] = {
      // --- 3NF synthesis ---
      // Silberschatz, Korth, Sudarshan: Database System Concepts, 6th ed.,
      // Section 8.5.2: cust_banker_branch gives (customer_id, employee_id,
      // type) and (customer_id, branch_name, employee_id); (employee_id,
      // branch_name) lies inside the latter and is dropped.
      {"Silberschatz 6e, 8.5.2, cust_banker_branch",
       "customer_id,employee_id,branch_name,type\n\ncustomer_id,employee_id->branch_name,type\n"
       "employee_id->branch_name\ncustomer_id,branch_name->employee_id\n",
       3,
       {{"customer_id", "employee_id", "type"}, {"customer_id", "branch_name", "employee_id"}},
       ""},
      // Ullman, Widom: A First Course in Database Systems, 3rd ed., Section
      // 3.5.3 (the synthesis example): R(A,B,C,D,E) with AB->C, C->B, A->D
      // gives ABC, BC, AD; BC is dropped, and no schema holds a key (ABE or
      // ACE), so ABE is added: ABC, AD, ABE.
      {"Ullman-Widom 3e, 3.5.3", "A,B,C,D,E\n\nA,B->C\nC->B\nA->D\n", 3,
       {{"A", "B", "C"}, {"A", "D"}, {"A", "B", "E"}}, ""},
      // Elmasri, Navathe: Fundamentals of Database Systems, 7th ed., Section
      // 15.3.1 (the first example of the 3NF synthesis): U(Emp_ssn, Pno, Esal,
      // Ephone, Dno, Pname, Plocation) gives R1(Emp_ssn, Esal, Ephone, Dno),
      // R2(Pno, Pname, Plocation) and the key relation R3(Emp_ssn, Pno).
      {"Elmasri-Navathe 7e, 15.3.1",
       "Emp_ssn,Pno,Esal,Ephone,Dno,Pname,Plocation\n\nEmp_ssn->Esal,Ephone,Dno\nPno->Pname,Plocation\n"
       "Emp_ssn,Pno->Esal,Ephone,Dno,Pname,Plocation\n",
       3,
       {{"Emp_ssn", "Esal", "Ephone", "Dno"}, {"Pno", "Pname", "Plocation"}, {"Emp_ssn", "Pno"}},
       ""},
      // --- BCNF decomposition ---
      // Silberschatz 6e, Section 8.3.2: class splits into course(course_id,
      // title, dept_name, credits), classroom(building, room_number, capacity)
      // and section(course_id, sec_id, semester, year, building, room_number,
      // time_slot_id).
      {"Silberschatz 6e, 8.3.2, class",
       "course_id,title,dept_name,credits,sec_id,semester,year,building,room_number,capacity,time_slot_id\n\n"
       "course_id->title,dept_name,credits\nbuilding,room_number->capacity\n"
       "course_id,sec_id,semester,year->building,room_number,time_slot_id\n",
       4,
       {{"course_id", "title", "dept_name", "credits"},
        {"building", "room_number", "capacity"},
        {"course_id", "sec_id", "semester", "year", "building", "room_number", "time_slot_id"}},
       "ELVESZETT FUGGOSEGEK: -"},
      // Silberschatz, Korth, Sudarshan, 5th ed., Section 7.6.2: lending_schema
      // splits into branch(branch_name, branch_city, assets), loan(loan_number,
      // branch_name, amount) and borrower(customer_name, loan_number).
      {"Silberschatz 5e, 7.6.2, lending_schema",
       "branch_name,branch_city,assets,customer_name,loan_number,amount\n\nbranch_name->assets,branch_city\n"
       "loan_number->amount,branch_name\n",
       4,
       {{"branch_name", "branch_city", "assets"}, {"loan_number", "branch_name", "amount"},
        {"customer_name", "loan_number"}},
       "ELVESZETT FUGGOSEGEK: -"},
      // Ullman-Widom 3e, Section 3.3.4: title year -> studioName, studioName ->
      // president, president -> presAddr; split first on studioName ->
      // president (with presAddr in its closure), then on president -> presAddr.
      {"Ullman-Widom 3e, 3.3.4",
       "title,year,studioName,president,presAddr\n\ntitle,year->studioName\nstudioName->president\n"
       "president->presAddr\n",
       4, {{"title", "year", "studioName"}, {"studioName", "president"}, {"president", "presAddr"}},
       "ELVESZETT FUGGOSEGEK: -"},
      // Silberschatz 6e, Section 8.3.3: dept_advisor in BCNF is (s_ID, i_ID)
      // and (i_ID, dept_name), and s_ID, dept_name -> i_ID is not preserved.
      {"Silberschatz 6e, 8.3.3, dept_advisor", "s_ID,i_ID,dept_name\n\ni_ID->dept_name\ns_ID,dept_name->i_ID\n", 4,
       {{"s_ID", "i_ID"}, {"i_ID", "dept_name"}}, "ELVESZETT FUGGOSEGEK: s_ID,dept_name->i_ID"},
  };
  for (const feladat& f : feladatok) {
    SCOPED_TRACE(f.forras);
    const eredmeny e = felbontva(f.be, f.fajta);
    ASSERT_TRUE(e.jo) << e.hiba;
    const auto semak = semai(e.uj);
    EXPECT_EQ(std::set<std::set<std::string>>(semak.begin(), semak.end()), f.semak) << e.lepesek;
    EXPECT_EQ(semak.size(), f.semak.size()) << e.lepesek;
    if (!f.elveszett.empty()) {
      EXPECT_EQ(sora(e.lepesek, "ELVESZETT"), f.elveszett);
    }
  }
}

// --- the layout's details that the golden cases do not pin down ---

TEST(Felbontas, FileHoldsTheDependencyLinesAsWritten) {
  struct eset {
    const char* nev;
    std::string be;
    int fajta;
    std::string uj;
  };
  const eset esetek[] = {
      // Repeats and the order of names stay as the student wrote them; what
      // follows the dependency section is not copied.
      {"as written", "B,A,C\n\nA,A->B,C\nB->C\n\nmegjegyzes\n", 3, "B,A\nB,C\n\nA,A->B,C\nB->C\n"},
      {"CR LF", "A,B,C\r\n\r\nA->B\r\nB->C\r\n", 4, "B,C\nA,B\n\nA->B\nB->C\n"},
      {"no line end at the end", "A,B,C\n\nA->B\nB->C", 3, "A,B\nB,C\n\nA->B\nB->C\n"},
      {"no dependency section", "A,B\nB,C", 3, "A,B,C\n\n"},
      {"several schema lines", "A,B\nC\n\nA->C\n", 3, "A,C\nA,B\n\nA->C\n"},
  };
  for (const eset& x : esetek) {
    SCOPED_TRACE(x.nev);
    const eredmeny e = felbontva(x.be, x.fajta);
    ASSERT_TRUE(e.jo) << e.hiba;
    EXPECT_EQ(e.uj, x.uj) << e.lepesek;
  }
}

TEST(Felbontas, RefusesWhatThePlainRunRefusesAndAnEmptySchema) {
  struct eset {
    const char* nev;
    std::string be;
    std::string hiba;
  };
  const eset esetek[] = {
      {"no arrow", "A,B\n\nA-B\n", "a(z) be.txt fajl 3. soraban nincs \"->\" nyil"},
      {"unknown name", "A,B\n\nA->C\n", "a(z) \"C\" nev nem attributum"},
      {"empty input", "", "nincs egy attributum sem"},
      {"starts with an empty line", "\nA->B\n", "nem attributum"},
  };
  for (const eset& x : esetek) {
    SCOPED_TRACE(x.nev);
    for (int fajta : {3, 4}) {
      const eredmeny e = felbontva(x.be, fajta);
      EXPECT_FALSE(e.jo);
      EXPECT_NE(e.hiba.find(x.hiba), std::string::npos) << e.hiba;
    }
  }
}

TEST(Felbontas, BcnfBeyondTheExactTestIsRefusedWithTheReason) {
  std::string be;
  for (int i = 1; i <= szeles_hatar + 1; ++i) be += (i > 1 ? "," : "") + std::string("A") + std::to_string(i);
  be += "\n\nA1->A2\n";
  const eredmeny b = felbontva(be, 4);
  EXPECT_FALSE(b.jo);
  EXPECT_NE(b.hiba.find("21 attributumos"), std::string::npos) << b.hiba;
  // The synthesis has no such bound.
  const eredmeny h = felbontva(be, 3);
  ASSERT_TRUE(h.jo) << h.hiba;
  EXPECT_EQ(semai(h.uj).size(), 2u) << h.lepesek;
}

TEST(Felbontas, ValueAndReportName) {
  EXPECT_EQ(felbontas_fajta("3NF"), 3);
  EXPECT_EQ(felbontas_fajta("3nf"), 3);
  EXPECT_EQ(felbontas_fajta("BCNF"), 4);
  EXPECT_EQ(felbontas_fajta("Bcnf"), 4);
  EXPECT_EQ(felbontas_fajta("4nf"), 5);
  EXPECT_EQ(felbontas_fajta("5NF"), 0);
  EXPECT_EQ(felbontas_fajta(""), 0);
  const std::pair<const char*, const char*> nevek[] = {
      {"f.txt", "f.jelentes.txt"},
      {"dir.d/f", "dir.d/f.jelentes"},
      {"a.b.c", "a.b.jelentes.c"},
      {".rejtett", ".rejtett.jelentes"},
      {"mappa/.rejtett", "mappa/.rejtett.jelentes"},
      {"f", "f.jelentes"},
  };
  for (const auto& [be, ki] : nevek) EXPECT_EQ(jelentes_neve(be), ki) << be;
}

// --- random small schemas against brute force ---

using maszk = unsigned;
struct fd {
  maszk x, y;
};

maszk lezart(maszk x, const std::vector<fd>& f) {
  for (bool volt = true; volt;) {
    volt = false;
    for (const fd& d : f)
      if ((d.x & x) == d.x && (d.y & ~x)) x |= d.y, volt = true;
  }
  return x;
}

// Subsets of r, every one of them.
template <class F>
void reszei(maszk r, F f) {
  for (maszk m = r;; m = (m - 1) & r) {
    f(m);
    if (m == 0) break;
  }
}

// The projection of f onto r: X -> X+ ∩ r for every X inside r.
std::vector<fd> vetulet(maszk r, const std::vector<fd>& f) {
  std::vector<fd> v;
  reszei(r, [&](maszk x) { v.push_back({x, lezart(x, f) & r}); });
  return v;
}

bool bcnf_e(maszk r, const std::vector<fd>& f) {
  bool jo = true;
  reszei(r, [&](maszk x) {
    const maszk z = lezart(x, f) & r;
    if (z != x && z != r) jo = false;
  });
  return jo;
}

bool harmadik_e(maszk r, const std::vector<fd>& f) {
  auto szuper = [&](maszk x) { return (lezart(x, f) & r) == r; };
  maszk elsodleges = 0;
  reszei(r, [&](maszk k) {
    if (!szuper(k)) return;
    for (maszk b = k; b; b &= b - 1)
      if (szuper(k & ~(b & -b))) return;
    elsodleges |= k;
  });
  bool jo = true;
  reszei(r, [&](maszk x) {
    const maszk plusz = lezart(x, f) & r & ~x;
    if (plusz && !szuper(x) && (plusz & ~elsodleges)) jo = false;
  });
  return jo;
}

// The chase with one symbol per cell, 0 the distinguished one.
bool vesztesegmentes(int n, const std::vector<maszk>& semak, const std::vector<fd>& f) {
  std::vector<std::vector<int>> t;
  for (std::size_t i = 0; i < semak.size(); ++i) {
    t.emplace_back();
    for (int a = 0; a < n; ++a) t.back().push_back(semak[i] >> a & 1 ? 0 : static_cast<int>(i) + 1);
  }
  for (bool volt = true; volt;) {
    volt = false;
    for (const fd& d : f)
      for (auto& p : t)
        for (auto& q : t) {
          bool egyezik = true;
          for (int a = 0; a < n; ++a)
            if (d.x >> a & 1 && p[a] != q[a]) egyezik = false;
          if (!egyezik) continue;
          for (int a = 0; a < n; ++a) {
            if (!(d.y >> a & 1) || p[a] == q[a]) continue;
            const int regi = std::max(p[a], q[a]), uj = std::min(p[a], q[a]);
            for (auto& s : t)
              if (s[a] == regi) s[a] = uj;
            volt = true;
          }
        }
  }
  return std::any_of(t.begin(), t.end(), [](const std::vector<int>& s) {
    return std::all_of(s.begin(), s.end(), [](int c) { return c == 0; });
  });
}

TEST(Felbontas, RandomSchemasAgainstBruteForce) {
  std::mt19937 g(20261215);
  for (int proba = 0; proba < 3000; ++proba) {
    const int n = 2 + static_cast<int>(g() % 5);  // attributes
    const maszk teljes = (1u << n) - 1;
    std::string be;
    for (int a = 0; a < n; ++a) be += (a ? "," : "") + std::string(1, static_cast<char>('A' + a));
    be += "\n\n";
    std::vector<fd> f;
    std::vector<std::string> sorok;
    const int db = static_cast<int>(g() % 6);
    for (int i = 0; i < db; ++i) {
      fd d{0, 0};
      std::string bal, jobb;
      const int balra = 1 + static_cast<int>(g() % 3);
      for (int k = 0; k < balra; ++k) {
        const int a = static_cast<int>(g() % static_cast<unsigned>(n));
        d.x |= 1u << a;
        bal += (bal.empty() ? "" : ",") + std::string(1, static_cast<char>('A' + a));
      }
      const int jobbra = 1 + static_cast<int>(g() % 2);
      for (int k = 0; k < jobbra; ++k) {
        const int a = static_cast<int>(g() % static_cast<unsigned>(n));
        d.y |= 1u << a;
        jobb += (jobb.empty() ? "" : ",") + std::string(1, static_cast<char>('A' + a));
      }
      f.push_back(d);
      sorok.push_back(bal + "->" + jobb);
      be += sorok.back() + "\n";
    }
    SCOPED_TRACE(be);
    for (int fajta : {3, 4}) {
      SCOPED_TRACE(fajta);
      const eredmeny e = felbontva(be, fajta);
      ASSERT_TRUE(e.jo) << e.hiba;
      std::vector<maszk> semak;
      for (const auto& s : semai(e.uj)) {
        maszk m = 0;
        for (const std::string& nev : s) m |= 1u << (nev[0] - 'A');
        semak.push_back(m);
      }
      maszk osszes = 0;
      std::vector<fd> vetuletek;
      for (maszk r : semak) {
        osszes |= r;
        const std::vector<fd> v = vetulet(r, f);
        vetuletek.insert(vetuletek.end(), v.begin(), v.end());
      }
      ASSERT_EQ(osszes, teljes) << e.lepesek;
      EXPECT_TRUE(vesztesegmentes(n, semak, f)) << e.lepesek;
      std::string nem_orzott;
      for (std::size_t i = 0; i < f.size(); ++i)
        if ((lezart(f[i].x, vetuletek) & f[i].y) != f[i].y) nem_orzott += (nem_orzott.empty() ? "" : "; ") + sorok[i];
      if (fajta == 3) {
        EXPECT_EQ(nem_orzott, "") << e.lepesek;
        for (std::size_t i = 0; i < semak.size(); ++i) {
          EXPECT_TRUE(harmadik_e(semak[i], f)) << e.lepesek;
          for (std::size_t j = 0; j < semak.size(); ++j) {
            if (j != i) {
              EXPECT_NE(semak[i] & ~semak[j], 0u) << "a sub-schema inside another\n" << e.lepesek;
            }
          }
        }
      } else {
        for (maszk r : semak) EXPECT_TRUE(bcnf_e(r, f)) << e.lepesek;
        EXPECT_EQ(sora(e.lepesek, "ELVESZETT"), "ELVESZETT FUGGOSEGEK: " + (nem_orzott.empty() ? "-" : nem_orzott));
      }
    }
  }
}

}  // namespace
