// Enclosing boxes of drawn object trees.
#include "animation/Extensions.h"

#include "engine/Drawing.h"
#include "engine/Object.h"

namespace pivora {
namespace {
void grow(const Object& o, Bounds& box) {
  // The test also ends the recursion, so nothing below a destroyed or inactive object is measured.
  if (o.isDestroyed() || !o.activeInHierarchy()) return;
  for (const auto& c : o.components()) {
    auto* r = dynamic_cast<const Renderer*>(c.get());
    if (r && r->enabled) box.encapsulate(r->worldBounds());
  }
  for (const Object* ch : o.children()) grow(*ch, box);
}
}  // namespace

Bounds Extensions::GetMaxBounds(const Object* g) {
  if (!g) return {};
  // The starting point stays in the result: a sprite spanning x 2 to 3 on an object at x 0 gives 0
  // to 3.
  Bounds box{g->position(), {0, 0, 0}};
  grow(*g, box);
  return box;
}

}  // namespace pivora
