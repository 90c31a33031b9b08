// Every question of the page gives nenrix-cli's texts for the same input,
// answers and warnings alike, with today pinned on both sides.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ask, catalog, cli, expected, launch, openPage, resultText, serve } from './harness.mjs';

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
  ['#age-then', { [birth]: '1980/5/3', '#age-then-on': '2000-05-02' }, ['age', '1980/5/3', '--on', '2000-05-02']],
  ['#age-then', { [birth]: 'S55.5.3', '#age-then-on': '2000-05-03' }, ['age', 'S55.5.3', '--on', '2000-05-03']],
  ['#age-then', { [birth]: '2001/1/1', '#age-then-on': '2000-01-01' }, ['age', '2001/1/1', '--on', '2000-01-01']],
  ['#age-then', { [birth]: 'abc', '#age-then-on': '2000-01-01' }, ['age', 'abc', '--on', '2000-01-01']],
  // A date after today, typed past the picker's last day, is refused by the core.
  ['#age-then', { [birth]: '1980/5/3', '#age-then-on': '2030-01-01' }, ['age', '1980/5/3', '--on', '2030-01-01']],
  ['#at-age', { [birth]: '1980/5/3', '#at-age-years': '20', '#at-age-months': '6' }, ['at-age', '1980/5/3', '20', '6']],
  ['#at-age', { [birth]: '1980/5/3', '#at-age-years': '20', '#at-age-months': '' }, ['at-age', '1980/5/3', '20']],
  ['#at-age', { [birth]: '1980/5/3', '#at-age-years': '２０', '#at-age-months': '１１' }, ['at-age', '1980/5/3', '２０', '１１']],
  ['#at-age', { [birth]: '1980/5/3', '#at-age-years': '', '#at-age-months': '1' }, ['at-age', '1980/5/3', '', '1']],
  ['#at-age', { [birth]: '1980/5/3', '#at-age-years': '99999', '#at-age-months': '0' }, ['at-age', '1980/5/3', '99999', '0']],
  ['#born', { '#born-reference-today': true, '#born-age': '30' }, ['born', '30']],
  ['#born', { '#born-reference-date': true, '#born-on': '2000-01-01', '#born-age': '0' }, ['born', '0', '--on', '2000-01-01']],
  ['#born', { '#born-reference-today': true, '#born-age': '' }, ['born', '']],
  ['#school', { [birth]: 'abc' }, ['school', 'abc']],
  ['#age-table', { '#age-table-year': '1867' }, ['table', '1867']],
  ['#age-table', { '#age-table-year': '' }, ['table', '']],
  ['#education', { [birth]: 'abc', '#education-after-high': 1 }, ['education', 'abc', '--after-high', 'university']],
  ['#education', { [birth]: '9999/12/31', '#education-after-high': 1 }, ['education', '9999/12/31', '--after-high', 'university']],
  ['#birthday', { [birth]: '2013/1/1', '#birthday-on': '2012-11-17' }, ['birthday', '2013/1/1', '--on', '2012-11-17']],
  ['#birthday', { [birth]: '1980/2/30', '#birthday-on': '2012-11-17' }, ['birthday', '1980/2/30', '--on', '2012-11-17']],
  ['#era-convert', { '#era-convert-text': '平成32' }, ['era', '平成32'], 'warning:'],
  ['#era-convert', { '#era-convert-text': '明治0' }, ['era', '明治0'], 'warning:'],
  ['#era-convert', { '#era-convert-text': 'abc' }, ['era', 'abc'], 'warning:'],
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
  for (const [era, index, year] of [['昭和', 2, '55'], ['平成', 3, '31'], ['明治', 0, '1'], ['令和', 4, '1'], ['平成', 3, '元']]) {
    await page.locator('#era-toggle').click();
    await page.selectOption('#era-panel-era', { index });
    await page.fill('#era-panel-year', year);
    await page.locator('#era-form button[type=submit]').click();
    await page.waitForSelector('#era-panel', { state: 'hidden' });
    const western = cli('era', era, year).out.trim();
    assert.match(await page.inputValue(birth), new RegExp(`^${western}年11月17日$`));
    assert.equal(await page.inputValue('#birth-date'), `${western}-11-17`);
  }
  const boxes = [['明治', 0, '0', ''], ['昭和', 2, '65', ''], ['大正', 1, '16', ''], ['昭和', 2, '99999999999', 'error:エラー\n']];
  for (const [era, index, year, box] of boxes) {
    await page.locator('#era-toggle').click();
    await page.selectOption('#era-panel-era', { index });
    await page.fill('#era-panel-year', year);
    await page.locator('#era-form button[type=submit]').click();
    const region = page.locator('#era-result');
    await page.waitForFunction((el) => el.dataset.kind !== undefined, await region.elementHandle());
    assert.equal(await resultText(region), expected(cli('era', era, year), box || 'warning:'));
    await page.locator('#era-toggle').click();
  }
});

