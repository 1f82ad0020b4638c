// Writes the precompressed twins of a static site's files: FILE.br (brotli at its best) and
// FILE.gz (gzip at its best) beside each file worth compressing, for a host that sends them
// with Content-Encoding (tools/web/serve.mjs does; the README tells other hosts how).
// Usage: node compress.mjs FOLDER
import {readFileSync, readdirSync, statSync, writeFileSync} from 'node:fs';
import {extname, join} from 'node:path';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

// Images are compressed already; a small file's twin saves less than its headers cost.
const SKIP = new Set(['.png', '.br', '.gz']);
const MIN_BYTES = 512;

export function compressSite(folder) {
  const written = [];
  const walk = (dir) => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) {
        walk(path);
        continue;
      }
      if (SKIP.has(extname(name))) continue;
      const data = readFileSync(path);
      if (data.length < MIN_BYTES) continue;
      const br = brotliCompressSync(data, {
        params: {
          [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
          [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_MAX_WINDOW_BITS,
          [constants.BROTLI_PARAM_SIZE_HINT]: data.length,
        },
      });
      const gz = gzipSync(data, {level: 9});
      // A twin no smaller than its original is not worth a second copy.
      if (br.length < data.length) writeFileSync(path + '.br', br);
      if (gz.length < data.length) writeFileSync(path + '.gz', gz);
      written.push(path);
    }
  };
  walk(folder);
  return written;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  if (!process.argv[2]) {
    console.error('usage: node compress.mjs FOLDER');
    process.exit(2);
  }
  compressSite(process.argv[2]);
}
