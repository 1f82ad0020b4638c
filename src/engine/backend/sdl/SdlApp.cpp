// The desktop frame loop: 60 steps a second from the display's clock, one press per click.
#include "engine/backend/sdl/SdlApp.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/backend/sdl/Keys.h"

namespace pivora::sdl {

SdlApp::SdlApp(const WindowOptions& options) : options_(options) {
  if (const char* r = std::getenv("PIVORA_RENDERER"); r && *r) options_.renderer = r;
  // Looking the fonts up takes as long as opening the window: do both at once. The font
  // thread's error lines wait for the game's thread.
  struct FontLines {
    std::mutex mutex;
    bool direct = false;
    std::vector<std::string> lines;
  };
  auto fontLines = std::make_shared<FontLines>();
  std::future<std::unique_ptr<TextRenderer>> fonts = std::async(std::launch::async, [fontLines] {
    auto text = std::make_unique<TextRenderer>([fontLines](const std::string& line) {
      std::lock_guard<std::mutex> lock(fontLines->mutex);
      if (fontLines->direct) {
        Log::error(line);
      } else {
        fontLines->lines.push_back(line);
      }
    });
    SDL_TLSCleanup();  // as for the sound thread below
    return text;
  });
  struct JoinFonts {
    std::future<std::unique_ptr<TextRenderer>>& f;
    ~JoinFonts() {
      if (f.valid()) f.wait();
    }
  } joinFonts{fonts};
  // Touches and the mouse are told apart here; SDL must not invent one from the other, or a
  // tap would arrive as a touch and as a click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL falls back to an invisible offscreen driver when there is no display; a player would
  // see nothing, so that counts as no display unless a driver was asked for by name.
  bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  auto set = [](const char* v) { return v && *v; };
  if (!driverChosen && !set(std::getenv("DISPLAY")) && !set(std::getenv("WAYLAND_DISPLAY"))) {
    error_ = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return;
  }
  videoInit_ = true;
  if (const char* d = SDL_GetCurrentVideoDriver();
      !driverChosen && d && (std::string(d) == "offscreen" || std::string(d) == "dummy")) {
    error_ = "no display";
    return;
  }
  SDL_Rect usable{0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &usable);
  // Three quarters of the screen height: a comfortable portrait window that leaves room
  // around it (and costs less memory than one filling the screen).
  int h = std::max(320, static_cast<int>(usable.h * 0.75));
  int w = h * options_.logicalWidth / options_.logicalHeight;
  window_ =
      SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  SDL_SetWindowMinimumSize(window_, 180, 320);
  // A GPU renderer only where there is a GPU: on a machine without one, GL falls back to a
  // CPU rasterizer that costs far more memory, threads and start-up time than SDL's own
  // software renderer, which the game's drawing is tuned for.
  bool gpu = options_.renderer == "gpu" || (options_.renderer == "auto" && hasGpu());
  if (gpu) {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_)
      Log::info(std::string("No GPU renderer (") + SDL_GetError() + "); drawing in software");
  }
  if (!renderer_) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Without this SDL backs the window's surface with a GL texture, loading GL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (!renderer_) {
    error_ = SDL_GetError();
    return;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  rendererName_ = info.name ? info.name : "?";
  std::unique_ptr<TextRenderer> text = fonts.get();
  {
    std::lock_guard<std::mutex> lock(fontLines->mutex);
    fontLines->direct = true;
    for (const std::string& line : fontLines->lines) Log::error(line);
  }
  scene_ = std::make_unique<SceneRenderer>(
      renderer_, [](const std::string& line) { Log::error(line); }, std::move(text));
  TextMeasurer::install(scene_.get());
  if (options_.sound) {
    // Opening a sound device can take a tenth of a second (longer when there is none), and
    // the music takes a while to synthesize: both happen beside the first frames.
    audioReady_ = std::async(std::launch::async, [] {
      auto audio = std::make_unique<SdlAudio>(true);
      audio->prepareClips();
      // SDL keeps a thread's error text in storage it frees only for threads it started
      // itself; this one is not, so it is freed here, before the thread ends.
      SDL_TLSCleanup();
      return audio;
    });
  }
  platform_ = std::make_unique<DesktopPlatform>([this](const std::string& text) {
    scene_->showNotice(text, 2.5, World::hasCurrent() ? World::current().timePrecise() : 0);
  });
}

bool SdlApp::hasGpu() {
  for (const char* node : {"/dev/dri/renderD128", "/dev/dri/card0", "/dev/dri/card1"}) {
    if (access(node, F_OK) == 0) return true;
  }
  return false;
}

