// A page of the game driven as a player would: the game's state read through window.lanedash,
// fingers through the browser's touch events, and each check printed as it is made.
export class PageDriver {
  constructor(context, url) {
    this.context = context;
    this.url = url;
    this.errors = [];
  }

  async open(url = this.url) {
    this.page = await this.context.newPage();
    this.page.on('pageerror', (e) => this.errors.push(e.message));
    this.page.on('crash', () => this.errors.push('the page crashed'));
    this.cdp = await this.context.newCDPSession(this.page);
    await this.page.goto(url);
  }

  state() {
    return this.page.evaluate(() => window.lanedash.state());
  }

  // The state once `test` holds for it, or null after `seconds`.
  async until(what, test, seconds = 20) {
    const end = Date.now() + seconds * 1000;
    let problem = '';
    for (;;) {
      try {
        const s = await this.state();  // null while the game is still starting
        if (s && test(s)) return s;
        problem = s ? `scene ${s.scene}, frame ${s.frame}, state ${s.Game.gameState}` : 'still starting';
      } catch (e) {
        problem = e.message;
      }
      if (Date.now() > end) {
        console.log(`  (${what}: ${problem})`);
        return null;
      }
      await this.page.waitForTimeout(100);
    }
  }

  async touch(type, x, y) {
    const points = type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 2, radiusY: 2, force: 1 }];
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  async tap(x, y) {
    await this.touch('touchStart', x, y);
    await this.page.waitForTimeout(60);
    await this.touch('touchEnd');
    await this.page.waitForTimeout(60);
  }

  async swipe(x0, y0, x1, y1) {
    await this.touch('touchStart', x0, y0);
    for (let i = 1; i <= 6; i++) {
      await this.page.waitForTimeout(20);
      await this.touch('touchMove', x0 + ((x1 - x0) * i) / 6, y0 + ((y1 - y0) * i) / 6);
    }
    await this.touch('touchEnd');
  }

  // A finger on the middle of a shown button, wherever the layout put it; false when it is not shown.
  async tapButton(name) {
    const box = await this.page.evaluate((n) => window.lanedash.button(n), name);
    if (!box) return false;
    await this.tap(box.x + box.width / 2, box.y + box.height / 2);
    return true;
  }
}

export class Checks {
  passed = 0;
  failed = 0;

  check(what, ok, detail = '') {
    ok ? this.passed++ : this.failed++;
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok || !detail ? '' : ': ' + detail}`);
  }

  // Prints the tally; the process's exit code.
  finish() {
    console.log(`${this.passed} passed, ${this.failed} failed`);
    return this.failed === 0 ? 0 : 1;
  }
}

// The daily run's kept recording, read back from the profile's values as the game keeps it: four
// bytes to a value, lowest first.
export function keptRecording(store) {
  const size = store['Daily/ReplayBytes'] || 0;
  const bytes = new Uint8Array(size);
  for (let i = 0; i * 4 < size; i++) {
    const packed = store[`Daily/Replay/${i}`] >>> 0;
    for (let b = 0; b < 4 && i * 4 + b < size; b++) bytes[i * 4 + b] = (packed >>> (8 * b)) & 0xff;
  }
  return new TextDecoder().decode(bytes);
}

// The profile values that make `text` the kept best of its day, as the page's local storage holds them.
export function keptBestItems(text, score) {
  const date = /^# date: (\d{4})-(\d\d)-(\d\d)$/m.exec(text);
  const day = Date.UTC(+date[1], +date[2] - 1, +date[3]) / 86400000;
  const bytes = new TextEncoder().encode(text);
  const items = { 'Daily/Day': day, 'Daily/Best': score, 'Daily/ReplayBytes': bytes.length };
  for (let i = 0; i * 4 < bytes.length; i++) {
    let packed = 0;
    for (let b = 0; b < 4 && i * 4 + b < bytes.length; b++) packed |= bytes[i * 4 + b] << (8 * b);
    items[`Daily/Replay/${i}`] = packed | 0;
  }
  return Object.fromEntries(Object.entries(items).map(([k, v]) => [`lanedash.${k}`, String(v)]));
}
