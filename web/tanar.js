// The teacher's panel: exercises made to order by the engine (as `veszt
// --feladat` makes them), their facts and key, the links of a class's
// variants, and the Moodle file. Every exercise and fact comes from the C++
// engine in a worker of the panel's own; this file only asks and shows.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const { kodol } = self.VesztKodolas;
  const NF = ['', '1NF', '2NF', '3NF', 'BCNF'];

  let munkas = null;
  let varakozo = null;  // the resolve of the request in flight
  let utolso = null;    // the last exercise made

  function ujMunkas() {
    const url = URL.createObjectURL(new Blob([self.VESZT_MUNKAS], { type: 'text/javascript' }));
    const w = new Worker(url);
    URL.revokeObjectURL(url);
    w.onmessage = (ev) => {
      const v = varakozo;
      varakozo = null;
      if (v) v(ev.data.tipus === 'feladatok' ? ev.data.eredmenyek : { hiba: ev.data.uzenet });
    };
    w.onerror = (ev) => {
      ev.preventDefault();
      munkas = null;
      const v = varakozo;
      varakozo = null;
      if (v) v({ hiba: ev.message || 'a számítás váratlanul leállt' });
    };
    return w;
  }

  // The engine's answers for a list of option sets, in one message.
  function keszit(lista) {
    if (varakozo) return Promise.resolve({ hiba: 'Az előző kérés még fut; várja meg.' });
    if (!munkas) munkas = ujMunkas();
    return new Promise((vege) => {
      varakozo = vege;
      munkas.postMessage({ feladatok: lista });
    });
  }

  // The panel's fields as the command line's long options: only what is set.
  function opciok() {
    const o = {};
    const szam = (id, nev) => { const v = $(id).value.trim(); if (v !== '') o[nev] = v; };
    szam('t-attributumok', '--attributumok');
    szam('t-reszsemak', '--reszsemak');
    szam('t-fuggosegek', '--fuggosegek');
    szam('t-lepesek', '--lepesek');
    szam('t-kulcsok', '--kulcsok');
    const v = $('t-vesztesegmentes').value;
    if (v) o[v] = '';
    const f = $('t-orzo').value;
    if (f) o[f] = '';
    if ($('t-normalforma').value) o['--normalforma'] = $('t-normalforma').value;
    o['--nevek'] = $('t-nevek').value;
    return o;
  }

  // The command that makes the same exercise at the console.
  function parancs(o) {
    return 'veszt --feladat ' + Object.entries(o).map(([n, e]) => (e === '' ? n : `${n} ${e}`)).join(' ');
  }

  function alapcim() {
    return $('t-oldal').value.trim() || location.href.split('#')[0];
  }

  const esc = (s) => s.replace(/[&<>]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;' })[c]);

  function allapot(szoveg, hibas) {
    $('t-allapot').textContent = szoveg;
    $('t-allapot').className = hibas ? 'hiba-szoveg' : 'halvany';
  }

  function tenyek(t) {
    const igen = (b) => (b ? 'igen' : 'nem');
    let s = `<li>Veszteségmentes: <b>${igen(t.vesztesegmentes)}</b> (${t.lepesek} lépés változtatta a táblázatot)</li>`;
    s += `<li>Függőségőrző: <b>${igen(t.orzo)}</b></li>`;
    s += `<li>Kulcsok száma: <b>${t.kulcsok}</b></li>`;
    s += `<li>Résztsémák normálformája: <b>${t.normalformak.map((n) => NF[n]).join(', ')}</b>` +
         ` (a legalacsonyabb: ${NF[t.legalacsonyabb]})</li>`;
    return s;
  }

  async function egyFeladat() {
    const o = opciok();
    const mag = $('t-mag').value.trim();
    if (mag !== '') o['--mag'] = mag;
    allapot('Keres…');
    $('t-keszit').disabled = true;
    const v = await keszit([o]);
    $('t-keszit').disabled = false;
    const e = Array.isArray(v) ? v[0] : v;
    if (!e || e.hiba || e.kod !== 0) {
      utolso = null;
      $('t-eredmeny').hidden = true;
      allapot(e ? (e.hiba || e.uzenet.trim()) : 'nincs válasz', true);
      return;
    }
    utolso = e;
    allapot(parancs(o));
    $('t-feladat').textContent = new TextDecoder().decode(e.szoveg);
    $('t-tenyek').innerHTML = tenyek(e.tenyek);
    $('t-link').value = alapcim() + '#be=' + kodol(e.szoveg);
    $('t-eredmeny').hidden = false;
  }

  // One line per identifier: the identifier, a tab and the link of its variant.
  async function osztaly() {
    const azonositok = $('t-hallgatok').value.split('\n').map((s) => s.trim()).filter((s) => s !== '');
    if (azonositok.length === 0) {
      allapot('Írjon be legalább egy azonosítót (soronként egyet).', true);
      return;
    }
    allapot(`${azonositok.length} változat készül…`);
    $('t-linkek-gomb').disabled = true;
    const alap = opciok();
    const eredmenyek = await keszit(azonositok.map((a) => ({ ...alap, '--hallgato': a })));
    $('t-linkek-gomb').disabled = false;
    if (!Array.isArray(eredmenyek)) {
      allapot(eredmenyek.hiba, true);
      return;
    }
    const rossz = eredmenyek.findIndex((e) => e.kod !== 0);
    if (rossz >= 0) {
      allapot(`${azonositok[rossz]}: ${eredmenyek[rossz].uzenet.trim()}`, true);
      return;
    }
    const cim = alapcim();
    $('t-linkek').value = azonositok.map((a, i) => `${a}\t${cim}#be=${kodol(eredmenyek[i].szoveg)}`).join('\n') + '\n';
    $('t-linkek-sav').hidden = false;
    allapot(`${azonositok.length} hallgató, mindegyiknek saját változat (${parancs(alap)} --hallgato AZONOSITO).`);
  }

  const letolt = (bajtok, nev, tipus) => self.VesztOldal.letolt(bajtok, nev, tipus);

  async function moodle() {
    const o = opciok();
    const mag = $('t-mag').value.trim();
    if (mag !== '') o['--mag'] = mag;
    o['--moodle'] = $('t-valtozatok').value.trim() || '20';
    o['--oldal'] = alapcim();
    allapot(`${o['--moodle']} változat készül a Moodle-fájlba…`);
    const v = await keszit([o]);
    const e = Array.isArray(v) ? v[0] : v;
    if (!e || e.hiba || e.kod !== 0) {
      allapot(e ? (e.hiba || e.uzenet.trim()) : 'nincs válasz', true);
      return;
    }
    letolt(e.szoveg, 'veszt-feladatok.xml', 'application/xml');
    allapot(`Letöltve: veszt-feladatok.xml (${parancs(o)}).`);
  }

  async function masol(szoveg) {
    try {
      await navigator.clipboard.writeText(szoveg);
      allapot('Vágólapra másolva.');
    } catch (_) {
      allapot('A vágólap nem érhető el; jelölje ki és másolja kézzel.', true);
    }
  }

  $('t-keszit').addEventListener('click', egyFeladat);
  $('t-betolt').addEventListener('click', () => {
    if (utolso) {
      self.VesztOldal.betolt(utolso.szoveg, 'feladat.txt');
      self.VesztOldal.futtat();
    }
  });
  $('t-megoldas').addEventListener('click', () => {
    if (utolso) letolt(new TextEncoder().encode(utolso.megoldas), 'megoldas.txt', 'text/plain');
  });
  $('t-linkek-gomb').addEventListener('click', osztaly);
  $('t-linkek-masol').addEventListener('click', () => masol($('t-linkek').value));
  $('t-moodle').addEventListener('click', moodle);
  // The engine is loaded only when the teacher opens the panel.
  $('tanar-resz').addEventListener('toggle', () => {
    if ($('tanar-resz').open && !munkas) munkas = ujMunkas();
  });
})();
