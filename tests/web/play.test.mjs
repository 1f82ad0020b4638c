// The game in a phone's browser, played with real touches: the first launch's tutorial, the
// back button and Escape, world and level select with a swipe, a level solved, a reload that
// keeps the progress, and a clean console all the way.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {aim, dump, launch, openPage, run, sleep, startServer, touchObject, waitForScene} from './browser.mjs';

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

// Touches every disc home, each touch waiting for its turn to end.
async function solveByTouches() {
  const state = await dump(page);
  const discs = state.objects.filter((o) => o.active && o.disc);
  assert.ok(discs.length > 0, 'a level has discs');
  for (const d of discs) {
    const turns = (4 - d.disc.actualRotaion) % 4;
    for (let i = 0; i < turns; ++i) {
      await touchObject(page, d.name);
      await sleep(450);
    }
  }
}

function disc(state, name) {
  return state.objects.find((o) => o.active && o.name === name).disc;
}

test('the first launch opens the tutorial, whose first disc screen is solved by touches', async () => {
  await waitForScene(page, 'Tutorial');
  // A real page: the canvas is sharp at the phone's pixel ratio and fills the page.
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return {w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight, dpr: devicePixelRatio};
  });
  assert.deepEqual(canvas, {w: 1080, h: 2400, cssW: 360, cssH: 800, dpr: 3});
  assert.equal((await dump(page)).statics.tutorialScreen, 0);
  await sleep(1000);
  await touchObject(page, 'TutorialNext');
  await sleep(1200);
  assert.equal((await dump(page)).statics.tutorialScreen, 1);
  // A full turn: four quarter turns, each seen in the disc's state.
  const seen = [];
  for (let i = 0; i < 4; ++i) {
    await touchObject(page, 'Disc 0');
    await sleep(500);
    seen.push(disc(await dump(page), 'Disc 0').actualRotaion);
  }
  assert.deepEqual(seen, [1, 2, 3, 0]);
  await sleep(600);
  await touchObject(page, 'TutorialNext');
  await sleep(1200);
  assert.equal((await dump(page)).statics.tutorialScreen, 2);
});

test('Escape and the back button are the back key', async () => {
  // On a first launch the tutorial's back key leads into a level.
  await page.keyboard.press('Escape');
  await waitForScene(page, 'Gameplay');
  await sleep(800);
  const popups = async () => (await dump(page)).objects.filter((o) => o.tag === 'popup' && o.active).length;
  assert.equal(await popups(), 0);
  // The back button opens the pause popup and, pressed again, closes it.
  await page.goBack();
  await sleep(1000);
  assert.equal(await popups(), 1, 'the back button opened the pause popup');
  await touchObject(page, 'Disc 0').catch(() => {});  // a touch arms the next back press
  await sleep(300);
  await page.goBack();
  await sleep(1000);
  assert.equal(await popups(), 0, 'the back button closed the pause popup');
  assert.equal(await page.evaluate(() => location.pathname), '/', 'the page itself stayed');
});

test('world select, level select by a swipe, level 1 solved by touches, and a reload keeps it', async () => {
  await run(page, 'store-int IsPrefaceShown 1');
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction('window.pivora && window.pivora.started === true');
  await waitForScene(page, 'MainMenu');
  await sleep(800);
  await touchObject(page, 'OpenWorldSelect');
  await waitForScene(page, 'WorldSelect');
  await sleep(1000);
  await touchObject(page, 'World 1');
  await waitForScene(page, 'LevelSelect');
  await sleep(1500);

  // The swipe threshold is 100 pixels of the device's screen: 33 CSS pixels at ratio 3.
  const cameraX = async () => (await dump(page)).objects.find((o) => o.tag === 'MainCamera').position[0];
  const swipe = async (dx) => {
    const y = 760;
    const x0 = 180;
    await page.touchscreen.touchStart(x0, y);
    for (let i = 1; i <= 6; ++i) {
      await page.touchscreen.touchMove(x0 + (dx * i) / 6, y);
      await sleep(16);
    }
    await page.touchscreen.touchEnd();
    await sleep(1200);
  };
  const first = await cameraX();
  await swipe(-30);  // 90 device pixels: not a swipe
  assert.equal(await cameraX(), first);
  await swipe(-40);  // 120 device pixels: the next screen
  const second = await cameraX();
  assert.ok(second > first, `the camera moved on to the next screen (${first} -> ${second})`);
  await swipe(40);
  assert.equal(await cameraX(), first, 'and back');

  await touchObject(page, 'Level 0');
  await waitForScene(page, 'Gameplay');
  await sleep(1200);
  const before = (await dump(page)).store;
  await solveByTouches();
  await sleep(2000);
  const solved = (await dump(page)).store;
  assert.ok((solved.max_level_completed_world_prefix0 ?? -1) >= 0, 'level 1 counts as completed');
  assert.notDeepEqual(solved, before);

  await page.reload({waitUntil: 'load'});
  await page.waitForFunction('window.pivora && window.pivora.started === true');
  const reloaded = (await dump(page)).store;
  for (const [key, value] of Object.entries(solved)) {
    if (key === 'session_count') continue;  // each start counts
    assert.deepEqual(reloaded[key], value, key);
  }
});

test('a mouse click works as a tap does', async () => {
  await waitForScene(page, 'MainMenu');
  await sleep(800);
  const p = await aim(page, 'OpenWorldSelect');
  await page.mouse.click(p.x, p.y);
  await waitForScene(page, 'WorldSelect');
});

test('the console showed no error', () => {
  assert.deepEqual(page.errors, []);
});
