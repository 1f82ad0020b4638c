// Stacking a panel's parts and sizing the panel round them.
#include "screens/StackLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Object.h"

namespace pivora {

namespace {

// Every sprite of the panel and under it grows by the same amount, so a rim or a shadow keeps
// its margin round the face.
void grow(Object& o, Vec2 by) {
  if (auto* sprite = o.getComponent<SpriteRenderer>()) sprite->size = sprite->size + by;
  if (auto* box = o.getComponent<BoxCollider>()) box->size = box->size + by;
  for (Object* child : o.children()) grow(*child, by);
}

}  // namespace

void StackLayout::layout() {
  Object& self = gameObject();
  const size_t n = parts.size();
  std::vector<TextMesh*> texts(n, nullptr);
  std::vector<float> heights(n, 0.0f);
  auto measure = [&] {
    float total = 2 * padding;
    for (size_t i = 0; i < n; ++i) {
      Object* o = parts[i].object.get();
      heights[i] = 0;
      if (o && o->activeSelf()) {
        if (parts[i].height > 0) {
          heights[i] = parts[i].height;
        } else if ((texts[i] = o->getComponent<TextMesh>()) && !texts[i]->text.empty()) {
          heights[i] = texts[i]->block().size.y * std::fabs(o->localScale().y);
        }
      }
      // A part that is hidden takes no room, its gap neither.
      if (heights[i] > 0) total += heights[i] + parts[i].gapBelow;
    }
    // No gap below the last part shown.
    for (size_t i = n; i-- > 0;) {
      if (heights[i] <= 0) continue;
      total -= parts[i].gapBelow;
      break;
    }
    return total;
  };
  float total = measure();
  // Too tall for the room: the texts share what the fixed parts leave, each in proportion.
  for (int round = 0; round < 3 && total > maxHeight + 1e-3f; ++round) {
    float textHeight = 0;
    for (size_t i = 0; i < n; ++i)
      if (texts[i] && parts[i].height <= 0) textHeight += heights[i];
    if (textHeight <= 0) break;
    const float share = std::max(0.0f, (textHeight - (total - maxHeight)) / textHeight);
    for (size_t i = 0; i < n; ++i) {
      if (!texts[i] || parts[i].height > 0) continue;
      const float scale = std::max(std::fabs(parts[i].object->localScale().y), 1e-6f);
      texts[i]->maxHeight = heights[i] * share / scale;
    }
    total = measure();
  }
  height_ = total;

  const float top = fromTop ? anchorY : anchorY + total / 2;
  float y = top - padding;
  for (size_t i = 0; i < n; ++i) {
    Object* o = parts[i].object.get();
    if (!o || heights[i] <= 0) continue;
    auto place = [&](Object* at) {
      const Vec3 p = at->localPosition();
      at->setLocalPosition({p.x, y - heights[i] / 2, p.z});
    };
    place(o);
    for (const ObjectHandle& h : parts[i].beside)
      if (Object* at = h.get()) place(at);
    y -= heights[i] + parts[i].gapBelow;
  }

  const float middle = top - total / 2;
  if (Object* p = panel.get()) {
    if (auto* face = p->getComponent<SpriteRenderer>()) {
      grow(*p, {0, total - face->size.y});
      // The panel may hang under one of the parts (a card under its text): placed in the
      // world, where this object's middle line is.
      const Vec3 at = p->position();
      p->setPosition({at.x, self.transformPoint({0, middle, 0}).y, at.z});
      if (Object* c = corner.get()) {
        const Vec3 cp = c->localPosition();
        c->setLocalPosition({cp.x, top - cornerInset.y, cp.z});
      }
    }
  }
}

}  // namespace pivora
