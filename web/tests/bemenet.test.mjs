// The page with inputs a student brings: lines it does not read, a file in a
// Windows encoding, an input too large for the page, the file button by
// keyboard, long and standard-base64 links. Each test is one thing a user does.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { bongeszo, ujLap, letolt, itelet, lapUrl, gyoker } from './kozos.mjs';
import kodolas from '../kodolas.js';

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b.close(); });

const esetek = path.join(gyoker, 'tests', 'esetek');
const beir = (p, szoveg) => p.$eval('#be', (e, s) => { e.value = s; e.dispatchEvent(new Event('input')); }, szoveg);
// The line numbers are drawn in the next frame: read them after it.
const kepkocka = (p) => p.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
const jelolt = async (p, osztaly) => {
  await kepkocka(p);
  return p.$$eval(`#sorszamok mark${osztaly}`, (m) => m.map((x) => Number(x.textContent)));
};

async function vege(l) {
  assert.deepEqual(l.gondok, []);
  await l.p.close();
}

async function megnyit(l, nev, bajtok) {
  const fajl = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'veszt-fajl-')), nev);
  fs.writeFileSync(fajl, bajtok);
  await (await valasztoval(l.p, () => l.p.click('#fajl-gomb'))).accept([fajl]);
}

// The file chooser that tett opens. Its interception is switched on first:
// a chooser opened before that would be a real one, and never answer.
async function valasztoval(p, tett) {
  const valaszto = p.waitForFileChooser({ timeout: 10000 });
  await p.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
  await tett();
  return valaszto;
}

test('lines after the empty line that ends the dependencies: the warning beside the editor, the lines marked, the transcript the console\'s', async () => {
  const l = await ujLap(b);
  await l.p.goto(lapUrl);
  await itelet(l.p);
  for (const eset of ['fuggosegek_ures_sor_utan', 'ket_ures_sor_a_fuggosegek_elott', 'csak_zaro_ures_sorok']) {
    const be = fs.readFileSync(path.join(esetek, eset, 'be.txt'));
    await megnyit(l, 'be.txt', be);
    await l.p.waitForFunction((s) => document.getElementById('be').value === s, {}, be.toString());
    await itelet(l.p);
    const hibaFajl = path.join(esetek, eset, 'hiba.txt');
    const vart = fs.existsSync(hibaFajl) ? fs.readFileSync(hibaFajl, 'utf8') : '';
    const doboz = await l.p.$eval('#figyelmeztetes', (e) => ({ rejtett: e.hidden, szoveg: e.querySelector('.uzenet')?.textContent || '' }));
    assert.equal(doboz.rejtett, vart === '', eset);
    // The console's warning in the page's Hungarian: the same numbers, accents, no "a(z)".
    assert.deepEqual(doboz.szoveg.match(/\d+/g), vart.match(/\d+/g), eset);
    if (vart) assert.match(doboz.szoveg, /^veszt: figyelem: a be\.txt fájl az? \d+\. sorától a program nem olvasott tovább/, eset);
    // Every non-empty line after the one the message names, and no other.
    const sorok = be.toString().split('\n');
    const elso = vart ? Number(/(\d+)\. sorától/.exec(doboz.szoveg)[1]) : Infinity;
    const varSorok = sorok.map((s, i) => i + 1).filter((n) => n >= elso && sorok[n - 1] !== '');
    assert.deepEqual(await jelolt(l.p, '.kimaradt'), varSorok, eset);
    // The verdict says it holds for what was read only.
    assert.equal(await l.p.$eval('#itelet-megjegyzes', (e) => e.hidden), vart === '', eset);
    assert.deepEqual(await letolt(l, '#atirat-le', 'kimenet.txt'), fs.readFileSync(path.join(esetek, eset, 'ki.txt')), eset);
    assert.deepEqual(await letolt(l, '#jelentes-le', 'jelentes.txt'), fs.readFileSync(path.join(esetek, eset, 'jelentes.txt')), eset);
  }
  // An edit: the old warning is marked out of date, the marks go, the file name says so.
  await megnyit(l, 'be.txt', fs.readFileSync(path.join(esetek, 'fuggosegek_ures_sor_utan', 'be.txt')));
  await l.p.waitForFunction(() => document.querySelectorAll('#sorszamok mark.kimaradt').length === 1);
  await l.p.click('#be');
  await l.p.keyboard.press('End');
  await l.p.keyboard.type('X');
  assert.deepEqual(await l.p.$eval('#figyelmeztetes', (e) => [e.hidden, e.classList.contains('elavult')]), [false, true]);
  assert.deepEqual(await jelolt(l.p, ''), []);
  assert.equal(await l.p.$eval('#fajlnev', (e) => e.classList.contains('elavult')), true);
  await l.p.screenshot({ path: path.join(process.env.VESZT_KEPEK || os.tmpdir(), 'figyelmeztetes-elavult.png') });
  // The mended input: one dependency section, no warning.
  await beir(l.p, 'A,B\nB,C\n\nA->B\nB->C\n');
  await l.p.click('#futtat');
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  assert.equal(await l.p.$eval('#figyelmeztetes', (e) => e.hidden), true);
  await vege(l);
});

