// The page and the daily leaderboard, against a real lanedash-server the test starts on loopback.
// Without ?server=, or with one the build does not list, the page asks nothing of anyone, even on
// the Leaderboard panel. With the test's server (loopback is on the list): the first
// daily run asks for a name (typed on the keyboard), the run (played without a key) is sent and
// ranked, and the menu opens on the board; then, offline, a better run (played by keys) waits on the board's "Offline" line, and once the page
// is back online it is sent and ranked, the server holding the score its own replay reached.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openBuild } from './browser.mjs';
import { Checks, PageDriver } from './page_driver.mjs';

const dir = process.argv[2] || 'build/web';
const serverBinary = process.argv[3] || 'build/release/lanedash-server';
setTimeout(() => {
  console.log('FAIL the test did not finish within 6 minutes');
  process.exit(1);
}, 360000).unref();
const checks = new Checks();
const check = (...args) => checks.check(...args);
const work = mkdtempSync(join(tmpdir(), 'lanedash-board-'));

// The server on a free port of loopback; its first line names the port.
const server = spawn(serverBinary, ['--port', '0', '--db', join(work, 'board.db')], { stdio: ['ignore', 'pipe', 'inherit'] });
const serverUrl = await new Promise((resolve, reject) => {
  server.stdout.on('data', (d) => {
    const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(d));
    if (m) resolve(`http://127.0.0.1:${m[1]}`);
  });
  server.on('exit', () => reject(new Error('the server did not start')));
});
process.on('exit', () => server.kill('SIGTERM'));

