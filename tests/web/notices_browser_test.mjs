// The game's notices in Debian's chromium, headless, from a localhost server this test starts.
// Each case has a browser context of its own (its own storage and permission). The page is
// watched before the game loads: showNotification and Notification are wrapped to note what
// is shown and asked, and a case that plays "days later" moves the page's Date.now on.
// Leaving is the player switching to another tab: the game's is hidden for real.
// Bounded: every wait has a limit and the whole run stops itself.
// Usage: node notices_browser_test.mjs SITE_DIR
import { test, after, before } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { STEP_MS, answers, closeHowToPlay, closeWinCard, launch, stopAfter, typeWords, waitForGame, waitForWheel }
  from "./chromium.mjs";
import { startServer } from "../../web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || join(here, "../../build-web");
const content = join(here, "../../content");
const DAY_MS = 24 * 3600 * 1000;
const GIFT_KEYS = ["noti_3_ruby", "noti_4_ruby", "noti_5_ruby", "noti_6_ruby", "noti_7_ruby"];

const stopper = stopAfter(180000, "notices browser test");
let server, browser, profile, url, origin;

before(async () => {
  server = await startServer(site, 0);
  url = `http://127.0.0.1:${server.address().port}/`;
  origin = new URL(url).origin;
  profile = mkdtempSync(join(tmpdir(), "lumora-chromium-notices-"));
  browser = await launch(profile);
});

after(async () => {
  if (browser) await browser.close().catch(() => {});
  if (server) server.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
  clearTimeout(stopper);
});

// A context whose notifications permission is `state`: "granted", "denied" or "prompt".
async function contextWith(state) {
  const context = await browser.createBrowserContext();
  await context.setPermission(origin, { permission: { name: "notifications" }, state });
  return context;
}

// Runs in the page before its own scripts.
function watchNotices(skewMs) {
  if (skewMs) {
    const realNow = Date.now.bind(Date);
    Date.now = () => realNow() + skewMs;
  }
  const seen = { shown: [], asked: 0 };
  window.__notices = seen;
  if (typeof ServiceWorkerRegistration === "function") {
    const show = ServiceWorkerRegistration.prototype.showNotification;
    ServiceWorkerRegistration.prototype.showNotification = function (title, options) {
      seen.shown.push({ title, body: options && options.body, by: "worker" });
      return show.call(this, title, options);
    };
  }
  if (typeof Notification === "function") {
    const Original = Notification;
    const Watched = function (title, options) {
      seen.shown.push({ title, body: options && options.body, by: "page" });
      return new Original(title, options);
    };
    Object.defineProperty(Watched, "permission", { get: () => Original.permission });
    Watched.requestPermission = (...args) => {
      seen.asked++;
      return Original.requestPermission(...args);
    };
    window.Notification = Watched;
  }
}

async function openGame(context, skewMs = 0) {
  const tab = await context.newPage();
  tab.on("pageerror", (e) => console.error("page error: " + e.message));
  tab.on("console", (m) => { if (m.type() === "error") console.error("console: " + m.text()); });
  await tab.setViewport({ width: 480, height: 800 });
  await tab.evaluateOnNewDocument(watchNotices, skewMs);
  await tab.goto(url + "?level=0/0/0", { timeout: STEP_MS });
  await waitForGame(tab);
  await waitForWheel(tab);
  await tab.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: STEP_MS });
  return tab;
}

// The player switching to another tab (the game's is hidden and the browser stops its
// frames) or back to the game.
async function setHidden(tab, hidden) {
  if (hidden) {
    if (!tab.elsewhere) tab.elsewhere = await tab.browserContext().newPage();
    await tab.elsewhere.bringToFront();
  } else {
    await tab.bringToFront();
  }
  await tab.waitForFunction((h) => document.hidden === h, { timeout: STEP_MS, polling: 50 }, hidden);
}

const remindShown = (tab) => tab.$eval("#remind", (e) => getComputedStyle(e).display !== "none");
const seen = (tab) => tab.evaluate(() => ({ shown: window.__notices.shown, asked: window.__notices.asked }));
const schedule = (tab) => tab.evaluate(() => window.lumora.notices());
const pref = (tab, key) => tab.evaluate((k) => window.lumora.prefsGet(k), key);

async function coinsOwedByTheGifts(tab) {
  let owed = 0;
  for (const key of GIFT_KEYS) owed += Number(await pref(tab, key));
  return owed;
}

async function clickCanvas(tab) {
  const box = await (await tab.$("#canvas")).boundingBox();
  // The top corner: clear of the board's buttons.
  await tab.mouse.click(box.x + 8, box.y + 8);
}

// Leaves (the tab hidden), closes the tab, comes back `days` later in a new one.
async function leaveAndComeBack(context, tab, days) {
  await setHidden(tab, true);
  const left = { schedule: await schedule(tab), coins: Number(await pref(tab, "coins")), owed: await coinsOwedByTheGifts(tab) };
  await tab.close();
  await tab.elsewhere.close();
  const back = await openGame(context, days * DAY_MS);
  return { left, back };
}

