// veszt: is the decomposition of a relation schema lossless for a set of
// functional dependencies? Decides it by the tableau test, printing every step.
//
// Usage: veszt [--elemzes | -e | --magyarazat | -m | --felbont 3NF|BCNF] [inputfajl [outputfajl]] | --help | -h | --version
//        veszt --ellenoriz [--kerdesek LIST] [--fedes minimalis|kanonikus] exercise answer [answer ...]
//        veszt --ellenoriz --eredmeny json|prairielearn|gradescope exercise answer [answer ...]
//        veszt --ellenoriz --munkalap Grades.csv --ki filled.csv [--oszlopok A;B;C;D] [--visszajelzes feedback.zip]
//              exercise submissions
//        veszt --ellenoriz --munkalap Grades.csv --ki filled.csv --feladat-opciok "..." --azonosito-oszlop COLUMN
//              submissions
//        veszt --feladat [settings] [fajl]
//        veszt --coderunner exercise... questions.xml [--coderunner-program veszt]
//        veszt --peldany table.csv inputfajl | --peldany table.csv --felderit [--keret N] [--bemenet fajl]
//        veszt --armstrong inputfajl
//        veszt --kovetkezik X->Y | --lezaras HALMAZ | --levezetes X->Y inputfajl
//        veszt --ekvivalens F.txt G.txt
//        veszt --fedes-lepesek [--fedes minimalis|kanonikus] inputfajl
// Every mode also takes --nyelv hu|en (or VESZT_NYELV): the language it speaks.
// Exit status: 0 when a verdict was reached (lossless or not), 1 when the run
// was refused (unreadable input, bad dependency line, unwritable report, ...);
// --ellenoriz: 0 when every answer was graded, 1 when a file could not be read;
// --feladat, --coderunner: 0 when the exercise or questions were written, 1 when the request was refused;
// --peldany, --armstrong: 0 when the table was checked, searched or made, 1 refused.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <new>
#include <stdexcept>

#include "armstrongmod.h"
#include "coderunner.h"
#include "elemzes.h"
#include "ekvivalens.h"
#include "ellenoriz.h"
#include "fajl.h"
#include "feladat.h"
#include "fedes.h"
#include "felbontas.h"
#include "kovetkezik.h"
#include "levezetes.h"
#include "lezaras.h"
#include "magyarazat.h"
#include "peldanymod.h"
#include "szoveg.h"
#include "tabla.h"

