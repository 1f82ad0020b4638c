// The daily puzzle in the browser: the page's date=YYYY-MM-DD sets the day, a date that does
// not exist is one error line, and twenty dates give the desktop's puzzles disc for disc; the
// manifest's shortcut (open=daily) opens today's daily at launch, and back leads to the menu.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {after, before, test} from 'node:test';
import {SITE, dump, launch, openPage, run, runAndReload, startServer, waitForScene, waitForState} from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const EXE = process.env.PIVORA_EXE || join(here, '../../build/release/pivora');

let server;
let browser;

before(async () => {
  server = await startServer();
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Twenty dates of 2027-2036, 183 days apart: every weekday, so every band of the week.
const DATES = Array.from({length: 20}, (_, k) => {
  const d = new Date(Date.UTC(2027, 0, 1) + k * 183 * 86400000);
  return d.toISOString().slice(0, 10);
});

const daily = (state) => state.objects.find((o) => o.daily)?.daily;

// What the desktop's headless game makes of each date, through the same driver lines.
function desktopPuzzles() {
  const dir = mkdtempSync(join(tmpdir(), 'pivora-daily-'));
  try {
    const lines = ['store-int IsPrefaceShown 1', 'frames 3'];
    for (const date of DATES) {
      lines.push(`date ${date}`, 'tap-object Daily', 'seconds 1.5', 'dump -', 'key escape', 'seconds 1');
    }
    lines.push('quit');
    writeFileSync(join(dir, 'script.txt'), lines.join('\n') + '\n');
    const out = execFileSync(EXE, ['--headless', '--data-dir', join(dir, 'data'), '--script',
      join(dir, 'script.txt')], {encoding: 'utf8', maxBuffer: 1 << 28});
    return out.split('\n').filter((l) => l.startsWith('{')).map((l) => daily(JSON.parse(l)));
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
}

const shows = (name) => (s) => s.objects.some((o) => o.active && o.name === name);

async function openDaily(page, date) {
  await waitForState(page, (s) => s.scene === 'MainMenu' && shows('Daily')(s), 'the main menu');
  const out = await run(page, 'tap-object Daily');
  assert.equal(out, '', out);
  return daily(await waitForState(page, (s) => s.scene === 'Daily' && daily(s)?.date === date,
      `the daily of ${date}`));
}

test('twenty dates give the puzzles the desktop gives, the first from the page\'s date', async () => {
  const desktop = desktopPuzzles();
  assert.equal(desktop.length, DATES.length);
  const page = await openPage(browser, `${server.url}?date=${DATES[0]}`);
  try {
    await runAndReload(page, ['store-int IsPrefaceShown 1']);
    for (let i = 0; i < DATES.length; ++i) {
      if (i > 0) {
        assert.equal(await run(page, `date ${DATES[i]}`), '');
        assert.equal(await run(page, 'key escape'), '');
      }
      const browserDaily = await openDaily(page, DATES[i]);
      assert.equal(desktop[i].date, DATES[i]);
      assert.match(desktop[i].puzzle, new RegExp(`^${DATES[i]} entry \\d+ grid \\d+ \\d+ .* discs \\d`));
      assert.equal(browserDaily.puzzle, desktop[i].puzzle, `the puzzle of ${DATES[i]}`);
    }
  // The page's discs are the puzzle's: its colours and turns, as drawn.
  const state = await dump(page);
  const discs = state.objects.filter((o) => o.active && o.disc);
  const last = desktop[DATES.length - 1].puzzle.split(' discs ')[1].split(' ');
  assert.equal(discs.length, last.length);
  for (const d of discs) {
    const cell = d.name.split(' ')[1];
    const [, colours, turn] = last.find((x) => x.startsWith(cell + ':')).split(':');
    assert.equal(d.disc.pieColor.join(''), colours, d.name);
    assert.equal(String(d.disc.actualRotaion), turn, d.name);
  }
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

test('a page date that does not exist is one error line, and the game plays on today', async () => {
  const page = await openPage(browser, `${server.url}?date=2027-02-29`);
  try {
    const errors = page.errors.filter((e) => e.includes('date=2027-02-29'));
    assert.equal(errors.length, 1, page.errors.join('\n'));
    assert.equal(page.errors.length, 1, page.errors.join('\n'));
    assert.ok((await dump(page)).scene.length > 0);
  } finally {
    await page.close();
  }
});

test('the manifest\'s shortcut opens today\'s daily; back goes to the main menu; another open= is one error line', async () => {
  const manifest = JSON.parse(readFileSync(join(SITE, 'manifest.webmanifest'), 'utf8'));
  const shortcut = manifest.shortcuts.find((s) => s.url.includes('open=daily'));
  assert.ok(shortcut, JSON.stringify(manifest.shortcuts));
  const page = await openPage(browser, `${server.url}?date=${DATES[3]}`);
  try {
    // A first launch is the tutorial's, whatever the address; the shortcut serves the launches after.
    await runAndReload(page, ['store-int IsPrefaceShown 1']);
    await page.goto(new URL(shortcut.url + `&date=${DATES[3]}`, server.url).href, {waitUntil: 'load'});
    await page.waitForFunction('window.pivora && window.pivora.started === true', {timeout: 60000});
    await waitForState(page, (s) => s.scene === 'Daily' && daily(s)?.date === DATES[3], 'the daily at launch');
    assert.equal(await run(page, 'key escape'), '');
    await waitForScene(page, 'MainMenu');
    await page.goto(`${server.url}?open=settings`, {waitUntil: 'load'});
    await page.waitForFunction('window.pivora && window.pivora.started === true', {timeout: 60000});
    await waitForScene(page, 'MainMenu');
    const errors = page.errors.filter((e) => e.includes('open=settings'));
    assert.equal(errors.length, 1, page.errors.join('\n'));
    assert.equal(page.errors.length, 1, page.errors.join('\n'));
  } finally {
    await page.close();
  }
});
