// Character carousel.
#include "screens/characters/KarakterSecim.h"

#include <cmath>

#include "core/names.h"
#include "core/profile_keys.h"
#include "economy/ShopManager.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/renderer.h"
#include "platform/preference_store.h"

namespace {
constexpr Vec4 kSilhouette{0.06f, 0.06f, 0.1f, 1};
}  // namespace

// show() switches on only the model at the index, so the other models must already be inactive
// when the scene starts.
void KarakterSecim::start() {
  setTimeScale(1);
  show(aktifKarakterIndex);
}

// Does not hide the model shown before; ileri() and geri() do that first, while the index still
// names it. The index must lie within Karakterler, and each model needs a KarakterBilgileri, which
// is read without a null check.
void KarakterSecim::show(int index) {
  aktifKarakterIndex = index;
  GameObject& model = *Karakterler[static_cast<size_t>(index)];
  model.setActive(true);
  KarakterAd->setText(model.get<KarakterBilgileri>()->karakterAdi);
  if (shop) shop->follow(index);
  showLock();
}

// A character with no entry in the shop's list counts as unlocked.
bool KarakterSecim::shownLocked() const {
  auto i = static_cast<size_t>(aktifKarakterIndex);
  return i < characters.size() && storedLocked(profile(), characters[i]);
}

void KarakterSecim::showLock() {
  bool locked = shownLocked();
  startButton->gameObject().setActive(!locked);
  if (MeshRenderer* r = Karakterler[static_cast<size_t>(aktifKarakterIndex)]->get<MeshRenderer>()) r->tint = locked ? kSilhouette : Vec4{1, 1, 1, 1};
}

// Only the first touch counts; the frame a finger lifts is not measured.
void KarakterSecim::update() {
  tap = swipeLeft = swipeRight = false;
  const auto& touches = input().touches();
  if (!touches.empty()) {
    const Touch& t = touches.front();
    if (t.phase == TouchPhase::Began) {
      tap = true;
      isDraging = true;
      startTouch = t.position;
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      Reset();
    }
  }
  swipeDelta = Vec2{0, 0};
  if (isDraging && !touches.empty()) swipeDelta = touches.front().position - startTouch;
  // A drag from x 300 to 170 on a level line has length 130 and steps forward through swipeRight.
  // A mostly vertical drag of that length steps nowhere, but still ends here.
  if (glm::length(swipeDelta) > kSwipeLength) {
    if (std::abs(swipeDelta.x) > std::abs(swipeDelta.y)) {
      (swipeDelta.x < 0 ? swipeRight : swipeLeft) = true;
    }
    // Ends the drag, so one touch steps at most once; the next step needs a new touch to begin.
    Reset();
  }
  if (swipeLeft) geri();
  if (swipeRight) ileri();
}

void KarakterSecim::ileri() {
  Karakterler[static_cast<size_t>(aktifKarakterIndex)]->setActive(false);
  int count = static_cast<int>(Karakterler.size());
  // Wraps round: of four characters, index 3 is followed by 0, and geri() goes from 0 back to 3.
  show(aktifKarakterIndex + 1 == count ? 0 : aktifKarakterIndex + 1);
}

void KarakterSecim::geri() {
  Karakterler[static_cast<size_t>(aktifKarakterIndex)]->setActive(false);
  int count = static_cast<int>(Karakterler.size());
  show(aktifKarakterIndex == 0 ? count - 1 : aktifKarakterIndex - 1);
}

void KarakterSecim::Reset() {
  startTouch = Vec2{0, 0};
  isDraging = false;
}

void KarakterSecim::Basla() {
  // Checked here as well as by hiding the button, so a call by any other route cannot store a
  // locked character.
  if (shownLocked()) return;
  profile().setInt(ProfileKeys::SecilenKarakter, aktifKarakterIndex);
  loadScene(scenes::kMenu);
}
