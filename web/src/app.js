// The page's wiring: it reads the boxes, asks the core (nenrix.wasm through
// nenrix.js) and shows what the core answers. Every answer, warning, list
// item and table cell is the core's text; this file holds only labels.
import createNenrix from './nenrix.js';

const $ = (selector, root = document) => root.querySelector(selector);

// The core, loading from the start; a question asked before it is ready
// waits for it.
const corePromise = createNenrix().then((core) => {
  // ?today=YYYY-MM-DD fixes the core's "today" (for demonstrations and tests).
  const pinned = new URLSearchParams(location.search).get('today');
  if (pinned) core.pinToday(pinned);
  return core;
});

// ---- dates between the date inputs and the core ----------------------------

function inputValue(core, input) {
  const m = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(input.value);
  return m ? core.dateValue(+m[1], +m[2], +m[3]) : NaN;
}

function setInput(core, input, value) {
  const [y, m, d] = core.civilOf(value);
  input.value = `${String(y).padStart(4, '0')}-${String(m).padStart(2, '0')}-${String(d).padStart(2, '0')}`;
}

// The birth picker's value; an empty picker stands for today.
function pickerValue(core) {
  const value = inputValue(core, $('#birth-date'));
  return Number.isNaN(value) ? core.today() : value;
}

// ---- showing outcomes ------------------------------------------------------

function paragraph(className, text) {
  const p = document.createElement('p');
  p.className = className;
  p.textContent = text;
  return p;
}

// An answer with its heading, a warning with its caption (警告 when the
// core gives none), an error box's message.
function show(region, outcome) {
  const parts = [];
  if (outcome.kind === 'answer') {
    region.dataset.kind = 'answer';
    if (outcome.heading) parts.push(paragraph('heading', outcome.heading));
    parts.push(paragraph('answer', outcome.answer));
  } else if (outcome.kind === 'facts') {
    region.dataset.kind = 'facts';
    const list = document.createElement('dl');
    list.className = 'facts';
    for (const [label, value] of outcome.rows) {
      const term = document.createElement('dt');
      term.textContent = label;
      const detail = document.createElement('dd');
      detail.textContent = value;
      list.append(term, detail);
    }
    parts.push(list);
  } else if (outcome.kind === 'warning') {
    region.dataset.kind = 'warning';
    parts.push(paragraph('caption', outcome.caption || '警告'), paragraph('text', outcome.text));
  } else if (outcome.kind === 'error') {
    region.dataset.kind = 'error';
    parts.push(paragraph('caption', 'エラー'), paragraph('text', outcome.message));
  } else {
    delete region.dataset.kind;
  }
  region.replaceChildren(...parts);
}

function tableOf(outcome) {
  const table = document.createElement('table');
  const head = table.createTHead().insertRow();
  for (const text of outcome.header) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = text;
    head.append(th);
  }
  const body = table.createTBody();
  outcome.rows.forEach((cells, i) => {
    const tr = body.insertRow();
    cells.forEach((text, k) => {
      const cell = document.createElement(k === 0 ? 'th' : 'td');
      if (k === 0) cell.scope = 'row';
      cell.textContent = text;
      tr.append(cell);
    });
    if (i === outcome.selected) {
      tr.className = 'selected';
      tr.setAttribute('aria-current', 'true');
    }
  });
  return table;
}

// The tables keep the core's copy text and file text for their buttons.
const tableTexts = new WeakMap();

function showTable(form, outcome) {
  const region = $('.result', form);
  const tools = $('.table-tools', form);
  const wrap = $('.table-wrap', form);
  $('.note', form).textContent = '';
  if (outcome.kind !== 'table') {
    show(region, outcome);
    tools.hidden = true;
    wrap.hidden = true;
    wrap.replaceChildren();
    tableTexts.delete(form);
    return;
  }
  show(region, { kind: 'none' });
  wrap.replaceChildren(tableOf(outcome));
  wrap.hidden = false;
  tools.hidden = false;
  tableTexts.set(form, { tsv: outcome.tsv, file: outcome.file });
  const selected = $('tr.selected', wrap);
  if (selected) wrap.scrollTop = selected.offsetTop - wrap.clientHeight / 2;
  region.dataset.kind = 'table';
  const lines = [paragraph('answer', `${outcome.rows.length}行の表を表示しました。`)];
  if (outcome.heading) lines.unshift(paragraph('heading', outcome.heading));
  region.replaceChildren(...lines);
}