// Two names that differ only in an accented letter, in Windows-1250 (é 0xE9, ő 0xF5):
// as one name the rows would agree on it and the verdict would flip.
const latin2 = Buffer.from('N\xe9v,A\nN\xf5v,B\n\nN\xe9v->B\n', 'latin1');

test('a Windows-1250 file: shown decoded, edited and run on its own bytes, two names stay two', async () => {
  const l = await ujLap(b);
  await l.p.goto(lapUrl);
  await itelet(l.p);
  await megnyit(l, 'latin2.txt', latin2);
  assert.equal(await itelet(l.p), 'NEM VESZTESÉGMENTES');
  assert.equal(await l.p.$eval('#kodolas', (e) => e.value), 'windows-1250');
  assert.equal(await l.p.$eval('#be', (e) => e.value), 'Név,A\nNőv,B\n\nNév->B\n');
  // Edited as a student would: a space typed and taken back, then run.
  await l.p.click('#be');
  await l.p.keyboard.type(' ');
  await l.p.keyboard.press('Backspace');
  await l.p.click('#futtat');
  assert.equal(await itelet(l.p), 'NEM VESZTESÉGMENTES');
  const fej = await l.p.$$eval('#lepesek thead th', (ths) => ths.map((t) => t.textContent));
  assert.deepEqual(fej, ['*', 'Név', 'A', 'Nőv', 'B']);
  // The explanations' panels (the counterexample's tables) name them the same way.
  const panelek = await l.p.$eval('#magyarazat-resz', (e) => e.textContent);
  assert.match(panelek, /Nőv/);
  assert.doesNotMatch(panelek, /\uFFFD/);
  assert.match(await l.p.$eval('#atirat', (e) => e.textContent), /^KEZDETI TABLAZAT: \n\*, Név, A, Nőv, B, \n/);
  assert.match(await l.p.$eval('#elemzes', (e) => e.textContent), /\n  1\. \{Név,A\}: BCNF\n  2\. \{Nőv,B\}: BCNF\n/);
  assert.deepEqual(await letolt(l, '#jelentes-le', 'jelentes.txt'),
    Buffer.concat([latin2, Buffer.from('\n\nnem vesztes\xe9gmentes', 'latin1')]));
  await l.p.screenshot({ path: path.join(process.env.VESZT_KEPEK || os.tmpdir(), 'kodolas.png') });

  // A character the encoding cannot hold: refused, its line named and marked.
  await l.p.click('#be');
  await l.p.keyboard.down('Control');
  await l.p.keyboard.press('End');
  await l.p.keyboard.up('Control');
  await l.p.keyboard.type('A->Σ');
  await l.p.click('#futtat');
  await l.p.waitForFunction(() => /kódolásban/.test(document.getElementById('itelet').textContent));
  assert.match(await l.p.$eval('#hibak', (e) => e.textContent), /A bemenet 5\. sorának „Σ” karakterét a választott kódolás \(Windows-1250\) nem tudja leírni/);
  assert.deepEqual(await jelolt(l.p, ''), [5]);
  // The switch reads the same bytes in ISO-8859-2; UTF-8 would lose them and is not offered.
  await beir(l.p, 'Név,A\nNőv,B\n\nNév->B\n');
  assert.equal(await l.p.$eval('#kodolas option[value="utf-8"]', (e) => e.disabled), true);
  await l.p.select('#kodolas', 'iso-8859-2');
  assert.equal(await itelet(l.p), 'NEM VESZTESÉGMENTES');
  assert.deepEqual(await letolt(l, '#jelentes-le', 'jelentes.txt'),
    Buffer.concat([latin2, Buffer.from('\n\nnem vesztes\xe9gmentes', 'latin1')]));
  await vege(l);
});

