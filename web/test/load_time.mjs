// A first visit on a slow phone link, through chromium's network emulation: the time to the first
// interactive frame, the bytes on the wire and the order of the requests, with the files sent as
// brotli and then as gzip. `node web/test/load_time.mjs [build/web] [runs]` (`make web-load-time`).
import { cpus, loadavg } from 'node:os';
import { markFirstFrame, openBuild, waitFor } from './browser.mjs';

const dir = process.argv[2] || 'build/web';
const runs = Number(process.argv[3] || 3);
// 560 ms of latency and 180 KB/s down; 84 KB/s up.
const link = { offline: false, latency: 560, downloadThroughput: 180 * 1024, uploadThroughput: 84 * 1024 };
const targets = { ms: 2500, gzipBytes: 300 * 1024 };

setTimeout(() => {
  console.log('gave up: the measurement did not finish within 5 minutes');
  process.exit(1);
}, 300000).unref();
const { server, browser, url } = await openBuild(dir);

// One first visit in a fresh profile: the first frame's time after the navigation started, and
// each request with its times (ms from the page's request) and its bytes on the wire.
async function visit(acceptEncoding) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  await markFirstFrame(context, true);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', link);
  // Everything the server sends during the visit, the worker's own requests included.
  const served = [];
  const onRequest = (req, res) => res.on('finish', () => served.push({
    url: new URL(req.url, 'http://x').pathname, status: res.statusCode,
    bytes: res.statusCode === 200 ? Number(res.getHeader('content-length')) : 0,
  }));
  // The encodings on offer, for the page's requests and its worker's alike.
  const offer = (req) => { req.headers['accept-encoding'] = acceptEncoding; };
  server.prependListener('request', offer);
  server.on('request', onRequest);
  const requests = new Map();
  cdp.on('Network.requestWillBeSent', (e) => requests.set(e.requestId, { url: new URL(e.request.url).pathname, sent: e.timestamp }));
  cdp.on('Network.responseReceived', (e) => Object.assign(requests.get(e.requestId) || {}, {
    status: e.response.status, first: e.timestamp, encoding: e.response.headers['Content-Encoding'] || e.response.headers['content-encoding'] || '',
  }));
  cdp.on('Network.loadingFinished', (e) => Object.assign(requests.get(e.requestId) || {}, { done: e.timestamp, bytes: e.encodedDataLength }));
  await page.goto(url, { waitUntil: 'commit' });
  const frameMs = (await waitFor(page, () => window.firstFrameAt, null, 60)) || null;
  // What comes after the first frame (the worker and what it keeps) counts too: wait for 2 s of quiet.
  for (let quiet = 0, seen = -1; quiet < 20 && frameMs; ) {
    await page.waitForTimeout(100);
    const idle = served.length === seen && [...requests.values()].every((r) => r.done !== undefined);
    quiet = idle ? quiet + 1 : 0;
    seen = served.length;
  }
  await context.close();
  server.off('request', onRequest);
  server.off('request', offer);
  const list = [...requests.values()].filter((r) => r.done !== undefined).sort((a, b) => a.sent - b.sent);
  const ms = (t) => Math.round((t - list[0].sent) * 1000);
  return {
    served,
    frameMs: frameMs && Math.round(frameMs),
    requests: list.map((r) => ({ ...r, sent: ms(r.sent), first: ms(r.first), done: ms(r.done) })),
  };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
let failed = false;
for (const [name, acceptEncoding] of [['brotli', 'br, gzip'], ['gzip', 'gzip']]) {
  const visits = [];
  for (let i = 0; i < runs; i++) visits.push(await visit(acceptEncoding));
  if (visits.some((v) => !v.frameMs)) {
    console.log(`${name}: the game did not reach its first frame within 60 s`);
    failed = true;
    continue;
  }
  const times = visits.map((v) => v.frameMs);
  const shown = visits.find((v) => v.frameMs === median(times));
  const sum = (list) => list.reduce((total, r) => total + r.bytes, 0);
  const before = shown.requests.filter((r) => r.done <= shown.frameMs);
  console.log(`\n${name}: first interactive frame at ${median(times)} ms (median of ${times.join(', ')}; target <= ${targets.ms})`);
  console.log(`${name}: ${sum(before)} bytes on the wire before the first frame, headers included`);
  console.log(`${name}: ${sum(shown.served)} bytes of files served in the whole first visit, the worker's included` +
              (name === 'gzip' ? ` (target <= ${targets.gzipBytes})` : '') + ': ' +
              shown.served.map((r) => `${r.url} ${r.status === 200 ? r.bytes : r.status}`).join(', '));
  console.log(`  ms from the page's request; * = done after the first frame (${shown.frameMs} ms)`);
  console.log('  request                    sent  first byte   done    bytes  encoding');
  for (const r of shown.requests) {
    console.log(`  ${r.url.padEnd(24)} ${String(r.sent).padStart(6)} ${String(r.first).padStart(11)} ${String(r.done).padStart(6)}` +
                `${r.done > shown.frameMs ? '*' : ' '}${String(r.bytes).padStart(8)}  ${r.encoding || '-'} ${r.status === 200 ? '' : r.status}`);
  }
}
console.log(`\nlink: ${link.latency} ms latency, ${link.downloadThroughput / 1024} KB/s down, ${link.uploadThroughput / 1024} KB/s up; ` +
            `load average ${loadavg()[0].toFixed(1)} on ${cpus().length} cores (the start after the last byte is CPU work)`);
await browser.close();
server.close();
process.exit(failed ? 1 : 0);
