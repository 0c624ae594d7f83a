// The README's picture of the page (doc/oldal.png): the English page after a
// run of a lossy example, the step viewer on the first step that changes the
// tableau. Needs the web build and web/node_modules (web/test.sh makes both).
// Usage: node tools/oldalkep.mjs [out.png]
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';

const gyoker = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(path.join(gyoker, 'web', 'package.json'));
const puppeteer = require('puppeteer-core');
const ki = path.resolve(process.argv[2] || path.join(gyoker, 'doc', 'oldal.png'));
const lap = pathToFileURL(path.join(gyoker, 'build-web', 'web', 'index.html')).href;
const be = Buffer.from('A,B,C\nC,D\nA,D,E\n\nA->B\nB->D\nD->E\n');

const b = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
                                   args: ['--no-sandbox', '--disable-gpu'] });
const p = await b.newPage();
await p.setViewport({ width: 1280, height: 1350 });
await p.goto(`${lap}#be=${be.toString('base64url')}&nyelv=en`);
await p.waitForFunction(() => {
  const i = document.getElementById('itelet');
  return i && !i.classList.contains('fut') && !document.getElementById('atirat').hasAttribute('aria-busy') &&
    document.querySelector('.tabla');
}, { timeout: 60000 });
await p.click('h1');
await p.keyboard.press('Home');
await p.keyboard.press('ArrowRight');
await p.waitForSelector('.tabla thead th.bal');
// The legend folded: the tableau and its explanations in the picture instead.
await p.evaluate(() => { for (const d of document.querySelectorAll('.jelmagyarazat')) d.open = false; });
await p.screenshot({ path: ki, fullPage: false });
await b.close();
console.log(ki);