test('a UTF-8 file with a byte order mark: not part of the first name, kept in the report after an edit', async () => {
  const l = await ujLap(b);
  await l.p.goto(lapUrl);
  await itelet(l.p);
  const be = fs.readFileSync(path.join(esetek, 'bom_az_elejen', 'be.txt'));
  await megnyit(l, 'be.txt', be);
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  assert.equal(await l.p.$eval('#be', (e) => e.value), 'A,B\nA,C\n\nA->B\n');
  await l.p.click('#be');
  await l.p.keyboard.type(' ');
  await l.p.keyboard.press('Backspace');
  await l.p.click('#futtat');
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  assert.deepEqual(await letolt(l, '#jelentes-le', 'jelentes.txt'), fs.readFileSync(path.join(esetek, 'bom_az_elejen', 'jelentes.txt')));
  await vege(l);
});

test('an input whose transcript is too large for the page is refused early, and the worker\'s memory is given back', async () => {
  const l = await ujLap(b);
  await l.p.goto(lapUrl);
  await itelet(l.p);
  // 60,000 rows over 61 attributes, 30 dependencies: one pass alone prints over 300 MB.
  let be = 'K,' + Array.from({ length: 60 }, (_, i) => `A${i}`).join(',') + '\n';
  for (let i = 1; i < 60000; ++i) be += `K,A${i % 60}\n`;
  be += '\n';
  for (let i = 0; i < 30; ++i) be += `A${i}->A${i + 1}\n`;
  await beir(l.p, be);
  // As a student pastes first and clicks later: the editor has laid the text out.
  await kepkocka(l.p);
  const kezd = Date.now();
  await l.p.click('#futtat');
  assert.equal(await itelet(l.p), 'A kimenet túl nagy ehhez a laphoz');
  const ido = Date.now() - kezd;
  // Refused before the chase: about 2 s here on a quiet machine (the old page
  // took 31 s to fail). The bound is loose so that a busy machine does not fail
  // it.
  assert.ok(ido < 30000, `refused after ${ido} ms`);
  assert.match(await l.p.$eval('#hibak', (e) => e.textContent), /kimenete \(a táblázat minden lépés után\) legalább \d+ MB lenne, a weblap legfeljebb 256 MB kimenetet készít/);
  // Nothing partial offered: no transcript, no report, no steps.
  assert.deepEqual(await l.p.$eval('#atirat', (e) => e.textContent), '');
  assert.deepEqual(await l.p.$$eval('#atirat-le, #jelentes-le', (g) => g.map((x) => x.disabled)), [true, true]);
  const nagyKupac = Number(await l.p.$eval('#itelet', (e) => e.dataset.kupac));
  assert.ok(nagyKupac > 48 << 20, `the refused run's worker held ${nagyKupac} bytes`);
  // The next small run works, in a new worker with little memory.
  await beir(l.p, 'A,B\nA,C\n\nA->B\n');
  await l.p.click('#futtat');
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  const kisKupac = Number(await l.p.$eval('#itelet', (e) => e.dataset.kupac));
  assert.ok(kisKupac < 32 << 20, `the next run's worker holds ${kisKupac} bytes`);
  await vege(l);
});

