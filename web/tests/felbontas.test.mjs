// The decompositions (--felbont) on the page: the engine gives the console's
// steps, file and run for every golden case of the option; the buttons show
// the steps, put the decomposition into the editor and run it at once.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { bongeszo, ujLap, itelet, lapUrl, gyoker, epites } from './kozos.mjs';

const require = createRequire(import.meta.url);
const VesztWasm = require(path.join(epites, 'veszt-motor.js'));
const VesztMotor = require('../motor.js');
const motor = await VesztMotor.betolt(VesztWasm);
const esetek = path.join(gyoker, 'tests', 'esetek');

const olvas = (eset, fajl) => fs.readFileSync(path.join(esetek, eset, fajl));
const van = (eset, fajl) => fs.existsSync(path.join(esetek, eset, fajl));

// The golden cases of the option whose input is be.txt, its files named on the
// command line or typed at the prompts; kimenet: the decomposition's file;
// angol: run with --nyelv en.
function felbontoEsetek() {
  const v = [];
  for (const eset of fs.readdirSync(esetek).sort()) {
    if (!van(eset, 'args')) continue;
    let args = olvas(eset, 'args').toString().trim().split(/\s+/);
    const angol = args.join(' ').includes('--nyelv en');
    args = args.join(' ').replace('--nyelv en', '').trim().split(/\s+/);
    if (args[0] !== '--felbont' || !/^(3nf|bcnf|4nf)$/i.test(args[1] || '')) continue;
    const nevek = args.length > 2 ? args.slice(2) : (van(eset, 'stdin') ? olvas(eset, 'stdin').toString().trim().split(/\s+/) : []);
    if (nevek.length === 2 && nevek[0] === 'be.txt' && /^\w+\.txt$/.test(nevek[1]))
      v.push({ eset, fajta: args[1].toUpperCase(), angol, kimenet: nevek[1] });
  }
  return v;
}

// The Hungarian page words the console's steps afresh, with accents and
// articles ("3NF-felbontás"): line for line the same once the words, the
// hyphens and the console's "a(z)" are set aside (the names, sets, numbers
// and arrows stay).
const vaza = (s) => s.split('\n').map((sor) => sor.replace(/\b[Aa]\(z\)/g, '').replace(/[\p{L}\s]|-(?!>)/gu, ''));

test('the engine gives the console\'s steps, decomposition file, transcript, report and refusals', () => {
  const v = felbontoEsetek();
  assert.ok(v.filter((e) => !e.angol).length >= 6 && v.filter((e) => e.angol).length >= 2, 'the golden cases of --felbont were not found');
  for (const fajta of ['3NF', 'BCNF', '4NF']) {
    assert.ok(v.some((e) => e.fajta === fajta && e.angol) && v.some((e) => e.fajta === fajta && !e.angol), fajta);
  }
  for (const { eset, fajta, angol, kimenet } of v) {
    const jelentes = kimenet.replace(/\.txt$/, '.jelentes.txt');
    const nyelv = angol ? 'angol' : 'magyar';
    const d = motor.felbont(olvas(eset, 'be.txt'), { nev: 'be.txt', fajta, nyelv });
    if (van(eset, 'kod')) {
      assert.equal(d.kod, 2, eset);
      assert.deepEqual(vaza(d.uzenet), vaza(olvas(eset, 'hiba.txt').toString()), eset);
      continue;
    }
    assert.equal(d.kod, 1, eset);
    assert.deepEqual(Buffer.from(d.bemenet), olvas(eset, van(eset, kimenet) ? kimenet : path.join('fajlok', kimenet)), eset);
    // The run on the decomposition, as the console makes it right after the steps.
    const e = motor.futtat(d.bemenet, { nev: kimenet, jelentes, elemzes: 'kimenetben', nyelv });
    const ki = olvas(eset, 'ki.txt').toString();
    const atirat = Buffer.from(e.atirat).toString();
    assert.ok(ki.endsWith(atirat), eset);
    // Before the steps, the prompts of a case that types its names.
    const lepesek = ki.slice(0, ki.length - atirat.length);
    if (angol) assert.ok(lepesek.endsWith(d.lepesek + `\nThe decomposition is in the file ${kimenet}; its test:\n\n`), eset);
    else {
      const lapon = vaza(d.lepesek + `\nA felbontás a ${kimenet} fájlba került; a vizsgálata:\n\n`);
      assert.deepEqual(lapon, vaza(lepesek).slice(-lapon.length), eset);
    }
    assert.deepEqual(Buffer.from(e.jelentes), olvas(eset, path.join('fajlok', jelentes)), eset);
  }
});

test('a refused decomposition names the faulty line for the page', () => {
  const d = motor.felbont(Buffer.from('A,B\n\nA->B\nA->X\n'), { nev: 'feladat.txt', fajta: 'BCNF' });
  assert.equal(d.kod, 2);
  assert.deepEqual(d.hibasSorok, [4]);
  assert.match(d.uzenet, /^veszt: a feladat\.txt fájl a 4\. sorában az "X" név nem attribútum/);
  assert.equal(d.bemenet.length, 0);
});

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b && b.close(); });

const beir = (p, szoveg) => p.$eval('#be', (e, s) => { e.value = s; e.dispatchEvent(new Event('input')); }, szoveg);

