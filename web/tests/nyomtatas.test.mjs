// The page on paper, in headless chromium: what a student prints is the
// page's answer (the exercise, the verdict, every fact of the analysis as text,
// the explanations they opened, the steps), with no control, hint or
// teacher's panel; the teacher prints the panel on purpose, alone.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { bongeszo, ujLap, itelet, lapUrl, gyoker, epites, cellat } from './kozos.mjs';

const require = createRequire(import.meta.url);
const motor = await require('../motor.js').betolt(require(path.join(epites, 'veszt-motor.js')));

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b.close(); });

const peldak = [
  { nev: 'hallgato', be: fs.readFileSync(path.join(gyoker, 'examples', 'hallgato.txt')).toString() },
  { nev: 'vesztes', be: 'A,B,C\nC,D,E\n\nA->B\nC->D\nB->E\n' },
];

// What is on paper of an element (nothing when it is not laid out).
const lathato = (p, sz) => p.$eval(sz, (e) => e.getClientRects().length > 0);

for (const { nev, be } of peldak) {
  test(`on paper (${nev}): the exercise, the verdict, every fact as text, the open explanation and the steps; no control or panel`, async () => {
    const l = await ujLap(b);
    await l.p.goto(`${lapUrl}#be=${Buffer.from(be).toString('base64url')}`);
    const itelete = await itelet(l.p);
    await l.p.waitForSelector('#elemzes button.teny');
    // The student opened one explanation (the first key's) and the teacher's panel.
    await l.p.click('#elemzes button.teny');
    await l.p.click('#tanar-resz summary');
    await l.p.emulateMediaType('print');

    assert.equal(await lathato(l.p, '#nyomtatott-bemenet'), true);
    assert.equal(await l.p.$eval('#nyomtatott-bemenet', (e) => e.textContent), be);
    assert.equal(await lathato(l.p, '#itelet'), true);
    assert.equal(await l.p.$eval('#itelet', (e) => e.innerText), itelete);
    // The analysis reads on paper as the engine wrote it: every fact, the keys and the forms included.
    const e = motor.futtat(Buffer.from(be), { elemzes: 'lapon' });
    assert.equal(await l.p.$eval('#elemzes', (x) => x.innerText), e.elemzes);
    assert.ok(await l.p.$$eval('#elemzes button.teny', (t) => t.every((x) => x.getClientRects().length > 0)));
    // The open explanation prints; the closed ones and the hint to click do not.
    const panelek = await l.p.$$eval('.magyarazat-panel', (t) => t.map((x) => [x.open, x.getClientRects().length > 0]));
    assert.ok(panelek.length >= (nev === 'vesztes' ? 3 : 1), JSON.stringify(panelek));
    for (const [nyitva, papiron] of panelek) assert.equal(papiron, nyitva);
    assert.equal(await l.p.evaluate(() => /kattintson/.test(document.body.innerText)), false);
    // No control: no button but the facts, no field, no teacher's panel.
    assert.deepEqual(await l.p.$$eval('button, input, select, textarea', (t) =>
      t.filter((x) => x.getClientRects().length > 0 && !x.classList.contains('teny')).map((x) => x.id || x.outerHTML.slice(0, 60))), []);
    assert.equal(await lathato(l.p, '#tanar-resz'), false);
    assert.equal(await lathato(l.p, '#atirat'), false);

    await l.p.emulateMediaType(null);
    const pdf = Buffer.from(await l.p.pdf({ format: 'A4', printBackground: true }));
    // Every step went on paper (drawn for it), whichever view was on screen.
    assert.equal(await l.p.$$eval('.mind-lepes', (t) => t.length), e.lepesvegek.length + 1);
    fs.mkdirSync(path.join(epites, 'kepek'), { recursive: true });
    fs.writeFileSync(path.join(epites, 'kepek', `nyomtatas-${nev}.pdf`), pdf);
    assert.match(pdf.toString('latin1'), /^%PDF-/);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });
}

