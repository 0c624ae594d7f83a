// The page in headless chromium, opened from file:// as a student who
// double-clicks index.html would: each test is one thing a user does.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { bongeszo, ujLap, letolt, itelet, lapUrl, gyoker, epites, szerver } from './kozos.mjs';
import kodolas from '../kodolas.js';

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b.close(); });

const pelda = fs.readFileSync(path.join(gyoker, 'examples', 'hallgato.txt'));
const attekintes = path.join(gyoker, 'tests', 'esetek', 'attekintes');

// The page with its bundled example run, as a student first sees it.
async function peldaval() {
  const l = await ujLap(b);
  await l.p.goto(lapUrl);
  await itelet(l.p);
  return l;
}

const kepkocka = (p) => p.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));

// Types into the editor as a student would, all at once.
const beir = (p, szoveg) => p.$eval('#be', (e, s) => { e.value = s; e.dispatchEvent(new Event('input')); }, szoveg);

// Nothing went wrong on the way: no console error, no exception, no request out.
async function vege(l) {
  assert.deepEqual(l.gondok, []);
  await l.p.close();
}

const lepesAdatok = (p) => p.$eval('.lepes-adatok', (e) => e.textContent.replace(/\s+/g, ' ').trim());
const valtozottCellak = (p) => p.$$eval('td.valtozott', (tds) => tds.map((td) => ({
  sor: Number(td.parentElement.dataset.sor),
  oszlop: td.cellIndex,  // the label column is 0
  szoveg: td.textContent,
})));

test('the bundled example: verdict, step table with its changes marked, report bytes', async () => {
  const l = await ujLap(b);
  await l.p.goto(lapUrl);
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  assert.equal(await l.p.$eval('#be', (e) => e.value), pelda.toString());

  // Step 0 applies Neptun->Nev,Szak: row 2 agrees with row 1 on Neptun, so its
  // Nev and Szak (columns 2 and 3) go from 2 to 0.
  await l.p.click('[data-ugras="kovetkezo"]');
  assert.match(await lepesAdatok(l.p), /^0\. lépés után \(a 0\.–2\. közül\) · 1\. menet · függőség: Neptun->Nev,Szak oszlopokkal: 1; => 2; 3; · 2 cella változott/);
  assert.deepEqual(await valtozottCellak(l.p), [
    { sor: 2, oszlop: 2, szoveg: '2 0' },
    { sor: 2, oszlop: 3, szoveg: '2 0' },
  ]);
  const fej = await l.p.$$eval('thead th', (ths) => ths.map((t) => t.textContent));
  assert.deepEqual(fej, ['*', 'Neptun', 'Nev', 'Szak', 'Targykod', 'Jegy', 'Targynev', 'Kredit']);

  // The last step: the row that became all "0" is marked.
  await l.p.click('[data-ugras="utolso"]');
  assert.match(await lepesAdatok(l.p), /^2\. lépés után \(a 0\.–2\. közül\) · 1\. menet /);
  assert.match(await l.p.$eval('.lepes-miert', (e) => e.textContent), /A táblázat 2\. sora csupa „0” \(ilyen lett: 1\. lépés után\)/);
  assert.deepEqual(await l.p.$$eval('tr.nullas', (t) => t.map((r) => r.dataset.sor)), ['2']);

  fs.mkdirSync(path.join(epites, 'kepek'), { recursive: true });
  await l.p.click('[data-ugras="elso"]');
  await l.p.click('[data-ugras="kovetkezo"]');
  await l.p.screenshot({ path: path.join(epites, 'kepek', 'lepesnezo.png'), fullPage: true });

  const jelentes = await letolt(l, '#jelentes-le', 'jelentes.txt');
  assert.deepEqual(jelentes, Buffer.concat([pelda, Buffer.from('\n\nvesztes\xe9gmentes', 'latin1')]));
  // A new report name runs again: the transcript names the report that downloads.
  await l.p.click('#jelentesnev', { clickCount: 3 });
  await l.p.keyboard.type('sajat_jelentes.txt');
  await l.p.keyboard.press('Tab');
  await l.p.waitForFunction(() => !document.getElementById('jelentes-le').disabled &&
    /a\(z\) sajat_jelentes\.txt fajlban keletkezett/.test(document.getElementById('atirat').textContent));
  assert.deepEqual(await letolt(l, '#jelentes-le', 'sajat_jelentes.txt'), jelentes);
  // Typed but not yet run: the download still has the name the transcript gives.
  await l.p.$eval('#jelentesnev', (e) => { e.value = 'masik.txt'; });
  assert.deepEqual(await letolt(l, '#jelentes-le', 'sajat_jelentes.txt'), jelentes);
  await vege(l);
});

