// The implication test (--kovetkezik) on the page: the engine gives the
// console's chase, verdict, counterexample and refusals for every golden case
// of the option; the panel under the editor asks it about the editor's input
// and shows its answer in the page's language.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { bongeszo, ujLap, itelet, lapUrl, gyoker, epites } from './kozos.mjs';

const require = createRequire(import.meta.url);
const VesztWasm = require(path.join(epites, 'veszt-motor.js'));
const VesztMotor = require('../motor.js');
const kodlap = require('../kodlap.js');
const motor = await VesztMotor.betolt(VesztWasm);
const esetek = path.join(gyoker, 'tests', 'esetek');

const olvas = (eset, fajl) => fs.readFileSync(path.join(esetek, eset, fajl));
const van = (eset, fajl) => fs.existsSync(path.join(esetek, eset, fajl));

// The golden cases of the option on be.txt: the dependency asked about, and
// whether the case runs in English (--nyelv en or VESZT_NYELV=en).
function kovetkezoEsetek() {
  const v = [];
  for (const eset of fs.readdirSync(esetek).sort()) {
    if (!van(eset, 'args')) continue;
    const args = olvas(eset, 'args').toString();
    const m = /--kovetkezik\s+(?:"([^"]*)"|(\S+))\s+be\.txt\s*$/.exec(args.replace('--nyelv en', ''));
    if (!m) continue;
    const angol = args.includes('--nyelv en') || (van(eset, 'env') && /VESZT_NYELV=en/.test(olvas(eset, 'env').toString()));
    v.push({ eset, kerdes: m[1] !== undefined ? m[1] : m[2], angol });
  }
  return v;
}

// The Hungarian page words the console's lines afresh, with accents and
// articles: line for line the same once the words, the hyphens and the
// console's "a(z)" are set aside (the names, numbers, symbols and arrows stay).
const vaza = (s) => s.split('\n').map((sor) => sor.replace(/\b[Aa]\(z\)/g, '').replace(/[\p{L}\s]|-(?!>)/gu, ''));
// The engine's lines in the order the console prints them.
const egeszben = (k) => k.lepesek + k.itelet + '\n' + k.ellenpelda;
// The console's spellings of the chase's own lines, which the Hungarian page words with accents.
const KONZOLOS = /KEZDETI TABLAZAT|Fuggosegek|LEPES UTAN|sor uj:|KOVETKEZIK|ELLENPELDA|a\(z\)/;

test('the engine gives the console\'s chase, verdict, counterexample and refusals', () => {
  const v = kovetkezoEsetek();
  assert.ok(v.filter((e) => !e.angol).length >= 5 && v.filter((e) => e.angol).length >= 1,
    'the golden cases of --kovetkezik were not found');
  for (const { eset, kerdes, angol } of v) {
    const k = motor.kovetkezik(olvas(eset, 'be.txt'), kerdes, { nev: 'be.txt', nyelv: angol ? 'angol' : 'magyar' });
    if (van(eset, 'kod')) {
      assert.equal(k.kod, 2, eset);
      const hiba = olvas(eset, 'hiba.txt').toString();
      if (angol) assert.equal(k.uzenet, hiba, eset);
      else assert.deepEqual(vaza(k.uzenet), vaza(hiba), eset);
      assert.equal(k.lepesek + k.ellenpelda, '', eset);
      continue;
    }
    const ki = olvas(eset, 'ki.txt').toString();
    const nem = angol ? '\nDOES NOT FOLLOW\n' : '\nNEM KOVETKEZIK\n';
    assert.equal(k.kod, ki.includes(nem) ? 0 : 1, eset);
    // A "no" alone has a counterexample.
    assert.equal(k.ellenpelda === '', k.kod === 1, eset);
    if (angol) {
      assert.equal(egeszben(k), ki, eset);
    } else {
      assert.deepEqual(vaza(egeszben(k)), vaza(ki), eset);
      assert.doesNotMatch(egeszben(k), KONZOLOS, eset);
      assert.equal(k.itelet, k.kod === 1 ? 'KÖVETKEZIK' : 'NEM KÖVETKEZIK', eset);
    }
  }
});

