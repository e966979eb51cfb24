// The build served on localhost and Debian's chromium, headless, with software WebGL 2; and what the
// browser checks share: their count, waits for the game's state, and a finger.
import { readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

export const pageUrl = (server) => `http://127.0.0.1:${server.address().port}/index.html`;

// Every page of every context turns a content security policy violation into a page error, which
// each test's "no page errors" check reports: every test plays the page under its policy.
export async function launch(args = [], { policyErrors = true } = {}) {
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...args],
  });
  if (!policyErrors) return browser;
  const newContext = browser.newContext.bind(browser);
  browser.newContext = async (options) => {
    const context = await newContext(options);
    await context.addInitScript(() => document.addEventListener('securitypolicyviolation', (e) => {
      throw new Error(`content security policy: ${e.effectiveDirective} refused ${e.blockedURI || 'inline code'} at ${e.sourceFile}:${e.lineNumber}`);
    }));
    return context;
  };
  return browser;
}

// Every request for a portal's script, at its published address, gets the local stand-in of it
// (web/test/hosts/): what all stand-ins share, then the portal's own.
export async function serveStandIn(context, name, address) {
  const hosts = new URL('hosts/', import.meta.url);
  const body = ['record.js', `${name}.js`].map((file) => readFileSync(new URL(file, hosts), 'utf8')).join('');
  await context.route((u) => u.href.startsWith(address), (route) => route.fulfill({ contentType: 'text/javascript', body }));
}

export async function openBuild(dir) {
  const server = await serve(dir, 0);
  return { server, browser: await launch(), url: pageUrl(server) };
}

// A hung browser must not hang CI: the test fails once a step has gone on for `minutes`, naming it.
// Each step that the test names starts the count again, so a slow machine is given the time that
// its steps take, however many they are.
export function deadline(minutes) {
  let step = 'starting the browser', timer = null;
  const start = () => {
    clearTimeout(timer);
    timer = setTimeout(() => {
      console.log(`FAIL the test did not finish within ${minutes} minutes of its step: ${step}`);
      process.exit(1);
    }, minutes * 60000);
    timer.unref();
  };
  start();
  return {
    get step() { return step; },
    set step(what) {
      step = what;
      start();
    },
  };
}

// Each check prints its verdict; `finish` prints the closing count and gives the exit code.
export function checks() {
  let passed = 0, failed = 0;
  return {
    check(what, ok, detail = '') {
      ok ? passed++ : failed++;
      console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok || !detail ? '' : ': ' + detail}`);
    },
    finish() {
      console.log(`${passed} passed, ${failed} failed`);
      return failed ? 1 : 0;
    },
  };
}

export const state = (page) => page.evaluate(() => window.lanedash.state());

// The game's state once `test` holds of it, or null after `seconds` (and the last state seen is
// printed): a condition to wait for, with a bound that only a broken game reaches.
export async function until(page, what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let problem = '';
  for (;;) {
    try {
      // null while the game is still starting
      const s = await state(page);
      if (s && test(s)) return s;
      problem = s ? `scene ${s.scene}, frame ${s.frame}, state ${s.Game.gameState}` : 'still starting';
    } catch (e) {
      problem = e.message;
    }
    if (Date.now() > end || page.isClosed()) {
      console.log(`  (${what}: ${problem})`);
      return null;
    }
    await page.waitForTimeout(100).catch(() => {});
  }
}

// The value of `test(arg)` in the page once it is truthy, or false after `seconds`. Polled from
// here: the browser's own polling evaluates the test from a string, which the page's policy refuses.
export async function waitFor(page, test, arg = null, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await page.evaluate(test, arg).catch(() => false);
    if (value || Date.now() > end || page.isClosed()) return value || false;
    await page.waitForTimeout(50).catch(() => {});
  }
}

// The pages of `context` note, in window.firstFrameAt, the time of the first animation frame at
// which the game has drawn a frame (of the menu, with `menu`), in ms from the navigation's start.
export function markFirstFrame(context, menu = false) {
  return context.addInitScript((inMenu) => {
    const look = () => {
      try {
        const s = window.lanedash && window.lanedash.state();
        if (s && s.frame >= 1 && (!inMenu || s.scene === 'MenuScene')) {
          window.firstFrameAt = performance.now();
          return;
        }
      } catch {
        // still starting
      }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }, menu);
}

// Until `frames` more of the game's frames have passed, however slowly they come.
export async function framesPass(page, frames, seconds = 30) {
  const from = (await state(page)).frame;
  return until(page, `${frames} frames`, (s) => s.frame >= from + frames, seconds);
}

const point = (x, y) => [{ x, y, id: 1, radiusX: 2, radiusY: 2, force: 1 }];
export async function tap(page, cdp, x, y) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(x, y) });
  await page.waitForTimeout(60);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(60);
}
// The finger goes down, a frame of the game passes, then its moves and lift go out together: sent
// one by one, a loaded machine's renderer answers each a frame later and the run goes on meanwhile.
// (A press and its lift within one frame give no swipe.)
export async function swipe(page, cdp, x0, y0, x1, y1) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(x0, y0) });
  await framesPass(page, 1);
  const moves = [1, 2, 3, 4, 5, 6].map((i) => ({ type: 'touchMove', touchPoints: point(x0 + ((x1 - x0) * i) / 6, y0 + ((y1 - y0) * i) / 6) }));
  await Promise.all([...moves, { type: 'touchEnd', touchPoints: [] }].map((e) => cdp.send('Input.dispatchTouchEvent', e)));
}
// A finger on the middle of a button, wherever the screen's layout put it; false when it is not shown.
export async function tapButton(page, cdp, name) {
  const box = await page.evaluate((n) => window.lanedash.button(n), name);
  if (!box) return false;
  await tap(page, cdp, box.x + box.width / 2, box.y + box.height / 2);
  return true;
}
