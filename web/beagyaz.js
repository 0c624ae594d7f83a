// Build step: writes a script that sets global strings from files, so that a
// page opened from file:// has them without fetching anything.
// Usage: node beagyaz.js OUT NAME=file[+file...] ...
'use strict';
const fs = require('fs');

const [kimenet, ...parok] = process.argv.slice(2);
let szoveg = '// Made by web/beagyaz.js at build time; do not edit.\n';
for (const par of parok) {
  const [nev, fajlok] = par.split(/=(.*)/s);
  const tartalom = fajlok.split('+').map((f) => fs.readFileSync(f, 'utf8')).join('\n;\n');
  szoveg += `self.${nev} = ${JSON.stringify(tartalom)};\n`;
}
fs.writeFileSync(kimenet, szoveg);
