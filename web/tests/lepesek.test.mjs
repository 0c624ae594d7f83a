// The step viewer in headless chromium, as a student uses it to learn the
// chase: the notation, why each cell changed, the end, the numbering, every
// step at once and on paper, the changed cells kept in view.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { bongeszo, ujLap, itelet, lapUrl, lap, szerver } from './kozos.mjs';
import kodolas from '../kodolas.js';

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b.close(); });

// A renaming: step 0 (A->D) makes row 2's D "1"; step 1 (C->D) groups rows 2
// and 3, and every "1" of column D becomes "0", also in row 1, which is not in
// the group. Nothing changes in the second pass: not lossless.
const ATNEVEZES = 'A,B\nA,C\nC,D\n\nA->D\nC->D\n';

async function megnyit(toredek = '', meret) {
  const l = await ujLap(b, meret);
  await l.p.goto(lapUrl + toredek);
  await itelet(l.p);
  return l;
}
const link = (be, toldalek = '') => `#be=${kodolas.kodol(Buffer.from(be))}${toldalek}`;

async function vege(l) {
  assert.deepEqual(l.gondok, []);
  await l.p.evaluate(() => localStorage.clear());  // the next page starts with the program's notation
  await l.p.close();
}

const szoveg = (p, sz) => p.$eval(sz, (e) => e.textContent.replace(/\s+/g, ' ').trim());
const ugrik = (p, k) => p.$eval('.lepes-csuszka', (e, k) => { e.value = String(k); e.dispatchEvent(new Event('input')); }, k);
// The visible cells of data row r, as their text.
const sor = (p, r) => p.$$eval(`.tabla-doboz tr[data-sor="${r}"] td:not(.ures)`, (t) => t.map((x) => x.textContent));

test('notation: the switch, its legend, a cell in both notations, kept for the next visit and set by the link', async () => {
  const l = await megnyit();
  await ugrik(l.p, 0);
  // Row 2 of the bundled example after step 0: Nev and Szak went from 2 to 0.
  assert.deepEqual(await sor(l.p, 2), ['0', '2 0', '2 0', '0', '0', '2', '2']);
  assert.match(await szoveg(l.p, '.jelmagyarazat'), /0: megkülönböztetett jel \(tankönyvben aj\)/);

  await l.p.click('input[value="tankonyv"]');
  assert.deepEqual(await sor(l.p, 2), ['a1', 'b22 a2', 'b23 a3', 'a4', 'a5', 'b26', 'b27']);
  assert.equal(await l.p.$eval('.tabla-doboz tr[data-sor="2"] td:nth-of-type(2)', (e) => e.innerHTML), '<del>b<sub>22</sub></del> a<sub>2</sub>');
  const jm = await szoveg(l.p, '.jelmagyarazat');
  assert.match(jm, /aj: a j\. oszlop megkülönböztetett jele \(a program „0” jele\)/);
  assert.match(jm, /bij: ismeretlen érték a j\. oszlopban, az i\. sorból indult/);
  // The column's number beside its name, for a_j and b_ij.
  assert.equal(await szoveg(l.p, '.tabla-doboz thead th:nth-of-type(3)'), 'Nev 2');
  // The explanations speak the same notation.
  assert.match(await szoveg(l.p, '.lepes-miert'), /2\. sor, Nev: b22 helyett a2/);

  // Kept for the next visit; the link the page makes carries it.
  await l.p.reload();
  await itelet(l.p);
  assert.equal(await l.p.$eval('input[value="tankonyv"]', (e) => e.checked), true);
  assert.deepEqual(await sor(l.p, 1), ['a1', 'a2', 'a3', 'b14', 'b15', 'b16', 'b17']);
  await l.p.click('#hivatkozas');
  const hiv = await l.p.$eval('#link', (e) => e.value);
  assert.ok(hiv.endsWith('&jeloles=tankonyv'), hiv);
  await vege(l);

  // A link sets it on a fresh visit, and its input still reads as before.
  const m = await megnyit(link('A,B\nA,C\n\nA->B\n', '&jeloles=tankonyv'));
  assert.equal(await m.p.$eval('#be', (e) => e.value), 'A,B\nA,C\n\nA->B\n');
  assert.deepEqual(await sor(m.p, 2), ['a1', 'b22', 'a3']);
  // Back to the program's notation; a run after that keeps the student's choice.
  await m.p.click('input[value="program"]');
  assert.deepEqual(await sor(m.p, 2), ['0', '2', '0']);
  await m.p.click('#futtat');
  await itelet(m.p);
  assert.deepEqual(await sor(m.p, 2), ['0', '2', '0']);
  await vege(m);
});

