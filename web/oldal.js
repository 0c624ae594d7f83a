// The page's wiring: the editor, the runs in the worker, the verdict, the
// transcript, the report, the exercise link and the refusals. The test itself
// runs only in the C++ engine; this file shows what it gives back.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const { kodol, toredekbol } = self.VesztKodolas;
  const kodlap = self.VesztKodlap;

  // The document holds at most this much of the transcript; the rest is a
  // download, made again by the engine when the student asks for it.
  const LATHATO_ATIRAT = 256 * 1024;
  // Browsers cut or refuse addresses beyond about 2 MB.
  const LINK_KORLAT = 2_000_000;
  // A worker whose memory grew beyond this is ended after its run, so that
  // the tab gives the memory back (WebAssembly memory never shrinks).
  const MUNKAS_KUPAC = 256 * 1024 * 1024;

  // The page's texts (szovegek.js), in its language.
  const T = self.VesztSzovegek;
  const sz = T.sz;

  const be = $('be');
  let munkas = null, kimenetMunkas = null;
  let fut = false, ujra = false;
  // Each run's number: the transcript of a run that a newer one has replaced
  // arrives after it, and is not shown.
  let futasAzon = 0;
  let eredmeny = null;      // the last run's result (its verdict first, then the whole)
  let forrasBajtok = null;  // the bytes of an opened file or link while the editor shows them unchanged
  let bemenetNev = sz('fajl_bemenet');
  let kodolas = 'utf-8';     // the input's encoding: the editor's text goes back to it
  let bom = false;           // the input began with a UTF-8 byte order mark
  let futo = null;           // the running input's encoding and report name
  let futoKerdes = null;     // what the workers were asked for it
  let hibasSorok = [];       // lines a refusal names
  let kimaradtSorok = [];    // lines the engine did not read

  // --- the input ---

  // The bytes to test: an opened file's own bytes (its line ends and any bytes
  // that are not UTF-8 included) until the student edits it; then the text in
  // the file's encoding, so the lines not edited keep their bytes. null, with
  // the line marked, when a character does not fit the encoding.
  function bemenetBajtok() {
    if (forrasBajtok) return forrasBajtok;
    const k = kodlap.kodol(be.value, kodolas, bom);
    if (k.bajtok) return k.bajtok;
    kodolasiHiba(k.hiba);
    return null;
  }

  // A run refused before the engine (the encoding, an empty editor): the
  // last run's results go, as a refusal's do, so none stands unmarked beside it.
  function nincsFutas() {
    // A transcript still on its way belongs to the last run: not drawn now.
    // (A verdict on its way is let through: the run must end.)
    if (!fut) ++futasAzon;
    eredmeny = null;
    keszul(false);
    atiratKesz(null);
    papirra(null);
    figyelmeztetes(null);
    $('itelet-megjegyzes').hidden = true;
    $('jelentes-le').disabled = true;
    $('gyakorlas-indit').disabled = true;
  }

  // An editor with nothing but blanks: nothing to test, and no verdict.
  function uresBemenet() {
    nincsFutas();
    hibasSorok = [];
    kimaradtSorok = [];
    sorszamok();
    $('hibak').innerHTML = `<pre class="uzenet">${esc(sz('en_ures_bemenet'))}</pre>`;
    $('hibak').hidden = false;
    $('hibak').classList.remove('elavult');
    $('itelet').className = 'itelet hibas';
    $('itelet').textContent = sz('en_ures_itelet');
    itelethez();
  }

  function kodolasiHiba({ sor, karakter }) {
    nincsFutas();
    hibasSorok = [sor];
    kimaradtSorok = [];
    sorszamok();
    const nev = kodlap.NEVEK[kodolas];
    $('hibak').innerHTML = `<pre class="uzenet">${esc(sz('kodolasi_hiba', { sor, karakter, kodolas: nev }))}</pre>`;
    $('hibak').hidden = false;
    $('hibak').classList.remove('elavult');
    $('itelet').className = 'itelet hibas';
    $('itelet').textContent = sz('kodolasi_itelet');
    itelethez();
  }

  // Opens bytes as the input and runs them. The run starts first: a text of
  // many thousand lines takes the editor seconds to lay out, the worker
  // meanwhile computes. modositott: the name is shown marked as edited (the
  // bytes are an edit of the file it names). False, with nothing changed,
  // when the student keeps their practice work instead.
  function betolt(bajtok, nev, { modositott = false } = {}) {
    if (!gyakorlasElengedheto(bajtok)) return false;
    forrasBajtok = bajtok;
    bemenetNev = nev;
    kodolas = kodlap.felismer(bajtok);
    bom = kodlap.vanBom(bajtok);
    futtat();
    be.value = kodlap.dekodol(bajtok, kodolas);
    $('fajlnev').textContent = nev;
    $('fajlnev').title = nev;
    $('fajlnev').classList.toggle('elavult', modositott);
    $('kodolas').value = kodolas;
    // Bytes that are not UTF-8 would not survive being read as UTF-8.
    $('kodolas').querySelector('[value="utf-8"]').disabled = kodolas !== 'utf-8';
    hibasSorok = [];
    kimaradtSorok = [];
    sorszamok();
    // What described the input before belongs to it, not to this one.
    for (const id of ['hibak', 'figyelmeztetes', 'itelet-megjegyzes']) $(id).hidden = true;
    return true;
  }

  // The encoding switch: the same bytes read in another encoding.
  $('kodolas').addEventListener('change', () => {
    const bajtok = bemenetBajtok();
    if (!bajtok) {
      $('kodolas').value = kodolas;
      return;
    }
    kodolas = $('kodolas').value;
    forrasBajtok = bajtok;
    be.value = kodlap.dekodol(bajtok, kodolas);
    sorszamok();
    futtat();
  });

  // The line numbers beside the editor, only those on screen: all of them
  // for an input of tens of thousands of lines cost seconds of layout.
  const SORMAGASSAG = 20;  // px, as stilus.css sets it for both
  let sorDb = 1;
  let rajzolni = false;
  // Drawn in the next frame, once: reading the editor's scroll position
  // before then would lay out the whole page once more (a transcript of
  // 256 KB and an editor of thousands of lines take a while).
  function sorszamok() {
    sorDb = be.value.split('\n').length;
    if (rajzolni) return;
    rajzolni = true;
    requestAnimationFrame(() => {
      rajzolni = false;
      rajzol();
    });
  }
  function rajzol() {
    const hibas = new Set(hibasSorok), kimaradt = new Set(kimaradtSorok);
    const elso = Math.max(1, Math.floor(be.scrollTop / SORMAGASSAG) - 4);
    const utolso = Math.min(sorDb, elso + Math.ceil(be.clientHeight / SORMAGASSAG) + 8);
    let s = '';
    for (let i = elso; i <= utolso; ++i) {
      if (hibas.has(i)) s += `<mark>${i}</mark>\n`;
      else if (kimaradt.has(i)) s += `<mark class="kimaradt" title="${esc(sz('kihagyott_sor'))}">${i}</mark>\n`;
      else s += i + '\n';
    }
    const g = $('sorszamok');
    g.style.minWidth = `${String(sorDb).length + 1.5}ch`;
    g.innerHTML = `<div class="ter" style="height:${sorDb * SORMAGASSAG}px"><div style="top:${(elso - 1) * SORMAGASSAG}px">${s}</div></div>`;
    g.scrollTop = be.scrollTop;
  }

  const esc = (s) => s.replace(/[&<>]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;' })[c]);

  // An edit leaves what described the old input marked as out of date, the
  // practice grid too while the text is not its exercise's.
  be.addEventListener('input', () => {
    forrasBajtok = null;
    hibasSorok = [];
    kimaradtSorok = [];
    sorszamok();
    if ($('fajlnev').textContent) $('fajlnev').classList.add('elavult');
    for (const id of ['hibak', 'figyelmeztetes']) $(id).classList.add('elavult');
    if (gyak) {
      const k = kodlap.kodol(be.value, kodolas, bom);
      gyak.v.elavult(!(k.bajtok && azonos(k.bajtok, gyak.bajtok)));
    }
  });
  be.addEventListener('scroll', rajzol);

  async function fajlbol(fajl) {
    betolt(new Uint8Array(await fajl.arrayBuffer()), fajl.name);
  }
  $('fajl-gomb').addEventListener('click', () => $('fajl').click());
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

  // Two workers: one gives each run's verdict (and answers the practice mode
  // and the other panels), the other makes its transcript after it. The
  // transcript of a large input grows its worker past MUNKAS_KUPAC, and a
  // worker replaced runs its engine unoptimized for a while: so the verdicts'
  // worker stays small, and quick.
  function munkasVege() {
    if (munkas) munkas.terminate();
    munkas = null;
  }
  function kimenetMunkasVege() {
    if (kimenetMunkas) kimenetMunkas.terminate();
    kimenetMunkas = null;
  }

  // A new worker; kimenet: the transcripts'. Results of a run that a newer
  // one replaced are not shown.
  let munkasUrl = null;  // made once: a Blob of the engine takes the page tens of ms
  function ujMunkas(kimenet = false) {
    if (!munkasUrl) munkasUrl = URL.createObjectURL(new Blob([self.VESZT_MUNKAS], { type: 'text/javascript' }));
    const w = new Worker(munkasUrl);
    // The failed worker goes; a run's verdict (or its transcript) says why.
    const baj = (uzenet) => {
      if (kimenet) {
        kimenetMunkasVege();
        atiratKesz(null, uzenet);
      } else {
        munkasVege();
        kesz(null, uzenet);
      }
    };
    w.onmessage = (ev) => {
      const u = ev.data;
      if (u.tipus === 'halad') {
        if (u.azon !== futasAzon) return;
        if (kimenet) $('atirat-allapot').textContent = sz('kimenet_tart', { n: u.lepes });
        else $('halad-szoveg').textContent = sz('tart', { n: u.lepes });
      } else if (u.tipus === 'gyak') gyakValasz(u);
      else if (u.tipus === 'kesz') {
        // A newer run is queued in this worker, and gives its own (with this
        // one's memory and more: a worker's memory never shrinks).
        if (u.azon !== futasAzon) return;
        const e = u.eredmeny;
        // Out of memory, too large, or grown large: the memory goes back, and
        // a new worker gets ready for the next run meanwhile (its engine
        // takes a while to compile).
        if (e.kod >= 3 || e.kupac > MUNKAS_KUPAC) {
          if (kimenet) {
            kimenetMunkasVege();
            kimenetMunkas = ujMunkas(true);
            kimenetMunkas.postMessage({ elokeszit: true });
          } else {
            munkasVege();
            munkas = ujMunkas();
            munkas.postMessage({ elokeszit: true });
          }
        }
        if (!kimenet && e.kod < 3) {
          if (!kimenetMunkas) kimenetMunkas = ujMunkas(true);
          kimenetMunkas.postMessage({ ...futoKerdes, atirattal: true, resz: LATHATO_ATIRAT });
        }
        // A transcript beyond the page's limit, found only by making it:
        // refused as a whole, as one that was foreseen.
        if (!kimenet || e.kod >= 3) kesz(e);
        else atiratKesz(e);
      } else if (u.tipus === 'egesz') {
        const f = egeszVar.get(u.azon);
        egeszVar.delete(u.azon);
        if (f) f(u.atirat);
      } else if (u.tipus === 'felbontva') {
        self.VesztFelbontas.kesz(u.eredmeny);
      } else if (u.tipus === 'kovetkezett') {
        self.VesztKovetkezik.kesz(u.eredmeny);
      } else {
        baj(u.uzenet);
      }
    };
    w.onerror = (ev) => {
      ev.preventDefault();
      baj(ev.message || sz('leallt'));
    };
    return w;
  }

  function futtat() {
    if (fut) {
      ujra = true;  // one more run, with the input as it will be then
      return;
    }
    const bajtok = bemenetBajtok();
    if (!bajtok || !gyakorlasElengedheto(bajtok)) return;
    if (!/\S/.test(kodlap.dekodol(bajtok, kodolas))) {
      uresBemenet();
      return;
    }
    fut = true;
    $('futtat').disabled = true;
    $('jelentes-le').disabled = true;
    $('halad').hidden = false;
    $('halad-szoveg').textContent = sz('fut');
    $('itelet').className = 'itelet fut';
    $('itelet').textContent = sz('szamol');
    keszul(true);
    if (!munkas) munkas = ujMunkas();
    // Its engine compiles meanwhile.
    if (!kimenetMunkas) {
      kimenetMunkas = ujMunkas(true);
      kimenetMunkas.postMessage({ elokeszit: true });
    }
    const elemzes = $('magyarazattal').checked ? 'magyarazattal' : $('elemzessel').checked ? 'kimenetben' : 'lapon';
    futo = { kodolas, jelentesNev: jelentesNev(), bajtok, nev: bemenetNev };
    futoKerdes = { azon: ++futasAzon, bajtok, nev: bemenetNev, jelentes: futo.jelentesNev, elemzes, nyelv: T.motorNyelv() };
    futo.kerdes = futoKerdes;
    // The analysis shown on the page alone ('lapon') comes with the
    // transcript; one the report holds, with the verdict.
    munkas.postMessage({ ...futoKerdes, elemzes: elemzes === 'lapon' ? 'nem' : elemzes, atirattal: false });
  }

  // --- the practice mode: its calls go to the same worker ---

  const varakozo = new Map();
  let gyakAzon = 0;
  let gyakorlasKell = false;  // a #gyakorlas= link: start it once the run is done
  function kuld(gyak, args) {
    if (!munkas) munkas = ujMunkas();
    const azon = ++gyakAzon;
    munkas.postMessage({ gyak, azon, args, nyelv: T.motorNyelv() });
    return new Promise((kesz) => varakozo.set(azon, kesz));
  }
  function gyakValasz(u) {
    const f = varakozo.get(u.azon);
    varakozo.delete(u.azon);
    if (f) f(u.valasz);
  }
  // The practice session: its exercise's bytes and its panel's controls
  // (gyakorlas.js). It outlives leaving it and the runs of the same bytes; a
  // run of other bytes ends it, after asking when there is work to lose.
  let gyak = null;
  const azonos = (a, b) => a.length === b.length && a.every((x, i) => x === b[i]);

  // Whether a run of bajtok (null: other bytes than any practice's) may go
  // ahead: yes with no practice or one on the same bytes; else the practice
  // ends, after the student agreed when it holds work.
  function gyakorlasElengedheto(bajtok) {
    if (!gyak || (bajtok && azonos(bajtok, gyak.bajtok))) return true;
    const munka = gyak.v.munka();
    if (munka && !window.confirm(sz('elvesz', { munka }))) return false;
    gyakVege();
    return true;
  }
  function gyakVege() {
    gyak = null;
    $('gyakorlas').hidden = true;
    $('gyakorlas').replaceChildren();
    document.body.classList.remove('gyakorlo');
    gyakGomb();
  }
  function gyakGomb() {
    const vissza = gyak && $('gyakorlas').hidden;
    $('gyakorlas-indit').textContent = vissza ? sz('gyak_folytat', { n: gyak.v.csereszam() }) : sz('gyak_indit');
  }
  function gyakorlas() {
    if (!eredmeny || (eredmeny.kod !== 0 && eredmeny.kod !== 1)) return;
    // The student works it out: the answers the run gave stay out of sight
    // until they leave it or ask for them.
    const bajtok = eredmeny.bajtok;
    document.body.classList.add('gyakorlo');
    if (gyak && azonos(bajtok, gyak.bajtok)) {
      gyak.v.folytat();
    } else {
      gyak = { bajtok };
      gyak.v = self.VesztGyakorlas.indit($('gyakorlas'), eredmeny, bajtok, kuld, {
        kilep() {
          document.body.classList.remove('gyakorlo');
          gyakGomb();
          $('gyakorlas-indit').focus();
        },
        megoldas(mutat) { document.body.classList.toggle('gyakorlo', !mutat); },
      });
    }
    gyakGomb();
  }
  $('gyakorlas-indit').addEventListener('click', gyakorlas);

  // A run the student asked for (the button, Ctrl+Enter): its verdict is
  // brought into view when it comes, as on a phone it stands below the editor.
  let iteletLatszon = false;
  function kertFuttatas() {
    iteletLatszon = true;
    futtat();
  }
  function itelethez() {
    if (!iteletLatszon) return;
    iteletLatszon = false;
    const r = $('itelet').getBoundingClientRect();
    if (r.top < 0 || r.bottom > innerHeight) $('itelet').scrollIntoView({ block: 'center' });
  }

  // The verdict of a run (e without its transcript), or its whole result (a
  // refusal, a failure: e null and baj the reason): the run is over, the next
  // may start.
  function kesz(e, baj) {
    fut = false;
    $('futtat').disabled = false;
    $('halad').hidden = true;
    if (e) Object.assign(e, futo);
    eredmeny = e;
    mutat(e, baj);
    itelethez();
    papirra(e);
    if (!e || e.kod >= 3 || e.atirat !== null) atiratKesz(e);
    $('gyakorlas-indit').disabled = !(e && (e.kod === 0 || e.kod === 1));
    // A run of the practice's own bytes leaves it as it is.
    if (gyak && !(futo && azonos(futo.bajtok, gyak.bajtok))) gyakVege();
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

  // On paper the exercise stands above its answers: the bytes that ran, in
  // their encoding, by their name; a long one only in part (the file has it).
  const PAPIRON = 1 << 20;
  function papirra(e) {
    const b = e ? e.bajtok : new Uint8Array(0);
    // A decomposition's run: it is headed as what it is (felbontas.js puts
    // the exercise decomposed above it).
    const felbontas = !!(e && self.VesztFelbontas && self.VesztFelbontas.futo(e.bajtok));
    $('nyomtatott-cim').dataset.sz = felbontas ? 'en_p_felbontas' : 'feladat';
    $('nyomtatott-cim').textContent = sz($('nyomtatott-cim').dataset.sz);
    $('nyomtatott-nev').textContent = e ? e.nev : '';
    $('nyomtatott-bemenet').textContent = kodlap.dekodol(b.subarray(0, PAPIRON), e ? e.kodolas : 'utf-8') +
      (b.length > PAPIRON ? sz('papiron_reszben') : '');
  }

  const ITELET = {
    0: ['nem'],
    1: ['igen'],
    2: ['hibas', 'itelet_hibas'],
    3: ['hibas', 'itelet_memoria'],
    4: ['hibas', 'itelet_nagy'],
  };

  // What a run's verdict comes with: the refusal's message, the warning, the report.
  function mutat(e, baj) {
    // The verdict in the engine's words; the page's own for what is no verdict.
    const [osztaly, szoveg] = !e ? ['hibas', sz('nem_sikerult', { baj })]
      : [ITELET[e.kod][0], e.kod <= 1 ? e.itelet : sz(ITELET[e.kod][1])];
    $('itelet').className = 'itelet ' + osztaly;
    $('itelet').textContent = szoveg;
    // The worker's memory after the run (it is replaced when this grew large).
    $('itelet').dataset.kupac = e ? e.kupac : '';
    hibak(e);
    figyelmeztetes(e);
    // The verdict holds only for what was read: said beside it too.
    $('itelet-megjegyzes').hidden = !(e && e.kimaradtSorok.length);
    $('jelentes-le').disabled = !(e && e.jelentes.length);
  }

  // The transcript, the analysis and the step viewer: while a run's are being
  // made (keszul(true)), each says so and offers nothing, not the last run's
  // and not a part.
  function keszul(igen) {
    for (const id of ['atirat', 'lepesek']) {
      if (igen) $(id).setAttribute('aria-busy', 'true');
      else $(id).removeAttribute('aria-busy');
    }
    if (!igen) return;
    $('atirat').textContent = '';
    $('atirat-allapot').textContent = sz('kimenet_keszul');
    $('atirat-masol').disabled = $('atirat-le').disabled = true;
    $('elemzes').textContent = '';
    $('elemzes-resz').hidden = true;
    self.VesztMagyarazat.mutat($('elemzes'), $('magyarazat-resz'), $('ellenpelda-nyit'), null);
    $('lepesek').nezo = null;
    $('lepesek').innerHTML = `<p class="halvany">${sz('lepesek_keszulnek')}</p>`;
  }

  // The second part of a run (e: its whole result, after its verdict; null:
  // none, for the reason baj).
  function atiratKesz(e, baj) {
    if (e) {
      Object.assign(e, futo);
      eredmeny = e;
      $('itelet').dataset.kupac = e.kupac;
    }
    keszul(false);
    atirat(e);
    if (baj) $('atirat-allapot').textContent = sz('kimenet_nem', { baj });
    $('elemzes').textContent = e ? kodlap.vegyes(e.elemzesBajtok, e.kodolas) : '';
    $('elemzes-resz').hidden = !(e && e.elemzes);
    // The explanations' panels show the names in the input's encoding too.
    const nevesen = e && Object.assign({}, e, { elemzes: kodlap.vegyes(e.elemzesBajtok, e.kodolas),
                                                 magyarazat: kodlap.vegyes(e.magyarazatBajtok, e.kodolas) });
    self.VesztMagyarazat.mutat($('elemzes'), $('magyarazat-resz'), $('ellenpelda-nyit'), nevesen);
    if (e && (e.kod === 0 || e.kod === 1)) {
      // The viewer shows the names in the input's encoding.
      const nevek = e.nevek.map((b) => new TextEncoder().encode(kodlap.dekodol(b, e.kodolas)));
      const n = new self.VesztLepesek.Nezo($('lepesek'), { ...e, nevek });
      $('lepesek').nezo = n;
    } else {
      $('lepesek').nezo = null;
      $('lepesek').innerHTML = `<p class="halvany">${sz('nincs_lepes')}</p>`;
    }
  }

  // A refusal: the program's own message, and the lines at fault marked.
  function hibak(e) {
    const doboz = $('hibak');
    hibasSorok = e ? e.hibasSorok : [];
    sorszamok();
    doboz.classList.remove('elavult');
    if (!e || !e.uzenet) {
      doboz.hidden = true;
      return;
    }
    const sorok = be.value.split('\n');
    // The names it quotes are the input's bytes: shown in the input's encoding.
    let s = `<pre class="uzenet">${esc(kodlap.vegyes(e.uzenetBajtok, e.kodolas))}</pre>`;
    for (const n of hibasSorok)
      s += `<div class="hibas-sor"><span class="sorszam">${esc(sz('hibas_sor', { n }))}</span> <code>${esc(sorok[n - 1] || '')}</code></div>`;
    doboz.innerHTML = s;
    doboz.hidden = false;
    if (hibasSorok.length) {
      const eleje = sorok.slice(0, hibasSorok[0] - 1).join('\n').length + (hibasSorok[0] > 1 ? 1 : 0);
      be.setSelectionRange(eleje, eleje + (sorok[hibasSorok[0] - 1] || '').length);
      const sormagassag = parseFloat(getComputedStyle(be).lineHeight) || 18;
      be.scrollTop = Math.max(0, (hibasSorok[0] - 3) * sormagassag);
    }
  }

  // Lines that the engine did not read: its warning beside the editor, and
  // the lines marked in the gutter.
  function figyelmeztetes(e) {
    const doboz = $('figyelmeztetes');
    kimaradtSorok = e ? e.kimaradtSorok : [];
    sorszamok();
    doboz.classList.remove('elavult');
    doboz.hidden = !(e && e.figyelmeztetes);
    doboz.innerHTML = '';
    if (doboz.hidden) return;
    let s = `<pre class="uzenet">${esc(e.figyelmeztetes)}</pre>`;
    if (kimaradtSorok.length)
      s += `<p>${sz('kihagyott', { n: kimaradtSorok.length, elso: kimaradtSorok[0] })}</p>`;
    doboz.innerHTML = s;
  }

  // The run's transcript holds its start, atiratMeret bytes being the whole.
  function atirat(e) {
    const a = e && e.atirat ? e.atirat : new Uint8Array(0);
    const meret = e && e.atirat ? e.atiratMeret ?? a.length : 0;
    const resz = a.length > LATHATO_ATIRAT ? a.subarray(0, LATHATO_ATIRAT) : a;
    $('atirat').textContent = kodlap.dekodol(resz, e ? e.kodolas : 'utf-8');
    $('atirat-allapot').textContent = meret > LATHATO_ATIRAT
      ? sz('nagy_kimenet', { mb: (meret / 1048576).toFixed(1) })
      : '';
    $('atirat-masol').disabled = $('atirat-le').disabled = meret === 0;
  }

  // The whole transcript of the run shown: at hand when the page holds it
  // all, else made again by the transcripts' worker (null: a newer run
  // replaced that one meanwhile).
  const egeszVar = new Map();
  function egeszAtirat() {
    const e = eredmeny;
    if (!e || !e.atirat) return Promise.resolve(null);
    if (e.atirat.length === (e.atiratMeret ?? e.atirat.length)) return Promise.resolve(e.atirat);
    if (!kimenetMunkas) kimenetMunkas = ujMunkas(true);
    const { azon, bajtok, nev, jelentes, elemzes, nyelv } = e.kerdes;
    const allapot = $('atirat-allapot').textContent;
    $('atirat-allapot').textContent = sz('kimenet_keszul');
    kimenetMunkas.postMessage({ tipus: 'egesz', azon, bajtok, nev, jelentes, elemzes, nyelv });
    return new Promise((kesz) => egeszVar.set(azon, kesz)).then((a) => {
      if (eredmeny !== e) return null;
      $('atirat-allapot').textContent = allapot;
      return a;
    });
  }

  function jelentesNev() {
    return $('jelentesnev').value.trim() || sz('fajl_jelentes');
  }

  // Offers bytes as a download named nev (the other panels use it too).
  function letolt(bajtok, nev, tipus = 'application/octet-stream') {
    const url = URL.createObjectURL(new Blob([bajtok], { type: tipus }));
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
      allapot.textContent = sz('masolva');
    } catch (_) {
      allapot.textContent = sz('nincs_vagolap');
    }
  }

  // The report downloads under the name its transcript gives; a new name runs again.
  $('jelentes-le').addEventListener('click', () => eredmeny && letolt(eredmeny.jelentes, eredmeny.jelentesNev));
  $('jelentesnev').addEventListener('change', futtat);
  $('atirat-le').addEventListener('click', async () => {
    const a = await egeszAtirat();
    if (a) letolt(a, sz('fajl_kimenet'));
  });
  $('atirat-masol').addEventListener('click', async () => {
    const e = eredmeny, a = await egeszAtirat();
    if (a) masol(kodlap.dekodol(a, e.kodolas), $('atirat-allapot'));
  });
  $('futtat').addEventListener('click', kertFuttatas);
  $('elemzessel').addEventListener('change', futtat);
  $('magyarazattal').addEventListener('change', futtat);

  // --- the exercise link ---

  // The link of the input after elotag ("#be=" or "#gyakorlas="), shown and copied.
  async function hivatkozas(elotag) {
    const bajtok = bemenetBajtok();
    if (!bajtok) return;
    // The step viewer's notation rides on an exercise link.
    const link = location.href.split('#')[0] + elotag + kodol(bajtok) +
                 (elotag === '#be=' ? self.VesztLepesek.hivatkozas_toldalek() : '') + T.toldalek();
    $('link-sav').hidden = false;
    if (link.length > LINK_KORLAT) {
      $('link').value = '';
      $('link').hidden = true;
      $('link-allapot').textContent = sz('tul_hosszu_link', { mb: (link.length / 1e6).toFixed(1) });
      return;
    }
    $('link').hidden = false;
    $('link').value = link;
    $('link').select();
    await masol(link, $('link-allapot'));
    if (location.protocol === 'file:') $('link-allapot').textContent += ' ' + sz('helyi_link');
  }
  $('hivatkozas').addEventListener('click', () => hivatkozas('#be='));
  $('gyakorlas-hivatkozas').addEventListener('click', () => hivatkozas('#gyakorlas='));

  // "#be=" runs the exercise; "#gyakorlas=" (the same base64url bytes) opens
  // it straight in the practice mode.
  function toredekbolBetolt() {
    const gyakorlasra = location.hash.startsWith('#gyakorlas=');
    const bajtok = toredekbol(gyakorlasra ? '#be=' + location.hash.slice('#gyakorlas='.length) : location.hash);
    gyakorlasKell = gyakorlasra && bajtok;
    if (bajtok === null) return false;
    if (bajtok === undefined) {
      $('itelet').className = 'itelet hibas';
      $('itelet').textContent = sz('serult_link');
      return true;
    }
    // Kept practice work stays: the link's exercise neither runs nor opens.
    if (!betolt(bajtok, sz('fajl_bemenet'))) gyakorlasKell = false;
    return true;
  }
  window.addEventListener('hashchange', toredekbolBetolt);

  // --- the keyboard ---

  document.addEventListener('keydown', (ev) => {
    if ((ev.ctrlKey || ev.metaKey) && ev.key === 'Enter') {
      ev.preventDefault();
      kertFuttatas();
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

  // What the other panels' modules (felbontas.js, kovetkezik.js, tanar.js) may use.
  self.VesztOldal = {
    kuld(uzenet) {
      if (!munkas) munkas = ujMunkas();
      munkas.postMessage({ ...uzenet, nyelv: T.motorNyelv() });
    },
    bemenetBajtok,
    bemenetNev: () => bemenetNev,
    // The input's encoding, which names the engine quotes are in.
    kodolas: () => kodolas,
    // Whether the input's name is marked as edited.
    modositott: () => $('fajlnev').classList.contains('elavult'),
    betolt,
    futtat,
    letolt,
    // Whether another input may replace the practice's (asked when it holds work).
    elengedheto: () => gyakorlasElengedheto(null),
  };

  // --- the language: what is shown is drawn anew in it ---

  // The engine words the verdict, the messages, the analysis and the steps:
  // the last run runs again in the new language (a practice on its bytes
  // stays). A run under way finishes in the old one and runs once more.
  // The words the stylesheets show (a column's mark, what an out-of-date
  // message or file name says) are custom properties that CSS `content`
  // reads: no word in the stylesheets, each in the page's language.
  const CSS_SZOVEGEK = { '--sz-bal': 'css_bal', '--sz-jobb': 'css_jobb',
                         '--sz-elavult': 'css_elavult', '--sz-modositva': 'css_modositva' };
  function cssSzovegek() {
    for (const [nev, kulcs] of Object.entries(CSS_SZOVEGEK))
      document.documentElement.style.setProperty(nev, JSON.stringify(sz(kulcs)));
  }
  cssSzovegek();
  // A name the page gave (the report's, a link's input) is renamed into the
  // new language; one the student typed or a file's own stays.
  function alapnevek() {
    const masik = (kulcs, nev) => ['hu', 'en'].some((ny) => nev === T.kitolt(kulcs, {}, ny));
    if (masik('fajl_jelentes', $('jelentesnev').value.trim())) $('jelentesnev').value = sz('fajl_jelentes');
    if (masik('fajl_bemenet', bemenetNev)) {
      const regi = bemenetNev;
      bemenetNev = sz('fajl_bemenet');
      if ($('fajlnev').textContent === regi) $('fajlnev').textContent = $('fajlnev').title = bemenetNev;
    }
  }
  alapnevek();
  T.figyel(() => {
    cssSzovegek();
    alapnevek();
    gyakGomb();
    if (fut) ujra = true;
    else if (eredmeny || !$('hibak').hidden) futtat();
  });

  // --- start: a link's exercise, or the bundled example ---
  gyakGomb();
  if (!toredekbolBetolt()) {
    // The bundled example in the page's language: the same exercise, its names in English.
    const angol = T.nyelv() === 'en';
    betolt(new TextEncoder().encode(angol ? self.VESZT_PELDA_EN : self.VESZT_PELDA), angol ? 'student.txt' : 'hallgato.txt');
  }
})();
