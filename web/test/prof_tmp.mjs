import { openBuild } from './browser.mjs';
const { server, browser, url } = await openBuild(process.argv[2]);
const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
await cdp.send('Network.enable');
await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 560, downloadThroughput: 180 * 1024, uploadThroughput: 84 * 1024 });
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
await cdp.send('Profiler.start');
await page.goto(url, { waitUntil: 'commit' });
const t = await page.waitForFunction(() => { try { const s = window.lanedash.state(); return s && s.scene === 'MenuScene' && s.frame >= 1 ? performance.now() : 0; } catch { return 0; } }, null, { polling: 'raf', timeout: 60000 }).then((h) => h.jsonValue());
const res = await page.evaluate(() => performance.getEntriesByType('resource').map((r) => [r.name.split('/').pop(), Math.round(r.responseEnd)]));
const { profile } = await cdp.send('Profiler.stop');
const nowMs = await page.evaluate(() => performance.now());
console.log('frame at', Math.round(t), JSON.stringify(res));
// samples after the wasm is done: inclusive per function
const wasmEnd = res.find((r) => r[0] === 'lanedash.wasm')[1];
const byId = new Map(profile.nodes.map((n) => [n.id, n]));
const parent = new Map(); for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
let ts = profile.startTime; const incl = new Map(); let total = 0;

for (let i = 0; i < profile.samples.length; i++) {
  ts += profile.timeDeltas[i];
  const at = nowMs - (profile.endTime - ts) / 1000;
  if (i === 0) console.log('first sample at', at.toFixed(0));
  let id = profile.samples[i]; const seen = new Set(); const dt = (profile.timeDeltas[i+1] || 0) / 1000;
  if (at < wasmEnd - 0 || at > t) continue;
  total += dt;
  while (id !== undefined) { const n = byId.get(id); const k = n.callFrame.functionName || '(anon)'; if (!seen.has(k)) { incl.set(k, (incl.get(k) || 0) + dt); seen.add(k); } id = parent.get(id); }
}
console.log('sampled after the wasm', total.toFixed(0));
console.log([...incl.entries()].sort((a, b) => b[1] - a[1]).slice(0, 30).map(([k, v]) => `${v.toFixed(1)} ms ${k.slice(0, 100)}`).join('\n'));
await browser.close(); server.close();
