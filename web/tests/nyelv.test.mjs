// The page in both languages, in headless chromium: a run, the explanations,
// a practice change and the teacher's panel, each in Hungarian and in English;
// the switch, remembered and carried by links; and the Hungarian page showing
// no engine text in the console's spelling outside the console's transcript.
// Screenshots of each go to build-web/kepek/.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { bongeszo, ujLap, itelet, lapUrl, epites, gyoker, cellat } from './kozos.mjs';

const require = createRequire(import.meta.url);
const VesztWasm = require(path.join(epites, 'veszt-motor.js'));
const VesztMotor = require('../motor.js');

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b.close(); });

const kepek = path.join(epites, 'kepek');
fs.mkdirSync(kepek, { recursive: true });
const kep = (l, nev) => l.p.screenshot({ path: path.join(kepek, nev), fullPage: true });

// Lossy, with a lost dependency, a key and a sub-schema below BCNF: every
// kind of explanation.
const vesztes = Buffer.from('A,B\nB,C\n\nA->C\nC->B\n');
const gyakorlo = Buffer.from('A,B\nA,C\n\nA->B\n');
const link = (elotag, bajtok, ny) => `${lapUrl}${elotag}${bajtok.toString('base64url')}&nyelv=${ny}`;

// What each language says where the page's own words are read.
const SZAVAK = {
  hu: { nem: 'NEM VESZTESÉGMENTES', ellenpelda: 'Miért nem veszteségmentes? Ellenpélda', helyes: /^Helyes csere: B oszlopában 2 → 0\.$/,
        hibas: /^Hibás csere, a táblázat nem változott: /, kulcsok: /Kulcsok száma: \d+/, cim: /lépésről lépésre/,
        jel: /a jel nem lehet üres/ },
  en: { nem: 'NOT LOSSLESS', ellenpelda: 'Why not lossless? A counterexample', helyes: /^Right change: in column B, 2 → 0\.$/,
        hibas: /^Wrong change, the tableau stays as it was: /, kulcsok: /Number of keys: \d+/, cim: /step by step/,
        jel: /a symbol cannot be empty/ },
};

// The console's spellings that must not appear on the Hungarian page outside
// the transcript (the console's own product).
const KONZOLOS = /a\(z\)|fuggoseg|soranak|tablazat|elsodleges|hianyzik|vesztesegmentes|attributum|lepes utan/i;

// What the page quotes from the transcript, as the transcript writes it.
const IDEZETT = [/„0\. LEPES UTAN :” táblázata/];

// The visible text outside the transcript, a line per entry.
function lathato(p) {
  return p.evaluate(() => {
    const sorok = [];
    const jaro = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = jaro.nextNode(); n; n = jaro.nextNode()) {
      const e = n.parentElement;
      if (!e || e.closest('#atirat, script, style') || !e.checkVisibility()) continue;
      for (const s of n.textContent.split('\n')) if (s.trim()) sorok.push(s.replace(/\s+$/, ''));
    }
    return sorok;
  });
}
async function konzolosan(l, hol) {
  const maradt = (await lathato(l.p)).filter((s) => KONZOLOS.test(s) &&
    !IDEZETT.some((m) => m.test(s.trim()) || m.test(s)));
  assert.deepEqual(maradt, [], `${hol}: console spelling on the Hungarian page`);
}

