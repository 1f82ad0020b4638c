// One launch of the real game in process, on a store that outlives it, driven through real input.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Game.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "puzzle/DiscManager.h"
#include "puzzle/InputManager.h"
#include "screens/Scene.h"
#include "support/GameFixture.h"

namespace pivora::test {

// A launch: a fresh world with the game's content and the statics as at program start. The
// store is the caller's, so a second launch sees what the first one wrote.
class GameRun : public InputSteps<GameRun> {
 public:
  // On a screen of `width` x `height` pixels with that safe area.
  explicit GameRun(Store& store, int width = 1080, int height = 1920, ScreenInsets safe = {}) {
    Store::setCurrent(&store);
    Platform::setCurrent(&platform_);
    // A new world is a fresh run.
    world_ = std::make_unique<World>();
    world_->setScreenSize(width, height);
    world_->setSafeArea(safe);
    content::registerGame(*world_);
    world_->loadScene("Splash");
    step();
  }
  ~GameRun() {
    world_.reset();
    Platform::setCurrent(nullptr);
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  World& world() { return *world_; }
  const Platform& platform() const { return platform_; }

  void step(const InputFrame& input = InputFrame{}) {
    world_->step(input);
    if (afterStep_) afterStep_();
  }
  // Called after every frame, where a headless shot would draw it.
  void setAfterStep(std::function<void()> f) { afterStep_ = std::move(f); }
  void steps(int frames) {
    for (int i = 0; i < frames; ++i) step();
  }
  void runSeconds(double s) {
    const double end = world_->timePrecise() + s;
    while (world_->timePrecise() < end - 1e-9) step();
  }
  bool waitForUnlock(int maxFrames = 600) {
    for (int i = 0; i < maxFrames && InputManager::inputCounter != 0; ++i) step();
    return InputManager::inputCounter == 0;
  }
  // Steps until the game shows `scene` (recorded and built); false after maxFrames.
  bool waitForScene(const std::string& scene, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (Scene::CURRENT_SCENE == scene && world_->sceneName() == scene) return true;
      step();
    }
    return Scene::CURRENT_SCENE == scene && world_->sceneName() == scene;
  }

  bool onScreen(Vec2 pixel) const {
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < static_cast<float>(world_->screenWidth()) &&
           pixel.y < static_cast<float>(world_->screenHeight());
  }

 private:
  Platform platform_;
  std::unique_ptr<World> world_;
  std::function<void()> afterStep_;
};

// Error lines logged since `from`, as text.
inline std::vector<std::string> errorsSince(size_t from) {
  std::vector<std::string> out;
  const std::vector<LogLine>& lines = Log::lines();
  for (size_t i = from; i < lines.size(); ++i) {
    if (lines[i].level == LogLevel::Error) out.push_back(lines[i].text);
  }
  return out;
}

}  // namespace pivora::test
