// Lighthouse's performance, accessibility, best-practices and installable-app audits on a served
// site, in Debian's chromium (found as the browser tests find it; Lighthouse downloads nothing).
// Its own mobile settings: a mid phone on a slow 4G network (150 ms, 1.6 Mbit/s, 4x CPU),
// simulated from one load.
//   node bench/lighthouse.mjs [URL]   the scores and every audit short of full marks
// Without a URL it serves build/web/site itself. scripts/web-bench runs it too.
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import {GPU_FLAGS, HEADLESS_FLAGS, SITE, findChromium} from '../tests/web/browser.mjs';
import {serve} from '../tools/web/serve.mjs';

export const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'pwa'];

// One Lighthouse run on `url`: {scores: {category: 0..100 or null}, misses: [lines]}.
export async function runLighthouse(url) {
  const flags = [...HEADLESS_FLAGS, ...GPU_FLAGS];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  const chrome = await chromeLauncher.launch({chromePath: findChromium(), chromeFlags: flags, logLevel: 'silent'});
  try {
    const result = await lighthouse(url, {port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: CATEGORIES});
    const lhr = result.lhr;
    const scores = {};
    for (const name of CATEGORIES) {
      const c = lhr.categories[name];
      scores[name] = c && c.score !== null ? Math.round(c.score * 100) : null;
    }
    const misses = [];
    for (const name of CATEGORIES) {
      for (const ref of lhr.categories[name]?.auditRefs || []) {
        const a = lhr.audits[ref.id];
        if (!a || a.score === null || a.score >= 1 || a.scoreDisplayMode === 'informative' ||
            a.scoreDisplayMode === 'notApplicable' || a.scoreDisplayMode === 'manual') continue;
        misses.push(`${name}: ${a.id} ${a.score}${a.displayValue ? ' (' + a.displayValue + ')' : ''}`);
      }
    }
    if (lhr.runtimeError) misses.push(`runtime error: ${lhr.runtimeError.message}`);
    for (const w of lhr.runWarnings || []) misses.push(`warning: ${w}`);
    return {scores, misses};
  } finally {
    await chrome.kill();
  }
}

export function printLighthouse({scores, misses}) {
  console.log('Lighthouse (its mobile settings: slow 4G, 4x CPU):');
  for (const name of CATEGORIES) console.log(`  ${name.padEnd(16)} ${scores[name] === null ? 'not scored' : scores[name]}`);
  for (const m of misses) console.log(`    ${m}`);
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = process.argv[2] ? null : await serve(SITE, 0);
  try {
    printLighthouse(await runLighthouse(process.argv[2] || server.url));
  } finally {
    server?.close();
  }
}