void SdlApp::pollAudio(World& world) {
  if (!audioReady_.valid() ||
      audioReady_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return;
  audio_ = audioReady_.get();
  audio_->flushLog();
  if (!audio_->ok()) return;
  AudioBackend::install(audio_.get());
  // Sources that started before the device was open (the music) start now.
  for (AudioSource* src : world.findObjectsOfType<AudioSource>()) {
    if (src->isPlaying()) audio_->play(*src);
  }
}

SdlApp::~SdlApp() {
  if (audioReady_.valid()) audio_ = audioReady_.get();
  if (AudioBackend::installed() == audio_.get()) AudioBackend::install(nullptr);
  audio_.reset();
  if (TextMeasurer::installed() == scene_.get()) TextMeasurer::install(nullptr);
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlApp::toScreen(const World& world, float wx, float wy) const {
  int winW = 1, winH = 1, outW = 1, outH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  // Window points to output pixels (high-density displays), then into the game's screen.
  float px = wx * static_cast<float>(outW) / static_cast<float>(winW);
  float py = wy * static_cast<float>(outH) / static_cast<float>(winH);
  Viewport vp = Viewport::fit(outW, outH, world.screenWidth(), world.screenHeight());
  float sx = (px - vp.x) * static_cast<float>(world.screenWidth()) / static_cast<float>(vp.w);
  float sy = (py - vp.y) * static_cast<float>(world.screenHeight()) / static_cast<float>(vp.h);
  return {sx, static_cast<float>(world.screenHeight()) - sy};
}

void SdlApp::syncScreen(World& world) const {
  // The game's screen is the window's drawable area, whatever its shape: the camera shows more
  // of the world on a wider or taller window instead of bars beside the picture.
  int w = 1, h = 1;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0)
    world.setScreenSize(w, h);
}

void SdlApp::pollEvents(World& world) {
  syncScreen(world);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: closed_ = true; break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || held_)
          break;
        primaryIsFinger_ = false;
        pointer_.push_back({TouchPhase::Began, toScreen(world, static_cast<float>(e.button.x),
                                                        static_cast<float>(e.button.y))});
        held_ = true;
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !held_ || primaryIsFinger_) break;
        pointer_.push_back({TouchPhase::Moved, toScreen(world, static_cast<float>(e.motion.x),
                                                        static_cast<float>(e.motion.y))});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !held_ ||
            primaryIsFinger_)
          break;
        pointer_.push_back({TouchPhase::Ended, toScreen(world, static_cast<float>(e.button.x),
                                                        static_cast<float>(e.button.y))});
        held_ = false;
        break;
      case SDL_FINGERDOWN: {
        if (held_) break;  // only the first finger is the pointer
        int w = 1, h = 1;
        SDL_GetWindowSize(window_, &w, &h);
        primaryIsFinger_ = true;
        primaryFinger_ = e.tfinger.fingerId;
        pointer_.push_back({TouchPhase::Began, toScreen(world, e.tfinger.x * w, e.tfinger.y * h)});
        held_ = true;
        break;
      }
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (!held_ || !primaryIsFinger_ || e.tfinger.fingerId != primaryFinger_) break;
        int w = 1, h = 1;
        SDL_GetWindowSize(window_, &w, &h);
        bool up = e.type == SDL_FINGERUP;
        pointer_.push_back({up ? TouchPhase::Ended : TouchPhase::Moved,
                            toScreen(world, e.tfinger.x * w, e.tfinger.y * h)});
        if (up) held_ = false;
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncScreen(world);
        break;
      case SDL_KEYDOWN: {
        if (e.key.repeat) break;
        SDL_Keycode k = e.key.keysym.sym;
        if (k == SDLK_F11) {
          bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else if (std::optional<Key> key = gameKey(k)) {
          keys_.push_back(*key);
          // Held with any of this frame's keys counts for the frame.
          const Modifiers m = gameModifiers(e.key.keysym.mod);
          keyModifiers_.shift = keyModifiers_.shift || m.shift;
          keyModifiers_.ctrl = keyModifiers_.ctrl || m.ctrl;
        }
        break;
      }
      default: break;
    }
  }
}

