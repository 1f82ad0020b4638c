// The screens' tweens (clamped, most of them chasing their target) and the grid layout tables.
#include "animation/UtilityClass.h"

#include <cmath>

#include "animation/EasingProvider.h"
#include "animation/RectLayout.h"
#include "animation/ScreenUtils.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {
namespace {
float now() { return World::current().time(); }

ObjectHandle handleOf(const Object* o) { return o ? o->handle() : ObjectHandle{}; }

Vec3 withX(Vec3 v, float x) { return {v.x + x, v.y, v.z}; }

// Shorter way round the circle, the rate clamped to 0..1.
float lerpAngle(float a, float b, float rate) {
  float delta = b - a;
  delta = delta - std::floor(delta / 360.0f) * 360.0f;
  if (delta < 0) delta = 0;
  if (delta > 360) delta = 360;
  if (delta > 180) delta -= 360;
  return a + delta * clamp01(rate);
}

Routine translateChasing(ObjectHandle h, Vec3 destination, float speed, bool animate,
                         bool destroyAfter) {
  Object* go = h.get();
  if (!go) co_return;
  if (!animate) {
    go->setPosition(destination);
    if (destroyAfter) go->destroy();
    co_return;
  }
  float startTime = now();
  float lerpFactor = 0;
  do {
    lerpFactor = (now() - startTime) * speed;
    go->setPosition(lerpClamped(go->position(), destination, lerpFactor));
    co_await endOfFrame();
    go = h.get();
    if (!go) co_return;
  } while (lerpFactor <= 1);
  if (destroyAfter) go->destroy();
}

Routine translateFromStart(ObjectHandle h, Vec3 destination, float speed, bool destroyAfter) {
  Object* go = h.get();
  if (!go) co_return;
  Vec3 initialPosition = go->position();
  float startTime = now();
  float lerpFactor = 0;
  do {
    lerpFactor = (now() - startTime) * speed;
    go->setPosition(lerpClamped(initialPosition, destination, lerpFactor));
    co_await endOfFrame();
    go = h.get();
    if (!go) co_return;
  } while (lerpFactor <= 1);
  if (destroyAfter) go->destroy();
}

Routine translateScreenWidth(ObjectHandle h, bool leftToRight, float speed) {
  Object* go = h.get();
  if (!go) co_return;
  const World& w = World::current();
  // The exact width here, not the rounded one of getScreenSize.
  float width = (ScreenUtils::screenToWorld({static_cast<float>(w.screenWidth()),
                                             static_cast<float>(w.screenHeight()), 0}) -
                 ScreenUtils::screenToWorld({0, 0, 0}))
                    .x;
  Vec3 destination = withX(go->position(), leftToRight ? width : -width);
  float startTime = now();
  float lerpFactor = 0;
  do {
    lerpFactor = (now() - startTime) * speed;
    go->setPosition(lerpClamped(go->position(), destination, lerpFactor));
    co_await endOfFrame();
    go = h.get();
    if (!go) co_return;
  } while (lerpFactor <= 1);
}

Routine pingPong(ObjectHandle h, float size, bool leftToRight, float speed) {
  Object* go = h.get();
  if (!go) co_return;
  Vec3 initialPosition = go->position();
  Vec3 legTarget = withX(initialPosition, leftToRight ? -size * 0.5f : size * 0.5f);
  const Vec3 targets[2] = {legTarget, initialPosition};
  for (int leg = 0; leg < 2; ++leg) {
    Vec3 target = targets[leg];
    float startTime = now();
    float lerpFactor = 0;
    do {
      lerpFactor = (now() - startTime) * speed;
      go->setPosition(lerpClamped(go->position(), target, lerpFactor));
      co_await endOfFrame();
      go = h.get();
      if (!go) co_return;
    } while (lerpFactor <= 1);
  }
}

Routine zoomInOut(ObjectHandle h, float destinationScale, float speed, float startingDelay,
                  float scalePercent) {
  co_await seconds(startingDelay);
  Object* go = h.get();
  if (!go) co_return;
  float targetForwardScale = destinationScale + destinationScale * scalePercent;
  float targetBackScale = destinationScale;
  float initialScale = go->localScale().x;
  float startTime = now();
  float lerpFactor = 0;
  do {
    lerpFactor = (now() - startTime) * speed;
    float s = lerpClamped(initialScale, targetForwardScale, lerpFactor);
    go->setLocalScale({s, s, 1});
    co_await endOfFrame();
    go = h.get();
    if (!go) co_return;
  } while (lerpFactor <= 1);
  // The settle back runs at twice the speed.
  initialScale = go->localScale().x;
  startTime = now();
  do {
    lerpFactor = (now() - startTime) * speed * 2.0f;
    float s = lerpClamped(initialScale, targetBackScale, lerpFactor);
    go->setLocalScale({s, s, 1});
    co_await endOfFrame();
    go = h.get();
    if (!go) co_return;
  } while (lerpFactor <= 1);
}

Routine zoom(ObjectHandle h, float speed, float targetScale) {
  Object* go = h.get();
  if (!go) co_return;
  float initialScale = go->localScale().x;
  float startTime = now();
  float lerpFactor = 0;
  do {
    lerpFactor = (now() - startTime) * speed;
    float s = lerpClamped(initialScale, targetScale, lerpFactor);
    go->setLocalScale({s, s, 1});
    co_await endOfFrame();
    go = h.get();
    if (!go) co_return;
  } while (lerpFactor <= 1);
}

Routine quarterTurns(ObjectHandle h, int numOfRotation, float speed) {
  for (int turn = 0; turn < numOfRotation; ++turn) {
    Object* go = h.get();
    if (!go) co_return;
    // Each turn starts from the angle reported now, so turns add up even if interrupted.
    float initialRotation = go->rotation();
    float targetRotation = initialRotation + 90.0f;
    float startTime = now();
    float lerpFactor = 0;
    do {
      lerpFactor = (now() - startTime) * speed;
      go->setRotation(lerpAngle(initialRotation, targetRotation, lerpFactor));
      co_await endOfFrame();
      go = h.get();
      if (!go) co_return;
    } while (lerpFactor <= 1);
  }
}

Routine easedRotate(ObjectHandle h, float startRotation, float endRotation, float rotationDuration,
                    Ease ease) {
  Object* transform = h.get();
  if (!transform) co_return;
  if (!(rotationDuration > 0)) {
    transform->setRotation(endRotation);
    co_return;
  }
  float startTime = now();
  float lerpFactor = 0;
  do {
    lerpFactor = (now() - startTime) / rotationDuration;
    transform->setRotation(
        lerpClamped(startRotation, endRotation, EasingProvider::get(ease, lerpFactor)));
    co_await endOfFrame();
    transform = h.get();
    if (!transform) co_return;
  } while (lerpFactor <= 1);
}

Routine wave(ObjectHandle h, float waveHeight) {
  // A fixed rate: each leg takes 0.2 s whatever the height.
  constexpr float kWaveSpeed = 5.0f;
  Object* go = h.get();
  if (!go) co_return;
  Vec3 waveLow = go->position();
  Vec3 waveHigh = waveLow + Vec3{0, waveHeight, 0};
  for (int leg = 0; leg < 2; ++leg) {
    Vec3 from = leg == 0 ? waveLow : waveHigh;
    Vec3 to = leg == 0 ? waveHigh : waveLow;
    float startTime = now();
    float lerpFactor = 0;
    do {
      lerpFactor = (now() - startTime) * kWaveSpeed;
      go->setPosition(lerpClamped(from, to, lerpFactor));
      co_await endOfFrame();
      go = h.get();
      if (!go) co_return;
    } while (lerpFactor <= 1);
  }
}

void growByParts(const Object& o, Vec3 origin, Bounds& box) {
  if (o.isDestroyed() || !o.activeInHierarchy()) return;
  const RectLayout* rect = o.getComponent<RectLayout>();
  for (const auto& c : o.components()) {
    auto* r = dynamic_cast<const Renderer*>(c.get());
    if (!r || !r->enabled) continue;
    if (rect) {
      box.encapsulate({{origin.x + rect->center.x, origin.y + rect->center.y, 0},
                       {rect->size.x, rect->size.y, 0}});
    } else {
      box.encapsulate(r->worldBounds());
    }
  }
  for (const Object* ch : o.children()) growByParts(*ch, origin, box);
}
}  // namespace

