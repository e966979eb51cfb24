// HUD details, sideways and upright, clear of the score, the coins and the pause button.
#include "screens/hud/hud_screen.h"

#include "platform/world.h"
#include "screens/hud/HudDetails.h"
#include "screens/hud/MoveHint.h"
#include "screens/screen_parts.h"

namespace {
// Builds the HUD's objects and hands pointers to them to the two components that drive them,
// HudDetails and MoveHint. Each place is given twice, for sideways and upright screens. Bars and
// marks start hidden, and their component shows them once there is something to tell. What belongs
// to play hangs under the in-run panel, while the burst, the banners and the hint hang under the
// overlays, so each group can be hidden through its parent.
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1};
constexpr Vec4 kGold{1.0f, 0.80f, 0.15f, 1};
constexpr Vec4 kShieldBlue{0.45f, 0.75f, 1.0f, 1};

// Anchored to the top left corner, so a negative y goes down the screen.
UiRect topLeft(float x, float y, float w, float h) { return UiRect{kTopLeft, {x, y}, {w, h}}; }

// The HUD's rows below its first: the diamonds, the power-up bars and the shield. Upright the best
// score takes the second row, so these move down.
UiPlace row(float x, float y, float w, float h, float uprightDrop) { return {topLeft(x, y, w, h), topLeft(x, y - uprightDrop, w, h)}; }
constexpr float kUprightDrop = 32;

// Each bar a row under the last, on its own backing: its title, the bar, the seconds left.
PowerUpBar addBar(World& world, const TimedPowerUp& of, int place, GameObject& parent) {
  constexpr float kFirstRow = -108, kRowStep = 30;
  const char* name = of.barName;
  // The second bar (place 1) lies at -108 - 30 = -138, and upright at -138 - 32 = -170.
  float y = kFirstRow - kRowStep * static_cast<float>(place);
  PowerUpBar bar;
  bar.of = &of;
  bar.root = &world.create(name, &parent);
  addHudBacking(world, (std::string(name) + " Backing").c_str(), row(102, y, 188, 26, kUprightDrop), *bar.root);
  addLabel(world, (std::string(name) + " Title").c_str(), of.barTitle, row(44, y, 64, 24, kUprightDrop), bar.root).fontSize = 14;
  // The backing strip and the fill share this place, so the pale strip shows through where the
  // fill has run down.
  const UiPlace full = row(114, y, 60, 10, kUprightDrop);
  addPicture(world, (std::string(name) + " Back").c_str(), "bar-back", full, *bar.root).color = Vec4{1, 1, 1, 0.25f};
  bar.fill = &addPicture(world, (std::string(name) + " Fill").c_str(), "bar-fill", full, *bar.root);
  bar.fill->color = of.barColor;
  bar.seconds = &addLabel(world, (std::string(name) + " Seconds").c_str(), "", row(170, y, 44, 24, kUprightDrop), bar.root);
  bar.seconds->fontSize = 14;
  bar.root->setActive(false);
  return bar;
}

// Words of the HUD on a backing of their own (the object named `name`, the words "<name>Text"),
// hidden until their component shows them.
GameObject& addBackedWords(World& world, const char* name, const char* text, const UiPlace& place, float size, Vec4 color, GameObject& parent) {
  // The words are a child of the backing, so switching the returned object on or off takes both
  // along.
  GameObject& backing = addHudBacking(world, name, place, parent).gameObject();
  Label& words = addLabel(world, (std::string(name) + "Text").c_str(), text, place, &backing);
  words.fontSize = size;
  words.color = color;
  backing.setActive(false);
  return backing;
}

void addShield(World& world, HudDetails& details, GameObject& parent, GameObject& overlays) {
  GameObject& mark = addPicture(world, "ShieldMark", "shield-mark", row(70, -170, 110, 26, kUprightDrop), parent).gameObject();
  mark.get<Image>()->color = Vec4{0.06f, 0.18f, 0.42f, 0.95f};
  addLabel(world, "ShieldMarkText", "Shield up", row(70, -170, 110, 26, kUprightDrop), &mark).fontSize = 14;
  mark.setActive(false);
  details.shieldMark = &mark;
  // The size of 60 is where the flash begins; HudDetails sets size and alpha anew in each frame it
  // is shown.
  GameObject& burst = addPicture(world, "ShieldBurst", "shield-burst", UiRect{{0.5f, 0.3f}, {0, 0}, {60, 60}}, overlays).gameObject();
  burst.get<Image>()->color = kShieldBlue;
  burst.setActive(false);
  details.shieldBurst = &burst;
  details.shieldUsed = &addBackedWords(world, "ShieldUsed", "Shield used!", centred(0, 30, 220, 40), 26, kShieldBlue, overlays);
}

