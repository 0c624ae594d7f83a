// The page's engine through the same API the worker uses, under node: every
// golden case that the console program runs as `veszt be.txt jelentes.txt`
// must give the same transcript, report and message; and the step log that
// the viewer replays must rebuild every printed tableau exactly.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { epites, gyoker } from './kozos.mjs';

const require = createRequire(import.meta.url);
const VesztWasm = require(path.join(epites, 'veszt-motor.js'));
const VesztMotor = require('../motor.js');
const { Allapot } = require('../lepesek.js');

const motor = await VesztMotor.betolt(VesztWasm);
const esetek = path.join(gyoker, 'tests', 'esetek');
const VARAKOZAS = 'A folytatashoz nyomjon meg egy billentyut . . . \n';

// The cases whose run is the plain one: the input be.txt, no arguments of their
// own; and those run with the analysis (-e be.txt jelentes.txt).
const argumentumai = (e) => (fs.existsSync(path.join(esetek, e, 'args')) ? fs.readFileSync(path.join(esetek, e, 'args'), 'utf8').trim() : null);
const vanBemenet = (e) => fs.existsSync(path.join(esetek, e, 'be.txt'));
const simaEsetek = fs.readdirSync(esetek).sort().filter((e) => vanBemenet(e) && argumentumai(e) === null);
const elemzoEsetek = fs.readdirSync(esetek).sort().filter((e) => vanBemenet(e) && argumentumai(e) === '-e be.txt jelentes.txt');
// And with the explanations (-m or --magyarazat).
const magyarazoEsetek = fs.readdirSync(esetek).sort().filter((e) => vanBemenet(e) &&
  ['-m be.txt jelentes.txt', '--magyarazat be.txt jelentes.txt'].includes(argumentumai(e)));

