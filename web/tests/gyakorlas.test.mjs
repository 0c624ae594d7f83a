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
import { bongeszo, ujLap, letolt, itelet, lapUrl, gyoker, epites, cellat, gyakUzenet, gyakCella } from './kozos.mjs';

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b.close(); });

const feladat = 'A,B\nA,C\n\nA->B\n';
const uzenet = gyakUzenet;
const cella = gyakCella;
const jelek = (p) => p.$$eval('td.gyak-cella', (c) => c.map((e) => e.textContent));

test('practice: a wrong change marked, a hint, a right change, the verdict, the form, the answer graded the same', async () => {
  const l = await ujLap(b);
  await l.p.goto(`${lapUrl}#gyakorlas=${Buffer.from(feladat).toString('base64url')}`);
  await l.p.waitForSelector('td.gyak-cella');
  assert.deepEqual(await jelek(l.p), ['0', '0', '1', '0', '2', '0']);

  // No dependency has C on its right: the change is refused and the grid stays.
  assert.match(await cellat(l.p, 0, 2, '0'), /Hibás csere.*egyik függőség sem indokolja/);
  assert.equal(await l.p.$$eval('td.gyak-rossz', (t) => t.length), 1);
  assert.equal(await l.p.$eval(cella(0, 2), (e) => e.textContent), '1');

  await l.p.click('#gyak-tipp');
  await l.p.waitForFunction(() => /Tipp/.test(document.querySelector('.gyak-uzenet').textContent));
  assert.match(await uzenet(l.p), /^Tipp: az A->B alkalmazható az 1\. és a 2\. sorra \(bal oldaluk egyezik\), a B oszlopban/);

  assert.match(await cellat(l.p, 1, 1, '0'), /Helyes csere/);
  await l.p.click('#gyak-igen');
  await l.p.waitForFunction(() => /Ítélet/.test(document.querySelector('.gyak-uzenet').textContent));
  assert.match(await uzenet(l.p), /Ítélet: helyes\. Változtatások: helyesek/);

  await l.p.type('input[name="KULCSOK"]', '{A,C}');
  await l.p.type('input[name="ELSODLEGES ATTRIBUTUMOK"]', 'A');
  await l.p.type('input[name="RESZSEMA 1"]', 'BCNF');
  await l.p.click('#gyak-urlap button[type="submit"]');
  await l.p.waitForFunction(() => document.querySelector('.gyak-pont').dataset.pontszam);
  const okok = await l.p.$$eval('.gyak-ok', (o) => o.map((e) => e.textContent));
  assert.ok(okok.includes('✓ helyes'));
  assert.ok(okok.some((o) => /még 1 elsődleges attribútum hiányzik/.test(o)), okok.join('|'));
  const pont = await l.p.$eval('.gyak-pont', (e) => e.dataset.pontszam);
  // The form's own score counts its fields (the verdict and the steps are not among them); the whole answer's beside it.
  assert.match(await l.p.$eval('.gyak-pont', (e) => e.textContent), /^Az elemzés mezői: 2\/6 helyes\. .*: 4\/8\.$/);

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
  assert.match(await cellat(l.p, 0, 3, '0'), /a Név->B nem alkalmazható az 1\. és a 2\. sorra: bal oldaluk a Név oszlopban különbözik/);
  // A symbol the answer file could not hold is refused with a word, not dropped.
  assert.match(await cellat(l.p, 0, 3, 'x y'), /nem lehet benne vessző vagy szóköz/);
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
  assert.match(await l.p.$$eval('.gyak-ok', (o) => o[3].textContent), /✗ "Nev" nem attribútum/);
  const pont = await l.p.$eval('.gyak-pont', (e) => e.dataset.pontszam);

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

// The grid's notation as a student sees it, row by row.
const racs = (p) => p.$$eval('.gyak-racs tbody tr', (t) => t.map((r) => [...r.querySelectorAll('td')].map((c) => c.textContent)));

test('practice: a renaming is no change, in either notation; the textbook\'s symbols read and shown; the hint outlines its cells', async () => {
  const l = await ujLap(b);
  await l.p.goto(`${lapUrl}#gyakorlas=${Buffer.from(feladat).toString('base64url')}`);
  await l.p.waitForSelector('td.gyak-cella');
  // The keyboard starts in the grid; the dependencies stand beside it.
  assert.equal(await l.p.evaluate(() => document.activeElement.matches('td.gyak-cella[data-sor="0"][data-oszlop="0"]')), true);
  assert.deepEqual(await l.p.$$eval('.gyak-fuggosegek li', (t) => t.map((e) => e.textContent)), ['A->B']);
  assert.equal(await l.p.$eval('.gyak-allas', (e) => e.textContent), 'Kezdeti táblázat');
  // No placeholder is an answer: examples over names the exercise does not use.
  const mintak = await l.p.$$eval('#gyak-urlap input, #gyak-urlap textarea', (t) => t.map((e) => e.placeholder));
  for (const m of mintak) assert.match(m, /^(IGEN vagy NEM|BCNF, 3NF, 2NF vagy 1NF|például [^ABC]*)$/, m);

  // 2 -> 9: a new symbol equates nothing. Answered as a renaming; the grid and the count stay.
  assert.match(await cellat(l.p, 1, 1, '9'), /^Ez csak átnevezés, nem csere: B oszlopában 2 helyett egy új jel, 9/);
  assert.deepEqual(await racs(l.p), [['0', '0', '1'], ['0', '2', '0']]);
  assert.equal(await l.p.$eval('.gyak-allas', (e) => e.textContent), 'Kezdeti táblázat');
  fs.mkdirSync(path.join(epites, 'kepek'), { recursive: true });
  await l.p.screenshot({ path: path.join(epites, 'kepek', 'gyakorlas-atnevezes.png'), fullPage: true });

  // The hint: its two cells outlined, in the column it names.
  await l.p.click('#gyak-tipp');
  await l.p.waitForFunction(() => /Tipp/.test(document.querySelector('.gyak-uzenet').textContent));
  assert.deepEqual(await l.p.$$eval('td.gyak-tipp', (t) => t.map((c) => `${c.dataset.sor}:${c.dataset.oszlop}`)), ['0:1', '1:1']);
  assert.deepEqual(await l.p.$$eval('td.gyak-tipp-bal', (t) => t.map((c) => `${c.dataset.sor}:${c.dataset.oszlop}`)), ['0:0', '1:0']);

  // The textbook's notation: a<j> for "0", b<i><j> for row i's symbol in column j.
  await l.p.click('input[name="gyak-jeloles"][value="tankonyv"]');
  assert.deepEqual(await racs(l.p), [['a1', 'a2', 'b13'], ['a1', 'b22', 'a3']]);
  // Another column's symbol is refused with a word, before the engine is asked.
  assert.match(await cellat(l.p, 1, 1, 'a3'), /a3: ez egy másik oszlop jele \(oszlopszáma 3\); B oszlopszáma 2, ott a megkülönböztetett jel a2/);
  // b23 in column 3 would be row 2's symbol, which the column does not hold: a renaming.
  assert.match(await cellat(l.p, 0, 2, 'b23'), /^Ez csak átnevezés, nem csere: C oszlopában b13 helyett egy új jel, b23/);
  // a2 is the distinguished symbol of column 2: the step A->B makes.
  assert.match(await cellat(l.p, 1, 1, 'a2'), /^Helyes csere: B oszlopában b22 → a2\./);
  assert.deepEqual(await racs(l.p), [['a1', 'a2', 'b13'], ['a1', 'a2', 'a3']]);
  assert.equal(await l.p.$eval('.gyak-allas', (e) => e.textContent), '1. csere után');
  await l.p.screenshot({ path: path.join(epites, 'kepek', 'gyakorlas-tankonyvi.png'), fullPage: true });
  await l.p.click('#gyak-igen');
  await l.p.waitForFunction(() => /Ítélet/.test(document.querySelector('.gyak-uzenet').textContent));
  assert.match(await uzenet(l.p), /Ítélet: helyes\. Változtatások: helyesek/);
  // The answer holds the program's symbols, whatever the notation on screen.
  const valasz = (await letolt(l, '#gyak-letolt', 'valasz.txt')).toString();
  assert.match(valasz, /1\. LEPES UTAN : \n\*, A, B, C, \nr, 0, 0, 1, \nr, 0, 0, 0, \n/);
  // The notation is kept for the next visit: the next test starts from the program's.
  await l.p.click('input[name="gyak-jeloles"][value="program"]');
  assert.deepEqual(await racs(l.p), [['0', '0', '1'], ['0', '0', '0']]);
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});

test('practice work is kept: left and resumed, the solution shown beside it, and discarded only after the student agrees', async () => {
  const l = await ujLap(b);
  const kerdesek = [];
  let valasz = false;
  l.p.on('dialog', async (d) => {
    kerdesek.push(d.message());
    if (valasz) await d.accept();
    else await d.dismiss();
  });
  await l.p.goto(`${lapUrl}#gyakorlas=${Buffer.from(feladat).toString('base64url')}`);
  await l.p.waitForSelector('td.gyak-cella');
  assert.match(await cellat(l.p, 1, 1, '0'), /Helyes csere/);
  await l.p.type('input[name="KULCSOK"]', '{A,C}');
  const lathato = (sz) => l.p.$eval(sz, (e) => e.offsetParent !== null);

  // The solution beside the work: the verdict shows, the grid stays.
  await l.p.click('#gyak-megoldas');
  assert.equal(await lathato('#itelet'), true);
  assert.equal(await lathato('.gyak-racs'), true);
  await l.p.click('#gyak-megoldas');
  assert.equal(await lathato('#itelet'), false);

  // Left: the page as before practice, the button offers the way back.
  await l.p.click('#gyak-kilep');
  assert.equal(await lathato('#itelet'), true);
  assert.equal(await l.p.$eval('#gyakorlas', (e) => e.hidden), true);
  assert.equal(await l.p.$eval('#gyakorlas-indit', (e) => e.textContent), 'Vissza a gyakorláshoz (elfogadott cserék: 1)');
  fs.mkdirSync(path.join(epites, 'kepek'), { recursive: true });
  await l.p.screenshot({ path: path.join(epites, 'kepek', 'gyakorlas-elhagyva.png'), fullPage: true });
  // A run of the same input loses nothing and asks nothing.
  await l.p.keyboard.down('Control');
  await l.p.keyboard.press('Enter');
  await l.p.keyboard.up('Control');
  await itelet(l.p);
  await l.p.click('#gyakorlas-indit');
  assert.deepEqual(await racs(l.p), [['0', '0', '1'], ['0', '0', '0']]);
  assert.equal(await l.p.$eval('input[name="KULCSOK"]', (e) => e.value), '{A,C}');
  assert.equal(await lathato('#itelet'), false);
  assert.equal(await l.p.evaluate(() => document.activeElement.matches('td.gyak-cella')), true);
  await l.p.screenshot({ path: path.join(epites, 'kepek', 'gyakorlas-folytatva.png'), fullPage: true });

  // An edit marks the grid as the old input's; running it asks first. Cancelled: nothing is lost or run.
  await l.p.$eval('#be', (e) => { e.value = 'A,B\nB,C\n\nA->C\n'; e.dispatchEvent(new Event('input')); });
  assert.equal(await l.p.$eval('#gyakorlas', (e) => e.classList.contains('elavult')), true);
  assert.equal(await lathato('.gyak-elavult'), true);
  await l.p.click('#futtat');
  assert.equal(kerdesek.length, 1);
  assert.match(kerdesek[0], /Az eddigi gyakorlás elvész \(elfogadott cserék: 1, kitöltött mezők: 1\)/);
  assert.equal(await l.p.$eval('#futtat', (e) => e.disabled), false);
  assert.deepEqual(await racs(l.p), [['0', '0', '1'], ['0', '0', '0']]);
  assert.equal(await l.p.evaluate(() => document.body.classList.contains('gyakorlo')), true);
  // The same with a decomposition button.
  await l.p.click('#felbont-bcnf');
  assert.equal(kerdesek.length, 2);
  assert.equal(await l.p.$eval('#felbontas-resz', (e) => e.hidden), true);
  // Agreed: the new input runs, the practice is gone.
  valasz = true;
  await l.p.click('#futtat');
  assert.equal(kerdesek.length, 3);
  assert.equal(await itelet(l.p), 'NEM VESZTESÉGMENTES');
  assert.equal(await l.p.$eval('#gyakorlas', (e) => e.hidden), true);
  assert.equal(await l.p.$eval('#gyakorlas-indit', (e) => e.textContent), 'Csinálja meg maga: a kezdeti táblázattól');
  // Nothing to lose: no question.
  await l.p.click('#gyakorlas-indit');
  await l.p.waitForSelector('td.gyak-cella');
  await l.p.$eval('#be', (e) => { e.value = 'A,B\nA,C\n\nA->B\n'; e.dispatchEvent(new Event('input')); });
  await l.p.click('#futtat');
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  assert.equal(kerdesek.length, 3);
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});

// A->>B adds rows from two rows that agree on A; B->D then equates (rows 1: 0 0 1 1, 2: 0 2 0 2, 3: 3 0 3 0).
const tobbFeladat = 'A,B\nA,C\nB,D\n\nA->>B\nB->D\n';
const tobbSzovegek = {
  hu: {
    rossz: /^Ez a sor nem adható hozzá, a táblázat nem változott: az A->>B nem alkalmazható az 1\. és a 3\. sorra: bal oldaluk az A oszlopban különbözik$/,
    fdTipp: /^Tipp: a B->D alkalmazható az 1\. és a 3\. sorra/,
    csere: /^Helyes csere/,
    sorTipp: /^Tipp: az A->>B új sort ad az 1\. és a 2\. sorból \(bal oldaluk egyezik\): A,B a bekeretezett első sorból/,
    jo: /^Helyes változtatás: új sor a táblázat végén \(4\. sor\) A->>B szerint; X és Y ebből a sorból: 1\., a többi ebből: 2\.$/,
    megvan: /az A->>B az 1\. és a 2\. sorból olyan sort adna, amely már megvan: a 4\. sor$/,
    vissza: 'Az utolsó új sor visszavonva.',
    allas: '3. változtatás után',
    valasz: 'valasz.txt',
    fajl: /\n3\. LEPES UTAN : \n\*, A, B, C, D, \n(r, .*\n){3}r, 0, 0, 0, 0, \n/,
    itelet: /^Ítélet: helyes\. Változtatások: helyesek és befejezettek\./,
  },
  en: {
    rossz: /^This row cannot be added, the tableau stays as it was: A->>B does not apply to rows 1 and 3: their left sides differ in column A$/,
    fdTipp: /^Hint: B->D applies to rows 1 and 3/,
    csere: /^Right change/,
    sorTipp: /^Hint: A->>B adds a row from rows 1 and 2 \(their left sides agree\): A,B from the first outlined row/,
    jo: /^Right change: a new row at the end of the tableau \(row 4\) by A->>B; X and Y from row 1, the rest from row 2\.$/,
    megvan: /A->>B would make of rows 1 and 2 a row the tableau already has: row 4$/,
    vissza: 'The last new row is undone.',
    allas: 'After change 3',
    valasz: 'answer.txt',
    fajl: /\nAFTER STEP 3: \n\*, A, B, C, D, \n(r, .*\n){3}r, 0, 0, 0, 0, \n/,
    itelet: /^Verdict: right\. Changes: right and complete\./,
  },
};

for (const [ny, v] of Object.entries(tobbSzovegek)) {
  test(`${ny}: practice with a multivalued dependency: a row refused, hinted, added by keyboard, undone, and the chase graded`, async () => {
    const l = await ujLap(b);
    await l.p.goto(`${lapUrl}#gyakorlas=${Buffer.from(tobbFeladat).toString('base64url')}&nyelv=${ny}`);
    await l.p.waitForSelector('td.gyak-cella');
    assert.deepEqual(await l.p.$$eval('.gyak-fuggosegek li', (t) => t.map((e) => e.textContent)), ['A->>B', 'B->D']);
    // With an MVD the sub-schemas' forms go up to 4NF.
    const formak = await l.p.$$eval('#gyak-urlap input[placeholder*="NF"]', (t) => t.map((e) => e.placeholder));
    assert.ok(formak.length > 0 && formak.every((m) => m.startsWith('4NF, BCNF, 3NF, 2NF')), formak.join(' | '));
    const valtozik = async (f) => {
      const elozo = await uzenet(l.p);
      await f();
      await l.p.waitForFunction((s) => document.querySelector('.gyak-uzenet').textContent !== s, {}, elozo);
      return uzenet(l.p);
    };
    const sorok = () => l.p.$$eval('td.gyak-cella[data-oszlop="0"]', (t) => t.length);

    // By keyboard: the dependency, Tab, a row, Tab, the other row, Enter. Rows 1 and 3 differ on A.
    await l.p.focus('#gyak-sor-fuggoseg');
    assert.equal(await l.p.$eval('#gyak-sor-fuggoseg', (e) => e.selectedOptions[0].textContent), 'A->>B');
    await l.p.keyboard.press('Tab');
    await l.p.keyboard.type('1');
    await l.p.keyboard.press('Tab');
    await l.p.keyboard.type('3');
    assert.match(await valtozik(() => l.p.keyboard.press('Enter')), v.rossz);
    assert.equal(await sorok(), 3);

    // A functional step comes first, then the hint is a row: its cells outlined, the bar filled in.
    assert.match(await valtozik(() => l.p.click('#gyak-tipp')), v.fdTipp);
    assert.match(await cellat(l.p, 0, 3, '0'), v.csere);
    assert.match(await valtozik(() => l.p.click('#gyak-tipp')), v.sorTipp);
    assert.deepEqual([await l.p.$eval('#gyak-sor-1', (e) => e.value), await l.p.$eval('#gyak-sor-2', (e) => e.value)], ['1', '2']);
    assert.deepEqual(await l.p.$$eval('td.gyak-tipp', (t) => t.map((c) => `${c.dataset.sor}:${c.dataset.oszlop}`)), ['0:1', '1:2', '1:3']);
    assert.deepEqual(await l.p.$$eval('td.gyak-tipp-bal', (t) => t.map((c) => `${c.dataset.sor}:${c.dataset.oszlop}`)), ['0:0', '1:0']);

    // Added, marked as new at the end of the grid.
    await l.p.focus('#gyak-sor-hozza');
    assert.match(await valtozik(() => l.p.keyboard.press('Enter')), v.jo);
    assert.deepEqual(await racs(l.p), [['0', '0', '1', '0'], ['0', '2', '0', '2'], ['3', '0', '3', '0'], ['0', '0', '0', '2']]);
    assert.deepEqual(await l.p.$$eval('.gyak-racs tbody tr.uj-sor th', (t) => t.map((e) => e.textContent)), ['4']);
    if (ny === 'hu') {
      fs.mkdirSync(path.join(epites, 'kepek'), { recursive: true });
      await l.p.screenshot({ path: path.join(epites, 'kepek', 'gyakorlas-sor.png'), fullPage: true });
    }
    // The same row again is no step; undone, the row goes; added again.
    assert.match(await valtozik(() => l.p.click('#gyak-sor-hozza')), v.megvan);
    assert.equal(await valtozik(() => l.p.click('#gyak-vissza')), v.vissza);
    assert.equal(await sorok(), 3);
    assert.match(await valtozik(() => l.p.click('#gyak-sor-hozza')), v.jo);

    // B->D on the added row makes it all "0".
    assert.match(await cellat(l.p, 3, 3, '0'), v.csere);
    assert.equal(await l.p.$eval('.gyak-allas', (e) => e.textContent), v.allas);
    assert.match(await valtozik(() => l.p.click('#gyak-igen')), v.itelet);

    // The download, named in the page's language, holds the added row, and the console grades it the same.
    const valasz = await letolt(l, '#gyak-letolt', v.valasz);
    assert.match(valasz.toString(), v.fajl);
    const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'veszt-gyak-'));
    fs.writeFileSync(path.join(mappa, 'be.txt'), tobbFeladat);
    fs.writeFileSync(path.join(mappa, 'valasz.txt'), valasz);
    const ki = execFileSync(path.join(gyoker, 'build', 'veszt'), ['--ellenoriz', 'be.txt', 'valasz.txt'], { cwd: mappa }).toString();
    assert.match(ki, /ITELET: HELYES\nLEPESEK: HELYES\n/);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });
}

