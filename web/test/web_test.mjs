// The browser build in Debian's headless chromium, played with touch: tap to start, swipe a lane,
// a drawn frame, the pause of a hidden page, a death, and the best score kept across a reload.
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const dir = process.argv[2] || 'build/web';
// Nothing here should take long; a hung browser must not hang CI.
setTimeout(() => {
  console.log('FAIL the test did not finish within 3 minutes');
  process.exit(1);
}, 180000).unref();
const server = await serve(dir, 0);
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});
const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
const errors = [];
let page, cdp;
// A page of the game; the profile lives in the context's local storage, so a new page is a reload.
async function openPage() {
  page = await context.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('crash', () => errors.push('the page crashed'));
  cdp = await context.newCDPSession(page);
  await page.goto(url);
}

let passed = 0, failed = 0;
function check(what, ok, detail = '') {
  ok ? passed++ : failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok || !detail ? '' : ': ' + detail}`);
}
const state = () => page.evaluate(() => window.lanedash.state());
let lastProblem = '';
async function until(what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    try {
      // null while the game is still starting
      const s = await state();
      if (s && test(s)) return s;
      lastProblem = s ? `${what}: scene ${s.scene}, frame ${s.frame}, state ${s.Game.gameState}` : `${what}: still starting`;
    } catch (e) {
      lastProblem = `${what}: ${e.message}`;
    }
    if (Date.now() > end) {
      console.log(`  (${lastProblem})`);
      return null;
    }
    await page.waitForTimeout(100);
  }
}
const point = (x, y) => [{ x, y, id: 1, radiusX: 2, radiusY: 2, force: 1 }];
async function tap(x, y) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(x, y) });
  await page.waitForTimeout(60);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(60);
}
async function swipe(x0, y0, x1, y1) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(x0, y0) });
  for (let i = 1; i <= 6; i++) {
    await page.waitForTimeout(20);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(x0 + ((x1 - x0) * i) / 6, y0 + ((y1 - y0) * i) / 6) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

await openPage();
const menu = await until('menu', (s) => s.scene === 'MenuScene' && s.frame > 10);
check('the game starts in the menu', !!menu);
check('a browser tab offers no Quit button', !!menu && !!menu.buttons.PlayButton && !menu.buttons.QuitGameButton);

await tap(640, 340);  // Play
const ready = await until('run scene', (s) => s.scene === 'Game Play' && s.Game.gameState === 'Start');
check('the play button opens the run', !!ready);
await tap(640, 500);
const running = await until('playing', (s) => s.Game.gameState === 'Playing');
check('a tap starts the run', !!running);

// Hidden while the run is on its first, empty stretch.
await page.evaluate(() => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
  document.dispatchEvent(new Event('visibilitychange'));
});
const paused = await state();
check('hiding the page pauses the run', paused.timeScale === 0 && paused.Game.gameState === 'Playing', `timeScale ${paused.timeScale}`);
await page.evaluate(() => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
  document.dispatchEvent(new Event('visibilitychange'));
});
await tap(1220, 130);  // the resume button, where the pause button was
const resumed = await until('resumed', (s) => s.timeScale === 1, 3);
check('the resume button goes on with the run', !!resumed);


await swipe(640, 450, 440, 450);
const moved = await until('lane', (s) => s.PlayerScript.currentLane === 0, 3);
check('a swipe left changes lane', !!moved, JSON.stringify((await state()).PlayerScript));

// Distinct colours in a sample of the canvas's pixels: a blank or broken frame has a handful.
async function drawnColours() {
  const shot = await page.locator('#canvas').screenshot();
  return page.evaluate(async (png) => {
  const bitmap = await createImageBitmap(new Blob([new Uint8Array(png)], { type: 'image/png' }));
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const g = canvas.getContext('2d', { willReadFrequently: true });
  g.drawImage(bitmap, 0, 0);
  const data = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
  const seen = new Set();
  for (let i = 0; i < data.length; i += 4 * 97) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
  return seen.size;
  }, [...shot]);
}
const colours = await drawnColours();
check('the canvas shows a drawn frame', colours > 50, `${colours} colours`);

const before = await state();
await page.evaluate(() => window.lostContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context'));
await page.evaluate(() => window.lostContext.loseContext());
await page.waitForTimeout(400);
await page.evaluate(() => window.lostContext.restoreContext());
await page.waitForTimeout(600);
const after = await state();
const redrawn = await drawnColours();
// The run may end meanwhile and store a score; what was stored before must still be there.
const kept = Object.keys(before.store).every((key) => key in after.store);
check('a lost WebGL context comes back with the run and the profile', after.frame > before.frame && after.scene === before.scene &&
      redrawn > 50 && kept, `${redrawn} colours, frame ${before.frame} to ${after.frame}, scene ${after.scene}, ` +
      `store ${JSON.stringify(before.store)} to ${JSON.stringify(after.store)}`);

const over = await until('game over', (s) => s.Game.gameState === 'Start' && s.store['Best Score'] > 0, 90);
check('the run ends and its best score is stored', !!over);
const best = over ? over.store['Best Score'] : -1;

// Values that are not 32-bit integers read as absent with a warning; the rest of the profile stays.
await page.evaluate(() => {
  localStorage.setItem('lanedash.Elmas', 'abc');
  localStorage.setItem('lanedash.ToplamOrb', '99999999999');
});
await page.close();
const warnings = [];
context.on('console', (m) => warnings.push(m.text()));
await openPage();
const again = await until('reloaded', (s) => s.scene === 'MenuScene' && s.frame > 5);
check('after a reload the profile keeps the best score', !!again && again.store['Best Score'] === best,
      again ? `${again.store['Best Score']} vs ${best}` : 'no state');
check('broken stored values read as absent, with a warning', !!again && !('Elmas' in again.store) &&
      !('ToplamOrb' in again.store) && warnings.some((w) => w.includes('"Elmas" is not a 32-bit integer')),
      again ? JSON.stringify(again.store) : '');
check('no page errors', errors.length === 0, errors.join('; '));

console.log(`${passed} passed, ${failed} failed`);
await browser.close();
server.close();
process.exit(failed ? 1 : 0);