test('why: the rows that agree on the left side, the left columns, one line per changed cell', async () => {
  const l = await megnyit();
  await ugrik(l.p, 1);  // Targykod->Targynev,Kredit: rows 2 and 3 agree on Targykod
  assert.deepEqual(await l.p.$$eval('.tabla-doboz th.cimke.cs0', (t) => t.map((x) => x.parentElement.dataset.sor)), ['2', '3']);
  assert.deepEqual(await l.p.$$eval('.tabla-doboz td.cs0', (t) => t.map((x) => [x.parentElement.dataset.sor, x.cellIndex])), [['2', 4], ['3', 4]]);
  assert.deepEqual(await l.p.$$eval('.tabla-doboz thead th.bal', (t) => t.map((x) => x.textContent)), ['Targykod']);
  assert.deepEqual(await l.p.$$eval('.tabla-doboz thead th.jobb', (t) => t.map((x) => x.textContent)), ['Targynev', 'Kredit']);
  assert.deepEqual(await l.p.$$eval('.lepes-miert .magyarazatok li', (t) => t.map((x) => x.textContent)), [
    '2. sor, Targynev: 2 helyett 0 — a 2. és a 3. sor egyezik ebben: Targykod.',
    '2. sor, Kredit: 2 helyett 0 — a 2. és a 3. sor egyezik ebben: Targykod.',
  ]);
  await vege(l);
});

test('why: a renaming reaches a row outside the group, and says so; the lossy end, with the spurious row', async () => {
  const l = await megnyit(link(ATNEVEZES));
  assert.equal(await itelet(l.p), 'NEM VESZTESÉGMENTES');
  await ugrik(l.p, 1);
  assert.deepEqual(await l.p.$$eval('.tabla-doboz th.cimke.cs0', (t) => t.map((x) => x.parentElement.dataset.sor)), ['2', '3']);
  // Row 1 is not in the group, yet its D changes: marked as renamed and explained.
  assert.deepEqual(await l.p.$$eval('.tabla-doboz td.valtozott', (t) => t.map((x) => [x.parentElement.dataset.sor, x.className])),
    [['1', 'valtozott atnevezett'], ['2', 'valtozott']]);
  const sorok = await l.p.$$eval('.lepes-miert .magyarazatok li', (t) => t.map((x) => x.textContent));
  assert.deepEqual(sorok, [
    '1. sor, D: 1 helyett 0 — átnevezés: D oszlopában minden 1 helyett 0 áll, ebben a sorban is, bár ez a sor nem egyezik a 2. és a 3. sorral ebben: C.',
    '2. sor, D: 1 helyett 0 — a 2. és a 3. sor egyezik ebben: C.',
  ]);
  // No closing words before the end.
  assert.equal(await l.p.$('.vesztes-megjegyzes'), null);
  // A quiet step says why nothing changed.
  await ugrik(l.p, 2);
  assert.deepEqual(await l.p.$$eval('.lepes-miert li', (t) => t.map((x) => x.textContent)),
    ['Egyezik az 1. és a 2. sor ebben: A, és ebben is már: D; nincs mit egyesíteni.']);

  await l.p.click('[data-ugras="utolso"]');
  assert.match(await szoveg(l.p, '.lepes-adatok'), /^3\. lépés után/);
  assert.match(await szoveg(l.p, '.vesztes-megjegyzes'),
    /^Vége: a legutóbbi menetben \(2\.–3\. lépés\) egyik függőség sem változtatott semmit, .* egyik sor sem csupa „0”: a felbontás nem veszteségmentes\./);
  assert.deepEqual(await l.p.$$eval('tr.nullas', (t) => t.length), 0);
  // The spurious row: under the tableau, all "0", and the link brings it into view.
  assert.deepEqual(await l.p.$$eval('.tabla-doboz tr.folos td', (t) => t.map((x) => x.textContent)), ['0', '0', '0', '0']);
  await l.p.click('.folos-link');
  assert.equal(await l.p.evaluate(() => location.hash.startsWith('#be=')), true);  // the link did not navigate
  await vege(l);

  // No dependency at all: no step, and the initial tableau is the final one.
  const m = await megnyit(link('A,B\nB,C\n\n'));
  assert.match(await szoveg(m.p, '.lepes-adatok'), /^Kezdeti táblázat \(nincs lépés\) · /);
  assert.match(await szoveg(m.p, '.vesztes-megjegyzes'), /^Nincs függőség, így egy lépés sincs, és egyik sor sem csupa „0”: a felbontás nem veszteségmentes\./);
  assert.deepEqual(await m.p.$$eval('.tabla-doboz tr.folos td', (t) => t.map((x) => x.textContent)), ['0', '0', '0']);
  await vege(m);
});

