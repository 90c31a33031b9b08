// The web edition against a bare page of the same shape, in headless
// Chromium, each page loaded `runs` times in a fresh browser context:
// compressed transfer size (the server gzips as web hosts do) and the time
// from navigation to the first answer shown. The answer is asked as soon as
// the document is parsed (the page waits for its core by itself) and counts
// as shown when the frame that paints it is presented (element timing), the
// moment the floor's first paint is taken at too. Medians, with min–max.
//   node bench/web/bench.mjs WEB_DIR FLOOR_DIR [runs]
import http from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';

const require = createRequire(path.resolve('tests/web/package.json'));
const { chromium } = require('playwright-core');

const [webDir, floorDir, runsArg] = process.argv.slice(2);
const runs = Number(runsArg || 10);
const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png' };

function serve(dir) {
  const server = http.createServer((req, res) => {
    let file = path.join(dir, new URL(req.url, 'http://x').pathname);
    try {
      if (statSync(file).isDirectory()) file = path.join(file, 'index.html');
      const body = readFileSync(file);
      const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        ...(gzip ? { 'Content-Encoding': 'gzip' } : {}), 'Cache-Control': 'no-store' });
      res.end(gzip ? zlib.gzipSync(body, { level: 6 }) : body);
    } catch { res.writeHead(404).end(); }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, origin: `http://127.0.0.1:${server.address().port}` })));
}

// Asks as soon as the document is parsed; notes when the answer is shown:
// its elements are marked for element timing before the frame that paints
// them, and the first such paint's presentation time is the answer's.
const probe = () => {
  new PerformanceObserver((list) => {
    const entry = list.getEntries().find((e) => e.identifier === 'answer');
    if (entry && window.__answerShown === undefined) window.__answerShown = entry.renderTime;
  }).observe({ type: 'element', buffered: true });
  document.addEventListener('DOMContentLoaded', () => {
    const form = document.querySelector('form[data-page="ageNow"]') || document.querySelector('form');
    const region = form.querySelector('.result');
    new MutationObserver((_, observer) => {
      if (region.dataset.kind) {
        observer.disconnect();
        for (const element of [region, ...region.querySelectorAll('*')]) element.setAttribute('elementtiming', 'answer');
      }
    }).observe(region, { attributes: true, childList: true });
    document.getElementById('birth-text').value = '昭和55年5月3日';
    form.requestSubmit();
  });
};

async function measure(browser, origin) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(probe);
  await page.goto(`${origin}/?today=2012-11-17`);
  await page.waitForFunction(() => window.__answerShown !== undefined);
  const result = await page.evaluate(() => {
    const entries = [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')];
    const bytes = {};
    for (const e of entries) {
      const name = new URL(e.name).pathname.split('/').pop() || 'index.html';
      bytes[name] = (bytes[name] || 0) + e.encodedBodySize;
    }
    const paint = performance.getEntriesByName('first-paint')[0]?.startTime;
    return { answer: window.__answerShown, paint, bytes };
  });
  await context.close();
  return result;
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); const n = s.length; return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2; };
const span = (xs) => `${Math.min(...xs).toFixed(1)}–${Math.max(...xs).toFixed(1)}`;

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
});
const web = await serve(webDir);
const floor = await serve(floorDir);
const results = { web: [], floor: [] };
// Interleaved, so that the machine's load falls on both alike.
await measure(browser, web.origin); await measure(browser, floor.origin); // warm-up, not counted
for (let i = 0; i < runs; i++) {
  results.web.push(await measure(browser, web.origin));
  results.floor.push(await measure(browser, floor.origin));
}
await browser.close();
web.server.close();
floor.server.close();

const files = ['index.html', 'app.js', 'style.css', 'nenrix.js', 'nenrix.wasm'];
console.log('compressed transfer (gzip), median of', runs, 'loads:');
let total = 0;
for (const f of files) {
  const b = median(results.web.map((r) => r.bytes[f] || 0));
  total += b;
  console.log(`  ${f.padEnd(12)} ${(b / 1024).toFixed(1)} KB`);
}
const others = median(results.web.map((r) => Object.entries(r.bytes).filter(([k]) => !files.includes(k)).reduce((a, [, v]) => a + v, 0)));
console.log(`  page, script, styles, .wasm: ${(total / 1024).toFixed(1)} KB (target ≤ 150 KB, stretch 100 KB)`);
console.log(`  other files of the first load (icon, manifest): ${(others / 1024).toFixed(1)} KB`);
const floorBytes = median(results.floor.map((r) => Object.values(r.bytes).reduce((a, b) => a + b, 0)));
console.log(`  floor page: ${(floorBytes / 1024).toFixed(1)} KB`);
const a = results.web.map((r) => r.answer);
const fa = results.floor.map((r) => r.answer);
const fp = results.floor.map((r) => r.paint);
console.log(`navigation to first answer shown, median of ${runs} (min–max), ms:`);
console.log(`  Nenrix web   ${median(a).toFixed(1)} (${span(a)})`);
console.log(`  floor answer ${median(fa).toFixed(1)} (${span(fa)})`);
console.log(`  floor first paint ${median(fp).toFixed(1)} (${span(fp)})`);
console.log(`  ratio to the floor's first paint: ${(median(a) / median(fp)).toFixed(2)}× (target ≤ 1.5×)`);
