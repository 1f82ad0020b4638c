// The game in a phone's browser, played with real touches: the first launch's tutorial, the
// back button and Escape, world and level select with a swipe, a level solved, a reload that
// keeps the progress, a level played from the keyboard alone, and a clean console all the way.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {aimAtRest, dump, launch, openPage, runAndReload, startServer, touchObject, waitForGrid, waitForObjects, waitForPage,
  waitForRest, waitForScene, waitForState} from './browser.mjs';

let server;
let browser;
let page;

before(async () => {
  server = await startServer();
  browser = await launch();
  page = await openPage(browser, server.url);
});

after(async () => {
  await browser?.close();
  server?.close();
});

function disc(state, name) {
  return state.objects.find((o) => o.active && o.name === name).disc;
}

// One touch on a disc, and the quarter turn it makes, to its end (the input lock free again),
// unless the level turns out solved first.
async function turnByTouch(name, orSolved = () => false) {
  const from = disc(await dump(page), name).actualRotaion;
  await touchObject(page, name);
  const state = await waitForState(page, (s) => orSolved(s) ||
      (disc(s, name).actualRotaion === (from + 1) % 4 && s.statics.inputCounter === 0), `${name} to turn`);
  return disc(state, name).actualRotaion;
}

const completed = (s) => (s.store.max_level_completed_world_prefix0 ?? -1) >= 0;

// Touches discs home until the level counts as solved (which can come before the last one:
// facing quarters may match in more than one way).
async function solveByTouches() {
  const state = await waitForGrid(page);
  const discs = state.objects.filter((o) => o.active && o.disc);
  for (const d of discs) {
    const turns = (4 - d.disc.actualRotaion) % 4;
    for (let i = 0; i < turns; ++i) {
      if (completed(await dump(page))) return;
      await turnByTouch(d.name, completed);
    }
  }
}

const tutorialScreen = (n) => (s) => s.statics.tutorialScreen === n;

// The page's own history entry is in front, so the browser's back button is the game's back key
// (the page sets it again at a touch after each use).
const backArmed = () => waitForPage(page, 'the page\'s own history entry in front', () => history.state?.pivora === 'back');

test('the first launch opens the tutorial, whose first disc screen is solved by touches', async () => {
  await waitForScene(page, 'Tutorial');
  // A real page: the canvas is sharp at the phone's pixel ratio and fills the page.
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return {w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight, dpr: devicePixelRatio};
  });
  assert.deepEqual(canvas, {w: 1080, h: 2400, cssW: 360, cssH: 800, dpr: 3});
  // No scroll, pull-to-refresh or selection can take a finger from the game, nor a pinch or a
  // double tap on the canvas; the page itself may be zoomed (the viewport allows it).
  const style = await page.evaluate(() => {
    const c = getComputedStyle(document.getElementById('canvas'));
    const b = getComputedStyle(document.body);
    return [c.touchAction, b.userSelect, b.overscrollBehaviorY, b.overflow,
      document.querySelector('meta[name=viewport]').content.includes('user-scalable=no')];
  });
  assert.deepEqual(style, ['none', 'none', 'none', 'hidden', false]);
  assert.equal((await dump(page)).statics.tutorialScreen, 0);
  await touchObject(page, 'TutorialNext');
  await waitForState(page, tutorialScreen(1), 'the first disc screen');
  await waitForGrid(page);
  // A full turn: four quarter turns, each seen in the disc's state.
  const seen = [];
  for (let i = 0; i < 4; ++i) seen.push(await turnByTouch('Disc 0'));
  assert.deepEqual(seen, [1, 2, 3, 0]);
  // Solved: the note offers the way on, and takes the player to the next screen.
  await waitForState(page, (s) => s.objects.some((o) => o.name === 'TutorialNext' && o.active), 'the way on');
  await touchObject(page, 'TutorialNext');
  await waitForState(page, tutorialScreen(2), 'the second disc screen');
});

test('Escape and the back button are the back key', async () => {
  // On a first launch the tutorial's back key leads into a level.
  await page.keyboard.press('Escape');
  await waitForScene(page, 'Gameplay');
  const popupCount = (n) => (s) => s.objects.filter((o) => o.tag === 'popup' && o.active).length === n;
  // The back button opens the pause popup and, pressed again, closes it.
  await backArmed();
  await page.goBack();
  await waitForState(page, popupCount(1), 'the back button to open the pause popup');
  const popup = (await dump(page)).objects.find((o) => o.tag === 'popup' && o.active).name;
  await waitForObjects(page, [popup]);
  // Browsers skip a page's own history entry unless a touch came after it was set: a touch on
  // the popup's blank band sets it again.
  await page.touchscreen.tap(180, 20);
  await backArmed();
  await page.goBack();
  await waitForState(page, popupCount(0), 'the back button to close the pause popup');
  assert.equal(await page.evaluate(() => location.pathname), '/', 'the page itself stayed');
});