// ---- the questions -----------------------------------------------------------

const birthText = () => $('#birth-text').value;

const pages = {
  ageNow: (core) => core.ageNow(birthText(), pickerValue(core)),
  ageThen: (core) => core.ageThen(birthText(), pickerValue(core), inputValue(core, $('#then-date'))),
  yearAtAge: (core) => {
    // The months box shows what the page counts (0 for an empty box).
    $('#age-months').value = core.monthsBox($('#age-months').value);
    return core.yearAtAge(birthText(), pickerValue(core), $('#age-years').value, $('#age-months').value);
  },
  birthRange: (core) => core.birthRange(birthText(), pickerValue(core), $('#range-age').value,
    $('#range-chosen').checked, inputValue(core, $('#range-date'))),
  school: (core) => core.school(birthText(), pickerValue(core)),
  dogCat: (core) => core.dogCat($('#dog-cat-age').selectedIndex),
  ageTable: (core) => core.ageTable($('#table-year').value, birthText()),
  education: (core) => core.education(birthText(), pickerValue(core), $('#edu-kindergarten').selectedIndex,
    $('#edu-after-high').selectedIndex, $('#edu-graduate').selectedIndex, $('#edu-ronin').selectedIndex,
    $('#edu-repeat').selectedIndex),
  birthday: (core) => core.birthday(birthText(), pickerValue(core), inputValue(core, $('#birthday-date'))),
  eraText: (core) => core.eraText($('#era-text-input').value),
};

for (const form of document.querySelectorAll('form[data-page]')) {
  const ask = pages[form.dataset.page];
  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    const core = await corePromise;
    // The pages computing from the birth date show in the box the text they
    // compute from (the picker's date for an empty box), as the desktop does.
    if (form.dataset.birth !== undefined) {
      $('#birth-text').value = core.effectiveBirth(birthText(), pickerValue(core));
    }
    const outcome = ask(core);
    if ($('.table-wrap', form)) showTable(form, outcome);
    else {
      show($('.result', form), outcome);
      // A copy button copies the core's text of the answer shown.
      const tools = $('.table-tools', form);
      if (tools) {
        $('.note', form).textContent = '';
        tools.hidden = outcome.copy === undefined;
        if (outcome.copy === undefined) tableTexts.delete(form);
        else tableTexts.set(form, { tsv: outcome.copy });
      }
    }
  });
}

// Copy: the core's tab-separated text; save: the bytes the desktop saves,
// from the core.
async function copyText(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.className = 'offscreen';
    document.body.append(area);
    area.select();
    const done = document.execCommand('copy');
    area.remove();
    return done;
  }
}

for (const form of document.querySelectorAll('form[data-page]')) {
  const copy = $('.copy', form);
  if (!copy) continue;
  copy.addEventListener('click', async () => {
    const texts = tableTexts.get(form);
    if (!texts) return;
    $('.note', form).textContent = (await copyText(texts.tsv)) ? 'コピーしました。' : 'コピーできませんでした。';
  });
}

