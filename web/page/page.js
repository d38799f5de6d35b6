// The page's behaviour, the window's: the button sorts the input area's
// names into the output area, the separator list shows the last result
// again, messages come in a box. Files open from a button or a drop, and
// the result saves as UTF-8 with a byte-order mark.
import LorvaneWasm from '../js/lorvane_wasm.js';
import { Engine, kPrompt } from '../js/engine.js';
import { DecodeText, MarkedEncoding } from './text_reading.js';

const $ = (id) => document.getElementById(id);
const Txt1 = $('Txt1');
const Txt2 = $('Txt2');
const ComOrderKind = $('ComOrderKind');
const ComSepChar = $('ComSepChar');
const cmdOrder = $('cmdOrder');

// Lines in one block of the output area, and code units in one block of a
// list on one line.
const kBlockLines = 256;
const kBlockUnits = 2048;
// The text areas' line height and the width of a Chinese character, in
// pixels, as page.css sets them: a block's height before it is first laid
// out is estimated from them.
const kLineHeight = 22;
const kCharWidth = 16;
const kByteOrderMark = Uint8Array.of(0xef, 0xbb, 0xbf);

let engine = null;
// The output area's text as the window holds it, CR LF line breaks.
let outputText = '';

// The input area's text as the window reads it: every line break CR LF,
// the line and paragraph separators included, as Qt's text area gives them.
function GetInputText() {
  return Txt1.value.replace(/\n|\u2028|\u2029/g, '\r\n');
}

// Leaves the input area alone, cursor and undo history included, when it
// shows `text` already.
function SetInputText(text) {
  const shown = text.replaceAll('\r\n', '\n');
  if (Txt1.value !== shown) Txt1.value = shown;
}

// Shows `text` in blocks that the browser lays out and draws only when
// they scroll into view. A list with line breaks keeps its lines, each
// block holding kBlockLines of them; a list on one line (tab, space, "，",
// "、") is wrapped at the area's edge, each block ending after a separator,
// since a single line of 32,767 names takes Chromium half a second to draw.
function SetOutputText(text) {
  outputText = text;
  const wrapped = text !== '' && !text.includes('\r\n');
  const blocks = document.createDocumentFragment();
  const add = (shown, height) => {
    const block = document.createElement('pre');
    block.textContent = shown;
    block.style.setProperty('--block-height', `${height}px`);
    blocks.append(block);
  };
  if (wrapped) {
    const width = Math.max(1, Txt2.clientWidth - 12);
    const separator = /[\t ，、]/g;
    for (let start = 0; start < text.length;) {
      separator.lastIndex = start + kBlockUnits;
      const found = separator.exec(text);
      const end = found ? found.index + 1 : text.length;
      add(text.slice(start, end), Math.ceil(((end - start) * kCharWidth) / width) * kLineHeight);
      start = end;
    }
  } else {
    const lines = text.split('\r\n');
    for (let i = 0; i < lines.length; i += kBlockLines) {
      const count = Math.min(kBlockLines, lines.length - i);
      add(lines.slice(i, i + count).join('\n'), count * kLineHeight);
    }
  }
  Txt2.classList.toggle('wrapped', wrapped);
  Txt2.replaceChildren(blocks);
}

// A modal box with one button; resolves once it is closed.
function ShowMessage(title, text, icon = 'information') {
  const box = $('MsgBox');
  $('MsgTitle').textContent = title;
  $('MsgText').textContent = text;
  box.dataset.icon = icon;
  if (box.open) box.close();
  box.showModal();
  return new Promise((resolve) => box.addEventListener('close', resolve, { once: true }));
}

function SeparatorIndex() {
  return engine.separatorIndex(ComSepChar.options[ComSepChar.selectedIndex].text);
}

function cmdOrder_Click() {
  const input = GetInputText();
  let status;
  try {
    status = engine.sort(input, ComOrderKind.selectedIndex);
  } catch (failure) {
    // The window trims the input before it counts the names.
    SetInputText(input.replace(/^ +| +$/g, ''));
    ShowMessage('Lorvane', `无法完成这次排序。\n${failure.message}\n\n输入的人名和上一次的排序结果都保持不变。`,
      'critical');
    return;
  }
  SetInputText(engine.trimmed());
  if (status === kPrompt) {
    ShowMessage('操作提示', engine.result());
    return;
  }
  SetOutputText(engine.render(SeparatorIndex()));
}

function ComSepChar_Click() {
  try {
    SetOutputText(engine.render(SeparatorIndex()));
  } catch {
    // Before the first sort there is nothing to show.
  }
}

// The most bytes the files of one drop or opening may have together, as in
// the desktop window: 32,767 names of 256 bytes each, more than any name
// with its remark takes. A larger file is no list, and reading it would
// freeze the page.
const kMaxListBytes = 32767 * 256;

