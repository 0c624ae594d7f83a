// veszt: is the decomposition of a relation schema lossless for a set of
// functional dependencies? Decides it by the tableau test, printing every step.
//
// Usage: veszt [--elemzes | -e | --magyarazat | -m | --felbont 3NF|BCNF] [inputfajl [outputfajl]] | --help | -h | --version
//        veszt --ellenoriz [--kerdesek LIST] [--fedes minimalis|kanonikus] exercise answer [answer ...]
//        veszt --feladat [settings] [fajl]
// Exit status: 0 when a verdict was reached (lossless or not), 1 when the run
// was refused (unreadable input, bad dependency line, unwritable report, ...);
// --ellenoriz: 0 when every answer was graded, 1 when a file could not be read;
// --feladat: 0 when the exercise was written, 1 when the request was refused.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <new>
#include <stdexcept>

#include "elemzes.h"
#include "ellenoriz.h"
#include "fajl.h"
#include "feladat.h"
#include "felbontas.h"
#include "kovetkezik.h"
#include "magyarazat.h"
#include "tabla.h"

namespace {

const char* const sugo =
    "Hasznalat: veszt [--elemzes | -e | --magyarazat | -m] [inputfajl [outputfajl]]\n"
    "           veszt --felbont 3NF|BCNF|4NF [inputfajl [outputfajl]]\n"
    "           veszt --ellenoriz [--kerdesek LISTA] [--fedes minimalis|kanonikus]\n"
    "                             feladat valasz [valasz ...]\n"
    "           veszt --feladat [beallitasok] [fajl]\n"
    "           veszt --kovetkezik FUGGOSEG inputfajl\n"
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
    "      serto fuggoseg az okaval; 20 attributum felett, vagy ha a pontos\n"
    "      vizsgalatok kozos kerete (2^30 lepes) elfogyott: nem dontott.\n"
    "\n"
    "--magyarazat, -m: az elemzes utan egy ures sor, majd az indoklasok\n"
    "  (a konzolon es a jelentesben). Egy relacio: behuzva egy sor a nevekkel,\n"
    "  utana soronkent egy sor ertekei \", \"-szel elvalasztva; a \"0\" erteke a,\n"
    "  a k. szimbolume bk.\n"
    "    ELLENPELDA: (ha nem vesztesegmentes) a tablazat utolso allapota\n"
    "      relaciokent; VETULET N: a vetulete az N. reszsemara;\n"
    "      AZ ILLESZTES UJ SORAI: a vetuletek illesztesenek sorai, amelyek nem\n"
    "      voltak benne (legfeljebb 10).\n"
    "    ELVESZO FUGGOSEG: X->Y (minden el nem ert fuggosegre) X lezarasa a\n"
    "      vetuleteken at lepesenkent, ket sor, amely pontosan ezen egyezik,\n"
    "      es a vetuleteik (  VETULET N:): mindegyik ervenyes, az illesztesuk\n"
    "      megserti X->Y-t.\n"
    "    KULCSOK LEVEZETESE: (az elso 10 kulcsra) {A}+: A->B ad B = {A,B},\n"
    "      es minden attributum nelkul a lezaras, amely nem eri el a semat.\n"
    "    NORMALFORMAK LEVEZETESE: a BCNF-et serto reszsemakra a serto fuggoseg\n"
    "      bal oldalanak lezarasa a reszsemaban, a nem elsodleges attributum\n"
    "      es a kulcs, amelynek reszetol fugg.\n"
    "\n"
    "--felbont 3NF, BCNF vagy 4NF: a teljes sema (a reszsemak unioja) felbontasa\n"
    "  lepesenkent, soronkent egy lepessel:\n"
    "    3NF: szintezis a minimalis fedesbol: bal oldalankent egy reszsema (BAL\n"
    "      OLDALANKENT), egy kulcs hozzaadva, ha egyik sem tartalmaz kulcsot\n"
    "      (KULCS; a KULCSOK elsoje), a masikban benne levok elhagyva (ELHAGYVA).\n"
    "    BCNF: a nem BCNF reszsema szetvalik az elso serto X->Y menten X+ es\n"
    "      X a maradekkal reszekre, amig minden resz BCNF; az elso serto a\n"
    "      legkevesebb attributumu bal oldal, azonos meretnel az, amelynek\n"
    "      utolso attributuma elobb all a fejlecben. A reszek cimkei a bontas\n"
    "      faja (1, 1.1, 1.2, ...). ELVESZETT FUGGOSEGEK: amit a felbontas nem\n"
    "      oriz meg. Legfeljebb 20 attributumos semara.\n"
    "    4NF: a nem 4NF reszsema szetvalik az elso serto X->>W menten XW es X a\n"
    "      maradekkal reszekre (a tobberteku fuggosegek a reszsemara vetitve, a\n"
    "      tablazatos modszerrel), amig minden resz 4NF. Legfeljebb 16 attributumig.\n"
    "  A felbontas inputfajlkent az outputfajlba kerul (a reszsemak, egy ures\n"
    "  sor, a fuggosegsorok ugy, ahogy az inputfajlban allnak), utana a program\n"
    "  ugy fut ra, mint --elemzes mellett; a jelentes neve az outputfajle, a\n"
    "  kiterjesztes ele .jelentes kerul (f.txt -> f.jelentes.txt).\n"
    "\n"
    "--kovetkezik X->Y vagy X->>Y: kovetkezik-e az inputfajl fuggosegeibol\n"
    "  (funkcionalis es tobberteku, X->>Y alaku fuggosegekbol) a megadott\n"
    "  fuggoseg. A ket soros tablazatot lepesenkent vegigviszi (X->>Y: az XY\n"
    "  es az X(R-Y) reszsema sorai, a cel egy csupa \"0\" sor; X->Y: ket sor,\n"
    "  amely csak X-en egyezik, a cel, hogy Y-on is egyezzenek), utana\n"
    "  KOVETKEZIK vagy NEM KOVETKEZIK, es nemnel az ELLENPELDA: a tablazat\n"
    "  utolso allapota relaciokent. Nincs jelentes, nincs varakozas.\n"
    "\n"
    "--ellenoriz: a hallgatoi valaszokat ertekeli a feladathoz (egy inputfajl).\n"
    "  A valasz a program sorait koveti (egy atmasolt kimenet is jo):\n"
    "    VESZTESEGMENTES vagy NEM VESZTESEGMENTES; tablazatok (KEZDETI TABLAZAT:,\n"
    "    1. LEPES UTAN :, a fejlec *, A, B, ... nem kotelezo, sorok: r, 0, 2, 0, );\n"
    "    az elemzes sorai (FUGGOSEGORZES:, KULCSOK:, ELSODLEGES ATTRIBUTUMOK:,\n"
    "    MINIMALIS FEDES:, RESZSEMAK: es alatta 1. BCNF vagy 1. {A,B}: 3NF).\n"
    "  A tablazat barmely jelolessel irhato: a kezdeti tablazatban ami ott all,\n"
    "  ahol a reszsema tartalmazza az attributumot, az az oszlop \"0\"-ja (Ullman:\n"
    "  a b c1, Elmasri: a1 a2 b13, a1 es b21 is); cellak vesszovel, |-vel, tabbal\n"
    "  vagy szokozzel elvalasztva, sorcimkevel (R1) vagy anelkul, keretben is.\n"
    "  Egybetus neveknel a nevek egybeirhatok ({ACE}, CD->E); a nyil -> vagy a\n"
    "  nyomtatott nyil; a fedes fuggosegei kozott ; vagy , all. Windows-1250\n"
    "  valasz UTF-8 feladathoz (es forditva) a nevei szovege szerint olvasodik.\n"
    "  A kulcsszavakban a kis- es nagybetu, az ekezet es a szokoz nem szamit,\n"
    "  a nevekben igen. Valaszonkent soronkent egy teny: ITELET, LEPESEK,\n"
    "  FUGGOSEGORZES, KULCSOK, ELSODLEGES ATTRIBUTUMOK, MINIMALIS FEDES,\n"
    "  RESZSEMA N; mindegyik HELYES, HIBAS: ok vagy HIANYZIK; vegul PONTSZAM: k/n.\n"
    "  Tobb valasznal a vegen soronkent fajl;k;n. Nincs kimenet, nincs varakozas.\n"
    "  --kerdesek ITELET,KULCSOK,...: csak ezek a tenyek szamitanak.\n"
    "  --fedes minimalis vagy kanonikus: a fedes csak ebben az alakban helyes\n"
    "    (alapertek: barmelyik; a kanonikus fedesben bal oldalankent egy fuggoseg).\n"
    "  A weboldal gyakorlo modja (index.html#gyakorlas=BASE64URL) ugyanigy\n"
    "  ellenoriz minden cseret, es a letoltott valaszt ez a mod ugyanannyi\n"
    "  pontra ertekeli.\n"
    "\n"
    "--feladat: egy feladat (bemenetfajl) a fajlba vagy a szabvanyos kimenetre;\n"
    "  a program addig sorsol, amig minden kert tulajdonsag teljesul, es\n"
    "  mindegyiket a tablazatos vizsgalat es az elemzes dont el. Nem var\n"
    "  billentyure. Beallitasai (mind elhagyhato):\n"
    "    --mag N            a sorsolas magja (alapertek 1); ugyanaz a mag, ugyanazok\n"
    "                       a beallitasok es ugyanaz a verzio minden gepen ugyanazt\n"
    "                       a feladatot adja\n"
    "    --hallgato AZON    a mag egy hallgatoi azonositobol (Neptun-kod): FNV-1a\n"
    "                       az azonosito bajtjain (a szelein allo szokozok\n"
    "                       nelkul, nagybetukkel)\n"
    "    --attributumok N   2-12 (alapertek 5)\n"
    "    --reszsemak N      2-8 (alapertek 3, ket attributumnal 2)\n"
    "    --fuggosegek N     1-20 (alapertek: az attributumok szama - 1)\n"
    "    --vesztesegmentes | --vesztes\n"
    "    --lepesek N        legalabb N lepes valtoztatja a tablazatot (alapertek 1)\n"
    "    --orzo | --nem-orzo  fuggosegorzo-e\n"
    "    --kulcsok N        legalabb N kulcs (1-20)\n"
    "    --normalforma NF   a reszsemak legalacsonyabb normalformaja pontosan ez:\n"
    "                       1NF, 2NF, 3NF vagy BCNF\n"
    "    --nevek betuk|szavak  A, B, C, ... vagy egy egyetem adatainak nevei\n"
    "                       (Neptun, Nev, Targykod, ...); minden fuggoseg igaz\n"
    "                       abban a vilagban (Neptun->Nev, Targykod->Kredit)\n"
    "    --megoldas FAJL    a megoldokulcs is: a --elemzes kimenete a kezdeti\n"
    "                       tablazattol az elemzes vegeig\n"
    "    --moodle N         N valtozat egy Moodle XML kerdesfajlban (a --mag,\n"
    "                       --mag+1, ... feladatai, ismetles nelkul), a Moodle\n"
    "                       altal pontozott valaszmezokkel; a kategoria neve az\n"
    "                       alapertektol eltero beallitasok es a magok\n"
    "    --oldal CIM        a veszt weblapjanak cime a valtozatok hivatkozasaiban\n"
    "                       (peldaul https://pelda.hu/veszt/index.html, # nelkul);\n"
    "                       nelkule nincs hivatkozas\n"
    "  A teljesithetetlen keresest a program elutasitja, es megnevezi az\n"
    "  ellentmondo beallitasokat.\n"
    "\n"
    "Kilepesi kod:\n"
    "  0  a program eredmenyre jutott (vesztesegmentes vagy nem),\n"
    "  1  a futas leallt: hibas vagy olvashatatlan inputfajl, hibas\n"
    "     fuggosegsor, nem irhato outputfajl, keves memoria; --ellenoriz:\n"
    "     a feladat vagy egy valasz nem olvashato (a valaszok pontszamtol\n"
    "     fuggetlenul 0); --feladat: teljesithetetlen keres vagy nem irhato\n"
    "     fajl.\n";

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

// The command line once its options are read: the mode's settings by their
// long names, and the file names that follow (names[0] is the program).
struct parancs {
  const char* mod = nullptr;  // the mode's option, or nullptr for the plain run
  std::map<std::string, std::string> ertekek;  // settings given, by long name
  std::vector<char*> nevek;
};

// Takes the names from the command line; a name that is missing is asked for.
bool nevek(const parancs& p, std::string& hiba) {
  const int argc = static_cast<int>(p.nevek.size());
  char** argv = const_cast<char**>(p.nevek.data());
  return nev(argc, argv, 1, "inputfajl", input, hiba) && nev(argc, argv, 2, "outputfajl", output, hiba);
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
      return leall("nincs eleg memoria az elemzeshez: a(z) " + idez(input, false) +
                   " fuggosegei es attributumai ehhez tul sokak; a jelentes nem keszult el");
    }
    ki("\n");
    ki(tobbi);
  }
  // The console names the report only once it exists.
  if (!jelentes(eredmeny, std::string_view(tobbi.data(), tobbi.size()), hiba)) return leall(hiba);
  ki(keletkezett_sor());

  varj();
  if (ki_hibas_e()) {
    std::cerr << "veszt: a konzolra irt szoveg nem jutott ki teljesen\n";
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
  if (fajta == 0) return leall("a(z) --felbont opcio erteke 3NF, BCNF vagy 4NF lehet, nem " + idez(ertek));
  if (!nevek(p, hiba) || !felbontas_fut(fajta, hiba)) return leall(hiba);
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
    uzen("a(z) --kovetkezik FUGGOSEG utan egy inputfajl neve all: veszt --kovetkezik \"A->>B\" be.txt");
    return 1;
  }
  input = p.nevek[1];
  return kovetkezik_fut(p.ertekek.at("--kovetkezik"));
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
    return hibas("a(z) --feladat utan legfeljebb egy fajlnev allhat (a feladat fajlja); a(z) " +
                 idez(p.nevek[2], false) + " mar a masodik. " +
                 (opcio_utana ? "Az opciok a fajlnev ele kerulnek: veszt --feladat --megoldas kulcs.txt feladat.txt"
                              : "A megoldas fajlja a --megoldas FAJL opcioval adhato meg."));
  }
  feladat_keres k;
  if (!feladat_beallitas(p.ertekek, k, hiba)) return hibas(hiba);
  const std::string fajl = p.nevek.size() == 2 ? p.nevek[1] : "";
  if (!fajl.empty() && !k.megoldas.empty() && ugyanaz_e(fajl, k.megoldas))
    return hibas("a(z) " + idez(fajl, false) + " fajlba kerulne a feladat es a megoldasa is; adjon meg mas nevet a --megoldas utan!");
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
    if (ki_hibas_e()) return hibas("a konzolra irt szoveg nem jutott ki teljesen");
  }
  if (!k.megoldas.empty()) fajlok.emplace_back(k.megoldas, fa.megoldas);
  if (!fajlokba(fajlok, hiba)) return hibas(hiba);
  // After the file, where a terminal keeps it in sight.
  if (const std::string m = feladat_megjegyzes(k); !m.empty()) uzen(m);
  return 0;
}

