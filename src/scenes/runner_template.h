// The runner's object tree: mover, animator, runner script, and its shield, plane and magnet visuals.
#pragma once

#include "platform/runtime.h"

GameObject& makeRunner(Runtime& rt);
