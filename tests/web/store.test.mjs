// The settings in the browser's storage: a tab closed in the middle of a stream of
// writes leaves every key at its old or its new value, a damaged store is set aside with an
// error line, and a second tab waits for the first instead of sharing its store.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {dump, launch, openPage, run, sleep, startServer} from './browser.mjs';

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

// The stored files as the page keeps them, read straight from IndexedDB.
function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('pivora', 1);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const out = {};
      const tx = open.result.transaction('files', 'readonly');
      const cursor = tx.objectStore('files').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) return;
        out[c.key] = new TextDecoder().decode(c.value);
        c.continue();
      };
      tx.oncomplete = () => {
        open.result.close();
        resolve(out);
      };
    };
  }));
}

function errorLines(state) {
  return state.log.filter((l) => l.level === 'error').map((l) => l.text);
}

test('a tab closed at a random moment of a stream of writes leaves every key old or new', async () => {
  let lastA = -1;
  let sessions = 0;
  for (let round = 0; round < 20; ++round) {
    const page = await openPage(browser, server.url);
    const state = await dump(page);
    assert.deepEqual(errorLines(state), [], `round ${round}: the settings loaded cleanly`);
    const a = state.store.kill_a ?? -1;
    const b = state.store.kill_b ?? -1;
    // kill_a is written before kill_b with the same value: b equal to a, or one write behind.
    assert.ok(b === a || b === a - 1, `round ${round}: a=${a} b=${b}`);
    assert.ok(a >= lastA, `round ${round}: nothing went back (${lastA} -> ${a})`);
    assert.ok(state.store.session_count > sessions, `round ${round}: the session count went on`);
    sessions = state.store.session_count;
    lastA = a;
    // A stream of writes through the game's own store, as fast as the page runs them.
    await page.evaluate((base) => {
      let n = base;
      const write = () => {
        window.pivora.run(`store-int kill_a ${n}`);
        window.pivora.run(`store-int kill_b ${n}`);
        ++n;
        setTimeout(write, 0);
      };
      write();
    }, a + 1);
    await sleep(20 + Math.random() * 400);
    await page.close({runBeforeUnload: false});
  }
  const page = await openPage(browser, server.url);
  const state = await dump(page);
  assert.ok(state.store.kill_a >= lastA && lastA > 0, 'the writes of the rounds reached the store');
  await page.close();
});

test('a damaged store is set aside with an error line, and the game starts afresh', async () => {
  // Written from a page of the site that runs no game, so no write of the game's covers it.
  const plain = await browser.newPage();
  await plain.goto(server.url + 'manifest.webmanifest');
  await plain.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('pivora', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('files');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('files', 'readwrite');
      tx.objectStore('files').put(new TextEncoder().encode('int "session_count" 12\nnot a setting at all\n'), 'settings.txt');
      tx.oncomplete = () => {
        open.result.close();
        resolve();
      };
    };
  }));
  await plain.close();
  const page = await openPage(browser, server.url);
  try {
    const state = await dump(page);
    const errors = errorLines(state);
    assert.equal(errors.length, 1, errors.join('\n'));
    assert.match(errors[0], /settings\.txt is damaged .*kept as \/data\/settings\.txt\.damaged-/);
    assert.equal(state.store.session_count, 1, 'a first launch from defaults');
    assert.equal(state.scene, 'Tutorial');
    // The damaged copy is kept in the browser's storage too.
    const files = await storedFiles(page);
    const kept = Object.keys(files).filter((k) => k.startsWith('settings.txt.damaged-'));
    assert.equal(kept.length, 1);
    assert.match(files[kept[0]], /not a setting at all/);
    assert.deepEqual(page.errors, ['[error] ' + errors[0]]);
  } finally {
    await page.close();
  }
});

test('a second tab waits for the first, and plays once it is closed', async () => {
  const first = await openPage(browser, server.url);
  const second = await openPage(browser, server.url, {waitForGame: false});
  try {
    await sleep(1500);
    assert.equal(await second.evaluate(() => window.pivora.started), false);
    const note = await second.evaluate(() => document.getElementById('message').textContent);
    assert.match(note, /already open in another tab/);
    await run(first, 'store-int from_first_tab 7');
    await first.evaluate(() => window.pivora.stored());
    await first.close();
    await second.waitForFunction('window.pivora.started === true', {timeout: 20000});
    assert.equal((await dump(second)).store.from_first_tab, 7, 'the second tab reads what the first wrote');
    assert.deepEqual(second.errors, []);
  } finally {
    if (!first.isClosed()) await first.close();
    await second.close();
  }
});
