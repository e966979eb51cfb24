// A stand-in for the CrazyGames SDK v3 (window.CrazyGames.SDK), from its published interface: init,
// loading and gameplay events, ads by requestAd with adStarted, adFinished and adError (a midgame
// ad within 3 minutes of the last is refused, as the SDK does), the mute setting and its listener,
// the data module and the player's system info.
(function () {
  var s = window.standIn, r = s.record;
  var listeners = [], lastMidgame = -Infinity, items = {};
  if (s.saved !== null) items.lanedash = s.saved;
  var settings = { muteAudio: false, disableChat: false };
  var event = function (name) { return function () { r(name, arguments); }; };
  window.CrazyGames = { SDK: {
    environment: 'crazygames',
    init: function () { r('init', arguments); return Promise.resolve(); },
    game: {
      settings: settings,
      loadingStart: event('game.loadingStart'),
      loadingStop: event('game.loadingStop'),
      gameplayStart: event('game.gameplayStart'),
      gameplayStop: event('game.gameplayStop'),
      happytime: event('game.happytime'),
      addSettingsChangeListener: function (fn) { r('game.addSettingsChangeListener', arguments); listeners.push(fn); },
      removeSettingsChangeListener: function () {}
    },
    ad: {
      hasAdblock: function () { return Promise.resolve(false); },
      requestAd: function (type, callbacks) {
        r('ad.requestAd', arguments);
        if (type === 'midgame' && performance.now() - lastMidgame < 180000) {
          return setTimeout(function () { callbacks.adError({ code: 'adCooldown', message: 'an ad was shown less than 3 minutes ago' }); }, 0);
        }
        s.play({
          started: function () {
            if (type === 'midgame') lastMidgame = performance.now();
            callbacks.adStarted();
          },
          ended: function () { callbacks.adFinished(); },
          unfilled: function () { callbacks.adError({ code: 'unfilled', message: 'no ad available' }); },
          error: function () { callbacks.adError({ code: 'other', message: 'the ad failed' }); }
        });
      }
    },
    data: {
      getItem: function (key) { r('data.getItem', arguments); return items.hasOwnProperty(key) ? items[key] : null; },
      setItem: function (key, value) {
        r('data.setItem', [key, String(value).length]);
        items[key] = String(value);
        s.saved = items[key];
      },
      removeItem: function (key) { r('data.removeItem', arguments); delete items[key]; },
      clear: function () { r('data.clear', arguments); items = {}; }
    },
    user: { systemInfo: { locale: s.language, countryCode: 'DE', device: { type: 'desktop' } } }
  } };
  s.sound = function (enabled) {
    settings.muteAudio = !enabled;
    listeners.forEach(function (f) { f(settings); });
  };
})();
