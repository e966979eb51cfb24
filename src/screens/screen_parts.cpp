// Screen building blocks.
#include "screens/screen_parts.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "economy/counters.h"
#include "platform/world.h"
#include "screens/SaveNotice.h"

// Builds the parts that screens share: buttons, panels, labels, pictures, the counters and the
// save notice. Each place holds one rectangle for sideways and one for upright screens, with the
// offset as the centre, measured from the anchor, and y growing upward. Small helpers derive the
// rectangles of titles, icons and words from those of the panel or button they belong to. The
// richer builders rest on the plain ones: an icon button is a bound button that is then given a
// picture. What is made later lies on top, so the order of calls matters.
GameObject& addButton(World& world, const char* name, const char* text, UiPlace place, GameObject* parent) {
  // Raises small buttons to the minimum size in this function's own copy of the place, so the
  // button and its label get the same rectangle. The list holds pointers because changes to copies
  // would be lost.
  for (UiRect* rect : {&place.sideways, &place.upright}) rect->size = glm::max(rect->size, Vec2{kMinButtonSize, kMinButtonSize});
  GameObject& o = world.create(name, parent);
  o.add<Button>(place);
  // Added even for empty text, because addIcon expects a label on the button.
  o.add<Label>(text, place);
  return o;
}

GameObject& addButton(World& world, const char* name, const char* text, Component& target, const char* operation,
                      UiPlace place, GameObject* parent) {
  GameObject& o = addButton(world, name, text, place, parent);
  // The operation is named by a string, so renaming one in the target still compiles here; the
  // callers' strings must be changed with it.
  o.get<Button>()->bind(target, operation);
  return o;
}

namespace {
// The centre stays put, so the size grows by twice `by`: 3 adds 3 on each side.
UiRect grown(UiRect r, float by) {
  r.size += Vec2{2 * by, 2 * by};
  return r;
}

// The top band of a panel's face, `inset` in from its edges.
UiRect bandOf(const UiRect& face, float inset) {
  // The centre lies the inset plus half the band below the face's top edge. With an inset of 4, a
  // face 600 wide gets a band 592 wide.
  return UiRect{face.anchor, {face.offset.x, face.offset.y + face.size.y * 0.5f - kPanelBand * 0.5f - inset},
                {face.size.x - 2 * inset, kPanelBand}};
}

UiRect closeOf(const UiRect& face) {
  UiRect band = bandOf(face, 4);
  // The square's right edge stands 4 inside the band's right edge, and it shares the band's middle
  // height.
  return UiRect{face.anchor, {band.offset.x + band.size.x * 0.5f - 4 - kMinButtonSize * 0.5f, band.offset.y}, {kMinButtonSize, kMinButtonSize}};
}

// The title keeps clear of the close button on its right, and as far from the left edge.
UiRect titleOf(const UiRect& face) {
  UiRect band = bandOf(face, 4);
  // The close button's room is taken off both ends, which keeps the title centred on the panel.
  band.size.x -= 2 * (kMinButtonSize + 16);
  band.size.y = 36;
  return band;
}

UiRect iconOf(const UiRect& button, bool withText, IconAt at) {
  if (!withText) {
    // Without words the icon sits in the middle at half the shorter side: a 64 by 64 button gets
    // one of 32.
    float side = std::min(button.size.x, button.size.y) * 0.5f;
    return UiRect{button.anchor, button.offset, {side, side}};
  }
  if (at == IconAt::Above) {
    // These fractions fit those in wordsOf. On a 100 by 100 button the icon spans -7 to 35 in
    // height and the words -45 to -11, so they do not touch.
    float side = std::min(button.size.x, button.size.y) * 0.42f;
    return UiRect{button.anchor, {button.offset.x, button.offset.y + button.size.y * 0.14f}, {side, side}};
  }
  // The icon starts 14 inside the left edge and grows to 28 at most. On a button 170 by 56 it
  // spans -71 to -43 from the centre.
  float side = std::min(button.size.y * 0.5f, 28.0f);
  return UiRect{button.anchor, {button.offset.x - button.size.x * 0.5f + 14 + side * 0.5f, button.offset.y}, {side, side}};
}

UiRect wordsOf(const UiRect& button, IconAt at) {
  if (at == IconAt::Above) {
    return UiRect{button.anchor, {button.offset.x, button.offset.y - button.size.y * 0.28f}, {button.size.x - 6, button.size.y * 0.34f}};
  }
  // Repeats the icon size from iconOf, and the two must change together. On a button 170 by 56 the
  // room is 46, so the words are 116 wide, centred 23 to the right, and span -35 to 81: 8 past the
  // icon and 4 short of the edge.
  float room = std::min(button.size.y * 0.5f, 28.0f) + 18;
  return UiRect{button.anchor, {button.offset.x + room * 0.5f, button.offset.y}, {button.size.x - room - 8, button.size.y}};
}
}  // namespace

