// The browser frame loop: frames from the page's frame callback, 60 steps a second of game
// clock, one pointer phase a frame, nothing at all while the picture holds still.
#include "engine/backend/web/WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/GameHooks.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/backend/sdl/Keys.h"
#include "engine/backend/sdl/Placement.h"

namespace pivora::web {
namespace {

WebApp* g_app = nullptr;

// Scripted touches reach the game as finger events of this id, through the same event path
// as the player's own.
constexpr SDL_FingerID kScriptFinger = 0x5C21;
constexpr SDL_TouchID kScriptTouch = 0x5C21;

constexpr size_t kKeptTextureBytes = 32 * 1024 * 1024;
constexpr size_t kKeptMaskBytes = 8 * 1024 * 1024;
constexpr double kRasterSecondsPerFrame = 0.006;
// Until the first screen has held still once, a frame may rasterize for longer: the screen is
// only just up, and its stand-ins give way in a few frames rather than dozens (the same work in
// bigger pieces). The first frame keeps the usual allowance: it is the one that ends the splash.
constexpr double kStartRasterSecondsPerFrame = 0.030;
// A slice of the warm-up: a touch arriving meanwhile waits at most this long.
constexpr double kWarmSecondsPerFrame = 0.004;

// A frame caught up after a sleep runs at most this many steps (ten seconds).
constexpr int kMaxBurst = 600;
// A press's frame right after another frame still moves the clock on.
constexpr double kShortestStep = 0.001;

// The most frames one page line runs (`frames`, `seconds`, `swipe`): a minute of play.
constexpr long kPageLineFrames = 3600;

}  // namespace

void pushKey(SDL_Keycode keycode, Uint16 modifiers) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = keycode;
  e.key.keysym.mod = modifiers;
  SDL_PushEvent(&e);
}

WebApp* WebApp::current() { return g_app; }

WebApp::WebApp(World& world) : world_(world) {
  // Touches and the mouse are told apart here; SDL must not invent one from the other, or a
  // tap would arrive as a touch and as a click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return;
  }
  // The page's style sizes the canvas; SDL follows it and backs it with the device's pixels.
  window_ =
      SDL_CreateWindow("Pivora", 0, 0, 360, 640, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) {
    Log::info(std::string("No WebGL renderer (") + SDL_GetError() + "); drawing in software");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (!renderer_) {
    error_ = SDL_GetError();
    return;
  }
  // SDL takes every key on the page and blocks the browser's own for many (reload, the
  // address bar, full screen); the page hands over only the game's keys (pivora_key). After the
  // renderer: a GL renderer makes SDL create the window anew, and its key handlers with it.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, 0, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, 0, nullptr);
  emscripten_set_keypress_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, 0, nullptr);
  scene_ = std::make_unique<sdl::SceneRenderer>(renderer_,
                                                [](const std::string& line) { Log::error(line); });
  // On a phone rasterizing is what stalls a frame: a popup opened again, a disc in another
  // colour or turn, comes from what is kept (textures in the GPU's memory, masks in the heap).
  scene_->keepUndrawn(kKeptTextureBytes, kKeptMaskBytes);
  // And a frame rasterizes for a few milliseconds at most: what is left shows from stand-ins
  // for the frames it takes (a popup's first frames, as it slides in).
  scene_->limitRasterizing(kRasterSecondsPerFrame);
  // Each WebGL call costs the page's thread: a grid's hundreds of sprites go in a few.
  scene_->batchSprites(true);
  TextMeasurer::install(scene_.get());
  platform_ = std::make_unique<WebPlatform>(
      [this](const std::string& text) { scene_->showNotice(text, 2.5, world_.timePrecise()); });
  followCanvasSize();
  driver_ = std::make_unique<HeadlessDriver>(world_, outW_, outH_);
  driver_->setOutput(scriptOut_, scriptOut_);
  // A page line runs on the page's only thread: a minute of play at most, so no line can hold
  // the tab for long.
  driver_->setFrameLimit(kPageLineFrames);
  driver_->setDrawn([this] {
    return sdl::drawnRects(world_, world_.screenWidth(), world_.screenHeight(), scene_->text());
  });
  driver_->setStepper([this](const InputFrame& in) { scriptedStep(in); }, [] { return false; });
  audio_ = std::make_unique<WebAudio>();
  g_app = this;
}

