// Sound in the browser: nothing opens before the player's first touch (browsers refuse it),
// the first touch starts it, both switches of the sound popup work, and a hidden tab stops the
// game's frames and its sound until it is shown again.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {displayFrames, dump, launch, openPage, runAndReload, startServer, touchObject, waitForPage, waitForScene,
  waitForState} from './browser.mjs';

let server;
let browser;
let page;

before(async () => {
  server = await startServer();
  browser = await launch();
  page = await openPage(browser, server.url);
  await runAndReload(page, ['store-int IsPrefaceShown 1']);
  await waitForScene(page, 'MainMenu');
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
  await waitForPage(page, 'the sound device to run', () => window.pivora.audioContext()?.state === 'running');
  const a = await audio();
  // The sound device plays: its clock goes on.
  await waitForPage(page, 'the sound device\'s clock to go on', (t) => window.pivora.audioContext().currentTime > t, {}, a.time);
  // What it plays is the game's own mix, pulled a block at a time by the page's worklet.
  await waitForPage(page, 'the worklet to pull the game\'s mix', () => window.pivora.soundBlocks > 10);

  await touchObject(page, 'UiVolume');
  await waitForState(page, (s) => s.store.ui_volume_status === 0, 'the interface sounds off');
  await touchObject(page, 'MusicVolume');
  await waitForState(page, (s) => s.store.music_volume_status === 0, 'the music off');
  await touchObject(page, 'MusicVolume');
  await waitForState(page, (s) => s.store.music_volume_status === 1, 'the music on again');
  await touchObject(page, 'KillParent');
  await waitForState(page, (s) => !s.objects.some((o) => o.active && o.tag === 'popup'), 'the popup to close');
});

test('a hidden tab runs no frames and plays no sound until it is shown again', async () => {
  const frame = async () => (await dump(page)).frame;
  // World select never holds still (its title rocks): frames run all the time.
  await touchObject(page, 'OpenWorldSelect');
  await waitForScene(page, 'WorldSelect');
  const start = await frame();
  await waitForState(page, (s) => s.frame > start + 10, 'frames while the tab is shown');

  // The page's clock and the game's, read together.
  const clocks = async () => {
    const [now, text] = await page.evaluate(() => [performance.now(), window.pivora.run('dump -')]);
    const s = JSON.parse(text);
    return {now: now / 1000, frame: s.frame, time: s.time};
  };
  const other = await browser.newPage();
  await other.bringToFront();
  await waitForPage(page, 'the tab to be hidden', () => document.hidden);
  await waitForPage(page, 'the sound to be suspended', () => window.pivora.audioContext().state === 'suspended');
  const hidden = await clocks();
  // Ninety frames of the tab shown instead, in which the hidden one would have run as many.
  await displayFrames(other, 90);
  assert.equal((await clocks()).frame, hidden.frame, 'no frames while hidden');

  const shown = await clocks();
  await page.bringToFront();
  await waitForPage(page, 'the tab to be shown', () => !document.hidden);
  await waitForPage(page, 'the sound to run again', () => window.pivora.audioContext().state === 'running');
  await waitForState(page, (s) => s.frame > hidden.frame + 10, 'frames again');
  // The clock went on from where it stopped: the game's time since it was hidden is the time it
  // has been shown again, not that and the hidden time made up in a burst.
  const after = await clocks();
  const hiddenFor = shown.now - hidden.now;
  const played = after.time - hidden.time;
  assert.ok(played < after.now - shown.now + hiddenFor / 2,
      `${played.toFixed(2)} s played in the ${(after.now - shown.now).toFixed(2)} s since showing, hidden ${hiddenFor.toFixed(2)} s`);
  await other.close();
  assert.deepEqual(page.errors, []);
});