test('a multivalued dependency adds rows: marked, each with the rows it came from, and gone again stepping back', async () => {
  const l = await megnyit(link('A,B\nA,C\nB,D\n\nA->>B\nB->D\n'));
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  const sorszamok = () => l.p.$$eval('.tabla-doboz tbody tr[data-sor]', (t) => t.map((x) => x.dataset.sor));
  assert.deepEqual(await sorszamok(), ['1', '2', '3']);
  assert.match(await szoveg(l.p, '.jelmagyarazat'), /új sor: egy többértékű függőség \(X->>Y\) két, X-en egyező sorából áll össze/);
  await ugrik(l.p, 0);
  assert.match(await szoveg(l.p, '.lepes-adatok'), /függőség: A->>B oszlopokkal: 1; =>> 2; · 2 új sor/);
  assert.deepEqual(await sorszamok(), ['1', '2', '3', '4', '5']);
  assert.deepEqual(await l.p.$$eval('.tabla-doboz tr.uj-sor', (t) => t.map((x) => x.dataset.sor)), ['4', '5']);
  assert.deepEqual(await sor(l.p, 4), ['0', '0', '0', '2']);
  assert.deepEqual(await sor(l.p, 5), ['0', '2', '1', '1']);
  assert.deepEqual(await l.p.$$eval('.lepes-miert .magyarazatok li', (t) => t.map((x) => x.textContent)), [
    'r4 új sor: A, B innen: r1; C, D innen: r2 — a két sor egyezik ebben: A.',
    'r5 új sor: A, B innen: r2; C, D innen: r1 — a két sor egyezik ebben: A.',
  ]);
  // The next step renames in the added rows too; they are no longer new there.
  await ugrik(l.p, 1);
  assert.deepEqual(await l.p.$$eval('.tabla-doboz tr.uj-sor', (t) => t.length), 0);
  assert.deepEqual(await l.p.$$eval('.tabla-doboz tr.nullas', (t) => t.map((x) => x.dataset.sor)), ['4']);
  assert.deepEqual(await sor(l.p, 5), ['0', '2', '1', '1 0']);
  fs.mkdirSync(path.join(lap, '..', 'kepek'), { recursive: true });
  await ugrik(l.p, 0);
  await l.p.screenshot({ path: path.join(lap, '..', 'kepek', 'tobberteku-lepes.png'), fullPage: true });
  await ugrik(l.p, -1);
  assert.deepEqual(await sorszamok(), ['1', '2', '3']);
  // Every step at once: each tableau with the rows it has at its step.
  await l.p.click('[data-nezet="mind"]');
  assert.deepEqual(await l.p.$$eval('.mind-lepes', (t) => t.map((x) => x.querySelectorAll('tbody tr').length)), [3, 5, 5]);
  assert.deepEqual(await l.p.$$eval('.mind-lepes[data-lepes="0"] tr.uj-sor', (t) => t.map((x) => x.dataset.sor)), ['4', '5']);
  await l.p.click('[data-nezet="egy"]');
  await vege(l);
});

