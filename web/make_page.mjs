// Writes the page around a linked build: index.html with the game's JS glue, the size its loading
// bar counts and its icon inline, the web app manifest and its icons, the offline worker named
// after a hash of the build's files, and a .gz and .br beside every file a server may send
// compressed.
//   node web/make_page.mjs SOURCE_DIR BUILD_DIR
import { createHash } from 'node:crypto';
import { execFile, execFileSync } from 'node:child_process';
import { readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { iconPng } from './icon.mjs';

const background = '#1b1d3a';
const icons = [192, 512];

function manifest() {
  const entries = icons.map((size) => ({ src: `icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png' }));
  return JSON.stringify({
    name: 'lanedash',
    short_name: 'lanedash',
    description: 'Run, dodge and collect on three lanes.',
    start_url: '.',
    scope: '.',
    display: 'fullscreen',
    orientation: 'any',
    background_color: background,
    theme_color: background,
    icons: [...entries, { ...entries[entries.length - 1], purpose: 'maskable' }],
  }, null, 2) + '\n';
}

// The files the worker keeps, in the order the hash reads them.
export const buildFiles = ['index.html', 'lanedash.wasm', 'lanedash.webmanifest', ...icons.map((s) => `icon-${s}.png`)];

// A new build is a new worker: its text carries a hash of every file it keeps.
export function writeWorker(source, dir, files = buildFiles) {
  const hash = createHash('sha256');
  for (const file of files) hash.update(file).update(readFileSync(join(dir, file)));
  const worker = readFileSync(join(source, 'sw.js'), 'utf8')
    .replace('@LANEDASH_BUILD@', hash.digest('hex').slice(0, 16))
    .replace('@LANEDASH_FILES@', JSON.stringify(files));
  writeFileSync(join(dir, 'sw.js'), worker);
}

const run = promisify(execFile);
// Precompressed copies for servers that send them as they are; PNGs are compressed already.
function compress(dir, file) {
  const path = join(dir, file);
  return Promise.all([run('zopfli', [path]), run('brotli', ['-q', '11', '-f', '-k', path])]);
}

// The page's host bridge for the build's portal (`none` on a site of its own), minified by the
// closure compiler that minifies the glue, its names kept.
function hostBridge(source, host, h5adsClient) {
  if (!/^[a-z0-9]+$/.test(host) || !/^[a-z0-9-]*$/.test(h5adsClient)) throw new Error(`no host "${host}" with client "${h5adsClient}"`);
  const bridge = readFileSync(join(source, 'host.js'), 'utf8')
    .replace('@LANEDASH_HOST@', host).replace('@LANEDASH_H5ADS_CLIENT@', h5adsClient);
  const closure = join(source, 'test', 'node_modules', '.bin', 'google-closure-compiler');
  return execFileSync(closure, ['--compilation_level', 'SIMPLE', '--language_out', 'ECMASCRIPT_2015'],
                      { input: bridge, encoding: 'utf8', stdio: ['pipe', 'pipe', 'pipe'] });
}

// The .wasm of `dir` written into `out` for a portal that takes no file of `limit` bytes or more:
// whole, or in parts of equal size (lanedash.wasm.1, .2, ...), which the page fetches one after the
// other; their names.
export function splitWasm(dir, out, limit) {
  const wasm = readFileSync(join(dir, 'lanedash.wasm'));
  const count = Math.ceil((wasm.length + 1) / limit);
  if (count === 1) {
    writeFileSync(join(out, 'lanedash.wasm'), wasm);
    return ['lanedash.wasm'];
  }
  const each = Math.ceil(wasm.length / count);
  return Array.from({ length: count }, (_, i) => {
    const name = `lanedash.wasm.${i + 1}`;
    writeFileSync(join(out, name), wasm.subarray(i * each, (i + 1) * each));
    return name;
  });
}

// index.html for the build in `dir`, for the portal `host`, its .wasm in `parts`.
export function writePage(source, dir, host = 'none', h5adsClient = '', parts = ['lanedash.wasm']) {
  const preload = parts.map((file) => `<link rel="preload" href="${file}" as="fetch" type="application/wasm" crossorigin>`);
  const glue = readFileSync(join(dir, 'lanedash.js'), 'utf8');
  if (glue.includes('</script')) throw new Error('lanedash.js holds "</script", which would end the page\'s script early');
  const page = readFileSync(join(source, 'index.html'), 'utf8')
    .replace('@LANEDASH_JS@', () => glue.trim())
    .replace('@LANEDASH_HOST_JS@', () => hostBridge(source, host, h5adsClient).trim())
    .replace('@LANEDASH_WASM_BYTES@', statSync(join(dir, 'lanedash.wasm')).size)
    .replace('@LANEDASH_WASM_PARTS@', JSON.stringify(parts))
    .replace('@LANEDASH_WASM_PRELOAD@', preload.join('\n'))
    .replace('@LANEDASH_FAVICON@', `data:image/png;base64,${iconPng(32).toString('base64')}`);
  const bridge = readFileSync(join(source, 'host.js'), 'utf8');
  const first = new RegExp(`\\n    ${host}: \\{ script: '([^']+)', first: true`).exec(bridge);
  const policyTag = /<meta http-equiv="Content-Security-Policy"[^\n]*\n/;
  const placed = first ? page.replace(policyTag, (tag) => `${tag}<script src="${first[1]}"></script>\n`) : page;
  return placed.replace('@LANEDASH_CSP@', () => policy(placed, hostScripts(bridge, host), leaderboardSources(dir)));
}

// The published script addresses the page may load: the build's portal's, or on a page of its own,
// which takes `?host=NAME`, every portal's.
function hostScripts(bridge, host) {
  const table = [...bridge.matchAll(/\n    ([a-z0-9]+): \{ script: '([^']+)'/g)];
  return table.filter(([, name]) => host === 'none' || name === host).map(([, , address]) => address);
}

// Where the page may fetch beyond its own site: the build's leaderboard (leaderboard.json, which
// the build writes) and, for tests, the loopback hosts a link's ?server= may name, on any port.
function leaderboardSources(dir) {
  const { server, serverHosts } = JSON.parse(readFileSync(join(dir, 'leaderboard.json'), 'utf8'));
  const own = server && server !== 'origin' ? [new URL(server).origin] : [];
  return [...own, ...serverHosts.flatMap((host) => [`http://${host}:*`, `https://${host}:*`])];
}

const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// The page's content security policy: its inline scripts and its style by their hashes, so that a
// script or style that anything else writes into the page never runs; the WebAssembly compiler,
// which needs 'wasm-unsafe-eval' (the JS glue is built without eval, DYNAMIC_EXECUTION=0);
// fetches from the page's own site and the leaderboard alone; no frames, plugins, forms or <base>.
export function policy(page, scripts, connect = []) {
  const inline = (tag) => [...page.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, 'g'))].map((m) => hash(m[1]));
  return [
    "default-src 'none'",
    `script-src ${[...inline('script'), ...scripts, "'wasm-unsafe-eval'"].join(' ')}`,
    `style-src ${inline('style').join(' ')}`,
    "img-src 'self' data:",
    `connect-src ${["'self'", ...connect].join(' ')}`,
    "worker-src 'self'",
    "manifest-src 'self'",
    "frame-src 'none'",
    "object-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');
}

// The policy as a server sends it: the page's, and no other site may frame the page.
export const policyHeader = (page) => `${/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(page)[1]}; frame-ancestors 'none'`;

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [source, dir, host, h5adsClient] = process.argv.slice(2);
  const page = writePage(source, dir, host || 'none', h5adsClient || '');
  writeFileSync(join(dir, 'index.html'), page);
  writeFileSync(join(dir, 'content-security-policy.txt'), policyHeader(page) + '\n');
  writeFileSync(join(dir, 'lanedash.webmanifest'), manifest());
  // The icons are fetched with the first visit: zopflipng packs them a sixth smaller than zlib does.
  await Promise.all(icons.map((size) => {
    const path = join(dir, `icon-${size}.png`);
    writeFileSync(path, iconPng(size));
    return run('zopflipng', ['-y', path, path]);
  }));
  writeWorker(source, dir);
  const compressed = [...buildFiles.filter((file) => !file.endsWith('.png')), 'sw.js'];
  await Promise.all(compressed.map((file) => compress(dir, file)));
}
