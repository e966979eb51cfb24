// "MenuScene" and "KarakterScene".
#include "scenes/menu_scenes.h"

#include "economy/SeviyeKontrol.h"
#include "economy/counters.h"
#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "screens/AndroidScript.h"
#include "screens/MainMenuScreen.h"
#include "screens/PanelToggle.h"

namespace {
void addCamera(Runtime& rt) {
  GameObject& camera = rt.create("Main Camera");
  camera.transform().localPosition = Vec3{0, 4, -10};
  camera.add<Camera>();
}

GameObject& addButton(Runtime& rt, const char* name, const char* text, Component& target, const char* operation,
                      UiRect rect, GameObject* parent = nullptr) {
  GameObject& o = rt.create(name, parent);
  o.add<Button>(rect).bind(target, operation);
  o.add<Label>(text, rect);
  return o;
}

Label& addLabel(Runtime& rt, const char* name, const char* text, UiRect rect, GameObject* parent = nullptr) {
  return rt.create(name, parent).add<Label>(text, rect);
}

// The gold, diamond and orb totals and the best score, along the top of a screen.
void addCounters(Runtime& rt) {
  GameObject& counters = rt.create("Counters");
  counters.add<ToplamAltin>().toplamAltinText = &addLabel(rt, "toplamAltinText", "", UiRect{{0, 1}, {140, -45}, {240, 60}});
  counters.add<ElmasControl>().elmaslarText = &addLabel(rt, "elmaslarText", "", UiRect{{0, 1}, {380, -45}, {200, 60}});
  counters.add<OrbController>().orbText = &addLabel(rt, "orbText", "", UiRect{{0, 1}, {580, -45}, {180, 60}});
  counters.add<HighScore>().highScoreText = &addLabel(rt, "highScoreText", "", UiRect{{1, 1}, {-230, -45}, {420, 60}});
}

// One upgrade row: the level component stays active so its first frame runs with the menu;
// its button, price and five level images live in the panel.
template <class Level>
void addUpgradeRow(Runtime& rt, GameObject& panel, const char* name, const char* title, const char* operation, float y) {
  GameObject& holder = rt.create(name);
  Level& level = holder.add<Level>();
  addLabel(rt, (std::string(name) + " Title").c_str(), title, UiRect{{0.5f, 0.5f}, {-380, y}, {260, 60}}, &panel);
  for (int i = 0; i < 5; ++i) {
    GameObject& image = rt.create(std::string(name) + " resim" + std::to_string(i + 1), &panel);
    image.add<Image>("level", UiRect{{0.5f, 0.5f}, {-200.0f + 56.0f * static_cast<float>(i), y}, {44, 44}});
    image.setActive(false);
    level.resim[i] = &image;
  }
  level.fiyatText = &addLabel(rt, (std::string(name) + " fiyatText").c_str(), "", UiRect{{0.5f, 0.5f}, {170, y}, {160, 60}}, &panel);
  addButton(rt, (std::string(name) + " Button").c_str(), "Upgrade", level, operation,
            UiRect{{0.5f, 0.5f}, {360, y}, {200, 64}}, &panel);
}

void addUpgradePanel(Runtime& rt) {
  GameObject& panel = rt.create("UpgradePanel");
  panel.add<Image>("panel", UiRect{{0.5f, 0.5f}, {0, -20}, {1000, 420}});
  addUpgradeRow<JetPackSeviyeKontrol>(rt, panel, "JetPack", "Jetpack", "JetPackYukselt", 60);
  addUpgradeRow<MagnetSeviyeKontrol>(rt, panel, "Magnet", "Magnet", "MagnetYukselt", -60);
  GameObject& toggles = rt.create("UpgradePanelToggle");
  PanelToggle& toggle = toggles.add<PanelToggle>();
  toggle.panel = &panel;
  addButton(rt, "UpgradeCloseButton", "Close", toggle, "Close", UiRect{{0.5f, 0.5f}, {0, -170}, {200, 64}}, &panel);
  addButton(rt, "UpgradesButton", "Upgrades", toggle, "Open", UiRect{{0.5f, 0.5f}, {0, -200}, {320, 80}});
  panel.setActive(false);
}
}  // namespace

void buildMenuScene(Runtime& rt) {
  addCamera(rt);
  GameObject& menu = rt.create("MainMenu");
  MainMenuScreen& screen = menu.add<MainMenuScreen>();
  menu.add<AndroidScript>();
  addLabel(rt, "Title", "lanedash", UiRect{{0.5f, 0.78f}, {0, 0}, {600, 120}}).fontSize = 72;
  addButton(rt, "PlayButton", "Play", screen, "PlayButton", UiRect{{0.5f, 0.5f}, {0, 20}, {320, 90}});
  addButton(rt, "KarakterButton", "Characters", screen, "KarakterButton", UiRect{{0.5f, 0.5f}, {0, -90}, {320, 80}});
  addButton(rt, "QuitGameButton", "Quit", screen, "QuitGameButton", UiRect{{0.5f, 0.5f}, {0, -310}, {320, 70}});
  addCounters(rt);
  addUpgradePanel(rt);
}

void buildKarakterScene(Runtime& rt) {
  addCamera(rt);
  GameObject& scene = rt.create("KarakterMenu");
  MainMenuScreen& screen = scene.add<MainMenuScreen>();
  scene.add<AndroidScript>();
  addButton(rt, "MenuButton", "Back", screen, "MenuButton", UiRect{{0, 1}, {120, -60}, {200, 70}});
  addCounters(rt);
}
