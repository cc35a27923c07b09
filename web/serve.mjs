// A static server for the built site (make web-serve and the browser tests): the right types,
// no caching by the browser, the cross-origin isolation headers the game's shared memory
// needs, and each file compressed (brotli or gzip, as the browser accepts; done for the whole
// site before the server answers, as a host that compresses ahead would, and again for a file
// that changed). Usage: node serve.mjs DIR [PORT] [HOST]; PORT 0 picks a free one, HOST is
// 127.0.0.1 unless given (0.0.0.0: every interface); the first line printed is the address.
// With LUMORA_TLS_CERT and LUMORA_TLS_KEY (PEM files) it serves HTTPS, which a phone needs:
// browsers isolate only secure pages, and an address other than localhost is secure only so.
// Tests also pass options: `isolation: false` leaves the isolation headers out (as a host
// that cannot send them), and `route(req, res)` answers a request first when it returns true.
import { createServer } from "node:http";
import { createServer as createTlsServer } from "node:https";
import { readFileSync } from "node:fs";
import { readdir, readFile, stat } from "node:fs/promises";
import { networkInterfaces } from "node:os";
import { extname, join, normalize, resolve, sep } from "node:path";
import { brotliCompressSync, constants as zlib, gzipSync } from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml", ".png": "image/png",
};
// Already compressed: sent as they are.
const STORED = new Set([".png"]);

const ISOLATION = {
  "Cross-Origin-Opener-Policy": "same-origin",
  "Cross-Origin-Embedder-Policy": "require-corp",
  "Cross-Origin-Resource-Policy": "same-origin",
};

// The encodings of a file, made at its first request and kept while it is unchanged.
const packed = new Map();
function encoded(file, mtimeMs, body, encoding) {
  const key = `${file}\n${encoding}`;
  const kept = packed.get(key);
  if (kept && kept.mtimeMs === mtimeMs) return kept.body;
  // Brotli's quality 9: most of 11's gain at a tenth of its time, which counts for a changed file.
  const made = encoding === "br"
    ? brotliCompressSync(body, { params: { [zlib.BROTLI_PARAM_QUALITY]: 9, [zlib.BROTLI_PARAM_SIZE_HINT]: body.length } })
    : gzipSync(body, { level: 9 });
  packed.set(key, { mtimeMs, body: made });
  return made;
}

function chooseEncoding(accepted) {
  const offered = String(accepted || "").split(",").map((part) => part.trim().split(";")[0]);
  if (offered.includes("br")) return "br";
  if (offered.includes("gzip")) return "gzip";
  return null;
}

async function compressAhead(root) {
  for (const entry of await readdir(root, { withFileTypes: true, recursive: true })) {
    const file = join(entry.parentPath || entry.path, entry.name);
    if (!entry.isFile() || STORED.has(extname(file))) continue;
    const [info, body] = await Promise.all([stat(file), readFile(file)]);
    for (const encoding of ["br", "gzip"]) encoded(file, info.mtimeMs, body, encoding);
  }
}

export async function startServer(dir, port = 0, host = "127.0.0.1", { isolation = true, route = null, tls = null } = {}) {
  const root = resolve(dir);
  await compressAhead(root).catch(() => {});  // a file that cannot be read now is answered later as it is then
  const answer = async (req, res) => {
    try {
      if (route && (await route(req, res))) return;
      const path = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
      let file = normalize(join(root, path));
      // Nothing outside the site is served, whatever the path says.
      if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error("outside"), { code: "ENOENT" });
      let info = await stat(file);
      if (info.isDirectory()) {
        file = join(file, "index.html");
        info = await stat(file);
      }
      let body = await readFile(file);
      const headers = {
        "Content-Type": TYPES[extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache",
        "Vary": "Accept-Encoding",
        ...(isolation ? ISOLATION : {}),
      };
      const encoding = STORED.has(extname(file)) ? null : chooseEncoding(req.headers["accept-encoding"]);
      if (encoding) {
        body = encoded(file, info.mtimeMs, body, encoding);
        headers["Content-Encoding"] = encoding;
      }
      headers["Content-Length"] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === "HEAD" ? undefined : body);
    } catch (e) {
      res.writeHead(e.code === "ENOENT" || e.code === "ENOTDIR" ? 404 : 500, { "Content-Type": "text/plain" });
      res.end("not found");
    }
  };
  const server = tls ? createTlsServer(tls, answer) : createServer(answer);
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const dir = process.argv[2] || ".";
  const host = process.argv[4] || "127.0.0.1";
  const { LUMORA_TLS_CERT: cert, LUMORA_TLS_KEY: key } = process.env;
  const tls = cert && key ? { cert: readFileSync(cert), key: readFileSync(key) } : null;
  const server = await startServer(dir, Number(process.argv[3] || 8018), host, { tls });
  const scheme = tls ? "https" : "http";
  const port = server.address().port;
  const everywhere = host === "0.0.0.0" || host === "::";
  console.log(`${scheme}://${everywhere ? "127.0.0.1" : host}:${port}/`);
  if (everywhere) {
    for (const addresses of Object.values(networkInterfaces())) {
      for (const a of addresses || []) {
        if (a.family === "IPv4" && !a.internal) console.log(`  also ${scheme}://${a.address}:${port}/`);
      }
    }
    // A phone on the network is not localhost: over plain HTTP its browser will not isolate the page.
    if (!tls) console.log("  (other devices need HTTPS: set LUMORA_TLS_CERT and LUMORA_TLS_KEY to a certificate they trust)");
  }
}
