// The engine of the web page: one run of the test on input bytes held in
// memory, with no file, prompt or wait. What the page shows is kept here until
// the next run and read by JavaScript through the functions below (web/motor.js
// wraps them). Built only by the emscripten build; the console program is main.cpp.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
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
#include "szoveg.h"
#include "tabla.h"

namespace {

// The page's language, set by each call (veszt_nyelv): its texts come
// Hungarian with accents or English. The transcript and the report are the
// console program's product: its bytes on the Hungarian page, English on the
// English one.
nyelv lapnyelv = nyelv::magyar;
nyelv atirat_nyelve() { return lapnyelv == nyelv::angol ? nyelv::angol : nyelv::konzol; }

// Sets the run's rendering for a while: the page's, or the transcript's.
struct nyelven {
  nyelv regi = nyelve;
  explicit nyelven(nyelv ny) { nyelve = ny; }
  ~nyelven() { nyelve = regi; }
  nyelven(const nyelven&) = delete;
  nyelven& operator=(const nyelven&) = delete;
};

// The practice mode's naming of tableaus for a while (ellenoriz.h).
struct gyakorlasban {
  gyakorlasban() { gyakorlas_nevei = true; }
  ~gyakorlasban() { gyakorlas_nevei = false; }
  gyakorlasban(const gyakorlasban&) = delete;
  gyakorlasban& operator=(const gyakorlasban&) = delete;
};

struct eredmeny {
  std::string atirat;    // the console text, without the wait: all of it, or its start (reszlet)
  double atirat_meret = 0;  // the whole transcript's bytes
  std::string jelentes;  // the report's bytes, as the console program writes them on Linux
  std::string uzenet;    // standard error: "veszt: ..." lines of a refusal
  std::string fejlec;    // the header names, each after its length as 4 bytes, little-endian
  std::string elemzes;   // the analysis lines (--elemzes), when asked for
  std::string figyelmeztetes;  // standard error's warning of a run that read the input only in part
  std::vector<int> kimaradt;   // the numbers of the non-empty lines that reading left out
  std::string magyarazat;  // the explanations (--magyarazat), with the analysis
  // The initial tableau, column by column (c * xmax + r, xmax the last
  // tableau's); the rows a multivalued dependency added later hold -1 here.
  std::vector<int> kezdo;
  // Per dependency: the count of bal, bal, the count of jobb, jobb, 1 for X->>Y (0 for X->Y).
  std::vector<int> fuggosegek;
  lepesnaplo lepesek;
  int xmax = 0, ymax = 0;
  int kezdo_xmax = 0;  // xmax of the initial tableau
  int nullasor = 0;  // the first row that became all "0", or 0
};
eredmeny e;

// The teacher's panel: the last exercise made (or Moodle file), its key and facts.
struct feladat_eredmeny {
  std::string kimenet;   // the exercise's bytes, or the Moodle file
  std::string megoldas;  // the answer key
  std::string elemzes;   // its analysis lines
  std::string uzenet;    // "veszt: ..." lines of a refusal
  // lossless, changing steps, preserving, keys, the lowest normal form, then each sub-schema's
  std::vector<int> tenyek;
};
feladat_eredmeny rf;
// The practice mode's exercise: loaded once, and again only after a run has
// emptied the shared state it lives in. The student's last accepted state
// stays here between calls, with the changes that led to it: a change of one
// cell costs its check and its column, not a copy of a tableau that may have
// 6,000 rows, and a long practice does not keep a tableau per step.
struct csere {
  int oszlop = 0;
  std::string regi, uj;
  std::vector<int> sorok;  // the rows whose symbol it changed
  std::vector<std::string> uj_sor;  // or, when not empty, the row a multivalued dependency added
};
struct gyakorlas {
  std::string bajtok;
  feladat fe;
  bool betoltve = false;
  bool kezdve = false;
  allas most;       // the last accepted state
  allas proba;      // the same, but where a change is tried
  std::vector<csere> cserek;  // every accepted change, in order
  std::string valasz;  // the last answer of a practice call
};
gyakorlas gy;

// The last run that reached a verdict leaves the engine's state as its chase
// did (the input loaded, the last tableau): a practice on the same bytes
// starts from it, not from a chase of its own, and the analysis that grades
// is made only when an answer is graded. Any other call empties the state.
struct megtartott {
  bool van = false;
  std::string bajtok;
  std::vector<fuggoseg> fuggosegek;  // as the chase read them
  bool vesztesegmentes = false;
};
megtartott mt;

// The exercise from the kept run: its dependencies, and its initial tableau
// from the one the step viewer starts from (column by column, e.xmax a column).
void futasbol(feladat& fe) {
  fe = feladat();
  fe.vesztesegmentes = mt.vesztesegmentes;
  feladat_szabalyai(fe, mt.fuggosegek);
  allas& a = fe.kezdo;
  a.sorok = e.kezdo_xmax - 1;
  a.oszlopok = e.ymax - 1;
  a.c.assign(static_cast<std::size_t>(a.sorok) * static_cast<std::size_t>(a.oszlopok), 0);
  a.jel.assign(a.c.size(), std::string());
  for (int r = 0; r < a.sorok; ++r)
    for (int j = 0; j < a.oszlopok; ++j)
      a.jel[static_cast<std::size_t>(r * a.oszlopok + j)] =
          std::to_string(e.kezdo[static_cast<std::size_t>(j + 1) * static_cast<std::size_t>(e.xmax) + static_cast<std::size_t>(r + 1)]);
  for (int j = 0; j < a.oszlopok; ++j) cimkez(a, j);
}

bool gy_betolt() {
  if (gy.betoltve) return true;
  nyelven ny(lapnyelv);
  std::string hiba;
  if (mt.van && mt.bajtok == gy.bajtok) {
    futasbol(gy.fe);
    gy.betoltve = true;
  } else {
    mt = megtartott();
    gy.betoltve = feladat_betolt(gy.bajtok, gy.fe, hiba, false);
  }
  if (!gy.betoltve) gy.valasz = "!" + uzenet_szoveg(hiba);
  if (gy.betoltve && !gy.kezdve) {
    gy.most = gy.proba = gy.fe.kezdo;
    gy.kezdve = true;
  }
  return gy.betoltve;
}

// A call that empties the shared state: neither the kept run nor the
// practice's exercise is in it any more (the practice loads it again).
void uj_allapot() {
  mt = megtartott();
  gy.betoltve = false;
}

// Takes the last row off a (labels name the first row of a symbol: the other rows' stay).
void utolso_sor_el(allas& a) {
  --a.sorok;
  a.jel.resize(static_cast<std::size_t>(a.sorok * a.oszlopok));
  a.c.resize(a.jel.size());
}

// Writes jel into the rows of column j, and labels the column anew.
void oszlopba(allas& a, int j, const std::vector<int>& sorok, const std::string& jel) {
  for (int r : sorok) a.jel[static_cast<std::size_t>(r * a.oszlopok + j)] = jel;
  cimkez(a, j);
}

// The page's worker shows how far a long run has got.
EM_JS(void, lepes_jelez, (double lepes), {
  if (Module["lepesJelzes"]) Module["lepesJelzes"](lepes);
});

// The most transcript a run makes on the page: it is held in the worker's
// memory, copied once to the page and once more into a download, and a tab has
// a few gigabytes at most. A larger one is refused, not cut short.
constexpr double alap_korlat = 256.0 * 1024 * 1024;
double korlat = alap_korlat;
// The most of the transcript a run keeps (its start); the rest is counted,
// and made again only when the whole is asked for. 0: all of it.
double reszlet = 0;
struct tul_nagy {
  double legalabb;  // bytes the transcript would at least hold
};

std::string mb(double bajt) { return std::to_string(static_cast<long long>(bajt / (1024 * 1024) + 0.5)) + " MB"; }

// Refuses, before the chase, a transcript that even one pass would make too
// large: each dependency prints the whole tableau once, and a cell prints as
// at least "0, ".
void beolvasva(std::size_t fuggosegek) {
  double fej = 1;
  for (const std::string& nev : fejlec) fej += static_cast<double>(nev.size()) + 2;
  const double kep = fej + static_cast<double>(xmax - 1) * (3.0 + 3.0 * (ymax - 1) + 1);
  const double legalabb = static_cast<double>(ki_gyujtott) + static_cast<double>(fuggosegek) * (kep + 18);
  if (legalabb > korlat) throw tul_nagy{legalabb};
}

void lepes_kesz(long long lepes) {
  if (static_cast<double>(ki_gyujtott) > korlat) throw tul_nagy{static_cast<double>(ki_gyujtott)};
  lepes_jelez(static_cast<double>(lepes));
}

void hossz_elol(std::string& s, std::size_t n) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((n >> (8 * i)) & 0xFF);
}

