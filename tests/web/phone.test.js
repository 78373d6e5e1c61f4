// The phone build, played by touch. The steps follow on from each other, and none counts on a level's layout.
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {test} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';
import {Phone} from './phone.js';
import {ticks} from './speakers.js';

/** Progress at the first level in which the world turns from the start. */
const SAVED_LEVEL = 'level_02_02';
const SAVED_PROGRESS = new URL(`${SAVED_LEVEL}.gd`, import.meta.url);

async function enterLevel(phone) {
  await phone.press('Start');
  await phone.press('PlayButton');
  return phone.until('level', (status) => status.level !== 'none' && status.screen !== 'loading' && status.level);
}

/** Some way must be open, even if it is only across the tile that she stands on. */
async function walkSomewhere(phone) {
  await phone.until('control', (status) => status.control);
  const [x, , z] = (await phone.status()).player;
  for (const way of [[0, 0.2], [0.1, 0], [0, -0.2], [-0.1, 0]]) {
    await phone.drag([[0.5, 0.4]], way, 0.3);
    const {player} = await phone.status();
    if (Math.hypot(player[0] - x, player[2] - z) > 0.5) return;
  }
  assert.fail('she did not walk');
}

async function turn(phone, dx, direction) {
  await phone.drag([[0.45, 0.5], [0.55, 0.5]], [dx, 0], 0.1);
  await phone.until(`turn to ${direction}`, (status) => status.direction === direction);
  await phone.wait(1);
}