test("granted: leaving schedules the game's notices; one due while the tab is hidden is shown by the worker", async () => {
  const context = await contextWith("granted");
  const tab = await openGame(context);
  assert.equal(await tab.evaluate(() => Notification.permission), "granted");
  await setHidden(tab, true);
  const kept = await schedule(tab);
  assert.ok(kept.some((n) => n.title === "Ruby gift"), "the leaving's ruby gifts are scheduled: " + JSON.stringify(kept));
  const now = await tab.evaluate(() => Date.now() / 1000);
  assert.ok(kept.every((n) => n.due > now + 3600), "each comes hours later");
  const firstDue = Math.min(...kept.map((n) => n.due));
  assert.equal(await tab.evaluate(() => window.lumora.noticePage.wakeAtMs), firstDue * 1000);

  assert.equal(await tab.evaluate(() => window.lumora.sendNotice("Soon", "Due in a second", 1)), "ok");
  await tab.waitForFunction(() => window.__notices.shown.some((n) => n.title === "Soon"), { timeout: 10000, polling: 100 });
  const { shown, asked } = await seen(tab);
  assert.deepEqual(shown, [{ title: "Soon", body: "Due in a second", by: "worker" }]);
  assert.equal(asked, 0);
  assert.ok(!(await schedule(tab)).some((n) => n.title === "Soon"), "shown, it left the schedule");
  assert.equal((await schedule(tab)).length, kept.length, "the rest stay for later");

  // Back to the tab: the return takes the rest back, and the timer stops.
  await setHidden(tab, false);
  await tab.waitForFunction(() => window.lumora.notices().length === 0, { timeout: STEP_MS });
  assert.equal(await tab.evaluate(() => window.lumora.noticePage.wakeAtMs), null);
  await tab.close();
  await context.close();
});

test("granted: what came due while the tab was closed is shown at the next visit, its rubies paid", async () => {
  const context = await contextWith("granted");
  const { left, back } = await leaveAndComeBack(context, await openGame(context), 31);
  assert.ok(left.schedule.length >= 6, "the leaving's notices: " + JSON.stringify(left.schedule));
  const { shown } = await seen(back);
  assert.deepEqual(shown.map((n) => n.title).sort(), left.schedule.map((n) => n.title).sort());
  assert.ok(shown.every((n) => n.by === "worker"));
  assert.deepEqual(await schedule(back), []);
  assert.ok(left.owed >= 25, "five gifts of 5..7 rubies were owed: " + left.owed);
  assert.equal(Number(await pref(back, "coins")), left.coins + left.owed);
  await back.close();
  await context.close();
});

test("denied: nothing is asked or shown; the schedule is kept and delivered at the next load, its rubies paid", async () => {
  const context = await contextWith("denied");
  const tab = await openGame(context);
  assert.equal(await tab.evaluate(() => Notification.permission), "denied");
  await setHidden(tab, true);
  await setHidden(tab, false);
  await clickCanvas(tab);
  const { left, back } = await leaveAndComeBack(context, tab, 31);
  assert.ok(left.schedule.length >= 6, "kept without permission: " + JSON.stringify(left.schedule));
  const watched = await seen(back);
  assert.deepEqual(watched, { shown: [], asked: 0 });
  assert.deepEqual(await schedule(back), [], "delivered: off the schedule");
  assert.equal(Number(await pref(back, "coins")), left.coins + left.owed);
  await back.close();
  await context.close();
});

test("not yet asked: the permission is asked only through the Remind me choice after the first win, once", async () => {
  const context = await contextWith("prompt");
  const tab = await openGame(context);
  assert.equal(await tab.evaluate(() => Notification.permission), "default");
  await setHidden(tab, true);  // the leaving's notices: the game wants them
  await setHidden(tab, false);
  await clickCanvas(tab);
  await tab.keyboard.press("a");
  assert.equal((await seen(tab)).asked, 0, "not at load, nor at a tap before any win");
  assert.equal(await remindShown(tab), false);
  await closeHowToPlay(tab);
  await typeWords(tab, answers(content, 0, 0, 0));
  assert.ok(await closeWinCard(tab, () => remindShown(tab)), "the choice is offered once the first win's card is left");
  assert.equal((await seen(tab)).asked, 0, "offered, not asked");
  assert.equal(await tab.evaluate(() => window.lumora.page.storagePersisted !== null), true, "persistent storage asked for");
  await tab.click("#remind-yes");
  assert.equal((await seen(tab)).asked, 1);
  assert.equal(await remindShown(tab), false);
  await tab.reload({ timeout: STEP_MS });
  await waitForGame(tab);
  await clickCanvas(tab);
  assert.equal((await seen(tab)).asked, 0, "nor again at a later visit");
  await tab.close();
  await context.close();
});

test("not now: the choice goes and is not offered again; nothing is asked", async () => {
  const context = await contextWith("prompt");
  const tab = await openGame(context);
  await closeHowToPlay(tab);
  await typeWords(tab, answers(content, 0, 0, 0));
  assert.ok(await closeWinCard(tab, () => remindShown(tab)));
  await tab.click("#remind-no");
  assert.equal(await remindShown(tab), false);
  await tab.goto(url + "?level=0/0/1", { timeout: STEP_MS });
  await waitForGame(tab);
  await waitForWheel(tab);
  await typeWords(tab, answers(content, 0, 0, 1));
  await closeWinCard(tab, async () => (await tab.evaluate(() => window.lumora.prefsGet("unlocked_level"))) === "2");
  assert.equal(await remindShown(tab), false);
  assert.equal((await seen(tab)).asked, 0);
  await tab.close();
  await context.close();
});
