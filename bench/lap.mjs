// The web page against the console program: the median time from a click on
// "Futtatás" to the verdict drawn on the page (headless chromium, the engine
// in its worker), and to everything drawn (the transcript handed to the page
// and shown, the step viewer drawn), beside the median CPU time (user and
// system) of the native program on the same file, and the load average at the
// start. It reports; it never fails. Needs the web build (build-web) and
// puppeteer-core (web/).
// Usage: node bench/lap.mjs <native veszt> [runs] file...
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
function nativ(fajl) {
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'veszt-lap-'));
  const ki = execFileSync('bash', ['-c', `"$0" "$1" "$2" </dev/null >/dev/null; times`, program, fajl, path.join(mappa, 'j.txt')]).toString();
  const [u, s] = ki.trim().split('\n')[1].split(/\s+/).map((t) => {
    const m = /(\d+)m([\d.]+)s/.exec(t);
    return Number(m[1]) * 60 + Number(m[2]);
  });
  fs.rmSync(mappa, { recursive: true, force: true });
  return (u + s) * 1000;
}

const b = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args: ['--no-sandbox', '--disable-gpu'] });
const p = await b.newPage();
await p.setViewport({ width: 1400, height: 1000 });
await p.goto(pathToFileURL(path.join(gyoker, 'build-web', 'web', 'index.html')).href);
const kesz = () => p.waitForFunction(() => {
  const i = document.getElementById('itelet');
  return !i.classList.contains('fut') && i.textContent !== 'Még nem futott.' &&
    !document.getElementById('atirat').hasAttribute('aria-busy');
}, { timeout: 300000, polling: 'mutation' });
await kesz();
console.log(`load average ${os.loadavg().map((x) => x.toFixed(2)).join(' ')}`);
console.log(`${'input'.padEnd(14)} ${'native CPU ms'.padStart(14)} ${'verdict ms'.padStart(11)} ${'ratio'.padStart(7)} ${'all drawn ms'.padStart(13)} ${'ratio'.padStart(7)}`);
for (const f of fajlok) {
  const szoveg = fs.readFileSync(f, 'utf8');
  await p.$eval('#be', (e, s) => { e.value = s; e.dispatchEvent(new Event('input')); }, szoveg);
  // The editor laid out first: the time measured is the run's, not the typing's.
  await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
  const lap = [], mind = [], nat = [];
  for (let i = 0; i < n; ++i) {
    const [t, tm] = await p.evaluate(() => {
      const t0 = performance.now();
      document.getElementById('futtat').click();
      // Until the page has drawn what changed: the next frame, and the task after it.
      const rajzolva = () => new Promise((r) => requestAnimationFrame(() => setTimeout(() => r(performance.now() - t0), 0)));
      const amikor = (kesz, mit) => new Promise((r) => {
        const figyel = new MutationObserver(() => {
          if (kesz()) {
            figyel.disconnect();
            r();
          }
        });
        figyel.observe(document.getElementById(mit), { attributes: true, childList: true });
      });
      const itelet = amikor(() => !document.getElementById('itelet').classList.contains('fut'), 'itelet').then(rajzolva);
      const minden = amikor(() => !document.getElementById('atirat').hasAttribute('aria-busy'), 'atirat').then(rajzolva);
      return Promise.all([itelet, minden]);
    });
    lap.push(t);
    mind.push(tm);
    nat.push(nativ(f));
  }
  const l = median(lap), lm = median(mind), m = median(nat);
  console.log(`${path.basename(f).padEnd(14)} ${m.toFixed(1).padStart(14)} ${l.toFixed(1).padStart(11)} ${(l / m).toFixed(2).padStart(7)} ` +
              `${lm.toFixed(1).padStart(13)} ${(lm / m).toFixed(2).padStart(7)}`);
}
await b.close();
