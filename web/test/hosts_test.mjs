// The page on each web portal, with a local stand-in of the portal's script (web/test/hosts/)
// served at the portal's own address. In order, for each: loading, the first frame and readiness
// reported once; no ad before the first run; gameplay start and stop around runs and pauses; a
// rewarded ad holding the game (paused, silent, deaf to taps) and crediting only once viewed; a
// failed and a slow ad leaving the button working and saying so; interstitials at the game-over
// panel, spaced; the portal's pause and sound switch obeyed within a frame; saves within limits and
// read back after a reload; the language the portal tells shown over the browser's, and the
// player's stored choice over both. Then a page built for a portal,
// a portal whose script cannot load, an unknown portal, a page without storage, and an error
// message that looks like HTML.
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildFiles, writePage } from '../make_page.mjs';
import * as shared from './browser.mjs';
import { serve } from './serve.mjs';

const dir = process.argv[2] || 'build/web';
const here = dirname(fileURLToPath(import.meta.url));
const watch = shared.deadline(5);
const server = await serve(dir, 0);
const browser = await shared.launch();
const url = shared.pageUrl(server);
const viewport = { width: 1280, height: 720 };
const { check, finish } = shared.checks();
const errors = [];

// Each portal: its script's address, the calls that report loading, the first frame and readiness,
// its gameplay calls (none where its interface has none), how it is asked for each kind of ad, what
// it can tell of an ad's start, its pause and sound switch, its save, the language it tells (none
// where its interface has no word for it) and the one the game shows in a French browser.
const hosts = [
  { name: 'playables', script: 'https://www.youtube.com/game_api/v1', loading: ['game.firstFrameReady', 'game.gameReady'],
    rewarded: (c) => c.call === 'ads.requestRewardedAd', interstitial: (c) => c.call === 'ads.requestInterstitialAd',
    reportsStart: false, pause: true, sound: true, saves: 3 * 1024 * 1024, language: 'de', shown: 'de', score: 'engagement.sendScore' },
  { name: 'crazygames', script: 'https://sdk.crazygames.com/crazygames-sdk-v3.js', loading: ['init', 'game.loadingStart', 'game.loadingStop'],
    gameplay: ['game.gameplayStart', 'game.gameplayStop'],
    rewarded: (c) => c.call === 'ad.requestAd' && c.args[0] === 'rewarded', interstitial: (c) => c.call === 'ad.requestAd' && c.args[0] === 'midgame',
    reportsStart: true, sound: true, saves: 1024 * 1024, language: 'de', shown: 'de' },
  { name: 'poki', script: 'https://game-cdn.poki.com/scripts/v2/poki-sdk.js', loading: ['init', 'gameLoadingFinished'],
    gameplay: ['gameplayStart', 'gameplayStop'], rewarded: (c) => c.call === 'rewardedBreak', interstitial: (c) => c.call === 'commercialBreak',
    reportsStart: true, language: null, shown: 'fr' },
  { name: 'h5ads', script: 'https://pagead2.googlesyndication.com/pagead/js/adsbygoogle.js', loading: ['adConfig'],
    rewarded: (c) => c.call === 'showAdFn', interstitial: (c) => c.call === 'adBreak' && c.args[0].type === 'next',
    reportsStart: true, language: null, shown: 'fr' },
];

// The shop's Free page open on the menu, where the gold ad's button is.
async function openFree(page, cdp) {
  const s = await shared.until(page, 'the menu', (t) => t.scene === 'MenuScene' && t.frame > 10);
  if (!s || (s.buttons.GoldAdButton && s.buttons.GoldAdButton.active)) return;
  await shared.tapButton(page, cdp, 'ShopButton');
  await shared.framesPass(page, 2);
  await shared.tapButton(page, cdp, 'FreeRewardsButton');
  await shared.framesPass(page, 2);
}

// The menu's gold ad loaded: its button shown and enabled with its own text, and still so a few
// frames on (in a menu's first frame, before its handler has asked for an ad, it looks the same).
const goldReady = (s) => s.scene === 'MenuScene' && s.buttons.GoldAdButton && s.buttons.GoldAdButton.active &&
  s.buttons.GoldAdButton.enabled && s.labels.GoldAdButton === 'Free gold';
