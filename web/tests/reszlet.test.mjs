// The page builds what it shows: a run keeps only the start of a long
// transcript (the rest is counted, and made again when it is downloaded), and
// a practice on the bytes of the last run starts from that run's chase. What
// the student gets must not change: the whole transcript downloaded, and the
// practice's every answer, as when each was made in full.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { bongeszo, ujLap, letolt, itelet, lapUrl, gyoker, epites } from './kozos.mjs';

const require = createRequire(import.meta.url);
const VesztWasm = require(path.join(epites, 'veszt-motor.js'));
const VesztMotor = require('../motor.js');
const motor = await VesztMotor.betolt(VesztWasm);
const esetek = path.join(gyoker, 'tests', 'esetek');

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b.close(); });

// Rows sharing the key K, each with one or two of w others; a chain of
// dependencies over them: every step prints the whole tableau.
function nagyBemenet(sorok, w = 30) {
  let s = '';
  let x = 7;
  const vel = (n) => { x ^= x << 13; x ^= x >>> 17; x ^= x << 5; return (x >>> 0) % n; };
  for (let i = 0; i < sorok; ++i) s += `K,A${vel(w)}` + (vel(2) ? `,A${vel(w)}` : '') + '\n';
  s += '\n';
  for (let i = 0; i < w; i += 3) s += `K->A${i}\n`;
  for (let i = 0; i + 1 < w; ++i) s += `A${i}->A${i + 1}\n`;
  return s;
}

test('the engine keeps the start of the transcript it is asked for, and counts the whole', () => {
  const be = new TextEncoder().encode(nagyBemenet(300));
  for (const elemzes of ['lapon', 'magyarazattal']) {
    const egesz = motor.futtat(be, { elemzes });
    assert.ok(egesz.atirat.length > 300_000, `${elemzes}: ${egesz.atirat.length} bytes`);
    for (const resz of [1, 4096, 256 * 1024, egesz.atirat.length - 1, egesz.atirat.length, egesz.atirat.length + 1]) {
      const e = motor.futtat(be, { elemzes, resz });
      const kell = Math.min(resz, egesz.atirat.length);
      assert.equal(e.atiratMeret, egesz.atirat.length, `${elemzes} ${resz}`);
      assert.deepEqual(Buffer.from(e.atirat), Buffer.from(egesz.atirat.subarray(0, kell)), `${elemzes} ${resz}`);
      // What the viewer replays and the report are whole either way.
      assert.deepEqual(Buffer.from(e.jelentes), Buffer.from(egesz.jelentes), `${elemzes} ${resz}`);
      assert.deepEqual(Array.from(e.valtozasok), Array.from(egesz.valtozasok), `${elemzes} ${resz}`);
      assert.equal(e.elemzes, egesz.elemzes, `${elemzes} ${resz}`);
    }
  }
  // The limit on the whole holds for the counted part too: nothing is offered.
  const tul = motor.futtat(be, { resz: 1000, korlat: 200_000 });
  assert.deepEqual([tul.kod, tul.atirat.length, tul.atiratMeret], [4, 0, 0]);
  assert.match(tul.uzenet, /256|MB/);
});

// Every answer of a practice on an exercise: a hint, its change checked, a
// wrong change, the states, a row added where an MVD makes one, the grading.
function gyakorlat(gy, be) {
  const v = [];
  const sz = (x) => new TextDecoder().decode(x);
  v.push(sz(gy.feladat(be)));
  for (let i = 0; i < 4; ++i) {
    const t = sz(gy.tipp());
    v.push(t);
    if (t === '') break;
    const [, s1, s2, , oszlop, fd] = t.split('\n');
    if (Number(oszlop) >= 0) {
      const tablak = sz(gy.tablak()).split('\n');
      // The last state's row s1 (from 1): its symbol in that column goes to row s2.
      const utolso = tablak.slice(tablak.lastIndexOf('*, ' + tablak[1].slice(3)) + 1).filter((s) => s.startsWith('r, '));
      const jel = utolso[Number(s1) - 1].slice(3, -2).split(', ')[Number(oszlop)];
      v.push(sz(gy.csere(Number(s2) - 1, Number(oszlop), 'x9')));
      v.push(sz(gy.csere(Number(s2) - 1, Number(oszlop), jel)));
    } else {
      v.push(sz(gy.sor(Number(fd), Number(s1) - 1, Number(s2) - 1)));
    }
  }
  const tablak = sz(gy.tablak());
  v.push(tablak);
  v.push(sz(gy.ertekel(tablak + 'VESZTESEGMENTES: IGEN\n', 'valasz.txt')));
  v.push(sz(gy.vissza()), sz(gy.tablak()));
  return v;
}