for (const ny of ['hu', 'en']) {
  const sz = SZAVAK[ny];

  test(`${ny}: a run and its explanations, in the page's words`, async () => {
    const l = await ujLap(b);
    await l.p.goto(link('#be=', vesztes, ny));
    assert.equal(await itelet(l.p), sz.nem);
    assert.equal(await l.p.$eval('html', (e) => e.lang), ny);
    assert.match(await l.p.title(), sz.cim);
    await l.p.click('#ellenpelda-nyit');
    assert.equal(await l.p.$eval('#magy-ellenpelda', (d) => d.open), true);
    assert.equal(await l.p.$eval('#magy-ellenpelda summary', (e) => e.textContent), sz.ellenpelda);
    // The step viewer speaks the language too.
    assert.equal(await l.p.$eval('.jelmagyarazat summary', (e) => e.textContent), ny === 'hu' ? 'Jelmagyarázat' : 'Legend');
    if (ny === 'hu') await konzolosan(l, 'run');
    await kep(l, `${ny}-futas.png`);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });

  test(`${ny}: practice, a right change and a wrong one`, async () => {
    const l = await ujLap(b);
    await l.p.goto(link('#gyakorlas=', gyakorlo, ny));
    await l.p.waitForSelector('td.gyak-cella');
    assert.match(await cellat(l.p, 0, 2, '0'), sz.hibas);
    assert.match(await cellat(l.p, 0, 2, 'x y'), sz.jel);
    assert.match(await cellat(l.p, 1, 1, '0'), sz.helyes);
    await l.p.click('#gyak-igen');
    await l.p.waitForFunction((v) => new RegExp(v).test(document.querySelector('.gyak-uzenet').textContent),
                              {}, ny === 'hu' ? '^Ítélet: helyes' : '^Verdict: right');
    if (ny === 'hu') await konzolosan(l, 'practice');
    await kep(l, `${ny}-gyakorlas.png`);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });

  test(`${ny}: the teacher's panel makes an exercise, its facts and its link in the language`, async () => {
    const l = await ujLap(b);
    await l.p.goto(link('#be=', vesztes, ny));
    await itelet(l.p);
    await l.p.click('#tanar-resz summary');
    await l.p.type('#t-oldal', 'https://pelda.hu/veszt/index.html');
    await l.p.type('#t-mag', '5');
    await l.p.click('#t-keszit');
    await l.p.waitForSelector('#t-eredmeny:not([hidden])');
    assert.match(await l.p.$eval('#t-tenyek', (e) => e.textContent), sz.kulcsok);
    const cim = await l.p.$eval('#t-link', (e) => e.value);
    assert.ok(ny === 'en' ? cim.endsWith('&nyelv=en') : !cim.includes('nyelv='), cim);
    if (ny === 'hu') await konzolosan(l, 'teacher');
    await l.p.$eval('#tanar-resz', (e) => e.scrollIntoView());
    await kep(l, `${ny}-tanar.png`);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });
}

test('hu: the implication panel\'s chase and the 4NF steps, in the page\'s words', async () => {
  const l = await ujLap(b);
  await l.p.goto(link('#be=', Buffer.from('A,B,C,D\n\nA->>B\nB->>C\n'), 'hu'));
  await itelet(l.p);
  await l.p.type('#kovetkezik-fuggoseg', 'A->C');
  await l.p.click('#kovetkezik-gomb');
  await l.p.waitForFunction(() => document.getElementById('kovetkezik-itelet').textContent === 'NEM KÖVETKEZIK');
  await konzolosan(l, 'implication');
  await l.p.click('#felbont-4nf');
  await l.p.waitForFunction(() => document.getElementById('be').value.startsWith('A,B\n'));
  await itelet(l.p);
  await konzolosan(l, '4NF');
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});

