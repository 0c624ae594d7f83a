// What the web tests share: where the build is, and a browser for the page.
import path from 'node:path';
import fs from 'node:fs';
import os from 'node:os';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const gyoker = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
// The emscripten build folder; VESZT_WEB_EPITES names another.
export const epites = path.resolve(process.env.VESZT_WEB_EPITES || path.join(gyoker, 'build-web'));
export const lap = path.join(epites, 'web');
export const lapUrl = pathToFileURL(path.join(lap, 'index.html')).href;

// Headless chromium: Debian's, or the one CHROMIUM names.
export async function bongeszo() {
  const { default: puppeteer } = await import('puppeteer-core');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu'],
  });
}

// A new page that records what a user should never meet: errors on the console,
// uncaught exceptions, and any request that leaves the page's own files.
export async function ujLap(b, meret = { width: 1400, height: 1000 }) {
  const p = await b.newPage();
  await p.setViewport(meret);
  const gondok = [];
  p.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warn') gondok.push(`console ${m.type()}: ${m.text()}`); });
  p.on('pageerror', (e) => gondok.push(`page error: ${e.message}`));
  p.on('request', (r) => { if (!/^(file|blob|data):/.test(r.url())) gondok.push(`request: ${r.url()}`); });
  const letoltesek = fs.mkdtempSync(path.join(os.tmpdir(), 'veszt-letoltes-'));
  const cdp = await p.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: letoltesek });
  return { p, gondok, letoltesek };
}

// Clicks the element and returns the bytes of the file it downloads.
export async function letolt(l, szelektor, nev) {
  const cel = path.join(l.letoltesek, nev);
  fs.rmSync(cel, { force: true });
  await l.p.click(szelektor);
  for (let i = 0; i < 200; ++i) {
    if (fs.existsSync(cel) && !fs.existsSync(cel + '.crdownload')) return fs.readFileSync(cel);
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`no download named ${nev}`);
}

// Waits until the run ends, its transcript and step viewer drawn too (the
// verdict comes before them), and returns the verdict's text.
export async function itelet(p, idokorlat = 60000) {
  await p.waitForFunction(() => {
    const i = document.getElementById('itelet');
    return i && !i.classList.contains('fut') && i.textContent !== 'Még nem futott.' &&
      !document.getElementById('atirat').hasAttribute('aria-busy');
  }, { timeout: idokorlat });
  return p.$eval('#itelet', (e) => e.textContent);
}

// The page served by a plain static web server on a free port of this
// machine, as a teacher publishes it: { cim, close() }, cim the folder's address.
export async function szerver() {
  const http = await import('node:http');
  const tipus = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css' };
  const sz = http.createServer((kerdes, valasz) => {
    const nev = path.normalize(decodeURIComponent(new URL(kerdes.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const fajl = path.join(lap, nev === '/' ? 'index.html' : nev);
    if (!fajl.startsWith(lap) || !fs.existsSync(fajl)) { valasz.writeHead(404).end(); return; }
    valasz.writeHead(200, { 'content-type': tipus[path.extname(fajl)] || 'application/octet-stream' });
    valasz.end(fs.readFileSync(fajl));
  });
  await new Promise((r) => sz.listen(0, '127.0.0.1', r));
  return { cim: `http://127.0.0.1:${sz.address().port}/`, close: () => sz.close() };
}

// The practice panel's message, and a cell rewritten as a student does:
// clicked, typed over, Enter; the message it brings.
export const gyakUzenet = (p) => p.$eval('.gyak-uzenet', (e) => e.textContent);
export const gyakCella = (sor, oszlop) => `td.gyak-cella[data-sor="${sor}"][data-oszlop="${oszlop}"]`;
export async function cellat(p, sor, oszlop, jel) {
  const elozo = await gyakUzenet(p);
  await p.click(gyakCella(sor, oszlop));
  await p.waitForSelector('input.gyak-szerkeszto');
  await p.keyboard.down('Control');
  await p.keyboard.press('KeyA');
  await p.keyboard.up('Control');
  await p.keyboard.type(jel);
  await p.keyboard.press('Enter');
  await p.waitForFunction((s) => document.querySelector('.gyak-uzenet').textContent !== s, {}, elozo);
  return gyakUzenet(p);
}
