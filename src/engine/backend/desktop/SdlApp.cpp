// The desktop frame loop: 60 steps a second from the display's clock, one press per click.
#include "engine/backend/desktop/SdlApp.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/backend/desktop/ShotWriter.h"
#include "engine/backend/desktop/WindowBackground.h"

namespace pivora::sdl {
namespace {

bool isSet(const char* v) { return v && *v; }

// A close request from the terminal (SIGINT, SIGTERM) must reach the game's thread, which
// sleeps in the event wait: helper threads, and the sound threads they start, never take it.
void leaveQuitSignalsToMainThread() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

// Which displays the window was to open on, for the line that says none answered.
std::string displaysTried() {
  std::string tried;
  if (const char* x = std::getenv("DISPLAY"); isSet(x))
    tried = std::string("the X display \"") + x + "\" (DISPLAY)";
  if (const char* w = std::getenv("WAYLAND_DISPLAY"); isSet(w))
    tried += (tried.empty() ? "" : " or ") + std::string("the Wayland display \"") + w +
             "\" (WAYLAND_DISPLAY)";
  return tried;
}

// Variables set for the opening of the display only, and put back as they were. The
// environment is changed while no other thread runs (before the font thread starts and after
// it is done): reading it on one thread while another writes it is not safe.
class OpeningEnvironment {
 public:
  OpeningEnvironment() {
    // The window's input method would read the locale's table of compose sequences (over half
    // a megabyte, several milliseconds) to build text from key sequences; the game takes keys,
    // never typed text, so the reading is pointed at an empty file.
    set("XCOMPOSEFILE", "/dev/null");
    // With no session bus to be found, SDL's D-Bus client would start one: it forks
    // dbus-launch, which leaves a bus behind after the game and, forked beside the font
    // thread, can hang there. The game asks nothing of the bus.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const bool userBus =
        isSet(runtime) && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
    if (!isSet(bus) && !userBus) set("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  }
  ~OpeningEnvironment() { restore(); }
  OpeningEnvironment(const OpeningEnvironment&) = delete;
  OpeningEnvironment& operator=(const OpeningEnvironment&) = delete;
  void restore() {
    for (const Saved& v : saved_) {
      if (v.had)
        setenv(v.name, v.value.c_str(), 1);
      else
        unsetenv(v.name);
    }
    saved_.clear();
  }

 private:
  struct Saved {
    const char* name;
    bool had;
    std::string value;
  };
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old != nullptr, old ? old : ""});
    setenv(name, value, 1);
  }
  std::vector<Saved> saved_;
};

}  // namespace

