// The desktop window: SDL events into input frames, the frame clock, drawing and presenting.
#pragma once

#include <SDL.h>

#include <deque>
#include <future>
#include <memory>
#include <string>

#include "engine/Input.h"
#include "engine/backend/sdl/DesktopPlatform.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/SdlAudio.h"

namespace pivora {
class World;
}

namespace pivora::sdl {

struct WindowOptions {
  // The window's shape when it opens; from then on the game's screen is whatever size the
  // window is.
  int logicalWidth = 1080;
  int logicalHeight = 1920;
  // "auto" (GPU when the machine has one, else software), "gpu" or "software";
  // the environment variable PIVORA_RENDERER sets it.
  std::string renderer = "auto";
  bool sound = true;
  std::string title = "Pivora";
};

class SdlApp {
 public:
  explicit SdlApp(const WindowOptions& options);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // False when no window could be opened; error() says why.
  bool ok() const { return window_ != nullptr && renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  const std::string& rendererName() const { return rendererName_; }

  Platform& platform() { return *platform_; }
  SDL_Window* window() const { return window_; }
  SceneRenderer& scene() { return *scene_; }

  // Runs until the window closes or the game quits.
  void run(World& world);
  // One frame with input made elsewhere (a script), drawn, presented and paced to the clock.
  void stepScripted(World& world, const InputFrame& input);
  bool closed() const { return closed_; }
  // Runs exactly `frames` loop turns without waiting for the clock (tests).
  void runFrames(World& world, int frames);
  // Frames presented so far, and frames whose picture did not change and were not drawn.
  long presented() const { return presented_; }
  long skipped() const { return skipped_; }

 private:
  struct PointerEvent {
    TouchPhase phase;
    Vec2 position;
  };
  void syncScreen(World& world) const;
  void pollEvents(World& world);
  InputFrame nextInput(const World& world, bool takeEvents);
  bool quiet(const World& world) const;
  Vec2 toScreen(const World& world, float windowX, float windowY) const;
  void stepAndDraw(World& world, int steps, const InputFrame* scripted = nullptr);
  void pollAudio(World& world);
  static bool hasGpu();

  WindowOptions options_;
  std::string error_;
  std::string rendererName_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<SdlAudio> audio_;
  std::future<std::unique_ptr<SdlAudio>> audioReady_;
  std::unique_ptr<DesktopPlatform> platform_;
  std::deque<PointerEvent> pointer_;
  std::vector<Key> keys_;
  Modifiers keyModifiers_;
  bool held_ = false;
  Vec2 pointerPos_;
  SDL_FingerID primaryFinger_ = -1;
  bool primaryIsFinger_ = false;
  bool closed_ = false;
  bool videoInit_ = false;
  long presented_ = 0;
  long skipped_ = 0;
  uint64_t lastSignature_ = 0;
  bool lastFrameChanged_ = true;
};

}  // namespace pivora::sdl