// `bytes` as "200.0 MB", "4.5 KB" or "300 字节".
function SizeText(bytes) {
  if (bytes >= 1024 * 1024) return `${(bytes / (1024 * 1024)).toFixed(1)} MB`;
  if (bytes >= 1024) return `${(bytes / 1024).toFixed(1)} KB`;
  return `${bytes} 字节`;
}

// Files become the input area's text, several joined by a line break.
async function OpenFiles(files) {
  const total = files.reduce((sum, file) => sum + file.size, 0);
  if (total > kMaxListBytes) {
    const name = files.length === 1 ? `文件“${files[0].name}”有` : `选中的 ${files.length} 个文件共有`;
    ShowMessage('操作提示', `${name} ${SizeText(total)}，超过了一份名单可能的大小（最多 32,767 个人名，约 8 MB）。请检查是否选错了文件。`);
    return;
  }
  const texts = [];
  for (const file of files) {
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      ShowMessage('操作提示', `无法读取文件“${file.name}”。`);
      return;
    }
    const decoded = DecodeText(bytes);
    if (decoded === null) {
      // A file with a byte-order mark was read as the mark says.
      const marked = MarkedEncoding(bytes);
      ShowMessage('操作提示', marked
        ? `文件“${file.name}”开头的字节顺序标记表明它是 ${marked} 编码的文本，但其后的字节不能按 ${marked} 解码。`
        : `文件“${file.name}”不是可以识别的文本：它既不是 UTF-8 或 UTF-16，也不是 GB18030/GBK 或 Big5。`);
      return;
    }
    texts.push(decoded.text.replace(/\r\n?/g, '\n'));
  }
  if (texts.length) Txt1.value = texts.join('\n');
}

function cmdSave_Click() {
  if (!outputText) {
    ShowMessage('操作提示', '还没有可以保存的排序结果。');
    return;
  }
  const blob = new Blob([kByteOrderMark, outputText], { type: 'text/plain;charset=utf-8' });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = '排序结果.txt';
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// Select all and copy in the output area take its whole text, also the
// blocks that are not drawn.
function OnOutputKey(event) {
  if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'a') {
    event.preventDefault();
    getSelection().selectAllChildren(Txt2);
  }
}

// A copy of the whole area takes outputText. A wrapped list holds no line
// breaks of its own: those between its blocks stay out of a copy of part.
function OnOutputCopy(event) {
  const selection = getSelection();
  if (!selection.rangeCount) return;
  const range = selection.getRangeAt(0);
  const all = document.createRange();
  all.selectNodeContents(Txt2);
  let text;
  if (range.compareBoundaryPoints(Range.START_TO_START, all) <= 0 &&
      range.compareBoundaryPoints(Range.END_TO_END, all) >= 0) {
    text = outputText.replaceAll('\r\n', '\n');
  } else if (Txt2.classList.contains('wrapped')) {
    text = selection.toString().replaceAll('\n', '');
  } else {
    return;
  }
  event.clipboardData.setData('text/plain', text);
  event.preventDefault();
}

function WireControls() {
  cmdOrder.addEventListener('click', cmdOrder_Click);
  ComSepChar.addEventListener('change', ComSepChar_Click);
  $('cmdSave').addEventListener('click', cmdSave_Click);
  const input = $('FileInput');
  $('cmdOpen').addEventListener('click', () => input.click());
  input.addEventListener('change', () => {
    OpenFiles([...input.files]);
    input.value = '';
  });
  const dragsFiles = (event) => event.dataTransfer && [...event.dataTransfer.types].includes('Files');
  Txt1.addEventListener('dragover', (event) => {
    if (dragsFiles(event)) event.preventDefault();
  });
  Txt1.addEventListener('drop', (event) => {
    if (!dragsFiles(event)) return;
    event.preventDefault();
    OpenFiles([...event.dataTransfer.files]);
  });
  Txt2.addEventListener('keydown', OnOutputKey);
  Txt2.addEventListener('copy', OnOutputCopy);
}

// The module's bytes, inlined into the page as base64.
function WasmBytes() {
  const text = atob($('lorvane-wasm').textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

async function Form_Load() {
  WireControls();
  try {
    engine = new Engine(await LorvaneWasm({ wasmBinary: WasmBytes() }));
  } catch (failure) {
    $('Status').textContent = '无法加载笔画表。';
    ShowMessage('Lorvane', `无法加载笔画表。\n${failure.message}`, 'critical');
    return;
  }
  cmdOrder.disabled = false;
  $('Status').textContent = '';
  document.documentElement.dataset.ready = String(performance.now());
}

Form_Load();
