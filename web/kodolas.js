// The exercise link: the input's bytes in the URL fragment as "#be=" and
// base64url (RFC 4648, section 5), padding optional. Teachers hand these links
// out, so the form never changes.
(function (gyoker) {
  'use strict';

  const ABC = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
  const ERTEK = new Map([...ABC].map((c, i) => [c, i]));

  // Without padding: the fragment stays short and needs no escaping.
  function kodol(bajtok) {
    let s = '';
    for (let i = 0; i < bajtok.length; i += 3) {
      const n = (bajtok[i] << 16) | ((bajtok[i + 1] || 0) << 8) | (bajtok[i + 2] || 0);
      const jel = Math.min(4, Math.ceil(((bajtok.length - i) * 8) / 6));
      for (let j = 0; j < jel; ++j) s += ABC[(n >> (18 - 6 * j)) & 63];
    }
    return s;
  }

  // The bytes of a base64url text, or null when it is not one.
  function dekodol(s) {
    s = s.replace(/=+$/, '');
    if (s.length % 4 === 1) return null;
    const v = new Uint8Array(Math.floor((s.length * 6) / 8));
    let puffer = 0, bitek = 0, k = 0;
    for (const c of s) {
      const e = ERTEK.get(c);
      if (e === undefined) return null;
      puffer = (puffer << 6) | e;
      bitek += 6;
      if (bitek >= 8) {
        bitek -= 8;
        v[k++] = (puffer >> bitek) & 0xff;
        puffer &= (1 << bitek) - 1;
      }
    }
    return v;
  }

  // The input carried by a URL fragment: its bytes, null when the fragment carries
  // none, or undefined when it tries to and is broken. Settings may follow the
  // input as "&name=value" (base64url has no "&"): "#be=...&jeloles=tankonyv".
  function toredekbol(toredek) {
    if (!toredek.startsWith('#be=')) return null;
    let s = toredek.slice(4).split('&')[0];
    try {
      s = decodeURIComponent(s);  // a mail program may have escaped the padding
    } catch (_) {
      return undefined;
    }
    return dekodol(s) || undefined;
  }

  const api = { kodol, dekodol, toredekbol };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else gyoker.VesztKodolas = api;
})(typeof self !== 'undefined' ? self : globalThis);