// The answer file in the page's language: every keyword of one language, none
// of the other's, and the console grades it as the page does.
const KULCSSZAVAK = {
  hu: ['VESZTESEGMENTES\n', 'KEZDETI TABLAZAT: \n', '1. LEPES UTAN : \n', 'FUGGOSEGORZES: IGEN\n', 'KULCSOK: {A,C}\n',
       'ELSODLEGES ATTRIBUTUMOK: A, C\n', 'MINIMALIS FEDES: A->B\n', 'RESZSEMA 1: BCNF\n'],
  en: ['LOSSLESS\n', 'INITIAL TABLEAU: \n', 'AFTER STEP 1: \n', 'DEPENDENCY PRESERVATION: YES\n', 'KEYS: {A,C}\n',
       'PRIME ATTRIBUTES: A, C\n', 'MINIMAL COVER: A->B\n', 'SUB-SCHEMA 1: BCNF\n'],
};
for (const ny of ['hu', 'en']) {
  test(`${ny}: the answer file downloaded speaks the page's language, and the console grades it the same`, async () => {
    const l = await ujLap(b);
    await l.p.goto(`${lapUrl}#gyakorlas=${Buffer.from(feladat).toString('base64url')}&nyelv=${ny}`);
    await l.p.waitForSelector('td.gyak-cella');
    await cellat(l.p, 1, 1, '0');
    const elozo = await uzenet(l.p);
    await l.p.click('#gyak-igen');
    await l.p.waitForFunction((s) => document.querySelector('.gyak-uzenet').textContent !== s, {}, elozo);
    const mezok = { FUGGOSEGORZES: ny === 'en' ? 'YES' : 'IGEN', KULCSOK: '{A,C}', 'ELSODLEGES ATTRIBUTUMOK': 'A, C',
                    'MINIMALIS FEDES': 'A->B', 'RESZSEMA 1': 'BCNF', 'RESZSEMA 2': 'BCNF' };
    for (const [nev, ertek] of Object.entries(mezok)) await l.p.type(`input[name="${nev}"]`, ertek);
    await l.p.click('#gyak-urlap button[type="submit"]');
    // Each field's change grades the form too, and those gradings queue before
    // the button's: a score of fewer fields may stand for a while. The last is
    // the whole form's; a page that never reaches it fails here.
    await l.p.waitForFunction(() => document.querySelector('.gyak-pont').dataset.pontszam === '8/8');
    const pont = await l.p.$eval('.gyak-pont', (e) => e.dataset.pontszam);
    const valasz = (await letolt(l, '#gyak-letolt', ny === 'en' ? 'answer.txt' : 'valasz.txt')).toString();
    for (const szo of KULCSSZAVAK[ny]) assert.ok(valasz.includes(szo), `${szo} in\n${valasz}`);
    const masik = KULCSSZAVAK[ny === 'en' ? 'hu' : 'en'].map((s) => s.replace(/:.*\n$/, ':'));
    for (const szo of masik) assert.ok(!valasz.includes(szo), `${szo} in\n${valasz}`);
    const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'veszt-gyak-'));
    fs.writeFileSync(path.join(mappa, 'be.txt'), feladat);
    fs.writeFileSync(path.join(mappa, 'valasz.txt'), valasz);
    const ki = execFileSync(path.join(gyoker, 'build', 'veszt'), ['--ellenoriz', 'be.txt', 'valasz.txt'], { cwd: mappa }).toString();
    assert.match(ki, new RegExp(`PONTSZAM: ${pont}\n`));
    for (const t of ['ITELET', 'LEPESEK', 'FUGGOSEGORZES', 'KULCSOK', 'MINIMALIS FEDES']) assert.match(ki, new RegExp(`\n${t}: HELYES\n`));
    assert.equal(pont, '8/8');
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });
}

