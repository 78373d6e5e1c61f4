// What the game asks of the browser; exports.cpp declares these.
mergeInto(LibraryManager.library, {
  BrowserOpenLink: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  // One copy to the browser's database runs at a time; changes made meanwhile go in the next.
  BrowserStoreData__deps: ['$FS'],
  BrowserStoreData: function () {
    var storing = Module['storing'];
    Module['storing'] = Promise.resolve(storing).then(function () {
      return new Promise(function (done) {
        FS.syncfs(false, function (error) {
          if (error) err('error: the browser would not keep the progress: ' + error);
          done();
        });
      });
    });
  },

  // The browser's OpenAL, brought closer to the desktop's. It sets a source's gain at once, and a step in the gain
  // of a playing sound is a tick: here the gain glides over a few ms instead, on from wherever the last glide goes.
  // And it hands the pieces of a stream on to the browser from the page's own thread, only a tenth of a second
  // ahead: a longer frame, as one that builds a level may be on a phone, left a gap in the music.
  $TuneBrowserSound__deps: ['$AL'],
  $TuneBrowserSound__postset: 'TuneBrowserSound();',
  $TuneBrowserSound: function () {
    AL.QUEUE_LOOKAHEAD = 0.5; // seconds
    AL.LEAD = 0.03; // seconds
    var glideSeconds = 0.005;

    // The page reads the sound card's clock as it last heard of it, and what it asks of the card reaches it a
    // little later: a glide to silence asked for now was over before it began, a cut, and a piece of a stream
    // began late, over the end of the one before. So the browser's OpenAL keeps its time a little ahead, and
    // everything that it starts, glides or stops happens at that time.
    var Made = window.AudioContext || window.webkitAudioContext;
    var clock = null;
    for (var kind = Made && Made.prototype; kind && !clock; kind = Object.getPrototypeOf(kind)) {
      clock = Object.getOwnPropertyDescriptor(kind, 'currentTime');
    }
    if (clock) {
      window.AudioContext = function (options) {
        var context = options === undefined ? new Made() : new Made(options);
        Object.defineProperty(context, 'currentTime', {get: function () { return clock.get.call(context) + AL.LEAD; }});
        // The page would otherwise hear that the card runs again only the next time it looks.
        context.addEventListener('statechange', function () { if (Module.onSoundCardChange) Module.onSoundCardChange(); });
        return context;
      };
      window.AudioContext.prototype = Made.prototype;
    }
    AL.stopSourceAudio = function (source) {
      var now = source.context.audioCtx.currentTime;
      for (var i = 0; i < source.audioQueue.length; i++) source.audioQueue[i].stop(now);
      source.audioQueue.length = 0;
    };

    // A glide asked for while the last is under way follows it, as one cut short would leave a step. The value
    // that the browser tells is not to be trusted here, as it may be that of a while ago.
    var setAtOnce = AL.setSourceParam;
    AL.setSourceParam = function (funcname, sourceId, param, value) {
      var source = AL.currentCtx && AL.currentCtx.sources[sourceId];
      if (param !== 0x100a /* AL_GAIN */ || !source || !(value >= 0)) return setAtOnce.apply(this, arguments);
      var gain = source.gain.gain;
      var now = source.context.audioCtx.currentTime;
      var last = source.glide || {to: gain.value, end: now};
      var from = Math.max(now, last.end);
      if (from === now) gain.setValueAtTime(last.to, now);
      gain.linearRampToValueAtTime(value, from + glideSeconds);
      source.glide = {to: value, end: from + glideSeconds};
    };

    // Played from the middle of a piece, as after a pause, a source told its place without the part it began past.
    var advance = AL.updateSourceTime;
    AL.updateSourceTime = function (source) {
      var now = advance.apply(this, arguments);
      var node = source.audioQueue[0];
      var looped = source.type === 0x1028 /* AL_STATIC */ && source.looping; // told by its loop instead
      if (source.state === 0x1012 /* AL_PLAYING */ && node && !looped) source.bufOffset += node._startOffset;
      return now;
    };

    // Sent to a place past its first piece, a stream went nowhere; and one that had played all its pieces failed.
    AL.sourceSeek = function (source, offset) {
      var playing = source.state === 0x1012 /* AL_PLAYING */;
      if (playing) AL.setSourceState(source, 0x1011 /* AL_INITIAL */);
      var pieces = source.bufQueue;
      var piece = 0;
      for (; piece + 1 < pieces.length && pieces[piece].audioBuf; ++piece) {
        if (offset < pieces[piece].audioBuf.duration) break;
        offset -= pieces[piece].audioBuf.duration;
      }
      source.bufsProcessed = piece;
      source.bufOffset = offset;
      if (playing) AL.setSourceState(source, 0x1012 /* AL_PLAYING */);
    };
  },

  // How far the sound card has been given sound, and how long what it is given takes to be heard, in seconds.
  BrowserSoundClock__deps: ['$AL', '$TuneBrowserSound'],
  BrowserSoundClock: function (mixed, latency) {
    var context = AL.currentCtx && AL.currentCtx.audioCtx;
    var waits = context ? AL.LEAD + (context.baseLatency || 0) + (context.outputLatency || 0) : 0;
    {{{ makeSetValue('mixed', 0, 'context ? context.currentTime : performance.now() / 1000', 'double') }}};
    {{{ makeSetValue('latency', 0, 'waits', 'double') }}};
  },

  BrowserSoundRuns__deps: ['$AL'],
  BrowserSoundRuns: function () {
    var context = AL.currentCtx && AL.currentCtx.audioCtx;
    return !context || context.state === 'running';
  },

  // A browser lets sound begin only from within a touch or a click. It is asked once at a time: a request that
  // is refused makes way for the next touch, and so does one that has waited a second, as one may wait for good
  // where the page has no sound device. So a page left with requests open leaves few of them.
  $BrowserSound: {waiting: null, askedAt: 0, patience: 1000 /* ms */},
  // Its dependence on the tuning is what brings that into the build.
  BrowserWakeSound__deps: ['$AL', '$BrowserSound', '$TuneBrowserSound'],
  BrowserWakeSound: function () {
    var context = AL.currentCtx && AL.currentCtx.audioCtx;
    if (!context || context.state === 'running') return;
    var now = performance.now();
    if (BrowserSound.waiting && now < BrowserSound.askedAt + BrowserSound.patience) return;
    var request = context.resume().catch(function () {}).then(function () {
      if (BrowserSound.waiting === request) BrowserSound.waiting = null;
    });
    BrowserSound.waiting = request;
    BrowserSound.askedAt = now;
  },

  BrowserShowFailure: function (text) {
    Module['showFailure'](UTF8ToString(text));
  },
});
