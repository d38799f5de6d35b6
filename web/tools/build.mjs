// Assembles the web edition from the module that emscripten built
// (lorvane_wasm.js and .wasm) and the font subset:
// - OUT/lorvane.html, one file with everything inlined, which works opened
//   from disk;
// - OUT/site/, a folder to put on a web server: the page as index.html and
//   the package's module under lorvane/;
// - OUT/package/ and the npm package OUT/lorvane-VERSION.tgz.
// Usage: node build.mjs WASM_DIR FONT.woff2 CHARS.txt OUT
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const [wasmDir, fontFile, charsFile, out] = process.argv.slice(2).map((arg) => resolve(arg));
const web = join(dirname(fileURLToPath(import.meta.url)), '..');
const root = join(web, '..');
const read = (file) => readFileSync(file, 'utf8');

// The one version number, from project() in the top-level CMakeLists.txt.
const version = /project\(lorvane VERSION ([0-9.]+)/.exec(read(join(root, 'CMakeLists.txt')))[1];

// Module sources as they go into the page's one script: their imports of
// each other and their export keywords dropped. Every import must be one of
// the page's own modules.
function Inlined(file) {
  return read(file)
    .replace(/^import .* from '\.\.?\/[a-z_/]+\.js';\n/gm, '')
    .replace(/^export default LorvaneWasm;\n?/m, '')
    .replace(/^export (const|class|function|async function) /gm, '$1 ');
}

function Page() {
  const script = ['js/lorvane_wasm.js', 'js/engine.js', 'page/text_reading.js', 'page/page.js']
    .map((file) => file.startsWith('js/lorvane_wasm') ? Inlined(join(wasmDir, 'lorvane_wasm.js')) : Inlined(join(web, file)))
    .join('\n');
  if (/^\s*(import|export)\b/m.test(script)) throw new Error('an import or export is left in the page script');
  const ranges = read(charsFile).trim().split(',').map((c) => `U+${c.toUpperCase()}`).join(',');
  const font = readFileSync(fontFile).toString('base64');
  const style = `<style>
@font-face {
  font-family: "Lorvane Han";
  src: url(data:font/woff2;base64,${font}) format("woff2");
  unicode-range: ${ranges};
}
${read(join(web, 'page/page.css'))}</style>`;
  const wasm = readFileSync(join(wasmDir, 'lorvane_wasm.wasm')).toString('base64');
  const parts = {
    style,
    wasm: `<script type="application/octet-stream" id="lorvane-wasm">${wasm}</script>`,
    script: `<script type="module">\n${script}</script>`,
  };
  return read(join(web, 'page/lorvane.html')).replace(/<!-- lorvane:(\w+) -->/g, (_, name) => {
    // A function, so that no "$" in the inlined text is taken for a pattern.
    if (!(name in parts)) throw new Error(`no part ${name}`);
    return parts[name];
  });
}

// The package's module files, into `dir`.
function WriteModule(dir) {
  mkdirSync(dir, { recursive: true });
  cpSync(join(web, 'js/index.js'), join(dir, 'index.js'));
  cpSync(join(web, 'js/index.d.ts'), join(dir, 'index.d.ts'));
  cpSync(join(web, 'js/engine.js'), join(dir, 'engine.js'));
  cpSync(join(wasmDir, 'lorvane_wasm.js'), join(dir, 'lorvane_wasm.js'));
  cpSync(join(wasmDir, 'lorvane_wasm.wasm'), join(dir, 'lorvane.wasm'));
}

function Package() {
  const dir = join(out, 'package');
  rmSync(dir, { recursive: true, force: true });
  WriteModule(dir);
  cpSync(join(web, 'package/README.md'), join(dir, 'README.md'));
  cpSync(join(root, 'LICENSE'), join(dir, 'LICENSE'));
  const manifest = JSON.parse(read(join(web, 'package/package.json')));
  manifest.version = version;
  writeFileSync(join(dir, 'package.json'), `${JSON.stringify(manifest, null, 2)}\n`);
  execFileSync('npm', ['pack', '--silent', '--pack-destination', out], { cwd: dir, stdio: 'inherit' });
}

mkdirSync(out, { recursive: true });
const page = Page();
writeFileSync(join(out, 'lorvane.html'), page);
rmSync(join(out, 'site'), { recursive: true, force: true });
mkdirSync(join(out, 'site'));
writeFileSync(join(out, 'site/index.html'), page);
WriteModule(join(out, 'site/lorvane'));
Package();
console.log(`wrote ${join(out, 'lorvane.html')}, ${join(out, 'site')}/ and ${join(out, `lorvane-${version}.tgz`)}`);