test('a practice on the last run\'s bytes answers as one loaded on its own', () => {
  const nevek = fs.readdirSync(esetek).sort().filter((e) => fs.existsSync(path.join(esetek, e, 'be.txt')) &&
    !fs.existsSync(path.join(esetek, e, 'args')));
  const tobbes = nevek.filter((e) => fs.readFileSync(path.join(esetek, e, 'be.txt'), 'latin1').includes('->>'));
  // Those with a tableau to practise on (a verdict, a row and a column at least).
  const van = (e) => {
    const r = motor.futtat(fs.readFileSync(path.join(esetek, e, 'be.txt')), { atirattal: false });
    return (r.kod === 0 || r.kod === 1) && r.ymax > 1 && (r.kezdoXmax || r.xmax) > 1;
  };
  const valasztott = [...nevek.filter(van).slice(0, 12), ...tobbes.filter(van).slice(0, 6)];
  assert.ok(tobbes.length > 0, 'no case with a multivalued dependency');
  const masik = new TextEncoder().encode('A,B\n\n');
  for (const nyelv of ['magyar', 'angol']) {
    const gy = motor.gyakorlasNyelven(nyelv);
    for (const eset of valasztott) {
      const be = fs.readFileSync(path.join(esetek, eset, 'be.txt'));
      // On its own: the last run was of other bytes.
      motor.futtat(masik, { nyelv, atirattal: false });
      const onmaga = gyakorlat(gy, be);
      // After a run of the same bytes, the verdict alone (the practice's worker) or the whole.
      for (const atirattal of [false, true]) {
        motor.futtat(be, { nyelv, atirattal });
        assert.deepEqual(gyakorlat(gy, be), onmaga, `${eset} ${nyelv} ${atirattal}`);
      }
      // A run in the middle of a practice, then a decomposition: the practice goes on as it was.
      motor.futtat(be, { nyelv, atirattal: false });
      const sz = (x) => new TextDecoder().decode(x);
      assert.equal(sz(gy.feladat(be)), onmaga[0], eset);
      const elso = sz(gy.tipp());
      motor.futtat(be, { nyelv, atirattal: false });
      motor.felbont(be, { nyelv });
      assert.equal(sz(gy.tipp()), elso, eset);
    }
  }
});

test('the page shows the start of a long transcript, and downloads and copies the whole', async () => {
  const l = await ujLap(b);
  await l.p.goto(lapUrl);
  await itelet(l.p);
  const szoveg = nagyBemenet(1500);
  await l.p.$eval('#be', (e, s) => { e.value = s; e.dispatchEvent(new Event('input')); }, szoveg);
  await l.p.click('#futtat');
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  const egesz = motor.futtat(new TextEncoder().encode(szoveg), { nev: 'bemenet.txt', jelentes: 'jelentes.txt', elemzes: 'lapon' });
  assert.ok(egesz.atirat.length > 1_000_000, `${egesz.atirat.length} bytes`);
  const allapot = await l.p.$eval('#atirat-allapot', (e) => e.textContent);
  assert.match(allapot, new RegExp(`A kimenet ${(egesz.atirat.length / 1048576).toFixed(1)} MB; itt csak az eleje látszik`));
  assert.equal(await l.p.$eval('#atirat', (e) => e.textContent),
    new TextDecoder().decode(egesz.atirat.subarray(0, 256 * 1024)));
  // The worker that made the start holds no more than it.
  assert.ok(Number(await l.p.$eval('#itelet', (e) => e.dataset.kupac)) < 64 * 1024 * 1024);
  assert.deepEqual(await letolt(l, '#atirat-le', 'kimenet.txt'), Buffer.from(egesz.atirat));
  assert.equal(await l.p.$eval('#atirat-allapot', (e) => e.textContent), allapot);
  // Twice: the same bytes again.
  assert.deepEqual(await letolt(l, '#atirat-le', 'kimenet.txt'), Buffer.from(egesz.atirat));
  const cdp = await l.p.createCDPSession();
  await cdp.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] }).catch(() => {});
  await l.p.click('#atirat-masol');
  await l.p.waitForFunction(() => /vágólap|Vágólap/.test(document.getElementById('atirat-allapot').textContent) ||
    document.getElementById('atirat-allapot').textContent.includes('Másol'), { timeout: 20000 }).catch(() => {});
  const masolt = await l.p.evaluate(() => navigator.clipboard.readText().catch(() => null));
  if (masolt !== null) assert.equal(masolt.length, new TextDecoder().decode(egesz.atirat).length);
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});