test('a #be= link fills the editor, runs at once, and its transcript is the console\'s', async () => {
  const be = fs.readFileSync(path.join(attekintes, 'be.txt'));
  const l = await ujLap(b);
  await l.p.goto(`${lapUrl}#be=${kodolas.kodol(be)}`);
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  assert.equal(await l.p.$eval('#be', (e) => e.value), be.toString());
  // Byte for byte what `veszt be.txt jelentes.txt` prints, without the wait.
  const atirat = await letolt(l, '#atirat-le', 'kimenet.txt');
  assert.deepEqual(atirat, fs.readFileSync(path.join(attekintes, 'ki.txt')));
  assert.deepEqual(await letolt(l, '#jelentes-le', 'jelentes.txt'), fs.readFileSync(path.join(attekintes, 'jelentes.txt')));

  // The page makes the link back from the editor, padding or not.
  await l.p.click('#hivatkozas');
  const link = await l.p.$eval('#link', (e) => e.value);
  assert.equal(link, `${lapUrl}#be=${kodolas.kodol(be)}`);
  await l.p.goto(`${lapUrl}#be=${Buffer.from('A,B\n\nA->B\n').toString('base64url')}==`);
  await l.p.reload();
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  assert.equal(await l.p.$eval('#be', (e) => e.value), 'A,B\n\nA->B\n');
  await vege(l);
});

test('a refused input shows the program\'s message and marks the faulty line; the page stays usable', async () => {
  const l = await peldaval();
  await beir(l.p, 'A,B\nB,C\n\nA->B\nB-C\n');
  await l.p.keyboard.down('Control');
  await l.p.keyboard.press('Enter');
  await l.p.keyboard.up('Control');
  assert.match(await itelet(l.p), /^Hibás bemenet/);
  const uzenet = await l.p.$eval('#hibak', (e) => e.textContent);
  assert.match(uzenet, /veszt: a hallgato\.txt fájl az 5\. sorában nincs "->" nyíl: "B-C"/);
  assert.match(uzenet, /5\. sor: B-C/);
  await kepkocka(l.p);  // the line numbers are drawn in the next frame
  assert.deepEqual(await l.p.$$eval('#sorszamok mark', (m) => m.map((x) => x.textContent)), ['5']);
  assert.equal(await l.p.$eval('#jelentes-le', (e) => e.disabled), true);

  // Mend the line and run again: the marks go, the verdict comes.
  await beir(l.p, 'A,B\nB,C\n\nA->B\nB->C\n');
  await l.p.click('#futtat');
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  assert.equal(await l.p.$eval('#hibak', (e) => e.hidden), true);
  await kepkocka(l.p);
  assert.deepEqual(await l.p.$$eval('#sorszamok mark', (m) => m.length), 0);
  // A broken link says so instead of running.
  await l.p.goto(`${lapUrl}#be=***`);
  await l.p.reload();
  await l.p.waitForFunction(() => /sérült/.test(document.getElementById('itelet').textContent));
  await vege(l);
});

test('the analysis panel answers the rest of the exercise; the option puts it in the transcript and report', async () => {
  const l = await peldaval();
  const elemzes = await l.p.$eval('#elemzes', (e) => e.textContent);
  assert.match(elemzes, /^FÜGGŐSÉGŐRZÉS: IGEN\nKULCSOK: \{Neptun,Targykod\}\n/);
  assert.match(elemzes, /  1\. \{Neptun,Nev,Szak\}: BCNF\n/);
  assert.equal(await l.p.$eval('#elemzes-resz', (e) => e.hidden), false);
  assert.doesNotMatch(await l.p.$eval('#atirat', (e) => e.textContent), /FUGGOSEGORZES/);
  // On a phone the lines wrap at blanks, never inside an arrow.
  const magassag = () => l.p.$eval('#elemzes', (e) => e.scrollHeight);
  const szeles = await magassag();
  await l.p.setViewport({ width: 390, height: 844 });
  const nyilak = await l.p.$$eval('#elemzes .nyil', (t) => t.map((x) => x.getClientRects().length));
  assert.equal(nyilak.length, elemzes.split('->').length - 1);
  assert.ok(nyilak.every((n) => n === 1), JSON.stringify(nyilak));
  assert.ok(await magassag() > szeles, 'the lines did not wrap');
  await l.p.setViewport({ width: 1400, height: 1000 });
  await l.p.click('#elemzessel');  // a change runs again
  await l.p.waitForFunction(() => /FUGGOSEGORZES/.test(document.getElementById('atirat').textContent));
  // The transcript and the report have the console's words, as the program's
  // -e writes them: the same facts as the panel's.
  const atirat = await l.p.$eval('#atirat', (e) => e.textContent);
  const konzolos = atirat.slice(atirat.indexOf('\nFUGGOSEGORZES: ') + 1, atirat.lastIndexOf('\nAz eredmeny'));
  assert.match(konzolos, /^FUGGOSEGORZES: IGEN\nKULCSOK: \{Neptun,Targykod\}\nELSODLEGES ATTRIBUTUMOK: /);
  assert.equal(konzolos.split('\n').length, elemzes.split('\n').length);
  const jelentes = await letolt(l, '#jelentes-le', 'jelentes.txt');
  assert.deepEqual(jelentes, Buffer.concat([pelda, Buffer.from('\n\nvesztes\xe9gmentes\n\n', 'latin1'), Buffer.from(konzolos)]));
  await vege(l);
});

