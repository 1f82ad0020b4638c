// Serves a static folder on 127.0.0.1 for the browser build: `node serve.mjs FOLDER [PORT]`.
// Port 0 (the default) takes a free one. The first line printed is the address. A file with a
// precompressed twin (FILE.br, FILE.gz) goes out as the twin the browser accepts.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// The precompressed twin to send for a request, by what the browser accepts: brotli first.
async function twin(file, accepted) {
  const wants = (coding) => new RegExp(`(^|[\\s,])${coding}(;q=(?!0(\\.0*)?([\\s,]|$))[0-9.]+)?([\\s,]|$)`).test(accepted);
  for (const [coding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!wants(coding)) continue;
    try {
      const st = await stat(file + suffix);
      if (st.isFile()) return {coding, path: file + suffix};
    } catch (e) {
      // no twin of this kind
    }
  }
  return null;
}

export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (req, res) => {
    try {
      const path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
      let file = normalize(join(root, path));
      // Nothing outside the folder, whatever the address says.
      if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error(), {code: 'ENOENT'});
      let st = await stat(file);
      if (st.isDirectory()) {
        file = join(file, 'index.html');
        st = await stat(file);
      }
      // Sent as the usual static hosts send a file with precompressed twins: the twin the
      // browser accepts, with Content-Encoding, or the file itself.
      const headers = {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'Vary': 'Accept-Encoding',
        'ETag': `"${st.size.toString(36)}-${Math.floor(st.mtimeMs).toString(36)}"`,
        'Last-Modified': st.mtime.toUTCString(),
      };
      if (req.headers['if-none-match'] === headers.ETag) {
        res.writeHead(304, headers);
        res.end();
        return;
      }
      const chosen = await twin(file, req.headers['accept-encoding'] || '');
      if (chosen) headers['Content-Encoding'] = chosen.coding;
      const body = await readFile(chosen ? chosen.path : file);
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch (e) {
      res.writeHead(e.code === 'ENOENT' || e.code === 'ENOTDIR' ? 404 : 500, {'Content-Type': 'text/plain'});
      res.end('not found\n');
    }
  });
  return new Promise((resolveServer, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      server.url = `http://127.0.0.1:${server.address().port}/`;
      resolveServer(server);
    });
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const folder = process.argv[2];
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serve(folder, Number(process.argv[3] || 0));
  console.log(server.url);
}
