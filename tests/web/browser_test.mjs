// The browser build played in Debian's chromium, headless, from a localhost server this test
// starts: level 0 won on the keyboard, progress kept across a reload, a second tab turned
// away, level 1 spelled by touch drags at a phone's viewport, and the game reloaded offline
// from the service worker. Prints the speed figures it sees. Bounded: every wait has a
// limit and the whole run stops itself.
// Usage: node browser_test.mjs SITE_DIR [CONTENT_DIR]
import { test, after, before } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { startServer } from "../../web/serve.mjs";
import { STEP_MS, answers as levelAnswers, canvasBox, closeHowToPlay, launch, openGame as openTab, prefsBecomes, stopAfter,
         tapNamed, touchSpell, waitForGame, waitForWheel } from "./chromium.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || join(here, "../../build-web");
const content = process.argv[3] || join(here, "../../content");
const stopper = stopAfter(240000, "browser test");

let server, browser, profile, url, page;
const figures = {};

const answers = (world, subWorld, level) => levelAnswers(content, world, subWorld, level);
const openGame = (query, viewport) => openTab(browser, url + query, viewport);

before(async () => {
  server = await startServer(site, 0);
  url = `http://127.0.0.1:${server.address().port}/`;
  profile = mkdtempSync(join(tmpdir(), "lumora-chromium-"));
  browser = await launch(profile);
});

after(async () => {
  if (browser) await browser.close().catch(() => {});
  if (server) server.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
  console.log("figures: " + JSON.stringify(figures));
  clearTimeout(stopper);
});

test("level 0 typed on the keyboard is won", async () => {
  const started = Date.now();
  page = await openGame("?level=0/0/0", { width: 480, height: 800 });
  figures.firstFrameColdMs = Math.round(await page.evaluate(() => window.lumora.page.firstFrameMs));
  figures.firstFrameWallMs = Date.now() - started;
  await waitForWheel(page);
  await closeHowToPlay(page);
  assert.equal(await page.evaluate(() => window.lumora.prefsGet("unlocked_level")), "0");
  for (const word of answers(0, 0, 0)) {
    await page.keyboard.type(word, { delay: 30 });
    await page.keyboard.press("Enter");
  }
  assert.equal(await prefsBecomes(page, "unlocked_level", "1"), "1");
  // The key presses were the gesture that lets the page's audio start; the letters sounded.
  const sound = await page.evaluate(() => ({ state: window.lumora.audio.context && window.lumora.audio.context.state,
                                             played: window.lumora.page.soundsPlayed }));
  assert.equal(sound.state, "running");
  assert.ok(sound.played >= answers(0, 0, 0).join("").length, `sounds played: ${sound.played}`);
  const stats = await page.evaluate(() => window.lumora.frameStats());
  figures.frame480x800 = stats;
});

test("a reload keeps the progress", async () => {
  await page.reload({ timeout: STEP_MS });
  await waitForGame(page);
  assert.equal(await page.evaluate(() => window.lumora.prefsGet("unlocked_level")), "1");
});

test("a second tab says the game is open elsewhere", async () => {
  const second = await browser.newPage();
  await second.goto(url, { timeout: STEP_MS });
  await second.waitForFunction(() => document.getElementById("message").style.display === "block", { timeout: STEP_MS });
  const text = await second.$eval("#message", (e) => e.textContent);
  assert.match(text, /already open in another tab/);
  await second.close();
});

test("level 1 is spelled by touch drags at a phone's viewport", async () => {
  await page.close();
  page = await openGame("?level=0/0/1", { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await waitForWheel(page);
  const rect = await canvasBox(page);
  for (const word of answers(0, 0, 1)) await touchSpell(page, word);
  assert.equal(await prefsBecomes(page, "unlocked_level", "2"), "2");
  figures.phone = await page.evaluate(() => ({ ...window.lumora.frameStats(), dpr: devicePixelRatio }));
  // The bands above and below the game carry on its edge: what the screen shows just outside
  // the canvas matches what it shows just inside.
  const shot = await page.screenshot({ encoding: "base64" });
  const seams = await page.evaluate(async (png, box) => {
    const image = new Image();
    image.src = "data:image/png;base64," + png;
    await image.decode();
    const board = new OffscreenCanvas(image.width, image.height).getContext("2d");
    board.drawImage(image, 0, 0);
    const at = (x, y) => [...board.getImageData(Math.round(x * devicePixelRatio), Math.round(y * devicePixelRatio), 1, 1).data.slice(0, 3)];
    const x = box.x + 8;
    return { above: [at(x, box.y - 8), at(x, box.y + 2)], below: [at(x, box.y + box.h + 8), at(x, box.y + box.h - 2)] };
  }, shot, rect);
  for (const [side, [outside, inside]] of Object.entries(seams)) {
    assert.ok(outside.every((v, i) => Math.abs(v - inside[i]) <= 4), `${side} the canvas: ${outside} outside, ${inside} inside`);
  }
  // And the phone's status bar takes the top edge's colour.
  const theme = (await page.$eval('meta[name="theme-color"]', (m) => m.content)).match(/\d+/g).map(Number);
  assert.ok(theme.every((v, i) => Math.abs(v - seams.above[1][i]) <= 4), `status bar ${theme}, top of the game ${seams.above[1]}`);
  if (process.env.LUMORA_SCREENSHOT) await page.screenshot({ path: process.env.LUMORA_SCREENSHOT });
});

test("offline, the game reloads from the service worker", async () => {
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null, { timeout: STEP_MS });
  // Offline for real: the server is gone as well as the network.
  await new Promise((done) => { server.close(done); server.closeAllConnections(); });
  server = null;
  await page.setOfflineMode(true);
  await page.reload({ timeout: STEP_MS });
  await waitForGame(page);
  assert.equal(await page.evaluate(() => window.lumora.prefsGet("unlocked_level")), "2");
  const wheel = await waitForWheel(page);
  assert.ok(wheel.word.length > 0, "the level is on screen");
});

test("offline too, home's privacy link opens the site's own policy", async () => {
  await page.goto(url, { timeout: STEP_MS });
  await waitForGame(page);
  await page.waitForFunction(() => window.lumora.place("InfoButton") !== null, { timeout: STEP_MS, polling: 100 });
  await page.waitForFunction(() => window.lumora.dialog() === "", { timeout: STEP_MS, polling: 100 });
  await tapNamed(page, "InfoButton");
  await page.waitForFunction(() => window.lumora.place("PrivacyPolicyButton") !== null, { timeout: STEP_MS, polling: 100 });
  await new Promise((r) => setTimeout(r, 500));  // the card pops in
  const opened = browser.waitForTarget((t) => t.type() === "page" && /privacy/.test(t.url()), { timeout: STEP_MS });
  await tapNamed(page, "PrivacyPolicyButton");
  const tab = await (await opened).page();
  await tab.waitForFunction(() => document.readyState === "complete" && document.title.length > 0, { timeout: STEP_MS });
  assert.match(tab.url(), /\/privacy\.html$/);
  assert.match(await tab.evaluate(() => document.body.innerText), /Lumora/);
  await tab.close();
});
