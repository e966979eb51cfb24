// A stand-in for YouTube Playables' SDK (window.ytgame), from its published interface: the game's
// first frame and readiness, the platform's pause, resume and sound switch, the one save, the
// language, the score, and its ads as promises (a rewarded one resolving to whether the reward was
// earned; no fill and errors reject).
(function () {
  var s = window.standIn, r = s.record;
  var on = { pause: [], resume: [], audio: [] }, audio = true;
  function request(name, args, rewarded) {
    r(name, args);
    return new Promise(function (resolve, reject) {
      s.play({
        started: function () {},
        ended: function () { resolve(rewarded ? true : undefined); },
        unfilled: function () { reject(new Error('no ad available')); },
        error: function () { reject(new Error('the ad failed')); }
      });
    });
  }
  var listen = function (list, name) {
    return function (fn) {
      r(name, arguments);
      on[list].push(fn);
      return function () {};
    };
  };
  window.ytgame = {
    IN_PLAYABLES_ENV: true,
    game: {
      firstFrameReady: function () { r('game.firstFrameReady', arguments); },
      gameReady: function () { r('game.gameReady', arguments); },
      loadData: function () { r('game.loadData', arguments); return Promise.resolve(s.saved || ''); },
      saveData: function (data) {
        r('game.saveData', [data.length]);
        if (data.length > 3 * 1024 * 1024) return Promise.reject(new Error('the save is over 3 MiB'));
        s.saved = data;
        return Promise.resolve();
      }
    },
    system: {
      getLanguage: function () { r('system.getLanguage', arguments); return Promise.resolve(s.language); },
      isAudioEnabled: function () { r('system.isAudioEnabled', arguments); return audio; },
      onAudioEnabledChange: listen('audio', 'system.onAudioEnabledChange'),
      onPause: listen('pause', 'system.onPause'),
      onResume: listen('resume', 'system.onResume')
    },
    engagement: { sendScore: function (o) { r('engagement.sendScore', arguments); return Promise.resolve(); } },
    ads: {
      requestInterstitialAd: function () { return request('ads.requestInterstitialAd', arguments, false); },
      requestRewardedAd: function () { return request('ads.requestRewardedAd', arguments, true); }
    },
    health: { logError: function () { r('health.logError', arguments); }, logWarning: function () { r('health.logWarning', arguments); } }
  };
  s.pause = function () { on.pause.forEach(function (f) { f(); }); };
  s.resume = function () { on.resume.forEach(function (f) { f(); }); };
  s.sound = function (enabled) {
    audio = enabled;
    on.audio.forEach(function (f) { f(enabled); });
  };
})();