// The page's messages are the console's worded afresh in Hungarian, with
// accents and articles ("a be.txt fájl az 5. sorában" for the console's
// "a(z) be.txt fajl 5. soraban"): line for line they name the same lines,
// counts and quoted names, and no "a(z)" is left.
const reszei = (s) => s.split('\n').map((sor) => (sor.match(/"[^"]*"|\d+/g) || []).join(' '));
function konzolos(oldali, konzol) {
  return JSON.stringify(reszei(oldali)) === JSON.stringify(reszei(konzol)) && !/\ba\(z\)/i.test(oldali);
}

function olvas(eset, fajl, alap) {
  const p = path.join(esetek, eset, fajl);
  return fs.existsSync(p) ? fs.readFileSync(p) : alap;
}

test('the golden cases give the console program\'s transcript, report and message', () => {
  assert.ok(simaEsetek.length >= 20 && elemzoEsetek.length >= 4 && magyarazoEsetek.length >= 4, 'the golden cases were not found');
  for (const eset of [...simaEsetek, ...elemzoEsetek, ...magyarazoEsetek]) {
    const elemzes = elemzoEsetek.includes(eset) ? 'kimenetben' : magyarazoEsetek.includes(eset) ? 'magyarazattal' : 'nem';
    const e = motor.futtat(fs.readFileSync(path.join(esetek, eset, 'be.txt')), { nev: 'be.txt', jelentes: 'jelentes.txt', elemzes });
    const vart = olvas(eset, 'ki.txt').toString('latin1');
    // The page has no wait at the end: the console's transcript without it.
    assert.equal(Buffer.from(e.atirat).toString('latin1'), vart, eset);
    assert.deepEqual(Buffer.from(e.jelentes), olvas(eset, 'jelentes.txt', Buffer.alloc(0)), eset);
    // Standard error: a refusal's message, or the warning of lines left unread.
    const hiba = olvas(eset, 'hiba.txt', Buffer.alloc(0)).toString();
    assert.ok(konzolos(e.figyelmeztetes + e.uzenet, hiba), `${eset}: ${e.figyelmeztetes + e.uzenet} / ${hiba}`);
    assert.equal(e.kod === 2 ? 1 : 0, Number(olvas(eset, 'kod', '0').toString()), eset);
  }
});

// The tableaus as the console prints them after each step, taken from the transcript.
function lepesTablak(atirat) {
  const v = [];
  const re = /\d+\. LEPES UTAN : \n\*, [^\n]*\n((?:r, [^\n]*\n)*)/g;
  for (let m; (m = re.exec(atirat)) !== null;) v.push(m[1]);
  return v;
}

function kiir(a, ymax) {
  let s = '';
  for (let r = 1; r < a.sorok; ++r) {
    s += 'r, ';
    for (let c = 1; c < ymax; ++c) s += a.cella(r, c) + ', ';
    s += '\n';
  }
  return s;
}

function ellenoriz(be, nev) {
  const e = motor.futtat(Buffer.from(be), {});
  assert.ok(e.kod === 0 || e.kod === 1, nev);
  const atirat = Buffer.from(e.atirat).toString('latin1');
  const tablak = lepesTablak(atirat);
  assert.equal(tablak.length, e.lepesvegek.length, nev);
  // The rows a multivalued dependency added, and the rows each came from, as the transcript names them.
  const ujak = [...atirat.matchAll(/^ {2}(\d+)\. sor uj: az? (\d+)\. sor .* az? (\d+)\. sor /gm)].flatMap((m) => m.slice(1).map(Number));
  assert.deepEqual(Array.from(e.ujSorok), ujak, `${nev}: the added rows`);
  const a = new Allapot(e);
  // Forward one step at a time, then back, then by jumps: every way the viewer moves.
  for (let k = 0; k < tablak.length; ++k) {
    a.ugrik(k);
    assert.equal(kiir(a, e.ymax), tablak[k], `${nev}: step ${k}`);
  }
  for (let k = tablak.length - 1; k >= 0; --k) {
    a.ugrik(k);
    assert.equal(kiir(a, e.ymax), tablak[k], `${nev}: back to step ${k}`);
  }
  a.ugrik(-1);
  assert.equal(a.sorok, e.kezdoXmax, nev);
  for (let r = 1; r < e.kezdoXmax; ++r)
    for (let c = 1; c < e.ymax; ++c) assert.equal(a.cella(r, c), e.kezdo[c * e.xmax + r]);
  csoportok(e, nev);
  if (e.kod === 1) {
    a.ugrik(tablak.length - 1);
    for (let c = 1; c < e.ymax; ++c) assert.equal(a.cella(e.nullasor, c), 0, `${nev}: row ${e.nullasor} is all 0`);
  } else {
    assert.equal(e.nullasor, 0);
  }
  return e;
}

// The viewer's "why": each step's groups are exactly the rows that agree on
// the left side in the tableau before the step (two rows or more, by first row,
// rows ascending), their changes together are the step's, and each step's
// all-"0" row is the first one of the tableau after it.
function csoportok(e, nev) {
  const a = new Allapot(e), n = e.lepesvegek.length;
  assert.equal(e.lepescsoportok.length, n, nev);
  assert.equal(e.nullasorok.length, n + 1, nev);
  for (let k = 0; k < n; ++k) {
    a.ugrik(k - 1);
    const d = e.fuggosegek[k % e.fuggosegek.length];
    const kulcsok = new Map();
    for (let r = 1; r < a.sorok; ++r) {
      const kulcs = d.bal.map((c) => a.cella(r, c)).join(',');
      if (!kulcsok.has(kulcs)) kulcsok.set(kulcs, []);
      kulcsok.get(kulcs).push(r);
    }
    const vart = [...kulcsok.values()].filter((g) => g.length > 1);
    const kapott = [];
    let valtozas = k === 0 ? 0 : e.lepesvegek[k - 1];
    for (let g = k === 0 ? 0 : e.lepescsoportok[k - 1]; g < e.lepescsoportok[k]; ++g) {
      const eleje = g === 0 ? 0 : e.csoportvegek[g - 1];
      const sorok = Array.from(e.csoportsorok.subarray(eleje, e.csoportvegek[g]));
      kapott.push(sorok.length ? sorok : Array.from({ length: a.sorok - 1 }, (_, i) => i + 1));
      assert.ok(e.csoportvaltozasok[g] >= valtozas, `${nev}: step ${k}`);
      valtozas = e.csoportvaltozasok[g];
    }
    assert.deepEqual(kapott, vart, `${nev}: the groups of step ${k}`);
    assert.equal(valtozas, e.lepesvegek[k], `${nev}: every change of step ${k} belongs to a group`);
  }
  for (let k = -1; k < n; ++k) {
    a.ugrik(k);
    let nulla = 0;
    for (let r = 1; r < a.sorok && !nulla; ++r) {
      let c = 1;
      while (c < e.ymax && a.cella(r, c) === 0) ++c;
      if (c === e.ymax) nulla = r;
    }
    assert.equal(e.nullasorok[k + 1], nulla, `${nev}: the all-0 row after step ${k}`);
  }
}

test('the step log rebuilds every printed tableau, forward and back', () => {
  for (const eset of simaEsetek) {
    if (fs.existsSync(path.join(esetek, eset, 'kod'))) continue;
    ellenoriz(fs.readFileSync(path.join(esetek, eset, 'be.txt')), eset);
  }
  // Large groups, where a cell can change twice in one step.
  let be = '';
  for (let i = 0; i < 300; ++i) be += `K,A${(i * 7) % 12},A${(i * 5 + 3) % 12}\n`;
  be += '\nK->A0\n';
  for (let i = 0; i + 1 < 12; ++i) be += `A${i}->A${i + 1}\n`;
  const e = ellenoriz(be, 'large groups');
  assert.ok(e.valtozasok.length > 0);
});

test('the step log and its groups hold on random inputs (large groups, repeated and empty names)', () => {
  let x = 2463534242;
  const ig = (n) => { x ^= x << 13; x ^= x >>> 17; x ^= x << 5; return (x >>> 0) % n; };
  let lefutott = 0;
  for (let i = 0; i < 400; ++i) {
    const nevek = 1 + ig(6), sorok = 1 + ig(24), fd = 1 + ig(8);
    const nev = () => String.fromCharCode(65 + ig(nevek));
    const lista = (max) => { let s = nev(); for (let j = ig(max); j > 0; --j) s += ',' + nev(); return s; };
    let be = '';
    for (let j = 0; j < sorok; ++j) be += lista(3) + '\n';
    be += '\n';
    for (let j = 0; j < fd; ++j) be += lista(2) + '->' + lista(2) + '\n';
    const e = motor.futtat(Buffer.from(be), {});
    if (e.kod !== 0 && e.kod !== 1) continue;  // a name on the right that no schema has
    ellenoriz(be, be);
    ++lefutott;
  }
  assert.ok(lefutott > 300, `${lefutott} runs`);
});

test('the dependencies and the lines at fault come back as the viewer needs them', () => {
  const e = motor.futtat(Buffer.from('A,B\nB,C\n\nA,B->C\nB->A\n'), {});
  assert.deepEqual(e.fuggosegek, [{ bal: [1, 2], jobb: [3], tobb: false }, { bal: [2], jobb: [1], tobb: false }]);
  const tobb = motor.futtat(Buffer.from('A,B\nA,C\n\nA->>B\nB->C\n'), {});
  assert.deepEqual(tobb.fuggosegek, [{ bal: [1], jobb: [2], tobb: true }, { bal: [2], jobb: [3], tobb: false }]);
  assert.deepEqual(e.nevek.map((n) => Buffer.from(n).toString()), ['*', 'A', 'B', 'C']);

  const rossz = motor.futtat(Buffer.from('A,B\n\nA->B\nA->X\nB->A\nC->Y,Z\n'), { nev: 'feladat.txt' });
  assert.equal(rossz.kod, 2);
  assert.deepEqual(rossz.hibasSorok, [4, 6]);
  assert.match(rossz.uzenet, /^veszt: a feladat\.txt fájl a 4\. sorában az "X" név nem attribútum/);
  assert.equal(rossz.uzenet.trim().split('\n').length, 4);  // X; then C, Y and Z

  const nyiltalan = motor.futtat(Buffer.from('A,B\n\nA->B\nAB\n'), {});
  assert.deepEqual(nyiltalan.hibasSorok, [4]);
  assert.equal(nyiltalan.jelentes.length, 0);
});

test('the analysis for the page alone leaves the transcript and the report plain', () => {
  const be = fs.readFileSync(path.join(esetek, 'elemzes_vesztesegmentes_nem_orzo', 'be.txt'));
  const sima = motor.futtat(be, { nev: 'be.txt' });
  const lapon = motor.futtat(be, { nev: 'be.txt', elemzes: 'lapon' });
  const kimenetben = motor.futtat(be, { nev: 'be.txt', elemzes: 'kimenetben' });
  assert.equal(sima.elemzes, '');
  assert.match(lapon.elemzes, /^FÜGGŐSÉGŐRZÉS: NEM\n  nem következik a vetületekből: s_ID,dept_name->i_ID\n/);
  assert.equal(lapon.elemzes, kimenetben.elemzes);
  assert.deepEqual(lapon.atirat, sima.atirat);
  assert.deepEqual(lapon.jelentes, sima.jelentes);
  // The Hungarian page's transcript has the console's words (the golden case
  // holds it whole); the English page's has the page's own.
  const atirat = (e) => Buffer.from(e.atirat).toString();
  assert.ok(atirat(kimenetben).includes('VESZTESEGMENTES\n\nFUGGOSEGORZES: NEM\n  nem kovetkezik a vetuletekbol: s_ID,dept_name->i_ID\n'));
  const angol = motor.futtat(be, { nev: 'be.txt', elemzes: 'kimenetben', nyelv: 'angol' });
  assert.match(angol.elemzes, /^DEPENDENCY PRESERVATION: NO\n  not implied by the projections: s_ID,dept_name->i_ID\n/);
  assert.ok(atirat(angol).includes('LOSSLESS\n\n' + angol.elemzes + '\n'), atirat(angol));
  // The explanations come with the analysis for the page, and are what --magyarazat prints after it.
  const magyarazattal = motor.futtat(be, { nev: 'be.txt', elemzes: 'magyarazattal' });
  assert.equal(sima.magyarazat, '');
  assert.match(lapon.magyarazat, /^ELVESZŐ FÜGGŐSÉG: s_ID,dept_name->i_ID\n/);
  assert.equal(kimenetben.magyarazat, lapon.magyarazat);
  assert.ok(atirat(magyarazattal).includes('\nELVESZO FUGGOSEG: s_ID,dept_name->i_ID\n'));
  const angolul = motor.futtat(be, { nev: 'be.txt', elemzes: 'magyarazattal', nyelv: 'angol' });
  assert.match(angolul.magyarazat, /^LOST DEPENDENCY: s_ID,dept_name->i_ID\n/);
  assert.ok(atirat(angolul).includes('LOSSLESS\n\n' + angolul.elemzes + '\n' + angolul.magyarazat + '\n'));
});

test('a run after a refusal or a large run starts afresh', () => {
  motor.futtat(Buffer.from('A,B\n\nA->X\n'), {});
  const e = motor.futtat(Buffer.from('A,B\nA,C\n\nA->B\n'), { jelentes: 'sajat.txt' });
  assert.equal(e.kod, 1);
  assert.equal(e.uzenet, '');
  assert.deepEqual(e.hibasSorok, []);
  assert.match(Buffer.from(e.atirat).toString(), /Az eredmeny a\(z\) sajat\.txt fajlban keletkezett\.\n\n$/);
});

test('the lines left unread come back by number, with the warning; the transcript stays as it was', () => {
  const esetei = [
    // name, input, warning's first line not read (null: no warning), the numbers
    ['dependencies after an empty line', 'A,B\nB,C\n\nA->B\n\nB->C\n', 6, [6]],
    ['two empty lines: no dependency read', 'A,B\nB,C\n\n\nA->B\nB->C\n', 5, [5, 6]],
    ['empty lines among the unread', 'A,B\n\nA->B\n\n\nB->A\n\n', 5, [6]],
    ['empty lines at the end only', 'A,B\nA,C\n\nA->B\n\n\n', null, []],
    ['no empty line at all', 'A,B\nA,C', null, []],
  ];
  for (const [nev, be, elso, sorok] of esetei) {
    const e = motor.futtat(Buffer.from(be), { nev: 'f.txt' });
    assert.ok(e.kod === 0 || e.kod === 1, nev);
    assert.deepEqual(e.kimaradtSorok, sorok, nev);
    if (elso === null) assert.equal(e.figyelmeztetes, '', nev);
    else assert.match(e.figyelmeztetes, new RegExp(`^veszt: figyelem: az f\\.txt fájl ${elso === 5 ? 'az' : 'a'} ${elso}\\. sorától .* ${sorok.length} nem üres sor kimaradt`), nev);
    // What was read alone gives the same transcript: the lines left out change nothing.
    const olvasott = motor.futtat(Buffer.from(be.split('\n').slice(0, (elso || 1e9) - 1).join('\n')), { nev: 'f.txt' });
    assert.deepEqual(Buffer.from(e.atirat), Buffer.from(olvasott.atirat), nev);
    assert.deepEqual(Buffer.from(e.jelentes).subarray(0, be.length), Buffer.from(be), nev);
  }
  const ures = motor.futtat(Buffer.alloc(0), { nev: 'f.txt' });
  assert.equal(ures.kod, 0);
  assert.match(ures.figyelmeztetes, /^veszt: figyelem: az f\.txt fájlban nincs egyetlen részséma sem, nincs mit vizsgálni/);
});

test('a byte order mark is not a name; the report keeps it', () => {
  const be = Buffer.from('A,B\nA,C\n\nA->B\n');
  const bom = Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), be]);
  const e = motor.futtat(bom, {}), sima = motor.futtat(be, {});
  assert.equal(e.kod, 1);
  assert.deepEqual(Buffer.from(e.atirat), Buffer.from(sima.atirat));
  assert.deepEqual(Buffer.from(e.jelentes).subarray(0, bom.length), bom);
  assert.deepEqual(e.nevek.map((n) => Buffer.from(n).toString()), ['*', 'A', 'B', 'C']);
});

