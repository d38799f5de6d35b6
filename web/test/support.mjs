// What the web edition's tests share: where the build and the native
// command are, running lorvane-sort, Debian's Chromium through
// playwright-core, and GBK bytes for names.
import { execFileSync } from 'node:child_process';
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
// scripts/web's output, and the native command of the dev build, which
// reads the same table beside it.
export const webBuild = resolve(root, process.env.LORVANE_WEB_BUILD ?? 'build/web');
export const lorvaneSort = resolve(root, process.env.LORVANE_SORT ?? 'build/dev/cli/lorvane-sort');

export const kinds = ['surname', 'whole'];
// The separator list's items with lorvane-sort's words for them.
export const separators = [
  ['换行符', 'newline'],
  ['制表符', 'tab'],
  ['空格', 'space'],
  ['，', 'comma'],
  ['、', 'enumeration-comma'],
];

// What `lorvane-sort --raw` prints for `input` (a string, sent as UTF-8, or
// bytes), as bytes; status 1 (no names) gives the empty output.
export function nativeSort(input, kind, word) {
  try {
    return execFileSync(lorvaneSort, ['--raw', '--kind', kind, '--sep', word], {
      input,
      maxBuffer: 1 << 26,
      stdio: ['pipe', 'pipe', 'ignore'],
    });
  } catch (failure) {
    if (failure.status === 1) return Buffer.alloc(0);
    throw failure;
  }
}

function onPath(name) {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    try {
      accessSync(join(dir, name), constants.X_OK);
      return join(dir, name);
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${name} is not installed (scripts/setup installs it)`);
}

// Debian's Chromium, headless, with a fresh profile and no traffic of its
// own. Returns the browser context; close() removes the profile.
export async function launchChromium() {
  const { chromium } = await import('playwright-core');
  const profile = mkdtempSync(join(tmpdir(), 'lorvane-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: onPath('chromium'),
    headless: true,
    acceptDownloads: true,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ],
  });
  const close = context.close.bind(context);
  context.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return context;
}

// Encodes `text` in GBK (code page 936) with the browser's own decoder's
// table, run backwards: every character must have a two-byte code or be
// ASCII.
export function gbkBytes(text) {
  const codes = new Map();
  const decoder = new TextDecoder('gbk');
  for (let lead = 0x81; lead <= 0xfe; ++lead) {
    for (let trail = 0x40; trail <= 0xfe; ++trail) {
      if (trail === 0x7f) continue;
      const c = decoder.decode(Uint8Array.of(lead, trail));
      if (!codes.has(c)) codes.set(c, [lead, trail]);
    }
  }
  const bytes = [];
  for (const c of text) {
    if (c.codePointAt(0) < 0x80) bytes.push(c.codePointAt(0));
    else if (codes.has(c)) bytes.push(...codes.get(c));
    else throw new Error(`no GBK code for ${c}`);
  }
  return Buffer.from(bytes);
}

export const utf8 = (text) => Buffer.from(text, 'utf8');