const { server: pages, browser, url } = await openBuild(dir);
const oneLine = (text) => text.replace(/\n/g, ' ');
const today = new Date().toISOString().slice(0, 10);
// The player's id, as the page keeps it in four profile values.
function playerOf(store) {
  const hex = [0, 1, 2, 3].map((i) => (store[`Online/Player/${i}`] >>> 0).toString(16).padStart(8, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}
async function standing(player) {
  const r = await fetch(`${serverUrl}/v1/daily/${today}/players/${player}`);
  return r.status === 200 ? r.json() : null;
}

// What stands in each lane's way ahead of `z`: the nearest obstacle's distance and tag.
function ahead(placed, z) {
  const next = [0, 1, 2].map(() => ({ distance: Infinity, tag: '' }));
  for (const item of placed.split('; ')) {
    const [tag, x, at] = item.split(' ');
    if (!['Train', 'SmallBarigade', 'LargeBarigade'].includes(tag) || +at < z) continue;
    const lane = +x < -1 ? 0 : +x > 1 ? 2 : 1;
    if (+at - z < next[lane].distance) next[lane] = { distance: +at - z, tag };
  }
  return next;
}
// Plays by keys until the run ends: whenever an obstacle comes within two seconds' run in the
// runner's lane, a step toward the lane whose next obstacle is farthest, or over or under it when
// none is. It passes the first obstacle of the lane it starts in, so it outruns a run without a key.
async function dodge(game) {
  for (;;) {
    const s = await game.state();
    if (s.Game.gameState !== 'Playing') return;
    const { z, currentLane: lane, speed } = s.PlayerScript;
    const next = ahead(s.DailyRunScript.placed, z);
    if (next[lane].distance < 2 * speed) {
      const best = next.indexOf(next.reduce((a, b) => (b.distance > a.distance ? b : a)));
      const key = next[best].distance > next[lane].distance ? (best < lane ? 'ArrowLeft' : 'ArrowRight')
                : next[lane].tag === 'LargeBarigade' ? 'ArrowDown' : 'ArrowUp';
      await game.page.keyboard.press(key);
      await game.page.waitForTimeout(250);
    }
    await game.page.waitForTimeout(30);
  }
}
// A daily run from the menu (entered by the button `into`), played by `play` (by default no key at
// all, so the runner meets the first obstacle of the middle lane whatever the day's track); back to
// the menu. Its score.
async function dailyRun(game, play = async () => {}, into = 'DailyButton') {
  await game.tapButton(into);
  const ready = await game.until('the daily run', (s) => s.scene === 'Game Play' && s.Game.gameState === 'Start' && s.DailyRunScript.active);
  if (!ready) return -1;
  await game.tapButton('tapToStart');
  await game.until('playing', (s) => s.Game.gameState === 'Playing', 5);
  await play(game);
  const over = await game.until('game over', (s) => s.Game.gameState === 'GameOver', 120);
  await game.until('the result', (s) => s.Game.gameState === 'Start', 20);
  await game.tapButton('GameOverMenuButton');
  return over ? over.GamePlayGUI.score : -1;
}

// No server named, or one named by a link that is not on the build's list: not one request goes
// anywhere but the page's own files, whatever the player does, and a named one gets one console line.
for (const [what, query, warned] of [['without ?server=', '', false],
                                     ['with ?server=https://elsewhere.example', '?server=https%3A%2F%2Felsewhere.example', true]]) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const outside = [], lines = [];
  const pageOrigin = new URL(url).origin;
  context.on('request', (r) => {
    const to = new URL(r.url());
    if (to.origin !== pageOrigin || to.pathname.startsWith('/v1/')) outside.push(r.url());
  });
  const game = new PageDriver(context, url + query);
  await game.open();
  game.page.on('console', (m) => { if (m.text().includes('?server=')) lines.push(m.text()); });
  await game.until('the menu', (s) => s.scene === 'MenuScene' && s.frame > 10);
  await dailyRun(game);
  const menu = await game.until('the menu again', (s) => s.scene === 'MenuScene' && s.frame > 10);
  await game.page.waitForTimeout(500);
  check(`${what} the menu has no leaderboard button, and no request leaves the page's own files`,
        !!menu && !menu.buttons.LeaderboardButton && !menu.LeaderboardPanel.shown && outside.length === 0,
        `${menu && JSON.stringify(menu.buttons.LeaderboardButton)}; ${outside}`);
  check(`${what} the page says so in ${warned ? 'one console line' : 'no console line'}`, lines.length === (warned ? 1 : 0), lines.join('; '));
  check(`no page errors ${what}`, game.errors.length === 0, game.errors.join('; '));
  await context.close();
}

const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
const game = new PageDriver(context, `${url}?server=${encodeURIComponent(serverUrl)}`);
await game.open();
await game.until('the menu', (s) => s.scene === 'MenuScene' && s.frame > 10);

// The first daily run: the name first.
await game.tapButton('DailyButton');
const asking = await game.until('the name asked for', (s) => s.NameEntry.shown);
check('the first daily run asks for a display name', !!asking && asking.scene === 'MenuScene');
// What is typed goes to the page's text field, focused as the panel shows. (Polled from here:
// the browser's own wait would build its test from a string, which the page's policy refuses.)
const focused = () => game.page.evaluate(() => !!document.activeElement && document.activeElement.id === 'text-field');
for (let tries = 0; tries < 50 && !(await focused()); tries++) await game.page.waitForTimeout(100);
await game.page.keyboard.type('Aylax!');
await game.page.keyboard.press('Backspace');
await game.page.keyboard.type(' K');
const typed = await game.until('the name typed', (s) => s.NameEntry.text === 'Ayla K', 5);
check('the keyboard types into it, a character no name holds is left out and Backspace takes one back', !!typed,
      JSON.stringify((await game.state()).NameEntry));
const firstScore = await dailyRun(game, undefined, 'NameKeepButton');
const ranked = await game.until('ranked', (s) => s.scene === 'MenuScene' && s.LeaderboardPanel.shown && s.LeaderboardPanel.state === 'shown' &&
                                                  s.LeaderboardPanel.rank === 1, 30);
check(`after the daily run the menu opens on the board: "Ayla K" first with ${firstScore}, verified`,
      !!ranked && ranked.labels.LeaderboardTop0Name === 'Ayla K' && ranked.labels.LeaderboardTop0Score === String(firstScore) &&
      ranked.labels.LeaderboardTopVerified === 'Verified' && oneLine(ranked.LeaderboardPanel.status) === 'You are number 1 today',
      ranked ? JSON.stringify({ status: ranked.LeaderboardPanel.status, name: ranked.labels.LeaderboardTop0Name }) : 'not ranked');
const player = ranked ? playerOf(ranked.store) : '';
const kept = await standing(player);
check('the server holds the score its own replay of the recording reached', !!kept && kept.score === firstScore && kept.name === 'Ayla K',
      JSON.stringify(kept));
await game.tapButton('LeaderboardCloseButton');

// Offline: a better run waits, and goes once the page is back online.
await context.setOffline(true);
let better = -1;
for (let tries = 0; tries < 3 && better < 0; tries++) {
  const score = await dailyRun(game, dodge);
  await game.until('the menu', (s) => s.scene === 'MenuScene');
  if (score > firstScore) better = score;
  else await game.tapButton('LeaderboardCloseButton');
}
const waiting = await game.until('the board offline', (s) => s.LeaderboardPanel.shown && s.LeaderboardPanel.state === 'offline', 20);
check(`offline, the better run (${better}) waits: "Offline: your best will be sent when you are back online"`,
      better > firstScore && !!waiting && oneLine(waiting.LeaderboardPanel.status) === 'Offline: your best will be sent when you are back online',
      waiting ? waiting.LeaderboardPanel.status : 'no board');
await context.setOffline(false);
const sent = await game.until('sent once online', (s) => s.LeaderboardPanel.state === 'shown' && s.labels.LeaderboardTop0Score === String(better), 60);
check('back online, the better run is sent and ranked first', !!sent && sent.LeaderboardPanel.rank === 1,
      sent ? sent.LeaderboardPanel.status : JSON.stringify((await game.state()).LeaderboardPanel));
const improved = await standing(player);
check('the server keeps the better run', !!improved && improved.score === better, JSON.stringify(improved));
check('no page errors', game.errors.length === 0, game.errors.join('; '));

await browser.close();
pages.close();
server.kill('SIGTERM');
rmSync(work, { recursive: true, force: true });
process.exit(checks.finish());
