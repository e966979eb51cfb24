// Browser gamepads through the Gamepad API; only pads in its "standard" layout are read.
#include <emscripten/html5.h>

#include <cstring>
#include <utility>

#include "platform/gamepad.h"

// Fills the reading from the first connected pad that qualifies and ignores later ones. The
// browser's pads are sampled anew on each call, since the status queries return only what the last
// sample captured. When no pad qualifies, out keeps what the caller put in it.
bool readGamepad(PadReading& out) {
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return false;
  for (int i = 0, n = emscripten_get_num_gamepads(); i < n; ++i) {
    EmscriptenGamepadEvent pad;
    if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected) continue;
    // The highest button index read below is 15, so 16 buttons and two axes must exist.
    if (std::strcmp(pad.mapping, "standard") != 0 || pad.numButtons < 16 || pad.numAxes < 2) continue;
    static constexpr std::pair<PadButton, int> kButtons[] = {{PadButton::A, 0},   {PadButton::B, 1},     {PadButton::Start, 9},
                                                             {PadButton::Up, 12}, {PadButton::Down, 13}, {PadButton::Left, 14},
                                                             {PadButton::Right, 15}};
    for (auto [button, index] : kButtons) out.held[static_cast<int>(button)] = pad.digitalButton[index] != 0;
    out.stickX = static_cast<float>(pad.axis[0]);
    out.stickY = static_cast<float>(pad.axis[1]);
    return true;
  }
  return false;
}
