// The simulated ad network: answers loads after a latency, shows house ads with a countdown.
#include "platform/ads.h"

#include <algorithm>

#include "platform/trace.h"

namespace {
// Turns each ad's load and show into events queued in pending_, which update() hands to the ad's
// callbacks once their time has come; with a host set, answer() feeds the same queue. The
// simulated ad's reward and close skip the queue and are delivered at once. Both ways end in
// deliver(), the one place that writes the trace, marks a loaded ad and runs callbacks.
const char* formatName(AdFormat f) { return f == AdFormat::Rewarded ? "rewarded" : "interstitial"; }
}  // namespace

void Ad::load(const AdRequest&) { network_.load(*this); }
void Ad::show() { network_.show(*this); }

std::shared_ptr<Ad> AdNetwork::createRewarded(std::string unitId, const Component* owner) {
  return std::make_shared<Ad>(*this, AdFormat::Rewarded, std::move(unitId), owner);
}

std::shared_ptr<Ad> AdNetwork::createInterstitial(std::string unitId, const Component* owner) {
  return std::make_shared<Ad>(*this, AdFormat::Interstitial, std::move(unitId), owner);
}

void AdNetwork::load(Ad& ad) {
  trace_.event("ad", {{"unit", ad.unitId()}, {"format", formatName(ad.format())}, {"what", "request"}});
  if (host_) {
    // A new id for each load: once an ad is loaded again, a late answer to its earlier load
    // matches nothing and is dropped.
    ad.id_ = ++lastId_;
    std::erase_if(hosted_, [](const std::weak_ptr<Ad>& a) { return a.expired(); });
    // Listed before the host is called, so that answer() finds the ad even if the host answers
    // from inside load().
    hosted_.push_back(ad.weak_from_this());
    host_->load(ad.id_, ad.format());
    return;
  }
  bool filled = settings_.fill != AdSettings::Fill::NoFill;
  // FailToShow still fills the load and fails only in show(). With a latency of 0.5, a load at
  // 10.0 is delivered by the first update at 10.5 or later.
  post(ad, filled ? Event::Loaded : Event::FailedToLoad, now_ + settings_.latency);
}

void AdNetwork::show(Ad& ad) {
  if (!ad.loaded_) return;
  ad.loaded_ = false;  // an ad is shown once
  if (host_ && ad.id_) {
    host_->show(ad.id_, ad.format());
    return;
  }
  if (showing_ || settings_.fill == AdSettings::Fill::FailToShow) {
    post(ad, Event::FailedToShow, now_);
    return;
  }
  showing_ = ad.shared_from_this();
  screen_ = {ad.format(), ad.unitId(), settings_.countdown, false, false};
  post(ad, Event::Opening, now_);
}

// The queue shares ownership, so an ad the game has let go of lives until its event is delivered
// or forgotten.
void AdNetwork::post(Ad& ad, Event event, double due) { pending_.push_back({ad.shared_from_this(), event, due}); }

bool AdNetwork::update(double now, double watchedSeconds) {
  now_ = now;
  bool ranOut = false;
  if (showing_ && !screen_.asking && screen_.secondsLeft > 0) {
    screen_.secondsLeft = std::max(0.0, screen_.secondsLeft - watchedSeconds);
    // True in one call only: 0.01 s left less 0.016 s gives 0, and the next call skips the
    // countdown.
    ranOut = screen_.secondsLeft == 0;
  }
  // Handlers may post more (a closed ad asks for the next); those wait for their own time.
  size_t count = pending_.size();
  for (size_t i = 0; i < count;) {
    if (pending_[i].due > now) {
      ++i;
      continue;
    }
    // Taken out before delivery, since a handler that posts may reallocate the vector. The erase
    // moves the next event to index i, so i stays.
    Pending due = std::move(pending_[i]);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    --count;
    deliver(*due.ad, due.event);
  }
  return ranOut;
}

void AdNetwork::watched() {
  if (!showing_ || screen_.watched) return;
  screen_.secondsLeft = 0;
  // Set before the reward goes out, so a handler that calls back in here cannot earn it twice.
  screen_.watched = true;
  screen_.asking = false;
  if (showing_->format() == AdFormat::Rewarded) deliver(*showing_, Event::Reward);
}

bool AdNetwork::finish() {
  if (!showing_) return false;
  watched();
  return close();
}

void AdNetwork::askToClose() {
  if (!showing_) return;
  if (showing_->format() == AdFormat::Rewarded && !screen_.watched) {
    screen_.asking = true;
  } else {
    close();
  }
}

void AdNetwork::keepWatching() { screen_.asking = false; }

bool AdNetwork::close() {
  if (!showing_) return false;
  // Moved out first: the Closed handler finds no ad on screen, and the local pointer keeps this
  // one alive through its callback.
  std::shared_ptr<Ad> ad = std::move(showing_);
  deliver(*ad, Event::Closed);
  return true;
}

// A show the service refused or could not start used nothing up: the ad may be asked for again.
void AdNetwork::answer(int id, AdHost::Answer what) {
  for (auto it = hosted_.begin(); it != hosted_.end(); ++it) {
    std::shared_ptr<Ad> ad = it->lock();
    if (!ad || ad->id_ != id) continue;
    // These two end the ad's course; after any other answer the entry stays for the next.
    if (what == Event::FailedToLoad || what == Event::Closed) hosted_.erase(it);
    if (what == Event::FailedToShow) ad->loaded_ = true;
    post(*ad, what, now_);
    return;
  }
}

void AdNetwork::forget(const Component& owner) {
  std::erase_if(pending_, [&](const Pending& p) { return p.ad->owner_ == &owner; });
  // The ad stays on screen, but without an owner its later events are only traced.
  if (showing_ && showing_->owner_ == &owner) showing_->owner_ = nullptr;
}

void AdNetwork::deliver(Ad& ad, Event event) {
  // In the order of AdHost::Answer, whose value is the index.
  static const char* const kNames[] = {"loaded", "failed-to-load", "opening", "failed-to-show", "reward", "closed"};
  trace_.event("ad", {{"unit", ad.unitId()}, {"format", formatName(ad.format())},
                      {"what", kNames[static_cast<int>(event)]}});
  if (event == Event::Loaded) ad.loaded_ = true;
  if (!ad.owner_) return;
  switch (event) {
    case Event::Loaded:
      if (ad.onLoaded) ad.onLoaded();
      break;
    case Event::FailedToLoad:
      if (ad.onFailedToLoad) ad.onFailedToLoad({"no fill"});
      break;
    case Event::Opening:
      if (ad.onOpening) ad.onOpening();
      break;
    case Event::FailedToShow:
      if (ad.onFailedToShow) ad.onFailedToShow({"the ad could not be shown"});
      break;
    case Event::Reward:
      if (ad.onUserEarnedReward) ad.onUserEarnedReward({"Reward", 1});
      break;
    case Event::Closed:
      if (ad.onClosed) ad.onClosed();
      break;
  }
}
