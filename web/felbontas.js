// The decomposition buttons (3NF, BCNF): the engine makes the decomposition as
// the console's --felbont does, the page shows its steps, puts the
// decomposition into the editor and runs it at once. The algorithms run only
// in the C++ engine; this file shows what it gives back.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const oldal = self.VesztOldal;
  let kert = null;     // what was asked for: { fajta, nev, bajtok } until the answer comes
  let eredeti = null;  // the input that was decomposed, to go back to

  function felbont(fajta) {
    kert = { fajta, nev: oldal.bemenetNev(), bajtok: oldal.bemenetBajtok() };
    $('felbont-3nf').disabled = $('felbont-bcnf').disabled = true;
    oldal.kuld({ tipus: 'felbont', bajtok: kert.bajtok, nev: kert.nev, fajta });
  }

  // The engine's answer: the steps, and on success the decomposition run at once.
  function kesz(d) {
    const { fajta, nev, bajtok } = kert || { fajta: '', nev: '', bajtok: null };
    kert = null;
    $('felbont-3nf').disabled = $('felbont-bcnf').disabled = false;
    $('felbontas-resz').hidden = false;
    $('felbontas-cim').textContent = `${fajta} felbontás`;
    const pre = $('felbontas');
    $('felbontas-vissza').hidden = d.kod !== 1;
    if (d.kod !== 1) {
      $('felbontas-honnan').textContent = 'A szerkesztő bemenetéből nem készült felbontás:';
      pre.textContent = d.uzenet;
      pre.classList.add('hibas');
      return;
    }
    pre.classList.remove('hibas');
    pre.textContent = d.lepesek;
    const uj = `felbontas-${fajta.toLowerCase()}.txt`;
    $('felbontas-honnan').textContent =
      `A felbontás (${uj}) most a szerkesztőben van; alatta a vizsgálata és az elemzése, ahogy a konzolon a --felbont ${fajta} után.`;
    eredeti = { bajtok, nev };
    oldal.betolt(d.bemenet, uj);
    oldal.futtat();
  }

  // Back to the input that was decomposed, run again.
  $('felbontas-vissza').addEventListener('click', () => {
    if (!eredeti) return;
    oldal.betolt(eredeti.bajtok, eredeti.nev);
    $('felbontas-resz').hidden = true;
    oldal.futtat();
  });

  $('felbont-3nf').addEventListener('click', () => felbont('3NF'));
  $('felbont-bcnf').addEventListener('click', () => felbont('BCNF'));
  // Steps of an input that the student has since changed would mislead.
  $('be').addEventListener('input', () => { $('felbontas-resz').hidden = true; });

  self.VesztFelbontas = { kesz };
})();