// What the step viewer needs besides the changes: the names, the start, the rules.
void tablazat_adatai(const std::vector<fuggoseg>& fuggosegek) {
  e.xmax = xmax;
  e.ymax = ymax;
  for (const std::string& nev : fejlec) {
    hossz_elol(e.fejlec, nev.size());
    e.fejlec += nev;
  }
  for (const fuggoseg& d : fuggosegek) {
    for (const auto* oldal : {&d.bal, &d.jobb}) {
      e.fuggosegek.push_back(static_cast<int>(oldal->size()));
      e.fuggosegek.insert(e.fuggosegek.end(), oldal->begin(), oldal->end());
    }
    e.fuggosegek.push_back(d.tobb ? 1 : 0);
  }
}

// f's text in the page's language.
template <typename F, typename... A>
std::string lapon(F f, A... a) {
  nyelven ny(lapnyelv);
  return f(a...);
}

// The refusal of a run on the Hungarian page in its words: its transcript was
// read in the console's, and its message with it. The input is read again
// (a refusal comes at reading, or at the row limit) with no transcript kept.
std::string lapi_hiba(const std::string& bajtok, const std::string& nev) {
  nyelven ny(lapnyelv);
  alaphelyzet();
  input = nev;
  lepesnaplo l;
  l.kepekkel = l.csoportokkal = false;
  naplo = &l;
  std::string semmi;
  ki_gyujto = &semmi;
  std::string hiba;
  try {
    bemenet(bajtok);
    feltolt();
    veszt_e(hiba, nullptr);
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  ki_urit();  // into semmi: the next run's transcript starts empty
  ki_gyujto = nullptr;
  naplo = nullptr;
  alaphelyzet();
  return hiba;
}

// The analysis of an input's bytes in the page's language ("" when refused).
std::string lapi_elemzes(const std::string& bajtok) {
  nyelven ny(lapnyelv);
  alaphelyzet();
  lepesnaplo l;
  l.kepekkel = l.csoportokkal = false;
  naplo = &l;
  std::string semmi, s;
  ki_gyujto = &semmi;
  bemenet(bajtok);
  feltolt();
  std::string hiba;
  std::vector<fuggoseg> fuggosegek;
  veszt_e(hiba, &fuggosegek);
  elemzes_adatok adatok;
  if (hiba.empty()) s = elemzes(fuggosegek, adatok);
  ki_urit();
  ki_gyujto = nullptr;
  naplo = nullptr;
  alaphelyzet();
  return s;
}

// The initial tableau laid out for the last one's rows, once rows were added.
void kezdo_kiterit() {
  if (e.xmax == e.kezdo_xmax || e.kezdo_xmax == 0) return;
  std::vector<int> v(static_cast<std::size_t>(e.xmax) * static_cast<std::size_t>(e.ymax), -1);
  for (int c = 0; c < e.ymax; ++c)
    for (int r = 0; r < e.kezdo_xmax; ++r)
      v[static_cast<std::size_t>(c) * static_cast<std::size_t>(e.xmax) + static_cast<std::size_t>(r)] =
          e.kezdo[static_cast<std::size_t>(c) * static_cast<std::size_t>(e.kezdo_xmax) + static_cast<std::size_t>(r)];
  e.kezdo = std::move(v);
}

// 1 lossless, 0 not lossless, 2 refused (the message is in e.uzenet).
int vizsgal(std::string bajtok, int elemzessel) {
  nyelven atiratban(atirat_nyelve());
  bemenet(std::move(bajtok));
  feltolt();
  e.kezdo.clear();
  e.kezdo.reserve(tabla.size());
  for (int c = 0; c < ymax; ++c)
    for (int r = 0; r < xmax; ++r) e.kezdo.push_back(cella(r, c));
  e.kezdo_xmax = xmax;
  ki("\n");
  std::string hiba;
  std::vector<fuggoseg> fuggosegek;
  const bool eredmeny = veszt_e(hiba, &fuggosegek);
  mt.fuggosegek = fuggosegek;
  mt.vesztesegmentes = eredmeny;
  tablazat_adatai(fuggosegek);
  kezdo_kiterit();
  if (!hiba.empty()) {
    e.uzenet = uzenet_szoveg(hiba);
    return 2;
  }
  std::vector<long> kimaradt;
  e.figyelmeztetes = uzenet_szoveg(lapon(olvasatlan, &kimaradt));
  e.kimaradt.assign(kimaradt.begin(), kimaradt.end());
  ki(itelet_sor(eredmeny));
  std::string tobbi;  // what the transcript and the report get after the verdict
  // The explanations read the chase's last tableau and leave it as it is: on
  // the Hungarian page they are made twice, the console's for the transcript.
  const auto elemez = [&](std::string& el, std::string& magy) {
    elemzes_adatok adatok;
    el = elemzes(fuggosegek, adatok);
    hosszu_szoveg m;
    magyarazat(m, fuggosegek, eredmeny, adatok);
    magy.assign(m.data(), m.size());
  };
  if (elemzessel >= 2 && nyelve != lapnyelv) {
    std::string el, magy;
    elemez(el, magy);
    tobbi = elemzessel == 2 ? el : el + "\n" + magy;
  }
  if (elemzessel != 0) {
    nyelven ny(lapnyelv);
    elemez(e.elemzes, e.magyarazat);
  }
  if (elemzessel >= 2 && tobbi.empty()) tobbi = elemzessel == 2 ? e.elemzes : e.elemzes + "\n" + e.magyarazat;
  if (!tobbi.empty()) ki("\n" + tobbi);
  ki(keletkezett_sor());
  e.jelentes = jelentes_szoveg(eredmeny, tobbi);
  if (eredmeny) e.nullasor = nullas_sor();
  return eredmeny ? 1 : 0;
}

// The last decomposition (the page's 3NF and BCNF buttons).
struct felbontas_eredmeny {
  std::string lepesek;  // the steps, as the console prints them
  std::string bemenet;  // the decomposition as an input file
  std::string uzenet;   // standard error: "veszt: ..." lines of a refusal
  std::vector<long> hibas_sorok;
};
felbontas_eredmeny fe;

// The last implication test (the page's implication panel).
struct kovetkezik_eredmeny {
  std::string lepesek;    // the transcript up to the verdict: the dependency, the goal, the chase
  std::string ellenpelda;  // what follows a "no": the counterexample
  std::string uzenet;     // standard error: "veszt: ..." lines of a refusal
};
kovetkezik_eredmeny ke;
std::string ke_atirat;  // the transcript while it is made

const std::string* kovetkezik_resz(int mi) {
  const std::string* const reszek[] = {&ke.lepesek, &ke.ellenpelda, &ke.uzenet};
  return mi >= 0 && mi < 3 ? reszek[mi] : nullptr;
}

void ke_lepes_kesz(long long) {
  if (static_cast<double>(ke_atirat.size()) > korlat) throw tul_nagy{static_cast<double>(ke_atirat.size())};
}

}  // namespace