test('world select, level select by a swipe, level 1 solved by touches, and a reload keeps it', async () => {
  await runAndReload(page, ['store-int IsPrefaceShown 1']);
  await waitForScene(page, 'MainMenu');
  await touchObject(page, 'OpenWorldSelect');
  await waitForScene(page, 'WorldSelect');
  await touchObject(page, 'World 1');
  await waitForScene(page, 'LevelSelect');

  // The swipe threshold is 100 pixels of the device's screen: 33 CSS pixels at ratio 3. The
  // game takes one phase of the finger a frame, so the moves need no spacing.
  const swipe = async (dx) => {
    const y = 760;
    const x0 = 180;
    await page.touchscreen.touchStart(x0, y);
    for (let i = 1; i <= 6; ++i) await page.touchscreen.touchMove(x0 + (dx * i) / 6, y);
    await page.touchscreen.touchEnd();
  };
  // The screen shown, by its dot (the one drawn large), once the camera and the dots have come
  // to rest there: the camera's x.
  const camera = (s) => s.objects.find((o) => o.tag === 'MainCamera');
  const dots = (s) => s.objects.filter((o) => o.active && o.tag === 'ScreenIndicator');
  const settledOn = async (index) => (camera(await waitForRest(page, (s) => {
    const big = dots(s).filter((d) => d.scale[0] > 1);
    if (big.length !== 1 || !big[0].name.endsWith(`:${index}`)) return null;
    return [camera(s).position, dots(s).map((d) => d.scale)];
  }, `the camera on screen ${index}`, 20000))).position[0];
  const first = await settledOn(0);
  // 90 device pixels, not a swipe, then 120: the next screen, and not the one after it (had the
  // first counted, the second would have gone on past it).
  await swipe(-30);
  await swipe(-40);
  const second = await settledOn(1);
  assert.ok(second > first, `the camera moved on to the next screen (${first} -> ${second})`);
  await swipe(40);
  assert.equal(await settledOn(0), first, 'and back');

  await touchObject(page, 'Level 0');
  await waitForScene(page, 'Gameplay');
  assert.equal((await dump(page)).store.max_level_completed_world_prefix0 ?? -1, -1);
  await solveByTouches();
  const solved = (await waitForState(page, completed, 'level 1 to count as completed')).store;

  // Once the browser has the copy, a reload finds it.
  await runAndReload(page, []);
  const reloaded = (await dump(page)).store;
  for (const [key, value] of Object.entries(solved)) {
    if (key === 'session_count') continue;  // each start counts
    assert.deepEqual(reloaded[key], value, key);
  }
});

test('a mouse click works as a tap does', async () => {
  await waitForScene(page, 'MainMenu');
  const p = await aimAtRest(page, 'OpenWorldSelect');
  await page.mouse.click(p.x, p.y);
  await waitForScene(page, 'WorldSelect');
});