test('keyboard only: the file button is reached with Tab and opens the chooser with Enter; the editor shows its focus', async () => {
  const l = await ujLap(b);
  await l.p.goto(lapUrl);
  await itelet(l.p);
  // The language switch comes first, at the top of the page.
  for (const ny of ['hu', 'en']) {
    await l.p.keyboard.press('Tab');
    assert.equal(await l.p.evaluate(() => document.activeElement.dataset.nyelvGomb), ny);
  }
  await l.p.keyboard.press('Tab');
  assert.equal(await l.p.evaluate(() => document.activeElement.id), 'fajl-gomb');
  assert.notEqual(await l.p.$eval('#fajl-gomb', (e) => getComputedStyle(e).outlineStyle), 'none');
  const fajl = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'veszt-fajl-')), 'billentyu.txt');
  fs.writeFileSync(fajl, 'A,B\nB,C\n\nB->C\n');
  await (await valasztoval(l.p, () => l.p.keyboard.press('Enter'))).accept([fajl]);
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  assert.equal(await l.p.$eval('#fajlnev', (e) => e.textContent), 'billentyu.txt');
  // On into the editor: its frame shows where the focus is.
  assert.equal(await l.p.$eval('.szerkeszto', (e) => getComputedStyle(e).outlineStyle), 'none');
  for (let i = 0; i < 10 && (await l.p.evaluate(() => document.activeElement.id)) !== 'be'; ++i) await l.p.keyboard.press('Tab');
  assert.equal(await l.p.evaluate(() => document.activeElement.id), 'be');
  assert.equal(await l.p.$eval('.szerkeszto', (e) => getComputedStyle(e).outlineStyle), 'solid');
  await vege(l);
});

test('links: standard base64 is read too; a link over 2 MB is not offered as copied', async () => {
  const l = await ujLap(b);
  const be = Buffer.from('A,B\nA,C\n\nA->B,C\n');
  const szabvanyos = be.toString('base64');
  assert.match(szabvanyos, /[+/]/);
  await l.p.goto(`${lapUrl}#be=${szabvanyos}`);
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  assert.equal(await l.p.$eval('#be', (e) => e.value), be.toString());
  // 1.6 MB of input: its link would be over 2 MB.
  let nagy = 'A,B\n';
  while (nagy.length < 1_600_000) nagy += 'A,B\n';
  await beir(l.p, nagy + '\nA->B\n');
  await l.p.click('#hivatkozas');
  assert.equal(await l.p.$eval('#link', (e) => e.hidden || e.value === ''), true);
  assert.match(await l.p.$eval('#link-allapot', (e) => e.textContent), /MB lenne; .*nem másoltuk\. Ezt a bemenetet fájlként adja tovább/);
  // A small one is offered again.
  await beir(l.p, be.toString());
  await l.p.click('#hivatkozas');
  assert.equal(await l.p.$eval('#link', (e) => e.value), `${lapUrl}#be=${kodolas.kodol(be)}`);
  await vege(l);
});

test('a long file name is cut short and the encoding menu keeps its place; a name with blanks marks the line that has them', async () => {
  for (const meret of [{ width: 1400, height: 900 }, { width: 390, height: 844 }]) {
    const l = await ujLap(b, meret);
    await l.p.goto(lapUrl);
    await itelet(l.p);
    const hely = () => l.p.$eval('#kodolas', (e) => { const r = e.getBoundingClientRect(); return [Math.round(r.left), Math.round(r.top)]; });
    const elotte = await hely();
    await megnyit(l, 'egy_nagyon_hosszu_nevu_feladat_a_masodik_zarthelyi_dolgozat_potlasara_2024_osz.txt',
                  Buffer.from('A, B, C\nA,D\n\nA->B\n'));
    await l.p.waitForFunction(() => /^egy_nagyon/.test(document.getElementById('fajlnev').textContent));
    assert.deepEqual(await hely(), elotte, JSON.stringify(meret));
    const nev = await l.p.$eval('#fajlnev', (e) => ({ jobb: e.getBoundingClientRect().right, vagva: e.scrollWidth > e.clientWidth }));
    assert.ok(nev.vagva && nev.jobb <= elotte[0], JSON.stringify(nev));
    // "A, B, C" names " B": the refusal names line 4's "B" and the blanks of line 1, and marks both lines.
    assert.match(await itelet(l.p), /^Hibás bemenet/);
    assert.match(await l.p.$eval('#hibak', (e) => e.textContent), /a 4\. sorában a "B" név nem attribútum: .*; az 1\. sorban " B" áll, szóközzel/);
    assert.deepEqual((await jelolt(l.p, '')).sort(), [1, 4]);
    await vege(l);
  }
});
