// The settings in the browser's storage: a tab closed in the middle of a stream of
// writes leaves every key at its old or its new value, a damaged store is set aside with an
// error line, and a second tab waits for the first instead of sharing its store.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {dump, launch, openPage, run, startServer, waitForPage} from './browser.mjs';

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
    // A stream of writes through the game's own store, as fast as the page runs them; the tab
    // closes after a random number of them (1 to 60), wherever its copies to the browser's
    // storage then are.
    const writes = 1 + Math.floor(Math.random() * 60);
    await page.evaluate((base) => {
      let n = base;
      window.killWrites = 0;
      const write = () => {
        window.pivora.run(`store-int kill_a ${n}`);
        window.pivora.run(`store-int kill_b ${n}`);
        ++n;
        ++window.killWrites;
        setTimeout(write, 0);
      };
      write();
    }, a + 1);
    await waitForPage(page, `${writes} writes`, (k) => window.killWrites >= k, {polling: 'raf'}, writes);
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

// Records written straight into the page's IndexedDB (all else cleared) from a page of the site
// that runs no game, so no write of the game's covers them: [key, text] as a file's bytes,
// [key, N] as N bytes, [key, {raw: value}] as the value itself.
async function plant(records) {
  const plain = await browser.newPage();
  await plain.goto(server.url + 'manifest.webmanifest');
  await plain.evaluate((list) => new Promise((resolve, reject) => {
    const open = indexedDB.open('pivora', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('files');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('files', 'readwrite');
      const store = tx.objectStore('files');
      store.clear();
      for (const [key, value] of list) {
        store.put(typeof value === 'string' ? new TextEncoder().encode(value)
          : typeof value === 'number' ? new Uint8Array(value).fill(120) : value.raw, key);
      }
      tx.oncomplete = () => {
        open.result.close();
        resolve();
      };
    };
  }), records);
  await plain.close();
}

test('set-aside copies are kept apart from the writes, the newest three of them', async () => {
  const old = [1, 2, 3, 4].map((n) => [`settings.txt.damaged-20200101-00000${n}`, 1 << 20]);
  await plant([...old, ['settings.txt', 'not a setting\n']]);
  const page = await openPage(browser, server.url);
  try {
    // A file a page line leaves in the settings folder is the page's alone.
    assert.equal(await run(page, 'dump /data/a-dump.json'), '');
    assert.equal(await run(page, 'store-int after_the_damage 1'), '');
    await page.evaluate(() => window.pivora.stored());
    assert.deepEqual(await page.evaluate(() => FS.readdir('/data').filter((n) => n[0] !== '.').sort()),
                     ['a-dump.json', 'settings.txt'], 'no set-aside copy in the page\'s memory');
    const files = await storedFiles(page);
    const asides = Object.keys(files).filter((k) => k.startsWith('settings.txt.damaged-')).sort();
    assert.equal(asides.length, 3, asides.join(' '));
    assert.deepEqual(asides.slice(0, 2), [old[2][0], old[3][0]], 'the oldest went');
    assert.match(files[asides[2]], /not a setting/);
    assert.equal(files['a-dump.json'], undefined);
    assert.match(files['settings.txt'], /"after_the_damage" 1/);
  } finally {
    await page.close();
  }
});

test('a record of the wrong kind where the settings belong is set aside with one error line', async () => {
  await plant([['settings.txt', {raw: 'int "session_count" 12\n'}]]);
  const page = await openPage(browser, server.url);
  try {
    assert.equal(page.errors.length, 1, page.errors.join('\n'));
    assert.match(page.errors[0], /^\[error\] The stored settings are not a file but a string; kept as settings\.txt\.damaged-/);
    const state = await dump(page);
    assert.equal(state.store.session_count, 1, 'a first launch from defaults');
    await page.evaluate(() => window.pivora.stored());
    const kept = await page.evaluate(() => new Promise((resolve) => {
      const open = indexedDB.open('pivora', 1);
      open.onsuccess = () => {
        const tx = open.result.transaction('files', 'readonly');
        const all = tx.objectStore('files').getAll();
        const keys = tx.objectStore('files').getAllKeys();
        tx.oncomplete = () => {
          open.result.close();
          resolve(keys.result.map((k, i) => [k, all.result[i]]).filter(([k]) => k.startsWith('settings.txt.damaged-')));
        };
      };
    }));
    assert.equal(kept.length, 1);
    assert.equal(kept[0][1], 'int "session_count" 12\n', 'kept as it was');
  } finally {
    await page.close();
  }
});

test('a page line runs a bounded number of frames and says so past it', async () => {
  const page = await openPage(browser, server.url);
  try {
    // The game's clock against the page's: the live frames follow the page's clock, and a refused
    // line would have added its own time at once.
    const clocks = async () => {
      const [now, text] = await page.evaluate(() => [performance.now(), window.pivora.run('dump -')]);
      return {now: now / 1000, ...JSON.parse(text)};
    };
    const start = await clocks();
    const before = start.frame;
    assert.match(await run(page, 'frames 5000000'), /^script:\d+: a line runs at most 3600 frames here/);
    assert.match(await run(page, 'seconds 100000'), /at most 3600 frames/);
    const end = await clocks();
    assert.ok(end.time - start.time < end.now - start.now + 1, 'the refused lines ran no frames');
    assert.equal(await run(page, 'frames 3600'), '');
    assert.ok((await dump(page)).frame - before >= 3600);
  } finally {
    await page.close();
  }
});

test('page lines that run no frames hold back no timed wait', async () => {
  const page = await openPage(browser, server.url);
  try {
    // The page read over and over, as a test reads it: each read wakes a frame, and the game's
    // clock goes on with the page's in between (it once started again from each read, and stood).
    const start = (await dump(page)).time;
    await page.evaluate(() => {
      window.reading = setInterval(() => window.pivora.run('dump -'), 2);
    });
    await waitForPage(page, 'a second of the game\'s time while the page is read',
        (t) => JSON.parse(window.pivora.run('dump -')).time > t + 1, {timeout: 20000}, start);
    await page.evaluate(() => clearInterval(window.reading));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

test('a second tab waits for the first, and plays once it is closed', async () => {
  const first = await openPage(browser, server.url);
  const second = await openPage(browser, server.url, {waitForGame: false});
  try {
    // The page says it waits: it asked for the game's lock and found it held.
    await waitForPage(second, 'the second tab to say it waits for the first',
        () => /already open in another tab/.test(document.getElementById('message')?.textContent ?? ''), {timeout: 20000});
    assert.equal(await second.evaluate(() => window.pivora.started), false);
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
