// Every tappable thing of every screen and popup on a 360 x 800 phone (1080 x 2400 pixels): its
// target at least 44 x 44 CSS pixels where the spacing of its neighbours allows (a grid's
// discs, a calendar's days: as large as that spacing allows), never below 24 x 24.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "puzzle/LevelSelectConfig.h"
#include "screens/Scene.h"
#include "support/LayoutCheck.h"
#include "support/LayoutWalk.h"

namespace pivora::test {
namespace {

constexpr float kLeast = 44, kLeastDisc = 24;  // the least anywhere

// A target's width and height in CSS pixels (a 360th of the screen's width a pixel).
Vec2 targetCss(const Collider& c, float pixelsPerUnit, float cssPerPixel) {
  const Vec3 s = c.gameObject().lossyScale();
  Vec2 local{0, 0};
  if (auto* circle = dynamic_cast<const CircleCollider*>(&c))
    local = {2 * (circle->radius + c.reach), 2 * (circle->radius + c.reach)};
  else if (auto* box = dynamic_cast<const BoxCollider*>(&c))
    local = {box->size.x + 2 * c.reach, box->size.y + 2 * c.reach};
  const float k = pixelsPerUnit * cssPerPixel;
  return {local.x * std::fabs(s.x) * k, local.y * std::fabs(s.y) * k};
}

std::vector<std::string> smallTargets(const World& world, float& smallest, float& smallestDisc) {
  std::vector<std::string> out;
  const std::optional<sdl::View> view =
      sdl::View::of(world, world.screenWidth(), world.screenHeight());
  if (!view) return out;
  const float css = 360.0f / static_cast<float>(world.screenWidth());
  // Each target's spacing: the distance to the nearest other target's centre, the most a target
  // may take without reaching it (a grid's discs, a calendar's days).
  std::vector<std::pair<const Object*, Vec3>> targets;
  for (const auto& o : world.objects())
    if (!o->isDestroyed() && o->activeInHierarchy() && LayoutCheck::isTappable(*o) &&
        o->getComponent<Collider>())
      targets.emplace_back(o.get(), o->getComponent<Collider>()->worldCenter());
  auto spacingCss = [&](const Object* self, Vec3 at) {
    float d = 1e9f;
    for (const auto& [other, c] : targets)
      if (other != self) d = std::min(d, std::hypot(c.x - at.x, c.y - at.y));
    return d * view->pixelsPerUnit * css;
  };
  for (const auto& o : world.objects()) {
    if (o->isDestroyed() || !o->activeInHierarchy() || !LayoutCheck::isTappable(*o)) continue;
    const Collider* c = o->getComponent<Collider>();
    if (!c || std::fabs(o->lossyScale().x) < 1e-3f) continue;
    const Vec2 t = targetCss(*c, view->pixelsPerUnit, css);
    const float side = std::min(t.x, t.y);
    const bool disc = o->tag() == "Disc";
    // A target may not reach its neighbour: 95% of the spacing is all a row of them allows.
    const float need =
        std::max(kLeastDisc, std::min(kLeast, 0.95f * spacingCss(o.get(), c->worldCenter())));
    (disc ? smallestDisc : smallest) = std::min(disc ? smallestDisc : smallest, side);
    if (side + 0.05f < need) {
      char text[96];
      std::snprintf(text, sizeof text, "%.1f x %.1f CSS px, needs %.1f", t.x, t.y, need);
      out.push_back("small target " + o->name() + ": " + text);
    }
  }
  return out;
}

TEST(TargetWalk, EveryTargetIsAFingertipOnA360By800Phone) {
  for (int language : {0, 3}) {
    Log::setEcho(false);
    Log::clear();
    Random::seed(1);
    Store store;
    prepareWalkStore(store, language, false);
    float smallest = 1e9f, smallestDisc = 1e9f;
    Walk walk(store, WalkShape{"1080x2400", 1080, 2400},
              [&](const World& world) { return smallTargets(world, smallest, smallestDisc); });
    walkEveryScreen(walk);
    if (HasFatalFailure()) return;
    // The smallest discs of the game: a 13 x 10 grid.
    LevelSelectConfig::getInstance()->worldIndex = 3;
    LevelSelectConfig::getInstance()->levelIndex = 0;
    Scene::loadLevel("GameplayLoad");
    ASSERT_NO_FATAL_FAILURE(walk.expectScene("Gameplay"));
    walk.settle(2.5);
    walk.look("a 13 x 10 level");
    std::printf("language %d: smallest target %.1f CSS px, smallest disc %.1f CSS px\n", language,
                smallest, smallestDisc);
  }
}

}  // namespace
}  // namespace pivora::test
