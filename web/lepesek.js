// The step viewer: the tableau of one step as an HTML table, the cells that
// step changed marked with what they held before, and the dependency applied.
// It keeps one tableau and moves it between steps with the engine's list of
// changes (forward: apply, backward: undo), and it puts into the document only
// the rows and columns that are on screen, so a tableau of thousands of rows
// costs no more than a small one.
(function (gyoker) {
  'use strict';

  const SOR = 26;      // px: the height of a table row
  const OSZLOP = 72;   // px: the width of an attribute column
  const CIMKE = 64;    // px: the width of the label column
  const TARTALEK = 4;  // rows and columns drawn beyond the visible ones

  const dekoder = new TextDecoder();
  const html = (s) => s.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

  // The tableau at any step. lepes -1 is the initial tableau; step k's changes
  // are valtozasok[lepesvegek[k-1] .. lepesvegek[k]), four numbers each: row,
  // column, old symbol, new symbol.
  class Allapot {
    constructor(e) {
      this.e = e;
      this.x = e.xmax;
      this.t = e.kezdo.slice();
      this.lepes = -1;
    }
    get lepesszam() { return this.e.lepesvegek.length; }
    eleje(k) { return k === 0 ? 0 : this.e.lepesvegek[k - 1]; }
    ugrik(cel) {
      const v = this.e.valtozasok, x = this.x, t = this.t;
      while (this.lepes < cel) {
        const k = ++this.lepes;
        for (let i = this.eleje(k); i < this.e.lepesvegek[k]; ++i) t[v[4 * i + 1] * x + v[4 * i]] = v[4 * i + 3];
      }
      while (this.lepes > cel) {
        const k = this.lepes--;
        for (let i = this.e.lepesvegek[k] - 1; i >= this.eleje(k); --i) t[v[4 * i + 1] * x + v[4 * i]] = v[4 * i + 2];
      }
    }
    cella(r, c) { return this.t[c * this.x + r]; }
    // The cells this step changed, each with what it held before the step (a
    // cell can change twice in one step, when two groups meet in its column).
    valtozott() {
      const m = new Map(), v = this.e.valtozasok;
      if (this.lepes < 0) return m;
      for (let i = this.eleje(this.lepes); i < this.e.lepesvegek[this.lepes]; ++i) {
        const kulcs = v[4 * i + 1] * this.x + v[4 * i];
        if (!m.has(kulcs)) m.set(kulcs, v[4 * i + 2]);
      }
      return m;
    }
  }

  // "A,B->C", by names, and "1; 2;  => 3; ", by columns as the console lists it.
  function fuggoseg_szoveg(nevek, d) {
    const n = (cs) => cs.map((c) => nevek[c]).join(',');
    const sz = (cs) => cs.map((c) => c + '; ').join('');
    return { nevekkel: n(d.bal) + '->' + n(d.jobb), oszlopokkal: sz(d.bal) + ' => ' + sz(d.jobb) };
  }

  class Nezo {
    // hely: the element to fill; e: the engine's result of a run that reached a verdict.
    constructor(hely, e) {
      this.a = new Allapot(e);
      this.e = e;
      this.nevek = e.nevek.map((b) => dekoder.decode(b));
      hely.innerHTML = `
        <div class="lepes-vezerlok" role="group" aria-label="Lépések">
          <button type="button" data-ugras="elso" title="Első (Home)">«</button>
          <button type="button" data-ugras="elozo" title="Előző (←)">◀</button>
          <input type="range" class="lepes-csuszka" min="0" step="1" aria-label="Lépés">
          <button type="button" data-ugras="kovetkezo" title="Következő (→)">▶</button>
          <button type="button" data-ugras="utolso" title="Utolsó (End)">»</button>
        </div>
        <div class="lepes-adatok" aria-live="polite"></div>
        <div class="tabla-doboz" tabindex="0" aria-label="A lépés táblázata">
          <div class="tabla-ter"><table class="tabla"><thead></thead><tbody></tbody></table></div>
        </div>`;
      this.csuszka = hely.querySelector('.lepes-csuszka');
      this.adatok = hely.querySelector('.lepes-adatok');
      this.doboz = hely.querySelector('.tabla-doboz');
      this.ter = hely.querySelector('.tabla-ter');
      this.thead = hely.querySelector('thead');
      this.tbody = hely.querySelector('tbody');
      this.csuszka.max = String(this.a.lepesszam);
      const sorok = e.xmax - 1, oszlopok = e.ymax - 1;
      this.ter.style.width = CIMKE + oszlopok * OSZLOP + 'px';
      this.ter.style.height = (sorok + 1) * SOR + 'px';
      hely.querySelector('.lepes-vezerlok').addEventListener('click', (ev) => {
        const u = ev.target.closest('[data-ugras]');
        if (u) this.ugras(u.dataset.ugras);
      });
      this.csuszka.addEventListener('input', () => this.mutat(Number(this.csuszka.value) - 1));
      let kert = false;
      this.doboz.addEventListener('scroll', () => {
        if (kert) return;
        kert = true;
        requestAnimationFrame(() => { kert = false; this.rajzol(); });
      });
      this.mutat(-1);
    }

    ugras(mi) {
      const cel = { elso: -1, elozo: this.a.lepes - 1, kovetkezo: this.a.lepes + 1, utolso: this.a.lepesszam - 1 }[mi];
      if (cel !== undefined) this.mutat(Math.max(-1, Math.min(this.a.lepesszam - 1, cel)));
    }

    mutat(lepes) {
      this.a.ugrik(lepes);
      this.csuszka.value = String(lepes + 1);
      this.valtozott = this.a.valtozott();
      this.vegso = this.e.kod === 1 && lepes === this.a.lepesszam - 1 ? this.e.nullasor : 0;
      this.adatok_irasa();
      if (this.vegso) {
        const y = (this.vegso - 1) * SOR;
        if (y < this.doboz.scrollTop || y > this.doboz.scrollTop + this.doboz.clientHeight - 2 * SOR)
          this.doboz.scrollTop = Math.max(0, y - SOR);
      }
      this.rajzol();
    }

    adatok_irasa() {
      const k = this.a.lepes, n = this.a.lepesszam, fd = this.e.fuggosegek;
      let s;
      if (k < 0) {
        s = `<b>Kezdeti táblázat</b> <span class="halvany">(${n} lépés következik)</span>`;
      } else {
        const d = fuggoseg_szoveg(this.nevek, fd[k % fd.length]);
        s = `<b>${k}. lépés</b> / ${n - 1} · ${Math.floor(k / fd.length) + 1}. menet · ` +
            `függőség: <code class="fuggoseg-nevek">${html(d.nevekkel)}</code> ` +
            `<span class="halvany">oszlopokkal:</span> <code class="fuggoseg-oszlopok">${html(d.oszlopokkal)}</code> · ` +
            `<span class="valtozas-szam">${this.valtozott.size} cella változott</span>`;
      }
      if (this.vegso) s += `<div class="nulla-megjegyzes">A(z) ${this.vegso}. sor csupa 0 lett: a felbontás veszteségmentes.</div>`;
      this.adatok.innerHTML = s;
    }

    // Draws the rows and columns in view, with empty room standing in for the rest.
    rajzol() {
      const sorok = this.e.xmax - 1, oszlopok = this.e.ymax - 1;
      const top = this.doboz.scrollTop, bal = this.doboz.scrollLeft;
      const r0 = Math.max(1, Math.floor(top / SOR) - TARTALEK + 1);
      const r1 = Math.min(sorok, Math.ceil((top + this.doboz.clientHeight) / SOR) + TARTALEK);
      const c0 = Math.max(1, Math.floor((bal - CIMKE) / OSZLOP) - TARTALEK + 1);
      const c1 = Math.min(oszlopok, Math.ceil((bal + this.doboz.clientWidth) / OSZLOP) + TARTALEK);
      const ures = (n) => (n > 0 ? `<td class="ures" style="width:${n * OSZLOP}px"></td>` : '');
      const uresFej = (n) => (n > 0 ? `<th class="ures" style="width:${n * OSZLOP}px"></th>` : '');

      let fej = `<tr style="height:${SOR}px"><th class="cimke" style="width:${CIMKE}px">*</th>${uresFej(c0 - 1)}`;
      for (let c = c0; c <= c1; ++c) fej += `<th style="width:${OSZLOP}px" title="${html(this.nevek[c])} (${c}. oszlop)">${html(this.nevek[c])}</th>`;
      this.thead.innerHTML = fej + uresFej(oszlopok - c1) + '</tr>';

      let t = r0 > 1 ? `<tr style="height:${(r0 - 1) * SOR}px"><td colspan="3"></td></tr>` : '';
      for (let r = r0; r <= r1; ++r) {
        t += `<tr style="height:${SOR}px" data-sor="${r}"${r === this.vegso ? ' class="nullas"' : ''}>` +
             `<th class="cimke">r<sub>${r}</sub></th>${ures(c0 - 1)}`;
        for (let c = c0; c <= c1; ++c) {
          const s = this.a.cella(r, c), regi = this.valtozott.get(c * this.e.xmax + r);
          t += regi === undefined
            ? `<td>${s}</td>`
            : `<td class="valtozott" title="előtte: ${regi}"><del>${regi}</del> ${s}</td>`;
        }
        t += ures(oszlopok - c1) + '</tr>';
      }
      if (r1 < sorok) t += `<tr style="height:${(sorok - r1) * SOR}px"><td colspan="3"></td></tr>`;
      this.tbody.innerHTML = t;
    }
  }

  const api = { Allapot, Nezo, fuggoseg_szoveg };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else gyoker.VesztLepesek = api;
})(typeof self !== 'undefined' ? self : globalThis);
