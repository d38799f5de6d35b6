// lorvane: Chinese personal names in stroke order (笔画排序), with the
// character table and the rules of the Lorvane desktop program, compiled to
// WebAssembly. See index.d.ts for the contract.
import LorvaneWasm from './lorvane_wasm.js';
import { Engine } from './engine.js';

const kKinds = new Map([['surname', 0], ['whole', 1]]);

function kindIndex(kind = 'surname') {
  const index = kKinds.get(kind);
  if (index === undefined) throw new TypeError(`kind must be 'surname' or 'whole', not ${String(kind)}`);
  return index;
}

// The module's bytes beside this file: read from disk in Node, fetched in
// a browser.
async function loadWasm() {
  const url = new URL('./lorvane.wasm', import.meta.url);
  if (url.protocol === 'file:') {
    const fs = await import(/* webpackIgnore: true */ /* @vite-ignore */ 'node:fs/promises');
    return fs.readFile(url);
  }
  const response = await fetch(url);
  if (!response.ok) throw new Error(`cannot load ${url}: ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

export async function createSorter(options = {}) {
  const wasmBinary = options.wasmBinary ?? (await loadWasm());
  const engine = new Engine(await LorvaneWasm({ wasmBinary }));
  return Object.freeze({
    sortNames(names, { kind } = {}) {
      const list = Array.from(names, String);
      return engine.sortNames(list, kindIndex(kind)).map((i) => list[i]);
    },
    sortText(text, { kind, separator = 'newline' } = {}) {
      const index = engine.separatorIndex(separator);
      if (index < 0) throw new TypeError(`unknown separator ${String(separator)}`);
      // Every line end becomes the window's CR LF, as in a file read.
      const input = String(text).replace(/\r\n|\r|\n/g, '\r\n');
      if (engine.sort(input, kindIndex(kind)) !== 0) return '';
      return engine.render(index);
    },
  });
}