for (const form of document.querySelectorAll('form[data-file]')) {
  const note = $('.note', form);
  $('.save', form).addEventListener('click', () => {
    const texts = tableTexts.get(form);
    if (!texts) return;
    const url = URL.createObjectURL(new Blob([texts.file], { type: form.dataset.type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = form.dataset.file;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    note.textContent = `${form.dataset.file} を保存しました。`;
  });
}

// Number boxes keep what the core's digit-only box keeps of the text typed,
// pasted or composed.
for (const input of document.querySelectorAll('input.num')) {
  const keep = async () => {
    const core = await corePromise;
    const digits = core.digitBox(input.value);
    if (digits !== input.value) input.value = digits;
  };
  input.addEventListener('input', (event) => { if (!event.isComposing) keep(); });
  input.addEventListener('compositionend', keep);
}

// ○歳の人の誕生年は？: the sentence after the age box follows the choice.
for (const radio of document.querySelectorAll('input[name="range-ref"]')) {
  radio.addEventListener('change', () => {
    $('#range-tail').textContent = $('#range-chosen').checked ? 'だった人の誕生年を表示。' : 'の人の誕生年を表示。';
  });
}

// ---- the era panel -------------------------------------------------------------

const eraPanel = $('#era-panel');
const eraToggle = $('#era-toggle');
function setEraPanel(open) {
  eraPanel.hidden = !open;
  eraToggle.setAttribute('aria-expanded', String(open));
  if (open) $('#era-name').focus();
}
eraToggle.addEventListener('click', () => setEraPanel(eraPanel.hidden));

$('#era-form').addEventListener('submit', async (event) => {
  event.preventDefault();
  const core = await corePromise;
  const outcome = core.eraConvert($('#era-name').selectedIndex, $('#era-year').value, pickerValue(core));
  if (outcome.kind === 'date') {
    setInput(core, $('#birth-date'), outcome.value);
    $('#birth-text').value = outcome.text;
    show($('#era-result'), { kind: 'none' });
    setEraPanel(false);
    eraToggle.focus();
  } else if (outcome.kind === 'none') {
    show($('#era-result'), outcome);
    setEraPanel(false);
    eraToggle.focus();
  } else {
    show($('#era-result'), outcome);
  }
});

// The picker writes its date into the birth box, in the core's words.
$('#birth-date').addEventListener('change', async () => {
  const core = await corePromise;
  if ($('#birth-date').value !== '') $('#birth-text').value = core.dayText(pickerValue(core));
});

// ---- start ------------------------------------------------------------------------

corePromise.then((core) => {
  const fill = (select, items, chosen) => {
    select.replaceChildren(...items.map((text) => new Option(text)));
    select.selectedIndex = chosen;
  };
  fill($('#dog-cat-age'), core.dogCatItems(), 5);
  fill($('#era-name'), core.eraItems(), core.defaultEra());
  const choices = core.educationChoices();
  fill($('#edu-kindergarten'), choices.kindergarten, 0);
  fill($('#edu-after-high'), choices.afterHigh, 0);
  fill($('#edu-graduate'), choices.graduate, 0);
  fill($('#edu-ronin'), choices.ronin, 0);
  fill($('#edu-repeat'), choices.repeat, 0);
  // 大学院 is chosen only with the courses the core allows it after.
  const afterHigh = $('#edu-after-high');
  const graduateFollows = () => { $('#edu-graduate').disabled = !core.graduateAllowed(afterHigh.selectedIndex); };
  afterHigh.addEventListener('change', graduateFollows);
  graduateFollows();
  // The pickers open on today (あのとき on the day before), the 基準年 on this year.
  const today = core.today();
  // The birth picker goes up to tomorrow, あのとき's up to today.
  setInput(core, $('#birth-date'), today + 1);
  $('#birth-date').max = $('#birth-date').value;
  setInput(core, $('#birth-date'), today);
  $('#then-date').max = $('#birth-date').value;
  setInput(core, $('#then-date'), today - 1);
  setInput(core, $('#range-date'), today);
  setInput(core, $('#birthday-date'), today);
  if ($('#table-year').value === '') $('#table-year').value = core.thisYearText();
  document.documentElement.dataset.ready = 'true';
});

// The service worker (which fetches every file once more to keep them) is
// registered once the page has loaded, its core is ready and the browser is
// idle, so that it does not compete with the first answer: a question asked
// while the core was loading is answered when the core is ready, and its
// frame is drawn before the browser is idle.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  const loaded = document.readyState === 'complete' ? Promise.resolve()
    : new Promise((resolve) => window.addEventListener('load', resolve, { once: true }));
  const idle = () => new Promise((resolve) => (window.requestIdleCallback || setTimeout)(resolve));
  Promise.all([loaded, corePromise]).then(idle).then(() => navigator.serviceWorker.register('sw.js')).catch(() => {});
}
