// Fetches the game, then feeds it frames, touches and visibility. exports.cpp holds the other side.
'use strict';

/** Real pixels on the short side: the most that is drawn, then the steps down for a phone that falls behind. */
const SHARPNESS = [1080, 900, 720, 600];
const SLOW_FRAME = 25; // milliseconds
const FRAMES_JUDGED = 90;
const canvas = document.getElementById('game');
const cover = document.getElementById('cover');

// The compiled game finds its settings here, and adds its functions.
var Module = {printErr: (line) => console.log(line), showFailure};

const pace = {sharpness: [...SHARPNESS], lastAt: 0, frames: 0, slowFrames: 0};
let graphicsLost = false;

function showFailure(text) {
  cover.hidden = false;
  document.getElementById('bar').hidden = true;
  document.getElementById('message').textContent = text;
}

/** The bytes of each file, with one progress bar for all. */
async function download(files) {
  const responses = await Promise.all(files.map((file) => fetch(file)));
  const missing = responses.find((response) => !response.ok);
  if (missing) throw new Error(`${missing.url}: ${missing.status}`);

  // A server that compresses names fewer bytes than arrive, and the bar is then full early.
  const total = responses.reduce((sum, response) => sum + Number(response.headers.get('Content-Length')), 0);
  let received = 0;
  return Promise.all(responses.map(async (response) => {
    const chunks = [];
    const reader = response.body.getReader();
    for (let chunk; !(chunk = await reader.read()).done;) {
      chunks.push(chunk.value);
      received += chunk.value.length;
      document.getElementById('filled').style.width = `${Math.min(received / total, 1) * 100}%`;
    }
    return new Blob(chunks).arrayBuffer();
  }));
}

function runScript(file) {
  return new Promise((done, fail) => {
    const onerror = () => fail(new Error(`${file} did not arrive`));
    document.body.append(Object.assign(document.createElement('script'), {src: file, onload: done, onerror}));
  });
}

async function loadGame() {
  const [code, content] = await download(['karn.wasm', 'content.data']);
  Module.wasmBinary = code;
  Module.getPreloadedPackage = () => content;
  const ready = new Promise((done, fail) => Object.assign(Module, {onRuntimeInitialized: done, onAbort: fail}));
  await runScript('content.js');
  await runScript('karn.js');
  await ready;
}

/** Where the browser keeps nothing, as in some private windows, the game still plays. */
function restoreData() {
  Module.FS.mkdir('/data');
  Module.FS.mount(Module.FS.filesystems.IDBFS, {}, '/data');
  return new Promise((done) => Module.FS.syncfs(true, done)).catch(console.warn);
}

/** Gives up a step of sharpness when most frames come late. One long frame, such as a level's load, does not. */
function keepPace(milliseconds) {
  if (milliseconds - pace.lastAt > SLOW_FRAME) ++pace.slowFrames;
  pace.lastAt = milliseconds;
  if (++pace.frames < FRAMES_JUDGED) return;
  if (pace.slowFrames > pace.frames / 2 && pace.sharpness.length > 1) pace.sharpness.shift();
  pace.frames = pace.slowFrames = 0;
}

function fitCanvas() {
  const {clientWidth, clientHeight} = canvas;
  const density = Math.min(devicePixelRatio, pace.sharpness[0] / Math.max(Math.min(clientWidth, clientHeight), 1));
  const [width, height] = [clientWidth, clientHeight].map((side) => Math.max(Math.round(side * density), 1));
  if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, {width, height});
}

