// Frames count from the run scene's creation, so a run hashes alike however long the session
// before it lasted.
#include "core/RunHash.h"

#include "core/Game.h"
#include "core/run_events.h"
#include "platform/state_hash.h"
#include "platform/trace.h"

void RunHash::awake() { RunEvents::restartDigest(); }

void RunHash::lateUpdate() {
  ++frames_;
  if (endHash_.empty() && Game::gameState == GameState::GameOver) {
    endHash_ = hashText(stateHash(runtime()));
    trace().event("hash", {{"run", frames_}, {"hash", endHash_}, {"end", true}});
  } else if (frames_ % kEveryFrames == 0 && trace().enabled()) {
    trace().event("hash", {{"run", frames_}, {"hash", hashText(stateHash(runtime()))}});
  }
}

void RunHash::hashFields(FieldWriter& out) const {
  out.field("frames", frames_);
  out.field("events", hashText(RunEvents::digest()));
}

void RunHash::snapshot(FieldWriter& out) const {
  hashFields(out);
  out.field("endHash", endHash_);
}