namespace {

// The texts about one file name: its prompt, its absence, a NUL in it.
struct nev_szovegei {
  szk keres, nincs, nul;
};
const nev_szovegei input_nev = {szk::fut_bekeres_input, szk::fut_nincs_input_nev, szk::fut_nul_input_nev};
const nev_szovegei output_nev = {szk::fut_bekeres_output, szk::fut_nincs_output_nev, szk::fut_nul_output_nev};
// --felbont's second name is the decomposition's file (its report is named after it).
const nev_szovegei felbontas_nev = {szk::fut_bekeres_felbontas, szk::fut_nincs_output_nev, szk::fut_nul_output_nev};

// One file name: the command-line argument when there is one, otherwise a
// word read from standard input after the prompt for it.
bool nev(int argc, char** argv, int hanyadik, const nev_szovegei& sz, std::string& cel, std::string& hiba) {
  if (argc > hanyadik) {
    cel = argv[hanyadik];
    return true;
  }
  ki(atirat_szoveg(sz.keres) + "\n");
  ki_urit();
  if (!szo(cel)) {
    hiba = uzenet(sz.nincs);
    return false;
  }
  // The system would cut the name at the NUL and write another file than the one named.
  if (cel.find('\0') != std::string::npos) {
    hiba = uzenet(sz.nul);
    return false;
  }
  return true;
}

// The command line once its options are read: the mode's settings by their
// long names, and the file names that follow (names[0] is the program).
struct parancs {
  const char* mod = nullptr;  // the mode's option, or nullptr for the plain run
  std::map<std::string, std::string> ertekek;  // settings given, by long name
  std::vector<char*> nevek;
};

// Takes the names from the command line; a name that is missing is asked for.
bool nevek(const parancs& p, std::string& hiba, const nev_szovegei& masodik = output_nev) {
  const int argc = static_cast<int>(p.nevek.size());
  char** argv = const_cast<char**>(p.nevek.data());
  return nev(argc, argv, 1, input_nev, input, hiba) && nev(argc, argv, 2, masodik, output, hiba);
}

int leall(const std::string& hiba) {
  uzen(hiba);
  varj();
  return 1;
}

// How much follows the verdict.
enum class tobb { semmi, elemzes, magyarazat };

// The tableau test on the files named by input and output, with the analysis
// (and its explanations) when asked for.
int vizsgalat(tobb mit) {
  std::string hiba;
  if (!betolt(hiba)) return leall(hiba);

  feltolt();
  ki("\n");
  std::vector<fuggoseg> fuggosegek;
  bool eredmeny = veszt_e(hiba, mit != tobb::semmi ? &fuggosegek : nullptr);
  if (!hiba.empty()) return leall(hiba);
  olvasatlan_jelez();

  ki(itelet_sor(eredmeny));
  hosszu_szoveg tobbi;  // the rest of the exercise, on request
  if (mit != tobb::semmi) {
    // The verdict is on the console while the analysis runs: interrupted,
    // the run leaves it there and no report (an older one stays as it was).
    ki_urit();
    try {
      elemzes_adatok adatok;
      const std::string e = elemzes(fuggosegek, adatok);
      tobbi.assign(e.data(), e.size());
      // The explanations read the chase's last tableau: before anything else runs.
      if (mit == tobb::magyarazat) {
        tobbi += "\n";
        magyarazat(tobbi, fuggosegek, eredmeny, adatok);
      }
    } catch (const std::bad_alloc&) {
      return leall(uzenet(szk::fut_memoria_elemzes, {{"fajl", idez(input, false)}}));
    }
    ki("\n");
    ki(tobbi);
  }
  // The console names the report only once it exists.
  if (!jelentes(eredmeny, std::string_view(tobbi.data(), tobbi.size()), hiba)) return leall(hiba);
  ki(keletkezett_sor());

  varj();
  if (ki_hibas_e()) {
    std::cerr << uzenet_szoveg(uzenet(szk::konzol_hiba));
    return 1;
  }
  return 0;
}

// The tableau test on the files the command line names (or the user gives).
int futas(const parancs& p, tobb mit) {
  std::string hiba;
  if (!nevek(p, hiba)) return leall(hiba);
  return vizsgalat(mit);
}

int alap(const parancs& p) { return futas(p, tobb::semmi); }
int elemzessel(const parancs& p) { return futas(p, tobb::elemzes); }
int magyarazattal(const parancs& p) { return futas(p, tobb::magyarazat); }

// A decomposition made step by step, then put through the test as --elemzes
// would on its file.
int felbontva(const parancs& p) {
  const std::string& ertek = p.ertekek.at("--felbont");
  const int fajta = felbontas_fajta(ertek);
  std::string hiba;
  if (fajta == 0) return leall(uzenet(szk::fut_felbont_ertek, {{"ertek", idez(ertek)}}));
  if (!nevek(p, hiba, felbontas_nev) || !felbontas_fut(fajta, hiba)) return leall(hiba);
  return vizsgalat(tobb::elemzes);
}

// Grades answer files against an exercise: no transcript, no report, no wait.
int ellenorzes(const parancs& p) {
  std::vector<std::string> nevek(p.nevek.begin() + 1, p.nevek.end());
  return ellenoriz(nevek, p.ertekek);
}

// --kovetkezik: the implication test on one file; no report and no wait, as a
// query from a script or a terminal.
int kovetkezikmod(const parancs& p) {
  if (p.nevek.size() != 2) {
    uzen(uzenet(szk::fut_kovetkezik_fajl));
    return 1;
  }
  input = p.nevek[1];
  return kovetkezik_fut(p.ertekek.at("--kovetkezik"));
}

// --peldany and --armstrong: a table of data checked, searched or made.
// Scripts' modes, as --kovetkezik: no report and no wait.
int peldanymod(const parancs& p) {
  return peldany_fut(p.ertekek, std::vector<std::string>(p.nevek.begin() + 1, p.nevek.end()));
}
int armstrongmod(const parancs& p) { return armstrong_fut(std::vector<std::string>(p.nevek.begin() + 1, p.nevek.end())); }

// --lezaras: the closure's rounds on one file; a script's mode, as --kovetkezik.
int lezarasmod(const parancs& p) {
  if (p.nevek.size() != 2) {
    uzen(uzenet(szk::fut_lezaras_fajl));
    return 1;
  }
  input = p.nevek[1];
  return lezaras_fut(p.ertekek.at("--lezaras"));
}

// --levezetes: a derivation by Armstrong's rules on one file; a script's mode.
int levezetesmod(const parancs& p) {
  if (p.nevek.size() != 2) {
    uzen(uzenet(szk::fut_levezetes_fajl));
    return 1;
  }
  input = p.nevek[1];
  return levezetes_fut(p.ertekek.at("--levezetes"));
}

// --ekvivalens: two files' dependency sets compared; a script's mode.
int ekvivalensmod(const parancs& p) {
  if (p.nevek.size() != 3) {
    uzen(uzenet(szk::fut_ekvivalens_fajl));
    return 1;
  }
  return ekvivalens_fut(p.nevek[1], p.nevek[2]);
}

// --fedes-lepesek: the minimal cover's steps on one file; a script's mode.
int fedesmod(const parancs& p) {
  if (p.nevek.size() != 2) {
    uzen(uzenet(szk::fdl_fajl));
    return 1;
  }
  input = p.nevek[1];
  const auto f = p.ertekek.find("--fedes");
  return fedes_lepesek_fut(f == p.ertekek.end() ? "" : f->second);
}

// --coderunner FELADAT... kerdesek.xml: CodeRunner questions. The option's
// value is the first exercise, the last name the questions' file.
int coderunnermod(const parancs& p) {
  std::vector<std::string> nevek{p.ertekek.at("--coderunner")};
  nevek.insert(nevek.end(), p.nevek.begin() + 1, p.nevek.end());
  return coderunner_fut(nevek, p.ertekek);
}

struct opcio;
const opcio* opcioja(const char* arg);

// --feladat: an exercise (or a Moodle file of many) to the file named, or to
// standard output, and its answer key on request. Nothing is asked for and
// nothing waits: a teacher's script runs it.
int feladatmod(const parancs& p) {
  auto hibas = [](const std::string& hiba) {
    uzen(hiba);
    return 1;
  };
  std::string hiba;
  if (p.nevek.size() > 2) {
    // The options end at the first file name: one written after it is taken for a name.
    const bool opcio_utana = std::any_of(p.nevek.begin() + 2, p.nevek.end(),
                                         [](const char* n) { return opcioja(n) != nullptr; });
    return hibas(uzenet(szk::fut_feladat_ket_fajl, {{"fajl", idez(p.nevek[2], false)}}) +
                 uzenet(opcio_utana ? szk::fut_feladat_opcio_utana : szk::fut_feladat_megoldas_opcio));
  }
  feladat_keres k;
  if (!feladat_beallitas(p.ertekek, k, hiba)) return hibas(hiba);
  const std::string fajl = p.nevek.size() == 2 ? p.nevek[1] : "";
  if (!fajl.empty() && !k.megoldas.empty() && ugyanaz_e(fajl, k.megoldas))
    return hibas(uzenet(szk::fut_feladat_ugyanaz, {{"fajl", idez(fajl, false)}}));
  std::string kimenet;
  kesz_feladat fa;
  if (!feladat_kimenet(k, kimenet, fa, hiba)) return hibas(hiba);
  // The exercise and its key are kept together or not at all: a new key
  // beside an old exercise would grade the students against another exercise.
  std::vector<std::pair<std::string, std::string_view>> fajlok;
  if (!fajl.empty()) {
    fajlok.emplace_back(fajl, kimenet);
  } else {
    ki(kimenet);
    ki_urit();
    if (ki_hibas_e()) return hibas(uzenet(szk::konzol_hiba));
  }
  if (!k.megoldas.empty()) fajlok.emplace_back(k.megoldas, fa.megoldas);
  if (!fajlokba(fajlok, hiba)) return hibas(hiba);
  // After the file, where a terminal keeps it in sight.
  if (const std::string m = feladat_megjegyzes(k); !m.empty()) uzen(m);
  return 0;
}

// Every option, in one table. A row with a mode starts that mode (at most one
// per run); a row without one is a setting of the mode named in its last field,
// or of every mode when that is nullptr (or of each mode of a list split by "|").
// Either takes the next argument as its value when ertekkel is set, kept in
// parancs::ertekek under its long name. Options stand before the file names;
// "--" ends them, so that a file may be named "-e".
struct opcio {
  const char* hosszu;
  const char* rovid;  // or nullptr
  bool ertekkel;
  int (*mod)(const parancs&);
  const char* kie;  // a setting: the long name of its mode (nullptr: every mode's);
                    // a mode: the mode it is a setting of when both are given (or nullptr)
  bool var = true;  // a mode: it ends with the wait for a key (a script's modes do not)
};
const opcio opciok[] = {
    {"--elemzes", "-e", false, elemzessel, nullptr},
    {"--magyarazat", "-m", false, magyarazattal, nullptr},
    {"--felbont", nullptr, true, felbontva, nullptr},
    {"--ellenoriz", nullptr, false, ellenorzes, nullptr, false},
    {"--kerdesek", nullptr, true, nullptr, "--ellenoriz"},
    {"--fedes", nullptr, true, nullptr, "--ellenoriz|--fedes-lepesek"},
    {"--eredmeny", nullptr, true, nullptr, "--ellenoriz"},
    {"--munkalap", nullptr, true, nullptr, "--ellenoriz"},
    {"--ki", nullptr, true, nullptr, "--ellenoriz"},
    {"--oszlopok", nullptr, true, nullptr, "--ellenoriz"},
    {"--visszajelzes", nullptr, true, nullptr, "--ellenoriz"},
    {"--feladat-opciok", nullptr, true, nullptr, "--ellenoriz"},
    {"--azonosito-oszlop", nullptr, true, nullptr, "--ellenoriz"},
    {"--feladat", nullptr, false, feladatmod, nullptr, false},
    {"--kovetkezik", nullptr, true, kovetkezikmod, nullptr, false},
    {"--lezaras", nullptr, true, lezarasmod, nullptr, false},
    {"--levezetes", nullptr, true, levezetesmod, nullptr, false},
    {"--ekvivalens", nullptr, false, ekvivalensmod, nullptr, false},
    {"--fedes-lepesek", nullptr, false, fedesmod, nullptr, false},
    {"--mag", nullptr, true, nullptr, "--feladat"},
    {"--hallgato", nullptr, true, nullptr, "--feladat"},
    {"--attributumok", nullptr, true, nullptr, "--feladat"},
    {"--reszsemak", nullptr, true, nullptr, "--feladat"},
    {"--fuggosegek", nullptr, true, nullptr, "--feladat"},
    {"--tobbertekuek", nullptr, true, nullptr, "--feladat"},
    {"--vesztesegmentes", nullptr, false, nullptr, "--feladat"},
    {"--vesztes", nullptr, false, nullptr, "--feladat"},
    {"--lepesek", nullptr, true, nullptr, "--feladat"},
    {"--orzo", nullptr, false, nullptr, "--feladat"},
    {"--nem-orzo", nullptr, false, nullptr, "--feladat"},
    {"--kulcsok", nullptr, true, nullptr, "--feladat"},
    {"--normalforma", nullptr, true, nullptr, "--feladat"},
    {"--nevek", nullptr, true, nullptr, "--feladat"},
    {"--megoldas", nullptr, true, nullptr, "--feladat"},
    {"--moodle", nullptr, true, nullptr, "--feladat"},
    {"--oldal", nullptr, true, nullptr, "--feladat"},
    {"--fajta", nullptr, true, nullptr, "--feladat"},
    {"--coderunner", nullptr, true, coderunnermod, "--feladat", false},
    {"--coderunner-program", nullptr, true, nullptr, "--coderunner"},
    {"--peldany", nullptr, true, peldanymod, nullptr, false},
    {"--felderit", nullptr, false, nullptr, "--peldany"},
    {"--keret", nullptr, true, nullptr, "--peldany"},
    {"--bemenet", nullptr, true, nullptr, "--peldany"},
    {"--armstrong", nullptr, false, armstrongmod, nullptr, false},
    {"--nyelv", nullptr, true, nullptr, nullptr},
};

const opcio* opcioja(const char* arg) {
  for (const opcio& o : opciok)
    if (!std::strcmp(arg, o.hosszu) || (o.rovid != nullptr && !std::strcmp(arg, o.rovid))) return &o;
  return nullptr;
}

// Whether the run waits for a key after a refusal of its options: not when
// they name a mode that never waits (a setting alone names no mode).
bool var_e(int argc, char** argv) {
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    const opcio* o = opcioja(argv[i]);
    if (o == nullptr) break;
    if (o->mod != nullptr && !o->var) return false;
    if (o->ertekkel) ++i;
  }
  return true;
}

