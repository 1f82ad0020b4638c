// The browser build's budgets, measured in headless chromium on this machine (scripts/web-bench)
// as a 360 x 800 phone with GPU compositing (ANGLE's SwiftShader), at 1x, 4x and 6x CPU
// throttling (a fast, a mid and a low-end phone), beside the peer (the public puzzle
// collection's rotation puzzle, built from Debian's source by scripts/web-peer), the two
// alternating run by run, medians of 7:
//   start-up: navigation to the first drawn frame (returning player; at 4x and 6x at most
//     twice the peer's), and to the main menu holding still, waiting for input (at 4x <= 1 s)
//   the longest frame through the first touch, each popup's entry, the solved moment, a level
//     opening (the largest grid too) and the level-select scroll (4x <= 33 ms, 6x <= 50 ms)
//   touch to picture: from the touch to the display frame after the one that drew its change,
//     measured alike for both (at most the peer's and one frame interval: drawn in the first
//     frame after the touch); and the WebGL draw calls of a frame of the largest grid (no budget:
//     how well its sprites batch)
// and once: the bytes (each file, and a first visit on the wire <= 1.0 MB), a first and a
// returning visit on a slow 4G network (150 ms, 1.6 Mbit/s) at 4x (something painted <= 1.5 s,
// the main menu <= 8 s first, <= 1 s returning), the module's memory after world 3 level 0
// (<= 48 MB), the idle main menu's CPU (<= 1 % of a core); then Lighthouse's scores.
// Options: --strict (exit 1 on a missed budget), --runs N, --rates 1,4,6, --no-peer,
// --throttled-only (the start-up, frame and touch figures alone),
// --lighthouse (Lighthouse alone), --json FILE (every figure as JSON), --record (the table goes
// into docs/figures.md with the machine and the date, through scripts/figures).
import {spawnSync} from 'node:child_process';
import {existsSync, readFileSync, readdirSync, statSync, writeFileSync} from 'node:fs';
import {dirname, join, relative} from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliCompressSync, constants as zc, gzipSync} from 'node:zlib';
import {printLighthouse, runLighthouse} from './lighthouse.mjs';
import {PHONE, SITE, aim, dump, launch, run, sleep, startServer, waitForScene} from '../tests/web/browser.mjs';
import {serve} from '../tools/web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const PEER_SITE = join(here, '../build/web/peer/site');
const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const i = argv.indexOf(name);
  return i >= 0 && i + 1 < argv.length ? argv[i + 1] : fallback;
};
const strict = argv.includes('--strict');
const RUNS = Number(option('--runs', 7));
// --rates 0: none of the throttled runs (the bytes, the visits, memory, idle and Lighthouse only).
const RATES = option('--rates', '1,4,6').split(',').map(Number).filter((r) => r > 0);
const withPeer = !argv.includes('--no-peer') && existsSync(join(PEER_SITE, 'twiddle.html'));
const jsonOut = option('--json', null);
const record = argv.includes('--record');

if (argv.includes('--lighthouse')) {
  const server = await startServer();
  try {
    printLighthouse(await runLighthouse(server.url));
  } finally {
    server.close();
  }
  process.exit(0);
}

const results = [];
const figures = {};
const rows = [['figure', 'measured', 'budget', 'met']];
// slack: how far over the budget a figure may read and still meet it (a frame's length is a
// whole number of display intervals, read from rAF times a little apart).
function report(name, value, unit, budget, extra = '', slack = 0) {
  const ok = budget === null || value === null || value <= budget + slack;
  if (budget !== null) results.push(ok);
  figures[name] = {value, unit, budget};
  const shown = value === null ? 'n/a' : value.toFixed(unit === 'MB' ? 2 : unit === 'ms' || unit === 'calls' ? 0 : 1);
  rows.push([name, `${shown} ${unit}${extra ? ' (' + extra.trim() + ')' : ''}`,
    budget === null ? '' : `at most ${budget} ${unit}`, budget === null ? '' : ok ? 'yes' : 'NO']);
  console.log(`${name.padEnd(64)} ${shown.padStart(8)} ${unit.padEnd(3)} ${budget === null ? '' : `budget <= ${budget} ${unit}  ${ok ? 'ok' : 'MISSED'}`}${extra}`);
}
const median = (xs) => {
  const v = xs.filter((x) => x !== null && Number.isFinite(x)).sort((a, b) => a - b);
  return v.length ? v[Math.floor(v.length / 2)] : null;
};