WebApp::~WebApp() {
  if (g_app == this) g_app = nullptr;
  if (AudioBackend::installed() == audio_.get()) AudioBackend::install(nullptr);
  audio_.reset();
  if (TextMeasurer::installed() == scene_.get()) TextMeasurer::install(nullptr);
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WebApp::followCanvasSize() {
  int w = 1, h = 1;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  w = std::max(w, 16);
  h = std::max(h, 16);
  if (w == outW_ && h == outH_) return;
  outW_ = w;
  outH_ = h;
  // The game's screen is the canvas itself, in device pixels, at its real shape.
  world_.setScreenSize(w, h);
  applySafeArea();
  lastFrameChanged_ = true;
  lastSignature_ = 0;
}

Vec2 WebApp::toScreen(float wx, float wy) const {
  int winW = 1, winH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  // Page pixels to device pixels, then into the screen, whose origin is at the bottom.
  float px = wx * static_cast<float>(outW_) / static_cast<float>(std::max(winW, 1));
  float py = wy * static_cast<float>(outH_) / static_cast<float>(std::max(winH, 1));
  sdl::Viewport vp = sdl::Viewport::fit(outW_, outH_, world_.screenWidth(), world_.screenHeight());
  float sx = (px - vp.x) * static_cast<float>(world_.screenWidth()) / static_cast<float>(vp.w);
  float sy = (py - vp.y) * static_cast<float>(world_.screenHeight()) / static_cast<float>(vp.h);
  return {sx, static_cast<float>(world_.screenHeight()) - sy};
}

void WebApp::pollEvents() {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  const sdl::PointerInput::ToScreen screen = [this](float x, float y) { return toScreen(x, y); };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (input_.take(e, screen, w, h)) continue;
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_RESIZED ||
                                      e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      followCanvasSize();
      SDL_GetWindowSize(window_, &w, &h);
    }
  }
}

void WebApp::openAudioAfterGesture() {
  // The page has opened its audio worklet in the gesture's own handler; from now on it pulls the
  // mix. The clips are made already, or are being made in idle slices (WebAudio).
  if (!gestured_ || audioInstalled_) return;
  audioInstalled_ = true;
  AudioBackend::install(audio_.get());
  // Sources that started before sound was allowed (the music) start now.
  for (AudioSource* src : world_.findObjectsOfType<AudioSource>()) {
    if (src->isPlaying()) audio_->play(*src);
  }
}

void WebApp::stepAndDraw(int steps, double lastStep, bool draw) {
  bool presentNow = false;
  for (int i = 0; i < steps; ++i) {
    bool last = i == steps - 1;
    if (last && draw) {
      world_.setDrawHook([this, &presentNow] {
        if (!world_.findWithTag("MainCamera")) return;  // nothing to show yet
        uint64_t sig = scene_->signature(world_, outW_, outH_);
        lastFrameChanged_ = sig != lastSignature_ || presented_ == 0;
        if (!lastFrameChanged_) return;  // the same picture as on screen
        lastSignature_ = sig;
        scene_->draw(world_, outW_, outH_);
        // Stand-ins on screen: the next frame draws again, with the pictures themselves.
        if (scene_->incomplete()) lastSignature_ = 0;
        presentNow = true;
      });
    } else {
      world_.setDrawHook(nullptr);
    }
    world_.step(input_.next(last), last ? lastStep : World::kFixedStep);
  }
  world_.setDrawHook(nullptr);
  if (presentNow) {
    SDL_RenderPresent(renderer_);
    if (presented_ == 0) EM_ASM({ Module.pivoraPage.firstFrame(); });
    ++presented_;
  }
}

bool WebApp::quiet() const {
  return !lastFrameChanged_ && !stepWanted_ && input_.idle() && !world_.hasWorkNextFrame();
}