function listenToPointers() {
  const placeOf = (event) => {
    const box = canvas.getBoundingClientRect();
    return [(event.clientX - box.left) / box.width, (event.clientY - box.top) / box.height];
  };
  const mouse = {place: [0, 0], buttons: 0, space: false};
  const changeMouse = (change) => {
    Object.assign(mouse, change);
    Module._SetMouse(...mouse.place, (mouse.buttons & 1) !== 0, (mouse.buttons & 2) !== 0, mouse.space);
  };
  const fingerEvents = {
    pointerdown: (event) => Module._FingerDown(event.pointerId, ...placeOf(event)),
    pointermove: (event) => Module._FingerMoved(event.pointerId, ...placeOf(event)),
    pointerup: (event) => Module._FingerUp(event.pointerId, false),
    pointercancel: (event) => Module._FingerUp(event.pointerId, true),
  };
  for (const [type, onFinger] of Object.entries(fingerEvents)) {
    addEventListener(type, (event) => {
      if (event.pointerType === 'mouse') changeMouse({place: placeOf(event), buttons: event.buttons});
      else onFinger(event);
    });
  }
  for (const type of ['keydown', 'keyup']) {
    addEventListener(type, (event) => event.code === 'Space' && changeMouse({space: type === 'keydown'}));
  }
  addEventListener('blur', () => changeMouse({buttons: 0, space: false}));

  // Safari scrolls and zooms whatever the style says.
  for (const type of ['contextmenu', 'touchmove', 'gesturestart', 'dblclick']) {
    addEventListener(type, (event) => event.preventDefault(), {passive: false});
  }
}

/** A hidden page is offered no frames, so the game looks after its sounds until they are held, or awake again. */
function setHidden(hidden) {
  Module._SetHidden(hidden);
  const lookAfterSound = () => Module._LookAfterSound(performance.now() / 1000) || setTimeout(lookAfterSound, 10);
  lookAfterSound();
}

function listenToVisibility() {
  // Shown, a held sound goes on the moment the sound card runs again.
  Module.onSoundCardChange = () => Module._LookAfterSound(performance.now() / 1000);
  document.addEventListener('visibilitychange', () => setHidden(document.hidden));
  addEventListener('pagehide', () => setHidden(true));
  addEventListener('pageshow', () => setHidden(document.hidden));

  // The lock ends whenever the page is hidden, so each touch asks again if need be.
  let wakeLock = null;
  addEventListener('pointerup', async () => {
    if (Module._ScreenMaySleep() || (wakeLock && !wakeLock.released)) return;
    wakeLock = await navigator.wakeLock?.request('screen').catch(() => null);
  });
}

function lookAfterGraphics() {
  // Where the graphics take flat values from a triangle's first corner, the browser would otherwise rewrite the
  // indices of every draw. The shaders give all three corners the same.
  const corners = canvas.getContext('webgl2').getExtension('WEBGL_provoking_vertex');
  corners?.provokingVertexWEBGL(corners.FIRST_VERTEX_CONVENTION_WEBGL);

  // A phone may take the graphics away, and need not give them back: save, and start anew once in view.
  canvas.addEventListener('webglcontextlost', async () => {
    graphicsLost = true;
    Module._SetHidden(true);
    await Module.storing;
    requestAnimationFrame(() => location.reload());
  });
}

function offerFrame(milliseconds) {
  if (graphicsLost) return;
  keepPace(milliseconds);
  fitCanvas();
  if (Module._OfferFrame(milliseconds / 1000, canvas.width, canvas.height)) requestAnimationFrame(offerFrame);
}

async function play() {
  await loadGame();
  await restoreData();

  fitCanvas();
  const usesMouse = matchMedia('(pointer: fine)').matches;
  const seed = crypto.getRandomValues(new Uint32Array(1))[0];
  if (!Module._Start(canvas.width, canvas.height, seed, /Android/.test(navigator.userAgent), usesMouse)) return;

  listenToPointers();
  listenToVisibility();
  lookAfterGraphics();
  window.karnStatus = () => JSON.parse(Module.UTF8ToString(Module._StatusJson()));
  cover.hidden = true;
  requestAnimationFrame(offerFrame);
}

play().catch((failure) => showFailure(`Karn could not be loaded. ${failure.message ?? failure}`));
