// The browser build for a player with a screen reader, in Debian's chromium, headless: what the
// game says (where the keyboard's ring goes among it) reaches the page's live regions, the
// mirror holds a real button for each control on screen and pressing one acts on the game, and
// the browser's prefers-reduced-motion is the game's starting choice. Bounded: every wait has a limit and the whole run stops itself.
// Usage: node access_browser_test.mjs SITE_DIR [CONTENT_DIR]
import { test, after, before } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { startServer } from "../../web/serve.mjs";
import { STEP_MS, answers as levelAnswers, launch, openGame as openTab, stopAfter, waitForWheel } from "./chromium.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || join(here, "../../build-web");
const content = process.argv[3] || join(here, "../../content");
const stopper = stopAfter(180000, "access browser test");

let server, browser, profile, url;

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
  clearTimeout(stopper);
});

// The live regions' text as a screen reader gets it: the log's lines, then the latest letter.
const heard = (tab) => tab.evaluate(() => [...document.querySelectorAll("#said p")].map((p) => p.textContent));
// Waits until the log holds a line matching `pattern`; a failure says what was heard instead.
const waitToHear = (tab, pattern) =>
  tab.waitForFunction((source) => [...document.querySelectorAll("#said p")].some((p) => new RegExp(source).test(p.textContent)),
                      { timeout: STEP_MS, polling: 100 }, pattern.source)
    .catch(async () => assert.fail(`never heard ${pattern}; heard: ${JSON.stringify(await heard(tab))}`));
const waitToHearNow = (tab, text) =>
  tab.waitForFunction((t) => document.getElementById("said-now").textContent === t, { timeout: STEP_MS, polling: 50 }, text)
    .catch(async () => assert.fail(`never heard "${text}" at once; last: ${await tab.evaluate(() => document.getElementById("said-now").textContent)}`));
const mirrored = (tab) => tab.evaluate(() => [...document.querySelectorAll("#controls button")].map((b) => b.textContent));

test("a level is heard, its dialog's button is pressed through the mirror, and its words are judged aloud", async () => {
  const tab = await openTab(browser, url + "?level=0/0/0", { width: 390, height: 844 });
  await waitForWheel(tab);
  await waitToHear(tab, /^Jakarta, level 1\. Letters: [AET], [AET], [AET]\. 3 words to find: 3 of 3 letters\.$/);
  // A new player's first level puts "How to play" up: said, and its button mirrored.
  await waitToHear(tab, /^How to play\..*Buttons: GOT IT\.$/);
  await tab.waitForFunction(() => [...document.querySelectorAll("#controls button")].some((b) => b.textContent === "GOT IT"),
                            { timeout: STEP_MS, polling: 100 });
  await tab.evaluate(() => [...document.querySelectorAll("#controls button")].find((b) => b.textContent === "GOT IT").click());
  await tab.waitForFunction(() => window.lumora.dialog() === "", { timeout: STEP_MS, polling: 50 });
  // The mirror follows the next drawn frame after the dialog has gone.
  await tab.waitForFunction(() => [...document.querySelectorAll("#controls button")].some((b) => b.textContent === "Pause"),
                            { timeout: STEP_MS, polling: 50 }).catch(() => {});
  const controls = await mirrored(tab);
  for (const name of ["Pause", "Hint", "Shuffle", "Row 1: 3 letters"])
    assert.ok(controls.includes(name), `the game screen's ${name} is mirrored: ${controls}`);

  // Tab brings the keyboard's ring to the screen's first button, and it is heard at once; the
  // next letter typed sends the ring away and spells.
  await tab.keyboard.press("Tab");
  await waitToHearNow(tab, "Pause, button");
  await tab.keyboard.type("ta", { delay: 30 });
  await waitToHearNow(tab, "A. T A");
  await tab.keyboard.press("Backspace");
  await waitToHearNow(tab, "A dropped. T");
  await tab.keyboard.press("Backspace");
  const [first] = levelAnswers(content, 0, 0, 0);
  await tab.keyboard.type(first, { delay: 30 });
  await tab.keyboard.press("Enter");
  await waitToHear(tab, new RegExp(`^${first.toUpperCase()} found\\. 2 words left\\.$`));
  await tab.keyboard.press("F2");
  await waitToHear(tab, /^Row 1: .*Row 3: .*2 words left\.$/);
  assert.ok((await heard(tab)).length >= 4);
  await tab.close();
});

test("the browser's wish for less motion starts the game with less motion", async () => {
  // A fresh profile of its own: the first tab's saved data and its one-tab lock stay apart.
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
  await tab.goto(url + "?level=0/0/1", { timeout: STEP_MS });
  await tab.waitForFunction(() => window.lumora && window.lumora.page.firstFrameMs !== null, { timeout: STEP_MS });
  assert.equal(await tab.evaluate(() => window.lumora.access.reducedMotion()), true);
  assert.equal((await tab.evaluate(() => window.lumora.accessChoices())).reducedMotion, true);
  await context.close();
});
