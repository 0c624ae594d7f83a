// The page's worker: runs the engine off the page's thread, so that a large
// input never freezes the page. Its code arrives as one Blob with the engine
// (VesztWasm) and its wrapper (VesztMotor) before it.
//
// Messages in:  { bajtok: Uint8Array, nev, jelentes, elemzes }
// Messages out: { tipus: 'halad', lepes }        now and then during a run
//               { tipus: 'kesz', eredmeny }      the wrapper's result
//               { tipus: 'hiba', uzenet }        the engine itself failed
'use strict';

let motor = null;

// The practice mode's calls: { gyak: 'feladat' | 'lepes' | 'tipp' | 'ertekel',
// azon, args } answered by { tipus: 'gyak', azon, valasz }.
async function gyakorol(u) {
  try {
    if (motor === null) motor = VesztMotor.betolt(VesztWasm);
    const g = (await motor).gyakorlas;
    self.postMessage({ tipus: 'gyak', azon: u.azon, valasz: g[u.gyak](...u.args) });
  } catch (hiba) {
    motor = null;
    self.postMessage({ tipus: 'gyak', azon: u.azon, valasz: '!' + String(hiba && hiba.message ? hiba.message : hiba) });
  }
}

self.onmessage = async (esemeny) => {
  if (esemeny.data.gyak) return gyakorol(esemeny.data);
  const { bajtok, nev, jelentes, elemzes } = esemeny.data;
  try {
    if (motor === null) motor = VesztMotor.betolt(VesztWasm);
    const m = await motor;
    let utolso = 0;
    const lepesJelzes = (lepes) => {
      const most = Date.now();
      if (most - utolso < 100) return;
      utolso = most;
      self.postMessage({ tipus: 'halad', lepes });
    };
    const e = m.futtat(bajtok, { nev, jelentes, elemzes, lepesJelzes });
    const atadott = [e.atirat, e.jelentes, e.kezdo, e.valtozasok, e.lepesvegek, e.csoportsorok].map((t) => t.buffer);
    self.postMessage({ tipus: 'kesz', eredmeny: e }, atadott);
  } catch (hiba) {
    // An engine that trapped is not to be trusted again: the next run loads a new one.
    motor = null;
    self.postMessage({ tipus: 'hiba', uzenet: String(hiba && hiba.message ? hiba.message : hiba) });
  }
};
