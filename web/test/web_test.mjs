// The browser build in Debian's headless chromium, played with touch: no sound device before the
// first tap (or key), which opens it, tap to start, swipe a lane, a drawn frame, the pause of a
// hidden page, a death, and the best score kept across a reload; the same on a phone held upright,
// swiping on the lower half, with all three lanes in the picture and a turn to sideways; a gamepad
// alone from the menu into a run; the developer page's recording. Then the page around the game: a
// page that never scrolls, the manifest and its icons, the fullscreen button, the loading bar, the
// message and Retry of a failed start, the offline worker taking a new build, and a second load
// with the network cut.
import { cpSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildFiles, writeWorker } from '../make_page.mjs';
import * as shared from './browser.mjs';
import { serve } from './serve.mjs';

const dir = process.argv[2] || 'build/web';
// Nothing here should take long; a hung browser must not hang CI.
const watch = shared.deadline(5);
// The .wasm for the loading bar's check comes in two parts, the second once the test lets it go.
const wasmParts = { held: false, waiting: [] };
const server = await serve(dir, 0, (req, res) => {
  if (!wasmParts.held || new URL(req.url, 'http://x').pathname !== '/lanedash.wasm') return false;
  const body = readFileSync(join(dir, 'lanedash.wasm'));
  res.writeHead(200, { 'Content-Type': 'application/wasm', 'Content-Length': body.length, 'Cache-Control': 'no-store' });
  res.write(body.subarray(0, body.length >> 1));
  wasmParts.waiting.push(() => res.end(body.subarray(body.length >> 1)));
  return true;
});
const browser = await shared.launch();
const url = shared.pageUrl(server);
const viewport = { width: 1280, height: 720 };
const context = await browser.newContext({ viewport });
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

const { check, finish } = shared.checks();
// This test's pages: `page` unless another is named.
const state = (p = page) => shared.state(p);
function until(what, test, seconds = 20, p = page) {
  watch.step = what;
  return shared.until(p, what, test, seconds);
}
const tap = (x, y, p = page, session = cdp) => shared.tap(p, session, x, y);
const swipe = (x0, y0, x1, y1, p = page, session = cdp) => shared.swipe(p, session, x0, y0, x1, y1);
const tapButton = (name, p = page, session = cdp) => shared.tapButton(p, session, name);
const framesPass = (count, p = page) => shared.framesPass(p, count);

// Each AudioContext a page makes, and the sounds it starts, looped (music) or once (effects).
await context.addInitScript(() => {
  const Native = window.AudioContext;
  window.sound = { contexts: [], loops: 0, once: 0 };
  window.AudioContext = class extends Native {
    constructor(...args) {
      super(...args);
      window.sound.contexts.push(this);
    }
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    this.loop ? window.sound.loops++ : window.sound.once++;
    return start.apply(this, args);
  };
});
const sound = () => page.evaluate(() => ({ ...window.sound, states: window.sound.contexts.map((c) => c.state) }));
// The sound once a context runs and has started what `playing` asks, or as it is after 20 seconds.
async function soundRunning(playing = () => true) {
  const end = Date.now() + 20000;
  for (;;) {
    const heard = await sound();
    if ((heard.states.includes('running') && playing(heard)) || Date.now() > end) return heard;
    await page.waitForTimeout(100);
  }
}

await openPage();
const menu = await until('menu', (s) => s.scene === 'MenuScene' && s.frame > 10);
check('the game starts in the menu', !!menu);
check('a browser tab offers no Quit button', !!menu && !!menu.buttons.PlayButton && !menu.buttons.QuitGameButton);
const silent = await sound();
check('the page opens no sound device before a gesture', silent.contexts.length === 0, JSON.stringify(silent));

await tapButton('PlayButton');
const ready = await until('run scene', (s) => s.scene === 'Game Play' && s.Game.gameState === 'Start');
check('the play button opens the run', !!ready);
const heard = await soundRunning((h) => h.once > 0 && h.loops > 0);
check('the first tap opens the sound device, which plays the press and the music',
      heard.states.join() === 'running' && heard.once > 0 && heard.loops > 0, JSON.stringify(heard));