async function goldAdReady(page, cdp, seconds = 30) {
  await openFree(page, cdp);
  return await shared.until(page, 'the gold ad ready', goldReady, seconds) && await shared.framesPass(page, 3) &&
         shared.until(page, 'the gold ad ready', goldReady, seconds);
}

// A context whose every request for the portal's script gets its stand-in, and whose pages count
// the sound device's master level (the first gain node of each audio context); its browser speaks
// French.
async function portalContext(host, setup = {}) {
  const context = await browser.newContext({ viewport, locale: 'fr-FR' });
  await shared.serveStandIn(context, host.name, host.script);
  await context.addInitScript((s) => {
    window.standInSetup = s;
    const create = AudioContext.prototype.createGain;
    AudioContext.prototype.createGain = function () {
      const gain = create.call(this);
      if (!window.masterGain) window.masterGain = gain;
      return gain;
    };
  }, setup);
  return context;
}

async function open(context, query) {
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => errors.push(e.message));
  const cdp = await context.newCDPSession(page);
  await page.goto(url + query);
  return { page, cdp, lines };
}

// One portal, start to end.
async function portal(host) {
  const { name } = host;
  const context = await portalContext(host);
  const { page, cdp, lines } = await open(context, `?host=${name}`);
  const until = (what, test, seconds = 30) => {
    watch.step = `${name}: ${what}`;
    return shared.until(page, what, test, seconds);
  };
  const calls = () => page.evaluate(() => window.hostCalls);
  const tapButton = (button) => shared.tapButton(page, cdp, button);
  const notice = () => page.evaluate(() => { const n = document.getElementById('host-notice'); return n && !n.hidden ? n.textContent : ''; });
  const noticeSays = (text) => shared.waitFor(page, (t) => {
    const n = document.getElementById('host-notice');
    return n && !n.hidden && n.textContent.includes(t);
  }, text);
  const playing = (on, seconds = 30) => shared.waitFor(page, (o) => window.standIn.playing === o, on, seconds);
  const frameStands = async () => {
    const a = (await shared.state(page)).frame;
    await page.waitForTimeout(400);
    return a === (await shared.state(page)).frame;
  };
  const master = () => page.evaluate(() => window.masterGain ? window.masterGain.gain.value : null);
  const gameplayCalls = async () => (await calls()).filter((c) => host.gameplay && host.gameplay.includes(c.call)).map((c) => c.call);
  const count = async (which) => (await calls()).filter(host[which]).length;

  const menu = await until('the menu', (s) => s.scene === 'MenuScene' && s.frame > 10);
  await shared.framesPass(page, 5);
  const reported = (await calls()).filter((c) => host.loading.includes(c.call)).map((c) => c.call);
  check(`${name}: loading, first frame and ready reported once, in order`, !!menu && reported.join() === host.loading.join(), reported.join());
  check(`${name}: the language is the portal's, else the browser's`, menu && menu.Language.shown === host.shown &&
        await page.evaluate((l) => window.lanedashHost.language === l, host.language) &&
        lines.some((l) => l.includes(`hosted by ${name}, language ${host.language || 'not told'}`)), lines.join(' | '));

  await openFree(page, cdp);
  await tapButton('GoldAdButton');
  const told = await noticeSays('once you have played a run');
  check(`${name}: no ad before the first run, and the player is told`, told && (await count('rewarded')) === 0, await notice());

  await tapButton('FreeRewardsCloseButton');
  await shared.framesPass(page, 2);
  await tapButton('PlayButton');
  await until('the run scene', (s) => s.scene === 'Game Play' && s.Game.gameState === 'Start');
  await shared.tap(page, cdp, 640, 500);
  await until('playing', (s) => s.Game.gameState === 'Playing');
  await tapButton('pauseButton');
  await until('paused', (s) => s.timeScale === 0);
  await tapButton('playButton');
  await until('resumed', (s) => s.timeScale === 1);
  const over = await until('the game-over panel', (s) => s.buttons.RestartButton && s.buttons.RestartButton.active, 90);
  if (host.gameplay) {
    const [start, stop] = host.gameplay;
    const seen = await gameplayCalls();
    check(`${name}: gameplay starts and stops around the run and its pause`, !!over && seen.join() === [start, stop, start, stop].join(), seen.join());
  }
  const breakAd = await playing(true, 20);
  const heldByBreak = breakAd && await frameStands();
  await playing(false);
  check(`${name}: an interstitial at the game-over panel holds the game`, breakAd && heldByBreak && (await count('interstitial')) === 1);

  await tapButton('GameOverMenuButton');
  watch.step = `${name}: the menu after the run`;
  await goldAdReady(page, cdp);
  const coins = (await shared.state(page)).store.Coins || 0;
  await tapButton('GoldAdButton');
  const started = await playing(true);
  const stood = started && await frameStands();
  const silent = await master();
  const during = (await shared.state(page)).store.Coins || 0;
  await tapButton('FreeRewardsCloseButton');  // under the portal's ad: the game must not hear it
  await playing(false);
  const credited = await until('the reward', (s) => (s.store.Coins || 0) === coins + 500, 20);
  check(`${name}: a rewarded ad holds the game (paused, silent, deaf) and credits only once viewed`,
        started && stood && silent === 0 && during === coins && !!credited && credited.buttons.GoldAdButton.active && (await master()) > 0,
        `started ${started}, frame stood ${stood}, master ${silent}, coins ${coins} -> ${during} -> ${credited && credited.store.Coins}`);

  const failures = [['nofill', 'No ad could be shown'], ['error', 'No ad could be shown']];
  if (host.reportsStart) failures.push(['delay', 'did not start']);
  for (const [mode, says] of failures) {
    await goldAdReady(page, cdp);
    const before = (await shared.state(page)).store.Coins || 0;
    await page.evaluate((m) => { window.standIn.next = m; }, mode);
    await tapButton('GoldAdButton');
    const said = await noticeSays(says);
    watch.step = `${name}: the gold ad working again`;
    const working = await goldAdReady(page, cdp, 20);
    // A slow ad that starts after all still holds the game while it plays; it gives nothing.
    if (mode === 'delay') {
      await playing(true);
      await playing(false);
      await shared.framesPass(page, 5);
    }
    const after = (await shared.state(page)).store.Coins || 0;
    const what = { nofill: 'an ad with no fill', error: 'an ad that breaks off', delay: 'an ad that is slow to start' }[mode];
    check(`${name}: ${what} says so and leaves the button working`, said && !!working && after === before,
          `"${await notice()}", coins ${before} -> ${after}`);
  }

  await tapButton('FreeRewardsCloseButton');
  await shared.framesPass(page, 2);
  await tapButton('PlayButton');
  await until('the second run', (s) => s.scene === 'Game Play' && s.Game.gameState === 'Start');
  await shared.tap(page, cdp, 640, 500);
  await until('the second game-over panel', (s) => s.buttons.RestartButton && s.buttons.RestartButton.active, 90);
  await page.waitForTimeout(1500);
  check(`${name}: interstitials are spaced: none at the next panel within 3 minutes`, (await count('interstitial')) === 1 &&
        !(await page.evaluate(() => window.standIn.playing)));
  if (host.score) {
    const sent = (await calls()).filter((c) => c.call === host.score).map((c) => c.args[0].value);
    const best = (await shared.state(page)).store['Best Score'];
    check(`${name}: the best score goes to the portal`, sent.length > 0 && sent[sent.length - 1] === best, `${sent.join()} vs ${best}`);
  }

  if (host.pause) {
    await page.evaluate(() => window.standIn.pause());
    const stopped = await frameStands();
    await page.evaluate(() => window.standIn.resume());
    const going = await shared.framesPass(page, 3, 10);
    check(`${name}: the portal's pause holds the game within a frame, and its resume lets it go`, stopped && !!going);
  }
  if (host.sound) {
    await page.evaluate(() => window.standIn.sound(false));
    const off = await master();
    await page.evaluate(() => window.standIn.sound(true));
    const on = await master();
    check(`${name}: the portal's sound switch mutes the game at once`, off === 0 && on > 0, `${off} then ${on}`);
  }

  const best = (await shared.state(page)).store['Best Score'];
  let saved = null;
  if (host.saves) {
    saved = await page.evaluate(() => window.standIn.saved);
    const profile = saved && JSON.parse(saved);
    check(`${name}: the profile is saved as one JSON text within the portal's limit`, !!profile && profile['Best Score'] === best &&
          saved.length <= host.saves, saved && saved.slice(0, 200));
  }
  await page.close();
  // A reload: the portal's save handed back to a fresh page, or the context's own local storage.
  const again = host.saves ? await portalContext(host, { saved }) : context;
  if (host.saves) await context.close();
  const reopened = await open(again, `?host=${name}`);
  const back = await shared.until(reopened.page, 'the reloaded menu', (s) => s.scene === 'MenuScene' && s.frame > 10, 30);
  check(`${name}: after a reload the game reads its save back`, !!back && back.store['Best Score'] === best, back && JSON.stringify(back.store));
  await again.close();
}