SdlApp::SdlApp(const WindowOptions& options) : options_(options) {
  if (const char* r = std::getenv("PIVORA_RENDERER"); r && *r) options_.renderer = r;
  OpeningEnvironment environment;  // before the font thread starts: it reads the environment
  // Looking the fonts up takes as long as opening the window: do both at once. The font
  // thread's error lines wait for the game's thread.
  struct FontLines {
    std::mutex mutex;
    bool direct = false;
    std::vector<std::string> lines;
  };
  auto fontLines = std::make_shared<FontLines>();
  std::future<std::unique_ptr<TextRenderer>> fonts = std::async(std::launch::async, [fontLines] {
    leaveQuitSignalsToMainThread();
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
  // see nothing, so that counts as no display unless a driver was asked for by name (an empty
  // name asks for none, as SDL reads it).
  const bool driverChosen = isSet(std::getenv("SDL_VIDEODRIVER"));
  const std::string tried = displaysTried();
  if (!driverChosen && tried.empty()) {
    error_ = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return;
  }
  if (!driverChosen) {
    // Only the kinds of display the environment names: a driver for another kind would only
    // fail, and say so on stderr.
    std::string drivers = isSet(std::getenv("DISPLAY")) ? "x11" : "";
    if (isSet(std::getenv("WAYLAND_DISPLAY"))) drivers += drivers.empty() ? "wayland" : ",wayland";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    // SDL's own words follow ours: they tell a refused connection from a missing library.
    const std::string reason = SDL_GetError();
    error_ = tried.empty() ? reason
                           : "no display: " + tried + " does not answer" +
                                 (reason.empty() ? std::string() : " (SDL: " + reason + ")");
    return;
  }
  videoInit_ = true;
  if (const char* d = SDL_GetCurrentVideoDriver();
      !driverChosen && d && (std::string(d) == "offscreen" || std::string(d) == "dummy")) {
    error_ = "no display: " + tried + " does not answer (SDL: only its " + std::string(d) +
             " driver started)";
    return;
  }
  wakeEvent_ = SDL_RegisterEvents(1);
  const WindowRect at = openingPlace();
  window_ = SDL_CreateWindow(options_.title.c_str(), at.x, at.y, at.w, at.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  SDL_SetWindowMinimumSize(window_, std::min(kMinWindowWidth, at.w),
                           std::min(kMinWindowHeight, at.h));
  place_ = at;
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
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  std::unique_ptr<TextRenderer> text = fonts.get();
  // The display is open and the font thread done; the sound thread comes next.
  environment.restore();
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
    audioReady_ = std::async(std::launch::async, [wake = wakeEvent_] {
      leaveQuitSignalsToMainThread();
      auto audio = std::make_unique<SdlAudio>(true);
      audio->prepareClips();
      // An idle game sleeps in the event wait until something happens: this is something.
      if (wake != static_cast<Uint32>(-1)) {
        SDL_Event e{};
        e.type = wake;
        SDL_PushEvent(&e);
      }
      // SDL keeps a thread's error text in storage it frees only for threads it started
      // itself; this one is not, so it is freed here, before the thread ends.
      SDL_TLSCleanup();
      return audio;
    });
  }
  platform_ = std::make_unique<DesktopPlatform>(
      [this](const std::string& text) {
        scene_->showNotice(text, 2.5, World::hasCurrent() ? World::current().timePrecise() : 0);
      },
      [wake = wakeEvent_] {
        if (wake == static_cast<Uint32>(-1)) return;
        SDL_Event e{};
        e.type = wake;
        SDL_PushEvent(&e);
      });
}

WindowRect SdlApp::openingPlace() {
  // Each display's usable area (the screen less the panels and docks), the first display's
  // first: a window the game opens anew goes there.
  std::vector<WindowRect> areas;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
      areas.push_back({r.x, r.y, r.w, r.h});
  }
  if (areas.empty()) areas.push_back({0, 0, 1280, 800});
  if (!options_.placeFile.empty() && !options_.shapeAsked) {
    std::string error;
    if (std::optional<WindowRect> saved = readWindowFile(options_.placeFile, &error))
      return rememberedWindow(*saved, areas);
    if (!error.empty()) Log::error(error);
  }
  return openingWindow(options_.logicalWidth, options_.logicalHeight, areas.front());
}

void SdlApp::notePlace() {
  // Full screen and maximized are the system's shapes, not the player's: the window goes back
  // to the place it had before them.
  if (!window_ ||
      (SDL_GetWindowFlags(window_) &
       (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0)
    return;
  SDL_GetWindowPosition(window_, &place_.x, &place_.y);
  SDL_GetWindowSize(window_, &place_.w, &place_.h);
}

void SdlApp::savePlace() {
  if (options_.placeFile.empty() || !window_ || presented_ == 0) return;
  notePlace();
  std::string error;
  if (!writeWindowFile(options_.placeFile, place_, &error))
    Log::error("Cannot keep the window's place: " + error);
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
  savePlace();
  if (audioReady_.valid()) audio_ = audioReady_.get();
  if (AudioBackend::installed() == audio_.get()) AudioBackend::install(nullptr);
  audio_.reset();
  if (TextMeasurer::installed() == scene_.get()) TextMeasurer::install(nullptr);
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // The platform goes before SDL's events: an opener's thread never wakes a queue shut down.
  platform_.reset();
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
  platform_->showPendingNotices();
  syncScreen(world);
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  const PointerInput::ToScreen screen = [this, &world](float x, float y) {
    return toScreen(world, x, y);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (input_.take(e, screen, w, h)) continue;
    switch (e.type) {
      case SDL_QUIT: closed_ = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID != SDL_GetWindowID(window_)) break;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_RESTORED: damage(Damage::Uncovered); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            syncScreen(world);
            SDL_GetWindowSize(window_, &w, &h);
            damage(Damage::Gone);
            notePlace();
            break;
          case SDL_WINDOWEVENT_MOVED: notePlace(); break;
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_DISPLAY_CHANGED: damage(Damage::Gone); break;
          default: break;
        }
        break;
      case SDL_DISPLAYEVENT:
      case SDL_RENDER_TARGETS_RESET: damage(Damage::Gone); break;
      case SDL_RENDER_DEVICE_RESET:
        // Every texture went with the device.
        scene_->dropTextures();
        damage(Damage::Gone);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
          bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        break;
      default: break;
    }
  }
}

void SdlApp::stepScripted(World& world, const InputFrame& input) {
  static Uint64 last = 0;
  pollEvents(world);
  pollAudio(world);
  input_.dropPointer();  // the script is the only pointer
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
        lastFrameChanged_ = sig != lastSignature_ || presented_ == 0 || damage_ == Damage::Gone ||
                            (damage_ != Damage::None && !software_);
        if (!lastFrameChanged_) return;  // the same picture as on screen: no draw, no present
        lastSignature_ = sig;
        scene_->draw(world, w, h);
        presentNow = true;
      });
    } else {
      world.setDrawHook(nullptr);
    }
    // Only the latest of a burst of frames takes the input that arrived.
    world.step(scripted ? *scripted : input_.next(last), World::kFixedStep);
  }
  world.setDrawHook(nullptr);
  if (presentNow) {
    present();
  } else {
    if (steps > 0) ++skipped_;
    if (damage_ != Damage::None) restore(world);
  }
}

