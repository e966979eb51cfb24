// The profile in the page's local storage: 20,000 items read in one pass at the start, keys that
// no text can hold skipped by name, a batch of writes all or none when it is refused or the tab is
// killed in the middle, a full storage that loses nothing, and reduced motion following the browser
// until the player sets it.
import * as shared from './browser.mjs';
import { serve } from './serve.mjs';

const dir = process.argv[2] || 'build/web';
const watch = shared.deadline(5);
// A write the test stops in its tracks asks for /stuck first, so the test knows the page is stuck;
// /blank is a page of the origin without the game, to fill local storage or look at it.
let stuck = () => {};
const server = await serve(dir, 0, (req, res) => {
  const path = new URL(req.url, 'http://x').pathname;
  if (path === '/stuck') stuck();
  if (path === '/stuck') res.writeHead(204).end();
  else if (path === '/blank') res.writeHead(200, { 'Content-Type': 'text/html' }).end('<!doctype html><title>blank</title>');
  return path === '/stuck' || path === '/blank';
});
const url = shared.pageUrl(server);
const blank = url.replace('index.html', 'blank');
const browser = await shared.launch();
const { check, finish } = shared.checks();
const errors = [];
const viewport = { width: 1280, height: 720 };
const inMenu = (s) => s.scene === 'MenuScene' && s.frame > 5;
const storage = (page) => page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));

// A page of the game with its console lines kept in `page.lines`.
async function openGame(context, address = url) {
  const page = await context.newPage();
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => errors.push(e.message));
  page.cdp = await context.newCDPSession(page);
  await page.goto(address);
  return page;
}
// Local storage filled before the game's first visit.
async function contextWith(items, options = {}) {
  const context = await browser.newContext({ viewport, ...options });
  const page = await context.newPage();
  await page.goto(blank);
  await page.evaluate((entries) => entries.forEach(([name, value]) => localStorage.setItem(name, value)), items);
  await page.close();
  return context;
}
// When the first frame came, in ms from the navigation's start.
async function firstFrameMs(context) {
  await shared.markFirstFrame(context);
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'commit' });
  const ms = (await shared.waitFor(page, () => window.firstFrameAt, null, 60)) || null;
  await page.close();
  return ms;
}
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

watch.step = '20,000 items';
{
  const items = [];
  for (let i = 0; i < 10000; i++) items.push([`another.app.${i}`, 'x'], [`lanedash.Extra ${i}`, String(i)]);
  // Side by side, each start a first visit of its own context.
  const times = { crowded: [], empty: [] };
  for (let run = 0; run < 3; run++) {
    for (const [kind, entries] of [['empty', []], ['crowded', items]]) {
      const context = await contextWith(entries);
      times[kind].push(await firstFrameMs(context));
      await context.close();
    }
  }
  const crowded = await contextWith(items);
  const page = await openGame(crowded);
  const s = await shared.until(page, 'the crowded start', inMenu, 60);
  const extra = s ? Object.keys(s.store).filter((k) => k.startsWith('Extra ')) : [];
  check('with 20,000 items in local storage, half of them its own, the game starts with each of its own',
        times.crowded.every((ms) => ms) && extra.length === 10000 && s.store['Extra 9999'] === 9999 &&
        !Object.keys(s.store).some((k) => k.includes('another')), `first frames at ${times.crowded.join(', ')} ms, ${extra.length} items`);
  console.log(`  (first frame ${Math.round(median(times.crowded))} ms after the navigation with 20,000 items, ` +
              `${Math.round(median(times.empty))} ms with none: medians of ${times.crowded.length})`);
  await crowded.close();
}

