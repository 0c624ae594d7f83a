// The web page against the console program: the median time from a click on
// "Futtatás" to the verdict drawn on the page (headless chromium, the engine
// in its worker), and to everything drawn (the transcript's start shown, the
// analysis and its explanations, the step viewer drawn), beside the median
// CPU time (user and system) of the native program on the same file: the
// verdict against a plain run, everything drawn against `-m` (the transcript
// with the analysis and its explanations, what the page shows). Then, on the
// page: one step of the step viewer (a click on ▶ to the tableau drawn), the
// start of the practice mode (a click on it to its first hint drawn: the
// exercise loaded in the engine and answered) and one more hint. The load
// average at the start. It reports; it never fails. Needs the web build
// (build-web) and puppeteer-core (web/).
// Usage: node bench/lap.mjs <native veszt> [runs] file...
// VESZT_ELOZO=<another build-web> measures that page too, alternately with
// this one (an older build, say): compare its ratios with these.
// The targets: everything drawn within 3x native -m; a viewer step within
// 50 ms; the practice start and a hint within 300 ms.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';

const gyoker = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(path.join(gyoker, 'web', 'package.json'));
const puppeteer = require('puppeteer-core');
const [program, futasok = '5', ...fajlok] = process.argv.slice(2);
const n = Number(futasok);
const median = (v) => v.slice().sort((a, b) => a - b)[v.length >> 1];

// The shell's `times` gives the CPU time of the finished child: user and system.
function nativ(fajl, ...opciok) {
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'veszt-lap-'));
  const ki = execFileSync('bash', ['-c', `"$0" "$@" </dev/null >/dev/null; times`, program, ...opciok, fajl,
                                   path.join(mappa, 'j.txt')]).toString();
  const [u, s] = ki.trim().split('\n')[1].split(/\s+/).map((t) => {
    const m = /(\d+)m([\d.]+)s/.exec(t);
    return Number(m[1]) * 60 + Number(m[2]);
  });
  fs.rmSync(mappa, { recursive: true, force: true });
  return (u + s) * 1000;
}

const lapok = [{ nev: 'page', mappa: path.join(gyoker, 'build-web') }];
if (process.env.VESZT_ELOZO) lapok.push({ nev: 'before', mappa: path.resolve(process.env.VESZT_ELOZO) });
// A browser each: a page in the background would get no animation frames.
for (const l of lapok) {
  l.b = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args: ['--no-sandbox', '--disable-gpu'] });
  l.p = await l.b.newPage();
  await l.p.setViewport({ width: 1400, height: 1000 });
  await l.p.goto(pathToFileURL(path.join(l.mappa, 'web', 'index.html')).href);
  await l.p.waitForFunction(() => {
    const i = document.getElementById('itelet');
    return !i.classList.contains('fut') && i.textContent !== 'Még nem futott.' &&
      !document.getElementById('atirat').hasAttribute('aria-busy');
  }, { timeout: 300000, polling: 'mutation' });
}

// Until the page has drawn what changed: the next frame, and the task after it.
const RAJZOLVA = `(t0) => new Promise((r) => requestAnimationFrame(() => setTimeout(() => r(performance.now() - t0), 0)))`;

// One click on Run: to the verdict drawn, and to everything drawn.
const futas = (p) => p.evaluate((rajzolvaSzoveg) => {
  const rajzolva = eval(rajzolvaSzoveg);
  const t0 = performance.now();
  document.getElementById('futtat').click();
  const amikor = (kesz, mit) => new Promise((r) => {
    const figyel = new MutationObserver(() => {
      if (kesz()) {
        figyel.disconnect();
        r();
      }
    });
    figyel.observe(document.getElementById(mit), { attributes: true, childList: true });
  });
  const itelet = amikor(() => !document.getElementById('itelet').classList.contains('fut'), 'itelet').then(() => rajzolva(t0));
  const minden = amikor(() => !document.getElementById('atirat').hasAttribute('aria-busy'), 'atirat').then(() => rajzolva(t0));
  return Promise.all([itelet, minden]);
}, RAJZOLVA);

// The viewer's steps from the initial tableau on, each to its tableau drawn (at most db of them).
const lepesek = (p, db) => p.evaluate(async (rajzolvaSzoveg, db) => {
  const rajzolva = eval(rajzolvaSzoveg);
  const hely = document.getElementById('lepesek');
  if (!hely.nezo) return [];
  hely.querySelector('[data-ugras="elso"]').click();
  await rajzolva(0);
  const idok = [];
  for (let i = 0; i < Math.min(db, hely.nezo.a.lepesszam); ++i) {
    const t0 = performance.now();
    hely.querySelector('[data-ugras="kovetkezo"]').click();
    idok.push(await rajzolva(t0));
  }
  return idok;
}, RAJZOLVA, db);

