// The page's host bridge: the one interface between the game and the web portal that hosts the page
// (its ads and their events, its pause and sound switch, its save, its language, and what it hears
// of loading, readiness, play and score), with one adapter a portal. The portal is the build's
// (`make web HOST=NAME`) or the page's `?host=NAME`; "none" is the page on its own site: the game's
// simulated ads and local storage. Whatever the game asks, the bridge keeps the portals' rules: no ad
// before the first run or during one; the game held (paused, silent, deaf to input) from an ad's
// start to its end; a reward only once the portal says the ad was viewed; an ad that fails, is
// refused or takes more than 5 s to start says so and leaves its button working; interstitials only
// at the game-over panel, at most one in 3 minutes.
window.lanedashHost = (function () {
  'use strict';
  // Each portal's script, at the one address it publishes (a content security policy's script-src
  // names these origins), the name it defines, and what the portal allows: a service worker, links
  // out of the game, a locked orientation. A script marked first must come before any of the game's
  // (the build of that portal writes it into the page's head).
  var hosts = {
    none: { worker: true },
    h5ads: { script: 'https://pagead2.googlesyndication.com/pagead/js/adsbygoogle.js', worker: true, adapter: h5ads },
    playables: { script: 'https://www.youtube.com/game_api/v1', first: true, global: 'ytgame', noLinks: true, noOrientationLock: true, adapter: playables },
    crazygames: { script: 'https://sdk.crazygames.com/crazygames-sdk-v3.js', global: 'CrazyGames', noLinks: true, adapter: crazygames },
    poki: { script: 'https://game-cdn.poki.com/scripts/v2/poki-sdk.js', global: 'PokiSDK', noLinks: true, adapter: poki }
  };
  // The game's answers for an ad, as its ad network counts them.
  var LOADED = 0, FAILED_TO_LOAD = 1, OPENING = 2, FAILED_TO_SHOW = 3, REWARD = 4, CLOSED = 5;
  var START_LIMIT_MS = 5000, BREAK_SPACING_MS = 180000, INIT_LIMIT_MS = 8000;
  var SAY = {
    first: 'Ads can be watched once you have played a run.',
    run: 'No ads during a run.',
    busy: 'An ad is already on its way.',
    slow: 'The ad did not start. Try again in a moment.',
    failed: 'No ad could be shown. Try again later.'
  };

  var asked = new URLSearchParams(location.search).get('host');
  var name = asked || '@LANEDASH_HOST@';
  if (!hosts.hasOwnProperty(name)) {
    console.log('lanedash: no host "' + name + '"; the page plays on its own');
    name = 'none';
  }
  var adapter = hosts[name].adapter ? hosts[name].adapter() : null;
  var game = null;                   // the game's module, once it draws
  var phase = 'menu', played = false, gameplay = false;
  var paused = false, adsOnScreen = 0, soundOn = true;
  var current = null, lastBreak = -Infinity;
  var up = false, share = 0;         // the portal is ready; the share of the game loaded so far

  var bridge = {
    name: name,
    language: null,                   // the language the portal tells, once it has started
    forbidsLinks: !!hosts[name].noLinks,
    forbidsOrientationLock: !!hosts[name].noOrientationLock,
    worker: !!hosts[name].worker,
    saved: undefined,                 // the portal's save, for a portal that keeps one
    saveLimit: 0,
    // Loads the portal's script and readies it; the game starts once this settles. A script that
    // cannot load (an ad blocker, no network) leaves the page on its own, with one line.
    start: function () {
      if (!adapter) return Promise.resolve();
      var late = new Promise(function (resolve, reject) {
        setTimeout(function () { reject(new Error('it did not start within ' + INIT_LIMIT_MS / 1000 + ' s')); }, INIT_LIMIT_MS);
      });
      var there = hosts[name].global && window[hosts[name].global];
      return Promise.race([(there ? Promise.resolve() : script(hosts[name])).then(adapter.init), late]).then(function () {
        bridge.language = adapter.language() || null;
        if (adapter.saves) {
          bridge.saveLimit = adapter.saves.limit;
          return adapter.saves.load().then(function (text) { bridge.saved = text || null; });
        }
      }).then(function () {
        if (adapter.onPause) adapter.onPause(function (on) { paused = on; held(); });
        if (adapter.onSound) adapter.onSound(function (on) { soundOn = on; sound(); });
        console.log('lanedash: hosted by ' + name + ', language ' + (bridge.language || 'not told'));
        up = true;
        bridge.loading(share);
      }, function (error) {
        console.log('lanedash: the ' + name + ' script did not load (' + (error && error.message || error) + '); the page plays on its own');
        adapter = null;
        bridge.name = name = 'none';
        bridge.forbidsLinks = bridge.forbidsOrientationLock = false;
        bridge.worker = true;
      });
    },
    // The share of the game's bytes loaded so far, 0 to 1.
    loading: function (now) {
      share = now;
      if (up && adapter.loading) adapter.loading(share);
    },
    // From the game: its first frame, ready for input, a new best score.
    tell: function (what, value) {
      if (!adapter) return;
      if (what === 'firstFrame') {
        game = window.Module;
        held();
        sound();
      }
      if (adapter[what]) adapter[what](value);
    },
    // From the game: "menu", "run", "paused" or "over".
    phase: function (now) {
      phase = now;
      if (now === 'run') played = true;
      gameplayNow(now === 'run' && !isHeld());
    },
    load: function (id, format) {
      if (format === 'rewarded' && adapter.preload) return adapter.preload(function (ok) { answer(id, ok ? LOADED : FAILED_TO_LOAD); });
      answer(id, LOADED);
    },
    show: show,
    // The profile as one JSON text, for the portal's save; false when the portal refused it.
    save: function (text) {
      try {
        return adapter.saves.save(text) !== false;
      } catch (e) {
        console.log('lanedash: ' + name + ' did not keep the save (' + e.message + ')');
        return false;
      }
    }
  };

  function call(fn, args) {
    if (game) game.ccall(fn, null, args.map(function () { return 'number'; }), args);
  }
  // Never from inside the game's own call: the answer waits for the game's next frame anyway.
  function answer(id, what) {
    setTimeout(function () { window.Module.ccall('lanedash_host_ad', null, ['number', 'number'], [id, what]); }, 0);
  }
  function isHeld() { return paused || adsOnScreen > 0; }
  function held() {
    if (isHeld()) gameplayNow(false);
    call('lanedash_host_hold', [isHeld() ? 1 : 0]);
  }
  function sound() { call('lanedash_host_sound', [soundOn ? 1 : 0]); }
  function gameplayNow(on) {
    if (on === gameplay) return;
    gameplay = on;
    adapter.gameplay(on);
  }

  // One ad at a time, only where the rules allow it. Its own course: started (the game is held),
  // viewed, done (failed: it broke off; one that never started failed too).
  function show(id, format) {
    var rewarded = format === 'rewarded';
    var refusal = current ? 'busy' : phase === 'run' ? 'run' : !played ? 'first' : null;
    if (!rewarded && !refusal && (phase !== 'over' || performance.now() - lastBreak < BREAK_SPACING_MS)) refusal = 'break';
    if (refusal) return refuse(id, rewarded, refusal);
    var ad = current = { id: id, started: false, viewed: false, done: false, abandoned: false };
    var slow = setTimeout(function () {
      ad.abandoned = true;
      if (current === ad) current = null;
      refuse(id, rewarded, 'slow');
    }, START_LIMIT_MS);
    adapter[format]({
      started: function () {
        if (ad.started || ad.done) return;
        ad.started = true;
        clearTimeout(slow);
        adsOnScreen++;
        held();
        if (!rewarded) lastBreak = performance.now();
        if (!ad.abandoned) answer(id, OPENING);
      },
      viewed: function () { ad.viewed = true; },
      done: function (failed) {
        if (ad.done) return;
        ad.done = true;
        clearTimeout(slow);
        if (current === ad) current = null;
        if (ad.started) {
          adsOnScreen--;
          held();
        }
        if (ad.abandoned) return;
        if (!ad.started || failed) return refuse(id, rewarded, 'failed');
        if (rewarded && ad.viewed) answer(id, REWARD);
        answer(id, CLOSED);
      }
    });
  }

  // The ad goes back to the game unused, and a player who asked for it is told why.
  function refuse(id, rewarded, why) {
    answer(id, FAILED_TO_SHOW);
    if (rewarded) notice(SAY[why]);
  }

  var noticeTimer = 0;
  function notice(text) {
    var box = document.getElementById('host-notice');
    if (!box) {
      box = document.createElement('div');
      box.id = 'host-notice';
      box.setAttribute('role', 'status');
      box.style.cssText = 'position:fixed;left:50%;bottom:12%;transform:translateX(-50%);max-width:80%;padding:10px 16px;' +
                          'border-radius:8px;background:rgba(0,0,0,0.75);color:#fff;font:16px sans-serif;text-align:center;pointer-events:none';
      document.body.appendChild(box);
    }
    box.textContent = text;
    box.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(function () { box.hidden = true; }, 4000);
  }

  function script(host) {
    var src = host.script;
    return new Promise(function (resolve, reject) {
      var tag = document.createElement('script');
      tag.src = src;
      for (var a in host.attributes || {}) tag.setAttribute(a, host.attributes[a]);
      tag.onload = function () { resolve(); };
      tag.onerror = function () { reject(new Error(src + ' did not load')); };
      document.head.appendChild(tag);
    });
  }

  // ---- the adapters: each turns the bridge's calls into its portal's and the portal's events back.
  // An ad's `events` are started(), viewed() and done().

  // Google's H5 Games Ads (the Ad Placement API): adBreak and adConfig. A rewarded ad is offered
  // first (beforeReward hands over the call that shows it); adBreakDone always comes.
  function h5ads() {
    var adBreak = function (o) { window.adsbygoogle.push(o); };
    var client = '@LANEDASH_H5ADS_CLIENT@';
    var showReward = null;
    // The publisher's id, or Google's test ads without one.
    hosts.h5ads.script += client ? '?client=' + client : '';
    hosts.h5ads.attributes = client ? { 'data-ad-client': client } : { 'data-adbreak-test': 'on' };
    return {
      init: function () {
        window.adsbygoogle = window.adsbygoogle || [];
        return new Promise(function (resolve) { adBreak({ preloadAdBreaks: 'on', sound: 'on', onReady: resolve }); });
      },
      language: function () { return null; },
      gameplay: function () {},
      preload: function (loaded) {
        var offered = false, events = null;
        adBreak({
          type: 'reward', name: 'lanedash-reward',
          beforeReward: function (showAdFn) {
            offered = true;
            showReward = function (e) {
              events = e;
              showAdFn();
            };
            loaded(true);
          },
          beforeAd: function () { if (events) events.started(); },
          afterAd: function () {},
          adDismissed: function () {},
          adViewed: function () { if (events) events.viewed(); },
          adBreakDone: function () {
            if (events) events.done();
            else if (!offered) loaded(false);
          }
        });
      },
      rewarded: function (e) {
        var show = showReward;
        showReward = null;
        show ? show(e) : e.done(true);
      },
      interstitial: function (e) {
        adBreak({
          type: 'next', name: 'lanedash-next',
          beforeAd: function () { e.started(); },
          afterAd: function () {},
          adBreakDone: function () { e.done(); }
        });
      }
    };
  }

  // YouTube Playables: ytgame. The portal pauses and resumes the whole game, switches its sound,
  // keeps its one save and reports no start of its ads, which hold the game from the request on.
  function playables() {
    var yt = function () { return window.ytgame; };
    var language = null;
    var ad = function (request, e, rewarded) {
      e.started();
      request().then(function (earned) {
        if (rewarded && earned) e.viewed();
        e.done();
      }, function () { e.done(true); });
    };
    return {
      init: function () {
        return Promise.resolve(yt().system.getLanguage()).then(function (l) { language = l; });
      },
      language: function () { return language; },
      firstFrame: function () { yt().game.firstFrameReady(); },
      ready: function () { yt().game.gameReady(); },
      gameplay: function () {},
      score: function (best) { yt().engagement.sendScore({ value: best }); },
      saves: {
        limit: 3 * 1024 * 1024,
        load: function () { return yt().game.loadData(); },
        save: function (text) {
          yt().game.saveData(text).catch(function (e) { console.log('lanedash: playables did not keep the save (' + e + ')'); });
        }
      },
      rewarded: function (e) { ad(function () { return yt().ads.requestRewardedAd('lanedash-reward'); }, e, true); },
      interstitial: function (e) { ad(function () { return yt().ads.requestInterstitialAd(); }, e, false); },
      onPause: function (set) {
        yt().system.onPause(function () { set(true); });
        yt().system.onResume(function () { set(false); });
      },
      onSound: function (set) {
        set(yt().system.isAudioEnabled());
        yt().system.onAudioEnabledChange(set);
      }
    };
  }

  // CrazyGames SDK v3. Its settings mute the game; its data module keeps the save.
  function crazygames() {
    var sdk = function () { return window.CrazyGames.SDK; };
    var loading = false;
    var ad = function (type, e) {
      sdk().ad.requestAd(type, {
        adStarted: function () { e.started(); },
        adFinished: function () {
          if (type === 'rewarded') e.viewed();
          e.done();
        },
        adError: function () { e.done(true); }
      });
    };
    return {
      init: function () { return sdk().init(); },
      language: function () {
        var info = sdk().user && sdk().user.systemInfo;
        return info && info.locale || null;
      },
      loading: function () {
        if (loading) return;
        loading = true;
        sdk().game.loadingStart();
      },
      ready: function () { sdk().game.loadingStop(); },
      gameplay: function (on) { on ? sdk().game.gameplayStart() : sdk().game.gameplayStop(); },
      saves: {
        limit: 1024 * 1024,
        load: function () { return Promise.resolve(sdk().data.getItem('lanedash')); },
        save: function (text) { sdk().data.setItem('lanedash', text); }
      },
      rewarded: function (e) { ad('rewarded', e); },
      interstitial: function (e) { ad('midgame', e); },
      onSound: function (set) {
        var muted = function () { return !!(sdk().game.settings && sdk().game.settings.muteAudio); };
        set(!muted());
        sdk().game.addSettingsChangeListener(function () { set(!muted()); });
      }
    };
  }

  // Poki: commercialBreak before a run and at natural breaks, rewardedBreak resolving to whether
  // the reward was earned. The profile stays in local storage, which a private window may deny.
  function poki() {
    var sdk = function () { return window.PokiSDK; };
    return {
      init: function () { return sdk().init(); },
      language: function () { return null; },
      ready: function () { sdk().gameLoadingFinished(); },
      gameplay: function (on) { on ? sdk().gameplayStart() : sdk().gameplayStop(); },
      rewarded: function (e) {
        sdk().rewardedBreak({ onStart: e.started }).then(function (earned) {
          if (earned) e.viewed();
          e.done();
        }, function () { e.done(true); });
      },
      interstitial: function (e) {
        sdk().commercialBreak(e.started).then(function () { e.done(); }, function () { e.done(true); });
      }
    };
  }

  return bridge;
})();
