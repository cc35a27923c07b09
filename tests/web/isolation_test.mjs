// A host that cannot send the cross-origin isolation headers: the page registers its service
// worker, which adds them, and reloads itself once; the game then runs isolated, and later
// visits need no reload. Where the worker cannot help (requests bypass it), the page says so
// after that one reload instead of reloading again and again.
// Usage: node isolation_test.mjs SITE_DIR
import { test, after, before } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { startServer } from "../../web/serve.mjs";
import { STEP_MS, launch, stopAfter, waitForGame, waitForWheel } from "./chromium.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || join(here, "../../build-web");
const stopper = stopAfter(150000, "isolation test");
// Long enough for a page that reloads itself to have done it again.
const SETTLE_MS = 2000;

let server, browser, profile, url;

before(async () => {
  server = await startServer(site, 0, "127.0.0.1", { isolation: false });
  url = `http://127.0.0.1:${server.address().port}/`;
  profile = mkdtempSync(join(tmpdir(), "lumora-chromium-"));
  browser = await launch(profile);
});

after(async () => {
  if (browser) await browser.close().catch(() => {});
  if (server) {
    server.closeAllConnections();
    server.close();
  }
  if (profile) rmSync(profile, { recursive: true, force: true });
  clearTimeout(stopper);
});

// A tab that counts the loads of its page.
async function countingTab(context) {
  const tab = await context.newPage();
  tab.loads = 0;
  tab.on("load", () => { tab.loads++; });
  tab.on("pageerror", (e) => console.error("page error: " + e.message));
  await tab.setViewport({ width: 480, height: 800 });
  return tab;
}

const settle = () => new Promise((r) => setTimeout(r, SETTLE_MS));

test("the first visit reloads once through the service worker and the game runs isolated", async () => {
  const tab = await countingTab(browser);
  assert.equal((await fetch(url)).headers.get("cross-origin-embedder-policy"), null, "the host sends no isolation headers");
  await tab.goto(url + "?level=0/0/0", { timeout: STEP_MS });
  await waitForGame(tab);
  await settle();
  const state = await tab.evaluate(() => ({ isolated: self.crossOriginIsolated, how: performance.getEntriesByType("navigation")[0].type,
                                            controlled: navigator.serviceWorker.controller !== null }));
  assert.deepEqual(state, { isolated: true, how: "reload", controlled: true });
  assert.equal(tab.loads, 2, "one load, then one reload");
  assert.ok((await waitForWheel(tab)).word.length > 0, "the level is on screen");
  await tab.close();

  const again = await countingTab(browser);
  await again.goto(url, { timeout: STEP_MS });
  await waitForGame(again);
  await settle();
  assert.equal(again.loads, 1, "a later visit starts isolated at once");
  await again.close();
});

test("where the worker cannot add the headers the page says so after one reload", async () => {
  const context = await browser.createBrowserContext();
  const tab = await countingTab(context);
  await tab.setBypassServiceWorker(true);
  await tab.goto(url, { timeout: STEP_MS });
  await tab.waitForFunction(() => document.getElementById("message").style.display === "block", { timeout: STEP_MS });
  await settle();
  assert.equal(tab.loads, 2, "one reload, not a loop");
  assert.match(await tab.$eval("#message", (e) => e.textContent), /needs shared memory/);
  await context.close();
});
