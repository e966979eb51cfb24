// The rewarded ad handlers: one family with one shape. Each owns one rewarded ad, requests it on
// its scene's first frame and again once an ad has closed or failed to show, shows it when a button
// asks and it is loaded, writes its course into a log for developers and grants its own fixed
// reward when the player has earned it. Its buttons look disabled, and say why, while no ad is
// loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/instance.h"
#include "platform/ui.h"

class RewardedAdHandler : public Component {
 public:
  using Self = RewardedAdHandler;  // each handler of the family names itself (COMPONENT)
  static constexpr const char* kLoadingText = "Ad loading...";
  static constexpr const char* kNoAdText = "No ad available";

  OPERATIONS(RequestOdulluReklam, OdulluReklamgoster)
  void snapshot(FieldWriter& out) const override { out.field("loaded", isLoaded()); }
  void start() override { RequestOdulluReklam(); }

  void RequestOdulluReklam();
  void OdulluReklamgoster();

  void yuklendimi();
  void failedToLoad(const AdError& error);
  void acildi();
  void acildimi(const AdError& error);
  void videoyuizlediOduluHaketti(const AdReward& reward);
  void kapatildi();

  std::string AndroidOdulluReklamKimligi;
  std::string IosOdulluReklamKimligi;
  Label* logkaydim = nullptr;
  // The buttons that show this ad; each keeps the text of its label for when an ad is loaded.
  std::vector<Button*> buttons;

  bool isLoaded() const { return OdulluReklamim && OdulluReklamim->isLoaded(); }

 protected:
  virtual void grantReward() = 0;
  // Whether a closed ad is followed by the next one.
  virtual bool requestsAfterClose() const { return true; }

 private:
  void log(std::string_view text);
  // The buttons as the ad's state has them: with their own text once an ad is loaded, else disabled
  // and saying `why`.
  void showButtons(const char* why);

  std::shared_ptr<Ad> OdulluReklamim;
  std::string Reklamid;
  std::vector<std::string> readyTexts_;
};

// 500 gold.
class odullureklam : public RewardedAdHandler {
 public:
  COMPONENT(odullureklam)
 protected:
  void grantReward() override;
};

// 500 gold, as odullureklam.
class OdulluReklam500Altin : public RewardedAdHandler {
 public:
  COMPONENT(OdulluReklam500Altin)
 protected:
  void grantReward() override;
};

// 5 diamonds.
class odullureklam5Elmas : public RewardedAdHandler {
 public:
  PUBLISHED_COMPONENT(odullureklam5Elmas)
 protected:
  void grantReward() override;
};

// One orb; the orb offer panel closes and the run goes on.
class odullureklamOrb : public RewardedAdHandler {
 public:
  PUBLISHED_COMPONENT(odullureklamOrb)
 protected:
  void grantReward() override;
};

// The end-of-run gift: the chest panel. Its ad is once per run, as the chest is.
class OdulluReklamRandom : public RewardedAdHandler {
 public:
  COMPONENT(OdulluReklamRandom)
  // The chest panel its reward opens, the game-over screen's.
  GameObject* HediyePanel = nullptr;
 protected:
  void grantReward() override;
  bool requestsAfterClose() const override { return false; }
};
