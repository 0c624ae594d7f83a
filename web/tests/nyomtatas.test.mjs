// The page on paper, in headless chromium: what a student prints is the
// page's answer (the exercise, the verdict, every fact of the analysis as text,
// the explanations they opened, the steps), with no control, hint or
// teacher's panel; the teacher prints the panel on purpose, alone.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { bongeszo, ujLap, itelet, lapUrl, gyoker, epites } from './kozos.mjs';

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
