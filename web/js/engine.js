// The web module's C functions (web/bindings.cc) with JavaScript strings
// moved in and out. Both the page and the package's createSorter stand on
// it; it is not part of the package's public face.

// Statuses of web/bindings.cc.
export const kDone = 0;
export const kPrompt = 1;
export const kLimit = 2;

// Code units read from memory in one String.fromCharCode call.
const kReadChunk = 8192;

export class Engine {
  // `wasm` is the instantiated module (lorvane_wasm.js).
  constructor(wasm) {
    this.wasm_ = wasm;
    this.separators_ = new Map();
    this.utf8_ = new TextDecoder('utf-8');
    if (wasm._LorvaneLoadTable() !== kDone) throw new Error(this.message());
  }

  // Copies `text` into the module's input buffer.
  setInput(text) {
    const at = this.wasm_._LorvaneInput(text.length) >>> 1;
    const heap = this.wasm_.HEAPU16;
    for (let i = 0; i < text.length; ++i) heap[at + i] = text.charCodeAt(i);
  }

  // The index of a separator given by label ("，") or word ("comma"), or -1.
  separatorIndex(name) {
    let index = this.separators_.get(name);
    if (index === undefined) {
      this.setInput(String(name));
      index = this.wasm_._LorvaneSeparatorNamed();
      this.separators_.set(name, index);
    }
    return index;
  }

  // The sort request on `text` (line breaks CR LF), kind 0 surname or 1
  // whole name: kDone with a new list, or kPrompt with the prompt in
  // result(); trimmed() is the input trimmed of spaces either way. A limit
  // passed throws a RangeError, any other failure an Error, with the
  // Chinese message; the last list stays.
  sort(text, kind) {
    this.setInput(text);
    return this.check_(this.wasm_._LorvaneSortText(kind));
  }

  // The last sorted list rendered with separator `index`; throws before
  // the first list.
  render(index) {
    this.check_(this.wasm_._LorvaneRender(index));
    return this.result();
  }

  // Positions of `names` in stroke order, each name taken whole; throws as
  // sort() does.
  sortNames(names, kind) {
    const lengths = this.wasm_._LorvaneNameLengths(names.length) >>> 2;
    let heap = this.wasm_.HEAPU32;
    for (let i = 0; i < names.length; ++i) heap[lengths + i] = names[i].length;
    this.setInput(names.join(''));
    this.check_(this.wasm_._LorvaneSortNames(kind));
    const order = this.wasm_._LorvaneOrder() >>> 2;
    heap = this.wasm_.HEAPU32;
    return Array.from(heap.subarray(order, order + names.length));
  }

  result() {
    return this.read_(this.wasm_._LorvaneResult(), this.wasm_._LorvaneResultSize());
  }

  trimmed() {
    return this.read_(this.wasm_._LorvaneTrimmed(), this.wasm_._LorvaneTrimmedSize());
  }

  // The Chinese text of the last failure.
  message() {
    const at = this.wasm_._LorvaneMessage();
    return this.utf8_.decode(this.wasm_.HEAPU8.subarray(at, at + this.wasm_._LorvaneMessageSize()));
  }

  check_(status) {
    if (status === kDone || status === kPrompt) return status;
    throw new (status === kLimit ? RangeError : Error)(this.message());
  }

  // Code units exactly as the module holds them, lone surrogates included
  // (a TextDecoder would replace them).
  read_(pointer, size) {
    const heap = this.wasm_.HEAPU16;
    const at = pointer >>> 1;
    const parts = [];
    for (let i = 0; i < size; i += kReadChunk) {
      parts.push(String.fromCharCode.apply(null, heap.subarray(at + i, at + Math.min(size, i + kReadChunk))));
    }
    return parts.join('');
  }
}
