// Tabs of the game on one origin share one profile: a second says the game is open elsewhere and
// writes nothing, and once the first is closed or killed a reload starts the game there. On
// 127.0.0.1, a secure context, a Web Lock keeps the profile; on a host name over plain http, which
// has none, the page's own lock in local storage does, and it also holds against two tabs opened at
// once and a background tab whose timers have slowed, and a frozen tab that was taken over stops.
import * as shared from './browser.mjs';
import { serve } from './serve.mjs';

const dir = process.argv[2] || 'build/web';
const watch = shared.deadline(5);
const server = await serve(dir, 0);
const port = server.address().port;
// Any host name but localhost is no secure context over http.
const browser = await shared.launch(['--host-resolver-rules=MAP lanedash.test 127.0.0.1']);
const { check, finish } = shared.checks();
const errors = [];
const started = (s) => s.frame > 10;
const playing = async (page) => { const s = await shared.state(page).catch(() => null); return !!s && started(s); };
const toldElsewhere = (page) => page.waitForSelector('#lanedash-elsewhere', { timeout: 20000 }).then(() => true, () => false);
const elsewhereNow = (page) => page.evaluate(() => !!document.getElementById('lanedash-elsewhere'));
const lock = 'lanedash:lock';

async function openTab(context, url) {
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  return page;
}
// A page reloaded until its game starts (a reload within the lock's few seconds says elsewhere again).
async function reloadUntilStarted(page, seconds) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    if (await playing(page)) return true;
    if (await elsewhereNow(page)) await page.reload();
    else await page.waitForTimeout(100);
  }
  return false;
}

async function twoTabs(name, url, secure) {
  watch.step = `two tabs on ${name}`;
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const first = await openTab(context, url);
  check(`${name}: the first tab starts the game`, !!(await shared.until(first, 'the first tab', started)));
  check(`${name}: ${secure ? 'Web Locks are there' : 'there are no Web Locks'}`,
        (await first.evaluate(() => !!navigator.locks && isSecureContext)) === secure);
  await first.evaluate(() => localStorage.setItem('lanedash.Coins', '1234'));
  const stored = await first.evaluate(() => JSON.stringify(localStorage));

  const second = await openTab(context, url);
  check(`${name}: a second tab says the game is open elsewhere`, await toldElsewhere(second));
  check(`${name}: the second tab runs no game`, (await shared.state(second)) === null);
  check(`${name}: the first tab keeps running`, !!(await shared.framesPass(first, 10)));
  const now = await first.evaluate(() => JSON.stringify(localStorage));
  check(`${name}: the profile is as the first tab left it`, JSON.stringify({ ...JSON.parse(now), [lock]: '' }) ===
        JSON.stringify({ ...JSON.parse(stored), [lock]: '' }), `${stored} then ${now}`);

  await first.close();
  await second.reload();
  const after = await shared.until(second, 'after the first tab closed', (s) => started(s) && s.store.Coins === 1234);
  check(`${name}: after the first tab is closed, a reload starts the game`, !!after);

  // A tab killed outright leaves no word behind: the next one still starts, within a few seconds.
  const cdp = await context.newCDPSession(second);
  const crashed = new Promise((resolve) => second.once('crash', resolve));
  // The command's own answer comes only when the browser closes: the crash is what counts.
  cdp.send('Page.crash').catch(() => {});
  await crashed;
  const killedAt = Date.now();
  const next = await openTab(context, url);
  const free = await reloadUntilStarted(next, 30);
  check(`${name}: after a tab is killed, a new one starts`, free);
  console.log(`  (${name}: started ${((Date.now() - killedAt) / 1000).toFixed(1)} s after the kill)`);
  await context.close();
}

// Without Web Locks: the cases a lock of the page's own must get right.
async function plainHttpLock(url) {
  const name = 'plain http';
  watch.step = 'two tabs opened at once';
  let context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const pair = await Promise.all([openTab(context, url), openTab(context, url)]);
  const settled = () => Promise.all(pair.map(async (p) => ({ plays: await playing(p), told: await elsewhereNow(p) })));
  let outcome = await settled();
  for (const end = Date.now() + 20000; Date.now() < end && !outcome.every((o) => o.plays !== o.told); outcome = await settled()) {
    await pair[0].waitForTimeout(100);
  }
  check(`${name}: of two tabs opened at once one plays, the other says the game is open elsewhere`,
        outcome.filter((o) => o.plays).length === 1 && outcome.every((o) => o.plays !== o.told), JSON.stringify(outcome));
  await context.close();

  // A background tab's timers may slow to a beat a minute: its lock holds on storage events alone.
  watch.step = 'a holder whose beats have stopped';
  context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const quiet = await context.newPage();
  quiet.on('pageerror', (e) => errors.push(e.message));
  await quiet.addInitScript(() => { window.setInterval = () => 0; });
  await quiet.goto(url);
  await shared.until(quiet, 'the quiet holder', started);
  await quiet.evaluate((key) => localStorage.setItem(key, localStorage.getItem(key).split(' ')[0] + ' 0'), lock);
  const newcomer = await openTab(context, url);
  check(`${name}: a holder whose last beat is long past keeps the profile from a new tab`, await toldElsewhere(newcomer) &&
        !!(await shared.framesPass(quiet, 10)));
  await context.close();

  // A frozen tab (here, held in the debugger: none of its script runs) cannot answer: a new tab takes
  // the profile over, and the old one stops when it wakes.
  watch.step = 'a frozen holder';
  context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const frozen = await openTab(context, url);
  await shared.until(frozen, 'the holder to freeze', started);
  const frozenCdp = await context.newCDPSession(frozen);
  await frozenCdp.send('Debugger.enable');
  const paused = new Promise((resolve) => frozenCdp.once('Debugger.paused', resolve));
  await frozenCdp.send('Debugger.pause');
  await paused;
  const other = await openTab(context, url);
  const tookOver = await reloadUntilStarted(other, 30);
  await frozenCdp.send('Debugger.resume');
  const stopped = await toldElsewhere(frozen);
  const stoppedAt = (await shared.state(frozen)).frame;
  await shared.framesPass(other, 30);
  const stillAt = (await shared.state(frozen)).frame;
  check(`${name}: a frozen tab is taken over, and stops where it is when it wakes`, tookOver && stopped && stillAt === stoppedAt,
        `taken over ${tookOver}, told ${stopped}, frames ${stoppedAt} then ${stillAt}`);
  await context.close();
}

await twoTabs('127.0.0.1', shared.pageUrl(server), true);
const plain = `http://lanedash.test:${port}/index.html`;
await twoTabs('plain http', plain, false);
await plainHttpLock(plain);
check('no page errors', errors.length === 0, errors.join('; '));
const code = finish();
await browser.close();
server.close();
process.exit(code);