void SdlApp::pressFrame(World& world, double dt) {
  syncScreen(world);
  world.setDrawHook(nullptr);
  world.step(input_.next(true), dt);
}

void SdlApp::present() {
  const bool first = presented_ == 0;
  // The window appears with its first picture: it maps once that picture is drawn, and the
  // picture goes to it as soon as it is mapped (one presented to a window not yet mapped
  // would be lost, leaving it black until the next change).
  if (first) {
    // Until the picture reaches the mapped window, the system shows its background: the colour
    // at the picture's middle, rather than black.
    SDL_Color middle{0, 0, 0, 255};
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Rect at{w / 2, h / 2, 1, 1};
    if (SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_RGBA32, &middle, 4) == 0)
      setWindowBackground(window_, middle);
    SDL_ShowWindow(window_);
  }
  SDL_RenderPresent(renderer_);
  damage_ = Damage::None;
  ++presented_;
  if (first) setIcon();
}

void SdlApp::restore(World& world) {
  if (presented_ == 0 || !world.findWithTag("MainCamera")) {
    damage_ = Damage::None;  // the first picture is still to come and goes out whole
    return;
  }
  if (damage_ == Damage::Uncovered && software_) {
    SDL_RenderPresent(renderer_);
    damage_ = Damage::None;
    ++repainted_;
    return;
  }
  int w = 1, h = 1;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  lastSignature_ = scene_->signature(world, w, h);
  scene_->draw(world, w, h);
  present();
}

void SdlApp::setIcon() {
  if (!options_.icon) return;
  SurfacePtr icon;
  std::string error;
  {
    World picture;
    picture.setScreenSize(kIconSize, kIconSize);
    options_.icon(picture);
    icon = drawWorldSurface(picture, kIconSize, kIconSize, &error);
  }
  if (!icon) {
    Log::error("Cannot draw the window's icon: " + error);
    return;
  }
  SDL_SetWindowIcon(window_, icon.get());
}

bool SdlApp::quiet(const World& world) const {
  return !lastFrameChanged_ && damage_ == Damage::None && input_.idle() &&
         !world.hasWorkNextFrame();
}

void SdlApp::runFrames(World& world, int frames) {
  for (int i = 0; i < frames && !closed_ && !platform_->quitRequested(); ++i) {
    pollEvents(world);
    if (closed_) break;
    pollAudio(world);
    stepAndDraw(world, 1);
  }
}

void SdlApp::run(World& world, const std::function<bool()>& until) {
  const double step = World::kFixedStep;
  // Frames missed while sleeping are run in one burst on waking, so the frame clock keeps
  // pace with the wall clock and every timed wait comes due when it should.
  const int maxBurst = 600;
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  double acc = step;  // the first frame at once
  while (!closed_ && !platform_->quitRequested() && !(until && until())) {
    pollEvents(world);
    if (closed_) break;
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
    // A new window size is laid out and drawn at once, never shown with the old layout.
    if (steps == 0 && world.screenChangedSinceStep()) {
      steps = 1;
      acc -= step;
    }
    if (steps > 0) {
      stepAndDraw(world, steps);
      continue;
    }
    if (presented_ > 0 && input_.pressWaiting()) {
      // The frame clock stands at the press: the next step is a whole step after it.
      pressFrame(world, std::max(acc, 0.001));
      acc = 0;
      continue;
    }
    if (damage_ != Damage::None) restore(world);
    double untilStep = step - acc;
    if (quiet(world)) {
      // Nothing moves and nothing is pending: sleep until an event (input, a close request,
      // the window losing its picture, the sound device being ready) or the next thing due.
      double due = world.nextDueTime();
      if (scene_->noticeShowing(world.timePrecise())) due = std::min(due, scene_->noticeEnds());
      double wait = due - world.timePrecise();
      int ms =
          std::isfinite(wait)
              ? static_cast<int>(std::clamp(std::ceil(wait * 1000.0), 1.0, double{INT_MAX / 2}))
              : -1;
      SDL_WaitEventTimeout(nullptr, ms);
    } else {
      // Until the next step, or a press, whose frame runs as it arrives.
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp(untilStep * 1000.0, 0.0, 16.0)));
    }
  }
}

}  // namespace pivora::sdl