// Reads the options of argv into p. Returns false with a message in hiba.
bool beolvas_opciok(int argc, char** argv, parancs& p, int (*&mod)(const parancs&), std::string& hiba) {
  p.nevek.push_back(argv[0]);
  int i = 1;
  for (; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--")) {
      ++i;
      break;
    }
    const opcio* o = opcioja(argv[i]);
    if (o == nullptr) break;
    std::string ertek;
    if (o->ertekkel) {
      if (i + 1 >= argc) {
        hiba = uzenet(szk::fut_opcio_ertek_hianyzik, {{"opcio", o->hosszu}});
        return false;
      }
      ertek = argv[++i];
    }
    if (o->mod != nullptr) {
      // A mode that is a setting of the other one given (--feladat --coderunner N) is that setting.
      const opcio* masik = p.mod != nullptr ? opcioja(p.mod) : nullptr;
      if (masik != nullptr && o->kie != nullptr && !std::strcmp(o->kie, p.mod)) {
        p.ertekek[o->hosszu] = ertek;
        continue;
      }
      if (masik != nullptr && masik->kie != nullptr && !std::strcmp(masik->kie, o->hosszu)) p.mod = nullptr;
      if (p.mod != nullptr && std::strcmp(p.mod, o->hosszu) != 0) {
        hiba = uzenet(szk::fut_opcio_ket_mod, {{"elso", p.mod}, {"masik", o->hosszu}});
        return false;
      }
      p.mod = o->hosszu;
      mod = o->mod;
      if (o->ertekkel) p.ertekek[o->hosszu] = ertek;
      continue;
    }
    p.ertekek[o->hosszu] = ertek;
  }
  // Names after "--" are names whatever they look like; before it, an option
  // among the names would be taken for a file and say nothing (--feladat
  // words this itself).
  const bool vegjellel = i > 1 && !std::strcmp(argv[i - 1], "--");
  for (; i < argc; ++i) {
    if (!vegjellel && opcioja(argv[i]) != nullptr && (p.mod == nullptr || std::strcmp(p.mod, "--feladat") != 0)) {
      hiba = uzenet(szk::fut_opcio_fajl_utan, {{"opcio", idez(argv[i], false)}});
      return false;
    }
    p.nevek.push_back(argv[i]);
  }
  for (const auto& [nev, ertek] : p.ertekek) {
    if (opcioja(nev.c_str())->mod != nullptr) continue;  // a mode's own value
    const char* kie = opcioja(nev.c_str())->kie;
    if (kie == nullptr) continue;  // a setting of every mode
    const std::string modjai = kie, sajat = p.mod == nullptr ? "" : p.mod;
    // A setting of a mode given as another mode's setting goes with it (--coderunner-program).
    if (modjai.find('|') == std::string::npos) {
      const char* kie_kie = opcioja(kie)->kie;
      if (p.mod != nullptr && kie_kie != nullptr && !std::strcmp(kie_kie, p.mod) && p.ertekek.count(kie) != 0) continue;
    }
    if (p.mod == nullptr || ("|" + modjai + "|").find("|" + sajat + "|") == std::string::npos) {
      // "a|b|c" as the run's language lists them: "a, b vagy c".
      std::string modok = modjai;
      const std::size_t utolso = modok.rfind('|');
      if (utolso != std::string::npos)
        modok = uzenet(szk::fdl_vagy, {{"a", modok.substr(0, utolso)}, {"b", modok.substr(utolso + 1)}});
      for (std::size_t h; (h = modok.find('|')) != std::string::npos;) modok.replace(h, 1, ", ");
      hiba = uzenet(szk::fut_opcio_csak, {{"opcio", nev}, {"mod", modok}});
      return false;
    }
  }
  return true;
}