test('the end: the all-"0" row is marked from the step where it appears, with the verdict\'s words', async () => {
  const l = await megnyit();
  const jelolt = () => l.p.$$eval('.tabla-doboz tr.nullas', (t) => t.map((x) => x.dataset.sor));
  await ugrik(l.p, 0);
  assert.deepEqual(await jelolt(), []);
  await ugrik(l.p, 1);
  assert.deepEqual(await jelolt(), ['2']);
  assert.match(await szoveg(l.p, '.nulla-megjegyzes'),
    /^A táblázat 2\. sora ebben a lépésben csupa „0” lett\. .*a felbontás veszteségmentes\. A program a menet végéig folytatja \(utolsó lépése: 2\.\)/);
  await ugrik(l.p, 2);
  assert.deepEqual(await jelolt(), ['2']);
  assert.match(await szoveg(l.p, '.nulla-megjegyzes'), /^A táblázat 2\. sora csupa „0” \(ilyen lett: 1\. lépés után\)\./);
  await vege(l);

  // A sub-schema with every attribute: all "0" from the initial tableau on.
  const m = await megnyit(link('A\nA,B\n\nA->B\n'));
  assert.deepEqual(await m.p.$$eval('.tabla-doboz tr.nullas', (t) => t.map((x) => x.dataset.sor)), ['2']);
  assert.match(await szoveg(m.p, '.nulla-megjegyzes'), /^A táblázat 2\. sora már a kezdeti táblázatban csupa „0”/);
  await vege(m);
});

// The tableaus of the transcript, by the number it gives them.
function atiratTablai(atirat) {
  const v = new Map();
  const re = /(\d+)\. LEPES UTAN : \n\*, [^\n]*\n((?:r, [^\n]*\n)*)/g;
  for (let m; (m = re.exec(atirat)) !== null;) v.set(Number(m[1]), m[2].split('\n').filter(Boolean).map((s) => s.split(', ').slice(1, -1)));
  return v;
}

test('numbering: the viewer\'s step, the slider\'s value and the transcript\'s "N. LEPES UTAN" are one number', async () => {
  const l = await megnyit(link(ATNEVEZES));
  const tablak = atiratTablai(await l.p.$eval('#atirat', (e) => e.textContent));
  assert.equal(await l.p.$eval('.lepes-csuszka', (e) => e.max), String(tablak.size - 1));
  assert.equal(await l.p.$eval('.lepes-csuszka', (e) => e.min), '-1');
  assert.match(await szoveg(l.p, '.lepes-adatok'), /^Kezdeti táblázat \(utána a 0\.–3\. lépés\)/);
  for (let k = 0; k < tablak.size; ++k) {
    await l.p.click('[data-ugras="kovetkezo"]');
    assert.equal(await l.p.$eval('.lepes-csuszka', (e) => e.value), String(k));
    assert.match(await szoveg(l.p, '.lepes-adatok'), new RegExp(`^${k}\\. lépés után`));
    // The table shown is the transcript's table of the same number.
    const shown = [];
    for (let r = 1; r <= 3; ++r) shown.push((await sor(l.p, r)).map((s) => s.split(' ').pop()));
    assert.deepEqual(shown, tablak.get(k), `step ${k}`);
  }
  // The heading's link shows the transcript at the table of the same number.
  await ugrik(l.p, 1);
  await l.p.click('.atirat-link');
  const lathato = await l.p.$eval('#atirat', (pre) => {
    const t = pre.textContent, hol = t.indexOf('1. LEPES UTAN'), r = document.createRange();
    r.setStart(pre.firstChild, hol);
    r.setEnd(pre.firstChild, hol + 13);
    const a = r.getBoundingClientRect(), b = pre.getBoundingClientRect();
    return pre.scrollTop > 0 && a.top >= b.top - 1 && a.bottom <= b.bottom + 1 && b.top >= 0 && b.top < innerHeight;
  });
  assert.ok(lathato, 'the transcript\'s "1. LEPES UTAN" is not in view');
  assert.match(await szoveg(l.p, '.jelmagyarazat'), /Számozás: mint a program kimenetében, 0-tól/);
  await vege(l);
});

