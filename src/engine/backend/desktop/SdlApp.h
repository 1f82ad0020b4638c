// The desktop window: SDL events into input frames, the frame clock, drawing and presenting.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/Input.h"
#include "engine/backend/desktop/DesktopPlatform.h"
#include "engine/backend/desktop/SdlAudio.h"
#include "engine/backend/desktop/WindowPlace.h"
#include "engine/backend/sdl/PointerInput.h"
#include "engine/backend/sdl/SceneRenderer.h"

namespace pivora {
class World;
}

namespace pivora::sdl {

struct WindowOptions {
  // The window's shape when it opens; from then on the game's screen is whatever size the
  // window is.
  int logicalWidth = 1080;
  int logicalHeight = 1920;
  // The file that remembers where the window was left and its size (none when empty). It is
  // read unless the shape was asked for (`shapeAsked`), and written as the window closes.
  std::string placeFile;
  bool shapeAsked = false;
  // "auto" (GPU when the machine has one, else software), "gpu" or "software";
  // the environment variable PIVORA_RENDERER sets it.
  std::string renderer = "auto";
  bool sound = true;
  std::string title = "Pivora";
  // Builds the scene of the window's icon (a camera and sprites), drawn once at kIconSize.
  std::function<void(World&)> icon;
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

  // Runs until the window closes or the game quits, or `until` (asked before each turn of the
  // loop) says to stop.
  void run(World& world, const std::function<bool()>& until = {});
  // Nothing moves, nothing is due next frame, the picture is on screen: the loop would sleep.
  bool quiet(const World& world) const;
  // One frame with input made elsewhere (a script), drawn, presented and paced to the clock.
  void stepScripted(World& world, const InputFrame& input);
  bool closed() const { return closed_; }
  // Runs exactly `frames` loop turns without waiting for the clock (tests).
  void runFrames(World& world, int frames);
  // Frames presented so far, and frames whose picture did not change and were not drawn.
  long presented() const { return presented_; }
  long skipped() const { return skipped_; }
  // Pictures shown again as they were, without drawing, after the window was uncovered.
  long repainted() const { return repainted_; }

  static constexpr int kIconSize = 64;

 private:
  struct PointerEvent {
    TouchPhase phase;
    Vec2 position;
  };
  void syncScreen(World& world) const;
  void pollEvents(World& world);
  Vec2 toScreen(const World& world, float windowX, float windowY) const;
  void stepAndDraw(World& world, int steps, const InputFrame* scripted = nullptr);
  // A press (a click or a touch going down or up, a key) has its frame as it arrives, undrawn,
  // `dt` after the last: the next step draws what it started already under way.
  void pressFrame(World& world, double dt);
  // What the window lost of its picture, as the system tells it.
  enum class Damage {
    None,
    Uncovered,  // gone from the screen; a software renderer still holds it and shows it again
    Gone,       // to be drawn again (resized, moved to another display, the device lost)
  };
  void damage(Damage d) { damage_ = std::max(damage_, d); }
  // Puts the picture back after damage, without a step: shown again or drawn again.
  void restore(World& world);
  void present();
  void setIcon();
  void pollAudio(World& world);
  // Where and how large the window opens, and what it keeps of where it was left.
  WindowRect openingPlace();
  void notePlace();
  void savePlace();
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
  PointerInput input_;
  bool closed_ = false;
  Damage damage_ = Damage::None;
  bool software_ = false;  // the renderer draws into a picture of its own that outlives a present
  Uint32 wakeEvent_ = 0;   // pushed by the sound thread when the device is ready
  bool videoInit_ = false;
  long presented_ = 0;
  long skipped_ = 0;
  long repainted_ = 0;
  uint64_t lastSignature_ = 0;
  bool lastFrameChanged_ = true;
  WindowRect place_;  // the window's latest place and size, neither full screen nor maximized
};

}  // namespace pivora::sdl
