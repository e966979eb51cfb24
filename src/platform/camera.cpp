// Cameras, kept by the runtime for the window to find the main one.
#include "platform/camera.h"

#include "platform/runtime.h"

void Camera::awake() { runtime().cameras().push_back(this); }
void Camera::onDestroy() { std::erase(runtime().cameras(), this); }