await tap(640, 500);
const running = await until('playing', (s) => s.Game.gameState === 'Playing');
check('a tap starts the run', !!running);

// Hidden and shown again before the next frame, as a hidden tab draws none: the frame that comes
// still finds the run was in the background, and pauses it.
await page.evaluate(() => {
  for (const hidden of [true, false]) {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => hidden ? 'hidden' : 'visible' });
    document.dispatchEvent(new Event('visibilitychange'));
  }
});
const paused = await until('paused', (s) => s.timeScale === 0);
check('hiding the page pauses the run', !!paused && paused.Game.gameState === 'Playing', JSON.stringify(await state()));
await tapButton('playButton');  // the pause menu's Resume, which counts 3-2-1 before the run goes on
const resumed = await until('resumed', (s) => s.timeScale === 1, 30);  // slow frames stretch the count
check('the resume button goes on with the run', !!resumed);


await swipe(640, 450, 440, 450);
const moved = await until('lane', (s) => s.PlayerScript.currentLane === 0);
check('a swipe left changes lane', !!moved, JSON.stringify((await state()).PlayerScript));

// A screenshot of the canvas, decoded in the page into window.shot (a 2D context) for reading.
async function shootCanvas(on) {
  const shot = await on.locator('#canvas').screenshot();
  await on.evaluate(async (png) => {
    const bitmap = await createImageBitmap(new Blob([new Uint8Array(png)], { type: 'image/png' }));
    window.shot = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d', { willReadFrequently: true });
    window.shot.drawImage(bitmap, 0, 0);
  }, [...shot]);
}
// Distinct colours in a sample of the canvas's pixels: a blank or broken frame has a handful.
async function drawnColours(on = page) {
  await shootCanvas(on);
  return on.evaluate(() => {
    const data = window.shot.getImageData(0, 0, window.shot.canvas.width, window.shot.canvas.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4 * 97) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return seen.size;
  });
}
const colours = await drawnColours();
check('the canvas shows a drawn frame', colours > 50, `${colours} colours`);

const before = await state();
// Each step once the page has seen the last: the loss, the context back, then frames drawn on it.
const contextEvent = (name) => page.evaluate((n) => new Promise((resolve) => {
  document.getElementById('canvas').addEventListener(n, () => resolve(true), { once: true });
  setTimeout(() => resolve(false), 20000);
}), name);
await page.evaluate(() => window.lostContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context'));
const lost = contextEvent('webglcontextlost');
await page.evaluate(() => window.lostContext.loseContext());
await lost;
const restored = contextEvent('webglcontextrestored');
await page.evaluate(() => window.lostContext.restoreContext());
await restored;
await framesPass(3);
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
await page.keyboard.press('x');  // a key the game does not use
const keyed = await soundRunning();
check('on a new page a key opens the sound device too', keyed.states.join() === 'running', JSON.stringify(keyed));

// A gamepad alone, through the browser's Gamepad API: a pad in the standard layout whose buttons
// the test holds down for two of the game's frames each and lets go for two more, however slowly
// the frames come.
await page.evaluate(() => {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  window.testPad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 1, axes: [0, 0, 0, 0], buttons };
  Object.defineProperty(navigator, 'getGamepads', { configurable: true, value: () => [window.testPad] });
});
async function padPress(button) {
  await page.evaluate((b) => { Object.assign(window.testPad.buttons[b], { pressed: true, value: 1 }); window.testPad.timestamp++; }, button);
  await framesPass(2);
  await page.evaluate((b) => { Object.assign(window.testPad.buttons[b], { pressed: false, value: 0 }); window.testPad.timestamp++; }, button);
  await framesPass(2);
}
const [padA, padDown, padLeft, padStart] = [0, 13, 14, 9];
await padPress(padDown);
const ring = await until('the focus ring', (s) => s.focus === 'PlayButton');
check('a pad\'s D-pad shows the focus ring on the menu\'s Play button', !!ring, JSON.stringify((await state()).focus));
// The live region says the focused button's words, as text.
const announcer = () => page.evaluate(() => {
  const region = document.getElementById('announcer');
  return { text: region.textContent, elements: region.children.length, live: region.getAttribute('aria-live') };
});
const heardPlay = await announcer();
check('a screen reader hears the focused button\'s words in a live region, as text', heardPlay.live === 'polite' &&
      !!ring && heardPlay.text === ring.labels.PlayButton && heardPlay.elements === 0, JSON.stringify(heardPlay));
