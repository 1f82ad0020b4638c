// SDL keys to the game's keys and back.
#include "engine/backend/sdl/Keys.h"

namespace pivora::sdl {

namespace {

struct Pair {
  SDL_Keycode sdl;
  Key key;
};

// The first row that names a game key is the one keycodeOf gives back.
constexpr Pair kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_a, Key::A},
    {SDLK_d, Key::D},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_z, Key::Z},
    {SDLK_h, Key::H},
};

}  // namespace

std::optional<Key> gameKey(SDL_Keycode key) {
  for (const Pair& p : kKeys) {
    if (p.sdl == key) return p.key;
  }
  return std::nullopt;
}

SDL_Keycode keycodeOf(Key key) {
  for (const Pair& p : kKeys) {
    if (p.key == key) return p.sdl;
  }
  return SDLK_UNKNOWN;
}

Modifiers gameModifiers(Uint16 mod) {
  return Modifiers{.shift = (mod & KMOD_SHIFT) != 0, .ctrl = (mod & (KMOD_CTRL | KMOD_GUI)) != 0};
}

Uint16 sdlModifiers(Modifiers modifiers) {
  return static_cast<Uint16>((modifiers.shift ? KMOD_LSHIFT : 0) |
                             (modifiers.ctrl ? KMOD_LCTRL : 0));
}

}  // namespace pivora::sdl