// Offsets are taken as centres. For a backing 100 by 32 at x = 114, the left edge is 64 and the
// icon is 19.84 square, so its centre comes to 64 + 8 + 9.92 = 81.92.
UiRect iconIn(UiRect backing) {
  float h = backing.size.y * 0.62f;
  return UiRect{backing.anchor, {backing.offset.x - backing.size.x * 0.5f + 8 + h * 0.5f, backing.offset.y}, {h, h}};
}
// Leaves 8 units before the icon, 6 after it and 8 at the right end. For the same 100 by 32
// backing at x = 114, the number is 58.16 wide and centred at 126.92, so it spans 97.84 to 156.
UiRect numberIn(UiRect backing) {
  float left = 14 + backing.size.y * 0.62f, right = 8;
  return UiRect{backing.anchor, {backing.offset.x + (left - right) * 0.5f, backing.offset.y}, {backing.size.x - left - right, backing.size.y}};
}
}  // namespace

Image& addHudBacking(World& world, const char* name, const UiPlace& place, GameObject& parent) {
  return addPicture(world, name, "hud-backing", place, parent);
}

Label& addHudNumber(World& world, const char* name, const char* iconName, const char* iconSprite, const UiPlace& backing,
                    GameObject& parent) {
  addHudBacking(world, (std::string(name) + " Backing").c_str(), backing, parent);
  addPicture(world, iconName, iconSprite, {iconIn(backing.sideways), iconIn(backing.upright)}, parent);
  Label& number = addLabel(world, name, "", {numberIn(backing.sideways), numberIn(backing.upright)}, &parent);
  number.across = 0;
  // A label has one font size for both layouts, taken here from the sideways height.
  number.fontSize = backing.sideways.size.y * 0.62f;
  return number;
}

void addHudDetails(World& world, GameObject& inRun, GameObject& overlays, std::span<const PowerUp> powerUps) {
  // HudDetails uses its pointers without null checks. newBest and assistMark are not set in this
  // function, so they must be filled in before the first lateUpdate().
  HudDetails& details = world.create("HudDetails").add<HudDetails>();
  details.diamondText = &addHudNumber(world, "hudElmasText", "DiamondIcon", "diamond-icon", row(114, -68, 100, 32, 30), inRun);
  for (const PowerUp& p : powerUps) {
    // The row comes from the bars made so far, not from the index in powerUps, so entries without
    // a timer leave no gap. The bar keeps the address of the timed entry, which therefore has to
    // outlive the component.
    if (p.timed) details.bars.push_back(addBar(world, *p.timed, static_cast<int>(details.bars.size()), inRun));
  }
  addShield(world, details, inRun, overlays);

  details.bestMarker = &addBackedWords(world, "BestMarker", "BEST", {UiRect{kTopRight, {-110, -60}, {60, 22}}, UiRect{kTopRight, {-40, -60}, {60, 22}}},
                                       13, kGold, inRun);
  details.bestBanner = &addBackedWords(world, "BestBanner", "New best!", {UiRect{{0.5f, 0.55f}, {0, 0}, {240, 44}}, UiRect{{0.5f, 1}, {0, -300}, {240, 44}}},
                                       30, kGold, overlays);
}

void addMoveHint(World& world, GameObject& overlays, Label& prompt) {
  MoveHint& hint = world.create("MoveHint").add<MoveHint>();
  hint.prompt = &prompt;
  // Sideways two moves a row, jump and roll over left and right, under the best score; upright one
  // a row at the right, beside the power-up bars.
  const UiRect sideways{{0.5f, 1}, {0, -82}, {330, 52}}, upright{{1, 1}, {-82, -132}, {152, 104}};
  // Kept apart from the panel's own rect, because MoveHint rewrites that rect each time it shrinks
  // the panel and needs the full size to start from.
  hint.fullPanel = UiPlace{sideways, upright};
  hint.panel = &addPicture(world, "MoveHintPanel", "hud-backing", hint.fullPanel, overlays);
  for (size_t i = 0; i < hint.lines.size(); ++i) {
    UiRect s = sideways, u = upright;
    s.offset += Vec2{i % 2 ? 80.0f : -80.0f, i < 2 ? 12.0f : -12.0f};
    // Rows 24 apart around the panel's centre at -132: -96, -120, -144 and -168. With the 8 units
    // of margin they fill the height of 104, which MoveHint::closeUp divides by the same figures.
    u.offset.y += 36 - 24 * static_cast<float>(i);
    s.size = Vec2{156, 24};
    u.size = Vec2{144, 24};
    // Line i begins in slot i; MoveHint later moves the lines still shown into the lowest slots.
    hint.slots[i] = UiPlace{s, u};
    hint.lines[i] = &addLabel(world, ("MoveHintLine" + std::to_string(i + 1)).c_str(), "", hint.slots[i], &hint.panel->gameObject());
    hint.lines[i]->fontSize = 14;
  }
}
