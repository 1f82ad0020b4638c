// One tab per profile on a host that is no secure context (plain HTTP under a name other than
// localhost, here a name the browser maps to the test server), where the browser has no Web
// Locks: the page's lease in IndexedDB keeps a second tab waiting, hands over when the first
// closes or crashes, and a tab whose lease another took writes nothing.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {dump, launch, openPage, run, startServer, waitForPage} from './browser.mjs';

const HOST = 'pivora.test';
let server;
let browser;
let url;

before(async () => {
  server = await startServer();
  url = server.url.replace('127.0.0.1', HOST);
  browser = await launch([`--host-resolver-rules=MAP ${HOST} 127.0.0.1`,
    '--disable-features=HttpsUpgrades']);
});

after(async () => {
  await browser?.close();
  server?.close();
});

const playing = (page) => page.evaluate(() => window.pivora.started === true);
// The page says it waits for the other tab: it tried the lease and found it held.
const waiting = (page) => waitForPage(page, 'the page to say it waits for the other tab',
    () => /already open in another tab/.test(document.getElementById('message')?.textContent ?? ''), {timeout: 20000});

// The settings as IndexedDB holds them, read from a page of the site.
function storedSettings(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('pivora');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('files', 'readonly');
      const got = tx.objectStore('files').get('settings.txt');
      tx.oncomplete = () => {
        open.result.close();
        resolve(got.result ? new TextDecoder().decode(got.result) : '');
      };
    };
  }));
}

test('the host is no secure context and has no Web Locks', async () => {
  const page = await openPage(browser, url);
  try {
    assert.equal(await page.evaluate(() => window.isSecureContext), false);
    assert.equal(await page.evaluate(() => 'locks' in navigator), false);
  } finally {
    await page.close();
  }
});

test('a second tab waits for the first, and plays once it is closed', async () => {
  const first = await openPage(browser, url);
  const second = await openPage(browser, url, {waitForGame: false});
  try {
    await waiting(second);
    assert.equal(await playing(second), false);
    await run(first, 'store-int from_first_tab 7');
    await first.evaluate(() => window.pivora.stored());
    await first.close();
    await waitForPage(second, 'the second tab\'s game to start', 'window.pivora.started === true', {timeout: 20000});
    assert.equal((await dump(second)).store.from_first_tab, 7, 'the second tab reads what the first wrote');
    assert.deepEqual(second.errors, []);
  } finally {
    if (!first.isClosed()) await first.close();
    await second.close();
  }
});

test('a tab that crashed holds the game only until its lease lapses', async () => {
  const first = await openPage(browser, url);
  await run(first, 'store-int before_the_crash 3');
  await first.evaluate(() => window.pivora.stored());
  const second = await openPage(browser, url, {waitForGame: false});
  try {
    await waiting(second);
    assert.equal(await playing(second), false);
    // The crashed tab never answers, nor lets go of its lease.
    const cdp = await first.createCDPSession();
    cdp.send('Page.crash').catch(() => {});
    await waitForPage(second, 'the second tab\'s game to start once the lease lapsed', 'window.pivora.started === true',
        {timeout: 30000});
    assert.equal((await dump(second)).store.before_the_crash, 3);
  } finally {
    await first.close().catch(() => {});
    await second.close();
  }
});

test('a tab whose lease another took writes nothing, and waits again', async () => {
  const page = await openPage(browser, url);
  try {
    await run(page, 'store-int kept 1');
    await page.evaluate(() => window.pivora.stored());
    // Another tab's lease, as one taking over a lapsed lease writes it.
    const reloaded = page.waitForNavigation({waitUntil: 'load'});
    await page.evaluate(() => new Promise((resolve) => {
      const open = indexedDB.open('pivora');
      open.onsuccess = () => {
        const tx = open.result.transaction('files', 'readwrite');
        tx.objectStore('files').put({owner: 'another tab', until: Date.now() + 60000}, '#lease');
        tx.oncomplete = () => {
          window.pivora.run('store-int kept 2');
          resolve();
        };
      };
    }));
    await reloaded;
    await waiting(page);
    assert.equal(await playing(page), false);
    assert.match(await storedSettings(page), /"kept" 1\n/, 'the write after the lease was lost');
    // The other tab lets go: this one plays on from what was kept.
    await page.evaluate(() => new Promise((resolve) => {
      const open = indexedDB.open('pivora');
      open.onsuccess = () => {
        const tx = open.result.transaction('files', 'readwrite');
        tx.objectStore('files').delete('#lease');
        tx.oncomplete = resolve;
      };
    }));
    await waitForPage(page, 'the game to start once the other tab let go', 'window.pivora && window.pivora.started === true',
        {timeout: 20000});
    assert.equal((await dump(page)).store.kept, 1);
  } finally {
    await page.close();
  }
});