await padPress(padA);
const padRun = await until('the run by pad', (s) => s.scene === 'Game Play' && s.Game.gameState === 'Start');
await padPress(padA);
const padPlaying = await until('playing by pad', (s) => s.Game.gameState === 'Playing');
check('the pad\'s A presses Play, then starts the run', !!padRun && !!padPlaying);
await padPress(padLeft);
const padLane = await until('lane by pad', (s) => s.PlayerScript.currentLane === 0);
await padPress(padStart);
const padPaused = await until('paused by pad', (s) => s.timeScale === 0);
check('in the run the D-pad changes lane and Start pauses', !!padLane && !!padPaused);
const heardPause = await announcer();
check('a screen reader hears the run paused, then the button the ring is on', heardPause.text === 'Paused. Resume',
      JSON.stringify(heardPause));

// A phone held upright: the canvas fills the screen at the device's pixels, the thumb plays on the
// lower half, the picture shows the whole track, a death and a reload keep the best score, and
// turning the phone sideways resizes the canvas and rearranges the menu.
watch.step = 'a phone held upright';
const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
// The phone's motor, as the Vibration API drives it.
await phone.addInitScript(() => {
  window.vibrations = [];
  navigator.vibrate = (pattern) => { window.vibrations.push(pattern); return true; };
});
const upright = await phone.newPage();
upright.on('pageerror', (e) => errors.push(e.message));
const uprightCdp = await phone.newCDPSession(upright);
await upright.goto(url);
const canvasShape = () => upright.evaluate(() => {
  const c = document.getElementById('canvas');
  const r = c.getBoundingClientRect();
  return { backing: `${c.width}x${c.height}`, css: `${r.width}x${r.height} at ${r.left},${r.top}` };
});
const uprightMenu = await until('the upright menu', (s) => s.scene === 'MenuScene' && s.frame > 10, 20, upright);
const uprightShape = await canvasShape();
check('upright, the canvas fills the page at the device\'s pixels', !!uprightMenu && uprightShape.backing === '1170x2532' &&
      uprightShape.css === '390x844 at 0,0', JSON.stringify(uprightShape));
await tapButton('PlayButton', upright, uprightCdp);
const uprightReady = await until('the upright run', (s) => s.scene === 'Game Play' && s.Game.gameState === 'Start', 20, upright);
await tap(195, 700, upright, uprightCdp);
const uprightPlaying = await until('playing upright', (s) => s.Game.gameState === 'Playing', 20, upright);
check('upright, Play and a tap on the lower half start the run', !!uprightReady && !!uprightPlaying);

// Rows below the horizon, around the runner: the dark track bed (gravel and sleepers) with the
// lighter ground beyond both of its edges (pavement or grass, the fences and lamps on it aside)
// means the picture holds the whole track, all three lanes, and not just the middle of it.
async function wholeTrack(on) {
  await shootCanvas(on);
  return on.evaluate(() => {
    const g = window.shot, bitmap = g.canvas;
    const rows = [];
    for (let share = 0.5; share <= 0.7; share += 0.02) {
      const y = Math.round(bitmap.height * share);
      const d = g.getImageData(0, y, bitmap.width, 1).data;
      let beyond = [0, 0], bed = 0;
      const edge = Math.round(bitmap.width * 0.04);
      for (let x = 0; x < bitmap.width; x++) {
        const [r, gr, b] = [d[4 * x], d[4 * x + 1], d[4 * x + 2]];
        const grass = gr > r + 15 && gr > b + 15;
        const pavement = Math.abs(r - gr) < 18 && Math.abs(gr - b) < 18 && r > 110 && r < 200;
        const isBed = Math.max(r, gr, b) < 80 || (r > gr + 10 && gr > b + 5 && r < 120);
        if ((grass || pavement) && x < edge) beyond[0]++;
        if ((grass || pavement) && x >= bitmap.width - edge) beyond[1]++;
        if (isBed) bed++;
      }
      rows.push({ share: share.toFixed(2), left: beyond[0] / edge, right: beyond[1] / edge, bed: bed / bitmap.width });
    }
    return rows;
  });
}
const track = await wholeTrack(upright);
check('upright, the run shows the whole track: ground beyond both its edges around the runner',
      track.some((r) => r.left > 0.6 && r.right > 0.6 && r.bed > 0.25), JSON.stringify(track));
