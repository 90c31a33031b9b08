// The school list, the 年齢早見表, the 学歴, the birthday facts and the era
// sentence: rows, copy and download against nenrix-cli's output, the download
// converted as the desktop saves a text file under a UTF-8 locale
// (byte-order mark, CR LF).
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
    assert.equal(file.name, '在籍年一覧.txt');
    assert.deepEqual(file.bytes, savedBytes(cli('school', birth).out));
  });
}

// [基準年, birth box, the row the birth box selects]
for (const [year, birth, chosen] of [['2012', '1980/5/3', '1980年'], ['1868', '', null], ['9999', 'H1.1.8', '1989年']]) {
  test(`年齢早見表 of ${year} as nenrix-cli table ${year} --csv`, async () => {
    await ask(page, '#age-table', { '#birth-text': birth, '#age-table-year': year });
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
    assert.equal(file.name, `年齢早見表_${year}.csv`);
    assert.deepEqual(file.bytes, Buffer.concat([BOM, Buffer.from(csv, 'utf8')]));
  });
}

// [birth box, the page's lists by index, nenrix-cli's options]
const educationCases = [
  ['1990/2/10', { '#education-kindergarten': 0, '#education-after-high': 1, '#education-graduate': 0, '#education-ronin': 0, '#education-repeat': 0 },
    ['--after-high', 'university']],
  ['2008/4/1', { '#education-kindergarten': 2, '#education-after-high': 2, '#education-graduate': 2, '#education-ronin': 1, '#education-repeat': 2 },
    ['--kindergarten', '2', '--after-high', 'university6', '--graduate', 'doctor', '--ronin', '1', '--repeat', '2']],
  ['昭和55年5月3日', { '#education-kindergarten': 3, '#education-after-high': 6, '#education-ronin': 0, '#education-repeat': 1 },
    ['--kindergarten', '3', '--after-high', 'kosen', '--repeat', '1']],
  // 浪人 counts only before a school after 高等学校.
  ['1988/4/2', { '#education-kindergarten': 1, '#education-after-high': 0, '#education-ronin': 3, '#education-repeat': 0 },
    ['--kindergarten', '1', '--ronin', '3']],
];

for (const [birth, lists, options] of educationCases) {
  test(`学歴 of ${birth} as nenrix-cli education ${options.join(' ')} --csv`, async () => {
    await ask(page, '#education', { '#birth-text': birth, ...lists });
    const csv = cli('education', birth, ...options, '--csv').out;
    const lines = csv.split('\r\n').slice(0, -1);
    assert.ok(lines.length > 1);
    // 大学院 is chosen only after 大学.
    assert.equal(await page.isDisabled('#education-graduate'), !options.includes('university') && !options.includes('university6'));
    assert.deepEqual(await header('#education'), lines[0].split(','));
    assert.deepEqual((await cells('#education')).map((row) => row.join(',')), lines.slice(1));
    assert.equal(await copied('#education'), lines.map((line) => line.replaceAll(',', '\t') + '\n').join(''));
    const file = await downloaded('#education');
    assert.equal(file.name, '学歴.csv');
    assert.deepEqual(file.bytes, Buffer.concat([BOM, Buffer.from(csv, 'utf8')]));
  });
}

// [birth box, 基準日]: every label and value as nenrix-cli birthday prints them
// (label, blanks, value); the copy text is label, tab, value per line.
for (const [birth, on] of [['1980/5/3', '2026-12-16'], ['2000/2/29', '2013-03-01'], ['2006/5/3', '2012-11-17']]) {
  test(`誕生日から分かること of ${birth} on ${on} as nenrix-cli birthday`, async () => {
    await ask(page, '#birthday', { '#birth-text': birth, '#birthday-on': on });
    const lines = cli('birthday', birth, '--on', on).out.replace(/\n$/, '').split('\n');
    const labels = await page.locator('#birthday dt').allTextContents();
    const values = await page.locator('#birthday dd').allTextContents();
    assert.equal(labels.length, lines.length);
    assert.equal(values.length, lines.length);
    lines.forEach((line, k) => {
      assert.ok(line.startsWith(labels[k]), `label ${k}: ${line}`);
      assert.equal(line.slice(labels[k].length).replace(/^ {2,}/, ''), values[k], `value ${k}`);
    });
    assert.equal(await copied('#birthday'), labels.map((label, k) => `${label}\t${values[k]}\n`).join(''));
  });
}

// A Western year, an era year and a date: the sentence names each part of
// nenrix-cli's bare answer; a copy gives the sentence.
for (const text of ['1980', '2019', '1989', '昭和55', 'R1', '1980/5/3', '１９８０年']) {
  test(`和暦・西暦の変換 of ${text} as nenrix-cli era ${text}`, async () => {
    const region = await ask(page, '#era-convert', { '#era-convert-text': text });
    const run = cli('era', text);
    assert.equal(run.status, 0);
    const sentence = await region.locator('.answer').textContent();
    // A year of two eras: each of them, with the day it ends or begins between.
    for (const part of run.out.trim().split('・')) assert.ok(sentence.includes(part), `${sentence} / ${run.out}`);
    assert.notEqual(sentence, run.out.trim());
    assert.equal(await copied('#era-convert'), sentence);
  });
}

test('a warning leaves nothing to copy', async () => {
  await ask(page, '#era-convert', { '#era-convert-text': '平成32' });
  assert.ok(await page.isHidden('#era-convert .table-tools'));
  await ask(page, '#birthday', { '#birth-text': '2013/1/1', '#birthday-on': '2012-11-17' });
  assert.ok(await page.isHidden('#birthday .table-tools'));
});

test('no request left the page origin', () => {
  assert.deepEqual(foreign, []);
});
