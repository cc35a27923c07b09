// The site as a phone player meets it, on two hosts run as their own processes: a plain static
// server that sends no isolation headers (python3 -m http.server) and the project's own
// (web/serve.mjs, as make web-serve runs it). On each: reloads, a browser restart and an offline
// reload all reach the game with its progress; the back gesture is the game's back; a touch the
// system cancels spells nothing; a phone held sideways is asked to turn, upright the game is drawn
// at the screen's own pixel ratio; the privacy page fits a phone and speaks of the browser.
// Bounded: every wait has a limit and the whole run stops itself.
// Usage: node phone_test.mjs SITE_DIR [CONTENT_DIR]
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { STEP_MS, acceptConsent, answers as levelAnswers, closeHowToPlay, launch, openGame, prefsBecomes, stopAfter,
         tapNamed, touchSpell, typeWords, waitForGame, waitForWheel } from "./chromium.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2] || join(here, "../../build-web");
const content = process.argv[3] || join(here, "../../content");
const stopper = stopAfter(280000, "phone test");
const answers = (world, subWorld, level) => levelAnswers(content, world, subWorld, level);
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A server process; resolves with its address once it says where it listens.
function startHost(name, command, args, addressOf) {
  const child = spawn(command, args, { stdio: ["ignore", "pipe", "pipe"] });
  return new Promise((done, fail) => {
    let seen = "";
    const look = (chunk) => {
      seen += chunk;
      const address = addressOf(seen);
      if (address) done({ name, child, address });
    };
    child.stdout.on("data", look);
    child.stderr.on("data", look);
    child.once("exit", (code) => fail(new Error(`${name} ended (${code}) before it listened: ${seen}`)));
  });
}

const hosts = [
  ["a plain static server", () => startHost("python3 -m http.server", "python3",
    ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", site],
    (out) => { const m = /port (\d+)/.exec(out); return m && `http://127.0.0.1:${m[1]}/`; })],
  ["make web-serve", () => startHost("web/serve.mjs", process.execPath, [join(here, "../../web/serve.mjs"), site, "0"],
    (out) => { const m = /^(http:\/\/\S+)/m.exec(out); return m && m[1]; })],
];

const cleanups = [];
after(async () => {
  for (const clean of cleanups.reverse()) await clean().catch(() => {});
  clearTimeout(stopper);
});

