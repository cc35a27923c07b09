// The game's online services in the browser: the site's settings.json points the page at a
// remote settings document and an analytics endpoint on another localhost origin (servers
// this test runs); the remote values are applied, analytics batches arrive, the failures
// (404, a server that never answers, nothing listening) are logged while play goes on, and
// after the whole browser is closed and started again on the same profile the progress,
// the analytics log and outbox and the remote settings' cache are all still there.
// Usage: node services_test.mjs SITE_DIR [CONTENT_DIR]
import { test, after, before } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { startServer } from "../../web/serve.mjs";
import { STEP_MS, answers, closeHowToPlay, closeWinCard, launch, lineMatching, openGame, prefsBecomes, stopAfter, typeWords, waitForGame,
         waitForWheel } from "./chromium.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || join(here, "../../build-web");
const content = process.argv[3] || join(here, "../../content");
const stopper = stopAfter(240000, "services test");

// What the remote settings document says; the defaults are 500 and 7.
const REMOTE = { CheckInternetAfterLevel: 321, AskReviewAtLevel: 42 };
let configAnswer = "document";  // "document", "missing" (404) or "silent" (never answers)
const batches = [];  // {at, events} of each analytics POST that arrived
let siteSettings = null;  // what the site's settings.json holds (null: the site has none)

let siteServer, endpoints, browser, profile, siteUrl, endpointUrl, tab;

function listen(server) {
  return new Promise((done, fail) => { server.once("error", fail); server.listen(0, "127.0.0.1", () => done(server)); });
}

// The other origin: answers CORS as a real analytics or settings host must for a page.
function endpointServer() {
  return createServer((req, res) => {
    const cors = { "Access-Control-Allow-Origin": "*" };
    if (req.method === "OPTIONS") {
      res.writeHead(204, { ...cors, "Access-Control-Allow-Methods": "GET, POST", "Access-Control-Allow-Headers": "Content-Type" });
      return res.end();
    }
    if (req.url === "/config.json" && req.method === "GET") {
      if (configAnswer === "silent") return undefined;  // held open until the server closes
      if (configAnswer === "missing") {
        res.writeHead(404, cors);
        return res.end("not here");
      }
      res.writeHead(200, { ...cors, "Content-Type": "application/json" });
      return res.end(JSON.stringify(REMOTE));
    }
    if (req.url === "/events" && req.method === "POST") {
      let body = "";
      req.on("data", (part) => { body += part; });
      req.on("end", () => {
        batches.push({ at: Date.now(), type: req.headers["content-type"], events: JSON.parse(body) });
        res.writeHead(204, cors);
        res.end();
      });
      return undefined;
    }
    res.writeHead(404, cors);
    return res.end();
  });
}

// A port nothing listens on.
async function closedPort() {
  const probe = await listen(createServer());
  const port = probe.address().port;
  await new Promise((done) => probe.close(done));
  return port;
}

function settings(extra = {}) {
  return { remoteConfig: { url: endpointUrl + "config.json" }, analytics: { endpoint: endpointUrl + "events" }, ...extra };
}

// A file the page keeps in its origin's storage, read back from its chunks.
function keptFile(page, name) {
  return page.evaluate((prefix) => {
    const chunks = [];
    for (let i = 0; localStorage.getItem(prefix + i) !== null; ++i) chunks.push(localStorage.getItem(prefix + i));
    return chunks.join("");
  }, "lumora/files/" + name + "/");
}

async function keptFileHas(page, name, text) {
  await page.waitForFunction((prefix, t) => {
    let all = "";
    for (let i = 0; localStorage.getItem(prefix + i) !== null; ++i) all += localStorage.getItem(prefix + i);
    return all.includes(t);
  }, { timeout: STEP_MS, polling: 200 }, "lumora/files/" + name + "/", text).catch(() => {});
  return (await keptFile(page, name)).includes(text);
}

