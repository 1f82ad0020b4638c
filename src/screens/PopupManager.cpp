// Popups: only the newest one stays, and each slides in and out along the vertical axis.
#include "screens/PopupManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "animation/EasingProvider.h"
#include "animation/UtilityClass.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/Accessibility.h"
#include "presentation/LocalizationManager.h"
#include "screens/Scene.h"

namespace pivora {

void PopupManager::awake() {
  destination_ = gameObject().position();
  const Vec3 offset{0, kSlideDistance, 0};
  gameObject().setPosition(animateFromBottom ? destination_ - offset : destination_ + offset);
  waiting_ = true;
}

void PopupManager::start() {
  Object& self = gameObject();
  self.setTag("popup");
  const std::string& name = self.name();
  const auto paren = name.find('(');
  if (paren != std::string::npos) self.setName(name.substr(0, paren));

  if (self.name() == "PowerupPopup") {
    if (Object* solve = self.findChild("SolveLevel")) {
      solve->setActive(true);
      if (Object* text = solve->findChild("Text")) {
        if (auto* mesh = text->getComponent<TextMesh>()) {
          mesh->text =
              LocalizationManager::getString(LocalizationManager::Popup::POWERUP_UNLIMITED_SOLVER);
        }
      }
    }
  } else if (self.name() == "RatePopup") {
    rateDialogShown = true;
  }

  // Two popups opened in the same frame start one after the other: the newest one stays,
  // whichever of the two starts first.
  std::vector<PopupManager*> others = World::current().findObjectsOfType<PopupManager>();
  for (PopupManager* other : others) {
    if (other != this && other->gameObject().serial() > self.serial()) {
      self.destroy();
      return;
    }
  }
  for (PopupManager* other : others) {
    if (other != this) other->gameObject().destroy();
  }
  startRoutine(_EntryAnimation());
}

Routine PopupManager::_EntryAnimation() {
  World& w = World::current();
  const float startTime = w.time();
  float t = 0;
  const Vec3 destination = waiting_ ? destination_ : gameObject().position();
  waiting_ = false;
  const Vec3 offset{0, kSlideDistance, 0};
  const Vec3 from = animateFromBottom ? destination - offset : destination + offset;
  if (Accessibility::reduceMotion()) {
    gameObject().setPosition(destination);
    co_await startRoutine(fadeInPlace(true));
    co_return;
  }
  gameObject().setPosition(from);
  while (t <= 1) {
    t = (w.time() - startTime) / kSlideDuration;
    gameObject().setPosition(
        UtilityClass::VectorLerp(from, destination, EasingProvider::get(Ease::BACK_OUT, t)));
    co_await endOfFrame();
  }
}

// Calm motion: the popup stays where it stands and only its light changes, every part's own
// alpha scaled from 0 up (or down to 0), linearly, with no overshoot.
Routine PopupManager::fadeInPlace(bool in) {
  struct Part {
    ComponentRef<Renderer> renderer;
    float alpha;
  };
  std::vector<Part> parts;
  auto alphaOf = [](Renderer* r) -> float* {
    if (auto* s = dynamic_cast<SpriteRenderer*>(r)) return &s->color.a;
    if (auto* t = dynamic_cast<TextMesh*>(r)) return &t->color.a;
    return nullptr;
  };
  std::vector<Object*> stack{&gameObject()};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    for (const auto& c : o->components())
      if (auto* r = dynamic_cast<Renderer*>(c.get()))
        if (float* a = alphaOf(r)) parts.push_back({r->ref<Renderer>(), *a});
    for (Object* child : o->children()) stack.push_back(child);
  }
  World& w = World::current();
  const float startTime = w.time();
  for (float t = 0; t < 1;) {
    t = std::min(1.0f, (w.time() - startTime) / kFadeDuration);
    const float light = in ? t : 1 - t;
    for (Part& p : parts)
      if (Renderer* r = p.renderer.get())
        if (float* a = alphaOf(r)) *a = p.alpha * light;
    co_await endOfFrame();
  }
}

Routine PopupManager::_ExitAnimation() {
  // The tutorial's notes leave at once, so that the next screen is never kept waiting.
  if (Scene::CURRENT_SCENE != "Tutorial") co_await nextFrame();
  World& w = World::current();
  const float startTime = w.time();
  float t = 0;
  const Vec3 p = gameObject().position();
  const Vec3 offset{0, kSlideDistance, 0};
  const Vec3 farPoint = animateFromBottom ? p + offset : p - offset;
  if (Accessibility::reduceMotion()) {
    co_await startRoutine(fadeInPlace(false));
    gameObject().destroy();
    co_return;
  }
  while (t <= 1) {
    t = (w.time() - startTime) / kSlideDuration;
    gameObject().setPosition(
        UtilityClass::VectorLerp(farPoint, p, EasingProvider::get(Ease::BACK_OUT, 1 - t)));
    co_await endOfFrame();
  }
  gameObject().destroy();
}

void PopupManager::setBlurStatus(bool isActive) {
  if (Object* blur = gameObject().findChild("Blur")) blur->setActive(isActive);
}

void PopupManager::setBackgroundStatus(bool isActive) {
  if (!isActive) disableKillParent();
  if (Object* bg = gameObject().findChild("Background")) bg->setActive(isActive);
}

void PopupManager::disableKillParent() {
  if (Object* kill = gameObject().findChild("KillParent")) kill->setActive(false);
}

}  // namespace pivora
