// The daily puzzle in the browser build, at a phone's viewport, on a clock started at a
// given local time (?now=, as --now on the desktop): from a level's pause menu home, home's
// Daily puzzle entry opens the calendar, its Play button opens that day's puzzle, typed to
// its end; the day is stored solved with its streak and the journey has not moved. A reload
// keeps it. Bounded: every wait has a limit and the whole run stops itself.
// Usage: node daily_browser_test.mjs SITE_DIR [CONTENT_DIR]
import { test, after, before } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { startServer } from "../../web/serve.mjs";
import { STEP_MS, closeHowToPlay, launch, openGame, stopAfter, typeWords, waitForGame, waitForWheel } from "./chromium.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || join(here, "../../build-web");
const content = process.argv[3] || join(here, "../../content");
const stopper = stopAfter(200000, "daily browser test");
const day = "2027-03-09";
const phone = { width: 390, height: 844, deviceScaleFactor: 2 };

let server, browser, profile, url, page;

before(async () => {
  server = await startServer(site, 0);
  url = `http://127.0.0.1:${server.address().port}/`;
  profile = mkdtempSync(join(tmpdir(), "lumora-chromium-daily-"));
  browser = await launch(profile);
});

after(async () => {
  if (browser) await browser.close().catch(() => {});
  if (server) server.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
  clearTimeout(stopper);
});

// Clicks what a player would: the object of the screen by its name, once it is there.
async function tap(name) {
  await page.waitForFunction((n) => window.lumora.place(n) !== null, { timeout: STEP_MS, polling: 100 }, name);
  const [x, y] = await page.evaluate((n) => window.lumora.place(n), name);
  const rect = await page.$eval("#canvas", (c) => { const r = c.getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; });
  await page.mouse.click(rect.x + (x * rect.w) / 480, rect.y + (y * rect.h) / 800);
}

async function dialogBecomes(name) {
  await page.waitForFunction((n) => window.lumora.dialog() === n, { timeout: STEP_MS, polling: 100 }, name);
}

test("the day's puzzle is played from home's calendar and kept as solved", async () => {
  page = await openGame(browser, `${url}?level=0/0/0&now=${day}T09:30:00`, phone);
  await waitForWheel(page);
  await closeHowToPlay(page);
  await page.keyboard.press("Escape");
  await dialogBecomes("PauseDialog");
  await tap("HomeButton");
  await tap("DailyPuzzleButton");
  await dialogBecomes("DailyCalendarDialog");
  await tap("PlayTodayButton");
  const wheel = await waitForWheel(page);
  const level = JSON.parse(readFileSync(join(content, "daily", "levels", `${day}.json`), "utf8"));
  assert.equal(wheel.word.toLowerCase().split("").sort().join(""), level.word.split("").sort().join(""));
  await typeWords(page, level.answers.split("|"));
  await page.waitForFunction((d) => window.lumora.prefsGet("daily_solved_days").includes(d),
                             { timeout: STEP_MS, polling: 100 }, day);
  assert.equal(await page.evaluate(() => window.lumora.prefsGet("daily_streak")), "1");
  assert.equal(await page.evaluate(() => window.lumora.prefsGet("unlocked_level")), "0");
  assert.equal(await page.evaluate(() => window.lumora.prefsGet("TotalLevelsCrossedTillNow")), "0");
  if (process.env.LUMORA_SCREENSHOT) await page.screenshot({ path: process.env.LUMORA_SCREENSHOT });
});

test("a reload keeps the day solved", async () => {
  await page.reload({ timeout: STEP_MS });
  await waitForGame(page);
  assert.ok((await page.evaluate(() => window.lumora.prefsGet("daily_solved_days"))).includes(day));
});
