// The practice mode's answer time in the page's engine: how long the check of
// one cell change (the first change the hint names, on the initial tableau)
// and one hint take on an input. Usage: node bench/gyakorlas.mjs [runs] file...
// Then the same on the page in headless chromium (VESZT_LAP=0 leaves it out).
// Needs the web build (build-web) and puppeteer-core (web/). The target: one check
// within 50 ms on the 6,000-row bench input.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const gyoker = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const VesztWasm = require(path.join(gyoker, 'build-web', 'veszt-motor.js'));
const VesztMotor = require(path.join(gyoker, 'web', 'motor.js'));
const szoveg = (b) => new TextDecoder().decode(b);

function median(f, n) {
  const idok = [];
  for (let i = 0; i < n; ++i) {
    const t = process.hrtime.bigint();
    f();
    idok.push(Number(process.hrtime.bigint() - t) / 1e6);
  }
  idok.sort((a, b) => a - b);
  return idok[idok.length >> 1];
}

const [futasok, ...fajlok] = process.argv.slice(2);
const motor = await VesztMotor.betolt(VesztWasm);
const gy = motor.gyakorlas;

// The exercise's bytes loaded in the engine, and the first change its hint names on
// the initial tableau: row r (from 0) of column j takes the symbol jel.
function elsoCsere(be) {
  const hiba = szoveg(gy.feladat(be));
  if (hiba !== '') throw new Error(hiba);
  // The initial tableau as the answer file writes it: its header, then a row a line.
  const sorok = szoveg(gy.tablak()).split('\n');
  const tabla = sorok.slice(2).filter((s) => s.startsWith('r, ')).map((s) => s.slice(3, -2).split(', '));
  const [, s1, s2, , oszlop] = szoveg(gy.tipp()).split('\n');
  const j = Number(oszlop);
  return { r: Number(s2) - 1, j, jel: tabla[Number(s1) - 1][j] };
}

for (const f of fajlok) {
  const { r, j, jel } = elsoCsere(fs.readFileSync(f));
  const csere = () => {
    const v = szoveg(gy.csere(r, j, jel));
    if (v !== '') throw new Error(`the hint's own change was judged wrong: ${v}`);
  };
  const n = Number(futasok || 5);
  // Each change checked against the initial tableau: the one before is taken back first.
  const lepes = median(() => { gy.vissza(); csere(); }, n);
  gy.vissza();
  const tipp = median(() => gy.tipp(), n);
  console.log(`${path.basename(f)}: one change checked in ${lepes.toFixed(1)} ms, a hint in ${tipp.toFixed(1)} ms (medians of ${n})`);
}

// The same change on the page (headless chromium): from the Enter that ends the
// cell's edit to the answer drawn, the worker's call and the grid's redraw included.
if (process.env.VESZT_LAP !== '0') {
  const require2 = createRequire(path.join(gyoker, 'web', 'package.json'));
  const puppeteer = require2('puppeteer-core');
  const { pathToFileURL } = await import('node:url');
  const b = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args: ['--no-sandbox', '--disable-gpu'] });
  for (const f of fajlok) {
    const be = fs.readFileSync(f);
    const { r, j, jel } = elsoCsere(be);
    const p = await b.newPage();
    await p.setViewport({ width: 1400, height: 1000 });
    await p.goto(`${pathToFileURL(path.join(gyoker, 'build-web', 'web', 'index.html')).href}#gyakorlas=${be.toString('base64url')}`);
    const cella = `td.gyak-cella[data-sor="${r}"][data-oszlop="${j}"]`;
    await p.waitForSelector('td.gyak-cella', { timeout: 300000 });
    await p.$eval('.gyak-doboz', (d, sor) => {
      const h = d.querySelector('td.gyak-cella').closest('tr').getBoundingClientRect().height;
      d.scrollTop = Math.max(0, (sor - 2) * h);
    }, r);
    await p.waitForSelector(cella);
    const idok = [];
    for (let i = 0; i < Number(futasok || 5); ++i) {
      await p.click(cella);
      await p.waitForSelector('input.gyak-szerkeszto');
      idok.push(await p.evaluate((jel) => new Promise((kesz) => {
        const u = document.querySelector('.gyak-uzenet');
        const t0 = performance.now();
        const figyel = new MutationObserver(() => {
          figyel.disconnect();
          requestAnimationFrame(() => setTimeout(() => kesz(performance.now() - t0), 0));
        });
        figyel.observe(u, { childList: true, characterData: true, subtree: true });
        const c = document.querySelector('input.gyak-szerkeszto');
        c.value = jel;
        c.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      }), jel));
      const uz = await p.$eval('.gyak-uzenet', (e) => e.textContent);
      if (!/Helyes csere/.test(uz)) throw new Error(`the hint's own change was judged wrong on the page: ${uz}`);
      await p.click('#gyak-vissza');
      await p.waitForFunction(() => /visszavonva/.test(document.querySelector('.gyak-uzenet').textContent));
      await p.waitForSelector(cella);
    }
    idok.sort((a, c) => a - c);
    console.log(`${path.basename(f)}: on the page, one change answered in ${idok[idok.length >> 1].toFixed(1)} ms (median of ${idok.length}, min ${idok[0].toFixed(1)})`);
    await p.close();
  }
  await b.close();
}
