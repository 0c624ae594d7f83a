// The practice mode's answer time in the page's engine: how long the check of
// one cell change (the first change the hint names, on the initial tableau)
// and one hint take on an input. Usage: node bench/gyakorlas.mjs [runs] file...
// Needs the web build (build-web/veszt-motor.js). The target: one check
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
for (const f of fajlok) {
  const be = fs.readFileSync(f);
  const gy = motor.gyakorlas;
  const hiba = szoveg(gy.feladat(be));
  if (hiba !== '') throw new Error(hiba);
  // The initial tableau as the answer file writes it: its header, then a row a line.
  const sorok = szoveg(gy.tablak()).split('\n');
  const nevek = sorok[1].slice(3, -2).split(', ');
  const tabla = sorok.slice(2).filter((s) => s.startsWith('r, ')).map((s) => s.slice(3, -2).split(', '));
  const [, s1, s2, oszlop] = szoveg(gy.tipp()).split(';');
  const j = nevek.indexOf(oszlop);
  const jel = tabla[Number(s1) - 1][j];
  const csere = () => {
    const v = szoveg(gy.csere(Number(s2) - 1, j, jel));
    if (v !== '') throw new Error(`the hint's own change was judged wrong: ${v}`);
  };
  const n = Number(futasok || 5);
  // Each change checked against the initial tableau: the one before is taken back first.
  const lepes = median(() => { gy.vissza(); csere(); }, n);
  gy.vissza();
  const tipp = median(() => gy.tipp(), n);
  console.log(`${path.basename(f)}: one change checked in ${lepes.toFixed(1)} ms, a hint in ${tipp.toFixed(1)} ms (medians of ${n})`);
}
