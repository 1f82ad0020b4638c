// The screen reader's mirror in the browser: chromium's accessibility tree has the named buttons
// of every screen, in English and Arabic, with the page's language and direction; a level of the
// first world is solved by pressing buttons found by their accessible names alone, the live
// region saying the level's end and its stars; Tab moves the game's focus and the document's
// together; with reduced motion emulated nothing moves on an idle screen.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {displayFrames, dump, launch, openPage, runAndReload, startServer, waitForGrid, waitForObjects, waitForScene, waitForPage,
  waitForState, waitForStill} from './browser.mjs';

let server;
let browser;
let page;

before(async () => {
  server = await startServer();
  browser = await launch();
  page = await openPage(browser, server.url);
  await runAndReload(page, ['store-int IsPrefaceShown 1', 'store-int tutorial_completed 1',
    'store-int google_play_review 1']);
});

after(async () => {
  await browser?.close();
  server?.close();
});

function flatten(node, out = []) {
  if (!node) return out;
  out.push(node);
  for (const c of node.children || []) flatten(c, out);
  return out;
}

// The buttons in chromium's accessibility tree, by name.
async function buttons() {
  const tree = await page.accessibility.snapshot({interestingOnly: true});
  return flatten(tree).filter((n) => n.role === 'button');
}

async function waitForButtons(ok, what, ms = 20000) {
  const end = Date.now() + ms;
  let last = [];
  while (Date.now() < end) {
    last = await buttons();
    if (ok(last.map((b) => b.name))) return last;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`waited for ${what}; the tree's buttons: ${last.map((b) => b.name).join(' | ')}`);
}

// Presses the button of that accessible name, as assistive technology does (a click on it).
async function press(name) {
  const handle = await page.$(`aria/${name}[role="button"]`);
  assert.ok(handle, `no button named "${name}"`);
  await handle.evaluate((b) => b.click());
  await handle.dispose();
}

const MENU = {
  en: ['Play', 'Customize', 'Tutorial', 'Information', 'More games', 'Share', 'Rate', 'Feedback',
    'Language', 'Night mode', 'Sound', 'Exit'],
  ar: ['العب', 'تخصيص', 'الشرح', 'معلومات', 'ألعاب أخرى', 'مشاركة', 'التقييم', 'رأيك', 'اللغة',
    'الوضع الليلي', 'الصوت', 'خروج'],
};

test('the accessibility tree names the menu\'s buttons in English and Arabic, the page\'s language following', async () => {
  for (const [lang, language] of [['en', 0], ['ar', 3], ['en', 0]]) {
    await runAndReload(page, [`store-int selectedLang ${language}`]);
    await waitForScene(page, 'MainMenu');
    const names = (await waitForButtons((n) => MENU[lang].every((m) => n.includes(m)), `the ${lang} menu`))
        .map((b) => b.name);
    assert.ok(names.every((n) => n.length > 0), 'every button has a name');
    const root = await page.evaluate(() => ({lang: document.documentElement.lang, dir: document.documentElement.dir}));
    assert.deepEqual(root, {lang, dir: lang === 'ar' ? 'rtl' : 'ltr'});
    // The first in reading order is the top row's first corner: from the right in Arabic.
    assert.equal(names[0], lang === 'ar' ? 'الصوت' : 'Exit');
  }
  // The canvas is the picture; the mirror is what is read.
  const canvasHidden = await page.evaluate(() => document.getElementById('canvas').getAttribute('aria-hidden'));
  assert.equal(canvasHidden, 'true');
});

test('the page may be zoomed while the canvas keeps its pinches and double taps', async () => {
  const view = await page.evaluate(() => ({
    meta: document.querySelector('meta[name=viewport]').content,
    canvas: getComputedStyle(document.getElementById('canvas')).touchAction,
  }));
  assert.doesNotMatch(view.meta, /user-scalable\s*=\s*no|maximum-scale/);
  assert.equal(view.canvas, 'none');
});

// A disc as the mirror names it: its row and column and the colour of each side, from the top
// clockwise.
function hear(name) {
  const m = /^Row (\d+), column (\d+)\. from the top, clockwise: ([^.]*)\./.exec(name);
  assert.ok(m, `a disc's name: ${name}`);
  return {name, row: +m[1], column: +m[2], side: m[3].split(', ')};
}

// The taps each disc needs for every facing pair to match (a tap turns a quarter
// counter-clockwise: the side that faced right faces up).
function solve(discs) {
  const at = new Map(discs.map((d, i) => [`${d.row},${d.column}`, i]));
  const taps = discs.map(() => 0);
  const side = (i, t, s) => discs[i].side[(s + t) % 4];
  const place = (i) => {
    if (i === discs.length) return true;
    for (let t = 0; t < 4; ++t) {
      taps[i] = t;
      const up = at.get(`${discs[i].row - 1},${discs[i].column}`);
      const left = at.get(`${discs[i].row},${discs[i].column - 1}`);
      const fits = (up === undefined || up > i || side(up, taps[up], 2) === side(i, t, 0)) &&
          (left === undefined || left > i || side(left, taps[left], 1) === side(i, t, 3));
      if (fits && place(i + 1)) return true;
    }
    return false;
  };
  return place(0) ? taps : null;
}