// The runner still in the middle lane for the picture above; the swipe then goes in while the
// run is young, before the middle lane's first obstacle.
await swipe(250, 760, 110, 760, upright, uprightCdp);
const uprightLane = await until('a lane upright', (s) => s.PlayerScript.currentLane === 0 || s.Game.gameState !== 'Playing',
                                20, upright);
check('upright, a swipe on the lower half changes lane', uprightLane?.PlayerScript.currentLane === 0, JSON.stringify((await state(upright)).PlayerScript));
check('upright, the canvas shows a drawn frame', (await drawnColours(upright)) > 50);

const uprightOver = await until('game over upright', (s) => s.Game.gameState === 'Start' && s.store['Best Score'] > 0, 90, upright);
check('upright, the run ends and its best score is stored', !!uprightOver);
const vibrations = await upright.evaluate(() => window.vibrations);
check('a phone vibrates briefly on the crash, haptics being on by default where it can', vibrations.length >= 1 &&
      vibrations.every((ms) => ms > 0 && ms <= 50), JSON.stringify(vibrations));
const desktopVibrates = await page.evaluate(() => navigator.maxTouchPoints > 0);
check('a desktop browser keeps haptics off', !desktopVibrates && (await state()).store['Settings/Haptics'] === undefined &&
      (await state()).SettingsPanel.haptics === false, JSON.stringify((await state()).SettingsPanel));
await upright.reload();
const uprightAgain = await until('reloaded upright', (s) => s.scene === 'MenuScene' && s.frame > 5, 20, upright);
check('upright, after a reload the profile keeps the best score', !!uprightOver && !!uprightAgain &&
      uprightAgain.store['Best Score'] === uprightOver.store['Best Score']);
const playUpright = await upright.evaluate(() => window.lanedash.button('PlayButton'));
await upright.setViewportSize({ width: 844, height: 390 });
// The canvas and the layout follow within a frame or two, which software frames may stretch to seconds.
await framesPass(4, upright);
const sidewaysShape = await canvasShape();
const playSideways = await upright.evaluate(() => window.lanedash.button('PlayButton'));
// Sideways Play stands on the left half, the figure on the street on the right.
check('turned sideways, the canvas follows and the menu takes its sideways arrangement', sidewaysShape.backing === '2532x1170' &&
      sidewaysShape.css === '844x390 at 0,0' && !!playUpright && !!playSideways && playSideways.width < playUpright.width + 1 &&
      playSideways.x + playSideways.width / 2 < 422 - 100 && playSideways.y < playUpright.y,
      `${JSON.stringify(sidewaysShape)}, Play upright ${JSON.stringify(playUpright)}, sideways ${JSON.stringify(playSideways)}`);
await phone.close();

// The page around the game.
watch.step = 'the page itself';
const shape = await page.evaluate(() => {
  const root = document.scrollingElement;
  window.scrollTo(0, 500);
  return {
    touchAction: [document.documentElement, document.body, document.getElementById('canvas')].map((e) => getComputedStyle(e).touchAction),
    highlight: getComputedStyle(document.body).webkitTapHighlightColor,
    scrolled: window.scrollY,
    overflows: root.scrollHeight > innerHeight || root.scrollWidth > innerWidth,
    viewport: document.querySelector('meta[name=viewport]').content,
  };
});
check('the page neither scrolls nor zooms, and a tap does not flash', shape.touchAction.every((t) => t === 'none') &&
      shape.highlight === 'rgba(0, 0, 0, 0)' && shape.scrolled === 0 && !shape.overflows && shape.viewport.includes('user-scalable=no'),
      JSON.stringify(shape));

