// The one listener of the run's events.
#include "core/run_events.h"

#include "platform/handle.h"

namespace {
Handle<Component> gListener;
RunEvents::Listener gHeard = nullptr;
}  // namespace

void RunEvents::listen(Component& listener, Listener heard) {
  gListener = Handle<Component>(listener);
  gHeard = heard;
}

void RunEvents::stopListening(const Component& listener) {
  if (gListener.existing() != &listener) return;
  gListener.reset();
  gHeard = nullptr;
}

void RunEvents::tell(RunEvent event) {
  if (!gHeard) return;
  if (Component* listener = gListener.get()) gHeard(event, *listener);
}
