// veszt: is the decomposition of a relation schema lossless for a set of
// functional dependencies? Decides it by the tableau test, printing every step.
//
// Usage: veszt [--elemzes | -e] [inputfajl [outputfajl]] | --help | -h | --version
// Exit status: 0 when a verdict was reached (lossless or not), 1 when the run
// was refused (unreadable input, bad dependency line, unwritable report, ...).
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>

#include "elemzes.h"
#include "fajl.h"
#include "tabla.h"

namespace {

const char* const sugo =
    "Hasznalat: veszt [--elemzes | -e] [inputfajl [outputfajl]]\n"
    "           veszt --help | -h | --version\n"
    "\n"
    "A veszt a tablazatos modszerrel (chase) eldonti, hogy egy relacioseman\n"
    "felbontasa vesztesegmentes-e a megadott funkcionalis fuggosegekre nezve,\n"
    "es lepesrol lepesre kiirja a tablazatot. Az outputfajlba az inputfajl\n"
    "masolata es az eredmeny kerul. A hianyzo fajlneveket a program bekeri.\n"
    "\n"
    "Az inputfajl:\n"
    "  soronkent egy reszsema, vesszovel elvalasztott attributumnevekkel,\n"
    "  utana egy ures sor,\n"
    "  utana soronkent egy fuggoseg: bal oldal->jobb oldal.\n"
    "  A nevekben nincs szokoz, a kis- es nagybetu szamit. Pelda:\n"
    "    A,B\n"
    "    A,C\n"
    "\n"
    "    A->B\n"
    "\n"
    "--elemzes, -e: az eredmeny utan (a konzolon es a jelentesben) a feladat\n"
    "  tobbi resze is, soronkent egy tennyel:\n"
    "    FUGGOSEGORZES: IGEN vagy NEM, es soronkent az el nem ert fuggosegek\n"
    "      (  nem kovetkezik a vetuletekbol: A->C)\n"
    "    KULCSOK: a teljes sema kulcsai ({A,B}, {A,D}), kevesebb attributum elol;\n"
    "      100 felett (  es meg N kulcs)\n"
    "    ELSODLEGES ATTRIBUTUMOK: A, B, D\n"
    "    MINIMALIS FEDES: A->B; B->C\n"
    "    RESZSEMAK: soronkent (  1. {A,B}: BCNF) a legmagasabb teljesitett\n"
    "      normalforma (BCNF, 3NF, 2NF, 1NF), es az elso nem teljesitettre egy\n"
    "      serto fuggoseg az okaval; 20 attributum felett: nem dontott.\n"
    "\n"
    "Kilepesi kod:\n"
    "  0  a program eredmenyre jutott (vesztesegmentes vagy nem),\n"
    "  1  a futas leallt: hibas vagy olvashatatlan inputfajl, hibas\n"
    "     fuggosegsor, nem irhato outputfajl, keves memoria.\n";

// One file name: the command-line argument when there is one, otherwise a
// word read from standard input after the prompt for it.
bool nev(int argc, char** argv, int hanyadik, const char* fajl, std::string& cel, std::string& hiba) {
  if (argc > hanyadik) {
    cel = argv[hanyadik];
    return true;
  }
  ki(std::string("Adja meg az ") + fajl + " nevet!\n");
  ki_urit();
  if (!szo(cel)) {
    hiba = std::string("nem kaptam ") + fajl + " nevet a szabvanyos bemeneten";
    return false;
  }
  // The system would cut the name at the NUL and write another file than the one named.
  if (cel.find('\0') != std::string::npos) {
    hiba = std::string("a megadott ") + fajl + " neveben NUL bajt van; egy fajlnevben nem lehet";
    return false;
  }
  return true;
}

// Takes the names from the command line; a name that is missing is asked for.
bool nevek(int argc, char** argv, std::string& hiba) {
  return nev(argc, argv, 1, "inputfajl", input, hiba) && nev(argc, argv, 2, "outputfajl", output, hiba);
}

int leall(const std::string& hiba) {
  uzen(hiba);
  varj();
  return 1;
}

// argv holds the file names only: the option, when given, is taken off before.
int futas(int argc, char** argv, bool elemzessel) {
  std::string hiba;
  if (!nevek(argc, argv, hiba) || !betolt(hiba)) return leall(hiba);

  feltolt();
  ki("\n");
  std::vector<fuggoseg> fuggosegek;
  bool eredmeny = veszt_e(hiba, elemzessel ? &fuggosegek : nullptr);
  if (!hiba.empty()) return leall(hiba);

  ki(itelet_sor(eredmeny));
  std::string tobbi;  // the rest of the exercise, on request
  if (elemzessel) {
    tobbi = elemzes(fuggosegek);
    ki("\n" + tobbi);
  }
  // The console names the report only once it exists.
  if (!jelentes(eredmeny, tobbi, hiba)) return leall(hiba);
  ki(keletkezett_sor());

  varj();
  if (ki_hibas_e()) {
    std::cerr << "veszt: a konzolra irt szoveg nem jutott ki teljesen\n";
    return 1;
  }
  return 0;
}

// Prints the usage or the version; a text that does not get out is a failure.
int szoveg(const char* s) {
  errno = 0;
  const bool jo = std::fputs(s, stdout) >= 0 && std::fflush(stdout) == 0;
  if (jo) return 0;
  std::cerr << "veszt: a szoveg nem irhato ki: " << ok_szoveg(errno != 0 ? errno : EIO) << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGPIPE
  // A reader that goes away (veszt ... | head) must not cost the report: the
  // failed write is noticed and the run ends with a message.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) return szoveg(sugo);
  if (argc == 2 && !std::strcmp(argv[1], "--version")) return szoveg("veszt " VESZT_VERZIO "\n");
  const char* const keves_memoria = "nincs eleg memoria: a bemenet tablazata tul nagy";
  // The option stands before the file names; the rest see the names only.
  const bool elemzessel = argc >= 2 && (!std::strcmp(argv[1], "--elemzes") || !std::strcmp(argv[1], "-e"));
  if (elemzessel) {
    argv[1] = argv[0];
    ++argv;
    --argc;
  }
  try {
    return futas(argc, argv, elemzessel);
  } catch (const std::bad_alloc&) {
    return leall(keves_memoria);
  } catch (const std::length_error&) {  // a size beyond what a container can hold
    return leall(keves_memoria);
  }
}
