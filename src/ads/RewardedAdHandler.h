// The rewarded ad handlers: one family with one shape. Each owns one rewarded ad, requests it on
// its scene's first frame, shows it when a button asks and it is loaded, writes its course into
// an on-screen log and grants its own fixed reward when the player has earned it.
#pragma once

#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/ui.h"

class RewardedAdHandler : public Component {
 public:
  std::span<const Operation> operations() const override;
  void start() override { RequestOdulluReklam(); }

  void RequestOdulluReklam();
  void OdulluReklamgoster();

  void yuklendimi();
  void acildi();
  void acildimi(const AdError& error);
  void videoyuizlediOduluHaketti(const AdReward& reward);
  void kapatildi();

  std::string AndroidOdulluReklamKimligi;
  std::string IosOdulluReklamKimligi;
  Label* logkaydim = nullptr;

  bool isLoaded() const { return OdulluReklamim && OdulluReklamim->isLoaded(); }

 protected:
  virtual void grantReward() = 0;

 private:
  void log(std::string_view text);

  std::shared_ptr<Ad> OdulluReklamim;
  std::string Reklamid;
};

// 500 gold.
class odullureklam : public RewardedAdHandler {
 public:
  const char* className() const override { return "odullureklam"; }
 protected:
  void grantReward() override;
};

// 500 gold, as odullureklam.
class OdulluReklam500Altin : public RewardedAdHandler {
 public:
  const char* className() const override { return "OdulluReklam500Altin"; }
 protected:
  void grantReward() override;
};

// 5 diamonds.
class odullureklam5Elmas : public RewardedAdHandler {
 public:
  static odullureklam5Elmas* instance;
  const char* className() const override { return "odullureklam5Elmas"; }
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
 protected:
  void grantReward() override;
};

// One orb; the orb offer panel closes and the run goes on.
class odullureklamOrb : public RewardedAdHandler {
 public:
  static odullureklamOrb* instance;
  const char* className() const override { return "odullureklamOrb"; }
  void awake() override { instance = this; }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
 protected:
  void grantReward() override;
};

// The end-of-run gift: the chest panel.
class OdulluReklamRandom : public RewardedAdHandler {
 public:
  const char* className() const override { return "OdulluReklamRandom"; }
 protected:
  void grantReward() override;
};
