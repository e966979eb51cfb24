// Frames side by side in one browser session: the page played by its autopilot against a trivial
// WebGL 2 page (trivial.html: a clear and 400 lit triangles) at the same canvas size, upright on a
// phone and on a full-HD screen. For each: the median and p95 of the time between frames, their
// ratio to the trivial page's, the render scale reached, what goes to the GPU each frame (counted
// by wrapping WebGL's calls), and how much game time passes per wall second, on the page's own
// frames and on frames slowed to about 200 ms.
//   node web/test/frame_bench.mjs [LABEL=]BUILD_DIR ...      (`make web-frame-bench`)
// The pages of a screen are open together and take turns in rounds of a few seconds, the others
// held still (their animation frames held back, their clocks stopped), so that a machine whose
// load changes during the run weighs on every page alike. FRAME_BENCH_SECONDS (default 60) is each
// page's measured time, FRAME_BENCH_SETTLE (default 20) how long each game plays first. Screenshots
// of each build's last frame go to build/frame-bench.
import { mkdirSync } from 'node:fs';
import { cpus, loadavg } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const seconds = Number(process.env.FRAME_BENCH_SECONDS || 60);
const settle = Number(process.env.FRAME_BENCH_SETTLE || 20);
const stalledFrameMs = 200;
const stallSeconds = 10;
const rounds = 6;
const warmMs = 1000;  // of each turn, before its frames count
const shots = 'build/frame-bench';
const builds = process.argv.slice(2).map((arg) => {
  const at = arg.lastIndexOf('=');
  return at < 0 ? { label: arg, dir: arg } : { label: arg.slice(0, at), dir: arg.slice(at + 1) };
});
if (!builds.length) {
  console.log('usage: node web/test/frame_bench.mjs [LABEL=]BUILD_DIR ...');
  process.exit(2);
}
const screens = [
  { name: 'upright phone', width: 390, height: 844, dpr: 3 },
  { name: 'full HD', width: 1920, height: 1080, dpr: 1 },
];
setTimeout(() => {
  console.log('gave up: the benchmark did not finish within an hour');
  process.exit(1);
}, 3600000).unref();

// Runs in each page before its own scripts: counts every buffer upload, draw and triangle, and the
// time between animation frames; `stallMs` makes every frame take at least that long. While held,
// the page's animation frames wait and its clock stands still, so the page sees no gap.
function instrument() {
  const bench = {
    counting: false, intervals: [], frameBytes: [], frames: 0, uploads: 0, uploadBytes: 0, draws: 0, triangles: 0, stallMs: 0, last: 0,
    bytesBefore: 0,
    held: false, heldAt: 0, waiting: null, offset: 0,
  };
  window.frameBench = bench;
  const realNow = performance.now.bind(performance);
  performance.now = () => realNow() - bench.offset;
  const bytes = (data, offset, length) => {
    if (!data || typeof data === 'number') return 0;
    const per = data.BYTES_PER_ELEMENT || 1;
    return length ? length * per : data.byteLength - (offset || 0) * per;
  };
  const gl = WebGL2RenderingContext.prototype;
  const wrap = (name, count) => {
    const original = gl[name];
    gl[name] = function (...args) {
      if (bench.counting) count(...args);
      return original.apply(this, args);
    };
  };
  const upload = (n) => {
    if (!n) return;
    bench.uploads++;
    bench.uploadBytes += n;
  };
  wrap('bufferData', (target, data, usage, offset, length) => upload(bytes(data, offset, length)));
  wrap('bufferSubData', (target, at, data, offset, length) => upload(bytes(data, offset, length)));
  for (const name of ['texImage2D', 'texSubImage2D']) {
    wrap(name, (...args) => upload(args.filter((a) => ArrayBuffer.isView(a)).reduce((n, a) => n + a.byteLength, 0)));
  }
  const draw = (vertices, instances = 1) => {
    bench.draws++;
    bench.triangles += Math.floor(vertices / 3) * instances;
  };
  wrap('drawArrays', (mode, first, count) => draw(count));
  wrap('drawArraysInstanced', (mode, first, count, instances) => draw(count, instances));
  wrap('drawElements', (mode, count) => draw(count));
  wrap('drawElementsInstanced', (mode, count, type, offset, instances) => draw(count, instances));
  wrap('drawRangeElements', (mode, start, end, count) => draw(count));
  const request = window.requestAnimationFrame.bind(window);
  const run = (callback) => request((t) => {
    if (bench.held) {
      bench.waiting = callback;
      return;
    }
    const start = performance.now();
    if (bench.counting) {
      if (bench.last) bench.intervals.push(start - bench.last);
      bench.frames++;
    }
    bench.bytesBefore = bench.uploadBytes;
    bench.last = start;
    callback(t - bench.offset);
    if (bench.counting) bench.frameBytes.push(bench.uploadBytes - bench.bytesBefore);
    while (performance.now() - start < bench.stallMs) {
      // a slow device's frame
    }
  });
  window.requestAnimationFrame = run;
  bench.hold = () => {
    bench.held = true;
    bench.heldAt = realNow();
  };
  bench.release = () => {
    bench.offset += realNow() - bench.heldAt;
    bench.held = false;
    bench.last = 0;
    if (bench.waiting) run(bench.waiting);
    bench.waiting = null;
  };
}

