// The practice mode in headless chromium: a student opens an exercise link in
// practice mode, makes a wrong change and a right one, asks for a hint,
// declares the verdict, fills the analysis form, and downloads the answer,
// which the console program grades with the same score.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { bongeszo, ujLap, letolt, lapUrl, gyoker, epites } from './kozos.mjs';

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b.close(); });

const feladat = 'A,B\nA,C\n\nA->B\n';
const uzenet = (p) => p.$eval('.gyak-uzenet', (e) => e.textContent);
const cella = (sor, oszlop) => `td.gyak-cella[data-sor="${sor}"][data-oszlop="${oszlop}"]`;
// A cell rewritten as a student does: clicked, typed over, Enter.
async function cellat(p, sor, oszlop, jel) {
  const elozo = await uzenet(p);
  await p.click(cella(sor, oszlop));
  await p.waitForSelector('input.gyak-szerkeszto');
  await p.keyboard.down('Control');
  await p.keyboard.press('KeyA');
  await p.keyboard.up('Control');
  await p.keyboard.type(jel);
  await p.keyboard.press('Enter');
  await p.waitForFunction((s) => document.querySelector('.gyak-uzenet').textContent !== s, {}, elozo);
  return uzenet(p);
}
const jelek = (p) => p.$$eval('td.gyak-cella', (c) => c.map((e) => e.textContent));

test('practice: a wrong change marked, a hint, a right change, the verdict, the form, the answer graded the same', async () => {
  const l = await ujLap(b);
  await l.p.goto(`${lapUrl}#gyakorlas=${Buffer.from(feladat).toString('base64url')}`);
  await l.p.waitForSelector('td.gyak-cella');
  assert.deepEqual(await jelek(l.p), ['0', '0', '1', '0', '2', '0']);

  // No dependency has C on its right: the change is refused and the grid stays.
  assert.match(await cellat(l.p, 0, 2, '0'), /Hibás csere.*egyik fuggoseg sem indokolja/);
  assert.equal(await l.p.$$eval('td.gyak-rossz', (t) => t.length), 1);
  assert.equal(await l.p.$eval(cella(0, 2), (e) => e.textContent), '1');

  await l.p.click('#gyak-tipp');
  await l.p.waitForFunction(() => /Tipp/.test(document.querySelector('.gyak-uzenet').textContent));
  assert.match(await uzenet(l.p), /A->B alkalmazható a\(z\) 1\. és 2\. sorra.*B oszlopban/);

  assert.match(await cellat(l.p, 1, 1, '0'), /Helyes csere/);
  await l.p.click('#gyak-igen');
  await l.p.waitForFunction(() => /Ítélet/.test(document.querySelector('.gyak-uzenet').textContent));
  assert.match(await uzenet(l.p), /Ítélet: helyes\. Lépések: helyesek/);

  await l.p.type('input[name="KULCSOK"]', '{A,C}');
  await l.p.type('input[name="ELSODLEGES ATTRIBUTUMOK"]', 'A');
  await l.p.type('input[name="RESZSEMA 1"]', 'BCNF');
  await l.p.click('#gyak-urlap button[type="submit"]');
  await l.p.waitForFunction(() => /Pontszám/.test(document.querySelector('.gyak-pont').textContent));
  const okok = await l.p.$$eval('.gyak-ok', (o) => o.map((e) => e.textContent));
  assert.ok(okok.includes('✓ helyes'));
  assert.ok(okok.some((o) => /meg 1 elsodleges attributum hianyzik/.test(o)), okok.join('|'));
  const pont = (await l.p.$eval('.gyak-pont', (e) => e.textContent)).replace('Pontszám: ', '');

  fs.mkdirSync(path.join(epites, 'kepek'), { recursive: true });
  await l.p.screenshot({ path: path.join(epites, 'kepek', 'gyakorlas.png'), fullPage: true });

  const valasz = await letolt(l, '#gyak-letolt', 'valasz.txt');
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'veszt-gyak-'));
  fs.writeFileSync(path.join(mappa, 'be.txt'), feladat);
  fs.writeFileSync(path.join(mappa, 'valasz.txt'), valasz);
  const ki = execFileSync(path.join(gyoker, 'build', 'veszt'), ['--ellenoriz', 'be.txt', 'valasz.txt'], { cwd: mappa }).toString();
  assert.match(ki, new RegExp(`PONTSZAM: ${pont}\n`));
  assert.equal(pont, '4/8');  // verdict, steps, keys, sub-schema 1
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});

// Two names that differ only in an accented letter, in Windows-1250 (é 0xE9, ő 0xF5).
const latin2 = Buffer.from('N\xe9v,A\nN\xf5v,B\n\nN\xe9v->B\n', 'latin1');

