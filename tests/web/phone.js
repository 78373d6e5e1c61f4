// A phone for the tests: the built site, served to a headless Chromium with a small screen and real touches.
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {basename, extname, join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';
import {tapTheSpeakers} from './speakers.js';

const SITE = process.env.KARN_SITE ?? fileURLToPath(new URL('../../build/web/site', import.meta.url));
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.svg': 'image/svg+xml'};
const PATIENCE = 180_000; // milliseconds; the picture is drawn in software

async function serveSite() {
  const server = createServer(async (request, response) => {
    const file = basename(request.url) || 'index.html';
    const bytes = await readFile(join(SITE, file)).catch(() => null);
    response.statusCode = bytes ? 200 : 404;
    response.setHeader('Content-Type', TYPES[extname(file)] ?? 'application/octet-stream');
    response.end(bytes);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return server;
}

/** Points are [x, y] in fractions of the game's screen, from its bottom left, however the phone is held. */
export class Phone {
  /** Whatever the game or the page logged as having gone wrong. */
  problems = [];

  static async open() {
    const phone = new Phone();
    phone.server = await serveSite();
    phone.browser = await chromium.launch({
      executablePath: '/usr/bin/chromium',
      args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    });
    phone.page = await phone.browser.newPage({viewport: {width: 640, height: 296}, isMobile: true, hasTouch: true});
    phone.page.on('pageerror', (error) => phone.problems.push(error.stack ?? String(error)));
    phone.page.on('console', (line) => {
      if (/^(error|fault)\b|GL_INVALID|WebGL: (?!CONTEXT_LOST)/i.test(line.text())) phone.problems.push(line.text());
    });
    await phone.page.addInitScript(tapTheSpeakers);
    phone.devtools = await phone.page.context().newCDPSession(phone.page);
    return phone;
  }

  /** Keeps what the speakers get from now on. */
  async listen() {
    await this.page.evaluate(() => Object.assign(window.heard, {pieces: [], listening: true}));
  }

  /** What the speakers got since `listen`: its rate, and the samples of each channel. */
  async heard() {
    const {rate, channels} = await this.page.evaluate(() => {
      window.heard.listening = false;
      const {rate, pieces} = window.heard;
      const channels = (pieces[0] ?? []).map((_, channel) => {
        const bytes = new Uint8Array(Float32Array.from(pieces.flatMap((piece) => [...piece[channel]])).buffer);
        let text = '';
        for (let at = 0; at < bytes.length; at += 0x8000) {
          text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
        }
        return btoa(text);
      });
      return {rate, channels};
    });
    const samples = (text) => new Float32Array(Uint8Array.from(Buffer.from(text, 'base64')).buffer);
    return {rate, channels: channels.map(samples)};
  }

  async close() {
    await this.browser.close();
    this.server.close();
  }

  async load() {
    await this.page.goto(`http://127.0.0.1:${this.server.address().port}/`);
    await this.until('the start menu', (status) => status.screen === 'start');
  }

  /** Hides or shows the page, as a phone's home button does. */
  async setHidden(hidden) {
    await this.page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  async holdUpright() {
    const {width, height} = this.page.viewportSize();
    await this.page.setViewportSize({width: height, height: width});
  }

  async status() {
    const {status, failure} = await this.page.evaluate(() => ({
      status: window.karnStatus?.() ?? {},
      failure: document.getElementById('message').textContent,
    }));
    if (failure) throw new Error(`the page says: ${failure}`);
    return status;
  }

  /** Waits until `holds` returns something for the game's status, and returns that. */
  async until(what, holds) {
    for (const deadline = Date.now() + PATIENCE; ; await sleep(50)) {
      const status = await this.status();
      const result = holds(status);
      if (result) return result;
      if (Date.now() > deadline || this.problems.length > 0) {
        throw new Error(`no ${what} in ${JSON.stringify(status)}\n${this.problems.join('\n')}`);
      }
    }
  }

  /** Lets this many of the game's own seconds pass. */
  async wait(seconds) {
    const {time} = await this.status();
    await this.until('time passing', (status) => status.time >= time + seconds);
  }

  async touch(type, points) {
    const {width, height} = this.page.viewportSize();
    const touchPoints = points.map(([x, y], id) =>
      width > height ? {id, x: x * width, y: (1 - y) * height} : {id, x: y * width, y: x * height});
    await this.devtools.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  async press(name) {
    const point = await this.until(`button ${name}`, (status) =>
      Object.entries(status).find(([key]) => key.startsWith(`button ${name}`))?.[1]);
    await this.touch('touchStart', [point]);
    await this.touch('touchEnd', []);
  }

  /** Puts fingers down, moves them all by [dx, dy] in steps, keeps them there for `seconds`, and lifts them. */
  async drag(points, [dx, dy], seconds) {
    const steps = 4;
    await this.touch('touchStart', points);
    for (let step = 1; step <= steps; ++step) {
      await this.wait(0.01);
      await this.touch('touchMove', points.map(([x, y]) => [x + dx * step / steps, y + dy * step / steps]));
    }
    await this.wait(seconds);
    await this.touch('touchEnd', []);
  }
}
