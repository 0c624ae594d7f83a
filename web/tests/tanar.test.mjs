// The teacher's panel in headless chromium: each test one thing a teacher does.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { bongeszo, ujLap, letolt, itelet, lapUrl, gyoker, epites, szerver } from './kozos.mjs';
import kodolas from '../kodolas.js';

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b.close(); });

// The console's exercise for student ABC123 with these options (a golden case).
const nehez = path.join(gyoker, 'tests', 'esetek', 'feladat_hallgato_nehez');
const nehezBe = fs.readFileSync(path.join(nehez, 'ki.txt'));

async function panellel() {
  const l = await ujLap(b);
  await l.p.goto(lapUrl);
  await itelet(l.p);
  await l.p.click('#tanar-resz summary');
  return l;
}

// Fills the panel's fields as a teacher would.
async function kitolt(p, mezok) {
  for (const [id, ertek] of Object.entries(mezok)) {
    const tag = await p.$eval(`#${id}`, (e) => e.tagName);
    if (tag === 'SELECT') await p.select(`#${id}`, ertek);
    else await p.$eval(`#${id}`, (e, v) => { e.value = v; }, ertek);
  }
}
const nehezMezok = { 't-attributumok': '6', 't-reszsemak': '3', 't-lepesek': '3', 't-orzo': '--nem-orzo', 't-normalforma': '2NF' };

async function vege(l) {
  assert.deepEqual(l.gondok, []);
  await l.p.close();
}

