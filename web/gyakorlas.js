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

  // The page's texts (szovegek.js), in its language. The panel's fixed texts
  // name their keys (data-sz), so that another language redraws them.
  const T = gyoker.VesztSzovegek;
  const sz = T.sz;
  // The form's fields: the console's keyword (the name of the fact and of the
  // answer file's line), the label, the example's template.
  const MEZOK = [
    ['FUGGOSEGORZES', 'gy_orzes', null],
    ['NEM KOVETKEZIK', 'gy_nem_kovetkezik', '{x},{y}->{z}'],
    ['KULCSOK', 'gy_kulcsok', '{{x},{y}}, {{z}}'],
    ['ELSODLEGES ATTRIBUTUMOK', 'gy_elsodleges', '{x}, {y}, {z}'],
    ['MINIMALIS FEDES', 'gy_fedes', '{x}->{y}; {y}->{z}'],
  ];
  // A field's keyword in the answer file, in the page's language: the
  // console's Hungarian keyword names the field everywhere else.
  const fajlszo = (kulcs) => (kulcs.startsWith('RESZSEMA ') ? T.fajlszo('RESZSEMA') + kulcs.slice(8) : T.fajlszo(kulcs));
  const PAPIR_CELLAK = 50000;  // the practice's printout, as the step viewer's view of every step
  const PELDA_NEVEK = ['X', 'Y', 'Z', 'U', 'V', 'W', 'P', 'Q', 'R', 'S', 'T', 'K', 'L', 'M'];

  // An element whose text is the catalogue's kulcs.
  const szel = (tag, osztaly, kulcs) => {
    const e = el(tag, osztaly, sz(kulcs));
    e.dataset.sz = kulcs;
    return e;
  };
  const el = (tag, osztaly, tartalom) => {
    const e = document.createElement(tag);
    if (osztaly) e.className = osztaly;
    if (tartalom !== undefined) e.textContent = tartalom;
    return e;
  };
  const gomb = (id, kulcs) => {
    const b = szel('button', '', kulcs);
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
    // The engine's answers: its words in UTF-8, the names in the exercise's bytes.
    const valaszbol = (b) => kodlap.vegyes(b, kodolas);
    const nevek = e.nevek.map(dek).slice(1);
    // A dependency as the input writes it, by the exercise's names.
    const nevsor = (cs) => cs.map((c) => nevek[c - 1]).join(',');
    const fdSzoveg = (d) => `${nevsor(d.bal)}${d.tobb ? '->>' : '->'}${nevsor(d.jobb)}`;
    const m0 = (e.kezdoXmax || e.xmax) - 1, k = e.ymax - 1;  // the initial tableau's rows
    let m = m0;  // the rows now: a multivalued dependency adds some
    // The textbook's numbers run together (b21) up to 9 rows and columns, as the step viewer writes them.
    const vesszo = m0 > 9 || k > 9;
    // The multivalued dependencies, each with its number in the input.
    const tobbek = e.fuggosegek.map((d, i) => ({ d, i })).filter((x) => x.d.tobb);
    // The last accepted state, from the initial tableau: the same as the
    // engine's (changed here only after the engine has accepted), and the
    // changes that led to it, to undo. Symbols are the program's ("0", row numbers).
    const t = [];
    for (let r = 1; r <= m; ++r) {
      const sor = [];
      for (let c = 1; c <= k; ++c) sor.push(String(e.kezdo[c * e.xmax + r]));
      t.push(sor);
    }
    const csereink = [];  // { j, regi, sorok }, or { sor: true } for a row added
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

    const elavultSzoveg = szel('p', 'gyak-elavult', 'gy_elavult');
    elavultSzoveg.setAttribute('role', 'status');
    const kilepGomb = gomb('gyak-kilep', 'gy_kilep');
    const megoldasGomb = gomb('gyak-megoldas', 'gy_megoldas');
    megoldasGomb.setAttribute('aria-pressed', 'false');
    const fejSav = el('div', 'sav gyak-fej');
    fejSav.append(kilepGomb, megoldasGomb);
    const jelolesek = el('div', 'jeloles-valto');
    jelolesek.setAttribute('role', 'radiogroup');
    jelolesek.dataset.szAria = 'gy_jeloles';
    jelolesek.append(szel('span', '', 'gy_jeloles'), ' ');
    // Drawn anew in another language: aj, bij with their indices set low.
    const jelolesFelirat = (kulcs) => {
      const s = el('span');
      sz(kulcs).split(/([ab])([ij]+)/).forEach((d, i, v) => {
        if (i % 3 === 2) return;
        if (i % 3 === 1) s.append(d, el('sub', '', v[i + 1]));
        else s.append(d);
      });
      return s;
    };
    const feliratok = [];
    for (const [ertek, kulcs] of [['program', 'gy_jeloles_program'], ['tankonyv', 'gy_jeloles_tankonyv']]) {
      const l = el('label');
      const r = el('input');
      r.type = 'radio';
      r.name = 'gyak-jeloles';
      r.value = ertek;
      r.checked = ertek === lepesek.jelolese();
      r.addEventListener('change', () => lepesek.jeloles_beallit(ertek));
      const f = jelolesFelirat(kulcs);
      feliratok.push([f, kulcs]);
      l.append(r, ' ', f);
      jelolesek.append(l);
    }
    const beirasSzoveg = szel('p', 'halvany kicsi gyak-beiras', vesszo ? 'gy_tankonyvi_vesszovel' : 'gy_tankonyvi_beiras');
    panel.append(elavultSzoveg, szel('p', 'halvany kicsi', 'gy_bevezeto'), fejSav, jelolesek, beirasSzoveg);
    if (tobbek.length) beirasSzoveg.before(szel('p', 'halvany kicsi', 'gy_bevezeto_tobb'));

    const $lepes = el('p', 'halvany kicsi gyak-allas');
    const doboz = el('div', 'gyak-doboz');
    const racs = el('table', 'lepestabla gyak-racs');
    racs.setAttribute('role', 'grid');
    racs.dataset.szAria = 'gy_racs';
    doboz.append(racs);
    // The dependencies beside the grid (above it on a phone): the student
    // reasons from them at every change.
    const fdDoboz = el('aside', 'gyak-fuggosegek');
    fdDoboz.append(szel('h3', '', 'gy_fuggosegek'));
    const fdLista = el('ol');
    e.fuggosegek.slice(0, FUGGOSEG_LISTA).forEach((d) => {
      fdLista.append(el('li', '', fdSzoveg(d)));
    });
    fdDoboz.append(fdLista);
    if (e.fuggosegek.length > FUGGOSEG_LISTA)
      fdDoboz.append(el('p', 'halvany kicsi', sz('gy_tobbi_fuggoseg', { n: e.fuggosegek.length - FUGGOSEG_LISTA })));
    const racsResz = el('div', 'gyak-racs-resz');
    racsResz.append($lepes, doboz);
    // The step that adds a row: a multivalued dependency and its two rows,
    // chosen by keyboard as well as by mouse.
    const sorSav = el('div', 'sav gyak-sor');
    const sorFd = el('select');
    sorFd.id = 'gyak-sor-fuggoseg';
    const sorSzam = (id) => {
      const be = el('input');
      be.type = 'number';
      be.min = '1';
      be.id = id;
      be.className = 'gyak-sorszam';
      return be;
    };
    const sor1 = sorSzam('gyak-sor-1'), sor2 = sorSzam('gyak-sor-2');
    const sorGomb = gomb('gyak-sor-hozza', 'gy_sor_gomb');
    if (tobbek.length) {
      for (const { d, i } of tobbek) {
        const o = el('option', '', fdSzoveg(d));
        o.value = String(i);
        sorFd.append(o);
      }
      const cimkevel = (kulcs, mezo) => {
        const l = el('label');
        l.append(szel('span', '', kulcs), ' ', mezo);
        return l;
      };
      sorSav.append(szel('strong', '', 'gy_sor_cim'), cimkevel('gy_sor_fuggoseg', sorFd),
                    cimkevel('gy_sor_elso', sor1), cimkevel('gy_sor_masodik', sor2), sorGomb);
    }
    const munkaResz = el('div', 'gyak-munka');
    munkaResz.append(fdDoboz, racsResz);
    const uzenet = el('div', 'gyak-uzenet');
    uzenet.setAttribute('role', 'status');
    const tippGomb = gomb('gyak-tipp', 'gy_tipp');
    const vissza = gomb('gyak-vissza', 'gy_vissza');
    const igen = gomb('gyak-igen', 'gy_igen');
    const nem = gomb('gyak-nem', 'gy_nem');
    const sav = el('div', 'sav');
    sav.append(tippGomb, vissza, igen, nem);
    // Under the grid and the dependencies, which stay side by side.
    panel.append(munkaResz, ...(tobbek.length ? [sorSav] : []), sav, uzenet);
    // On paper, the student's every tableau in turn (drawn when printed).
    const papir = el('div', 'csak-papiron gyak-papiron');
    papir.setAttribute('aria-hidden', 'true');
    munkaResz.after(papir);
    const papirra = () => { if (papir.isConnected) papirTablak(papir); };
    gyoker.addEventListener('beforeprint', papirra);
    gyoker.addEventListener('afterprint', () => papir.replaceChildren());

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
      const tr = el('tr', r >= m0 ? 'uj-sor' : '');
      const th = el('th', r >= m0 ? 'cimke uj-sor' : '', String(r + 1));
      if (r >= m0) th.title = sz('gy_uj_sor', { r: r + 1 });
      tr.append(th);
      const tdk = [];
      t[r].forEach((s, j) => {
        const td = el('td', 'gyak-cella ' + jeloles(r, j), mutatva(s, j));
        td.dataset.sor = r;
        td.dataset.oszlop = j;
        td.tabIndex = r === aktiv.r && j === aktiv.j ? 0 : -1;
        td.setAttribute('role', 'gridcell');
        td.setAttribute('aria-label', sz('gy_cella', { r: r + 1, nev: nevek[j], jel: mutatva(s, j) }));
        tr.append(td);
        tdk.push(td);
      });
      rajzolt.set(r, tdk);
      return tr;
    }
    // Every accepted state, from the initial tableau: the last one worked
    // back change by change (a change keeps the symbol it replaced, a row
    // added is the last row).
    function allapotok() {
      const v = [t.map((sor) => sor.slice())];
      for (let i = csereink.length - 1; i >= 0; --i) {
        const a = v[0].map((sor) => sor.slice());
        const cs = csereink[i];
        if (cs.sor) a.pop();
        else for (const r of cs.sorok) a[r][cs.j] = cs.regi;
        v.unshift(a);
      }
      return v;
    }
    // The printout's tableaus under their grid headings, up to PAPIR_CELLAK
    // cells (the last ones kept: the student's finished work), in the notation in use.
    function papirTablak(hova) {
      let v = allapotok().map((a, i) => [i, a]);
      let cellak = 0, kihagyva = 0;
      for (let i = v.length - 1; i >= 0; --i) {
        cellak += v[i][1].length * k;
        if (cellak > PAPIR_CELLAK && i < v.length - 1) {
          kihagyva = i + 1;
          break;
        }
      }
      v = v.slice(kihagyva);
      const resz = [];
      if (kihagyva) resz.push(el('p', 'halvany kicsi', sz('en_gy_papir_korlat', { n: kihagyva })));
      for (const [i, a] of v) {
        const h = el('h3', '', !i ? sz('gy_kezdeti') : sz(tobbek.length ? 'gy_lepes_utan' : 'gy_csere_utan', { n: i }));
        const tab = el('table', 'tabla kis');
        const fejsor = el('tr');
        fejsor.append(el('th', '', ''), ...nevek.map((n) => el('th', '', n)));
        const tb = el('tbody');
        a.forEach((sor, r) => {
          const tr = el('tr');
          tr.append(el('th', 'cimke', String(r + 1)), ...sor.map((s, j) => el('td', '', mutatva(s, j))));
          tb.append(tr);
        });
        const fe = el('thead');
        fe.append(fejsor);
        tab.append(fe, tb);
        const d = el('div', 'mind-lepes');
        d.append(h, tab);
        resz.push(d);
      }
      hova.replaceChildren(...resz);
    }
    function allas() {
      $lepes.textContent = !csereink.length ? sz('gy_kezdeti')
        : sz(tobbek.length ? 'gy_lepes_utan' : 'gy_csere_utan', { n: csereink.length });
    }
    // The cells drawn now brought up to the last state and the marks: only
    // what differs is touched, so that a change costs no new elements.
    function frissit() {
      for (const [r, tdk] of rajzolt) {
        tdk.forEach((td, j) => {
          if (szerkesztett && szerkesztett.td === td) return;
          const s = mutatva(t[r][j], j);
          const cimke = sz('gy_cella', { r: r + 1, nev: nevek[j], jel: s });
          if (td.textContent !== s) td.textContent = s;
          if (td.getAttribute('aria-label') !== cimke) td.setAttribute('aria-label', cimke);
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
      szerkeszto.setAttribute('aria-label', sz('gy_uj_jel', { r: r + 1, nev: nevek[j] }));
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

    // The message under the grid: the catalogue's kulcs filled with ertekek
    // (kept, to be said again in another language), in the class osztaly.
    let mondott = null;
    function mond(kulcs, ertekek, osztaly) {
      mondott = [kulcs, ertekek, osztaly];
      uzenet.className = 'gyak-uzenet ' + (osztaly || '');
      uzenet.textContent = sz(kulcs, ertekek);
    }
    // The engine's answer; null, with the message shown, when the engine failed.
    function olvas(b) {
      const s = valaszbol(b);
      if (s.startsWith('!')) {
        mond('gy_nem_ellenorizte', { ok: s.slice(1) }, 'rossz');
        return null;
      }
      return s;
    }
    // The bytes of a text in the exercise's encoding; null, with the message
    // shown, for a character the encoding cannot hold.
    function kodolva(s, hol) {
      const kod = kodlap.kodol(s, kodolas);
      if (!kod.hiba) return kod.bajtok;
      mond('gy_nem_kodolhato', { hol, k: kod.hiba.karakter, kod: kodlap.NEVEK[kodolas] }, 'rossz');
      return null;
    }

    // What the student typed in column j, as the program's symbol: in the
    // textbook's notation a<j> is "0" and b<i><j> (b<i>,<j> beyond 9 rows or
    // columns) row i's symbol; subscript digits read as digits; anything else
    // as it stands. { jel } or { hiba } (the catalogue's key and its values).
    const baj = (kulcs, ertekek) => ({ hiba: [kulcs, ertekek] });
    function beolvas(s, j) {
      if (jel.nulla !== 'a') return { jel: s };
      const x = s.replace(/[₀-₉]/g, (c) => String(ALSO.indexOf(c)));
      let mm = /^a(\d+)$/.exec(x);
      if (mm) return Number(mm[1]) === j + 1 ? { jel: '0' } : baj('gy_mas_oszlop', { jel: s, c: Number(mm[1]), nev: nevek[j], sajat: j + 1 });
      mm = /^b(\d+),(\d+)$/.exec(x) || (!vesszo && /^b(\d)(\d)$/.exec(x));
      if (!mm && /^b[\d,]+$/.test(x)) return baj(vesszo ? 'gy_vesszovel' : 'gy_nem_tankonyvi', { jel: s });
      if (!mm) return { jel: s };
      const [i, c] = [Number(mm[1]), Number(mm[2])];
      if (c !== j + 1) return baj('gy_mas_oszlop', { jel: s, c, nev: nevek[j], sajat: j + 1 });
      if (i < 1 || i > m0) return baj('gy_nincs_sor', { jel: s, i });
      return { jel: String(i) };
    }

    async function valtoztat(r, j, beirt) {
      const regi = t[r][j];
      const b0 = beolvas(beirt, j);
      if (b0.hiba) {
        jelolt = new Map([[`${r}:${j}`, 'gyak-rossz']]);
        frissit();
        return mond(...b0.hiba, 'rossz');
      }
      const uj = b0.jel;
      if (uj === regi || beirt === '') return frissit();
      const b = kodolva(uj, sz('gy_cella', { r: r + 1, nev: nevek[j], jel: beirt }));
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
        mond('gy_helyes', { nev: nevek[j], regi: mutatva(regi, j), uj: mutatva(uj, j) }, 'jo');
      } else if (ok === '~') {
        jelolt = new Map([[`${r}:${j}`, 'gyak-atnevez']]);
        frissit();
        mond('gy_atnevezes', { nev: nevek[j], regi: mutatva(regi, j), uj: beirt }, 'atnevez');
      } else {
        jelolt = new Map([[`${r}:${j}`, 'gyak-rossz']]);
        frissit();
        mond('gy_hibas', { ok }, 'rossz');
      }
    }

    tippGomb.addEventListener('click', () => egymasutan(async () => {
      const v = olvas(await kuld('tipp', []));
      if (v === null) return;
      if (v === '') return mond('gy_nincs_tipp', {}, 'jo');
      const [fuggoseg, s1, s2, oszlop, j, fd] = v.split('\n');
      const [r1, r2, jj] = [Number(s1) - 1, Number(s2) - 1, Number(j)];
      if (jj < 0) return sorTipp(fuggoseg, r1, r2, e.fuggosegek[Number(fd)], fd);
      // The two cells to equate outlined; the left side's cells of their rows shaded.
      jelolt = new Map();
      for (const c of e.fuggosegek[Number(fd)].bal) for (const r of [r1, r2]) jelolt.set(`${r}:${c - 1}`, 'gyak-tipp-bal');
      jelolt.set(`${r1}:${jj}`, 'gyak-tipp');
      jelolt.set(`${r2}:${jj}`, 'gyak-tipp');
      mutasd(r1);
      rajzol(false);
      frissit();
      mond('gy_tippje', { fd: fuggoseg, s1, s2, n: oszlop, a: mutatva(t[r1][jj], jj), b: mutatva(t[r2][jj], jj) }, 'tipp');
    }));
    // The hint of a row to add: the left side's cells of both rows shaded,
    // the cells each gives outlined, and the bar filled in for it.
    function sorTipp(fuggoseg, r1, r2, d, fd) {
      const xy = new Set([...d.bal, ...d.jobb]);
      jelolt = new Map();
      for (let c = 1; c <= k; ++c) {
        if (d.bal.includes(c)) for (const r of [r1, r2]) jelolt.set(`${r}:${c - 1}`, 'gyak-tipp-bal');
        else jelolt.set(`${xy.has(c) ? r1 : r2}:${c - 1}`, 'gyak-tipp');
      }
      sorFd.value = fd;
      sor1.value = String(r1 + 1);
      sor2.value = String(r2 + 1);
      mutasd(r1);
      rajzol(false);
      frissit();
      mond('gy_tippje_sor', { fd: fuggoseg, s1: r1 + 1, s2: r2 + 1, xy: nevsor([...xy].sort((a, b) => a - b)) }, 'tipp');
    }

    // Adds the row the bar names, when the engine finds it justified.
    async function sorHozzaad() {
      const fd = Number(sorFd.value);
      const [r1, r2] = [sor1, sor2].map((b) => Number(b.value) - 1);
      if (![r1, r2].every((r) => Number.isInteger(r) && r >= 0 && r < m)) return mond('gy_sor_ures', { m }, 'rossz');
      const ok = olvas(await kuld('sor', [fd, r1, r2]));
      if (ok === null) return;
      const d = e.fuggosegek[fd];
      if (ok !== '') {
        jelolt = new Map();
        frissit();
        return mond('gy_sor_hibas', { ok }, 'rossz');
      }
      const xy = new Set([...d.bal, ...d.jobb]);
      t.push(t[r1].map((s, j) => (xy.has(j + 1) ? s : t[r2][j])));
      m = t.length;
      csereink.push({ sor: true });
      itelet = null;
      jelolt = new Map(t[m - 1].map((_, j) => [`${m - 1}:${j}`, 'gyak-jo']));
      mutasd(m - 1);
      rajzol();
      mond('gy_sor_helyes', { fd: fdSzoveg(d), n: m, s1: r1 + 1, s2: r2 + 1 }, 'jo');
    }
    sorGomb.addEventListener('click', () => egymasutan(sorHozzaad));
    for (const b of [sor1, sor2])
      b.addEventListener('keydown', (ev) => {
        if (ev.key !== 'Enter') return;
        ev.preventDefault();
        egymasutan(sorHozzaad);
      });

    vissza.addEventListener('click', () => egymasutan(async () => {
      if (csereink.length === 0) return mond('gy_kezdeti_nincs_vissza');
      if (olvas(await kuld('vissza', [])) === null) return;
      if (csereink[csereink.length - 1].sor) {
        csereink.pop();
        t.pop();
        m = t.length;
        if (aktiv.r >= m) aktiv = { r: m - 1, j: aktiv.j };
        itelet = null;
        jelolt = new Map();
        rajzol();
        return mond('gy_visszavonva_sor');
      }
      const { j, regi, sorok } = csereink.pop();
      for (const i of sorok) t[i][j] = regi;
      itelet = null;
      jelolt = new Map();
      frissit();
      mond('gy_visszavonva');
    }));

    // --- the answer: the verdict, every accepted state and the analysis form ---

    const urlap = el('form', 'gyak-urlap');
    urlap.id = 'gyak-urlap';
    const [x, y, z] = PELDA_NEVEK.filter((n) => !nevek.includes(n)).concat(['N1', 'N2', 'N3']);
    const pelda = (minta) => (minta === null ? null : minta.replace(/\{(\{?)(\w)\}(\}?)/g, (_, n, v, z_) =>
      (n ? '{' : '') + { x, y, z }[v] + (z_ ? '}' : '')));
    // kulcs, the label's key and its values, the example (null: the catalogue's own).
    const mezok = MEZOK.map(([kulcs, cimke, minta]) => [kulcs, [cimke, {}], pelda(minta)]);
    for (let i = 1; i <= m0; ++i) mezok.push([`RESZSEMA ${i}`, ['gy_reszsema', { i }], null]);
    const mezoSzovegek = [];  // [label, input, its label's key and values, example] to draw again
    const bemenetek = {}, okok = {};
    // The sub-schemas' fields in a box of their own: an exercise may have thousands.
    const reszsemak = el('div', 'gyak-reszsemak');
    for (const [kulcs, cimke, minta] of mezok) {
      const sor = el('div', 'gyak-mezo');
      const be = kulcs === 'NEM KOVETKEZIK' ? el('textarea') : el('input');
      be.id = 'gyak-' + kulcs.toLowerCase().replace(/ /g, '-');
      be.name = kulcs;
      be.spellcheck = false;
      const l = el('label');
      mezoSzovegek.push([l, be, cimke, minta, kulcs]);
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
    // The labels and examples in the page's language.
    function mezoFeliratok() {
      for (const [l, be, [kulcs, ertekek], minta, nev] of mezoSzovegek) {
        l.textContent = sz(kulcs, ertekek);
        be.placeholder = minta !== null ? sz('gy_peldaul', { minta })
          : sz(nev === 'FUGGOSEGORZES' ? 'gy_orzes_minta' : tobbek.length ? 'gy_reszsema_minta_tobb' : 'gy_reszsema_minta');
      }
    }
    mezoFeliratok();
    const ellenoriz = szel('button', 'fo', 'gy_elemzes_gomb');
    ellenoriz.type = 'submit';
    const letoltGomb = gomb('gyak-letolt', 'gy_letolt');
    const pont = el('span', 'gyak-pont');
    const s2 = el('div', 'sav');
    s2.append(ellenoriz, letoltGomb, pont);
    urlap.append(s2);
    panel.append(szel('h3', '', 'gy_elemzes'), urlap);

    // The answer file's bytes, in the exercise's encoding: the verdict, the
    // engine's accepted states, the form's lines. Null when it cannot be written.
    async function valasz() {
      let vege = '';
      for (const [kulcs] of mezok) {
        const v = bemenetek[kulcs].value.trim();
        if (v === '') continue;
        if (kulcs === 'NEM KOVETKEZIK') {
          for (const d of v.split('\n')) if (d.trim()) vege += fajlszo(kulcs) + d.trim() + '\n';
        } else {
          vege += fajlszo(kulcs) + ': ' + v.replace(/\s*\n\s*/g, ' ') + '\n';
        }
      }
      const eleje = itelet === null ? '' : T.fajlszo(itelet ? 'igen' : 'nem') + '\n\n';
      const v = kodolva(vege, sz('gy_elemzes'));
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

    // The grading by the fact's console keyword: { allapot: 0 missing, 1
    // right, 2 wrong, ok: the engine's reason }, and pontszam "k/n".
    async function ertekel() {
      const b = await valasz();
      if (b === null) return null;
      const v = olvas(await kuld('ertekel', [b, sz('fajl_valasz')]));
      if (v === null) return null;
      if (v.startsWith('!')) {
        mond('gy_valasz_nem_olvashato', { ok: v.slice(1) }, 'rossz');
        return null;
      }
      const sorok = v.split('\n');
      const tenyek = { pontszam: sorok.pop() };
      for (const sor of sorok) {
        const [nev, allapot, ok] = sor.split('\t');
        tenyek[nev] = { allapot: Number(allapot), ok };
      }
      return tenyek;
    }

    let urlapMind = null;  // the form's last grading (its mind), to draw again in another language
    async function dont(ertek) {
      itelet = ertek;
      const s = await ertekel();
      if (!s) return;
      const l = s.LEPESEK;
      const lepesek = l.allapot === 1 ? sz('gy_lepesek_jok') : l.allapot === 2 ? l.ok : sz('gy_lepesek_hianyoznak');
      const jo = s.ITELET.allapot === 1;
      mond(jo ? 'gy_itelet_helyes' : 'gy_itelet_hibas', { ok: s.ITELET.ok, lepesek },
           jo && l.allapot === 1 ? 'jo' : 'rossz');
    }
    igen.addEventListener('click', () => egymasutan(() => dont(true)));
    nem.addEventListener('click', () => egymasutan(() => dont(false)));

    // mind: every field's reason (the button); else only those of filled fields.
    // The form's own score counts its fields; the whole answer's (the verdict
    // and the steps too, as the console grades the download) beside it.
    async function urlapErtekel(mind) {
      const s = await ertekel();
      if (!s) return;
      urlapMind = mind;
      const tenyek = new Set();
      for (const [kulcs] of mezok) {
        const o = okok[kulcs];
        const tk = kulcs === 'NEM KOVETKEZIK' ? 'FUGGOSEGORZES' : kulcs;
        tenyek.add(tk);
        if (!mind && bemenetek[kulcs].value.trim() === '') {
          o.textContent = '';
          continue;
        }
        const v = s[tk] || { allapot: 0, ok: '' };
        o.className = 'gyak-ok ' + ['', 'jo', 'rossz'][v.allapot];
        o.textContent = kulcs === 'NEM KOVETKEZIK' ? ''
          : [sz('gy_nincs_megadva'), sz('gy_helyes_mezo'), sz('gy_hibas_mezo', { ok: v.ok })][v.allapot];
      }
      const helyes = [...tenyek].filter((tk) => s[tk] && s[tk].allapot === 1).length;
      pont.dataset.pontszam = s.pontszam;
      pont.textContent = sz('gy_pont', { k: helyes, n: tenyek.size, ossz: s.pontszam });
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
      a.download = sz('fajl_valasz');
      a.click();
      setTimeout(() => URL.revokeObjectURL(a.href), 1000);
    }));

    // --- leaving and coming back ---

    let megoldasLathato = false;
    function megoldasra(mutat) {
      megoldasLathato = mutat;
      megoldasGomb.dataset.sz = mutat ? 'gy_elrejt' : 'gy_megoldas';
      megoldasGomb.textContent = sz(megoldasGomb.dataset.sz);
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
      const v = valaszbol(await kuld('feladat', [bajtok]));
      if (v) mond('gy_nem_olvashato', { ok: v.slice(1) }, 'rossz');
    });

    // Another language: the panel's texts drawn in it, and the last grading
    // asked for again in its words (a change's reason stays as it was said).
    T.figyel(() => {
      if (!panel.isConnected || panel.dataset.azon !== azon) return;
      T.alkalmaz(panel);
      for (const f of feliratok) {
        const uj = jelolesFelirat(f[1]);
        f[0].replaceWith(uj);
        f[0] = uj;
      }
      mezoFeliratok();
      frissit();
      if (urlapMind !== null) egymasutan(() => urlapErtekel(urlapMind));
      if (mondott && mondott[0].startsWith('gy_itelet_') && itelet !== null) egymasutan(() => dont(itelet));
      else if (mondott) mond(...mondott);
    });

    const vezerlo = {
      bajtok,
      // What a new exercise would throw away, in words; '' for nothing.
      munka() {
        const kitoltott = Object.values(bemenetek).filter((b) => b.value.trim() !== '').length;
        return [csereink.length ? sz('gy_munka_cserek', { n: csereink.length }) : '',
                kitoltott ? sz('gy_munka_mezok', { n: kitoltott }) : '',
                itelet !== null ? sz('gy_munka_itelet') : ''].filter(Boolean).join(', ');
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