// Sets nyelve from the last --nyelv among the options, else from VESZT_NYELV
// (empty: not set), else leaves the console's. A value that names no language
// is refused in the console's Hungarian, the one language known by then.
bool nyelv_beallit(int argc, char** argv, std::string& hiba) {
  const char* ertek = nullptr;
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    const opcio* o = opcioja(argv[i]);
    if (o == nullptr) break;
    if (!o->ertekkel || i + 1 >= argc) continue;
    if (!std::strcmp(o->hosszu, "--nyelv")) ertek = argv[i + 1];
    ++i;
  }
  const char* kornyezet = std::getenv("VESZT_NYELV");
  const bool opcioval = ertek != nullptr;
  if (!opcioval && kornyezet != nullptr && *kornyezet != '\0') ertek = kornyezet;
  if (ertek == nullptr) return true;
  nyelv ny = nyelv::konzol;
  // The console has no accented Hungarian: the page's rendering is not a choice here.
  if (nyelv_olvas(ertek, ny) && ny != nyelv::magyar) {
    nyelve = ny;
    return true;
  }
  hiba = uzenet(nyelv::konzol, opcioval ? szk::fut_nyelv_rossz : szk::fut_nyelv_kornyezet_rossz,
                {{"ertek", idez(ertek)}});
  return false;
}

