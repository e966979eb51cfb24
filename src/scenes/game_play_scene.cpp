// "Game Play": the run's manager and tunables, sounds, runner spawn, input, camera and HUD.
#include "scenes/game_play_scene.h"

#include "assets/game_looks.h"
#include "assets/sound_recipes.h"
#include "core/GameManager.h"
#include "core/GameStart.h"
#include "core/RunHash.h"
#include "core/SoundFxManager.h"
#include "core/names.h"
#include "economy/counters.h"
#include "effects/RunEffects.h"
#include "platform/camera.h"
#include "platform/portable_math.h"
#include "platform/world.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerPowerManager.h"
#include "player/SwipeControl.h"
#include "scenes/game_content.h"
#include "scenes/obstacles.h"
#include "scenes/power_ups.h"
#include "scenes/runner_template.h"
#include "scenes/track_templates.h"
#include "screens/AndroidScript.h"
#include "screens/Announcer.h"
#include "screens/characters/GameOverKarakterKontrol.h"
#include "screens/characters/GenelAyarlar.h"
#include "screens/daily/daily_screens.h"
#include "screens/game_over/GameOverPopupScript.h"
#include "screens/game_over/run_screens.h"
#include "screens/hud/GamePlayGUI.h"
#include "economy/ShowAdForOrb.h"
#include "screens/hud/RunCover.h"
#include "screens/pause/PauseMenu.h"
#include "screens/hud/hud_screen.h"
#include "screens/menu/MainMenuScreen.h"
#include "screens/missions/mission_screens.h"
#include "screens/settings/Settings.h"
#include "screens/screen_parts.h"
#include "track/BlockManager.h"
#include "track/ObjectPoolingManager.h"
#include "track/PlatformManager.h"
#include "track/PowerUpGenerator.h"
#include "track/UpperCoinsScript.h"
#include "track/scenery.h"