watch.step = 'the manifest';
const manifest = await page.evaluate(async () => {
  const link = document.querySelector('link[rel=manifest]');
  const response = await fetch(link.href);
  const json = await response.json();
  const icons = await Promise.all(json.icons.map(async (icon) => {
    const image = await createImageBitmap(await (await fetch(new URL(icon.src, link.href))).blob());
    return { declared: icon.sizes, drawn: `${image.width}x${image.height}` };
  }));
  return { type: response.headers.get('content-type'), json, icons };
});
const m = manifest.json;
check('a web app manifest with a name, colours, fullscreen display and drawn icons',
      manifest.type === 'application/manifest+json' && m.name === 'lanedash' && !!m.short_name && m.display === 'fullscreen' &&
      m.orientation === 'any' && /^#[0-9a-f]{6}$/.test(m.theme_color) && /^#[0-9a-f]{6}$/.test(m.background_color) &&
      ['192x192', '512x512'].every((size) => manifest.icons.some((i) => i.declared === size)) &&
      manifest.icons.every((i) => i.declared === i.drawn), JSON.stringify(manifest));

watch.step = 'the fullscreen button';
const button = page.locator('#fullscreen');
const box = await button.boundingBox();
check('a fullscreen button of a finger\'s 48 CSS pixels in the top left corner', !!box && box.width === 48 && box.height === 48 &&
      box.x === 0 && box.y === 0, JSON.stringify(box));
await button.click();
const fullscreen = (on) => shared.waitFor(page, (o) => !!document.fullscreenElement === o &&
  document.getElementById('fullscreen').hidden === o, on);
const full = await fullscreen(true);
await page.evaluate(() => document.exitFullscreen());
const back = await fullscreen(false);
check('the button goes full screen and hides until full screen ends', full && back, `hidden in full screen ${full}, back after ${back}`);

// The worker of the page's own build, once it controls the page, and the names in its cache.
async function worker(on) {
  return on.evaluate(async () => {
    const end = Date.now() + 20000;
    while (!navigator.serviceWorker.controller && Date.now() < end) await new Promise((r) => setTimeout(r, 100));
    const controller = navigator.serviceWorker.controller;
    const names = await caches.keys();
    const files = names.length ? (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname.slice(1)) : [];
    return { script: controller && controller.scriptURL, names, files };
  });
}
watch.step = 'the service worker';
const keeping = await worker(page);
check('a service worker controls the page and keeps the build', !!keeping.script && keeping.script.endsWith('/sw.js') &&
      keeping.names.length === 1 && buildFiles.every((f) => keeping.files.includes(f)), JSON.stringify(keeping));

// Each way a start can fail, in a browser profile of its own: a message and a Retry button.
const rejectWebGl2 = (onlyTheGame) => {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
    if (type === 'webgl2' && (!onlyTheGame || this.id === 'canvas')) return null;
    return getContext.call(this, type, ...rest);
  };
};
const failures = [
  ['the .wasm missing', (c) => c.route('**/lanedash.wasm', (r) => r.fulfill({ status: 404 })), /lanedash\.wasm: HTTP 404/],
  ['the network failing', (c) => c.route('**/lanedash.wasm', (r) => r.abort('internetdisconnected')), /could not be loaded/],
  ['a broken .wasm', (c) => c.route('**/lanedash.wasm', (r) => r.fulfill({ status: 200, body: 'not a module' })), /could not be loaded/],
  ['a browser without WebGL 2', (c) => c.addInitScript(rejectWebGl2, false), /needs WebGL 2/],
  ['no WebGL 2 context for the game', (c) => c.addInitScript(rejectWebGl2, true), /could not start: WebGL 2/],
];
for (const [name, breakIt, expected] of failures) {
  watch.step = `a start with ${name}`;
  const other = await browser.newContext({ viewport });
  await breakIt(other);
  const p = await other.newPage();
  await p.goto(url);
  const shown = await p.locator('#retry').waitFor({ state: 'visible', timeout: 20000 }).then(() => true, () => false);
  const text = await p.locator('#message').textContent();
  check(`${name}: a message and a Retry button`, shown && expected.test(text), `"${text}", Retry ${shown ? 'shown' : 'not shown'}`);
  if (name === 'the .wasm missing') {
    await other.unrouteAll();
    await p.locator('#retry').click();
    const up = await until('after Retry', (s) => s.frame > 5, 30, p);
    check('Retry loads the game once the .wasm is back', !!up && !(await p.locator('#status').isVisible()));
  }
  await other.close();
}