test('a transcript beyond the limit is refused, before the chase when one pass would pass it, and nothing partial is left', () => {
  // 2,000 rows of 30 columns and 40 dependencies: each printout about 190 KB, so one pass at least 7 MB.
  let be = 'K,' + Array.from({ length: 29 }, (_, i) => `A${i}`).join(',') + '\n';
  for (let i = 1; i < 2000; ++i) be += `K,A${i % 29}\n`;
  be += '\n';
  for (let i = 0; i < 40; ++i) be += `A${i % 29}->A${(i + 1) % 29}\n`;
  const t = Date.now();
  const elore = motor.futtat(Buffer.from(be), { nev: 'nagy.txt', korlat: 4 << 20 });
  assert.equal(elore.kod, 4);
  assert.ok(Date.now() - t < 2000);
  assert.match(elore.uzenet, /^veszt: a nagy\.txt kimenete \(a táblázat minden lépés után\) legalább \d+ MB lenne, a weblap legfeljebb 4 MB kimenetet készít/);
  assert.equal(elore.atirat.length + elore.jelentes.length + elore.valtozasok.length + elore.lepesvegek.length, 0);
  // A chain that moves one link a pass: the bound of one pass is far below
  // the whole, and the running count stops it midway.
  let lanc = '';
  for (let i = 0; i < 100; ++i) lanc += `K,A${i % 10}\n`;
  lanc += '\n';
  for (let j = 8; j >= 0; --j) lanc += `A${j}->A${j + 1}\n`;
  const teljes = motor.futtat(Buffer.from(lanc), {});
  assert.equal(teljes.kod, 0);
  assert.ok(teljes.lepesvegek.length >= 5 * 9, `${teljes.lepesvegek.length} steps`);
  const kozben = motor.futtat(Buffer.from(lanc), { korlat: teljes.atirat.length / 2 });
  assert.equal(kozben.kod, 4);
  assert.equal(kozben.atirat.length + kozben.valtozasok.length, 0);
  // And the next run is whole.
  assert.deepEqual(Buffer.from(motor.futtat(Buffer.from(lanc), {}).atirat), Buffer.from(teljes.atirat));
});

