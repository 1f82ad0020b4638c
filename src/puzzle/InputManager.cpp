// The input dispatcher: turns touches, clicks and keys into disc turns and screen actions.
#include "puzzle/InputManager.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/LocalizationManager.h"
#include "presentation/ThemeManager.h"
#include "presentation/VolumeConfig.h"
#include "puzzle/DiscManager.h"
#include "puzzle/LevelInProgress.h"
#include "puzzle/PuzzleHooks.h"

namespace pivora {

namespace {

// Polls input each frame and sends it two ways: a press turns the disc under the pointer at once,
// while a release goes to OnClick, which dispatches by tag or name. Both find their object by a
// hit test through the main camera, and a missing camera counts as nothing hit. KeyboardFocus
// enters through pressDisc and OnClick directly, so each checks the shared inputCounter lock
// itself. Screen actions go out through PuzzleHooks, where unset hooks are skipped.
Object* objectUnderPointer() {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  const Vec2 pixel = Input::mousePosition();
  const Vec3 point = cam->screenToWorldPoint(Vec3{pixel.x, pixel.y, 0});
  return world().hitTest(point.xy());
}

// The number written after the first `separator` of a name; nothing (and an error line) when
// absent.
std::optional<int> numberInName(const Object& o, char separator) {
  const std::string& n = o.name();
  const auto cut = n.find(separator);
  if (cut != std::string::npos) {
    try {
      // "Level 12" cut at the space gives 12. stoi throws when there are no digits or the number
      // is too large, and both cases end at the error line below.
      return std::stoi(n.substr(cut + 1));
    } catch (const std::exception&) {}
  }
  Log::error("No number after '" + std::string(1, separator) + "' in the name \"" + n + "\"");
  return std::nullopt;
}

void playSound(VolumeConfig::AudioType type) {
  if (VolumeConfig* volume = VolumeConfig::instance.get()) volume->playAudio(type);
}

}  // namespace

void InputManager::update() {
  if (Input::touchCount() > 0) {
    const Touch touch = Input::getTouch(0);
    switch (touch.phase) {
      case TouchPhase::Began:
        // Both are set, so a tap that never moves measures zero travel instead of the distance
        // from an older touch.
        startPosition = lastTouchPos = touch.position;
        touchEnded = false;
        break;
      case TouchPhase::Moved: lastTouchPos = touch.position; break;
      case TouchPhase::Ended: {
        // Only sideways travel makes a swipe; vertical travel still clicks.
        const float d = std::fabs(lastTouchPos.x - startPosition.x);
        // With the default of 10, travel of exactly 10 still clicks and 11 does not.
        checkForClick = !(d > minSwipeDistX);
        touchEnded = true;
        break;
      }
      default: break;
    }
  }
  // Both flags start out true, so a mouse clicks without any touch. After a swipe, clicks stay off
  // until a later touch ends as a tap.
  if (touchEnded && checkForClick && Input::getMouseButtonUp(0)) OnClick(objectUnderPointer());
  const PuzzleHooks& hooks = PuzzleHooks::instance();
  if (Input::getKeyDown(Key::Escape) && hooks.back) hooks.back(*this);
  if (Input::getMouseButtonDown(0) && inputCounter >= 0) {
    if (Object* touched = objectUnderPointer()) pressDisc(*touched);
  }
  if (Input::getKeyDown(Key::Space) && hooks.solve) hooks.solve();
  // Undo: Backspace, or Z with control (command on a Mac).
  if (Input::getKeyDown(Key::Backspace) || (Input::getKeyDown(Key::Z) && Input::modifiers().ctrl)) {
    if (LevelInProgress* kept = LevelInProgress::onScreen()) kept->undo();
  }
}

void InputManager::pressDisc(Object& touched) {
  // The lock is tested again here because the Enter key arrives without passing through update.
  if (inputCounter < 0 || !touched.compareTag("Disc")) return;
  DiscManager* disc = touched.getComponent<DiscManager>();
  if (!disc) return;
  if (world().sceneName() == "Tutorial") {
    startRoutine(disc->RotateDiscTutorial(1));
  } else {
    startRoutine(disc->_rotateDisc(1, 15));
  }
}

void InputManager::OnClick(Object* touchedObject) {
  // Stricter than a disc press: a counter above 0 blocks clicks too, while pressDisc refuses only
  // below 0.
  if (inputCounter != 0 || !touchedObject) return;
  Object& o = *touchedObject;
  const PuzzleHooks& hooks = PuzzleHooks::instance();
  // The first matching tag ends the dispatch; the name "Blur" is tried only when no tag matched.
  if (o.compareTag("Button")) {
    if (hooks.pressButton) hooks.pressButton(*this, o);
    return;
  }
  if (o.compareTag("ScreenIndicator")) {
    playSound(VolumeConfig::AudioType::DISC);
    // The sound has already played by now, so a name without a number is heard but opens nothing.
    if (auto screen = numberInName(o, ':')) {
      if (hooks.showLevelScreen) hooks.showLevelScreen(*screen);
    }
    return;
  }
  if (o.compareTag("Level")) {
    playSound(VolumeConfig::AudioType::BUTTON);
    if (auto level = numberInName(o, ' ')) {
      if (hooks.pressLevelTile) hooks.pressLevelTile(*this, o, *level);
    }
    return;
  }
  if (o.compareTag("theme")) {
    if (auto theme = numberInName(o, ' ')) {
      if (ThemeManager* themes = world().findObjectOfType<ThemeManager>())
        themes->selectTheme(*theme);
    }
    return;
  }
  if (o.compareTag("language")) {
    const std::string& code = o.name();
    // A name other than these two codes selects language 0.
    const int32_t lang = code == "RU" ? 1 : code == "AE" ? 3 : 0;
    LocalizationManager::updateLanguage(lang);
    // Every text is made again in the new language.
    if (hooks.loadScene && hooks.currentScene) hooks.loadScene(hooks.currentScene());
    return;
  }
  if (o.name() == "Blur") {
    if (hooks.closePopup) hooks.closePopup(*this, o);
    return;
  }
}

void InputManager::OnBack() {
  if (const PuzzleHooks& hooks = PuzzleHooks::instance(); hooks.back) hooks.back(*this);
}

// The lock is a count, not a flag: two calls take it from 0 to -2, and it is free again only after
// two EnableInput calls. LockGuard moves the same counter, so overlapping holders add up.
void InputManager::DisableInput() { --inputCounter; }

void InputManager::EnableInput() { ++inputCounter; }

}  // namespace pivora
