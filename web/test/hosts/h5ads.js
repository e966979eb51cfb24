// A stand-in for Google's H5 Games Ads (adsbygoogle.js with the Ad Placement API), from its
// published interface: the page pushes adConfig and adBreak objects onto window.adsbygoogle. A
// reward placement calls beforeReward with the call that shows the ad when one is there; every
// placement ends with adBreakDone and its placementInfo, also when no ad was shown. With
// standIn.offers false no rewarded ad is offered at all.
(function () {
  var s = window.standIn, r = s.record;
  function done(o, status) { if (o.adBreakDone) o.adBreakDone({ breakType: o.type, breakName: o.name, breakStatus: status }); }
  function play(o, rewarded) {
    s.play({
      started: function () { if (o.beforeAd) o.beforeAd(); },
      ended: function () {
        if (rewarded && o.adViewed) o.adViewed();
        if (o.afterAd) o.afterAd();
        done(o, 'viewed');
      },
      unfilled: function () { done(o, 'notReady'); },
      error: function () { done(o, 'error'); }
    });
  }
  function handle(o) {
    if (!o.type) {
      r('adConfig', [o]);
      if (o.onReady) setTimeout(o.onReady, 0);
      return;
    }
    r('adBreak', [o]);
    if (o.type !== 'reward') return play(o, false);
    if (s.offers === false) return setTimeout(function () { done(o, 'notReady'); }, 50);
    setTimeout(function () {
      o.beforeReward(function showAdFn() {
        r('showAdFn', []);
        play(o, true);
      });
    }, 50);
  }
  var queued = window.adsbygoogle || [];
  window.adsbygoogle = { push: handle, loaded: true };
  queued.forEach(handle);
})();