namespace {
// ---- scene configuration: what a designer tunes, in one place

constexpr std::array<float, 3> kLanePositions = {-3.0f, 0.0f, 3.0f};
constexpr Vec4 kPlatformCurveAmount{0.0f, -0.0015f, 0.0f, 0.0f};
constexpr Vec3 kSpawnPoint{0, 0, 0};
constexpr Vec3 kGameOverFigure{-50, 0, 4};
constexpr Vec3 kFirstPlatform{0, 0, -20};
constexpr int kPlatformsInChain = 4;
constexpr Vec3 kCameraStart{0, 6.5f, -12};
constexpr float kCameraPitchDegrees = 14;
constexpr float kCameraHorizontalSpeed = 2;
// The three lanes, the track's edges and the runner fit across the view at this aspect; an upright
// screen widens its view to keep them.
constexpr float kCameraNarrowestAspect = 0.8f;

// The HUD: the totals along the top (right of the page's corner), each number beside its icon on
// a backing; the buttons in the bottom corners where the thumbs are; the pause button top right
// sideways and under the left thumb upright.
const UiPlace kScorePlace{UiRect{{1, 1}, {-83, -26}, {150, 36}}, UiRect{{1, 1}, {-68, -26}, {120, 36}}};
const UiPlace kCoinPlace{UiRect{{0, 1}, {124, -26}, {120, 36}}, UiRect{{0, 1}, {119, -26}, {110, 36}}};
const UiPlace kMenuButtonPlace{UiRect{{0, 0}, {80, 36}, {140, 48}}};
const UiPlace kPauseButtonPlace{UiRect{{1, 1}, {-36, -76}, {56, 56}}, UiRect{{0, 0}, {40, 40}, {56, 56}}};
const UiPlace kGiftButtonPlace{UiRect{{1, 0}, {-80, 36}, {140, 48}}, UiRect{{1, 0}, {-76, 36}, {132, 48}}};
const UiPlace kBestPlace{UiRect{{0.5f, 1}, {0, -26}, {200, 32}}, UiRect{{0.5f, 1}, {0, -62}, {200, 30}}};
// The prompt's words stand in the sky under the hint, clear of the runner and the track.
const UiPlace kTapToStartText{UiRect{{0.5f, 1}, {0, -126}, {330, 28}}, UiRect{{0.5f, 1}, {0, -210}, {330, 40}}};

// ---- assembly

// The panels, the pause menu and the chest take the run's overlays off the screen while they are up.
void addRunCover(World& world) {
  RunCover& cover = world.create("RunCover").add<RunCover>();
  cover.overlays = world.find("RunOverlays");
  const GameOverPopupScript& popup = *world.find("GameOverPopup")->get<GameOverPopupScript>();
  cover.covers = {world.find("ShowAdForOrb")->get<ShowAdForOrb>()->AdsPanel, popup.gameOverPanel, popup.HediyePanel,
                  world.find("PauseMenu")->get<PauseMenu>()->overlay};
}

// What a daily run's snapshot lists as placed on the track.
std::vector<const char*> placedTags() {
  std::vector<const char*> placed;
  for (const Obstacle& o : gameObstacles()) {
    if (o.tag) placed.push_back(o.tag);
  }
  for (const PowerUp& p : gamePowerUps()) placed.push_back(p.tag);
  return placed;
}

void addSounds(World& world) {
  GameObject& holder = world.create("SoundFxManager");
  SoundFxManager& fx = holder.add<SoundFxManager>();
  // Each source is made with the clip of its first row, and plays at its group's volume.
  for (const SoundRow& row : gameSounds()) {
    if (!row.source || fx.*row.source) continue;
    AudioSource& source = world.create(row.sourceName, &holder).add<AudioSource>(row.clip, row.loop);
    source.music = row.group == SoundGroup::Music;
    fx.*row.source = &source;
  }
  fx.gameMusic->playOnAwake = true;
}

// The pre-run and in-run controls; the in-run ones live in "OyunPanel", which the game-over
// reveal hides.
GamePlayGUI& addHud(World& world) {
  GameObject& hud = world.create("GamePlayGUI");
  GamePlayGUI& gui = hud.add<GamePlayGUI>();
  GameObject& inRun = world.create("OyunPanel");
  gui.scoreText = &addHudNumber(world, "scoreText", "ScoreIcon", "score-icon", kScorePlace, inRun);
  gui.coinText = &addHudNumber(world, "coinText", "CoinIcon", "coin-icon", kCoinPlace, inRun);
  gui.scoreText->setText("0");
  gui.coinText->setText("0");
  // Over the run, under the panels: what covers the run takes these off the screen.
  GameObject& overlays = world.create("RunOverlays");

  GameObject& tap = addButton(world, "tapToStart", "Tap to start", kWholeScreen);
  tap.get<Label>()->fontSize = 24;
  tap.get<Label>()->outline = 1;
  tap.get<Button>()->bind(tap.add<GameStart>(), "OyunuBaslat");
  tap.get<Label>()->rect = kTapToStartText;
  gui.tapToStart = &tap;

  GameObject& menu = addButton(world, "menuButton", "Menu", kMenuButtonPlace);
  menu.get<Button>()->bind(menu.add<MainMenuScreen>(), "MenuButton");
  gui.menuButton = &menu;

  gui.pauseButton = &addButton(world, "pauseButton", "II", kPauseButtonPlace, &inRun);
  gui.pauseButton->setActive(false);
  gui.HediyeReklamButton = &addButton(world, "HediyeReklamButton", "Gift", kGiftButtonPlace);
  // Before and during the run the keys and the pad's buttons belong to the runner and the start
  // prompt, so the focus ring keeps off these controls.
  for (GameObject* control : {&tap, &menu, gui.pauseButton, gui.HediyeReklamButton}) control->get<Button>()->focusable = false;

  GameObject& best = world.create("HighScore");
  addHudBacking(world, "HighScoreBacking", kBestPlace, best);
  Label& bestText = best.add<Label>("", kBestPlace);
  bestText.fontSize = 16;
  best.add<HighScore>().highScoreText = &bestText;
  addHudDetails(world, inRun, overlays, gamePowerUps());
  addMoveHint(world, overlays, *tap.get<Label>());
  return gui;
}

void addSpawn(World& world, CharacterSpawn& spawn, const char* point, Vec3 at, std::vector<Template> templates,
              const GameContent& content) {
  spawn.SpawnNoktasi = &world.create(point);
  spawn.SpawnNoktasi->transform().setLocalPosition(at);
  spawn.Karakterler = std::move(templates);
  spawn.characters = shopElements(content.characters);
}

void addPools(World& world, GameObject& magnetField) {
  GameObject& manager = world.create("ObjectPoolingManager");
  ObjectPoolingManager& pools = manager.add<ObjectPoolingManager>();
  auto pool = [&world](const char* name, Template from) {
    ObjectPooling& p = world.create(name).add<ObjectPooling>();
    p.objectToPool = std::move(from);
    return &p;
  };
  pools.coinPool = pool("Coin Pool", track::coinTemplate(magnetField));
  for (const Obstacle& o : gameObstacles()) {
    pools.obstaclePools.push_back({&o, pool((std::string(o.name) + " Pool").c_str(), track::obstacleTemplate(o))});
  }
}

void addTrack(World& world, const BlockContent& blocks) {
  GameObject& magnetField = world.create("MagnetField");
  magnetField.setActive(false);
  addPools(world, magnetField);

  GameObject& track = world.create("Track");
  BlockManager& bm = track.add<BlockManager>();
  bm.firstBlock = track::blockTemplate(blocks.firstBlock);
  for (const BlockDefinition& b : blocks.blocks) bm.blockPrefabs.push_back(track::blockTemplate(b));
  for (const BlockDefinition& b : blocks.testBlocks) bm.testBlocks.push_back(track::blockTemplate(b));
  PlatformManager& chain = track.add<PlatformManager>();
  chain.startPos = kFirstPlatform;
  chain.platform = {track::platformTemplate()};
  chain.minNoOfPlatform = kPlatformsInChain;
  PowerUpGenerator& powers = track.add<PowerUpGenerator>();
  for (const PowerUp& p : gamePowerUps()) powers.powerUps.push_back({track::pickupTemplate(p), p.spawnWeight});
  track.add<UpperCoinsScript>();

  // One object carries the world material's bend; every object drawn with it bends alike.
  GameObject& bend = world.create("WorldBend");
  bend.add<MeshRenderer>(meshes::kBox, Vec3{0, 0, 0}, Vec4{0, 0, 0, 0}).sharedMaterial = &world.material("World");
  bend.get<MeshRenderer>()->visible = false;
  bend.add<SetShaderOffsets>();
}
}  // namespace

