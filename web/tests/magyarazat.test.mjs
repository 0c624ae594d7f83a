// The explanations' panels in headless chromium, as a student uses them on
// the bundled examples: each fact in the analysis opens the panel that
// explains it, and the panels show what --magyarazat prints.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { bongeszo, ujLap, itelet, letolt, lapUrl, gyoker, epites } from './kozos.mjs';
import kodolas from '../kodolas.js';

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b.close(); });

const pelda = (nev) => fs.readFileSync(path.join(gyoker, 'examples', nev));

async function megnyit(be) {
  const l = await ujLap(b);
  await l.p.goto(`${lapUrl}#be=${kodolas.kodol(be)}`);
  await itelet(l.p);
  return l;
}

async function vege(l) {
  assert.deepEqual(l.gondok, []);
  await l.p.close();
}

// A table of the page as rows of cell texts, the header first.
const tablaSorai = (p, szelektor) => p.$eval(szelektor, (t) =>
  [...t.rows].map((r) => [...r.cells].map((c) => c.textContent)));

test('a lossy example: the verdict opens the counterexample; its join marks the new row of "a"s', async () => {
  const l = await megnyit(pelda('vesztes.txt'));
  assert.equal(await itelet(l.p), 'NEM VESZTESÉGMENTES');
  // The analysis reads as before: the buttons hold the facts' own text.
  const elemzes = await l.p.$eval('#elemzes', (e) => e.textContent);
  assert.match(elemzes, /^FÜGGŐSÉGŐRZÉS: NEM\n/);
  assert.equal(await l.p.$eval('#magy-ellenpelda', (d) => d.open), false);
  await l.p.click('#ellenpelda-nyit');
  assert.equal(await l.p.$eval('#magy-ellenpelda', (d) => d.open), true);

  // The panel's tables are what the engine printed under ELLENPELDA.
  const ki = execFileSync(path.join(gyoker, 'build', 'veszt'), ['-m', path.join(gyoker, 'examples', 'vesztes.txt'), '/dev/null'], { input: '' }).toString();
  const blokk = (cim) => ki.split(`\n${cim}\n`)[1].split('\n').filter((s, i, v) => v.slice(0, i + 1).every((x) => x.startsWith('  ')))
    .map((s) => s.trim().split(', '));
  const tablak = await l.p.$$('#magy-ellenpelda table');
  assert.deepEqual(await tablak[0].evaluate((t) => [...t.rows].map((r) => [...r.cells].map((c) => c.textContent))), blokk('ELLENPELDA:'));
  assert.deepEqual(await tablak[1].evaluate((t) => [...t.rows].map((r) => [...r.cells].map((c) => c.textContent))), blokk('VETULET 1:'));
  const illesztes = await tablak[tablak.length - 1].evaluate((t) => [...t.rows].map((r) => ({
    uj: r.classList.contains('uj-sor'), sor: [...r.cells].map((c) => c.textContent).join(', '),
  })));
  const uj = illesztes.filter((r) => r.uj).map((r) => r.sor);
  assert.deepEqual(uj, blokk('AZ ILLESZTES UJ SORAI:').slice(1).map((s) => s.join(', ')));
  assert.match(uj[0], /^a(, a)*$/);
  fs.mkdirSync(path.join(epites, 'kepek'), { recursive: true });
  await l.p.screenshot({ path: path.join(epites, 'kepek', 'ellenpelda.png'), fullPage: true });

  // The lost dependency opens from its line in the analysis: two rows, equal on the left side.
  await l.p.click('#elemzes button.teny[data-panel^="magy-elveszo"]');
  const id = await l.p.$eval('#elemzes button.teny[data-panel^="magy-elveszo"]', (x) => x.dataset.panel);
  assert.equal(await l.p.$eval(`#${id}`, (d) => d.open), true);
  const ketsor = await tablaSorai(l.p, `#${id} table`);
  assert.equal(ketsor.length, 3);
  const egyezo = await l.p.$$eval(`#${id} table th.egyezik`, (t) => t.map((x) => x.textContent));
  for (const n of egyezo) {
    const j = ketsor[0].indexOf(n);
    assert.equal(ketsor[1][j], ketsor[2][j], n);
  }
  await vege(l);
});