// Answers beyond the golden cases: what each language says, and where.
const ESETEK = [
  { nev: 'an MVD implied by the complementation rule', be: 'A,B,C,D\n\nA->>B\n', kerdes: 'A->>C,D', nyelv: 'angol',
    kod: 1, lepesek: /^DEPENDENCY TESTED: A->>C,D\nGOAL: a row of distinguished symbols \("0"\)\n/ },
  { nev: 'an FD from an MVD does not follow', be: 'A,B,C\n\nA->>B\n', kerdes: 'A->B', nyelv: 'magyar',
    kod: 0, ellenpelda: /^ELLENPÉLDA:\n {2}A, B, C\n[^]*minden függőséget teljesít; az 1\. és a 2\. sora egyezik ebben: A, de ebben nem: B\n$/ },
  { nev: 'an FD implies its MVD', be: 'A,B,C\n\nA->B\n', kerdes: 'A->>B', nyelv: 'magyar', kod: 1,
    lepesek: /\nKEZDETI TÁBLÁZAT: \n[^]*\n0\. LÉPÉS UTÁN: \n/ },
  { nev: 'a name that is no attribute, in English', be: 'A,B\n\nA->>B\n', kerdes: 'A->>X', nyelv: 'angol', kod: 2,
    uzenet: /^veszt: in the value of --kovetkezik, "X" is no attribute of the file feladat\.txt\n$/ },
  { nev: 'no arrow, in Hungarian', be: 'A,B\n\nA->>B\n', kerdes: '', nyelv: 'magyar', kod: 2,
    uzenet: /^veszt: a --kovetkezik értéke nem függőség: ""; az alakja X->Y vagy X->>Y/ },
  { nev: 'an input with a bad dependency line', be: 'A,B\n\nA->C\n', kerdes: 'A->B', nyelv: 'magyar', kod: 2,
    uzenet: /^veszt: a feladat\.txt fájl a 3\. sorában a "C" név nem attribútum/ },
  { nev: 'a transcript beyond the page\'s limit', be: 'A,B,C,D\n\nA->>B\nB->>C\n', kerdes: 'A->C', nyelv: 'angol', kod: 4,
    korlat: 64, uzenet: /the web page makes at most/ },
];

test('answers in the page\'s language: follows, does not follow, refused', () => {
  for (const c of ESETEK) {
    const k = motor.kovetkezik(Buffer.from(c.be), c.kerdes, { nev: 'feladat.txt', nyelv: c.nyelv, korlat: c.korlat });
    assert.equal(k.kod, c.kod, c.nev);
    for (const resz of ['lepesek', 'ellenpelda', 'uzenet']) if (c[resz]) assert.match(k[resz], c[resz], c.nev);
    if (c.kod >= 2) assert.equal(k.lepesek + k.ellenpelda + k.itelet, '', c.nev);
    else assert.equal(k.uzenet, '', c.nev);
  }
  // The next test has the page's own limit again.
  const k = motor.kovetkezik(Buffer.from('A,B,C,D\n\nA->>B\nB->>C\n'), 'A->C', { nyelv: 'angol' });
  assert.equal(k.kod, 0);
  assert.match(k.ellenpelda, /^COUNTEREXAMPLE:\n/);
});

test('a practice under way keeps its exercise across an implication test', () => {
  const gy = motor.gyakorlasNyelven('angol');
  gy.feladat(Buffer.from('A,B\nA,C\n\nA->B\n'));
  const tipp = new TextDecoder().decode(gy.tipp());
  assert.match(tipp, /^A->B\n1\n2\nB\n/);
  assert.equal(motor.kovetkezik(Buffer.from('X,Y,Z\n\nX->>Y\n'), 'X->>Z', { nyelv: 'angol' }).kod, 1);
  assert.equal(new TextDecoder().decode(gy.tipp()), tipp);
});

test('a dependency in the input\'s encoding names its attributes', () => {
  const be = kodlap.kodol('Név,Cím,Év\n\nNév->>Cím\n', 'windows-1250', false).bajtok;
  const kerdes = kodlap.kodol('Név->>Év', 'windows-1250', false).bajtok;
  const k = motor.kovetkezik(be, kerdes, { nev: 'nevek.txt', nyelv: 'magyar' });
  assert.equal(k.kod, 1);
  assert.match(kodlap.vegyes(k.lepesekBajtok, 'windows-1250'), /^VIZSGÁLT FÜGGŐSÉG: Név->>Év\n/);
});

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b && b.close(); });

