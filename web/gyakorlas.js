// The practice mode: the student does the tableau test on the initial tableau
// themselves. Each change, the hint, the verdict and the analysis form are
// checked by the C++ engine in the worker (the same checks as --ellenoriz);
// this file only shows the grid and what the engine answers.
//
//   VesztGyakorlas.indit(panel, eredmeny, bajtok, kuld)
// eredmeny: the page's last run (names, initial tableau); kuld(gyak, args)
// sends a practice call to the worker and resolves to its answer.
(function (gyoker) {
  'use strict';

  const szoveg = (b) => new TextDecoder().decode(b);
  const el = (tag, osztaly, tartalom) => {
    const e = document.createElement(tag);
    if (osztaly) e.className = osztaly;
    if (tartalom !== undefined) e.textContent = tartalom;
    return e;
  };

  // A tableau as the engine and the answer file read it: a row a line.
  const tablaSzoveg = (t) => t.map((sor) => sor.join(', ')).join('\n');

  function indit(panel, e, bajtok, kuld) {
    const nevek = e.nevek.map(szoveg).slice(1);
    const m = e.xmax - 1, k = e.ymax - 1;
    const kezdo = [];
    for (let r = 1; r <= m; ++r) {
      const sor = [];
      for (let c = 1; c <= k; ++c) sor.push(String(e.kezdo[c * e.xmax + r]));
      kezdo.push(sor);
    }
    const tablak = [kezdo];  // every accepted state, the first the initial tableau
    let itelet = null;
    panel.replaceChildren();
    panel.hidden = false;

    panel.append(el('p', 'halvany kicsi',
      'Írjon át egy cellát: a régi jel az oszlop minden cellájában az újra cserélődik, ahogy a ' +
      'táblázatos módszer cseréli. Minden cserét a program azonnal ellenőriz.'));
    const racs = el('table', 'lepestabla gyak-racs');
    const uzenet = el('div', 'gyak-uzenet');
    uzenet.setAttribute('role', 'status');
    const sav = el('div', 'sav');
    const tippGomb = el('button', '', 'Tipp');
    tippGomb.type = 'button';
    tippGomb.id = 'gyak-tipp';
    const vissza = el('button', '', 'Visszavonás');
    vissza.type = 'button';
    vissza.id = 'gyak-vissza';
    const igen = el('button', '', 'Veszteségmentes');
    igen.type = 'button';
    igen.id = 'gyak-igen';
    const nem = el('button', '', 'Nem veszteségmentes');
    nem.type = 'button';
    nem.id = 'gyak-nem';
    sav.append(tippGomb, vissza, igen, nem);
    panel.append(racs, sav, uzenet);

    function rajzol(jelolt) {
      const t = tablak[tablak.length - 1];
      racs.replaceChildren();
      const fej = el('tr');
      fej.append(el('th', '', '*'));
      nevek.forEach((n) => fej.append(el('th', '', n)));
      racs.append(fej);
      t.forEach((sor, r) => {
        const tr = el('tr');
        tr.append(el('th', '', String(r + 1)));
        sor.forEach((jel, j) => {
          const td = el('td');
          const be = el('input', 'gyak-cella');
          be.value = jel;
          be.size = 3;
          be.dataset.sor = r;
          be.dataset.oszlop = j;
          be.setAttribute('aria-label', `${r + 1}. sor, ${nevek[j]}`);
          if (jelolt && jelolt.sorok.includes(r) && (jelolt.oszlop === undefined || jelolt.oszlop === j))
            td.classList.add(jelolt.osztaly);
          be.addEventListener('change', () => valtoztat(r, j, be.value.trim()));
          td.append(be);
          tr.append(td);
        });
        racs.append(tr);
      });
      $lepes.textContent = `${tablak.length - 1}. lépés után`;
    }
    const $lepes = el('p', 'halvany kicsi');
    panel.insertBefore($lepes, racs);

    function mond(s, osztaly) {
      uzenet.className = 'gyak-uzenet ' + (osztaly || '');
      uzenet.textContent = s;
    }

    async function valtoztat(r, j, uj) {
      const t = tablak[tablak.length - 1];
      const regi = t[r][j];
      if (uj === '' || uj === regi || /[,\s]/.test(uj)) return rajzol();
      const kov = t.map((sor) => sor.slice());
      for (const sor of kov) if (sor[j] === regi) sor[j] = uj;
      const ok = await kuld('lepes', [tablaSzoveg(t), tablaSzoveg(kov), tablak.length + 1]);
      if (ok === '') {
        tablak.push(kov);
        itelet = null;
        const sorok = kov.map((sor, i) => (sor[j] !== t[i][j] ? i : -1)).filter((i) => i >= 0);
        rajzol({ sorok, oszlop: j, osztaly: 'gyak-jo' });
        mond(`Helyes csere: ${nevek[j]} oszlopában ${regi} → ${uj}.`, 'jo');
      } else {
        rajzol({ sorok: [r], oszlop: j, osztaly: 'gyak-rossz' });
        mond('Hibás csere, a táblázat nem változott: ' + ok, 'rossz');
      }
    }

    tippGomb.addEventListener('click', async () => {
      const v = await kuld('tipp', [tablaSzoveg(tablak[tablak.length - 1])]);
      if (v === '') return mond('Egyik függőség sem változtat már a táblázaton.', 'jo');
      const [fuggoseg, s1, s2, oszlop] = v.split(';');
      rajzol({ sorok: [Number(s1) - 1, Number(s2) - 1], osztaly: 'gyak-tipp' });
      mond(`Tipp: a(z) ${fuggoseg} alkalmazható a(z) ${s1}. és ${s2}. sorra (bal oldaluk egyezik), ` +
           `a(z) ${oszlop} oszlopban.`, 'tipp');
    });
    vissza.addEventListener('click', () => {
      if (tablak.length > 1) tablak.pop();
      rajzol();
      mond('');
    });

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
    for (let i = 1; i <= m; ++i) mezok.push([`RESZSEMA ${i}`, `${i}. résztséma normálformája (BCNF, 3NF, 2NF, 1NF)`, 'BCNF']);
    const bemenetek = {}, okok = {};
    for (const [kulcs, cimke, minta] of mezok) {
      const sor = el('div', 'gyak-mezo');
      const l = el('label', '', cimke + ' ');
      const be = kulcs === 'NEM KOVETKEZIK' ? el('textarea') : el('input');
      be.placeholder = minta;
      be.name = kulcs;
      l.append(be);
      const ok = el('span', 'gyak-ok');
      sor.append(l, ok);
      urlap.append(sor);
      bemenetek[kulcs] = be;
      okok[kulcs] = ok;
    }
    const ellenoriz = el('button', 'fo', 'Elemzés ellenőrzése');
    ellenoriz.type = 'submit';
    const letoltGomb = el('button', '', 'Válasz letöltése');
    letoltGomb.type = 'button';
    letoltGomb.id = 'gyak-letolt';
    const pont = el('span', 'gyak-pont');
    const s2 = el('div', 'sav');
    s2.append(ellenoriz, letoltGomb, pont);
    urlap.append(s2);
    panel.append(el('h3', '', 'Az elemzés'), urlap);

    function valasz() {
      let s = '';
      if (itelet !== null) s += (itelet ? 'VESZTESEGMENTES' : 'NEM VESZTESEGMENTES') + '\n\n';
      tablak.forEach((t, i) => {
        s += (i === 0 ? 'KEZDETI TABLAZAT: ' : `${i}. LEPES UTAN : `) + '\n';
        s += '*, ' + nevek.join(', ') + ', \n';
        s += t.map((sor) => 'r, ' + sor.join(', ') + ', ').join('\n') + '\n\n';
      });
      for (const [kulcs] of mezok) {
        const v = bemenetek[kulcs].value.trim();
        if (v === '') continue;
        if (kulcs === 'NEM KOVETKEZIK') {
          for (const d of v.split('\n')) if (d.trim()) s += '  nem kovetkezik a vetuletekbol: ' + d.trim() + '\n';
        } else {
          s += kulcs + ': ' + v + '\n';
        }
      }
      return s;
    }

    // The grading lines by keyword.
    async function ertekel() {
      const v = await kuld('ertekel', [valasz(), 'valasz.txt']);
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
    igen.addEventListener('click', () => dont(true));
    nem.addEventListener('click', () => dont(false));

    urlap.addEventListener('submit', async (ev) => {
      ev.preventDefault();
      const s = await ertekel();
      if (!s) return;
      for (const [kulcs] of mezok) {
        const k = kulcs === 'NEM KOVETKEZIK' ? 'FUGGOSEGORZES' : kulcs;
        const v = s[k] || '';
        const o = okok[kulcs];
        o.className = 'gyak-ok ' + (v === 'HELYES' ? 'jo' : v.startsWith('HIBAS') ? 'rossz' : '');
        o.textContent = kulcs === 'NEM KOVETKEZIK' ? '' : v === 'HIANYZIK' ? 'nincs megadva' : v.replace(/^HIBAS: /, '✗ ').replace(/^HELYES$/, '✓ helyes');
      }
      pont.textContent = 'Pontszám: ' + (s.PONTSZAM || '');
    });

    letoltGomb.addEventListener('click', () => {
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([valasz()], { type: 'text/plain' }));
      a.download = 'valasz.txt';
      a.click();
      setTimeout(() => URL.revokeObjectURL(a.href), 1000);
    });

    rajzol();
    return kuld('feladat', [bajtok]).then((v) => { if (v) mond('A feladat nem olvasható: ' + v.slice(1), 'rossz'); });
  }

  gyoker.VesztGyakorlas = { indit };
})(typeof self !== 'undefined' ? self : globalThis);
