// Debian's Firefox ESR, headless, driven over WebDriver BiDi with Node's
// own WebSocket (node --experimental-websocket in Node 20): Playwright
// drives only its own build of Firefox, and this needs no npm package.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export async function launchFirefox() {
  const profile = mkdtempSync(join(tmpdir(), 'lorvane-firefox-'));
  const firefox = spawn('firefox-esr', ['--headless', '--no-remote', '--profile', profile, '--remote-debugging-port=0'], {
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  const address = await new Promise((resolve, reject) => {
    let said = '';
    firefox.stderr.on('data', (data) => {
      said += data;
      const found = /WebDriver BiDi listening on (ws:\/\/\S+)/.exec(said);
      if (found) resolve(found[1]);
    });
    firefox.on('exit', () => reject(new Error(`Firefox ended before it listened: ${said}`)));
  });
  const socket = new WebSocket(`${address}/session`);
  await new Promise((resolve, reject) => {
    socket.addEventListener('open', resolve);
    socket.addEventListener('error', reject);
  });
  const pending = new Map();
  socket.addEventListener('message', (event) => {
    const message = JSON.parse(event.data);
    pending.get(message.id)?.(message);
    pending.delete(message.id);
  });
  let lastId = 0;
  const send = (method, params) =>
    new Promise((resolve, reject) => {
      const id = ++lastId;
      pending.set(id, (message) => (message.type === 'success' ? resolve(message.result) : reject(new Error(`${method}: ${message.error} ${message.message}`))));
      socket.send(JSON.stringify({ id, method, params }));
    });

  await send('session.new', { capabilities: {} });
  const { contexts } = await send('browsingContext.getTree', {});
  const context = contexts[0].context;
  return {
    navigate: (url) => send('browsingContext.navigate', { context, url, wait: 'complete' }),
    // Calls `fn` (an async function's source) in the page with `args`
    // (strings or numbers); returns what it returns, through JSON.
    async call(fn, ...args) {
      const evaluated = await send('script.callFunction', {
        functionDeclaration: `async (...args) => JSON.stringify(await (${fn})(...args))`,
        arguments: args.map((value) => ({ type: typeof value, value })),
        target: { context },
        awaitPromise: true,
      });
      if (evaluated.type === 'exception') {
        throw new Error(`the page threw: ${evaluated.exceptionDetails.text}`);
      }
      return evaluated.result.type === 'string' ? JSON.parse(evaluated.result.value) : undefined;
    },
    async close() {
      await send('session.end', {}).catch(() => {});
      firefox.kill();
      await new Promise((resolve) => firefox.exitCode !== null ? resolve() : firefox.on('exit', resolve));
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