watch.step = 'the loading bar';
const slow = await browser.newContext({ viewport });
await slow.addInitScript(() => {
  window.barValues = [];
  new MutationObserver((records) => records.forEach((r) => window.barValues.push(Number(r.target.getAttribute('aria-valuenow')))))
    .observe(document, { attributes: true, subtree: true, attributeFilter: ['aria-valuenow'] });
});
const slowPage = await slow.newPage();
// Half the .wasm, then the rest once the bar has shown a share of it (or 60 s have passed).
wasmParts.held = true;
await slowPage.goto(url);
const between = await shared.waitFor(slowPage, () => window.barValues.some((v) => v > 0 && v < 100), null, 60);
const halfway = await slowPage.evaluate(() => window.barValues);
wasmParts.held = false;
wasmParts.waiting.splice(0).forEach((rest) => rest());
await until('the game after a slow load', (s) => s.frame > 5, 60, slowPage);
const bar = await slowPage.evaluate(() => window.barValues);
check('the loading bar counts the bytes as they come', between && bar[bar.length - 1] === 100,
      `with half of ${statSync(join(dir, 'lanedash.wasm')).size} bytes: ${halfway.join(' ') || 'no value'}; in all: ${bar.join(' ')}`);
await slow.close();

// A new build served where the old one was: its worker takes over and drops the old build's cache.
watch.step = 'a new build';
const copy = mkdtempSync(join(tmpdir(), 'lanedash-build-'));
for (const file of [...buildFiles, 'sw.js']) cpSync(join(dir, file), join(copy, file));
const copyServer = await serve(copy, 0);
const updating = await browser.newContext({ viewport });
const first = await updating.newPage();
await first.goto(shared.pageUrl(copyServer));
const old = await worker(first);
const page0 = readFileSync(join(copy, 'index.html'), 'utf8');
writeFileSync(join(copy, 'index.html'), page0.replace('<title>lanedash</title>', '<title>lanedash next</title>'));
writeWorker(join(dirname(fileURLToPath(import.meta.url)), '..'), copy);
await first.reload();
const swapped = await first.evaluate(async (oldNames) => {
  const registration = await navigator.serviceWorker.getRegistration();
  if (registration) await registration.update().catch(() => {});
  const end = Date.now() + 20000;
  let names = oldNames;
  while (Date.now() < end && (names.length !== 1 || names[0] === oldNames[0])) {
    await new Promise((r) => setTimeout(r, 100));
    names = await caches.keys();
  }
  return names;
}, old.names);
await first.reload();
const title = await first.title();
check('a new build gets a new worker, which serves it and removes the old cache', old.names.length === 1 &&
      swapped.length === 1 && swapped[0] !== old.names[0] && title === 'lanedash next',
      `caches ${JSON.stringify(old.names)} then ${JSON.stringify(swapped)}, title "${title}"`);
await updating.close();
copyServer.close();
rmSync(copy, { recursive: true, force: true });

