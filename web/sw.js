// Keeps the game for offline play: every file of the site is cached when this worker is
// installed (the build stamps BUILD_ID, so a new build installs a fresh cache), answered from
// the cache first, and given the cross-origin isolation headers the game's shared memory needs
// wherever the host does not send them.
"use strict";
const CACHE = "lumora-@BUILD_ID@";
const FILES = ["./", "index.html", "page.js", "lumora.js", "lumora.wasm", "lumora.data", "lumora.worker.js",
               "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("lumora-") && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

function isolated(response) {
  if (!response || response.status === 0 || response.type === "opaque") return response;
  const headers = new Headers(response.headers);
  headers.set("Cross-Origin-Opener-Policy", "same-origin");
  headers.set("Cross-Origin-Embedder-Policy", "require-corp");
  headers.set("Cross-Origin-Resource-Policy", "same-origin");
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page's query string is the game's command line; the page itself is one file.
  const lookup = request.mode === "navigate" ? caches.match("index.html") : caches.match(request, { ignoreSearch: true });
  event.respondWith(lookup.then((cached) => cached || fetch(request)).then(isolated));
});
