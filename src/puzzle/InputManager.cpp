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
#include "screens/Actions.h"
#include "screens/ButtonManager.h"
#include "screens/LevelGridManager.h"
#include "screens/PopupManager.h"
#include "screens/Scene.h"

namespace pivora {

namespace {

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
      return std::stoi(n.substr(cut + 1));
    } catch (const std::exception&) {}
  }
  Log::error("No number after '" + std::string(1, separator) + "' in the name \"" + n + "\"");
  return std::nullopt;
}

template <class T>
T* onCreator() {
  Object* creator = world().findWithTag("Creator");
  return creator ? creator->getComponent<T>() : nullptr;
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
        startPosition = lastTouchPos = touch.position;
        touchEnded = false;
        break;
      case TouchPhase::Moved: lastTouchPos = touch.position; break;
      case TouchPhase::Ended: {
        // Only sideways travel makes a swipe; vertical travel still clicks.
        const float d = std::fabs(lastTouchPos.x - startPosition.x);
        checkForClick = !(d > minSwipeDistX);
        touchEnded = true;
        break;
      }
      default: break;
    }
  }
  if (touchEnded && checkForClick && Input::getMouseButtonUp(0)) OnClick(objectUnderPointer());
  if (Input::getKeyDown(Key::Escape)) Actions::onBackPressed(this);
  if (Input::getMouseButtonDown(0) && inputCounter >= 0) {
    Object* touched = objectUnderPointer();
    if (touched && touched->compareTag("Disc")) {
      if (DiscManager* disc = touched->getComponent<DiscManager>()) {
        if (world().sceneName() == "Tutorial") {
          startRoutine(disc->RotateDiscTutorial(1));
        } else {
          startRoutine(disc->_rotateDisc(1, 15));
        }
      }
    }
  }
  if (Input::getKeyDown(Key::Space)) Actions::solveLevel();
}

void InputManager::OnClick(Object* touchedObject) {
  if (inputCounter != 0 || !touchedObject) return;
  Object& o = *touchedObject;
  if (o.compareTag("Button")) {
    if (ButtonManager* button = o.getComponent<ButtonManager>())
      startRoutine(button->_animateButtonAndPerformAction());
    return;
  }
  if (o.compareTag("ScreenIndicator")) {
    playSound(VolumeConfig::AudioType::DISC);
    if (auto screen = numberInName(o, ':')) {
      if (LevelGridManager* grid = onCreator<LevelGridManager>()) grid->MoveToScreen(*screen);
    }
    return;
  }
  if (o.compareTag("Level")) {
    playSound(VolumeConfig::AudioType::BUTTON);
    if (auto level = numberInName(o, ' ')) {
      if (LevelGridManager* grid = onCreator<LevelGridManager>())
        startRoutine(grid->LevelPressed(&o, *level, 15));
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
    const int32_t lang = code == "RU" ? 1 : code == "AE" ? 3 : 0;
    LocalizationManager::updateLanguage(lang);
    Scene::loadLevel(Scene::CURRENT_SCENE);
    return;
  }
  if (o.name() == "Blur") {
    if (PopupManager* popup = world().findObjectOfType<PopupManager>()) {
      startRoutine(popup->_ExitAnimation());
    } else if (Object* p = o.parent()) {
      p->destroy();
    }
    return;
  }
}

void InputManager::OnBack() { Actions::onBackPressed(this); }

void InputManager::DisableInput() { --inputCounter; }

void InputManager::EnableInput() { ++inputCounter; }

}  // namespace pivora
