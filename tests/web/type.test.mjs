// The browser draws digits in the desktop's faces: "Level 1" on a level's card, with its digit in
// the Latin face (it once came out in the Arabic face, heavier, since the browser's chains hold
// only the faces its texts need and a chain of one face was taken for a last resort). Judged by
// the digit's strokes against the letters' in the browser's picture and in the desktop's
// headless shot of the same screen.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {launch, openPage, run, runAndReload, startServer, waitForScene, waitForState} from './browser.mjs';

const EXE = process.env.PIVORA_EXE;
let server;
let browser;
let page;
let work;

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'pivora-type-'));
  server = await startServer();
  browser = await launch();
  page = await openPage(browser, server.url);
});

after(async () => {
  await browser?.close();
  server?.close();
  if (work) rmSync(work, {recursive: true, force: true});
});

const STORE = ['store-int IsPrefaceShown 1', 'store-int google_play_review 1',
  'store-int max_level_completed_world_prefix0 5'];
const TO_LEVEL = ['tap-object OpenWorldSelect', 'seconds 1.5', 'tap-object World 1', 'seconds 2',
  'tap-object Level 0', 'seconds 2'];

// The same screen as the desktop draws it headless at the browser canvas's size: its shot and
// its dump.
function desktop(width, height, lines) {
  const script = join(work, 'script.txt');
  const shot = join(work, 'shot.png');
  const state = join(work, 'state.json');
  writeFileSync(script, [...STORE, 'frames 5', 'seconds 1', ...lines, `shot ${shot}`, `dump ${state}`, 'quit', ''].join('\n'));
  execFileSync(EXE, ['--headless', '--data-dir', join(work, 'data'), '--size', `${width}x${height}`, '--script', script]);
  return {png: readFileSync(shot), state: JSON.parse(readFileSync(state, 'utf8'))};
}

// How thick the strokes of a text's last letters are against those of its first ones (the "1"
// of "Level 1" against its "L"), in the page's picture and in the desktop's: the widest run of
// ink across a row, the median over the rows. Both pictures are measured against themselves, so
// the two renderers' edges do not count; a digit in a heavier face does.
async function digitStrokes(webPng, desktopPng, texts) {
  return page.evaluate(async (a, b, boxes) => {
    const pixels = async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
      const c = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = c.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return g.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const stroke = (img, x0, x1, y0, y1) => {
      const luma = (x, y) => {
        const i = (y * img.width + x) * 4;
        return 0.299 * img.data[i] + 0.587 * img.data[i + 1] + 0.114 * img.data[i + 2];
      };
      let light = 0, dark = 255;
      for (let y = y0; y < y1; ++y) for (let x = x0; x < x1; ++x) {
        light = Math.max(light, luma(x, y));
        dark = Math.min(dark, luma(x, y));
      }
      const runs = [];
      for (let y = y0; y < y1; ++y) {
        let run = 0, widest = 0;
        for (let x = x0; x < x1; ++x) {
          run = luma(x, y) < (light + dark) / 2 ? run + 1 : 0;
          widest = Math.max(widest, run);
        }
        if (widest > 0) runs.push(widest);
      }
      runs.sort((p, q) => p - q);
      return runs.length ? runs[Math.floor(runs.length / 2)] : 0;
    };
    const ratio = (img, [x, y, w, h]) => {
      const y0 = Math.round(y), y1 = Math.round(y + h);
      const first = stroke(img, Math.round(x), Math.round(x + w * 0.12), y0, y1);
      const last = stroke(img, Math.round(x + w * 0.86), Math.round(x + w), y0, y1);
      return first > 0 ? last / first : 0;
    };
    const web = await pixels(a);
    const desk = await pixels(b);
    return boxes.map(({web: w, desk: d}) => ({web: ratio(web, w), desk: ratio(desk, d)}));
  }, webPng.toString('base64'), desktopPng.toString('base64'), texts);
}

test('digits come out in the desktop\'s face', {skip: !EXE && 'PIVORA_EXE not set'}, async () => {
  await runAndReload(page, STORE);
  await waitForScene(page, 'MainMenu');
  // The desktop's first second, in the game's own time: the lines run their frames at once.
  assert.equal(await run(page, 'seconds 1'), '');
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return {w: c.width, h: c.height};
  });
  const looks = [
    {lines: TO_LEVEL, scene: 'Gameplay', texts: (o) => /^Level \d+$/.test(o.text ?? '')},
  ];
  const done = [];
  for (const look of looks) {
    for (const line of look.lines) assert.equal(await run(page, line), '', line);
    await waitForScene(page, look.scene);
    // The texts measured, drawn whole where they rest: the game holds still.
    const shown = (state) => state.objects.filter((o) => o.active && o.rect && o.text && look.texts(o));
    const webState = await waitForState(page, (s) => s.still && shown(s).length > 0, `${look.scene} to hold still`);
    const webPng = await page.screenshot({type: 'png'});
    const desk = desktop(canvas.w, canvas.h, [...done, ...look.lines]);
    done.push(...look.lines);
    const web = shown(webState), desktopTexts = shown(desk.state);
    assert.ok(web.length > 0, `texts with digits on ${webState.scene}`);
    const pairs = web.map((w) => ({web: w.rect, desk: desktopTexts.find((d) => d.path === w.path && d.text === w.text)?.rect}));
    assert.ok(pairs.every((p) => p.desk), 'the desktop shows the same texts');
    for (const [i, {web: inWeb, desk: onDesktop}] of (await digitStrokes(webPng, desk.png, pairs)).entries()) {
      assert.ok(onDesktop > 0 && inWeb / onDesktop > 0.75 && inWeb / onDesktop < 1.3,
        `"${web[i].text}" on ${webState.scene}: its digit's strokes are ${inWeb.toFixed(2)} times its letters' in the browser, ${onDesktop.toFixed(2)} on the desktop`);
    }
  }
  assert.deepEqual(page.errors, []);
});
