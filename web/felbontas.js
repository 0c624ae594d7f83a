// The decomposition buttons (3NF, BCNF, 4NF): the engine makes the decomposition as
// the console's --felbont does, the page shows its steps, puts the
// decomposition into the editor and runs it at once. The algorithms run only
// in the C++ engine; this file shows what it gives back.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const oldal = self.VesztOldal;
  let kert = null;     // what was asked for: { fajta, nev, bajtok, modositott } until the answer comes
  let eredeti = null;  // the input that was decomposed, to go back to

  // The texts of this panel, in one place.
  const sz = self.VesztSzovegek.sz;

  const FAJTAK = ['3NF', 'BCNF', '4NF'];
  const gomb = (fajta) => $(`felbont-${fajta.toLowerCase()}`);
  const gombok = (tiltva) => FAJTAK.forEach((f) => { gomb(f).disabled = tiltva; });

  function felbont(fajta) {
    // The decomposition replaces the input: practice work on it is asked about first.
    const bajtok = oldal.bemenetBajtok();
    if (!bajtok || !oldal.elengedheto()) return;
    kert = { fajta, nev: oldal.bemenetNev(), bajtok, modositott: oldal.modositott() };
    gombok(true);
    oldal.kuld({ tipus: 'felbont', bajtok: kert.bajtok, nev: kert.nev, fajta });
  }

  // The engine's answer: the steps, and on success the decomposition run at once.
  function kesz(d) {
    const { fajta, nev, bajtok, modositott, ujra } = kert || { fajta: '', nev: '', bajtok: null, modositott: false };
    kert = null;
    gombok(false);
    $('felbontas-resz').hidden = false;
    $('felbontas-cim').textContent = sz('felbontas_cim', { fajta });
    const pre = $('felbontas');
    $('felbontas-vissza').hidden = d.kod !== 1;
    if (d.kod !== 1) {
      $('felbontas-honnan').textContent = sz('felbontas_nem_keszult');
      pre.textContent = d.uzenet;
      pre.classList.add('hibas');
      return;
    }
    pre.classList.remove('hibas');
    self.VesztMagyarazat.tordelve(pre, d.lepesek);
    const uj = sz('fajl_felbontas', { fajta: fajta.toLowerCase() });
    $('felbontas-honnan').textContent = sz('felbontas_szerkesztoben', { uj, fajta });
    // Asked again in another language: the editor holds it already.
    if (ujra) return;
    eredeti = { bajtok, nev, modositott, fajta, felbontas: d.bemenet };
    papirra();
    oldal.betolt(d.bemenet, uj);  // which runs it: once
  }

  // On paper: the exercise decomposed, under the decomposition's heading.
  function papirra() {
    $('nyomtatott-eredeti-nev').textContent = eredeti ? eredeti.nev : '';
    $('nyomtatott-eredeti-bemenet').textContent = eredeti ? self.VesztKodlap.dekodol(eredeti.bajtok, self.VesztKodlap.felismer(eredeti.bajtok)) : '';
  }

  // Whether bytes that ran are the decomposition shown (not the input it came from, nor an edit).
  function futo(bajtok) {
    if (!eredeti || $('felbontas-resz').hidden || !eredeti.felbontas || bajtok.length !== eredeti.felbontas.length) return false;
    return bajtok.every((x, i) => x === eredeti.felbontas[i]);
  }

  // Back to the input that was decomposed (its name marked as edited when it
  // was), run again: once.
  $('felbontas-vissza').addEventListener('click', () => {
    if (!eredeti || !oldal.betolt(eredeti.bajtok, eredeti.nev, { modositott: eredeti.modositott })) return;
    $('felbontas-resz').hidden = true;
  });

  for (const fajta of FAJTAK) gomb(fajta).addEventListener('click', () => felbont(fajta));
  // Steps of an input that the student has since changed would mislead.
  $('be').addEventListener('input', () => { $('felbontas-resz').hidden = true; });

  // In another language the steps shown are asked for again, in its words.
  self.VesztSzovegek.figyel(() => {
    if ($('felbontas-resz').hidden || !eredeti || kert) return;
    kert = { ...eredeti, ujra: true };
    oldal.kuld({ tipus: 'felbont', bajtok: kert.bajtok, nev: kert.nev, fajta: kert.fajta });
  });

  self.VesztFelbontas = { kesz, futo };
})();