// The practice's messages number as the grid heads its tableaus ("Initial
// tableau", "After change 1"), not as the answer file counts them.
const szamozas = {
  hu: { rossz: /^Hibás csere, a táblázat nem változott: a 3\. sor A oszlopa \(3 -> 0\): egyik függőség sem indokolja/,
        kezdeti: /a kezdeti táblázat nincs befejezve: /, allas: '1. csere után', utana: /az 1\. csere utáni táblázat nincs befejezve: / },
  en: { rossz: /^Wrong change, the tableau stays as it was: row 3, column A \(3 -> 0\): no dependency justifies it/,
        kezdeti: /the initial tableau is not finished: /, allas: 'After change 1', utana: /the tableau after change 1 is not finished: / },
};
for (const [ny, v] of Object.entries(szamozas)) {
  test(`${ny}: practice messages are numbered as the grid is`, async () => {
    const l = await ujLap(b);
    // Rows 0 0 1 1, 2 0 0 2, 3 3 0 0: B->C makes row 1's C "0", then C->D its D.
    await l.p.goto(`${lapUrl}#gyakorlas=${Buffer.from('A,B\nB,C\nC,D\n\nB->C\nC->D\n').toString('base64url')}&nyelv=${ny}`);
    await l.p.waitForSelector('td.gyak-cella');
    const dont = async (gomb) => {
      const elozo = await uzenet(l.p);
      await l.p.click(gomb);
      await l.p.waitForFunction((s) => document.querySelector('.gyak-uzenet').textContent !== s, {}, elozo);
      return uzenet(l.p);
    };
    // Under "Initial tableau": no "tableau 2".
    const rossz = await cellat(l.p, 2, 0, '0');
    assert.match(rossz, v.rossz);
    assert.doesNotMatch(rossz, /tableau \d|\d\. táblázat/);
    assert.match(await dont('#gyak-nem'), v.kezdeti);
    assert.match(await cellat(l.p, 0, 2, '0'), ny === 'hu' ? /^Helyes csere/ : /^Right change/);
    assert.equal(await l.p.$eval('.gyak-allas', (e) => e.textContent), v.allas);
    // Declared early under "After change 1": not "tableau 2 is not finished".
    const korai = await dont('#gyak-igen');
    assert.match(korai, v.utana);
    assert.doesNotMatch(korai, /tableau \d|\d\. táblázat/);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });
}