const median = (list, q = 0.5) => {
  const sorted = [...list].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] : NaN;
};
const state = (page) => page.evaluate(() => window.lanedash && window.lanedash.state()).catch(() => null);
const renderScale = (page) => page.evaluate(() => (window.lanedash.renderScale ? window.lanedash.renderScale() : NaN));

async function waitFor(page, test, what, timeoutSeconds = 90) {
  const end = Date.now() + timeoutSeconds * 1000;
  for (;;) {
    const s = await state(page);
    if (s && test(s)) return s;
    if (Date.now() > end) throw new Error(`${what} did not happen within ${timeoutSeconds} s`);
    await page.waitForTimeout(250);
  }
}

const hold = (page) => page.evaluate(() => window.frameBench.hold());
const release = (page) => page.evaluate(() => window.frameBench.release());

// A page of the screen, held still once it has loaded (a game once its autopilot plays).
async function open(browser, screen, url, game) {
  const context = await browser.newContext({
    viewport: { width: screen.width, height: screen.height }, deviceScaleFactor: screen.dpr, isMobile: screen.dpr > 1, hasTouch: screen.dpr > 1,
  });
  await context.addInitScript(instrument);
  const page = await context.newPage();
  const entry = { context, page, game, errors: [], scales: [], gameFrames: 0, gameSeconds: 0 };
  page.on('pageerror', (e) => entry.errors.push(e.message));
  await page.goto(url);
  if (game) await waitFor(page, (s) => s.Game && s.Game.gameState === 'Playing', 'the autopilot\'s first run');
  await hold(page);
  return entry;
}

// One turn of a page: released, warmed up, counted for `span` seconds, held again; a game's render
// scale and its game steps (60 a second) over the turn are kept.
async function turn(entry, span) {
  const { page, game } = entry;
  await release(page);
  await page.waitForTimeout(warmMs);
  const before = game ? await state(page) : null;
  const wall = Date.now();
  await page.evaluate(() => { window.frameBench.counting = true; window.frameBench.last = 0; });
  await page.waitForTimeout(span * 1000);
  const after = game ? await state(page) : null;
  const elapsed = (Date.now() - wall) / 1000;
  await page.evaluate(() => { window.frameBench.counting = false; });
  if (game) {
    entry.gameSeconds += elapsed;
    entry.gameFrames += after.frame - before.frame;
    entry.scales.push(await renderScale(page));
  }
  await hold(page);
}

// What the page's counters gathered over its turns, and clears them for the next measurement.
async function results(entry) {
  const c = await entry.page.evaluate(() => {
    const b = window.frameBench;
    const r = { intervals: b.intervals, frameBytes: b.frameBytes, frames: b.frames, uploads: b.uploads, uploadBytes: b.uploadBytes,
                draws: b.draws, triangles: b.triangles };
    Object.assign(b, { intervals: [], frameBytes: [], frames: 0, uploads: 0, uploadBytes: 0, draws: 0, triangles: 0 });
    return r;
  });
  const frames = Math.max(c.frames, 1);
  const r = {
    median: median(c.intervals), p95: median(c.intervals, 0.95), frames: c.frames,
    uploads: c.uploads / frames, uploadBytes: c.uploadBytes / frames, medianBytes: median(c.frameBytes), draws: c.draws / frames,
    triangles: c.triangles / frames,
    scales: entry.scales, gameRate: entry.game ? entry.gameFrames / 60 / entry.gameSeconds : NaN,
  };
  Object.assign(entry, { scales: [], gameFrames: 0, gameSeconds: 0 });
  return r;
}