test('the switch: the page is drawn anew in the other language, remembered, and its links carry it', async () => {
  const l = await ujLap(b);
  await l.p.goto(`${lapUrl}#be=${vesztes.toString('base64url')}`);
  assert.equal(await itelet(l.p), 'NEM VESZTESÉGMENTES');
  await l.p.click('[data-nyelv-gomb="en"]');
  await l.p.waitForFunction(() => document.getElementById('itelet').textContent === 'NOT LOSSLESS');
  assert.equal(await l.p.$eval('html', (e) => e.lang), 'en');
  assert.equal(await l.p.$eval('[data-nyelv-gomb="en"]', (e) => e.getAttribute('aria-pressed')), 'true');
  assert.equal(await l.p.$eval('#futtat', (e) => e.textContent), 'Run (Ctrl+Enter)');
  await itelet(l.p);
  await l.p.click('#hivatkozas');
  await l.p.waitForFunction(() => document.getElementById('link').value !== '');
  assert.match(await l.p.$eval('#link', (e) => e.value), /#be=[\w-]+&nyelv=en$/);
  // Remembered: the page opens in English without a word in its link.
  await l.p.goto('about:blank');
  await l.p.goto(`${lapUrl}#be=${vesztes.toString('base64url')}`);
  assert.equal(await itelet(l.p), 'NOT LOSSLESS');
  // A link's language wins over the remembered one.
  await l.p.goto('about:blank');
  await l.p.goto(link('#be=', vesztes, 'hu'));
  assert.equal(await itelet(l.p), 'NEM VESZTESÉGMENTES');
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});

for (const ny of ['hu', 'en']) {
  const masik = ny === 'hu' ? 'en' : 'hu';
  test(`${ny}: a link's language is remembered as the switch's, and the links the page makes carry it`, async () => {
    const l = await ujLap(b);
    // The other language remembered first, by the switch.
    await l.p.goto(`${lapUrl}#be=${vesztes.toString('base64url')}`);
    await itelet(l.p);
    await l.p.click(`[data-nyelv-gomb="${masik}"]`);
    await l.p.waitForFunction((v) => document.getElementById('itelet').textContent === v, {}, SZAVAK[masik].nem);
    // A link in this language: the next plain visit opens in it.
    await l.p.goto('about:blank');
    await l.p.goto(link('#be=', vesztes, ny));
    assert.equal(await itelet(l.p), sz_nem(ny));
    await l.p.goto('about:blank');
    await l.p.goto(`${lapUrl}#be=${vesztes.toString('base64url')}`);
    assert.equal(await itelet(l.p), sz_nem(ny));
    assert.equal(await l.p.evaluate(() => localStorage.getItem('veszt-nyelv')), ny);
    // Every link the page makes: the input's, the practice's, the teacher's.
    const vege = ny === 'en' ? /&nyelv=en$/ : /^[^&]*$/;
    for (const gomb of ['#hivatkozas', '#gyakorlas-hivatkozas']) {
      await l.p.$eval('#link', (e) => { e.value = ''; });
      await l.p.click(gomb);
      await l.p.waitForFunction(() => document.getElementById('link').value !== '');
      assert.match(await l.p.$eval('#link', (e) => e.value), vege, gomb);
    }
    await l.p.click('#tanar-resz summary');
    await l.p.type('#t-oldal', 'https://pelda.hu/veszt/index.html');
    await l.p.click('#t-keszit');
    await l.p.waitForSelector('#t-eredmeny:not([hidden])');
    assert.match(await l.p.$eval('#t-link', (e) => e.value), vege);
    await l.p.type('#t-hallgatok', 'AB12CD\nEF34GH');
    await l.p.click('#t-linkek-gomb');
    await l.p.waitForSelector('#t-linkek-sav:not([hidden])');
    const sorok = (await l.p.$eval('#t-linkek', (e) => e.value)).trim().split('\n');
    assert.equal(sorok.length, 2);
    for (const s of sorok) assert.match(s.split('\t')[1], vege);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });
}
const sz_nem = (ny) => SZAVAK[ny].nem;

test('a browser that keeps nothing: the page starts in Hungarian and still switches', async () => {
  const l = await ujLap(b);
  await l.p.evaluateOnNewDocument(() => {
    const tilt = () => { throw new DOMException('denied', 'SecurityError'); };
    Object.defineProperty(window, 'localStorage', { get: tilt });
  });
  await l.p.goto(`${lapUrl}#be=${vesztes.toString('base64url')}`);
  assert.equal(await itelet(l.p), 'NEM VESZTESÉGMENTES');
  await l.p.click('[data-nyelv-gomb="en"]');
  await l.p.waitForFunction(() => document.getElementById('itelet').textContent === 'NOT LOSSLESS');
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});

test('the engine: each call in the language it names', async () => {
  const motor = await VesztMotor.betolt(VesztWasm);
  const angolul = motor.futtat(vesztes, { nyelv: 'angol' });
  const magyarul = motor.futtat(vesztes, { nyelv: 'magyar' });
  assert.equal(angolul.itelet, 'NOT LOSSLESS');
  assert.equal(magyarul.itelet, 'NEM VESZTESÉGMENTES');
  // The transcript is the console program's: its bytes on the Hungarian page.
  assert.equal(new TextDecoder().decode(magyarul.atirat), new TextDecoder().decode(motor.futtat(vesztes, {}).atirat));
  assert.match(new TextDecoder().decode(magyarul.atirat), /NEM VESZTESEGMENTES/);
  // A refusal in each language: the row limit of a multivalued dependency.
  const sok = fs.readFileSync(path.join(gyoker, 'tests', 'esetek', 'tobberteku_sor_korlat', 'be.txt'));
  const hu = motor.futtat(sok, { nev: 'sok.txt', nyelv: 'magyar' });
  const en = motor.futtat(sok, { nev: 'sok.txt', nyelv: 'angol' });
  assert.equal(hu.kod, 2);
  assert.match(hu.uzenet, /^veszt: a sok\.txt fájl .* függősége /);
  assert.match(en.uzenet, /^veszt: the multivalued dependency /);
  // The lines at fault are the same whichever words say it.
  assert.deepEqual(hu.hibasSorok, en.hibasSorok);
  // The page's own messages of the practice mode.
  const gy = motor.gyakorlasNyelven('angol');
  gy.feladat(gyakorlo);
  assert.match(new TextDecoder().decode(gy.csere(0, 1, 'x,y')), /^a symbol cannot be empty/);
  assert.match(new TextDecoder().decode(motor.gyakorlas.csere(0, 1, 'x,y')), /^a jel nem lehet üres/);
  // An exercise refused, in each language.
  assert.match(motor.feladat({ '--attributumok': 'x' }, { nyelv: 'magyar' }).uzenet, /^veszt: /);
  assert.equal(motor.szoveg('itelet_igen', 'angol'), 'LOSSLESS');
  assert.equal(motor.szoveg('nincs_ilyen', 'angol'), '');
});
