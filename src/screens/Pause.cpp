// Pause and the web-link button.
#include "screens/Pause.h"

#include "economy/Orb.h"
#include "platform/runtime.h"
#include "player/PlayerScript.h"

Pause* Pause::instance = nullptr;

std::span<const Operation> Pause::operations() const {
  static constexpr Operation ops[] = {{"OyunuDuraklat", &callOperation<Pause, &Pause::OyunuDuraklat>},
                                      {"OyunuDevamEttir", &callOperation<Pause, &Pause::OyunuDevamEttir>}};
  return ops;
}

void Pause::update() {
  if (runtime().input().inBackground() && pauseButton->activeInHierarchy()) OyunuDuraklat();
}

void Pause::OyunuDuraklat() {
  pauseButton->setActive(false);
  playButton->setActive(true);
  Orb::instance->orbButton->setActive(false);
  runtime().setTimeScale(0);
}

void Pause::OyunuDevamEttir() {
  pauseButton->setActive(true);
  playButton->setActive(false);
  runtime().setTimeScale(1);
  Orb::instance->orbButton->setActive(!PlayerScript::instance->isOrbTrueOldumu);
}

std::span<const Operation> OpenURL::operations() const {
  static constexpr Operation ops[] = {{"OpenURLOnClick", &callOperation<OpenURL, &OpenURL::OpenURLOnClick>}};
  return ops;
}

void OpenURL::OpenURLOnClick() { runtime().openUrl(websiteAddress); }
