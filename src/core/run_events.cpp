// The one listener of the run's events.
#include "core/run_events.h"

#include "platform/handle.h"

namespace {
Handle<Component> gListener;
RunEvents::Listener gHeard = nullptr;
// FNV-1a, one byte an event.
constexpr uint64_t kDigestStart = 0xcbf29ce484222325ULL;
// Shared by the whole process, it runs on across runs until restartDigest.
uint64_t gDigest = kDigestStart;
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
  // Folded in before the listener check, so the digest is the same whether or not anybody listens.
  // Multiplying after each exclusive-or makes the order of the events count too.
  gDigest = (gDigest ^ static_cast<uint8_t>(event)) * 0x100000001b3ULL;
  if (!gHeard) return;
  if (Component* listener = gListener.get()) gHeard(event, *listener);
}

uint64_t RunEvents::digest() { return gDigest; }

void RunEvents::restartDigest() { gDigest = kDigestStart; }