// A save past 500 KiB leaves the kept daily recording out, and keeps everything else.
async function leanSave(host) {
  const profile = { 'Best Score': 77, 'Daily/Day': Math.floor(Date.now() / 86400000), 'Daily/Best': 50, 'Daily/ReplayBytes': 400 };
  for (let i = 0; i < 100; i++) profile[`Daily/Replay/${i}`] = 123456789;
  // Past 500 KiB with the recording's 3 KB, under it without: each filler takes 24 bytes of the
  // text ("Filler/000000":1234567,).
  const fillers = Math.ceil((501 * 1024 - JSON.stringify(profile).length) / 24);
  for (let i = 0; i < fillers; i++) profile[`Filler/${String(i).padStart(6, '0')}`] = 1234567;
  const context = await portalContext(host, { saved: JSON.stringify(profile) });
  const { page, cdp } = await open(context, `?host=${host.name}`);
  watch.step = `${host.name}: a large save`;
  await shared.until(page, 'the menu', (s) => s.scene === 'MenuScene' && s.frame > 10);
  await shared.tapButton(page, cdp, 'SettingsButton');
  await shared.until(page, 'the settings', (s) => s.buttons.MuteButton && s.buttons.MuteButton.active);
  await shared.tapButton(page, cdp, 'MuteButton');
  await shared.until(page, 'muted', (s) => s.store['Settings/Mute'] === 1);
  const text = await page.evaluate(() => window.standIn.saved);
  const kept = JSON.parse(text);
  const keys = Object.keys(kept);
  const lost = Object.keys(profile).filter((k) => !k.startsWith('Daily/Replay') && kept[k] !== profile[k]);
  check(`${host.name}: a save past 500 KiB leaves the daily recording out and keeps the rest`, text.length <= 500 * 1024 &&
        !keys.some((k) => k.startsWith('Daily/Replay')) && lost.length === 0 && kept['Settings/Mute'] === 1,
        `${text.length} bytes, ${keys.length} keys, changed: ${lost.slice(0, 5).map((k) => `${k} ${profile[k]} -> ${kept[k]}`).join(', ')}`);
  await context.close();
}

