// Copies of the discs' faces in front of the popup's backdrop, pulsing and fading in a wave,
// each with a widening ring.
#include "puzzle/SolvedLight.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/Celebration.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/Accessibility.h"
#include "presentation/VolumeConfig.h"

namespace pivora {

namespace {

struct Light {
  ObjectHandle root, ringRoot;
  std::vector<SpriteRenderer*> faces;
  SpriteRenderer* ring = nullptr;
  double delay = 0;
  float scale = 1;
};

// The calm glow: up to this much light and back, once, in this time.
constexpr float kCalmGlow = 0.45f;
constexpr double kCalmGlowSeconds = 0.9;

float flatDistance(Vec3 a, Vec3 b) {
  return std::sqrt(Vec3{a.x - b.x, a.y - b.y, 0}.sqrMagnitude());
}

}  // namespace

void SolvedLight::play(const std::vector<ObjectHandle>& discs) { startRoutine(_play(discs)); }

Routine SolvedLight::_play(std::vector<ObjectHandle> discs) {
  const content::Celebration& spec = content::celebration();
  // Calm motion: the whole board glows once, softly, all at once; no wave, no rings.
  const bool calm = Accessibility::reduceMotion();
  if (VolumeConfig* volume = VolumeConfig::instance.get()) volume->playSolvedChime();
  World& w = world();
  // The wave starts at the middle of the grid and reaches its farthest disc last.
  Vec3 middle{0, 0, 0};
  int count = 0;
  for (const ObjectHandle& h : discs) {
    if (Object* d = h.get()) {
      middle = middle + d->position();
      ++count;
    }
  }
  if (count == 0) co_return;
  middle = middle * (1.0f / static_cast<float>(count));
  // The nearest lights at once, the farthest `wave` seconds later.
  float nearest = 1e9f, farthest = 0;
  for (const ObjectHandle& h : discs) {
    if (Object* d = h.get()) {
      nearest = std::min(nearest, flatDistance(d->position(), middle));
      farthest = std::max(farthest, flatDistance(d->position(), middle));
    }
  }
  const float spread = std::max(farthest - nearest, 1e-3f);

  std::vector<Light> lights;
  for (const ObjectHandle& h : discs) {
    Object* d = h.get();
    if (!d) continue;
    Light light;
    Object* root = w.createObject("SolvedLight");
    const Vec3 at = d->position();
    root->setPosition({at.x, at.y, spec.depth});
    root->setLocalRotation(d->rotation());
    light.scale = std::fabs(d->lossyScale().x);
    root->setLocalScale({light.scale, light.scale, 1});
    Vec2 size{1, 1};
    Color colour{1, 1, 1, 1};
    for (Object* pie : d->children()) {
      const auto* from = pie->getComponent<SpriteRenderer>();
      if (!from || !from->enabled || pie->name().rfind("Pie:", 0) != 0) continue;
      Object* face = w.createObject(pie->name(), root);
      face->setLocalRotation(pie->localRotation());
      light.faces.push_back(
          face->addComponent<SpriteRenderer>(from->sprite, from->size, from->color));
      size = from->size;
      if (light.faces.size() == 1) colour = from->color;
    }
    Object* ring = w.createObject("SolvedRing");
    ring->setPosition({at.x, at.y, spec.ringDepth});
    ring->setLocalScale({light.scale * spec.ring, light.scale * spec.ring, 1});
    light.ring =
        ring->addComponent<SpriteRenderer>("ring", size, Color{colour.r, colour.g, colour.b, 0});
    light.ringRoot = ring->handle();
    light.delay = calm ? 0.0 : spec.wave * (flatDistance(at, middle) - nearest) / spread;
    light.root = root->handle();
    lights.push_back(std::move(light));
  }

  const double start = w.timePrecise();
  while (true) {
    const double now = w.timePrecise() - start;
    bool going = false;
    for (Light& light : lights) {
      Object* root = light.root.get();
      if (!root) continue;
      const double length = calm ? kCalmGlowSeconds : spec.seconds;
      const float t = static_cast<float>(std::clamp((now - light.delay) / length, 0.0, 1.0));
      going = going || t < 1;
      // Bright at once and fading, the ring round it a moment longer. Only the light changes,
      // never a size: each face draws from its disc's own pictures.
      float fade = now < light.delay ? 0.0f : (1 - t) * (1 - t);
      if (calm) fade = kCalmGlow * std::sin(3.14159265f * t);
      for (SpriteRenderer* face : light.faces) face->color.a = fade;
      light.ring->color.a = now < light.delay || calm ? 0.0f : spec.ringAlpha * (1 - t * t);
    }
    if (!going) break;
    co_await endOfFrame();
  }
  for (Light& light : lights) {
    if (Object* root = light.root.get()) root->destroy();
    if (Object* ring = light.ringRoot.get()) ring->destroy();
  }
}

}  // namespace pivora
