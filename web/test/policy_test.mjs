// The page under its content security policy. The page built for each portal (and for a site of its
// own) plays into a run with no violation and no page error, loading no script but its own and
// its portal's (a stand-in, served at the portal's address), a portal's page fetching its .wasm in
// the parts of its package. Then the policy at work, on a page with the header and the meta tag:
// markup, an inline script, a script or a fetch from another site, code from a string and a frame
// written into the page are all refused, and say so.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildFiles, policyHeader, splitWasm, writePage } from '../make_page.mjs';
import * as shared from './browser.mjs';
import { serve } from './serve.mjs';

const dir = process.argv[2] || 'build/web';
const source = join(dirname(fileURLToPath(import.meta.url)), '..');
const watch = shared.deadline(5);
const browser = await shared.launch();
const viewport = { width: 1280, height: 720 };
const { check, finish } = shared.checks();
const errors = [];

// Each portal's published script, as the bridge's table has it.
const bridge = readFileSync(join(source, 'host.js'), 'utf8');
const scripts = Object.fromEntries([...bridge.matchAll(/\n    ([a-z0-9]+): \{ script: '([^']+)'/g)].map((m) => [m[1], m[2]]));

// The build's files with index.html and its header made for `host`, served from a folder of their
// own; a portal's page, as its package has it, with the .wasm in parts under 512 KiB.
async function built(host) {
  const copy = mkdtempSync(join(tmpdir(), `lanedash-policy-${host}-`));
  for (const file of [...buildFiles, 'lanedash.js', 'sw.js', 'leaderboard.json']) cpSync(join(dir, file), join(copy, file));
  const parts = host === 'none' ? ['lanedash.wasm'] : splitWasm(dir, copy, 512 * 1024);
  const page = writePage(source, copy, host, '', parts);
  writeFileSync(join(copy, 'index.html'), page);
  writeFileSync(join(copy, 'content-security-policy.txt'), policyHeader(page) + '\n');
  const server = await serve(copy, 0);
  return { url: shared.pageUrl(server), parts, close: () => { server.close(); rmSync(copy, { recursive: true, force: true }); } };
}

for (const host of ['none', ...Object.keys(scripts)]) {
  watch.step = `the page built for ${host}`;
  const site = await built(host);
  const context = await browser.newContext({ viewport });
  if (scripts[host]) await shared.serveStandIn(context, host, scripts[host]);
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(`${host}: ${e.message}`));
  const cdp = await context.newCDPSession(page);
  const response = await page.goto(site.url);
  const menu = await shared.until(page, 'the menu', (s) => s.scene === 'MenuScene' && s.frame > 10, 30);
  await shared.tapButton(page, cdp, 'PlayButton');
  await shared.until(page, 'the run', (s) => s.scene === 'Game Play' && s.Game.gameState === 'Start');
  await shared.tap(page, cdp, 640, 500);
  const running = await shared.until(page, 'playing', (s) => s.Game.gameState === 'Playing');
  const loaded = await page.evaluate(() => [...document.scripts].filter((s) => s.src).map((s) => s.src.split('?')[0]));
  const header = response.headers()['content-security-policy'] || '';
  const meta = await page.evaluate(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content);
  const others = Object.values(scripts).filter((address) => address !== scripts[host]);
  const wasm = await page.evaluate(() => performance.getEntriesByType('resource').map((r) => r.name.split('/').pop()).filter((n) => n.startsWith('lanedash.wasm')));
  check(`${host}: the page plays a run under its policy, loading no script but ${scripts[host] ? 'its portal\'s' : 'its own'}`,
        !!menu && !!running && loaded.join() === (scripts[host] || '') && header.startsWith(meta) &&
        (host === 'none' || !others.some((address) => meta.includes(address))) && wasm.join() === site.parts.join(),
        `${loaded.join()} | ${wasm.join()} | ${meta}`);
  await context.close();
  site.close();
}

// What the policy refuses, each with its violation: the page's own listener counts them here.
{
  watch.step = 'what the policy refuses';
  const site = await built('none');
  const strict = await shared.launch([], { policyErrors: false });
  const context = await strict.newContext({ viewport });
  await context.addInitScript(() => {
    window.refused = [];
    document.addEventListener('securitypolicyviolation', (e) => window.refused.push(e.effectiveDirective));
  });
  const page = await context.newPage();
  const outside = [];
  // A request the policy refuses is seen here, and fails without going out: only an answer counts.
  context.on('requestfinished', (r) => { if (!r.url().startsWith(site.url.replace('index.html', '')) && !r.url().startsWith('data:')) outside.push(r.url()); });
  await page.goto(site.url);
  await shared.until(page, 'the menu', (s) => s.scene === 'MenuScene' && s.frame > 10, 30);
  const cases = [
    ['markup with an inline handler', 'script-src-attr', () => { document.body.insertAdjacentHTML('beforeend', '<img src="data:," onload="window.ran = 1">'); }],
    ['an inline script', 'script-src-elem', () => {
      const s = document.createElement('script');
      s.textContent = 'window.ran = 1';
      document.body.appendChild(s);
    }],
    ['a script from another site', 'script-src-elem', () => {
      const s = document.createElement('script');
      s.src = 'https://elsewhere.example/x.js';
      document.body.appendChild(s);
    }],
    ['code from a string', 'script-src', () => { setTimeout('window.ran = 1', 0); }],
    ['a frame', 'frame-src', () => {
      const f = document.createElement('iframe');
      f.src = 'https://elsewhere.example/';
      document.body.appendChild(f);
    }],
    ['a fetch from another site', 'connect-src', () => { fetch('https://elsewhere.example/').catch(() => {}); }],
  ];
  for (const [what, directive, attempt] of cases) {
    await page.evaluate(() => { window.refused = []; window.ran = 0; });
    await page.evaluate(attempt);
    const seen = await shared.waitFor(page, (d) => window.refused.includes(d), directive, 5);
    check(`the policy refuses ${what}, and says so`, seen && !(await page.evaluate(() => window.ran)), await page.evaluate(() => window.refused.join()));
  }
  check('nothing the page was made to ask for reached another site', outside.length === 0, outside.join(' '));
  await context.close();
  await strict.close();
  site.close();
}

check('no page errors, no policy violations', errors.length === 0, errors.join('; '));
const code = finish();
await browser.close();
process.exit(code);
