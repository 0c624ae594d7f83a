// The page's worker: runs the engine off the page's thread, so that a large
// input never freezes the page. Its code arrives as one Blob with the engine
// (VesztWasm) and its wrapper (VesztMotor) before it.
//
// Every message in may name the page's language: nyelv 'magyar' or 'angol'.
// Messages in:  { azon, bajtok: Uint8Array, nev, jelentes, elemzes, atirattal, resz }
//                 a run: its verdict alone (atirattal false), or the whole
//                 (of the transcript only the first resz bytes, when given)
//               { tipus: 'egesz', azon, bajtok, nev, jelentes, elemzes }
//                 the whole transcript of run azon, made again (a download)
//               { feladatok: [opciok, ...] }  exercises made to order (the teacher's panel)
//               { elokeszit: true }              load the engine now, answer nothing
//               { tipus: 'felbont', bajtok, nev, fajta }  a decomposition
//               { tipus: 'kovetkezik', bajtok, nev, kerdes }  an implication test
// Messages out: { tipus: 'halad', azon, lepes }  now and then during a run
//               { tipus: 'feladatok', eredmenyek }  the wrapper's result of each
//               { tipus: 'kesz', azon, eredmeny }  the wrapper's result; none
//                 for a whole run that a newer one replaced before it began
//               { tipus: 'felbontva', eredmeny } the decomposition's result
//               { tipus: 'kovetkezett', eredmeny } the implication test's result
//               { tipus: 'egesz', azon, atirat, kupac }  the whole transcript
//               { tipus: 'hiba', uzenet }        the engine itself failed
'use strict';

let motor = null;
let legujabb = 0;  // the last run asked for

// The practice mode's calls: { gyak: 'feladat' | 'csere' | 'sor' | 'vissza' | 'tipp' |
// 'tablak' | 'ertekel', azon, args } answered by { tipus: 'gyak', azon, valasz }
// (the answer's bytes).
async function gyakorol(u) {
  try {
    if (motor === null) motor = VesztMotor.betolt(VesztWasm);
    const g = (await motor).gyakorlasNyelven(u.nyelv);
    self.postMessage({ tipus: 'gyak', azon: u.azon, valasz: g[u.gyak](...u.args) });
  } catch (hiba) {
    motor = null;
    const uzenet = '!' + String(hiba && hiba.message ? hiba.message : hiba);
    self.postMessage({ tipus: 'gyak', azon: u.azon, valasz: new TextEncoder().encode(uzenet) });
  }
}

// The whole transcript of a run whose start was shown: the same run again,
// its transcript kept whole (the engine gives the same bytes each time).
async function egeszen({ azon, bajtok, nev, jelentes, elemzes, nyelv }) {
  try {
    if (motor === null) motor = VesztMotor.betolt(VesztWasm);
    const e = (await motor).futtat(bajtok, { nev, jelentes, elemzes, nyelv });
    self.postMessage({ tipus: 'egesz', azon, atirat: e.atirat, kupac: e.kupac }, [e.atirat.buffer]);
  } catch (hiba) {
    motor = null;
    self.postMessage({ tipus: 'hiba', uzenet: String(hiba && hiba.message ? hiba.message : hiba) });
  }
}

self.onmessage = async (esemeny) => {
  if (esemeny.data.gyak) return gyakorol(esemeny.data);
  if (esemeny.data.tipus === 'egesz') return egeszen(esemeny.data);
  if (esemeny.data.azon) legujabb = esemeny.data.azon;
  const { bajtok, nev, jelentes, elemzes, feladatok, elokeszit, nyelv } = esemeny.data;
  try {
    if (motor === null) motor = VesztMotor.betolt(VesztWasm);
    const m = await motor;
    if (elokeszit) return;
    if (feladatok) {
      self.postMessage({ tipus: 'feladatok', eredmenyek: feladatok.map((o) => m.feladat(o, { nyelv })) });
      return;
    }
    if (esemeny.data.tipus === 'felbont') {
      const d = m.felbont(bajtok, { nev, fajta: esemeny.data.fajta, nyelv });
      self.postMessage({ tipus: 'felbontva', eredmeny: d }, [d.bemenet.buffer]);
      return;
    }
    if (esemeny.data.tipus === 'kovetkezik') {
      const k = m.kovetkezik(bajtok, esemeny.data.kerdes, { nev, nyelv });
      self.postMessage({ tipus: 'kovetkezett', eredmeny: k });
      return;
    }
    const { azon } = esemeny.data;
    const atirattal = esemeny.data.atirattal !== false;
    if (atirattal) {
      // A run asked for meanwhile replaces this one: its transcript is not made.
      await new Promise((r) => setTimeout(r, 0));
      if (legujabb !== azon) return;
    }
    let utolso = 0;
    const lepesJelzes = (lepes) => {
      const most = Date.now();
      if (most - utolso < 100) return;
      utolso = most;
      self.postMessage({ tipus: 'halad', azon, lepes });
    };
    const e = m.futtat(bajtok, { nev, jelentes, elemzes, lepesJelzes, atirattal, nyelv, resz: esemeny.data.resz || 0 });
    const atadott = [e.atirat, e.jelentes, e.kezdo, e.valtozasok, e.lepesvegek, e.csoportsorok].filter(Boolean).map((t) => t.buffer);
    self.postMessage({ tipus: 'kesz', azon, eredmeny: e }, atadott);
  } catch (hiba) {
    // An engine that trapped is not to be trusted again: the next run loads a new one.
    motor = null;
    self.postMessage({ tipus: 'hiba', uzenet: String(hiba && hiba.message ? hiba.message : hiba) });
  }
};