extern "C" {

// Runs the test on n input bytes; nev is the input's name for messages, jelentes
// the report's name for the transcript. elemzessel: 0 no analysis, 1 the
// analysis and its explanations for the page only, 2 the analysis also in the
// transcript and the report, as the option --elemzes does, 3 both there, as
// --magyarazat does.
// atirattal 0: the verdict alone, at once: the chase prints no tableau, and
// the run leaves no transcript and no steps (the lines at fault stay); the
// page makes them by a second run with 1.
// Returns 1 lossless, 0 not lossless, 2 refused (a bad dependency line or
// unknown names), 3 out of memory, 4 a transcript beyond the page's limit
// (veszt_korlat). A run of 3 or 4 leaves no transcript, report or steps: a
// part of them is never offered as if it were the whole.
EMSCRIPTEN_KEEPALIVE int veszt_fut(const char* be, int n, const char* nev, const char* jelentes, int elemzessel,
                                   int atirattal) {
  e = eredmeny();
  gy.betoltve = false;
  mt = megtartott();
  alaphelyzet();
  input = nev;
  output = jelentes;
  e.lepesek.lepes_kesz = lepes_kesz;
  e.lepesek.beolvasva = beolvasva;
  // The refusal of a too large transcript is made before the chase, from the
  // printed start: the same for both runs.
  e.lepesek.kepekkel = e.lepesek.csoportokkal = atirattal != 0;
  naplo = &e.lepesek;
  ki_gyujto = &e.atirat;
  ki_gyujtott = 0;
  if (reszlet > 0) ki_gyujto_korlat = static_cast<std::size_t>(reszlet);
  int kod;
  const std::string bajtok(be, static_cast<std::size_t>(n));
  try {
    kod = vizsgal(bajtok, elemzessel);
  } catch (const std::bad_alloc&) {
    kod = 3;
  } catch (const std::length_error&) {
    kod = 3;
  } catch (const tul_nagy& t) {
    kod = 4;
    e.uzenet = uzenet_szoveg(
        uzenet(lapnyelv, szk::web_tul_nagy, {{"fajl", input}, {"meret", mb(t.legalabb)}, {"korlat", mb(korlat)}}));
  }
  if (kod == 3) e.uzenet = uzenet_szoveg(uzenet(lapnyelv, szk::web_memoria_tabla));
  ki_urit();
  e.atirat_meret = static_cast<double>(ki_gyujtott);
  ki_gyujto = nullptr;
  ki_gyujto_korlat = static_cast<std::size_t>(-1);
  naplo = nullptr;
  if (kod == 2 && lapnyelv != atirat_nyelve()) e.uzenet = uzenet_szoveg(lapi_hiba(bajtok, nev));
  if (kod >= 3) {
    const std::string uzenet = std::move(e.uzenet);
    e = eredmeny();
    e.uzenet = uzenet;
  } else if (atirattal == 0) {
    // Only a start of the transcript was made, and the steps without their groups.
    std::string().swap(e.atirat);
    e.atirat_meret = 0;
    std::vector<long> hibas = std::move(e.lepesek.hibas_sorok);
    e.lepesek = lepesnaplo();
    e.lepesek.hibas_sorok = std::move(hibas);
  }
  // The page reads the results, not the engine's state: its memory goes
  // back, but for a verdict's, which a practice on the same bytes starts from.
  if (kod == 0 || kod == 1) {
    mt.van = true;
    mt.bajtok = bajtok;
  } else {
    mt = megtartott();
    alaphelyzet();
  }
  return kod;
}

// Makes an exercise (or, with --moodle, a Moodle file) as --feladat does, for
// the settings in beallitas: each option's long name and its value (empty for
// a flag) on lines of their own, n bytes. Returns 0 done, 2 refused (the
// message is result 18), 3 out of memory.
EMSCRIPTEN_KEEPALIVE int veszt_feladat(const char* beallitas, int n) {
  rf = feladat_eredmeny();
  uj_allapot();
  std::map<std::string, std::string> ertekek;
  const std::string b(beallitas, static_cast<std::size_t>(n));
  std::size_t i = 0;
  while (i < b.size()) {
    const std::size_t v1 = b.find('\n', i);
    if (v1 == std::string::npos) break;
    std::size_t v2 = b.find('\n', v1 + 1);
    if (v2 == std::string::npos) v2 = b.size();
    ertekek[b.substr(i, v1 - i)] = b.substr(v1 + 1, v2 - v1 - 1);
    i = v2 + 1;
  }
  std::string hiba;
  int kod = 0;
  // The exercise, its key and the Moodle file are the console program's
  // files; what the panel shows is in the page's words.
  nyelven ny(atirat_nyelve());
  try {
    feladat_keres k;
    kesz_feladat fa;
    if (!feladat_beallitas(ertekek, k, hiba) || !feladat_kimenet(k, rf.kimenet, fa, hiba)) {
      kod = 2;
    } else {
      rf.megoldas = fa.megoldas;
      rf.elemzes = lapnyelv == nyelve || fa.elemzes.empty() ? fa.elemzes : lapi_elemzes(rf.kimenet);
      const feladat_tenyek& t = fa.tenyek;
      rf.tenyek = {t.vesztesegmentes, t.lepesek, t.orzo, t.kulcsok, t.legalacsonyabb};
      rf.tenyek.insert(rf.tenyek.end(), t.normalformak.begin(), t.normalformak.end());
    }
  } catch (const std::bad_alloc&) {
    kod = 3;
  } catch (const std::length_error&) {
    kod = 3;
  }
  if (kod == 3) hiba = uzenet(lapnyelv, szk::web_memoria);
  // A refusal of the request is read again in the page's words.
  if (kod == 2 && lapnyelv != nyelve) {
    nyelven lapi(lapnyelv);
    feladat_keres k;
    kesz_feladat fa;
    hiba.clear();
    if (feladat_beallitas(ertekek, k, hiba)) feladat_kimenet(k, rf.kimenet, fa, hiba);
    rf.kimenet.clear();
  }
  if (kod != 0) rf.uzenet = uzenet_szoveg(hiba);
  return kod;
}
// The largest transcript a run may make, in bytes, from the next run on; 0: the
// page's own limit (256 MB).
EMSCRIPTEN_KEEPALIVE void veszt_korlat(double bajt) { korlat = bajt > 0 ? bajt : alap_korlat; }
// The most of the transcript the next runs keep, in bytes (its start: the
// rest is counted in veszt_atirat_meret); 0: all of it.
EMSCRIPTEN_KEEPALIVE void veszt_reszlet(double bajt) { reszlet = bajt > 0 ? bajt : 0; }
// The whole transcript's size in bytes, of which result 0 holds the start.
EMSCRIPTEN_KEEPALIVE double veszt_atirat_meret() { return e.atirat_meret; }

// The results of the last run, by number: 0 transcript, 1 report, 2 message,
// 3 header names, 4 initial tableau, 5 dependencies, 6 changes (row, column,
// old, new), 7 step ends, 8 lines at fault, 9 the analysis, 10 the last
// practice call's answer, 11-14 the groups of each step (their rows, row ends,
// change ends, each step's group end; see lepesnaplo), 15 the all-"0" row of
// the initial tableau and after each step; of the last exercise made to
// order: 16 its bytes (or the Moodle file), 17 its key, 18 the message, 19 its
// facts, 20 its analysis;
// 21 the warning of lines left unread or nothing to test ("veszt: " lines), 22
// the numbers of the non-empty lines left unread; 23 the explanations; 24-26
// the rows multivalued dependencies added (their numbers and the rows they came
// from, their cells, each step's end; see lepesnaplo). veszt_adat gives where the bytes
// are, veszt_meret how many there are.
EMSCRIPTEN_KEEPALIVE const void* veszt_adat(int mi) {
  switch (mi) {
    case 0: return e.atirat.data();
    case 1: return e.jelentes.data();
    case 2: return e.uzenet.data();
    case 3: return e.fejlec.data();
    case 4: return e.kezdo.data();
    case 5: return e.fuggosegek.data();
    case 6: return e.lepesek.valtozasok.data();
    case 7: return e.lepesek.lepesvegek.data();
    case 8: return e.lepesek.hibas_sorok.data();
    case 9: return e.elemzes.data();
    case 10: return gy.valasz.data();
    case 11: return e.lepesek.csoportsorok.data();
    case 12: return e.lepesek.csoportvegek.data();
    case 13: return e.lepesek.csoportvaltozasok.data();
    case 14: return e.lepesek.lepescsoportok.data();
    case 15: return e.lepesek.nullasorok.data();
    case 16: return rf.kimenet.data();
    case 17: return rf.megoldas.data();
    case 18: return rf.uzenet.data();
    case 19: return rf.tenyek.data();
    case 20: return rf.elemzes.data();
    case 21: return e.figyelmeztetes.data();
    case 22: return e.kimaradt.data();
    case 23: return e.magyarazat.data();
    case 24: return e.lepesek.uj_sorok.data();
    case 25: return e.lepesek.uj_cellak.data();
    case 26: return e.lepesek.uj_sorvegek.data();
    default: return nullptr;
  }
}

EMSCRIPTEN_KEEPALIVE int veszt_meret(int mi) {
  auto bajt = [](const auto& v) { return static_cast<int>(v.size() * sizeof(v[0])); };
  switch (mi) {
    case 0: return bajt(e.atirat);
    case 1: return bajt(e.jelentes);
    case 2: return bajt(e.uzenet);
    case 3: return bajt(e.fejlec);
    case 4: return bajt(e.kezdo);
    case 5: return bajt(e.fuggosegek);
    case 6: return bajt(e.lepesek.valtozasok);
    case 7: return bajt(e.lepesek.lepesvegek);
    case 8: return bajt(e.lepesek.hibas_sorok);
    case 9: return bajt(e.elemzes);
    case 10: return bajt(gy.valasz);
    case 11: return bajt(e.lepesek.csoportsorok);
    case 12: return bajt(e.lepesek.csoportvegek);
    case 13: return bajt(e.lepesek.csoportvaltozasok);
    case 14: return bajt(e.lepesek.lepescsoportok);
    case 15: return bajt(e.lepesek.nullasorok);
    case 16: return bajt(rf.kimenet);
    case 17: return bajt(rf.megoldas);
    case 18: return bajt(rf.uzenet);
    case 19: return bajt(rf.tenyek);
    case 20: return bajt(rf.elemzes);
    case 21: return bajt(e.figyelmeztetes);
    case 22: return bajt(e.kimaradt);
    case 23: return bajt(e.magyarazat);
    case 24: return bajt(e.lepesek.uj_sorok);
    case 25: return bajt(e.lepesek.uj_cellak);
    case 26: return bajt(e.lepesek.uj_sorvegek);
    default: return 0;
  }
}

// Makes the decomposition of n input bytes, fajta 3 (3NF), 4 (BCNF) or 5 (4NF), as
// --felbont does before it writes its file; nev is the input's name for
// messages. Returns 1 made, 2 refused (the message in fe.uzenet), 3 out of memory.
EMSCRIPTEN_KEEPALIVE int veszt_felbont(const char* be, int n, const char* nev, int fajta) {
  fe = felbontas_eredmeny();
  uj_allapot();
  alaphelyzet();
  input = nev;
  lepesnaplo l;
  naplo = &l;
  int kod;
  std::string hiba;
  // The steps are the page's to show; the decomposition is an input file.
  nyelven ny(lapnyelv);
  try {
    bemenet(std::string(be, static_cast<std::size_t>(n)));
    kod = felbont(fajta, fe.lepesek, fe.bemenet, hiba) ? 1 : 2;
  } catch (const std::bad_alloc&) {
    kod = 3;
  } catch (const std::length_error&) {
    kod = 3;
  }
  if (kod == 3) hiba = uzenet(szk::web_memoria_tabla);
  if (kod != 1) fe.uzenet = uzenet_szoveg(hiba);
  fe.hibas_sorok = l.hibas_sorok;
  naplo = nullptr;
  alaphelyzet();
  return kod;
}

// The last decomposition's results: 0 the steps, 1 the decomposition as an
// input file, 2 the message, 3 the lines at fault; where the bytes are, and how many.
EMSCRIPTEN_KEEPALIVE const void* veszt_felbontas_adat(int mi) {
  switch (mi) {
    case 0: return fe.lepesek.data();
    case 1: return fe.bemenet.data();
    case 2: return fe.uzenet.data();
    case 3: return fe.hibas_sorok.data();
    default: return nullptr;
  }
}

EMSCRIPTEN_KEEPALIVE int veszt_felbontas_meret(int mi) {
  switch (mi) {
    case 0: return static_cast<int>(fe.lepesek.size());
    case 1: return static_cast<int>(fe.bemenet.size());
    case 2: return static_cast<int>(fe.uzenet.size());
    case 3: return static_cast<int>(fe.hibas_sorok.size() * sizeof(long));
    default: return 0;
  }
}

// Tests whether the dependency kerdes (X->Y or X->>Y) follows from those of
// n input bytes, as --kovetkezik does, every text in the page's language; nev
// is the input's name for messages. Returns 1 follows, 0 does not follow, 2
// refused (the dependency or the input; the message in ke.uzenet), 3 out of
// memory, 4 a transcript beyond the page's limit. The lines at fault are the
// run's to mark, not this one's: a dependency that cannot be read names no line.
EMSCRIPTEN_KEEPALIVE int veszt_kovetkezik(const char* be, int n, const char* nev, const char* kerdes) {
  ke = kovetkezik_eredmeny();
  ke_atirat.clear();
  uj_allapot();
  alaphelyzet();
  input = nev;
  lepesnaplo l;
  l.csoportokkal = false;
  l.lepes_kesz = ke_lepes_kesz;
  naplo = &l;
  ki_gyujto = &ke_atirat;
  nyelven ny(lapnyelv);
  // Its chase is the panel's, not the console's transcript: in the page's words too.
  atirat_lapnyelven = true;
  int kod;
  std::string hiba;
  bool igen = false;
  try {
    bemenet(std::string(be, static_cast<std::size_t>(n)));
    kod = kovetkezik_vizsgal(kerdes, igen, hiba) ? (igen ? 1 : 0) : 2;
  } catch (const std::bad_alloc&) {
    kod = 3;
  } catch (const std::length_error&) {
    kod = 3;
  } catch (const tul_nagy& t) {
    kod = 4;
    hiba = uzenet(szk::web_tul_nagy, {{"fajl", input}, {"meret", mb(t.legalabb)}, {"korlat", mb(korlat)}});
  }
  if (kod == 3) hiba = uzenet(szk::web_memoria_tabla);
  ki_urit();  // a run cut short leaves nothing behind for the next one
  atirat_lapnyelven = false;
  ki_gyujto = nullptr;
  naplo = nullptr;
  if (kod <= 1) {
    // The verdict is a line of its own, and only the counterexample's lines,
    // which start with blanks or are its heading, come after it.
    const std::string itelet = "\n" + uzenet(igen ? szk::kovetkezik_igen : szk::kovetkezik_nem) + "\n";
    const std::size_t hol = ke_atirat.rfind(itelet);
    const std::size_t vege = hol == std::string::npos ? ke_atirat.size() : hol + 1;
    ke.lepesek = ke_atirat.substr(0, vege);
    if (hol != std::string::npos) ke.ellenpelda = ke_atirat.substr(hol + itelet.size());
  } else {
    ke.uzenet = uzenet_szoveg(hiba);
  }
  std::string().swap(ke_atirat);
  alaphelyzet();
  return kod;
}

// The last implication test's results: 0 the steps (up to the verdict), 1 the
// counterexample, 2 the message; where the bytes are, and how many.
EMSCRIPTEN_KEEPALIVE const void* veszt_kovetkezik_adat(int mi) {
  const std::string* r = kovetkezik_resz(mi);
  return r != nullptr ? r->data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int veszt_kovetkezik_meret(int mi) {
  const std::string* r = kovetkezik_resz(mi);
  return r != nullptr ? static_cast<int>(r->size()) : 0;
}

// The tableau's size (rows and columns, header and labels included) and the row
// that became all "0" (0: none).
EMSCRIPTEN_KEEPALIVE int veszt_xmax() { return e.xmax; }
EMSCRIPTEN_KEEPALIVE int veszt_ymax() { return e.ymax; }
// xmax of the initial tableau: less than veszt_xmax when rows were added.
EMSCRIPTEN_KEEPALIVE int veszt_kezdo_xmax() { return e.kezdo_xmax; }
EMSCRIPTEN_KEEPALIVE int veszt_nullasor() { return e.nullasor; }

// --- the practice mode: the same checks as --ellenoriz, one call each ---
// Each leaves its answer as result 10 and returns 0, or 1 when the exercise
// itself was refused (the answer is then "!" and the program's message).

// Takes the exercise's bytes; it is read when first checked. The student
// starts from its initial tableau.
EMSCRIPTEN_KEEPALIVE int veszt_gyak_feladat(const char* be, int n) {
  gy = gyakorlas();
  gy.bajtok.assign(be, static_cast<std::size_t>(n));
  cr_elhagy(gy.bajtok);
  return gy_betolt() ? 0 : 1;
}

// The student writes uj into row sor, column oszlop (both from 0) of the last
// state: as the chase does, every cell of the column with the old symbol takes
// it. The new state is kept when it follows from the last one; the answer is
// "" then, else why it does not (and the last state stays). A change that only
// renames a symbol (to one the column does not hold, and not "0") equates
// nothing: it is no step, the state stays, and the answer is "~".
EMSCRIPTEN_KEEPALIVE int veszt_gyak_csere(int sor, int oszlop, const char* uj_jel) {
  if (!gy_betolt()) return 1;
  nyelven ny(lapnyelv);
  gyakorlasban gy_nevek;
  gy.valasz.clear();
  const allas& a = gy.most;
  const std::string uj(uj_jel);
  if (sor < 0 || sor >= a.sorok || oszlop < 0 || oszlop >= a.oszlopok) {
    gy.valasz = uzenet(szk::web_nincs_cella, {{"sor", sor + 1}, {"oszlop", oszlop + 1}});
    return 0;
  }
  // The answer file separates symbols with commas and blanks.
  if (uj.empty() || uj.find_first_of(", \t\r\n") != std::string::npos) {
    gy.valasz = uzenet(szk::web_rossz_jel);
    return 0;
  }
  csere cs{oszlop, a.jel[static_cast<std::size_t>(sor * a.oszlopok + oszlop)], uj, {}, {}};
  bool van_mar = false;  // the column holds uj already: the change equates two symbols
  for (int r = 0; r < a.sorok; ++r) {
    const std::string& jel = a.jel[static_cast<std::size_t>(r * a.oszlopok + oszlop)];
    if (jel == cs.regi) cs.sorok.push_back(r);
    van_mar = van_mar || jel == uj;
  }
  // Tableaus are compared up to renaming, so the check would take it for a
  // step that changes nothing; a "0" replaced is the check's to refuse.
  if (!van_mar && uj != "0" && cs.regi != "0") {
    gy.valasz = "~";
    return 0;
  }
  oszlopba(gy.proba, oszlop, cs.sorok, uj);
  gy.valasz = lepes_hiba(gy.fe, gy.most, gy.proba, static_cast<int>(gy.cserek.size()) + 2);
  if (gy.valasz.empty()) {
    oszlopba(gy.most, oszlop, cs.sorok, uj);
    gy.cserek.push_back(std::move(cs));
  } else {
    oszlopba(gy.proba, oszlop, cs.sorok, cs.regi);
  }
  return 0;
}

// The student adds the row that dependency melyik (its number among all of
// the input's, from 0), a multivalued one, makes from rows sor1 (X and Y)
// and sor2 (the rest) of the last state (from 0), as the last row. The answer
// is "" when it is kept, else why not (and the last state stays).
EMSCRIPTEN_KEEPALIVE int veszt_gyak_sor(int melyik, int sor1, int sor2) {
  if (!gy_betolt()) return 1;
  nyelven ny(lapnyelv);
  gyakorlasban gy_nevek;
  gy.valasz.clear();
  const feladat& fa = gy.fe;
  const auto tobb = std::find(fa.tobb_hely.begin(), fa.tobb_hely.end(), melyik);
  if (tobb == fa.tobb_hely.end()) {
    const auto egy = std::find(fa.fd_hely.begin(), fa.fd_hely.end(), melyik);
    gy.valasz = egy != fa.fd_hely.end()
                    ? uzenet(szk::ert_sor_nem_tobb,
                             {{"fuggoseg", fuggoseg_szoveg(fa.fuggosegek[static_cast<std::size_t>(egy - fa.fd_hely.begin())])}})
                    : uzenet(szk::ert_nincs_fuggoseg,
                             {{"n", melyik + 1}, {"m", fa.fd_hely.size() + fa.tobb_hely.size()}});
    return 0;
  }
  const int hanyadik = static_cast<int>(gy.cserek.size()) + 2;
  gy.valasz = sor_hozzaad(fa, gy.proba, static_cast<int>(tobb - fa.tobb_hely.begin()), sor1, sor2, hanyadik);
  if (!gy.valasz.empty()) return 0;
  // What the page keeps, the grader takes.
  gy.valasz = lepes_hiba(fa, gy.most, gy.proba, hanyadik);
  if (!gy.valasz.empty()) {
    utolso_sor_el(gy.proba);
    return 0;
  }
  const std::ptrdiff_t k = gy.proba.oszlopok;
  csere cs;
  cs.uj_sor.assign(gy.proba.jel.end() - k, gy.proba.jel.end());
  gy.most.jel.insert(gy.most.jel.end(), cs.uj_sor.begin(), cs.uj_sor.end());
  gy.most.c.insert(gy.most.c.end(), gy.proba.c.end() - k, gy.proba.c.end());
  ++gy.most.sorok;
  gy.cserek.push_back(std::move(cs));
  return 0;
}

// Takes the last accepted change or added row back (the initial tableau stays).
EMSCRIPTEN_KEEPALIVE int veszt_gyak_vissza() {
  gy.valasz.clear();
  if (gy.cserek.empty()) return 0;
  const csere& cs = gy.cserek.back();
  if (!cs.uj_sor.empty()) {
    utolso_sor_el(gy.most);
    utolso_sor_el(gy.proba);
  } else {
    oszlopba(gy.most, cs.oszlop, cs.sorok, cs.regi);
    oszlopba(gy.proba, cs.oszlop, cs.sorok, cs.regi);
  }
  gy.cserek.pop_back();
  return 0;
}

// One change the chase still makes on the last state, one item a line: the
// dependency, two rows (from 1), the column's name and its number (from 0,
// as veszt_gyak_csere counts), the dependency's number (from 0, in input
// order); "" when none. A row a multivalued dependency adds (only when no
// functional one changes a cell) has an empty name and column -1: its two
// rows are veszt_gyak_sor's. Names hold no line feed.
EMSCRIPTEN_KEEPALIVE int veszt_gyak_tipp() {
  if (!gy_betolt()) return 1;
  gy.valasz.clear();
  const feladat& fa = gy.fe;
  int d = 0, r = 0, s = 0, j = 0;
  const bool fd = tipp(fa, gy.most, d, r, s, j);
  if (!fd && !(fa.tobb && tobb_tipp(fa, gy.most, d, r, s))) return 0;
  const std::size_t i = static_cast<std::size_t>(d);
  gy.valasz = fuggoseg_szoveg(fd ? fa.fuggosegek[i] : fa.tobbek[i]) + "\n" + std::to_string(r + 1) + "\n" +
              std::to_string(s + 1) + "\n" + (fd ? fejlec[static_cast<std::size_t>(j)] : "") + "\n" +
              std::to_string(fd ? j - 1 : -1) + "\n" + std::to_string(fd ? fa.fd_hely[i] : fa.tobb_hely[i]);
  return 0;
}

// Every accepted state as an answer file writes tableaus (the transcript's
// headings, header row and rows), the names in the exercise's bytes: the
// initial tableau, then each change made on it, or row added, in turn.
EMSCRIPTEN_KEEPALIVE int veszt_gyak_tablak() {
  if (!gy_betolt()) return 1;
  gy.valasz.clear();
  std::vector<std::string> jel = gy.fe.kezdo.jel;
  const int k = gy.fe.kezdo.oszlopok;
  for (std::size_t i = 0; i <= gy.cserek.size(); ++i) {
    if (i > 0) {
      const csere& cs = gy.cserek[i - 1];
      jel.insert(jel.end(), cs.uj_sor.begin(), cs.uj_sor.end());
      for (int r : cs.sorok) jel[static_cast<std::size_t>(r * k + cs.oszlop)] = cs.uj;
    }
    // The headings of the transcript in the page's language: the grader reads both.
    gy.valasz += (i == 0 ? uzenet(atirat_nyelve(), szk::kezdeti_tablazat)
                         : uzenet(atirat_nyelve(), szk::lepes_utan, {{"n", static_cast<unsigned long>(i)}})) +
                 "\n";
    gy.valasz += "*, ";
    for (int j = 1; j < ymax; ++j) gy.valasz += fejlec[static_cast<std::size_t>(j)] + ", ";
    gy.valasz += "\n";
    for (std::size_t r = 0; r < jel.size() / static_cast<std::size_t>(k); ++r) {
      gy.valasz += "r, ";
      for (std::size_t j = 0; j < static_cast<std::size_t>(k); ++j) gy.valasz += jel[r * static_cast<std::size_t>(k) + j] + ", ";
      gy.valasz += "\n";
    }
    gy.valasz += "\n";
  }
  return 0;
}

// Grades a whole answer as --ellenoriz does: a line per fact, its keyword as
// the console writes it (the page's name for the fact), a tab, 0 missing, 1
// right or 2 wrong, a tab and the reason in the page's words; then the score
// "k/n". Or "!" and the reader's message.
EMSCRIPTEN_KEEPALIVE int veszt_gyak_ertekel(const char* valasz_szoveg, const char* nev) {
  if (!gy_betolt()) return 1;
  nyelven ny(lapnyelv);
  gyakorlasban gy_nevek;
  if (!gy.fe.tenyekkel) feladat_tenyei(gy.fe);
  valasz v;
  std::vector<teny> t;
  std::string hiba;
  if (!valasz_olvas(valasz_szoveg, nev, v, hiba, &gy.fe.nevek) || !ertekel(gy.fe, v, nev, t, hiba)) {
    gy.valasz = "!" + hiba;
    return 0;
  }
  gy.valasz.clear();
  int pont = 0;
  for (const teny& tf : t) {
    gy.valasz += tf.nev + "\t" + std::to_string(tf.allapot) + "\t" + (tf.allapot == 2 ? idez(tf.ok, false) : "") + "\n";
    pont += tf.allapot == 1;
  }
  gy.valasz += std::to_string(pont) + "/" + std::to_string(t.size());
  return 0;
}

// The template of the catalogue's text named kulcs in the page's language
// (atiratban 1: in the transcript's), its placeholders unfilled; "" for a name
// the catalogue does not have: the page takes the engine's own words from
// here, not a copy of them.
EMSCRIPTEN_KEEPALIVE const char* veszt_szoveg(const char* kulcs, int atiratban) {
  std::size_t db = 0;
  const szoveg_sor* t = katalogus(db);
  const nyelv ny = atiratban != 0 ? atirat_nyelve() : lapnyelv;
  for (std::size_t i = 0; i < db; ++i)
    if (std::string_view(t[i].kulcs) == kulcs) return t[i].szoveg[static_cast<int>(ny)];
  return "";
}

// The page's language from the next call on: 1 Hungarian (with accents), 2
// English; any other value Hungarian.
EMSCRIPTEN_KEEPALIVE void veszt_nyelv(int melyik) { lapnyelv = melyik == 2 ? nyelv::angol : nyelv::magyar; }

}  // extern "C"
