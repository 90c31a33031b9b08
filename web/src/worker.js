// Runs a question that reads a whole list (名簿) beside the page, so that the
// page keeps answering: the file is read in pieces, decoded (UTF-8, or code
// page 932 when it is no UTF-8) and fed to the core, which writes the list
// out; the page gets the progress, the core's outcome, the first rows for
// its table and the file to save (UTF-8 with a byte-order mark, CR LF).
import createNenrix from './nenrix.js';

const corePromise = createNenrix();
const PIECE = 1 << 20;
const SHOWN = 100;

// Rows of CSV text (quoted fields, line breaks in quotes), at most `most`.
function csvRows(text, most) {
  const rows = [];
  let row = [];
  let cell = '';
  let quoted = false;
  for (let i = 0; i < text.length && rows.length < most; i++) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') cell += text[i++];
      else if (c === '"') quoted = false;
      else cell += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') {
      row.push(cell);
      cell = '';
    } else if (c === '\n' || c === '\r') {
      if (c === '\r' && text[i + 1] === '\n') i++;
      row.push(cell);
      rows.push(row);
      row = [];
      cell = '';
    } else cell += c;
  }
  return rows;
}

function run(core, { question, values, file }, label) {
  const decoder = new TextDecoder(label, { fatal: label === 'utf-8' });
  const encoder = new TextEncoder();
  const reader = new FileReaderSync();
  let at = 0;
  let ended = false;
  const read = () => {
    while (!ended && at < file.size) {
      const bytes = new Uint8Array(reader.readAsArrayBuffer(file.slice(at, at + PIECE)));
      at += bytes.length;
      postMessage({ progress: at / file.size });
      const text = decoder.decode(bytes, { stream: true });
      if (text) return encoder.encode(text);
    }
    if (ended) return new Uint8Array(0);
    ended = true;
    return encoder.encode(decoder.decode());
  };
  const pieces = [];
  const outcome = core.stream(question, values, read, (view) => pieces.push(view.slice()));
  return { outcome, pieces };
}

onmessage = async ({ data }) => {
  const core = await corePromise;
  if (data.today) core.pinToday(data.today);
  let result;
  try {
    result = run(core, data, 'utf-8');
  } catch (error) {
    if (!(error instanceof TypeError)) throw error;
    result = run(core, data, 'shift_jis');
  }
  const { outcome, pieces } = result;
  // The first rows, from the first pieces of the output.
  let head = '';
  for (const piece of pieces) {
    head += new TextDecoder().decode(piece);
    if (csvRows(head, SHOWN + 2).length > SHOWN + 1) break;
  }
  const rows = csvRows(head, SHOWN + 1);
  const bom = new Uint8Array([0xef, 0xbb, 0xbf]);
  const file = pieces.length
    ? new Blob([bom, ...pieces], { type: 'text/csv;charset=utf-8' })
    : null;
  postMessage({
    done: true,
    outcome,
    header: rows[0] ?? [],
    rows: rows.slice(1),
    file,
  });
};
