// The desktop window under a real X display (Xvfb in CI): opens, presents, one click = one press.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Camera.h"
#include "engine/Drawing.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/backend/sdl/SdlApp.h"
#include "support/DrawFixture.h"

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

TEST(Window, OpensPresentsTakesOneClickAsOnePressAndCloses) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display";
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
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display";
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

TEST(Window, SaysSoWhenThereIsNoDisplay) {
  std::string saved = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  std::string wsaved = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
  unsetenv("WAYLAND_DISPLAY");
  {
    sdl::WindowOptions opt;
    opt.sound = false;
    sdl::SdlApp app(opt);
    EXPECT_FALSE(app.ok());
    EXPECT_NE(app.error().find("display"), std::string::npos);
  }
  if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
  if (!wsaved.empty()) setenv("WAYLAND_DISPLAY", wsaved.c_str(), 1);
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
