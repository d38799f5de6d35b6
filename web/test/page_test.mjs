// The page in headless Chromium, opened from disk as a user opens a mailed
// file: typing, the button, both lists, the message box, opening and
// dropping files, and saving, each result held against lorvane-sort.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, beforeEach, describe, test } from 'node:test';

import { gbkBytes, kinds, launchChromium, nativeSort, root, separators, utf8, webBuild } from './support.mjs';

const kByteOrderMark = Buffer.from([0xef, 0xbb, 0xbf]);
const kNames = '王小明\n欧阳娜娜\n丁一\n李四（主任）\n𫖯一\n䶮二\n买买提・艾力\n';

let context;
let page;

before(async () => {
  context = await launchChromium();
  page = await context.newPage();
});
after(() => context.close());
beforeEach(async () => {
  await page.goto(pathToFileURL(join(webBuild, 'lorvane.html')).href);
  await page.waitForSelector('html[data-ready]');
});

// The output area's text as it shows, with the window's CR LF line breaks:
// its blocks hold lines, or parts of one wrapped line.
const outputText = () =>
  page.evaluate(() => {
    const area = document.getElementById('Txt2');
    const blocks = [...area.children].map((block) => block.textContent);
    return blocks.join(area.classList.contains('wrapped') ? '' : '\n').replaceAll('\n', '\r\n');
  });

// What a copy in the output area puts on the clipboard.
const copied = () =>
  page.evaluate(() => {
    const clipboardData = new DataTransfer();
    const copy = new ClipboardEvent('copy', { clipboardData, bubbles: true, cancelable: true });
    const { anchorNode } = getSelection();
    (anchorNode.nodeType === Node.ELEMENT_NODE ? anchorNode : anchorNode.parentElement).dispatchEvent(copy);
    return clipboardData.getData('text/plain');
  });

// What the window shows for `input` (LF line breaks, as a text area holds
// them): the command's output for the same text with CR LF.
const expected = (input, kind, word) => nativeSort(utf8(input.replaceAll('\n', '\r\n')), kind, word).toString('utf8');

async function choose(kind, label) {
  await page.selectOption('#ComOrderKind', { index: kinds.indexOf(kind) });
  await page.selectOption('#ComSepChar', { label });
}

// The box's title and text once it shows; closes it with its button.
async function message() {
  await page.waitForSelector('#MsgBox[open]');
  const shown = await page.evaluate(() => [
    document.getElementById('MsgTitle').textContent,
    document.getElementById('MsgText').textContent,
  ]);
  await page.click('#MsgOk');
  await page.waitForFunction(() => !document.getElementById('MsgBox').open);
  return shown;
}

async function save() {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#cmdSave')]);
  return readFileSync(await download.path());
}

// GB18030's four bytes for a character beyond the BMP: its offset from
// U+10000 counted in the digits 10, 126, 10 from 90 30 81 30.
function gb18030FourBytes(c) {
  let n = c - 0x10000;
  const b4 = 0x30 + (n % 10);
  n = Math.floor(n / 10);
  const b3 = 0x81 + (n % 126);
  n = Math.floor(n / 126);
  return Buffer.from([0x90 + Math.floor(n / 10), 0x30 + (n % 10), b3, b4]);
}

async function open(name, buffer) {
  await page.setInputFiles('#FileInput', { name, mimeType: 'text/plain', buffer });
  await page.waitForFunction((length) => document.getElementById('Txt1').value.length > 0 || length === 0, buffer.length);
}

