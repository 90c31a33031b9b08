// What the web tests share: a static server of build/web on 127.0.0.1 that
// notes every request, Debian's Chromium driven headless by playwright-core
// (no browser download), and nenrix-cli run as a process for the expected
// texts.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');
export const webDir = process.env.NENRIX_WEB_DIR || path.join(root, 'build/web');
export const cliPath = process.env.NENRIX_CLI || path.join(root, 'build/cli/cli/nenrix-cli');

// The day every test takes as today, in the page and in nenrix-cli.
export const TODAY = '2012-11-17';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// Serves `dir`; resolves to {origin, close}.
export function serve(dir = webDir) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    let file = path.join(dir, decodeURIComponent(url.pathname));
    if (!file.startsWith(dir)) { res.writeHead(403).end(); return; }
    try {
      if (statSync(file).isDirectory()) file = path.join(file, 'index.html');
      const body = readFileSync(file);
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({ origin: `http://127.0.0.1:${port}`, close: () => new Promise((r) => server.close(r)) });
    });
  });
}

// Debian's Chromium, headless, with a fresh profile and none of its own
// network traffic.
export async function launch() {
  const profile = mkdtempSync(path.join(tmpdir(), 'nenrix-web-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run'],
    acceptDownloads: true,
    locale: 'ja-JP',
  });
  return {
    context,
    close: async () => { await context.close(); rmSync(profile, { recursive: true, force: true }); },
  };
}

// nenrix-cli's standard output or standard error for the arguments, with
// today pinned; {out, err, status}.
export function cli(...args) {
  const run = spawnSync(cliPath, [...args, '--today', TODAY], {
    encoding: 'utf8', env: { ...process.env, LANG: 'ja_JP.UTF-8', LC_ALL: '' },
  });
  return { out: run.stdout, err: run.stderr, status: run.status };
}

// The text a result region of the page shows, as nenrix-cli prints it: the
// answer alone, or a warning's caption (when the core gives one) above its
// text, lines ending in LF.
export async function resultText(region) {
  return region.evaluate((el) => {
    const part = (name) => el.querySelector(`.${name}`)?.textContent ?? '';
    const lf = (s) => s.replaceAll('\r\n', '\n');
    if (el.dataset.kind === 'answer') return lf(part('answer'));
    return el.dataset.kind + ':' + lf(part('caption')) + '\n' + lf(part('text'));
  });
}

// The same shape from nenrix-cli's outcome: an answer is its output line; a
// message on standard error is a box of the page, `box` naming its kind and
// the caption the page gives it (none for the era panel's warnings, whose
// caption comes from the core and is the first line nenrix-cli prints).
export function expected({ out, err, status }, box = 'warning:警告\n') {
  if (status === 0) return out.replace(/\n$/, '');
  return box + err.replace(/\n$/, '');
}

export function version() {
  return execFileSync(cliPath, ['--version'], { encoding: 'utf8' });
}

// The core's catalog as the page gets it (questions, their form inputs with
// kinds, choices, defaults and command-line names), from the page's own core.
export async function catalog(page) {
  return page.evaluate(async () => {
    const { default: createNenrix } = await import('./nenrix.js');
    const core = await createNenrix();
    core.pinToday(new URLSearchParams(location.search).get('today'));
    return core.questions();
  });
}

// Opens the page with today pinned and waits for the core and for every
// question to be placed; requests to any other origin are collected in `foreign`.
export async function openPage(context, origin, foreign) {
  const page = await context.newPage();
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.origin !== origin && url.protocol !== 'blob:' && url.protocol !== 'data:') foreign.push(request.url());
  });
  page.on('pageerror', (error) => { throw error; });
  await page.goto(`${origin}/?today=${TODAY}`);
  await page.waitForSelector('html[data-ready][data-placed]');
  return page;
}

// Fills the page's boxes (a value for a box or a date input, true to tick a
// radio button, a number to choose that item of a list), presses the
// question's button and returns the region of its answer.
export async function ask(page, section, fields = {}) {
  for (const [selector, value] of Object.entries(fields)) {
    const box = page.locator(selector);
    if (value === true) await box.check();
    else if (typeof value === 'number') await box.selectOption({ index: value });
    else await box.fill(value);
  }
  const region = page.locator(`${section} .result`);
  const handle = await region.elementHandle();
  await handle.evaluate((el) => { el.replaceChildren(); delete el.dataset.kind; });
  await page.locator(`${section} form button[type=submit]`).first().click();
  await page.waitForFunction((el) => el.dataset.kind !== undefined, handle);
  return region;
}
