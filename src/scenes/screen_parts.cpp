// Screen building blocks.
#include "scenes/screen_parts.h"

#include <tuple>

#include "economy/counters.h"
#include "platform/runtime.h"

GameObject& addButton(Runtime& rt, const char* name, const char* text, UiPlace place, GameObject* parent) {
  // Raises each side separately, in both layouts: 120 by 48 becomes 120 by 84, while 150 by 90
  // stays as it is. The place is this function's own copy, and it is widened before the button and
  // its label take it, so both get the same box.
  for (UiRect* rect : {&place.sideways, &place.upright}) rect->size = glm::max(rect->size, Vec2{kMinButtonSize, kMinButtonSize});
  GameObject& o = rt.create(name, parent);
  o.add<Button>(place);
  o.add<Label>(text, place);
  return o;
}

GameObject& addButton(Runtime& rt, const char* name, const char* text, Component& target, const char* operation,
                      UiPlace place, GameObject* parent) {
  GameObject& o = addButton(rt, name, text, place, parent);
  // The operation is passed by its name as text, so renaming it on the target means changing the
  // string at the caller too.
  o.get<Button>()->bind(target, operation);
  return o;
}

Label& addLabel(Runtime& rt, const char* name, const char* text, UiPlace place, GameObject* parent) {
  return rt.create(name, parent).add<Label>(text, place);
}

Label& addDeveloperLog(Runtime& rt, const char* name, UiPlace place) {
  Label& log = addLabel(rt, name, "", place);
  log.fontSize = 12;
  log.developerOnly = true;
  return log;
}

GameObject& addImage(Runtime& rt, const char* name, const char* sprite, UiPlace place, GameObject* parent) {
  GameObject& o = rt.create(name, parent);
  o.add<Image>(sprite, place);
  return o;
}

namespace {
// Along the top edge, right of the corner the page's fullscreen button takes: an icon at `x`, then
// its total from just beside it, `w` wide.
UiRect counterIcon(float x) { return UiRect{{0, 1}, {x, -22}, {20, 20}}; }
// The offset is the box's centre, so half the width is added to keep the left edge at x + 14, 4
// past the 20-wide icon's edge. For the sideways coins, x 76 and width 96 give a centre of 138 and
// a span of 90 to 186, just short of the diamond icon, which starts at 190.
UiRect counterText(float x, float w) { return UiRect{{0, 1}, {x + 14 + w / 2, -22}, {w, 30}}; }

Label& addCounterText(Runtime& rt, const char* name, UiPlace place, float across = 0) {
  Label& l = addLabel(rt, name, "", place);
  l.fontSize = 16;
  l.across = across;
  return l;
}
}  // namespace

void addCounters(Runtime& rt) {
  GameObject& counters = rt.create("Counters");
  // Sideways the best score takes the top-right corner; upright it takes a row of its own.
  const std::tuple<const char*, float, float> kIcons[] = {{"coin-icon", 76, 74}, {"diamond-icon", 200, 178}, {"orb-icon", 318, 282}};
  // The first number is the icon's x sideways, the second its x upright; the texts below repeat
  // these values, so move both together.
  for (auto [sprite, x, uprightX] : kIcons) addImage(rt, sprite, sprite, {counterIcon(x), counterIcon(uprightX)}, &counters);
  counters.add<ToplamAltin>().toplamAltinText = &addCounterText(rt, "toplamAltinText", {counterText(76, 96), counterText(74, 78)});
  counters.add<ElmasControl>().elmaslarText = &addCounterText(rt, "elmaslarText", {counterText(200, 88), counterText(178, 76)});
  counters.add<OrbController>().orbText = &addCounterText(rt, "orbText", {counterText(318, 76), counterText(282, 58)});
  // Sideways the box ends 10 short of the right edge, as -120 + 110 = -10. Upright it spans 39 to
  // 65 below the top, clear of the totals, which end at 37.
  Label& best = addCounterText(rt, "highScoreText", {UiRect{{1, 1}, {-120, -22}, {220, 30}}, UiRect{{0.5f, 1}, {0, -52}, {240, 26}}}, 0.5f);
  counters.add<HighScore>().highScoreText = &best;
}
