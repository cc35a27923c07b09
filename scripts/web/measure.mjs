// The browser build's speed figures, for notes and comparisons (no pass or fail): RUNS cold
// visits at 480×800 in headless chromium, each on a fresh profile (an empty cache); for each
// the first frame (ms since navigation began), then the game screen's drawn frames while a
// finger circles the wheel (mean draw and present), with the load average. Given several
// sites (a baseline and a candidate), the runs alternate between them, one of each per round.
// With LUMORA_MEASURE_PHONE=1 the visits are at a phone's 390×844 at a pixel ratio of 3, and
// each also times the floor: a page that only copies a frame of the same size into a canvas
// with putImageData, beside which the drawn frame's cost is given as a ratio.
// Usage: node measure.mjs RUNS SITE_DIR [SITE_DIR...]
import { mkdtempSync, rmSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import { join } from "node:path";
import { startServer } from "../../web/serve.mjs";
import { closeHowToPlay, launch, openGame, stopAfter, waitForWheel } from "../../tests/web/chromium.mjs";

const runs = Number(process.argv[2] || 5);
const sites = process.argv.slice(3).length ? process.argv.slice(3) : ["build-web"];
const stopper = stopAfter(60000 * runs * sites.length, "measure");

const stats = (tab) => tab.evaluate(() => window.lumora.frameStats());
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const phone = process.env.LUMORA_MEASURE_PHONE === "1";

// The mean time of a frame that only hands a whole w×h picture to a canvas, in a page of its own.
async function putImageDataFloor(browser, w, h) {
  const tab = await browser.newPage();
  try {
    return await tab.evaluate(async (width, height) => {
      const canvas = document.createElement("canvas");
      canvas.width = width;
      canvas.height = height;
      document.body.appendChild(canvas);
      const context = canvas.getContext("2d", { alpha: false });
      const image = context.createImageData(width, height);
      const frame = new Uint8Array(width * height * 4);
      const times = [];
      for (let i = 0; i < 60; ++i) {
        frame[(i * 4099) % frame.length] = i;  // a frame that changed
        const start = performance.now();
        image.data.set(frame);
        context.putImageData(image, 0, 0);
        times.push(performance.now() - start);
        await new Promise((r) => requestAnimationFrame(r));
      }
      return times.reduce((a, b) => a + b, 0) / times.length;
    }, w, h);
  } finally {
    await tab.close();
  }
}
// The frames drawn between two readings of the cumulative stats.
function between(a, b) {
  const n = b.drawn - a.drawn;
  return { frames: n, drawMs: (b.drawMs * b.drawn - a.drawMs * a.drawn) / n,
           presentMs: (b.presentMs * b.drawn - a.presentMs * a.drawn) / n };
}

// One visit: its figures (the drag's are null for a build without the dialog hook).
async function visit(url, run, site) {
  const profile = mkdtempSync(join(tmpdir(), "lumora-measure-"));
  const browser = await launch(profile);
  try {
    const load = loadavg()[0];
    const tab = await openGame(browser, url + "?level=0/0/0", phone ? PHONE : undefined);
    const firstFrameMs = await tab.evaluate(() => window.lumora.page.firstFrameMs);
    // Where the time went: the downloads' ends, the runtime ready (module and workers loaded).
    const steps = await tab.evaluate(() => {
      const end = (name) => { const e = performance.getEntriesByType("resource").find((r) => r.name.endsWith(name)); return e ? Math.round(e.responseEnd) : null; };
      const ready = performance.getEntriesByName("lumora-runtime-ready")[0];
      return { wasmLoadedMs: end("lumora.wasm"), dataLoadedMs: end("lumora.data"), settingsLoadedMs: end("settings.json"),
               runtimeReadyMs: ready ? Math.round(ready.startTime) : null };
    });
    const wheel = await waitForWheel(tab);
    if (!(await tab.evaluate(() => typeof window.lumora.dialog === "function"))) {
      return { site, run, load1: Number(load.toFixed(1)), ...steps, firstFrameMs: Math.round(firstFrameMs), drawMs: null, presentMs: null };
    }
    await closeHowToPlay(tab);
    await new Promise((r) => setTimeout(r, 1500));  // the dialog's exit and the tutorial hand's entrance are over
    const rect = await tab.$eval("#canvas", (c) => { const r = c.getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; });
    const toPage = ([x, y]) => ({ x: rect.x + (x * rect.w) / 480, y: rect.y + (y * rect.h) / 800 });
    const centre = wheel.slots.reduce(([sx, sy], [x, y]) => [sx + x / wheel.slots.length, sy + y / wheel.slots.length], [0, 0]);
    const radius = Math.hypot(wheel.slots[0][0] - centre[0], wheel.slots[0][1] - centre[1]);
    const before = await stats(tab);
    const start = toPage(wheel.slots[0]);
    await tab.mouse.move(start.x, start.y);
    await tab.mouse.down();
    for (let step = 0; step < 120; ++step) {
      const a = Math.atan2(wheel.slots[0][1] - centre[1], wheel.slots[0][0] - centre[0]) + (step / 60) * Math.PI * 2;
      const p = toPage([centre[0] + radius * 0.8 * Math.cos(a), centre[1] + radius * 0.8 * Math.sin(a)]);
      await tab.mouse.move(p.x, p.y);
      await new Promise((r) => setTimeout(r, 16));
    }
    const during = await stats(tab);
    await tab.mouse.up();
    const drag = between(before, during);
    const floor = {};
    if (phone) {
      const size = await tab.$eval("#canvas", (c) => [c.width, c.height]);
      floor.canvas = size.join("x");
      floor.floorMs = Number((await putImageDataFloor(browser, size[0], size[1])).toFixed(2));
      floor.timesFloor = Number(((drag.drawMs + drag.presentMs) / floor.floorMs).toFixed(1));
    }
    return { site, run, load1: Number(load.toFixed(1)), ...steps, firstFrameMs: Math.round(firstFrameMs),
             ...Object.fromEntries(Object.entries(drag).map(([k, v]) => [k, Number(v.toFixed(2))])), ...floor };
  } finally {
    await browser.close().catch(() => {});
    rmSync(profile, { recursive: true, force: true });
  }
}

const servers = await Promise.all(sites.map((site) => startServer(site, 0)));
const rows = [];
for (let run = 0; run < runs; ++run) {
  for (let i = 0; i < sites.length; ++i) {
    rows.push(await visit(`http://127.0.0.1:${servers[i].address().port}/`, run, sites[i]));
    console.log(JSON.stringify(rows[rows.length - 1]));
  }
}
const median = (site, key) => {
  const v = rows.filter((r) => r.site === site && r[key] !== null).map((r) => r[key]).sort((a, b) => a - b);
  return v.length ? v[Math.floor(v.length / 2)] : null;
};
for (const site of sites) {
  console.log(JSON.stringify({ site, runs, medianFirstFrameMs: median(site, "firstFrameMs"), medianDrawMs: median(site, "drawMs"),
                               medianPresentMs: median(site, "presentMs"), medianTimesFloor: median(site, "timesFloor") }));
}
console.log("load average now: " + loadavg().map((l) => l.toFixed(1)).join(" "));
for (const server of servers) server.close();
clearTimeout(stopper);
