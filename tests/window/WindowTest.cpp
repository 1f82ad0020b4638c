// The desktop window under a real X display (Xvfb in CI): opens with its picture and icon, puts
// the picture back when uncovered, one click = one press, wakes for a close, quiet terminal.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "content/Game.h"
#include "content/ScreensParts.h"
#include "engine/Camera.h"
#include "engine/Drawing.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Store.h"
#include "engine/backend/desktop/SdlApp.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "screens/ButtonManager.h"
#include "storage/StoredSettings.h"
#include "support/DrawFixture.h"
#include "window/XView.h"

namespace {
using namespace pivora;

// Counts what the game sees of the pointer.
class PressCounter : public Component {
 public:
  int downs = 0, ups = 0, began = 0, ended = 0;
  void update() override {
    downs += Input::getMouseButtonDown(0);
    ups += Input::getMouseButtonUp(0);
    for (int i = 0; i < Input::touchCount(); ++i) {
      began += Input::getTouch(i).phase == TouchPhase::Began;
      ended += Input::getTouch(i).phase == TouchPhase::Ended;
    }
  }
};

void pushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.which = 0;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

bool haveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

bool near(SDL_Color a, SDL_Color b) {
  return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

void buildIcon(World& w) {
  fixture::makeCamera(w, {0, 0, 0, 0});
  w.createObject("Dot")->addComponent<SpriteRenderer>("disc", Vec2{8, 8}, Color{1, 0, 0, 1});
}

TEST(Window, MapsWithItsPictureAndIconAndPutsThePictureBackWhenUncovered) {
  // The test reads the screen: a display of its own, where no other test's window lies over
  // the game's.
  xtest::PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "no Xvfb for a display of the test's own";
  sdl::WindowOptions opt;
  opt.sound = false;
  opt.icon = buildIcon;
  sdl::SdlApp app(opt);
  ASSERT_TRUE(app.ok()) << app.error();
  World w;
  const SDL_Color green{51, 153, 76, 255};
  fixture::makeCamera(w, {0.2f, 0.6f, 0.3f, 1});
  app.runFrames(w, 1);
  xtest::XView x(app.window());
  ASSERT_TRUE(x.ok());
  int ww = 0, wh = 0;
  SDL_GetWindowSize(app.window(), &ww, &wh);
  // Mapped with its first picture, not an empty window waiting for the next change.
  EXPECT_TRUE(near(x.pixel(ww / 2, wh / 2), green));

  const std::vector<unsigned long> icon = x.cardinals("_NET_WM_ICON");
  ASSERT_GE(icon.size(), 2u);
  EXPECT_EQ(icon[0], static_cast<unsigned long>(sdl::SdlApp::kIconSize));
  EXPECT_EQ(icon[1], static_cast<unsigned long>(sdl::SdlApp::kIconSize));
  ASSERT_EQ(icon.size(), 2u + sdl::SdlApp::kIconSize * sdl::SdlApp::kIconSize);
  const unsigned long middle =
      icon[2 + (sdl::SdlApp::kIconSize / 2) * (sdl::SdlApp::kIconSize + 1)];
  EXPECT_EQ((middle & 0xFFFFFFFFu) >> 24, 0xFFu) << "the icon is opaque in the middle";

  // Another window covers the game's and goes away again; nothing in the game changes.
  int wx = 0, wy = 0;
  SDL_GetWindowPosition(app.window(), &wx, &wy);
  SDL_Window* cover = SDL_CreateWindow("cover", wx, wy, ww, wh, SDL_WINDOW_SHOWN);
  ASSERT_NE(cover, nullptr) << SDL_GetError();
  SDL_Surface* paint = SDL_GetWindowSurface(cover);
  SDL_FillRect(paint, nullptr, SDL_MapRGB(paint->format, 255, 0, 255));
  SDL_UpdateWindowSurface(cover);
  app.runFrames(w, 2);
  ASSERT_TRUE(near(x.pixel(ww / 2, wh / 2), SDL_Color{255, 0, 255, 255})) << "not covered";
  const long shown = app.presented() + app.repainted();
  SDL_DestroyWindow(cover);
  x.pixel(0, 0);  // the server has sent its expose
  app.runFrames(w, 2);
  EXPECT_GT(app.presented() + app.repainted(), shown);
  const SDL_Color back = x.pixel(ww / 2, wh / 2);
  EXPECT_TRUE(near(back, green)) << int(back.r) << "," << int(back.g) << "," << int(back.b);
}

TEST(Window, AnIdleWindowWakesForACloseFromOutside) {
  if (!haveDisplay()) GTEST_SKIP() << "no X display";
  for (bool bySignal : {false, true}) {
    sdl::WindowOptions opt;
    opt.sound = false;
    sdl::SdlApp app(opt);
    ASSERT_TRUE(app.ok()) << app.error();
    World w;
    fixture::makeCamera(w);
    app.runFrames(w, 1);
    // The request comes while the game sleeps with nothing due: only the event wakes it (a
    // wait that never woke would hang here until the test's time limit).
    std::thread outside([bySignal] {
      sigset_t set;
      sigemptyset(&set);
      sigaddset(&set, SIGTERM);
      pthread_sigmask(SIG_BLOCK, &set, nullptr);  // the game's thread takes it
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      if (bySignal) {
        kill(getpid(), SIGTERM);
      } else {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
    });
    app.run(w);
    outside.join();
    EXPECT_TRUE(app.closed()) << (bySignal ? "SIGTERM" : "SDL_QUIT");
  }
}

// Batched sprites (white masks tinted and turned by their vertices) against each sprite's own
// tinted, pre-turned texture, on the display's GPU renderer: the same picture in far fewer
// calls. The largest grid's discs at each right angle, one at an angle between, one fading, one
// mirrored.
TEST(Window, BatchedSpritesDrawTheSamePictureInFewerCalls) {
  if (!haveDisplay()) GTEST_SKIP() << "no X display";
  // A window of the game's before this one may have asked for the software renderer.
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  constexpr int kW = 540, kH = 960;
#if defined(__SANITIZE_ADDRESS__)
  // The display's GL driver keeps a few bytes for good, and is unloaded before LeakSanitizer
  // could name it; the other checks stay on. The renderer's own leaks show in the other tests.
  __lsan::ScopedDisabler driverKeepsSomeBytes;
#endif
  SDL_Window* window = SDL_CreateWindow("batch", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* gpu =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  SDL_RendererInfo info{};
  if (!gpu || SDL_GetRendererInfo(gpu, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    if (gpu) SDL_DestroyRenderer(gpu);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    GTEST_SKIP() << "no GPU renderer on this display";
  }
  auto picture = [&](bool batched, long& calls) {
    World w;
    fixture::buildBusyScene(w);
    fixture::makeDisc(w, {-1.5f, -3.2f, -1}, 1.2f, 1)->setLocalRotation(127.0f);
    Object* fading = fixture::makeDisc(w, {1.5f, -3.2f, -1}, 1.2f, 3);
    for (Object* pie : fading->children()) pie->getComponent<SpriteRenderer>()->color.a = 0.5f;
    fixture::makeDisc(w, {0, -4.2f, -1}, 0.8f, 2)->setLocalScale({-0.8f, 0.8f, 1});
    SDL_Texture* target =
        SDL_CreateTexture(gpu, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    SDL_SetRenderTarget(gpu, target);
    std::vector<Uint32> pixels(static_cast<size_t>(kW) * kH);
    {
      sdl::SceneRenderer r(gpu, [](const std::string&) {});
      r.batchSprites(batched);
      r.draw(w, kW, kH);
      calls = r.spriteCalls();
      SDL_RenderReadPixels(gpu, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4);
    }
    SDL_SetRenderTarget(gpu, nullptr);
    SDL_DestroyTexture(target);
    return pixels;
  };
  long plainCalls = 0, batchedCalls = 0;
  const std::vector<Uint32> plain = picture(false, plainCalls);
  const std::vector<Uint32> batched = picture(true, batchedCalls);
  EXPECT_GT(plainCalls, 400);
  EXPECT_LT(batchedCalls, plainCalls / 20);
  int off = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    int d = 0;
    for (int shift : {0, 8, 16})
      d = std::max(d, std::abs(static_cast<int>((plain[i] >> shift) & 0xFF) -
                               static_cast<int>((batched[i] >> shift) & 0xFF)));
    if (d > 8) ++off;  // a rounding of the tint, a rim's sample
  }
  EXPECT_LT(off, kW * kH / 1000) << "pixels that differ";
  SDL_DestroyRenderer(gpu);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Runs the game in a window for a few frames; what it wrote to the terminal.
std::string terminalOf(const std::string& options) {
  const std::filesystem::path dir =
      std::filesystem::path(PIVORA_BINARY_DIR) / "window-runs" / "terminal";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "script.txt") << "frames 3\nquit\n";
  const std::string command = std::string(PIVORA_EXE) + " --data-dir " + (dir / "data").string() +
                              " --script " + (dir / "script.txt").string() + " " + options +
                              " 2>&1 >/dev/null";
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    std::array<char, 512> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    pclose(p);
  }
  return out;
}

TEST(Window, TerminalHearsErrorsAndInformationOnlyWhenAskedFor) {
  if (!haveDisplay()) GTEST_SKIP() << "no X display";
  const std::string quiet = terminalOf("");
  EXPECT_EQ(quiet.find("ALSA lib"), std::string::npos) << quiet;
  EXPECT_EQ(quiet.find("[info]"), std::string::npos) << quiet;
  const std::string verbose = terminalOf("--verbose");
  EXPECT_NE(verbose.find("[info] sessionCount"), std::string::npos) << verbose;
  EXPECT_EQ(verbose.find("ALSA lib"), std::string::npos) << verbose;
}

TEST(Window, OpensPresentsTakesOneClickAsOnePressAndCloses) {
  if (!haveDisplay()) GTEST_SKIP() << "no X display";
  sdl::WindowOptions opt;
  opt.sound = false;
  auto app = std::make_unique<sdl::SdlApp>(opt);
  ASSERT_TRUE(app->ok()) << app->error();
  World w;
  fixture::makeCamera(w);
  Object* o = w.createObject("Counter");
  auto* counter = o->addComponent<PressCounter>();
  app->runFrames(w, 3);
  pushMouse(SDL_MOUSEBUTTONDOWN, 20, 30);
  pushMouse(SDL_MOUSEBUTTONUP, 20, 30);
  app->runFrames(w, 6);
  EXPECT_EQ(counter->downs, 1);
  EXPECT_EQ(counter->ups, 1);
  EXPECT_EQ(counter->began, 1);
  EXPECT_EQ(counter->ended, 1);
  // The picture never changes here: the first frame is presented, the others are not redrawn.
  EXPECT_EQ(app->presented(), 1);
  EXPECT_EQ(app->presented() + app->skipped(), 9);
  o->addComponent<SpriteRenderer>("disc", Vec2{1, 1});
  app->runFrames(w, 2);
  EXPECT_EQ(app->presented(), 2);  // a change is drawn once

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  app->run(w);  // returns once the close request is seen
  app.reset();
}

// Where the game saw the pointer go down last.
class PointerSpot : public Component {
 public:
  Vec2 at{-1, -1};
  void update() override {
    if (Input::getMouseButtonDown(0)) at = Input::mousePosition();
  }
};

TEST(Window, TheGameScreenIsTheWindowWhateverItsShape) {
  if (!haveDisplay()) GTEST_SKIP() << "no X display";
  sdl::WindowOptions opt;
  opt.sound = false;
  sdl::SdlApp app(opt);
  ASSERT_TRUE(app.ok()) << app.error();
  World w;
  fixture::makeCamera(w);
  auto* spot = w.createObject("Spot")->addComponent<PointerSpot>();
  app.runFrames(w, 2);
  int winW = 0, winH = 0;
  SDL_GetWindowSizeInPixels(app.window(), &winW, &winH);
  EXPECT_EQ(w.screenWidth(), winW);
  EXPECT_EQ(w.screenHeight(), winH);
  // Dragged to a landscape shape: the game's screen follows, with no bars beside it.
  SDL_SetWindowSize(app.window(), 800, 450);
  for (int i = 0; i < 200 && w.screenWidth() != 800; ++i) {
    SDL_Delay(5);
    app.runFrames(w, 1);
  }
  EXPECT_EQ(w.screenWidth(), 800);
  EXPECT_EQ(w.screenHeight(), 450);
  EXPECT_NEAR(Camera::main()->halfWidth(), 5.0f * 800 / 450, 1e-4f);
  // A click lands on the same pixel of the game's screen (y up from the bottom).
  pushMouse(SDL_MOUSEBUTTONDOWN, 600, 100);
  pushMouse(SDL_MOUSEBUTTONUP, 600, 100);
  app.runFrames(w, 4);
  EXPECT_NEAR(spot->at.x, 600, 0.5f);
  EXPECT_NEAR(spot->at.y, 350, 0.5f);
}

// The four corners of a level, each an anchored button: none may be missing from the first
// picture after the window is resized, however long the game then sleeps.
TEST(Window, AResizedWindowIsDrawnWholeAtOnceCornersAndAll) {
  xtest::PrivateDisplay display("2048x1280x24");
  if (!display.ok()) GTEST_SKIP() << "no Xvfb for a display of the test's own";
  Store store;
  store.setInt(StoredSettings::IS_PREFACE_SHOWN, 1);
  store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  Store::setCurrent(&store);
  sdl::WindowOptions opt;
  opt.sound = false;
  opt.logicalWidth = 1920;
  opt.logicalHeight = 1080;
  sdl::SdlApp app(opt);
  ASSERT_TRUE(app.ok()) << app.error();
  Platform::setCurrent(&app.platform());
  {
    World w;
    content::registerGame(w);
    content::ensureCarrier(w);  // world 1, level 1
    w.loadScene("GameplayLoad");
    xtest::XView x(app.window());
    ASSERT_TRUE(x.ok());
    // Each anchored button's box on the screen, from the world as it was last stepped.
    auto corners = [&w] {
      std::vector<std::pair<std::string, SDL_Rect>> out;
      for (ButtonManager* b : w.findObjectsOfType<ButtonManager>()) {
        if (b->buttonLocation == ButtonManager::ButtonLocation::Current) continue;
        const Vec3 mid = Camera::main()->worldToScreenPoint(b->gameObject().position());
        const float half = b->size.y / 2 * Camera::main()->pixelsPerUnit();
        out.push_back(
            {b->gameObject().name(),
             SDL_Rect{static_cast<int>(mid.x - half),
                      static_cast<int>(static_cast<float>(w.screenHeight()) - mid.y - half),
                      static_cast<int>(2 * half), static_cast<int>(2 * half)}});
      }
      return out;
    };
    // A window that sleeps on with the old picture would never come back to the test: after
    // a minute (the test takes a second) a close request ends the run, and the test fails.
    std::atomic<bool> finished{false};
    std::thread watchdog([&finished] {
      for (int i = 0; i < 600 && !finished; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (finished) return;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
    int stage = 0;
    long shown = 0;
    std::vector<std::string> missing;
    size_t read = 0;
    app.run(w, [&] {
      if (stage == 0 && w.sceneName() == "Gameplay" && app.quiet(w)) {
        // Settled on the level and asleep: the window goes narrow and tall.
        shown = app.presented() + app.repainted();
        SDL_SetWindowSize(app.window(), 600, 1000);
        stage = 1;
      } else if (stage == 1 && w.screenWidth() == 600 &&
                 app.presented() + app.repainted() > shown) {
        // The first picture at the new size: every corner at once.
        const Color bg = Camera::main()->backgroundColor;
        const auto channel = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
        for (const auto& [name, r] : corners()) {
          ++read;
          // What of the button lies in the window (none of it where the old layout left it).
          const SDL_Rect window{0, 0, w.screenWidth(), w.screenHeight()};
          SDL_Rect in{};
          const std::vector<SDL_Color> box = SDL_IntersectRect(&r, &window, &in)
                                                 ? x.pixels(in.x, in.y, in.w, in.h)
                                                 : std::vector<SDL_Color>{};
          // Some of the button (its rim and icon, dimmed or not) and not only the background.
          const auto ink = std::count_if(box.begin(), box.end(), [&](SDL_Color c) {
            return std::abs(c.r - channel(bg.r)) + std::abs(c.g - channel(bg.g)) +
                       std::abs(c.b - channel(bg.b)) >
                   60;
          });
          if (box.size() * 2 < static_cast<size_t>(r.w * r.h) ||
              ink < static_cast<long>(box.size()) / 20)
            missing.push_back(name);
        }
        return true;
      }
      return false;
    });
    finished = true;
    watchdog.join();
    EXPECT_FALSE(app.closed()) << "no new picture came after the resize";
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(read, 5u) << "the level's five buttons on its edges";
    EXPECT_TRUE(missing.empty()) << "not drawn after the resize: "
                                 << testing::PrintToString(missing);
  }
  Platform::setCurrent(nullptr);
  Store::setCurrent(nullptr);
}

// The window's place and size as the X server has them, once what was asked has been done.
sdl::WindowRect placeOf(sdl::SdlApp& app, World& w, const sdl::WindowRect& want = {}) {
  sdl::WindowRect r;
  for (int i = 0; i < 200; ++i) {
    app.runFrames(w, 1);
    SDL_GetWindowPosition(app.window(), &r.x, &r.y);
    SDL_GetWindowSize(app.window(), &r.w, &r.h);
    if (want.w == 0 || r == want) break;
    SDL_Delay(5);
  }
  return r;
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Window, ComesBackWhereAndAsLargeAsItWasLeftWithinItsScreen) {
  xtest::PrivateDisplay display("1920x1080x24");
  if (!display.ok()) GTEST_SKIP() << "no Xvfb for a display of the test's own";
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("pivora-window-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  sdl::WindowOptions opt;
  opt.sound = false;
  opt.placeFile = (dir / "window.txt").string();
  {
    // A first launch: three quarters of the screen's height in the phone's shape, centred.
    sdl::SdlApp app(opt);
    ASSERT_TRUE(app.ok()) << app.error();
    World w;
    fixture::makeCamera(w);
    EXPECT_EQ(placeOf(app, w), (sdl::WindowRect{732, 135, 456, 810}));
    // The player moves it and makes it larger, then turns it full screen and closes it so.
    SDL_SetWindowPosition(app.window(), 300, 40);
    SDL_SetWindowSize(app.window(), 600, 1000);
    ASSERT_EQ(placeOf(app, w, {300, 40, 600, 1000}), (sdl::WindowRect{300, 40, 600, 1000}));
    SDL_SetWindowFullscreen(app.window(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    placeOf(app, w, {0, 0, 1920, 1080});
  }
  EXPECT_EQ(readFile(dir / "window.txt"),
            "# Where Pivora's window was left, and its size: x y width height\n"
            "window 300 40 600 1000\n");
  {
    sdl::SdlApp app(opt);
    ASSERT_TRUE(app.ok()) << app.error();
    World w;
    fixture::makeCamera(w);
    EXPECT_EQ(placeOf(app, w), (sdl::WindowRect{300, 40, 600, 1000}));
  }
  // Left on a larger screen, half off it: it comes back on this one, whole.
  std::ofstream(dir / "window.txt", std::ios::trunc) << "window 1700 600 900 1400\n";
  {
    sdl::SdlApp app(opt);
    ASSERT_TRUE(app.ok()) << app.error();
    World w;
    fixture::makeCamera(w);
    EXPECT_EQ(placeOf(app, w), (sdl::WindowRect{1020, 0, 900, 1080}));
  }
  // A shape asked for wins over the place it was left in.
  opt.shapeAsked = true;
  opt.logicalWidth = 1920;
  opt.logicalHeight = 1080;
  {
    sdl::SdlApp app(opt);
    ASSERT_TRUE(app.ok()) << app.error();
    World w;
    fixture::makeCamera(w);
    EXPECT_EQ(placeOf(app, w), (sdl::WindowRect{240, 135, 1440, 810}));
  }
  std::filesystem::remove_all(dir);
}

TEST(Window, OpensFittedToAScreenTooSmallForTheShapeAskedFor) {
  // The shapes that once opened 2560 px wide on this screen, 9216 x 1440, and not at all.
  xtest::PrivateDisplay display("1920x1920x24");
  if (!display.ok()) GTEST_SKIP() << "no Xvfb for a display of the test's own";
  struct Case {
    int w, h;
    sdl::WindowRect expected;
  } cases[] = {
      {1920, 1080, {240, 555, 1440, 810}},
      {1920, 300, {0, 800, 1920, 320}},
      {2000, 16, {0, 800, 1920, 320}},
  };
  for (const Case& c : cases) {
    sdl::WindowOptions opt;
    opt.sound = false;
    opt.logicalWidth = c.w;
    opt.logicalHeight = c.h;
    opt.shapeAsked = true;
    sdl::SdlApp app(opt);
    ASSERT_TRUE(app.ok()) << c.w << "x" << c.h << ": " << app.error();
    World w;
    fixture::makeCamera(w);
    EXPECT_EQ(placeOf(app, w), c.expected) << c.w << "x" << c.h;
  }
}

// Sets environment variables for a scope (nullopt unsets one) and puts them back after.
class Environment {
 public:
  Environment(std::initializer_list<std::pair<const char*, std::optional<std::string>>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Window, SaysWhichDisplayDidNotAnswer) {
  struct Case {
    std::optional<std::string> display, wayland, driver;
    const char* says;
  } cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      // An empty driver name asks for no driver in particular, as SDL reads it.
      {std::nullopt, std::nullopt, "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {":98765", std::nullopt, std::nullopt, "the X display \":98765\" (DISPLAY) does not answer"},
      {":98765", std::nullopt, "", "the X display \":98765\" (DISPLAY) does not answer"},
  };
  for (const Case& c : cases) {
    Environment env{
        {"DISPLAY", c.display}, {"WAYLAND_DISPLAY", c.wayland}, {"SDL_VIDEODRIVER", c.driver}};
    sdl::WindowOptions opt;
    opt.sound = false;
    sdl::SdlApp app(opt);
    EXPECT_FALSE(app.ok());
    EXPECT_NE(app.error().find(c.says), std::string::npos) << app.error();
    // A display that does not answer also carries SDL's own reason.
    if (c.display) {
      EXPECT_NE(app.error().find("(SDL: "), std::string::npos) << app.error();
    }
  }
}

TEST(DesktopPlatform, SaysTheCopiedNoticeItIsGivenAboveTheText) {
  if (!haveDisplay()) GTEST_SKIP() << "the clipboard needs a display";
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  std::vector<std::string> said;
  {
    sdl::DesktopPlatform platform([&said](const std::string& text) { said.push_back(text); });
    platform.share({"text/plain", "Subject", "https://example.com/x", "Share Via",
                    "Скопировано в буфер обмена:"});
  }
  char* clip = SDL_GetClipboardText();
  EXPECT_STREQ(clip, "Subject\nhttps://example.com/x");
  SDL_free(clip);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], "Скопировано в буфер обмена:\nhttps://example.com/x");
}

TEST(DesktopPlatform, OpensOnlyWebAndMailLinks) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://example.com/pivora", true},
      {"http://example.com", true},
      {"mailto:feedback@example.com?subject=Pivora (Android) Feedback", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.com/\nx", false},
      {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sdl::DesktopPlatform::allowedLink(c.url), c.allowed) << c.url;
}

}  // namespace
