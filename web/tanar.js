// The teacher's panel: exercises made to order by the engine (as `veszt
// --feladat` makes them), their facts and key, the links of a class's
// variants, and the Moodle file. Every exercise and fact comes from the C++
// engine in a worker of the panel's own; this file only asks and shows.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const { kodol } = self.VesztKodolas;
  const NF = ['', '1NF', '2NF', '3NF', 'BCNF', '4NF'];

  // The page's texts (szovegek.js), in its language.
  const T = self.VesztSzovegek;
  const sz = T.sz;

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
      if (v) v({ hiba: ev.message || sz('leallt') });
    };
    return w;
  }

  // The engine's answers for a list of option sets, in one message.
  function keszit(lista) {
    if (varakozo) return Promise.resolve({ hiba: sz('t_elozo_fut') });
    if (!munkas) munkas = ujMunkas();
    return new Promise((vege) => {
      varakozo = vege;
      munkas.postMessage({ feladatok: lista, nyelv: T.motorNyelv() });
    });
  }

  // The panel's fields as the command line's long options: only what is set.
  function opciok() {
    const o = {};
    const szam = (id, nev) => { const v = $(id).value.trim(); if (v !== '') o[nev] = v; };
    szam('t-attributumok', '--attributumok');
    szam('t-reszsemak', '--reszsemak');
    szam('t-fuggosegek', '--fuggosegek');
    szam('t-tobbertekuek', '--tobbertekuek');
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

  // Why an address would not work in a link given to others, or ''.
  function cimHiba(cim) {
    if (cim === '') return sz('t_cim_ures');
    if (cim.includes('#')) return sz('t_cim_kettoskereszt');
    if (/[\s"<>\u0000-\u001f\u007f]/.test(cim)) return sz('t_cim_karakter');
    if (/[{}]/.test(cim)) return sz('t_cim_kapcsos');
    // A host after the slashes: https:///x is no address of a page.
    if (!/^https?:\/\/[^/?]/i.test(cim)) return sz('t_cim_nem_http');
    return '';
  }

  // The page's address for links, or null with the reason shown at the field.
  function alapcim() {
    const cim = $('t-oldal').value.trim();
    const h = cimHiba(cim);
    $('t-oldal').setAttribute('aria-invalid', String(h !== ''));
    if (h === '') {
      cimAllapot();
      return cim;
    }
    $('t-oldal-allapot').textContent = h;
    $('t-oldal-allapot').className = 'kicsi hiba-szoveg';
    return null;
  }

  // The field's note: the page's own address over http(s), required from disk.
  const helyi = !/^https?:$/.test(location.protocol);
  function cimAllapot() {
    $('t-oldal-allapot').textContent = helyi ? sz('t_cim_kell') : sz('t_cim_sajat');
    $('t-oldal-allapot').className = 'kicsi ' + (helyi && $('t-oldal').value.trim() === '' ? 'figyel-szoveg' : 'halvany');
  }
  if (!helyi) $('t-oldal').value = location.href.split('#')[0];
  $('t-oldal').required = helyi;
  cimAllapot();
  $('t-oldal').addEventListener('input', () => {
    $('t-oldal').removeAttribute('aria-invalid');
    cimAllapot();
    if (utolso) mutatLink();
  });

  const esc = (s) => s.replace(/[&<>]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;' })[c]);

  function allapot(szoveg, hibas) {
    $('t-allapot').textContent = szoveg;
    $('t-allapot').className = hibas ? 'hiba-szoveg' : 'halvany';
  }

  function tenyek(t) {
    const igen = (b) => sz(b ? 't_igen' : 't_nem');
    let s = `<li>${sz('t_vesztesegmentes_html', { igen: igen(t.vesztesegmentes), n: t.lepesek })}</li>`;
    s += `<li>${sz('t_orzo_html', { igen: igen(t.orzo) })}</li>`;
    s += `<li>${sz('t_kulcsok_html', { n: t.kulcsok })}</li>`;
    s += `<li>${sz('t_normalformak_html', { nf: t.normalformak.map((n) => NF[n]).join(', '), legalacsonyabb: NF[t.legalacsonyabb] })}</li>`;
    return s;
  }

  // The last exercise's link, when the address is one that works.
  function mutatLink() {
    const cim = cimHiba($('t-oldal').value.trim()) === '' ? $('t-oldal').value.trim() : null;
    $('t-link').value = cim ? cim + '#be=' + kodol(utolso.szoveg) + T.toldalek() : '';
    $('t-link').placeholder = cim ? '' : sz('t_link_nincs');
  }

  async function egyFeladat() {
    const o = opciok();
    const mag = $('t-mag').value.trim();
    if (mag !== '') o['--mag'] = mag;
    allapot(sz('t_keres'));
    $('t-keszit').disabled = true;
    const v = await keszit([o]);
    $('t-keszit').disabled = false;
    const e = Array.isArray(v) ? v[0] : v;
    if (!e || e.hiba || e.kod !== 0) {
      utolso = null;
      $('t-eredmeny').hidden = true;
      allapot(e ? (e.hiba || e.uzenet.trim()) : sz('t_nincs_valasz'), true);
      return;
    }
    utolso = e;
    allapot(parancs(o));
    $('t-feladat').textContent = new TextDecoder().decode(e.szoveg);
    $('t-tenyek').innerHTML = tenyek(e.tenyek);
    mutatLink();
    $('t-eredmeny').hidden = false;
  }

  // The next seed's exercise with the same settings.
  function kovetkezo() {
    const mag = $('t-mag').value.trim();
    $('t-mag').value = String((/^\d+$/.test(mag) ? BigInt(mag) : 1n) + 1n);
    egyFeladat();
  }

  // One line per identifier: the identifier, a tab and the link of its variant.
  async function osztaly() {
    const azonositok = $('t-hallgatok').value.split('\n').map((s) => s.trim()).filter((s) => s !== '');
    if (azonositok.length === 0) {
      allapot(sz('t_egy_azonosito'), true);
      return;
    }
    const cim = alapcim();
    if (cim === null) {
      $('t-oldal').focus();
      return;
    }
    allapot(sz('t_keszul', { n: azonositok.length }));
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
    $('t-linkek').value = azonositok.map((a, i) => `${a}\t${cim}#be=${kodol(eredmenyek[i].szoveg)}${T.toldalek()}`).join('\n') + '\n';
    $('t-linkek-sav').hidden = false;
    // The seed is the identifier's without blanks around it and with capitals,
    // as the console's --hallgato: two lines that differ only so share a variant.
    const elso = new Map(), parok = [];
    for (const a of azonositok) {
      const k = a.replace(/[a-z]/g, (c) => c.toUpperCase());
      if (elso.has(k) && elso.get(k) !== a) parok.push(sz('t_par', { a: elso.get(k), b: a }));
      else if (!elso.has(k)) elso.set(k, a);
    }
    allapot(sz('t_osztaly_kesz', { n: azonositok.length, parancs: parancs(alap) }) +
            (parok.length ? sz('t_ugyanaz', { parok: parok.join(', ') }) : ''));
  }

  const letolt = (bajtok, nev, tipus) => self.VesztOldal.letolt(bajtok, nev, tipus);

  async function moodle() {
    const o = opciok();
    const mag = $('t-mag').value.trim();
    if (mag !== '') o['--mag'] = mag;
    o['--moodle'] = $('t-valtozatok').value.trim() || '20';
    if ($('t-link-nelkul').checked) {
      o['--oldal'] = '';
    } else {
      const cim = alapcim();
      if (cim === null) {
        allapot(sz('t_moodle_cim'), true);
        $('t-oldal').focus();
        return;
      }
      o['--oldal'] = cim;
    }
    allapot(sz('t_moodle_keszul', { n: o['--moodle'] }));
    const v = await keszit([o]);
    const e = Array.isArray(v) ? v[0] : v;
    if (!e || e.hiba || e.kod !== 0) {
      allapot(e ? (e.hiba || e.uzenet.trim()) : sz('t_nincs_valasz'), true);
      return;
    }
    letolt(e.szoveg, sz('fajl_moodle'), 'application/xml');
    allapot(sz('t_moodle_kesz', { parancs: parancs(o) }));
  }

  async function masol(szoveg) {
    try {
      await navigator.clipboard.writeText(szoveg);
      allapot(sz('masolva'));
    } catch (_) {
      allapot(sz('nincs_vagolap'), true);
    }
  }

  // The panel alone on paper: the teacher prints it on purpose (the page's
  // own printout leaves it out). A text field prints only what it shows: the
  // class's links go on paper whole.
  function nyomtat() {
    $('t-linkek-papiron').textContent = $('t-linkek-sav').hidden ? '' : $('t-linkek').value;
    document.body.classList.add('tanar-nyomtat');
    const vege = () => {
      document.body.classList.remove('tanar-nyomtat');
      window.removeEventListener('afterprint', vege);
    };
    window.addEventListener('afterprint', vege);
    window.print();
  }

  $('t-keszit').addEventListener('click', egyFeladat);
  $('t-betolt').addEventListener('click', () => {
    if (utolso) self.VesztOldal.betolt(utolso.szoveg, sz('fajl_feladat'));  // which runs it
  });
  $('t-kovetkezo').addEventListener('click', kovetkezo);
  $('t-nyomtat').addEventListener('click', nyomtat);
  $('t-megoldas').addEventListener('click', () => {
    if (utolso) letolt(new TextEncoder().encode(utolso.megoldas), sz('fajl_megoldas'), 'text/plain');
  });
  $('t-linkek-gomb').addEventListener('click', osztaly);
  $('t-linkek-masol').addEventListener('click', () => masol($('t-linkek').value));
  $('t-moodle').addEventListener('click', moodle);
  // Another language: what the panel shows is drawn in it (the exercise's
  // bytes are the same in both).
  T.figyel(() => {
    cimAllapot();
    if (utolso) {
      $('t-tenyek').innerHTML = tenyek(utolso.tenyek);
      mutatLink();
    }
  });
  // The engine is loaded only when the teacher opens the panel.
  $('tanar-resz').addEventListener('toggle', () => {
    if ($('tanar-resz').open && !munkas) munkas = ujMunkas();
  });
})();
