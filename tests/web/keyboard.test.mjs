// Keyboard only: every question reached with Tab (its focus visible) and
// answered with the keys alone; the answers are nenrix-cli's.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { cli, expected, launch, openPage, resultText, serve } from './harness.mjs';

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

// Presses Tab until the control is focused; checks that the focus shows.
async function tabTo(selector) {
  for (let presses = 0; presses < 80; presses++) {
    await page.keyboard.press('Tab');
    const state = await page.evaluate((s) => {
      const el = document.activeElement;
      const style = getComputedStyle(el);
      return { here: el.matches(s), visible: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
    }, selector);
    if (state.here) {
      assert.ok(state.visible, `no visible focus on ${selector}`);
      return;
    }
  }
  assert.fail(`Tab never reached ${selector}`);
}

// Types a date into the focused date input in the order of its fields, which
// follows the browser's own language: each order is tried from the first field.
async function typeDate(selector, iso) {
  const [y, m, d] = iso.split('-');
  for (const order of [[y, m, d], [m, d, y], [d, m, y]]) {
    for (let i = 0; i < 3; i++) await page.keyboard.press('ArrowLeft');
    for (const part of order) await page.keyboard.type(part);
    if ((await page.inputValue(selector)) === iso) return;
  }
  assert.fail(`could not type ${iso} into ${selector}`);
}

async function answerOf(section) {
  const region = page.locator(`${section} .result`);
  await page.waitForFunction((el) => el.dataset.kind !== undefined, await region.elementHandle());
  return resultText(region);
}

test('every question reached and answered by keyboard alone', async () => {
  const k = page.keyboard;
  await page.evaluate(() => document.activeElement?.blur());

  await tabTo('#birth-text');
  await k.type('1980/5/3');
  await tabTo('#era-toggle');
  await k.press('Enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'era-panel-era');
  await k.press('ArrowDown'); // 平成
  await tabTo('#era-panel-year');
  await k.type('2');
  await k.press('Enter');
  await page.waitForSelector('#era-panel', { state: 'hidden' });
  // The calendar followed the box when it was left: its month and day stay.
  assert.equal(await page.inputValue('#birth-text'), `${cli('era', '平成', '2').out.trim()}年05月03日`);

  // Esc closes the panel and gives the focus back to its button.
  await k.press('Enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'era-panel-era');
  await k.press('Escape');
  await page.waitForSelector('#era-panel', { state: 'hidden' });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'era-toggle');

  // Back to the birth date typed in the box.
  await page.evaluate(() => document.activeElement?.blur());
  await tabTo('#birth-text');
  await k.press('Control+A');
  await k.type('昭和55年5月3日');

  await tabTo('#age-now button');
  await k.press('Enter');
  assert.equal(await answerOf('#age-now'), expected(cli('age', '昭和55年5月3日')));

  await tabTo('#age-then-on');
  await typeDate('#age-then-on', '2000-05-02');
  await tabTo('#age-then button');
  await k.press('Space');
  assert.equal(await answerOf('#age-then'), expected(cli('age', '昭和55年5月3日', '--on', '2000-05-02')));

  await tabTo('#at-age-years');
  await k.type('20');
  await tabTo('#at-age-months');
  await k.type('6');
  await k.press('Enter');
  assert.equal(await answerOf('#at-age'), expected(cli('at-age', '昭和55年5月3日', '20', '6')));

  await tabTo('#born-age');
  await k.type('30');
  await tabTo('#born-reference-today');
  await k.press('ArrowDown');
  assert.ok(await page.isChecked('#born-reference-date'));
  await tabTo('#born-on');
  await typeDate('#born-on', '2000-01-01');
  await k.press('Enter');
  assert.equal(await answerOf('#born'), expected(cli('born', '30', '--on', '2000-01-01')));

  await tabTo('#school button[type=submit]');
  await k.press('Enter');
  await page.waitForSelector('#school tbody tr');
  assert.equal(await page.locator('#school tbody tr').count(), 12);
  await tabTo('#school .copy');
  await tabTo('#school .table-wrap');

  await tabTo('#dog-cat-age');
  await k.press('ArrowDown');
  await tabTo('#dog-cat button');
  await k.press('Enter');
  assert.equal(await answerOf('#dog-cat'), expected(cli('dog', '--item', '7')));

  await tabTo('#age-table-year');
  await k.press('Control+A');
  await k.type('2012');
  await k.press('Enter');
  await page.waitForSelector('#age-table tbody tr');
  assert.equal(await page.locator('#age-table tbody tr').count(), cli('table', '2012', '--csv').out.split('\r\n').length - 2);
  await tabTo('#age-table .save');
  await tabTo('#age-table .table-wrap');

  await tabTo('#education-after-high');
  await k.press('ArrowDown'); // 大学（4年）
  await tabTo('#education-graduate');
  await k.press('ArrowDown'); // 修士
  await tabTo('#education button[type=submit]');
  await k.press('Enter');
  await page.waitForSelector('#education tbody tr');
  const education = cli('education', '昭和55年5月3日', '--after-high', 'university', '--graduate', 'master', '--csv').out;
  assert.equal(await page.locator('#education tbody tr').count(), education.split('\r\n').length - 2);
  await tabTo('#education .save');
  await tabTo('#education .table-wrap');

  await tabTo('#birthday-on');
  await typeDate('#birthday-on', '2026-12-16');
  await tabTo('#birthday button[type=submit]');
  await k.press('Enter');
  await page.waitForSelector('#birthday dt');
  const facts = cli('birthday', '昭和55年5月3日', '--on', '2026-12-16').out;
  assert.equal(await page.locator('#birthday dt').count(), facts.split('\n').length - 1);
  await tabTo('#birthday .copy');

  await tabTo('#era-convert-text');
  await k.type('1980');
  await k.press('Enter');
  assert.ok((await answerOf('#era-convert')).includes(cli('era', '1980').out.trim()));
  await tabTo('#era-convert .copy');
});

// Enter in the birth box answers the question in view: the one a link
// named, then the one last used.
test('Enter in the birth box answers the question in view', async () => {
  const steps = [
    ['#school', () => page.locator('nav a[href="#school"]').click(), ['school', '1980/5/3']],
    ['#age-now', () => page.locator('#age-now button[type=submit]').focus(), ['age', '1980/5/3']],
  ];
  for (const [section, choose, args] of steps) {
    await choose();
    await page.locator(`${section} .result`).evaluate((el) => {
      el.replaceChildren();
      delete el.dataset.kind;
    });
    await page.fill('#birth-text', '1980/5/3');
    await page.locator('#birth-text').press('Enter');
    const region = page.locator(`${section} .result`);
    await page.waitForFunction((el) => el.dataset.kind !== undefined, await region.elementHandle());
    if (section === '#age-now') assert.equal(await resultText(region), expected(cli(...args)));
    else assert.equal(await page.locator('#school tbody tr').count(), cli(...args).out.trim().split('\n').length);
  }
});

test('no request left the page origin', () => {
  assert.deepEqual(foreign, []);
});
