// Files as the desktop program reads them: a UTF-8 or UTF-16 byte-order
// mark decides; valid UTF-8 that holds a character from U+0800 up (Han, CJK
// punctuation), or plain ASCII, is UTF-8; anything else is read as GB18030,
// UTF-16LE, UTF-16BE and Big5, and the reading that looks like a list of
// names with the largest share of common Han characters wins.

const kHan = /\p{Unified_Ideograph}/u;
const kOddCharacter = /[\p{Cc}\p{Co}\p{Cn}\p{Cs}\p{Noncharacter_Code_Point}]/u;
const kBreaks = new Set([' ', '\t', '\n', '\r', '\u3000']);
const kWhitespaceControls = new Set(['\t', '\n', '\r', '\f', '\v']);

let commonHan = null;

// The characters of everyday Chinese: GB2312's (rows B0 to F7) and those of
// Big5's first level (A440 to C67E), one flag for each BMP code point.
function CommonHan() {
  if (commonHan) return commonHan;
  commonHan = new Uint8Array(0x10000);
  const add = (encoding, firstLead, lastLead, trails) => {
    const bytes = [];
    for (let lead = firstLead; lead <= lastLead; ++lead) {
      for (const [first, last] of trails) {
        for (let trail = first; trail <= last; ++trail) bytes.push(lead, trail);
      }
    }
    for (const c of new TextDecoder(encoding).decode(new Uint8Array(bytes))) {
      if (c.length === 1 && kHan.test(c)) commonHan[c.charCodeAt(0)] = 1;
    }
  };
  add('gbk', 0xb0, 0xf7, [[0xa1, 0xfe]]);
  add('big5', 0xa4, 0xc5, [[0x40, 0x7e], [0xa1, 0xfe]]);
  add('big5', 0xc6, 0xc6, [[0x40, 0x7e]]);
  return commonHan;
}

const IsLatinLetter = (c) => /^[A-Za-z]$/.test(c);

// What one reading gives: its characters, Han characters, common ones, odd
// ones (control codes but tab, line ends and form feed; private use;
// unassigned; a Han character against a Latin letter) and breaks.
function Tally(text) {
  const common = CommonHan();
  const tally = { characters: 0, han: 0, hanPairs: 0, commonHan: 0, odd: 0, breaks: 0 };
  let before = '';
  // Whether the last character but spaces was a Han character (王　伟).
  let hanBeforeSpaces = false;
  for (const c of text) {
    ++tally.characters;
    let kind = '';
    if (IsLatinLetter(c)) {
      kind = 'latin';
    } else if (kHan.test(c)) {
      kind = 'han';
      ++tally.han;
      if (hanBeforeSpaces) ++tally.hanPairs;
      if (c.length === 1 && common[c.charCodeAt(0)]) ++tally.commonHan;
    } else if (kBreaks.has(c)) {
      ++tally.breaks;
    } else if (kOddCharacter.test(c) && !kWhitespaceControls.has(c)) {
      ++tally.odd;
    }
    if ((kind === 'han' && before === 'latin') || (kind === 'latin' && before === 'han')) ++tally.odd;
    before = kind;
    if (c !== ' ' && c !== '\u3000') hanBeforeSpaces = kind === 'han';
  }
  return tally;
}

// Two Han characters in a row (a name has two at least), few odd ones.
const LooksLikeNames = (t) => t.hanPairs > 0 && t.odd * 100 <= t.characters;
const MoreCommonHan = (a, b) => a.commonHan * b.characters > b.commonHan * a.characters;

// `bytes` from `skip` on, or null where they do not decode. With `stream`,
// the bytes are the start of a longer text: a sequence cut at their end is
// no fault.
function Decode(bytes, encoding, skip = 0, stream = false) {
  try {
    return new TextDecoder(encoding, { fatal: true, ignoreBOM: true }).decode(bytes.subarray(skip), { stream });
  } catch {
    return null;
  }
}

// The bytes each reading is judged on, as the desktop program judges them:
// the start of a text tells its encoding long before its end.
const kSampleBytes = 1 << 16;

// The encoding a byte-order mark names, or null.
export function MarkedEncoding(bytes) {
  const starts = (...mark) => mark.every((b, i) => bytes[i] === b);
  if (starts(0xef, 0xbb, 0xbf)) return 'UTF-8';
  if (starts(0xff, 0xfe)) return 'UTF-16LE';
  if (starts(0xfe, 0xff)) return 'UTF-16BE';
  return null;
}

// The text of `bytes` and the encoding read, or null when no encoding
// decodes them.
export function DecodeText(bytes) {
  const marked = MarkedEncoding(bytes);
  if (marked) {
    const text = Decode(bytes, marked.toLowerCase(), marked === 'UTF-8' ? 3 : 2);
    return text === null ? null : { text, encoding: marked };
  }
  let control = false;
  for (const b of bytes) {
    if ((b < 0x20 && !kWhitespaceControls.has(String.fromCharCode(b))) || b === 0x7f) {
      control = true;
      break;
    }
  }
  const utf8 = Decode(bytes, 'utf-8');
  // GBK that happens to be valid UTF-8 reads as characters below U+0800 only.
  if (utf8 !== null && !control && (!/[^\x00-\x7f]/.test(utf8) || /[^\x00-\u07ff]/.test(utf8))) {
    return { text: utf8, encoding: 'UTF-8' };
  }
  const sample = bytes.subarray(0, kSampleBytes);
  const whole = sample.length === bytes.length;
  const readings = [];
  for (const [encoding, name] of [['gb18030', 'GB18030'], ['utf-16le', 'UTF-16LE'], ['utf-16be', 'UTF-16BE'], ['big5', 'Big5']]) {
    const text = Decode(sample, encoding, 0, !whole);
    if (text === null) continue;
    const tally = Tally(text);
    // A list in UTF-16 shows itself by its line ends or spaces.
    if (LooksLikeNames(tally) && (!encoding.startsWith('utf-16') || tally.breaks > 0)) {
      readings.push({ text, encoding: name, label: encoding, tally });
    }
  }
  // The earlier candidate wins a tie (the sort is stable).
  readings.sort((a, b) => (MoreCommonHan(a.tally, b.tally) ? -1 : MoreCommonHan(b.tally, a.tally) ? 1 : 0));
  // The likeliest reading that decodes the whole text.
  for (const reading of readings) {
    const text = whole ? reading.text : Decode(bytes, reading.label);
    if (text !== null) return { text, encoding: reading.encoding };
  }
  if (utf8 !== null) return { text: utf8, encoding: 'UTF-8' };
  return null;
}
