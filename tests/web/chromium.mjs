// What the browser tests share: Debian's chromium launched headless on a profile folder, the
// game opened in a tab and waited for, a level's answers typed. Every wait has a limit.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export const STEP_MS = 30000;
const chromium = process.env.LUMORA_CHROMIUM || "/usr/bin/chromium";

// Ends the whole run (with a failure) if it takes longer than `ms`: CI must never hang here.
export function stopAfter(ms, name) {
  const stopper = setTimeout(() => {
    console.error(`${name}: took longer than ${ms / 1000} s; stopping`);
    process.exit(1);
  }, ms);
  stopper.unref();
  return stopper;
}

export function launch(profile) {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    // Root in CI runs without the sandbox; no GPU on the machines this runs on.
    args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run"],
    protocolTimeout: STEP_MS,
  });
}

// A tab on `address`, its console lines collected in `tab.lines`, once the first frame is on screen.
export async function openGame(browser, address, viewport = { width: 480, height: 800 }) {
  const tab = await browser.newPage();
  tab.lines = [];
  tab.on("pageerror", (e) => console.error("page error: " + e.message));
  tab.on("console", (m) => {
    tab.lines.push(m.text());
    if (m.type() === "error") console.error("console: " + m.text());
  });
  await tab.setViewport(viewport);
  await tab.goto(address, { timeout: STEP_MS });
  await waitForGame(tab);
  return tab;
}

export async function waitForGame(tab) {
  await tab.waitForFunction(() => window.lumora && window.lumora.page.firstFrameMs !== null, { timeout: STEP_MS });
}

// Taps the object of that name (window.lumora.place) where a player's finger would land.
export async function tapNamed(tab, name) {
  const [x, y] = await tab.evaluate((n) => window.lumora.place(n), name);
  const rect = await tab.$eval("#canvas", (c) => { const r = c.getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; });
  await tab.mouse.click(rect.x + (x * rect.w) / 480, rect.y + (y * rect.h) / 800);
}

// A new player is asked for consent before anything else: accepted by a tap, as a player would.
export async function acceptConsent(tab) {
  await tab.waitForFunction(() => window.lumora.place("Accept") !== null, { timeout: STEP_MS, polling: 100 });
  await tapNamed(tab, "Accept");
  await tab.waitForFunction(() => window.lumora.place("Accept") === null, { timeout: STEP_MS, polling: 100 });
}

// The level's wheel, once it is ready to spell on (the consent accepted first where it is asked).
export async function waitForWheel(tab) {
  const ready = "(() => { const w = window.lumora.wheel(); return w && w.word.length > 0 && w.slots.length === w.word.length; })()";
  await tab.waitForFunction(`window.lumora.place("Accept") !== null || ${ready}`, { timeout: STEP_MS, polling: 100 });
  if (await tab.evaluate(() => window.lumora.place("Accept") !== null)) await acceptConsent(tab);
  await tab.waitForFunction(ready, { timeout: STEP_MS, polling: 100 });
  return tab.evaluate(() => window.lumora.wheel());
}

// What prefsGet(key) answers once it is `value`, or what it answers when the wait runs out.
export async function prefsBecomes(tab, key, value) {
  await tab.waitForFunction((k, v) => window.lumora.prefsGet(k) === v, { timeout: STEP_MS, polling: 100 }, key, value)
    .catch(() => {});
  return tab.evaluate((k) => window.lumora.prefsGet(k), key);
}

// The first visit's level 0 puts "How to play" up half a second in; a player reads it and
// closes it (here with the back key) before spelling. Words typed while it is up are lost.
export async function closeHowToPlay(tab) {
  await tab.waitForFunction(() => window.lumora.dialog() === "HowtoPlayDialog", { timeout: STEP_MS, polling: 50 });
  await tab.keyboard.press("Escape");
  await tab.waitForFunction(() => window.lumora.dialog() === "", { timeout: STEP_MS, polling: 50 });
}

export function answers(content, world, subWorld, level) {
  const file = join(content, "levels", `World_${world}`, `SubWorld_${subWorld}`, `Level_${level}.json`);
  return JSON.parse(readFileSync(file, "utf8")).answers.split("|");
}

export async function typeWords(tab, words) {
  for (const word of words) {
    await tab.keyboard.type(word, { delay: 30 });
    await tab.keyboard.press("Enter");
  }
}

// The canvas's box on the page, in CSS pixels.
export function canvasBox(tab) {
  return tab.$eval("#canvas", (c) => { const r = c.getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; });
}

// Spells `word` by a finger sliding over the wheel's letters (CDP touch events through the
// page's real input path), then lifts it, or with `end: "touchCancel"` has the system take it.
export async function touchSpell(tab, word, { end = "touchEnd" } = {}) {
  const wheel = await tab.evaluate(() => window.lumora.wheel());
  const rect = await canvasBox(tab);
  const toPage = ([x, y]) => ({ x: rect.x + (x * rect.w) / 480, y: rect.y + (y * rect.h) / 800 });
  const used = new Set();
  const path = [...word.toUpperCase()].map((letter) => {
    const slot = [...wheel.word.toUpperCase()].findIndex((l, i) => l === letter && !used.has(i));
    if (slot < 0) throw new Error(`letter ${letter} of ${word} is not on the wheel ${wheel.word}`);
    used.add(slot);
    return toPage(wheel.slots[slot]);
  });
  const cdp = tab.touchSession || (tab.touchSession = await tab.createCDPSession());
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  await touch("touchStart", [{ ...path[0], id: 1 }]);
  for (let i = 1; i < path.length; ++i) {
    // Through the space between letters, as a finger slides.
    for (let step = 1; step <= 6; ++step) {
      const t = step / 6;
      const p = { x: path[i - 1].x + (path[i].x - path[i - 1].x) * t, y: path[i - 1].y + (path[i].y - path[i - 1].y) * t };
      await touch("touchMove", [{ ...p, id: 1 }]);
      await new Promise((r) => setTimeout(r, 16));
    }
  }
  await touch(end, []);
  await new Promise((r) => setTimeout(r, 300));
}

// Waits until one of the tab's console lines matches `pattern`; the line, or null.
export async function lineMatching(tab, pattern, ms = STEP_MS) {
  const until = Date.now() + ms;
  for (;;) {
    const line = tab.lines.find((l) => pattern.test(l));
    if (line || Date.now() > until) return line || null;
    await new Promise((r) => setTimeout(r, 100));
  }
}

// The win card closes on Space (the services hear of a win as it closes); pressed until
// `done()` holds, since the card shows a moment after the last word.
export async function closeWinCard(tab, done, ms = STEP_MS) {
  const until = Date.now() + ms;
  while (!(await done()) && Date.now() < until) {
    await tab.keyboard.press("Space");
    await new Promise((r) => setTimeout(r, 300));
  }
  return done();
}