for (const [hostName, start] of hosts) {
  let host, browser, profile;
  const fresh = async () => {
    host = await start();
    profile = mkdtempSync(join(tmpdir(), "lumora-chromium-phone-"));
    browser = await launch(profile);
    cleanups.push(async () => { await browser.close(); host.child.kill(); rmSync(profile, { recursive: true, force: true }); });
  };
  // A tab on the game, closed whatever happens in it (an open one would hold the game's lock).
  const withTab = async (address, viewport, body) => {
    const tab = await openGame(browser, address, viewport);
    try {
      await body(tab);
    } finally {
      await tab.close();
    }
  };
  const state = (tab) => tab.evaluate(() => ({ isolated: self.crossOriginIsolated, message: document.getElementById("message").textContent }));

  test(`${hostName}: a first visit, five reloads, a browser restart and an offline reload all reach the game`, async () => {
    await fresh();
    let tab = await openGame(browser, host.address + "?level=0/0/0", PHONE);
    await waitForWheel(tab);
    await closeHowToPlay(tab);
    await typeWords(tab, answers(0, 0, 0));
    assert.equal(await prefsBecomes(tab, "unlocked_level", "1"), "1");
    for (let i = 0; i < 5; ++i) {
      await tab.reload({ timeout: STEP_MS });
      await waitForGame(tab).catch(async () => assert.fail(`reload ${i + 1}: ${JSON.stringify(await state(tab))}`));
      assert.equal(await tab.evaluate(() => window.lumora.prefsGet("unlocked_level")), "1", `reload ${i + 1}`);
    }
    await browser.close();
    browser = await launch(profile);
    tab = await openGame(browser, host.address, PHONE);
    assert.equal(await tab.evaluate(() => window.lumora.prefsGet("unlocked_level")), "1", "after the restart");
    await tab.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: STEP_MS });
    host.child.kill();  // offline for real: no server behind the network either
    await tab.setOfflineMode(true);
    await tab.reload({ timeout: STEP_MS });
    await waitForGame(tab).catch(async () => assert.fail(`offline: ${JSON.stringify(await state(tab))}`));
    assert.equal(await tab.evaluate(() => window.lumora.prefsGet("unlocked_level")), "1", "offline");
    await tab.close();
  });

  // A host of its own (a new origin, so a first visit again).
  const freshHost = async () => {
    host = await start();
    const child = host.child;
    cleanups.push(async () => child.kill());
  };

  test(`${hostName}: the back gesture is the game's back, and the page stays`, async () => {
    await freshHost();
    await withTab(host.address + "?level=0/0/0", PHONE, async (tab) => {
      await acceptConsent(tab);  // the player's first touch: a new player is asked before the level
      await tab.waitForFunction(() => window.lumora.dialog() === "HowtoPlayDialog", { timeout: STEP_MS, polling: 50 });
      const address = tab.url();
      await tab.keyboard.press("Shift");  // a key the game takes no notice of; the dialog stays
      await tab.goBack({ timeout: 2000 }).catch(() => {});  // no navigation: the page handles it
      await tab.waitForFunction(() => window.lumora.dialog() === "", { timeout: STEP_MS, polling: 50 });
      assert.equal(tab.url(), address);
      assert.ok(await tab.evaluate(() => window.lumora.page.firstFrameMs !== null && history.length >= 2));
      // The next touch or key puts the entry back for the next back.
      await tab.keyboard.press("Shift");
      assert.equal(await tab.evaluate(() => history.state && history.state.lumora), "back");
    });
  });

  test(`${hostName}: a touch the system cancels spells nothing; the same drag lifted does`, async () => {
    await freshHost();
    await withTab(host.address + "?level=0/0/0", PHONE, async (tab) => {
      await waitForWheel(tab);
      await closeHowToPlay(tab);
      const words = answers(0, 0, 0);
      for (const word of words.slice(0, -1)) await touchSpell(tab, word);
      const last = words[words.length - 1];
      const unlocked = () => tab.evaluate(() => window.lumora.prefsGet("unlocked_level"));
      const before = await unlocked();
      await touchSpell(tab, last, { end: "touchCancel" });
      await new Promise((r) => setTimeout(r, 1000));
      assert.equal(await unlocked(), before, `${last}, cancelled, was not entered`);
      await touchSpell(tab, last);
      await tab.waitForFunction((b) => window.lumora.prefsGet("unlocked_level") !== b, { timeout: STEP_MS, polling: 100 }, before)
        .catch(() => {});
      assert.notEqual(await unlocked(), before, `${last}, lifted, won the level`);
    });
  });

  test(`${hostName}: sideways the phone asks to be turned; upright the game has the screen's own pixels`, async () => {
    await withTab(host.address + "?level=0/0/1", { ...PHONE, width: 844, height: 390 }, async (tab) => {
      const shown = (id) => tab.$eval(id, (e) => getComputedStyle(e).display !== "none" && getComputedStyle(e).visibility !== "hidden");
      assert.equal(await shown("#rotate"), true, "the rotate hint");
      assert.equal(await shown("#canvas"), false, "no game drawn too small to touch");
      assert.match(await tab.$eval("#rotate", (e) => e.textContent), /Turn your phone upright/);
      for (const viewport of [PHONE, { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true }]) {
        await tab.setViewport(viewport);
        await tab.waitForFunction(() => getComputedStyle(document.getElementById("rotate")).display === "none", { timeout: STEP_MS });
        assert.equal(await shown("#canvas"), true);
        // A frame drawn at the new size: the canvas's pixels are the screen's, one for one.
        await tab.waitForFunction(() => {
          const c = document.getElementById("canvas");
          return Math.abs(c.width - c.getBoundingClientRect().width * devicePixelRatio) <= 1;
        }, { timeout: STEP_MS, polling: 100 }).catch(() => {});
        const fit = await tab.evaluate(() => {
          const c = document.getElementById("canvas");
          return { pixels: c.width, css: c.getBoundingClientRect().width, dpr: devicePixelRatio };
        });
        assert.ok(Math.abs(fit.pixels - fit.css * fit.dpr) <= 1, `${viewport.width}×${viewport.height}: ${JSON.stringify(fit)}`);
      }
    });
  });

  test(`${hostName}: at 360×740 every touch target is 44 CSS px or more and every text 12 CSS px or more`, async () => {
    await freshHost();
    const SMALL = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
    const faults = [];
    const measure = async (tab, where) => {
      // Measured at rest: a logo or a dialog still popping in is drawn smaller than it stands. At
      // rest, two readings a quarter of a second apart agree.
      await tab.waitForFunction(() => {
        const now = JSON.stringify(window.lumora.touchSizes());
        const same = now === window.lumoraLastSizes;
        window.lumoraLastSizes = now;
        return same;
      }, { timeout: STEP_MS, polling: 250 });
      const scale = (await tab.$eval("#canvas", (c) => c.getBoundingClientRect().width)) / 480;
      const sizes = await tab.evaluate(() => window.lumora.touchSizes());
      assert.ok(sizes.targets.length > 0 && sizes.texts.length > 0, `${where}: something to measure`);
      for (const t of sizes.targets) {
        if (Math.min(t.w, t.h) * scale < 44 - 0.01) faults.push(`${where}: ${t.name} ${Math.round(t.w * scale)}×${Math.round(t.h * scale)}`);
      }
      for (const t of sizes.texts) {
        if (t.px * scale < 12 - 0.01) faults.push(`${where}: "${t.text}" (${t.name}) ${(t.px * scale).toFixed(1)} px`);
      }
    };
    // The consent a first visit opens on, then home; a level with its first dialog, then bare.
    await withTab(host.address, SMALL, async (tab) => {
      await tab.waitForFunction(() => window.lumora.place("Accept") !== null, { timeout: STEP_MS, polling: 100 });
      await measure(tab, "consent");
      await acceptConsent(tab);
      await tab.waitForFunction(() => window.lumora.place("InfoButton") !== null && window.lumora.dialog() === "", { timeout: STEP_MS, polling: 100 });
      await measure(tab, "home");
      // Home's two fullest dialogs: the shop, and the daily puzzle's calendar.
      for (const [button, dialog] of [["ShopButton", "ShopDialog"], ["DailyPuzzleButton", "DailyCalendarDialog"]]) {
        await tapNamed(tab, button);
        await tab.waitForFunction((d) => window.lumora.dialog() === d, { timeout: STEP_MS, polling: 100 }, dialog);
        await measure(tab, dialog);
        await tab.keyboard.press("Escape");
        await tab.waitForFunction(() => window.lumora.dialog() === "", { timeout: STEP_MS, polling: 100 });
      }
    });
    await withTab(host.address + "?level=0/0/0", SMALL, async (tab) => {
      await tab.waitForFunction(() => window.lumora.dialog() === "HowtoPlayDialog", { timeout: STEP_MS, polling: 50 });
      await new Promise((r) => setTimeout(r, 600));  // its opening motion
      await measure(tab, "how to play");
      await closeHowToPlay(tab);
      await measure(tab, "level");
    });
    assert.deepEqual(faults, []);
  });

  test(`${hostName}: the privacy page fits a phone and says the browser keeps the progress`, async () => {
    const tab = await browser.newPage();
    await tab.setViewport(PHONE);
    await tab.goto(host.address + "privacy.html", { timeout: STEP_MS });
    const page = await tab.evaluate(() => ({ width: document.documentElement.scrollWidth, text: document.body.innerText,
                                             smallest: Math.min(...[...document.querySelectorAll("p, li, code, h1")]
                                               .map((e) => parseFloat(getComputedStyle(e).fontSize))) }));
    assert.ok(page.width <= PHONE.width, `laid out ${page.width} px wide`);
    assert.ok(page.smallest >= 12, `smallest text ${page.smallest} px`);
    assert.match(page.text, /in your browser/);
    assert.doesNotMatch(page.text, /\.local\/share|prefs\.db|computer/);
    await tab.close();
  });
}