const beir = (p, szoveg) => p.$eval('#be', (e, s) => { e.value = s; e.dispatchEvent(new Event('input')); }, szoveg);
// The input typed and run, as a student asks about it.
async function futtat(p, szoveg) {
  await beir(p, szoveg);
  await p.click('#futtat');
  // Its transcript's header row shows the run is this input's.
  const fejsor = `\n*, ${szoveg.split('\n')[0].split(',').join(', ')}, \n`;
  await p.waitForFunction((s) => document.getElementById('atirat').textContent.includes(s), {}, fejsor);
  return itelet(p);
}
const szoveg = (p, sel) => p.$eval(sel, (e) => e.textContent);
// Types the dependency into the panel, sends it with Enter and waits for the answer.
async function kerdez(p, kerdes) {
  await p.$eval('#kovetkezik-itelet', (e) => { e.textContent = ''; });
  await p.$eval('#kovetkezik-fuggoseg', (e) => { e.value = ''; });
  await p.type('#kovetkezik-fuggoseg', kerdes);
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => document.getElementById('kovetkezik-itelet').textContent !== '' &&
    !document.getElementById('kovetkezik-gomb').disabled);
  return szoveg(p, '#kovetkezik-itelet');
}

const MVD = olvas('kovetkezik_nem', 'be.txt').toString();

// What each language says in the panel.
const SZAVAK = {
  hu: { igen: 'KÖVETKEZIK', nem: 'NEM KÖVETKEZIK', hibas: 'Nem vizsgálható:', cim: 'Következik-e egy függőség?',
        ellenpelda: /^ELLENPÉLDA:\n[^]*az 1\. és a 2\. sora egyezik ebben: A, de ebben nem: C\n$/,
        lepesek: /^VIZSGÁLT FÜGGŐSÉG: A->C\nCÉL: az 1\. és a 2\. sor egyezzen ebben: C\nKEZDETI TÁBLÁZAT: \n/,
        tobb: /^VIZSGÁLT FÜGGŐSÉG: A->>C\nCÉL: egy sor legyen csupa "0"\n[^]*\n {2}5\. sor új: az 1\. sor B,C oszlopai és a 3\. sor A,D oszlopai \(B->>C\)\n/,
        rossz: /^veszt: a --kovetkezik értékében "E" nem attribútuma a hallgato\.txt fájlnak\n$/,
        negyes: '4NF felbontás', felbontas: /^4NF-FELBONTÁS/, itelet: 'VESZTESÉGMENTES', fajl: 'felbontas-4nf.txt' },
  en: { igen: 'FOLLOWS', nem: 'DOES NOT FOLLOW', hibas: 'Cannot be tested:', cim: 'Does a dependency follow?',
        ellenpelda: /^COUNTEREXAMPLE:\n[^]*its rows 1 and 2 agree on A but not on C\n$/,
        lepesek: /^DEPENDENCY TESTED: A->C\nGOAL: rows 1 and 2 agree on C\nINITIAL TABLEAU: \n/,
        tobb: /^DEPENDENCY TESTED: A->>C\nGOAL: a row of distinguished symbols \("0"\)\n[^]*\n {2}row 5 is new: B,C from row 1, A,D from row 3 \(B->>C\)\n/,
        rossz: /^veszt: in the value of --kovetkezik, "E" is no attribute of the file student\.txt\n$/,
        negyes: '4NF decomposition', felbontas: /^4NF DECOMPOSITION/, itelet: 'LOSSLESS', fajl: 'decomposition-4nf.txt' },
};

