// Desktop gamepads through GLFW, which maps each known pad onto one standard layout.
#include <GLFW/glfw3.h>

#include <utility>

#include "platform/gamepad.h"

// Takes the first joystick slot that has a gamepad mapping and copies its buttons and left stick
// into the reading. Slots without a mapping are skipped. With no usable pad it returns false and
// leaves out as it was.
bool readGamepad(PadReading& out) {
  for (int pad = GLFW_JOYSTICK_1; pad <= GLFW_JOYSTICK_LAST; ++pad) {
    GLFWgamepadstate state;
    // The state is fetched only for a mapped pad, and that call is tested too, since a pad can be
    // unplugged.
    if (!glfwJoystickIsGamepad(pad) || !glfwGetGamepadState(pad, &state)) continue;
    static constexpr std::pair<PadButton, int> kButtons[] = {
        {PadButton::A, GLFW_GAMEPAD_BUTTON_A},          {PadButton::B, GLFW_GAMEPAD_BUTTON_B},
        {PadButton::Start, GLFW_GAMEPAD_BUTTON_START},  {PadButton::Up, GLFW_GAMEPAD_BUTTON_DPAD_UP},
        {PadButton::Down, GLFW_GAMEPAD_BUTTON_DPAD_DOWN}, {PadButton::Left, GLFW_GAMEPAD_BUTTON_DPAD_LEFT},
        {PadButton::Right, GLFW_GAMEPAD_BUTTON_DPAD_RIGHT}};
    for (auto [button, glfw] : kButtons) out.held[static_cast<int>(button)] = state.buttons[glfw] == GLFW_PRESS;
    out.stickX = state.axes[GLFW_GAMEPAD_AXIS_LEFT_X];
    out.stickY = state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y];
    return true;
  }
  return false;
}
