// The web edition against a bare page of the same shape (the floor), in
// headless Chromium, interleaved round by round so that the machine's load
// falls on both alike. Each round, for each page in a fresh browser context:
//   first answer   the birth date typed and the question asked as soon as the
//                  document is parsed; the answer counts as shown when the
//                  frame that paints it is presented (element timing)
//   first paint    the browser's first paint of the same load
//   click answer   once the page is ready (and its service worker active), a
//                  real click on the question's button to the answer's frame
//   second visit   the page opened again in that context (the web edition is
//                  then served by its service worker): first answer
//   slow 4G        the first answer of a fresh context under Chromium's
//                  "Slow 4G" profile (every SLOW_EVERY-th round)
// Figures are medians; ratios are paired (each round's web / floor), with the
// interquartile range and min–max of those ratios. Nothing polls on the
// page's thread: observers note the presentation times and report once
// through a binding. Both servers gzip, as web hosts do. BENCH_ISOLATED=1 also
// sends COOP/COEP, which gives fine-grained timings (paint and element times
// are otherwise coarsened to 4 ms) but puts the page in a cross-origin
// isolated process, where Chromium looks up a font for each Japanese
// character again (86 look-ups in one load of the page): not how users meet it.
//   node bench/web/bench.mjs FLOOR_DIR WEB_DIR [WEB_DIR...] [--rounds N] [--trace FILE]
// Several web editions (builds to compare) are measured in the same run, each
// paired with the floor's measurement of the same round.
import http from 'node:http';
import { readFileSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';

const require = createRequire(path.resolve('tests/web/package.json'));
const { chromium } = require('playwright-core');

const args = process.argv.slice(2);
const option = (name) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : null;
};
const traceFile = option('--trace');
const rounds = Number(option('--rounds') || 20);
const [floorDir, ...webDirs] = args;
const SLOW_EVERY = 4;
const isolated = process.env.BENCH_ISOLATED === '1';
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png',
};

function serve(dir) {
  const server = http.createServer((req, res) => {
    let file = path.join(dir, new URL(req.url, 'http://x').pathname);
    try {
      if (statSync(file).isDirectory()) file = path.join(file, 'index.html');
      const body = readFileSync(file);
      const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        ...(gzip ? { 'Content-Encoding': 'gzip' } : {}),
        'Cache-Control': 'no-store',
        ...(isolated ? { 'Cross-Origin-Opener-Policy': 'same-origin',
          'Cross-Origin-Embedder-Policy': 'require-corp' } : {}),
      });
      res.end(gzip ? zlib.gzipSync(body, { level: 6 }) : body);
    } catch { res.writeHead(404).end(); }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1',
    () => resolve({ server, origin: `http://127.0.0.1:${server.address().port}` })));
}

// In the page, before its own scripts: marks the answer's elements for
// element timing when the answer is written, asks at DOMContentLoaded (unless
// told to wait for a click) and reports the presentation times once.
const probe = () => {
  const phase = sessionStorage.getItem('bench-phase') || 'load';
  const report = (data) => window.__benchReport(JSON.stringify({ phase, ...data }));
  const marks = {};
  const paint = () => performance.getEntriesByName('first-paint')[0]?.startTime;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (entry.identifier !== 'answer' || marks.answer !== undefined) continue;
      marks.answer = entry.renderTime || entry.loadTime;
      // The first paint entry is there by the time any element is presented.
      report({ answer: marks.answer, paint: paint(), click: window.__clickAt });
    }
  }).observe({ type: 'element', buffered: true });
  const watch = () => {
    const form = document.querySelector('#age-now form') || document.querySelector('form');
    const region = form.querySelector('.result');
    new MutationObserver((_, observer) => {
      if (!region.dataset.kind) return;
      observer.disconnect();
      for (const el of [region, ...region.querySelectorAll('*')]) el.setAttribute('elementtiming', 'answer');
    }).observe(region, { attributes: true, childList: true, subtree: true });
    return form;
  };
  document.addEventListener('DOMContentLoaded', () => {
    if (phase === 'click') {
      window.__benchWatch = watch;
      addEventListener('click', (e) => { window.__clickAt = e.timeStamp; }, { capture: true, once: true });
      return;
    }
    const form = watch();
    document.getElementById('birth-text').value = '昭和55年5月3日';
    form.requestSubmit();
  });
};

const SLOW_4G = { offline: false, latency: 150 * 3.75, downloadThroughput: (1.6e6 / 8) * 0.9,
  uploadThroughput: (750e3 / 8) * 0.9 };

async function newPage(browser, { slow = false } = {}) {
  const context = await browser.newContext();
  let waiting = null;
  await context.exposeBinding('__benchReport', (_, json) => waiting?.(JSON.parse(json)));
  await context.addInitScript(probe);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  if (slow) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', SLOW_4G);
  }
  const next = () => new Promise((resolve) => { waiting = resolve; });
  return { context, page, next };
}

