// What the browser tests and the benchmark share: Debian's chromium (found on PATH or in
// PIVORA_CHROMIUM), started headless by puppeteer-core with no network of its own, a phone to
// emulate, the site served on 127.0.0.1, and the page's script-line interface.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';
import {serve} from '../../tools/web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const SITE = resolve(process.env.PIVORA_WEB_SITE || join(here, '../../build/web/site'));

export function findChromium() {
  if (process.env.PIVORA_CHROMIUM) return process.env.PIVORA_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch (e) {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (install Debian\'s chromium, or set PIVORA_CHROMIUM)');
}

// A phone: 360x800 CSS pixels at three device pixels each, touch first.
export const PHONE = {width: 360, height: 800, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// Headless, with none of the browser's own network traffic (this machine has no network).
export const HEADLESS_FLAGS = [
  '--headless=new', '--disable-quic', '--no-first-run', '--no-default-browser-check',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-extensions', '--disable-features=Translate,MediaRouter,OptimizationHints',
  '--metrics-recording-only',
];
// No GPU on a test machine, but a GPU process all the same: compositing and WebGL on ANGLE's
// SwiftShader device, as a phone composites on its GPU. With --disable-gpu instead, every WebGL
// frame is read back on the page's own thread, and no frame's time means anything.
export const GPU_FLAGS = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist'];

// `extra`: more flags for this browser (a host name mapped to the test server, say).
export async function launch(extra = []) {
  const profile = mkdtempSync(join(tmpdir(), 'pivora-chromium-'));
  const args = [
    ...HEADLESS_FLAGS, ...GPU_FLAGS,
    '--mute-audio', '--autoplay-policy=user-gesture-required',
    `--user-data-dir=${profile}`, ...extra,
  ];
  // The sandbox cannot start as root; users' browsers keep it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args,
    ignoreDefaultArgs: ['--enable-automation'],
    userDataDir: profile,
    protocolTimeout: 120000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

export async function startServer() {
  return serve(SITE, 0);
}

// A page that records every console error and page error, for the "no error" check.
export async function openPage(browser, url, {waitForGame = true} = {}) {
  const page = await browser.newPage();
  await page.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
  page.errors = [];
  page.lines = [];
  page.on('console', (m) => {
    page.lines.push(`${m.type()}: ${m.text()}`);
    if (m.type() === 'error') page.errors.push(m.text());
  });
  page.on('pageerror', (e) => page.errors.push(String(e)));
  await page.goto(url, {waitUntil: 'load'});
  if (waitForGame) await waitForPage(page, 'the game to start', 'window.pivora && window.pivora.started === true', {timeout: 60000});
  return page;
}

// Waits until `fn` (a function or an expression, run in the page with `args`) gives a true
// value, and gives it; fails after `options.timeout` ms (10000 by default) saying what it
// waited for.
export async function waitForPage(page, what, fn, options = {}, ...args) {
  const timeout = options.timeout ?? 10000;
  try {
    return await page.waitForFunction(fn, {...options, timeout}, ...args);
  } catch (e) {
    if (e?.name === 'TimeoutError') throw new Error(`waited ${timeout} ms for ${what}`);
    throw e;
  }
}

// One script line against the live game; what it printed.
export async function run(page, line) {
  return page.evaluate((l) => window.pivora.run(l), line);
}

// Script lines (store-int, say), then a reload once what they stored is kept: a reload before
// that keeps the old values, as the store promises.
export async function runAndReload(page, lines) {
  for (const line of lines) {
    const out = await run(page, line);
    if (out) throw new Error(`${line}: ${out}`);
  }
  await page.evaluate(() => window.pivora.stored());
  await page.reload({waitUntil: 'load'});
  await waitForPage(page, 'the game to start again', 'window.pivora && window.pivora.started === true', {timeout: 60000});
}

// The game's state, and whether the game held still when it was taken (`still`: read in the
// same turn of the page's script as the dump, so no frame comes between them).
export async function dump(page) {
  const [still, text] = await page.evaluate(() => [window.pivora.still === true, window.pivora.run('dump -')]);
  const state = JSON.parse(text);
  state.still = still;
  return state;
}

export async function frames(page, n) {
  const out = await run(page, `frames ${n}`);
  if (out) throw new Error(`frames ${n}: ${out}`);
}

// The scene the game shows, by its own record.
export async function scene(page) {
  return (await dump(page)).scene;
}

// The box an active object is drawn in, in the canvas's device pixels: its own rect, or the one
// round its drawn parts (a button draws a face, a shadow and a label; the keyboard's focus ring
// round it, which breathes, is none of them); null while it draws nothing or nothing of any size
// (a button still popping in from nothing).
export function drawnBox(state, name) {
  const o = state.objects.find((x) => x.name === name && x.active);
  if (!o) return null;
  const parts = o.rect ? [o] : state.objects.filter((x) => x.active && x.rect && x.path.startsWith(o.path + '/') &&
      !x.path.slice(o.path.length).includes('/FocusRing'));
  if (!parts.length) return null;
  const left = Math.min(...parts.map((x) => x.rect[0]));
  const top = Math.min(...parts.map((x) => x.rect[1]));
  const right = Math.max(...parts.map((x) => x.rect[0] + x.rect[2]));
  const bottom = Math.max(...parts.map((x) => x.rect[1] + x.rect[3]));
  return right - left >= 1 && bottom - top >= 1 ? [left, top, right, bottom] : null;
}

// Polls the game's state until `ok(state)` holds; fails after `ms` saying what it waited for,
// and `why(state)` when given. (A loaded machine runs the game late, never wrong: the time is a
// bound, not a wait.)
async function poll(page, ok, what, ms, why = () => '') {
  const end = Date.now() + ms;
  let state;
  while (Date.now() < end) {
    state = await dump(page);
    if (ok(state)) return state;
    await sleep(50);
  }
  throw new Error(`waited ${ms} ms for ${what}; scene ${state?.scene}, frame ${state?.frame}${why(state)}`);
}

// Waits until what `pick(state)` gives (null: not there yet) is at rest: unchanged in dumps that
// span three game frames or more, or in a dump taken while the game holds still (its last frame
// found nothing moving). Entries, slides, presses and glides change what they move every frame,
// so a thing at rest is where a touch finds it. Gives that state.
export async function waitForRest(page, pick, what, ms = 15000) {
  let since = null;
  let last = null;
  const key = (state) => {
    const v = pick(state);
    return v === null || v === undefined ? null : JSON.stringify(v);
  };
  return poll(page, (s) => {
    const k = key(s);
    last = [last ? last[1] : null, k];
    if (k === null) {
      since = null;
      return false;
    }
    if (s.still) return true;
    if (!since || since.key !== k) since = {key: k, frame: s.frame};
    return s.frame - since.frame >= 3;
  }, `${what} to come to rest`, ms, () => `; the last two looks: ${last?.[0]} then ${last?.[1]}`);
}

// Waits until the active objects named are all drawn at rest, and on the canvas.
export async function waitForObjects(page, names, ms = 15000) {
  const ratio = PHONE.deviceScaleFactor;
  const onCanvas = (b) => b[0] + b[2] > 0 && b[1] + b[3] > 0 &&
      (b[0] + b[2]) / 2 < PHONE.width * ratio && (b[1] + b[3]) / 2 < PHONE.height * ratio;
  return waitForRest(page, (s) => {
    const boxes = names.map((n) => drawnBox(s, n));
    return boxes.every((b) => b && onCanvas(b)) ? boxes : null;
  }, names.join(', '), ms);
}

// Once the grid is built and every disc of it has grown in and come to rest (a disc still
// growing takes no tap, and the screen reader's mirror names only what a tap reaches).
export async function waitForGrid(page, ms = 15000) {
  return waitForRest(page, (s) => {
    const discs = s.objects.filter((o) => o.active && o.disc).map((o) => drawnBox(s, o.name));
    return discs.length > 0 && discs.every((b) => b) ? discs : null;
  }, 'the grid', ms);
}

// Where an active object appears, in CSS pixels of the page, for real touches and clicks: the
// middle of the box it is drawn in, in `state` or else in the state now.
export async function aim(page, name, state = null) {
  const s = state ?? await dump(page);
  const box = drawnBox(s, name);
  if (!box) throw new Error(`no active object named '${name}' drawn in ${s.scene}`);
  const ratio = PHONE.deviceScaleFactor;
  return {x: (box[0] + box[2]) / 2 / ratio, y: (box[1] + box[3]) / 2 / ratio};
}

// Where an active object appears once it is at rest there (see aim).
export async function aimAtRest(page, name) {
  return aim(page, name, await waitForObjects(page, [name]));
}

// A pause of the caller's: the tools' paced walks (the benchmark's, the shots') keep a pace of their
// own; the tests wait for states instead.
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until `ok(state)` holds for the game's state, or fails after `ms`.
export async function waitForState(page, ok, what, ms = 15000) {
  return poll(page, ok, what, ms);
}

// Waits until the game holds still: its last frame found nothing moving, and drew its picture
// whole (a frame that showed stand-ins for texts still being made draws again).
export async function waitForStill(page, what, ms = 15000) {
  return poll(page, (s) => s.still, `${what} to hold still`, ms);
}

// Waits until the game shows `name` (by its own record), or fails after `ms`.
export async function waitForScene(page, name, ms = 10000) {
  return poll(page, (s) => s.scene === name, `the scene ${name}`, ms);
}

// Waits until the page has shown `n` more frames of its own (the browser's display frames, which
// run whether or not the game draws): the span in which a thing that moves would be seen to.
export async function displayFrames(page, n) {
  await page.evaluate((count) => new Promise((resolve) => {
    let left = count;
    const step = () => (--left <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), n);
}

// A finger's tap on an object, through the browser's touch events.
export async function touchObject(page, name) {
  const p = await aimAtRest(page, name);
  await page.touchscreen.tap(p.x, p.y);
}
