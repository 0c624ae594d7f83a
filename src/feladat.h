// Exercises made to order (--feladat): a decomposition and its dependencies
// drawn from a seed until every fact the teacher asked for holds, each fact
// decided by the chase (veszt_e) and the algebra, as --elemzes decides it;
// the answer key; and a Moodle question file of many variants.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "szoveg.h"

// What the teacher asks for. A fact left at -1 (or 0 for the lower bounds) is free.
struct feladat_keres {
  std::uint64_t mag = 1;    // the seed (--mag, or --hallgato through hallgato_mag)
  int attributumok = 5;
  int reszsemak = 3;        // 2 for two attributes
  int fuggosegek = 4;       // attributumok - 1 unless given
  int tobbertekuek = 0;     // non-trivial multivalued dependencies, after the functional ones
  int vesztesegmentes = -1; // 1 lossless, 0 not
  int lepesek = 1;          // at least this many steps that change the tableau
  int orzo = -1;            // 1 preserving, 0 not
  int kulcsok = 0;          // at least this many candidate keys
  // The lowest normal form among the sub-schemas exactly: 1..5 (4 BCNF, 5
  // 4NF). With multivalued dependencies BCNF is BCNF but not 4NF.
  int normalforma = 0;
  bool szavak = false;      // meaningful names instead of A, B, C
  int moodle = 0;           // variants in a Moodle file, or 0 for one exercise
  int coderunner = 0;       // variants as CodeRunner questions (coderunner.h), or 0
  std::string coderunner_program;  // --coderunner-program: veszt's file for their support file, or ""
  std::string oldal;         // the page's address in the Moodle links ("": no link)
  bool oldal_adott = false;  // --oldal given (an empty one too)
  std::string megoldas;     // the answer key's file name, or ""
  std::string fajta = "lanc";  // --fajta: lanc (the chase), fedes (feladat_fedes.h), peldany (a table of data, feladat_peldany.h)
  // The options that shape the exercise, as given, for messages and the
  // Moodle category's name ("--attributumok 6 --vesztes").
  std::vector<std::string> adott;
};

// splitmix64: small, fast, and defined by its few lines alone.
// The program's generator, whose integer draws every exercise is made of.
struct sorsolo {
  std::uint64_t allapot;
  std::uint64_t kovetkezo() {
    std::uint64_t z = (allapot += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, n), n > 0: a draw at or above the largest multiple of n
  // below 2^64 is thrown away, so that no value is favoured.
  int also(int n) {
    const std::uint64_t m = static_cast<std::uint64_t>(n);
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t hatar = max - max % m;
    for (;;) {
      const std::uint64_t x = kovetkezo();
      if (x < hatar) return static_cast<int>(x % m);
    }
  }
  int kozott(int a, int b) { return a + also(b - a + 1); }  // in [a, b]
  template <class T>
  void kever(std::vector<T>& v) {  // Fisher and Yates
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<std::size_t>(also(static_cast<int>(i)))]);
  }
};


// The facts of one exercise, each as veszt decides it.
struct feladat_tenyek {
  bool vesztesegmentes = false;
  int lepesek = 0;          // steps of the chase that changed the tableau
  bool orzo = false;
  int kulcsok = 0;          // candidate keys of the whole schema
  bool kulcs_teljes = true; // false: the key search stopped at its limit
  // Each sub-schema's: 1..4, 0 not decided; with multivalued dependencies
  // 5 for 4NF, and 4 for BCNF but not 4NF.
  std::vector<int> normalformak;
  std::vector<std::string> semanevek;  // each sub-schema as the analysis names it: {A,B}
  int legalacsonyabb = 0;   // the lowest of them
  // Made with the answer key only (tenyei with kulcs): the dependencies the
  // decomposition does not preserve, as written; the keys, as {A,B}; each
  // sub-schema's first form missed and why, in words with accents
  // ("nem BCNF: C->A, C nem szuperkulcs"; "" for BCNF).
  std::vector<std::string> elvesznek, kulcslista, nf_okok;
};

struct kesz_feladat {
  std::string szoveg;    // the input file's bytes
  std::string megoldas;  // the answer key
  std::string elemzes;   // its analysis lines, as --elemzes prints them
  feladat_tenyek tenyek;
};

// Limits of a request: a classroom exercise, whose every fact is decided in
// microseconds.
constexpr int max_attributum = 12;
constexpr int max_reszsema = 8;
constexpr int max_fuggoseg = 20;
constexpr int max_tobbertekuek = 10;
constexpr int max_valtozat = 1000;
// Drawings per exercise before the request is refused: fixed, so that the same
// seed gives the same exercise everywhere, and a refusal comes within a second.
constexpr int probalkozasok = 5000;
// With multivalued dependencies the drawings are bounded by their chases'
// work too (cells looked at): a request none meets is refused within seconds.
constexpr int feladat_munka_kitevo = 27;
constexpr std::uint64_t feladat_munka_keret = std::uint64_t{1} << feladat_munka_kitevo;