InputFrame SdlApp::nextInput(const World&, bool takeEvents) {
  InputFrame in;
  if (!takeEvents) {
    // A frame caught up after a sleep: nothing new happened in it.
    in.pointerHeld = held_ && pointer_.empty();
    if (in.pointerHeld) in.touches.push_back({0, TouchPhase::Stationary, pointerPos_});
    in.pointerPosition = pointerPos_;
    return in;
  }
  in.keysDown.swap(keys_);
  in.modifiers = keyModifiers_;
  keyModifiers_ = {};
  // One phase of the pointer per frame, so a quick click still shows its press and its
  // release in two frames, as a tap on a phone does.
  bool down = false;
  if (!pointer_.empty()) {
    PointerEvent ev = pointer_.front();
    pointer_.pop_front();
    // Consecutive moves collapse into the latest position.
    while (ev.phase == TouchPhase::Moved && !pointer_.empty() &&
           pointer_.front().phase == TouchPhase::Moved) {
      ev = pointer_.front();
      pointer_.pop_front();
    }
    pointerPos_ = ev.position;
    in.touches.push_back({0, ev.phase, ev.position});
    in.pointerDown = ev.phase == TouchPhase::Began;
    in.pointerUp = ev.phase == TouchPhase::Ended;
    down = ev.phase != TouchPhase::Ended;
  } else {
    // Still held since an earlier frame?
    bool stillDown = held_;
    if (stillDown) in.touches.push_back({0, TouchPhase::Stationary, pointerPos_});
    down = stillDown;
  }
  in.pointerHeld = down;
  in.pointerPosition = pointerPos_;
  return in;
}

void SdlApp::stepScripted(World& world, const InputFrame& input) {
  static Uint64 last = 0;
  pollEvents(world);
  pollAudio(world);
  pointer_.clear();  // the script is the only pointer
  stepAndDraw(world, 1, &input);
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 now = SDL_GetPerformanceCounter();
  double spent = last ? static_cast<double>(now - last) / static_cast<double>(freq) : 0.0;
  if (spent < World::kFixedStep)
    SDL_Delay(static_cast<Uint32>((World::kFixedStep - spent) * 1000.0));
  last = SDL_GetPerformanceCounter();
}

void SdlApp::stepAndDraw(World& world, int steps, const InputFrame* scripted) {
  syncScreen(world);
  bool presentNow = false;
  for (int i = 0; i < steps; ++i) {
    bool last = i == steps - 1;
    if (last) {
      world.setDrawHook([this, &world, &presentNow] {
        int w = 1, h = 1;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (!world.findWithTag("MainCamera"))
          return;  // nothing to show yet (the first scene routes on)
        uint64_t sig = scene_->signature(world, w, h);
        lastFrameChanged_ = sig != lastSignature_ || presented_ == 0;
        if (!lastFrameChanged_) return;  // the same picture as on screen: no draw, no present
        lastSignature_ = sig;
        scene_->draw(world, w, h);
        presentNow = true;
      });
    } else {
      world.setDrawHook(nullptr);
    }
    // Only the latest of a burst of frames takes the input that arrived.
    world.step(scripted ? *scripted : nextInput(world, last), World::kFixedStep);
  }
  world.setDrawHook(nullptr);
  if (presentNow) {
    SDL_RenderPresent(renderer_);
    // The window appears with its first picture, not as an empty frame before it.
    if (presented_ == 0) SDL_ShowWindow(window_);
    ++presented_;
  } else if (steps > 0) {
    ++skipped_;
  }
}

bool SdlApp::quiet(const World& world) const {
  return !lastFrameChanged_ && pointer_.empty() && keys_.empty() && !held_ &&
         !world.hasWorkNextFrame();
}

void SdlApp::runFrames(World& world, int frames) {
  for (int i = 0; i < frames && !closed_ && !platform_->quitRequested(); ++i) {
    pollEvents(world);
    pollAudio(world);
    stepAndDraw(world, 1);
  }
}

void SdlApp::run(World& world) {
  const double step = World::kFixedStep;
  // Frames missed while sleeping are run in one burst on waking, so the frame clock keeps
  // pace with the wall clock and every timed wait comes due when it should.
  const int maxBurst = 600;
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  double acc = step;  // the first frame at once
  while (!closed_ && !platform_->quitRequested()) {
    pollEvents(world);
    pollAudio(world);
    Uint64 now = SDL_GetPerformanceCounter();
    acc += static_cast<double>(now - last) / static_cast<double>(freq);
    last = now;
    int steps = static_cast<int>((acc + 1e-4) / step);
    if (steps > maxBurst) {
      steps = maxBurst;
      acc = steps * step;
    }
    acc -= steps * step;
    if (steps > 0) {
      stepAndDraw(world, steps);
      continue;
    }
    double untilStep = step - acc;
    if (quiet(world)) {
      // Nothing moves and nothing is pending: sleep until an event or the next thing due.
      double due = world.nextDueTime();
      if (scene_->noticeShowing(world.timePrecise())) due = std::min(due, scene_->noticeEnds());
      double wait = due - world.timePrecise();
      int ms =
          std::isfinite(wait) ? static_cast<int>(std::clamp(wait * 1000.0, 1.0, 1000.0)) : 1000;
      SDL_WaitEventTimeout(nullptr, ms);
    } else {
      SDL_Delay(static_cast<Uint32>(std::clamp(untilStep * 1000.0, 0.0, 16.0)));
    }
  }
}

}  // namespace pivora::sdl
