// The page around the game: the progress bar while the .wasm and the content load, the data folder on
// IndexedDB, a failure shown on the page, the audio unlocked by the first touch, and the log kept for the
// browser tests and the benchmark.
"use strict";

const page = {
  log: [],            // every line the game wrote, in order
  loadedAt: null,     // performance.now() when the main menu was loaded
  sceneTimes: {},     // performance.now() when each scene was first loaded, by name
  failed: null,       // the text of a failure, once one happened
  writeBacks: 0,      // finished write-backs of the data folder to IndexedDB
  // The work of each frame the browser called since the last resetFrames(), in milliseconds.
  frames: [],
  resetFrames() { this.frames = []; },
  // The buttons a player could tap now: their labels and middles in the page's CSS pixels.
  buttons() {
    const canvas = Module.canvas;
    const scale = canvas.width / canvas.clientWidth;
    return Module.ccall("ricochet_buttons", "string", [], []).split("\n").filter(Boolean).map((line) => {
      const [label, x, y] = line.split("\t");
      return { label, x: Number(x) / scale, y: Number(y) / scale };
    });
  },
};
window.ricochetPage = page;

const DATA_DIR = "/data";

function showFailure(text) {
  if (page.failed) return;
  page.failed = String(text);
  document.getElementById("loading").style.display = "none";
  const box = document.getElementById("failure");
  box.textContent = "Ricochet stopped: " + page.failed + "\n\nReload the page to try again.";
  box.style.display = "block";
}

function keepLine(text) {
  page.log.push(text);
  const scene = text.match(/Scene '(\w+)' loaded/)?.[1];
  if (scene && !(scene in page.sceneTimes)) page.sceneTimes[scene] = performance.now();
  if (page.loadedAt === null && scene === "MainMenu") page.loadedAt = performance.now();
  console.log(text);
}

// The game's files are written back to IndexedDB after each save; one write-back at a time, and one more
// after it when saves came meanwhile, so the last save always lands.
let writing = false;
let writeAgain = false;
function writeBack() {
  if (writing) { writeAgain = true; return; }
  writing = true;
  FS.syncfs(false, (error) => {
    writing = false;
    if (error) keepLine("[error] Page: the data folder could not be written to IndexedDB: " + error);
    else page.writeBacks++;
    if (writeAgain) { writeAgain = false; writeBack(); }
  });
}

function mountDataFolder() {
  FS.mkdir(DATA_DIR);
  FS.mount(IDBFS, {}, DATA_DIR);
  Module.addRunDependency("data-folder");
  FS.syncfs(true, (error) => {
    if (error) keepLine("[warning] Page: the saved data could not be read from IndexedDB: " + error);
    Module.removeRunDependency("data-folder");
  });
}

// Browsers start audio suspended until the player touches the page.
function unlockAudio() {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === "suspended") context.resume();
}
for (const kind of ["touchend", "pointerup", "keydown"]) window.addEventListener(kind, unlockAudio, true);

// Keep the page itself from scrolling or zooming under a finger.
document.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });
document.addEventListener("gesturestart", (e) => e.preventDefault());

function setProgress(text) {
  const match = text.match(/\((\d+(\.\d+)?)\/(\d+)\)/);
  document.getElementById("status").textContent = text ? text.replace(/\(.*\)/, "").trim() || "Loading…" : "";
  if (match) document.getElementById("fill").style.width = (100 * match[1] / match[3]) + "%";
  if (!text) document.getElementById("loading").style.display = "none";
}

const origin = window.location.origin;
var Module = {
  canvas: document.getElementById("canvas"),
  // The server is the one that served the page; nothing of the address reaches the command line, so a
  // link cannot point the game at another server or data folder.
  arguments: ["--data-dir", DATA_DIR, "--server", origin, "--region-url", origin + "/region"],
  preRun: [mountDataFolder],
  print: keepLine,
  printErr: keepLine,
  setStatus: setProgress,
  totalDependencies: 0,
  monitorRunDependencies(left) {
    this.totalDependencies = Math.max(this.totalDependencies, left);
    if (left === 0) return;
    const done = this.totalDependencies - left;
    document.getElementById("fill").style.width = (100 * done / this.totalDependencies) + "%";
  },
  onAbort: (what) => showFailure(what),
  preMainLoop() { this.frameStart = performance.now(); },
  postMainLoop() { page.frames.push(performance.now() - this.frameStart); },
  ricochetWriteBack: writeBack,
};
window.Module = Module;

window.addEventListener("error", (e) => showFailure(e.message || "a script failed to load"));
window.addEventListener("unhandledrejection", (e) => showFailure(e.reason));
document.querySelector('script[src="ricochet.js"]')?.addEventListener("error",
    () => showFailure("ricochet.js could not be loaded"));