// The page's answer region against nenrix-cli's output, whatever the kind: a
// sentence is the command line's line (or names each part of it, for a
// conversion whose line is the bare result), a table's rows are its lines'
// cells in order, a list of facts its label/value lines, a box its message.
async function sameAsCli(region, run, what) {
  const kind = await region.getAttribute('data-kind');
  if (kind === 'answer') {
    const sentence = await region.locator('.answer').textContent();
    const line = run.out.replace(/\n$/, '');
    assert.equal(run.status, 0, what);
    if (sentence !== line) {
      for (const part of line.split('・')) assert.ok(sentence.includes(part), `${what}: ${sentence} / ${line}`);
    }
  } else if (kind === 'table') {
    const form = region.locator('xpath=..');
    const rows = await form.locator('tbody tr').evaluateAll((trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
    const lines = run.out.replace(/\n$/, '').split('\n');
    const offset = lines.length - rows.length;
    assert.ok(offset >= 0 && offset <= 1, `${what}: ${rows.length} rows, ${lines.length} lines`);
    rows.forEach((cells, k) => {
      let at = 0;
      for (const cell of cells) {
        const found = lines[k + offset].indexOf(cell, at);
        assert.ok(found >= 0, `${what}: row ${k} cell ${cell} not in ${lines[k + offset]}`);
        at = found + cell.length;
      }
    });
  } else if (kind === 'facts') {
    const labels = await region.locator('dt').allTextContents();
    const values = await region.locator('dd').allTextContents();
    const lines = run.out.replace(/\n$/, '').split('\n');
    assert.equal(labels.length, lines.length, what);
    lines.forEach((line, k) => {
      assert.ok(line.startsWith(labels[k]), `${what}: ${line}`);
      assert.equal(line.slice(labels[k].length).replace(/^ {2,}/, ''), values[k], what);
    });
  } else {
    const caption = await region.locator('.caption').textContent();
    const box = caption === '警告' || caption === 'エラー' ? `${kind}:${caption}\n` : `${kind}:`;
    assert.equal(await resultText(region), expected(run, box), what);
  }
}

// Every question of the catalog the page offers, asked twice: each input at
// its default (or first choice) and then at its last choice, with sample
// birth dates, dates, numbers (a bound where the core gives one) and texts;
// an input that does not apply with the other choices is left out on both
// sides. The command line gets the same values by the catalog's names.
const SAMPLES = {
  birth: ['1980/5/3', 'H1.1.8'],
  date: ['2000-05-02', '1999-12-31'],
  number: ['20', '3'],
  text: ['1980/5/3', '昭和55'],
};
test('every question of the catalog as nenrix-cli', async () => {
  const questions = await catalog(page);
  const shown = await page.locator('form[data-question]').evaluateAll((fs) => fs.map((f) => f.dataset.question));
  assert.deepEqual(shown, questions.map((q) => q.id).sort((a, b) => (a === 'era-panel' ? -1 : b === 'era-panel' ? 1 : 0)));
  for (const q of questions) {
    if (q.id === 'era-panel' || q.inputs.some((input) => input.kind === 'file')) continue;
    for (const round of [0, 1]) {
      const values = {};
      const fields = {};
      const operands = [];
      const options = [];
      for (const input of q.inputs) {
        if (input.enabledBy && !input.enabledFor.includes(values[input.enabledBy] ?? '')) continue;
        const sel = `#${q.id}-${input.id}`;
        let value;
        if (input.kind === 'birth') {
          value = SAMPLES.birth[round];
          fields['#birth-text'] = value;
        } else if (input.kind === 'choice') {
          const first = input.choices.find((c) => c.key === input.default || c.label === input.default) ?? input.choices[0];
          value = (round === 0 ? first : input.choices.at(-1)).key;
          if (input.choices.length === 2) fields[`${sel}-${value}`] = true;
          else await page.selectOption(sel, value);
        } else if (input.kind === 'flag') {
          continue;
        } else {
          value = SAMPLES[input.kind][round];
          if (input.kind === 'number' && round === 0 && input.default) value = input.default;
          if (input.kind === 'number' && round === 1 && input.min !== undefined) value = String(input.min);
          if (input.kind === 'date' && round === 0 && input.default) value = input.default;
          fields[sel] = value;
        }
        values[input.id] = value;
        if (input.option === undefined || (value === '' && input.kind === 'choice')) continue;
        if (input.option === '') operands.push(value);
        else options.push(`--${input.option}`, value);
      }
      while (operands.at(-1) === '') operands.pop();
      const args = [q.command, ...operands, ...options];
      const region = await ask(page, `#${q.id}`, fields);
      await sameAsCli(region, cli(...args), `${q.id}: nenrix-cli ${args.join(' ')}`);
    }
  }
});

// The calendar follows the birth box when it is left, as on the desktop, so
// that the era panel keeps the month and day typed there.
test('the birth box moves the calendar; the era panel keeps its month and day', async () => {
  await page.fill(birth, '1980/5/3');
  await page.locator(birth).blur();
  await page.waitForFunction(() => document.querySelector('#birth-date').value === '1980-05-03');
  await page.fill(birth, '55/5/3');
  await page.locator(birth).press('Tab');
  await page.waitForFunction(() => document.querySelector('#birth-date').value === '1955-05-03');
  assert.equal(await page.inputValue(birth), '1955年05月03日');
  await page.locator('#era-toggle').click();
  await page.selectOption('#era-panel-era', { label: '明治' });
  await page.fill('#era-panel-year', '45');
  await page.locator('#era-form button[type=submit]').click();
  await page.waitForSelector('#era-panel', { state: 'hidden' });
  assert.equal(await page.inputValue('#birth-date'), '1912-05-03');
  assert.equal(await page.inputValue(birth), '1912年05月03日');
  const region = await ask(page, '#age-now', {});
  assert.equal(await resultText(region), expected(cli('age', '1912/5/3')));
});

// What the page starts with and writes back, as the desktop's pages: あのとき
// on the day before today, the 誕生年 sentence ending as the reference
// chosen reads, an empty ヶ月 box answered as 0 and showing it.
test('あのとき starts yesterday; 誕生年 ends its sentence by the reference; ヶ月 shows 0', async () => {
  const fresh = await openPage(browser.context, server.origin, foreign);
  assert.equal(await fresh.inputValue('#age-then-on'), '2012-11-16');
  const sentence = fresh.locator('#born .sentence');
  assert.equal(await sentence.textContent(), 'の人の誕生年を表示。');
  await fresh.check('#born-reference-date');
  assert.equal(await sentence.textContent(), 'だった人の誕生年を表示。');
  await fresh.check('#born-reference-today');
  assert.equal(await sentence.textContent(), 'の人の誕生年を表示。');
  const region = await ask(fresh, '#at-age', { [birth]: '1980/5/3', '#at-age-years': '20', '#at-age-months': '' });
  assert.equal(await resultText(region), expected(cli('at-age', '1980/5/3', '20', '0')));
  assert.equal(await fresh.inputValue('#at-age-months'), '0');
  await fresh.close();
});

// The date questions share one page, 日付の計算: one item of the navigation,
// the section holding each question's own part, in the catalog's order.
test('the questions of a shared page are parts of one section', async () => {
  const questions = (await catalog(page)).filter((q) => q.id !== 'era-panel');
  const pages = [];
  for (const q of questions) {
    const id = q.pageId ?? q.id;
    if (pages.at(-1)?.id === id) pages.at(-1).parts.push(q.id);
    else pages.push({ id, title: q.page, parts: [q.id] });
  }
  assert.deepEqual(
    await page.locator('nav a').evaluateAll((as) => as.map((a) => a.getAttribute('href'))),
    pages.map((p) => `#${p.id}`),
  );
  const dates = pages.find((p) => p.title === '日付の計算');
  assert.deepEqual(dates.parts, ['days', 'add', 'workdays', 'holidays']);
  for (const p of pages.filter((x) => x.title)) {
    const section = page.locator(`section.page#${p.id}`);
    assert.equal(await section.locator('h2').textContent(), p.title);
    assert.deepEqual(
      await section.locator('section.part').evaluateAll((ss) => ss.map((s) => s.id)),
      p.parts,
    );
    for (const id of p.parts) {
      const q = questions.find((x) => x.id === id);
      assert.equal(await section.locator(`#${id} h3`).textContent(), q.title);
      assert.equal(await section.locator(`.parts a[href="#${id}"]`).textContent(), q.title);
    }
  }
});

test('no request left the page origin', () => {
  assert.deepEqual(foreign, []);
});
