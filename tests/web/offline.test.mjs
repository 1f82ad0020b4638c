// Installable and offline: the manifest and its icons, the game starting with the server gone
// once the page has been visited, and a new build taking the cached one's place on a visit.
import assert from 'node:assert/strict';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {serve} from '../../tools/web/serve.mjs';
import {SITE, launch, openPage, waitForPage, waitForState} from './browser.mjs';

let browser;
let site;
let server;
let port;

before(async () => {
  // A copy of the site, so that a test can put a "new build" in its place.
  site = mkdtempSync(join(tmpdir(), 'pivora-site-'));
  cpSync(SITE, site, {recursive: true});
  server = await serve(site, 0);
  port = server.address().port;
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(site, {recursive: true, force: true});
});

async function controlled(page) {
  await waitForPage(page, 'the service worker to control the page',
      'navigator.serviceWorker && navigator.serviceWorker.controller && navigator.serviceWorker.controller.state === "activated"',
      {timeout: 30000});
}

test('the manifest names the game, its portrait start and its icons in the sizes phones ask for', async () => {
  const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Pivora');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'portrait');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  const sizes = manifest.icons.map((i) => i.sizes);
  for (const wanted of ['192x192', '512x512']) assert.ok(sizes.includes(wanted), wanted);
  for (const icon of manifest.icons) {
    const png = readFileSync(join(site, icon.src));
    assert.equal(png.readUInt32BE(16) + 'x' + png.readUInt32BE(20), icon.sizes, icon.src);
  }
});

test('once visited, the game starts and plays with no server at all', async () => {
  const page = await openPage(browser, server.url);
  await controlled(page);
  await page.close();
  await new Promise((resolve) => server.close(resolve));
  try {
    const offline = await openPage(browser, `http://127.0.0.1:${port}/`);
    const state = await waitForState(offline, (s) => s.frame > 10, 'frames to run');
    assert.ok(['Tutorial', 'MainMenu'].includes(state.scene), state.scene);
    assert.deepEqual(offline.errors, []);
    await offline.close();
  } finally {
    server = await serve(site, port);
  }
});

test('a new build replaces the cached one on the next visit', async () => {
  const page = await openPage(browser, server.url);
  await controlled(page);
  // A "new build": a changed page and a worker with a cache of another name.
  const index = join(site, 'index.html');
  // (A mark of its own: the game names the window, which is the page's title, as it starts.)
  writeFileSync(index, readFileSync(index, 'utf8').replace('<title>Pivora</title>', '<title>Pivora</title><meta name="build-mark" content="next">'));
  const sw = join(site, 'sw.js');
  writeFileSync(sw, readFileSync(sw, 'utf8').replace(/const CACHE = 'pivora-[^']*'/, "const CACHE = 'pivora-next-build'"));
  // A build writes its compressed twins anew; these two would still be the old build's.
  for (const f of [index, sw]) for (const twin of ['.br', '.gz']) rmSync(f + twin, {force: true});
  await page.reload({waitUntil: 'load'});
  await waitForPage(page, 'the new build\'s page', 'document.querySelector("meta[name=build-mark]")', {timeout: 30000});
  await waitForPage(page, 'the new build\'s game to start', 'window.pivora && window.pivora.started === true', {timeout: 30000});
  const caches = await page.evaluate(() => caches.keys());
  assert.deepEqual(caches, ['pivora-next-build'], 'the old build\'s cache is gone');
  assert.deepEqual(page.errors, []);
  await page.close();
});
