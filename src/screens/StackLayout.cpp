// Stacking a panel's parts and sizing the panel round them.
#include "screens/StackLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/LocalizationManager.h"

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

bool StackLayout::wideNow() const {
  const Camera* cam = Camera::main();
  return wideWidth > 0 && cam && cam->wide();
}

void StackLayout::update() {
  if (laidFor_ != World::current().screenShape()) layout();
}

void StackLayout::remember() {
  remembered_ = true;
  authored_.assign(parts.size(), {});
  for (size_t i = 0; i < parts.size(); ++i) {
    Object* o = parts[i].object.get();
    if (const auto* t = o ? o->getComponent<TextMesh>() : nullptr) {
      authored_[i].size = t->characterSize;
      authored_[i].maxWidth = t->maxWidth;
      authored_[i].maxHeight = t->maxHeight;
    }
  }
  if (Object* p = panel.get())
    if (const auto* face = p->getComponent<SpriteRenderer>()) panelWidth_ = face->size.x;
}

void StackLayout::layout() {
  Object& self = gameObject();
  if (!remembered_ || authored_.size() != parts.size()) remember();
  if (Camera::main()) laidFor_ = World::current().screenShape();
  const bool wide = wideNow();
  const size_t n = parts.size();
  int columns = 1;
  if (wide)
    for (const Part& p : parts) columns = std::max(columns, p.column + 1);
  const float width = wide ? wideWidth : panelWidth_;
  // The columns' widths: as given, or all alike.
  std::vector<float> widths(static_cast<size_t>(columns), width / static_cast<float>(columns));
  if (wide && wideColumnWidths.size() == widths.size()) widths = wideColumnWidths;
  const bool fromRight = wide && wideFromRightInArabic &&
                         LocalizationManager::selectedLang == LocalizationManager::ARABIC;
  if (fromRight) std::reverse(widths.begin(), widths.end());
  auto columnOf = [&](size_t i) {
    if (!wide) return 0;
    const int c = std::clamp(parts[i].column, 0, columns - 1);
    return fromRight ? columns - 1 - c : c;
  };
  // Where a column's middle stands from the panel's, and how much wider its texts are.
  const float shift = wide && wideAnchor ? wideAnchor->x : 0.0f;
  auto columnX = [&](int c) {
    if (!wide) return 0.0f;
    float left = shift - width / 2;
    for (int k = 0; k < c; ++k) left += widths[static_cast<size_t>(k)];
    return left + widths[static_cast<size_t>(c)] / 2;
  };
  auto widenOf = [&](int c) { return wide ? widths[static_cast<size_t>(c)] - panelWidth_ : 0.0f; };
  // Any panel keeps to the short side of a wide screen, wide layout or not.
  const Camera* cam = Camera::main();
  const float room = cam && cam->wide() ? std::min(maxHeight, wideMaxHeight) : maxHeight;

  std::vector<TextMesh*> texts(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    Object* o = parts[i].object.get();
    if (!o) continue;
    Authored& a = authored_[i];
    texts[i] = o->getComponent<TextMesh>();
    if (texts[i] && a.resized) {
      texts[i]->characterSize = a.size;
      texts[i]->maxHeight = a.maxHeight;
      a.resized = false;
    }
    if (wide && !wasWide_) {
      a.tallX = o->localPosition().x;
      a.tallScale = o->localScale();
      a.tallBesideX.clear();
      for (const ObjectHandle& h : parts[i].beside)
        a.tallBesideX.push_back(h.get() ? h.get()->localPosition().x : 0.0f);
      if (texts[i]) a.tallMaxWidth = texts[i]->maxWidth;
    }
    if (!wide && !wasWide_) continue;
    // Into its column, or back where it stood on a tall screen.
    const float dx = columnX(columnOf(i)) + (wide ? parts[i].wideDx : 0.0f);
    const Vec3 p = o->localPosition();
    o->setLocalPosition({a.tallX + dx, p.y, p.z});
    if (parts[i].wideScale != 1) {
      const float k = wide ? parts[i].wideScale : 1.0f;
      o->setLocalScale({a.tallScale.x * k, a.tallScale.y * k, a.tallScale.z});
    }
    for (size_t b = 0; b < parts[i].beside.size() && b < a.tallBesideX.size(); ++b) {
      if (Object* at = parts[i].beside[b].get()) {
        const Vec3 q = at->localPosition();
        at->setLocalPosition({a.tallBesideX[b] + dx, q.y, q.z});
      }
    }
    if (texts[i]) {
      texts[i]->maxWidth =
          a.tallMaxWidth > 0 ? std::max(a.tallMaxWidth + widenOf(columnOf(i)), 0.1f) : 0.0f;
      texts[i]->maxHeight = a.maxHeight;
    }
  }
  if (Object* c = corner.get(); c && wide && !wasWide_) tallCornerX_ = c->localPosition().x;
  if (Object* p = panel.get(); p && wide && !wasWide_) tallPanelX_ = p->localPosition().x;
  const bool leavingWide = !wide && wasWide_;
  wasWide_ = wide;

  std::vector<float> heights(n, 0.0f);
  std::vector<float> columnTotal(static_cast<size_t>(columns), 0.0f);
  auto measure = [&] {
    std::fill(columnTotal.begin(), columnTotal.end(), 2 * padding);
    std::vector<int> lastShown(static_cast<size_t>(columns), -1);
    for (size_t i = 0; i < n; ++i) {
      Object* o = parts[i].object.get();
      heights[i] = 0;
      if (o && o->activeSelf() && (wide || !parts[i].wideOnly)) {
        if (parts[i].height > 0) {
          heights[i] = parts[i].height * (wide ? parts[i].wideScale : 1.0f);
        } else if (texts[i] && !texts[i]->text.empty()) {
          heights[i] = texts[i]->block().size.y * std::fabs(o->localScale().y);
        }
      }
      // A part that is hidden takes no room, its gap neither; one beside the part before it
      // takes that part's.
      if (heights[i] <= 0 || (wide && parts[i].wideBeside)) continue;
      const auto c = static_cast<size_t>(columnOf(i));
      columnTotal[c] += heights[i] + parts[i].gapBelow;
      lastShown[c] = static_cast<int>(i);
    }
    // No gap below the last part shown in a column.
    for (size_t c = 0; c < columnTotal.size(); ++c)
      if (lastShown[c] >= 0) columnTotal[c] -= parts[static_cast<size_t>(lastShown[c])].gapBelow;
    return *std::max_element(columnTotal.begin(), columnTotal.end());
  };
  float total = measure();
  // Too tall for the room: a column's texts share what its fixed parts leave, each in
  // proportion.
  for (int round = 0; round < 3 && total > room + 1e-3f; ++round) {
    for (int c = 0; c < columns; ++c) {
      const float over = columnTotal[static_cast<size_t>(c)] - room;
      if (over <= 1e-3f) continue;
      float textHeight = 0;
      for (size_t i = 0; i < n; ++i)
        if (texts[i] && parts[i].height <= 0 && columnOf(i) == c) textHeight += heights[i];
      if (textHeight <= 0) continue;
      const float share = std::max(0.0f, (textHeight - over) / textHeight);
      for (size_t i = 0; i < n; ++i) {
        if (!texts[i] || parts[i].height > 0 || columnOf(i) != c || heights[i] <= 0) continue;
        const float scale = std::max(std::fabs(parts[i].object->localScale().y), 1e-6f);
        texts[i]->maxHeight = heights[i] * share / scale;
      }
    }
    total = measure();
  }
  // The texts that had to shrink are drawn at one size for each size they were authored at,
  // the least of theirs: a panel whose copy came out at three sizes reads as a fault, and a
  // header that a long word made a little smaller keeps a header's size beside shrunk copy.
  shrunk_.clear();
  std::vector<std::vector<size_t>> kinds;
  for (size_t i = 0; i < n; ++i) {
    if (!texts[i] || heights[i] <= 0 || parts[i].height > 0) continue;
    if (texts[i]->block().characterSize >= authored_[i].size - 1e-4f) continue;
    auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const std::vector<size_t>& k) {
      return std::fabs(authored_[k.front()].size - authored_[i].size) < 1e-4f;
    });
    if (kind == kinds.end())
      kinds.push_back({i});
    else
      kind->push_back(i);
  }
  bool resized = false;
  for (const std::vector<size_t>& kind : kinds) {
    shrunk_.emplace_back();
    float least = 1e9f;
    for (size_t i : kind) {
      shrunk_.back().push_back(texts[i]);
      least = std::min(least, texts[i]->block().characterSize);
    }
    if (kind.size() < 2) continue;
    for (size_t i : kind) {
      texts[i]->characterSize = least;
      texts[i]->maxHeight = authored_[i].maxHeight;
      authored_[i].resized = true;
    }
    resized = true;
  }
  if (resized) total = measure();
  height_ = total;

  const bool atTop = wide && wideAnchor ? wideFromTop : fromTop;
  const float anchor = wide && wideAnchor ? wideAnchor->y : anchorY;
  const float top = atTop ? anchor : anchor + total / 2;
  const float middle = top - total / 2;
  for (int c = 0; c < columns; ++c) {
    // Each column centred on the panel's middle line (on a tall screen the one column fills it).
    float y = middle + columnTotal[static_cast<size_t>(c)] / 2 - padding;
    float rowMiddle = y;
    for (size_t i = 0; i < n; ++i) {
      Object* o = parts[i].object.get();
      if (!o || heights[i] <= 0 || columnOf(i) != c) continue;
      const bool beside = wide && parts[i].wideBeside;
      auto place = [&](Object* at) {
        const Vec3 p = at->localPosition();
        at->setLocalPosition({p.x, beside ? rowMiddle : y - heights[i] / 2, p.z});
      };
      if (beside) {
        place(o);
        continue;
      }
      rowMiddle = y - heights[i] / 2;
      place(o);
      for (const ObjectHandle& h : parts[i].beside)
        if (Object* at = h.get()) place(at);
      y -= heights[i] + parts[i].gapBelow;
    }
  }

  if (Object* p = panel.get()) {
    if (auto* face = p->getComponent<SpriteRenderer>()) {
      // In the panel's own units: one hanging under a part goes with that part's scale.
      const float selfScale = std::max(std::fabs(self.lossyScale().x), 1e-6f);
      const float units = std::max(std::fabs(p->lossyScale().x) / selfScale, 1e-6f);
      grow(*p, {width / units - face->size.x, total / units - face->size.y});
      // The panel may hang under one of the parts (a card under its text): placed in the
      // world, where this object's middle line is.
      const Vec3 at = p->position();
      p->setPosition({at.x, self.transformPoint({0, middle, 0}).y, at.z});
      // A panel of this object's own moves with the parts (one under a part goes with it).
      if ((wide || leavingWide) && p->parent() == &self) {
        const Vec3 local = p->localPosition();
        p->setLocalPosition({tallPanelX_ + shift, local.y, local.z});
      }
      if (Object* c = corner.get()) {
        const Vec3 cp = c->localPosition();
        const float x = wide || leavingWide ? tallCornerX_ + (width - panelWidth_) / 2 : cp.x;
        c->setLocalPosition({x, top - cornerInset.y, cp.z});
      }
    }
  }
}

}  // namespace pivora
