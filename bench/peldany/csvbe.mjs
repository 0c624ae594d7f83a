// Writes a JSON array of records (a vega-datasets file) as CSV: the header
// the keys of all records in order of first appearance, a missing key or
// null an empty field, every field quoted as RFC 4180 asks when it must be.
// Usage: node csvbe.mjs in.json out.csv
import { readFileSync, writeFileSync } from 'node:fs';

const [be, ki] = process.argv.slice(2);
const rekordok = JSON.parse(readFileSync(be, 'utf8'));
const nevek = [];
const volt = new Set();
for (const r of rekordok)
  for (const k of Object.keys(r))
    if (!volt.has(k)) {
      volt.add(k);
      nevek.push(k);
    }
const mezo = (v) => {
  const s = v === null || v === undefined ? '' : String(v);
  return /[",;\t\n\r]|^\s|\s$/.test(s) ? '"' + s.replaceAll('"', '""') + '"' : s;
};
const sorok = [nevek.map(mezo).join(',')];
for (const r of rekordok) sorok.push(nevek.map((n) => mezo(r[n])).join(','));
writeFileSync(ki, sorok.join('\n') + '\n');
