// The page around the game: checks the browser can run it, keeps one tab playing, lays the
// canvas out (portrait, letterboxed, sized in device pixels), shows the loading bar, hands
// frames to the canvas and offers window.lumora for tests and inspection.
"use strict";
(function () {
  const LOGICAL_W = 480, LOGICAL_H = 800;
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const fill = document.getElementById("fill");
  const messageBox = document.getElementById("message");
  let context = null, image = null;

  function showMessage(text) {
    loading.style.display = "none";
    canvas.style.display = "none";
    messageBox.textContent = text;
    messageBox.style.display = "block";
  }

  function layout() {
    const w = window.innerWidth, h = window.innerHeight;
    const scale = Math.min(w / LOGICAL_W, h / LOGICAL_H);
    canvas.style.width = Math.floor(LOGICAL_W * scale) + "px";
    canvas.style.height = Math.floor(LOGICAL_H * scale) + "px";
  }

  const page = {
    present(pixels, w, h) {
      if (canvas.width !== w || canvas.height !== h) {
        canvas.width = w;
        canvas.height = h;
        image = null;
      }
      if (!context) context = canvas.getContext("2d", { alpha: false });
      if (!image) image = context.createImageData(w, h);
      // The game's memory is shared with its workers; ImageData needs a copy of its own.
      image.data.set(pixels);
      context.putImageData(image, 0, 0);
      page.frames++;
    },
    showMessage,
    started() {
      loading.style.display = "none";
      canvas.style.display = "block";
      layout();
      canvas.focus();
      page.firstFrameMs = performance.now();
    },
    frames: 0,
    firstFrameMs: null,
  };

  window.lumora = {
    ready: false,
    // What `lumora prefs get KEY` would print.
    prefsGet(key) {
      return Module.ccall("lumora_hook", "string", ["string", "string"], ["prefsGet", String(key)]);
    },
    // The letter wheel on screen: {word, slots: [[x, y] in the game's 480×800 pixels, ...]}.
    wheel() {
      return JSON.parse(Module.ccall("lumora_hook", "string", ["string", "string"], ["wheel", ""]) || "null");
    },
    // Frames drawn and skipped, and the mean time a drawn frame took to draw and present.
    frameStats() {
      return JSON.parse(Module.ccall("lumora_hook", "string", ["string", "string"], ["frameStats", ""]) || "null");
    },
    page,
  };

  function startGame() {
    window.Module = {
      canvas,
      lumoraPage: page,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      setStatus(text) {
        const m = /\((\d+(\.\d+)?)\/(\d+)\)/.exec(text || "");
        if (m) fill.style.width = (100 * Number(m[1]) / Number(m[3])).toFixed(1) + "%";
      },
      onRuntimeInitialized() { window.lumora.ready = true; },
      onAbort(what) { showMessage("Lumora stopped: " + what); },
    };
    const script = document.createElement("script");
    script.src = "lumora.js";
    script.onerror = () => showMessage("Lumora could not be loaded. Check the connection and reload.");
    document.body.appendChild(script);
  }

  window.addEventListener("resize", layout);
  layout();

  if (typeof WebAssembly !== "object") {
    showMessage("Lumora needs WebAssembly, which this browser does not offer or has switched off.");
    return;
  }
  // The game's workers share its memory; browsers allow that only to a cross-origin isolated
  // page. The service worker adds the headers where the host does not send them.
  const offlineReady = "serviceWorker" in navigator
    ? navigator.serviceWorker.register("sw.js").then(() => navigator.serviceWorker.ready).catch(() => null)
    : Promise.resolve(null);
  if (!self.crossOriginIsolated) {
    offlineReady.then((registration) => {
      if (registration && !sessionStorage.getItem("lumora-isolation-reload")) {
        sessionStorage.setItem("lumora-isolation-reload", "1");
        location.reload();
      } else {
        showMessage("Lumora needs shared memory, which this browser allows only to isolated pages. Try reloading, or another browser.");
      }
    });
    return;
  }
  sessionStorage.removeItem("lumora-isolation-reload");

  // One tab plays at a time, as one game runs per data dir on a desktop: the second tab says so.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request("lumora-game", { ifAvailable: true }, (lock) => {
      if (!lock) {
        showMessage("Lumora is already open in another tab or window; close it first, then reload this page.");
        return undefined;
      }
      startGame();
      return new Promise(() => {});  // held until the tab goes away
    });
  } else {
    startGame();
  }
})();
