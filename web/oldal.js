// The page's wiring: the editor, the runs in the worker, the verdict, the
// transcript, the report, the exercise link and the refusals. The test itself
// runs only in the C++ engine; this file shows what it gives back.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const { kodol, toredekbol } = self.VesztKodolas;

  // The document holds at most this much of the transcript; the rest is a download.
  const LATHATO_ATIRAT = 256 * 1024;
  const ALAP_BEMENET = 'bemenet.txt', ALAP_JELENTES = 'jelentes.txt';

  const be = $('be');
  let munkas = null;
  let fut = false, ujra = false;
  let eredmeny = null;      // the last run's result
  let forrasBajtok = null;  // the bytes of an opened file or link while the editor shows them unchanged
  let bemenetNev = ALAP_BEMENET;
  let hibasSorok = [];

  // --- the input ---

  // The bytes to test: an opened file's own bytes (its line ends and any bytes
  // that are not UTF-8 included) until the student edits it.
  function bemenetBajtok() {
    return forrasBajtok || new TextEncoder().encode(be.value);
  }

  function betolt(bajtok, nev) {
    forrasBajtok = bajtok;
    bemenetNev = nev;
    be.value = new TextDecoder().decode(bajtok);
    $('fajlnev').textContent = nev;
    hibasSorok = [];
    sorszamok();
  }

  function sorszamok() {
    const n = be.value.split('\n').length;
    const hibas = new Set(hibasSorok);
    let s = '';
    for (let i = 1; i <= n; ++i) s += (hibas.has(i) ? `<mark>${i}</mark>` : i) + '\n';
    $('sorszamok').innerHTML = s;
    $('sorszamok').scrollTop = be.scrollTop;
  }

  be.addEventListener('input', () => {
    forrasBajtok = null;
    sorszamok();
  });
  be.addEventListener('scroll', () => { $('sorszamok').scrollTop = be.scrollTop; });

  async function fajlbol(fajl) {
    betolt(new Uint8Array(await fajl.arrayBuffer()), fajl.name);
    futtat();
  }
  $('fajl').addEventListener('change', (ev) => {
    if (ev.target.files.length) fajlbol(ev.target.files[0]);
    ev.target.value = '';
  });
  const szerk = $('szerkeszto');
  szerk.addEventListener('dragover', (ev) => { ev.preventDefault(); szerk.classList.add('huzas'); });
  szerk.addEventListener('dragleave', () => szerk.classList.remove('huzas'));
  szerk.addEventListener('drop', (ev) => {
    ev.preventDefault();
    szerk.classList.remove('huzas');
    if (ev.dataTransfer.files.length) fajlbol(ev.dataTransfer.files[0]);
  });

  // --- the run ---

  function ujMunkas() {
    const url = URL.createObjectURL(new Blob([self.VESZT_MUNKAS], { type: 'text/javascript' }));
    const w = new Worker(url);
    URL.revokeObjectURL(url);
    w.onmessage = (ev) => {
      const u = ev.data;
      if (u.tipus === 'halad') $('halad-szoveg').textContent = `${u.lepes}. lépésnél tart…`;
      else if (u.tipus === 'gyak') gyakValasz(u);
      else if (u.tipus === 'kesz') kesz(u.eredmeny);
      else kesz(null, u.uzenet);
    };
    w.onerror = (ev) => {
      ev.preventDefault();
      munkas = null;
      kesz(null, ev.message || 'a számítás váratlanul leállt');
    };
    return w;
  }

  function futtat() {
    if (fut) {
      ujra = true;  // one more run, with the input as it will be then
      return;
    }
    fut = true;
    $('futtat').disabled = true;
    $('halad').hidden = false;
    $('halad-szoveg').textContent = 'Fut…';
    $('itelet').className = 'itelet fut';
    $('itelet').textContent = 'Számol…';
    if (!munkas) munkas = ujMunkas();
    munkas.postMessage({ bajtok: bemenetBajtok(), nev: bemenetNev, jelentes: jelentesNev(),
                         elemzes: $('magyarazattal').checked ? 'magyarazattal' : $('elemzessel').checked ? 'kimenetben' : 'lapon' });
  }

  // --- the practice mode: its calls go to the same worker ---

  const varakozo = new Map();
  let gyakAzon = 0;
  let gyakorlasKell = false;  // a #gyakorlas= link: start it once the run is done
  function kuld(gyak, args) {
    if (!munkas) munkas = ujMunkas();
    const azon = ++gyakAzon;
    munkas.postMessage({ gyak, azon, args });
    return new Promise((kesz) => varakozo.set(azon, kesz));
  }
  function gyakValasz(u) {
    const f = varakozo.get(u.azon);
    varakozo.delete(u.azon);
    if (f) f(u.valasz);
  }
  function gyakorlas() {
    if (!eredmeny || (eredmeny.kod !== 0 && eredmeny.kod !== 1)) return;
    // The student works it out: the answers the run gave stay out of sight
    // until the next run.
    document.body.classList.add('gyakorlo');
    self.VesztGyakorlas.indit($('gyakorlas'), eredmeny, bemenetBajtok(), kuld);
  }
  $('gyakorlas-indit').addEventListener('click', gyakorlas);

  function kesz(e, baj) {
    fut = false;
    $('futtat').disabled = false;
    $('halad').hidden = true;
    eredmeny = e;
    mutat(e, baj);
    $('gyakorlas-indit').disabled = !(e && (e.kod === 0 || e.kod === 1));
    $('gyakorlas').hidden = true;
    document.body.classList.remove('gyakorlo');
    if (gyakorlasKell) {
      gyakorlasKell = false;
      gyakorlas();
    }
    if (ujra) {
      ujra = false;
      futtat();
    }
  }

  // --- the results ---

  const ITELET = {
    0: ['nem', 'NEM VESZTESÉGMENTES'],
    1: ['igen', 'VESZTESÉGMENTES'],
    2: ['hibas', 'Hibás bemenet: a program elutasította'],
    3: ['hibas', 'Nincs elég memória ehhez a bemenethez'],
  };

  function mutat(e, baj) {
    const [osztaly, szoveg] = e ? ITELET[e.kod] : ['hibas', 'A számítás nem sikerült: ' + baj];
    $('itelet').className = 'itelet ' + osztaly;
    $('itelet').textContent = szoveg;
    hibak(e);
    atirat(e);
    $('elemzes').textContent = e ? e.elemzes : '';
    $('elemzes-resz').hidden = !(e && e.elemzes);
    self.VesztMagyarazat.mutat($('elemzes'), $('magyarazat-resz'), $('ellenpelda-nyit'), e);
    $('jelentes-le').disabled = !(e && e.jelentes.length);
    if (e && (e.kod === 0 || e.kod === 1)) {
      const n = new self.VesztLepesek.Nezo($('lepesek'), e);
      $('lepesek').nezo = n;
    } else {
      $('lepesek').nezo = null;
      $('lepesek').innerHTML = '<p class="halvany">Nincs megjeleníthető lépés.</p>';
    }
  }

  // A refusal: the program's own message, and the lines at fault marked.
  function hibak(e) {
    const doboz = $('hibak');
    hibasSorok = e ? e.hibasSorok : [];
    sorszamok();
    if (!e || !e.uzenet) {
      doboz.hidden = true;
      return;
    }
    const sorok = be.value.split('\n');
    const esc = (s) => s.replace(/[&<>]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;' })[c]);
    let s = `<pre class="uzenet">${esc(e.uzenet)}</pre>`;
    for (const n of hibasSorok)
      s += `<div class="hibas-sor"><span class="sorszam">${n}. sor:</span> <code>${esc(sorok[n - 1] || '')}</code></div>`;
    doboz.innerHTML = s;
    doboz.hidden = false;
    if (hibasSorok.length) {
      const eleje = sorok.slice(0, hibasSorok[0] - 1).join('\n').length + (hibasSorok[0] > 1 ? 1 : 0);
      be.setSelectionRange(eleje, eleje + (sorok[hibasSorok[0] - 1] || '').length);
      const sormagassag = parseFloat(getComputedStyle(be).lineHeight) || 18;
      be.scrollTop = Math.max(0, (hibasSorok[0] - 3) * sormagassag);
    }
  }

  function atirat(e) {
    const a = e ? e.atirat : new Uint8Array(0);
    const resz = a.length > LATHATO_ATIRAT ? a.subarray(0, LATHATO_ATIRAT) : a;
    $('atirat').textContent = new TextDecoder().decode(resz);
    $('atirat-allapot').textContent = a.length > LATHATO_ATIRAT
      ? `A kimenet ${(a.length / 1048576).toFixed(1)} MB; itt csak az eleje látszik, a teljeset töltse le.`
      : '';
    $('atirat-masol').disabled = $('atirat-le').disabled = a.length === 0;
  }

  function jelentesNev() {
    return $('jelentesnev').value.trim() || ALAP_JELENTES;
  }

  function letolt(bajtok, nev) {
    const url = URL.createObjectURL(new Blob([bajtok], { type: 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = nev;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  async function masol(szoveg, allapot) {
    try {
      await navigator.clipboard.writeText(szoveg);
      allapot.textContent = 'Vágólapra másolva.';
    } catch (_) {
      allapot.textContent = 'A vágólap nem érhető el; jelölje ki és másolja kézzel.';
    }
  }

  $('jelentes-le').addEventListener('click', () => eredmeny && letolt(eredmeny.jelentes, jelentesNev()));
  $('atirat-le').addEventListener('click', () => eredmeny && letolt(eredmeny.atirat, 'kimenet.txt'));
  $('atirat-masol').addEventListener('click', () =>
    eredmeny && masol(new TextDecoder().decode(eredmeny.atirat), $('atirat-allapot')));
  $('futtat').addEventListener('click', futtat);
  $('elemzessel').addEventListener('change', futtat);
  $('magyarazattal').addEventListener('change', futtat);

  // --- the exercise link ---

  $('hivatkozas').addEventListener('click', () => {
    const link = location.href.split('#')[0] + '#be=' + kodol(bemenetBajtok()) +
                 self.VesztLepesek.hivatkozas_toldalek();  // the step viewer's notation
    $('link-sav').hidden = false;
    $('link').value = link;
    $('link').select();
    masol(link, $('link-allapot'));
  });

  $('gyakorlas-hivatkozas').addEventListener('click', () => {
    const link = location.href.split('#')[0] + '#gyakorlas=' + kodol(bemenetBajtok());
    $('link-sav').hidden = false;
    $('link').value = link;
    $('link').select();
    masol(link, $('link-allapot'));
  });

  // "#be=" runs the exercise; "#gyakorlas=" (the same base64url bytes) opens
  // it straight in the practice mode.
  function toredekbolBetolt() {
    const gyak = location.hash.startsWith('#gyakorlas=');
    const bajtok = toredekbol(gyak ? '#be=' + location.hash.slice('#gyakorlas='.length) : location.hash);
    gyakorlasKell = gyak && bajtok;
    if (bajtok === null) return false;
    if (bajtok === undefined) {
      $('itelet').className = 'itelet hibas';
      $('itelet').textContent = 'A hivatkozásban lévő bemenet sérült (nem base64url).';
      return true;
    }
    betolt(bajtok, ALAP_BEMENET);
    futtat();
    return true;
  }
  window.addEventListener('hashchange', toredekbolBetolt);

  // --- the keyboard ---

  document.addEventListener('keydown', (ev) => {
    if ((ev.ctrlKey || ev.metaKey) && ev.key === 'Enter') {
      ev.preventDefault();
      futtat();
      return;
    }
    const cel = ev.target;
    if (cel.closest && cel.closest('textarea, input, select')) return;
    const n = $('lepesek').nezo;
    const ugras = { ArrowLeft: 'elozo', ArrowRight: 'kovetkezo', Home: 'elso', End: 'utolso' }[ev.key];
    if (n && ugras && !ev.altKey && !ev.ctrlKey && !ev.metaKey) {
      ev.preventDefault();
      n.ugras(ugras);
    }
  });

  // --- start: a link's exercise, or the bundled example ---
  if (!toredekbolBetolt()) {
    betolt(new TextEncoder().encode(self.VESZT_PELDA), 'hallgato.txt');
    futtat();
  }
})();
