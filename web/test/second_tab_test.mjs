// Two tabs of the game on one origin share one profile: the second says the game is open elsewhere
// and writes nothing, and once the first is closed a reload starts the game there.
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const dir = process.argv[2] || 'build/web';
setTimeout(() => {
  console.log('FAIL the test did not finish within 2 minutes');
  process.exit(1);
}, 120000).unref();
const server = await serve(dir, 0);
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});
const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
const errors = [];
async function openTab() {
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  return page;
}
const state = (page) => page.evaluate(() => window.lanedash.state());
async function until(page, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await page.evaluate(test).catch(() => false)) return true;
    await page.waitForTimeout(100);
  }
  return false;
}
let passed = 0, failed = 0;
function check(what, ok, detail = '') {
  ok ? passed++ : failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok || !detail ? '' : ': ' + detail}`);
}

const first = await openTab();
check('the first tab starts the game', await until(first, () => { const s = window.lanedash.state(); return s && s.frame > 10; }));
await first.evaluate(() => localStorage.setItem('lanedash.Coins', '1234'));
const stored = await first.evaluate(() => JSON.stringify(localStorage));

const second = await openTab();
const told = await until(second, () => !!document.getElementById('lanedash-elsewhere'));
check('a second tab says the game is open elsewhere', told);
await second.waitForTimeout(1000);
check('the second tab runs no game', (await state(second)) === null);
check('the first tab keeps running', (await state(first)).frame > 10);
check('the profile is as the first tab left it', (await first.evaluate(() => JSON.stringify(localStorage))) === stored);

await first.close();
await second.reload();
check('after the first tab is closed, a reload starts the game',
      await until(second, () => { const s = window.lanedash.state(); return s && s.frame > 10 && s.store.Coins === 1234; }));
check('no page errors', errors.length === 0, errors.join('; '));

console.log(`${passed} passed, ${failed} failed`);
await browser.close();
server.close();
process.exit(failed ? 1 : 0);
