// 名簿 in the browser: a list chosen as a file runs through the core in a
// worker; the summary, the rows shown and the file saved are nenrix-cli
// roster's for the same file (UTF-8 and code page 932), and nothing leaves
// the page's origin.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { TODAY, ask, cliPath, launch, openPage, resultText, serve } from './harness.mjs';

let server;
let browser;
let page;
let dir;
const foreign = [];

before(async () => {
  server = await serve();
  browser = await launch();
  page = await openPage(browser.context, server.origin, foreign);
  dir = mkdtempSync(path.join(tmpdir(), 'nenrix-roster-'));
});
after(async () => {
  await browser?.close();
  await server?.close();
  if (dir) rmSync(dir, { recursive: true, force: true });
});

// Birth dates in the forms lists are typed in, one not read, one empty, a
// quoted cell with a comma and a line break.
const LIST = [
  '名前,生年月日,メモ',
  '山田,S55.5.3,',
  '佐藤,昭和55年5月3日,"a, b"',
  '鈴木,令和元年5月1日,"1行目\n2行目"',
  '高橋,１９８０/５/３,',
  '田中,19800503,',
  '伊藤,29344,',
  '渡辺,平成32年1月1日,',
  '中村,,',
  '小林,2008/4/1,',
  '',
].join('\r\n');

function cliRoster(file, ...options) {
  const run = spawnSync(cliPath, ['roster', file, ...options, '--today', TODAY], {
    env: { ...process.env, LANG: 'ja_JP.UTF-8', LC_ALL: '' },
  });
  return { out: run.stdout, err: run.stderr.toString('utf8'), status: run.status };
}

// The cells of CSV text, row by row.
function csvRows(text) {
  const rows = [];
  let row = [];
  let cell = '';
  let quoted = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') cell += text[i++];
      else if (c === '"') quoted = false;
      else cell += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') {
      row.push(cell);
      cell = '';
    } else if (c === '\r' || c === '\n') {
      if (c === '\r' && text[i + 1] === '\n') i++;
      row.push(cell);
      rows.push(row);
      row = [];
      cell = '';
    } else cell += c;
  }
  return rows;
}

const encodings = [
  ['UTF-8', (text) => Buffer.from(text, 'utf8')],
  ['code page 932', (text) => spawnSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: text }).stdout],
];

for (const [name, encode] of encodings) {
  for (const [label, fields, options] of [
    ['today', {}, []],
    ['on 4月1日', { '#roster-on': '2012-04-01' }, ['--on', '2012-04-01']],
  ]) {
    test(`a ${name} list, ${label}, as nenrix-cli roster`, async () => {
      const file = path.join(dir, `list-${name.length}.csv`);
      writeFileSync(file, encode(LIST));
      const expected = cliRoster(file, ...options);
      assert.equal(expected.status, 1);
      await page.fill('#roster-on', '');
      await page.setInputFiles('#roster-file', file);
      const region = await ask(page, '#roster', fields);
      assert.equal(await resultText(region), `warning:警告\n${expected.err.trim()}`);
      const rows = csvRows(expected.out.toString('utf8'));
      assert.deepEqual(await page.locator('#roster thead th').allTextContents(), rows[0]);
      const shown = await page.locator('#roster tbody tr').evaluateAll((trs) =>
        trs.map((tr) => [...tr.cells].map((cell) => cell.textContent)));
      assert.deepEqual(shown, rows.slice(1));
      const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#roster .save').click()]);
      assert.equal(download.suggestedFilename(), '名簿.csv');
      const bytes = readFileSync(await download.path());
      assert.deepEqual(bytes, Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), expected.out]));
    });
  }
}

test('a list pasted (Ctrl+V) onto the file input as nenrix-cli roster', async () => {
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.origin });
  const file = path.join(dir, 'pasted.csv');
  writeFileSync(file, LIST);
  const expected = cliRoster(file);
  await page.fill('#roster-on', '');
  await page.evaluate((text) => navigator.clipboard.writeText(text), LIST);
  await page.locator('#roster-file').focus();
  await page.keyboard.press('Control+V');
  await page.waitForFunction(() => document.querySelector('#roster .note')?.textContent !== '');
  const region = await ask(page, '#roster');
  assert.equal(await resultText(region), `warning:警告\n${expected.err.trim()}`);
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#roster .save').click()]);
  assert.deepEqual(readFileSync(await download.path()), Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), expected.out]));
});

test('a list with no birth-date column: the core error, nothing to save', async () => {
  const file = path.join(dir, 'none.csv');
  writeFileSync(file, '名前,メモ\r\n山田,a\r\n');
  const expected = cliRoster(file);
  assert.equal(expected.status, 2);
  await page.setInputFiles('#roster-file', file);
  const region = await ask(page, '#roster');
  assert.equal(await resultText(region), `error:エラー\n${expected.err.trim().replace(/^nenrix-cli: /, '')}`);
  assert.ok(await page.isHidden('#roster .save'));
});

// A long list can be stopped while it runs: 中止 ends the worker, the page
// says so and offers nothing to save; the next list runs as before.
test('a run cancelled with 中止, then a list as nenrix-cli roster', async () => {
  const big = path.join(dir, 'big.csv');
  writeFileSync(big, '名前,生年月日\r\n' + '山田,1980/5/3\r\n'.repeat(2_000_000));
  await page.fill('#roster-on', '');
  await page.setInputFiles('#roster-file', big);
  const region = page.locator('#roster .result');
  await region.evaluate((el) => {
    el.replaceChildren();
    delete el.dataset.kind;
  });
  const cancel = page.getByRole('button', { name: '中止' });
  assert.ok(await cancel.isHidden());
  await page.locator('#roster button[type=submit]').click();
  await page.waitForFunction(() => document.querySelector('#roster progress').value > 0);
  await cancel.click();
  await page.waitForFunction((el) => el.dataset.kind !== undefined, await region.elementHandle());
  assert.equal(await region.locator('.answer').textContent(), '中止しました。一覧は作られていません。');
  assert.ok(await page.isHidden('#roster progress'));
  assert.ok(await cancel.isHidden());
  assert.ok(await page.isHidden('#roster .save'));
  assert.ok(await page.locator('#roster button[type=submit]').evaluate((b) => b === document.activeElement));
  const file = path.join(dir, 'after.csv');
  writeFileSync(file, LIST);
  const expected = cliRoster(file);
  await page.setInputFiles('#roster-file', file);
  assert.equal(await resultText(await ask(page, '#roster')), `warning:警告\n${expected.err.trim()}`);
});

test('no request left the page origin', () => {
  assert.deepEqual(foreign, []);
});
