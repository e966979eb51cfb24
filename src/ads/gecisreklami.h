// The interstitial ad: keeps one loaded and shows it when a control calls one of its two show
// operations. A failed load is tried again after a delay that doubles from 1 s up to 60 s, on the
// unscaled clock so a paused game still recovers; a successful load resets the delay.
#pragma once

#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/instance.h"
#include "platform/ui.h"

class gecisreklami : public Component {
 public:
  static constexpr double kFirstRetryDelay = 1;
  static constexpr double kLongestRetryDelay = 60;

  PUBLISHED_COMPONENT(gecisreklami)
  OPERATIONS(RequestGecis, GameOver, ReklamiAc)
  void snapshot(FieldWriter& out) const override;
  void start() override { RequestGecis(); }
  void update() override;

  void RequestGecis();
  void GameOver();
  void ReklamiAc();

  void yuklendimi();
  void yuklemedesorunvar(const AdError& error);
  void acildi();
  void kapatildi();

  std::string AndroidGecisReklamKimligi;
  std::string IosGecisReklamKimligi;
  Label* logkaydim = nullptr;

 private:
  void log(std::string_view text);

  std::shared_ptr<Ad> InterGecisReklami;
  std::string Reklamid;
  double retryDelay_ = kFirstRetryDelay;
  double retryAt_ = -1;  // unscaled time of the next try after a failed load; -1: none due
};