double WebApp::frame(double now) {
  pollEvents();
  openAudioAfterGesture();
  if (!visible_) return -1;
  const double step = World::kFixedStep;
  if (last_ < 0) {
    last_ = now;
    acc_ = step;  // the first frame at once
  }
  acc_ += std::max(0.0, now - last_);
  last_ = now;
  // Frames missed while the loop slept run in one burst, so timed waits come due when they
  // should; a long stall (a debugger, a frozen tab) is not made up beyond ten seconds.
  int steps = static_cast<int>((acc_ + 1e-4) / step);
  if (steps > kMaxBurst) {
    steps = kMaxBurst;
    acc_ = steps * step;
  }
  acc_ -= steps * step;
  double lastStep = step;
  if (steps == 0 && pressFollows_) {
    // The frame after a press's own: it draws what the press started as it is now, and the
    // steps go on from here.
    steps = 1;
    lastStep = std::max(acc_, kShortestStep);
    acc_ = std::min(0.0, acc_ - lastStep);
  }
  pressFollows_ = false;
  // A resized canvas is blank: it is laid out and drawn again at once.
  if (steps == 0 && (world_.screenChangedSinceStep() || stepWanted_)) {
    steps = 1;
    acc_ -= step;
  }
  if (steps > 0) stepWanted_ = false;
  scene_->limitRasterizing(presented_ > 0 && !settledTold_ ? kStartRasterSecondsPerFrame
                                                           : kRasterSecondsPerFrame);
  if (steps > 0) stepAndDraw(steps, lastStep, true);
  // The sounds are made in time the frames leave spare: while the game holds still, and a little
  // every frame once sound is allowed (a screen that never holds still would wait for ever).
  bool soundLeft = false;
  if (presented_ > 0 && audio_->preparing() && (gestured_ || quiet()))
    soundLeft =
        audio_->prepare(quiet() ? 0.004 : 0.002, [] { return emscripten_get_now() / 1000.0; });
  if (!quiet()) return 0;
  if (presented_ > 0 && !settledTold_) {
    // The first screen is drawn and holds still: it waits for the player.
    settledTold_ = true;
    EM_ASM({ Module.pivoraPage.settled(); });
  }
  // Then, once the sounds are made, in slices of a few milliseconds while the game holds still,
  // the first-time work of the pictures and texts the next taps will show, so their first frames
  // do not do it.
  if (warming_ && settledTold_ && !soundLeft)
    warming_ = scene_->warmUp(world_, kWarmSecondsPerFrame);
  if (soundLeft || warming_) return 0;
  // Nothing moves and nothing is pending: sleep until the next thing due, or input.
  double due = world_.nextDueTime();
  if (scene_->noticeShowing(world_.timePrecise())) due = std::min(due, scene_->noticeEnds());
  if (!std::isfinite(due)) return -1;
  return std::max(0.0, due - world_.timePrecise() - acc_);
}

void WebApp::pressed(double now) {
  pollEvents();
  if (!visible_ || presented_ == 0 || last_ < 0 || !input_.pressWaiting()) return;
  // The frames due first, then the press's own frame at this moment, undrawn: the page's next
  // display frame is the one after it, and draws what the press started already under way.
  const double step = World::kFixedStep;
  acc_ += std::max(0.0, now - last_);
  last_ = now;
  int due = std::min(static_cast<int>(acc_ / step), kMaxBurst);
  acc_ = std::min(acc_ - due * step, step);
  const double own = std::max(acc_, kShortestStep);
  acc_ -= own;
  stepAndDraw(due + 1, own, false);
  pressFollows_ = true;
}

void WebApp::setSafeArea(ScreenInsets cssInsets) {
  cssSafeArea_ = cssInsets;
  applySafeArea();
}

void WebApp::applySafeArea() {
  // The page measures the insets in CSS pixels; the game's screen is in the canvas's pixels.
  int winW = 1, winH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  const float sx = static_cast<float>(outW_) / static_cast<float>(std::max(winW, 1));
  const float sy = static_cast<float>(outH_) / static_cast<float>(std::max(winH, 1));
  world_.setSafeArea({cssSafeArea_.top * sy, cssSafeArea_.right * sx, cssSafeArea_.bottom * sy,
                      cssSafeArea_.left * sx});
}

void WebApp::setVisible(bool visible, double now) {
  visible_ = visible;
  // A hidden tab's time is not game time: the clock starts again where it stopped.
  last_ = now;
}

void WebApp::scriptedStep(const InputFrame& in) {
  // The script's touch becomes the same finger event a real touch makes, in window units.
  for (const Touch& t : in.touches) {
    if (t.phase == TouchPhase::Stationary) continue;
    SDL_Event e{};
    e.type = t.phase == TouchPhase::Began   ? SDL_FINGERDOWN
             : t.phase == TouchPhase::Moved ? SDL_FINGERMOTION
                                            : SDL_FINGERUP;
    e.tfinger.touchId = kScriptTouch;
    e.tfinger.fingerId = kScriptFinger;
    e.tfinger.x = t.position.x / static_cast<float>(world_.screenWidth());
    e.tfinger.y = 1.0f - t.position.y / static_cast<float>(world_.screenHeight());
    e.tfinger.pressure = t.phase == TouchPhase::Ended ? 0.0f : 1.0f;
    SDL_PushEvent(&e);
  }
  for (Key k : in.keysDown) pushKey(sdl::keycodeOf(k), sdl::sdlModifiers(in.modifiers));
  pollEvents();
  stepAndDraw(1, World::kFixedStep, true);
}

