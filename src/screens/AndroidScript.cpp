// The back key.
#include "screens/AndroidScript.h"

#include "platform/runtime.h"

void AndroidScript::update() {
  if (runtime().input().keyWentDown(Key::Escape)) runtime().quit();
}
