// Prints the code points, in hex and comma-separated, that the page's font
// subset covers: every character of the character table (argument 1) beyond
// the BMP, and those that GBK held only at a private-use code, which fonts
// made for GBK may hold only there (䶮 is FE9F, U+E863 in GBK, U+4DAE in
// GB18030-2022). Either kind may be missing from an office machine's fonts.
import { readFileSync } from 'node:fs';

const table = new TextDecoder('gb18030').decode(readFileSync(process.argv[2]));
const listed = new Set();
for (const record of table.split('\r')) {
  const fields = record.replaceAll('\n', '').split('\t');
  if (fields.length === 2) for (const c of fields[0]) listed.add(c.codePointAt(0));
}

const wanted = new Set([...listed].filter((c) => c > 0xffff));
// GBK's private-use codes lie in the two-byte rows A1-A7 and A8-FE; a
// browser's GB18030 decoder gives the standard character for those that
// GB18030-2022 moved out of the private-use area.
const gb18030 = new TextDecoder('gb18030');
for (let lead = 0xa1; lead <= 0xfe; ++lead) {
  for (let trail = 0x40; trail <= 0xfe; ++trail) {
    if (trail === 0x7f) continue;
    const c = gb18030.decode(Uint8Array.of(lead, trail)).codePointAt(0);
    const ideograph = (c >= 0x3400 && c <= 0x4dbf) || (c >= 0x9fa6 && c <= 0x9fff);
    if (ideograph && listed.has(c)) wanted.add(c);
  }
}
console.log([...wanted].sort((a, b) => a - b).map((c) => c.toString(16)).join(','));
