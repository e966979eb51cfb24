// Character carousel.
#include "screens/KarakterSecim.h"

#include <cmath>

#include "core/profile_keys.h"
#include "platform/runtime.h"

// Steps through a ring of character models by swipe or by button, and stores the position of the
// shown one. update turns a drag into at most one call of geri or ileri; these hide the current
// model and leave it to show to activate and name the next. Karakterler must not be empty, and its
// models must carry KarakterBilgileri.
std::span<const Operation> KarakterSecim::operations() const {
  static constexpr Operation ops[] = {{"ileri", &callOperation<KarakterSecim, &KarakterSecim::ileri>},
                                      {"geri", &callOperation<KarakterSecim, &KarakterSecim::geri>},
                                      {"Reset", &callOperation<KarakterSecim, &KarakterSecim::Reset>},
                                      {"Basla", &callOperation<KarakterSecim, &KarakterSecim::Basla>}};
  return ops;
}

void KarakterSecim::start() {
  runtime().setTimeScale(1);
  // show hides nothing, so the other models have to be inactive already.
  show(aktifKarakterIndex);
}

void KarakterSecim::show(int index) {
  aktifKarakterIndex = index;
  GameObject& model = *Karakterler[static_cast<size_t>(index)];
  model.setActive(true);
  KarakterAd->setText(model.get<KarakterBilgileri>()->karakterAdi);
}

// Only the first touch counts; the frame a finger lifts is not measured.
void KarakterSecim::update() {
  tap = swipeLeft = swipeRight = false;
  const auto& touches = runtime().input().touches();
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
  // The whole drag's length is measured: 100 across and 80 down is about 128, enough for a step. A
  // mostly vertical drag is used up without one.
  if (glm::length(swipeDelta) > kSwipeLength) {
    if (std::abs(swipeDelta.x) > std::abs(swipeDelta.y)) {
      (swipeDelta.x < 0 ? swipeRight : swipeLeft) = true;
    }
    // Ends the drag, so a finger that keeps moving does not step again until a new touch begins.
    Reset();
  }
  if (swipeLeft) geri();
  if (swipeRight) ileri();
}

void KarakterSecim::ileri() {
  Karakterler[static_cast<size_t>(aktifKarakterIndex)]->setActive(false);
  int count = static_cast<int>(Karakterler.size());
  // Wraps round: with four characters, index 3 goes to 0.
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
  runtime().store().setInt(ProfileKeys::SecilenKarakter, aktifKarakterIndex);
  runtime().loadScene("MenuScene");
}
