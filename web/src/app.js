// The page's wiring, the same for every question: the forms are written from
// the core's catalog when the page is built; here they are given what the
// core says at run time (today's defaults, bounds, which inputs apply), their
// values go to core.answer(id, values, …) and its outcome is shown. Every
// answer, warning, list item and table cell is the core's text.
import { corePromise } from './core.js';

const $ = (selector, root = document) => root.querySelector(selector);
const $$ = (selector, root = document) => [...root.querySelectorAll(selector)];

// ---- showing outcomes ------------------------------------------------------

function paragraph(className, text) {
  const p = document.createElement('p');
  p.className = className;
  p.textContent = text;
  return p;
}

function factsList(rows) {
  const list = document.createElement('dl');
  list.className = 'facts';
  for (const [label, value] of rows) {
    const item = document.createElement('div');
    const term = document.createElement('dt');
    term.textContent = label;
    const detail = document.createElement('dd');
    detail.textContent = value;
    item.append(term, detail);
    list.append(item);
  }
  return list;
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

// An answer with its heading, a table or a list of facts, a warning with its
// caption (警告 when the core gives none), an error box's message.
function show(region, outcome) {
  const parts = [];
  const kind = outcome.kind;
  if (kind === 'answer' || kind === 'text') {
    if (outcome.heading) parts.push(paragraph('heading', outcome.heading));
    parts.push(paragraph('answer', kind === 'text' ? outcome.text : outcome.answer));
  } else if (kind === 'table') {
    if (outcome.heading) parts.push(paragraph('heading', outcome.heading));
    parts.push(paragraph('answer', `${outcome.rows.length}行の表を表示しました。`));
  } else if (kind === 'facts') {
    parts.push(factsList(outcome.rows));
  } else if (kind === 'warning') {
    parts.push(paragraph('caption', outcome.caption || '警告'), paragraph('text', outcome.text));
  } else if (kind === 'error') {
    parts.push(paragraph('caption', 'エラー'), paragraph('text', outcome.message));
  }
  for (const note of outcome.notes ?? []) parts.push(paragraph('note-line', note));
  if (parts.length) region.dataset.kind = kind;
  else delete region.dataset.kind;
  region.replaceChildren(...parts);
}

// The texts a form's コピー and 保存 give, from its last outcome.
const lastTexts = new WeakMap();

// The heading of a form's question (a page's, or a part's of a shared page).
const headingOf = (form) => $('h2, h3', form.closest('section')).textContent;

// The copy and save buttons and the table's frame of a form, made when an
// answer first needs them.
function toolsOf(form) {
  const made = $('.table-tools', form);
  if (made) return made;
  const tools = document.createElement('div');
  tools.className = 'table-tools';
  tools.hidden = true;
  const button = (text, className) => {
    const b = document.createElement('button');
    b.type = 'button';
    b.className = className;
    b.textContent = text;
    return b;
  };
  const copy = button('コピー', 'copy');
  const saving = button('保存', 'save');
  saving.hidden = true;
  const note = document.createElement('span');
  note.className = 'note';
  note.setAttribute('aria-live', 'polite');
  tools.append(copy, saving, note);
  const wrap = document.createElement('div');
  wrap.className = 'table-wrap';
  wrap.tabIndex = 0;
  wrap.setAttribute('role', 'region');
  wrap.setAttribute('aria-label', `${headingOf(form)}の表`);
  wrap.hidden = true;
  $('.result', form).after(tools, wrap);
  copy.addEventListener('click', async () => {
    const outcome = lastTexts.get(form);
    if (!outcome) return;
    const done = await copyText(outcome.copy);
    note.textContent = done ? 'コピーしました。' : 'コピーできませんでした。';
  });
  saving.addEventListener('click', () => save(form));
  return tools;
}

// `rows`: a table to show beside an outcome that is none (a list's first rows).
function showOutcome(form, outcome, rows = null) {
  show($('.result', form), outcome);
  const tools = toolsOf(form);
  const wrap = $('.table-wrap', form);
  $('.note', form).textContent = '';
  const table = outcome.kind === 'table' ? outcome : rows;
  wrap.hidden = !table;
  wrap.replaceChildren(...(table ? [tableOf(table)] : []));
  $('.copy', form).hidden = !!rows;
  if (rows) {
    tools.hidden = false;
    return;
  }
  const copies =
    table ||
    outcome.kind === 'facts' ||
    (outcome.kind === 'answer' && form.dataset.copySentence !== undefined);
  tools.hidden = !copies;
  $('.save', form).hidden = !outcome.file;
  if (copies) lastTexts.set(form, outcome);
  else lastTexts.delete(form);
  const selected = $('tr.selected', wrap);
  if (selected) wrap.scrollTop = selected.offsetTop - wrap.clientHeight / 2;
}

// ---- the birth entry -----------------------------------------------------------

const birthBox = $('#birth-text');
const birthPicker = $('#birth-date');

// The picker follows the box when the box is left or Enter is pressed, as on
// the desktop: a two-digit year is written out, the calendar moves to the date.
async function followBox() {
  const core = await corePromise;
  const followed = core.followBox(birthBox.value, birthPicker.value);
  if (!followed) return;
  if (followed.text !== birthBox.value) birthBox.value = followed.text;
  if (followed.date) birthPicker.value = followed.date;
}
birthBox.addEventListener('change', followBox);

// The picker writes its date into the box, in the core's words.
birthPicker.addEventListener('change', async () => {
  const core = await corePromise;
  if (birthPicker.value !== '') birthBox.value = core.pickerText(birthPicker.value);
});

// ---- asking a question -------------------------------------------------------------

// The form's values by input id: a box's text, a list's or radio button's
// key, a date input's YYYY-MM-DD (none when empty: the core's default); an
// input that does not apply is left out.
function valuesOf(form) {
  const values = {};
  for (const el of $$('[data-kind]', form)) {
    if (el.disabled || !el.name) continue;
    if (el.type === 'radio' || el.type === 'checkbox') {
      if (el.checked) values[el.name] = el.value;
    } else if (el.type === 'file') {
      continue;
    } else if (el.type !== 'date' || el.value !== '') {
      values[el.name] = el.value;
    }
  }
  return values;
}

async function ask(form) {
  const core = await corePromise;
  // The questions computing from the birth date show in the box the text
  // they compute from (the picker's date for an empty box), as the desktop does.
  if (form.dataset.birth !== undefined) {
    birthBox.value = core.effectiveBirth(birthBox.value, birthPicker.value);
  }
  const outcome = core.answer(
    form.dataset.question,
    valuesOf(form),
    birthBox.value,
    birthPicker.value,
  );
  // The boxes show what the core read from them (0 for an empty ヶ月 box).
  for (const [id, text] of Object.entries(outcome.boxes ?? {})) {
    const box = $(`[name="${id}"]`, form);
    if (box && box.value !== text) box.value = text;
  }
  showOutcome(form, outcome);
  return outcome;
}

// Copy: the core's text; save: the bytes the desktop saves, under its name.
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

function save(form) {
  const outcome = lastTexts.get(form);
  if (!outcome?.file) return;
  const type = /\.csv$/i.test(outcome.fileName) ? 'text/csv' : 'text/plain';
  const url = URL.createObjectURL(new Blob([outcome.file], { type: `${type};charset=utf-8` }));
  const link = document.createElement('a');
  link.href = url;
  link.download = outcome.fileName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
  $('.note', form).textContent = `${outcome.fileName} を保存しました。`;
}

// Number boxes keep what the core's digit-only box keeps of the text typed,
// pasted or composed.
function keepDigits(input) {
  const keep = async () => {
    const core = await corePromise;
    const digits = core.digitBox(input.value);
    if (digits !== input.value) input.value = digits;
  };
  input.addEventListener('input', (event) => {
    if (!event.isComposing) keep();
  });
  input.addEventListener('compositionend', keep);
}

// ---- a question that reads a whole list -----------------------------------------

// Its file is chosen, dropped onto the form or pasted; the core runs on it
// in a worker, the progress shows, then the summary, the first rows and 保存.
// 中止 ends the worker while it runs; the next run starts a new one.
let worker = null;
function wireFile(form) {
  const input = $('input[type=file]', form);
  const progress = $('progress', form);
  const cancel = document.createElement('button');
  cancel.type = 'button';
  cancel.className = 'cancel';
  cancel.textContent = '中止';
  cancel.hidden = true;
  $('button[type=submit]', form).after(cancel);
  const running = (on) => {
    progress.hidden = !on;
    cancel.hidden = !on;
    if (on) form.setAttribute('aria-busy', 'true');
    else form.removeAttribute('aria-busy');
  };
  cancel.addEventListener('click', () => {
    worker?.terminate();
    worker = null;
    running(false);
    showOutcome(form, { kind: 'text', text: '中止しました。一覧は作られていません。' });
    $('button[type=submit]', form).focus();
  });
  let pasted = null;
  input.addEventListener('change', () => {
    pasted = null;
  });
  form.addEventListener('dragover', (event) => event.preventDefault());
  form.addEventListener('drop', (event) => {
    event.preventDefault();
    if (!event.dataTransfer.files.length) return;
    input.files = event.dataTransfer.files;
    pasted = null;
  });
  form.addEventListener('paste', (event) => {
    const text = event.clipboardData.getData('text/plain');
    // Pasted into a box of the form is the box's; anywhere else in it, the list.
    if (
      !text ||
      (event.target !== input && event.target.matches('input:not([type=file]), textarea'))
    ) {
      return;
    }
    event.preventDefault();
    pasted = new File([text], 'clipboard.txt');
    toolsOf(form).hidden = false;
    $('.note', form).textContent = '貼り付けた表を使います。';
  });
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const file = pasted ?? input.files[0] ?? new File([], 'empty.csv');
    progress.value = 0;
    running(true);
    worker ??= new Worker('worker.js', { type: 'module' });
    worker.onmessage = ({ data }) => {
      if (!data.done) {
        progress.value = data.progress;
        return;
      }
      running(false);
      const table = data.file ? { header: data.header, rows: data.rows, selected: -1 } : null;
      showOutcome(form, data.outcome, table);
      if (data.file)
        lastTexts.set(form, {
          file: data.file,
          fileName: data.outcome.fileName,
        });
      $('.save', form).hidden = !data.file;
    };
    const today = new URLSearchParams(location.search).get('today');
    worker.postMessage({
      question: form.dataset.question,
      values: valuesOf(form),
      file,
      today,
    });
  });
}

