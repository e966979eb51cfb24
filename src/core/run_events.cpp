// The one listener of the run's events.
#include "core/run_events.h"

namespace {
// Holds one process-wide listener and its context; listening again replaces both, and an event
// reaches the listener inside the tell call itself.
RunEvents::Listener gListener = nullptr;
void* gContext = nullptr;
}  // namespace

void RunEvents::listen(Listener listener, void* context) {
  gListener = listener;
  gContext = context;
}

void RunEvents::stopListening(void* context) {
  if (gContext == context) listen(nullptr, nullptr);
}

void RunEvents::tell(RunEvent event) {
  if (gListener) gListener(event, gContext);
}
