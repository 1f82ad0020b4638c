// What the game tells the runtime's tools about itself, without the runtime knowing the game.
#pragma once

#include <functional>
#include <string>

namespace pivora {

class JsonWriter;

struct GameHooks {
  // The scene name the game records as showing; the loaded scene when unset.
  std::function<std::string()> sceneName;
  // Writes the game's shared statics as fields of the current JSON object.
  std::function<void(JsonWriter&)> statics;
  // What a platform says, in the player's language, above the address of a link that no
  // opener could open.
  std::function<std::string()> linkNotice;
  // The screen as assistive technology reads it (a JSON text the page mirrors in its document),
  // and what the page's mirror asks of a thing by its object's serial: kind 0 activates it as a
  // tap does, kind 1 moves the focus to it. The action is carried out in the next frame.
  std::function<std::string()> mirror;
  std::function<void(long serial, int kind)> mirrorAct;
  // Tells whether the game's input lock is free (headless checks and tools).
  static GameHooks& instance();
};

}  // namespace pivora