test('a level of the first world solved by buttons found by their names alone', async () => {
  await waitForScene(page, 'MainMenu');
  await waitForButtons((n) => n.includes('Play'), 'the menu');
  await press('Play');
  await waitForScene(page, 'WorldSelect');
  const worlds = await waitForButtons((n) => n.some((x) => x.startsWith('First Time With Discs')), 'world select');
  await press(worlds.find((b) => b.name.startsWith('First Time With Discs')).name);
  await waitForScene(page, 'LevelSelect');
  await waitForButtons((n) => n.includes('Level 1') && n.includes('Level 2, locked'), 'level select');
  await press('Level 1');
  await waitForScene(page, 'Gameplay');
  // Every disc, once the grid has grown in (a disc still growing takes no tap yet): the first
  // frames of the screen have no grid at all.
  const count = (await waitForGrid(page)).objects.filter((o) => o.active && o.disc).length;
  // The game's buttons come in after the grid: a button still sliding in takes no tap, and the
  // mirror names only what a tap reaches.
  const gameButtons = ['Pause', 'Restart', 'Undo', 'Solve'];
  const grid = await waitForButtons((n) => n.filter((x) => x.startsWith('Row ')).length === count &&
      gameButtons.every((b) => n.includes(b)), `the grid's ${count} discs and ${gameButtons.join(', ')}`);
  const discs = grid.filter((b) => b.name.startsWith('Row ')).map((b) => hear(b.name));
  const taps = solve(discs);
  assert.ok(taps, 'the names describe a solvable grid');
  assert.ok(taps.some((t) => t > 0), 'the deal came solved');
  for (let i = 0; i < discs.length; ++i) {
    for (let t = 0; t < taps[i]; ++t) {
      // Each press turns the disc, and its name says its new colours: found by where it is.
      const now = (await buttons()).find((b) => b.name.startsWith(`Row ${discs[i].row}, column ${discs[i].column}.`));
      if (!now) break;
      const moves = (await dump(page)).statics.numOfDiscRotation;
      await press(now.name);
      const done = await waitForState(page, (s) => s.scene !== 'Gameplay' || s.objects.some((o) => o.name === 'LevelCompletedPopup') ||
          (s.statics.inputCounter === 0 && s.statics.numOfDiscRotation === moves + 1), 'the turn to end');
      if (done.objects.some((o) => o.name === 'LevelCompletedPopup')) break;
      // The mirror says the disc's new colours: the side that faced right faces up.
      const turned = hear(now.name).side;
      const said = `Row ${discs[i].row}, column ${discs[i].column}. from the top, clockwise: ` +
          `${[...turned.slice(1), turned[0]].join(', ')}.`;
      await waitForButtons((n) => n.some((x) => x.startsWith(said)) || !n.some((x) => x.startsWith('Row ')),
          `the mirror to say ${said}`);
    }
  }
  const said = await waitForPage(page, 'the live region to say the level\'s end', () => {
    const live = document.getElementById('mirror-live');
    return live.getAttribute('aria-live') === 'polite' && live.textContent.startsWith('Level complete') &&
        live.textContent;
  }, {timeout: 20000});
  assert.match(await said.jsonValue(), /^Level complete, [0-3] of 3 stars$/);
  const state = await dump(page);
  assert.ok((state.store.max_level_completed_world_prefix0 ?? -1) >= 0, 'the level counts as solved');
});

test('Tab moves the game\'s focus and the document\'s together', async () => {
  await runAndReload(page, ['store-int selectedLang 0']);
  await waitForScene(page, 'MainMenu');
  await waitForButtons((n) => n.includes('Exit'), 'the menu');
  await page.keyboard.press('Tab');
  await waitForPage(page, 'the document\'s focus on Exit',
      () => document.activeElement && document.activeElement.textContent === 'Exit');
  await waitForState(page, (s) => s.objects.some((o) => o.name === 'FocusRing' && o.active &&
      o.path.startsWith('Exit/')), 'the ring on the exit');
  await page.keyboard.press('Tab');
  await waitForPage(page, 'the document\'s focus on Sound',
      () => document.activeElement && document.activeElement.textContent === 'Sound');
  // The reader moving its focus moves the game's, and the ring follows.
  await page.evaluate(() => [...document.querySelectorAll('#mirror button')].find((b) => b.textContent === 'Play').focus());
  await waitForState(page, (s) => s.objects.some((o) => o.name === 'FocusRing' && o.active &&
      o.path.split('/').includes('OpenWorldSelect')), 'the ring on the play button');
});

test('with reduced motion emulated, idle screens hold still', async () => {
  await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
  await runAndReload(page, ['store-int selectedLang 0']);
  await waitForScene(page, 'MainMenu');
  // Once the screen's entry is over (the parts it reveals after a wait are shown: calm motion
  // keeps the wait and drops the bounce) and the game holds still, eight looks fifteen display
  // frames apart find the same picture.
  const still = async (what, parts) => {
    await waitForObjects(page, parts);
    await waitForStill(page, what);
    const first = await page.screenshot({encoding: 'base64'});
    for (let i = 0; i < 8; ++i) {
      await displayFrames(page, 15);
      assert.equal(await page.screenshot({encoding: 'base64'}), first, `${what} moved`);
    }
  };
  await still('the idle main menu', [0, 1, 2, 3].map((d) => `Holder ${d}`));
  await press('Play');
  await waitForScene(page, 'WorldSelect');
  // World select's title rocks and its dots wave, but not with reduced motion.
  await still('world select', [0, 1, 2, 3].map((d) => `Dot ${d}`));
  await page.emulateMediaFeatures([]);
});

test('the console showed no error', () => {
  assert.deepEqual(page.errors, []);
});
