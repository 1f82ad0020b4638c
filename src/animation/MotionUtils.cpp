// Eased position tweens with an exact landing.
#include "animation/MotionUtils.h"

#include "animation/EasingProvider.h"
#include "animation/ScreenUtils.h"
#include "animation/UtilityClass.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {
namespace {
float now() { return World::current().time(); }

ObjectHandle handleOf(const Object* o) { return o ? o->handle() : ObjectHandle{}; }

Routine easedMove(ObjectHandle h, bool byDirection, MotionUtils::TranslateDirection direction,
                  Vec3 destination, float speed, Ease ease, bool destroyAfter) {
  Object* obj = h.get();
  if (!obj) co_return;
  Vec3 initialPosition = obj->position();
  if (byDirection) destination = MotionUtils::calculateDestination(obj, direction);
  float startTime = now();
  float lerpFactor = 0;
  do {
    lerpFactor = (now() - startTime) * speed;
    obj->setPosition(MotionUtils::VectorLerp(initialPosition, destination,
                                             EasingProvider::get(ease, lerpFactor)));
    co_await endOfFrame();
    obj = h.get();
    if (!obj) co_return;
  } while (lerpFactor < 1);
  obj->setPosition(destination);
  if (destroyAfter) obj->destroy();
}

Routine inverseMove(ObjectHandle h, Vec3 destination, float speed, Ease ease, bool destroyAfter) {
  Object* obj = h.get();
  if (!obj) co_return;
  Vec3 initialPosition = obj->position();
  float startTime = now();
  float remaining = 1;
  do {
    remaining = 1.0f - (now() - startTime) * speed;
    obj->setPosition(MotionUtils::VectorLerp(destination, initialPosition,
                                             EasingProvider::get(ease, remaining)));
    co_await endOfFrame();
    obj = h.get();
    if (!obj) co_return;
  } while (remaining > 0);
  obj->setPosition(destination);
  if (destroyAfter) obj->destroy();
}
}  // namespace

Routine MotionUtils::_translate(Object* obj, TranslateDirection direction, float speed, Ease ease,
                                bool destroyAfterTranslate, bool /*disableInput*/) {
  return easedMove(handleOf(obj), true, direction, {}, speed, ease, destroyAfterTranslate);
}

Routine MotionUtils::_translate(Object* obj, Vec3 destination, float speed, Ease ease,
                                bool destroyAfterTranslate, bool /*disableInput*/) {
  return easedMove(handleOf(obj), false, TranslateDirection::DO_NOT_TRANSLATE, destination, speed,
                   ease, destroyAfterTranslate);
}

Routine MotionUtils::_inverseTranslate(Object* obj, Vec3 destination, float speed, Ease ease,
                                       bool destroyAfterTranslate, bool /*disableInput*/) {
  return inverseMove(handleOf(obj), destination, speed, ease, destroyAfterTranslate);
}

Vec3 MotionUtils::calculateDestination(const Object* obj, TranslateDirection direction) {
  if (!obj) return {0, 0, 0};
  Vec3 p = obj->position();
  auto screenX = [](float px) { return ScreenUtils::screenToWorld({px, 0, 0}).x; };
  switch (direction) {
    case TranslateDirection::LEFT_TO_RIGHT: return p + Vec3{ScreenUtils::getScreenSize().x, 0, 0};
    case TranslateDirection::RIGHT_TO_LEFT: return p - Vec3{ScreenUtils::getScreenSize().x, 0, 0};
    case TranslateDirection::TOP_TO_BOTTOM: return p - Vec3{0, ScreenUtils::getScreenSize().y, 0};
    case TranslateDirection::BOTTOM_TO_TOP: return p + Vec3{0, ScreenUtils::getScreenSize().y, 0};
    case TranslateDirection::TO_SCREEN_LEFT: return {screenX(0), p.y, p.z};
    case TranslateDirection::TO_SCREEN_RIGHT:
      return {screenX(static_cast<float>(World::current().screenWidth())), p.y, p.z};
    case TranslateDirection::DO_NOT_TRANSLATE: break;
  }
  return {0, 0, 0};
}

Vec3 MotionUtils::VectorLerp(Vec3 startVector, Vec3 endVector, float lerpFactor) {
  return UtilityClass::VectorLerp(startVector, endVector, lerpFactor);
}

}  // namespace pivora
