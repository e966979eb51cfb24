// Screen building blocks.
#include "screens/screen_parts.h"

#include <tuple>

#include "economy/counters.h"
#include "platform/world.h"
#include "screens/SaveNotice.h"

GameObject& addButton(World& world, const char* name, const char* text, UiPlace place, GameObject* parent) {
  for (UiRect* rect : {&place.sideways, &place.upright}) rect->size = glm::max(rect->size, Vec2{kMinButtonSize, kMinButtonSize});
  GameObject& o = world.create(name, parent);
  o.add<Button>(place);
  o.add<Label>(text, place);
  return o;
}

GameObject& addButton(World& world, const char* name, const char* text, Component& target, const char* operation,
                      UiPlace place, GameObject* parent) {
  GameObject& o = addButton(world, name, text, place, parent);
  o.get<Button>()->bind(target, operation);
  return o;
}

Label& addLabel(World& world, const char* name, const char* text, UiPlace place, GameObject* parent) {
  return world.create(name, parent).add<Label>(text, place);
}

Label& addDeveloperLog(World& world, const char* name, UiPlace place) {
  Label& log = addLabel(world, name, "", place);
  log.fontSize = 12;
  log.developerOnly = true;
  return log;
}

GameObject& addImage(World& world, const char* name, const char* sprite, UiPlace place, GameObject* parent) {
  GameObject& o = world.create(name, parent);
  o.add<Image>(sprite, place);
  return o;
}

Image& addPicture(World& world, const char* name, const char* sprite, UiPlace place, GameObject& parent) {
  Image& picture = *addImage(world, name, sprite, place, &parent).get<Image>();
  picture.passThrough = true;
  return picture;
}

namespace {
// Along the top edge, right of the corner the page's fullscreen button takes: an icon at `x`, then
// its total from just beside it, `w` wide.
UiRect counterIcon(float x) { return UiRect{{0, 1}, {x, -22}, {20, 20}}; }
UiRect counterText(float x, float w) { return UiRect{{0, 1}, {x + 14 + w / 2, -22}, {w, 30}}; }

Label& addCounterText(World& world, const char* name, UiPlace place, float across = 0) {
  Label& l = addLabel(world, name, "", place);
  l.fontSize = 16;
  l.across = across;
  return l;
}
}  // namespace

void addCounters(World& world) {
  GameObject& counters = world.create("Counters");
  // Sideways the best score takes the top-right corner; upright it takes a row of its own.
  const std::tuple<const char*, float, float> kIcons[] = {{"coin-icon", 76, 74}, {"diamond-icon", 200, 178}, {"orb-icon", 318, 282}};
  for (auto [sprite, x, uprightX] : kIcons) addImage(world, sprite, sprite, {counterIcon(x), counterIcon(uprightX)}, &counters);
  counters.add<ToplamAltin>().toplamAltinText = &addCounterText(world, "toplamAltinText", {counterText(76, 96), counterText(74, 78)});
  counters.add<ElmasControl>().elmaslarText = &addCounterText(world, "elmaslarText", {counterText(200, 88), counterText(178, 76)});
  counters.add<OrbController>().orbText = &addCounterText(world, "orbText", {counterText(318, 76), counterText(282, 58)});
  Label& best = addCounterText(world, "highScoreText", {UiRect{{1, 1}, {-120, -22}, {220, 30}}, UiRect{{0.5f, 1}, {0, -52}, {240, 26}}}, 0.5f);
  counters.add<HighScore>().highScoreText = &best;
}

void addSaveNotice(World& world) {
  SaveNotice& notice = world.create("SaveNotice").add<SaveNotice>();
  Image& plate = addPicture(world, "SaveNoticeText", "refusal-plate",
                            {UiRect{{0.5f, 0}, {0, 18}, {520, 28}}, UiRect{{0.5f, 0}, {0, 18}, {340, 28}}}, notice.gameObject());
  plate.color = Vec4{0.25f, 0.04f, 0.04f, 0.9f};
  Label& message = plate.gameObject().add<Label>("", plate.rect);
  message.color = Vec4{1, 0.75f, 0.65f, 1};
  message.fontSize = 18;
  message.gameObject().setActive(false);
  notice.message = &message;
}
