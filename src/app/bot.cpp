// Autopilot.
#include "app/bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/names.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "player/PlayerPowerManager.h"
#include "player/PlayerScript.h"
#include "screens/hud/GamePlayGUI.h"
#include "track/ObjectPoolingManager.h"

namespace {
constexpr float kLookAhead = 60;       // a lane free this far is as good as free
constexpr float kHorizon = 200;        // obstacles farther ahead are not read
constexpr float kCell = 20;            // a train's length
constexpr float kRoofHeight = 3.0f;    // above this the runner is on the roofs
constexpr float kJumpAt = 9;           // a small barricade this close: jump
constexpr float kRollAt = 12;          // a large barricade this close: roll
constexpr float kChangeLaneAt = 34;    // a train this close in the lane: move out

enum class Kind { Train, Ramp, Low, High };

struct Ahead {
  int lane;
  float z;  // its near end
  Kind kind;
};

int laneOf(float x) {
  const auto& lanes = GameManager::instance->lanePositions;
  int best = 0;
  for (int i = 1; i < 3; ++i) {
    if (std::abs(lanes[i] - x) < std::abs(lanes[best] - x)) best = i;
  }
  return best;
}

// How the runner gets past an obstacle, from its contact rule: up a ramp, under a bar that a roll
// passes, over a low barricade, or round (or over the roofs of) a train.
Kind kindOf(const Obstacle& o) {
  if (!o.tag) return Kind::Ramp;
  if (o.deadly.rollPasses) return Kind::High;
  return o.deadly.pushAside ? Kind::Train : Kind::Low;
}

// The active obstacles of the pools from just behind `z` to the horizon, nearest first.
int gather(std::array<Ahead, 256>& out, float z) {
  int n = 0;
  for (const auto& p : ObjectPoolingManager::instance->obstaclePools) {
    Kind kind = kindOf(*p.obstacle);
    for (GameObject* o : p.pool->objectArrayList) {
      if (!o->activeSelf() || n == static_cast<int>(out.size())) continue;
      Vec3 at = o->transform().position();
      if (at.z + kCell < z - 2 || at.z > z + kHorizon) continue;
      out[static_cast<size_t>(n++)] = {laneOf(at.x), at.z, kind};
    }
  }
  std::sort(out.begin(), out.begin() + n, [](const Ahead& a, const Ahead& b) { return a.z < b.z; });
  return n;
}

// Distance from `z` to the first train in `lane` that the runner would hit. A train reached by a
// ramp, or by roofs from one, is ridden over; so are trains below a runner already on the roofs.
float freeDistance(const std::array<Ahead, 256>& obstacles, int n, int lane, float z, bool onRoof) {
  float roofEnd = onRoof ? z + kCell : -1e9f;
  for (int i = 0; i < n; ++i) {
    const Ahead& o = obstacles[static_cast<size_t>(i)];
    if (o.lane != lane || o.z + kCell < z - 1) continue;
    if (o.kind == Kind::Ramp) {
      roofEnd = o.z + kCell;
      continue;
    }
    if (o.kind != Kind::Train) continue;
    if (o.z <= roofEnd + 0.5f) {
      roofEnd = o.z + kCell;
      continue;
    }
    return o.z - z;
  }
  return kLookAhead * 10;
}

// True when a train runs beside the runner in `lane`: moving there would bounce off its side.
bool sideBlocked(const std::array<Ahead, 256>& obstacles, int n, int lane, float z, bool onRoof) {
  if (onRoof) return false;
  for (int i = 0; i < n; ++i) {
    const Ahead& o = obstacles[static_cast<size_t>(i)];
    if (o.lane == lane && (o.kind == Kind::Train || o.kind == Kind::Ramp) && o.z < z + 3 && o.z + kCell > z - 2) return true;
  }
  return false;
}

// Presses the button if it is shown, through the input phase as a script's click does.
bool press(Runtime& rt, const char* name) {
  GameObject* o = rt.find(name);
  if (!o || !o->get<Button>()) return false;
  rt.input().pressButton(name);
  return true;
}
}  // namespace