test('keys, lost dependencies and normal forms each open from their fact', async () => {
  const be = Buffer.from('A,B,C\nA,D,E\nE,F,G\n\nA->B,C\nC,D->E\nB->D\nE->A\nF->G\n');
  const l = await megnyit(be);
  assert.equal(await l.p.$eval('#ellenpelda-nyit', (x) => x.hidden), true);  // lossless: nothing to open
  const tenyek = await l.p.$$eval('#elemzes button.teny', (bs) => bs.map((x) => [x.textContent, x.dataset.panel]));
  const szovegek = tenyek.map(([t]) => t);
  assert.ok(szovegek.includes('C,D->E') && szovegek.includes('B->D'), szovegek.join(' | '));
  assert.ok(szovegek.includes('{A,F}'), szovegek.join(' | '));
  for (const [szoveg, id] of tenyek) {
    await l.p.click(`#elemzes button.teny[data-panel="${id}"]`);
    assert.equal(await l.p.$eval(`#${id}`, (d) => d.open), true, szoveg);
  }
  // A key's chain ends in the whole schema.
  const lanc = await l.p.$eval('details[data-kulcs="{A,F}"] .lanc', (x) => x.textContent);
  assert.match(lanc, /^\{A,F\}.*= \{A,B,C,D,E,F,G\}$/);
  // The sub-schema that misses 2NF says which key it depends on a part of.
  const nf = await l.p.$eval('#magy-nf-3', (d) => d.textContent);
  assert.match(nf, /^3\. \{E,F,G\} részséma: miért nem 2NF\? F->G\{F\} az \{E,F\} kulcs valódi része/);
  await l.p.screenshot({ path: path.join(epites, 'kepek', 'magyarazat.png'), fullPage: true });
  await vege(l);
});

test('the option puts the explanations into the transcript and the report, as --magyarazat', async () => {
  const be = pelda('vesztes.txt');
  const l = await megnyit(be);
  await l.p.click('#magyarazattal');
  await l.p.waitForFunction(() => /ELLENPELDA:/.test(document.getElementById('atirat').textContent));
  const dir = fs.mkdtempSync(path.join(epites, 'magy-'));
  fs.writeFileSync(path.join(dir, 'bemenet.txt'), be);
  execFileSync(path.join(gyoker, 'build', 'veszt'), ['-m', 'bemenet.txt', 'jelentes.txt'], { cwd: dir, input: '' });
  assert.deepEqual(await letolt(l, '#jelentes-le', 'jelentes.txt'), fs.readFileSync(path.join(dir, 'jelentes.txt')));
  fs.rmSync(dir, { recursive: true });
  await vege(l);
});

test('many sub-schemas: the panels count the projections and rows the engine left out of its text', async () => {
  const be = Buffer.from('A,B\n' + 'B,C\n'.repeat(204) + '\nA->C\n');
  const l = await megnyit(be);
  await l.p.click('#ellenpelda-nyit');
  const ellenpelda = await l.p.$eval('#magy-ellenpelda', (d) => d.textContent);
  // The first projection: 40 rows drawn of the 100 printed, and 105 more not printed.
  assert.match(ellenpelda, /… és még 165 sor(?! \(a teljes)/);
  assert.match(ellenpelda, /a többi 185 részséma vetülete elmarad \(csak az első 20\)/);
  assert.equal(await l.p.$$eval('#magy-ellenpelda .peldany-cim', (c) => c.filter((x) => /vetület$/.test(x.textContent)).length), 20);
  const id = await l.p.$eval('#elemzes button.teny[data-panel^="magy-elveszo"]', (x) => x.dataset.panel);
  await l.p.click(`#elemzes button.teny[data-panel="${id}"]`);
  assert.match(await l.p.$eval(`#${id}`, (d) => d.textContent), /a többi 185 részséma vetülete elmarad \(csak az első 20\)/);
  await vege(l);
});