// Every option, in one table. A row with a mode starts that mode (at most one
// per run); a row without one is a setting of the mode named in its last field.
// Either takes the next argument as its value when ertekkel is set, kept in
// parancs::ertekek under its long name. Options stand before the file names;
// "--" ends them, so that a file may be named "-e".
struct opcio {
  const char* hosszu;
  const char* rovid;  // or nullptr
  bool ertekkel;
  int (*mod)(const parancs&);
  const char* kie;  // a setting: the long name of its mode
  bool var = true;  // a mode: it ends with the wait for a key (a script's modes do not)
};
const opcio opciok[] = {
    {"--elemzes", "-e", false, elemzessel, nullptr},
    {"--magyarazat", "-m", false, magyarazattal, nullptr},
    {"--felbont", nullptr, true, felbontva, nullptr},
    {"--ellenoriz", nullptr, false, ellenorzes, nullptr, false},
    {"--kerdesek", nullptr, true, nullptr, "--ellenoriz"},
    {"--fedes", nullptr, true, nullptr, "--ellenoriz"},
    {"--feladat", nullptr, false, feladatmod, nullptr, false},
    {"--kovetkezik", nullptr, true, kovetkezikmod, nullptr, false},
    {"--mag", nullptr, true, nullptr, "--feladat"},
    {"--hallgato", nullptr, true, nullptr, "--feladat"},
    {"--attributumok", nullptr, true, nullptr, "--feladat"},
    {"--reszsemak", nullptr, true, nullptr, "--feladat"},
    {"--fuggosegek", nullptr, true, nullptr, "--feladat"},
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
        hiba = std::string("a(z) ") + o->hosszu + " opcio utan hianyzik az erteke";
        return false;
      }
      ertek = argv[++i];
    }
    if (o->mod != nullptr) {
      if (p.mod != nullptr && std::strcmp(p.mod, o->hosszu) != 0) {
        hiba = std::string("a(z) ") + p.mod + " es a(z) " + o->hosszu + " opcio nem adhato meg egyszerre";
        return false;
      }
      p.mod = o->hosszu;
      mod = o->mod;
      if (o->ertekkel) p.ertekek[o->hosszu] = ertek;
      continue;
    }
    p.ertekek[o->hosszu] = ertek;
  }
  for (; i < argc; ++i) p.nevek.push_back(argv[i]);
  for (const auto& [nev, ertek] : p.ertekek) {
    if (opcioja(nev.c_str())->mod != nullptr) continue;  // a mode's own value
    const char* kie = opcioja(nev.c_str())->kie;
    if (p.mod == nullptr || std::strcmp(kie, p.mod) != 0) {
      hiba = "a(z) " + nev + " opcio csak a(z) " + kie + " opcioval egyutt hasznalhato";
      return false;
    }
  }
  return true;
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
  try {
    parancs p;
    int (*mod)(const parancs&) = alap;
    std::string hiba;
    if (!beolvas_opciok(argc, argv, p, mod, hiba)) {
      // --feladat and --ellenoriz never wait: a script that made a typo gets its message and goes on.
      if (!var_e(argc, argv)) {
        uzen(hiba);
        return 1;
      }
      return leall(hiba);
    }
    return mod(p);
  } catch (const std::bad_alloc&) {
    return leall(keves_memoria);
  } catch (const std::length_error&) {  // a size beyond what a container can hold
    return leall(keves_memoria);
  }
}