test('practice on a Windows-1250 exercise: names shown and answered in its encoding, the answers of the run out of sight', async () => {
  const l = await ujLap(b);
  await l.p.goto(`${lapUrl}#gyakorlas=${latin2.toString('base64url')}`);
  await l.p.waitForSelector('td.gyak-cella');
  assert.deepEqual(await l.p.$$eval('.gyak-racs thead th', (t) => t.map((e) => e.textContent)), ['*', 'Név', 'A', 'Nőv', 'B']);
  // What would give the verdict away is hidden: the report, the transcript, the steps.
  for (const sz of ['#jelentes-le', '#atirat-le', '#atirat', '#lepesek', '#itelet'])
    assert.equal(await l.p.$eval(sz, (e) => e.offsetParent === null), true, sz);

  // The reason names the column in the exercise's letters.
  assert.match(await cellat(l.p, 0, 3, '0'), /Név->B nem alkalmazhato az 1\. es a 2\. sorra: bal oldaluk a\(z\) Név oszlopban kulonbozik/);
  // A symbol the answer file could not hold is refused with a word, not dropped.
  assert.match(await cellat(l.p, 0, 3, 'x y'), /nem lehet benne vesszo vagy szokoz/);
  await l.p.click('#gyak-tipp');
  await l.p.waitForFunction(() => /változtat/.test(document.querySelector('.gyak-uzenet').textContent));
  await l.p.click('#gyak-nem');
  await l.p.waitForFunction(() => /Ítélet/.test(document.querySelector('.gyak-uzenet').textContent));
  assert.match(await uzenet(l.p), /Ítélet: helyes/);

  // Each field is graded when it is left, without the button.
  await l.p.type('input[name="KULCSOK"]', '{Név,A,Nőv}');
  await l.p.keyboard.press('Tab');
  await l.p.waitForFunction(() => document.querySelectorAll('.gyak-ok')[2].textContent !== '');
  assert.equal(await l.p.$$eval('.gyak-ok', (o) => o[2].textContent), '✓ helyes');
  await l.p.type('input[name="ELSODLEGES ATTRIBUTUMOK"]', 'Nev');
  await l.p.keyboard.press('Tab');
  await l.p.waitForFunction(() => document.querySelectorAll('.gyak-ok')[3].textContent !== '');
  assert.match(await l.p.$$eval('.gyak-ok', (o) => o[3].textContent), /✗ "Nev" nem attributum/);
  const pont = (await l.p.$eval('.gyak-pont', (e) => e.textContent)).replace('Pontszám: ', '');

  const valasz = await letolt(l, '#gyak-letolt', 'valasz.txt');
  assert.ok(valasz.includes(Buffer.from('{N\xe9v,A,N\xf5v}', 'latin1')), valasz.toString('latin1'));
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'veszt-gyak-'));
  fs.writeFileSync(path.join(mappa, 'be.txt'), latin2);
  fs.writeFileSync(path.join(mappa, 'valasz.txt'), valasz);
  const ki = execFileSync(path.join(gyoker, 'build', 'veszt'), ['--ellenoriz', 'be.txt', 'valasz.txt'], { cwd: mappa }).toString('latin1');
  assert.match(ki, /KULCSOK: HELYES/);
  assert.match(ki, new RegExp(`PONTSZAM: ${pont}\n`));
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});

// 600 rows: odd ones {A,B}, even ones {A,C}; every row agrees on A, so B and C turn "0".
const hosszu = Array.from({ length: 600 }, (_, i) => (i % 2 ? 'A,C' : 'A,B')).join('\n') + '\n\nA->B\nA->C\n';

test('practice on a long exercise: the grid is drawn where it is scrolled to, and a far row changes as a near one', async () => {
  const l = await ujLap(b);
  await l.p.goto(`${lapUrl}#gyakorlas=${Buffer.from(hosszu).toString('base64url')}`);
  await l.p.waitForSelector('td.gyak-cella');
  const cellak = () => l.p.$$eval('td.gyak-cella', (c) => c.length);
  assert.ok(await cellak() < 600 * 3, `${await cellak()} cells drawn`);
  assert.match(await cellat(l.p, 1, 1, '0'), /Helyes csere/);
  await l.p.$eval('.gyak-doboz', (d) => { d.scrollTop = d.scrollHeight; });
  await l.p.waitForSelector('td.gyak-cella[data-sor="599"]');
  assert.ok(await cellak() < 600 * 3);
  assert.match(await cellat(l.p, 599, 1, "0"), /Helyes csere/);
  assert.equal(await l.p.$eval(cella(599, 1), (e) => e.textContent), '0');
  // Taken back, the far cell shows its old symbol again.
  await l.p.click('#gyak-vissza');
  await l.p.waitForFunction(() => /visszavonva/.test(document.querySelector('.gyak-uzenet').textContent));
  assert.notEqual(await l.p.$eval(cella(599, 1), (e) => e.textContent), '0');

  // By keyboard alone: Escape leaves a cell as it was, an arrow moves, typing opens the cell.
  await l.p.$eval('.gyak-doboz', (d) => { d.scrollTop = 0; });
  await l.p.waitForSelector(cella(1, 2));
  await l.p.click(cella(1, 2));
  await l.p.keyboard.type('9');
  await l.p.keyboard.press('Escape');
  assert.equal(await l.p.$eval(cella(1, 2), (e) => e.textContent), '0');
  assert.equal(await l.p.evaluate(() => document.activeElement.dataset.sor), '1');
  const elozo = await uzenet(l.p);
  await l.p.keyboard.press('ArrowDown');
  await l.p.keyboard.type('0');
  await l.p.keyboard.press('Enter');
  await l.p.waitForFunction((s) => document.querySelector('.gyak-uzenet').textContent !== s, {}, elozo);
  assert.match(await uzenet(l.p), /Helyes csere: C oszlopában/);
  assert.equal(await l.p.$eval(cella(2, 2), (e) => e.textContent), '0');
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});