watch.step = 'keys that are not text';
{
  const bad = ['Coins\uD800', '\uDC00Elmas', 'Best Score\u0000x', 'MgnSv\uD83D'];
  const kept = 'Runner \uD83D\uDE00';
  const context = await contextWith([...bad, kept].map((k) => [`lanedash.${k}`, '999']));
  const page = await openGame(context);
  const s = await shared.until(page, 'the start with broken keys', inMenu);
  const warning = page.lines.find((l) => l.includes('not valid text')) || '';
  const loaded = s ? Object.keys(s.store).filter((k) => s.store[k] === 999) : [];
  check('keys with half a surrogate pair or a NUL are skipped with one warning naming each escaped; a whole pair is kept',
        loaded.join() === kept && bad.every((k) => warning.includes(JSON.stringify(k))) && warning.startsWith('[warning]') &&
        !page.lines.some((l) => l.includes('32-bit')), `${page.lines.join(' / ')}; loaded ${JSON.stringify(loaded)}`);
  await context.close();
}

// Two settings switched one after the other while the first's write was refused: the second write
// carries both as one batch, which the test refuses or stops in the middle, after the first item.
const cutTrap = () => {
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (name, value) {
    const cut = window.cutWrites;
    if (cut && this === localStorage && cut.refuse === name) {
      cut.refuse = null;
      throw new DOMException('the test refuses it', 'QuotaExceededError');
    }
    if (cut && this === localStorage && cut.stop === name) {
      const ask = new XMLHttpRequest();
      ask.open('GET', '/stuck', false);
      ask.send();
      for (;;) {}
    }
    return setItem.call(this, name, value);
  };
};
const mute = 'lanedash.Settings/Mute', motion = 'lanedash.Settings/ReducedMotion', hint = 'lanedash.Settings/ControlsHint';
for (const cut of ['refused', 'killed']) {
  watch.step = `a batch ${cut} in the middle`;
  const context = await browser.newContext({ viewport });
  await context.addInitScript(cutTrap);
  const page = await openGame(context);
  await shared.until(page, 'the menu', inMenu);
  await shared.tapButton(page, page.cdp, 'SettingsButton');
  await shared.until(page, 'the settings', (s) => s.buttons.MuteButton.active);
  await page.evaluate((first) => { window.cutWrites = { refuse: first }; }, mute);
  await shared.tapButton(page, page.cdp, 'MuteButton');
  await shared.until(page, 'muted', (s) => s.SettingsPanel.muted);
  const refused = await storage(page);
  await page.evaluate((at) => { window.cutWrites = at; }, cut === 'refused' ? { refuse: motion } : { stop: motion });
  const stopped = new Promise((resolve) => { stuck = resolve; });
  await shared.tapButton(page, page.cdp, 'ReducedMotionButton');
  const before = `refused first: ${JSON.stringify(refused)}`;
  if (cut === 'killed') {
    await stopped;
    const crashed = new Promise((resolve) => page.once('crash', resolve));
    page.cdp.send('Page.crash').catch(() => {});
    await crashed;
    const look = await context.newPage();
    await look.goto(blank);
    const left = await storage(look);
    await look.close();
    const next = await openGame(context);
    const again = await shared.until(next, 'the start after the kill', inMenu);
    const after = await storage(next);
    check('a tab killed in the middle of a batch leaves half of it, which the next start undoes',
          !(mute in refused) && mute in left && !!again && !('Settings/Mute' in again.store) &&
          !(mute in after) && !(motion in after) && !('lanedash:journal' in after),
          `${before}; as the kill left it: ${JSON.stringify(left)}; after the start: ${JSON.stringify(after)}`);
  } else {
    await shared.until(page, 'reduced motion', (s) => s.SettingsPanel.reducedMotion);
    const undone = await storage(page);
    await shared.tapButton(page, page.cdp, 'ControlsHintButton');
    await shared.until(page, 'the hint switched off', (s) => !s.SettingsPanel.controlsHint);
    const written = await storage(page);
    check('a batch refused in the middle is undone at once, and goes whole with the next write',
          !(mute in refused) && !(mute in undone) && !(motion in undone) && !('lanedash:journal' in undone) &&
          [written[mute], written[motion], written[hint], written['lanedash:journal']].join() === '1,1,0,',
          `${before}; refused in the middle: ${JSON.stringify(undone)}; then: ${JSON.stringify(written)}`);
  }
  await context.close();
}