test('the teacher prints the panel on purpose: the panel alone, the class\'s links whole', async () => {
  const l = await ujLap(b);
  await l.p.goto(lapUrl);
  await itelet(l.p);
  await l.p.click('#tanar-resz summary');
  await l.p.$eval('#t-oldal', (e) => { e.value = 'https://pelda.hu/veszt/index.html'; e.dispatchEvent(new Event('input')); });
  await l.p.$eval('#t-hallgatok', (e) => { e.value = 'ABC123\nQWE456\n'; });
  await l.p.click('#t-linkek-gomb');
  await l.p.waitForSelector('#t-linkek-sav:not([hidden])');
  // The print dialog is the browser's: what the page set up for it is recorded.
  await l.p.evaluate(() => {
    window.print = () => {
      window.nyomtatva = { osztaly: document.body.classList.contains('tanar-nyomtat'),
                           linkek: document.getElementById('t-linkek-papiron').textContent };
      window.dispatchEvent(new Event('afterprint'));
    };
  });
  await l.p.click('#t-nyomtat');
  const ny = await l.p.evaluate(() => window.nyomtatva);
  assert.equal(ny.osztaly, true);
  assert.match(ny.linkek, /^ABC123\thttps:\/\/pelda\.hu\/veszt\/index\.html#be=.*\nQWE456\t/);
  assert.equal(await l.p.evaluate(() => document.body.classList.contains('tanar-nyomtat')), false);

  await l.p.evaluate(() => document.body.classList.add('tanar-nyomtat'));
  await l.p.emulateMediaType('print');
  assert.equal(await lathato(l.p, '#tanar-resz'), true);
  assert.equal(await lathato(l.p, '#t-linkek-papiron'), true);
  assert.equal(await lathato(l.p, 'main'), false);
  assert.equal(await lathato(l.p, '#t-keszit'), false);
  await l.p.emulateMediaType(null);
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});

// The printout in both languages: the implication panel's result; after a
// decomposition the exercise and the decomposition, each named as what it is,
// and no sentence about the screen; in practice mode the student's every
// tableau and the fields filled, not the instructions nor empty examples.
const PAPIR = {
  hu: { felbontva: 'A vizsgált felbontás', feladat: 'Feladat', kezdeti: 'Kezdeti táblázat', csere: '1. csere után',
        kovetkezik: 'NEM KÖVETKEZIK', kepernyo: /szerkesztőben/, bevezeto: /Írjon át egy cellát/ },
  en: { felbontva: 'The decomposition tested', feladat: 'Exercise', kezdeti: 'Initial tableau', csere: 'After change 1',
        kovetkezik: 'DOES NOT FOLLOW', kepernyo: /in the editor/, bevezeto: /Change a cell/ },
};
// What shows on paper: the visible text, and every control laid out.
const papiron = (p) => p.evaluate(() => ({
  szoveg: document.body.innerText,
  vezerlok: [...document.querySelectorAll('button, input, select, textarea')]
    .filter((x) => x.getClientRects().length > 0 && !x.classList.contains('teny')).map((x) => x.id || x.name || x.tagName),
}));

for (const [ny, v] of Object.entries(PAPIR)) {
  test(`${ny} on paper: the implication's result, and after a decomposition the exercise and the decomposition as what they are`, async () => {
    const l = await ujLap(b);
    const be = 'A,B,C\n\nA->B\nB->C\nC->A\nA->>B\n';
    await l.p.goto(`${lapUrl}#be=${Buffer.from('A,B\nB,C\n\nA->B\n').toString('base64url')}&nyelv=${ny}`);
    await itelet(l.p);
    await l.p.type('#kovetkezik-fuggoseg', 'C->A');
    await l.p.click('#kovetkezik-gomb');
    await l.p.waitForFunction((s) => document.getElementById('kovetkezik-itelet').textContent === s, {}, v.kovetkezik);
    await l.p.emulateMediaType('print');
    assert.equal(await lathato(l.p, '#kovetkezik-itelet'), true);
    assert.equal(await lathato(l.p, '#kovetkezik-lepesek'), true);
    let p = await papiron(l.p);
    assert.deepEqual(p.vezerlok, []);
    // After the page's answer, not before the exercise.
    const fent = (sz) => l.p.$eval(sz, (e) => e.getBoundingClientRect().top);
    assert.ok(await fent('#kovetkezik-itelet') > await fent('#itelet'));
    assert.ok(await fent('#itelet') > await fent('#nyomtatott-bemenet'));
    await l.p.emulateMediaType(null);

    // A decomposition: its run is headed as the decomposition, the exercise above it.
    await l.p.$eval('#be', (e, s) => { e.value = s; e.dispatchEvent(new Event('input')); }, be);
    await l.p.click('#futtat');
    await itelet(l.p);
    await l.p.click('#felbont-bcnf');
    await l.p.waitForFunction(() => !document.getElementById('felbontas-resz').hidden &&
      document.getElementById('fajlnev').textContent.includes('bcnf'));
    await itelet(l.p);
    await l.p.emulateMediaType('print');
    assert.equal(await l.p.$eval('#nyomtatott-cim', (e) => e.innerText), v.felbontva);
    assert.equal(await l.p.$eval('#nyomtatott-bemenet', (e) => e.textContent), await l.p.$eval('#be', (e) => e.value));
    assert.equal(await lathato(l.p, '#nyomtatott-eredeti'), true);
    assert.equal(await l.p.$eval('#nyomtatott-eredeti-bemenet', (e) => e.textContent), be);
    assert.ok((await l.p.$eval('#nyomtatott-eredeti h3', (e) => e.innerText)).startsWith(v.feladat));
    p = await papiron(l.p);
    assert.doesNotMatch(p.szoveg, v.kepernyo);
    assert.deepEqual(p.vezerlok, []);
    // The exercise and the decomposition's steps come before the decomposition tested.
    assert.ok(await fent('#nyomtatott-eredeti') < await fent('#felbontas'));
    assert.ok(await fent('#felbontas') < await fent('#nyomtatott-bemenet'));
    assert.ok(await fent('#nyomtatott-bemenet') < await fent('#itelet'));
    await l.p.screenshot({ path: path.join(epites, 'kepek', `${ny}-papir-felbontas.png`), fullPage: true });
    await l.p.emulateMediaType(null);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });

  test(`${ny} on paper in practice mode: every tableau of the student's, the fields filled, no instructions or empty examples`, async () => {
    const l = await ujLap(b);
    await l.p.goto(`${lapUrl}#gyakorlas=${Buffer.from('A,B\nA,C\n\nA->B\n').toString('base64url')}&nyelv=${ny}`);
    await l.p.waitForSelector('td.gyak-cella');
    await cellat(l.p, 1, 1, '0');
    await l.p.type('input[name="KULCSOK"]', '{A,C}');
    // What the browser does before it prints (page.pdf fires it too).
    await l.p.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    await l.p.emulateMediaType('print');
    const tablak = await l.p.$$eval('.gyak-papiron .mind-lepes', (t) => t.map((d) => ({
      cim: d.querySelector('h3').innerText,
      sorok: [...d.querySelectorAll('tbody tr')].map((tr) => [...tr.querySelectorAll('td')].map((c) => c.textContent).join(' ')),
      latszik: d.getClientRects().length > 0,
    })));
    assert.deepEqual(tablak, [
      { cim: v.kezdeti, sorok: ['0 0 1', '0 2 0'], latszik: true },
      { cim: v.csere, sorok: ['0 0 1', '0 0 0'], latszik: true },
    ]);
    assert.equal(await lathato(l.p, '.gyak-racs'), false);
    assert.equal(await lathato(l.p, 'input[name="KULCSOK"]'), true);
    assert.equal(await lathato(l.p, 'input[name="MINIMALIS FEDES"]'), false);
    const p = await papiron(l.p);
    assert.doesNotMatch(p.szoveg, v.bevezeto);
    await l.p.screenshot({ path: path.join(epites, 'kepek', `${ny}-papir-gyakorlas.png`), fullPage: true });
    await l.p.emulateMediaType(null);
    await l.p.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    // The PDF of the same: the browser's print.
    const pdf = Buffer.from(await l.p.pdf({ format: 'A4' }));
    fs.writeFileSync(path.join(epites, 'kepek', `${ny}-papir-gyakorlas.pdf`), pdf);
    assert.match(pdf.toString('latin1'), /^%PDF-/);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });
}
