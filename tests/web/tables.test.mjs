// The school list and the 年齢早見表: rows, copy and download against
// nenrix-cli's output, the download converted as the desktop saves a text
// file under a UTF-8 locale (byte-order mark, CR LF).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { ask, cli, launch, openPage, serve } from './harness.mjs';

let server;
let browser;
let page;
const foreign = [];

before(async () => {
  server = await serve();
  browser = await launch();
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.origin });
  page = await openPage(browser.context, server.origin, foreign);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const BOM = Buffer.from([0xef, 0xbb, 0xbf]);
const savedBytes = (text) => Buffer.concat([BOM, Buffer.from(text.replaceAll('\r\n', '\n').replaceAll('\n', '\r\n'), 'utf8')]);

// The cells of the table's body rows, all of them or those of `indices`.
async function cells(section, indices) {
  return page.locator(`${section} tbody`).evaluate((body, wanted) =>
    (wanted ?? [...Array(body.rows.length).keys()]).map((k) => [...body.rows[k].cells].map((cell) => cell.textContent)), indices);
}
async function header(section) {
  return page.locator(`${section} thead th`).allTextContents();
}
async function copied(section) {
  await page.locator(`${section} .copy`).click();
  await page.waitForFunction((s) => document.querySelector(`${s} .note`).textContent !== '', section);
  return page.evaluate(() => navigator.clipboard.readText());
}
async function downloaded(section) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator(`${section} .save`).click()]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

for (const birth of ['昭和55年5月3日', '2008/4/1', '2008/4/2']) {
  test(`school list of ${birth} as nenrix-cli school`, async () => {
    await ask(page, '#school', { '#birth-text': birth });
    const lines = cli('school', birth).out.replace(/\n$/, '').split('\n');
    assert.equal(lines.length, 12);
    const rows = await cells('#school');
    assert.deepEqual(rows.map((row) => row.join('…')), lines);
    const head = await header('#school');
    assert.equal(head.length, 2);
    assert.equal(await copied('#school'), [head, ...rows].map((row) => row.join('\t') + '\n').join(''));
    const file = await downloaded('#school');
    assert.match(file.name, /\.txt$/);
    assert.deepEqual(file.bytes, savedBytes(cli('school', birth).out));
  });
}

// [基準年, birth box, the row the birth box selects]
for (const [year, birth, chosen] of [['2012', '1980/5/3', '1980年'], ['1868', '', null], ['9999', 'H1.1.8', '1989年']]) {
  test(`年齢早見表 of ${year} as nenrix-cli table ${year} --csv`, async () => {
    await ask(page, '#age-table', { '#birth-text': birth, '#table-year': year });
    const csv = cli('table', year, '--csv').out;
    const lines = csv.split('\r\n').slice(0, -1);
    const count = await page.locator('#age-table tbody tr').count();
    assert.equal(count, Number(year) - 1868 + 1);
    assert.equal(count, lines.length - 1);
    // No cell of these years holds a comma or a quote: the CSV lines are the cells joined.
    assert.deepEqual(await header('#age-table'), lines[0].split(','));
    const some = [...new Set([0, 1, Math.floor(count / 2), count - 1].filter((k) => k < count))];
    const rows = await cells('#age-table', some);
    some.forEach((k, i) => assert.deepEqual(rows[i], lines[k + 1].split(','), `row ${k}`));
    const selected = await page.locator('#age-table tr.selected th').allTextContents();
    assert.deepEqual(selected, chosen ? [chosen] : []);
    assert.equal(await copied('#age-table'), lines.map((line) => line.replaceAll(',', '\t') + '\n').join(''));
    const file = await downloaded('#age-table');
    assert.match(file.name, /\.csv$/);
    assert.deepEqual(file.bytes, Buffer.concat([BOM, Buffer.from(csv, 'utf8')]));
  });
}

test('no request left the page origin', () => {
  assert.deepEqual(foreign, []);
});
