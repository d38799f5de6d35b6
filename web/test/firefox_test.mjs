// The page opened from disk in Firefox: it loads, sorts the 32,767-name
// list every way and saves exactly what lorvane-sort --raw prints, and
// draws the rare characters with its own font.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { launchFirefox } from './firefox.mjs';
import { kinds, nativeSort, root, separators, webBuild } from './support.mjs';

let firefox;
before(async () => {
  firefox = await launchFirefox();
  await firefox.navigate(pathToFileURL(join(webBuild, 'lorvane.html')).href);
  await firefox.call(`async () => {
    while (!document.documentElement.dataset.ready) await new Promise((resolve) => setTimeout(resolve, 10));
  }`);
});
after(() => firefox?.close());

// Sorts `text` with list items `kind` and `separator` and returns the
// bytes that the save button hands to the browser, in base64.
const kSortAndSave = `async (text, kind, separator) => {
  Txt1.value = text;
  ComOrderKind.selectedIndex = kind;
  ComSepChar.selectedIndex = separator;
  ComSepChar.dispatchEvent(new Event('change'));
  cmdOrder.click();
  const saved = new Promise((resolve) => {
    const create = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      URL.createObjectURL = create;
      resolve(blob);
      return create(blob);
    };
  });
  cmdSave.click();
  const bytes = new Uint8Array(await (await saved).arrayBuffer());
  let binary = '';
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary);
}`;

describe('the page opened from disk in Firefox', () => {
  test('saves for the 32,767-name list exactly what lorvane-sort --raw prints', async () => {
    const list = readFileSync(join(root, 'bench/names_32767.txt'));
    // A text area holds LF; the page reads it as the window's CR LF.
    const typed = list.toString('utf8').replaceAll('\r\n', '\n');
    for (const [k, kind] of kinds.entries()) {
      for (const [s, [label, word]] of separators.entries()) {
        const saved = Buffer.from(await firefox.call(kSortAndSave, typed, k, s), 'base64');
        const expected = Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), nativeSort(list, kind, word)]);
        assert.ok(saved.equals(expected), `${kind}, ${label}`);
      }
    }
  });

  test('draws the rare characters with the page\'s own font', async () => {
    const faces = await firefox.call(`async () => {
      Txt1.value = '𫖯一\\n䶮二';
      cmdOrder.click();
      await document.fonts.ready;
      return [...document.fonts].filter((face) => face.family.includes('Lorvane Han')).map((face) => face.status);
    }`);
    assert.deepEqual(faces, ['loaded']);
  });
});