async function measureScreen(browser, screen, trivialUrl) {
  const trivial = await open(browser, screen, trivialUrl, false);
  const games = [];
  for (const build of builds) games.push({ build, ...(await open(browser, screen, `${build.url}?bot`, true)) });
  for (const g of games) {
    await release(g.page);
    await g.page.waitForTimeout(settle * 1000);
    await hold(g.page);
  }
  for (let r = 0; r < rounds; r++) {
    for (const entry of [trivial, ...games]) await turn(entry, seconds / rounds);
  }
  const out = { trivial: await results(trivial), games: [] };
  mkdirSync(shots, { recursive: true });
  for (const g of games) {
    const result = await results(g);
    await release(g.page);
    result.shot = join(shots, `${g.build.label.replace(/[^\w.-]+/g, '_')}-${screen.width}x${screen.height}@${screen.dpr}.png`);
    await g.page.screenshot({ path: result.shot });
    await g.page.evaluate((ms) => { window.frameBench.stallMs = ms; }, stalledFrameMs - 10);
    await hold(g.page);
    await turn(g, stallSeconds);
    result.stalled = await results(g);
    result.errors = g.errors;
    out.games.push([g.build.label, result]);
  }
  for (const entry of [trivial, ...games]) await entry.context.close();
  return out;
}

const ms = (v) => (Number.isFinite(v) ? v.toFixed(1) : '-');
const cell = (text, width) => String(text).padStart(width);
function table(screen, trivial, results) {
  console.log(`\n${screen.name}: ${screen.width}x${screen.height} CSS px at DPR ${screen.dpr} ` +
              `(${screen.width * screen.dpr}x${screen.height * screen.dpr} pixels); ${seconds} s of each page in ${rounds} turns, ` +
              `after ${settle} s of play`);
  console.log(`${'page'.padEnd(34)}${cell('median ms', 10)}${cell('p95 ms', 8)}${cell('x trivial', 12)}${cell('scale', 14)}` +
              `${cell('uploads', 9)}${cell('KB up', 8)}${cell('KB med', 8)}${cell('draws', 7)}${cell('triangles', 10)}${cell('game s/s', 10)}` +
              `${cell(`at ${stalledFrameMs} ms`, 17)}`);
  const row = (label, r, stalled) => {
    const scale = r.scales.length ? `${Math.round(100 * r.scales[r.scales.length - 1])}%` +
      (Math.min(...r.scales) < Math.max(...r.scales) ? ` (${Math.round(100 * Math.min(...r.scales))}-${Math.round(100 * Math.max(...r.scales))})` : '') : '-';
    const ratio = label === 'trivial page' ? '-' : `${(r.median / trivial.median).toFixed(1)} / ${(r.p95 / trivial.p95).toFixed(1)}`;
    const slow = stalled ? `${stalled.gameRate.toFixed(2)} (${ms(stalled.median)} ms)` : '-';
    console.log(`${label.slice(0, 33).padEnd(34)}${cell(ms(r.median), 10)}${cell(ms(r.p95), 8)}${cell(ratio, 12)}${cell(scale, 14)}` +
                `${cell(r.uploads.toFixed(1), 9)}${cell((r.uploadBytes / 1024).toFixed(1), 8)}${cell((r.medianBytes / 1024).toFixed(1), 8)}` +
                `${cell(r.draws.toFixed(1), 7)}` +
                `${cell(Math.round(r.triangles), 10)}${cell(Number.isFinite(r.gameRate) ? r.gameRate.toFixed(2) : '-', 10)}${cell(slow, 17)}`);
  };
  row('trivial page', trivial);
  for (const [label, r] of results) row(label, r, r.stalled);
  for (const [label, r] of results) {
    console.log(`  ${label}: ${r.frames} frames; screenshot ${r.shot}` + (r.errors.length ? `; page errors: ${r.errors.join('; ')}` : ''));
  }
}

const here = dirname(fileURLToPath(import.meta.url));
const servers = [await serve(here, 0)];
for (const build of builds) {
  const server = await serve(build.dir, 0);
  servers.push(server);
  build.url = `http://127.0.0.1:${server.address().port}/index.html`;
}
const trivialUrl = `http://127.0.0.1:${servers[0].address().port}/trivial.html`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] });
console.log(`frame benchmark: load average ${loadavg().map((l) => l.toFixed(1)).join(' ')} on ${cpus().length} cores at the start`);
for (const screen of screens) {
  const { trivial, games } = await measureScreen(browser, screen, trivialUrl);
  table(screen, trivial, games);
}
console.log(`\nload average ${loadavg().map((l) => l.toFixed(1)).join(' ')} at the end; ms are between animation frames, ` +
            `uploads are buffer and texture calls that send bytes (KB up their mean a frame, KB med the median frame's), ` +
            `triangles are those drawn (instances included)`);
await browser.close();
for (const s of servers) s.close();