describe('the page opened from disk', () => {
  test('the controls carry the window\'s names and items', async () => {
    const items = (id) => page.$$eval(`#${id} option`, (options) => options.map((o) => o.textContent));
    assert.deepEqual(await items('ComOrderKind'), ['姓氏笔画排序', '姓名笔画排序']);
    assert.deepEqual(await items('ComSepChar'), separators.map(([label]) => label));
    assert.equal(await page.textContent('#cmdOrder'), '开始排序');
  });

  test('typed names sort on a click, every kind and separator', async () => {
    await page.click('#Txt1');
    await page.keyboard.insertText(kNames);
    for (const kind of kinds) {
      for (const [label, word] of separators) {
        await choose(kind, label);
        await page.click('#cmdOrder');
        assert.equal(await outputText(), expected(kNames, kind, word), `${kind}, ${label}`);
      }
    }
  });

  test('a new separator shows the last result again; a new kind waits for the button', async () => {
    await page.fill('#Txt1', kNames);
    await page.click('#cmdOrder');
    await page.fill('#Txt1', '赵六');
    await page.selectOption('#ComOrderKind', { index: 1 });
    await page.selectOption('#ComSepChar', { label: '，' });
    assert.equal(await outputText(), expected(kNames, 'surname', 'comma'));
    await page.click('#cmdOrder');
    assert.equal(await outputText(), expected('赵六', 'whole', 'comma'));
  });

  test('the input is trimmed of spaces at both ends when the button sorts', async () => {
    await page.fill('#Txt1', '  张三\n李四  ');
    await page.click('#cmdOrder');
    assert.equal(await page.inputValue('#Txt1'), '张三\n李四');
  });

  test('the message box answers input without names, and the output stays', async () => {
    await page.fill('#Txt1', kNames);
    await page.click('#cmdOrder');
    const before = await outputText();
    for (const [input, prompt] of [
      ['', '请先输入要排序的人名！'],
      ['   ', '请先输入要排序的人名！'],
      ['Tom,Jerry;123', '请先输入要排序的人名（必须中文姓名）！'],
    ]) {
      await page.fill('#Txt1', input);
      await page.click('#cmdOrder');
      assert.deepEqual(await message(), ['操作提示', prompt], JSON.stringify(input));
      assert.equal(await outputText(), before);
    }
  });

  test('past 32,767 names the box tells why and the last result stays', async () => {
    await page.fill('#Txt1', kNames);
    await page.click('#cmdOrder');
    const before = await outputText();
    // Typing this much would take minutes; a paste puts it in at once.
    await page.evaluate((text) => {
      document.getElementById('Txt1').value = text;
    }, Array.from({ length: 32768 }, () => '张三').join('\n'));
    await page.click('#cmdOrder');
    const [title, text] = await message();
    assert.equal(title, 'Lorvane');
    assert.match(text, /^无法完成这次排序。\n.*32768.*\n\n输入的人名和上一次的排序结果都保持不变。$/s);
    assert.equal(await outputText(), before);
  });

  test('a GBK file opens decoded, through the button and by a drop', async () => {
    const names = '丁一\r\n王小明\r\n欧阳娜娜\r\n';
    await open('names.txt', gbkBytes(names));
    assert.equal(await page.inputValue('#Txt1'), names.replaceAll('\r\n', '\n'));
    await page.fill('#Txt1', '');
    const bytes = [...gbkBytes('李四\r\n张三')];
    await page.evaluate((data) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(data)], 'dropped.txt'));
      document.getElementById('Txt1').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, bytes);
    await page.waitForFunction(() => document.getElementById('Txt1').value !== '');
    assert.equal(await page.inputValue('#Txt1'), '李四\n张三');
  });

  test('files decode by their byte-order mark, else as UTF-8 with Han, else as GB18030', async () => {
    const text = '丁一\r\n𫖯二\r\n';
    const utf16 = (littleEndian) => {
      const bytes = Buffer.from(text, 'utf16le');
      if (!littleEndian) bytes.swap16();
      return Buffer.concat([Buffer.from(littleEndian ? [0xff, 0xfe] : [0xfe, 0xff]), bytes]);
    };
    for (const [name, bytes] of [
      ['utf-8 with mark', Buffer.concat([kByteOrderMark, utf8(text)])],
      ['utf-8', utf8(text)],
      ['utf-16le', utf16(true)],
      ['utf-16be', utf16(false)],
      ['gb18030', Buffer.concat([gbkBytes('丁一\r\n'), gb18030FourBytes(0x2b5af), gbkBytes('二\r\n')])],
    ]) {
      await page.fill('#Txt1', '');
      await open(`${name}.txt`, bytes);
      assert.equal(await page.inputValue('#Txt1'), text.replaceAll('\r\n', '\n'), name);
    }
    await open('bad.txt', Buffer.from([0xd5, 0xc5, 0x81, 0x20]));
    const [title, shown] = await message();
    assert.equal(title, '操作提示');
    assert.match(shown, /^文件“bad\.txt”不是可以识别的文本/);
    // A UTF-16 file whose mark is right but whose text breaks is told so.
    await open('lone.txt', Buffer.from([0xff, 0xfe, 0x3d, 0xd8, 0x41, 0x00]));
    const [, told] = await message();
    assert.match(told, /^文件“lone\.txt”开头的字节顺序标记表明它是 UTF-16LE 编码的文本/);
  });

  test('files without a mark read as the command reads them: GBK that is valid UTF-8, UTF-16, Big5', async () => {
    const names = '王小明\r\n丁一\r\n欧阳娜娜\r\n';
    const utf16be = Buffer.from(names, 'utf16le').swap16();
    for (const [label, bytes] of [
      ['GBK that is valid UTF-8', gbkBytes('谢平\r\n肖英\r\n叶萍\r\n陆伟\r\n石强\r\n史一\r\n毛雪\r\n钱平\r\n')],
      ['UTF-16LE', Buffer.from(names, 'utf16le')],
      ['UTF-16BE', utf16be],
      // 張三, 李四, 陳大文
      ['Big5', Buffer.from('b169a4540d0aa7f5a57c0d0ab3afa46aa4e50d0a', 'hex')],
      // 郭蘭晨, which GBK reads as common characters too
      ['Big5 or GBK', Buffer.from('b3a2c4f5b1e10d0a', 'hex')],
      // Longer than the start the readings are judged on.
      ['long GBK', gbkBytes('王小明\r\n丁一\r\n'.repeat(8000))],
    ]) {
      await page.fill('#Txt1', '');
      await open(`${label}.txt`, bytes);
      await choose('surname', '换行符');
      await page.click('#cmdOrder');
      assert.equal(await outputText(), nativeSort(bytes, 'surname', 'newline').toString('utf8'), label);
    }
  });

  test('files too large for a list are refused before they are read', async () => {
    await page.fill('#Txt1', '王五');
    await page.setInputFiles('#FileInput', { name: 'big.txt', mimeType: 'text/plain', buffer: Buffer.alloc(32767 * 256 + 1, 0x41) });
    const [title, text] = await message();
    assert.equal(title, '操作提示');
    assert.equal(text, '文件“big.txt”有 8.0 MB，超过了一份名单可能的大小（最多 32,767 个人名，约 8 MB）。请检查是否选错了文件。');
    assert.equal(await page.inputValue('#Txt1'), '王五');
  });

  test('the saved file is the output in UTF-8 with a byte-order mark', async () => {
    await page.fill('#Txt1', kNames);
    await page.selectOption('#ComSepChar', { label: '制表符' });
    await page.click('#cmdOrder');
    assert.deepEqual(await save(), Buffer.concat([kByteOrderMark, Buffer.from(expected(kNames, 'surname', 'tab'))]));
  });

  test('the 32,767-name list saves exactly what lorvane-sort --raw prints', async () => {
    const list = readFileSync(join(root, 'bench/names_32767.txt'));
    await open('names_32767.txt', list);
    for (const kind of kinds) {
      for (const [label, word] of separators) {
        await choose(kind, label);
        await page.click('#cmdOrder');
        const saved = await save();
        assert.ok(saved.equals(Buffer.concat([kByteOrderMark, nativeSort(list, kind, word)])), `${kind}, ${label}`);
      }
    }
  });

  test('select all and copy in the output area take the whole list, drawn or not', async () => {
    const list = readFileSync(join(root, 'bench/names_32767.txt'));
    await open('names_32767.txt', list);
    for (const [label, word] of [separators[0], separators[3]]) {
      await page.selectOption('#ComSepChar', { label });
      await page.click('#cmdOrder');
      await page.focus('#Txt2');
      await page.keyboard.press('Control+A');
      assert.equal(await copied(), nativeSort(list, 'surname', word).toString('utf8').replaceAll('\r\n', '\n'), label);
    }
    // Part of a wrapped list, across two of its blocks: no line break.
    const part = await page.evaluate(() => {
      const [first, second] = document.getElementById('Txt2').children;
      getSelection().setBaseAndExtent(first.firstChild, first.textContent.length - 3, second.firstChild, 3);
      return first.textContent.slice(-3) + second.textContent.slice(0, 3);
    });
    assert.equal(await copied(), part);
  });

  test('the rare characters draw with the page\'s own font', async () => {
    await page.fill('#Txt1', '𫖯一\n䶮二');
    await page.click('#cmdOrder');
    const faces = await page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].filter((face) => face.family.includes('Lorvane Han')).map((face) => face.status);
    });
    assert.deepEqual(faces, ['loaded']);
  });
});
