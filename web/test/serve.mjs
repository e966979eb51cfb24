// A static server for the browser build on localhost: `node web/test/serve.mjs [dir] [port]`. It
// sends a file's .br or .gz copy when the browser accepts that encoding, with the original's type,
// and lets the browser revalidate everything: the file names carry no hash. A page goes with the
// build's content security policy as a header, as the README's deploy section asks of a host.
import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};
const encodings = [['br', '.br'], ['gzip', '.gz']];

// The encodings an Accept-Encoding header allows: "gzip, br;q=0" allows gzip only.
function accepted(header) {
  const allowed = new Set();
  for (const part of (header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) allowed.add(name);
  }
  return allowed;
}

async function pick(file, acceptEncoding) {
  const allowed = accepted(acceptEncoding);
  for (const [encoding, suffix] of encodings) {
    if (!allowed.has(encoding)) continue;
    try {
      return { body: await readFile(file + suffix), encoding };
    } catch {
      // no precompressed copy: try the next encoding, then the file itself
    }
  }
  return { body: await readFile(file), encoding: null };
}

// `intercept(req, res)`, when given, may answer a request itself and return true (a test's slow file).
export function serve(dir, port, intercept = () => false) {
  const server = createServer(async (req, res) => {
    if (intercept(req, res)) return;
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://localhost').pathname));
    if (path.includes('..')) return res.writeHead(400).end();
    const file = join(dir, path === '/' ? 'index.html' : path);
    let sent;
    try {
      sent = await pick(file, req.headers['accept-encoding']);
    } catch {
      return res.writeHead(404).end();
    }
    const etag = `"${createHash('sha1').update(sent.body).digest('base64url')}"`;
    const headers = {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      'Vary': 'Accept-Encoding',
      'ETag': etag,
    };
    if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
    if (extname(file) === '.html') {
      const policy = await readFile(join(dir, 'content-security-policy.txt'), 'utf8').catch(() => null);
      if (policy) headers['Content-Security-Policy'] = policy.trim();
    }
    for (const [name, value] of Object.entries(headers)) res.setHeader(name, value);
    if (req.headers['if-none-match'] === etag) return res.writeHead(304).end();
    res.setHeader('Content-Length', sent.body.length);
    res.writeHead(200).end(req.method === 'HEAD' ? undefined : sent.body);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const dir = process.argv[2] || 'build/web';
  const port = Number(process.argv[3] || 8000);
  await serve(dir, port);
  console.log(`lanedash at http://127.0.0.1:${port}/`);
}
