// The page around the game: checks the browser can run it (and says exactly why not), keeps one
// tab playing, lays the canvas out (portrait, letterboxed inside the safe area, sized in whole
// device pixels, a rotate hint where a landscape phone would shrink it), shows the loading bar,
// hands frames to the canvas, turns the phone's back gesture into the game's back, shows the
// game's notices and offers window.lumora for tests and inspection.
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
    for (const id of ["rotate", "remind"]) document.getElementById(id).style.display = "none";
    messageBox.textContent = text;
    messageBox.style.display = "block";
  }

  // The bars around the canvas carry on its left edge, so a screen's gradient, or a dialog's
  // dimming, runs to the sides of a phone instead of stopping at a seam beside a flat colour.
  const EDGE_SAMPLES = 17;
  let edgeColours = null, canvasBox = null, surroundCss = "";
  const themeColour = document.querySelector('meta[name="theme-color"]');
  function sampleEdge(pixels, w, h) {
    const colours = [];
    for (let k = 0; k < EDGE_SAMPLES; k++) {
      const i = Math.round((k / (EDGE_SAMPLES - 1)) * (h - 1)) * w * 4;
      colours.push(`rgb(${pixels[i]},${pixels[i + 1]},${pixels[i + 2]})`);
    }
    return colours;
  }
  function paintSurround() {
    if (!edgeColours || !canvasBox) return;
    const at = (k) => (canvasBox.top + (k / (EDGE_SAMPLES - 1)) * canvasBox.height).toFixed(1);
    const css = `linear-gradient(to bottom, ${edgeColours.map((c, k) => `${c} ${at(k)}px`).join(", ")})`;
    if (css === surroundCss) return;
    surroundCss = css;
    document.body.style.background = css;
    // A phone's status bar above the page takes the top edge's colour too.
    if (themeColour) themeColour.content = edgeColours[0];
  }

  // The game's layout holds its sizes (touch targets, text) from 360 CSS px across, the
  // narrowest phone held upright; a landscape phone would draw it at half that, so it asks to be
  // turned instead.
  const USABLE_SCALE = 360 / LOGICAL_W;
  const rotateHint = document.getElementById("rotate");
  function safeArea() {
    const style = getComputedStyle(document.body);  // its padding is the safe-area insets
    const px = (v) => parseFloat(v) || 0;
    return { w: Math.max(0, window.innerWidth - px(style.paddingLeft) - px(style.paddingRight)),
             h: Math.max(0, window.innerHeight - px(style.paddingTop) - px(style.paddingBottom)) };
  }
  function layout() {
    const { w, h } = safeArea();
    const scale = Math.min(w / LOGICAL_W, h / LOGICAL_H);
    const cramped = w > h && scale < USABLE_SCALE;
    page.rotateHinted = cramped;
    rotateHint.style.display = cramped && canvas.style.display === "block" ? "flex" : "none";
    canvas.style.visibility = cramped ? "hidden" : "visible";
    // Whole device pixels at the screen's own ratio: the game draws that many, and the browser
    // shows them one for one instead of stretching a smaller picture.
    const dpr = window.devicePixelRatio || 1;
    const deviceW = Math.max(1, Math.floor(LOGICAL_W * scale * dpr));
    const deviceH = Math.round((deviceW * LOGICAL_H) / LOGICAL_W);
    canvas.style.width = deviceW / dpr + "px";
    canvas.style.height = deviceH / dpr + "px";
    if (canvas.style.display === "block") {
      const box = canvas.getBoundingClientRect();
      canvasBox = { top: box.top, height: box.height };
      paintSurround();
    }
  }

  const page = {
    // Rows [from, to) of `pixels` (the whole frame, RGBA) are new; the rest is as last time.
    present(pixels, w, h, from = 0, to = h) {
      let whole = false;
      if (canvas.width !== w || canvas.height !== h) {
        canvas.width = w;
        canvas.height = h;
        image = null;
      }
      if (!context) context = canvas.getContext("2d", { alpha: false });
      if (!image) {
        image = context.createImageData(w, h);
        whole = true;
      }
      if (whole) [from, to] = [0, h];
      page.frames++;
      if (from >= to) return;
      // The game's memory is shared with its workers; ImageData needs a copy of its own.
      const row = w * 4;
      image.data.set(pixels.subarray(from * row, to * row), from * row);
      context.putImageData(image, 0, 0, 0, from, w, to - from);
      edgeColours = sampleEdge(pixels, w, h);
      paintSurround();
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
    soundsPlayed: 0,
    hadGesture: false,
    settingsText: null,
    rotateHinted: false,
    storagePersisted: null,
    // The game calls this at every level won.
    levelWon: () => levelWon(),
  };

  // Web Audio for the game's synthesised clips. The context starts suspended until the first
  // gesture (browsers' rule); it is suspended again while the tab is hidden.
  const audio = {
    context: null,
    clips: new Map(),
    musicWanted: false,
    musicVolume: 0,
    musicSource: null,
    ensureContext() {
      if (!this.context) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return null;
        this.context = new Context();
      }
      return this.context;
    },
    addClip(name, samples, rate, loop) {
      const context = this.ensureContext();
      if (!context) return;
      const buffer = context.createBuffer(1, samples.length, rate);
      buffer.copyToChannel(Float32Array.from(samples), 0);
      this.clips.set(name, { buffer, loop });
    },
    play(name, volume) {
      const clip = this.clips.get(name);
      if (!clip || !this.context || this.context.state !== "running") return;
      const gain = this.context.createGain();
      gain.gain.value = volume;
      gain.connect(this.context.destination);
      const source = this.context.createBufferSource();
      source.buffer = clip.buffer;
      source.connect(gain);
      source.start();
      page.soundsPlayed++;
    },
    music(on, volume) {
      this.musicWanted = on;
      this.musicVolume = volume;
      this.updateMusic();
    },
    updateMusic() {
      const playing = this.musicSource !== null;
      const wanted = this.musicWanted && this.context && this.context.state === "running";
      if (playing && !wanted) {
        this.musicSource.stop();
        this.musicSource = null;
      } else if (!playing && wanted) {
        const clip = this.clips.get("music");
        if (!clip) return;
        const gain = this.context.createGain();
        gain.gain.value = this.musicVolume;
        gain.connect(this.context.destination);
        this.musicSource = this.context.createBufferSource();
        this.musicSource.buffer = clip.buffer;
        this.musicSource.loop = true;
        this.musicSource.connect(gain);
        this.musicSource.start();
      }
    },
    resume() {
      if (!this.context || document.hidden) return;
      this.context.resume().then(() => this.updateMusic(), () => {});
    },
  };
  for (const gesture of ["pointerdown", "touchend", "keydown"]) {
    window.addEventListener(gesture, () => audio.resume(), { capture: true, passive: true });
  }
  document.addEventListener("visibilitychange", () => {
    if (!audio.context) return;
    if (document.hidden) audio.context.suspend().catch(() => {});
    else if (page.hadGesture) audio.resume();
  });
  window.addEventListener("pointerdown", () => { page.hadGesture = true; }, { capture: true, passive: true });
  window.addEventListener("keydown", () => { page.hadGesture = true; }, { capture: true, passive: true });

  // Notices through the Web Notifications API. They are shown by the service worker where it
  // runs (a click then focuses or opens the game), else by the page. The permission is asked
  // for only through the page's "Remind me" choice, offered once, after the first level won;
  // where it is refused or the browser has no notifications, the game's schedule alone holds
  // them. The game wakes itself through wakeAt while the page is open, hidden or not.
  const NOTICES_ASKED = "lumora/notices-asked", FIRST_WIN = "lumora/first-win";
  const LONGEST_WAIT_MS = 10 * 60 * 1000;  // a slept computer or a clock set anew is heard within this
  const stored = {
    get(key) { try { return localStorage.getItem(key); } catch (e) { return null; } },
    set(key, value) { try { localStorage.setItem(key, value); } catch (e) { /* refused: offered again later */ } },
  };
  const notices = {
    timer: null,
    wakeAtMs: null,
    supported() { return typeof Notification === "function" && typeof Notification.requestPermission === "function"; },
    permitted() { return this.supported() && Notification.permission === "granted"; },
    show(id, title, text) {
      const options = { body: text, tag: id, icon: "icon-192.png", badge: "icon-192.png", data: { url: location.origin + location.pathname } };
      const byPage = () => {
        try {
          new Notification(title, options);  // phones' browsers allow only the worker's
        } catch (e) {
          console.warn("lumora: a notice could not be shown: " + e);
        }
      };
      const registration = "serviceWorker" in navigator ? navigator.serviceWorker.getRegistration() : Promise.resolve(null);
      registration
        .then((r) => (r && r.active ? r.showNotification(title, options) : byPage()))
        .catch(byPage);
    },
    // The game has scheduled its notices (it does on leaving); the question waits for a win.
    wanted() {},
    // Offered where the browser would still ask: never asked, never answered.
    offerable() { return this.supported() && Notification.permission === "default" && !stored.get(NOTICES_ASKED); },
    // From the "Remind me" button's click: browsers take a permission request only in a gesture.
    ask() {
      stored.set(NOTICES_ASKED, "1");
      const answer = Notification.requestPermission();
      if (answer && answer.catch) answer.catch(() => {});
    },
    wakeAt(ms) {
      clearTimeout(this.timer);
      this.timer = null;
      this.wakeAtMs = ms >= 0 ? ms : null;
      if (this.wakeAtMs === null) return;
      const wait = Math.max(0, Math.min(ms - Date.now(), LONGEST_WAIT_MS));
      this.timer = setTimeout(() => {
        this.timer = null;
        Module._lumora_notices_due();
      }, wait);
    },
  };

  // The choice offered under the game after the first win: a reminder when gifts are ready
  // (the browser's own question follows a yes), or not; either answer is kept.
  const remind = document.getElementById("remind");
  function offerReminders() {
    if (!notices.offerable()) return;
    remind.style.display = "flex";
    const answer = (yes) => {
      remind.style.display = "none";
      if (yes) notices.ask();
      else stored.set(NOTICES_ASKED, "1");
      canvas.focus();
    };
    document.getElementById("remind-yes").onclick = () => answer(true);
    document.getElementById("remind-no").onclick = () => answer(false);
  }
  // The first level won is when progress is worth keeping: the browser is asked not to evict
  // the site's storage, and the reminders are offered.
  function levelWon() {
    if (stored.get(FIRST_WIN)) return;
    stored.set(FIRST_WIN, "1");
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then((kept) => { page.storagePersisted = kept; }, () => {});
    }
    offerReminders();
  }

  // The phone's back gesture (and the browser's back button) is the game's back key: while the
  // game runs, two entries of its own sit on top of the history, and going back from the top
  // one to the other presses Escape in the game. Two, because the entry the page was opened on
  // may belong to the page before an isolation reload, and going back to it loads that page
  // again. Browsers skip entries a page adds without the player's touch, so the top one is put
  // back at the player's next touch or key. Where the game's back would do nothing (home,
  // nothing open), the gesture leaves the page, as it leaves an app.
  const entry = () => history.state && history.state.lumora;
  function keepBackEntry(event) {
    if (!event.isTrusted || entry() === "back" || !window.lumora.ready || canvas.style.display !== "block") return;
    if (entry() !== "base") history.pushState({ lumora: "base" }, "");
    history.pushState({ lumora: "back" }, "");
  }
  for (const gesture of ["pointerdown", "keydown"]) {
    window.addEventListener(gesture, keepBackEntry, { capture: true, passive: true });
  }
  window.addEventListener("popstate", () => {
    if (entry() !== "base" || !window.lumora.ready) return;
    if (window.lumora.backLeaves()) {
      history.go(-2);  // past the page's own entry too
      return;
    }
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", code: "Escape", keyCode: 27, bubbles: true }));
  });

  // What the game says about itself, for screen readers: judgements and descriptions are added
  // to a log read in turn; a letter taken or dropped replaces the last one at once (the
  // player is typing on). The mirror holds a real button for each control on the game's
  // screen, kept in step with it; pressing one presses that control in the game.
  const KEPT_LINES = 30;
  const saidLog = document.getElementById("said");
  const saidNow = document.getElementById("said-now");
  const controls = document.getElementById("controls");
  const access = {
    said: [],
    mirrored: "",
    say(text, interrupt) {
      access.said.push(text);
      if (access.said.length > KEPT_LINES) access.said.shift();
      if (interrupt) {
        saidNow.textContent = text;
        return;
      }
      const line = document.createElement("p");
      line.textContent = text;
      saidLog.appendChild(line);
      while (saidLog.childNodes.length > KEPT_LINES) saidLog.removeChild(saidLog.firstChild);
    },
    // [{id, label}] as JSON; the buttons are rebuilt only when the list changed, so the one
    // a screen reader stands on stays while the screen does.
    mirror(json) {
      if (json === access.mirrored) return;
      access.mirrored = json;
      const focusedId = document.activeElement && document.activeElement.dataset ? document.activeElement.dataset.control : null;
      controls.replaceChildren();
      for (const control of JSON.parse(json || "[]")) {
        const button = document.createElement("button");
        button.type = "button";
        button.className = "unseen";
        button.textContent = control.label;
        button.dataset.control = control.id;
        button.addEventListener("click", () => access.press(control.id));
        // Enter and Space belong to the button here, not to the game behind it.
        button.addEventListener("keydown", (event) => {
          if (event.key === "Enter" || event.key === " ") event.stopPropagation();
        });
        controls.appendChild(button);
        if (control.id === focusedId) button.focus();
      }
    },
    press(id) {
      return Module.ccall("lumora_hook", "string", ["string", "string"], ["press", String(id)]);
    },
    reducedMotion() {
      return !!(window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches);
    },
    touchPointer() {
      return !!(window.matchMedia && window.matchMedia("(pointer: coarse)").matches);
    },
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
    // Where the object of that name is, [x, y] in the game's 480×800 pixels, or null.
    place(name) {
      return JSON.parse(Module.ccall("lumora_hook", "string", ["string", "string"], ["place", String(name)]) || "null");
    },
    // The dialog on top ("HowtoPlayDialog", ...) once at rest, its name and " moving" while it
    // pops in or out, or "" when none is.
    dialog() {
      return Module.ccall("lumora_hook", "string", ["string", "string"], ["dialog", ""]);
    },
    // Frames drawn and skipped, and the mean time a drawn frame took to draw and present.
    frameStats() {
      return JSON.parse(Module.ccall("lumora_hook", "string", ["string", "string"], ["frameStats", ""]) || "null");
    },
    // The accessibility choices the game plays with: {reducedMotion, highContrast, textSize}.
    accessChoices() {
      return JSON.parse(Module.ccall("lumora_hook", "string", ["string", "string"], ["access", ""]) || "null");
    },
    // What is scheduled: [{id, title, text, due (Unix seconds), unit}], as the desktop keeps it.
    notices() {
      return JSON.parse(Module.ccall("lumora_hook", "string", ["string", "string"], ["notices", ""]) || "[]");
    },
    // Every tappable area and every label on show: {targets: [{name, w, h}], texts: [{name, text, px}]}
    // in the game's 480×800 pixels.
    touchSizes() {
      return JSON.parse(Module.ccall("lumora_hook", "string", ["string", "string"], ["touchSizes", ""]) || "null");
    },
    // Whether the back key would do nothing where the game is (home, no dialog up).
    backLeaves() {
      return Module.ccall("lumora_hook", "string", ["string", "string"], ["backLeaves", ""]) === "1";
    },
    // Asks for a notice through the game's own path, due in `seconds`.
    sendNotice(title, text, seconds) {
      return Module.ccall("lumora_hook", "string", ["string", "string"], ["sendNotice", JSON.stringify({ title, text, seconds })]);
    },
    page,
    audio,
    noticePage: notices,
    access,
  };

  // The site's settings file, as the desktop has its settings file (which services to use and
  // where they are): read from the site itself only, never named by the address, so a link
  // cannot point the game at other servers. None (404) means the defaults.
  function fetchSettings() {
    return fetch("settings.json", { cache: "no-cache", credentials: "same-origin" })
      .then((response) => (response.ok ? response.text() : null))
      .catch(() => null)
      .then((text) => { page.settingsText = text; });
  }

  function startGame() {
    const settings = fetchSettings();
    window.Module = {
      canvas,
      lumoraPage: page,
      lumoraAudio: audio,
      lumoraNotices: notices,
      lumoraAccess: access,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      setStatus(text) {
        const m = /\((\d+(\.\d+)?)\/(\d+)\)/.exec(text || "");
        if (m) fill.style.width = (100 * Number(m[1]) / Number(m[3])).toFixed(1) + "%";
      },
      // The program starts once the settings are in (they are fetched beside the download).
      preRun: [() => {
        Module.addRunDependency("lumora-settings");
        settings.then(() => Module.removeRunDependency("lumora-settings"));
      }],
      onRuntimeInitialized() {
        performance.mark("lumora-runtime-ready");  // the module and its workers are loaded; main runs next
        window.lumora.ready = true;
      },
      onAbort(what) { showMessage("Lumora stopped: " + what); },
    };
    const script = document.createElement("script");
    script.src = "lumora.js";
    script.onerror = () => showMessage("Lumora could not be loaded. Check the connection and reload.");
    document.body.appendChild(script);
  }

  window.addEventListener("resize", layout);
  window.addEventListener("orientationchange", layout);
  layout();

  if (typeof WebAssembly !== "object") {
    showMessage("Lumora needs WebAssembly, which this browser does not offer or has switched off.");
    return;
  }
  // The game's workers share its memory; browsers allow that only to a cross-origin isolated
  // page, and isolate only pages of a secure origin (HTTPS, or this computer's own localhost).
  // The service worker adds the isolation headers where the host does not send them, so a page
  // it did not serve (the first visit; a reload the browser made around it) loads once more
  // through it. Whatever happens, the page either plays or says why it cannot.
  if (!self.crossOriginIsolated && !window.isSecureContext) {
    showMessage(`Lumora needs a secure connection. This page came over plain HTTP from ${location.host}, and ` +
      "browsers let a game share memory with its threads only on HTTPS pages (or on localhost). " +
      "Open the site through an https:// address.");
    return;
  }
  const NO_HEADERS = "Lumora needs shared memory, which browsers allow only to cross-origin isolated pages. This host " +
    "does not send the isolation headers (Cross-Origin-Opener-Policy: same-origin, Cross-Origin-Embedder-Policy: " +
    "require-corp), ";
  if (!self.crossOriginIsolated && !("serviceWorker" in navigator)) {
    showMessage(NO_HEADERS + "and this browser offers no service worker to add them (a private window may not). " +
      "Open it in a normal window, or serve the site with those headers.");
    return;
  }
  const offlineReady = "serviceWorker" in navigator
    ? navigator.serviceWorker.register("sw.js").then(() => navigator.serviceWorker.ready)
    : Promise.resolve(null);
  offlineReady.catch(() => {});
  if (!self.crossOriginIsolated) {
    const RELOADED = "lumora-isolation-reload";
    const whenLoaded = (then) => (document.readyState === "complete" ? then() : window.addEventListener("load", then, { once: true }));
    const notServed = () => showMessage(NO_HEADERS + "and its service worker, which adds them, did not serve this " +
      "page (a forced reload passes it by). Reload the page.");
    const noWorker = (why) => showMessage(NO_HEADERS + `and the service worker that would add them could not start (${why}). ` +
      "Serve the site with those headers, or allow this site's storage.");
    const stillWaiting = setTimeout(() => noWorker("it took too long"), 15000);
    offlineReady.then((registration) => {
      clearTimeout(stillWaiting);
      if (!registration) return noWorker("none");
      // One reload in a row: where the worker cannot help, a second would only loop.
      if (sessionStorage.getItem(RELOADED)) return notServed();
      sessionStorage.setItem(RELOADED, "1");
      // A reload asked for before this load has finished may be dropped, and so may one asked
      // of a page the browser loaded around its worker: asked after the load, then as a fresh
      // load of the same address, and said so if neither has happened.
      // A page the browser keeps aside (its back-forward cache) may still run its timers.
      let left = false;
      window.addEventListener("pagehide", () => { left = true; });
      whenLoaded(() => {
        location.reload();
        setTimeout(() => left || location.replace(location.href), 1500);
        setTimeout(() => left || notServed(), 8000);
      });
      return undefined;
    }, (error) => {
      clearTimeout(stillWaiting);
      noWorker(String(error && error.message ? error.message : error));
    });
    return;
  }
  sessionStorage.removeItem("lumora-isolation-reload");

  // One tab plays at a time, as one game runs per data dir on a desktop: the second tab says so.
  // The page this one replaces (a reload) may hold the lock a moment longer, so it is waited for
  // that long before saying so.
  const LOCK_WAIT_MS = 3000;
  if (navigator.locks && navigator.locks.request) {
    const waited = new AbortController();
    setTimeout(() => waited.abort(), LOCK_WAIT_MS);
    navigator.locks.request("lumora-game", { signal: waited.signal }, () => {
      startGame();
      return new Promise(() => {});  // held until the tab goes away
    }).catch(() => {
      showMessage("Lumora is already open in another tab or window; close it first, then reload this page.");
    });
  } else {
    startGame();
  }
})();
