// The npm package as its users get it: installed from the packed tarball
// into a project of its own, imported by name in Node, its types checked by
// tsc --strict; and the hosting folder's copy of the module in a browser.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchChromium, nativeSort, root, utf8, webBuild } from './support.mjs';

const kNames = ['王五', '张三', '丁一', '欧阳娜娜', '𫖯一', '䶮二'];

let project;
before(() => {
  const tarball = readdirSync(webBuild).find((file) => /^lorvane-[0-9.]+\.tgz$/.test(file));
  project = mkdtempSync(join(tmpdir(), 'lorvane-consumer-'));
  writeFileSync(join(project, 'package.json'), '{ "private": true, "type": "module" }\n');
  execFileSync('npm', ['install', '--offline', '--no-audit', '--no-fund', '--ignore-scripts', join(webBuild, tarball)], {
    cwd: project,
    stdio: ['ignore', 'ignore', 'inherit'],
  });
});
after(() => rmSync(project, { recursive: true, force: true }));

// The command's lines for `names`, one per line, in `kind`.
function nativeLines(names, kind) {
  const lines = nativeSort(utf8(names.join('\r\n')), kind, 'newline').toString('utf8').split('\r\n');
  lines.pop();
  return lines;
}

describe('the npm package', () => {
  test('a Node project imports it by name and sorts', () => {
    writeFileSync(join(project, 'consumer.mjs'), `
import { createSorter } from 'lorvane';
const sorter = await createSorter();
const names = JSON.parse(process.argv[2]);
console.log(JSON.stringify({
  surname: sorter.sortNames(names, { kind: 'surname' }),
  whole: sorter.sortNames(names, { kind: 'whole' }),
  text: sorter.sortText(names.join('\\n'), { kind: 'whole', separator: 'comma' }),
}));
`);
    const output = execFileSync('node', ['consumer.mjs', JSON.stringify(kNames)], { cwd: project, encoding: 'utf8' });
    const result = JSON.parse(output);
    assert.deepEqual(result.surname, nativeLines(kNames, 'surname'));
    assert.deepEqual(result.whole, nativeLines(kNames, 'whole'));
    assert.equal(result.text, nativeSort(utf8(kNames.join('\r\n')), 'whole', 'comma').toString('utf8'));
  });

  test('its types pass tsc --strict and refuse a wrong kind', () => {
    writeFileSync(join(project, 'tsconfig.json'), JSON.stringify({
      compilerOptions: { strict: true, noEmit: true, module: 'nodenext', moduleResolution: 'nodenext', target: 'es2022', types: [] },
      files: ['consumer.ts'],
    }));
    writeFileSync(join(project, 'consumer.ts'), `
import { createSorter, type Sorter, type OrderKind } from 'lorvane';
const sorter: Sorter = await createSorter();
const kind: OrderKind = 'whole';
const ordered: string[] = sorter.sortNames(['王五', '张三'], { kind });
const text: string = sorter.sortText(ordered.join('\\n'), { kind: 'surname', separator: '，' });
// @ts-expect-error: the kinds are 'surname' and 'whole'
sorter.sortNames(['王五'], { kind: 'stroke' });
sorter.sortText(text, { separator: '、' });
// @ts-expect-error: a separator is one of five
sorter.sortText(text, { separator: '；' });
`);
    const tsc = join(root, 'web/node_modules/typescript/bin/tsc');
    execFileSync('node', [tsc, '-p', project], { stdio: 'inherit' });
  });
});

describe('the hosting folder', () => {
  let server;
  let context;
  let origin;
  const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.ts': 'text/plain' };

  before(async () => {
    const site = join(webBuild, 'site');
    server = createServer((request, response) => {
      const path = new URL(request.url, 'http://localhost').pathname;
      try {
        const body = readFileSync(join(site, path.endsWith('/') ? `${path}index.html` : path));
        response.writeHead(200, { 'content-type': kTypes[extname(path) || '.html'] ?? 'application/octet-stream' });
        response.end(body);
      } catch {
        response.writeHead(404).end();
      }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    origin = `http://127.0.0.1:${server.address().port}`;
    context = await launchChromium();
  });
  after(async () => {
    await context.close();
    server.close();
  });

  test('serves the page, and the module sorts in a browser', async () => {
    const page = await context.newPage();
    await page.goto(`${origin}/`);
    await page.waitForSelector('html[data-ready]');
    const result = await page.evaluate(async (names) => {
      const { createSorter } = await import('./lorvane/index.js');
      const sorter = await createSorter();
      return { names: sorter.sortNames(names), text: sorter.sortText(names.join('\n'), { separator: 'tab' }) };
    }, kNames);
    assert.deepEqual(result.names, nativeLines(kNames, 'surname'));
    assert.equal(result.text, nativeSort(utf8(kNames.join('\r\n')), 'surname', 'tab').toString('utf8'));
  });
});
