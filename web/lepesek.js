// The step viewer: the tableau of one step as an HTML table, the cells that
// step changed marked with what they held before, the dependency applied, and
// why each cell changed (the groups of rows that agreed on the left side, as
// the engine formed them). It keeps one tableau and moves it between steps with
// the engine's list of changes (forward: apply, backward: undo), and it puts
// into the document only the rows and columns that are on screen, so a tableau
// of thousands of rows costs no more than a small one. A second view shows
// every step one under another, for comparing and printing.
//
// Numbering: as the program's transcript, from 0 ("0. LEPES UTAN" is
// "0. lépés után"); the slider's value is the step's number, -1 the initial
// tableau. Notation: the program's (0, 1, 2, ...) or the textbook's (a with the
// column's number for "0", b with the symbol's row and the column for k > 0).
(function (gyoker) {
  'use strict';

  const SOR = 26;      // px: the height of a table row
  const CIMKE = 64;    // px: the width of the label column
  const TARTALEK = 4;  // rows and columns drawn beyond the visible ones
  // The all-steps view draws at most this many cells, so that a large input
  // cannot freeze the page; the rest stays in the single view and the transcript.
  const MIND_KORLAT = 50000;
  const MAGYARAZAT_KORLAT = 200;  // explanation lines of one step in the single view
  const MIND_MAGYARAZAT = 12;     // ... and per step in the all-steps view
  const SZINEK = 6;               // group colours, used in turn
  const TAROLT = 'veszt.jeloles'; // the notation kept for the next visit

  const dekoder = new TextDecoder();
  // The page's texts (szovegek.js); under node, where no page is, their keys.
  const sz = (k, v) => (gyoker.VesztSzovegek ? gyoker.VesztSzovegek.sz(k, v) : k);
  const html = (s) => s.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

  // The tableau at any step. lepes -1 is the initial tableau; step k's changes
  // are valtozasok[lepesvegek[k-1] .. lepesvegek[k]), four numbers each: row,
  // column, old symbol, new symbol. A multivalued dependency's step adds rows
  // instead (ujSorok[ujSorvegek[k-1] .. ujSorvegek[k]), each with its cells):
  // the table has room for the last tableau's rows, and sorok says how many
  // of them (with row 0) the tableau has at this step.
  class Allapot {
    constructor(e) {
      this.e = e;
      this.x = e.xmax;
      this.t = e.kezdo.slice();
      this.lepes = -1;
      this.kezdoSorok = e.kezdoXmax || e.xmax;
      this.sorok = this.kezdoSorok;
    }
    get lepesszam() { return this.e.lepesvegek.length; }
    eleje(k) { return k === 0 ? 0 : this.e.lepesvegek[k - 1]; }
    // The rows added up to the end of step k (-1: none).
    ujakig(k) { return k < 0 || !this.e.ujSorvegek || !this.e.ujSorvegek.length ? 0 : this.e.ujSorvegek[k]; }
    ugrik(cel) {
      const v = this.e.valtozasok, x = this.x, t = this.t, y = this.e.ymax;
      const u = this.e.ujSorok, uc = this.e.ujCellak;
      while (this.lepes < cel) {
        const k = ++this.lepes;
        for (let i = this.ujakig(k - 1); i < this.ujakig(k); ++i)
          for (let c = 1; c < y; ++c) t[c * x + u[3 * i]] = uc[i * (y - 1) + c - 1];
        for (let i = this.eleje(k); i < this.e.lepesvegek[k]; ++i) t[v[4 * i + 1] * x + v[4 * i]] = v[4 * i + 3];
        this.sorok = this.kezdoSorok + this.ujakig(k);
      }
      while (this.lepes > cel) {
        const k = this.lepes--;
        for (let i = this.e.lepesvegek[k] - 1; i >= this.eleje(k); --i) t[v[4 * i + 1] * x + v[4 * i]] = v[4 * i + 2];
        this.sorok = this.kezdoSorok + this.ujakig(k - 1);
      }
    }
    cella(r, c) { return this.t[c * this.x + r]; }
    // The rows this step added: row -> the rows it came from ({ elso, masodik }).
    ujak() {
      const m = new Map(), u = this.e.ujSorok;
      for (let i = this.ujakig(this.lepes - 1); i < this.ujakig(this.lepes); ++i)
        m.set(u[3 * i], { elso: u[3 * i + 1], masodik: u[3 * i + 2] });
      return m;
    }
    // The cells this step changed, each with what it held before the step (a
    // cell can change twice in one step, when two groups meet in its column).
    valtozott() {
      const m = new Map(), v = this.e.valtozasok;
      if (this.lepes < 0) return m;
      for (let i = this.eleje(this.lepes); i < this.e.lepesvegek[this.lepes]; ++i) {
        const kulcs = v[4 * i + 1] * this.x + v[4 * i];
        if (!m.has(kulcs)) m.set(kulcs, v[4 * i + 2]);
      }
      return m;
    }
  }

  // "A,B->C", by names, and "1; 2;  => 3; ", by columns as the console lists it
  // ("->>" and " =>> " for a multivalued one).
  function fuggoseg_szoveg(nevek, d) {
    const n = (cs) => cs.map((c) => nevek[c]).join(',');
    const sz = (cs) => cs.map((c) => c + '; ').join('');
    const t = d.tobb ? '>' : '';
    return { nevekkel: n(d.bal) + '->' + t + n(d.jobb), oszlopokkal: sz(d.bal) + ' =>' + t + ' ' + sz(d.jobb) };
  }

  // --- the notation ---

  // "tankonyv" or "program" from a link's fragment (#be=...&jeloles=tankonyv), or null.
  function toredek_jelolese(toredek) {
    const m = /[#&]jeloles=(tankonyv|program)(?:&|$)/.exec(toredek || '');
    return m ? m[1] : null;
  }

  // The notation kept from an earlier visit; the program's when none is kept.
  function tarolt_jeloles() {
    try {
      const j = gyoker.localStorage && gyoker.localStorage.getItem(TAROLT);
      return j === 'tankonyv' ? j : 'program';
    } catch (_) {
      return 'program';  // storage refused (a private window, file:// in some browsers)
    }
  }

  let jeloles = tarolt_jeloles();
  let olvasottToredek = null;  // a link's choice counts once, not again at each run

  // The link's choice when the fragment is new, else the kept one.
  function jeloles_most() {
    const t = typeof location === 'object' ? location.hash : '';
    if (t !== olvasottToredek) {
      olvasottToredek = t;
      jeloles = toredek_jelolese(t) || jeloles;
    }
    return jeloles;
  }

  // Who shows symbols besides the viewer (the practice grid): each told of a new choice.
  const figyelok = [];

  // The student's choice: used from now on and kept for the next visit; the
  // viewer on the page and every other view of the symbols follow it.
  function jeloles_beallit(j) {
    jeloles = j === 'tankonyv' ? j : 'program';
    try { gyoker.localStorage.setItem(TAROLT, jeloles); } catch (_) { /* kept for this visit only */ }
    if (Nezo.aktiv && Nezo.aktiv.doboz.isConnected) Nezo.aktiv.jelolesre(jeloles);  // not one a newer run replaced
    for (const f of figyelok) f(jeloles);
  }

  // What the exercise link adds to keep the notation: nothing for the program's.
  function hivatkozas_toldalek() {
    return jeloles === 'tankonyv' ? '&jeloles=tankonyv' : '';
  }

  // Symbol s of column c: as HTML and as plain text. In the textbook's notation
  // the row and column numbers of b are written one after the other (b12) while
  // both stay below 10, else with a comma between them (b1,12) in the whole tableau.
  function jelolo(j, vesszo) {
    if (j !== 'tankonyv') return { html: (s) => String(s), szoveg: (s) => String(s), nulla: '0' };
    const b = (s, c) => (vesszo ? `${s},${c}` : `${s}${c}`);
    return {
      html: (s, c) => (s === 0 ? `a<sub>${c}</sub>` : `b<sub>${b(s, c)}</sub>`),
      szoveg: (s, c) => (s === 0 ? `a${c}` : `b${b(s, c)}`),
      nulla: 'a',
    };
  }

  // "az 1. és a 3.", "az 1., a 2. és az 5." ("1 and 3" in English), a long list cut short with its count.
  function sorlista(sorok) {
    const n = sorok.length;
    const szam = (r) => sz('en_l_sorszam', { r });
    if (n > 6) return sz('l_lista_hosszu', { eleje: Array.from(sorok.slice(0, 4), szam).join(', '), utolso: szam(sorok[n - 1]), n });
    const v = Array.from(sorok, szam);
    return v.length < 2 ? v.join('') : sz('l_lista_ket', { eleje: v.slice(0, -1).join(', '), utolso: v[v.length - 1] });
  }

  // --- what one step did, and why ---

  // Step k's groups as the engine recorded them (null: not recorded, a huge
  // tableau's later steps), each with its rows (null: every data row) and its
  // changes; and which group each listed row is in.
  function csoportjai(e, k) {
    if (k < 0 || k >= e.lepescsoportok.length) return null;
    const g0 = k === 0 ? 0 : e.lepescsoportok[k - 1];
    const v = [], sorja = new Map();
    let valtozas = k === 0 ? 0 : e.lepesvegek[k - 1];
    for (let g = g0; g < e.lepescsoportok[k]; ++g) {
      const eleje = g === 0 ? 0 : e.csoportvegek[g - 1], vege = e.csoportvegek[g];
      const sorok = vege > eleje ? e.csoportsorok.subarray(eleje, vege) : null;
      const cs = { szam: g - g0, sorok, valtozasok: [valtozas, e.csoportvaltozasok[g]] };
      valtozas = e.csoportvaltozasok[g];
      if (sorok) for (const r of sorok) sorja.set(r, cs);
      v.push(cs);
    }
    return { lista: v, sorja, mind: v.find((cs) => cs.sorok === null) || null };
  }

  // The group of row r at this step, or null.
  const csoportban = (cs, r) => (cs ? cs.mind || cs.sorja.get(r) || null : null);

  // The all-"0" row after step k (-1: of the initial tableau), or 0.
  const nullasor = (e, k) => e.nullasorok[k + 1] || 0;

  // The first step after which the all-"0" row of step k was already so (-1: from the start).
  function nulla_kezdete(e, k) {
    const z = nullasor(e, k);
    let j = k;
    while (j > -1 && nullasor(e, j - 1) === z) --j;
    return j;
  }

  // One line per row a multivalued dependency's step added, and where from;
  // or why it added none.
  function uj_sorok_magyarazata(e, nevek, fd, cs, ujak, korlat) {
    const xy = new Set([...fd.bal, ...fd.jobb]), elol = [], tobbi = [];
    for (let c = 1; c < e.ymax; ++c) (xy.has(c) ? elol : tobbi).push(nevek[c]);
    const bal = html(fd.bal.map((c) => nevek[c]).join(', '));
    const sorok = [];
    for (const [r, h] of ujak) {
      if (sorok.length >= korlat) break;
      sorok.push(`<li data-sor="${r}" data-oszlop="1" class="uj-sor">` +
                 sz('l_uj_sor_html', { r, elol: html(elol.join(', ')), elso: h.elso, tobbi: html(tobbi.join(', ')), masodik: h.masodik, bal }) +
                 '</li>');
    }
    if (ujak.size > sorok.length) sorok.push(`<li class="halvany">${sz('l_meg_uj_sor', { n: ujak.size - sorok.length })}</li>`);
    if (!ujak.size) sorok.push(`<li class="csendes">${sz(cs && !cs.lista.length ? 'l_nincs_uj_html' : 'l_megvan_html', { bal })}</li>`);
    return `<ol class="magyarazatok">${sorok.join('')}</ol>`;
  }

  // One line per change of step k: the cell, the symbols, and why.
  function magyarazatok(e, nevek, k, cs, jel, korlat, ujak) {
    if (k < 0) return '';
    const v = e.valtozasok, fd = e.fuggosegek[k % e.fuggosegek.length];
    if (fd.tobb) return uj_sorok_magyarazata(e, nevek, fd, cs, ujak, korlat);
    const bal = fd.bal.map((c) => nevek[c]).join(', ');
    const sorok = [];
    let osszes = 0;
    const egy = (i, csop) => {
      ++osszes;
      if (sorok.length >= korlat) return;
      const r = v[4 * i], c = v[4 * i + 1], regi = jel.html(v[4 * i + 2], c), uj = jel.html(v[4 * i + 3], c);
      const oszlop = html(nevek[c]);
      let s = sz('l_valtozas_html', { r, oszlop, regi, uj });
      let atnevezes = false;
      if (!csop) {
        s += sz('l_nincs_feljegyezve');
      } else if (csop.sorok === null) {
        s += sz('l_minden_egyezik_html', { bal: html(bal) });
      } else if (cs.sorja.get(r) === csop) {
        s += sz('l_sorok_egyeznek_html', { sorok: sorlista(csop.sorok), bal: html(bal) });
      } else {
        atnevezes = true;
        s += sz('l_atnevezes_html', { oszlop, regi, uj, sorok: sorlista(csop.sorok), bal: html(bal) });
      }
      sorok.push(`<li data-sor="${r}" data-oszlop="${c}"${atnevezes ? ' class="atnevezes"' : ''}>${s}</li>`);
    };
    if (cs) {
      for (const csop of cs.lista)
        for (let i = csop.valtozasok[0]; i < csop.valtozasok[1]; ++i) egy(i, csop);
    } else if (k >= 0) {
      for (let i = k === 0 ? 0 : e.lepesvegek[k - 1]; i < e.lepesvegek[k]; ++i) egy(i, null);
    }
    // A step that changes nothing: why not.
    if (osszes === 0 && cs) {
      const jobb = fd.jobb.map((c) => nevek[c]).join(', ');
      if (!cs.lista.length) sorok.push(`<li class="csendes">${sz('l_nem_valtoztat_html', { bal: html(bal) })}</li>`);
      for (const csop of cs.lista.slice(0, korlat)) {
        const ertekek = { sorok: csop.sorok ? sorlista(csop.sorok) : '', bal: html(bal), jobb: html(jobb) };
        sorok.push(`<li class="csendes">${sz(csop.sorok ? 'l_egyeznek_mar_html' : 'l_mind_egyezik_mar_html', ertekek)}</li>`);
      }
    }
    if (osszes > sorok.length) sorok.push(`<li class="halvany">${sz('l_meg_valtozas', { n: osszes - sorok.length })}</li>`);
    return sorok.length ? `<ol class="magyarazatok">${sorok.join('')}</ol>` : '';
  }

  // The words that end the test, or that a row all "0" has made its verdict.
  function vegszavak(e, k, jel) {
    const n = e.lepesvegek.length, fd = e.fuggosegek.length;
    const csupa = sz('l_csupa', { nulla: jel.nulla });
    if (nullasor(e, k) > 0) {
      const z = nullasor(e, k), j = nulla_kezdete(e, k);
      let s = sz(j < 0 ? 'l_nulla_kezdettol' : j === k ? 'l_nulla_most' : 'l_nulla_azota', { z, j, csupa });
      s += sz('l_nulla_jelentes');
      if (k < n - 1) s += sz('l_menet_vegeig', { n: n - 1 });
      return `<div class="nulla-megjegyzes">${s}</div>`;
    }
    const ellenpelda = sz('l_ellenpelda_html', { csupa });
    if (e.kod === 0 && n === 0) return `<div class="vesztes-megjegyzes">${sz('l_nincs_fuggoseg_html', { csupa, ellenpelda })}</div>`;
    if (e.kod === 0 && k === n - 1) {
      const elso = Math.max(0, n - fd);
      return `<div class="vesztes-megjegyzes">${sz('l_vege_html', { elso, utolso: n - 1, csupa, ellenpelda })}</div>`;
    }
    return '';
  }

  // The step's heading: "0. lépés után · 1. menet · függőség: ...".
  function lepes_cim(e, nevek, k, valtozott, ujak = 0) {
    const n = e.lepesvegek.length, fd = e.fuggosegek;
    if (k < 0) return sz('l_kezdeti_html', { utana: n ? sz('l_utana', { n: n - 1 }) : sz('l_nincs_lepes') });
    const d = fuggoseg_szoveg(nevek, fd[k % fd.length]);
    const valtozas = fd[k % fd.length].tobb ? (ujak ? sz('l_uj_sorok', { n: ujak }) : sz('l_nem_adott'))
      : valtozott ? sz('l_cella_valtozott', { n: valtozott }) : sz('l_nem_valtozott');
    return sz('l_lepes_cim_html', { k, n: n - 1, menet: Math.floor(k / fd.length) + 1, nevek: html(d.nevekkel),
                                    oszlopok: html(d.oszlopokkal), valtozas });
  }

  // The legend beside the tableau, for the notation in use.
  // fej: the transcript's heading after a step, as the engine words it ("{n}. LEPES UTAN : ").
  function jelmagyarazat(j, vesszo, tobb, fej) {
    const jelek = j === 'tankonyv' ? sz('l_jelek_tankonyv_html', { vesszo: vesszo ? sz('l_vesszovel_html') : '' })
      : sz('l_jelek_program_html');
    // The transcript's heading is the engine's: quoted as the program writes it.
    const lepes0 = html((fej || '').replace('{n}', '0').trim());
    const nulla = j === 'tankonyv' ? 'a' : '0';
    return `<ul>${jelek}${sz('l_jelmagyarazat_html', {
      lepes0,
      nulla,
      // With an MVD the chase ends with the step that decides, not with the pass.
      dontes: sz(tobb ? 'l_dontes_tobb' : 'l_dontes_menet', { nulla }),
      minta: j === 'tankonyv' ? '<del>b<sub>22</sub></del> a<sub>2</sub>' : '<del>2</del> 0',
      tobb: tobb ? sz('l_jelmagyarazat_tobb_html') : '',
    })}</ul>`;
  }

  // --- the tableau as HTML, shared by both views ---

  // What a drawing needs about one step: the tableau, the step, its changes and groups.
  function lepes_kepe(e, a) {
    const k = a.lepes;
    return {
      k, a,
      valtozott: a.valtozott(),
      ujak: a.ujak(),
      cs: csoportjai(e, k),
      fd: k >= 0 ? e.fuggosegek[k % e.fuggosegek.length] : null,
      nulla: nullasor(e, k),
      folos: e.kod === 0 && k === e.lepesvegek.length - 1,
    };
  }

  // Column c's header cell: its name, its number in the textbook's notation,
  // and whether the step's dependency has it on the left or the right.
  function fej_html(nevek, l, c, jel, szelesseg) {
    const bal = l.fd && l.fd.bal.includes(c), jobb = l.fd && l.fd.jobb.includes(c);
    const osztaly = bal ? ' class="bal"' : jobb ? ' class="jobb"' : '';
    const szam = jel.nulla === 'a' ? ` <small class="oszlopszam">${c}</small>` : '';
    const mi = bal ? sz('l_bal_oldal') : jobb ? sz('l_jobb_oldal') : '';
    return `<th${osztaly}${szelesseg} title="${html(sz('l_oszlop_title', { nev: nevek[c], c, mi }))}">${html(nevek[c])}${szam}</th>`;
  }

  // Row r's label, with its group's colour and number when it is in one.
  function cimke_html(l, r) {
    const csop = csoportban(l.cs, r), uj = l.ujak.get(r);
    if (uj) return `<th class="cimke uj-sor" title="${sz('l_uj_sor_title', { elso: uj.elso, masodik: uj.masodik })}">r<sub>${r}</sub></th>`;
    if (!csop) return `<th class="cimke">r<sub>${r}</sub></th>`;
    return `<th class="cimke cs${csop.szam % SZINEK}" title="${sz('l_csoport_title', { n: csop.szam + 1 })}">r<sub>${r}</sub>` +
           `<span class="csoportszam">${csop.szam + 1}</span></th>`;
  }

  // Cell (r, c): its symbol; a left column of a group's row in the group's
  // colour; a changed one with its old symbol struck, outlined when a renaming
  // reached it outside every group.
  function cella_html(e, l, r, c, jel) {
    const s = l.a.cella(r, c), regi = l.valtozott.get(c * e.xmax + r);
    const csop = csoportban(l.cs, r);
    const osztalyok = [];
    if (csop && l.fd.bal.includes(c)) osztalyok.push(`cs${csop.szam % SZINEK}`);
    if (regi !== undefined) osztalyok.push(csop || !l.cs ? 'valtozott' : 'valtozott atnevezett');
    const o = osztalyok.length ? ` class="${osztalyok.join(' ')}"` : '';
    if (regi === undefined) return `<td${o}>${jel.html(s, c)}</td>`;
    return `<td${o} title="${sz('l_elotte', { jel: jel.szoveg(regi, c) })}"><del>${jel.html(regi, c)}</del> ${jel.html(s, c)}</td>`;
  }

  // The row a lossy decomposition's join makes and the tableau lacks.
  function folos_html(e, jel) {
    let t = `<tr class="folos" title="${html(sz('l_folos_title'))}"><th class="cimke">⋈</th>`;
    for (let c = 1; c < e.ymax; ++c) t += `<td>${jel.html(0, c)}</td>`;
    return t + '</tr>';
  }

  // A row's class: the all-"0" one, one the step added.
  function sor_osztaly(l, r) {
    const o = [r === l.nulla ? 'nullas' : '', l.ujak.has(r) ? 'uj-sor' : ''].filter(Boolean);
    return o.length ? ` class="${o.join(' ')}"` : '';
  }

  // A whole small tableau, for the all-steps view.
  function tabla_html(e, nevek, l, jel) {
    let t = '<table class="tabla kis"><thead><tr><th class="cimke">*</th>';
    for (let c = 1; c < e.ymax; ++c) t += fej_html(nevek, l, c, jel, '');
    t += '</tr></thead><tbody>';
    for (let r = 1; r < l.a.sorok; ++r) {
      t += `<tr data-sor="${r}"${sor_osztaly(l, r)}>${cimke_html(l, r)}`;
      for (let c = 1; c < e.ymax; ++c) t += cella_html(e, l, r, c, jel);
      t += '</tr>';
    }
    if (l.folos) t += folos_html(e, jel);
    return t + '</tbody></table>';
  }

  class Nezo {
    // hely: the element to fill; e: the engine's result of a run that reached a verdict.
    constructor(hely, e) {
      this.hely = hely;
      this.a = new Allapot(e);
      this.e = e;
      this.nevek = e.nevek.map((b) => dekoder.decode(b));
      this.vesszo = e.xmax - 1 > 9 || e.ymax - 1 > 9;
      this.nezet = Nezo.nezet;
      hely.innerHTML = `
        <div class="lepes-fej">
          <div class="nezet-valto" role="group" aria-label="${sz('l_nezet')}">
            <button type="button" data-nezet="egy">${sz('l_egyenkent')}</button>
            <button type="button" data-nezet="mind">${sz('l_mind')}</button>
          </div>
          <div class="jeloles-valto" role="radiogroup" aria-label="${sz('gy_jeloles')}">${sz('gy_jeloles')}
            <label><input type="radio" name="jeloles" value="program"> ${sz('gy_jeloles_program')}</label>
            <label><input type="radio" name="jeloles" value="tankonyv"> ${sz('gy_jeloles_tankonyv').replace(/([ab])([ij]+)/g, '$1<sub>$2</sub>')}</label>
          </div>
        </div>
        <details class="jelmagyarazat" open><summary>${sz('l_jelmagyarazat')}</summary><div class="jelmagyarazat-szoveg"></div></details>
        <div class="egyenkent">
          <div class="lepes-vezerlok" role="group" aria-label="${sz('lepesek')}">
            <button type="button" data-ugras="elso" title="${sz('l_elso')}">«</button>
            <button type="button" data-ugras="elozo" title="${sz('l_elozo')}">◀</button>
            <input type="range" class="lepes-csuszka" step="1" aria-label="${sz('l_lepes')}">
            <output class="csuszka-ertek" aria-hidden="true"></output>
            <button type="button" data-ugras="kovetkezo" title="${sz('l_kovetkezo')}">▶</button>
            <button type="button" data-ugras="utolso" title="${sz('l_utolso')}">»</button>
          </div>
          <div class="lepes-adatok" aria-live="polite"></div>
          <div class="kivul" hidden><span class="kivul-szam"></span> <button type="button" class="kivul-mutat">${sz('l_mutasd')}</button></div>
          <div class="tabla-doboz" tabindex="0" aria-label="${html(sz('l_tabla'))}">
            <div class="tabla-ter"><table class="tabla"><thead></thead><tbody></tbody></table></div>
          </div>
          <div class="lepes-miert"></div>
        </div>
        <div class="mind-lepes-nezet" hidden>
          <div class="sav mind-vezerlok">
            <label><input type="checkbox" class="csendesek-rejtve"> ${sz('l_csendesek_rejtve')}</label>
            <button type="button" class="nyomtat">${sz('l_nyomtatas')}</button>
          </div>
          <div class="mind-tartalom"></div>
        </div>`;
      const $ = (s) => hely.querySelector(s);
      this.csuszka = $('.lepes-csuszka');
      this.csuszkaErtek = $('.csuszka-ertek');
      this.adatok = $('.lepes-adatok');
      this.doboz = $('.tabla-doboz');
      this.ter = $('.tabla-ter');
      this.thead = $('thead');
      this.tbody = $('tbody');
      this.miert = $('.lepes-miert');
      this.kivul = $('.kivul');
      this.csuszka.min = '-1';
      this.csuszka.max = String(this.a.lepesszam - 1);
      $('.lepes-vezerlok').addEventListener('click', (ev) => {
        const u = ev.target.closest('[data-ugras]');
        if (u) this.ugras(u.dataset.ugras);
      });
      this.csuszka.addEventListener('input', () => this.mutat(Number(this.csuszka.value)));
      $('.nezet-valto').addEventListener('click', (ev) => {
        const u = ev.target.closest('[data-nezet]');
        if (u) this.nezetre(u.dataset.nezet);
      });
      for (const r of hely.querySelectorAll('input[name="jeloles"]')) {
        r.addEventListener('change', () => jeloles_beallit(r.value));
      }
      const rejt = $('.csendesek-rejtve');
      rejt.checked = Nezo.csendesekRejtve;
      rejt.addEventListener('change', () => {
        Nezo.csendesekRejtve = rejt.checked;
        this.mindet_rajzol();
      });
      $('.nyomtat').addEventListener('click', () => gyoker.print());
      $('.kivul-mutat').addEventListener('click', () => this.kovetkezo_rejtett());
      this.miert.addEventListener('click', (ev) => this.magyarazatra(ev));
      this.adatok.addEventListener('click', (ev) => {
        if (!ev.target.closest('.atirat-link')) return;
        ev.preventDefault();
        this.atiratban();
      });
      $('.mind-tartalom').addEventListener('click', (ev) => {
        if (ev.target.closest('.folos-link')) {
          ev.preventDefault();
          const t = ev.target.closest('.mind-lepes').querySelector('tr.folos');
          if (t) t.scrollIntoView({ block: 'center' });
        }
      });
      let kert = false;
      this.doboz.addEventListener('scroll', () => {
        if (kert) return;
        kert = true;
        requestAnimationFrame(() => { kert = false; this.rajzol(); });
      });
      // On a phone the legend starts folded: the tableau comes first.
      if (gyoker.matchMedia && gyoker.matchMedia('(max-width: 600px)').matches) $('.jelmagyarazat').open = false;
      Nezo.aktiv = this;
      this.jelolesre(jeloles_most());
    }

    // The notation changed (or is first set): every text and width follows it.
    jelolesre(j = jeloles) {
      this.jel = jelolo(j, this.vesszo);
      for (const r of this.hely.querySelectorAll('input[name="jeloles"]')) r.checked = r.value === j;
      this.hely.querySelector('.jelmagyarazat-szoveg').innerHTML = jelmagyarazat(j, this.vesszo, this.e.fuggosegek.some((d) => d.tobb), this.e.lepesFej);
      this.oszlop = j === 'tankonyv' ? (this.vesszo ? 112 : 88) : 72;
      this.ter.style.width = CIMKE + (this.e.ymax - 1) * this.oszlop + 'px';
      this.nezetre(this.nezet, true);
    }

    // Shows the single view ("egy") or every step ("mind"); ujra redraws the latter.
    nezetre(n, ujra = false) {
      const valt = n !== this.nezet;
      this.nezet = Nezo.nezet = n === 'mind' ? 'mind' : 'egy';
      for (const b of this.hely.querySelectorAll('[data-nezet]')) b.setAttribute('aria-pressed', String(b.dataset.nezet === this.nezet));
      this.hely.querySelector('.egyenkent').hidden = this.nezet !== 'egy';
      this.hely.querySelector('.mind-lepes-nezet').hidden = this.nezet !== 'mind';
      if (this.nezet === 'mind' && (valt || ujra || !this.mindKesz)) this.mindet_rajzol();
      if (this.nezet === 'egy') this.mutat(this.a.lepes);
    }

    // The step buttons and keys: "elso", "elozo", "kovetkezo", "utolso".
    ugras(mi) {
      if (this.nezet !== 'egy') return;
      const cel = { elso: -1, elozo: this.a.lepes - 1, kovetkezo: this.a.lepes + 1, utolso: this.a.lepesszam - 1 }[mi];
      if (cel !== undefined) this.mutat(Math.max(-1, Math.min(this.a.lepesszam - 1, cel)));
    }

    // Shows step lepes (-1: the initial tableau): heading, table, why, end.
    mutat(lepes) {
      // The box as the last frame laid it out, read before anything changes:
      // a step then costs the page one layout, in the next frame.
      const w = this.ablak(), regiSorok = this.sorok;
      this.a.ugrik(lepes);
      this.csuszka.value = String(lepes);
      this.csuszkaErtek.textContent = lepes < 0 ? sz('l_kezdeti_ertek') : sz('l_sorszam', { r: lepes });
      this.csuszka.setAttribute('aria-valuetext', lepes < 0 ? sz('l_kezdeti') : sz('l_lepes_utan', { k: lepes }));
      this.l = lepes_kepe(this.e, this.a);
      this.sorok = this.a.sorok - 1 + (this.l.folos ? 1 : 0);
      this.ter.style.height = (this.sorok + 1) * SOR + 'px';
      this.adatok.innerHTML = lepes_cim(this.e, this.nevek, lepes, this.l.valtozott.size, this.l.ujak.size) +
        ` · <a href="#" class="atirat-link">${sz('l_kimenetben')}</a>`;
      this.miert.innerHTML = magyarazatok(this.e, this.nevek, lepes, this.l.cs, this.jel, MAGYARAZAT_KORLAT, this.l.ujak) +
                             vegszavak(this.e, lepes, this.jel);
      const folos = this.miert.querySelector('.folos-link');
      if (folos) folos.addEventListener('click', (ev) => { ev.preventDefault(); this.lathatova(this.a.sorok, 1); });
      // The first changed cell or added row comes into view; with none, the
      // all-"0" row. The box keeps its size while the table keeps its rows.
      const ablak = this.sorok === regiSorok ? w : null;
      const v = this.e.valtozasok, i = lepes >= 0 ? this.a.eleje(lepes) : 0;
      if (lepes >= 0 && i < this.e.lepesvegek[lepes]) this.gorget(v[4 * i], v[4 * i + 1], ablak);
      else if (this.l.ujak.size) this.gorget(this.l.ujak.keys().next().value, 1, ablak);
      else if (this.l.nulla) this.gorget(this.l.nulla, 1, ablak);
      this.rajzol(ablak);
    }

    // Scrolls the table's box so that cell (r, c) is in view, when it is not;
    // w, the box's view when known, follows. Where the browser stops the
    // scroll is the scroll event's to draw.
    gorget(r, c, w = null) {
      const d = this.doboz, y = r * SOR, x = CIMKE + (c - 1) * this.oszlop, u = w || this.ablak();
      if (y < u.top + SOR || y + SOR > u.top + u.mag) {
        u.top = Math.max(0, Math.min(y - 2 * SOR, (this.sorok + 1) * SOR - u.mag));
        d.scrollTop = u.top;
      }
      if (x < u.bal + CIMKE || x + this.oszlop > u.bal + u.szel) {
        u.bal = Math.max(0, Math.min(x - CIMKE - this.oszlop, CIMKE + (this.e.ymax - 1) * this.oszlop - u.szel));
        d.scrollLeft = u.bal;
      }
    }

    // The same, and drawn.
    lathatova(r, c) {
      this.gorget(r, c);
      this.rajzol();
    }

    // The box's view: its scroll position and size, read once (each read
    // after a change of the document lays it out again).
    ablak() {
      const d = this.doboz;
      return { top: d.scrollTop, bal: d.scrollLeft, mag: d.clientHeight, szel: d.clientWidth };
    }

    // The changed cells outside the box's view w, in the order of the changes.
    rejtettek(w = this.ablak()) {
      const v = [];
      for (const kulcs of this.l.valtozott.keys()) {
        const r = kulcs % this.e.xmax, c = Math.floor(kulcs / this.e.xmax);
        const y = r * SOR, x = CIMKE + (c - 1) * this.oszlop;
        if (y < w.top + SOR || y + SOR > w.top + w.mag + 1 ||
            x < w.bal + CIMKE || x + this.oszlop > w.bal + w.szel + 1) v.push([r, c]);
      }
      return v;
    }

    // Brings the first changed cell out of view into it.
    kovetkezo_rejtett() {
      const v = this.rejtettek();
      if (v.length) this.lathatova(v[0][0], v[0][1]);
    }

    // The transcript shown on the page (#atirat), scrolled to this step's
    // table, by its heading in the transcript's language.
    atiratban() {
      const pre = typeof document === 'object' && document.getElementById('atirat');
      if (!pre) return;
      const k = this.a.lepes;
      const cim = (k < 0 ? this.e.kezdetiFej : this.e.lepesFej.replace('{n}', k)).trimEnd();
      const szoveg = pre.firstChild, t = pre.textContent;
      const hol = t.startsWith(cim) ? 0 : t.indexOf('\n' + cim) + 1;
      if (!szoveg || (hol === 0 && !t.startsWith(cim))) return;  // beyond the part of a long transcript shown
      pre.scrollIntoView({ block: 'start' });
      const r = document.createRange();
      r.setStart(szoveg, hol);
      r.setEnd(szoveg, hol + cim.length);
      pre.scrollTop += r.getBoundingClientRect().top - pre.getBoundingClientRect().top - pre.clientTop;
    }

    // A click on an explanation line brings its cell into view.
    magyarazatra(ev) {
      const li = ev.target.closest('li[data-sor]');
      if (li) this.lathatova(Number(li.dataset.sor), Number(li.dataset.oszlop));
    }

    // Draws the rows and columns in view (w: the box's view, when known),
    // with empty room standing in for the rest.
    rajzol(w = null) {
      if (!this.l) return;
      const e = this.e, l = this.l, jel = this.jel, O = this.oszlop;
      const sorok = this.sorok, oszlopok = e.ymax - 1;
      // Drawing changes neither the box's size nor where it is scrolled to.
      if (!w) w = this.ablak();
      const top = w.top, bal = w.bal;
      const r0 = Math.max(1, Math.floor(top / SOR) - TARTALEK + 1);
      const r1 = Math.min(sorok, Math.ceil((top + w.mag) / SOR) + TARTALEK);
      const c0 = Math.max(1, Math.floor((bal - CIMKE) / O) - TARTALEK + 1);
      const c1 = Math.min(oszlopok, Math.ceil((bal + w.szel) / O) + TARTALEK);
      const ures = (n) => (n > 0 ? `<td class="ures" style="width:${n * O}px"></td>` : '');
      const uresFej = (n) => (n > 0 ? `<th class="ures" style="width:${n * O}px"></th>` : '');

      let fej = `<tr style="height:${SOR}px"><th class="cimke" style="width:${CIMKE}px">*</th>${uresFej(c0 - 1)}`;
      for (let c = c0; c <= c1; ++c) fej += fej_html(this.nevek, l, c, jel, ` style="width:${O}px"`);
      this.thead.innerHTML = fej + uresFej(oszlopok - c1) + '</tr>';

      let t = r0 > 1 ? `<tr style="height:${(r0 - 1) * SOR}px"><td colspan="3"></td></tr>` : '';
      for (let r = r0; r <= r1; ++r) {
        if (r === l.a.sorok) {  // the spurious row, under the last data row
          t += folos_html(e, jel).replace('<tr ', `<tr style="height:${SOR}px" `);
          continue;
        }
        t += `<tr style="height:${SOR}px" data-sor="${r}"${sor_osztaly(l, r)}>` +
             `${cimke_html(l, r)}${ures(c0 - 1)}`;
        for (let c = c0; c <= c1; ++c) t += cella_html(e, l, r, c, jel);
        t += ures(oszlopok - c1) + '</tr>';
      }
      if (r1 < sorok) t += `<tr style="height:${(sorok - r1) * SOR}px"><td colspan="3"></td></tr>`;
      this.tbody.innerHTML = t;

      const n = l.valtozott.size ? this.rejtettek(w).length : 0;
      this.kivul.hidden = n === 0;
      this.kivul.querySelector('.kivul-szam').textContent = sz('l_kivul', { n });
    }

    // Every step one under another: its heading, its tableau, why it changed.
    // Steps that change nothing may be folded into one line; at most
    // MIND_KORLAT cells are drawn.
    mindet_rajzol() {
      const e = this.e, jel = this.jel, n = this.a.lepesszam, rejt = Nezo.csendesekRejtve;
      const a = new Allapot(e);
      let s = '', rajzolt = 0, csendesek = [];
      const csendes_sor = () => {
        if (!csendesek.length) return;
        const [x, y] = [csendesek[0], csendesek[csendesek.length - 1]];
        const szam = (r) => sz('l_sorszam', { r });
        s += `<p class="csendes-sor">${x === y ? sz('l_csendes_sor', { lepesek: szam(x) })
          : sz('l_csendes_sorok', { lepesek: `${szam(x)}–${szam(y)}` })}</p>`;
        csendesek = [];
      };
      for (let k = -1; k < n; ++k) {
        a.ugrik(k);
        const l = lepes_kepe(e, a);
        const vege = vegszavak(e, k, jel);
        if (rejt && k >= 0 && l.valtozott.size === 0 && l.ujak.size === 0 && !vege) {
          csendesek.push(k);
          continue;
        }
        csendes_sor();
        const cellak = (a.sorok - 1) * (e.ymax - 1);
        if (rajzolt + cellak > MIND_KORLAT) {
          const szam = (x) => x.toLocaleString(sz('l_szamformatum'));
          s += `<p class="mind-korlat">${sz('l_mind_korlat', { korlat: szam(MIND_KORLAT), cellak: szam(cellak),
                                                               honnan: k < 0 ? sz('l_egy_sem_fer') : sz('l_lepestol', { k }) })}</p>`;
          break;
        }
        rajzolt += cellak;
        s += `<section class="mind-lepes${l.valtozott.size || l.ujak.size ? '' : ' csendes'}" data-lepes="${k}">` +
             `<h3>${lepes_cim(e, this.nevek, k, l.valtozott.size, l.ujak.size)}</h3>${tabla_html(e, this.nevek, l, jel)}` +
             `${magyarazatok(e, this.nevek, k, l.cs, jel, MIND_MAGYARAZAT, l.ujak)}${vege}</section>`;
      }
      csendes_sor();
      this.hely.querySelector('.mind-tartalom').innerHTML = s;
      this.mindKesz = true;
    }
  }
  Nezo.nezet = 'egy';              // the view chosen, kept across runs
  Nezo.csendesekRejtve = false;    // the quiet steps folded, kept across runs
  Nezo.aktiv = null;               // the viewer on the page

  // Paper gets every step, whichever view is on screen.
  if (typeof gyoker.addEventListener === 'function' && typeof document === 'object') {
    let vissza = false;
    gyoker.addEventListener('beforeprint', () => {
      const n = Nezo.aktiv;  // gone from the page after a refused input
      vissza = !!n && n.doboz.isConnected && n.nezet === 'egy';
      if (vissza) n.nezetre('mind');
    });
    gyoker.addEventListener('afterprint', () => {
      if (vissza && Nezo.aktiv && Nezo.aktiv.doboz.isConnected) Nezo.aktiv.nezetre('egy');
      vissza = false;
    });
  }

  // The notation in use (a link's choice counted once), and a view that follows a change of it.
  const jelolese = () => jeloles_most();
  const jelolest_figyel = (f) => figyelok.push(f);

  const api = { Allapot, Nezo, fuggoseg_szoveg, toredek_jelolese, hivatkozas_toldalek, jelolo, sorlista,
                jelolese, jeloles_beallit, jelolest_figyel };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else gyoker.VesztLepesek = api;
})(typeof self !== 'undefined' ? self : globalThis);
