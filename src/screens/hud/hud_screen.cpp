// HUD details, sideways and upright, clear of the score, the coins and the pause button.
#include "screens/hud/hud_screen.h"

#include "platform/world.h"
#include "screens/hud/HudDetails.h"
#include "screens/hud/MoveHint.h"
#include "screens/screen_parts.h"

namespace {
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1};
constexpr Vec4 kGold{1.0f, 0.80f, 0.15f, 1};
constexpr Vec4 kShieldBlue{0.45f, 0.75f, 1.0f, 1};

UiRect topLeft(float x, float y, float w, float h) { return UiRect{kTopLeft, {x, y}, {w, h}}; }

// Upright the best score takes the second row, so the rows below it move down one.
UiPlace row(float x, float y, float w, float h, float uprightDrop) { return {topLeft(x, y, w, h), topLeft(x, y - uprightDrop, w, h)}; }
constexpr float kUprightDrop = 32;

// Each bar a row under the last.
PowerUpBar addBar(World& world, const TimedPowerUp& of, int place, GameObject& parent) {
  constexpr float kLeft = 100, kWidth = 100, kFirstRow = -96, kRowStep = 28;
  const char* name = of.barName;
  const char* title = of.barTitle;
  float y = kFirstRow - kRowStep * static_cast<float>(place);
  PowerUpBar bar;
  bar.of = &of;
  bar.root = &world.create(name, &parent);
  addLabel(world, (std::string(name) + " Title").c_str(), title, row(50, y, 80, 24, kUprightDrop), bar.root).fontSize = 14;
  const UiPlace full = row(kLeft + kWidth / 2, y, kWidth, 12, kUprightDrop);
  addPicture(world, (std::string(name) + " Back").c_str(), "bar-back", full, *bar.root).color = Vec4{0, 0, 0, 0.45f};
  bar.fill = &addPicture(world, (std::string(name) + " Fill").c_str(), "bar-fill", full, *bar.root);
  bar.fill->color = of.barColor;
  bar.seconds = &addLabel(world, (std::string(name) + " Seconds").c_str(), "", row(kLeft + kWidth + 28, y, 48, 24, kUprightDrop), bar.root);
  bar.seconds->fontSize = 14;
  bar.root->setActive(false);
  return bar;
}

void addShield(World& world, HudDetails& details, GameObject& parent) {
  GameObject& mark = addPicture(world, "ShieldMark", "shield-mark", row(70, -158, 110, 26, kUprightDrop), parent).gameObject();
  mark.get<Image>()->color = Vec4{0.15f, 0.35f, 0.7f, 0.85f};
  addLabel(world, "ShieldMarkText", "Shield up", row(70, -158, 110, 26, kUprightDrop), &mark).fontSize = 14;
  mark.setActive(false);
  details.shieldMark = &mark;
  GameObject& burst = addPicture(world, "ShieldBurst", "shield-burst", UiRect{{0.5f, 0.3f}, {0, 0}, {60, 60}}, parent).gameObject();
  burst.get<Image>()->color = kShieldBlue;
  burst.setActive(false);
  details.shieldBurst = &burst;
  Label& used = addLabel(world, "ShieldUsedText", "Shield used!", centred(0, 30, 300, 36), &parent);
  used.fontSize = 26;
  used.color = kShieldBlue;
  used.gameObject().setActive(false);
  details.shieldUsed = &used.gameObject();
}
}  // namespace

void addHudDetails(World& world, GameObject& inRun, std::span<const PowerUp> powerUps) {
  addPicture(world, "ScoreIcon", "score-icon", {UiRect{kTopRight, {-184, -24}, {22, 22}}, UiRect{kTopRight, {-164, -24}, {22, 22}}}, inRun)
      .color = Vec4{0.9f, 0.95f, 1, 1};
  addPicture(world, "CoinIcon", "coin-icon", {topLeft(70, -24, 22, 22), topLeft(70, -24, 22, 22)}, inRun);
  addPicture(world, "DiamondIcon", "diamond-icon", row(70, -60, 22, 22, kUprightDrop), inRun);
  HudDetails& details = world.create("HudDetails").add<HudDetails>();
  details.diamondText = &addLabel(world, "hudElmasText", "", row(120, -60, 60, 30, kUprightDrop), &inRun);
  details.diamondText->fontSize = 20;
  for (const PowerUp& p : powerUps) {
    if (p.timed) details.bars.push_back(addBar(world, *p.timed, static_cast<int>(details.bars.size()), inRun));
  }
  addShield(world, details, inRun);

  Label& marker = addLabel(world, "BestMarker", "BEST", {UiRect{kTopRight, {-130, -52}, {60, 18}}, UiRect{kTopRight, {-35, -56}, {50, 18}}}, &inRun);
  marker.fontSize = 13;
  marker.color = kGold;
  marker.gameObject().setActive(false);
  details.bestMarker = &marker.gameObject();
  Label& banner = addLabel(world, "BestBanner", "New best!", {UiRect{{0.5f, 0.55f}, {0, 0}, {300, 40}}, UiRect{{0.5f, 1}, {0, -175}, {300, 40}}}, &inRun);
  banner.fontSize = 30;
  banner.color = kGold;
  banner.gameObject().setActive(false);
  details.bestBanner = &banner.gameObject();
}

void addMoveHint(World& world) {
  MoveHint& hint = world.create("MoveHint").add<MoveHint>();
  // Sideways at the left, beside the track; upright low on the track, over what the runner has
  // passed, where a jump never reaches and above the pause and orb buttons.
  const UiRect sideways{{0, 0.5f}, {125, 0}, {230, 124}}, upright{{0.5f, 0}, {0, 222}, {300, 124}};
  hint.panel = &addImage(world, "MoveHintPanel", "panel", UiPlace{sideways, upright});
  hint.panel->get<Image>()->passThrough = true;
  for (size_t i = 0; i < hint.lines.size(); ++i) {
    float dy = 39 - 26 * static_cast<float>(i);
    UiRect s = sideways, u = upright;
    s.offset.y += dy;
    u.offset.y += dy;
    s.size = Vec2{220, 24};
    u.size = Vec2{290, 24};
    hint.lines[i] = &addLabel(world, ("MoveHintLine" + std::to_string(i + 1)).c_str(), "", {s, u}, hint.panel);
    hint.lines[i]->fontSize = 14;
  }
}