// A click on the hint button (after a click on Practice when indit), to the answer drawn.
const tipp = (p, indit) => p.evaluate((rajzolvaSzoveg, indit) => new Promise((kesz) => {
  const rajzolva = eval(rajzolvaSzoveg);
  const t0 = performance.now();
  if (indit) document.getElementById('gyakorlas-indit').click();
  const u = document.querySelector('.gyak-uzenet');
  const figyel = new MutationObserver(() => {
    if (!u.classList.contains('tipp') && !u.classList.contains('jo')) return;
    figyel.disconnect();
    rajzolva(t0).then(kesz);
  });
  figyel.observe(u, { childList: true, characterData: true, subtree: true, attributes: true });
  u.className = 'gyak-uzenet';
  document.getElementById('gyak-tipp').click();
}), RAJZOLVA, indit);

console.log(`load average ${os.loadavg().map((x) => x.toFixed(2)).join(' ')}`);
console.log(`${'input'.padEnd(14)} ${'page'.padEnd(6)} ${'native ms'.padStart(10)} ${'verdict ms'.padStart(11)} ${'ratio'.padStart(6)} ` +
            `${'native -m ms'.padStart(13)} ${'all drawn ms'.padStart(13)} ${'ratio'.padStart(6)} ` +
            `${'step ms'.padStart(8)} ${'practice ms'.padStart(12)} ${'hint ms'.padStart(8)}`);
for (const f of fajlok) {
  const szoveg = fs.readFileSync(f, 'utf8');
  const nat = [], natm = [];
  for (const l of lapok) {
    await l.p.$eval('#be', (e, s) => { e.value = s; e.dispatchEvent(new Event('input')); }, szoveg);
    // The editor laid out first: the time measured is the run's, not the typing's.
    await l.p.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
    l.lap = [];
    l.mind = [];
  }
  for (let i = 0; i < n; ++i) {
    for (const l of lapok) {
      const [t, tm] = await futas(l.p);
      l.lap.push(t);
      l.mind.push(tm);
    }
    nat.push(nativ(f));
    natm.push(nativ(f, '-m'));
  }
  const m = median(nat), mm = median(natm);
  for (const l of lapok) {
    if (process.env.VESZT_NAPLO) console.error(`${path.basename(f)} ${l.nev}: runs done`);
    const lepes = median(await lepesek(l.p, Math.max(n, 5)));
    if (process.env.VESZT_NAPLO) console.error(`${path.basename(f)} ${l.nev}: steps done`);
    const gyak = [], tippek = [];
    for (let i = 0; i < Math.min(n, 3); ++i) {
      gyak.push(await tipp(l.p, true));
      tippek.push(await tipp(l.p, false));
      await l.p.click('#gyak-kilep');
      // A new practice each time: a run of other bytes ends the one kept, then this input runs again.
      for (const s of ['A,B\n\n', szoveg]) {
        await l.p.$eval('#be', (e, s) => { e.value = s; e.dispatchEvent(new Event('input')); }, s);
        await l.p.evaluate(() => document.getElementById('futtat').click());
        await l.p.waitForFunction(() => !document.getElementById('atirat').hasAttribute('aria-busy') &&
          !document.getElementById('itelet').classList.contains('fut') && !document.getElementById('gyakorlas-indit').disabled,
        { timeout: 300000, polling: 'mutation' });
      }
    }
    const l1 = median(l.lap), lm = median(l.mind);
    console.log(`${path.basename(f).padEnd(14)} ${l.nev.padEnd(6)} ${m.toFixed(1).padStart(10)} ${l1.toFixed(1).padStart(11)} ` +
                `${(l1 / m).toFixed(2).padStart(6)} ${mm.toFixed(1).padStart(13)} ${lm.toFixed(1).padStart(13)} ` +
                `${(lm / mm).toFixed(2).padStart(6)} ${(lepes === undefined ? NaN : lepes).toFixed(1).padStart(8)} ` +
                `${median(gyak).toFixed(1).padStart(12)} ${median(tippek).toFixed(1).padStart(8)}`);
  }
}
for (const l of lapok) await l.b.close();
