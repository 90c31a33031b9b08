// Every question of the page gives nenrix-cli's texts for the same input,
// answers and warnings alike, with today pinned on both sides.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ask, cli, expected, launch, openPage, resultText, serve } from './harness.mjs';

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

// [section, fields of the page, nenrix-cli's arguments, the page's box kind when a warning]
const birth = '#birth-text';
const cases = [
  ['#age-now', { [birth]: '昭和55年5月3日' }, ['age', '昭和55年5月3日']],
  ['#age-now', { [birth]: '1980/5/3' }, ['age', '1980/5/3']],
  ['#age-now', { [birth]: '19800503' }, ['age', '19800503']],
  ['#age-now', { [birth]: '１９８０／５／３' }, ['age', '１９８０／５／３']],
  ['#age-now', { [birth]: 'R1.5.1' }, ['age', 'R1.5.1']],
  ['#age-now', { [birth]: '15/5/3' }, ['age', '15/5/3']],
  ['#age-now', { [birth]: '2012/11/17' }, ['age', '2012/11/17']],
  ['#age-now', { [birth]: '' }, ['age', '']],
  ['#age-now', { [birth]: '2012/11/18' }, ['age', '2012/11/18']],
  ['#age-now', { [birth]: '1980/2/30' }, ['age', '1980/2/30']],
  ['#age-then', { [birth]: '1980/5/3', '#then-date': '2000-05-02' }, ['age', '1980/5/3', '--on', '2000-05-02']],
  ['#age-then', { [birth]: 'S55.5.3', '#then-date': '2000-05-03' }, ['age', 'S55.5.3', '--on', '2000-05-03']],
  ['#age-then', { [birth]: '2001/1/1', '#then-date': '2000-01-01' }, ['age', '2001/1/1', '--on', '2000-01-01']],
  ['#age-then', { [birth]: 'abc', '#then-date': '2000-01-01' }, ['age', 'abc', '--on', '2000-01-01']],
  ['#year-at-age', { [birth]: '1980/5/3', '#age-years': '20', '#age-months': '6' }, ['at-age', '1980/5/3', '20', '6']],
  ['#year-at-age', { [birth]: '1980/5/3', '#age-years': '20', '#age-months': '' }, ['at-age', '1980/5/3', '20']],
  ['#year-at-age', { [birth]: '1980/5/3', '#age-years': '２０', '#age-months': '１１' }, ['at-age', '1980/5/3', '２０', '１１']],
  ['#year-at-age', { [birth]: '1980/5/3', '#age-years': '', '#age-months': '1' }, ['at-age', '1980/5/3', '', '1']],
  ['#year-at-age', { [birth]: '1980/5/3', '#age-years': '99999', '#age-months': '0' }, ['at-age', '1980/5/3', '99999', '0']],
  ['#birth-range', { '#range-today': true, '#range-age': '30' }, ['born', '30']],
  ['#birth-range', { '#range-chosen': true, '#range-date': '2000-01-01', '#range-age': '0' }, ['born', '0', '--on', '2000-01-01']],
  ['#birth-range', { '#range-today': true, '#range-age': '' }, ['born', '']],
  ['#school', { [birth]: 'abc' }, ['school', 'abc']],
  ['#age-table', { '#table-year': '1867' }, ['table', '1867']],
  ['#age-table', { '#table-year': '' }, ['table', '']],
  ['#education', { [birth]: 'abc', '#edu-after-high': 1 }, ['education', 'abc', '--after-high', 'university']],
  ['#education', { [birth]: '9999/12/31', '#edu-after-high': 1 }, ['education', '9999/12/31', '--after-high', 'university']],
  ['#birthday', { [birth]: '2013/1/1', '#birthday-date': '2012-11-17' }, ['birthday', '2013/1/1', '--on', '2012-11-17']],
  ['#birthday', { [birth]: '1980/2/30', '#birthday-date': '2012-11-17' }, ['birthday', '1980/2/30', '--on', '2012-11-17']],
  ['#era-text', { '#era-text-input': '平成32' }, ['era', '平成32'], 'warning:'],
  ['#era-text', { '#era-text-input': '明治0' }, ['era', '明治0'], 'warning:'],
  ['#era-text', { '#era-text-input': 'abc' }, ['era', 'abc'], 'warning:'],
];

for (const [section, fields, args, box] of cases) {
  test(`${section} ${JSON.stringify(fields)} as nenrix-cli ${args.join(' ')}`, async () => {
    const region = await ask(page, section, fields);
    assert.equal(await resultText(region), expected(cli(...args), box));
  });
}

test('犬・猫→ヒト: each of the 26 items as nenrix-cli dog N', async () => {
  const items = await page.locator('#dog-cat-age option').allTextContents();
  assert.equal(items.length, 26);
  for (let i = 0; i < items.length; i++) {
    const region = await ask(page, '#dog-cat', { '#dog-cat-age': i });
    assert.equal(await resultText(region), expected(cli('dog', '--item', String(i + 1))), items[i]);
  }
});

test('an empty birth box shows the picker date it used', async () => {
  await page.fill('#birth-date', '1990-07-15');
  const region = await ask(page, '#age-now', { [birth]: '' });
  assert.equal(await page.inputValue(birth), '1990年07月15日');
  assert.equal(await resultText(region), expected(cli('age', '1990/7/15')));
});

// The era panel puts the converted year into the birth date; its warnings
// carry the core's caption, an unreadable year the error box.
test('era panel: conversions, warnings and errors as nenrix-cli era', async () => {
  await page.fill('#birth-date', '2012-11-17');
  for (const [era, index, year] of [['昭和', 2, '55'], ['平成', 3, '31'], ['明治', 0, '1'], ['令和', 4, '1']]) {
    await page.locator('#era-toggle').click();
    await page.selectOption('#era-name', { index });
    await page.fill('#era-year', year);
    await page.locator('#era-form button[type=submit]').click();
    await page.waitForSelector('#era-panel', { state: 'hidden' });
    const western = cli('era', era, year).out.trim();
    assert.match(await page.inputValue(birth), new RegExp(`^${western}年11月17日$`));
    assert.equal(await page.inputValue('#birth-date'), `${western}-11-17`);
  }
  const boxes = [['明治', 0, '0', ''], ['昭和', 2, '65', ''], ['大正', 1, '16', ''], ['昭和', 2, '99999999999', 'error:エラー\n']];
  for (const [era, index, year, box] of boxes) {
    await page.locator('#era-toggle').click();
    await page.selectOption('#era-name', { index });
    await page.fill('#era-year', year);
    await page.locator('#era-form button[type=submit]').click();
    const region = page.locator('#era-result');
    await page.waitForFunction((el) => el.dataset.kind !== undefined, await region.elementHandle());
    assert.equal(await resultText(region), expected(cli('era', era, year), box || 'warning:'));
    await page.locator('#era-toggle').click();
  }
});

test('no request left the page origin', () => {
  assert.deepEqual(foreign, []);
});