test('the verdict alone (no transcript): the whole run\'s verdict, report, messages and analysis, and no transcript or steps', () => {
  const lepesek = ['atirat', 'valtozasok', 'lepesvegek', 'csoportsorok', 'csoportvegek', 'csoportvaltozasok', 'lepescsoportok', 'nullasorok',
                  'ujSorok', 'ujCellak', 'ujSorvegek'];
  const esetek_ = [...simaEsetek, ...elemzoEsetek, ...magyarazoEsetek];
  for (const eset of esetek_) {
    const be = fs.readFileSync(path.join(esetek, eset, 'be.txt'));
    for (const elemzes of ['nem', 'lapon', 'kimenetben', 'magyarazattal']) {
      const egesz = motor.futtat(be, { nev: 'be.txt', elemzes });
      const itelet = motor.futtat(be, { nev: 'be.txt', elemzes, atirattal: false });
      const cimke = `${eset} ${elemzes}`;
      for (const k of Object.keys(egesz)) {
        if (lepesek.includes(k)) assert.equal(itelet[k], null, `${cimke}: ${k}`);
        else if (k !== 'kupac') assert.deepEqual(itelet[k], egesz[k], `${cimke}: ${k}`);
      }
    }
  }
  // The refusal before the chase is the same; one found only by making the
  // transcript is the transcript's run's to make.
  let be = 'K,' + Array.from({ length: 29 }, (_, i) => `A${i}`).join(',') + '\n';
  for (let i = 1; i < 2000; ++i) be += `K,A${i % 29}\n`;
  be += '\n';
  for (let i = 0; i < 40; ++i) be += `A${i % 29}->A${(i + 1) % 29}\n`;
  const elore = motor.futtat(Buffer.from(be), { nev: 'nagy.txt', korlat: 4 << 20, atirattal: false });
  assert.equal(elore.kod, 4);
  assert.equal(elore.uzenet, motor.futtat(Buffer.from(be), { nev: 'nagy.txt', korlat: 4 << 20 }).uzenet);
  assert.equal(elore.jelentes.length, 0);
  let lanc = '';
  for (let i = 0; i < 100; ++i) lanc += `K,A${i % 10}\n`;
  lanc += '\n';
  for (let j = 8; j >= 0; --j) lanc += `A${j}->A${j + 1}\n`;
  const teljes = motor.futtat(Buffer.from(lanc), {});
  const korlat = teljes.atirat.length / 2;
  assert.equal(motor.futtat(Buffer.from(lanc), { korlat, atirattal: false }).kod, 0);
  assert.equal(motor.futtat(Buffer.from(lanc), { korlat }).kod, 4);
});

