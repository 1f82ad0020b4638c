// The browser build's budgets, measured in headless chromium on this machine (scripts/web-bench):
//   navigation to the first drawn frame of the main menu, median of 9   at most 400 ms
//   the whole site, each file compressed with gzip                      at most 2.5 MB
//   the module's memory after playing world 3 level 0                   at most 48 MB
//   the tab's CPU with the main menu idle                               at most 1 % of a core
// Prints one line per figure with its budget; with --strict exits 1 when one is missed. Then
// Lighthouse's scores on the served site (bench/lighthouse.mjs); --lighthouse runs that alone.
import {spawnSync} from 'node:child_process';
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {join, relative} from 'node:path';
import {gzipSync} from 'node:zlib';
import {printLighthouse, runLighthouse} from './lighthouse.mjs';
import {SITE, dump, launch, openPage, run, sleep, startServer, waitForScene} from '../tests/web/browser.mjs';

const strict = process.argv.includes('--strict');
// --record: the table goes into docs/figures.md with the machine and the date (scripts/figures).
const record = process.argv.includes('--record');
if (process.argv.includes('--lighthouse')) {
  const server = await startServer();
  try {
    printLighthouse(await runLighthouse(server.url));
  } finally {
    server.close();
  }
  process.exit(0);
}
const results = [];
const rows = [['figure', 'measured', 'budget', 'met']];
function report(name, value, unit, budget) {
  const ok = value <= budget;
  results.push(ok);
  rows.push([name, `${value.toFixed(unit === 'MB' ? 2 : 1)} ${unit}`, `at most ${budget} ${unit}`, ok ? 'yes' : 'NO']);
  console.log(`${name.padEnd(58)} ${value.toFixed(unit === 'MB' ? 2 : 1).padStart(8)} ${unit.padEnd(3)} budget <= ${budget} ${unit}  ${ok ? 'ok' : 'MISSED'}`);
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// ---- The site's size.
let gz = 0;
let raw = 0;
const walk = (dir) => {
  for (const name of readdirSync(dir)) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) {
      walk(path);
      continue;
    }
    const data = readFileSync(path);
    raw += data.length;
    gz += gzipSync(data, {level: 9}).length;
    if (data.length > 100000) console.log(`  ${relative(SITE, path).padEnd(20)} ${(data.length / 1e6).toFixed(2)} MB, ${(gzipSync(data, {level: 9}).length / 1e6).toFixed(2)} MB with gzip`);
  }
};
walk(SITE);
report('whole site with gzip (' + (raw / 1e6).toFixed(2) + ' MB as it is)', gz / 1e6, 'MB', 2.5);

const server = await startServer();
const browser = await launch();
try {
  // A returning player: the preface seen, the site cached by its worker.
  {
    const page = await openPage(browser, server.url);
    await run(page, 'store-int IsPrefaceShown 1');
    await run(page, 'store-int google_play_review 1');
    await page.evaluate(() => window.pivora.stored());
    await page.waitForFunction('navigator.serviceWorker.controller', {timeout: 30000});
    await page.close();
  }
  const firstFrame = [];
  for (let i = 0; i < 9; ++i) {
    const page = await openPage(browser, server.url);
    const t = await page.waitForFunction(() => {
      const m = performance.getEntriesByName('pivora-first-frame')[0];
      return m && m.startTime;
    }, {timeout: 30000});
    firstFrame.push(await t.jsonValue());
    const s = (await dump(page)).scene;
    if (s !== 'MainMenu') throw new Error(`the first frame was of ${s}, not the main menu`);
    await page.close();
  }
  console.log(`  first frames: ${firstFrame.map((x) => x.toFixed(0)).join(' ')} ms`);
  report('navigation to the first frame of the main menu (median of 9)', median(firstFrame), 'ms', 400);

  // ---- Memory: world 3 level 0 played by the solver.
  {
    const page = await openPage(browser, server.url);
    await waitForScene(page, 'MainMenu');
    for (const line of ['seconds 0.5', 'tap-object OpenWorldSelect', 'seconds 1', 'tap-object World 4',
      'seconds 1', 'tap-object Level 0', 'seconds 1.5', 'expect-scene Gameplay', 'key space']) {
      const out = await run(page, line);
      if (out) throw new Error(`${line}: ${out}`);
    }
    for (let i = 0; i < 40 && (await dump(page)).scene === 'Gameplay'; ++i) await run(page, 'seconds 2');
    await sleep(1000);
    const bytes = await page.evaluate(() => Module.HEAPU8.buffer.byteLength);
    report('module memory after world 3 level 0', bytes / (1024 * 1024), 'MB', 48);
    await page.close();
  }

  // ---- Idle: the main menu left alone; the renderer's CPU time over 20 s.
  {
    const page = await openPage(browser, server.url);
    await waitForScene(page, 'MainMenu');
    await sleep(5000);
    const cdp = await browser.target().createCDPSession();
    const cpu = async () => {
      const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
      const by = {renderer: 0, all: 0};
      for (const p of processInfo) {
        by.all += p.cpuTime;
        if (p.type === 'renderer') by.renderer += p.cpuTime;
      }
      return by;
    };
    const a = await cpu();
    const ma = await page.metrics();
    const t0 = Date.now();
    await sleep(20000);
    const b = await cpu();
    const mb = await page.metrics();
    const seconds = (Date.now() - t0) / 1000;
    console.log(`  every process of the browser: ${(100 * (b.all - a.all) / seconds).toFixed(2)} % of a core; ` +
        `the page's own tasks: ${(100 * (mb.TaskDuration - ma.TaskDuration) / seconds).toFixed(3)} %`);
    report('the tab\'s CPU, main menu idle, over 20 s', 100 * (b.renderer - a.renderer) / seconds, '%', 1);
    await page.close();
  }
  const lighthouse = await runLighthouse(server.url);
  printLighthouse(lighthouse);
  for (const [name, score] of Object.entries(lighthouse.scores)) {
    // Accessibility has a budget of its own: every audit met.
    const budget = name === 'accessibility' ? 100 : null;
    const met = budget === null ? '' : score === budget ? 'yes' : 'NO';
    if (budget !== null) results.push(score === budget);
    rows.push([`Lighthouse ${name} (its mobile settings)`, score === null ? 'not scored' : String(score),
      budget === null ? '' : String(budget), met]);
  }
} finally {
  await browser.close();
  server.close();
}
if (record) {
  spawnSync('python3', ['scripts/figures', 'web-bench', 'The browser version (`scripts/web-bench`, headless chromium)'],
      {input: rows.map((r) => r.join('\t')).join('\n') + '\n', stdio: ['pipe', 'inherit', 'inherit']});
}
if (strict && results.includes(false)) process.exit(1);
