// The page ready for an English course, in both languages: the bundled example
// in the page's language; an empty editor and an encoding refusal leave no
// earlier result standing beside them.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { bongeszo, ujLap, itelet, lapUrl } from './kozos.mjs';

let b;
before(async () => { b = await bongeszo(); });
after(async () => { await b.close(); });

const SZAVAK = {
  hu: { pelda: 'hallgato.txt', elso: 'Neptun,Nev,Szak', igen: 'VESZTESÉGMENTES', ures: 'Nincs mit vizsgálni',
        uresOk: /^A bemenet üres: nincs mit vizsgálni\./, nincsLepes: 'Nincs megjeleníthető lépés.', kodolas: /kódolásban/ },
  en: { pelda: 'student.txt', elso: 'StudentId,Name,Major', igen: 'LOSSLESS', ures: 'Nothing to test',
        uresOk: /^The input is empty: there is nothing to test\./, nincsLepes: 'No steps to show.', kodolas: /encoding chosen/ },
};

// The editor's text replaced as a student would, and run.
async function futtat(p, szoveg) {
  await p.$eval('#be', (e, s) => { e.value = s; e.dispatchEvent(new Event('input', { bubbles: true })); }, szoveg);
  await p.click('#futtat');
}

// What an earlier run leaves when nothing replaced it.
const maradt = (p) => p.evaluate(() => ({
  atirat: document.getElementById('atirat').textContent,
  elemzes: !document.getElementById('elemzes-resz').hidden,
  magyarazat: [...document.querySelectorAll('#magyarazat-resz details')].filter((d) => d.checkVisibility()).length,
  lepesek: document.getElementById('lepesek').textContent,
  jelentes: document.getElementById('jelentes-le').disabled,
  gyakorlas: document.getElementById('gyakorlas-indit').disabled,
}));

for (const [ny, v] of Object.entries(SZAVAK)) {
  test(`${ny}: the bundled example in the page's language`, async () => {
    const l = await ujLap(b);
    await l.p.goto(`${lapUrl}#nyelv=${ny}`);
    assert.equal(await itelet(l.p), v.igen);
    assert.equal(await l.p.$eval('#fajlnev', (e) => e.textContent), v.pelda);
    assert.equal((await l.p.$eval('#be', (e) => e.value)).split('\n')[0], v.elso);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });

  test(`${ny}: an empty editor has nothing to test, and an encoding refusal clears the last run`, async () => {
    const l = await ujLap(b);
    await l.p.goto(`${lapUrl}#nyelv=${ny}`);
    assert.equal(await itelet(l.p), v.igen);
    await futtat(l.p, '\n  \n');
    await l.p.waitForFunction((s) => document.getElementById('itelet').textContent === s, {}, v.ures);
    assert.match(await l.p.$eval('#hibak', (e) => e.textContent), v.uresOk);
    const ures = await maradt(l.p);
    assert.deepEqual(ures, { atirat: '', elemzes: false, magyarazat: 0, lepesek: v.nincsLepes, jelentes: true, gyakorlas: true });
    // The switch words it again in the other language.
    const masik = ny === 'hu' ? 'en' : 'hu';
    await l.p.click(`[data-nyelv-gomb="${masik}"]`);
    await l.p.waitForFunction((s) => document.getElementById('itelet').textContent === s, {}, SZAVAK[masik].ures);
    await l.p.click(`[data-nyelv-gomb="${ny}"]`);
    await l.p.waitForFunction((s) => document.getElementById('itelet').textContent === s, {}, v.ures);
    // A run, then a character the file's encoding cannot hold.
    await futtat(l.p, 'A,B\nA,C\n\nA->B\n');
    assert.equal(await itelet(l.p), v.igen);
    await l.p.$eval('#kodolas', (e) => { e.value = 'windows-1250'; e.dispatchEvent(new Event('change', { bubbles: true })); });
    await futtat(l.p, 'A,B\nA,C\n\nA->Σ\n');
    await l.p.waitForFunction((m) => new RegExp(m).test(document.getElementById('itelet').textContent), {}, v.kodolas.source);
    assert.deepEqual(await maradt(l.p), ures);
    assert.deepEqual(l.gondok, []);
    await l.p.close();
  });
}