void buildGamePlay(World& world, const GameContent& content) {
  GameObject& manager = world.create("GameManager");
  GameManager& gm = manager.add<GameManager>();
  gm.lanePositions = kLanePositions;
  gm.platformCurveAmount = kPlatformCurveAmount;
  gm.onRunStart = [] { GamePlayGUI::instance->OnGameStart(); };
  gm.runScore = [] { return GamePlayGUI::instance->score; };
  gm.assistChosen = [] { return GameSettings::current.assist; };
  PlayerPowerManager& power = manager.add<PlayerPowerManager>();
  power.use(gamePowerUps());
  AndroidScript& back = manager.add<AndroidScript>();
  addSounds(world);

  addTrack(world, content.blocks);

  addSpawn(world, manager.add<GenelAyarlar>(), "SpawnNoktasi", kSpawnPoint, runnerTemplates(content.characters), content);
  // The game-over screen's figure stands beside the panel's display position, off the track.
  addSpawn(world, manager.add<GameOverKarakterKontrol>(), "GameOverSpawnPoint", kGameOverFigure,
           modelTemplates(content.characters), content);

  world.create("SwipeControl").add<SwipeControl>().actOnMove = [] { return GameSettings::current.swipeOnMove; };

  GameObject& camera = world.create(objects::kMainCamera);
  camera.transform().setLocalPosition(kCameraStart);
  camera.transform().setLocalRotation(portable::angleAxis(glm::radians(kCameraPitchDegrees), Vec3{1, 0, 0}));
  Camera& view = camera.add<Camera>();
  view.main = true;
  view.narrowestAspect = kCameraNarrowestAspect;
  camera.add<CameraFollowScript>().horizontalSpeed = kCameraHorizontalSpeed;

  back.closeButtons = addRunScreens(world, addHud(world), content.missions, gamePowerUps());
  addDailyRun(world, placedTags());
  addRunEffects(world, gamePowerUps());
  addRunCover(world);
  addSaveNotice(world);
  addAnnouncer(world);
  // Last of the scene's components, so that the hash it traces is of the frame's finished state.
  world.create("RunHash").add<RunHash>();
}
