// The English page holds no Hungarian word: its text, its titles, labels and
// placeholders, and what the stylesheets add before and after elements (the
// step viewer's column marks, an out-of-date message or file name). A word is
// Hungarian when the catalogue's Hungarian uses it and its English never does;
// an accented Hungarian letter anywhere is one too.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { bongeszo, ujLap, itelet, lapUrl, letolt } from './kozos.mjs';

const require = createRequire(import.meta.url);
const T = require('../szovegek.js');

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b.close(); });

// The words of a text, lower case, its markup and placeholders left out.
const szavai = (s) => s.replace(/<[^>]*>|\{\w+\}|&\w+;/g, ' ').toLowerCase().match(/\p{L}{3,}/gu) || [];
const angol = new Set(Object.values(T.SZOVEGEK).flatMap((s) => szavai(s.en)));
const MAGYAR = new Set(Object.values(T.SZOVEGEK).flatMap((s) => szavai(s.hu)).filter((w) => !angol.has(w)));
const EKEZET = /[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]/;

// Every text a reader meets on the page as it stands, each with where it is:
// text nodes and the labels of elements shown, and the content the
// stylesheets give ::before and ::after of every element shown. The language
// switch names the languages in their own words.
function olvashato(p) {
  return p.evaluate(() => {
    const talalt = [];
    const hol = (e) => e.id ? `#${e.id}` : `${e.tagName.toLowerCase()}.${[...e.classList].join('.')}`;
    const kihagy = (e) => e.closest('script, style, [data-nyelv-gomb]');
    const jaro = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = jaro.nextNode(); n; n = jaro.nextNode()) {
      const e = n.parentElement;
      if (!e || kihagy(e) || !e.checkVisibility() || !n.textContent.trim()) continue;
      talalt.push([hol(e), n.textContent]);
    }
    for (const e of document.querySelectorAll('*')) {
      if (kihagy(e) || !e.checkVisibility()) continue;
      for (const a of ['title', 'aria-label', 'placeholder', 'alt']) {
        if (e.getAttribute(a)) talalt.push([`${hol(e)}[${a}]`, e.getAttribute(a)]);
      }
      for (const ps of ['::before', '::after']) {
        const c = getComputedStyle(e, ps).content;
        if (c && c !== 'none' && c !== 'normal') talalt.push([`${hol(e)}${ps}`, c]);
      }
    }
    talalt.push(['title', document.title]);
    return talalt;
  });
}

async function magyarul(l, mikor) {
  const hibas = [];
  for (const [hol, szoveg] of await olvashato(l.p)) {
    const szo = szavai(szoveg).find((w) => MAGYAR.has(w));
    if (szo || EKEZET.test(szoveg)) hibas.push(`${hol}: ${JSON.stringify(szoveg.slice(0, 120))}${szo ? ` (${szo})` : ''}`);
  }
  assert.deepEqual(hibas, [], `${mikor}: Hungarian on the English page`);
}

test('the catalogue gives the check words to find', () => {
  // The words the stylesheets once showed are among them.
  for (const w of ['bal', 'jobb', 'módosítva', 'korábbi']) assert.ok(MAGYAR.has(w), w);
  for (const w of ['left', 'right', 'lossless', 'step']) assert.ok(!MAGYAR.has(w), w);
});

