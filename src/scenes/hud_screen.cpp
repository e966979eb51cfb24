// HUD details on the reference canvas.
#include "scenes/hud_screen.h"

#include "scenes/screen_parts.h"
#include "screens/HudDetails.h"
#include "screens/MoveHint.h"

namespace {
// Builds the run's HUD decorations and the first-run hint as runtime objects placed by anchor and
// offset. Small helpers create the pictures, labels and bars, and the two public functions
// assemble them and store pointers in HudDetails and MoveHint components. Pieces that depend on
// the state of the run start inactive, so whatever uses those pointers decides when they appear.
// Names and text are set here once, while the bars' seconds, the diamond total and the hint's
// lines start empty.
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kMiddle{0.5f, 0.5f};
constexpr Vec4 kGold{1.0f, 0.80f, 0.15f, 1};
constexpr Vec4 kShieldBlue{0.45f, 0.75f, 1.0f, 1};

// The HUD's pictures let a finger through to whatever lies beneath.
Image& decoration(Runtime& rt, const char* name, const char* sprite, UiRect rect, GameObject& parent) {
  Image& image = *addImage(rt, name, sprite, rect, &parent).get<Image>();
  image.passThrough = true;
  return image;
}

Image& icon(Runtime& rt, const char* name, const char* sprite, Vec2 anchor, Vec2 offset, GameObject& parent) {
  return decoration(rt, name, sprite, UiRect{anchor, offset, {34, 34}}, parent);
}

// The title, back, fill and seconds are all children of the bar's root, so switching the root
// shows or hides the bar as one. It starts hidden.
PowerUpBar addBar(Runtime& rt, const char* name, const char* title, float y, Vec4 color, GameObject& parent) {
  constexpr float kLeft = 140, kWidth = 200;
  PowerUpBar bar;
  bar.root = &rt.create(name, &parent);
  addLabel(rt, (std::string(name) + " Title").c_str(), title, UiRect{kTopLeft, {70, y}, {130, 40}}, bar.root).fontSize = 24;
  // Offsets place a rectangle's centre, so half the width is added to keep the left edge at kLeft:
  // 140 + 200 / 2 = 240, spanning 140 to 340.
  const UiRect full{kTopLeft, {kLeft + kWidth / 2, y}, {kWidth, 22}};
  decoration(rt, (std::string(name) + " Back").c_str(), "bar-back", full, *bar.root).color = Vec4{0, 0, 0, 0.45f};
  bar.fill = &decoration(rt, (std::string(name) + " Fill").c_str(), "bar-fill", full, *bar.root);
  bar.fill->color = color;
  bar.seconds = &addLabel(rt, (std::string(name) + " Seconds").c_str(), "", UiRect{kTopLeft, {kLeft + kWidth + 45, y}, {80, 40}}, bar.root);
  bar.seconds->fontSize = 24;
  // The fill's full width and left edge travel with the bar because a shorter fill also needs a
  // new centre: at half, width 100 and centre 140 + 50 = 190.
  bar.fullWidth = kWidth;
  bar.left = kLeft;
  bar.root->setActive(false);
  return bar;
}

// The mark's text is a child of the mark and hides with it; the burst and the "Shield used!" label
// are separate objects, so each can be shown without the mark.
GameObject& addShield(Runtime& rt, HudDetails& details, GameObject& parent) {
  GameObject& mark = decoration(rt, "ShieldMark", "shield-mark", UiRect{kTopLeft, {120, -290}, {190, 50}}, parent).gameObject();
  mark.get<Image>()->color = Vec4{0.15f, 0.35f, 0.7f, 0.85f};
  addLabel(rt, "ShieldMarkText", "Shield up", UiRect{kTopLeft, {120, -290}, {190, 50}}, &mark).fontSize = 26;
  mark.setActive(false);
  details.shieldMark = &mark;
  GameObject& burst = decoration(rt, "ShieldBurst", "shield-burst", UiRect{{0.5f, 0.3f}, {0, 0}, {120, 120}}, parent).gameObject();
  burst.get<Image>()->color = kShieldBlue;
  burst.setActive(false);
  details.shieldBurst = &burst;
  Label& used = addLabel(rt, "ShieldUsedText", "Shield used!", UiRect{kMiddle, {0, 50}, {600, 70}}, &parent);
  used.fontSize = 48;
  used.color = kShieldBlue;
  used.gameObject().setActive(false);
  details.shieldUsed = &used.gameObject();
  return mark;
}
}  // namespace

void addHudDetails(Runtime& rt, GameObject& inRun) {
  icon(rt, "ScoreIcon", "score-icon", kTopRight, {-215, -50}, inRun).color = Vec4{0.9f, 0.95f, 1, 1};
  icon(rt, "CoinIcon", "coin-icon", kTopLeft, {40, -50}, inRun);
  icon(rt, "DiamondIcon", "diamond-icon", kTopLeft, {40, -110}, inRun);
  // The component sits on its own object, outside `inRun`, so hiding that panel does not
  // deactivate it along with the pieces it points to.
  HudDetails& details = rt.create("HudDetails").add<HudDetails>();
  details.diamondText = &addLabel(rt, "hudElmasText", "", UiRect{kTopLeft, {110, -110}, {120, 60}}, &inRun);
  details.magnetBar = addBar(rt, "MagnetBar", "Magnet", -175, Vec4{0.9f, 0.25f, 0.3f, 1}, inRun);
  details.jetpackBar = addBar(rt, "JetpackBar", "Jetpack", -225, Vec4{1.0f, 0.6f, 0.15f, 1}, inRun);
  addShield(rt, details, inRun);

  Label& marker = addLabel(rt, "BestMarker", "BEST", UiRect{kTopRight, {-150, -95}, {160, 36}}, &inRun);
  marker.fontSize = 24;
  marker.color = kGold;
  marker.gameObject().setActive(false);
  details.bestMarker = &marker.gameObject();
  Label& banner = addLabel(rt, "BestBanner", "New best!", UiRect{{0.5f, 0.66f}, {0, 0}, {600, 80}}, &inRun);
  banner.fontSize = 56;
  banner.color = kGold;
  banner.gameObject().setActive(false);
  details.bestBanner = &banner.gameObject();
}

void addMoveHint(Runtime& rt) {
  MoveHint& hint = rt.create("MoveHint").add<MoveHint>();
  constexpr Vec2 kLeftMiddle{0, 0.5f};
  hint.panel = &addImage(rt, "MoveHintPanel", "panel", UiRect{kLeftMiddle, {230, 10}, {420, 230}});
  hint.panel->get<Image>()->passThrough = true;
  for (size_t i = 0; i < hint.lines.size(); ++i) {
    // Lines step down by 50 from 85: 85, 35, -15, -65. The panel spans -105 to 125, so four lines
    // fit; a fifth, at -115, would fall outside it.
    float y = 85 - 50 * static_cast<float>(i);
    hint.lines[i] = &addLabel(rt, ("MoveHintLine" + std::to_string(i + 1)).c_str(), "", UiRect{kLeftMiddle, {230, y}, {400, 46}}, hint.panel);
    hint.lines[i]->fontSize = 26;
  }
}
