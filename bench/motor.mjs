// The page's engine under node, without node's start-up: the median time of
// one call of the engine (transcript, report and step log made in memory), and
// of one for the verdict alone, on each input file given. Usage: node bench/motor.mjs [runs] file...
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
// The whole call, and the call for the verdict alone (atirattal: false, as
// the page's first run), alternately.
const median = (v) => v.slice().sort((a, b) => a - b)[v.length >> 1];
for (const f of fajlok) {
  const be = fs.readFileSync(f);
  const idok = [], itelet = [];
  for (let i = 0; i < Number(futasok || 5); ++i) {
    for (const [v, atirattal] of [[idok, true], [itelet, false]]) {
      const t = process.hrtime.bigint();
      motor.futtat(be, { atirattal });
      v.push(Number(process.hrtime.bigint() - t) / 1e6);
    }
  }
  console.log(`${path.basename(f)}: engine call ${median(idok).toFixed(1)} ms (min ${Math.min(...idok).toFixed(1)}), ` +
              `verdict alone ${median(itelet).toFixed(1)} ms (min ${Math.min(...itelet).toFixed(1)}), median of ${idok.length}`);
}