// A form's sentence ends as the choice chosen says.
function followSentence(form) {
  for (const sentence of $$('[data-sentence-of]', form)) {
    const choices = $$(`[name="${sentence.dataset.sentenceOf}"]`, form);
    const follow = () => {
      const chosen = choices.find((c) => (c.type === 'radio' ? c.checked : true));
      const item = chosen?.type === 'radio' ? chosen : chosen?.selectedOptions?.[0];
      if (item?.dataset.sentence) sentence.textContent = item.dataset.sentence;
    };
    for (const c of choices) c.addEventListener('change', follow);
    follow();
  }
}

// The handlers of the forms under `root`.
function wire(root) {
  for (const form of $$('form[data-question]', root)) {
    if (form.id === 'era-form') continue;
    followSentence(form);
    if ($('input[type=file]', form)) wireFile(form);
    else {
      form.addEventListener('submit', (event) => {
        event.preventDefault();
        ask(form);
      });
    }
  }
  for (const input of $$('input.num', root)) keepDigits(input);
}

// What the core says at run time, given to the forms under `root`: today's
// defaults (not over what was typed), a date's last day, and the inputs that
// apply only with some choices of another.
function prepare(core, forms) {
  for (const form of forms) {
    const question = core.catalog.get(form.dataset.question);
    if (!question) continue;
    for (const input of question.inputs) {
      const els = $$(`[name="${input.id}"]`, form);
      const [el] = els;
      if (!el) continue;
      if (input.default !== undefined && el.type !== 'radio' && el.value === '') {
        el.value = input.default;
      }
      if (input.kind === 'date' && input.max) el.max = input.max;
      if (input.enabledBy) {
        const by = $$(`[name="${input.enabledBy}"]`, form);
        const follow = () => {
          const chosen = by.find((b) => b.type !== 'radio' || b.checked)?.value;
          const on = input.enabledFor.includes(chosen ?? '');
          for (const e of els) e.disabled = !on;
        };
        for (const b of by) b.addEventListener('change', follow);
        follow();
      }
    }
  }
}

