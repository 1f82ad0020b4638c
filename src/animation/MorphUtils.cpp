// Transform tweens that land exactly on their end value and can destroy their object.
#include "animation/MorphUtils.h"

#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {
namespace {
float now() { return World::current().time(); }

ObjectHandle handleOf(const Object* o) { return o ? o->handle() : ObjectHandle{}; }

Routine wholeTurns(ObjectHandle h, float numOfRotation, int direction, float speed,
                   bool destroyAfter) {
  Object* obj = h.get();
  if (!obj) co_return;
  float d = direction == MorphUtils::ROTATE_CLOCKWISE ? -1.0f : 1.0f;
  float initialRotation = obj->rotation();
  float targetRotation = initialRotation + d * numOfRotation * 360.0f;
  float startTime = now();
  float lerpFactor = 0;
  do {
    lerpFactor = (now() - startTime) * speed;
    obj->setRotation(lerpClamped(initialRotation, targetRotation, lerpFactor));
    co_await endOfFrame();
    obj = h.get();
    if (!obj) co_return;
  } while (lerpFactor < 1);
  if (destroyAfter) obj->destroy();
}

Routine fade(ObjectHandle h, float fromAlpha, float toAlpha, float fadeSpeed, bool destroyAfter) {
  Object* obj = h.get();
  if (!obj) co_return;
  auto* sprite = obj->getComponent<SpriteRenderer>();
  if (!sprite) co_return;
  // Components live as long as their object, so the sprite is safe while the handle is.
  Color initialColor = sprite->color;
  float startTime = now();
  float lerpFactor = 0;
  do {
    lerpFactor = (now() - startTime) * fadeSpeed;
    sprite->color = {initialColor.r, initialColor.g, initialColor.b,
                     lerpClamped(fromAlpha, toAlpha, lerpFactor)};
    co_await endOfFrame();
    obj = h.get();
    if (!obj) co_return;
  } while (lerpFactor < 1);
  if (destroyAfter) obj->destroy();
}

Routine scaleTo(ObjectHandle h, float targetScaleFactor, float speed, float initialDelay,
                bool destroyAfter, bool jumpWhenStill) {
  co_await seconds(initialDelay);
  Object* obj = h.get();
  if (!obj) co_return;
  Vec3 targetScale{targetScaleFactor, targetScaleFactor, 1};
  if (jumpWhenStill && speed <= 0) {
    obj->setLocalScale(targetScale);
    if (destroyAfter) obj->destroy();
    co_return;
  }
  Vec3 initialScale = obj->localScale();
  float startTime = now();
  float lerpFactor = 0;
  do {
    lerpFactor = (now() - startTime) * speed;
    obj->setLocalScale(lerpClamped(initialScale, targetScale, lerpFactor));
    co_await endOfFrame();
    obj = h.get();
    if (!obj) co_return;
  } while (lerpFactor < 1);
  obj->setLocalScale(targetScale);
  if (destroyAfter) obj->destroy();
}

Routine reboundExpand(ObjectHandle h, float reboundScale, float speed, float initialDelay,
                      bool destroyAfter) {
  co_await seconds(initialDelay);
  Object* obj = h.get();
  if (!obj) co_return;
  Vec3 baseScale = obj->localScale();
  // A popped-in object starts at zero; rebounding from nothing would show nothing.
  if (baseScale.sqrMagnitude() < 1e-10f) baseScale = {1, 1, 1};
  obj->setLocalScale(baseScale);
  Vec3 targetForwardScale = baseScale + baseScale * reboundScale;
  const Vec3 from[2] = {baseScale, targetForwardScale};
  const Vec3 to[2] = {targetForwardScale, baseScale};
  for (int phase = 0; phase < 2; ++phase) {
    float startTime = now();
    float lerpFactor = 0;
    do {
      lerpFactor = (now() - startTime) * speed;
      obj->setLocalScale(lerpClamped(from[phase], to[phase], lerpFactor));
      co_await endOfFrame();
      obj = h.get();
      if (!obj) co_return;
    } while (lerpFactor < 1);
    obj->setLocalScale(to[phase]);
  }
  if (destroyAfter) obj->destroy();
}

Routine reboundShrink(ObjectHandle h, float reboundScale, bool sizeZero, float speed,
                      float initialDelay, bool destroyAfter) {
  co_await seconds(initialDelay);
  Object* obj = h.get();
  if (!obj) co_return;
  Vec3 initialScale = obj->localScale();
  Vec3 shrunkScale = initialScale - initialScale * reboundScale;
  Vec3 finalScale = sizeZero ? Vec3{0, 0, 0} : initialScale;
  const Vec3 from[2] = {initialScale, shrunkScale};
  const Vec3 to[2] = {shrunkScale, finalScale};
  // The squeeze is quicker than the release.
  const float speedFactor[2] = {1.5f, 1.0f};
  for (int phase = 0; phase < 2; ++phase) {
    float startTime = now();
    float lerpFactor = 0;
    do {
      lerpFactor = (now() - startTime) * speed * speedFactor[phase];
      obj->setLocalScale(lerpClamped(from[phase], to[phase], lerpFactor));
      co_await endOfFrame();
      obj = h.get();
      if (!obj) co_return;
    } while (lerpFactor < 1);
    obj->setLocalScale(to[phase]);
  }
  if (destroyAfter) obj->destroy();
}
}  // namespace

Routine MorphUtils::_rotate(Object* obj, float numOfRotation, int direction, float speed,
                            bool destroyAfterRotation, bool /*disableInput*/) {
  return wholeTurns(handleOf(obj), numOfRotation, direction, speed, destroyAfterRotation);
}

Routine MorphUtils::_fadeOut(Object* obj, float fadeSpeed, bool destroyAfterFade,
                             bool /*disableInput*/) {
  return fade(handleOf(obj), 0, 1, fadeSpeed, destroyAfterFade);
}

Routine MorphUtils::_fadeIn(Object* obj, float fadeSpeed, bool destroyAfterFade,
                            bool /*disableInput*/) {
  return fade(handleOf(obj), 1, 0, fadeSpeed, destroyAfterFade);
}

Routine MorphUtils::_updateScale(Object* obj, float targetScaleFactor, float speed,
                                 float initialDelay, bool destroyAfterZoom, bool /*disableInput*/) {
  return scaleTo(handleOf(obj), targetScaleFactor, speed, initialDelay, destroyAfterZoom, false);
}

Routine MorphUtils::_zoomIn(Object* obj, float targetScaleFactor, float speed, float initialDelay,
                            bool destroyAfterZoom, bool /*disableInput*/) {
  return scaleTo(handleOf(obj), targetScaleFactor, speed, initialDelay, destroyAfterZoom, true);
}

Routine MorphUtils::_reboundExpand(Object* obj, float reboundScale, float speed, float initialDelay,
                                   bool destroyAdfterRebound, bool /*disableInput*/) {
  return reboundExpand(handleOf(obj), reboundScale, speed, initialDelay, destroyAdfterRebound);
}

Routine MorphUtils::_reboundShrink(Object* obj, float reboundScale, bool sizeZero, float speed,
                                   float initialDelay, bool destroyAfterRebound,
                                   bool /*disableInput*/) {
  return reboundShrink(handleOf(obj), reboundScale, sizeZero, speed, initialDelay,
                       destroyAfterRebound);
}

}  // namespace pivora