test('every step at once: all tableaus, the quiet ones folded on request, and on paper', async () => {
  const l = await megnyit(link(ATNEVEZES));
  await l.p.click('[data-nezet="mind"]');
  const lepesek = () => l.p.$$eval('.mind-lepes', (t) => t.map((x) => x.dataset.lepes));
  assert.deepEqual(await lepesek(), ['-1', '0', '1', '2', '3']);
  assert.deepEqual(await l.p.$$eval('.mind-lepes[data-lepes="1"] td.valtozott', (t) => t.length), 2);
  assert.match(await szoveg(l.p, '.mind-lepes[data-lepes="1"]'), /átnevezés: D oszlopában/);

  // Step 2 changes nothing and is folded into one line; step 3 changes
  // nothing either, but holds the closing words, so it stays.
  await l.p.click('.csendesek-rejtve');
  assert.deepEqual(await lepesek(), ['-1', '0', '1', '3']);
  assert.deepEqual(await l.p.$$eval('.csendes-sor', (t) => t.map((x) => x.textContent)), ['2. lépés után: nem változott semmi.']);
  await l.p.click('.csendesek-rejtve');
  assert.deepEqual(await lepesek(), ['-1', '0', '1', '2', '3']);

  // On paper: no editor, no buttons, every tableau; the bundled example in the
  // single view prints every step too.
  await l.p.goto(lapUrl);
  await l.p.reload();
  await itelet(l.p);
  await l.p.click('[data-nezet="egy"]');
  await l.p.emulateMediaType('print');
  const lathato = (sz) => l.p.$eval(sz, (e) => e.getClientRects().length > 0);
  assert.equal(await lathato('#be'), false);
  assert.equal(await lathato('#futtat'), false);
  assert.equal(await lathato('#atirat'), false);
  // Of the result's headings only the steps' one.
  assert.deepEqual(await l.p.$$eval('#eredmeny-resz > h2', (t) => t.filter((h) => h.getClientRects().length).map((h) => h.textContent)), ['Lépések']);
  await l.p.emulateMediaType(null);
  const pdf = Buffer.from(await l.p.pdf({ format: 'A4', printBackground: true }));
  const oldalak = (pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g) || []).length;
  assert.match(pdf.toString('latin1'), new RegExp(`/Type /Pages\\s*/Count ${oldalak}\\b`));
  fs.mkdirSync(path.join(lap, '..', 'kepek'), { recursive: true });
  fs.writeFileSync(path.join(lap, '..', 'kepek', 'lepesek.pdf'), pdf);
  // The verdict, the analysis, the legend and four small tableaus: one or two pages.
  assert.ok(oldalak >= 1 && oldalak <= 3, `${oldalak} pages`);
  // Paper got every step (drawn for it), and the single view is back after printing.
  assert.deepEqual(await l.p.$$eval('.mind-lepes', (t) => t.map((x) => x.dataset.lepes)), ['-1', '0', '1', '2']);
  assert.equal(await l.p.$eval('.egyenkent', (e) => e.hidden), false);
  // A refused input leaves no viewer to print: printing still goes without a fault.
  await l.p.$eval('#be', (e) => { e.value = 'A,B\n\nA-B\n'; e.dispatchEvent(new Event('input')); });
  await l.p.click('#futtat');
  assert.match(await itelet(l.p), /^Hibás bemenet/);
  await l.p.pdf({ format: 'A4' });
  await vege(l);
});

