// The page's catalogue of texts under node: every key in both languages with
// the same placeholders, no assembled Hungarian article, and every key the
// page names is in it (and every key in it is named somewhere).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { gyoker } from './kozos.mjs';

const require = createRequire(import.meta.url);
const T = require('../szovegek.js');
const webMappa = path.join(gyoker, 'web');

test('every text has a Hungarian and an English rendering with the same placeholders', () => {
  const kulcsok = Object.keys(T.SZOVEGEK);
  assert.ok(kulcsok.length > 100, 'the catalogue was not read');
  for (const k of kulcsok) {
    const sor = T.SZOVEGEK[k];
    assert.deepEqual(Object.keys(sor).sort(), ['en', 'hu'], k);
    for (const ny of ['hu', 'en']) assert.ok(typeof sor[ny] === 'string' && sor[ny] !== '', `${k}.${ny}`);
    assert.deepEqual(T.helyek(sor.hu), T.helyek(sor.en), k);
    // The article goes by the word that follows it: never "a(z)" on the page.
    assert.doesNotMatch(sor.hu, /\b[Aa]\(z\)/, k);
    // Written for the reader: no Hungarian without its accents in a text.
    assert.doesNotMatch(sor.hu.replace(/\{\w+\}|<[^>]*>/g, ''), /\b(fuggoseg|tablazat|soranak|elsodleges|hianyzik|vesztesegmentes)/i, k);
  }
});

test('a text is filled by name, in the language asked for; a missing value shows where it is read', () => {
  assert.equal(T.kitolt('gy_csere_utan', { n: 3 }, 'hu'), '3. csere után');
  assert.equal(T.kitolt('gy_csere_utan', { n: 3 }, 'en'), 'After change 3');
  assert.equal(T.kitolt('gy_csere_utan', {}, 'en'), 'After change {n}');
  assert.equal(T.kitolt('nincs_ilyen_kulcs', {}, 'hu'), 'nincs_ilyen_kulcs');
  // A value is not read as a template again.
  assert.equal(T.kitolt('gy_peldaul', { minta: '{X,Y}' }, 'en'), 'for example {X,Y}');
});

test('a link names the language after the input; nothing else does', () => {
  const cases = [
    ['#be=QUJD&nyelv=en', 'en'],
    ['#gyakorlas=QUJD&jeloles=tankonyv&nyelv=hu', 'hu'],
    ['#be=QUJD&nyelv=de', null],
    ['#be=QUJD&nyelvx=en', null],
    ['#be=QUJD', null],
    ['', null],
  ];
  for (const [toredek, vart] of cases) assert.equal(T.toredek_nyelve(toredek), vart, toredek);
});

test('every key the page names is in the catalogue, and every key in it is named', () => {
  const fajlok = fs.readdirSync(webMappa).filter((f) => /\.(js|html)$/.test(f) && f !== 'szovegek.js');
  const szoveg = fajlok.map((f) => fs.readFileSync(path.join(webMappa, f), 'utf8')).join('\n');
  const nevezett = new Set();
  for (const m of szoveg.matchAll(/\bsz\('(\w+)'/g)) nevezett.add(m[1]);
  for (const m of szoveg.matchAll(/data-sz(?:-[a-z]+)?="(\w+)/g)) nevezett.add(m[1]);
  assert.ok(nevezett.size > 50, 'the page\'s files were not read');
  for (const k of nevezett) assert.ok(k in T.SZOVEGEK, `${k} is named but not in the catalogue`);
  for (const k of Object.keys(T.SZOVEGEK))
    assert.ok(szoveg.includes(`'${k}'`) || szoveg.includes(`"${k}`), `${k} is in the catalogue but named nowhere`);
});

test('the stylesheets show no words of their own: `content` only reads the catalogue', () => {
  const css = fs.readdirSync(webMappa).filter((f) => f.endsWith('.css'));
  assert.ok(css.length >= 2, 'the stylesheets were not read');
  for (const f of css) {
    const szoveg = fs.readFileSync(path.join(webMappa, f), 'utf8').replace(/\/\*[\s\S]*?\*\//g, '');
    for (const m of szoveg.matchAll(/\bcontent\s*:\s*([^;}]*)/g)) {
      // A string of letters is a word in one language; var(--sz-...) is the catalogue's.
      const betuk = [...m[1].matchAll(/"([^"]*)"|'([^']*)'/g)].filter((s) => /\p{L}/u.test(s[1] ?? s[2]));
      assert.deepEqual(betuk.map((s) => s[0]), [], `${f}: content: ${m[1].trim()}`);
    }
  }
});

test('the article and the plural are the catalogue\'s, as the engine\'s catalogue chooses them', () => {
  const esetek = [
    // [value, article]: numbers as read out, letters by their names, words by their first sound
    ['1', 'az'], ['2', 'a'], ['5', 'az'], ['50', 'az'], ['10', 'a'], ['1000', 'az'], ['100', 'a'],
    ['A', 'az'], ['B', 'a'], ['F', 'az'], ['S', 'az'], ['A->B', 'az'], ['C->D', 'a'], ['Neptun', 'a'],
    ['Email', 'az'], ['Évfolyam', 'az'], ['SQL', 'az'], ['--oldal', 'az'],
  ];
  for (const [v, a] of esetek) assert.equal(T.nevelo(v), a, v);
  assert.equal(T.kitolt('gy_tippje', { fd: 'C->D', s1: 2, s2: 3, n: 'D', a: '1', b: '0' }, 'hu'),
               'Tipp: a C->D alkalmazható a 2. és a 3. sorra (bal oldaluk egyezik), a D oszlopban: a bekeretezett 1 és 0 egyesíthető.');
  assert.equal(T.kitolt('t_vesztesegmentes_html', { igen: 'yes', n: 1 }, 'en'), 'Lossless: <b>yes</b> (1 step changed the tableau)');
  assert.equal(T.kitolt('t_vesztesegmentes_html', { igen: 'yes', n: 2 }, 'en'), 'Lossless: <b>yes</b> (2 steps changed the tableau)');
  assert.deepEqual(T.helyek('{az fd} és {n?sor|sorok} {n}'), ['fd', 'n']);
});
