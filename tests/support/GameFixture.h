// A world running the real game content, with an in-memory store, frame stepping and taps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Game.h"
#include "content/ScreensParts.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/ColorConfig.h"
#include "presentation/LocalizationManager.h"
#include "presentation/VolumeConfig.h"
#include "puzzle/Brain.h"
#include "puzzle/DiscManager.h"
#include "puzzle/GameplayManager.h"
#include "puzzle/InputManager.h"
#include "puzzle/LevelSelectConfig.h"
#include "puzzle/MoveCounterManager.h"
#include "screens/PopupManager.h"
#include "screens/Provider.h"
#include "screens/Scene.h"
#include "screens/TutorialConfig.h"
#include "support/InputSteps.h"

namespace pivora::test {

class GameFixture : public ::testing::Test, public InputSteps<GameFixture> {
  friend class InputSteps<GameFixture>;

 protected:
  void SetUp() override {
    Store::setCurrent(&store);
    Platform::setCurrent(&platform);
    Log::setEcho(false);
    Log::clear();
    AudioSource::clearPlayed();
    Random::seed(7);
    content::installHooks();
    registerContent();
  }
  // The whole game by default; a fixture may register less to show what happens without it.
  virtual void registerContent() { content::registerGame(world); }
  void TearDown() override {
    Store::setCurrent(nullptr);
    Platform::setCurrent(nullptr);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(InputFrame{});
  }
  void step(const InputFrame& input) { world.step(input); }
  // Frames until s more seconds of frame clock have passed.
  void runSeconds(double s) {
    const double end = world.timePrecise() + s;
    while (world.timePrecise() < end - 1e-9) step();
  }
  // Steps until the input lock is free again; false if it is still taken after maxFrames.
  bool waitForUnlock(int maxFrames = 600) {
    for (int i = 0; i < maxFrames && InputManager::inputCounter != 0; ++i) step();
    return InputManager::inputCounter == 0;
  }

  // The carrier holds the level to open; the scene opens through the one entry point.
  void openLevel(int worldIndex, int levelIndex, const std::string& scene = "Gameplay") {
    content::ensureCarrier(world);
    LevelSelectConfig* carrier = LevelSelectConfig::getInstance();
    ASSERT_NE(carrier, nullptr);
    carrier->worldIndex = worldIndex;
    carrier->levelIndex = levelIndex;
    Scene::loadLevel(scene);
    step();
  }

  // Shows `d` turned `turns` quarter turns from its colouring, dealt so too when `dealt`: in the
  // level's state when the disc is one of the level in play (the disc draws from it), else on
  // the disc itself.
  void setTurn(DiscManager& d, int turns, bool dealt = false) {
    GameplayManager* play = GameplayManager::onScreen();
    LevelState* state = play ? play->stateOf(d.gameObject()) : nullptr;
    Board::Disc& target = state ? *state->disc(d.discIndex) : d;
    target.actualRotaion = turns;
    if (dealt) target.initialRotaion = turns;
    Board::updatePieIndex(target);
    if (state) {
      static_cast<Board::Disc&>(d) = target;
      state->par = state->dealtPar();
    }
    d.gameObject().setRotation(static_cast<float>(turns) * 90.0f);
  }

  bool loggedError(const std::string& part) const {
    for (const LogLine& l : Log::lines()) {
      if (l.level == LogLevel::Error && l.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  int soundsPlayed(const std::string& clip) const {
    int n = 0;
    for (const PlayedSound& s : AudioSource::played()) n += s.clip == clip ? 1 : 0;
    return n;
  }

  Store store;
  Platform platform;
  World world;
};

}  // namespace pivora::test
