// Copies of the discs' faces between the popup's backdrop and its panel: lit as the backdrop
// falls, popping and flashing in a wave and fading as the panel settles, each with a widening
// ring, and sparkles flying out at the board's sides.
#include "puzzle/SolvedLight.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/Tween.h"
#include "assets/Celebration.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/Accessibility.h"
#include "presentation/VolumeConfig.h"

namespace pivora {

namespace {

// The light's parts are held by reference: a scene may go, and take them, while the light waits.
struct Light {
  std::vector<ComponentRef<SpriteRenderer>> faces;
  ComponentRef<SpriteRenderer> flash, ring;
  ObjectHandle glow, ringObject;
  float scale = 1;
  float ringEnd = 1;  // the ring's size at its end, times its disc's
  double delay = 0;
};

struct Sparkle {
  ObjectHandle object;
  ComponentRef<SpriteRenderer> sprite;
  Vec3 from, to;
  float spin = 0;
  double delay = 0;
};

constexpr float kPi = 3.14159265f;

// What the light must not be drawn over: the texts and buttons of the screen drawn before it
// (a popup's, in front of it, it passes under), as boxes on the screen's plane.
struct Box {
  float x, y, halfW, halfH;
  bool overlaps(const Box& o) const {
    return std::fabs(x - o.x) < halfW + o.halfW && std::fabs(y - o.y) < halfH + o.halfH;
  }
};
bool onAButton(const Object& o) {
  for (const Object* a = &o; a; a = a->parent())
    if (a->tag() == "Button") return true;
  return false;
}
std::vector<Box> obstacles(const World& w, float lightDepth) {
  std::vector<Box> out;
  for (const auto& op : w.objects()) {
    const Object& o = *op;
    if (o.isDestroyed() || !o.activeInHierarchy() || o.position().z <= lightDepth) continue;
    const Renderer* r = nullptr;
    if (const auto* t = o.getComponent<TextMesh>(); t && t->enabled && !t->text.empty())
      r = t;
    else if (const auto* s = o.getComponent<SpriteRenderer>();
             s && s->enabled && s->color.a > 0 && onAButton(o))
      r = s;
    if (!r) continue;
    const Bounds b = r->worldBounds();
    out.push_back({b.center.x, b.center.y, b.size.x / 2, b.size.y / 2});
  }
  return out;
}
bool clear(const Box& b, const std::vector<Box>& in) {
  return std::none_of(in.begin(), in.end(), [&](const Box& o) { return b.overlaps(o); });
}
// Calm motion's light: the whole board glows once, softly (up to this much white and back over
// the light's time), with no wave, pop, ring or sparkle.
constexpr float kCalmGlow = 0.3f;

float flatDistance(Vec3 a, Vec3 b) {
  return std::sqrt(Vec3{a.x - b.x, a.y - b.y, 0}.sqrMagnitude());
}

// 0 at a, 1 at b and after, eased out.
float outOf(double now, double a, double b) {
  const double t = std::clamp((now - a) / std::max(b - a, 1e-6), 0.0, 1.0);
  return static_cast<float>(1 - (1 - t) * (1 - t));
}

}  // namespace

void SolvedLight::play(const std::vector<ObjectHandle>& discs, bool newBest) {
  const content::Celebration& spec = content::celebration();
  const bool calm = Accessibility::reduceMotion();
  if (VolumeConfig* volume = VolumeConfig::instance.get()) volume->playSolvedChime(newBest);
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
  if (count == 0) return;
  middle = middle * (1.0f / static_cast<float>(count));
  float nearest = 1e9f, farthest = 0;
  for (const ObjectHandle& h : discs) {
    if (Object* d = h.get()) {
      nearest = std::min(nearest, flatDistance(d->position(), middle));
      farthest = std::max(farthest, flatDistance(d->position(), middle));
    }
  }
  const float spread = std::max(farthest - nearest, 1e-3f);

  const std::vector<Box> around = obstacles(w, std::min(spec.depth, spec.ringDepth) + 0.05f);
  // One root for the whole light, so that it goes as one.
  Object* root = w.createObject("SolvedLight");
  const ObjectHandle rootHandle = root->handle();
  std::vector<Light> lights;
  for (const ObjectHandle& h : discs) {
    Object* d = h.get();
    if (!d) continue;
    Light light;
    const Vec3 at = d->position();
    light.scale = std::fabs(d->lossyScale().x);
    Object* glow = w.createObject("Disc", root);
    light.glow = glow->handle();
    glow->setPosition({at.x, at.y, spec.depth});
    glow->setLocalRotation(d->rotation());
    glow->setLocalScale({light.scale, light.scale, 1});
    Vec2 size{1.28f, 1.28f};
    Color colour{1, 1, 1, 1};
    for (Object* pie : d->children()) {
      const auto* from = pie->getComponent<SpriteRenderer>();
      if (!from || !from->enabled || pie->name().rfind("Pie:", 0) != 0) continue;
      Object* face = w.createObject(pie->name(), glow);
      face->setLocalRotation(pie->localRotation());
      light.faces.push_back(
          face->addComponent<SpriteRenderer>(from->sprite, from->size, from->color)
              ->ref<SpriteRenderer>());
      size = from->size;
      if (light.faces.size() == 1) colour = from->color;
    }
    Object* flash = w.createObject("Flash", glow);
    flash->setLocalPosition({0, 0, -0.01f});
    light.flash =
        flash->addComponent<SpriteRenderer>("disc", size, Color{1, 1, 1, 0})->ref<SpriteRenderer>();
    Object* ring = w.createObject("Ring", root);
    ring->setPosition({at.x, at.y, spec.ringDepth});
    ring->setLocalScale({light.scale, light.scale, 1});
    light.ring =
        ring->addComponent<SpriteRenderer>("ring", size, Color{colour.r, colour.g, colour.b, 0})
            ->ref<SpriteRenderer>();
    light.ringObject = ring->handle();
    light.delay = calm ? 0.0 : spec.wave * (flatDistance(at, middle) - nearest) / spread;
    // The ring widens only as far as it stays clear of the screen's texts and buttons.
    light.ringEnd = spec.ring;
    auto ringBox = [&](float grow) {
      const float half = size.x * light.scale * grow / 2;
      return Box{at.x, at.y, half, half};
    };
    if (!clear(ringBox(spec.ring), around)) {
      float lo = 1, hi = spec.ring;
      for (int i = 0; i < 12; ++i) {
        const float mid = (lo + hi) / 2;
        (clear(ringBox(mid), around) ? lo : hi) = mid;
      }
      light.ringEnd = lo;
    }
    lights.push_back(std::move(light));
  }

  // Sparkles fly out at the board's left and right, past the panel's sides, in the colours of
  // the pies. Their paths are set, not drawn at random: the game's random numbers stay its own.
  float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
  std::vector<Color> colours;
  for (const Light& light : lights) {
    const Object* g = light.glow.get();
    const float r = 0.64f * light.scale;
    left = std::min(left, g->position().x - r);
    right = std::max(right, g->position().x + r);
    low = std::min(low, g->position().y - r);
    high = std::max(high, g->position().y + r);
    for (const ComponentRef<SpriteRenderer>& ref : light.faces) {
      const SpriteRenderer* face = ref.get();
      const bool known = std::any_of(colours.begin(), colours.end(), [&](const Color& c) {
        return c.r == face->color.r && c.g == face->color.g && c.b == face->color.b;
      });
      if (!known) colours.push_back(face->color);
    }
  }
  std::vector<Sparkle> sparkles;
  for (int i = 0; i < (calm ? 0 : spec.sparkles) && !colours.empty(); ++i) {
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    // An even spread of heights and leans, each side its own.
    const float u = std::fmod(0.5f + 0.618034f * static_cast<float>(i / 2), 1.0f);
    const float lean = (u * 2 - 1) * spec.sparkleSpread * kPi / 180;
    const float reach = spec.sparkleReach * (0.45f + 0.55f * std::fmod(u * 7.0f, 1.0f));
    Sparkle sp;
    sp.from = {side > 0 ? right : left, (low + high) / 2 + (u - 0.5f) * (high - low) * 0.6f,
               spec.ringDepth};
    sp.to = sp.from + Vec3{side * reach * std::cos(lean), reach * std::sin(lean), 0};
    // It flies only as far as it stays clear of the screen's texts and buttons; one that would
    // hardly leave the board stays home.
    float reached = 1;
    for (int k = 1; k <= 16; ++k) {
      const float f = static_cast<float>(k) / 16;
      const Vec3 p = sp.from + (sp.to - sp.from) * f;
      // Turning as it flies, it covers up to its diagonal.
      const float half = spec.sparkleSize * (1 - 0.6f * f) * 0.72f;
      if (!clear(Box{p.x, p.y, half, half}, around)) {
        reached = static_cast<float>(k - 1) / 16;
        break;
      }
    }
    if (reached < 0.3f) continue;
    sp.to = sp.from + (sp.to - sp.from) * reached;
    sp.spin = side * (120 + 120 * u);
    sp.delay = spec.wave * std::fmod(u * 3.0f, 1.0f);
    Object* o = w.createObject("Sparkle", root);
    o->setPosition(sp.from);
    Color c = colours[static_cast<size_t>(i / 2 + (side > 0 ? 1 : 0)) % colours.size()];
    c.a = 0;
    sp.sprite = o->addComponent<SpriteRenderer>("star", Vec2{spec.sparkleSize, spec.sparkleSize}, c)
                    ->ref<SpriteRenderer>();
    sp.object = o->handle();
    sparkles.push_back(std::move(sp));
  }

  // One leg over the light's time, on the precise clock; the light is gone, with no last step,
  // in the first frame its time has run out.
  const double length = spec.seconds;
  TweenLeg moment{
      .belowOne = true, .testFirst = true, .preciseSeconds = length, .begin = [=](Object&) {
        return TweenStep([=](Object&, double rate) {
          const double now = rate * length;
          for (const Light& light : lights) {
            SpriteRenderer* flashSprite = light.flash.get();
            SpriteRenderer* ringSprite = light.ring.get();
            // The disc keeps its own light from the first frame, so the backdrop never dims it
            // at a stroke; from its flash on it fades to the dimmed board by the end.
            const float fade = 1 - outOf(now, light.delay, spec.seconds);
            for (const ComponentRef<SpriteRenderer>& face : light.faces)
              if (SpriteRenderer* f = face.get()) f->color.a = fade;
            const double sinceFlash = now - light.delay;
            if (calm) {
              if (flashSprite)
                flashSprite->color.a = kCalmGlow * std::sin(kPi * static_cast<float>(rate));
              if (ringSprite) ringSprite->color.a = 0;
              continue;
            }
            const float flash =
                sinceFlash < 0 ? 0.0f : spec.flash * (1 - outOf(sinceFlash, 0, spec.flashSeconds));
            if (flashSprite) flashSprite->color.a = flash;
            // The ring widens from the disc's rim and fades as it goes.
            const float grown = outOf(now, light.delay, spec.seconds);
            if (ringSprite)
              ringSprite->color.a = sinceFlash < 0 ? 0.0f : spec.ringAlpha * (1 - grown);
            if (Object* ring = light.ringObject.get()) {
              const float s = light.scale * (1 + (light.ringEnd - 1) * grown);
              ring->setLocalScale({s, s, 1});
            }
            // The disc pops a little as it flashes, and settles back.
            if (Object* glow = light.glow.get()) {
              const double u = std::clamp(sinceFlash / spec.flashSeconds, 0.0, 1.0);
              const float s =
                  light.scale * (1 + (spec.pop - 1) * static_cast<float>(std::sin(kPi * u)));
              glow->setLocalScale({s, s, 1});
            }
          }
          for (const Sparkle& sp : sparkles) {
            Object* o = sp.object.get();
            if (!o) continue;
            const float flight = outOf(now, sp.delay, spec.seconds);
            o->setPosition(sp.from + (sp.to - sp.from) * flight);
            o->setLocalRotation(sp.spin * flight);
            const float s = 1 - 0.6f * flight;
            o->setLocalScale({s, s, 1});
            // In as it sets out, out over the last half of its flight.
            if (SpriteRenderer* sprite = sp.sprite.get())
              sprite->color.a = now < sp.delay ? 0.0f : std::clamp(2 * (1 - flight), 0.0f, 1.0f);
          }
        });
      }};
  startRoutine(runTween(rootHandle, {}, [moment](Object&) {
    return TweenPlan{.legs = {moment}, .destroyAtEnd = true};
  }));
}

}  // namespace pivora
