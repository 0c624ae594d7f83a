// The practice mode: the student does the tableau test on the initial tableau
// themselves. Each change, the hint, the verdict and the analysis form are
// checked by the C++ engine in the worker (the same checks as --ellenoriz),
// which keeps the student's accepted states; this file only shows the grid
// and what the engine answers.
//
//   const gy = VesztGyakorlas.indit(panel, eredmeny, bajtok, kuld, { kilep, megoldas });
// eredmeny: the page's last run (names, initial tableau, dependencies, the
// input's encoding as kodolas); kuld(gyak, args) sends a practice call to the
// worker and resolves to its answer's bytes; kilep() leaves the practice (the
// work stays), megoldas(mutat) shows or hides the run's answers beside it.
// gy.munka() says what leaving it for another exercise would lose ('' for
// nothing); gy.folytat() shows it again; gy.elavult(igen) marks the grid as the
// exercise of an input since edited.
(function (gyoker) {
  'use strict';

  const kodlap = gyoker.VesztKodlap;
  const lepesek = gyoker.VesztLepesek;

  // The texts of this panel, in one place.
  const SZ = {
    bevezeto: 'Írjon át egy cellát (kattintás, vagy a nyilakkal odalépve Enter vagy gépelés; Enter ellenőriz, ' +
      'Escape elvet): a régi jel az oszlop minden cellájában az újra cserélődik, ahogy a táblázatos módszer ' +
      'cseréli. Minden cserét a program azonnal ellenőriz. Két különböző jel egyesítése egy lépés; ' +
      'egy jel átnevezése új jelre nem az.',
    kilep: 'Kilépés a gyakorlásból',
    megoldas: 'A megoldás megmutatása',
    elrejt: 'A megoldás elrejtése',
    elavult: 'A bemenet a gyakorlás kezdete óta megváltozott: ez a rács a korábbi bemenet feladata. ' +
      'A „Futtatás” az új bemenetet futtatja (az itteni munka elvesztése előtt megkérdezzük).',
    kezdeti: 'Kezdeti táblázat',
    csere_utan: (n) => `${n}. csere után`,
    racs: 'A táblázat: Enter vagy gépelés átírja a cellát, a nyilak lépnek',
    fuggosegek: 'Függőségek',
    tobbi_fuggoseg: (n) => `… és még ${n} függőség (a bemenetben mind)`,
    jeloles: 'Jelölés:',
    jeloles_program: 'a program szerint (0, 1, 2)',
    jeloles_tankonyv: 'tankönyvi (aj, bij)',
    tankonyvi_beiras: (vesszo) => 'Beírva: a1 az 1. oszlop „0” jele, b21 a 2. sor jele az 1. oszlopban' +
      (vesszo ? ' (itt, mert 9-nél több sor vagy oszlop van, vesszővel: b2,1).' : '.'),
    tipp: 'Tipp',
    vissza: 'Visszavonás',
    igen: 'Veszteségmentes',
    nem: 'Nem veszteségmentes',
    uj_jel: (r, n) => `${r}. sor, ${n}: új jel`,
    cella: (r, n, jel) => `${r}. sor, ${n}: ${jel}`,
    nem_ellenorizte: (s) => 'A program nem tudta ellenőrizni: ' + s,
    nem_kodolhato: (hol, k, kod) => `${hol}: a(z) „${k}” karakter nem írható le a feladat kódolásában (${kod}).`,
    helyes: (n, regi, uj) => `Helyes csere: ${n} oszlopában ${regi} → ${uj}.`,
    hibas: (ok) => 'Hibás csere, a táblázat nem változott: ' + ok,
    atnevezes: (n, regi, uj) => `Ez csak átnevezés, nem lépés: ${n} oszlopában ${regi} helyett egy új jel, ${uj} ` +
      'állna, de ettől egyik két sor sem egyezne jobban, mint eddig. Egy lépés két, az oszlopban már álló jelet ' +
      'egyesít (vagy az egyiket „0”-ra cseréli). A táblázat nem változott, és ez nem számít lépésnek.',
    mas_oszlop: (jel, c, n, sajat) => `A(z) ${jel} a(z) ${c}. oszlop jele; ${n} oszlopában (a(z) ${sajat}.) a megkülönböztetett jel a${sajat}.`,
    nincs_sor: (jel, i) => `A(z) ${jel} jel a(z) ${i}. sorból indulna, de ilyen sor nincs.`,
    nem_tankonyvi: (jel) => `A(z) ${jel} nem tankönyvi jel: a b után a sor, majd az oszlop száma áll (például b21: a 2. sor jele az 1. oszlopban).`,
    vesszovel: (jel) => `Ebben a táblázatban 9-nél több sor vagy oszlop van: a sor és az oszlop száma közé vessző kell (például b1,12), nem ${jel}.`,
    nincs_tipp: 'Egyik függőség sem változtat már a táblázaton.',
    tippje: (fd, s1, s2, n, a, b) => `Tipp: a(z) ${fd} alkalmazható a(z) ${s1}. és ${s2}. sorra (bal oldaluk egyezik), ` +
      `a(z) ${n} oszlopban: a bekeretezett ${a} és ${b} egyesíthető.`,
    kezdeti_nincs_vissza: 'Ez a kezdeti táblázat: nincs mit visszavonni.',
    visszavonva: 'Az utolsó csere visszavonva.',
    nem_olvashato: (s) => 'A feladat nem olvasható: ' + s,
    valasz_nem_olvashato: (s) => 'A válasz nem olvasható: ' + s,
    itelet: (jo, ok, lepesOk) => `Ítélet: ${jo ? 'helyes' : ok}. Lépések: ${lepesOk}`,
    lepesek_jok: 'helyesek és befejezettek.',
    elemzes: 'Az elemzés',
    elemzes_gomb: 'Elemzés ellenőrzése',
    letolt: 'Válasz letöltése',
    nincs_megadva: 'nincs megadva',
    helyes_mezo: '✓ helyes',
    pont: (k, n, ossz) => `Az elemzés mezői: ${k}/${n} helyes. A teljes válasz pontszáma (az ítélettel és a ` +
      `lépésekkel, ahogy a konzolos ellenőrzés a letöltött válaszra adja): ${ossz}.`,
    munka: (cserek, mezok, itelet) => [cserek ? `${cserek} elfogadott csere` : '', mezok ? `${mezok} kitöltött mező` : '',
                                       itelet ? 'a kimondott ítélet' : ''].filter(Boolean).join(', '),
    // The form: keyword, label, example (over names the exercise does not use: never an answer).
    mezok: (x, y, z) => [
      ['FUGGOSEGORZES', 'Függőségőrzés', 'IGEN vagy NEM'],
      ['NEM KOVETKEZIK', 'Nem következik a vetületekből (soronként egy)', `például ${x},${y}->${z}`],
      ['KULCSOK', 'Kulcsok', `például {${x},${y}}, {${z}}`],
      ['ELSODLEGES ATTRIBUTUMOK', 'Elsődleges attribútumok', `például ${x}, ${y}, ${z}`],
      ['MINIMALIS FEDES', 'Minimális fedés', `például ${x}->${y}; ${y}->${z}`],
    ],
    reszsema: (i) => [`RESZSEMA ${i}`, `${i}. részséma normálformája`, 'BCNF, 3NF, 2NF vagy 1NF'],
  };
  const PELDA_NEVEK = ['X', 'Y', 'Z', 'U', 'V', 'W', 'P', 'Q', 'R', 'S', 'T', 'K', 'L', 'M'];

  const el = (tag, osztaly, tartalom) => {
    const e = document.createElement(tag);
    if (osztaly) e.className = osztaly;
    if (tartalom !== undefined) e.textContent = tartalom;
    return e;
  };
  const gomb = (id, felirat) => {
    const b = el('button', '', felirat);
    b.type = 'button';
    b.id = id;
    return b;
  };
  // A grid of up to this many rows is drawn whole; a larger one only where it
  // is scrolled to, so that a 6,000-row exercise stays quick to change.
  const EGESZBEN = 200;
  const TARTALEK = 6;  // rows drawn beyond the visible ones, each way
  const FUGGOSEG_LISTA = 200;  // dependencies listed beside the grid
  const ALSO = '₀₁₂₃₄₅₆₇₈₉';
  let ulesek = 0;  // practice sessions started on this page

  function indit(panel, e, bajtok, kuld, { kilep = () => {}, megoldas = () => {} } = {}) {
    const kodolas = e.kodolas || 'utf-8';
    const dek = (b) => kodlap.dekodol(b, kodolas);
    const nevek = e.nevek.map(dek).slice(1);
    const m = (e.kezdoXmax || e.xmax) - 1, k = e.ymax - 1;  // the initial tableau's rows
    // The textbook's numbers run together (b21) up to 9 rows and columns, as the step viewer writes them.
    const vesszo = m > 9 || k > 9;
    // The last accepted state, from the initial tableau: the same as the
    // engine's (changed here only after the engine has accepted), and the
    // changes that led to it, to undo. Symbols are the program's ("0", row numbers).
    const t = [];
    for (let r = 1; r <= m; ++r) {
      const sor = [];
      for (let c = 1; c <= k; ++c) sor.push(String(e.kezdo[c * e.xmax + r]));
      t.push(sor);
    }
    const csereink = [];  // { j, regi, sorok }
    let itelet = null;
    let jelolt = new Map();  // "r:j" -> the class of a cell marked in the grid
    let jel = lepesek.jelolo(lepesek.jelolese(), vesszo);
    // A symbol as shown in the notation in use (j: the grid's column, from 0).
    const mutatva = (s, j) => (/^\d+$/.test(s) ? jel.szoveg(Number(s), j + 1) : s);
    // The calls one after the other: a change is worked out from the state
    // the one before it left.
    let sorban = Promise.resolve();
    const egymasutan = (f) => (sorban = sorban.then(f, f));
    panel.replaceChildren();
    panel.hidden = false;
    panel.classList.remove('elavult');

    const elavultSzoveg = el('p', 'gyak-elavult', SZ.elavult);
    elavultSzoveg.setAttribute('role', 'status');
    const kilepGomb = gomb('gyak-kilep', SZ.kilep);
    const megoldasGomb = gomb('gyak-megoldas', SZ.megoldas);
    megoldasGomb.setAttribute('aria-pressed', 'false');
    const fejSav = el('div', 'sav gyak-fej');
    fejSav.append(kilepGomb, megoldasGomb);
    const jelolesek = el('div', 'jeloles-valto');
    jelolesek.setAttribute('role', 'radiogroup');
    jelolesek.setAttribute('aria-label', SZ.jeloles);
    jelolesek.append(SZ.jeloles + ' ');
    for (const [ertek, felirat] of [['program', SZ.jeloles_program], ['tankonyv', SZ.jeloles_tankonyv]]) {
      const l = el('label');
      const r = el('input');
      r.type = 'radio';
      r.name = 'gyak-jeloles';
      r.value = ertek;
      r.checked = ertek === lepesek.jelolese();
      r.addEventListener('change', () => lepesek.jeloles_beallit(ertek));
      l.append(r, ' ');
      // aj, bij with their indices set low, as the step viewer writes them.
      felirat.split(/([ab])([ij]+)/).forEach((d, i, v) => {
        if (i % 3 === 2) return;
        if (i % 3 === 1) l.append(d, el('sub', '', v[i + 1]));
        else l.append(d);
      });
      jelolesek.append(l);
    }
    const beirasSzoveg = el('p', 'halvany kicsi gyak-beiras', SZ.tankonyvi_beiras(vesszo));
    panel.append(elavultSzoveg, el('p', 'halvany kicsi', SZ.bevezeto), fejSav, jelolesek, beirasSzoveg);

    const $lepes = el('p', 'halvany kicsi gyak-allas');
    const doboz = el('div', 'gyak-doboz');
    const racs = el('table', 'lepestabla gyak-racs');
    racs.setAttribute('role', 'grid');
    racs.setAttribute('aria-label', SZ.racs);
    doboz.append(racs);
    // The dependencies beside the grid (above it on a phone): the student
    // reasons from them at every change.
    const fdDoboz = el('aside', 'gyak-fuggosegek');
    fdDoboz.append(el('h3', '', SZ.fuggosegek));
    const fdLista = el('ol');
    e.fuggosegek.slice(0, FUGGOSEG_LISTA).forEach((d) => {
      const n = (cs) => cs.map((c) => nevek[c - 1]).join(',');
      fdLista.append(el('li', '', `${n(d.bal)}->${n(d.jobb)}`));
    });
    fdDoboz.append(fdLista);
    if (e.fuggosegek.length > FUGGOSEG_LISTA)
      fdDoboz.append(el('p', 'halvany kicsi', SZ.tobbi_fuggoseg(e.fuggosegek.length - FUGGOSEG_LISTA)));
    const racsResz = el('div', 'gyak-racs-resz');
    racsResz.append($lepes, doboz);
    const munkaResz = el('div', 'gyak-munka');
    munkaResz.append(fdDoboz, racsResz);
    const uzenet = el('div', 'gyak-uzenet');
    uzenet.setAttribute('role', 'status');
    const tippGomb = gomb('gyak-tipp', SZ.tipp);
    const vissza = gomb('gyak-vissza', SZ.vissza);
    const igen = gomb('gyak-igen', SZ.igen);
    const nem = gomb('gyak-nem', SZ.nem);
    const sav = el('div', 'sav');
    sav.append(tippGomb, vissza, igen, nem);
    panel.append(munkaResz, sav, uzenet);

    const fej = el('thead');
    const fejsor = el('tr');
    const test = el('tbody');
    racs.append(fej, test);
    function fejRajz() {
      beirasSzoveg.hidden = jel.nulla !== 'a';
      fejsor.replaceChildren(el('th', '', '*'));
      nevek.forEach((n, j) => {
        const th = el('th', '', n);
        if (jel.nulla === 'a') th.append(' ', el('small', 'oszlopszam', String(j + 1)));
        fejsor.append(th);
      });
    }
    fejRajz();
    fej.append(fejsor);
    let sorMagassag = 0;  // measured once a row is drawn
    let ablak = [-1, -1];

    const rajzolt = new Map();  // row -> its cells (td) as drawn now
    const jeloles = (r, j) => jelolt.get(`${r}:${j}`) || '';
    // The cells are text, and one field edits the cell being changed: a grid
    // of thousands of input fields costs a long paint at every change.
    let aktiv = { r: 0, j: 0 };  // the cell the keyboard reaches with Tab
    const szerkeszto = el('input', 'gyak-szerkeszto');
    szerkeszto.size = 4;
    let szerkesztett = null;  // { td, r, j } while a cell is edited
    function sorRajz(r) {
      const tr = el('tr');
      tr.append(el('th', '', String(r + 1)));
      const tdk = [];
      t[r].forEach((s, j) => {
        const td = el('td', 'gyak-cella ' + jeloles(r, j), mutatva(s, j));
        td.dataset.sor = r;
        td.dataset.oszlop = j;
        td.tabIndex = r === aktiv.r && j === aktiv.j ? 0 : -1;
        td.setAttribute('role', 'gridcell');
        td.setAttribute('aria-label', SZ.cella(r + 1, nevek[j], mutatva(s, j)));
        tr.append(td);
        tdk.push(td);
      });
      rajzolt.set(r, tdk);
      return tr;
    }
    function allas() {
      $lepes.textContent = csereink.length ? SZ.csere_utan(csereink.length) : SZ.kezdeti;
    }
    // The cells drawn now brought up to the last state and the marks: only
    // what differs is touched, so that a change costs no new elements.
    function frissit() {
      for (const [r, tdk] of rajzolt) {
        tdk.forEach((td, j) => {
          if (szerkesztett && szerkesztett.td === td) return;
          const s = mutatva(t[r][j], j);
          if (td.textContent !== s) {
            td.textContent = s;
            td.setAttribute('aria-label', SZ.cella(r + 1, nevek[j], s));
          }
          const o = 'gyak-cella ' + jeloles(r, j);
          if (td.className !== o) td.className = o;
        });
      }
      allas();
    }
    function szerkeszt(td, kezdet) {
      if (szerkesztett) return;
      const r = Number(td.dataset.sor), j = Number(td.dataset.oszlop);
      const regi = rajzolt.get(aktiv.r);
      if (regi && regi[aktiv.j]) regi[aktiv.j].tabIndex = -1;
      aktiv = { r, j };
      td.tabIndex = 0;
      szerkesztett = { td, r, j };
      szerkeszto.value = kezdet === undefined ? mutatva(t[r][j], j) : kezdet;
      szerkeszto.setAttribute('aria-label', SZ.uj_jel(r + 1, nevek[j]));
      td.replaceChildren(szerkeszto);
      szerkeszto.focus();
      if (kezdet === undefined) szerkeszto.select();
    }
    // The edited cell back to text; with ertek, the change is checked.
    function befejez(ertek) {
      if (!szerkesztett) return;
      const { td, r, j } = szerkesztett;
      szerkesztett = null;
      td.textContent = mutatva(t[r][j], j);
      if (ertek !== undefined) egymasutan(() => valtoztat(r, j, ertek.trim()));
      td.focus();
    }
    szerkeszto.addEventListener('change', () => befejez(szerkeszto.value));
    szerkeszto.addEventListener('blur', () => befejez());
    szerkeszto.addEventListener('keydown', (ev) => {
      ev.stopPropagation();
      if (ev.key === 'Enter') {
        ev.preventDefault();
        befejez(szerkeszto.value);
      } else if (ev.key === 'Escape') {
        befejez();
      }
    });
    function fokusz(r, j) {
      r = Math.max(0, Math.min(m - 1, r));
      j = Math.max(0, Math.min(k - 1, j));
      const regi = rajzolt.get(aktiv.r);
      if (regi && regi[aktiv.j]) regi[aktiv.j].tabIndex = -1;
      aktiv = { r, j };
      mutasd(r);
      rajzol(false);
      const td = rajzolt.get(r) && rajzolt.get(r)[j];
      if (td) {
        td.tabIndex = 0;
        td.focus();
      }
    }
    racs.addEventListener('click', (ev) => {
      const td = ev.target.closest('td.gyak-cella');
      if (!td || szerkesztett) return;
      szerkeszt(td);
    });
    racs.addEventListener('keydown', (ev) => {
      const td = ev.target.closest && ev.target.closest('td.gyak-cella');
      if (!td) return;
      const r = Number(td.dataset.sor), j = Number(td.dataset.oszlop);
      const lep = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] }[ev.key];
      if (lep) {
        ev.preventDefault();
        fokusz(r + lep[0], j + lep[1]);
      } else if (ev.key === 'Enter' || ev.key === 'F2') {
        ev.preventDefault();
        szerkeszt(td);
      } else if (ev.key.length === 1 && !ev.ctrlKey && !ev.metaKey && !ev.altKey) {
        ev.preventDefault();
        szerkeszt(td, ev.key);
      }
    });
    function ures(magassag) {
      const tr = el('tr', 'gyak-ures');
      tr.style.height = `${magassag}px`;
      return tr;
    }

    // The rows in view (all of a small grid), drawn from the last state.
    function rajzol(ujra = true) {
      let tol = 0, ig = m;
      if (m > EGESZBEN) {
        const h = sorMagassag || 28;
        tol = Math.max(0, Math.floor(doboz.scrollTop / h) - TARTALEK);
        ig = Math.min(m, Math.ceil((doboz.scrollTop + (doboz.clientHeight || 600)) / h) + TARTALEK);
      }
      if (!ujra && tol === ablak[0] && ig === ablak[1]) return;
      // A cell being edited keeps its field while the rows around it are drawn anew.
      if (szerkesztett) befejez();
      ablak = [tol, ig];
      rajzolt.clear();
      const sorok = [];
      for (let r = tol; r < ig; ++r) sorok.push(sorRajz(r));
      const h = sorMagassag || 28;
      test.replaceChildren(...(tol > 0 ? [ures(tol * h)] : []), ...sorok, ...(ig < m ? [ures((m - ig) * h)] : []));
      if (!sorMagassag && sorok.length && m > EGESZBEN) {
        sorMagassag = sorok[0].getBoundingClientRect().height || 28;
        rajzol();
      }
      allas();
    }
    let varo = false;
    doboz.addEventListener('scroll', () => {
      if (varo) return;
      varo = true;
      requestAnimationFrame(() => { varo = false; rajzol(false); });
    });
    // Row r brought into view, in a grid drawn only in part.
    function mutasd(r) {
      if (m <= EGESZBEN) return;
      const h = sorMagassag || 28;
      if (r * h < doboz.scrollTop || (r + 1) * h > doboz.scrollTop + doboz.clientHeight)
        doboz.scrollTop = Math.max(0, (r - 2) * h);
    }

    // Another notation: the grid and its header follow it (the panel's own
    // session only: an older one's grid is gone).
    const azon = String(++ulesek);
    panel.dataset.azon = azon;
    lepesek.jelolest_figyel((j) => {
      if (!panel.isConnected || panel.dataset.azon !== azon) return;
      jel = lepesek.jelolo(j, vesszo);
      for (const r of jelolesek.querySelectorAll('input')) r.checked = r.value === j;
      fejRajz();
      frissit();
    });

    function mond(s, osztaly) {
      uzenet.className = 'gyak-uzenet ' + (osztaly || '');
      uzenet.textContent = s;
    }
    // The engine's answer; null, with the message shown, when the engine failed.
    function olvas(b) {
      const s = dek(b);
      if (s.startsWith('!')) {
        mond(SZ.nem_ellenorizte(s.slice(1)), 'rossz');
        return null;
      }
      return s;
    }
    // The bytes of a text in the exercise's encoding; null, with the message
    // shown, for a character the encoding cannot hold.
    function kodolva(s, hol) {
      const kod = kodlap.kodol(s, kodolas);
      if (!kod.hiba) return kod.bajtok;
      mond(SZ.nem_kodolhato(hol, kod.hiba.karakter, kodlap.NEVEK[kodolas]), 'rossz');
      return null;
    }

    // What the student typed in column j, as the program's symbol: in the
    // textbook's notation a<j> is "0" and b<i><j> (b<i>,<j> beyond 9 rows or
    // columns) row i's symbol; subscript digits read as digits; anything else
    // as it stands. { jel } or { hiba }.
    function beolvas(s, j) {
      if (jel.nulla !== 'a') return { jel: s };
      const x = s.replace(/[₀-₉]/g, (c) => String(ALSO.indexOf(c)));
      let mm = /^a(\d+)$/.exec(x);
      if (mm) return Number(mm[1]) === j + 1 ? { jel: '0' } : { hiba: SZ.mas_oszlop(s, Number(mm[1]), nevek[j], j + 1) };
      mm = /^b(\d+),(\d+)$/.exec(x) || (!vesszo && /^b(\d)(\d)$/.exec(x));
      if (!mm && /^b[\d,]+$/.test(x)) return { hiba: vesszo ? SZ.vesszovel(s) : SZ.nem_tankonyvi(s) };
      if (!mm) return { jel: s };
      const [i, c] = [Number(mm[1]), Number(mm[2])];
      if (c !== j + 1) return { hiba: SZ.mas_oszlop(s, c, nevek[j], j + 1) };
      if (i < 1 || i > m) return { hiba: SZ.nincs_sor(s, i) };
      return { jel: String(i) };
    }

    async function valtoztat(r, j, beirt) {
      const regi = t[r][j];
      const b0 = beolvas(beirt, j);
      if (b0.hiba) {
        jelolt = new Map([[`${r}:${j}`, 'gyak-rossz']]);
        frissit();
        return mond(b0.hiba, 'rossz');
      }
      const uj = b0.jel;
      if (uj === regi || beirt === '') return frissit();
      const b = kodolva(uj, SZ.cella(r + 1, nevek[j], beirt));
      if (b === null) return frissit();
      const ok = olvas(await kuld('csere', [r, j, b]));
      if (ok === null) return frissit();
      if (ok === '') {
        const sorok = [];
        t.forEach((sor, i) => {
          if (sor[j] === regi) {
            sor[j] = uj;
            sorok.push(i);
          }
        });
        csereink.push({ j, regi, sorok });
        itelet = null;
        jelolt = new Map(sorok.map((i) => [`${i}:${j}`, 'gyak-jo']));
        frissit();
        mond(SZ.helyes(nevek[j], mutatva(regi, j), mutatva(uj, j)), 'jo');
      } else if (ok === '~') {
        jelolt = new Map([[`${r}:${j}`, 'gyak-atnevez']]);
        frissit();
        mond(SZ.atnevezes(nevek[j], mutatva(regi, j), beirt), 'atnevez');
      } else {
        jelolt = new Map([[`${r}:${j}`, 'gyak-rossz']]);
        frissit();
        mond(SZ.hibas(ok), 'rossz');
      }
    }

    tippGomb.addEventListener('click', () => egymasutan(async () => {
      const v = olvas(await kuld('tipp', []));
      if (v === null) return;
      if (v === '') return mond(SZ.nincs_tipp, 'jo');
      const [fuggoseg, s1, s2, oszlop, j, fd] = v.split('\n');
      const [r1, r2, jj] = [Number(s1) - 1, Number(s2) - 1, Number(j)];
      // The two cells to equate outlined; the left side's cells of their rows shaded.
      jelolt = new Map();
      for (const c of e.fuggosegek[Number(fd)].bal) for (const r of [r1, r2]) jelolt.set(`${r}:${c - 1}`, 'gyak-tipp-bal');
      jelolt.set(`${r1}:${jj}`, 'gyak-tipp');
      jelolt.set(`${r2}:${jj}`, 'gyak-tipp');
      mutasd(r1);
      rajzol(false);
      frissit();
      mond(SZ.tippje(fuggoseg, s1, s2, oszlop, mutatva(t[r1][jj], jj), mutatva(t[r2][jj], jj)), 'tipp');
    }));
    vissza.addEventListener('click', () => egymasutan(async () => {
      if (csereink.length === 0) return mond(SZ.kezdeti_nincs_vissza);
      if (olvas(await kuld('vissza', [])) === null) return;
      const { j, regi, sorok } = csereink.pop();
      for (const i of sorok) t[i][j] = regi;
      itelet = null;
      jelolt = new Map();
      frissit();
      mond(SZ.visszavonva);
    }));

    // --- the answer: the verdict, every accepted state and the analysis form ---

    const urlap = el('form', 'gyak-urlap');
    urlap.id = 'gyak-urlap';
    const [x, y, z] = PELDA_NEVEK.filter((n) => !nevek.includes(n)).concat(['N1', 'N2', 'N3']);
    const mezok = SZ.mezok(x, y, z);
    for (let i = 1; i <= m; ++i) mezok.push(SZ.reszsema(i));
    const bemenetek = {}, okok = {};
    // The sub-schemas' fields in a box of their own: an exercise may have thousands.
    const reszsemak = el('div', 'gyak-reszsemak');
    for (const [kulcs, cimke, minta] of mezok) {
      const sor = el('div', 'gyak-mezo');
      const be = kulcs === 'NEM KOVETKEZIK' ? el('textarea') : el('input');
      be.id = 'gyak-' + kulcs.toLowerCase().replace(/ /g, '-');
      be.placeholder = minta;
      be.name = kulcs;
      be.spellcheck = false;
      const l = el('label', '', cimke);
      l.htmlFor = be.id;
      const ok = el('span', 'gyak-ok');
      ok.setAttribute('aria-live', 'polite');
      sor.append(l, be, ok);
      (kulcs.startsWith('RESZSEMA') ? reszsemak : urlap).append(sor);
      bemenetek[kulcs] = be;
      okok[kulcs] = ok;
      // Each field is graded as soon as it is left changed.
      be.addEventListener('change', () => egymasutan(() => urlapErtekel(false)));
    }
    urlap.append(reszsemak);
    const ellenoriz = el('button', 'fo', SZ.elemzes_gomb);
    ellenoriz.type = 'submit';
    const letoltGomb = gomb('gyak-letolt', SZ.letolt);
    const pont = el('span', 'gyak-pont');
    const s2 = el('div', 'sav');
    s2.append(ellenoriz, letoltGomb, pont);
    urlap.append(s2);
    panel.append(el('h3', '', SZ.elemzes), urlap);

    // The answer file's bytes, in the exercise's encoding: the verdict, the
    // engine's accepted states, the form's lines. Null when it cannot be written.
    async function valasz() {
      let vege = '';
      for (const [kulcs] of mezok) {
        const v = bemenetek[kulcs].value.trim();
        if (v === '') continue;
        if (kulcs === 'NEM KOVETKEZIK') {
          for (const d of v.split('\n')) if (d.trim()) vege += '  nem kovetkezik a vetuletekbol: ' + d.trim() + '\n';
        } else {
          vege += kulcs + ': ' + v.replace(/\s*\n\s*/g, ' ') + '\n';
        }
      }
      const eleje = itelet === null ? '' : (itelet ? 'VESZTESEGMENTES' : 'NEM VESZTESEGMENTES') + '\n\n';
      const v = kodolva(vege, SZ.elemzes);
      if (v === null) return null;
      const tb = await kuld('tablak', []);
      if (olvas(tb) === null) return null;
      const a = new TextEncoder().encode(eleje);  // ASCII: the same in every encoding
      const b = new Uint8Array(a.length + tb.length + v.length);
      b.set(a);
      b.set(tb, a.length);
      b.set(v, a.length + tb.length);
      return b;
    }

    // The grading lines by keyword.
    async function ertekel() {
      const b = await valasz();
      if (b === null) return null;
      const v = olvas(await kuld('ertekel', [b, 'valasz.txt']));
      if (v === null) return null;
      if (v.startsWith('!')) {
        mond(SZ.valasz_nem_olvashato(v.slice(1)), 'rossz');
        return null;
      }
      const sorok = {};
      for (const sor of v.split('\n').slice(1)) {
        const i = sor.indexOf(': ');
        if (i > 0) sorok[sor.slice(0, i)] = sor.slice(i + 2);
      }
      return sorok;
    }

    async function dont(ertek) {
      itelet = ertek;
      const s = await ertekel();
      if (!s) return;
      const jo = s.ITELET === 'HELYES';
      mond(SZ.itelet(jo, s.ITELET.replace(/^HIBAS: /, 'hibás: '),
                     s.LEPESEK === 'HELYES' ? SZ.lepesek_jok : s.LEPESEK.replace(/^HIBAS: /, '')),
           jo && s.LEPESEK === 'HELYES' ? 'jo' : 'rossz');
    }
    igen.addEventListener('click', () => egymasutan(() => dont(true)));
    nem.addEventListener('click', () => egymasutan(() => dont(false)));

    // mind: every field's reason (the button); else only those of filled fields.
    // The form's own score counts its fields; the whole answer's (the verdict
    // and the steps too, as the console grades the download) beside it.
    async function urlapErtekel(mind) {
      const s = await ertekel();
      if (!s) return;
      const tenyek = new Set();
      for (const [kulcs] of mezok) {
        const o = okok[kulcs];
        const tk = kulcs === 'NEM KOVETKEZIK' ? 'FUGGOSEGORZES' : kulcs;
        tenyek.add(tk);
        if (!mind && bemenetek[kulcs].value.trim() === '') {
          o.textContent = '';
          continue;
        }
        const v = s[tk] || '';
        o.className = 'gyak-ok ' + (v === 'HELYES' ? 'jo' : v.startsWith('HIBAS') ? 'rossz' : '');
        o.textContent = kulcs === 'NEM KOVETKEZIK' ? '' : v === 'HIANYZIK' ? SZ.nincs_megadva : v.replace(/^HIBAS: /, '✗ ').replace(/^HELYES$/, SZ.helyes_mezo);
      }
      const helyes = [...tenyek].filter((tk) => s[tk] === 'HELYES').length;
      pont.dataset.pontszam = s.PONTSZAM || '';
      pont.textContent = SZ.pont(helyes, tenyek.size, s.PONTSZAM || '');
    }
    urlap.addEventListener('submit', (ev) => {
      ev.preventDefault();
      egymasutan(() => urlapErtekel(true));
    });

    letoltGomb.addEventListener('click', () => egymasutan(async () => {
      const b = await valasz();
      if (b === null) return;
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([b], { type: 'text/plain' }));
      a.download = 'valasz.txt';
      a.click();
      setTimeout(() => URL.revokeObjectURL(a.href), 1000);
    }));

    // --- leaving and coming back ---

    let megoldasLathato = false;
    function megoldasra(mutat) {
      megoldasLathato = mutat;
      megoldasGomb.textContent = mutat ? SZ.elrejt : SZ.megoldas;
      megoldasGomb.setAttribute('aria-pressed', String(mutat));
      megoldas(mutat);
    }
    megoldasGomb.addEventListener('click', () => megoldasra(!megoldasLathato));
    kilepGomb.addEventListener('click', () => {
      if (szerkesztett) befejez();
      panel.hidden = true;
      kilep();
    });

    rajzol();
    egymasutan(async () => {
      const v = dek(await kuld('feladat', [bajtok]));
      if (v) mond(SZ.nem_olvashato(v.slice(1)), 'rossz');
    });

    const vezerlo = {
      bajtok,
      // What a new exercise would throw away, in words; '' for nothing.
      munka() {
        const kitoltott = Object.values(bemenetek).filter((b) => b.value.trim() !== '').length;
        return SZ.munka(csereink.length, kitoltott, itelet !== null);
      },
      csereszam: () => csereink.length,
      // Shown again as it was left, the answers out of sight, the keyboard in the grid.
      folytat() {
        panel.hidden = false;
        megoldasra(false);
        fokusz(aktiv.r, aktiv.j);
      },
      elavult(igen) {
        panel.classList.toggle('elavult', igen);
      },
    };
    // The keyboard starts in the grid.
    fokusz(0, 0);
    return vezerlo;
  }

  gyoker.VesztGyakorlas = { indit };
})(typeof self !== 'undefined' ? self : globalThis);