wire(document);

// ---- the questions below the first screen ----------------------------------------

// They are placed when the browser is idle after the core is ready, or at
// once when the address or a link names one of them.
const later = $('#later');
let placed = false;
function placeLater() {
  if (placed) return;
  placed = true;
  const content = later.content;
  const forms = $$('form[data-question]', content);
  wire(content);
  later.replaceWith(content);
  corePromise.then((core) => {
    prepare(core, forms);
    document.documentElement.dataset.placed = 'true';
  });
}

function showNamed() {
  const id = decodeURIComponent(location.hash.slice(1));
  if (!id || document.getElementById(id) || !later.isConnected) return;
  if (!later.content.getElementById(id)) return;
  placeLater();
  document.getElementById(id).scrollIntoView();
}
addEventListener('hashchange', showNamed);
showNamed();

// ---- the era panel -----------------------------------------------------------------

const eraPanel = $('#era-panel');
const eraToggle = $('#era-toggle');
function setEraPanel(open) {
  eraPanel.hidden = !open;
  eraToggle.setAttribute('aria-expanded', String(open));
  if (open) $('select, input', eraPanel).focus();
}
eraToggle.addEventListener('click', () => setEraPanel(eraPanel.hidden));
// Esc closes the panel, as on the desktop.
eraPanel.addEventListener('keydown', (event) => {
  if (event.key !== 'Escape') return;
  event.preventDefault();
  setEraPanel(false);
  eraToggle.focus();
});

