// The encodings of an input opened on the page. A file that is not valid UTF-8
// is taken as Windows-1250 (what Hungarian Windows editors write), ISO-8859-2
// on request; its text is encoded back to the same bytes when it runs, so the
// engine reads the file's own bytes wherever the student did not edit them. A
// UTF-8 byte order mark at the start is not shown, and comes back on encoding.
(function (gyoker) {
  'use strict';

  // Bytes 0x80 to 0xFF of each single-byte encoding, as the WHATWG Encoding
  // Standard maps them (every byte has a character, so every byte comes back).
  const FELSO = {
    'windows-1250':
      '\u20AC\u0081\u201A\u0083\u201E\u2026\u2020\u2021\u0088\u2030\u0160\u2039\u015A\u0164\u017D\u0179' +  // 80
      '\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u0098\u2122\u0161\u203A\u015B\u0165\u017E\u017A' +  // 90
      '\u00A0\u02C7\u02D8\u0141\u00A4\u0104\u00A6\u00A7\u00A8\u00A9\u015E\u00AB\u00AC\u00AD\u00AE\u017B' +  // A0
      '\u00B0\u00B1\u02DB\u0142\u00B4\u00B5\u00B6\u00B7\u00B8\u0105\u015F\u00BB\u013D\u02DD\u013E\u017C' +  // B0
      '\u0154\u00C1\u00C2\u0102\u00C4\u0139\u0106\u00C7\u010C\u00C9\u0118\u00CB\u011A\u00CD\u00CE\u010E' +  // C0
      '\u0110\u0143\u0147\u00D3\u00D4\u0150\u00D6\u00D7\u0158\u016E\u00DA\u0170\u00DC\u00DD\u0162\u00DF' +  // D0
      '\u0155\u00E1\u00E2\u0103\u00E4\u013A\u0107\u00E7\u010D\u00E9\u0119\u00EB\u011B\u00ED\u00EE\u010F' +  // E0
      '\u0111\u0144\u0148\u00F3\u00F4\u0151\u00F6\u00F7\u0159\u016F\u00FA\u0171\u00FC\u00FD\u0163\u02D9',  // F0
    'iso-8859-2':
      '\u0080\u0081\u0082\u0083\u0084\u0085\u0086\u0087\u0088\u0089\u008A\u008B\u008C\u008D\u008E\u008F' +  // 80
      '\u0090\u0091\u0092\u0093\u0094\u0095\u0096\u0097\u0098\u0099\u009A\u009B\u009C\u009D\u009E\u009F' +  // 90
      '\u00A0\u0104\u02D8\u0141\u00A4\u013D\u015A\u00A7\u00A8\u0160\u015E\u0164\u0179\u00AD\u017D\u017B' +  // A0
      '\u00B0\u0105\u02DB\u0142\u00B4\u013E\u015B\u02C7\u00B8\u0161\u015F\u0165\u017A\u02DD\u017E\u017C' +  // B0
      '\u0154\u00C1\u00C2\u0102\u00C4\u0139\u0106\u00C7\u010C\u00C9\u0118\u00CB\u011A\u00CD\u00CE\u010E' +  // C0
      '\u0110\u0143\u0147\u00D3\u00D4\u0150\u00D6\u00D7\u0158\u016E\u00DA\u0170\u00DC\u00DD\u0162\u00DF' +  // D0
      '\u0155\u00E1\u00E2\u0103\u00E4\u013A\u0107\u00E7\u010D\u00E9\u0119\u00EB\u011B\u00ED\u00EE\u010F' +  // E0
      '\u0111\u0144\u0148\u00F3\u00F4\u0151\u00F6\u00F7\u0159\u016F\u00FA\u0171\u00FC\u00FD\u0163\u02D9',  // F0
  };
  const NEVEK = { 'utf-8': 'UTF-8', 'windows-1250': 'Windows-1250', 'iso-8859-2': 'ISO-8859-2' };
  const BOM = Uint8Array.of(0xef, 0xbb, 0xbf);

  // Each single-byte encoding's characters back to their bytes.
  const VISSZA = {};
  for (const [kod, t] of Object.entries(FELSO)) {
    const m = new Map();
    for (let i = 0; i < 128; ++i) m.set(t.charCodeAt(i), 0x80 + i);
    VISSZA[kod] = m;
  }

  const vanBom = (b) => b.length >= 3 && b[0] === 0xef && b[1] === 0xbb && b[2] === 0xbf;

  // The encoding to show bytes in: UTF-8 when they are valid UTF-8, Windows-1250 otherwise.
  function felismer(bajtok) {
    try {
      new TextDecoder('utf-8', { fatal: true }).decode(bajtok);
      return 'utf-8';
    } catch (_) {
      return 'windows-1250';
    }
  }

  // The text of bytes in encoding kod, without a leading byte order mark.
  function dekodol(bajtok, kod) {
    if (vanBom(bajtok)) bajtok = bajtok.subarray(3);
    if (kod === 'utf-8') return new TextDecoder('utf-8', { ignoreBOM: true }).decode(bajtok);
    const t = FELSO[kod], d = [];
    for (let i = 0; i < bajtok.length; i += 8192) {
      const egysegek = new Uint16Array(Math.min(8192, bajtok.length - i));
      for (let j = 0; j < egysegek.length; ++j) {
        const b = bajtok[i + j];
        egysegek[j] = b < 0x80 ? b : t.charCodeAt(b - 0x80);
      }
      d.push(String.fromCharCode.apply(null, egysegek));
    }
    return d.join('');
  }

  // The text of an engine's answer on the page: its own words are UTF-8 (the
  // page's language has accents), the names it quotes the input's bytes in
  // kod. A run of bytes that is a UTF-8 character is read as one: in
  // Windows-1250 and ISO-8859-2 such a pair starts with Ă, Ĺ or the like,
  // which no Hungarian name holds.
  function vegyes(bajtok, kod) {
    if (kod === 'utf-8') return dekodol(bajtok, kod);
    const utf8 = new TextDecoder('utf-8', { fatal: true });
    let s = '', eleje = 0;
    for (let i = 0; i < bajtok.length;) {
      const b = bajtok[i];
      const n = b >= 0xc2 && b <= 0xdf ? 2 : b >= 0xe0 && b <= 0xef ? 3 : b >= 0xf0 && b <= 0xf4 ? 4 : 0;
      let jel = null;
      if (n && i + n <= bajtok.length) {
        try {
          jel = utf8.decode(bajtok.subarray(i, i + n));
        } catch (_) {
          jel = null;
        }
      }
      if (jel === null) {
        ++i;
        continue;
      }
      s += dekodol(bajtok.subarray(eleje, i), kod) + jel;
      i += n;
      eleje = i;
    }
    return s + dekodol(bajtok.subarray(eleje), kod);
  }

  // The bytes of szoveg in encoding kod, after a byte order mark when bom is
  // set: { bajtok }, or { hiba: { sor, karakter } } for the first character
  // the encoding cannot hold (sor counts from 1).
  function kodol(szoveg, kod, bom) {
    const elo = bom ? BOM : new Uint8Array(0);
    if (kod === 'utf-8') {
      const b = new TextEncoder().encode(szoveg);
      const v = new Uint8Array(elo.length + b.length);
      v.set(elo);
      v.set(b, elo.length);
      return { bajtok: v };
    }
    const m = VISSZA[kod], v = new Uint8Array(elo.length + szoveg.length);
    v.set(elo);
    for (let i = 0; i < szoveg.length; ++i) {
      const c = szoveg.charCodeAt(i);
      const b = c < 0x80 ? c : m.get(c);
      if (b === undefined) {
        const sor = szoveg.slice(0, i).split('\n').length;
        const karakter = String.fromCodePoint(szoveg.codePointAt(i));
        return { hiba: { sor, karakter } };
      }
      v[elo.length + i] = b;
    }
    return { bajtok: v };
  }

  const api = { felismer, dekodol, vegyes, kodol, vanBom, NEVEK };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else gyoker.VesztKodlap = api;
})(typeof self !== 'undefined' ? self : globalThis);
