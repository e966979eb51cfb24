// The one listener of the run's events.
#include "core/run_events.h"

namespace {
RunEvents::Listener gListener = nullptr;
void* gContext = nullptr;
// FNV-1a, one byte an event.
constexpr uint64_t kDigestStart = 0xcbf29ce484222325ULL;
uint64_t gDigest = kDigestStart;
}  // namespace

void RunEvents::listen(Listener listener, void* context) {
  gListener = listener;
  gContext = context;
}

void RunEvents::stopListening(void* context) {
  if (gContext == context) listen(nullptr, nullptr);
}

void RunEvents::tell(RunEvent event) {
  gDigest = (gDigest ^ static_cast<uint8_t>(event)) * 0x100000001b3ULL;
  if (gListener) gListener(event, gContext);
}

uint64_t RunEvents::digest() { return gDigest; }

void RunEvents::restartDigest() { gDigest = kDigestStart; }