test('the BCNF button shows the steps, puts the decomposition into the editor and runs it', async () => {
  const l = await ujLap(b);
  await l.p.goto(lapUrl);
  await itelet(l.p);
  await beir(l.p, olvas('felbont_bcnf_fuggoseg_elveszett', 'be.txt').toString());
  await l.p.click('#felbont-bcnf');
  await l.p.waitForFunction(() => document.getElementById('be').value.startsWith('i_ID,dept_name\n'));
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  assert.equal(await l.p.$eval('#be', (e) => e.value), olvas('felbont_bcnf_fuggoseg_elveszett', 'jelentes.txt').toString());
  const lepesek = await l.p.$eval('#felbontas', (e) => e.textContent);
  assert.match(lepesek, /^BCNF-FELBONTÁS/);
  assert.match(lepesek, /\nELVESZETT FÜGGŐSÉGEK: s_ID,dept_name->i_ID\n$/);
  assert.equal(await l.p.$eval('#felbontas-cim', (e) => e.textContent), 'BCNF felbontás');
  // The analysis of the decomposition says the same.
  assert.match(await l.p.$eval('#elemzes', (e) => e.textContent), /nem következik a vetületekből: s_ID,dept_name->i_ID/);
  assert.equal(await l.p.$eval('#fajlnev', (e) => e.textContent), 'felbontas-bcnf.txt');

  fs.mkdirSync(path.join(epites, 'kepek'), { recursive: true });
  await l.p.screenshot({ path: path.join(epites, 'kepek', 'felbontas.png'), fullPage: true });

  // Back to the input that was decomposed, run again.
  await l.p.click('#felbontas-vissza');
  await l.p.waitForFunction(() => document.getElementById('be').value.startsWith('s_ID,i_ID,dept_name\n'));
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  assert.equal(await l.p.$eval('#felbontas-resz', (e) => e.hidden), true);

  // Editing the input hides the steps of the one before.
  await l.p.click('#felbont-3nf');
  await l.p.waitForFunction(() => !document.getElementById('felbontas-resz').hidden);
  await beir(l.p, 'A,B\n\nA->B\n');
  assert.equal(await l.p.$eval('#felbontas-resz', (e) => e.hidden), true);
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});

test('the 3NF button adds the key, and a refusal is shown without touching the editor', async () => {
  const l = await ujLap(b);
  await l.p.goto(lapUrl);
  await itelet(l.p);
  await beir(l.p, olvas('felbont_3nf_kulcs_kell', 'be.txt').toString());
  await l.p.click('#felbont-3nf');
  await l.p.waitForFunction(() => document.getElementById('be').value.startsWith('A,B,C\nA,D\nA,B,E\n'));
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  assert.match(await l.p.$eval('#felbontas', (e) => e.textContent), /\nKULCS: egyik sem tartalmaz kulcsot, hozzáadva: 4\. \{A,B,E\}\n/);

  const szeles = olvas('felbont_bcnf_szeles', 'be.txt').toString();
  await beir(l.p, szeles);
  await l.p.click('#felbont-bcnf');
  await l.p.waitForFunction(() => !document.getElementById('felbontas-resz').hidden);
  assert.match(await l.p.$eval('#felbontas', (e) => e.textContent), /^veszt: a BCNF-felbontás legfeljebb 20 attribútumos sémára készül/);
  assert.equal(await l.p.$eval('#be', (e) => e.value), szeles);
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});

test('each decomposition button and "Vissza" run the engine once; an edited input comes back marked as edited', async () => {
  const l = await ujLap(b);
  // Every run the page asks its verdicts' worker for, counted as the page sends it.
  await l.p.evaluateOnNewDocument(() => {
    window.futasok = 0;
    const kuld = Worker.prototype.postMessage;
    Worker.prototype.postMessage = function (u, ...tobbi) {
      if (u && u.bajtok && u.atirattal === false) ++window.futasok;
      return kuld.call(this, u, ...tobbi);
    };
  });
  await l.p.goto(lapUrl);
  await itelet(l.p);
  const futasok = () => l.p.evaluate(() => window.futasok);
  await beir(l.p, olvas('felbont_bcnf_fuggoseg_elveszett', 'be.txt').toString());
  assert.equal(await l.p.$eval('#fajlnev', (e) => e.classList.contains('elavult')), true);
  for (const [gomb, eleje] of [['#felbont-bcnf', 'i_ID,dept_name\n'], ['#felbont-3nf', 's_ID,i_ID,dept_name\n']]) {
    const elotte = await futasok();
    await l.p.click(gomb);
    await l.p.waitForFunction((s) => document.getElementById('be').value.startsWith(s) &&
      !document.getElementById('felbontas-resz').hidden, {}, eleje);
    await itelet(l.p);
    await new Promise((r) => setTimeout(r, 300));  // a second run would have been asked for by now
    assert.equal(await futasok() - elotte, 1, gomb);
    const elotte2 = await futasok();
    await l.p.click('#felbontas-vissza');
    await l.p.waitForFunction(() => document.getElementById('felbontas-resz').hidden);
    await itelet(l.p);
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(await futasok() - elotte2, 1, 'Vissza');
    // The input the student had edited is back: its name says so.
    assert.equal(await l.p.$eval('#fajlnev', (e) => e.textContent), 'hallgato.txt');
    assert.equal(await l.p.$eval('#fajlnev', (e) => e.classList.contains('elavult')), true);
  }
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});
