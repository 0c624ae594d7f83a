// The implication panel: does a dependency the student types follow from the
// editor's input? The engine decides it as the console's --kovetkezik does
// and words the verdict, the chase and the counterexample; this file only asks
// and shows what comes back.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const oldal = self.VesztOldal;
  const kodlap = self.VesztKodlap;
  const sz = self.VesztSzovegek.sz;
  let kert = null;     // asked and not yet answered: { bajtok, nev, kerdes, kodolas }
  let utolso = null;   // what the answer shown was for, to ask again in another language

  // The dependency in the input's encoding: its names are compared with the
  // input's bytes. One the encoding cannot hold names no attribute of it, and
  // the engine says so of its UTF-8 bytes.
  function kerdesBajtok(szoveg, kodolas) {
    const k = kodlap.kodol(szoveg, kodolas, false);
    return k.bajtok || new TextEncoder().encode(szoveg);
  }

  function kerdez(k) {
    kert = k;
    $('kovetkezik-gomb').disabled = true;
    oldal.kuld({ tipus: 'kovetkezik', bajtok: k.bajtok, nev: k.nev, kerdes: k.kerdes });
  }

  function vizsgal() {
    const bajtok = oldal.bemenetBajtok();
    if (!bajtok) return;
    const kodolas = oldal.kodolas();
    kerdez({ bajtok, nev: oldal.bemenetNev(), kodolas, kerdes: kerdesBajtok($('kovetkezik-fuggoseg').value.trim(), kodolas) });
  }

  // The engine's answer: the verdict, the counterexample of a "no", the chase;
  // or why the dependency or the input cannot be tested (the editor's lines
  // are the run's to mark, not this panel's).
  function kesz(k) {
    const kerdes = kert;
    kert = null;
    $('kovetkezik-gomb').disabled = false;
    if (!kerdes) return;
    utolso = kerdes;
    const szoveg = (b) => kodlap.vegyes(b, kerdes.kodolas);
    const itelet = $('kovetkezik-itelet');
    const ellenpelda = $('kovetkezik-ellenpelda');
    $('kovetkezik-eredmeny').hidden = false;
    if (k.kod !== 0 && k.kod !== 1) {
      itelet.className = 'itelet hibas';
      itelet.textContent = sz('kovetkezik_hibas');
      ellenpelda.hidden = false;
      ellenpelda.classList.add('hibas');
      ellenpelda.textContent = szoveg(k.uzenetBajtok);
      $('kovetkezik-lepesek-resz').hidden = true;
      return;
    }
    itelet.className = `itelet ${k.kod === 1 ? 'igen' : 'nem'}`;
    itelet.textContent = k.itelet;
    ellenpelda.classList.remove('hibas');
    ellenpelda.hidden = k.kod === 1;
    ellenpelda.textContent = szoveg(k.ellenpeldaBajtok);
    $('kovetkezik-lepesek-resz').hidden = false;
    $('kovetkezik-lepesek').textContent = szoveg(k.lepesekBajtok);
  }

  $('kovetkezik-urlap').addEventListener('submit', (ev) => {
    ev.preventDefault();
    if (!kert) vizsgal();
  });
  // An answer about an input the student has since changed would mislead.
  $('be').addEventListener('input', () => {
    $('kovetkezik-eredmeny').hidden = true;
    utolso = null;
  });

  // In another language the answer shown is asked for again, in its words.
  self.VesztSzovegek.figyel(() => {
    if (!utolso || kert || $('kovetkezik-eredmeny').hidden) return;
    kerdez(utolso);
  });

  self.VesztKovetkezik = { kesz };
})();