// The developer overlay's page records the session and offers it as a script to download.
watch.step = 'the recording';
const debugging = await browser.newContext({ viewport, acceptDownloads: true });
const debugPage = await debugging.newPage();
const debugCdp = await debugging.newCDPSession(debugPage);
await debugPage.goto(url + '?debug');
await until('the debug page', (s) => s.scene === 'MenuScene' && s.frame > 10, 20, debugPage);
const play = await debugPage.evaluate(() => window.lanedash.button('PlayButton'));
await tapButton('PlayButton', debugPage, debugCdp);
await until('the run on the debug page', (s) => s.scene === 'Game Play', 20, debugPage);
const [download] = await Promise.all([debugPage.waitForEvent('download'), debugPage.locator('#recording').click()]);
const recorded = readFileSync(await download.path(), 'utf8');
// The finger in framebuffer pixels, y up, on a canvas of the page's 1280x720 CSS pixels.
const finger = /^touch began ([\d.]+) ([\d.]+) \d+$/m.exec(recorded);
const onPlay = !!finger && Math.abs(finger[1] - (play.x + play.width / 2)) < 1 && Math.abs(720 - finger[2] - (play.y + play.height / 2)) < 1;
check('?debug offers the session as a script: its header and the finger on Play',
      /^# seed: \d+$/m.test(recorded) && /^# scene: MenuScene$/m.test(recorded) && /^viewport 1280 720$/m.test(recorded) && onPlay &&
      /^frames \d+\n?$/.test(recorded.trim().split('\n').pop()), recorded.slice(0, 600));
check('without ?debug there is no recording button', await page.locator('#recording').isHidden());
await debugging.close();

