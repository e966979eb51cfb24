// The small building blocks of every screen: labelled buttons, labels, images, the counters row.
#pragma once

#include "platform/game_object.h"
#include "platform/template.h"
#include "platform/ui.h"

// The least width and height of a button, in layout units: a finger's 48 dp.
inline constexpr float kMinButtonSize = 48;

// A rect about the middle of the safe area.
inline UiRect centred(float x, float y, float w, float h) { return UiRect{{0.5f, 0.5f}, {x, y}, {w, h}}; }

// The place a panel takes unless it asks for another: the middle of the screen below the counters'
// strip, the same on every screen of the game, so its title and close button stand in one place.
inline const UiPlace kPanelPlace{centred(0, -24, 680, 290), centred(0, -22, 344, 500)};
// The height of a panel's top band, which holds its title and its close button.
inline constexpr float kPanelBand = 56;

// A panel, opened and closed as one object (`root`): a shade over the whole screen behind it (a
// finger on the shade reaches nothing beneath), a faint edge, the opaque face at `place`, and along
// its top a band with the title. Its content are children of `root`, made after it.
struct Panel {
  GameObject& root;
  Label& title;
  UiPlace place;
};
// Without `shaded`, a frame around what shows through it (the character screen's figure): no shade.
Panel addPanel(World& world, const char* name, const char* titleName, const char* title, UiPlace place = kPanelPlace,
               GameObject* parent = nullptr, bool shaded = true);
// The close button of a panel, an icon in the top-right corner of its band, bound to `operation`
// of `target`.
Button& addCloseButton(World& world, const Panel& panel, const char* name, Component& target, const char* operation);
// A place inside a panel: `x`, `y` from the middle of its face, below its band.
UiPlace inPanel(const Panel& panel, Vec2 sideways, Vec2 upright, Vec2 sidewaysSize, Vec2 uprightSize);

// An icon of the look table ("icon-play", "icon-settings", ...) on a button: beside its words on
// the left, or above them for a square button (`stacked`); alone in the middle with no words.
enum class IconAt { Left, Above };
GameObject& addIconButton(World& world, const char* name, const char* text, const char* icon, Component& target, const char* operation,
                          UiPlace place, GameObject* parent = nullptr, IconAt at = IconAt::Left);
// The same icon and words' layout on a button already made.
void addIcon(World& world, GameObject& button, const char* icon, IconAt at = IconAt::Left);

// A small badge on the top-right corner of a button: a number, "New". A child of the button, it
// lies over it.
Label& addBadge(World& world, const char* name, const char* text, GameObject& button);

// A button with its label, at least kMinButtonSize each way; bound to `operation` of `target`
// when one is given.
GameObject& addButton(World& world, const char* name, const char* text, UiPlace place, GameObject* parent = nullptr);
GameObject& addButton(World& world, const char* name, const char* text, Component& target, const char* operation,
                      UiPlace place, GameObject* parent = nullptr);
Label& addLabel(World& world, const char* name, const char* text, UiPlace place, GameObject* parent = nullptr);
// A log for developers (an ad's course): shown only in the developer overlay, in a box tall enough
// for the twenty lines an ad log keeps.
Label& addDeveloperLog(World& world, const char* name, UiPlace place);
GameObject& addImage(World& world, const char* name, const char* sprite, UiPlace place, GameObject* parent = nullptr);
// A picture a finger passes through to whatever lies beneath: an icon on a button, a mark of the
// HUD, a part of a drawing.
Image& addPicture(World& world, const char* name, const char* sprite, UiPlace place, GameObject& parent);
// The gold, diamond and orb totals and the best score, along the top of a screen.
void addCounters(World& world);
// The line that says the profile cannot be saved, along the bottom unless `place` puts it
// elsewhere (clear of a screen's own bottom row); made last, so it lies over everything, and a
// finger passes through it.
extern const UiPlace kSaveNoticePlace;
void addSaveNotice(World& world, const UiPlace& place = kSaveNoticePlace);
