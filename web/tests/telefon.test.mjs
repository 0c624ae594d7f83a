// The page on a phone (390 px wide), in both languages: the file name stays
// beside the buttons, the verdict comes into view after Run, and a step's
// explanations are all readable (no box that cuts them without a scrollbar).
// Screenshots go to build-web/kepek/.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { bongeszo, ujLap, itelet, lapUrl, epites } from './kozos.mjs';

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b.close(); });

const kepek = path.join(epites, 'kepek');
fs.mkdirSync(kepek, { recursive: true });
const TELEFON = { width: 390, height: 844, isMobile: true, hasTouch: true };

// Seven rows that agree on A: A->B changes six cells in one step, six lines of explanation.
const hat = Buffer.from('A,B\nA,C\nA,D\nA,E\nA,F\nA,G\nA,H\n\nA->B\n');

for (const ny of ['hu', 'en']) {
  test(`${ny}: at 390 px the file name is whole, the verdict is brought into view, the explanations are all seen`, async () => {
    const l = await ujLap(b, TELEFON);
    await l.p.goto(`${lapUrl}#nyelv=${ny}`);
    await itelet(l.p);
    // The bundled example's name, whole, on the file bar.
    const nev = await l.p.$eval('#fajlnev', (e) => ({ szoveg: e.textContent, latszik: e.clientWidth, kell: e.scrollWidth }));
    assert.equal(nev.szoveg, ny === 'en' ? 'student.txt' : 'hallgato.txt');
    assert.ok(nev.latszik > 0 && nev.kell <= nev.latszik, JSON.stringify(nev));
    // Nothing is wider than the phone.
    assert.ok(await l.p.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'the page scrolls sideways');
    await l.p.screenshot({ path: path.join(kepek, `${ny}-telefon.png`) });

    // Run: the verdict, below the editor, comes into view.
    await l.p.$eval('#be', (e, s) => { e.value = s; e.dispatchEvent(new Event('input', { bubbles: true })); }, hat.toString());
    await l.p.evaluate(() => scrollTo(0, 0));
    await l.p.click('#futtat');
    await itelet(l.p);
    await l.p.waitForFunction(() => {
      const r = document.getElementById('itelet').getBoundingClientRect();
      return r.top >= 0 && r.bottom <= innerHeight;
    }, { timeout: 5000 });
    await l.p.screenshot({ path: path.join(kepek, `${ny}-telefon-itelet.png`) });

    // The first step: six changed cells, each explained, none cut.
    await l.p.$eval('#lepesek', (e) => e.scrollIntoView());
    await l.p.keyboard.press('Home');
    await l.p.keyboard.press('ArrowRight');
    await l.p.waitForFunction(() => document.querySelectorAll('.lepes-miert .magyarazatok li').length >= 6);
    const doboz = await l.p.$eval('.lepes-miert .magyarazatok', (e) => {
      const d = e.getBoundingClientRect();
      const cut = [...e.children].filter((li) => li.getBoundingClientRect().bottom > d.bottom + 1).length;
      return { cut, kell: e.scrollHeight, van: e.clientHeight };
    });
    assert.equal(doboz.cut, 0, JSON.stringify(doboz));
    assert.ok(doboz.kell <= doboz.van + 1, JSON.stringify(doboz));
    await l.p.$eval('.lepes-miert', (e) => e.scrollIntoView());
    await l.p.screenshot({ path: path.join(kepek, `${ny}-telefon-lepes.png`) });
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });
}