const byteTotals = (page) => page.evaluate(() => {
  const entries = [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')];
  const bytes = {};
  for (const e of entries) {
    const name = new URL(e.name).pathname.split('/').pop() || 'index.html';
    bytes[name] = (bytes[name] || 0) + e.encodedBodySize;
  }
  return bytes;
});

// One page's round: first load, click after ready, second visit.
async function round(browser, origin, isWeb) {
  const { context, page, next } = await newPage(browser);
  const url = `${origin}/?today=2012-11-17`;
  let got = next();
  await page.goto(url);
  const first = await got;
  const bytes = await byteTotals(page);
  if (isWeb) {
    await page.waitForSelector('html[data-ready]');
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
      }
    });
  }
  // The second visit.
  await page.evaluate(() => sessionStorage.setItem('bench-phase', 'second'));
  got = next();
  await page.goto(url);
  const second = await got;
  // The click: on a page loaded for it, once ready and idle.
  await page.evaluate(() => sessionStorage.setItem('bench-phase', 'click'));
  await page.goto(url);
  if (isWeb) await page.waitForSelector('html[data-ready]');
  await page.evaluate(() => new Promise((r) => requestIdleCallback(r)));
  await page.fill('#birth-text', '昭和55年5月3日');
  await page.evaluate(() => window.__benchWatch());
  got = next();
  await page.click(isWeb ? '#age-now button[type=submit]' : 'form button[type=submit]');
  const click = await got;
  await context.close();
  return { first: first.answer, paint: first.paint, click: click.answer - click.click,
    second: second.answer, bytes };
}

async function slowRound(browser, origin) {
  const { context, page, next } = await newPage(browser, { slow: true });
  const got = next();
  await page.goto(`${origin}/?today=2012-11-17`, { timeout: 60000 });
  const { answer, paint } = await got;
  await context.close();
  return { answer, paint };
}

const quantile = (xs, q) => {
  const s = [...xs].sort((a, b) => a - b);
  const at = (s.length - 1) * q;
  const lo = Math.floor(at);
  return s[lo] + (s[Math.ceil(at)] - s[lo]) * (at - lo);
};
const median = (xs) => quantile(xs, 0.5);

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});
const floor = await serve(floorDir);
const webs = [];
for (const dir of webDirs) webs.push({ dir, ...(await serve(dir)), results: [], slow: [] });

if (traceFile) {
  // One load of the (first) web edition traced (Chromium's timeline), for the
  // reader; the count of one-character font look-ups is printed.
  const { context, page, next } = await newPage(browser);
  await browser.startTracing(page, { path: traceFile, screenshots: false,
    categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink', 'v8', 'loading', 'fonts'] });
  const got = next();
  await page.goto(`${webs[0].origin}/?today=2012-11-17`);
  await got;
  await browser.stopTracing();
  await context.close();
  const events = JSON.parse(readFileSync(traceFile, 'utf8')).traceEvents;
  const lookups = events.filter((e) => e.name === 'FontCache::FallbackFontForCharacter').length;
  console.log(`trace of one load in ${traceFile}: ${lookups} one-character font look-ups`);
}

const floorResults = [];
const floorSlow = [];
for (const web of webs) await round(browser, web.origin, true); // warm-up, not counted
await round(browser, floor.origin, false);
for (let i = 0; i < rounds; i++) {
  // The order of the pages turns round by round.
  const pages = [{ floor: true }, ...webs];
  const shift = i % pages.length;
  for (const p of [...pages.slice(shift), ...pages.slice(0, shift)]) {
    if (p.floor) floorResults.push(await round(browser, floor.origin, false));
    else p.results.push(await round(browser, p.origin, true));
  }
  if (i % SLOW_EVERY === 0) {
    floorSlow.push(await slowRound(browser, floor.origin));
    for (const web of webs) web.slow.push(await slowRound(browser, web.origin));
  }
}
await browser.close();
floor.server.close();
for (const web of webs) web.server.close();

const kb = (b) => `${(b / 1024).toFixed(1)} KB`;
const f1 = (x) => x.toFixed(1);
const f2 = (x) => x.toFixed(2);
const sum = (bytes) => Object.values(bytes).reduce((a, b) => a + b, 0);
console.log(`floor: ${kb(median(floorResults.map((r) => sum(r.bytes))))} compressed`);
for (const web of webs) {
  const files = ['index.html', 'app.js', 'style.css', 'nenrix.js', 'nenrix.wasm'];
  const bytesOf = (f) => median(web.results.map((r) => r.bytes[f] || 0));
  console.log(`\n${web.dir}: compressed transfer (gzip) of the first load: ${kb(median(
    web.results.map((r) => sum(r.bytes))))} in all (target ≤ 100 KB); ${files.map((f) => `${f} ${kb(bytesOf(f))}`).join(', ')}`);
  const rows = [
    // [what, web times, floor times (paired), target]
    ['first answer / floor first paint', web.results.map((r) => r.first), floorResults.map((r) => r.paint), 2.0],
    ['first paint / floor first paint', web.results.map((r) => r.paint), floorResults.map((r) => r.paint), 1.3],
    ['click answer / floor click answer', web.results.map((r) => r.click), floorResults.map((r) => r.click), 1.25],
    ['second visit answer / floor first paint', web.results.map((r) => r.second), floorResults.map((r) => r.paint), 1.6],
    ['slow 4G first answer / floor first paint', web.slow.map((r) => r.answer), floorSlow.map((r) => r.paint), null],
    ['slow 4G first paint / floor first paint', web.slow.map((r) => r.paint), floorSlow.map((r) => r.paint), null],
  ];
  console.log(`${rounds} rounds (slow 4G: ${web.slow.length}); ms medians; paired ratio median (IQR; min–max)`);
  console.log('| measure | web ms | floor ms | ratio | IQR | min–max | target |');
  console.log('|---|---|---|---|---|---|---|');
  for (const [what, w, f, target] of rows) {
    const ratios = w.map((x, i) => x / f[i]);
    const r = median(ratios);
    const verdict = target === null ? '–' : `≤ ${target}× ${r <= target ? 'met' : 'missed'}`;
    console.log(`| ${what} | ${f1(median(w))} | ${f1(median(f))} | ${f2(r)}× | ${f2(quantile(ratios, 0.25))}–${f2(quantile(ratios, 0.75))} | ${f2(Math.min(...ratios))}–${f2(Math.max(...ratios))} | ${verdict} |`);
  }
}