Routine UtilityClass::Translate(Object* go, Vec3 destinatinPosition, float speed, bool animate,
                                bool destroyAfterTranslate) {
  return translateChasing(handleOf(go), destinatinPosition, speed, animate, destroyAfterTranslate);
}

Routine UtilityClass::Translate(Object* go, Vec3 destinatinPosition, float speed,
                                bool destroyAfterTranslate) {
  return translateFromStart(handleOf(go), destinatinPosition, speed, destroyAfterTranslate);
}

Routine UtilityClass::Translate(Object* go, bool leftToRight, float speed) {
  return translateScreenWidth(handleOf(go), leftToRight, speed);
}

Routine UtilityClass::TranslatePingPong(Object* go, float size, bool leftToRight, float speed) {
  return pingPong(handleOf(go), size, leftToRight, speed);
}

Routine UtilityClass::ZoomInOut(Object* go, float destinationScale, float speed,
                                float startingDelay, float scalePercent) {
  return zoomInOut(handleOf(go), destinationScale, speed, startingDelay, scalePercent);
}

Routine UtilityClass::Zoom(Object* go, float speed, float targetScale) {
  return zoom(handleOf(go), speed, targetScale);
}

Routine UtilityClass::Rotate(Object* go, int numOfRotation, float speed) {
  return quarterTurns(handleOf(go), numOfRotation, speed);
}