// The language: the browser's, unless the page's ?lang= names one the game speaks. The screen reader
// hears the shown language's words (the focused button's, the pause's) from its string table.
watch.step = 'the language';
{
  const shown = [];
  const heard = [];
  for (const query of ['', '?lang=tr', '?lang=zz']) {
    const german = await browser.newContext({ viewport, locale: 'de-DE' });
    const p = await german.newPage();
    p.on('pageerror', (e) => errors.push(e.message));
    await p.goto(url + query);
    const s = await shared.until(p, `the menu at ${query || 'no query'}`, (v) => v.scene === 'MenuScene' && v.frame > 2);
    shown.push(s && s.Language ? s.Language.shown : null);
    if (query === '?lang=tr') {
      await p.keyboard.press('ArrowDown');
      await shared.until(p, 'the ring on Play', (v) => v.focus === 'PlayButton');
      heard.push(await p.evaluate(() => document.getElementById('announcer').textContent));
      await p.keyboard.press('Enter');
      await shared.until(p, 'the run', (v) => v.scene === 'Game Play' && v.Game.gameState === 'Start');
      await p.keyboard.press('Space');
      await shared.until(p, 'playing', (v) => v.Game.gameState === 'Playing');
      await p.keyboard.press('Escape');
      await shared.until(p, 'paused', (v) => v.timeScale === 0);
      await shared.framesPass(p, 3);
      heard.push(await p.evaluate(() => document.getElementById('announcer').textContent));
    }
    await german.close();
  }
  check('the browser\'s language, ?lang=tr over it, and a code the game lacks giving way to it',
        JSON.stringify(shown) === JSON.stringify(['de', 'tr', 'de']), JSON.stringify(shown));
  const turkish = JSON.parse(readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../../content/strings/tr.json'), 'utf8'));
  const wanted = [turkish['menu.play'], `${turkish['pause.title']}. ${turkish['pause.resume']}`];
  check('the screen reader hears the chosen language: the focused button, then the pause and the ring\'s button',
        JSON.stringify(heard) === JSON.stringify(wanted), JSON.stringify(heard));
}

// Watch best in the page, on a kept recording whose every frame has input that would spend the gold
// and switch the settings in the menu (fingers on the upgrade panel's buttons, the settings by
// name): left by a tap, Escape or a hidden page, the replay leaves local storage as it was, key by key.
watch.step = 'the replay';
{
  const replaying = await browser.newContext({ viewport });
  const replayPage = await replaying.newPage();
  replayPage.on('pageerror', (e) => errors.push(e.message));
  const replayCdp = await replaying.newCDPSession(replayPage);
  await replayPage.goto(url);
  await until('the page for the replay', (s) => s.scene === 'MenuScene' && s.frame > 10, 20, replayPage);
  // Where the menu's fingers land, in framebuffer pixels with y up (the page's 1280x720 CSS pixels).
  const boxes = {};
  boxes.ShopButton = await replayPage.evaluate(() => window.lanedash.button('ShopButton'));
  await tapButton('ShopButton', replayPage, replayCdp);
  await until('the upgrade panel', (s) => s.buttons['JetPack Button'] && s.buttons['JetPack Button'].active, 20, replayPage);
  for (const name of ['JetPack Button', 'Magnet Button']) boxes[name] = await replayPage.evaluate((n) => window.lanedash.button(n), name);
  const finger = (b) => `${Math.round(b.x + b.width / 2)} ${Math.round(720 - b.y - b.height / 2)}`;
  let everyFrame = '';
  for (const name of ['JetPack Button', 'Magnet Button']) everyFrame += `touch began ${finger(boxes[name])} 0\ntouch ended ${finger(boxes[name])} 0\n`;
  everyFrame += 'click SettingsButton\nclick MuteButton\nframes 1\n';
  // Of the rules this game plays, as its own recordings say (the ?debug page's, above).
  const version = /^# version: (\d+)$/m.exec(recorded)[1];
  const recording = `# A session of lanedash\n# version: ${version}\n# seed: 1\n# scene: Game Play\n# fps: 60\n# date: 2026-12-23\n` +
                    '# run: daily\nstore Coins 100\nviewport 1280 720\n' + everyFrame.repeat(100);
  // The profile, written from another page of the site while no game runs: four bytes to a value.
  await replayPage.goto(url.replace('index.html', 'lanedash.webmanifest'));
  await replayPage.evaluate((text) => {
    const bytes = new TextEncoder().encode(text);
    const profile = { Coins: 5000, JtPckS: 8, MgnSv: 8, 'Settings/Mute': 0, 'Daily/Day': 20810, 'Daily/Best': 100, 'Daily/ReplayBytes': bytes.length };
    for (let i = 0; i * 4 < bytes.length; i++) profile[`Daily/Replay/${i}`] = bytes[4 * i] | (bytes[4 * i + 1] << 8) | (bytes[4 * i + 2] << 16) | (bytes[4 * i + 3] << 24);
    for (const [key, value] of Object.entries(profile)) localStorage.setItem('lanedash.' + key, String(value));
  }, recording);
  const stored = () => replayPage.evaluate(() => Object.fromEntries(Object.keys(localStorage).filter((k) => k.startsWith('lanedash.'))
    .sort().map((k) => [k, localStorage.getItem(k)])));
  await replayPage.goto(url);
  await until('the menu with the kept run', (s) => s.scene === 'MenuScene' && s.frame > 10, 20, replayPage);
  const before = await stored();
  const hideAndShow = () => replayPage.evaluate(() => {
    for (const hidden of [true, false]) {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => hidden ? 'hidden' : 'visible' });
      document.dispatchEvent(new Event('visibilitychange'));
    }
  });
  const endings = [['a tap', () => tap(640, 360, replayPage, replayCdp)], ['Escape', () => replayPage.keyboard.press('Escape')],
                   ['a hidden page', hideAndShow]];
  for (const [how, leave] of endings) {
    watch.step = `a replay left by ${how}`;
    await tapButton('WatchDailyButton', replayPage, replayCdp);
    const watching = await until('the replay', (s) => s.scene === 'Game Play' && s.DailyRunScript.replaying, 20, replayPage);
    await leave();
    const back = await until('the menu after the replay', (s) => s.scene === 'MenuScene', 20, replayPage);
    if (back) await framesPass(10, replayPage);
    const after = await stored();
    const changed = Object.keys({ ...before, ...after }).filter((k) => before[k] !== after[k]);
    check(`a replay left by ${how} leaves every key of local storage as it was`, !!watching && !!back && changed.length === 0,
          changed.map((k) => `${k}: ${before[k]} -> ${after[k]}`).join(', ') || `watching ${!!watching}, back ${!!back}`);
  }
  await replaying.close();
}

// Last, as it stops the server: a second load with no network at all.
watch.step = 'the offline load';
await page.close();
await context.setOffline(true);
server.close();
server.closeAllConnections();
await openPage().catch((e) => console.log(`  (${e.message})`));
const offline = await until('offline', (s) => s.scene === 'MenuScene' && s.frame > 10, 30);
check('with the network cut and the server stopped, a second load plays', !!offline);

check('no page errors', errors.length === 0, errors.join('; '));
const code = finish();
await browser.close();
process.exit(code);
