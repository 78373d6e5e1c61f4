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

  // A browser lets sound begin only from within a touch or a click. It is asked once at a time: a request
  // that waits (as one does while the page has no sound device) or is refused makes way for the next touch.
  $BrowserSound: {waking: false},
  BrowserWakeSound__deps: ['$AL', '$BrowserSound'],
  BrowserWakeSound: function () {
    var context = AL.currentCtx && AL.currentCtx.audioCtx;
    if (!context || context.state === 'running' || BrowserSound.waking) return;
    BrowserSound.waking = true;
    context.resume().catch(function () {}).then(function () {
      BrowserSound.waking = false;
    });
  },

  BrowserShowFailure: function (text) {
    Module['showFailure'](UTF8ToString(text));
  },
});