Routine UtilityClass::_Rotate(Object* transform, float startRotation, float endRotation,
                              float rotationDuration, Ease ease) {
  return easedRotate(handleOf(transform), startRotation, endRotation, rotationDuration, ease);
}

Routine UtilityClass::singleWaveAnimation(Object* go, float waveHeight) {
  return wave(handleOf(go), waveHeight);
}

Vec3 UtilityClass::VectorLerp(Vec3 startVector, Vec3 endVector, float lerpFactor) {
  return startVector + (endVector - startVector) * lerpFactor;
}

std::string UtilityClass::AddZeroAtBeg(int counter) {
  if (counter > 9) return std::to_string(counter);
  // Built by appending: GCC 12 at -O2 misreads `"0" + std::string` as an overlapping copy.
  std::string text = "0";
  text += std::to_string(counter);
  return text;
}

Bounds UtilityClass::GetMaxBounds(const Object* g) {
  if (!g) return {};
  Vec3 origin = g->position();
  Bounds box{origin, {0, 0, 0}};
  growByParts(*g, origin, box);
  return box;
}

Vec2 UtilityClass::GetTopLeftPosition(int rowCount, int columnCount, float size, float gap,
                                      float zPosition) {
  (void)zPosition;  // kept for the callers' signature; a grid's corner does not depend on depth
  float step = size + gap;
  float evenEdge = 0.5f * gap + 0.5f * size;
  float edgeX = columnCount % 2 != 0 ? step : evenEdge;
  float edgeY = rowCount % 2 != 0 ? step : evenEdge;
  float x = -(step * static_cast<float>(columnCount / 2 - 1) + edgeX);
  float y = step * static_cast<float>(rowCount / 2 - 1) + edgeY;
  return {x, y};
}

float UtilityClass::getSizeFactor(int rowCount, int columnCount) {
  (void)columnCount;  // the tables were tuned on row counts alone
  switch (rowCount) {
    case 3:
    case 4: return 0.8f;
    case 5: return 0.7f;
    case 6: return 0.6f;
    case 7:
    case 8: return 0.53f;
    case 9: return 0.5f;
    case 10: return 0.42f;
    case 11: return 0.37f;
    case 13: return 0.315f;
    default: return 0.8f;
  }
}

float UtilityClass::getDiscSize(int rowCount, int columnCount) {
  return getSizeFactor(rowCount, columnCount) * 1.28f;
}

float UtilityClass::getGapBetweenDisc(int rowCount, int columnCount) {
  return getSizeFactor(rowCount, columnCount) * 0.15f;
}

}  // namespace pivora
