// The practice mode's answer time in the page's engine: how long the check of
// one step (the initial tableau against the chase's first printed tableau)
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

// The tableau printed under heading cim in the transcript, one row a line,
// symbols separated by commas, as the practice mode hands them over.
function tablazat(atirat, cim) {
  const sorok = atirat.split('\n');
  let i = sorok.indexOf(cim) + 2;  // past the heading and the header row
  const ki = [];
  for (; i < sorok.length && sorok[i].startsWith('r, '); ++i) ki.push(sorok[i].slice(3, -2).split(', ').join(','));
  return ki.join('\n');
}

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
  const atirat = new TextDecoder().decode(motor.futtat(be, {}).atirat);
  const kezdo = tablazat(atirat, 'KEZDETI TABLAZAT: ');
  const elso = tablazat(atirat, '0. LEPES UTAN : ');
  const gy = motor.gyakorlas;
  const hiba = gy.feladat(be);
  if (hiba !== '') throw new Error(hiba);
  const valasz = gy.lepes(kezdo, elso, 1);
  if (valasz !== '') throw new Error(`the chase's own step was judged wrong: ${valasz}`);
  const n = Number(futasok || 5);
  const lepes = median(() => gy.lepes(kezdo, elso, 1), n);
  const tipp = median(() => gy.tipp(kezdo), n);
  console.log(`${path.basename(f)}: one step checked in ${lepes.toFixed(1)} ms, a hint in ${tipp.toFixed(1)} ms (medians of ${n})`);
}
