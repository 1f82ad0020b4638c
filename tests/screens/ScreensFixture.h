// A world with an in-memory store and a recording platform, frame stepping, taps and keys
// (the shared input steps).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Game.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/InputManager.h"
#include "puzzle/MoveCounterManager.h"
#include "screens/PopupManager.h"
#include "screens/Provider.h"
#include "screens/Scene.h"
#include "screens/SplashScreenManager.h"
#include "screens/TutorialConfig.h"
#include "support/InputSteps.h"

namespace screenstest {

using namespace pivora;

class ScreensTest : public ::testing::Test, public test::InputSteps<ScreensTest> {
  friend class test::InputSteps<ScreensTest>;

 protected:
  void SetUp() override {
    Store::setCurrent(&store);
    Platform::setCurrent(&platform);
    Log::setEcho(false);
    Log::clear();
    Random::seed(11);
    content::installHooks();
  }
  void TearDown() override {
    Store::setCurrent(nullptr);
    Platform::setCurrent(nullptr);
  }

  // The game's own content; the first scene is "Splash".
  void useGame() { content::registerGame(world); }
  void setLanguage(int lang) {
    LocalizationManager::selectedLang = lang;
    LocalizationManager::currentLangString->reset();
    store.setInt("selectedLang", lang);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(InputFrame{});
  }
  void step(const InputFrame& in) { world.step(in); }
  void stepSeconds(double s) {
    const double end = world.timePrecise() + s;
    while (world.timePrecise() < end - 1e-9) step();
  }
  // Loads a scene the way the game does and runs until it has started.
  void open(const std::string& scene, int frames = 2) {
    Scene::loadLevel(scene);
    step(frames);
  }

  Object* find(const std::string& name) const { return world.find(name); }
  Object* popup() const { return world.findWithTag("popup"); }

  void tap(Object* o) {
    ASSERT_NE(o, nullptr);
    tapObject(*o);
  }
  // The tappable object of that name: another object may share it (a popup may hold
  // a second button of that name).
  Object* tappable(const std::string& name) const {
    for (const auto& o : world.objects()) {
      if (o->name() == name && !o->isDestroyed() && o->activeInHierarchy() &&
          o->getComponent<Collider>())
        return o.get();
    }
    return nullptr;
  }
  void tap(const std::string& name) { tap(tappable(name)); }
  // Tap, then let the press animation and the action run.
  void press(const std::string& name, int frames = 16) {
    tap(name);
    step(frames);
  }
  // Down, one move to the end point, up.
  void swipe(Vec2 from, Vec2 to) { InputSteps::swipe(from, to, 1); }
  void key(Key k) { pressKey(k); }

  std::vector<std::string> urls() const {
    std::vector<std::string> out;
    for (const auto& r : platform.requests())
      if (r.kind == "url") out.push_back(r.url);
    return out;
  }

  Store store;
  Platform platform;
  World world;
};

}  // namespace screenstest