test('an exercise made to order: its facts, its key, and into the editor', async () => {
  const l = await panellel();
  await kitolt(l.p, { ...nehezMezok, 't-mag': '5' });
  await l.p.click('#t-keszit');
  await l.p.waitForSelector('#t-eredmeny:not([hidden])');
  const feladat = await l.p.$eval('#t-feladat', (e) => e.textContent);
  const tenyek = await l.p.$eval('#t-tenyek', (e) => e.textContent);
  assert.match(tenyek, /Függőségőrző: nem/);
  assert.match(tenyek, /a legalacsonyabb: 2NF/);
  const lepesek = Number(/\((\d+) lépés változtatta/.exec(tenyek)[1]);
  assert.ok(lepesek >= 3, tenyek);
  assert.equal(await l.p.$eval('#t-allapot', (e) => e.textContent),
    'veszt --feladat --attributumok 6 --reszsemak 3 --lepesek 3 --nem-orzo --normalforma 2NF --nevek betuk --mag 5');

  fs.mkdirSync(path.join(epites, 'kepek'), { recursive: true });
  await l.p.$eval('#tanar-resz', (e) => e.scrollIntoView());
  await l.p.screenshot({ path: path.join(epites, 'kepek', 'tanar-feladat.png') });

  // The key is the analysis run's transcript of this very exercise.
  const kulcs = (await letolt(l, '#t-megoldas', 'megoldas.txt')).toString();
  assert.match(kulcs, /^KEZDETI TABLAZAT: \n/);
  const vesztesegmentes = /Veszteségmentes: igen/.test(tenyek);
  assert.ok(kulcs.includes(`\n${vesztesegmentes ? '' : 'NEM '}VESZTESEGMENTES\n\nFUGGOSEGORZES: NEM\n`), kulcs);


  // Into the editor: the page runs it, and the analysis agrees with the facts shown.
  await l.p.$eval('#elemzessel', (e) => { e.checked = true; });
  await l.p.click('#t-betolt');
  await l.p.waitForFunction((s) => document.getElementById('be').value === s, {}, feladat);
  assert.equal(await itelet(l.p), vesztesegmentes ? 'VESZTESÉGMENTES' : 'NEM VESZTESÉGMENTES');
  await l.p.waitForFunction(() => /FÜGGŐSÉGŐRZÉS/.test(document.getElementById('elemzes').textContent));
  // The panel's analysis is the key's in the page's words: line for line the
  // same names, sets and numbers.
  const vaza = (t) => t.split('\n').map((sor) => sor.replace(/[\p{L}\s]|-(?!>)/gu, ''));
  const panel = vaza(await l.p.$eval('#elemzes', (e) => e.textContent));
  assert.deepEqual(vaza(kulcs).slice(-panel.length), panel);
  await vege(l);
});

// With multivalued dependencies: 4NF is a choice, and the exercise has them.
test('an exercise with multivalued dependencies in 4NF', async () => {
  const l = await panellel();
  await kitolt(l.p, { 't-tobbertekuek': '2', 't-normalforma': '4NF', 't-mag': '3' });
  await l.p.click('#t-keszit');
  await l.p.waitForSelector('#t-eredmeny:not([hidden])');
  const feladat = await l.p.$eval('#t-feladat', (e) => e.textContent);
  assert.equal(feladat.split('\n').filter((s) => s.includes('->>')).length, 2, feladat);
  assert.match(await l.p.$eval('#t-tenyek', (e) => e.textContent), /a legalacsonyabb: 4NF/);
  assert.equal(await l.p.$eval('#t-allapot', (e) => e.textContent),
    'veszt --feladat --tobbertekuek 2 --normalforma 4NF --nevek betuk --mag 3');
  await vege(l);
});

const CIM = 'https://pelda.hu/veszt/index.html';
const cimmel = (p, cim) => p.$eval('#t-oldal', (e, c) => { e.value = c; e.dispatchEvent(new Event('input')); }, cim);

test('a class list: each identifier with the link of its own variant, the console\'s', async () => {
  const l = await panellel();
  await kitolt(l.p, { ...nehezMezok, 't-hallgatok': 'abc123\nQWE456\n\n  K7P2XZ \nABC123\n' });
  await cimmel(l.p, CIM);
  await l.p.click('#t-linkek-gomb');
  await l.p.waitForSelector('#t-linkek-sav:not([hidden])');
  const sorok = (await l.p.$eval('#t-linkek', (e) => e.value)).trimEnd().split('\n');
  assert.equal(sorok.length, 4);
  const linkek = sorok.map((s) => s.split('\t'));
  assert.deepEqual(linkek.map(([a]) => a), ['abc123', 'QWE456', 'K7P2XZ', 'ABC123']);
  const bajtok = linkek.map(([, link]) => Buffer.from(kodolas.dekodol(link.split('#be=')[1])));
  // Letter case does not count: abc123 gets ABC123's exercise, as the console made it, and the panel says so.
  assert.deepEqual(bajtok[0], nehezBe);
  assert.deepEqual(bajtok[3], nehezBe);
  assert.notDeepEqual(bajtok[1], bajtok[0]);
  assert.notDeepEqual(bajtok[2], bajtok[1]);
  assert.match(await l.p.$eval('#t-allapot', (e) => e.textContent), /Figyelem: abc123 és ABC123 ugyanaz az azonosító/);
  assert.ok(linkek[0][1].startsWith(CIM + '#be='));
  await l.p.$eval('#tanar-resz', (e) => e.scrollIntoView());
  fs.mkdirSync(path.join(epites, 'kepek'), { recursive: true });
  await l.p.screenshot({ path: path.join(epites, 'kepek', 'tanar.png'), fullPage: true });

  // The link opens the exercise in the page (here the page's own copy).
  const m = await ujLap(b);
  await m.p.goto(lapUrl + '#be=' + linkek[1][1].split('#be=')[1]);
  assert.match(await itelet(m.p), /^(NEM )?VESZTESÉGMENTES$/);
  assert.equal(await m.p.$eval('#be', (e) => e.value), bajtok[1].toString());
  await vege(m);
  await vege(l);
});

test('the Moodle file downloads with its variants; an impossible request is refused by name', async () => {
  const l = await panellel();
  await kitolt(l.p, { 't-attributumok': '5', 't-valtozatok': '3', 't-mag': '7' });
  await cimmel(l.p, CIM);
  const xml = (await letolt(l, '#t-moodle', 'veszt-feladatok.xml')).toString();
  assert.match(xml, /^<\?xml version="1.0" encoding="UTF-8"\?>\n<quiz>\n/);
  assert.equal(xml.match(/<question type="cloze">/g).length, 3);
  // Named as the console names it: the defaults (given or not) leave no mark, the seeds do.
  assert.match(xml, /<text>\$course\$\/veszt \(--mag 7-\d+\)<\/text>/);
  assert.match(xml, /href="https:\/\/pelda.hu\/veszt\/index.html#be=/);
  assert.doesNotMatch(xml, /résztséma/);

  await kitolt(l.p, { 't-attributumok': '2', 't-lepesek': '10' });
  await l.p.click('#t-keszit');
  await l.p.waitForFunction(() => document.getElementById('t-allapot').className === 'hiba-szoveg');
  assert.match(await l.p.$eval('#t-allapot', (e) => e.textContent), /--attributumok 2 .*--lepesek 10/);
  assert.equal(await l.p.$eval('#t-eredmeny', (e) => e.hidden), true);
  await vege(l);
});

test('the page\'s address: asked once above every link, required from disk, its own over http; a link that would not work is refused', async () => {
  const l = await panellel();
  // Opened from disk: empty, required, and the note says why.
  assert.equal(await l.p.$eval('#t-oldal', (e) => e.value), '');
  assert.equal(await l.p.$eval('#t-oldal', (e) => e.required), true);
  assert.match(await l.p.$eval('#t-oldal-allapot', (e) => e.textContent), /^Kötelező: a lap most a gépéről \(file:\/\/\) nyílt meg/);
  // Above the exercise, the class list and the Moodle button.
  const elotte = (a, c) => l.p.evaluate((x, y) => !!(document.getElementById(x).compareDocumentPosition(document.getElementById(y)) &
    Node.DOCUMENT_POSITION_FOLLOWING), a, c);
  for (const id of ['t-keszit', 't-link', 't-linkek-gomb', 't-moodle']) assert.ok(await elotte('t-oldal', id), id);
  await kitolt(l.p, { 't-hallgatok': 'ABC123\n', 't-valtozatok': '2' });
  await l.p.click('#t-linkek-gomb');
  assert.match(await l.p.$eval('#t-oldal-allapot', (e) => e.textContent), /^Adja meg fent a lap címét/);
  assert.equal(await l.p.$eval('#t-linkek-sav', (e) => e.hidden), true);
  await l.p.click('#t-moodle');
  assert.match(await l.p.$eval('#t-allapot', (e) => e.textContent), /hivatkozás nélkül/);
  // An exercise is made without one: its link waits for the address.
  await l.p.click('#t-keszit');
  await l.p.waitForSelector('#t-eredmeny:not([hidden])');
  assert.equal(await l.p.$eval('#t-link', (e) => e.value), '');
  await cimmel(l.p, CIM + '#be=');
  await l.p.click('#t-linkek-gomb');
  assert.match(await l.p.$eval('#t-oldal-allapot', (e) => e.textContent), /nem lehet # jel/);
  await cimmel(l.p, 'pelda.hu/veszt/index.html');
  await l.p.click('#t-linkek-gomb');
  assert.match(await l.p.$eval('#t-oldal-allapot', (e) => e.textContent), /http:\/\/ vagy https:\/\/ kezdetű/);
  await cimmel(l.p, 'https:///veszt/index.html');
  await l.p.click('#t-linkek-gomb');
  assert.match(await l.p.$eval('#t-oldal-allapot', (e) => e.textContent), /http:\/\/ vagy https:\/\/ kezdetű/);
  // Moodle would read {1:SHORTANSWER:=x} in a link as one more answer field.
  await cimmel(l.p, CIM + '?{1:SHORTANSWER:=x}');
  await l.p.click('#t-linkek-gomb');
  assert.match(await l.p.$eval('#t-oldal-allapot', (e) => e.textContent), /^A címben nem lehet kapcsos zárójel/);
  await cimmel(l.p, CIM);
  assert.ok((await l.p.$eval('#t-link', (e) => e.value)).startsWith(CIM + '#be='));
  // A graded test: the Moodle file without a link, on purpose.
  await cimmel(l.p, '');
  await l.p.click('#t-link-nelkul');
  const xml = (await letolt(l, '#t-moodle', 'veszt-feladatok.xml')).toString();
  assert.equal(xml.match(/<question type="cloze">/g).length, 2);
  assert.doesNotMatch(xml, /<a href/);
  // The next variant: the next seed's exercise.
  await l.p.click('#t-kovetkezo');
  await l.p.waitForFunction(() => / --mag 2$/.test(document.getElementById('t-allapot').textContent));
  assert.equal(await l.p.$eval('#t-mag', (e) => e.value), '2');
  await vege(l);

  // Served over http: the page's own address is there already, and its links use it.
  const sz = await szerver();
  try {
    const m = await ujLap(b);
    m.p.removeAllListeners('request');
    await m.p.goto(sz.cim + 'index.html');
    await itelet(m.p);
    await m.p.click('#tanar-resz summary');
    assert.equal(await m.p.$eval('#t-oldal', (e) => e.value), sz.cim + 'index.html');
    assert.equal(await m.p.$eval('#t-oldal', (e) => e.required), false);
    await m.p.click('#t-keszit');
    await m.p.waitForSelector('#t-eredmeny:not([hidden])');
    assert.ok((await m.p.$eval('#t-link', (e) => e.value)).startsWith(sz.cim + 'index.html#be='));
    // On a phone the field stays within the page.
    await m.p.setViewport({ width: 390, height: 844 });
    const { jobb, szeles } = await m.p.$eval('#t-oldal', (e) => ({ jobb: e.getBoundingClientRect().right, szeles: document.documentElement.clientWidth }));
    assert.ok(jobb <= szeles, `${jobb} > ${szeles}`);
    assert.deepEqual(m.gondok, []);
    await m.p.close();
  } finally {
    sz.close();
  }
});