// The player's choice in the settings, kept in the portal's save, over the language the portal
// tells.
async function storedLanguage(host) {
  const context = await portalContext(host, { saved: JSON.stringify({ 'Settings/Language': 3 }) });
  const { page } = await open(context, `?host=${host.name}`);
  watch.step = `${host.name}: a stored language`;
  const menu = await shared.until(page, 'the menu', (s) => s.scene === 'MenuScene' && s.frame > 10);
  check(`${host.name}: the player's stored language over the portal's`, !!menu && menu.Language.shown === 'es',
        menu && JSON.stringify(menu.Language));
  await context.close();
}

for (const host of hosts) await portal(host);
await leanSave(hosts[0]);
await storedLanguage(hosts[0]);

// A page built for a portal (make web HOST=playables) plays on it with no ?host=, the portal's
// script first in its head, before any of the game's.
{
  watch.step = 'a page built for a portal';
  const copy = mkdtempSync(join(tmpdir(), 'lanedash-host-'));
  for (const file of [...buildFiles, 'lanedash.js', 'leaderboard.json']) cpSync(join(dir, file), join(copy, file));
  writeFileSync(join(copy, 'index.html'), writePage(join(here, '..'), copy, 'playables'));
  const built = await serve(copy, 0);
  const context = await portalContext(hosts[0]);
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(shared.pageUrl(built));
  const menu = await shared.until(page, 'the menu', (s) => s.scene === 'MenuScene' && s.frame > 10);
  const first = await page.evaluate(() => document.scripts[0].src);
  check('a page built for playables plays on it, its script the first of the page', !!menu && first === hosts[0].script &&
        await page.evaluate(() => window.lanedashHost.name === 'playables' && window.hostCalls.some((c) => c.call === 'game.gameReady')), first);
  // Full screen there never locks the orientation, which Playables forbids.
  await page.evaluate(() => {
    window.locks = 0;
    if (screen.orientation) screen.orientation.lock = () => { window.locks++; return Promise.resolve(); };
  });
  await page.locator('#fullscreen').click();
  const full = await shared.waitFor(page, () => !!document.fullscreenElement);
  await page.waitForTimeout(300);
  check('full screen on playables leaves the orientation unlocked', full && (await page.evaluate(() => window.locks)) === 0);
  await context.close();
  built.close();
  rmSync(copy, { recursive: true, force: true });
}