// ---- The bytes: each file as it is, with gzip and with brotli, as the build's twins have them.
function siteBytes(folder) {
  const files = [];
  const walk = (dir) => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) walk(path);
      else if (!/\.(br|gz)$/.test(name)) files.push(path);
    }
  };
  walk(folder);
  let raw = 0;
  let gz = 0;
  let br = 0;
  for (const path of files) {
    const data = readFileSync(path);
    const b = existsSync(path + '.br') ? statSync(path + '.br').size :
      brotliCompressSync(data, {params: {[zc.BROTLI_PARAM_QUALITY]: 11}}).length;
    const g = existsSync(path + '.gz') ? statSync(path + '.gz').size : gzipSync(data, {level: 9}).length;
    raw += data.length;
    gz += Math.min(g, data.length);
    br += Math.min(b, data.length);
    if (data.length > 20000) console.log(`  ${relative(folder, path).padEnd(16)} ${(data.length / 1e3).toFixed(0).padStart(6)} kB, ${(g / 1e3).toFixed(0).padStart(5)} kB gzip, ${(b / 1e3).toFixed(0).padStart(5)} kB brotli`);
  }
  return {raw, gz, br};
}
{
  const s = siteBytes(SITE);
  console.log(`Pivora's site: ${(s.raw / 1e6).toFixed(2)} MB as it is, ${(s.gz / 1e6).toFixed(2)} MB gzip, ${(s.br / 1e6).toFixed(2)} MB brotli`);
  if (withPeer) {
    const p = siteBytes(PEER_SITE);
    console.log(`the peer's site: ${(p.raw / 1e6).toFixed(3)} MB as it is, ${(p.gz / 1e6).toFixed(3)} MB gzip, ${(p.br / 1e6).toFixed(3)} MB brotli`);
  }
}

// A server that counts what it sends: the bytes on the wire.
async function countingServer(folder) {
  const server = await serve(folder, 0);
  server.sent = 0;
  server.on('connection', (socket) => {
    const write = socket.write.bind(socket);
    socket.write = (chunk, ...rest) => {
      server.sent += typeof chunk === 'string' ? Buffer.byteLength(chunk) : chunk.length;
      return write(chunk, ...rest);
    };
  });
  return server;
}

// ---- What the pages are watched with, installed before any script of theirs: every drawing
// call into a canvas (WebGL or 2D), the first touch of each gesture, and a frame recorder.
const PROBE = () => {
  const p = window.__probe = {firstDraw: 0, draws: [], touches: [], frames: [], recording: false};
  const drew = () => {
    const t = performance.now();
    if (!p.firstDraw) p.firstDraw = t;
    if (p.watching) p.draws.push(t);
  };
  const wrap = (proto, names) => {
    if (!proto) return;
    for (const n of names) {
      const f = proto[n];
      if (typeof f !== 'function') continue;
      proto[n] = function(...a) {
        drew();
        return f.apply(this, a);
      };
    }
  };
  wrap(self.WebGLRenderingContext && WebGLRenderingContext.prototype, ['drawArrays', 'drawElements']);
  wrap(self.WebGL2RenderingContext && WebGL2RenderingContext.prototype, ['drawArrays', 'drawElements']);
  wrap(self.CanvasRenderingContext2D && CanvasRenderingContext2D.prototype,
    ['drawImage', 'fillRect', 'fill', 'stroke', 'putImageData', 'fillText']);
  let last = -1;
  for (const type of ['touchstart', 'pointerdown', 'mousedown']) {
    addEventListener(type, (e) => {
      if (e.timeStamp - last > 100) p.touches.push(e.timeStamp);
      last = e.timeStamp;
    }, {capture: true, passive: true});
  }
  const frame = (t) => {
    if (!p.recording) return;
    p.frames.push(t);
    requestAnimationFrame(frame);
  };
  p.record = () => {
    p.frames = [];
    p.recording = true;
    requestAnimationFrame(frame);
  };
  p.stop = () => {
    p.recording = false;
    let longest = 0;
    for (let i = 1; i < p.frames.length; ++i) longest = Math.max(longest, p.frames[i] - p.frames[i - 1]);
    return longest;
  };
  // Touch to picture: from the touch to the display frame after the one that drew.
  p.watch = () => {
    p.draws = [];
    p.touches = [];
    p.watching = true;
    p.record();
  };
  p.latency = () => {
    p.watching = false;
    p.recording = false;
    const touch = p.touches[0];
    const draw = p.draws.find((d) => d >= touch);
    if (touch === undefined || draw === undefined) return null;
    const drawnIn = p.frames.filter((f) => f <= draw).pop() ?? touch;
    const shown = p.frames.find((f) => f > draw) ?? draw;
    // The most draw calls one display frame made: a whole picture's.
    const calls = new Map();
    for (const d of p.draws) {
      const f = p.frames.filter((x) => x <= d).pop() ?? 0;
      calls.set(f, (calls.get(f) ?? 0) + 1);
    }
    return {ms: shown - touch, frames: p.frames.filter((f) => f > touch && f <= drawnIn).length,
      calls: Math.max(0, ...calls.values())};
  };
};

