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

  // A browser lets sound begin only from within a touch or a click.
  BrowserWakeSound__deps: ['$AL'],
  BrowserWakeSound: function () {
    if (AL.currentCtx && AL.currentCtx.audioCtx.state !== 'running') AL.currentCtx.audioCtx.resume();
  },

  BrowserShowFailure: function (text) {
    Module['showFailure'](UTF8ToString(text));
  },
});
