// What every portal's stand-in shares, served before it in place of the portal's script: the calls
// it records in order (window.hostCalls: each call's name and its arguments without callbacks), the
// test's controls (window.standIn, seeded from window.standInSetup), and an ad as a portal plays
// one. In "fill" an ad starts at once and plays for adSeconds; in "delay" it starts only after 10 s;
// in "nofill" none is there; in "error" it breaks off. `next`, when set, is the next ad's mode alone.
(function () {
  var s = window.standIn = Object.assign({ mode: 'fill', adSeconds: 3, language: 'de', saved: null, playing: false }, window.standInSetup || {});
  window.hostCalls = [];
  s.record = function (name, args) {
    var kept = Array.prototype.filter.call(args || [], function (a) { return typeof a !== 'function'; });
    window.hostCalls.push({ call: name, args: JSON.parse(JSON.stringify(kept)) });
  };
  s.play = function (ad) {
    var mode = s.next || s.mode;
    s.next = null;
    if (mode === 'nofill') return setTimeout(ad.unfilled, 50);
    if (mode === 'error') return setTimeout(ad.error, 50);
    setTimeout(function () {
      s.playing = true;
      ad.started();
      setTimeout(function () {
        s.playing = false;
        ad.ended();
      }, s.adSeconds * 1000);
    }, mode === 'delay' ? 10000 : 50);
  };
})();