test('every step at once is capped for a large input, and says where it stops', async () => {
  let be = '';
  for (let i = 0; i < 300; ++i) be += `K,A${(i * 7) % 12},A${(i * 5 + 3) % 12}\n`;
  be += '\nK->A0\n';
  for (let i = 0; i + 1 < 12; ++i) be += `A${i}->A${i + 1}\n`;
  const l = await megnyit(link(be));
  await l.p.click('[data-nezet="mind"]');
  // 300 rows by 13 columns: 3,900 cells a tableau, 12 of them within 50,000.
  assert.equal(await l.p.$$eval('.mind-lepes', (t) => t.length), 12);
  assert.match(await szoveg(l.p, '.mind-korlat'), /^Ez a nézet legfeljebb 50 000 cellát rajzol ki \(egy táblázat itt 3900 cella\): 11\. lépéstől kezdve nem/);
  await l.p.click('[data-nezet="egy"]');
  await vege(l);
});

test('the changed cells come into view, and those out of view are counted', async () => {
  // A wide tableau on a phone: the step changes the last column, far to the right.
  const nevek = Array.from({ length: 14 }, (_, i) => `O${i}`);
  const be = `${nevek.join(',')}\nO0,O1\n\nO0->O13\n`;
  const l = await megnyit(link(be), { width: 390, height: 844 });
  await l.p.click('[data-ugras="kovetkezo"]');
  const cella = await l.p.$eval('.tabla-doboz td.valtozott', (td) => {
    const d = document.querySelector('.tabla-doboz').getBoundingClientRect(), c = td.getBoundingClientRect();
    return { bent: c.left >= d.left && c.right <= d.right + 1, bal: document.querySelector('.tabla-doboz').scrollLeft };
  });
  assert.ok(cella.bent && cella.bal > 0, JSON.stringify(cella));
  assert.equal(await l.p.$eval('.kivul', (e) => e.hidden), true);
  // Scrolled back to the left edge: the cell is out of view, and counted.
  await l.p.$eval('.tabla-doboz', (e) => { e.scrollLeft = 0; e.dispatchEvent(new Event('scroll')); });
  await l.p.waitForFunction(() => !document.querySelector('.kivul').hidden);
  assert.equal(await szoveg(l.p, '.kivul-szam'), '1 változott cella nincs a látható részen.');
  await l.p.click('.kivul-mutat');
  assert.equal(await l.p.$eval('.kivul', (e) => e.hidden), true);
  await vege(l);
});

test('over http: the link\'s notation and the viewer work the same as from file://', async () => {
  const sz = await szerver();
  try {
    const l = await ujLap(b);
    l.p.removeAllListeners('request');
    await l.p.goto(`${sz.cim}${link(ATNEVEZES, '&jeloles=tankonyv')}`);
    assert.equal(await itelet(l.p), 'NEM VESZTESÉGMENTES');
    await ugrik(l.p, 1);
    assert.deepEqual(await sor(l.p, 1), ['a1', 'a2', 'b13', 'b14 a4']);
    assert.match(await szoveg(l.p, '.lepes-miert'), /átnevezés: D oszlopában minden b14 helyett a4 áll/);
    await l.p.click('[data-nezet="mind"]');
    assert.equal(await l.p.$$eval('.mind-lepes', (t) => t.length), 5);
    await l.p.click('[data-nezet="egy"]');
    await vege(l);
  } finally {
    sz.close();
  }
});