test('practice: the engine keeps the accepted states; a refused change, a symbol it cannot hold and an undo leave them right', () => {
  const gy = motor.gyakorlas;
  const s = (b) => new TextDecoder().decode(b);
  assert.equal(s(gy.feladat(Buffer.from('A,B\nA,C\nB,C\n\nA->B\nB->C\n'))), '');
  // The cell at fault is named by its row and column on the grid the student
  // sees, not by the tableau's number in the answer file.
  assert.match(s(gy.csere(2, 0, '0')), /^a 3\. sor A oszlopa \(3 -> 0\): egyik függőség sem indokolja/);
  assert.match(s(gy.csere(0, 1, 'x,y')), /nem lehet benne vessző vagy szóköz/);
  // Rows 1 and 2 agree on A: A->B makes row 2's B "0".
  assert.equal(s(gy.csere(1, 1, '0')), '');
  assert.equal(s(gy.vissza()), '');
  assert.equal(s(gy.tipp()), 'A->B\n1\n2\nB\n1\n0');
  // A renaming equates nothing: no step, and the state stays as it was.
  assert.equal(s(gy.csere(2, 0, '9')), '~');
  assert.equal(s(gy.csere(0, 2, '7')), '~');
  assert.match(s(gy.csere(0, 0, 'x')), /egy "0" soha nem cserélődik/);
  assert.equal(s(gy.csere(1, 1, '0')), '');
  // Now every row agrees on B: B->C makes row 1's C "0".
  assert.equal(s(gy.csere(0, 2, '0')), '');
  assert.match(s(gy.csere(2, 0, '0')), /^a 3\. sor A oszlopa/);
  assert.equal(s(gy.tipp()), '');
  const tablak = s(gy.tablak());
  assert.match(tablak, /2\. LEPES UTAN : \n\*, A, B, C, \nr, 0, 0, 0, \nr, 0, 0, 0, \nr, 3, 0, 0, \n/);
  const lapok = s(gy.ertekel('VESZTESEGMENTES\n\n' + tablak, 'valasz.txt'));
  // A line per fact: its console keyword, its state (1 right), its reason; then the score.
  assert.match(lapok, /^ITELET\t1\t\nLEPESEK\t1\t\n/);
  assert.match(lapok, /\n\d+\/\d+$/);
});

