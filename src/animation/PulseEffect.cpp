// The slow breath of an object: scale and alpha from one cosine of the frame clock.
#include "animation/PulseEffect.h"

#include <cmath>
#include <numbers>

#include "animation/CalmMotion.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {

void PulseEffect::start() {
  startedAt_ = world().time();
  update();
}

void PulseEffect::update() {
  const float t = period > 0 ? (world().time() - startedAt_) / period : 0;
  // 0 when small, 1 when large; it starts small and faint, so it eases in. With calm motion
  // asked for it holds still, large and strong: it still shows what it marks.
  const float breath =
      CalmMotion::on() ? 1.0f : 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * t);
  const float scale = smallScale + (largeScale - smallScale) * breath;
  gameObject().setLocalScale({scale, scale, 1});
  const float alpha = faintAlpha + (strongAlpha - faintAlpha) * breath;
  if (auto* sprite = gameObject().getComponent<SpriteRenderer>()) sprite->color.a = alpha;
  for (Object* child : gameObject().children()) {
    if (auto* sprite = child->getComponent<SpriteRenderer>()) sprite->color.a = alpha;
  }
}

}  // namespace pivora
