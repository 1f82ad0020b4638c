// The screens' tweens (clamped, most of them chasing their target) and the grid layout tables.
#include "animation/UtilityClass.h"

#include <cmath>

#include "animation/EasingProvider.h"
#include "animation/RectLayout.h"
#include "animation/ScreenUtils.h"
#include "animation/Tween.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {
namespace {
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

// Each step moves from where the object is now toward the target with the clamped rate: it
// slows toward the end and lands on the target at the first step whose rate reaches 1.
TweenLeg chase(Vec3 target, float speed) {
  return {.speed = speed, .begin = [target](Object&) {
            return TweenStep([target](Object& o, float rate) {
              o.setPosition(lerpClamped(o.position(), target, rate));
            });
          }};
}

TweenLeg move(Vec3 from, Vec3 to, float speed) {
  return {.speed = speed, .begin = [from, to](Object&) {
            return TweenStep(
                [from, to](Object& o, float rate) { o.setPosition(lerpClamped(from, to, rate)); });
          }};
}

// The local scale (s, s, 1), s from the x scale the leg begins with to `target`.
TweenLeg scaleTo(float target, float speed, float factor = 1) {
  return {.speed = speed, .factor = factor, .begin = [target](Object& o) {
            const float from = o.localScale().x;
            return TweenStep([from, target](Object& go, float rate) {
              const float s = lerpClamped(from, target, rate);
              go.setLocalScale({s, s, 1});
            });
          }};
}

// A quarter turn of +90 degrees from the angle the leg begins with, so turns add up even when
// one is cut short.
TweenLeg quarterTurn(float speed) {
  return {.speed = speed, .begin = [](Object& o) {
            const float from = o.rotation();
            return TweenStep([from](Object& go, float rate) {
              go.setRotation(lerpAngle(from, from + 90.0f, rate));
            });
          }};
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
  return runTween(handleOf(go), {}, [=](Object& o) {
    if (!animate) {
      o.setPosition(destinatinPosition);
      return TweenPlan{.destroyAtEnd = destroyAfterTranslate};
    }
    return TweenPlan{{chase(destinatinPosition, speed)}, destroyAfterTranslate};
  });
}

Routine UtilityClass::Translate(Object* go, Vec3 destinatinPosition, float speed,
                                bool destroyAfterTranslate) {
  return runTween(handleOf(go), {}, [=](Object& o) {
    return TweenPlan{{move(o.position(), destinatinPosition, speed)}, destroyAfterTranslate};
  });
}

Routine UtilityClass::Translate(Object* go, bool leftToRight, float speed) {
  return runTween(handleOf(go), {}, [=](Object& o) {
    const World& w = World::current();
    // The exact width here, not the rounded one of getScreenSize.
    const float width = (ScreenUtils::screenToWorld({static_cast<float>(w.screenWidth()),
                                                     static_cast<float>(w.screenHeight()), 0}) -
                         ScreenUtils::screenToWorld({0, 0, 0}))
                            .x;
    return TweenPlan{{chase(withX(o.position(), leftToRight ? width : -width), speed)}};
  });
}

Routine UtilityClass::TranslatePingPong(Object* go, float size, bool leftToRight, float speed) {
  return runTween(handleOf(go), {}, [=](Object& o) {
    const Vec3 start = o.position();
    return TweenPlan{{chase(withX(start, leftToRight ? -size * 0.5f : size * 0.5f), speed),
                      chase(start, speed)}};
  });
}

Routine UtilityClass::ZoomInOut(Object* go, float destinationScale, float speed,
                                float startingDelay, float scalePercent) {
  return runTween(handleOf(go), startingDelay, [=](Object&) {
    // Past the size by scalePercent, then back at twice the speed.
    return TweenPlan{{scaleTo(destinationScale + destinationScale * scalePercent, speed),
                      scaleTo(destinationScale, speed, 2.0f)}};
  });
}

Routine UtilityClass::Zoom(Object* go, float speed, float targetScale) {
  return runTween(handleOf(go), {},
                  [=](Object&) { return TweenPlan{{scaleTo(targetScale, speed)}}; });
}

Routine UtilityClass::Rotate(Object* go, int numOfRotation, float speed) {
  return runTween(handleOf(go), {}, [=](Object&) {
    TweenPlan plan;
    for (int turn = 0; turn < numOfRotation; ++turn) plan.legs.push_back(quarterTurn(speed));
    return plan;
  });
}

Routine UtilityClass::_Rotate(Object* transform, float startRotation, float endRotation,
                              float rotationDuration, Ease ease) {
  return runTween(handleOf(transform), {}, [=](Object& o) {
    if (!(rotationDuration > 0)) {
      o.setRotation(endRotation);
      return TweenPlan{};
    }
    TweenLeg turn{
        .speed = rotationDuration, .overSeconds = true, .begin = [=](Object&) {
          return TweenStep([=](Object& t, float rate) {
            t.setRotation(lerpClamped(startRotation, endRotation, EasingProvider::get(ease, rate)));
          });
        }};
    return TweenPlan{{turn}};
  });
}

Routine UtilityClass::singleWaveAnimation(Object* go, float waveHeight) {
  // A fixed rate: each leg takes 0.2 s whatever the height.
  constexpr float kWaveSpeed = 5.0f;
  return runTween(handleOf(go), {}, [=](Object& o) {
    const Vec3 waveLow = o.position();
    const Vec3 waveHigh = waveLow + Vec3{0, waveHeight, 0};
    return TweenPlan{{move(waveLow, waveHigh, kWaveSpeed), move(waveHigh, waveLow, kWaveSpeed)}};
  });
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