Panel addPanel(World& world, const char* name, const char* titleName, const char* title, UiPlace place, GameObject* parent, bool shaded) {
  GameObject& root = world.create(name, parent);
  if (shaded) root.add<Image>("shade", kWholeScreen);
  // The edge is the face grown by 3 and made before it, so only a rim of 3 shows around the face.
  addImage(world, (std::string(name) + "Edge").c_str(), "panel-edge", {grown(place.sideways, 3), grown(place.upright, 3)}, &root);
  addImage(world, (std::string(name) + "Face").c_str(), "panel", place, &root);
  addImage(world, (std::string(name) + "Band").c_str(), "panel-band", {bandOf(place.sideways, 4), bandOf(place.upright, 4)}, &root);
  Label& heading = addLabel(world, titleName, title, {titleOf(place.sideways), titleOf(place.upright)}, &root);
  heading.fontSize = 26;
  heading.color = Vec4{1.0f, 0.84f, 0.3f, 1};
  heading.outline = 1.5f;
  // The place handed back is the face's, without the edge; inPanel and addCloseButton measure from
  // it.
  return Panel{root, heading, place};
}

Button& addCloseButton(World& world, const Panel& panel, const char* name, Component& target, const char* operation) {
  UiPlace at{closeOf(panel.place.sideways), closeOf(panel.place.upright)};
  // The empty text makes addIcon lay the icon out alone and store "Close" as the button's unseen
  // words.
  GameObject& close = addIconButton(world, name, "", "icon-close", target, operation, at, &panel.root);
  close.get<Button>()->face = ButtonFace::Quiet;
  return *close.get<Button>();
}

UiPlace inPanel(const Panel& panel, Vec2 sideways, Vec2 upright, Vec2 sidewaysSize, Vec2 uprightSize) {
  auto at = [](const UiRect& face, Vec2 by, Vec2 size) {
    // Moves the origin down by half a band, to the middle of the space under it, so contents at 0,
    // 0 are centred below the title.
    return UiRect{face.anchor, face.offset + Vec2{by.x, by.y - kPanelBand * 0.5f}, size};
  };
  return UiPlace{at(panel.place.sideways, sideways, sidewaysSize), at(panel.place.upright, upright, uprightSize)};
}

GameObject& addIconButton(World& world, const char* name, const char* text, const char* icon, Component& target, const char* operation,
                          UiPlace place, GameObject* parent, IconAt at) {
  GameObject& o = addButton(world, name, text, target, operation, place, parent);
  addIcon(world, o, icon, at);
  return o;
}

// What an icon alone says to a screen reader: its words, kept on the button but not drawn.
const char* spokenName(std::string_view icon) {
  const std::pair<std::string_view, const char*> names[] = {
      {"icon-close", "Close"}, {"icon-left", "Previous"}, {"icon-right", "Next"}, {"icon-quit", "Quit"}, {"icon-website", "Website"}};
  for (auto [name, words] : names) {
    if (name == icon) return words;
  }
  // An icon missing from the table gets no words, so a new button with an icon alone needs an
  // entry above.
  return "";
}

void addIcon(World& world, GameObject& o, const char* icon, IconAt at) {
  // Read from the button rather than passed in, because addButton may have enlarged the rectangle.
  const UiPlace& sized = o.get<Button>()->rect;
  Label& words = *o.get<Label>();
  // Decided before the spoken words are stored: afterwards the label is no longer empty, and the
  // icon would be placed as if beside visible text.
  bool withText = !words.text().empty();
  if (!withText) {
    words.setText(spokenName(icon));
    // Zero alpha keeps the words on the label without drawing them.
    words.color.a = 0;
  }
  std::string name = o.name();
  if (withText) words.rect = UiPlace{wordsOf(sized.sideways, at), wordsOf(sized.upright, at)};
  if (at == IconAt::Above) words.fontSize = 14;
  addPicture(world, (name + "Icon").c_str(), icon, {iconOf(sized.sideways, withText, at), iconOf(sized.upright, withText, at)}, o);
}

