// Sound in the browser: nothing opens before the player's first touch (browsers refuse it),
// the first touch starts it, both switches of the sound popup work, and a hidden tab stops the
// game's frames and its sound until it is shown again.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {dump, launch, openPage, runAndReload, sleep, startServer, touchObject, waitForScene, waitForState} from './browser.mjs';

let server;
let browser;
let page;

before(async () => {
  server = await startServer();
  browser = await launch();
  page = await openPage(browser, server.url);
  await runAndReload(page, ['store-int IsPrefaceShown 1']);
  await waitForScene(page, 'MainMenu');
  await sleep(800);
});

after(async () => {
  await browser?.close();
  server?.close();
});

const audio = () => page.evaluate(() => {
  const ctx = window.pivora.audioContext();
  return ctx ? {state: ctx.state, time: ctx.currentTime} : null;
});

test('sound starts with the first touch, and both switches of the sound popup work', async () => {
  assert.equal(await audio(), null, 'no sound device before the player touched the page');
  await touchObject(page, 'Volume');
  await page.waitForFunction(() => window.pivora.audioContext()?.state === 'running', {timeout: 10000});
  const a = await audio();
  await sleep(500);
  assert.ok((await audio()).time > a.time, 'the sound device plays');
  // What it plays is the game's own mix, pulled a block at a time by the page's worklet.
  await page.waitForFunction(() => window.pivora.soundBlocks > 10, {timeout: 10000});

  await sleep(800);
  await touchObject(page, 'UiVolume');
  await waitForState(page, (s) => s.store.ui_volume_status === 0, 'the interface sounds off');
  await sleep(500);
  await touchObject(page, 'MusicVolume');
  await waitForState(page, (s) => s.store.music_volume_status === 0, 'the music off');
  await sleep(500);
  await touchObject(page, 'MusicVolume');
  await waitForState(page, (s) => s.store.music_volume_status === 1, 'the music on again');
  await sleep(500);
  await touchObject(page, 'KillParent');
  await sleep(800);
});

test('a hidden tab runs no frames and plays no sound until it is shown again', async () => {
  const frame = async () => (await dump(page)).frame;
  // World select never holds still (its title rocks): frames run all the time.
  await touchObject(page, 'OpenWorldSelect');
  await waitForScene(page, 'WorldSelect');
  const start = await frame();
  await sleep(500);
  assert.ok(await frame() > start, 'frames run while the tab is shown');

  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.hidden, {timeout: 10000});
  await page.waitForFunction(() => window.pivora.audioContext().state === 'suspended', {timeout: 10000});
  const hidden = await frame();
  await sleep(1500);
  assert.equal(await frame(), hidden, 'no frames while hidden');

  await page.bringToFront();
  await page.waitForFunction(() => !document.hidden, {timeout: 10000});
  await page.waitForFunction(() => window.pivora.audioContext().state === 'running', {timeout: 10000});
  await waitForState(page, (s) => s.frame > hidden + 10, 'frames again');
  // The clock went on from where it stopped: the hidden time is not made up in a burst.
  const state = await dump(page);
  assert.ok(state.frame - hidden < 60, `${state.frame - hidden} frames soon after showing`);
  await other.close();
  assert.deepEqual(page.errors, []);
});