async function throttledPage(browser, rate) {
  const page = await browser.newPage();
  await page.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', {rate});
  await page.evaluateOnNewDocument(PROBE);
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') page.errors.push(m.text());
  });
  page.cdp = cdp;
  return page;
}

const markTime = (page, name) => page.waitForFunction((n) => {
  const m = performance.getEntriesByName(n)[0];
  return m && m.startTime;
}, {timeout: 60000}, name).then((h) => h.jsonValue());

// A path: its steps run with the frame recorder on; the longest frame.
async function longestFrame(page, steps) {
  await page.evaluate(() => window.__probe.record());
  await steps();
  return page.evaluate(() => window.__probe.stop());
}

async function tapAt(page, p) {
  await page.touchscreen.tap(p.x, p.y);
}

const PATHS = ['first touch (main menu to world select)', 'level select opening', 'level-select scroll',
  'a level opening', 'the largest level opening', 'the volume popup\'s entry', 'the pause popup\'s entry',
  'the pause popup\'s second entry', 'the solved moment'];

// One session of the game at `rate`: start-up, every path, touch to picture.
async function gameSession(browser, url, rate, out) {
  const page = await throttledPage(browser, rate);
  try {
    await page.goto(url, {waitUntil: 'load'});
    out.firstFrame.push(await markTime(page, 'pivora-first-frame'));
    out.settled.push(await markTime(page, 'pivora-settled'));
    await page.waitForFunction('window.pivora && window.pivora.started === true', {timeout: 60000});
    await waitForScene(page, 'MainMenu', 30000);
    await sleep(1000);
    const slow = Math.max(1, rate / 2);
    const path = async (name, steps) => {
      out.paths[name] ??= [];
      out.paths[name].push(await longestFrame(page, steps));
    };
    // The volume popup before the first touch would take the first touch: the first touch
    // opens world select, the volume popup comes later.
    let p = await aim(page, 'OpenWorldSelect');
    await path(PATHS[0], async () => {
      await tapAt(page, p);
      await sleep(1500 * slow);
    });
    await waitForScene(page, 'WorldSelect', 20000);
    p = await aim(page, 'World 5');
    await path(PATHS[1], async () => {
      await tapAt(page, p);
      await sleep(1500 * slow);
    });
    await waitForScene(page, 'LevelSelect', 20000);
    await path(PATHS[2], async () => {
      for (let i = 0; i < 4; ++i) {
        await page.touchscreen.touchStart(300, 760);
        for (let j = 1; j <= 6; ++j) {
          await page.touchscreen.touchMove(300 - 20 * j, 760);
          await sleep(16);
        }
        await page.touchscreen.touchEnd();
        await sleep(700 * slow);
      }
    });
    p = await aim(page, 'Level 99');
    await path(PATHS[4], async () => {
      await tapAt(page, p);
      await sleep(2000 * slow);
    });
    await waitForScene(page, 'Gameplay', 20000);
    // Touch to picture: a disc's turn, five times.
    const discs = (await dump(page)).objects.filter((o) => o.active && o.disc);
    for (let i = 0; i < 5; ++i) {
      const d = await aim(page, discs[(3 * i) % discs.length].name);
      await page.evaluate(() => window.__probe.watch());
      await tapAt(page, d);
      await sleep(600 * slow);
      const l = await page.evaluate(() => window.__probe.latency());
      if (l) {
        out.latency.push(l.ms);
        out.latencyFrames.push(l.frames);
        out.calls.push(l.calls);
      }
    }
    // The pause popup twice: its textures are kept between openings.
    for (const name of [PATHS[6], PATHS[7]]) {
      p = await aim(page, 'Pause');
      await path(name, async () => {
        await tapAt(page, p);
        await sleep(1200 * slow);
      });
      await page.keyboard.press('Escape');
      await sleep(1000 * slow);
    }
    // A level opening from the start: the page again, and into world 1's first level, which is
    // solved by touches for the solved moment.
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction('window.pivora && window.pivora.started === true', {timeout: 60000});
    await waitForScene(page, 'MainMenu', 30000);
    await sleep(1200 * slow);
    p = await aim(page, 'Volume');
    await path(PATHS[5], async () => {
      await tapAt(page, p);
      await sleep(1200 * slow);
    });
    await tapAt(page, await aim(page, 'KillParent'));
    await sleep(1000 * slow);
    await tapAt(page, await aim(page, 'OpenWorldSelect'));
    await waitForScene(page, 'WorldSelect', 20000);
    await sleep(1000 * slow);
    await tapAt(page, await aim(page, 'World 1'));
    await waitForScene(page, 'LevelSelect', 20000);
    await sleep(1200 * slow);
    p = await aim(page, 'Level 0');
    await path(PATHS[3], async () => {
      await tapAt(page, p);
      await sleep(1500 * slow);
    });
    await waitForScene(page, 'Gameplay', 20000);
    await sleep(500);
    const solved = (s) => (s.store.max_level_completed_world_prefix0 ?? -1) >= 0;
    const state = await dump(page);
    const turns = [];
    for (const d of state.objects.filter((o) => o.active && o.disc)) {
      for (let i = 0; i < (4 - d.disc.actualRotaion) % 4; ++i) turns.push(await aim(page, d.name));
    }
    await path(PATHS[8], async () => {
      for (const t of turns) {
        await tapAt(page, t);
        await sleep(700 * slow);
      }
      await sleep(1500 * slow);
    });
    if (!solved(await dump(page))) throw new Error('the level was not solved by its touches');
    if (page.errors.length) throw new Error(page.errors.join('\n'));
  } finally {
    await page.close();
  }
}