for (const ny of ['hu', 'en']) {
  const s = SZAVAK[ny];

  test(`${ny}: the panel answers a "no" with its counterexample, a "yes", and a refused dependency`, async () => {
    const l = await ujLap(b);
    await l.p.goto(`${lapUrl}#nyelv=${ny}`);
    await itelet(l.p);
    await futtat(l.p, MVD);
    assert.equal(await szoveg(l.p, '#kovetkezik-resz h2'), s.cim);

    assert.equal(await kerdez(l.p, 'A->C'), s.nem);
    assert.equal(await l.p.$eval('#kovetkezik-itelet', (e) => e.className), 'itelet nem');
    assert.equal(await l.p.$eval('#kovetkezik-ellenpelda', (e) => e.hidden), false);
    assert.match(await szoveg(l.p, '#kovetkezik-ellenpelda'), s.ellenpelda);
    assert.match(await szoveg(l.p, '#kovetkezik-lepesek'), s.lepesek);
    if (ny === 'hu') {
      fs.mkdirSync(path.join(epites, 'kepek'), { recursive: true });
      await (await l.p.$('#bemenet-resz')).screenshot({ path: path.join(epites, 'kepek', 'kovetkezik.png') });
    }

    assert.equal(await kerdez(l.p, 'A->>C'), s.igen);
    assert.equal(await l.p.$eval('#kovetkezik-itelet', (e) => e.className), 'itelet igen');
    assert.equal(await l.p.$eval('#kovetkezik-ellenpelda', (e) => e.hidden), true);
    assert.match(await szoveg(l.p, '#kovetkezik-lepesek'), s.tobb);

    // A refused dependency: the engine's message, the editor and the run left as they were.
    const sorszamok = await szoveg(l.p, '#sorszamok');
    const futas = await l.p.$eval('#itelet', (e) => e.className + e.textContent);
    assert.equal(await kerdez(l.p, 'A->>E'), s.hibas);
    assert.match(await szoveg(l.p, '#kovetkezik-ellenpelda'), s.rossz);
    assert.equal(await l.p.$eval('#kovetkezik-lepesek-resz', (e) => e.hidden), true);
    assert.equal(await l.p.$eval('#hibak', (e) => e.hidden), true);
    assert.equal(await szoveg(l.p, '#sorszamok'), sorszamok);
    assert.equal(await l.p.$eval('#be', (e) => e.value), MVD);
    assert.equal(await l.p.$eval('#itelet', (e) => e.className + e.textContent), futas);

    // Editing the input hides the answer about the one before.
    await beir(l.p, MVD + '\n');
    assert.equal(await l.p.$eval('#kovetkezik-eredmeny', (e) => e.hidden), true);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });

  test(`${ny}: the 4NF button shows the steps, puts the decomposition into the editor and runs it`, async () => {
    const l = await ujLap(b);
    await l.p.goto(`${lapUrl}#nyelv=${ny}`);
    await itelet(l.p);
    await beir(l.p, olvas('felbont_negyes', 'be.txt').toString());
    assert.equal(await szoveg(l.p, '#felbont-4nf'), s.negyes);
    await l.p.click('#felbont-4nf');
    await l.p.waitForFunction(() => document.getElementById('be').value.startsWith('A,B\nA,C\nA,D\n'));
    assert.equal(await itelet(l.p), s.itelet);
    assert.equal(await l.p.$eval('#be', (e) => e.value), olvas('felbont_negyes', path.join('fajlok', 'felbontas.txt')).toString());
    assert.match(await szoveg(l.p, '#felbontas'), s.felbontas);
    assert.equal(await szoveg(l.p, '#felbontas-cim'), s.negyes);
    // The decomposition's file is named in the page's language.
    assert.equal(await szoveg(l.p, '#fajlnev'), s.fajl);

    // A refusal (a schema too wide for it) leaves the editor as it was.
    const szeles = olvas('felbont_bcnf_szeles', 'be.txt').toString();
    await beir(l.p, szeles);
    await l.p.click('#felbont-4nf');
    await l.p.waitForFunction(() => !document.getElementById('felbontas-resz').hidden &&
      document.getElementById('felbontas').classList.contains('hibas'));
    assert.match(await szoveg(l.p, '#felbontas'), /^veszt: /);
    assert.equal(await l.p.$eval('#be', (e) => e.value), szeles);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });
}

test('in another language the answer shown is asked for again in its words', async () => {
  const l = await ujLap(b);
  await l.p.goto(`${lapUrl}#nyelv=hu`);
  await itelet(l.p);
  await futtat(l.p, MVD);
  assert.equal(await kerdez(l.p, 'A->C'), 'NEM KÖVETKEZIK');
  await l.p.click('[data-nyelv-gomb="en"]');
  await l.p.waitForFunction(() => document.getElementById('kovetkezik-itelet').textContent === 'DOES NOT FOLLOW');
  assert.match(await szoveg(l.p, '#kovetkezik-ellenpelda'), /^COUNTEREXAMPLE:\n/);
  assert.match(await szoveg(l.p, '#kovetkezik-lepesek'), /^DEPENDENCY TESTED: A->C\n/);
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});