test('Karn on a phone', async (t) => {
  const phone = await Phone.open();
  t.after(() => phone.close());
  await phone.load();
  const {page} = phone;
  const storedProgress = () => page.evaluate(async () => {
    await Module.storing;
    return String.fromCharCode(...Module.FS.readFile('/data/playerProgress.gd'));
  });

  await t.test('a new player goes from the start menu into the first level, with sound', async () => {
    await phone.listen();
    assert.equal(await enterLevel(phone), 'level_01_01');
    assert.equal(await page.evaluate(() => AL.currentCtx.audioCtx.state), 'running');
  });

  await t.test('nothing ticks as the level begins, in a long frame, in the pause or at the sound switch', async () => {
    for (let i = 0; i < 2; ++i) {
      // As a phone may take to build a level. It begins just after the streams were handed their next pieces,
      // so it outlasts what they were handed only where they are handed less than 0.4 s ahead.
      await page.evaluate(() => new Promise((done) => {
        const handOn = AL.scheduleContextAudio;
        AL.scheduleContextAudio = function (...context) {
          handOn.apply(this, context);
          AL.scheduleContextAudio = handOn;
          for (const end = performance.now() + 400; performance.now() < end;);
          done();
        };
      }));
      await sleep(700);
    }
    await phone.press('Pause');
    await phone.until('pause menu', (status) => status.screen === 'settings');
    for (const button of ['SoundOn', 'SoundOff', 'PlayButton']) {
      await sleep(1000);
      await phone.press(button);
    }
    await phone.until('play', (status) => status.screen === 'play');
    await sleep(1000);
    const sound = await phone.heard();
    assert.ok(sound.channels.length === 2 && sound.channels[0].length > 5 * sound.rate, 'too little was heard');
    assert.deepEqual(ticks(sound), []);
  });

  await t.test('hidden, the sound glides to silence and the device rests; shown, it goes on without a tick', async () => {
    await phone.listen();
    await sleep(1000);
    await phone.setHidden(true);
    const {time} = await phone.status();
    await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'suspended', null, {timeout: 2000});
    await sleep(1000);
    assert.equal(await page.evaluate(() => AL.currentCtx.audioCtx.state), 'suspended');
    assert.equal((await phone.status()).time, time, 'the game ran on while hidden');
    await phone.setHidden(false);
    await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'running', null, {timeout: 2000});
    await sleep(1500);
    const sound = await phone.heard();
    assert.ok(sound.channels[0].length > 2 * sound.rate, 'too little was heard');
    assert.deepEqual(ticks(sound), []);
  });

  await t.test('hidden and shown, each sound goes on from where it was when its glide to silence began', async () => {
    // Where each playing source is in its clip, by the node that sounds it: a stream by all that it has played,
    // counted over the pieces that the game has since unqueued, and a whole clip within its loop.
    await page.evaluate(() => {
      const clipStarts = new WeakMap(); // of each piece of a stream
      const countPieces = (source) => {
        for (const [i, piece] of source.bufQueue.entries()) {
          const before = source.bufQueue[i - 1];
          if (!clipStarts.has(piece)) clipStarts.set(piece, before ? clipStarts.get(before) + before.audioBuf.duration : 0);
        }
      };
      setInterval(() => AL.currentCtx && Object.values(AL.currentCtx.sources).forEach(countPieces), 25);
      window.placeOf = (source) => {
        countPieces(source);
        AL.updateSourceTime(source);
        const [node] = source.audioQueue;
        const piece = source.bufQueue[source.bufsProcessed];
        if (!node) return null;
        const {loopStart, loopEnd} = node;
        let at = node._startOffset + Math.max(0, source.context.audioCtx.currentTime - node._startTime);
        if (node.loop && loopEnd > loopStart && at >= loopEnd) at = loopStart + ((at - loopStart) % (loopEnd - loopStart));
        const stream = source.type === 0x1029;
        return {stream, loop: node.loop ? (loopEnd > loopStart ? loopEnd - loopStart : node.buffer.duration) : 0,
                at: (stream ? clipStarts.get(piece) : 0) + at};
      };
      window.places = {};
      const setParam = AL.setSourceParam;
      AL.setSourceParam = function (call, id, param, value) {
        const source = AL.currentCtx.sources[id];
        const was = document.hidden && param === 0x100a && value === 0 && source?.state === 0x1012 && !places[id] &&
                    placeOf(source);
        if (was) places[id] = {was};
        return setParam.apply(this, arguments);
      };
      const setState = AL.setSourceState;
      AL.setSourceState = function (source, state) {
        const from = source.state;
        setState.apply(this, arguments);
        const place = !document.hidden && places[source.id];
        const held = from === 0x1013 /* AL_PAUSED */ || from === 0x1011; /* AL_INITIAL, wound back after its end */
        if (place && place.goesOn === undefined && held && state === 0x1012) place.goesOn = placeOf(source)?.at;
      };
    });
    // Shown only briefly, a sound is hidden again while the first part that it plays after the show still sounds.
    await phone.listen();
    const skips = [];
    for (const shownFor of [1000, 60, 300, 60]) {
      await sleep(shownFor);
      await page.evaluate(() => (places = {}));
      await phone.setHidden(true);
      await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'suspended', null, {timeout: 2000});
      await sleep(300);
      // One that was not paused goes on from where the device stopped.
      await page.evaluate(() => {
        for (const [id, place] of Object.entries(places)) {
          const source = AL.currentCtx.sources[id];
          if (source.state === 0x1012) place.goesOn = placeOf(source)?.at;
        }
      });
      await phone.setHidden(false);
      // A sound that the game let go of meanwhile does not go on.
      await page.waitForFunction(() => Object.values(places).every((place) => place.goesOn !== undefined), null,
                                 {timeout: 1000}).catch(() => {});
      const placed = Object.entries(await page.evaluate(() => places)).filter(([, {goesOn}]) => goesOn !== undefined);
      for (const [id, {was: {stream, loop, at}, goesOn}] of placed) {
        let skipped = goesOn - at;
        if (loop) skipped -= loop * Math.round(skipped / loop);
        skips.push({id, kind: stream ? 'a stream' : 'a whole clip', skipped, shownFor});
      }
    }
    await sleep(1000);

    const told = skips.map(({id, kind, skipped, shownFor}) =>
      `source ${id}, ${kind}, by ${(skipped * 1000).toFixed(1)} ms after ${shownFor} ms shown`);
    // It may move on by the frame or two that the game ran while the sound card woke, to keep in step.
    assert.ok(skips.every(({skipped}) => Math.abs(skipped) < 0.05), `they went on elsewhere: ${told.join('; ')}`);
    assert.deepEqual([...new Set(skips.map(({kind}) => kind))].sort(), ['a stream', 'a whole clip'],
                     `too few kinds of sound were playing: ${told.join('; ')}`);
    const sound = await phone.heard();
    assert.ok(sound.channels[0].length > 2 * sound.rate, 'too little was heard');
    assert.deepEqual(ticks(sound), []);
  });

  await t.test('shown, a held sound goes on the moment the sound card runs, not when the page next looks', async () => {
    await phone.setHidden(true);
    await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'suspended', null, {timeout: 2000});
    await sleep(300);
    // The page's timers and frames are held from the show until the card runs; what they would do is done after.
    await page.evaluate(() => {
      window.wentOn = new Promise((done) => {
        const later = [];
        const {setTimeout: timer, requestAnimationFrame: frame} = window;
        window.setTimeout = (...call) => later.push(() => timer(...call));
        window.requestAnimationFrame = (call) => later.push(() => frame(call));
        const start = AudioBufferSourceNode.prototype.start;
        let started = 0;
        AudioBufferSourceNode.prototype.start = function (...rest) {
          ++started;
          return start.apply(this, rest);
        };
        const context = AL.currentCtx.audioCtx;
        let finished = false;
        const finish = (result) => {
          if (finished) return;
          finished = true;
          context.removeEventListener('statechange', ran);
          Object.assign(window, {setTimeout: timer, requestAnimationFrame: frame});
          AudioBufferSourceNode.prototype.start = start;
          later.forEach((call) => call());
          done(result);
        };
        const ran = () => context.state === 'running' && finish(started);
        context.addEventListener('statechange', ran);
        timer(() => finish(null), 2000);
      });
    });
    await phone.setHidden(false);
    const went = await page.evaluate(() => wentOn);
    assert.notEqual(went, null, 'the sound card did not run again');
    assert.ok(went > 0, 'nothing went on until the page looked again');
  });

  // A browser may hand what is asked of its sound card on only a while later, so everything is asked for a moment
  // a little ahead of the card's clock, never for one that may have passed.
  await t.test('the sound card is given its sound for a moment just ahead of its clock', async () => {
    const leads = await page.evaluate(() => new Promise((done) => {
      const clock = Object.getOwnPropertyDescriptor(BaseAudioContext.prototype, 'currentTime').get;
      const context = AL.currentCtx.audioCtx;
      const seen = [];
      const wrap = (kind, name, whenOf) => {
        const call = kind.prototype[name];
        kind.prototype[name] = function (...rest) {
          seen.push(whenOf(rest) - clock.call(context));
          return call.apply(this, rest);
        };
        return () => (kind.prototype[name] = call);
      };
      const undo = [
        wrap(AudioBufferSourceNode, 'start', ([when]) => when),
        wrap(AudioParam, 'linearRampToValueAtTime', ([, when]) => when),
      ];
      setTimeout(() => {
        undo.forEach((call) => call());
        done(seen);
      }, 1500);
    }));
    assert.ok(leads.length > 10, `only ${leads.length} were given`);
    assert.ok(Math.min(...leads) >= 0.01, `one was for ${(Math.min(...leads) * 1000).toFixed(1)} ms ahead`);
  });

  await t.test('a sound paused once it has glided to silence is heard to the end of its glide', async () => {
    // As the game does a frame later, with its frames held meanwhile, so that only this test touches the sound.
    await phone.listen();
    await page.evaluate(() => new Promise((done) => {
      const offerFrame = Module._OfferFrame;
      Module._OfferFrame = () => true;
      const playing = Object.values(AL.currentCtx.sources).filter((source) => source.state === 0x1012);
      for (const {id} of playing) AL.setSourceParam('alSourcef', id, 0x100a /* AL_GAIN */, 0);
      setTimeout(() => {
        playing.forEach((source) => AL.setSourceState(source, 0x1013 /* AL_PAUSED */));
        setTimeout(() => {
          Module._OfferFrame = offerFrame;
          done();
        }, 300);
      }, 12);
    }));
    await sleep(500);
    const sound = await phone.heard();
    assert.ok(sound.channels[0].length > sound.rate / 2, 'too little was heard');
    assert.deepEqual(ticks(sound), []);
  });

  await t.test('a glide goes on from where the last one went, not from the gain that the browser tells', async () => {
    // As a browser may tell the gain of a while ago, here it always tells silence.
    await page.evaluate(() => {
      for (const source of Object.values(AL.currentCtx.sources)) {
        const {set} = Object.getOwnPropertyDescriptor(AudioParam.prototype, 'value');
        Object.defineProperty(source.gain.gain, 'value', {get: () => 0, set, configurable: true});
      }
    });
    await phone.listen();
    await sleep(1500);
    await page.evaluate(() => Object.values(AL.currentCtx.sources).forEach((source) => delete source.gain.gain.value));
    const sound = await phone.heard();
    assert.ok(sound.channels[0].length > sound.rate, 'too little was heard');
    assert.deepEqual(ticks(sound), []);
  });

  await t.test('hidden while the sound sleeps, as before the first touch, the device rests at once', async () => {
    await page.evaluate(() => AL.currentCtx.audioCtx.suspend());
    await phone.setHidden(true);
    assert.equal(await page.evaluate(() => AL.paused), true, 'it waits for a glide that nobody hears');
    await phone.setHidden(false);
    await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'running', null, {timeout: 2000});
  });

  await t.test('while the sound sleeps, a touch asks to wake it: once at a time, and again after a refusal or a second', async () => {
    // Each request waits until the test refuses it, as one may wait for good where there is no sound device. The
    // page notes when each touch came and whether it asked, for the taps come as slowly as the machine lets them.
    await page.evaluate(async () => {
      const context = AL.currentCtx.audioCtx;
      await context.suspend();
      Object.assign(window, {wakes: [], touches: [], refuseNext: false});
      let touchFrom = 0;
      context.resume = () => new Promise((resolve, reject) => {
        const wake = {from: touchFrom, at: performance.now(), refuse: () => {
          wake.refusedAt = performance.now();
          reject(new DOMException('not now', 'InvalidStateError'));
        }};
        wakes.push(wake);
        if (refuseNext) wake.refuse();
        refuseNext = false;
      });
      const fingerUp = Module._FingerUp;
      Module._FingerUp = (...finger) => {
        const asked = wakes.length;
        touchFrom = performance.now();
        fingerUp(...finger);
        touches.push({from: touchFrom, to: performance.now(), asked: wakes.length > asked});
      };
    });
    // Two at once, so that the second comes soon after the first however slow the page is.
    const tapTwice = () => Promise.all([0, 1].flatMap(() =>
      [phone.touch('touchStart', [[0.5, 0.6]]), phone.touch('touchEnd', [])]));

    // A touch asks where no request is open, or where the open one has waited a second. Each time is known only
    // to within the call that took it, so a touch that may have come on either side of the second is not judged.
    const judge = async () => {
      const {wakes, touches} = await page.evaluate(() => ({wakes: wakes.map(({refuse, ...wake}) => wake), touches}));
      const seen = new Set();
      for (const [i, touch] of touches.entries()) {
        const open = wakes.findLast(({at}) => at < touch.from);
        const [soonest, latest] = open ? [touch.from - open.at, touch.to - open.from] : [];
        const kind = !open ? 'first' : latest < 1000 ? (open.refusedAt < touch.from ? 'refused' : 'early')
                                                       : soonest >= 1000 ? 'late' : null;
        if (!kind) continue;
        assert.equal(touch.asked, kind !== 'early', `touch ${i}, ${kind}, came ${soonest?.toFixed(1)} ms after a request`);
        seen.add(kind);
      }
      return seen;
    };
    for (const end = Date.now() + 60_000; ; await sleep(100)) {
      await tapTwice();
      const seen = await judge();
      if (seen.size === 4) break;
      assert.ok(Date.now() < end, `in a minute, only these touches came: ${[...seen]}`);
      if (seen.has('late')) await page.evaluate(() => (refuseNext = true));
    }

    await page.evaluate(() => {
      wakes.at(-1).refusedAt ?? wakes.at(-1).refuse();
      delete AL.currentCtx.audioCtx.resume;
    });
    await phone.touch('touchStart', [[0.5, 0.6]]);
    await phone.touch('touchEnd', []);
    await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'running');
  });

  await t.test('what the game saved is still there after a reload', async () => {
    await storedProgress();
    await phone.load();
    assert.match(await storedProgress(), /level_01_01/);
  });

  await t.test('it goes on from the saved level', async () => {
    await page.evaluate((bytes) => {
      Module._SetHidden = () => {}; // or the game would save over it as the page goes
      Module.FS.writeFile('/data/playerProgress.gd', Uint8Array.from(bytes));
      return new Promise((done) => Module.FS.syncfs(false, done));
    }, [...await readFile(SAVED_PROGRESS)]);
    await phone.load();
    assert.equal(await enterLevel(phone), SAVED_LEVEL);
  });

  await t.test('two fingers turn the world, and neither scroll nor zoom the page', async () => {
    await phone.until('control', (status) => status.control);
    await turn(phone, -0.17, 'Left');
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
  });

  await t.test('one finger walks her', () => walkSomewhere(phone));

  await t.test('held upright, the game lies on its side and takes touches there', async () => {
    await phone.holdUpright();
    await turn(phone, 0.17, 'Front');
    await phone.press('Pause');
    await phone.until('pause menu', (status) => status.screen === 'settings');
  });

  await t.test('when the graphics are taken away, it saves and starts anew', async () => {
    const reloaded = page.waitForEvent('load');
    await page.evaluate(async () => {
      Module.FS.unlink('/data/playerProgress.gd');
      await new Promise((done) => Module.FS.syncfs(false, done));
      document.getElementById('game').getContext('webgl2').getExtension('WEBGL_lose_context').loseContext();
    });
    await reloaded;
    await phone.until('the start menu', (status) => status.screen === 'start');
    assert.match(await storedProgress(), new RegExp(SAVED_LEVEL));
  });

  await t.test('a hidden page saves and stands still', async () => {
    await page.evaluate(() => Module.FS.unlink('/data/playerProgress.gd'));
    await phone.setHidden(true);
    const {time} = await phone.status();
    assert.match(await storedProgress(), new RegExp(SAVED_LEVEL));
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 200))));
    assert.equal((await phone.status()).time, time);
  });

  assert.deepEqual(phone.problems, []);
});
