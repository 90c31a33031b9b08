// The page as people meet it on a phone and on a wide screen: the facts of a
// birth date read label above value at 320 px, wide tables keep their first
// column and header in view while they scroll, the version shows, the page
// opened from a file says how to open it, and the core's bindings answer
// hostile values with an outcome instead of throwing.
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { ask, launch, openPage, serve, version, webDir } from './harness.mjs';

let server;
let browser;
let page;
const foreign = [];

before(async () => {
  server = await serve();
  browser = await launch();
  page = await openPage(browser.context, server.origin, foreign);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test('誕生日から分かること at 320 px: each label above its value, the value the width of the list', async () => {
  await page.setViewportSize({ width: 320, height: 700 });
  await ask(page, '#birthday', { '#birth-text': '1980/5/3', '#birthday-on': '2026-12-16' });
  const boxes = await page.locator('#birthday .facts').evaluate((list) => {
    const width = list.getBoundingClientRect().width;
    return [...list.querySelectorAll('dt')].map((dt) => {
      const term = dt.getBoundingClientRect();
      const value = dt.nextElementSibling.getBoundingClientRect();
      return { below: value.top >= term.bottom - 1, share: value.width / width, height: value.height };
    });
  });
  assert.ok(boxes.length > 5);
  for (const [k, box] of boxes.entries()) {
    assert.ok(box.below, `value ${k} beside its label`);
    assert.ok(box.share > 0.8, `value ${k} ${Math.round(box.share * 100)} % of the list`);
  }
  await page.setViewportSize({ width: 1280, height: 720 });
});

// Scrolls the table's frame to (x, y) and tells which cell is drawn at the
// middle of the header's first cell, of the first column's cell in the first
// row shown, and at the corner.
async function scrolled(section, x, y) {
  return page.locator(`${section} .table-wrap`).evaluate((wrap, [left, top]) => {
    wrap.scrollTo(left, top);
    const frame = wrap.getBoundingClientRect();
    const head = wrap.querySelector('thead th');
    const cellAt = (px, py) => {
      const el = document.elementFromPoint(px, py);
      return el?.closest('th, td');
    };
    const headBox = head.getBoundingClientRect();
    // The first body row below the header.
    const under = cellAt(frame.left + headBox.width / 2, headBox.bottom + 4);
    const second = wrap.querySelector('thead th:nth-child(2)').getBoundingClientRect();
    return {
      corner: cellAt(frame.left + 4, frame.top + 4) === head,
      headerOnTop: cellAt(second.left + 4, frame.top + 4)?.parentElement.parentElement.tagName,
      firstColumn: under?.tagName === 'TH' && under.scope === 'row',
      sideways: wrap.scrollLeft,
      down: wrap.scrollTop,
    };
  }, [x, y]);
}

for (const [width, section, fields] of [
  [768, '#age-table', { '#age-table-year': '2012' }],
  [320, '#school', { '#birth-text': '1980/5/3' }],
  [320, '#education', { '#birth-text': '1980/5/3', '#education-after-high': 1 }],
  [320, '#age-table', { '#age-table-year': '2012' }],
]) {
  test(`${section} at ${width} px: the first column and the header stay in view`, async () => {
    await page.setViewportSize({ width, height: 800 });
    await ask(page, section, fields);
    await page.locator(`${section} .table-wrap`).scrollIntoViewIfNeeded();
    const wide = await page.locator(`${section} .table-wrap`).evaluate((w) => w.scrollWidth > w.clientWidth);
    assert.ok(wide, 'the table fits: nothing to scroll');
    const state = await scrolled(section, 10000, 200);
    assert.ok(state.sideways > 0);
    assert.ok(state.corner, 'the corner cell is not on top');
    assert.ok(state.firstColumn, 'the first column scrolled away');
    if (state.down > 0) assert.equal(state.headerOnTop, 'THEAD', 'a row shows through the header');
    const sideways = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.equal(sideways, 0, 'the page scrolls sideways');
    await page.setViewportSize({ width: 1280, height: 720 });
  });
}

// The first screen holds the birth date, the navigation and the first
// question; the others come when the browser is idle, or at once when the
// address names one of them.
test('the first screen, then the other questions; a question the address names at once', async () => {
  const shown = await page.evaluate(() => [...document.querySelectorAll('section.page')].map((s) => s.id));
  // A browser of its own: no service worker of the other tests serves the core.
  const own = await launch();
  const later = await own.context.newPage();
  await later.route('**/nenrix.wasm', async (route) => {
    // The core held back: what the page shows without it.
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await route.continue();
  });
  await later.goto(`${server.origin}/?today=2012-11-17`);
  await later.waitForSelector('#age-now');
  assert.deepEqual(await later.evaluate(() => [...document.querySelectorAll('section.page')].map((s) => s.id)), [shown[0]]);
  assert.equal(await later.locator('nav a').count(), shown.length);
  await later.goto(`${server.origin}/?today=2012-11-17#birthday`);
  await later.waitForSelector('#birthday');
  assert.ok(await later.locator('#birthday').isVisible());
  assert.ok(await later.locator('#birthday h2').evaluate((h) => h.getBoundingClientRect().top < innerHeight));
  await later.waitForSelector('html[data-placed]');
  assert.deepEqual(await later.evaluate(() => [...document.querySelectorAll('section.page')].map((s) => s.id)), shown);
  await own.close();
});

test('the version of the program shows on the page', async () => {
  const number = version().trim().split(' ').pop();
  assert.equal(await page.locator('#version').textContent(), number);
  assert.match(await page.locator('footer').textContent(), new RegExp(`Nenrix ${number.replaceAll('.', '\\.')}`));
});

test('opened from a file, the page says how to open it and shows no question', async () => {
  const local = await browser.context.newPage();
  await local.goto(pathToFileURL(path.join(webDir, 'index.html')).href);
  await local.waitForSelector('#file-note', { state: 'visible' });
  assert.match(await local.locator('#file-note').textContent(), /Web サーバー/);
  assert.equal(await local.locator('section.page:visible, nav:visible, button:visible').count(), 0);
  await local.close();
});

// Values no form gives: unknown questions and choices, dates off the
// calendar, a text of a million characters, a reader that fails.
test('the bindings answer hostile values with an outcome, never an exception', async () => {
  const results = await page.evaluate(async () => {
    const { default: createNenrix } = await import('./nenrix.js');
    const core = await createNenrix();
    const big = '1'.repeat(1 << 20);
    const calls = {
      unknown: () => core.answer('no-such-question', {}, '', ''),
      choice: () => core.answer('education', { 'after-high': 'bogus' }, '1980/5/3', ''),
      graduate: () => core.answer('education', { 'after-high': 'kosen', graduate: 'doctor' }, '1980/5/3', ''),
      date: () => core.answer('age-then', { on: 'NaN' }, '1980/5/3', ''),
      farDate: () => core.answer('birthday', { on: '99999-01-01' }, '1980/5/3', '0000-01-01'),
      bigBirth: () => core.answer('age-now', {}, big, 'NaN'),
      bigEra: () => core.answer('era-panel', { era: '昭和', year: big, date: '10000-01-01' }, '', ''),
      notText: () => core.answer('at-age', { years: 5, months: null }, '1980/5/3', ''),
      effective: () => core.effectiveBirth('', '99999-12-31'),
      follow: () => core.followBox(big, 'abc'),
      pickerText: () => core.pickerText('0000-00-00'),
      digits: () => core.digitBox(big),
      stream: () => core.stream('age-now', {}, () => new Uint8Array(0), () => {}),
      streamOn: () =>
        core.stream('roster', { on: 'abc' }, () => new Uint8Array(0), () => {}),
    };
    const out = {};
    for (const [name, call] of Object.entries(calls)) {
      try {
        const value = call();
        out[name] = value && typeof value === 'object' ? value.kind ?? 'object' : typeof value;
      } catch (error) {
        out[name] = `threw ${error}`;
      }
    }
    return out;
  });
  for (const [name, kind] of Object.entries(results)) assert.ok(!kind.startsWith('threw'), `${name}: ${kind}`);
  for (const name of ['unknown', 'choice', 'date', 'farDate', 'stream', 'streamOn']) {
    assert.ok(['warning', 'error'].includes(results[name]), `${name}: ${results[name]}`);
  }
});

test('no request left the page origin', () => {
  assert.deepEqual(foreign, []);
});