test('keyboard: arrows, Home and End move between steps, not while typing', async () => {
  const l = await peldaval();
  await l.p.click('h1');
  await l.p.keyboard.press('End');
  assert.match(await lepesAdatok(l.p), /^2\. lépés/);
  await l.p.keyboard.press('ArrowLeft');
  await l.p.keyboard.press('ArrowLeft');
  assert.match(await lepesAdatok(l.p), /^0\. lépés után \(a 0\.–2\. közül\) · 1\. menet/);
  assert.equal(await l.p.$eval('.lepes-csuszka', (e) => e.value), '0');
  await l.p.keyboard.press('ArrowLeft');
  assert.match(await lepesAdatok(l.p), /^Kezdeti táblázat/);
  await l.p.keyboard.press('ArrowRight');
  assert.match(await lepesAdatok(l.p), /^0\. lépés/);
  await l.p.keyboard.press('Home');
  assert.match(await lepesAdatok(l.p), /^Kezdeti táblázat/);
  // In the editor the arrow keys move the caret, not the step.
  await l.p.click('#be');
  await l.p.keyboard.press('ArrowRight');
  assert.match(await lepesAdatok(l.p), /^Kezdeti táblázat/);
  await vege(l);
});

// The large-group input of the benchmark: 6,000 rows on the key K.
function nagyBemenet(sorok) {
  let s = '';
  let x = 42;
  const vel = (n) => { x ^= x << 13; x ^= x >>> 17; x ^= x << 5; return (x >>> 0) % n; };
  for (let i = 0; i < sorok; ++i) s += `K,A${vel(30)}` + (vel(2) ? `,A${vel(30)}` : '') + '\n';
  s += '\n';
  for (let i = 0; i < 30; i += 3) s += `K->A${i}\n`;
  for (let i = 0; i + 1 < 30; ++i) s += `A${i}->A${i + 1}\n`;
  return s;
}

test('a large input finishes while the page keeps answering, and only what is on screen is drawn', async () => {
  const l = await peldaval();
  const be = nagyBemenet(6000);
  await beir(l.p, be);
  const kezd = Date.now();
  await l.p.click('#futtat');
  // While the worker runs (the verdict, then the transcript), the page
  // answers within a frame or two, and says that it works.
  let leghosszabb = 0, latszottHalad = false;
  const fut = () => l.p.evaluate(() => document.getElementById('itelet').classList.contains('fut') ||
    document.getElementById('atirat').hasAttribute('aria-busy'));
  while (await fut()) {
    const t = Date.now();
    latszottHalad = (await l.p.evaluate(() => !document.getElementById('halad').hidden ||
      /^A kimenet készül/.test(document.getElementById('atirat-allapot').textContent))) || latszottHalad;
    leghosszabb = Math.max(leghosszabb, Date.now() - t);
    await new Promise((r) => setTimeout(r, 20));
  }
  const ido = Date.now() - kezd;
  console.log(`# the 6,000-row input took ${ido} ms in the page; the longest answer while it ran took ${leghosszabb} ms`);
  assert.ok(latszottHalad, 'no progress indicator was shown');
  assert.ok(leghosszabb < 1000, `the page did not answer for ${leghosszabb} ms`);
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  // The analysis lists 6,000 sub-schemas in a panel of its own height: the
  // step viewer stays within a screen or two of the top.
  const lepesekTeteje = await l.p.$eval('#lepesek', (e) => e.getBoundingClientRect().top + window.scrollY);
  assert.ok(lepesekTeteje < 1500, `the step viewer starts ${lepesekTeteje} px down`);

  // The transcript is megabytes; the document holds a small part of it and the table a screenful.
  assert.match(await l.p.$eval('#atirat-allapot', (e) => e.textContent), /csak az eleje látszik/);
  const dokumentum = await l.p.evaluate(() => document.documentElement.outerHTML.length);
  assert.ok(dokumentum < 2_000_000, `the document holds ${dokumentum} characters`);
  await l.p.keyboard.press('End');
  const sorok = await l.p.$$eval('tbody tr[data-sor]', (t) => t.length);
  assert.ok(sorok > 0 && sorok < 100, `${sorok} rows drawn`);
  // Scrolling draws the rows that come into view.
  await l.p.$eval('.tabla-doboz', (e) => { e.scrollTop = 26 * 3000; e.dispatchEvent(new Event('scroll')); });
  await l.p.waitForFunction(() => document.querySelector('tbody tr[data-sor="3001"]') !== null);
  const atirat = await letolt(l, '#atirat-le', 'kimenet.txt');
  assert.ok(atirat.length > 30_000_000, `the full transcript is ${atirat.length} bytes`);
  await vege(l);
});