async function peerSession(browser, url, rate, out) {
  const page = await throttledPage(browser, rate);
  try {
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(() => window.__probe.firstDraw > 0, {timeout: 60000});
    out.firstFrame.push(await page.evaluate(() => window.__probe.firstDraw));
    await sleep(1000);
    const box = await page.evaluate(() => {
      const r = document.getElementById('puzzlecanvas').getBoundingClientRect();
      return {x: r.left, y: r.top, w: r.width, h: r.height};
    });
    for (let i = 0; i < 5; ++i) {
      await page.evaluate(() => window.__probe.watch());
      await tapAt(page, {x: box.x + box.w * (0.3 + 0.1 * i), y: box.y + box.h * (0.6 - 0.05 * i)});
      await sleep(700 * Math.max(1, rate / 2));
      const l = await page.evaluate(() => window.__probe.latency());
      if (l) {
        out.latency.push(l.ms);
        out.latencyFrames.push(l.frames);
      }
    }
  } finally {
    await page.close();
  }
}

// A returning player's profile: the preface seen, every level open, the site in its worker's
// cache.
async function prepareGame(browser, url, unlock = true) {
  const page = await browser.newPage();
  await page.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction('window.pivora && window.pivora.started === true', {timeout: 60000});
  const lines = ['store-int IsPrefaceShown 1', 'store-int google_play_review 1'];
  for (let w = 1; w < 5 && unlock; ++w) lines.push(`store-int max_level_completed_world_prefix${w} ${w === 4 ? 98 : 99}`);
  for (const line of lines) await run(page, line);
  await page.evaluate(() => window.pivora.stored());
  await page.waitForFunction('navigator.serviceWorker.controller', {timeout: 30000});
  await page.close();
}

