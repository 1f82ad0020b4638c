// The browser page's game: SDL on the page's canvas, input into frames, drawing, sound from
// the first touch on (made ahead in idle frames), frames paced by the page's frame callback and
// stopped when idle.
#pragma once

#include <SDL.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/PointerInput.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/web/WebAudio.h"
#include "engine/backend/web/WebPlatform.h"

namespace pivora {
class World;
}

namespace pivora::web {

// A key press, with the modifiers held, put into SDL's queue as a page's key would be.
void pushKey(SDL_Keycode keycode, Uint16 modifiers = 0);

class WebApp {
 public:
  // Opens the canvas for `world`, which the app drives from then on; ok() tells.
  explicit WebApp(World& world);
  ~WebApp();
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  Platform& platform() { return *platform_; }

  // One call of the page's frame callback at `nowSeconds` on the page's clock: runs the frames
  // due, draws the last one if its picture changed, and says when the next call is wanted:
  // 0 at the next display frame, a positive delay in seconds, or -1 when only input or a
  // resize can change anything.
  double frame(double nowSeconds);
  // A press (a touch or a click going down or up, a key) has reached SDL's queue at
  // `nowSeconds`: its frame runs at once, undrawn, so the next display frame already draws the
  // change it started (a disc on its way, a button sunk).
  void pressed(double nowSeconds);
  // The page's safe area, in CSS pixels from each edge (notches, rounded corners).
  void setSafeArea(ScreenInsets cssInsets);
  // Something from the page waits for the game's next frame (a press of the screen reader's
  // mirror): that frame runs, however soon after the last one it is asked for.
  void wantStep() { stepWanted_ = true; }
  // The tab was hidden (false) or shown again (true): the clock does not run while hidden.
  void setVisible(bool visible, double nowSeconds);
  // The player touched, clicked or pressed a key: the browser now lets the page play sound.
  void gestured() { gestured_ = true; }
  // The next `frames` frames of sound, for the page's audio worklet (WebAudio::mix).
  const float* mixSound(size_t frames) { return audio_->mix(frames); }
  // One line of the headless driver's script language against the live game; what it
  // printed, error lines included.
  std::string runScriptLine(const std::string& line, double nowSeconds);

  static WebApp* current();

 private:
  void pollEvents();
  bool quiet() const;
  Vec2 toScreen(float windowX, float windowY) const;
  // The last step lasts `lastStep` seconds and draws when `draw`.
  void stepAndDraw(int steps, double lastStep, bool draw);
  void scriptedStep(const InputFrame& in);
  void openAudioAfterGesture();
  void followCanvasSize();
  void applySafeArea();

  World& world_;
  std::string error_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<sdl::SceneRenderer> scene_;
  std::unique_ptr<WebAudio> audio_;
  std::unique_ptr<WebPlatform> platform_;
  std::unique_ptr<HeadlessDriver> driver_;
  std::ostringstream scriptOut_;
  long scriptLine_ = 0;
  sdl::PointerInput input_;
  bool gestured_ = false;
  bool audioInstalled_ = false;
  bool visible_ = true;
  double last_ = -1;
  double acc_ = 0;
  long presented_ = 0;
  bool settledTold_ = false;
  bool warming_ = true;  // the renderer's warm-up (SceneRenderer::warmUp) is not done
  uint64_t lastSignature_ = 0;
  bool stepWanted_ = false;
  bool pressFollows_ = false;
  bool lastFrameChanged_ = true;
  int outW_ = 0, outH_ = 0;
  ScreenInsets cssSafeArea_;
};

}  // namespace pivora::web