Label& addBadge(World& world, const char* name, const char* text, GameObject& button) {
  // The badge is centred 23 left of and 9 below the button's top right corner. At 46 by 20 its
  // right edge meets the button's and its top stands 1 above it.
  auto corner = [](const UiRect& b) { return UiRect{b.anchor, b.offset + b.size * 0.5f - Vec2{23, 9}, {46, 20}}; };
  const UiPlace& at = button.get<Button>()->rect;
  Image& plate = addPicture(world, name, "badge", {corner(at.sideways), corner(at.upright)}, button);
  // The words sit on the plate's own object, so hiding that object hides both.
  Label& words = plate.gameObject().add<Label>(text, plate.rect);
  words.fontSize = 13;
  return words;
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

// Unlike addImage, this needs a parent and sets passThrough, for pictures that lie over something
// else, such as a button's icon.
Image& addPicture(World& world, const char* name, const char* sprite, UiPlace place, GameObject& parent) {
  Image& picture = *addImage(world, name, sprite, place, &parent).get<Image>();
  picture.passThrough = true;
  return picture;
}

namespace {
// Along the top edge, right of the corner the page's fullscreen button takes, on a dark strip: each
// icon with its total just beside it, left-aligned, `w` wide.
UiRect counterIcon(float x) { return UiRect{{0, 1}, {x, -22}, {22, 22}}; }
// The left edge falls 16 right of the icon's centre, whatever the width. An icon at 80 ends at 91
// and its total starts at 96.
UiRect counterText(float x, float w) { return UiRect{{0, 1}, {x + 16 + w / 2, -22}, {w, 30}}; }

Label& addCounterText(World& world, const char* name, UiPlace place, GameObject& parent, float across = 0) {
  Label& l = addLabel(world, name, "", place, &parent);
  l.fontSize = 18;
  l.across = across;
  return l;
}
}  // namespace

void addCounters(World& world) {
  GameObject& counters = world.create("Counters");
  // Made first so that it lies behind the icons and totals. Sideways it runs from 64 to 388 and
  // upright from 62 to 350, which leaves the corner free.
  addImage(world, "CounterStrip", "counter-strip", {UiRect{{0, 1}, {226, -22}, {324, 38}}, UiRect{{0, 1}, {206, -22}, {288, 38}}}, &counters);
  // Sideways the best score takes the top-right corner; upright it takes a row of its own.
  const std::tuple<const char*, float, float> kIcons[] = {{"coin-icon", 80, 78}, {"diamond-icon", 196, 176}, {"orb-icon", 300, 268}};
  for (auto [sprite, x, uprightX] : kIcons) addImage(world, sprite, sprite, {counterIcon(x), counterIcon(uprightX)}, &counters);
  // The three counters sit on the one root object, and each is handed the label it writes to.
  counters.add<ToplamAltin>().toplamAltinText = &addCounterText(world, "toplamAltinText", {counterText(80, 90), counterText(78, 76)}, counters);
  counters.add<ElmasControl>().elmaslarText = &addCounterText(world, "elmaslarText", {counterText(196, 80), counterText(176, 70)}, counters);
  counters.add<OrbController>().orbText = &addCounterText(world, "orbText", {counterText(300, 70), counterText(268, 62)}, counters);
  // Sideways the strip ends 14 short of the right edge. Upright its top is 48 below the screen's
  // top, 7 under the bottom of the counter strip.
  const UiPlace bestPlace{UiRect{{1, 1}, {-124, -22}, {220, 38}}, UiRect{{0.5f, 1}, {0, -64}, {236, 32}}};
  addImage(world, "BestStrip", "counter-strip", bestPlace, &counters);
  // Uses the strip's whole rectangle and 0.5 for `across`, so the score is centred where the
  // totals are left-aligned.
  Label& best = addCounterText(world, "highScoreText", bestPlace, counters, 0.5f);
  best.fontSize = 16;
  counters.add<HighScore>().highScoreText = &best;
}

const UiPlace kSaveNoticePlace{UiRect{{0.5f, 0}, {0, 18}, {520, 28}}, UiRect{{0.5f, 0}, {0, 18}, {340, 28}}};

void addSaveNotice(World& world, const UiPlace& place) {
  SaveNotice& notice = world.create("SaveNotice").add<SaveNotice>();
  Image& plate = addPicture(world, "SaveNoticeText", "refusal-plate", place, notice.gameObject());
  plate.color = Vec4{0.25f, 0.04f, 0.04f, 0.9f};
  Label& message = plate.gameObject().add<Label>("", plate.rect);
  message.color = Vec4{1, 0.75f, 0.65f, 1};
  message.fontSize = 18;
  // Hides the plate and its words together; SaveNotice sits on the parent object, which stays
  // active.
  message.gameObject().setActive(false);
  notice.message = &message;
}
