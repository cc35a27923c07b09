// Keeps the game for offline play: every file of the site is cached when this worker is
// installed (the build stamps BUILD_ID, so a new build installs a fresh cache), answered from
// the cache first, and given the cross-origin isolation headers the game's shared memory needs
// wherever the host does not send them. A click on one of the game's notices brings the game
// forward: its tab if one is open, else a new one.
"use strict";
const CACHE = "lumora-@BUILD_ID@";
const FILES = ["./", "index.html", "page.js", "lumora.js", "lumora.wasm", "lumora.data", "lumora.worker.js",
               "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png", "icon-maskable-512.png", "privacy.html"];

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

// The site's settings may change without a new build: asked of the host first, the last
// answer kept for offline visits (and forgotten when the host no longer has the file).
function siteSettings(event) {
  return fetch(event.request).then((response) => {
    const kept = response.ok ? response.clone() : null;
    event.waitUntil(caches.open(CACHE).then((cache) =>
      kept ? cache.put("settings.json", kept) : response.status === 404 ? cache.delete("settings.json") : undefined));
    return response;
  }, () => caches.match("settings.json").then((cached) => cached || Response.error()));
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  if (url.pathname === new URL("settings.json", self.registration.scope).pathname) {
    event.respondWith(siteSettings(event).then(isolated));
    return;
  }
  // The page's query string is the game's command line; the page itself is one file, and the
  // privacy policy a page of its own.
  const lookup = caches.match(request, { ignoreSearch: true })
    .then((cached) => cached || (request.mode === "navigate" ? caches.match("index.html") : undefined));
  event.respondWith(lookup.then((cached) => cached || fetch(request)).then(isolated));
});

self.addEventListener("notificationclick", (event) => {
  event.notification.close();
  const url = (event.notification.data && event.notification.data.url) || "./";
  event.waitUntil(self.clients.matchAll({ type: "window", includeUncontrolled: true }).then((windows) => {
    const open = windows.find((w) => new URL(w.url).origin === self.location.origin && "focus" in w);
    return open ? open.focus() : self.clients.openWindow(url);
  }));
});