void Bot::beforeFrame(Runtime& rt) {
  if (swipeFrame_ >= 0) carrySwipe(rt);
  bool playing = Game::gameState == GameState::Playing;
  if (wasPlaying_ && !playing && GamePlayGUI::instance) {
    ++report_.runs;
    report_.runSeconds += rt.time().time - runStart_;
    report_.score += GamePlayGUI::instance->score;
    report_.bestScore = std::max(report_.bestScore, GamePlayGUI::instance->score);
  }
  if (!wasPlaying_ && playing) {
    runStart_ = rt.time().time;
    report_.fewestObjects = std::min(report_.fewestObjects, rt.objects().size());
    report_.mostObjects = std::max(report_.mostObjects, rt.objects().size());
  }
  wasPlaying_ = playing;
  if (rt.sceneName() != scenes::kRun) {
    press(rt, "PlayButton");
    return;
  }
  // A scene that has not run its first frame yet still shows the state of the one before.
  if (!GameManager::instance || !GameManager::instance->started()) return;
  if (Game::gameState == GameState::Start) {
    // A fresh scene waits for the first tap; a finished run shows its panel.
    if (press(rt, "RestartButton")) {
      // The panel has banked the run's coins, those picked up after the fatal contact included.
      report_.coins += GamePlayGUI::instance->coinsCollected;
    } else {
      press(rt, "tapToStart");
    }
    return;
  }
  if (playing) drive(rt);
}

void Bot::move(Runtime& rt, Key key, Vec2 direction) {
  if (!swipes_) {
    rt.input().pressKey(key);
    return;
  }
  swipeFrame_ = 0;
  swipeDirection_ = direction;
  rt.input().touch(0, TouchPhase::Began, rt.inputDispatch().layout().screen() * 0.5f);
}

// The finger moves on each frame and lifts at the end.
void Bot::carrySwipe(Runtime& rt) {
  ++swipeFrame_;
  Vec2 at = rt.inputDispatch().layout().screen() * 0.5f +
            swipeDirection_ * (kSwipePixels * static_cast<float>(std::min(swipeFrame_, kSwipeFrames)) / kSwipeFrames);
  bool lift = swipeFrame_ > kSwipeFrames;
  rt.input().touch(0, lift ? TouchPhase::Ended : TouchPhase::Moved, at);
  if (lift) swipeFrame_ = -1;
}

void Bot::drive(Runtime& rt) {
  if (cooldownFrames_ > 0) {
    --cooldownFrames_;
    return;
  }
  const PlayerScript& runner = *PlayerScript::instance;
  if (PlayerPowerManager::instance->isJetpackEnabled) return;
  Vec3 at = runner.transform().position();
  bool onRoof = at.y > kRoofHeight;
  std::array<Ahead, 256> obstacles;
  int n = gather(obstacles, at.z);
  int lane = runner.currentLane;
  float here = freeDistance(obstacles, n, lane, at.z, onRoof);
  if (here < kChangeLaneAt) {
    int best = lane;
    float bestFree = here;
    for (int next : {lane - 1, lane + 1}) {
      if (next < 0 || next > 2 || sideBlocked(obstacles, n, next, at.z, onRoof)) continue;
      float free = freeDistance(obstacles, n, next, at.z, onRoof);
      if (free > bestFree) {
        best = next;
        bestFree = free;
      }
    }
    if (best != lane) {
      move(rt, best < lane ? Key::A : Key::D, Vec2{best < lane ? -1.0f : 1.0f, 0});
      cooldownFrames_ = 12;
      return;
    }
  }
  if (!runner.isGrounded || onRoof) return;
  for (int i = 0; i < n; ++i) {
    const Ahead& o = obstacles[static_cast<size_t>(i)];
    float ahead = o.z - at.z;
    if (o.lane != lane || ahead < 0) continue;
    if (o.kind == Kind::Low && ahead < kJumpAt) {
      move(rt, Key::W, Vec2{0, 1});
      cooldownFrames_ = 10;
    } else if (o.kind == Kind::High && ahead < kRollAt && !runner.isRolling) {
      move(rt, Key::S, Vec2{0, -1});
      cooldownFrames_ = 10;
    }
    if (ahead > kRollAt) break;
  }
}

int runBot(Runtime& rt, int64_t frames, int fps, std::FILE* report) {
  Bot bot;
  double dt = 1.0 / fps;
  // The bot plays with keys, so even the swipe detector has no reason to write an error line.
  int errorsBefore = rt.log().errorLines();
  for (int64_t i = 0; i < frames && !rt.quitRequested(); ++i) {
    bot.beforeFrame(rt);
    rt.step(dt);
  }
  rt.trace().flush();
  int errors = rt.log().errorLines() - errorsBefore;
  const BotReport& r = bot.report();
  double runs = std::max(r.runs, 1);
  std::fprintf(report, "bot: %d runs in %.0f s, average run %.1f s, average score %.0f, best %d, error lines %d, "
               "objects at run start %zu to %zu\n",
               r.runs, static_cast<double>(frames) * dt, r.runSeconds / runs, static_cast<double>(r.score) / runs,
               r.bestScore, errors, r.fewestObjects, r.mostObjects);
  return errors ? 1 : 0;
}