test('a link opens in a new tab; a share goes to the share sheet, or without one to the clipboard', async () => {
  await page.goBack().catch(() => {});
  await waitForScene(page, 'MainMenu');
  const opened = browser.waitForTarget((t) => t.opener() && t.url().startsWith('https://'), {timeout: 10000});
  await touchObject(page, 'MoreGames');
  const tab = await opened;
  assert.match(tab.url(), /^https:\/\/example\.com\//);
  assert.equal((await dump(page)).scene, 'MainMenu', 'the game stays in its own tab');
  const other = await tab.page();
  if (other) await other.close();

  // This browser has no share sheet: the text goes to the clipboard, and the notice says so.
  await touchObject(page, 'OpenSharePopup');
  await touchObject(page, 'Share');
  const shares = (s) => s.requests.filter((r) => r.kind === 'share').length;
  await waitForState(page, (s) => shares(s) === 1, 'the share');

  // Where the browser has a share sheet, the text goes there instead.
  await page.evaluate(() => {
    navigator.share = (data) => {
      window.sharedWithSheet = data;
      return Promise.resolve();
    };
  });
  await touchObject(page, 'Share');
  await waitForState(page, (s) => shares(s) === 2, 'the second share');
  const sheet = await page.evaluate(() => window.sharedWithSheet);
  const request = (await dump(page)).requests.filter((r) => r.kind === 'share')[1];
  assert.equal(sheet.text, request.text);
});

test('the keyboard alone plays a level, and the browser keeps its own shortcuts', async () => {
  // No rating prompt over the menu on this fourth launch.
  await runAndReload(page, ['store-int google_play_review 1']);
  await waitForScene(page, 'MainMenu');
  // What the focus ring marks: the object it is a child of.
  const ringOn = (s) => s.objects.find((o) => o.name === 'FocusRing' && o.active)?.path.split('/').slice(-2)[0];
  // The ring on it, and the document's focus on its button in the screen reader's mirror, which
  // follows the game's a tenth of a second behind at most: an Enter before that is the mirror's
  // button's, and presses the one focused before.
  const focus = async (name) => {
    await waitForState(page, (s) => ringOn(s) === name, `the focus on ${name}`);
    await waitForPage(page, `the document's focus on the mirror's ${name}`, () => {
      const described = JSON.parse(Module.UTF8ToString(Module._pivora_mirror()));
      return document.activeElement?.dataset.id === String(described.focus);
    });
  };
  // A key, with a modifier held round it when one is named ("Shift+Tab"). The game takes the
  // keys that came since its last frame together, one of each: every press here waits for what
  // it does before the next.
  const press = async (keys) => {
    const [held, key] = keys.includes('+') ? keys.split('+') : [null, keys];
    if (held) await page.keyboard.down(held);
    await page.keyboard.press(key);
    if (held) await page.keyboard.up(held);
  };
  // Tab and Shift+Tab in reading order: the back and sound buttons first, then "Lets Play" and
  // the daily puzzle's button; a button still popping in is not there to be reached.
  const walk = ['Exit', 'Volume', 'OpenWorldSelect', 'Daily'];
  await waitForObjects(page, walk);
  for (const name of walk) {
    await press('Tab');
    await focus(name);
  }
  await press('Shift+Tab');
  await focus('OpenWorldSelect');
  await press('Enter');
  await waitForScene(page, 'WorldSelect');
  await waitForObjects(page, ['Up', 'OpenStatistics', 'World 1']);
  // Past the statistics button beside the back button, the first world.
  await press('Tab');
  await focus('OpenStatistics');
  await press('Tab');
  await focus('World 1');
  await press('Enter');
  await waitForScene(page, 'LevelSelect');
  await waitForObjects(page, ['Level 0']);
  await press('Tab');
  await focus('Level 0');
  await press('Enter');
  await waitForScene(page, 'Gameplay');
  await waitForGrid(page);

  // The arrows walk the discs, Enter turns one, Ctrl+Z and Backspace take turns back.
  const moves = (n) => waitForState(page, (s) => s.statics.numOfDiscRotation === n && s.statics.inputCounter === 0, `${n} moves`);
  await focus('Disc 0');
  await press('Enter');
  await moves(1);
  await press('Control+z');
  await moves(0);
  await press('ArrowRight');
  await focus('Disc 1');
  await press('Enter');
  await moves(1);
  await press('Backspace');
  await moves(0);
  // H asks for a hint, twice for its second layer, and turns nothing.
  const hint = (s) => s.objects.find((o) => o.hint)?.hint.layer;
  await press('h');
  await waitForState(page, (s) => hint(s) === 1, 'the hint where to look');
  await press('h');
  await waitForState(page, (s) => hint(s) === 2, 'the hint what to do');
  assert.equal((await dump(page)).statics.numOfDiscRotation, 0);

  // The page takes only the game's keys: Ctrl+Z, Tab and Backspace; not Ctrl+R, Ctrl+L or Alt+Left.
  const taken = await page.evaluate(() => ['z:ctrl', 'Tab:', 'Backspace:', 'r:ctrl', 'l:ctrl', 'ArrowLeft:alt'].map((k) => {
    const [key, held] = k.split(':');
    const e = new KeyboardEvent('keydown', {key, ctrlKey: held === 'ctrl', altKey: held === 'alt', cancelable: true});
    window.dispatchEvent(e);
    return e.defaultPrevented;
  }));
  assert.deepEqual(taken, [true, true, true, false, false, false]);
  // Back on the main menu for the test after this one.
  await runAndReload(page, []);
  await waitForScene(page, 'MainMenu');
});

test('the back key on the main menu leaves the page for the one before it', async () => {
  // The page's entries of its earlier visits (the reloads) are still in the tab's history, and
  // the page takes them for entries of the player's: a press goes back one of them, and the
  // presses after it go on until the tab shows what it showed before the game. Each press waits
  // for the step back it makes, or for the page to have gone.
  const gone = () => page.url() === 'about:blank';
  const entries = await page.evaluate(() => history.length);
  for (let i = 0; i <= entries && !gone(); ++i) {
    await page.evaluate(() => {
      window.steppedBack = false;
      addEventListener('popstate', () => {
        window.steppedBack = true;
      }, {once: true});
    });
    await page.keyboard.press('Escape');
    const end = Date.now() + 15000;
    while (!gone() && Date.now() < end &&
        !(await page.evaluate(() => window.steppedBack === true).catch(() => false))) {
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  assert.equal(page.url(), 'about:blank');
});

test('the console showed no error', () => {
  assert.deepEqual(page.errors, []);
});
