// Keyboard focus: Tab order, arrow steps over discs, Enter as a tap, and the ring.
#include "screens/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/Chameleon.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/InputManager.h"
#include "screens/ButtonManager.h"
#include "screens/FocusOrder.h"

namespace pivora {

namespace {

// What the Tab key walks: every kind of thing a tap dispatches to, discs aside.
const char* const kTabTags[] = {"Button", "Level", "theme", "language", "ScreenIndicator"};

// Long enough for a popup's slide (0.45 s) and a grid's discs to grow in.
constexpr int kSettleFrames = 60;

FocusBox boxOf(const Object& o) {
  const Collider* shape = o.getComponent<Collider>();
  const Vec3 c = shape->worldCenter();
  const Vec3 s = o.lossyScale();
  Vec2 size{0, 0};
  if (const auto* circle = dynamic_cast<const CircleCollider*>(shape)) {
    size = Vec2{circle->radius * 2, circle->radius * 2};
  } else if (const auto* box = dynamic_cast<const BoxCollider*>(shape)) {
    size = box->size;
  }
  return {c.x, c.y, std::fabs(size.x * s.x), std::fabs(size.y * s.y)};
}

std::vector<FocusBox> boxesOf(const std::vector<Object*>& objects) {
  std::vector<FocusBox> boxes;
  for (const Object* o : objects) boxes.push_back(boxOf(*o));
  return boxes;
}

size_t indexOf(const std::vector<Object*>& list, const Object* o) {
  return static_cast<size_t>(std::find(list.begin(), list.end(), o) - list.begin());
}

}  // namespace

std::optional<Vec3> KeyboardFocus::aimOf(const Object& o) const {
  if (o.isDestroyed() || !o.activeInHierarchy()) return std::nullopt;
  const auto* shape = o.getComponent<Collider>();
  const Camera* cam = Camera::main();
  if (!shape || !cam) return std::nullopt;
  const World& w = world();
  const Vec3 centre = shape->worldCenter();
  const Vec3 pixel = cam->worldToScreenPoint(centre);
  if (pixel.x < 0 || pixel.y < 0 || pixel.x > static_cast<float>(w.screenWidth()) ||
      pixel.y > static_cast<float>(w.screenHeight()))
    return std::nullopt;
  return centre;
}

bool KeyboardFocus::reachable(const Object& o) const {
  const std::optional<Vec3> centre = aimOf(o);
  return centre && world().hitTest(centre->xy()) == &o;
}

std::vector<Object*> KeyboardFocus::targets(bool discs) const {
  // Every candidate's centre in one hit test: a grid's hundred discs each tested alone walked
  // every shape a hundred times.
  std::vector<Object*> candidates;
  std::vector<Vec2> centres;
  auto take = [&](const char* tag) {
    for (Object* o : world().findAllWithTag(tag)) {
      if (const std::optional<Vec3> centre = aimOf(*o)) {
        candidates.push_back(o);
        centres.push_back(centre->xy());
      }
    }
  };
  if (discs) {
    take("Disc");
  } else {
    for (const char* tag : kTabTags) take(tag);
  }
  const std::vector<Object*> hits = world().hitTestEach(centres);
  std::vector<Object*> out;
  for (size_t i = 0; i < candidates.size(); ++i)
    if (hits[i] == candidates[i]) out.push_back(candidates[i]);
  return readingOrder(out);
}

std::vector<Object*> KeyboardFocus::readingOrder(const std::vector<Object*>& objects) {
  const std::vector<size_t> order = FocusOrder::readingOrder(
      boxesOf(objects), LocalizationManager::selectedLang == LocalizationManager::ARABIC);
  std::vector<Object*> sorted;
  for (size_t i : order) sorted.push_back(objects[i]);
  return sorted;
}

std::vector<Object*> KeyboardFocus::tabStops() const {
  std::vector<Object*> out;
  for (Object* o : targets(false)) {
    const ButtonManager* b = o->getComponent<ButtonManager>();
    if (!b || b->interactable) out.push_back(o);
  }
  return out;
}

Object* KeyboardFocus::first() const {
  std::vector<Object*> discs = targets(true);
  if (!discs.empty()) return discs.front();
  std::vector<Object*> rest = targets(false);
  return rest.empty() ? nullptr : rest.front();
}

void KeyboardFocus::update() {
  // A touch or a click: the player has left the keys.
  if (Input::getMouseButtonDown(0) ||
      (Input::touchCount() > 0 && Input::getTouch(0).phase == TouchPhase::Began)) {
    keyboardMode = false;
    placeRing();
    return;
  }
  const bool tabKey = Input::getKeyDown(Key::Tab);
  const bool enter = Input::getKeyDown(Key::Return);
  int direction = Input::getKeyDown(Key::Up)      ? 0
                  : Input::getKeyDown(Key::Right) ? 1
                  : Input::getKeyDown(Key::Down)  ? 2
                  : Input::getKeyDown(Key::Left)  ? 3
                                                  : -1;
  // Without discs the arrows are not the focus's (level select pages with them).
  if (direction >= 0 && targets(true).empty()) direction = -1;
  if (!tabKey && !enter && direction < 0) {
    if (keyboardMode) keepInReach();
    placeRing();
    return;
  }
  if (!keyboardMode) {
    // The first key shows where the focus is; the next ones move it.
    keyboardMode = true;
    Object* f = focused_.get();
    const bool wantDisc = direction >= 0;
    if (!f || !reachable(*f) || f->compareTag("Disc") != wantDisc) {
      // Tab starts at one end of its order, an arrow on the grid, Enter wherever the screen
      // starts (on the grid when there is one).
      std::vector<Object*> list = wantDisc ? targets(true) : tabStops();
      Object* pick = nullptr;
      if (tabKey && !wantDisc) {
        if (!list.empty()) pick = Input::modifiers().shift ? list.back() : list.front();
      } else {
        pick = wantDisc ? (list.empty() ? nullptr : list.front()) : first();
      }
      focused_ = pick ? pick->handle() : ObjectHandle{};
    }
    settling_ = 0;
    placeRing();
    return;
  }
  settling_ = 0;
  if (tabKey) {
    tab(Input::modifiers().shift ? -1 : 1);
  } else if (direction >= 0) {
    arrow(direction);
  } else if (Object* f = focused_.get(); f && reachable(*f)) {
    press(*f);
  }
  placeRing();
}

void KeyboardFocus::tab(int sense) {
  std::vector<Object*> list = tabStops();
  if (list.empty()) return;
  const size_t n = list.size();
  const size_t at = indexOf(list, focused_.get());
  size_t next;
  if (at == n) {
    next = sense > 0 ? 0 : n - 1;
  } else {
    next = (at + n + static_cast<size_t>(sense > 0 ? 1 : n - 1)) % n;
  }
  focused_ = list[next]->handle();
}

void KeyboardFocus::arrow(int direction) {
  std::vector<Object*> discs = targets(true);
  if (discs.empty()) return;
  const size_t at = indexOf(discs, focused_.get());
  if (at == discs.size()) {
    // From a button, the arrows come onto the grid at its first disc.
    focused_ = discs.front()->handle();
    return;
  }
  const int next = FocusOrder::step(boxesOf(discs), at, direction);
  if (next >= 0) focused_ = discs[static_cast<size_t>(next)]->handle();
}

void KeyboardFocus::focusOn(Object& o) {
  if (!reachable(o)) return;
  keyboardMode = true;
  focused_ = o.handle();
  covered_ = {};
  settling_ = 0;
  placeRing();
}

void KeyboardFocus::press(Object& o) {
  InputManager* input = gameObject().getComponent<InputManager>();
  if (!input) return;
  if (o.compareTag("Disc")) {
    input->pressDisc(o);
  } else {
    input->OnClick(&o);
  }
}

void KeyboardFocus::keepInReach() {
  Object* f = focused_.get();
  if (f && reachable(*f)) {
    if (settling_ > 0) {
      --settling_;
      if (Object* now = first(); now && now != f) focused_ = now->handle();
    }
    return;
  }
  if (Object* back = covered_.get(); back && reachable(*back)) {
    focused_ = covered_;
    covered_ = {};
    settling_ = 0;
    return;
  }
  // Covered (by a popup, say) rather than gone: come back to it when it is in reach again. What
  // was covered first is what to come back to: a popup's button sliding away with it is not.
  if (f && !covered_.get()) covered_ = focused_;
  Object* pick = first();
  focused_ = pick ? pick->handle() : ObjectHandle{};
  settling_ = kSettleFrames;
}

namespace {

// The light ring lies just inside the dark one, in the gap between it and what it marks, so
// the two take no more room than the dark ring alone: one stroke of the focus art (a 0.055
// share of its shorter side) in from its outer edge.
void halo(Object* ring, const char* shape, Vec2 size) {
  Object* o = ring->findChild("FocusHalo");
  auto* sprite = o ? o->getComponent<SpriteRenderer>() : nullptr;
  if (!sprite) return;
  const float stroke = 0.055f * std::min(size.x, size.y);
  sprite->sprite = shape;
  sprite->size = Vec2{size.x - 2 * stroke, size.y - 2 * stroke};
}

}  // namespace

void KeyboardFocus::placeRing() {
  Object* f = focused_.get();
  Object* ring = ring_.get();
  const Vec3 scale = f ? f->lossyScale() : Vec3{};
  const bool shown = keyboardMode && f && f->getComponent<Collider>() &&
                     std::fabs(scale.x) > 1e-3f && std::fabs(scale.y) > 1e-3f;
  if (!shown) {
    if (ring) ring->setActive(false);
    return;
  }
  if (!ring) {
    ring = world().createObject("FocusRing", f);
    ring->addComponent<SpriteRenderer>("focus_frame", Vec2{1, 1})->sortingOrder = 10;
    // Two tones, the theme's dark ring round a light one: one of them stands out from whatever
    // lies behind (a light panel, a dark night screen) and each from the other.
    auto* colour = ring->addComponent<Chameleon>();
    colour->colorType = ColorConfig::ColorType::BUTTON_BACKGROUND;
    colour->applyColor();
    Object* halo = world().createObject("FocusHalo", ring);
    halo->setLocalPosition({0, 0, 0.001f});
    halo->addComponent<SpriteRenderer>("focus_frame", Vec2{1, 1})->sortingOrder = 10;
    auto* light = halo->addComponent<Chameleon>();
    light->colorType = ColorConfig::ColorType::BUTTON_FOREGROUND;
    light->applyColor();
    ring_ = ring->handle();
  } else if (ring->parent() != f) {
    ring->setParent(f, false);
  }
  ring->setActive(true);
  auto* sprite = ring->getComponent<SpriteRenderer>();
  const Collider* shape = f->getComponent<Collider>();
  const float mx = 2 * kRingMargin / std::fabs(scale.x), my = 2 * kRingMargin / std::fabs(scale.y);
  if (const auto* circle = dynamic_cast<const CircleCollider*>(shape)) {
    sprite->sprite = "focus_ring";
    sprite->size = Vec2{circle->radius * 2 + mx, circle->radius * 2 + my};
    halo(ring, "focus_ring", sprite->size);
  } else if (const auto* box = dynamic_cast<const BoxCollider*>(shape)) {
    sprite->sprite = "focus_frame";
    sprite->size = Vec2{box->size.x + mx, box->size.y + my};
    halo(ring, "focus_frame", sprite->size);
  }
  ring->setLocalPosition({shape->offset.x, shape->offset.y, -0.05f});
  ring->setLocalRotation(0);
}

}  // namespace pivora
