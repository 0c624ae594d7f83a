// The page's engine under node, without node's start-up: the median time of
// one call of the engine (transcript, report and step log made in memory) on
// each input file given. Usage: node bench/motor.mjs [runs] file...
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const gyoker = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const VesztWasm = require(path.join(gyoker, 'build-web', 'veszt-motor.js'));
const VesztMotor = require(path.join(gyoker, 'web', 'motor.js'));

const [futasok, ...fajlok] = process.argv.slice(2);
const motor = await VesztMotor.betolt(VesztWasm);
for (const f of fajlok) {
  const be = fs.readFileSync(f);
  const idok = [];
  for (let i = 0; i < Number(futasok || 5); ++i) {
    const t = process.hrtime.bigint();
    motor.futtat(be, {});
    idok.push(Number(process.hrtime.bigint() - t) / 1e6);
  }
  idok.sort((a, b) => a - b);
  console.log(`${path.basename(f)}: engine call ${idok[idok.length >> 1].toFixed(1)} ms (median of ${idok.length}, first ${idok[0].toFixed(1)} ms min)`);
}
