// The swing.
#include "track/TranslationScript.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/portable_math.h"
#include "platform/random.h"
#include "platform/renderer.h"

void TranslationScript::start() {
  myTransform = &transform();
  if (randomDirection && random().value() < 0.5f) direction = -direction;
  initialPoint = Vec2{myTransform->localPosition().x, myTransform->localPosition().y};
  // Degrees become radians with the sign turned, so 90 becomes about -1.57 and a positive radius
  // then lowers y. A second call would convert the converted value again.
  angle = angle * (-3.14159265f / 180.0f);
}

void TranslationScript::fixedUpdate() {
  if (!translate) return;
  // At speed 3 this is 0.01 a step, about 100 steps from 0 to a distance of 1.
  radius += speed * static_cast<float>(direction) / 300.0f;
  if (std::fabs(radius) >= distance) {
    ++counter;
    if (startFromBeginning) {
      // Hidden at turn 1, shown at turn 6, hidden again at 7.
      if (MeshRenderer* r = gameObject().get<MeshRenderer>()) r->visible = !r->visible && counter % 6 == 0;
    }
    direction = -direction;
  }
  Vec3 p = myTransform->localPosition();
  p.x = initialPoint.x + radius * portable::cos(angle);
  p.y = initialPoint.y + radius * portable::sin(angle);
  myTransform->setLocalPosition(p);
}