test('en: no Hungarian word on the page, pseudo-elements, titles and labels included', async () => {
  const l = await ujLap(b);
  const vesztes = Buffer.from('A,B\nB,C\n\nA->C\nC->B\n').toString('base64url');
  await l.p.goto(`${lapUrl}#be=${vesztes}&nyelv=en`);
  assert.equal(await itelet(l.p), 'NOT LOSSLESS');
  // Every panel open, the step viewer on a step that marks its columns.
  await l.p.evaluate(() => { for (const d of document.querySelectorAll('details')) d.open = true; });
  await l.p.click('h1');
  await l.p.keyboard.press('Home');
  await l.p.keyboard.press('ArrowRight');
  await l.p.waitForSelector('.tabla thead th.bal');
  const jelek = await l.p.$$eval('.tabla thead th.bal, .tabla thead th.jobb',
                                 (ek) => ek.map((e) => getComputedStyle(e, '::before').content));
  assert.ok(jelek.includes('"left "') && jelek.includes('"right "'), jelek.join());
  await magyarul(l, 'a run');
  // A refusal, then an edit: the message and the file name are marked out of date.
  await l.p.$eval('#be', (e) => { e.value = 'A,B\n\nA=>B\n'; e.dispatchEvent(new Event('input', { bubbles: true })); });
  await l.p.click('#futtat');
  await l.p.waitForSelector('#hibak:not([hidden])');
  await l.p.click('#be');
  await l.p.keyboard.press('End');
  await l.p.keyboard.type('X');
  await l.p.waitForSelector('#hibak.elavult');
  assert.match(await l.p.$eval('#hibak', (e) => getComputedStyle(e, '::before').content), /^"The input has changed since/);
  await magyarul(l, 'an out-of-date refusal');
  assert.equal(await l.p.$eval('#fajlnev', (e) => getComputedStyle(e, '::after').content), '" (modified)"');
  // Back in Hungarian the same mark speaks Hungarian: the words follow the switch.
  await l.p.click('[data-nyelv-gomb="hu"]');
  await l.p.waitForFunction(() => getComputedStyle(document.getElementById('fajlnev'), '::after').content === '" (módosítva)"');
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});

test('en: the files the page offers are named in English', async () => {
  const l = await ujLap(b);
  const be = Buffer.from('A,B\nA,C\n\nA->B\n');
  await l.p.goto(`${lapUrl}#be=${be.toString('base64url')}&nyelv=en`);
  assert.equal(await itelet(l.p), 'LOSSLESS');
  // A linked input's name, the report's, and the transcript naming the report.
  assert.equal(await l.p.$eval('#fajlnev', (e) => e.textContent), 'input.txt');
  assert.equal(await l.p.$eval('#jelentesnev', (e) => e.value), 'report.txt');
  const atirat = (await letolt(l, '#atirat-le', 'transcript.txt')).toString();
  assert.match(atirat, /^INITIAL TABLEAU: \n[^]*\nThe result is in the file report\.txt\.\n/);
  assert.match((await letolt(l, '#jelentes-le', 'report.txt')).toString(), /lossless/);
  assert.deepEqual(l.gondok, []);
  await l.p.close();
  // The practice's answer.
  const gy = await ujLap(b);
  await gy.p.goto(`${lapUrl}#gyakorlas=${be.toString('base64url')}&nyelv=en`);
  await gy.p.waitForSelector('td.gyak-cella');
  assert.ok((await letolt(gy, '#gyak-letolt', 'answer.txt')).length > 0);
  assert.deepEqual(gy.gondok, []);
  await gy.p.close();
});

test('names the page gave follow the language switch; one the student typed stays', async () => {
  const l = await ujLap(b);
  await l.p.goto(`${lapUrl}#be=${Buffer.from('A,B\nA,C\n\nA->B\n').toString('base64url')}&nyelv=en`);
  assert.equal(await itelet(l.p), 'LOSSLESS');
  await l.p.click('[data-nyelv-gomb="hu"]');
  await l.p.waitForFunction(() => document.getElementById('itelet').textContent === 'VESZTESÉGMENTES');
  assert.equal(await l.p.$eval('#fajlnev', (e) => e.textContent), 'bemenet.txt');
  assert.equal(await l.p.$eval('#jelentesnev', (e) => e.value), 'jelentes.txt');
  await l.p.$eval('#jelentesnev', (e) => { e.value = 'sajat.txt'; });
  await l.p.click('[data-nyelv-gomb="en"]');
  await l.p.waitForFunction(() => document.getElementById('itelet').textContent === 'LOSSLESS');
  assert.equal(await l.p.$eval('#jelentesnev', (e) => e.value), 'sajat.txt');
  assert.equal(await l.p.$eval('#fajlnev', (e) => e.textContent), 'input.txt');
  assert.deepEqual(l.gondok, []);
  await l.p.close();
});