std::string WebApp::runScriptLine(const std::string& line, double now) {
  scriptOut_.str("");
  scriptOut_.clear();
  const long before = world_.frameCount();
  driver_->runLine(line, ++scriptLine_);
  // A line's frames were game time of their own: the live clock goes on from here. A line that
  // ran none (a dump, a stored value) leaves the clock alone, or a page read over and over would
  // hold back every timed wait it read.
  if (world_.frameCount() != before) {
    last_ = now;
    acc_ = 0;
  }
  return scriptOut_.str();
}

}  // namespace pivora::web

extern "C" {

EMSCRIPTEN_KEEPALIVE double pivora_frame(double nowMs) {
  pivora::web::WebApp* app = pivora::web::WebApp::current();
  if (!app) return -1;
  double next = app->frame(nowMs / 1000.0);
  return next < 0 ? -1 : next * 1000.0;
}

// A touch, a click or a key just reached the game (the page calls this after SDL's own
// handlers): its frame runs now, not at the next display frame.
EMSCRIPTEN_KEEPALIVE void pivora_press(double nowMs) {
  if (pivora::web::WebApp* app = pivora::web::WebApp::current()) app->pressed(nowMs / 1000.0);
}

EMSCRIPTEN_KEEPALIVE void pivora_visible(int visible, double nowMs) {
  if (pivora::web::WebApp* app = pivora::web::WebApp::current())
    app->setVisible(visible != 0, nowMs / 1000.0);
}

// The page's safe-area insets (the CSS env(safe-area-inset-*) values), in CSS pixels.
EMSCRIPTEN_KEEPALIVE void pivora_safe_area(double top, double right, double bottom, double left) {
  if (pivora::web::WebApp* app = pivora::web::WebApp::current())
    app->setSafeArea({static_cast<float>(top), static_cast<float>(right),
                      static_cast<float>(bottom), static_cast<float>(left)});
}

// The page's audio worklet asks for the next frames of sound; the floats stay valid until the
// next call.
EMSCRIPTEN_KEEPALIVE const float* pivora_audio_mix(int frames) {
  pivora::web::WebApp* app = pivora::web::WebApp::current();
  if (!app || frames <= 0 || frames > 16384) return nullptr;
  return app->mixSound(static_cast<size_t>(frames));
}

EMSCRIPTEN_KEEPALIVE void pivora_gesture() {
  if (pivora::web::WebApp* app = pivora::web::WebApp::current()) app->gestured();
}

// A key of the game's as the page saw it go down, in the order of the runtime's keys (0 Escape,
// 1 Space, 2 Left, 3 Right, 4 A, 5 D, 6 Up, 7 Down, 8 Return, 9 Tab, 10 Backspace, 11 Z, 12 H),
// with the modifiers held (1 shift, 2 control or command).
EMSCRIPTEN_KEEPALIVE void pivora_key(int key, int modifiers) {
  if (key < 0 || key > static_cast<int>(pivora::Key::H)) return;
  const pivora::Modifiers held{.shift = (modifiers & 1) != 0, .ctrl = (modifiers & 2) != 0};
  pivora::web::pushKey(pivora::sdl::keycodeOf(static_cast<pivora::Key>(key)),
                       pivora::sdl::sdlModifiers(held));
}

EMSCRIPTEN_KEEPALIVE void pivora_back() { pivora::web::pushKey(SDLK_AC_BACK); }

// The screen as the page's mirror shows it to assistive technology (a JSON text, empty when the
// game gives none); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* pivora_mirror() {
  static std::string text;
  const pivora::GameHooks& hooks = pivora::GameHooks::instance();
  text = hooks.mirror && pivora::web::WebApp::current() ? hooks.mirror() : std::string();
  return text.c_str();
}

// A mirror button pressed (kind 0) or focused (kind 1), by its thing's serial; done in the next
// frame, through the game's own input.
EMSCRIPTEN_KEEPALIVE void pivora_mirror_act(double serial, int kind) {
  if (const auto& act = pivora::GameHooks::instance().mirrorAct)
    act(static_cast<long>(serial), kind);
  if (pivora::web::WebApp* app = pivora::web::WebApp::current()) app->wantStep();
}

// The result stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* pivora_run_line(const char* line, double nowMs) {
  static std::string result;
  pivora::web::WebApp* app = pivora::web::WebApp::current();
  result = app ? app->runScriptLine(line ? line : "", nowMs / 1000.0) : "the game is not running\n";
  return result.c_str();
}
}
