// "Game Play": the run's manager and tunables, sounds, runner spawn, input, camera and HUD.
#include "scenes/game_play_scene.h"

#include "core/GameManager.h"
#include "core/GameStart.h"
#include "core/SoundFxManager.h"
#include "platform/camera.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerPowerManager.h"
#include "player/SwipeControl.h"
#include "scenes/runner_template.h"
#include "screens/AndroidScript.h"
#include "screens/GamePlayGUI.h"
#include "screens/GenelAyarlar.h"
#include "screens/MainMenuScreen.h"

namespace {
// ---- scene configuration: what a designer tunes, in one place

constexpr std::array<float, 3> kLanePositions = {-3.0f, 0.0f, 3.0f};
constexpr Vec4 kPlatformCurveAmount{0.0f, -0.0015f, 0.0f, 0.0f};
constexpr Vec3 kSpawnPoint{0, 0, 0};
constexpr Vec3 kCameraStart{0, 6.5f, -12};
constexpr float kCameraPitchDegrees = 14;
constexpr float kCameraHorizontalSpeed = 2;
// A flat ground under the three lanes, long enough for any run.
constexpr Vec3 kGroundSize{12, 1, 200000};

struct Sound {
  const char* field;
  const char* clip;
  bool loop;
};
constexpr Sound kSounds[] = {
    {"gameMusic", "music", true},          {"jumpSound", "jump", false},   {"coinCollectSound", "coin", false},
    {"gameOverSound", "game_over", false}, {"elmasSound", "diamond", false},
};

// HUD layout on the 1280x720 reference canvas.
const UiRect kScoreRect{{1, 1}, {-150, -50}, {260, 60}};
const UiRect kCoinRect{{0, 1}, {150, -50}, {260, 60}};
const UiRect kTapToStartRect{{0.5f, 0.5f}, {0, 0}, {1280, 720}};
const UiRect kMenuButtonRect{{0, 0}, {110, 60}, {180, 70}};
const UiRect kPauseButtonRect{{1, 1}, {-60, -130}, {80, 80}};
const UiRect kGiftButtonRect{{1, 0}, {-130, 60}, {220, 70}};

// ---- assembly

void addSounds(Runtime& rt) {
  GameObject& holder = rt.create("SoundFxManager");
  SoundFxManager& fx = holder.add<SoundFxManager>();
  AudioSource* SoundFxManager::*fields[] = {&SoundFxManager::gameMusic, &SoundFxManager::jumpSound,
                                            &SoundFxManager::coinCollectSound, &SoundFxManager::gameOverSound,
                                            &SoundFxManager::elmasSound};
  for (size_t i = 0; i < std::size(kSounds); ++i) {
    AudioSource& source = rt.create(kSounds[i].field, &holder).add<AudioSource>(kSounds[i].clip, kSounds[i].loop);
    fx.*fields[i] = &source;
  }
  fx.gameMusic->playOnAwake = true;
}

GameObject& addButton(Runtime& rt, const char* name, const char* text, UiRect rect) {
  GameObject& o = rt.create(name);
  o.add<Button>(rect);
  o.add<Label>(text, rect);
  return o;
}

void addHud(Runtime& rt) {
  GameObject& hud = rt.create("GamePlayGUI");
  GamePlayGUI& gui = hud.add<GamePlayGUI>();
  gui.scoreText = &rt.create("scoreText").add<Label>("0", kScoreRect);
  gui.coinText = &rt.create("coinText").add<Label>("0", kCoinRect);

  GameObject& tap = addButton(rt, "tapToStart", "Tap to start", kTapToStartRect);
  tap.get<Button>()->bind(tap.add<GameStart>(), "OyunuBaslat");
  gui.tapToStart = &tap;

  GameObject& menu = addButton(rt, "menuButton", "Menu", kMenuButtonRect);
  menu.get<Button>()->bind(menu.add<MainMenuScreen>(), "MenuButton");
  gui.menuButton = &menu;

  gui.pauseButton = &addButton(rt, "pauseButton", "II", kPauseButtonRect);
  gui.pauseButton->setActive(false);
  gui.HediyeReklamButton = &addButton(rt, "HediyeReklamButton", "Gift", kGiftButtonRect);
}
}  // namespace

void buildGamePlay(Runtime& rt) {
  GameObject& manager = rt.create("GameManager");
  GameManager& gm = manager.add<GameManager>();
  gm.lanePositions = kLanePositions;
  gm.platformCurveAmount = kPlatformCurveAmount;
  manager.add<PlayerPowerManager>();
  manager.add<AndroidScript>();
  addSounds(rt);

  GameObject& ground = rt.create("Ground");
  ground.add<BoxCollider>(kGroundSize, Vec3{0, -kGroundSize.y / 2, kGroundSize.z / 2 - 100}, false);

  GameObject& spawn = rt.create("SpawnNoktasi");
  spawn.transform().localPosition = kSpawnPoint;
  GenelAyarlar& characters = manager.add<GenelAyarlar>();
  characters.Karakterler = {makeRunner};
  characters.SpawnNoktasi = &spawn;

  rt.create("SwipeControl").add<SwipeControl>();

  GameObject& camera = rt.create("Main Camera");
  camera.transform().localPosition = kCameraStart;
  camera.transform().localRotation = glm::angleAxis(glm::radians(kCameraPitchDegrees), Vec3{1, 0, 0});
  camera.add<Camera>();
  camera.add<CameraFollowScript>().horizontalSpeed = kCameraHorizontalSpeed;

  addHud(rt);
}
