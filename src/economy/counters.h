// The currency counters (gold, diamonds, orbs) with their labels, and the best-score label.
// Each counter is a process-wide mirror of its profile key; its refresh reloads it from the store.
#pragma once

#include <string_view>

#include "core/profile_keys.h"
#include "platform/ui.h"

class ToplamAltin : public Component {
 public:
  static constexpr std::string_view Coins = ProfileKeys::Coins;
  static int coins;
  static void UpdateCoins();
  // A gold reward: the saturated total written at once, then the counter reloaded.
  static void CreditCoins(int gain);

  COMPONENT(ToplamAltin)
  void start() override { UpdateCoins(); }
  void update() override;
  Label* toplamAltinText = nullptr;
};

class ElmasControl : public Component {
 public:
  static constexpr std::string_view Elmaslar = ProfileKeys::Elmas;
  static int elmas;
  static void UpdateElmaslar();

  COMPONENT(ElmasControl)
  void start() override;
  void update() override;
  Label* elmaslarText = nullptr;
};

class OrbController : public Component {
 public:
  static constexpr std::string_view ToplamOrb = ProfileKeys::ToplamOrb;
  static int toplamOrb;
  static void UpdateOrb();

  COMPONENT(OrbController)
  void start() override;
  void update() override;
  Label* orbText = nullptr;
};

class HighScore : public Component {
 public:
  COMPONENT(HighScore)
  void start() override;
  void update() override;
  Label* highScoreText = nullptr;

 private:
  int bestScore = 0;
};

// Shows " N" on a label, the counters' format.
void showCounter(Label& label, int value);