// Whether the command line asks for the usage or the version alone: one of
// --help, -h, --version, with nothing else but --nyelv and its value.
const char* kerdes(int argc, char** argv) {
  const char* k = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--nyelv") && i + 1 < argc) {
      ++i;
      continue;
    }
    const bool ilyen = !std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h") ||
                       !std::strcmp(argv[i], "--version");
    if (!ilyen || k != nullptr) return nullptr;
    k = argv[i];
  }
  return k;
}

// The usage in the run's language.
std::string sugo() {
  std::string s;
  for (szk k : {szk::sugo_hasznalat, szk::sugo_elemzes, szk::sugo_magyarazat, szk::sugo_felbont,
                szk::sugo_kovetkezik, szk::sugo_lezaras, szk::sugo_ekvivalens, szk::fdl_sugo, szk::sugo_ellenoriz,
                szk::sugo_eredmeny, szk::sugo_munkalap, szk::mlp_sugo, szk::sugo_feladat, szk::fbv_sugo, szk::crn_sugo, szk::sugo_peldany,
                szk::sugo_nyelv,
                szk::sugo_kilepes})
    s += uzenet(k);
  return s;
}

// Prints the usage or the version; a text that does not get out is a failure.
int szoveg(const std::string& s) {
  errno = 0;
  const bool jo = std::fputs(s.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  if (jo) return 0;
  std::cerr << uzenet_szoveg(uzenet(szk::fut_szoveg_nem_irhato, {{"ok", ok_szoveg(errno != 0 ? errno : EIO)}}));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGPIPE
  // A reader that goes away (veszt ... | head) must not cost the report: the
  // failed write is noticed and the run ends with a message.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  std::string hiba;
  const bool nyelvvel = nyelv_beallit(argc, argv, hiba);
  if (const char* k = kerdes(argc, argv); k != nullptr && nyelvvel)
    return szoveg(!std::strcmp(k, "--version") ? "veszt " VESZT_VERZIO "\n" : sugo());
  try {
    parancs p;
    int (*mod)(const parancs&) = alap;
    if (!nyelvvel || !beolvas_opciok(argc, argv, p, mod, hiba)) {
      // --feladat and --ellenoriz never wait: a script that made a typo gets its message and goes on.
      if (!var_e(argc, argv)) {
        uzen(hiba);
        return 1;
      }
      return leall(hiba);
    }
    return mod(p);
  } catch (const std::bad_alloc&) {
    return leall(uzenet(szk::fut_memoria));
  } catch (const std::length_error&) {  // a size beyond what a container can hold
    return leall(uzenet(szk::fut_memoria));
  }
}