async function batchArrives(test, ms = STEP_MS) {
  const until = Date.now() + ms;
  for (;;) {
    const batch = batches.find(test);
    if (batch || Date.now() > until) return batch || null;
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function reload(query) {
  tab.lines.length = 0;
  await tab.goto(siteUrl + query, { timeout: STEP_MS });
  await waitForGame(tab);
}

before(async () => {
  siteServer = await startServer(site, 0, "127.0.0.1", {
    route(req, res) {
      if (new URL(req.url, "http://localhost").pathname !== "/settings.json") return false;
      res.writeHead(siteSettings ? 200 : 404, { "Content-Type": "application/json", "Cache-Control": "no-cache",
                                                "Cross-Origin-Resource-Policy": "same-origin" });
      res.end(siteSettings ? JSON.stringify(siteSettings) : "");
      return true;
    },
  });
  siteUrl = `http://127.0.0.1:${siteServer.address().port}/`;
  endpoints = await listen(endpointServer());
  endpointUrl = `http://127.0.0.1:${endpoints.address().port}/`;
  profile = mkdtempSync(join(tmpdir(), "lumora-chromium-"));
  browser = await launch(profile);
});

after(async () => {
  if (browser) await browser.close().catch(() => {});
  for (const server of [siteServer, endpoints]) {
    if (!server) continue;
    server.closeAllConnections();
    server.close();
  }
  if (profile) rmSync(profile, { recursive: true, force: true });
  clearTimeout(stopper);
});

test("the remote settings are applied and analytics batches arrive", async () => {
  siteSettings = settings();
  tab = await openGame(browser, siteUrl + "?verbose&level=0/0/0");
  assert.equal(await prefsBecomes(tab, "CheckInternetAfterLevel", "321"), "321");
  assert.equal(await prefsBecomes(tab, "AskReviewAtLevel", "42"), "42");
  await waitForWheel(tab);
  await closeHowToPlay(tab);
  await typeWords(tab, answers(content, 0, 0, 0));
  assert.equal(await prefsBecomes(tab, "unlocked_level", "1"), "1");
  const completion = (b) => b.events.some((e) => e.event === "Level_Completed");
  await closeWinCard(tab, () => batches.some(completion));
  const batch = await batchArrives(completion);
  assert.ok(batch, "a batch with the level's completion arrived; lines: " + tab.lines.join(" | "));
  assert.equal(batch.type, "application/json");
  for (const event of batch.events) {
    assert.match(event.time, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    assert.equal(typeof event.version, "string");
  }
  // Kept in the origin's storage as the desktop keeps them on disk.
  assert.ok(await keptFileHas(tab, "analytics.jsonl", "\"Level_Completed\""), "the analytics log is kept");
  assert.ok(await keptFileHas(tab, "remote-config.json", "321"), "the remote settings' cache is kept");
});

test("a remote settings document that is not there is logged and the kept values hold", async () => {
  configAnswer = "missing";
  await reload("?verbose&level=0/0/1");
  assert.ok(await lineMatching(tab, /remote config: fetch failed \(HTTP status 404\)/), tab.lines.join(" | "));
  assert.equal(await tab.evaluate(() => window.lumora.prefsGet("CheckInternetAfterLevel")), "321",
               "the cache brought back from storage stands in for the missing document");
  await waitForWheel(tab);
});

let offlineFrom = 0;
test("a server that never answers and one that is not there are logged, and play goes on", async () => {
  configAnswer = "silent";
  siteSettings = settings({ analytics: { endpoint: `http://127.0.0.1:${await closedPort()}/events` },
                            web: { timeoutSeconds: 1 } });
  offlineFrom = Date.now();
  await reload("?verbose&level=0/0/1");
  assert.ok(await lineMatching(tab, /remote config: fetch failed \(timed out after 1000 ms\)/), tab.lines.join(" | "));
  await waitForWheel(tab);
  await typeWords(tab, answers(content, 0, 0, 1));
  assert.equal(await prefsBecomes(tab, "unlocked_level", "2"), "2");
  await closeWinCard(tab, () => tab.lines.some((l) => /analytics: batch not delivered/.test(l)));
  assert.ok(await lineMatching(tab, /analytics: batch not delivered/), tab.lines.join(" | "));
  assert.equal(await tab.evaluate(() => window.lumora.prefsGet("CheckInternetAfterLevel")), "321");
  assert.ok(await keptFileHas(tab, "analytics-outbox.jsonl", "\"Level_Completed\""), "the undelivered events are kept");
});

test("after a whole-browser restart the progress, the analytics files and the settings cache are kept", async () => {
  const logBefore = await keptFile(tab, "analytics.jsonl");
  const offlineTo = Date.now();
  await browser.close();
  browser = await launch(profile);
  configAnswer = "missing";
  siteSettings = settings();
  tab = await openGame(browser, siteUrl + "?verbose");
  assert.equal(await tab.evaluate(() => window.lumora.prefsGet("unlocked_level")), "2");
  assert.ok(await lineMatching(tab, /remote config: fetch failed \(HTTP status 404\)/), tab.lines.join(" | "));
  assert.equal(await tab.evaluate(() => window.lumora.prefsGet("CheckInternetAfterLevel")), "321",
               "without the cache a failed fetch would bring back the default, 500");
  // The level won while the endpoint was away is delivered now.
  const late = await batchArrives((b) => b.at > offlineTo && b.events.some((e) => {
    const at = Date.parse(e.time);
    return e.event === "Level_Completed" && at >= offlineFrom - 1000 && at <= offlineTo;
  }));
  assert.ok(late, "the outbox kept across the restart was sent");
  assert.ok((await keptFile(tab, "analytics.jsonl")).startsWith(logBefore), "the log goes on from where it was");
  assert.ok(logBefore.split("\n").filter((l) => l.includes("Level_Completed")).length >= 2);
});