// A run played with the storage full: nothing is lost, and the player is told once.
watch.step = 'a full storage';
{
  const context = await browser.newContext({ viewport });
  let page = await openGame(context);
  await shared.until(page, 'the menu', inMenu);
  const junk = await page.evaluate(() => {
    let n = 0;
    for (let size = 1 << 20; size >= 1;) {
      try {
        localStorage.setItem(`junk ${n}`, 'x'.repeat(size));
        ++n;
      } catch {
        size >>= 1;
      }
    }
    return n;
  });
  await shared.tapButton(page, page.cdp, 'PlayButton');
  await shared.until(page, 'the run scene', (s) => s.scene === 'Game Play' && s.Game.gameState === 'Start');
  await shared.tap(page, page.cdp, 640, 500);
  const over = await shared.until(page, 'the run over', (s) => s.Game.gameState === 'Start' && s.store['Best Score'] > 0, 120);
  const kept = over ? { 'Best Score': over.store['Best Score'], Coins: over.store.Coins } : {};
  const full = await storage(page);
  const told = page.lines.filter((l) => l.includes('could not save'));
  const shown = over ? over.SaveNotice.message : '';
  check('with the storage full, the run\'s best score and coins hold, unsaved, and the player is told once',
        !!over && kept.Coins > 0 && !('lanedash.Best Score' in full) && !('lanedash.Coins' in full) && told.length === 1 &&
        told[0].includes('"Best Score"') && shown === 'Progress could not be saved: the browser\'s storage for this site is full',
        `${junk} junk items; kept ${JSON.stringify(kept)}; on screen "${shown}"; ${told.join(' / ')}`);
  // Room again, and the page goes to the background, as before a close: what waited is written.
  await page.evaluate((n) => {
    for (let i = 0; i < n; i++) localStorage.removeItem(`junk ${i}`);
    for (const hidden of [true, false]) {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => hidden ? 'hidden' : 'visible' });
      document.dispatchEvent(new Event('visibilitychange'));
    }
  }, junk);
  const written = await storage(page);
  const cleared = await shared.framesPass(page, 2);
  await page.close();
  page = await openGame(context);
  const again = await shared.until(page, 'the menu after a reload', inMenu);
  check('once there is room, the values are written, the line goes, and a reload has them',
        written['lanedash.Best Score'] === String(kept['Best Score']) && written['lanedash.Coins'] === String(kept.Coins) &&
        !!cleared && cleared.SaveNotice.message === '' && !!again && again.store['Best Score'] === kept['Best Score'] &&
        again.store.Coins === kept.Coins,
        `stored ${written['lanedash.Best Score']} and ${written['lanedash.Coins']}; after the reload ${JSON.stringify(again && again.store)}`);
  await context.close();
}

// The browser's reduced motion stands until the player sets the game's own.
watch.step = 'reduced motion';
for (const [preference, stored, reduced] of [['reduce', null, true], ['no-preference', null, false], ['reduce', '0', false],
                                              ['no-preference', '1', true]]) {
  const context = await contextWith(stored === null ? [] : [['lanedash.Settings/ReducedMotion', stored]], { reducedMotion: preference });
  const page = await openGame(context);
  const s = await shared.until(page, 'the menu', inMenu);
  check(`the browser preferring ${preference}, ${stored === null ? 'nothing stored' : `${stored} stored`}: reduced motion ${reduced ? 'on' : 'off'}`,
        !!s && s.SettingsPanel.reducedMotion === reduced);
  await context.close();
}

await browser.close();
server.close();
check('no page errors', errors.length === 0, errors.join('; '));
process.exit(finish());