// Rows 1: 0 0 1 1, 2: 0 2 0 2, 3: 3 0 3 0. A->>B (the input's dependency 0)
// adds rows from two rows that agree on A; B->D (dependency 1) then equates.
const tobbFeladat = 'A,B\nA,C\nB,D\n\nA->>B\nB->D\n';

test('practice with a multivalued dependency: rows added and refused with the reason, undone, hinted, and the chase graded', () => {
  const s = (b) => new TextDecoder().decode(b);
  const lepesek = {
    magyar: [
      ['the exercise is taken', (g) => g.feladat(Buffer.from(tobbFeladat)), ''],
      // A functional step comes first in a hint: its number is the input's.
      ['a functional hint', (g) => g.tipp(), 'B->D\n1\n3\nD\n3\n1'],
      ['B->D equates', (g) => g.csere(0, 3, '0'), ''],
      ['a row hint: no column, the two rows', (g) => g.tipp(), 'A->>B\n1\n2\n\n-1\n0'],
      ['rows that differ on A', (g) => g.sor(0, 0, 2), /^az A->>B nem alkalmazható az 1\. és a 3\. sorra: bal oldaluk az A oszlopban különbözik$/],
      ['a row the tableau has', (g) => g.sor(0, 1, 1), /^az A->>B a 2\. és a 2\. sorból olyan sort adna, amely már megvan: a 2\. sor$/],
      ['a functional dependency adds no row', (g) => g.sor(1, 0, 1), /^a B->D nem többértékű függőség/],
      ['no such dependency', (g) => g.sor(2, 0, 1), /^nincs 3\. függőség: a feladatban 2 van$/],
      ['no such row', (g) => g.sor(0, 0, 3), /^nincs 4\. sor: a táblázatnak 3 sora van$/],
      ['a justified row', (g) => g.sor(0, 0, 1), ''],
      ['the same row again', (g) => g.sor(0, 0, 1), /megvan: a 4\. sor$/],
      ['undone', (g) => g.vissza(), ''],
      ['the hint again', (g) => g.tipp(), 'A->>B\n1\n2\n\n-1\n0'],
      ['added again', (g) => g.sor(0, 0, 1), ''],
      // An equating on the added row: B->D makes row 4 all "0".
      ['a functional hint on the added row', (g) => g.tipp(), 'B->D\n1\n4\nD\n3\n1'],
      ['an equating on the added row', (g) => g.csere(3, 3, '0'), ''],
      // Named on the grid as it stands after the row added: by its row and column alone.
      ['a wrong change after the row', (g) => g.csere(2, 0, '0'), /^a 3\. sor A oszlopa \(3 -> 0\): /],
    ],
    angol: [
      ['the exercise is taken', (g) => g.feladat(Buffer.from(tobbFeladat)), ''],
      ['B->D equates', (g) => g.csere(0, 3, '0'), ''],
      ['rows that differ on A', (g) => g.sor(0, 2, 1), /^A->>B does not apply to rows 3 and 2: their left sides differ in column A$/],
      ['a row the tableau has', (g) => g.sor(0, 0, 0), /^A->>B would make of rows 1 and 1 a row the tableau already has: row 1$/],
    ],
  };
  for (const [nyelv, sorok] of Object.entries(lepesek)) {
    const g = motor.gyakorlasNyelven(nyelv);
    for (const [nev, hivas, vart] of sorok) {
      const v = s(hivas(g));
      if (vart instanceof RegExp) assert.match(v, vart, `${nyelv}: ${nev}`);
      else assert.equal(v, vart, `${nyelv}: ${nev}`);
    }
  }

  // The accepted states as an answer writes them: the row added at the end of step 2, kept after it.
  const gy = motor.gyakorlas;
  assert.equal(s(gy.feladat(Buffer.from(tobbFeladat))), '');
  for (const [hivas, vart] of [[() => gy.csere(0, 3, '0'), ''], [() => gy.sor(0, 0, 1), ''], [() => gy.csere(3, 3, '0'), '']])
    assert.equal(s(hivas()), vart);
  const tablak = s(gy.tablak());
  assert.match(tablak, /1\. LEPES UTAN : \n\*, A, B, C, D, \nr, 0, 0, 1, 0, \nr, 0, 2, 0, 2, \nr, 3, 0, 3, 0, \n\n/);
  assert.match(tablak, /2\. LEPES UTAN : \n\*, A, B, C, D, \nr, 0, 0, 1, 0, \nr, 0, 2, 0, 2, \nr, 3, 0, 3, 0, \nr, 0, 0, 0, 2, \n\n/);
  assert.match(tablak, /3\. LEPES UTAN : \n(r?[^\n]*\n){4}r, 0, 0, 0, 0, \n\n$/);
  // Graded: the verdict and the steps right; stopped before the row, the chase is not finished.
  const tenyek = (valasz) => Object.fromEntries(s(gy.ertekel(valasz, 'valasz.txt')).split('\n').slice(0, -1)
    .map((sor) => sor.split('\t')).map(([nev, allapot, ok]) => [nev, [Number(allapot), ok]]));
  const kesz = tenyek('VESZTESEGMENTES\n\n' + tablak);
  assert.deepEqual([kesz.ITELET, kesz.LEPESEK], [[1, ''], [1, '']]);
  const felig = tenyek('VESZTESEGMENTES\n\n' + tablak.slice(0, tablak.indexOf('2. LEPES UTAN')));
  assert.equal(felig.LEPESEK[0], 2);
  assert.match(felig.LEPESEK[1], /az A->>B még új sort ad hozzá \(az 1\. és a 2\. sorból\)/);
  // Undone to the initial tableau, the row goes with its step.
  for (let i = 0; i < 3; ++i) assert.equal(s(gy.vissza()), '');
  assert.doesNotMatch(s(gy.tablak()), /LEPES UTAN/);
});