// The era year goes into the picker's date (its month and day kept) and the box.
$('#era-form').addEventListener('submit', async (event) => {
  event.preventDefault();
  const core = await corePromise;
  const form = event.target;
  const values = { ...valuesOf(form), date: birthPicker.value };
  const outcome = core.answer('era-panel', values, birthBox.value, birthPicker.value);
  const region = $('#era-result');
  if (outcome.kind === 'text') {
    if (outcome.date) {
      birthPicker.value = outcome.date;
      birthBox.value = outcome.dateText;
    }
    show(region, { kind: 'none' });
    setEraPanel(false);
    eraToggle.focus();
  } else {
    show(region, outcome);
  }
});

// ---- Enter in the birth box -------------------------------------------------------

// Enter there answers the question in view: the one last named by the
// address or a link, or last used; else the one that fills most of the window.
let current = null;
addEventListener('hashchange', () => {
  current = document.getElementById(decodeURIComponent(location.hash.slice(1)));
});
// A question's section: a page's, or a part's of a shared page.
const QUESTION = 'section.part, section.page:not(:has(section.part))';
document.addEventListener('focusin', (event) => {
  const section = event.target.closest?.('section.part, section.page');
  if (section) current = section;
});
function questionInView() {
  if (current?.isConnected) return current;
  let best = null;
  let most = 0;
  for (const section of $$(QUESTION)) {
    const box = section.getBoundingClientRect();
    const seen = Math.min(box.bottom, innerHeight) - Math.max(box.top, 0);
    if (seen > most) [best, most] = [section, seen];
  }
  return best ?? $(QUESTION);
}
birthBox.addEventListener('keydown', async (event) => {
  if (event.key !== 'Enter' || event.isComposing) return;
  event.preventDefault();
  await followBox();
  $('form', questionInView()).requestSubmit();
});

// ---- start -------------------------------------------------------------------------

corePromise.then((core) => {
  const today = core.today();
  // The birth picker goes up to tomorrow and opens on today.
  birthPicker.max = today.last;
  if (birthPicker.value === '') birthPicker.value = today.date;
  prepare(core, $$('form[data-question]'));
  document.documentElement.dataset.ready = 'true';
});

// Once the core is ready and the browser idle: the later questions, then
// the service worker (which fetches every file once more to keep them), so
// that neither competes with the first answer's frame.
const idle = () => new Promise((resolve) => (window.requestIdleCallback || setTimeout)(resolve));
const loaded =
  document.readyState === 'complete'
    ? Promise.resolve()
    : new Promise((resolve) => addEventListener('load', resolve, { once: true }));
corePromise
  .then(idle)
  .then(placeLater)
  .then(() => loaded)
  .then(idle)
  .then(() => {
    if ('serviceWorker' in navigator) return navigator.serviceWorker.register('sw.js');
    return undefined;
  })
  .catch(() => {});
