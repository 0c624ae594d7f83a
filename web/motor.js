// The engine's plain API, over the WebAssembly build of src/web.cpp: the same
// C++ code as the console program, run on input bytes in memory. Used by the
// page's worker and, under node, by the tests.
//
//   const motor = await VesztMotor.betolt(VesztWasm);
//   const e = motor.futtat(bajtok, { nev: 'be.txt', jelentes: 'jelentes.txt', elemzes: 'lapon' });
//
// elemzes: 'nem' (the plain run), 'lapon' (the analysis in e.elemzes and its
// explanations in e.magyarazat only), 'kimenetben' (the analysis also in the
// transcript and the report, as --elemzes), 'magyarazattal' (both there, as
// --magyarazat).
// korlat: the most transcript in bytes (default: the page's limit, 256 MB).
// resz: the most of the transcript kept, in bytes (its start; 0, the
// default: all). With it, e.atiratMeret is the whole's size: a run asked
// again without resz gives the rest, byte for byte the same.
// atirattal: false gives the verdict at once, without the transcript and the
// steps (e.atirat and the step log are null); the report, the messages, the
// analysis and the initial tableau are there. A run with it gives them all.
// e.kod: 1 lossless, 0 not lossless, 2 refused, 3 out of memory, 4 the
// transcript would pass korlat (3 and 4 leave no transcript, report or steps).
// e.figyelmeztetes: the warning of input lines left unread (or of nothing to
// test), as standard error has it; e.kimaradtSorok: those lines' numbers.
// e.kupac: the engine's memory after the run, in bytes (it never shrinks).
// nyelv (every call): 'magyar' (the default) or 'angol', the page's language.
// The engine's texts come in it, Hungarian with accents or English; the
// transcript, the report, an exercise, its key and the Moodle file are the
// console program's files: its bytes on the Hungarian page, English on the
// English one.
//
//   const f = motor.feladat({ '--mag': '5', '--vesztes': '' }, { nyelv: 'angol' });   // as veszt --feladat
//
//   const d = motor.felbont(bajtok, { nev: 'be.txt', fajta: 'BCNF' });
//
// The decomposition of --felbont (fajta '3NF', 'BCNF' or '4NF'): d.lepesek the
// steps, d.bemenet the decomposition as input bytes; d.kod 1 made, 2 refused
// (d.uzenet), 3 out of memory.
//
//   const k = motor.kovetkezik(bajtok, 'A->>B', { nev: 'be.txt' });
//
// The implication test of --kovetkezik: does the dependency (X->Y or X->>Y; a
// string, or bytes in the input's encoding) follow from the input's? k.kod 1 follows, 0 does not, 2 refused (the
// dependency or the input: k.uzenet), 3 out of memory, 4 too large a
// transcript; k.itelet the verdict's words, k.lepesek the transcript up to the
// verdict (the dependency, the goal, the chase), k.ellenpelda the lines after
// a "no" (the counterexample). The console prints the three in this order.
(function (gyoker) {
  'use strict';

  const ADAT = { atirat: 0, jelentes: 1, uzenet: 2, fejlec: 3, kezdo: 4, fuggosegek: 5,
                 valtozasok: 6, lepesvegek: 7, hibasSorok: 8, elemzes: 9,
                 csoportsorok: 11, csoportvegek: 12, csoportvaltozasok: 13, lepescsoportok: 14,
                 nullasorok: 15,
                 feladat: 16, megoldas: 17, feladatUzenet: 18, tenyek: 19, feladatElemzes: 20,
                 figyelmeztetes: 21, kimaradt: 22, magyarazat: 23,
                 ujSorok: 24, ujCellak: 25, ujSorvegek: 26 };

  // Each call sets the language it is made in.
  const nyelvre = (m, nyelv) => m._veszt_nyelv(nyelv === 'angol' ? 2 : 1);

  // The template of the engine's text named kulcs, in the language last set
  // (atiratban: the transcript's); '' for none.
  // The catalogue's lines that magyarazat.js reads the explanations by.
  const OLVASOTT_SOROK = ['ellenpelda_fejlec', 'magy_vetulet', 'magy_meg_sor', 'magy_elmaradt_vetuletek', 'magy_elveszo',
    'magy_lezaras_hianyzik', 'magy_kulcsok_levezetese', 'magy_ad', 'magy_tobbi_kulcs', 'magy_normalformak',
    'elemzes_nem_kovetkezik', 'elemzes_kulcsok'];

  function szoveg(m, kulcs, atiratban = false) {
    const p = cstring(m, kulcs);
    try {
      const eleje = m._veszt_szoveg(p, atiratban ? 1 : 0);
      const vege = m.HEAPU8.indexOf(0, eleje);
      return new TextDecoder().decode(m.HEAPU8.subarray(eleje, vege));
    } finally {
      m._free(p);
    }
  }

  function cstring(m, szoveg) {
    const b = new TextEncoder().encode(szoveg + '\0');
    const p = m._malloc(b.length);
    m.HEAPU8.set(b, p);
    return p;
  }

  // A copy of result i: the engine's memory is reused by the next run.
  function bajtok(m, i) {
    const p = m._veszt_adat(i), n = m._veszt_meret(i);
    return n === 0 ? new Uint8Array(0) : m.HEAPU8.slice(p, p + n);
  }
  const egeszek = (m, i) => new Int32Array(bajtok(m, i).buffer);

  // Each header name after its length (4 bytes, little-endian).
  function nevek(b) {
    const v = [], n = new DataView(b.buffer);
    for (let i = 0; i < b.length;) {
      const h = n.getUint32(i, true);
      v.push(b.slice(i + 4, i + 4 + h));
      i += 4 + h;
    }
    return v;
  }

  // Per dependency: the count of its left side, the left columns, then the same
  // for the right, then 1 for a multivalued one (X->>Y).
  function fuggosegek(t) {
    const v = [];
    for (let i = 0; i < t.length;) {
      const bal = Array.from(t.subarray(i + 1, i + 1 + t[i]));
      i += 1 + t[i];
      const jobb = Array.from(t.subarray(i + 1, i + 1 + t[i]));
      i += 1 + t[i];
      v.push({ bal, jobb, tobb: t[i++] === 1 });
    }
    return v;
  }

  function futtat(m, be, beallitas) {
    const { nev = 'bemenet.txt', jelentes = 'jelentes.txt', elemzes = 'nem', lepesJelzes = null, korlat = 0,
            atirattal = true, nyelv, resz = 0 } = beallitas || {};
    nyelvre(m, nyelv);
    const p = m._malloc(Math.max(be.length, 1));
    m.HEAPU8.set(be, p);
    const pn = cstring(m, nev), pj = cstring(m, jelentes);
    m.lepesJelzes = lepesJelzes;
    let kod;
    try {
      m._veszt_korlat(korlat);
      m._veszt_reszlet(resz);
      kod = m._veszt_fut(p, be.length, pn, pj, { nem: 0, lapon: 1, kimenetben: 2, magyarazattal: 3 }[elemzes] || 0,
                         atirattal ? 1 : 0);
    } finally {
      m.lepesJelzes = null;
      m._free(p);
      m._free(pn);
      m._free(pj);
    }
    const e = {
      kod,
      atirat: bajtok(m, ADAT.atirat),
      jelentes: bajtok(m, ADAT.jelentes),
      uzenet: new TextDecoder().decode(bajtok(m, ADAT.uzenet)),
      uzenetBajtok: bajtok(m, ADAT.uzenet),  // the names it quotes are the input's bytes
      nevek: nevek(bajtok(m, ADAT.fejlec)),
      xmax: m._veszt_xmax(),  // of the last tableau: rows an MVD added are counted
      kezdoXmax: m._veszt_kezdo_xmax(),
      ymax: m._veszt_ymax(),
      kezdo: egeszek(m, ADAT.kezdo),
      fuggosegek: fuggosegek(egeszek(m, ADAT.fuggosegek)),
      valtozasok: egeszek(m, ADAT.valtozasok),
      lepesvegek: new Uint32Array(bajtok(m, ADAT.lepesvegek).buffer),
      hibasSorok: Array.from(egeszek(m, ADAT.hibasSorok)),
      elemzes: new TextDecoder().decode(bajtok(m, ADAT.elemzes)),
      elemzesBajtok: bajtok(m, ADAT.elemzes),  // names in the input's bytes
      magyarazat: new TextDecoder().decode(bajtok(m, ADAT.magyarazat)),
      magyarazatBajtok: bajtok(m, ADAT.magyarazat),  // names in the input's bytes
      nullasor: m._veszt_nullasor(),
      // Why each change (see lepesnaplo in src/tabla.h): the groups of rows that
      // agreed on each step's left side; the all-"0" row of the initial tableau,
      // then after each step.
      csoportsorok: egeszek(m, ADAT.csoportsorok),
      csoportvegek: new Uint32Array(bajtok(m, ADAT.csoportvegek).buffer),
      csoportvaltozasok: new Uint32Array(bajtok(m, ADAT.csoportvaltozasok).buffer),
      lepescsoportok: new Uint32Array(bajtok(m, ADAT.lepescsoportok).buffer),
      nullasorok: egeszek(m, ADAT.nullasorok),
      // The rows multivalued dependencies added: per row its number and the two
      // rows it came from; their cells (columns 1 to ymax-1); each step's end.
      ujSorok: egeszek(m, ADAT.ujSorok),
      ujCellak: egeszek(m, ADAT.ujCellak),
      ujSorvegek: new Uint32Array(bajtok(m, ADAT.ujSorvegek).buffer),
      figyelmeztetes: new TextDecoder().decode(bajtok(m, ADAT.figyelmeztetes)),
      kimaradtSorok: Array.from(egeszek(m, ADAT.kimaradt)),
      kupac: m.HEAPU8.length,
      // The verdict in the page's words (the transcript has the console's).
      itelet: kod === 0 || kod === 1 ? szoveg(m, kod === 1 ? 'itelet_igen' : 'itelet_nem') : '',
      // The transcript's heading after step {n}, for the step viewer's words.
      lepesFej: szoveg(m, 'lepes_utan', true),
      kezdetiFej: szoveg(m, 'kezdeti_tablazat', true),
      // The explanations' and the analysis' lines the panels read, as templates
      // in their language: the page reads them by these, not by a copy.
      fejek: Object.fromEntries(OLVASOTT_SOROK.map((k) => [k, szoveg(m, k)])),
    };
    if (resz > 0) e.atiratMeret = m._veszt_atirat_meret();
    // Without the transcript, neither it nor the steps were made: none is offered.
    if (!atirattal) {
      for (const k of ['atirat', 'valtozasok', 'lepesvegek', 'csoportsorok', 'csoportvegek', 'csoportvaltozasok',
                       'lepescsoportok', 'nullasorok', 'ujSorok', 'ujCellak', 'ujSorvegek']) e[k] = null;
    }
    return e;
  }

  // An exercise made to order, as `veszt --feladat` makes it. opciok: the
  // long options and their values, { '--attributumok': '6', '--vesztes': '' }.
  // kod: 0 made, 2 refused (uzenet), 3 out of memory. tenyek: the facts.
  function feladat(m, opciok, { nyelv } = {}) {
    nyelvre(m, nyelv);
    let s = '';
    for (const [nev, ertek] of Object.entries(opciok)) s += `${nev}\n${ertek}\n`;
    const b = new TextEncoder().encode(s);
    const p = m._malloc(Math.max(b.length, 1));
    m.HEAPU8.set(b, p);
    let kod;
    try {
      kod = m._veszt_feladat(p, b.length);
    } finally {
      m._free(p);
    }
    const dec = (i) => new TextDecoder().decode(bajtok(m, i));
    const t = Array.from(egeszek(m, ADAT.tenyek));
    return {
      kod,
      szoveg: bajtok(m, ADAT.feladat),
      megoldas: dec(ADAT.megoldas),
      elemzes: dec(ADAT.feladatElemzes),
      uzenet: dec(ADAT.feladatUzenet),
      tenyek: kod !== 0 ? null : {
        vesztesegmentes: t[0] === 1, lepesek: t[1], orzo: t[2] === 1, kulcsok: t[3],
        legalacsonyabb: t[4], normalformak: t.slice(5),
      },
    };
  }

  // The practice mode: each call leaves its answer as result 10. Texts go in as
  // strings (UTF-8) or as bytes (a Uint8Array: the exercise's own encoding);
  // answers come back as bytes, which hold names in the exercise's encoding.
  function bajtokkal(m, ertek) {
    const b = typeof ertek === 'string' ? new TextEncoder().encode(ertek) : ertek;
    const p = m._malloc(b.length + 1);
    m.HEAPU8.set(b, p);
    m.HEAPU8[p + b.length] = 0;
    return p;
  }
  function hiv(m, nyelv, f, ...ertekek) {
    nyelvre(m, nyelv);
    const p = ertekek.map((e) => (typeof e === 'number' ? e : bajtokkal(m, e)));
    try {
      f(...p);
    } finally {
      ertekek.forEach((e, i) => { if (typeof e !== 'number') m._free(p[i]); });
    }
    return bajtok(m, 10);
  }
  function gyakorlas(m, nyelv) {
    const h = (f, ...ertekek) => hiv(m, nyelv, f, ...ertekek);
    return {
      // The exercise's bytes: the student starts from its initial tableau.
      // Empty, or "!" and the program's message when refused.
      feladat(be) {
        nyelvre(m, nyelv);
        const p = m._malloc(Math.max(be.length, 1));
        m.HEAPU8.set(be, p);
        try {
          return m._veszt_gyak_feladat(p, be.length) === 0 ? new Uint8Array(0) : bajtok(m, 10);
        } finally {
          m._free(p);
        }
      },
      // Writes jel into a cell of the last state (row and column from 0): the
      // whole column's cells with its old symbol change with it. Empty when the
      // new state follows and is kept, "~" for a change that only renames a
      // symbol (no step: nothing is kept), else why not.
      csere: (sor, oszlop, jel) => h(m._veszt_gyak_csere, sor, oszlop, jel),
      // Adds the row that dependency fuggoseg (its number in the input, from 0),
      // a multivalued one, makes from rows sor1 (X and Y) and sor2 (the rest),
      // from 0, as the last row. Empty when it is kept, else why not.
      sor: (fuggoseg, sor1, sor2) => h(m._veszt_gyak_sor, fuggoseg, sor1, sor2),
      // Takes the last accepted change or added row back.
      vissza: () => h(m._veszt_gyak_vissza),
      // One change still to make, a line each: the dependency, two rows (from
      // 1), the column's name and its number (from 0), the dependency's number
      // (from 0, in the input); or empty. A row to add (when no functional
      // dependency changes a cell) has an empty name and column -1.
      tipp: () => h(m._veszt_gyak_tipp),
      // Every accepted state, as an answer file writes tableaus.
      tablak: () => h(m._veszt_gyak_tablak),
      // The grading of a whole answer: a line per fact, its console keyword,
      // a tab, 0 missing, 1 right or 2 wrong, a tab and the reason; then "k/n".
      ertekel: (szoveg, nev) => h(m._veszt_gyak_ertekel, szoveg, nev),
    };
  }

  function felbontasBajtok(m, i) {
    const p = m._veszt_felbontas_adat(i), n = m._veszt_felbontas_meret(i);
    return n === 0 ? new Uint8Array(0) : m.HEAPU8.slice(p, p + n);
  }

  function felbont(m, be, beallitas) {
    const { nev = 'bemenet.txt', fajta = '3NF', nyelv } = beallitas || {};
    nyelvre(m, nyelv);
    const p = m._malloc(Math.max(be.length, 1));
    m.HEAPU8.set(be, p);
    const pn = cstring(m, nev);
    let kod;
    try {
      kod = m._veszt_felbont(p, be.length, pn, { BCNF: 4, '4NF': 5 }[fajta] || 3);
    } finally {
      m._free(p);
      m._free(pn);
    }
    const szoveg = (i) => new TextDecoder().decode(felbontasBajtok(m, i));
    return {
      kod,
      lepesek: szoveg(0),
      bemenet: felbontasBajtok(m, 1),
      uzenet: szoveg(2),
      hibasSorok: Array.from(new Int32Array(felbontasBajtok(m, 3).buffer)),
    };
  }

  function kovetkezik(m, be, kerdes, beallitas) {
    const { nev = 'bemenet.txt', nyelv, korlat = 0 } = beallitas || {};
    nyelvre(m, nyelv);
    const p = m._malloc(Math.max(be.length, 1));
    m.HEAPU8.set(be, p);
    const pn = cstring(m, nev), pk = bajtokkal(m, kerdes);
    let kod;
    try {
      m._veszt_korlat(korlat);
      kod = m._veszt_kovetkezik(p, be.length, pn, pk);
    } finally {
      m._free(p);
      m._free(pn);
      m._free(pk);
    }
    const b = [0, 1, 2].map((i) => {
      const q = m._veszt_kovetkezik_adat(i), n = m._veszt_kovetkezik_meret(i);
      return n === 0 ? new Uint8Array(0) : m.HEAPU8.slice(q, q + n);
    });
    const dec = (t) => new TextDecoder().decode(t);
    return {
      kod,
      itelet: kod === 0 || kod === 1 ? szoveg(m, kod === 1 ? 'kovetkezik_igen' : 'kovetkezik_nem') : '',
      lepesek: dec(b[0]),
      ellenpelda: dec(b[1]),
      uzenet: dec(b[2]),
      // The same, the names they quote in the input's bytes.
      lepesekBajtok: b[0],
      ellenpeldaBajtok: b[1],
      uzenetBajtok: b[2],
    };
  }

  async function betolt(VesztWasm) {
    const m = await VesztWasm();
    return {
      futtat: (be, beallitas) => futtat(m, be, beallitas),
      // The practice mode's calls in Hungarian; gyakorlasNyelven(nyelv) in either.
      gyakorlas: gyakorlas(m, 'magyar'),
      gyakorlasNyelven: (nyelv) => gyakorlas(m, nyelv),
      feladat: (opciok, beallitas) => feladat(m, opciok, beallitas),
      felbont: (be, beallitas) => felbont(m, be, beallitas),
      kovetkezik: (be, kerdes, beallitas) => kovetkezik(m, be, kerdes, beallitas),
      // The engine's text named kulcs (its template) in nyelv.
      szoveg: (kulcs, nyelv) => {
        nyelvre(m, nyelv);
        return szoveg(m, kulcs);
      },
    };
  }

  const api = { betolt };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else gyoker.VesztMotor = api;
})(typeof self !== 'undefined' ? self : globalThis);
