// Prints the web edition's figures: the sizes of what scripts/web wrote,
// how soon the page opened from disk is ready, and how long a click on
// 32,767 names and a separator change take to draw, in headless Chromium.
// Times are medians of several runs; a click is timed from its dispatch
// until the frame after it has been laid out and painted (the next
// animation frame, then a task), and Chromium's Event Timing for the same
// click is shown beside it. Usage: node web/tools/measure.mjs [RUNS]
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { launchChromium, root, webBuild } from '../test/support.mjs';

const runs = Number(process.argv[2] ?? 7);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

function size(file) {
  const bytes = readFileSync(file);
  return `${kb(bytes.length)} (${kb(gzipSync(bytes, { level: 9 }).length)} gzipped)`;
}

const tarball = readdirSync(webBuild).find((file) => /^lorvane-[0-9.]+\.tgz$/.test(file));
console.log(`wasm module        ${size(join(webBuild, 'package/lorvane.wasm'))}`);
console.log(`glue lorvane_wasm.js ${size(join(webBuild, 'package/lorvane_wasm.js'))}`);
console.log(`font subset        ${kb(readFileSync(join(webBuild, 'font/lorvane-han.woff2')).length)}`);
console.log(`lorvane.html       ${size(join(webBuild, 'lorvane.html'))}`);
console.log(`npm package        ${kb(readFileSync(join(webBuild, tarball)).length)} (${tarball})`);

const context = await launchChromium();
const page = await context.newPage();
const url = pathToFileURL(join(webBuild, 'lorvane.html')).href;
const names = readFileSync(join(root, 'bench/names_32767.txt'));

const ready = [];
for (let i = 0; i < runs; ++i) {
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  ready.push(Number(await page.getAttribute('html', 'data-ready')));
}
console.log(`ready after opening from disk: ${median(ready).toFixed(0)} ms (runs: ${ready.map((t) => t.toFixed(0)).join(' ')})`);

await page.setInputFiles('#FileInput', { name: 'names_32767.txt', mimeType: 'text/plain', buffer: names });
await page.waitForFunction(() => document.getElementById('Txt1').value.length > 0);
await page.evaluate(() => {
  window.drawn = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  window.eventTimes = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) if (entry.name === 'click' || entry.name === 'change') window.eventTimes.push(entry.duration);
  }).observe({ type: 'event', durationThreshold: 16 });
});

// Times `action` (run in the page) until its frame is drawn.
async function timed(action) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    times.push(await page.evaluate(async (code) => {
      await window.drawn();
      const start = performance.now();
      new Function(code)();
      await window.drawn();
      return performance.now() - start;
    }, action));
  }
  return `${median(times).toFixed(0)} ms (runs: ${times.map((t) => t.toFixed(0)).join(' ')})`;
}

for (const [label, index] of [['换行符', 0], ['，', 3]]) {
  await page.selectOption('#ComSepChar', { index });
  console.log(`click on 32,767 names, ${label}: ${await timed("document.getElementById('cmdOrder').click()")}`);
}
const change = `const list = document.getElementById('ComSepChar');
list.selectedIndex = (list.selectedIndex + 1) % 4;
list.dispatchEvent(new Event('change'));`;
console.log(`separator change on 32,767 names: ${await timed(change)}`);

// A real click through the browser's input, as Event Timing sees it (only
// events of 16 ms or more are reported).
await page.evaluate(() => { window.eventTimes = []; });
for (let i = 0; i < runs; ++i) {
  await page.click('#cmdOrder');
  await page.evaluate(() => window.drawn());
}
await page.waitForTimeout(200);
const events = await page.evaluate(() => window.eventTimes);
console.log(`Event Timing of ${runs} input clicks: ${events.length ? events.map((t) => t.toFixed(0)).join(' ') + ' ms' : 'all under 16 ms'}`);
await context.close();
