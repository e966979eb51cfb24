// One run, one result on every build. A daily run played in the page on an upright phone screen
// (swipes from the test: jumps, rolls, lane changes) ends with a state hash and a score; its kept
// recording, played by the native headless driver, ends with the same hash and score. The other
// way round, a recording made headless, set in the page as the kept best and watched there, ends
// with the hash and score the native build gives it.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBuild } from './browser.mjs';
import { Checks, PageDriver, keptBestItems, keptRecording } from './page_driver.mjs';

const dir = process.argv[2] || 'build/web';
const native = process.argv[3] || 'build/release/lanedash';
setTimeout(() => {
  console.log('FAIL the test did not finish within 5 minutes');
  process.exit(1);
}, 300000).unref();
const checks = new Checks();
const work = mkdtempSync(join(tmpdir(), 'lanedash-replay-'));

// The native build's hash at the run's end and its final score for a recording.
function playNatively(recording) {
  const file = join(work, 'recording.txt');
  writeFileSync(file, recording + 'dump\n');
  const run = spawnSync(native, ['--headless', '--script', file, '--trace', '-'], { encoding: 'utf8' });
  const lines = run.stdout.split('\n').filter(Boolean).map((l) => JSON.parse(l));
  const end = lines.find((l) => l.event === 'hash' && l.end);
  const dump = lines.findLast((l) => l.event === 'dump');
  return { status: run.status, stderr: run.stderr, hash: end && end.hash, score: dump && dump.GamePlayGUI.score };
}

const { server, browser, url } = await openBuild(dir);
const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
const game = new PageDriver(phone, url);
await game.open();
await game.until('the menu', (s) => s.scene === 'MenuScene' && s.frame > 10);
await game.tapButton('DailyButton');
const ready = await game.until('the daily run', (s) => s.scene === 'Game Play' && s.DailyRunScript.active && s.Game.gameState === 'Start');
check('the menu\'s Daily button opens the daily run', !!ready);
await game.tapButton('tapToStart');
await game.until('playing', (s) => s.Game.gameState === 'Playing', 5);
// Moves on the lower half of the screen, where a thumb plays, half a second apart.
const [up, down, left, right] = [[195, 700, 195, 560], [195, 560, 195, 700], [260, 650, 120, 650], [120, 650, 260, 650]];
let jetpack = false;
for (const move of [up, left, up, right, down, up, right, up, left, down]) {
  await game.swipe(...move);
  await game.page.waitForTimeout(500);
  const s = await game.state();
  jetpack = jetpack || s.PlayerScript.isJetPackActive;
  if (s.Game.gameState !== 'Playing') break;
}
const over = await game.until('the run\'s end', (s) => s.RunHash.endHash !== '' && s.store['Daily/ReplayBytes'] > 0, 120);
check('the page\'s daily run ends with a state hash and a kept recording', !!over);
if (over) {
  const recording = keptRecording(over.store);
  const replayed = playNatively(recording);
  check(`played natively, its recording ends with the page's hash and score (${over.GamePlayGUI.score}${jetpack ? ', a jetpack flight' : ''})`,
        replayed.status === 0 && replayed.hash === over.RunHash.endHash && replayed.score === over.GamePlayGUI.score,
        `page ${over.RunHash.endHash} ${over.GamePlayGUI.score}, native ${replayed.hash} ${replayed.score} ${replayed.stderr}`);
  check('the page recorded the upright screen it was played on', recording.includes('\nviewport 780 1688 2\n'),
        recording.split('\n').find((l) => l.startsWith('viewport')));
}

const here = dirname(fileURLToPath(import.meta.url));
const headless = readFileSync(join(here, '../../tests/recordings/daily_short_mixed.txt'), 'utf8');
const expected = playNatively(headless);
const desk = await browser.newContext({ viewport: { width: 1280, height: 720 } });
const watcher = new PageDriver(desk, url);
await desk.addInitScript((items) => {
  if (!sessionStorage.getItem('seeded')) Object.entries(items).forEach(([k, v]) => localStorage.setItem(k, v));
  sessionStorage.setItem('seeded', '1');
}, keptBestItems(headless, expected.score));
await watcher.open();
await watcher.until('the menu', (s) => s.scene === 'MenuScene' && s.frame > 10);
await watcher.tapButton('WatchDailyButton');
const watched = await watcher.until('the watched run\'s end', (s) => s.DailyRunScript.replaying && s.RunHash.endHash !== '', 120);
check('a recording made headless, watched in the page, ends with the native hash and score',
      !!watched && watched.RunHash.endHash === expected.hash && watched.GamePlayGUI.score === expected.score,
      watched ? `page ${watched.RunHash.endHash} ${watched.GamePlayGUI.score}, native ${expected.hash} ${expected.score}` : 'no replay');

check('no page errors', game.errors.length + watcher.errors.length === 0, [...game.errors, ...watcher.errors].join('; '));
await browser.close();
server.close();
rmSync(work, { recursive: true, force: true });
process.exit(checks.finish());

function check(...args) {
  checks.check(...args);
}
