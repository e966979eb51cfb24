// A stand-in for the Poki SDK (window.PokiSDK), from its published interface: init, loading and
// gameplay events, commercialBreak (a promise, with a callback as the ad starts) and rewardedBreak
// (a promise of whether the reward was earned; false when no ad came).
(function () {
  var s = window.standIn, r = s.record;
  var event = function (name) { return function () { r(name, arguments); }; };
  function ad(onStart, earned) {
    return new Promise(function (resolve) {
      s.play({
        started: function () { if (onStart) onStart(); },
        ended: function () { resolve(earned); },
        unfilled: function () { resolve(false); },
        error: function () { resolve(false); }
      });
    });
  }
  window.PokiSDK = {
    init: function () { r('init', arguments); return Promise.resolve(); },
    setDebug: event('setDebug'),
    gameLoadingFinished: event('gameLoadingFinished'),
    gameplayStart: event('gameplayStart'),
    gameplayStop: event('gameplayStop'),
    commercialBreak: function (onStart) {
      r('commercialBreak', arguments);
      return ad(onStart).then(function () {});
    },
    rewardedBreak: function (options) {
      r('rewardedBreak', arguments);
      return ad(typeof options === 'function' ? options : options && options.onStart, true);
    }
  };
})();
