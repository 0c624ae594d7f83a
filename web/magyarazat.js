// The explanations' panels: why the decomposition is lossy (the counterexample
// as tables), why each lost dependency is lost (two legal rows whose join
// breaks it), why each key is a key (its closure as a chain), why each
// sub-schema misses its normal form. The engine words them in the fixed layout
// of --magyarazat; this file only reads that layout and draws it, and makes
// each fact in the analysis open the panel that explains it.
(function (gyoker) {
  'use strict';

  // A table holds at most this many rows, the counterexample at most this
  // many projections: the text itself has them all (the transcript download).
  const SOROK = 40, VETULETEK = 24;
  // At most this many panels of each kind: a tall decomposition may have
  // thousands of sub-schemas that miss a form, and the page stays light.
  const PANELEK = 50;
  const ERTEKSOR = /^(a|b\d+)(, (a|b\d+))*$/;
  // The page's texts (szovegek.js); under node, where no page is, their keys.
  const sz = (k, v) => (gyoker.VesztSzovegek ? gyoker.VesztSzovegek.sz(k, v) : k);

  const kivetel = (t) => t.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  // A catalogue line as a pattern for a whole line: each placeholder any text
  // (a repeated one the same text), "{az x}" its article too, "{n?a|b}" either
  // word, "{{" and "}}" a brace. egesz false: the line may have text before it.
  function mintaja(sablon, egesz = true) {
    let s = '';
    const nevek = new Set();
    for (let i = 0; i < sablon.length;) {
      const c = sablon[i];
      if ((c === '{' || c === '}') && sablon[i + 1] === c) {
        s += kivetel(c);
        i += 2;
        continue;
      }
      const vege = c === '{' ? sablon.indexOf('}', i) : -1;
      if (vege < 0) {
        s += kivetel(c);
        ++i;
        continue;
      }
      let nev = sablon.slice(i + 1, vege);
      i = vege + 1;
      const k = nev.indexOf('?');
      if (k >= 0) {
        s += `(?:${nev.slice(k + 1).split('|').map(kivetel).join('|')})`;
        continue;
      }
      if (/^[Aa]z /.test(nev)) {
        s += `(?:${nev[0]}z?|${nev[0]}\\(z\\)) `;
        nev = nev.slice(3);
      }
      s += nevek.has(nev) ? `\\k<${nev}>` : `(?<${nev}>.*?)`;
      nevek.add(nev);
    }
    return new RegExp(`${egesz ? '^' : ''}${s}$`);
  }

  // The layout of --magyarazat, read back: see the README. fejek: the
  // catalogue's lines it is worded by, in the text's language, by key.
  function bont(szoveg, fejek = {}) {
    const mintak = new Map();
    // The line's placeholders when it is the catalogue line kulcs indented by behuz, or null.
    const illik = (kulcs, sor, behuz = '', egesz = true) => {
      if (fejek[kulcs] === undefined || sor === undefined) return null;
      const id = `${kulcs}|${behuz}|${egesz}`;
      if (!mintak.has(id)) mintak.set(id, mintaja(behuz + fejek[kulcs].replace(/\n$/, ''), egesz));
      const m = mintak.get(id).exec(sor);
      return m ? m.groups || {} : null;
    };
    const sorok = szoveg.split('\n');
    let i = 0;
    const e = { ellenpelda: null, elveszok: [], kulcsok: [], kulcsMegjegyzes: '', normalformak: [] };
    const blokk = (behuz) => {
      const nevek = sorok[i++].slice(behuz.length).split(', ');
      const s = [];
      while (i < sorok.length && sorok[i].startsWith(behuz) && ERTEKSOR.test(sorok[i].slice(behuz.length)))
        s.push(sorok[i++].slice(behuz.length).split(', '));
      return { nevek, sorok: s };
    };
    // A projection, and how many of its rows the program left out of the text.
    const vetulet = (behuz) => {
      const v = blokk(behuz);
      const tobb = illik('magy_meg_sor', sorok[i]);
      v.tobb = tobb ? Number(tobb.n) : 0;
      if (tobb) ++i;
      return v;
    };
    // The line that counts the projections the program left out, or ''.
    const elmaradt = () => (illik('magy_elmaradt_vetuletek', sorok[i]) ? sorok[i++].trim() : '');
    if (illik('ellenpelda_fejlec', sorok[i])) {
      ++i;
      const peldany = blokk('  ');
      const vetuletek = [];
      while (illik('magy_vetulet', sorok[i])) {
        ++i;
        vetuletek.push(vetulet('  '));
      }
      const elmaradtak = elmaradt();
      ++i;  // AZ ILLESZTES UJ SORAI:
      const uj = blokk('  ');
      const megjegyzes = (sorok[i] || '').startsWith('  ') ? sorok[i++].trim() : '';
      e.ellenpelda = { peldany, vetuletek, elmaradtak, uj, megjegyzes };
    }
    for (let ev; (ev = illik('magy_elveszo', sorok[i])) !== null;) {
      ++i;
      const fuggoseg = ev.fuggoseg;
      const novekedes = sorok[i++].trim();
      const z = (illik('magy_lezaras_hianyzik', novekedes, '', false) || {}).z || '';
      ++i;  // the line that names the two rows
      const ketsor = blokk('    ');
      const vetuletek = [];
      while (illik('magy_vetulet', sorok[i], '  ')) {
        ++i;
        vetuletek.push(vetulet('    '));
      }
      const elmaradtak = elmaradt();
      const zaro = sorok[i++].trim();
      e.elveszok.push({ fuggoseg, novekedes, z, ketsor, vetuletek, elmaradtak, zaro });
    }
    if (illik('magy_kulcsok_levezetese', sorok[i])) {
      ++i;
      while ((sorok[i] || '').startsWith('  {')) {
        const lanc = sorok[i++].trim();
        const nelkul = [];
        while ((sorok[i] || '').startsWith('    ')) nelkul.push(sorok[i++].trim());
        // "{K}+: A->B ad B, ... = {Z}", or "-" for no step
        const kulcs = lanc.slice(0, lanc.indexOf('+: '));
        const tobbi = lanc.slice(kulcs.length + 3, lanc.lastIndexOf(' = '));
        const lepesek = tobbi === '-' ? [] : tobbi.split(', ').map((l) => illik('magy_ad', l) || { fuggoseg: l, uj: '' });
        e.kulcsok.push({ kulcs, lanc, lepesek, lezart: lanc.slice(lanc.lastIndexOf(' = ') + 3), nelkul });
      }
      if (illik('magy_tobbi_kulcs', sorok[i])) e.kulcsMegjegyzes = sorok[i++].trim();
    }
    if (illik('magy_normalformak', sorok[i])) {
      ++i;
      while ((sorok[i] || '').startsWith('  ') && sorok[i] !== '  -') {
        const fej = sorok[i++].trim();
        const tobbi = [];
        while ((sorok[i] || '').startsWith('    ')) tobbi.push(sorok[i++].trim());
        e.normalformak.push({ szam: Number(fej.slice(0, fej.indexOf('.'))), fej, sorok: tobbi });
      }
    }
    // The analysis is read by the same lines.
    e.illik = illik;
    return e;
  }

  const elem = (nev, osztaly, szoveg) => {
    const x = document.createElement(nev);
    if (osztaly) x.className = osztaly;
    if (szoveg !== undefined) x.textContent = szoveg;
    return x;
  };
  const nevei = (halmaz) => new Set(halmaz.replace(/^\{|\}$/g, '').split(',').filter((n) => n !== ''));

  // An instance as a table: the rows in jelolt marked as new; columns in
  // egyezik / elter coloured.
  function tabla(cim, p, { jelolt = new Set(), egyezik = new Set(), elter = new Set() } = {}) {
    const doboz = elem('div', 'peldany');
    if (cim) doboz.appendChild(elem('div', 'peldany-cim', cim));
    const t = elem('table', 'tabla kicsi-tabla');
    const fej = t.createTHead().insertRow();
    const jel = (td, n) => {
      if (egyezik.has(n)) td.classList.add('egyezik');
      if (elter.has(n)) td.classList.add('elter');
    };
    for (const n of p.nevek) jel(fej.appendChild(elem('th', '', n)), n);
    const test = t.createTBody();
    p.sorok.forEach((s, k) => {
      if (k >= SOROK && !jelolt.has(k)) return;
      const tr = test.insertRow();
      if (jelolt.has(k)) tr.className = 'uj-sor';
      s.forEach((v, j) => jel(tr.appendChild(elem('td', '', v)), p.nevek[j]));
    });
    doboz.appendChild(t);
    // Rows the program itself counted and left out are in no list.
    const rejtett = p.sorok.length - test.rows.length + (p.tobb || 0);
    if (rejtett > 0)
      doboz.appendChild(elem('div', 'halvany kicsi', sz('m_es_meg_sor', { n: rejtett }) + (p.tobb ? '' : sz('m_lista_kimenetben'))));
    return doboz;
  }

  function panel(cim, azonosito) {
    const d = elem('details', 'magyarazat-panel');
    d.id = azonosito;
    d.appendChild(elem('summary', '', cim));
    return d;
  }

  function ellenpeldaPanel(ep) {
    const d = panel(sz('m_ellenpelda'), 'magy-ellenpelda');
    d.appendChild(elem('p', 'kicsi', sz('m_ellenpelda_sugo')));
    d.appendChild(tabla(sz('m_relacio'), ep.peldany));
    const sor = elem('div', 'peldanyok');
    ep.vetuletek.slice(0, VETULETEK).forEach((v, k) => sor.appendChild(tabla(sz('m_vetulet', { n: k + 1 }), v)));
    d.appendChild(sor);
    if (ep.vetuletek.length > VETULETEK)
      d.appendChild(elem('div', 'halvany kicsi', sz('m_es_meg_vetulet', { n: ep.vetuletek.length - VETULETEK })));
    if (ep.elmaradtak) d.appendChild(elem('div', 'halvany kicsi', ep.elmaradtak));
    // The join holds every row of the instance and the new ones.
    const illesztes = { nevek: ep.peldany.nevek, sorok: [...ep.peldany.sorok, ...ep.uj.sorok] };
    const ujak = new Set(ep.uj.sorok.map((_, k) => ep.peldany.sorok.length + k));
    d.appendChild(tabla(sz('m_illesztes'), illesztes, { jelolt: ujak }));
    if (ep.megjegyzes) d.appendChild(elem('div', 'halvany kicsi', ep.megjegyzes));
    return d;
  }

  function elveszoPanel(ev, k) {
    const d = panel(sz('m_elveszo', { fuggoseg: ev.fuggoseg }), `magy-elveszo-${k}`);
    d.dataset.fuggoseg = ev.fuggoseg;
    const [bal, jobb] = ev.fuggoseg.split('->');
    const z = ev.z;
    d.appendChild(elem('p', 'kicsi lanc', ev.novekedes));
    d.appendChild(elem('p', 'kicsi', sz('m_elveszo_sugo', { z })));
    const jelek = { egyezik: nevei(bal), elter: nevei(jobb) };
    d.appendChild(tabla(sz('m_ket_sor'), ev.ketsor, jelek));
    const sor = elem('div', 'peldanyok');
    ev.vetuletek.slice(0, VETULETEK).forEach((v, i) => sor.appendChild(tabla(sz('m_tartalom', { n: i + 1 }), v, jelek)));
    d.appendChild(sor);
    if (ev.elmaradtak) d.appendChild(elem('div', 'halvany kicsi', ev.elmaradtak));
    d.appendChild(elem('p', 'kicsi', ev.zaro));
    return d;
  }

  function kulcsPanel(ku, k) {
    const d = panel(sz('m_kulcs', { kulcs: ku.kulcs }), `magy-kulcs-${k}`);
    d.dataset.kulcs = ku.kulcs;
    const lanc = elem('div', 'lanc');
    lanc.appendChild(elem('span', 'lanc-elem', ku.kulcs));
    for (const l of ku.lepesek) {
      lanc.appendChild(elem('span', 'lanc-nyil', ` —${l.fuggoseg}→ `));
      lanc.appendChild(elem('span', 'lanc-elem', `+${l.uj}`));
    }
    lanc.appendChild(elem('span', 'lanc-nyil', ' = '));
    lanc.appendChild(elem('span', 'lanc-elem', ku.lezart));
    d.appendChild(lanc);
    const ul = elem('ul', 'kicsi');
    for (const n of ku.nelkul) ul.appendChild(elem('li', '', n));
    d.appendChild(elem('p', 'kicsi', sz('m_minimalis')));
    d.appendChild(ul);
    return d;
  }

  function normalformaPanel(nf) {
    // "2. {B,C,D}: nem 3NF: C->D"
    const [resz, forma, fd] = nf.fej.split(': ');
    const d = panel(sz('m_normalforma', { forma, resz, fd: fd || '' }).trim(), `magy-nf-${nf.szam}`);
    const ul = elem('ul', 'kicsi');
    for (const n of nf.sorok) ul.appendChild(elem('li', '', n));
    d.appendChild(ul);
    return d;
  }

  function nyit(id) {
    const d = document.getElementById(id);
    if (!d) return;
    d.open = true;
    d.scrollIntoView({ block: 'nearest' });
    d.querySelector('summary').focus();
  }

  // Text whose lines wrap at blanks but never inside an arrow: each "->" in a
  // span of its own that does not break (a browser breaks after a hyphen).
  // Past NYILAK arrows, plain text: a tall analysis would be many thousand nodes.
  const NYILAK = 5000;
  let nyilak = 0;  // arrows wrapped in the text being drawn
  function nyilakkal(szoveg) {
    const f = document.createDocumentFragment();
    const darabok = szoveg.split('->');
    if (nyilak + darabok.length > NYILAK) {
      f.append(szoveg);
      return f;
    }
    nyilak += darabok.length - 1;
    darabok.forEach((d, i) => {
      if (i) f.append(elem('span', 'nyil', '->'));
      if (d) f.append(d);
    });
    return f;
  }
  // Sets an element's text so (the decomposition's steps use it too).
  function tordelve(hol, szoveg) {
    nyilak = 0;
    hol.replaceChildren(nyilakkal(szoveg));
  }

  // A fact in the analysis as a button that opens its panel; its text is the
  // fact's own, so the analysis reads (and copies) as before.
  function teny(szoveg, id) {
    const b = elem('button', 'teny');
    b.append(nyilakkal(szoveg));
    b.type = 'button';
    b.dataset.panel = id;
    b.title = sz('m_megnyit');
    b.addEventListener('click', () => nyit(id));
    return b;
  }

  // Draws the panels into resz and makes the facts in the analysis (pre)
  // open them; gomb opens the counterexample. e: the engine's result.
  function mutat(pre, resz, gomb, e) {
    const hely = resz.querySelector('.magyarazat-panelek');
    hely.textContent = '';
    gomb.hidden = true;
    if (!e || !e.magyarazat) {
      resz.hidden = true;
      if (e) tordelve(pre, pre.textContent);
      return;
    }
    const m = bont(e.magyarazat, e.fejek);
    if (m.ellenpelda) {
      hely.appendChild(ellenpeldaPanel(m.ellenpelda));
      gomb.hidden = false;
      gomb.onclick = () => nyit('magy-ellenpelda');
    }
    const elveszoId = new Map(), kulcsId = new Map(), nfId = new Set();
    m.elveszok.slice(0, PANELEK).forEach((ev, k) => { hely.appendChild(elveszoPanel(ev, k)); elveszoId.set(ev.fuggoseg, `magy-elveszo-${k}`); });
    m.kulcsok.slice(0, PANELEK).forEach((ku, k) => { hely.appendChild(kulcsPanel(ku, k)); kulcsId.set(ku.kulcs, `magy-kulcs-${k}`); });
    if (m.kulcsMegjegyzes) hely.appendChild(elem('p', 'halvany kicsi', m.kulcsMegjegyzes));
    for (const nf of m.normalformak.slice(0, PANELEK)) { hely.appendChild(normalformaPanel(nf)); nfId.add(nf.szam); }
    const tobbi = Math.max(0, m.elveszok.length - PANELEK) + Math.max(0, m.normalformak.length - PANELEK);
    if (tobbi) hely.appendChild(elem('p', 'halvany kicsi', sz('m_tobbi', { n: tobbi })));
    resz.hidden = false;

    // The analysis, line by line, with its facts made buttons; the text
    // between them in as few nodes as it takes (the analysis of a tall
    // decomposition has thousands of lines).
    pre.textContent = '';
    nyilak = 0;
    let szoveg = '';
    const gomb_ = (t, id) => {
      pre.append(nyilakkal(szoveg), teny(t, id));
      szoveg = '';
    };
    const sorok = e.elemzes.split('\n');
    sorok.forEach((s, k) => {
      const veg = k + 1 < sorok.length ? '\n' : '';
      let mm, ki;
      if ((ki = m.illik('elemzes_nem_kovetkezik', s)) && elveszoId.has(ki.fuggoseg)) {
        szoveg += s.slice(0, s.length - ki.fuggoseg.length);
        gomb_(ki.fuggoseg, elveszoId.get(ki.fuggoseg));
      } else if ((ki = m.illik('elemzes_kulcsok', s))) {
        szoveg += s.slice(0, s.length - ki.kulcsok.length);
        ki.kulcsok.split(', ').forEach((ku, j) => {
          if (j) szoveg += ', ';
          if (kulcsId.has(ku)) gomb_(ku, kulcsId.get(ku));
          else szoveg += ku;
        });
      } else if ((mm = /^ {2}(\d+)\. /.exec(s)) && nfId.has(Number(mm[1])) && s.includes(': ')) {
        const i = s.indexOf(': ') + 2;
        szoveg += s.slice(0, i);
        gomb_(s.slice(i), `magy-nf-${mm[1]}`);
      } else {
        szoveg += s;
      }
      szoveg += veg;
    });
    pre.append(nyilakkal(szoveg));
  }

  const api = { bont, mutat, tordelve };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else gyoker.VesztMagyarazat = api;
})(typeof self !== 'undefined' ? self : globalThis);
