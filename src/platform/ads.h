// The mobile ad service as the game sees it: rewarded and interstitial ads for a unit identifier,
// loaded with a request, shown full screen, reporting their course by events on the frame thread.
// On desktop and in the browser it is a simulated network serving house ads: an overlay with a
// countdown and a close button. Watched to the end, a rewarded ad gives its reward before it
// closes; closed early, it gives none, and the player is asked first. The countdown runs on the
// real time the player watches, whatever the game's steps make of it. Where the platform has an ad
// service of its own (a web portal's), the network asks that service instead and hears its answers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Component;
class Trace;

struct AdError {
  std::string message;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// An ad request. The game sends requests without options.
struct AdRequest {};

enum class AdFormat { Rewarded, Interstitial };

// How the simulated network answers.
struct AdSettings {
  enum class Fill { Fill, NoFill, FailToShow };
  Fill fill = Fill::Fill;
  double latency = 0.5;       // seconds from a load to its answer
  double countdown = 5.0;     // seconds an ad must be watched
};

class AdNetwork;

// An ad service outside the game that shows its ads itself: the network hands it each load and
// show by the ad's id, and it answers through AdNetwork::answer.
class AdHost {
 public:
  enum class Answer { Loaded, FailedToLoad, Opening, FailedToShow, Reward, Closed };
  virtual ~AdHost() = default;
  virtual void load(int id, AdFormat format) = 0;
  virtual void show(int id, AdFormat format) = 0;
};

// One ad object. Its events are plain subscriptions; the game subscribes once after creation.
class Ad : public std::enable_shared_from_this<Ad> {
 public:
  Ad(AdNetwork& network, AdFormat format, std::string unitId, const Component* owner)
      : network_(network), format_(format), unitId_(std::move(unitId)), owner_(owner) {}
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;

  void load(const AdRequest& request);
  bool isLoaded() const { return loaded_; }
  void show();

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }

  std::function<void()> onLoaded;
  std::function<void(const AdError&)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void(const AdError&)> onFailedToShow;
  std::function<void(const AdReward&)> onUserEarnedReward;  // rewarded ads only
  std::function<void()> onClosed;

 private:
  friend class AdNetwork;
  AdNetwork& network_;
  AdFormat format_;
  std::string unitId_;
  const Component* owner_;  // its events stop when this component ends
  bool loaded_ = false;
  int id_ = 0;  // how an outside ad service names it
};

// The ad on screen, as the overlay draws it.
struct AdOnScreen {
  AdFormat format;
  std::string unitId;
  double secondsLeft;  // of the countdown; 0 once it has run out
  bool watched;        // to the end, as the game has heard: a rewarded ad's reward is given
  bool asking;         // "Close the ad and lose the reward?" is shown; the countdown waits
};

class AdNetwork {
 public:
  explicit AdNetwork(Trace& trace) : trace_(trace) { pending_.reserve(16); }
  void configure(const AdSettings& settings) { settings_ = settings; }
  const AdSettings& settings() const { return settings_; }

  std::shared_ptr<Ad> createRewarded(std::string unitId, const Component* owner);
  std::shared_ptr<Ad> createInterstitial(std::string unitId, const Component* owner);

  // Called once a frame: delivers the events due by `now` (the unscaled clock of the game's steps)
  // and counts the shown ad's countdown down by `watchedSeconds`, the real time since the last
  // call. True when the countdown has just run out: the game hears of it as an input event
  // (watched()), so that a recording keeps the frame it happened in.
  bool update(double now, double watchedSeconds);
  // The ad shown now, if any.
  const AdOnScreen* onScreen() const { return showing_ ? &screen_ : nullptr; }
  // The player watches the shown ad to the end, or closes it; false when no ad is on screen.
  bool finish();
  bool close();
  // The shown ad's countdown has run out: a rewarded ad gives its reward. Nothing when no ad is on
  // screen or it was watched already.
  void watched();
  // The player asks to close the shown ad: a rewarded ad whose reward is still to come asks
  // whether to lose it; any other closes.
  void askToClose();
  // The player answers "Keep watching": the question goes and the countdown goes on.
  void keepWatching();
  // Drops every event bound for this component: it has ended.
  void forget(const Component& owner);
  // From now on ads come from `host` (null: the simulated network again). Its answers reach the
  // game with the next update, on the frame thread; an answer for an ad that has gone is dropped.
  void useHost(AdHost* host) { host_ = host; }
  void answer(int id, AdHost::Answer what);

 private:
  friend class Ad;
  using Event = AdHost::Answer;
  struct Pending {
    std::shared_ptr<Ad> ad;
    Event event;
    double due;
  };
  void load(Ad& ad);
  void show(Ad& ad);
  void post(Ad& ad, Event event, double due);
  void deliver(Ad& ad, Event event);

  Trace& trace_;
  AdSettings settings_;
  double now_ = 0;
  std::vector<Pending> pending_;
  std::shared_ptr<Ad> showing_;
  AdHost* host_ = nullptr;
  int lastId_ = 0;
  // The ads the outside service knows, until it has answered for the last time.
  std::vector<std::weak_ptr<Ad>> hosted_;
  AdOnScreen screen_{AdFormat::Rewarded, {}, 0, false, false};
};