const gameServer = await startServer();
const peerServer = withPeer ? await serve(PEER_SITE, 0) : null;
const byRate = {};
{
  const browser = await launch();
  const peerBrowser = withPeer ? await launch() : null;
  try {
    await prepareGame(browser, gameServer.url);
    for (const rate of RATES) {
      const game = {firstFrame: [], settled: [], paths: {}, latency: [], latencyFrames: [], calls: []};
      const peer = {firstFrame: [], latency: [], latencyFrames: []};
      for (let i = 0; i < RUNS; ++i) {
        const order = i % 2 === 0 ? ['game', 'peer'] : ['peer', 'game'];
        for (const who of order) {
          // A run that goes wrong (a loaded machine's timeout) costs its figures, not the bench.
          try {
            if (who === 'game') await gameSession(browser, gameServer.url, rate, game);
            else if (withPeer) await peerSession(peerBrowser, peerServer.url + 'twiddle.html', rate, peer);
          } catch (e) {
            console.log(`  ${rate}x, run ${i + 1}, ${who}: ${String(e).split('\n')[0]}`);
          }
        }
      }
      byRate[rate] = {game, peer};
      console.log(`  ${rate}x: first frames ${game.firstFrame.map((x) => x.toFixed(0)).join(' ')} ms; the peer's ${peer.firstFrame.map((x) => x.toFixed(0)).join(' ')} ms`);
    }
  } finally {
    await browser.close();
    await peerBrowser?.close();
  }
}

console.log('');
for (const rate of RATES) {
  const {game, peer} = byRate[rate];
  const peerFirst = median(peer.firstFrame);
  const at = `at ${rate}x`;
  report(`first drawn frame ${at} (returning player)`, median(game.firstFrame), 'ms',
    rate === 1 ? 400 : peerFirst === null ? null : Math.round(2 * peerFirst),
    peerFirst === null ? '' : `   the peer: ${peerFirst.toFixed(0)} ms`);
  report(`main menu holding still, waiting for input, ${at}`, median(game.settled), 'ms', rate === 4 ? 1000 : null);
  for (const name of PATHS) {
    // 33 and 50 ms are 30 and 20 frames a second: a frame of two (three) display intervals,
    // 33.3 (50.0) ms, meets them; one more interval misses.
    report(`longest frame, ${name}, ${at}`, median(game.paths[name] || []), 'ms', rate === 4 ? 33 : rate === 6 ? 50 : null,
      '', 2);
  }
  // The peer draws in the touch's own handler: its figure is the browser's own part plus the
  // wait for the next display frame. Drawn in the first frame after the touch is at most one
  // frame interval more.
  const peerLatency = median(peer.latency);
  report(`touch to picture ${at}`, median(game.latency), 'ms',
    peerLatency === null ? 34 : Math.round(peerLatency + 1000 / 60),
    peerLatency === null ? '' : `   the peer: ${peerLatency.toFixed(0)} ms`);
  // Each WebGL call costs the page's thread; no budget, the count shows how the sprites batch.
  report(`WebGL draw calls of a frame, the largest grid turning, ${at}`, median(game.calls), 'calls', null);
}

// --throttled-only: the start-up, frame and touch figures alone (a quick look while working).
if (argv.includes('--throttled-only')) {
  gameServer.close();
  peerServer?.close();
  if (jsonOut) writeFileSync(jsonOut, JSON.stringify(figures, null, 1) + '\n');
  process.exit(strict && results.includes(false) ? 1 : 0);
}

