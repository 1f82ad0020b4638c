// Popups: only the newest one stays, and each slides in and out along the vertical axis.
#include "screens/PopupManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "animation/EasingProvider.h"
#include "animation/Tween.h"
#include "animation/UtilityClass.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/Accessibility.h"
#include "presentation/LocalizationManager.h"
#include "screens/Scene.h"

namespace pivora {

// Waking parks the popup one slide distance from its resting place, which destination_ keeps for
// the entry slide. Starting then settles the popup's name, decides which popup survives, and only
// after that begins the entry. The exit slide is started by whoever closes the popup, and destroys
// it at the end.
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
  // The comparisons below need the bare name: "RatePopup(1)" becomes "RatePopup".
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
    // Set before the contest below, so a rating popup that loses to a newer one still counts as
    // shown.
    rateDialogShown = true;
  }

  // Two popups opened in the same frame start one after the other: the newest one stays,
  // whichever of the two starts first.
  std::vector<PopupManager*> others = World::current().findObjectsOfType<PopupManager>();
  for (PopupManager* other : others) {
    // A higher serial means newer. With 7 and 9, popup 7 removes itself if it starts first;
    // otherwise 9 removes it below.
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

namespace {

// The slide's one leg: the popup at `from` + (`to` - `from`) x BACK_OUT(t), t running from 0 a
// step past 1 over the slide's time (from 1 down, for the way out), with no snap at its end.
TweenLeg slide(Vec3 from, Vec3 to, bool out) {
  return {.speed = PopupManager::kSlideDuration, .overSeconds = true, .begin = [=](Object&) {
            return TweenStep([=](Object& popup, float t) {
              popup.setPosition(UtilityClass::VectorLerp(
                  from, to, EasingProvider::get(Ease::BACK_OUT, out ? 1 - t : t)));
            });
          }};
}

// Calm motion: the popup stays where it stands and only its light changes, every part's own
// alpha scaled from 0 up (or down to 0), linearly, with no overshoot.
float* alphaOf(Renderer* r) {
  if (auto* s = dynamic_cast<SpriteRenderer*>(r)) return &s->color.a;
  if (auto* t = dynamic_cast<TextMesh*>(r)) return &t->color.a;
  return nullptr;
}
TweenLeg fadeInPlace(bool in) {
  return {.speed = PopupManager::kFadeDuration,
          .overSeconds = true,
          .belowOne = true,
          .begin = [in](Object& popup) {
            struct Part {
              ComponentRef<Renderer> renderer;
              float alpha;
            };
            std::vector<Part> parts;
            std::vector<Object*> stack{&popup};
            while (!stack.empty()) {
              Object* o = stack.back();
              stack.pop_back();
              for (const auto& c : o->components())
                if (auto* r = dynamic_cast<Renderer*>(c.get()))
                  if (float* a = alphaOf(r)) parts.push_back({r->ref<Renderer>(), *a});
              for (Object* child : o->children()) stack.push_back(child);
            }
            return TweenStep([in, parts](Object&, float rate) {
              const float t = std::min(1.0f, rate);
              const float light = in ? t : 1 - t;
              for (const Part& p : parts)
                if (Renderer* r = p.renderer.get())
                  if (float* a = alphaOf(r)) *a = p.alpha * light;
            });
          }};
}

}  // namespace

Routine PopupManager::_EntryAnimation() {
  return runTween(gameObject().handle(), {}, [this](Object& self) {
    const Vec3 destination = waiting_ ? destination_ : self.position();
    waiting_ = false;
    const Vec3 offset{0, kSlideDistance, 0};
    const Vec3 from = animateFromBottom ? destination - offset : destination + offset;
    if (Accessibility::reduceMotion()) {
      self.setPosition(destination);
      return TweenPlan{{fadeInPlace(true)}};
    }
    self.setPosition(from);
    return TweenPlan{{slide(from, destination, false)}};
  });
}

Routine PopupManager::_ExitAnimation() {
  // The tutorial's notes leave at once, so that the next screen is never kept waiting.
  const std::optional<float> wait =
      Scene::CURRENT_SCENE == "Tutorial" ? std::nullopt : std::optional<float>(0.0f);
  return runTween(gameObject().handle(), wait, [fromBottom = animateFromBottom](Object& self) {
    if (Accessibility::reduceMotion()) return TweenPlan{{fadeInPlace(false)}, true};
    const Vec3 p = self.position();
    const Vec3 offset{0, kSlideDistance, 0};
    const Vec3 farPoint = fromBottom ? p + offset : p - offset;
    return TweenPlan{{slide(farPoint, p, true)}, true};
  });
}

void PopupManager::setBlurStatus(bool isActive) {
  if (Object* blur = gameObject().findChild("Blur")) blur->setActive(isActive);
}

void PopupManager::setBackgroundStatus(bool isActive) {
  // One way only: showing the background again does not bring KillParent back.
  if (!isActive) disableKillParent();
  if (Object* bg = gameObject().findChild("Background")) bg->setActive(isActive);
}

void PopupManager::disableKillParent() {
  if (Object* kill = gameObject().findChild("KillParent")) kill->setActive(false);
}

}  // namespace pivora
