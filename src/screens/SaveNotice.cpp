// The profile's save failures, told to the player.
#include "screens/SaveNotice.h"

#include "platform/game_object.h"
#include "platform/preference_store.h"

// Mirrors the profile's save error in a label each frame: the text is rebuilt only when the reason
// changes, and an empty reason hides the line.
void SaveNotice::snapshot(FieldWriter& out) const {
  out.field("message", message->gameObject().activeSelf() ? message->text() : std::string());
}

void SaveNotice::lateUpdate() {
  const std::string& why = profile().saveError();
  if (why != reason_) {
    reason_ = why;
    if (!why.empty()) message->setText("Progress could not be saved: " + why);
  }
  message->gameObject().setActive(!why.empty());
}
