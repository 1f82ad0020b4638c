// Screenshots of the browser version on an emulated phone (360x800 CSS pixels at ratio 3):
// the main menu, a level and a popup, in English and in Arabic, into docs/screenshots/.
// Usage: node tools/web/shots.mjs   (after scripts/web)
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {launch, openPage, run, runAndReload, sleep, startServer, waitForScene} from '../../tests/web/browser.mjs';

const out = join(dirname(fileURLToPath(import.meta.url)), '../../docs/screenshots');
const server = await startServer();
const browser = await launch();
try {
  for (const [lang, suffix] of [[0, ''], [3, '-arabic']]) {
    let page = await openPage(browser, server.url);
    await runAndReload(page, ['store-int IsPrefaceShown 1', 'store-int google_play_review 1', `store-int selectedLang ${lang}`]);
    await waitForScene(page, 'MainMenu');
    await sleep(2500);
    await page.screenshot({path: join(out, `web-main-menu${suffix}.png`)});
    for (const line of ['tap-object OpenWorldSelect', 'seconds 1', 'tap-object World 1', 'seconds 1.5',
      'tap-object Level 0', 'seconds 1.5']) {
      const said = await run(page, line);
      if (said) throw new Error(`${line}: ${said}`);
    }
    await sleep(1500);
    await page.screenshot({path: join(out, `web-gameplay${suffix}.png`)});
    await run(page, 'tap-object Pause');
    await sleep(1500);
    await page.screenshot({path: join(out, `web-pause-popup${suffix}.png`)});
    if (page.errors.length) throw new Error(page.errors.join('\n'));
    await page.close();
    page = null;
  }
} finally {
  await browser.close();
  server.close();
}
