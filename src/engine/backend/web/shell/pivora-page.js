// The page's side of Pivora: the splash and its progress bar, the downloads (the module compiled
// as it arrives, kept in the offline cache as they come), one game per browser profile (a Web
// Lock), the settings in IndexedDB, the module's start, the frame callback that sleeps while the
// picture holds still, the back button, hidden tabs, links, shares, the service worker and the
// script-line interface for tests (window.pivora.run). Loaded with defer: nothing here holds up
// the first paint, which is the page's own splash.
'use strict';
(() => {
  const canvas = document.getElementById('canvas');
  const message = document.getElementById('message');
  const splash = document.getElementById('splash');
  const splashBar = document.getElementById('splash-bar');
  const splashText = document.getElementById('splash-text');
  // The offline cache of this build, named as the service worker names it.
  const CACHE = 'pivora-' + (document.documentElement.dataset.build || 'dev');

  // The page's own texts, in the game's four languages.
  const TEXTS = {
    en: {
      loading: 'Loading…',
      otherTab: 'Pivora is already open in another tab. It continues here as soon as that tab is closed.',
      failed: 'Pivora cannot run in this browser.',
    },
    fr: {
      loading: 'Chargement…',
      otherTab: 'Pivora est déjà ouvert dans un autre onglet. Le jeu reprend ici dès que cet onglet est fermé.',
      failed: 'Pivora ne peut pas fonctionner dans ce navigateur.',
    },
    ru: {
      loading: 'Загрузка…',
      otherTab: 'Pivora уже открыта в другой вкладке. Игра продолжится здесь, как только та вкладка будет закрыта.',
      failed: 'Pivora не может работать в этом браузере.',
    },
    ar: {
      loading: 'جارٍ التحميل…',
      otherTab: 'Pivora مفتوحة بالفعل في علامة تبويب أخرى. ستستمر هنا بمجرد إغلاق تلك العلامة.',
      failed: 'لا يمكن تشغيل Pivora في هذا المتصفح.',
    },
  };
  // The player's language: the one chosen in the game once the stored settings are read, the
  // browser's until then.
  let lang = (navigator.language || 'en').slice(0, 2);
  if (!TEXTS[lang]) lang = 'en';
  function say(key) {
    message.textContent = TEXTS[lang][key];
    message.dir = lang === 'ar' ? 'rtl' : 'ltr';
    message.style.display = 'block';
  }
  // The game's languages in the order of its selectedLang setting.
  const GAME_LANGUAGES = ['en', 'ru', 'fr', 'ar'];
  function useStoredLanguage(files) {
    const settings = files && files.find(([name]) => name === 'settings.txt');
    if (!settings || !(settings[1] instanceof Uint8Array)) return;
    const m = /^int "selectedLang" (\d+)$/m.exec(new TextDecoder().decode(settings[1]));
    const chosen = m && GAME_LANGUAGES[Number(m[1])];
    if (!chosen || chosen === lang) return;
    lang = chosen;
    document.documentElement.lang = lang;
    splash.dir = lang === 'ar' ? 'rtl' : 'ltr';
    splashText.textContent = TEXTS[lang].loading;
    if (message.style.display === 'block') message.dir = splash.dir;
  }

  // ---- The splash's bar: the bytes of the script, the module and its data as they arrive
  // (nine tenths of the bar), then the game's start.
  const expected = ['wasm', 'data', 'script'].reduce((n, k) => n + (Number(splash.dataset[k]) || 0), 0);
  let arrived = 0;
  let shown = 0;
  function progress(fraction) {
    const f = Math.max(shown, Math.min(1, fraction));
    if (f - shown < 0.005 && f < 1) return;
    shown = f;
    splashBar.style.width = `${Math.max(2, 100 * f).toFixed(1)}%`;
    splashBar.setAttribute('aria-valuenow', String(Math.round(100 * f)));
  }
  function hideSplash() {
    progress(1);
    splash.classList.add('gone');
    setTimeout(() => splash.remove(), 400);
  }

  // ---- The downloads: started at once, counted for the bar, and kept in this build's offline
  // cache as they stream in, so the service worker has them without fetching them again.
  const keeping = [];
  const uncontrolled = !(navigator.serviceWorker && navigator.serviceWorker.controller);
  async function download(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    const type = response.headers.get('Content-Type') || 'application/octet-stream';
    let body = response.body;
    // From the offline cache (a return) the bytes are here at once: the response goes on as it
    // is, so the browser can take the module's compiled code from its code cache too.
    if (!body || !self.ReadableStream || !uncontrolled) return response;
    if (uncontrolled && self.caches && document.documentElement.dataset.build) {
      const [mine, kept] = body.tee();
      body = mine;
      keeping.push(caches.open(CACHE)
          .then((cache) => cache.put(url, new Response(kept, {headers: {'Content-Type': type}})))
          .catch((e) => console.info('[info] No offline copy of ' + url + ': ' + e)));
    }
    const reader = body.getReader();
    const counted = new ReadableStream({
      async pull(controller) {
        const {done, value} = await reader.read();
        if (done) {
          controller.close();
          return;
        }
        arrived += value.byteLength;
        if (expected > 0) progress(0.9 * arrived / expected);
        controller.enqueue(value);
      },
    });
    return new Response(counted, {headers: {'Content-Type': type}});
  }
  // The module is compiled while it arrives, not after.
  const compiled = download('pivora.wasm').then((r) =>
    WebAssembly.compileStreaming && /^application\/wasm/.test(r.headers.get('Content-Type'))
        ? WebAssembly.compileStreaming(r)
        : r.arrayBuffer().then((b) => WebAssembly.compile(b)));
  const packageData = download('pivora.data').then((r) => r.arrayBuffer());
  // On a return the script comes from the offline cache by its address, so the browser can take
  // its compiled code from its code cache (a script made from text is compiled afresh each time);
  // asked for at once all the same, and run once the data is here.
  const scriptText = uncontrolled ? download('pivora.js').then((r) => r.text()) : Promise.resolve(null);
  if (!uncontrolled) {
    const early = document.createElement('link');
    early.rel = 'preload';
    early.as = 'script';
    early.href = 'pivora.js';
    document.head.appendChild(early);
  }
  // Swallowed here and reported where they are awaited.
  for (const p of [compiled, packageData, scriptText]) p.catch(() => {});

  // ---- The settings: the settings file, copied whole into IndexedDB after each write, in one
  // transaction, so a closed tab leaves the old copy or the new one and nothing between. Only
  // that file: whatever else lands in /data (a dump a page line writes) stays in the page. A
  // damaged copy the game sets aside is kept once, beside it, and only the newest few of those.
  const DB_NAME = 'pivora';
  const DB_STORE = 'files';
  const DATA = '/data';
  const SETTINGS = 'settings.txt';
  const ASIDE = SETTINGS + '.damaged-';
  const ASIDES_KEPT = 3;
  let db = null;

  function openDb() {
    return new Promise((resolve) => {
      if (!self.indexedDB) return resolve(null);
      let request;
      try {
        request = indexedDB.open(DB_NAME, 1);
      } catch (e) {
        return resolve(null);
      }
      request.onupgradeneeded = () => request.result.createObjectStore(DB_STORE);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => resolve(null);
      request.onblocked = () => resolve(null);
    });
  }

  // Opened and read at once, before the module is even here, for the splash's language. The
  // game's own read comes later, once this tab holds the game (another tab may write till then).
  const dbOpened = openDb().then((d) => (db = d));
  dbOpened.then((d) => (d ? readStored(d) : null)).then(useStoredLanguage).catch(() => {});

  // The record where the settings belong is of the wrong kind: it moves to a set-aside name,
  // with one error line, and the game starts from defaults.
  function setAsideRecord(value) {
    const stamp = new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
    const name = ASIDE + stamp;
    const kind = value === null ? 'null' : Array.isArray(value) ? 'a list' : typeof value === 'object'
        ? 'an object (' + Object.prototype.toString.call(value).slice(8, -1) + ')' : 'a ' + typeof value;
    return new Promise((resolve) => {
      const tx = db.transaction(DB_STORE, 'readwrite');
      const store = tx.objectStore(DB_STORE);
      store.delete(SETTINGS);
      keepAsides(store, [[name, value]]);
      tx.oncomplete = () => {
        console.error(`[error] The stored settings are not a file but ${kind}; kept as ${name}, ` +
                      'starting from defaults');
        resolve();
      };
      tx.onabort = tx.onerror = () => {
        console.error(`[error] The stored settings are not a file but ${kind}, and could not be set ` +
                      'aside; starting from defaults');
        resolve();
      };
    });
  }

  // The stored settings record, as [[name, value]] (none when there is none); the set-aside
  // copies stay in the browser's storage.
  function readStored(database) {
    return new Promise((resolve) => {
      const files = [];
      const tx = database.transaction(DB_STORE, 'readonly');
      const got = tx.objectStore(DB_STORE).get(SETTINGS);
      got.onsuccess = () => {
        if (got.result !== undefined) files.push([SETTINGS, got.result]);
      };
      tx.oncomplete = () => resolve(files);
      tx.onerror = tx.onabort = () => resolve(null);
    });
  }

  // Only plain file names: a stored record can never write outside the settings folder.
  const SAFE_NAME = /^[A-Za-z0-9._-]{1,200}$/;

  // Copies under way, and who waits for them all to be kept (window.pivora.stored()).
  let pendingCopies = 0;
  let storedWaiters = [];
  function copyDone() {
    if (--pendingCopies > 0) return;
    const waiters = storedWaiters;
    storedWaiters = [];
    for (const resolve of waiters) resolve();
  }

  // ---- One tab per profile where the browser has no Web Locks (a page served over plain HTTP
  // under a name other than localhost is no secure context): a lease in IndexedDB, taken and
  // renewed in transactions of their own, let go as the tab closes (said in localStorage, whose
  // writes are done when they return: a transaction begun in a closing page may never commit).
  // A tab that finds another's
  // lease waits, saying so, and starts once it lapses or is let go. Every settings copy checks
  // the lease in its own transaction, so a tab whose lease lapsed (a hidden tab's timers are
  // slowed) and was taken writes nothing; it reloads, and waits for the lease like any tab.
  const lease = {
    needed: !(navigator.locks && navigator.locks.request),
    key: '#lease',  // no file's name: SAFE_NAME has no '#'
    ms: 8000,
    renewMs: 1000,
    me: Math.random().toString(36).slice(2) + '-' + Date.now().toString(36),
    held: false,
    lost: false,
    releasedKey: 'pivora-lease-released',  // the last tab that closed, in localStorage
    wakeWaiter: null,
    released(owner) {
      try {
        return localStorage.getItem(this.releasedKey) === owner;
      } catch (e) {
        return false;
      }
    },
    // Runs `write` within `tx` if this tab may write (and renews its lease there), else aborts.
    check(store, tx, write) {
      if (!this.needed) return write();
      const got = store.get(this.key);
      got.onsuccess = () => {
        const other = got.result;
        if (other && other.owner !== this.me && other.until > Date.now() &&
            !this.released(other.owner)) {
          if (this.held) this.lose();
          tx.abort();
          return;
        }
        store.put({owner: this.me, until: Date.now() + this.ms}, this.key);
        write();
      };
    },
    // Resolves true when this tab holds the lease.
    claim() {
      return new Promise((resolve) => {
        if (!db) return resolve(true);
        let mine = false;
        try {
          const tx = db.transaction(DB_STORE, 'readwrite');
          this.check(tx.objectStore(DB_STORE), tx, () => {
            mine = true;
          });
          tx.oncomplete = () => resolve(mine);
          tx.onabort = tx.onerror = () => resolve(false);
        } catch (e) {
          resolve(false);
        }
      });
    },
    lose() {
      if (this.lost) return;
      this.lost = true;
      location.reload();
    },
    async take(start) {
      await dbOpened;
      window.addEventListener('storage', (e) => {
        if (e.key === this.releasedKey && this.wakeWaiter) this.wakeWaiter();
      });
      let waiting = false;
      while (!(await this.claim())) {
        if (this.lost) return;
        if (!waiting) say('otherTab');
        waiting = true;
        await new Promise((r) => {
          this.wakeWaiter = r;
          setTimeout(r, this.renewMs);
        });
      }
      this.wakeWaiter = null;
      this.held = true;
      setInterval(() => this.claim(), this.renewMs);
      // Let go as the tab closes, so a waiting tab need not wait for the lease to lapse.
      window.addEventListener('pagehide', () => {
        if (!db || this.lost) return;
        try {
          localStorage.setItem(this.releasedKey, this.me);
        } catch (e) {
          // no localStorage: the lease lapses by itself
        }
        try {
          const store = db.transaction(DB_STORE, 'readwrite').objectStore(DB_STORE);
          const got = store.get(this.key);
          got.onsuccess = () => {
            if (got.result && got.result.owner === this.me) store.delete(this.key);
          };
        } catch (e) {
          // the lease lapses by itself
        }
      });
      // Back from the back/forward cache, the tab writes on: its word of letting go is taken
      // back (a tab that took the lease meanwhile makes its next write reload it instead).
      window.addEventListener('pageshow', (e) => {
        if (!e.persisted || !this.released(this.me)) return;
        try {
          localStorage.removeItem(this.releasedKey);
        } catch (err) {
          // nothing was said
        }
      });
      start();
    },
  };

  // Keeps the newest set-aside copies, `fresh` among them, and lets the older ones go.
  function keepAsides(store, fresh) {
    for (const [name, data] of fresh) store.put(data, name);
    const keys = store.getAllKeys();
    keys.onsuccess = () => {
      const asides = keys.result.map(String).filter((k) => k.startsWith(ASIDE)).sort();
      for (const old of asides.slice(0, Math.max(0, asides.length - ASIDES_KEPT))) store.delete(old);
    };
  }

  function storeSaved() {
    if (!db) return;
    // A copy the game set aside in this run goes to the browser's storage with this write, and
    // leaves the page's memory: no later write carries it.
    const fresh = [];
    for (const name of FS.readdir(DATA)) {
      if (!name.startsWith(ASIDE) || !SAFE_NAME.test(name)) continue;
      const path = DATA + '/' + name;
      if (FS.isFile(FS.stat(path).mode)) fresh.push([name, FS.readFile(path)]);
      FS.unlink(path);
    }
    let settings;
    try {
      settings = FS.readFile(DATA + '/' + SETTINGS);
    } catch (e) {
      return;
    }
    try {
      const tx = db.transaction(DB_STORE, 'readwrite');
      const store = tx.objectStore(DB_STORE);
      ++pendingCopies;
      tx.oncomplete = copyDone;
      tx.onabort = () => {
        copyDone();
        if (lease.lost) return;
        console.error('[error] The browser refused to keep the settings: ' + tx.error);
      };
      // Checked in the write's own transaction: a tab whose lease another took writes nothing.
      lease.check(store, tx, () => {
        store.put(settings, SETTINGS);
        if (fresh.length) keepAsides(store, fresh);
      });
    } catch (e) {
      console.error('[error] The browser refused to keep the settings: ' + e);
    }
  }

  // ---- The frame callback: a frame at each display refresh while anything moves, a timer
  // for the next thing due, nothing at all while the game waits for input.
  let started = false;
  let startedAt = 0;
  let startMirror = true;
  const MIRROR_START_WAIT = 1000;
  let frameQueued = false;
  let timer = 0;
  function tick() {
    frameQueued = false;
    if (document.hidden) return;
    const now = performance.now();
    const next = Module._pivora_frame(now);
    window.pivora.still = next !== 0;
    // While the first screen is still being made (its text laid out, its pictures rasterized),
    // the mirror waits: it follows from the frame that first holds still (settled, below), or
    // after a second at most, so describing a half-made screen takes nothing from its making.
    if (!startMirror || now - startedAt > MIRROR_START_WAIT) updateMirror(now);
    if (next === 0) {
      wake();
    } else if (next > 0) {
      // A little early, so the display frame after the timer is the one the thing is due in.
      timer = setTimeout(() => {
        timer = 0;
        wake();
      }, Math.max(0, next - 8));
    }
  }
  function wake() {
    if (!started || document.hidden) return;
    if (timer) {
      clearTimeout(timer);
      timer = 0;
    }
    if (!frameQueued) {
      frameQueued = true;
      requestAnimationFrame(tick);
    }
  }

  // ---- The screen reader's mirror: the screen as the game describes it (what can be reached,
  // by name, in the player's language), kept in the document as real buttons that assistive
  // technology reads and presses; hidden from the eye only. A mirror button acts through the
  // game's own input, as a tap does, and its focus is the game's keyboard focus.
  const mirror = document.getElementById('mirror');
  const mirrorTitle = document.getElementById('mirror-title');
  const mirrorItems = document.getElementById('mirror-items');
  const mirrorGrid = document.getElementById('mirror-grid');
  const mirrorLive = document.getElementById('mirror-live');
  const mirrorButtons = new Map();
  let mirrorText = '';
  let mirrorSeq = -1;
  let mirrorFocus = 0;
  let mirrorAt = 0;
  let placingFocus = false;
  function mirrorAct(id, kind) {
    if (!started) return;
    Module._pivora_mirror_act(id, kind);
    mirrorAt = 0;
    wake();
  }
  function mirrorButton(item) {
    let b = mirrorButtons.get(item.id);
    if (!b) {
      b = document.createElement('button');
      b.type = 'button';
      b.dataset.id = String(item.id);
      b.addEventListener('click', () => mirrorAct(item.id, 0));
      b.addEventListener('focus', () => {
        if (!placingFocus) mirrorAct(item.id, 1);
      });
      mirrorButtons.set(item.id, b);
    }
    if (b.textContent !== item.name) b.textContent = item.name;
    if (item.pressed === undefined) b.removeAttribute('aria-pressed');
    else b.setAttribute('aria-pressed', item.pressed ? 'true' : 'false');
    if (item.disabled) b.setAttribute('aria-disabled', 'true');
    else b.removeAttribute('aria-disabled');
    return b;
  }
  function renderMirror(state) {
    const root = document.documentElement;
    if (root.lang !== state.lang) root.lang = state.lang;
    if (root.dir !== state.dir) root.dir = state.dir;
    if (mirrorTitle.textContent !== state.title) mirrorTitle.textContent = state.title;
    const had = mirror.contains(document.activeElement) ? document.activeElement : null;
    const seen = new Set();
    const items = state.items.map((item) => {
      seen.add(item.id);
      return mirrorButton(item);
    });
    const same = (parent, list) =>
      parent.children.length === list.length && list.every((b, i) => parent.children[i] === b);
    if (!same(mirrorItems, items)) mirrorItems.replaceChildren(...items);
    const rows = state.grid.map((row) => {
      const tr = document.createElement('tr');
      for (const cell of row) {
        seen.add(cell.id);
        const td = document.createElement('td');
        td.appendChild(mirrorButton(cell));
        tr.appendChild(td);
      }
      return tr;
    });
    mirrorGrid.replaceChildren(...rows);
    mirrorGrid.hidden = rows.length === 0;
    for (const id of [...mirrorButtons.keys()])
      if (!seen.has(id)) mirrorButtons.delete(id);
    // A button moved in the document loses its focus: the reader's place is kept.
    if (had && had !== document.activeElement && mirror.contains(had)) {
      placingFocus = true;
      had.focus({preventScroll: true});
      placingFocus = false;
    }
    if (state.live.seq !== mirrorSeq) {
      // The first description sets the counter; only what happens after it is said.
      if (mirrorSeq >= 0 && state.live.text) mirrorLive.textContent = state.live.text;
      mirrorSeq = state.live.seq;
    }
    // The game's focus moved (Tab, the arrows): the document's follows, so the reader says it.
    if (state.focus !== mirrorFocus) {
      mirrorFocus = state.focus;
      const b = mirrorButtons.get(state.focus);
      const active = document.activeElement;
      if (b && (active === document.body || active === canvas || mirror.contains(active))) {
        placingFocus = true;
        b.focus({preventScroll: true});
        placingFocus = false;
      }
    }
  }
  // At most ten times a second while frames run, at once after an act of the mirror's, and once
  // more after the last frame, so the mirror always ends on what the screen shows.
  let mirrorLate = 0;
  function updateMirror(now) {
    if (now - mirrorAt < 100) {
      if (!mirrorLate) {
        mirrorLate = setTimeout(() => {
          mirrorLate = 0;
          updateMirror(performance.now());
        }, 100);
      }
      return;
    }
    mirrorAt = now;
    const text = Module.UTF8ToString(Module._pivora_mirror());
    if (text === mirrorText || !text) return;
    mirrorText = text;
    renderMirror(JSON.parse(text));
  }

  // ---- The back key: one history entry of our own stands in front of the page; going back
  // from it is the game's back key, and the entry is set again at the player's next touch
  // (browsers skip entries that a page adds without one).
  let trapArmed = false;
  let leaving = false;
  function armBackTrap() {
    if (trapArmed || leaving) return;
    history.pushState({pivora: 'back'}, '');
    trapArmed = true;
  }
  window.addEventListener('popstate', () => {
    if (!trapArmed || leaving) return;
    trapArmed = false;
    Module._pivora_back();
    wake();
  });
  function leave() {
    leaving = true;
    // Back past our own entry, to whatever the tab showed before the game.
    if (trapArmed) history.go(-2);
    else history.back();
    trapArmed = false;
    setTimeout(() => {
      leaving = false;
    }, 1000);
  }

  // ---- Sound: an audio worklet that pulls the game's mix (pivora_audio_mix) block by block,
  // opened in the player's first gesture (browsers allow sound from one), resumed by a later one
  // where the first did not count (a finger's pointerdown does not).
  let audio = null;
  function startAudio() {
    const Context = self.AudioContext || self.webkitAudioContext;
    if (!Context || !self.AudioWorkletNode) {
      console.info('[info] This browser plays no sound for the page');
      return;
    }
    let ctx;
    try {
      ctx = new Context({sampleRate: 44100, latencyHint: 'interactive'});
    } catch (e) {
      console.info('[info] No sound: ' + e);
      return;
    }
    audio = {ctx};
    ctx.audioWorklet.addModule('pivora-audio.js').then(() => {
      const node = new AudioWorkletNode(ctx, 'pivora-output', {numberOfInputs: 0, outputChannelCount: [2]});
      node.port.onmessage = (e) => {
        const frames = e.data;
        const at = Module._pivora_audio_mix(frames);
        if (!at) {
          node.port.postMessage(0);
          return;
        }
        const block = new Float32Array(Module.HEAPU8.buffer, at, 2 * frames).slice();
        node.port.postMessage(block, [block.buffer]);
        ++window.pivora.soundBlocks;
      };
      node.connect(ctx.destination);
    }).catch((e) => console.info('[info] No sound: ' + e));
  }

  // A phone low on space evicts a site's storage unless the site asked to keep it: asked once
  // the player plays (some browsers ask the player, and a question before any play is rude).
  function keepStorage() {
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persisted().then((kept) => kept || navigator.storage.persist())
        .then((kept) => {
          if (!kept) console.info('[info] The browser may clear the saved progress when space runs low');
        })
        .catch(() => {});
  }

  let gestured = false;
  function gesture(event) {
    if (!started || !event.isTrusted) return;
    if (!gestured) {
      gestured = true;
      // Opening the sound costs a phone a tenth of a second: after the touch's own frame is
      // drawn, not before it. Most browsers let a page that was touched start sound from then
      // on; one that wants the gesture itself gets it from the next (resume, below).
      requestAnimationFrame(() => setTimeout(startAudio, 0));
      keepStorage();
      Module._pivora_gesture();
    } else if (audio && audio.ctx.state === 'suspended' && !document.hidden) {
      audio.ctx.resume();
    }
    armBackTrap();
  }
  for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'touchstart',
                      'touchmove', 'touchend', 'touchcancel', 'mousedown', 'mouseup',
                      'mousemove']) {
    canvas.addEventListener(type, wake, {passive: true});
  }
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'mousedown']) {
    canvas.addEventListener(type, gesture, {passive: true});
  }
  // A press's frame runs as the press arrives, so the next display frame already draws what it
  // started. On the window, as the event bubbles: SDL's handlers on the canvas and the
  // document have put it in the game's queue by then.
  function pressed() {
    if (!started || document.hidden) return;
    Module._pivora_press(performance.now());
    wake();
  }
  for (const type of ['touchstart', 'touchend', 'touchcancel', 'mousedown', 'mouseup']) {
    window.addEventListener(type, pressed, {passive: true});
  }
  // The game's keys, in the runtime's order; every other key is the browser's (reload, zoom,
  // the address bar...), and so is every key held with Control, Command or Alt but the undo
  // key (Ctrl+Z or Cmd+Z). Tab stays in the game, whose focus it moves.
  const GAME_KEYS = {
    Escape: 0, ' ': 1, ArrowLeft: 2, ArrowRight: 3, a: 4, A: 4, d: 5, D: 5,
    ArrowUp: 6, ArrowDown: 7, Enter: 8, Tab: 9, Backspace: 10, z: 11, Z: 11, h: 12, H: 12,
  };
  const UNDO = 11;
  window.addEventListener('keydown', (e) => {
    gesture(e);
    // Enter and Space on a mirror button are the button's: it presses itself.
    if ((e.key === 'Enter' || e.key === ' ') && mirror.contains(e.target)) return;
    const code = GAME_KEYS[e.key];
    const command = e.ctrlKey || e.metaKey;
    if (!started || code === undefined || e.altKey || (command && code !== UNDO)) return;
    e.preventDefault();
    if (e.repeat) return wake();
    Module._pivora_key(code, (e.shiftKey ? 1 : 0) | (command ? 2 : 0));
    pressed();
  });
  // The safe area (a notch, rounded corners) as CSS reports it, for the game's layout.
  const safeProbe = document.getElementById('safe-area');
  function tellSafeArea() {
    if (!started) return;
    const st = getComputedStyle(safeProbe);
    const px = (v) => parseFloat(v) || 0;
    Module._pivora_safe_area(px(st.paddingTop), px(st.paddingRight), px(st.paddingBottom), px(st.paddingLeft));
  }
  window.addEventListener('resize', () => {
    tellSafeArea();
    wake();
  }, {passive: true});
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // ---- A hidden tab: no frames, no sound; the game's clock waits.
  function audioContext() {
    return audio && audio.ctx;
  }
  document.addEventListener('visibilitychange', () => {
    if (!started) return;
    const ctx = audioContext();
    if (document.hidden) {
      Module._pivora_visible(0, performance.now());
      if (timer) clearTimeout(timer);
      timer = 0;
      if (ctx && ctx.state === 'running') ctx.suspend();
    } else {
      Module._pivora_visible(1, performance.now());
      if (ctx && ctx.state === 'suspended' && gestured) ctx.resume();
      wake();
    }
  });

  // ---- Links and shares.
  function openTab(url) {
    if (!/^(https?:|mailto:)/i.test(url)) return false;
    const a = document.createElement('a');
    a.href = url;
    a.target = '_blank';
    a.rel = 'noopener noreferrer';
    a.click();
    return true;
  }
  function shareSheet(title, text) {
    if (!navigator.share) return false;
    navigator.share(title ? {title, text} : {text}).catch(() => {});
    return true;
  }
  function copyText(text) {
    const fallback = () => {
      const area = document.createElement('textarea');
      area.value = text;
      area.style.position = 'fixed';
      area.style.opacity = '0';
      document.body.appendChild(area);
      area.select();
      try {
        document.execCommand('copy');
      } catch (e) {
        console.info('[info] The clipboard is not available: ' + e);
      }
      area.remove();
    };
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(text).catch(fallback);
    else
      fallback();
  }

  // The system's wish for less motion, which the game follows until the player sets its own
  // switch; asked afresh each time, as the player may change it while the game runs.
  function reducedMotion() {
    return !!(window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches);
  }

  // ---- The module.
  let readyResolve;
  const ready = new Promise((resolve) => {
    readyResolve = resolve;
  });
  const page = {
    storeSaved,
    openTab,
    shareSheet,
    copyText,
    leave,
    reducedMotion,
    firstFrame() {
      performance.mark('pivora-first-frame');
      // Under the splash the canvas already shows this frame: the fade hands over with no flash.
      hideSplash();
    },
    settled() {
      performance.mark('pivora-settled');
      startMirror = false;
    },
    started() {
      started = true;
      startedAt = performance.now();
      progress(0.95);
      tellSafeArea();
      window.pivora.started = true;
      readyResolve();
      wake();
      // The worker takes over once this visit's downloads are in the cache.
      Promise.all(keeping).then(registerWorker);
    },
    failed() {
      say('failed');
    },
    // The page's date=YYYY-MM-DD, or null: the game plays as if the clock said that date.
    dateParam() {
      return new URLSearchParams(location.search).get('date');
    },
    // The page's open=SCREEN (the manifest's shortcut to the daily puzzle), or null.
    openParam() {
      return new URLSearchParams(location.search).get('open');
    },
  };
  function logLine(text) {
    if (text.startsWith('[error]')) console.error(text);
    else console.info(text);
  }
  window.Module = {
    canvas,
    pivoraPage: page,
    // The page fetched the module and its data itself (above).
    instantiateWasm(imports, receive) {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
          .catch((e) => {
            console.error('[error] Pivora could not load: ' + e);
            say('failed');
          });
      return {};
    },
    getPreloadedPackage() {
      return loadedData;
    },
    locateFile: (path) => path,
    print: logLine,
    printErr: logLine,
    preRun: [() => {
      // The game's first read of a setting waits for the stored copy.
      Module.addRunDependency('pivora-store');
      FS.mkdir(DATA);
      (async () => {
        const files = (await dbOpened) ? await readStored(db) : null;
        if (!db || !files) {
          console.info('[info] The browser keeps no settings for this page; they last until it closes');
        } else {
          const found = files.find(([name]) => name === SETTINGS);
          if (found && found[1] instanceof Uint8Array) {
            FS.writeFile(DATA + '/' + SETTINGS, found[1]);
          } else if (found) {
            // Not a file's bytes: kept aside as it is, so the first write cannot cover it.
            await setAsideRecord(found[1]);
          }
        }
        Module.removeRunDependency('pivora-store');
      })();
    }],
    onAbort(what) {
      console.error('[error] Pivora stopped: ' + what);
      say('failed');
    },
  };

  // The script-line interface of the headless driver, for tests and tools: one line against
  // the live game, and what it printed. Nothing happens unless it is called.
  window.pivora = {
    ready,
    started: false,
    run(line) {
      if (!started) throw new Error('Pivora has not started yet');
      const out = Module.ccall('pivora_run_line', 'string', ['string', 'number'],
                               [String(line), performance.now()]);
      wake();
      return out;
    },
    // The page's sound, once the first gesture opened it (null before), and the blocks of the
    // game's mix its worklet has played.
    audioContext,
    soundBlocks: 0,
    // Whether the game's last frame found nothing moving, so that it draws nothing more until
    // input comes or something falls due: what the tests wait for, rather than for time.
    still: false,
    // Resolves once every settings write so far is kept in the browser's storage.
    stored() {
      return pendingCopies === 0 ? Promise.resolve() : new Promise((resolve) => storedWaiters.push(resolve));
    },
  };

  // ---- Installable and offline: the worker keeps the site; a new build takes over once it
  // has cached itself, and the page reloads into it.
  function registerWorker() {
    if (!('serviceWorker' in navigator)) return;
    const hadController = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (hadController) location.reload();
    });
    navigator.serviceWorker.register('sw.js').catch((e) => {
      console.info('[info] No offline copy of the game: ' + e);
    });
  }

  // The script runs once it and the data are here (its data loader takes the data at once);
  // the module may still be arriving, and compiling as it does.
  let loadedData = null;
  function startModule() {
    message.style.display = 'none';
    Promise.all([scriptText, packageData]).then(([text, data]) => {
      loadedData = data;
      const script = document.createElement('script');
      if (text === null) {
        script.src = 'pivora.js';
        script.onerror = () => {
          console.error('[error] Pivora could not load: pivora.js');
          say('failed');
        };
      } else {
        script.textContent = text;
      }
      document.body.appendChild(script);
    }).catch((e) => {
      console.error('[error] Pivora could not load: ' + e);
      say('failed');
    });
  }

  // One game per browser profile: two tabs on one store would each overwrite the other's
  // progress. A second tab waits, saying so, and starts when the first one closes.
  if (lease.needed) {
    lease.take(startModule);
  } else if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('pivora-game', {ifAvailable: true}, (lock) => {
      if (lock) {
        startModule();
        return new Promise(() => {});
      }
      say('otherTab');
      navigator.locks.request('pivora-game', () => {
        startModule();
        return new Promise(() => {});
      });
      return null;
    });
  } else {
    startModule();
  }
})();