test('a run started at the last one\'s verdict, while its transcript is being made: the transcript, downloads, analysis and steps shown are the new run\'s, whole', async () => {
  const l = await peldaval();
  await beir(l.p, nagyBemenet(6000));
  await kepkocka(l.p);
  const kicsi = fs.readFileSync(path.join(attekintes, 'be.txt')).toString();
  // The moment the large input's verdict is drawn: what the transcript's
  // place offers then, and another input run at once.
  const kozben = await l.p.evaluate((masik) => new Promise((kesz) => {
    const $ = (id) => document.getElementById(id);
    const figyel = new MutationObserver(() => {
      if ($('itelet').classList.contains('fut')) return;
      figyel.disconnect();
      const allapot = {
        itelet: $('itelet').textContent, keszul: $('atirat').getAttribute('aria-busy'), szoveg: $('atirat').textContent,
        uzenet: $('atirat-allapot').textContent, le: $('atirat-le').disabled, masol: $('atirat-masol').disabled,
        jelentes: $('jelentes-le').disabled, lepesek: $('lepesek').textContent,
      };
      $('be').value = masik;
      $('be').dispatchEvent(new Event('input'));
      $('futtat').click();
      // Each transcript drawn from now on: the first run's must never be.
      window.rajzolt = [];
      new MutationObserver(() => {
        if (!$('atirat').hasAttribute('aria-busy')) window.rajzolt.push($('atirat').textContent.slice(0, 40));
      }).observe($('atirat'), { attributes: true, attributeFilter: ['aria-busy'] });
      kesz(allapot);
    });
    figyel.observe($('itelet'), { attributes: true, childList: true });
    $('futtat').click();
  }), kicsi);
  assert.deepEqual(kozben, {
    itelet: 'VESZTESÉGMENTES', keszul: 'true', szoveg: '', uzenet: 'A kimenet készül…', le: true, masol: true,
    jelentes: false, lepesek: 'A lépések a kimenettel együtt készülnek…',
  });
  assert.equal(await itelet(l.p), 'VESZTESÉGMENTES');
  const ki = fs.readFileSync(path.join(attekintes, 'ki.txt'));
  assert.equal(await l.p.$eval('#atirat', (e) => e.textContent), ki.toString());
  assert.deepEqual(await l.p.evaluate(() => window.rajzolt), [ki.toString().slice(0, 40)]);
  assert.equal(await l.p.$eval('#atirat-allapot', (e) => e.textContent), '');
  assert.deepEqual(await letolt(l, '#atirat-le', 'kimenet.txt'), ki);
  assert.deepEqual(await letolt(l, '#jelentes-le', 'jelentes.txt'), fs.readFileSync(path.join(attekintes, 'jelentes.txt')));
  assert.deepEqual(await l.p.$$eval('#lepesek thead th', (t) => t.map((x) => x.textContent)), ['*', 'A', 'B', 'C']);
  assert.doesNotMatch(await l.p.$eval('#elemzes', (e) => e.textContent), /A29|(?<![\p{L}\d_])K(?![\p{L}\d_])/u);
  await vege(l);
});

test('the page opened from file:// makes no request beyond its own files', async () => {
  const l = await ujLap(b);
  const kerések = [];
  l.p.on('request', (r) => kerések.push(r.url()));
  await l.p.goto(lapUrl);
  await itelet(l.p);
  assert.ok(lapUrl.startsWith('file://'));
  assert.ok(kerések.length > 0);
  for (const k of kerések) assert.match(k, /^(file|blob|data):/, k);
  await vege(l);
});

test('the same page served by a plain static web server works the same', async () => {
  const sz = await szerver();
  const { cim } = sz;
  try {
    const l = await ujLap(b);
    l.p.removeAllListeners('request');  // here the page's own files come over http
    const idegen = [];
    l.p.on('request', (r) => { if (!r.url().startsWith(cim) && !/^(blob|data):/.test(r.url())) idegen.push(r.url()); });
    await l.p.goto(`${cim}#be=${kodolas.kodol(Buffer.from('A,B\nB,C\n\nA->C\n'))}`);
    assert.equal(await itelet(l.p), 'NEM VESZTESÉGMENTES');
    assert.deepEqual(idegen, []);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  } finally {
    sz.close();
  }
});
