// A static server for the built site on localhost (make web-serve and the browser tests):
// the right types, no caching by the browser, and the cross-origin isolation headers the
// game's shared memory needs. Usage: node serve.mjs DIR [PORT]; PORT 0 picks a free one and
// the first line printed is the address.
// Tests also pass options: `isolation: false` leaves the isolation headers out (as a host
// that cannot send them), and `route(req, res)` answers a request first when it returns true.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml", ".png": "image/png",
};

const ISOLATION = {
  "Cross-Origin-Opener-Policy": "same-origin",
  "Cross-Origin-Embedder-Policy": "require-corp",
  "Cross-Origin-Resource-Policy": "same-origin",
};

export function startServer(dir, port = 0, host = "127.0.0.1", { isolation = true, route = null } = {}) {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    try {
      if (route && (await route(req, res))) return;
      const path = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
      let file = normalize(join(root, path));
      // Nothing outside the site is served, whatever the path says.
      if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error("outside"), { code: "ENOENT" });
      if ((await stat(file)).isDirectory()) file = join(file, "index.html");
      const body = await readFile(file);
      res.writeHead(200, {
        "Content-Type": TYPES[extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache",
        ...(isolation ? ISOLATION : {}),
      });
      res.end(req.method === "HEAD" ? undefined : body);
    } catch (e) {
      res.writeHead(e.code === "ENOENT" || e.code === "ENOTDIR" ? 404 : 500, { "Content-Type": "text/plain" });
      res.end("not found");
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const dir = process.argv[2] || ".";
  const server = await startServer(dir, Number(process.argv[3] || 8018));
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
