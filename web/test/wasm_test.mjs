// The WebAssembly module against the native lorvane-sort, through the npm
// package's own entry point: the same table and input must give the same
// bytes, for every kind and separator.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { kinds, nativeSort, root, separators, utf8, webBuild } from './support.mjs';

const { createSorter } = await import(join(webBuild, 'package/index.js'));
let sorter;
before(async () => {
  sorter = await createSorter();
});

// The first line where two outputs part, for a readable failure.
function firstDifference(actual, expected) {
  const a = actual.split('\r\n');
  const e = expected.split('\r\n');
  const line = a.findIndex((text, i) => text !== e[i]);
  return `line ${line + 1}: ${JSON.stringify(a[line])} where lorvane-sort has ${JSON.stringify(e[line])}`;
}

// Sorts `text` every way both here and natively and compares the bytes.
function assertSameAsNative(text) {
  for (const kind of kinds) {
    for (const [label, word] of separators) {
      const expected = nativeSort(utf8(text), kind, word);
      const actual = sorter.sortText(text, { kind, separator: word });
      if (!utf8(actual).equals(expected)) {
        assert.fail(`${kind}, ${label}: ${firstDifference(actual, expected.toString('utf8'))}`);
      }
      assert.equal(sorter.sortText(text, { kind, separator: label }), actual, `${kind}: ${label} by label`);
    }
  }
}

// Names of `lines` in pieces small enough for one request each.
function* inRequests(lines, size = 16000) {
  for (let i = 0; i < lines.length; i += size) yield lines.slice(i, i + size).join('\r\n');
}

describe('wasm against lorvane-sort', () => {
  test('every BMP code point inside a name', () => {
    const lines = [];
    for (let c = 0; c <= 0xffff; ++c) {
      // Lone surrogates cannot reach the command through UTF-8.
      if (c >= 0xd800 && c <= 0xdfff) continue;
      lines.push(`王${String.fromCharCode(c)}明`, `${String.fromCharCode(c)}丁`);
    }
    for (const text of inRequests(lines)) assertSameAsNative(text);
  });

  test('characters beyond the BMP: the table\'s own and a sample of every plane', () => {
    const table = new TextDecoder('gb18030').decode(readFileSync(join(root, 'data/NameIndex1.txt')));
    const sample = new Set();
    for (const c of table) if (c.codePointAt(0) > 0xffff) sample.add(c.codePointAt(0));
    for (let c = 0x10000; c <= 0x10ffff; c += 97) sample.add(c);
    for (let c = 0x20000; c <= 0x3134f; c += 7) sample.add(c);
    const lines = [];
    for (const c of sample) {
      const rare = String.fromCodePoint(c);
      lines.push(`${rare}一`, `李${rare}`, `${rare}${rare}（${rare}）`);
    }
    for (const text of inRequests(lines)) assertSameAsNative(text);
  });

  test('the 32,767-name list', () => {
    assertSameAsNative(readFileSync(join(root, 'bench/names_32767.txt'), 'utf8'));
  });

  test('sortNames orders a list as the window orders it, line by line', () => {
    // Lines whose names extraction writes as they are (no name dots or
    // other spaces to normalise), so that the window shows each line as is.
    const lines = readFileSync(join(root, 'bench/names_32767.txt'), 'utf8')
      .split('\r\n')
      .filter((line) => line && !/[\u2022\u30fb\u2027\uff65\u2219\u22c5\u2e31\u3000\u00a0\u2002-\u200a\u202f\u205f]/.test(line));
    for (const kind of kinds) {
      const expected = nativeSort(utf8(lines.join('\r\n')), kind, 'newline').toString('utf8').split('\r\n');
      expected.pop();
      assert.deepEqual(sorter.sortNames(lines, { kind }), expected, kind);
    }
  });

  test('sortNames ranks the forms of a name dot and of a space as one name', () => {
    const names = ['王・五', '丁一', '王•五', '王·五', '丁\u3000一', '丁 一'];
    assert.deepEqual(sorter.sortNames(names), ['丁一', '丁\u3000一', '丁 一', '王・五', '王•五', '王·五']);
  });

  test('past 32,767 names a RangeError tells the count in Chinese', () => {
    const names = Array.from({ length: 32768 }, () => '张三');
    assert.throws(() => sorter.sortNames(names), (e) => e instanceof RangeError && /32768/.test(e.message) && /人名/.test(e.message));
    assert.throws(() => sorter.sortText(names.join('\n')), (e) => e instanceof RangeError && /32768/.test(e.message) && /人名/.test(e.message));
    assert.equal(sorter.sortNames(names.slice(1)).length, 32767);
  });

  test('text without Chinese names gives no output', () => {
    for (const text of ['', '   ', 'Tom,Jerry;123']) {
      assert.equal(sorter.sortText(text), '');
      assert.equal(nativeSort(utf8(text), 'surname', 'newline').length, 0);
    }
  });

  test('bad options are refused', () => {
    assert.throws(() => sorter.sortText('张三', { kind: 'stroke' }), TypeError);
    assert.throws(() => sorter.sortText('张三', { separator: '；' }), TypeError);
  });
});