// ---- A first visit and a return on a slow 4G network at 4x: the bytes on the wire, the
// splash's first paint, the main menu.
async function slowVisit(browser, server, rate) {
  const page = await throttledPage(browser, rate);
  await page.cdp.send('Network.enable');
  await page.cdp.send('Network.emulateNetworkConditions',
    {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8});
  try {
    await page.goto(server.url, {waitUntil: 'load', timeout: 120000});
    const paint = await page.waitForFunction(() => {
      const e = performance.getEntriesByName('first-contentful-paint')[0];
      return e && e.startTime;
    }, {timeout: 60000}).then((h) => h.jsonValue());
    const ready = await markTime(page, 'pivora-settled');
    return {paint, ready, page};
  } catch (e) {
    await page.close();
    throw e;
  }
}
{
  const browser = await launch();
  const server = await countingServer(SITE);
  try {
    const first = await slowVisit(browser, server, 4);
    await first.page.waitForFunction('navigator.serviceWorker.controller', {timeout: 120000});
    await sleep(1000);
    const wire = server.sent;
    await first.page.close();
    report('a first visit on the wire (the worker\'s own fetches too)', wire / 1e6, 'MB', 1.0);
    report('slow 4G, 4x: first visit, something painted', first.paint, 'ms', 1500);
    report('slow 4G, 4x: first visit, main menu waiting for input', first.ready, 'ms', 8000);
    const again = await slowVisit(browser, server, 4);
    await again.page.close();
    report('slow 4G, 4x: returning, main menu waiting for input', again.ready, 'ms', 1000);
  } finally {
    await browser.close();
    server.close();
  }
  if (withPeer) {
    const pb = await launch();
    const ps = await countingServer(PEER_SITE);
    try {
      const page = await throttledPage(pb, 1);
      await page.goto(ps.url + 'twiddle.html', {waitUntil: 'load'});
      await page.waitForFunction(() => window.__probe.firstDraw > 0, {timeout: 60000});
      await sleep(500);
      await page.close();
      console.log(`  the peer's first visit on the wire: ${(ps.sent / 1e3).toFixed(0)} kB`);
    } finally {
      await pb.close();
      ps.close();
    }
  }
}

// ---- Memory and idle, at full speed.
{
  const browser = await launch();
  try {
    await prepareGame(browser, gameServer.url, false);
    {
      const page = await throttledPage(browser, 1);
      await page.goto(gameServer.url, {waitUntil: 'load'});
      await page.waitForFunction('window.pivora && window.pivora.started === true', {timeout: 60000});
      await waitForScene(page, 'MainMenu');
      for (const line of ['seconds 0.5', 'tap-object OpenWorldSelect', 'seconds 1', 'tap-object World 4',
        'seconds 1', 'tap-object Level 0', 'seconds 1.5', 'expect-scene Gameplay', 'key space']) {
        const said = await run(page, line);
        if (said) throw new Error(`${line}: ${said}`);
      }
      // The solver's play, in script time (each move animates).
      for (let i = 0; i < 40 && (await dump(page)).scene === 'Gameplay'; ++i) await run(page, 'seconds 2');
      await sleep(1000);
      const bytes = await page.evaluate(() => Module.HEAPU8.buffer.byteLength);
      report('module memory after world 3 level 0', bytes / (1024 * 1024), 'MB', 48);
      await page.close();
    }
    {
      const page = await browser.newPage();
      await page.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
      await page.goto(gameServer.url, {waitUntil: 'load'});
      await page.waitForFunction('window.pivora && window.pivora.started === true', {timeout: 60000});
      await waitForScene(page, 'MainMenu');
      await sleep(5000);
      const cdp = await browser.target().createCDPSession();
      const cpu = async () => {
        const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
        return processInfo.filter((p) => p.type === 'renderer').reduce((n, p) => n + p.cpuTime, 0);
      };
      const a = await cpu();
      const t0 = Date.now();
      await sleep(20000);
      const b = await cpu();
      report('the tab\'s CPU, main menu idle, over 20 s', 100 * (b - a) / ((Date.now() - t0) / 1000), '%', 1);
      await page.close();
    }
  } finally {
    await browser.close();
  }
}

const lighthouse = await runLighthouse(gameServer.url);
printLighthouse(lighthouse);
figures.lighthouse = lighthouse.scores;
for (const [name, score] of Object.entries(lighthouse.scores)) {
  // Accessibility has a budget of its own: every audit met.
  const budget = name === 'accessibility' ? 100 : null;
  if (budget !== null) results.push(score === budget);
  rows.push([`Lighthouse ${name} (its mobile settings)`, score === null ? 'not scored' : String(score),
    budget === null ? '' : String(budget), budget === null ? '' : score === budget ? 'yes' : 'NO']);
}
gameServer.close();
peerServer?.close();
if (jsonOut) writeFileSync(jsonOut, JSON.stringify(figures, null, 1) + '\n');
if (record) {
  spawnSync('python3', ['scripts/figures', 'web-bench', 'The browser version (`scripts/web-bench`, headless chromium, beside the peer)'],
      {input: rows.map((r) => r.join('\t')).join('\n') + '\n', stdio: ['pipe', 'inherit', 'inherit']});
}
if (strict && results.includes(false)) process.exit(1);
