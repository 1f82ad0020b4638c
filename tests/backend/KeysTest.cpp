// SDL's keys as the game's: the one translation the desktop window and the browser page share,
// and the window handing the keys over with their modifiers.
#include "engine/backend/sdl/Keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/backend/desktop/SdlApp.h"
#include "support/DrawFixture.h"

namespace {
using namespace pivora;

TEST(Keys, EveryGameKeyComesFromItsSdlKeyAndGoesBack) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
      {SDLK_SPACE, Key::Space},   {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},     {SDLK_a, Key::A},
      {SDLK_d, Key::D},           {SDLK_z, Key::Z},
      {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
      {SDLK_TAB, Key::Tab},       {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_h, Key::H},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sdl::gameKey(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    // Two SDL keys can share one game key, as Escape and AC_BACK do, so the way back is compared
    // as a Key: keycodeOf may pick either keycode and still pass.
    EXPECT_EQ(sdl::gameKey(sdl::keycodeOf(c.key)), c.key) << SDL_GetKeyName(c.sdl);
  }
  // A key the game has no use for must give an empty optional, so it cannot pass for some real
  // Key.
  for (SDL_Keycode other : {SDLK_F11, SDLK_b, SDLK_LSHIFT, SDLK_LCTRL, SDLK_DELETE})
    EXPECT_FALSE(sdl::gameKey(other).has_value()) << SDL_GetKeyName(other);
}

TEST(Keys, EitherShiftAndEitherControlOrCommandAreTheModifiers) {
  EXPECT_EQ(sdl::gameModifiers(KMOD_NONE), Modifiers{});
  EXPECT_EQ(sdl::gameModifiers(KMOD_RSHIFT), (Modifiers{.shift = true}));
  // SDL reports the lock keys in the same mask as the held ones, so Num Lock being on must not
  // spoil the comparison.
  EXPECT_EQ(sdl::gameModifiers(KMOD_LCTRL | KMOD_NUM), (Modifiers{.ctrl = true}));
  EXPECT_EQ(sdl::gameModifiers(KMOD_RGUI | KMOD_LSHIFT), (Modifiers{.shift = true, .ctrl = true}));
  EXPECT_EQ(sdl::gameModifiers(KMOD_ALT | KMOD_CAPS), Modifiers{});
  // These are all four combinations of the two flags, each sent through an SDL mask and back.
  for (Modifiers m : {Modifiers{}, Modifiers{.shift = true}, Modifiers{.ctrl = true},
                      Modifiers{.shift = true, .ctrl = true}})
    EXPECT_EQ(sdl::gameModifiers(sdl::sdlModifiers(m)), m);
}

// What the game sees of the keys, frame by frame.
class KeyLog : public Component {
 public:
  struct Seen {
    Key key;
    Modifiers modifiers;
  };
  std::vector<Seen> seen;
  void update() override {
    // Keys are polled in this fixed order, so two pressed in the same frame would be logged in
    // list order, not in the order pressed.
    for (Key k : {Key::Tab, Key::Z, Key::Return})
      if (Input::getKeyDown(k)) seen.push_back({k, Input::modifiers()});
  }
};

// Queues a key press for the next runFrames to pick up. SDL copies the event, so the local may go
// out of scope. The modifiers travel in the event itself, and no key-up is ever sent.
void pushKey(SDL_Keycode key, Uint16 mod, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

TEST(Keys, TheWindowHandsTheKeysOverWithTheModifiersHeld) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display";
  sdl::WindowOptions opt;
  opt.sound = false;
  auto app = std::make_unique<sdl::SdlApp>(opt);
  ASSERT_TRUE(app->ok()) << app->error();
  World w;
  fixture::makeCamera(w);
  auto* log = w.createObject("Keys")->addComponent<KeyLog>();
  app->runFrames(w, 2);
  pushKey(SDLK_TAB, KMOD_LSHIFT);
  app->runFrames(w, 2);
  pushKey(SDLK_z, KMOD_RCTRL);
  pushKey(SDLK_z, KMOD_RCTRL, true);  // held down: no second press
  app->runFrames(w, 2);
  // No modifier this time: the control held for the Z before must not stick to this press.
  pushKey(SDLK_KP_ENTER, KMOD_NONE);
  app->runFrames(w, 2);
  // Four presses were pushed but the repeat does not count, leaving three; the assertion also
  // guards the indexing below.
  ASSERT_EQ(log->seen.size(), 3u);
  EXPECT_EQ(log->seen[0].key, Key::Tab);
  EXPECT_EQ(log->seen[0].modifiers, (Modifiers{.shift = true}));
  EXPECT_EQ(log->seen[1].key, Key::Z);
  EXPECT_EQ(log->seen[1].modifiers, (Modifiers{.ctrl = true}));
  EXPECT_EQ(log->seen[2].key, Key::Return);
  EXPECT_EQ(log->seen[2].modifiers, Modifiers{});
  // Locals die in reverse order, which would destroy the world before the app declared above it;
  // the reset ends the app while the world still lives.
  app.reset();
}

}  // namespace