// A portal's script that cannot load (an ad blocker): one line, and the page plays on its own.
{
  watch.step = 'a blocked portal script';
  const context = await browser.newContext({ viewport });
  await context.route((u) => u.href.startsWith(hosts[2].script), (route) => route.abort('blockedbyclient'));
  const { page, cdp, lines } = await open(context, '?host=poki');
  const menu = await goldAdReady(page, cdp);
  await shared.tapButton(page, cdp, 'GoldAdButton');
  const house = await shared.until(page, 'the house ad', (s) => s.ad !== null, 20);
  const said = lines.filter((l) => l.includes('did not load'));
  check('a portal script that cannot load: one line, and the game plays with its own ads', !!menu && !!house && said.length === 1 &&
        await page.evaluate(() => window.lanedashHost.name === 'none'), lines.join(' | '));
  await context.close();
}

// An unknown portal loads nothing from outside the page's own site.
{
  watch.step = 'an unknown portal';
  const context = await browser.newContext({ viewport });
  const outside = [];
  context.on('request', (r) => { if (!r.url().startsWith(`http://127.0.0.1:${server.address().port}/`) && !r.url().startsWith('data:')) outside.push(r.url()); });
  const { page, lines } = await open(context, '?host=elsewhere');
  const menu = await shared.until(page, 'the menu', (s) => s.scene === 'MenuScene' && s.frame > 10);
  check('an unknown ?host= plays on its own and asks nothing of any other site', !!menu && outside.length === 0 &&
        lines.filter((l) => l.includes('no host "elsewhere"')).length === 1, outside.join(' ') || lines.join(' | '));
  await context.close();
}

// A page that may keep no data at all (a private window, a portal's frame with its storage blocked).
{
  watch.step = 'no storage';
  const context = await browser.newContext({ viewport });
  await context.addInitScript(() => Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } }));
  const { page, lines } = await open(context, '');
  const menu = await shared.until(page, 'the menu', (s) => s.scene === 'MenuScene' && s.frame > 10);
  check('a page that may keep no data plays, and says its progress lasts until it closes', !!menu &&
        lines.some((l) => l.includes('keep no data')), lines.join(' | '));
  await context.close();
}

// What the page writes into itself is text: an error message that looks like HTML stays text.
{
  watch.step = 'an error message with markup';
  const context = await browser.newContext({ viewport });
  // Once the loader listens, before the game has started.
  await context.addInitScript(() => {
    const wait = setInterval(() => {
      if (!window.lanedash) return;
      clearInterval(wait);
      throw new Error('<img src=x onerror="window.injected=1">');
    }, 0);
  });
  const page = await context.newPage();
  await page.goto(url);
  const shown = await page.locator('#retry').waitFor({ state: 'visible', timeout: 20000 }).then(() => true, () => false);
  const message = await page.locator('#message').textContent();
  const images = await page.locator('#status img').count();
  check('an error message holding markup shows as text', shown && message.includes('<img src=x') && images === 0 &&
        !(await page.evaluate(() => window.injected)), message);
  await context.close();
}

check('no page errors', errors.length === 0, errors.join('; '));
const code = finish();
await browser.close();
server.close();
process.exit(code);