// The settings of --feladat from the options given, by their long names (a
// flag's value is empty). False with a message on a bad value or two options
// that exclude each other.
bool feladat_beallitas(const std::map<std::string, std::string>& ertekek, feladat_keres& k, std::string& hiba);

// Refuses what the sizes alone rule out, naming the options in conflict.
bool feladat_lehetseges(const feladat_keres& k, std::string& hiba);

// The exercise of seed mag: drawn and checked until every fact asked for
// holds, at most probalkozasok times. False with a message naming the options
// asked for when none is found. Uses (and leaves empty) the shared state of the run.
bool feladat_keszit(const feladat_keres& k, std::uint64_t mag, kesz_feladat& f, std::string& hiba);

// The facts of an input (its bytes), decided by veszt_e and the algebra, and
// the answer key when kulcs is given: the transcript of --elemzes from the
// initial tableau through the verdict, an empty line and the analysis (also
// alone in elemzes_szoveg when given). False when the input is refused.
// Leaves the shared state empty.
bool tenyei(const std::string& bemenet, feladat_tenyek& t, std::string* kulcs = nullptr,
            std::string* elemzes_szoveg = nullptr);

// A Moodle XML question file: a category named after the options that differ
// from their defaults and the seeds used, and k.moodle cloze questions, the
// exercises of seeds mag, mag+1, ... (repeats left out).
bool moodle_xml(const feladat_keres& k, std::string& xml, std::string& hiba);

// The Moodle file's category name for seeds elso..utolso (the CodeRunner file's too).
std::string feladat_kategoria(const feladat_keres& k, std::uint64_t elso, std::uint64_t utolso);

// What --feladat writes to its file (or standard output): the exercise or the
// Moodle file; the answer key in f.megoldas when asked for.
bool feladat_kimenet(const feladat_keres& k, std::string& kimenet, kesz_feladat& f, std::string& hiba);

// The Moodle file's shared pieces, for the exercise kinds beside the chase:
// the file of k.moodle variants of seeds k.mag, k.mag+1, ... (repeats left
// out), each made by keszit and worded by kerdez as one question.
using valtozat_keszito = bool (*)(const feladat_keres&, std::uint64_t, kesz_feladat&, std::string&);
using kerdes_iro = std::string (*)(const feladat_keres&, int, std::uint64_t, const kesz_feladat&);
bool moodle_fajl(const feladat_keres& k, valtozat_keszito keszit, kerdes_iro kerdez, std::string& xml, std::string& hiba);
// One cloze question of the file: its text q and its feedback v (HTML).
std::string moodle_kerdes(int sorszam, std::uint64_t mag, const std::string& q, const std::string& v);

// What the teacher should know about a request that was met, for standard
// error ("" for nothing): a Moodle file without --oldal has no links, and how
// to give them one.
std::string feladat_megjegyzes(const feladat_keres& k);

// The seed of a student identifier: FNV-1a (64 bits) of its bytes, with
// blanks around it dropped and ASCII letters made capitals.
std::uint64_t hallgato_mag(const std::string& azonosito);

// Bytes as base64url without padding (RFC 4648, section 5), as the page's links carry them.
std::string base64url(const std::string& bajtok);

// The built-in model of a university's data that meaningful names (--nevek
// szavak) come from: each rule a dependency true of that world, by names.
// Every dependency such an exercise writes follows from these rules, and no
// attribute of its left side is needed for it there.
struct modell_szabaly {
  std::vector<const char*> bal, jobb;
};
const std::vector<modell_szabaly>& egyetem();
// Each name of the model and its English (--nyelv en): one world, two languages.
const std::vector<std::pair<const char*, const char*>>& egyetem_angolul();
// A name of the model as this run's language writes it.
std::string modell_neve(const std::string& nev);

// The Moodle file's pieces: a text with &, <, > and " escaped; a catalogue
// text in the Moodle file's rendering (accented Hungarian or English); a
// cloze multiple choice with the choice jo marked right.
std::string html(const std::string& s);
std::string mszoveg(szk kulcs, std::initializer_list<ertek> ertekek = {});
std::string valasztas(const std::vector<std::string>& lehetosegek, std::size_t jo);

// The name of a normal form level (1..5), as --elemzes prints it.
const char* normalforma_nev(int szint);
