// axe-core finds no WCAG 2 A or AA violation in light and dark, 320 px and
// 1280 px wide, with answers, warnings, the tables and the birthday list showing; at 320 px
// the page does not scroll sideways.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { ask, launch, openPage, serve } from './harness.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
let server;
let browser;
let page;
const foreign = [];

before(async () => {
  server = await serve();
  browser = await launch();
  page = await openPage(browser.context, server.origin, foreign);
  await ask(page, '#age-now', { '#birth-text': '1980/5/3' });
  await ask(page, '#age-then', { '#birth-text': '2013/1/1' });
  await ask(page, '#school', { '#birth-text': '1980/5/3' });
  await ask(page, '#age-table', { '#age-table-year': '1900' });
  await ask(page, '#education', { '#birth-text': '1980/5/3', '#education-kindergarten': 2, '#education-after-high': 1 });
  await ask(page, '#birthday', { '#birthday-on': '2026-12-16' });
  await ask(page, '#era-convert', { '#era-convert-text': '平成32' });
  await page.locator('#era-toggle').click();
  await ask(page, '#era-panel', { '#era-panel-year': '0' });
  // axe runs from the test's side, as the page's policy admits no other script.
  await page.evaluate(await import('node:fs').then((fs) => fs.readFileSync(axePath, 'utf8')));
});
after(async () => {
  await browser?.close();
  await server?.close();
});

for (const colorScheme of ['light', 'dark']) {
  for (const width of [320, 1280]) {
    test(`no violation, ${colorScheme}, ${width} px`, async () => {
      await page.setViewportSize({ width, height: 800 });
      await page.emulateMedia({ colorScheme });
      const violations = await page.evaluate(async () => {
        const result = await window.axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } });
        return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      });
      assert.deepEqual(violations, []);
      const sideways = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
      assert.equal(sideways, 0, 'the page scrolls sideways');
    });
  }
}

test('no request left the page origin', () => {
  assert.deepEqual(foreign, []);
});
