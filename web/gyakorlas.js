// The practice mode: the student does the tableau test on the initial tableau
// themselves. Each change, the hint, the verdict and the analysis form are
// checked by the C++ engine in the worker (the same checks as --ellenoriz),
// which keeps the student's accepted states; this file only shows the grid
// and what the engine answers.
//
//   VesztGyakorlas.indit(panel, eredmeny, bajtok, kuld)
// eredmeny: the page's last run (names, initial tableau, the input's encoding
// as kodolas); kuld(gyak, args) sends a practice call to the worker and
// resolves to its answer's bytes.
(function (gyoker) {
  'use strict';

  const kodlap = gyoker.VesztKodlap;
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

  function indit(panel, e, bajtok, kuld) {
    const kodolas = e.kodolas || 'utf-8';
    const dek = (b) => kodlap.dekodol(b, kodolas);
    const nevek = e.nevek.map(dek).slice(1);
    const m = e.xmax - 1, k = e.ymax - 1;
    // The last accepted state, from the initial tableau: the same as the
    // engine's (changed here only after the engine has accepted), and the
    // changes that led to it, to undo.
    const t = [];
    for (let r = 1; r <= m; ++r) {
      const sor = [];
      for (let c = 1; c <= k; ++c) sor.push(String(e.kezdo[c * e.xmax + r]));
      t.push(sor);
    }
    const csereink = [];  // { j, regi, sorok }
    let itelet = null;
    let jelolt = null;  // { sorok, oszlop, osztaly }: cells marked in the grid
    // The calls one after the other: a change is worked out from the state
    // the one before it left.
    let sorban = Promise.resolve();
    const egymasutan = (f) => (sorban = sorban.then(f, f));
    panel.replaceChildren();
    panel.hidden = false;

    panel.append(el('p', 'halvany kicsi',
      'Írjon át egy cellát (kattintás vagy Enter, majd Enter): a régi jel az oszlop minden cellájában az újra ' +
      'cserélődik, ahogy a táblázatos módszer cseréli. Minden cserét a program azonnal ellenőriz.'));
    const $lepes = el('p', 'halvany kicsi');
    const doboz = el('div', 'gyak-doboz');
    const racs = el('table', 'lepestabla gyak-racs');
    racs.setAttribute('role', 'grid');
    racs.setAttribute('aria-label', 'A táblázat: Enter vagy gépelés átírja a cellát, a nyilak lépnek');
    doboz.append(racs);
    const uzenet = el('div', 'gyak-uzenet');
    uzenet.setAttribute('role', 'status');
    const tippGomb = gomb('gyak-tipp', 'Tipp');
    const vissza = gomb('gyak-vissza', 'Visszavonás');
    const igen = gomb('gyak-igen', 'Veszteségmentes');
    const nem = gomb('gyak-nem', 'Nem veszteségmentes');
    const sav = el('div', 'sav');
    sav.append(tippGomb, vissza, igen, nem);
    panel.append($lepes, doboz, sav, uzenet);

    const fej = el('thead');
    const fejsor = el('tr');
    fejsor.append(el('th', '', '*'));
    nevek.forEach((n) => fejsor.append(el('th', '', n)));
    fej.append(fejsor);
    const test = el('tbody');
    racs.append(fej, test);
    let sorMagassag = 0;  // measured once a row is drawn
    let ablak = [-1, -1];

    const rajzolt = new Map();  // row -> its cells (td) as drawn now
    function jeloles(r, j) {
      return jelolt && jelolt.sorok.includes(r) && (jelolt.oszlop === undefined || jelolt.oszlop === j) ? jelolt.osztaly : '';
    }
    // The cells are text, and one field edits the cell being changed: a grid
    // of thousands of input fields costs a long paint at every change.
    let aktiv = { r: 0, j: 0 };  // the cell the keyboard reaches with Tab
    const szerkeszto = el('input', 'gyak-szerkeszto');
    szerkeszto.size = 3;
    let szerkesztett = null;  // { td, r, j } while a cell is edited
    function sorRajz(r) {
      const tr = el('tr');
      tr.append(el('th', '', String(r + 1)));
      const tdk = [];
      t[r].forEach((jel, j) => {
        const td = el('td', 'gyak-cella ' + jeloles(r, j), jel);
        td.dataset.sor = r;
        td.dataset.oszlop = j;
        td.tabIndex = r === aktiv.r && j === aktiv.j ? 0 : -1;
        td.setAttribute('role', 'gridcell');
        td.setAttribute('aria-label', `${r + 1}. sor, ${nevek[j]}: ${jel}`);
        tr.append(td);
        tdk.push(td);
      });
      rajzolt.set(r, tdk);
      return tr;
    }
    // The cells drawn now brought up to the last state and the marks: only
    // what differs is touched, so that a change costs no new elements.
    function frissit() {
      for (const [r, tdk] of rajzolt) {
        tdk.forEach((td, j) => {
          if (szerkesztett && szerkesztett.td === td) return;
          if (td.textContent !== t[r][j]) {
            td.textContent = t[r][j];
            td.setAttribute('aria-label', `${r + 1}. sor, ${nevek[j]}: ${t[r][j]}`);
          }
          const o = 'gyak-cella ' + jeloles(r, j);
          if (td.className !== o) td.className = o;
        });
      }
      $lepes.textContent = `${csereink.length}. lépés után`;
    }
    function szerkeszt(td, kezdet) {
      if (szerkesztett) return;
      const r = Number(td.dataset.sor), j = Number(td.dataset.oszlop);
      const regi = rajzolt.get(aktiv.r);
      if (regi && regi[aktiv.j]) regi[aktiv.j].tabIndex = -1;
      aktiv = { r, j };
      td.tabIndex = 0;
      szerkesztett = { td, r, j };
      szerkeszto.value = kezdet === undefined ? t[r][j] : kezdet;
      szerkeszto.setAttribute('aria-label', `${r + 1}. sor, ${nevek[j]}: új jel`);
      td.replaceChildren(szerkeszto);
      szerkeszto.focus();
      if (kezdet === undefined) szerkeszto.select();
    }
    // The edited cell back to text; with ertek, the change is checked.
    function befejez(ertek) {
      if (!szerkesztett) return;
      const { td, r, j } = szerkesztett;
      szerkesztett = null;
      td.textContent = t[r][j];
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
      $lepes.textContent = `${csereink.length}. lépés után`;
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

    function mond(s, osztaly) {
      uzenet.className = 'gyak-uzenet ' + (osztaly || '');
      uzenet.textContent = s;
    }
    // The engine's answer; null, with the message shown, when the engine failed.
    function olvas(b) {
      const s = dek(b);
      if (s.startsWith('!')) {
        mond('A program nem tudta ellenőrizni: ' + s.slice(1), 'rossz');
        return null;
      }
      return s;
    }
    // The bytes of a text in the exercise's encoding; null, with the message
    // shown, for a character the encoding cannot hold.
    function kodolva(s, hol) {
      const k = kodlap.kodol(s, kodolas);
      if (!k.hiba) return k.bajtok;
      mond(`${hol}: a(z) „${k.hiba.karakter}” karakter nem írható le a feladat kódolásában ` +
           `(${kodlap.NEVEK[kodolas]}).`, 'rossz');
      return null;
    }

    async function valtoztat(r, j, uj) {
      const regi = t[r][j];
      if (uj === regi) return frissit();
      const b = kodolva(uj, `${r + 1}. sor, ${nevek[j]}`);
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
        jelolt = { sorok, oszlop: j, osztaly: 'gyak-jo' };
        frissit();
        mond(`Helyes csere: ${nevek[j]} oszlopában ${regi} → ${uj}.`, 'jo');
      } else {
        jelolt = { sorok: [r], oszlop: j, osztaly: 'gyak-rossz' };
        frissit();
        mond('Hibás csere, a táblázat nem változott: ' + ok, 'rossz');
      }
    }

    tippGomb.addEventListener('click', () => egymasutan(async () => {
      const v = olvas(await kuld('tipp', []));
      if (v === null) return;
      if (v === '') return mond('Egyik függőség sem változtat már a táblázaton.', 'jo');
      const [fuggoseg, s1, s2, oszlop] = v.split(';');
      jelolt = { sorok: [Number(s1) - 1, Number(s2) - 1], osztaly: 'gyak-tipp' };
      mutasd(Number(s1) - 1);
      frissit();
      mond(`Tipp: a(z) ${fuggoseg} alkalmazható a(z) ${s1}. és ${s2}. sorra (bal oldaluk egyezik), ` +
           `a(z) ${oszlop} oszlopban.`, 'tipp');
    }));
    vissza.addEventListener('click', () => egymasutan(async () => {
      if (csereink.length === 0) return mond('Ez a kezdeti táblázat: nincs mit visszavonni.');
      if (olvas(await kuld('vissza', [])) === null) return;
      const { j, regi, sorok } = csereink.pop();
      for (const i of sorok) t[i][j] = regi;
      itelet = null;
      jelolt = null;
      frissit();
      mond('Az utolsó csere visszavonva.');
    }));

    // --- the answer: the verdict, every accepted state and the analysis form ---

    const urlap = el('form', 'gyak-urlap');
    urlap.id = 'gyak-urlap';
    const mezok = [
      ['FUGGOSEGORZES', 'Függőségőrzés (IGEN vagy NEM)', 'IGEN'],
      ['NEM KOVETKEZIK', 'Nem következik a vetületekből (soronként egy: A,B->C)', ''],
      ['KULCSOK', 'Kulcsok', '{A,B}, {C}'],
      ['ELSODLEGES ATTRIBUTUMOK', 'Elsődleges attribútumok', 'A, B'],
      ['MINIMALIS FEDES', 'Minimális fedés', 'A->B; B->C'],
    ];
    for (let i = 1; i <= m; ++i) mezok.push([`RESZSEMA ${i}`, `${i}. részséma normálformája (BCNF, 3NF, 2NF, 1NF)`, 'BCNF']);
    const bemenetek = {}, okok = {};
    // The sub-schemas' fields in a box of their own: an exercise may have thousands.
    const reszsemak = el('div', 'gyak-reszsemak');
    for (const [kulcs, cimke, minta] of mezok) {
      const sor = el('div', 'gyak-mezo');
      const l = el('label', '', cimke + ' ');
      const be = kulcs === 'NEM KOVETKEZIK' ? el('textarea') : el('input');
      be.placeholder = minta;
      be.name = kulcs;
      l.append(be);
      const ok = el('span', 'gyak-ok');
      ok.setAttribute('aria-live', 'polite');
      sor.append(l, ok);
      (kulcs.startsWith('RESZSEMA') ? reszsemak : urlap).append(sor);
      bemenetek[kulcs] = be;
      okok[kulcs] = ok;
      // Each field is graded as soon as it is left changed.
      be.addEventListener('change', () => egymasutan(() => urlapErtekel(false)));
    }
    urlap.append(reszsemak);
    const ellenoriz = el('button', 'fo', 'Elemzés ellenőrzése');
    ellenoriz.type = 'submit';
    const letoltGomb = gomb('gyak-letolt', 'Válasz letöltése');
    const pont = el('span', 'gyak-pont');
    const s2 = el('div', 'sav');
    s2.append(ellenoriz, letoltGomb, pont);
    urlap.append(s2);
    panel.append(el('h3', '', 'Az elemzés'), urlap);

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
      const v = kodolva(vege, 'Az elemzés');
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
        mond('A válasz nem olvasható: ' + v.slice(1), 'rossz');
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
      mond(`Ítélet: ${jo ? 'helyes' : s.ITELET.replace(/^HIBAS: /, 'hibás: ')}. Lépések: ` +
           (s.LEPESEK === 'HELYES' ? 'helyesek és befejezettek.' : s.LEPESEK.replace(/^HIBAS: /, '')),
           jo && s.LEPESEK === 'HELYES' ? 'jo' : 'rossz');
    }
    igen.addEventListener('click', () => egymasutan(() => dont(true)));
    nem.addEventListener('click', () => egymasutan(() => dont(false)));

    // mind: every field's reason (the button); else only those of filled fields.
    async function urlapErtekel(mind) {
      const s = await ertekel();
      if (!s) return;
      for (const [kulcs] of mezok) {
        const o = okok[kulcs];
        if (!mind && bemenetek[kulcs].value.trim() === '') {
          o.textContent = '';
          continue;
        }
        const k = kulcs === 'NEM KOVETKEZIK' ? 'FUGGOSEGORZES' : kulcs;
        const v = s[k] || '';
        o.className = 'gyak-ok ' + (v === 'HELYES' ? 'jo' : v.startsWith('HIBAS') ? 'rossz' : '');
        o.textContent = kulcs === 'NEM KOVETKEZIK' ? '' : v === 'HIANYZIK' ? 'nincs megadva' : v.replace(/^HIBAS: /, '✗ ').replace(/^HELYES$/, '✓ helyes');
      }
      pont.textContent = 'Pontszám: ' + (s.PONTSZAM || '');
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

    rajzol();
    return egymasutan(async () => {
      const v = dek(await kuld('feladat', [bajtok]));
      if (v) mond('A feladat nem olvasható: ' + v.slice(1), 'rossz');
    });
  }

  gyoker.VesztGyakorlas = { indit };
})(typeof self !== 'undefined' ? self : globalThis);
