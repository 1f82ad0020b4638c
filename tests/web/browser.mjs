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
  if (waitForGame) await page.waitForFunction('window.pivora && window.pivora.started === true', {timeout: 60000});
  return page;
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
  await page.waitForFunction('window.pivora && window.pivora.started === true', {timeout: 60000});
}

export async function dump(page) {
  return JSON.parse(await run(page, 'dump -'));
}

export async function frames(page, n) {
  const out = await run(page, `frames ${n}`);
  if (out) throw new Error(`frames ${n}: ${out}`);
}

// The scene the game shows, by its own record.
export async function scene(page) {
  return (await dump(page)).scene;
}

// Where an active object appears, in CSS pixels of the page, for real touches and clicks: the
// middle of the screen rectangle it is drawn in (of its drawn parts, for an object that draws
// nothing itself), from the state dump's rects in the canvas's device pixels.
export async function aim(page, name) {
  const state = await dump(page);
  const o = state.objects.find((x) => x.name === name && x.active);
  if (!o) throw new Error(`no active object named '${name}' in ${state.scene}`);
  const parts = o.rect ? [o] : state.objects.filter((x) => x.active && x.rect && x.path.startsWith(o.path + '/'));
  if (!parts.length) throw new Error(`'${name}' draws nothing to aim at`);
  const left = Math.min(...parts.map((x) => x.rect[0]));
  const top = Math.min(...parts.map((x) => x.rect[1]));
  const right = Math.max(...parts.map((x) => x.rect[0] + x.rect[2]));
  const bottom = Math.max(...parts.map((x) => x.rect[1] + x.rect[3]));
  const ratio = PHONE.deviceScaleFactor;
  return {x: (left + right) / 2 / ratio, y: (top + bottom) / 2 / ratio};
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until `ok(state)` holds for the game's state, or fails after `ms` (a loaded machine
// runs the game's animations late, never wrong).
export async function waitForState(page, ok, what, ms = 15000) {
  const end = Date.now() + ms;
  let state;
  while (Date.now() < end) {
    state = await dump(page);
    if (ok(state)) return state;
    await sleep(100);
  }
  throw new Error(`waited ${ms} ms for ${what}; scene ${state?.scene}`);
}

// Waits until the game shows `name` (by its own record), or fails after `ms`.
export async function waitForScene(page, name, ms = 10000) {
  const end = Date.now() + ms;
  let last = '';
  while (Date.now() < end) {
    last = await scene(page);
    if (last === name) return;
    await sleep(100);
  }
  throw new Error(`expected scene ${name}, still ${last}`);
}

// A finger's tap on an object, through the browser's touch events.
export async function touchObject(page, name) {
  const p = await aim(page, name);
  await page.touchscreen.tap(p.x, p.y);
}
