// Screen building blocks.
#include "scenes/screen_parts.h"

#include "economy/counters.h"
#include "platform/runtime.h"

GameObject& addButton(Runtime& rt, const char* name, const char* text, UiRect rect, GameObject* parent) {
  rect.size = glm::max(rect.size, Vec2{kMinButtonSize, kMinButtonSize});
  GameObject& o = rt.create(name, parent);
  o.add<Button>(rect);
  o.add<Label>(text, rect);
  return o;
}

GameObject& addButton(Runtime& rt, const char* name, const char* text, Component& target, const char* operation,
                      UiRect rect, GameObject* parent) {
  GameObject& o = addButton(rt, name, text, rect, parent);
  o.get<Button>()->bind(target, operation);
  return o;
}

Label& addLabel(Runtime& rt, const char* name, const char* text, UiRect rect, GameObject* parent) {
  return rt.create(name, parent).add<Label>(text, rect);
}

Label& addDeveloperLog(Runtime& rt, const char* name, Vec2 anchor, Vec2 offset) {
  Label& log = addLabel(rt, name, "", UiRect{anchor, offset, {400, 360}});
  log.fontSize = 15;
  log.developerOnly = true;
  return log;
}

GameObject& addImage(Runtime& rt, const char* name, const char* sprite, UiRect rect, GameObject* parent) {
  GameObject& o = rt.create(name, parent);
  o.add<Image>(sprite, rect);
  return o;
}

void addCounters(Runtime& rt) {
  GameObject& counters = rt.create("Counters");
  const std::pair<const char*, float> kIcons[] = {{"coin-icon", 60}, {"diamond-icon", 320}, {"orb-icon", 520}};
  for (auto [sprite, x] : kIcons) addImage(rt, sprite, sprite, UiRect{{0, 1}, {x, -45}, {34, 34}}, &counters);
  counters.add<ToplamAltin>().toplamAltinText = &addLabel(rt, "toplamAltinText", "", UiRect{{0, 1}, {140, -45}, {240, 60}});
  counters.add<ElmasControl>().elmaslarText = &addLabel(rt, "elmaslarText", "", UiRect{{0, 1}, {380, -45}, {200, 60}});
  counters.add<OrbController>().orbText = &addLabel(rt, "orbText", "", UiRect{{0, 1}, {580, -45}, {180, 60}});
  counters.add<HighScore>().highScoreText = &addLabel(rt, "highScoreText", "", UiRect{{1, 1}, {-230, -45}, {420, 60}});
}
