// What is wrong with the layout of the frame a world draws, judged from the rectangles that the
// renderer's own placement gives every sprite and text.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "animation/ScreenCover.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/backend/sdl/Placement.h"
#include "screens/ButtonManager.h"
#include "screens/StackLayout.h"

namespace pivora::test {

// Rectangles are compared with a pixel of slack: the renderer snaps right-angle copies to
// whole pixels, which moves an edge by up to half a pixel either way.
constexpr float kLayoutSlack = 1.0f;

inline bool rectInside(const sdl::ScreenRect& inner, const sdl::ScreenRect& outer) {
  return inner.x >= outer.x - kLayoutSlack && inner.y >= outer.y - kLayoutSlack &&
         inner.right() <= outer.right() + kLayoutSlack &&
         inner.bottom() <= outer.bottom() + kLayoutSlack;
}
inline bool rectsOverlap(const sdl::ScreenRect& a, const sdl::ScreenRect& b) {
  return a.x < b.right() - kLayoutSlack && b.x < a.right() - kLayoutSlack &&
         a.y < b.bottom() - kLayoutSlack && b.y < a.bottom() - kLayoutSlack;
}
inline bool rectHolds(const sdl::ScreenRect& r, float x, float y) {
  return x >= r.x && x <= r.right() && y >= r.y && y <= r.bottom();
}
inline sdl::ScreenRect rectUnion(const sdl::ScreenRect& a, const sdl::ScreenRect& b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

inline bool isWithin(const Object* o, const Object* ancestor) {
  for (; o; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

inline std::string describe(const Object& o, const sdl::ScreenRect& r) {
  std::string path = o.name();
  for (const Object* a = o.parent(); a; a = a->parent()) path = a->name() + "/" + path;
  char box[96];
  std::snprintf(box, sizeof box, " [%.0f, %.0f, %.0f, %.0f]", r.x, r.y, r.w, r.h);
  return path + box;
}

// One frame's drawn rectangles and the rules they keep. The surface a text sits on is the last
// sprite drawn before it that holds the centre of its block, leaving out backdrops that cover
// the whole screen: the face of its button, the panel of its popup, the card behind it. A text
// with nothing under it sits on the screen itself.
class LayoutCheck {
 public:
  LayoutCheck(const World& world, sdl::TextRenderer& text)
      : world_(world),
        text_(text),
        screen_{0, 0, static_cast<float>(world.screenWidth()),
                static_cast<float>(world.screenHeight())},
        drawn_(sdl::drawnRects(world, world.screenWidth(), world.screenHeight(), text)) {
    const ScreenInsets& s = world.safeArea();
    safe_ = {s.left, s.top, screen_.w - s.left - s.right, screen_.h - s.top - s.bottom};
  }

  const std::vector<sdl::Drawn>& drawn() const { return drawn_; }

  // The box round every drawn part of `o` and its descendants; nothing drawn gives w = 0.
  sdl::ScreenRect drawnBox(const Object& o, size_t* first = nullptr, size_t* last = nullptr) const {
    sdl::ScreenRect box{};
    bool any = false;
    for (size_t i = 0; i < drawn_.size(); ++i) {
      if (!isWithin(&drawn_[i].renderer->gameObject(), &o)) continue;
      box = any ? rectUnion(box, drawn_[i].rect) : drawn_[i].rect;
      if (first && !any) *first = i;
      if (last) *last = i;
      any = true;
    }
    return any ? box : sdl::ScreenRect{};
  }

  std::vector<std::string> faults() const {
    std::vector<std::string> out;
    edges(out);
    backdrops(out);
    texts(out);
    anchoredButtons(out);
    taps(out);
    popups(out);
    sharedSizes(out);
    return out;
  }

  // Every button (and language tile) at least `leastPx` output pixels each way: 44 CSS pixels
  // at the phone's pixel ratio. The cells of a grid (level tiles, discs, the calendar's days)
  // are sized by their grid, as many as a screen holds, and are left out.
  std::vector<std::string> targets(float leastPx) const {
    std::vector<std::string> out;
    for (const auto& op : world_.objects()) {
      const Object& o = *op;
      if (o.isDestroyed() || !o.activeInHierarchy()) continue;
      if (o.tag() != "Button" && o.tag() != "language") continue;
      if (o.parent() && o.parent()->name() == "Days") continue;
      size_t last = 0;
      const sdl::ScreenRect face = faceBox(o, &last);
      if (face.w <= 0 || !rectInside(face, screen_) || underBackdrop(last)) continue;
      if (face.w < leastPx - kLayoutSlack || face.h < leastPx - kLayoutSlack) {
        char size[64];
        std::snprintf(size, sizeof size, " is %.0f x %.0f px, the least is %.0f", face.w, face.h,
                      leastPx);
        out.push_back("target too small: " + describe(o, face) + size);
      }
    }
    return out;
  }

  // The finished look's rules besides: no two texts overlap, no text lies over a button it is
  // no part of, nothing covers a button or a disc, and no text is drawn with letters smaller
  // than `leastEm` world units.
  std::vector<std::string> readability(float leastEm) const {
    std::vector<std::string> out;
    small(out, leastEm);
    loneLines(out);
    crowded(out);
    covered(out);
    return out;
  }

  // The rules of a frame in motion (a popup's first frame, the solved board's light), which
  // the still rules would fault for what is only passing (a panel still sliding in).
  std::vector<std::string> motionFaults() const {
    std::vector<std::string> out;
    backdrops(out);
    light(out);
    return out;
  }

  // The size the letters of a drawn text are drawn at, output pixels; 0 when it draws nothing.
  float drawnEm(const Object& o) const {
    const auto* t = o.getComponent<TextMesh>();
    const std::optional<sdl::View> view =
        sdl::View::of(world_, world_.screenWidth(), world_.screenHeight());
    if (!t || !view) return 0;
    for (const sdl::Drawn& d : drawn_)
      if (d.renderer == t)
        return sdl::placeText(*t, *view, sdl::fitText(*t, sdl::TextBox::of(*t, *view), text_))
            .drawnEm;
    return 0;
  }

  // What a player can tap: buttons, level and theme tiles, language tiles, page dots, discs.
  static bool isTappable(const Object& o) {
    static const char* const kTags[] = {"Button",   "Level",           "theme",
                                        "language", "ScreenIndicator", "Disc"};
    for (const char* t : kTags)
      if (o.tag() == t) return true;
    return false;
  }

 private:
  bool coversScreen(const sdl::ScreenRect& r) const { return rectInside(screen_, r); }
  bool isText(size_t i) const { return !isSprite(i); }
  // A backdrop over the whole screen drawn between `a` and `b`: they are not seen together.
  bool apart(size_t a, size_t b) const {
    for (size_t j = std::min(a, b) + 1; j < std::max(a, b); ++j)
      if (isSprite(j) && coversScreen(drawn_[j].rect)) return true;
    return false;
  }
  bool seen(size_t i) const { return rectsOverlap(drawn_[i].rect, screen_); }
  const Object* tappableOf(size_t i) const {
    for (const Object* o = &objectOf(i); o; o = o->parent())
      if (isTappable(*o)) return o;
    return nullptr;
  }
  // The faces of a tappable thing, its shadows left out, and the index of the last one drawn.
  sdl::ScreenRect faceBox(const Object& o, size_t* last) const {
    sdl::ScreenRect box{};
    bool any = false;
    for (size_t i = 0; i < drawn_.size(); ++i) {
      if (!isSprite(i) || !isWithin(&objectOf(i), &o)) continue;
      if (objectOf(i).name().find("Shadow") != std::string::npos) continue;
      box = any ? rectUnion(box, drawn_[i].rect) : drawn_[i].rect;
      *last = i;
      any = true;
    }
    return any ? box : sdl::ScreenRect{};
  }

  void small(std::vector<std::string>& out, float leastEm) const {
    const std::optional<sdl::View> view =
        sdl::View::of(world_, world_.screenWidth(), world_.screenHeight());
    if (!view) return;
    for (size_t i = 0; i < drawn_.size(); ++i) {
      if (!isText(i) || !seen(i)) continue;
      const auto& t = static_cast<const TextMesh&>(*drawn_[i].renderer);
      const float em =
          sdl::placeText(t, *view, sdl::fitText(t, sdl::TextBox::of(t, *view), text_)).drawnEm;
      const float least = leastEm * view->pixelsPerUnit;
      if (em < least - 0.5f) {
        char sizes[64];
        std::snprintf(sizes, sizeof sizes, " drawn at %.1f px, the least is %.1f px", em, least);
        out.push_back("text too small: " + describe(objectOf(i), drawn_[i].rect) + sizes);
      }
    }
  }

  // A line the wrapping made, between two lines, is never much shorter than both of them (a
  // word left over from a line just too long reads as a fault). The text's own lines may be
  // short: only a line that is not one of them counts.
  void loneLines(std::vector<std::string>& out) const {
    const std::optional<sdl::View> view =
        sdl::View::of(world_, world_.screenWidth(), world_.screenHeight());
    if (!view) return;
    for (size_t i = 0; i < drawn_.size(); ++i) {
      if (!isText(i) || !seen(i)) continue;
      const auto& t = static_cast<const TextMesh&>(*drawn_[i].renderer);
      const sdl::TextFit fit = sdl::fitText(t, sdl::TextBox::of(t, *view), text_);
      const sdl::TextLayout& layout = text_.layout(t.text, fit.style);
      if (layout.lines.size() < 3) continue;
      // The text's own lines as ranges of code points, without the spaces at their ends, as
      // the lines laid out are.
      std::vector<std::pair<int, int>> own;
      int at = 0, from = 0, to = 0;
      bool inLine = false;
      for (size_t b = 0; b <= t.text.size(); ++b) {
        const bool end = b == t.text.size() || t.text[b] == '\n';
        if (end) {
          own.emplace_back(from, inLine ? to : from);
          inLine = false;
          if (b == t.text.size()) break;
          ++at;
          continue;
        }
        if ((static_cast<unsigned char>(t.text[b]) & 0xC0) == 0x80) continue;
        if (t.text[b] != ' ' && t.text[b] != '\r') {
          if (!inLine) from = at;
          inLine = true;
          to = at + 1;
        }
        ++at;
      }
      for (size_t l = 1; l + 1 < layout.lines.size(); ++l) {
        if (layout.lines[l].runs.empty()) continue;  // a blank line of the text's own
        int lo = 1 << 30, hi = -1;
        std::string words;
        for (const sdl::TextRun& run : layout.lines[l].runs) {
          lo = std::min(lo, run.logicalStart);
          hi = std::max(hi, run.logicalEnd);
          words += run.utf8;
        }
        if (std::find(own.begin(), own.end(), std::make_pair(lo, hi)) != own.end()) continue;
        const int around = std::min(layout.lines[l - 1].width, layout.lines[l + 1].width);
        if (layout.lines[l].width * 2 <= around)
          out.push_back("a line alone between two long ones: \"" + words + "\" in " +
                        describe(objectOf(i), drawn_[i].rect));
      }
    }
  }

  void crowded(std::vector<std::string>& out) const {
    std::vector<std::pair<const Object*, size_t>> tappables;
    for (const auto& op : world_.objects()) {
      if (op->isDestroyed() || !op->activeInHierarchy() || !isTappable(*op)) continue;
      size_t last = 0;
      if (faceBox(*op, &last).w > 0) tappables.emplace_back(op.get(), last);
    }
    for (size_t i = 0; i < drawn_.size(); ++i) {
      if (!isText(i) || !seen(i)) continue;
      const auto& ti = static_cast<const TextMesh&>(*drawn_[i].renderer);
      for (size_t j = i + 1; j < drawn_.size(); ++j) {
        if (!isText(j) || !seen(j) || apart(i, j)) continue;
        const auto& tj = static_cast<const TextMesh&>(*drawn_[j].renderer);
        // A title and its drop shadow are one text.
        if (ti.text == tj.text && objectOf(i).parent() == objectOf(j).parent()) continue;
        if (rectsOverlap(drawn_[i].rect, drawn_[j].rect))
          out.push_back("texts overlap: " + describe(objectOf(i), drawn_[i].rect) + " and " +
                        describe(objectOf(j), drawn_[j].rect));
      }
      for (const auto& [b, last] : tappables) {
        if (isWithin(&objectOf(i), b) || apart(i, last)) continue;
        size_t ignored = 0;
        const sdl::ScreenRect face = faceBox(*b, &ignored);
        if (rectsOverlap(drawn_[i].rect, face))
          out.push_back("text over a button: " + describe(objectOf(i), drawn_[i].rect) + " on " +
                        describe(*b, face));
      }
    }
  }

  // A sprite of no tappable thing drawn over one that is (a panel, a card, a note).
  void covered(std::vector<std::string>& out) const {
    for (const auto& op : world_.objects()) {
      if (op->isDestroyed() || !op->activeInHierarchy() || !isTappable(*op)) continue;
      size_t last = 0;
      const sdl::ScreenRect face = faceBox(*op, &last);
      if (face.w <= 0 || !rectsOverlap(face, screen_)) continue;
      for (size_t j = last + 1; j < drawn_.size(); ++j) {
        if (!isSprite(j) || coversScreen(drawn_[j].rect)) continue;
        if (apart(last, j)) break;
        if (tappableOf(j) || !rectsOverlap(drawn_[j].rect, face)) continue;
        out.push_back("covers a button or a disc: " + describe(objectOf(j), drawn_[j].rect) +
                      " over " + describe(*op, face));
      }
    }
  }
  bool offScreen(const sdl::ScreenRect& r) const { return !rectsOverlap(r, screen_); }
  bool isSprite(size_t i) const {
    return dynamic_cast<const SpriteRenderer*>(drawn_[i].renderer) != nullptr;
  }
  const Object& objectOf(size_t i) const { return drawn_[i].renderer->gameObject(); }
  // A backdrop over the whole screen drawn after `i`: a popup is up in front of it.
  bool underBackdrop(size_t i) const {
    for (size_t j = i + 1; j < drawn_.size(); ++j) {
      if (isSprite(j) && coversScreen(drawn_[j].rect)) return true;
    }
    return false;
  }

  // Wholly on the screen, wholly off it (another page, a popup not yet in), or over all of it.
  void edges(std::vector<std::string>& out) const {
    for (size_t i = 0; i < drawn_.size(); ++i) {
      const sdl::ScreenRect& r = drawn_[i].rect;
      if (rectInside(r, screen_) || offScreen(r) || coversScreen(r)) continue;
      out.push_back("straddles the screen's edge: " + describe(objectOf(i), r));
    }
  }

  void backdrops(std::vector<std::string>& out) const {
    for (size_t i = 0; i < drawn_.size(); ++i) {
      if (objectOf(i).getComponent<ScreenCover>() && !coversScreen(drawn_[i].rect))
        out.push_back("backdrop leaves part of the screen bare: " +
                      describe(objectOf(i), drawn_[i].rect));
    }
  }

  // The solved board's light plays above the popup's backdrop and beneath its panel: nothing of
  // it is drawn over a panel, a text or a button (over its own discs it is meant to be).
  static bool isLight(const Object& o) {
    for (const Object* a = &o; a; a = a->parent())
      if (a->name() == "SolvedLight") return true;
    return false;
  }
  void light(std::vector<std::string>& out) const {
    for (size_t i = 0; i < drawn_.size(); ++i) {
      if (!isSprite(i) || !isLight(objectOf(i)) || !seen(i)) continue;
      for (size_t j = 0; j < i; ++j) {
        if (isLight(objectOf(j)) || coversScreen(drawn_[j].rect)) continue;
        const Object* tappable = tappableOf(j);
        const bool panel = objectOf(j).name() == "Background" && objectOf(j).parent() &&
                           objectOf(j).parent()->tag() == "popup";
        const bool matters = isText(j) || panel || (tappable && tappable->tag() != "Disc");
        if (!matters || !rectsOverlap(drawn_[i].rect, drawn_[j].rect)) continue;
        out.push_back("the solved board's light over " + describe(objectOf(j), drawn_[j].rect) +
                      ": " + describe(objectOf(i), drawn_[i].rect));
        break;
      }
    }
  }

  void texts(std::vector<std::string>& out) const {
    for (size_t i = 0; i < drawn_.size(); ++i) {
      if (isSprite(i)) continue;
      const sdl::ScreenRect& r = drawn_[i].rect;
      const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
      for (size_t j = i; j-- > 0;) {
        if (!isSprite(j) || coversScreen(drawn_[j].rect)) continue;
        if (!rectHolds(drawn_[j].rect, cx, cy)) continue;
        if (!rectInside(r, drawn_[j].rect))
          out.push_back("text leaves what it sits on: " + describe(objectOf(i), r) + " on " +
                        describe(objectOf(j), drawn_[j].rect));
        break;
      }
    }
  }

  // A popup's panel (with its rim) keeps 4 % of the screen's width clear at each side, and its
  // close button inside the rim. Where the view is a fifth wider than the design area (a
  // tablet, a phone held sideways), or a wide one's a fifth taller (a tablet held sideways), no
  // panel covers a button at a corner. (A tall phone's room above and below is for its tall
  // grids and panels.)
  static const Object* popupOf(const Object& o) {
    for (const Object* a = &o; a; a = a->parent())
      if (a->tag() == "popup") return a;
    return nullptr;
  }
  void popups(std::vector<std::string>& out) const {
    const Camera* cam = sdl::drawingCamera(world_);
    bool roomy = false;
    if (cam) {
      const Vec2 design = cam->designHalfSize();
      roomy = cam->halfWidth() > design.x * 1.2f ||
              (cam->wide() && cam->halfHeight() > design.y * 1.2f);
    }
    const float margin = screen_.w * 0.04f;
    for (const auto& op : world_.objects()) {
      const Object& root = *op;
      if (root.isDestroyed() || !root.activeInHierarchy() || root.tag() != "popup") continue;
      const Object* panel = root.findChild("Background");
      if (!panel || !panel->activeInHierarchy()) continue;
      sdl::ScreenRect rim{};
      for (size_t i = 0; i < drawn_.size(); ++i) {
        const Object& o = objectOf(i);
        if (&o == panel || (o.parent() == panel && o.name() == "Rim"))
          rim = rim.w > 0 ? rectUnion(rim, drawn_[i].rect) : drawn_[i].rect;
      }
      if (rim.w <= 0 || !rectInside(rim, screen_)) continue;  // sliding, or drawn by parts
      if (rim.x < margin - kLayoutSlack || rim.right() > screen_.w - margin + kLayoutSlack)
        out.push_back("a popup's panel within 4 % of the screen's side: " + describe(*panel, rim));
      if (const Object* close = root.findChild("KillParent"); close && close->activeInHierarchy()) {
        const sdl::ScreenRect box = drawnBox(*close);
        if (box.w > 0 && !rectInside(box, rim))
          out.push_back("the close button leaves its panel: " + describe(*close, box) + " on " +
                        describe(*panel, rim));
      }
      if (!roomy) continue;
      using L = ButtonManager::ButtonLocation;
      for (ButtonManager* b : world_.findObjectsOfType<ButtonManager>()) {
        const L at = b->buttonLocation;
        if (at != L::TopLeft && at != L::TopRight && at != L::BottomLeft && at != L::BottomRight)
          continue;
        size_t last = 0;
        const sdl::ScreenRect face = faceBox(b->gameObject(), &last);
        if (face.w > 0 && rectsOverlap(face, rim))
          out.push_back("a popup's panel covers a corner's button: " + describe(*panel, rim) +
                        " over " + describe(b->gameObject(), face));
      }
    }
  }

  // The texts of one panel and one authored size that had to shrink to fit it are drawn at one
  // size; a header keeps a header's size beside shrunk copy.
  void sharedSizes(std::vector<std::string>& out) const {
    const std::optional<sdl::View> view =
        sdl::View::of(world_, world_.screenWidth(), world_.screenHeight());
    if (!view) return;
    for (const StackLayout* stack : world_.findObjectsOfType<StackLayout>()) {
      for (const std::vector<const TextMesh*>& kind : stack->shrunk()) {
        const TextMesh* first = nullptr;
        float firstEm = 0;
        for (const TextMesh* t : kind) {
          if (!t->gameObject().activeInHierarchy()) continue;
          const float em =
              sdl::placeText(*t, *view, sdl::fitText(*t, sdl::TextBox::of(*t, *view), text_))
                  .drawnEm;
          if (!first) {
            first = t;
            firstEm = em;
          } else if (std::fabs(em - firstEm) > 0.5f) {
            char sizes[96];
            std::snprintf(sizes, sizeof sizes, " at %.1f px and %.1f px", em, firstEm);
            out.push_back("shrunk texts of one panel at two sizes: " + t->gameObject().name() +
                          " and " + first->gameObject().name() + sizes);
          }
        }
      }
    }
  }

  // The keyboard's focus ring is drawn round whatever it marks, a little beyond it, and over
  // what lies there: no part of the layout, though it keeps to the screen like anything drawn.
  bool isFocusRing(size_t i) const { return objectOf(i).name() == "FocusRing"; }

  // A button anchored to an edge stays inside the safe area, and nothing else is drawn over or
  // under it unless a popup's backdrop hides it.
  void anchoredButtons(std::vector<std::string>& out) const {
    for (ButtonManager* b : world_.findObjectsOfType<ButtonManager>()) {
      if (b->buttonLocation == ButtonManager::ButtonLocation::Current) continue;
      const Object& o = b->gameObject();
      sdl::ScreenRect box{};
      size_t last = 0;
      for (size_t i = 0; i < drawn_.size(); ++i) {
        if (!isWithin(&objectOf(i), &o) || isFocusRing(i)) continue;
        box = box.w > 0 ? rectUnion(box, drawn_[i].rect) : drawn_[i].rect;
        last = i;
      }
      if (box.w <= 0 || offScreen(box)) continue;
      if (!rectInside(box, safe_))
        out.push_back("anchored button outside the safe area: " + describe(o, box));
      if (underBackdrop(last)) continue;
      for (size_t i = 0; i < drawn_.size(); ++i) {
        if (isWithin(&objectOf(i), &o) || coversScreen(drawn_[i].rect) || isFocusRing(i)) continue;
        if (rectsOverlap(drawn_[i].rect, box))
          out.push_back("overlaps an anchored button: " + describe(objectOf(i), drawn_[i].rect) +
                        " and " + describe(o, box));
      }
    }
  }

  // Where the player sees a tappable thing (the centre of what it draws, when that is the
  // topmost thing drawn there), a tap there reaches it.
  void taps(std::vector<std::string>& out) const {
    const Camera* cam = sdl::drawingCamera(world_);
    if (!cam) return;
    for (const auto& op : world_.objects()) {
      const Object& o = *op;
      if (o.isDestroyed() || !o.activeInHierarchy() || !o.getComponent<Collider>()) continue;
      const sdl::ScreenRect box = drawnBox(o);
      if (box.w <= 0 || !rectInside(box, screen_)) continue;
      const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
      size_t top = drawn_.size();
      for (size_t j = drawn_.size(); j-- > 0;) {
        if (rectHolds(drawn_[j].rect, cx, cy)) {
          top = j;
          break;
        }
      }
      if (top == drawn_.size() || !isWithin(&objectOf(top), &o)) continue;
      const Vec3 at = cam->screenToWorldPoint({cx, screen_.h - cy, 0});
      const Object* hit = world_.hitTest(at.xy());
      if (hit != &o)
        out.push_back("a tap on the middle of " + describe(o, box) + " reaches " +
                      (hit ? hit->name() : std::string("nothing")));
    }
  }

  const World& world_;
  sdl::TextRenderer& text_;
  sdl::ScreenRect screen_, safe_;
  std::vector<sdl::Drawn> drawn_;
};

}  // namespace pivora::test
