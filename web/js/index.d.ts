// lorvane: Chinese personal names in stroke order (笔画排序), with the
// character table and the rules of the Lorvane desktop program.

/** 'surname': the surname's strokes, then the shorter name, then the
 * further characters (姓氏笔画排序); 'whole': the whole name, character by
 * character (姓名笔画排序). */
export type OrderKind = 'surname' | 'whole';

/** What follows each name in sortText's result: a line break (CR LF), a
 * tab, a space, "，" or "、", by word or by the window's Chinese label. */
export type Separator =
  | 'newline' | 'tab' | 'space' | 'comma' | 'enumeration-comma'
  | '换行符' | '制表符' | '空格' | '，' | '、';

export interface SortNamesOptions {
  /** Default 'surname'. */
  kind?: OrderKind;
}

export interface SortTextOptions {
  /** Default 'surname'. */
  kind?: OrderKind;
  /** Default 'newline'. */
  separator?: Separator;
}

export interface Sorter {
  /** The same names in stroke order. Each item is one name, taken whole:
   * a remark in brackets and spaces are left out of its ordering, as the
   * window does; equal names keep their order.
   * @throws RangeError past 32,767 names, with the Chinese message. */
  sortNames(names: Iterable<string>, options?: SortNamesOptions): string[];
  /** What the Lorvane window's output area shows for `text` typed into its
   * input area, byte for byte as `lorvane-sort --raw` prints it: the names
   * found in the text, each followed by the separator (a line break is
   * CR LF). Line ends in `text` may be CR LF, LF or CR. '' when the text
   * holds no Chinese name.
   * @throws RangeError past 32,767 names, with the Chinese message. */
  sortText(text: string, options?: SortTextOptions): string;
}

export interface CreateSorterOptions {
  /** The bytes of lorvane.wasm, when the caller loads them itself; by
   * default they are read (Node) or fetched (browsers) beside the module. */
  wasmBinary?: ArrayBuffer | Uint8Array;
}

/** Loads the module and its character table. */
export function createSorter(options?: CreateSorterOptions): Promise<Sorter>;
