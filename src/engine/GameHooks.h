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
  // Tells whether the game's input lock is free (headless checks and tools).
  static GameHooks& instance();
};

}  // namespace pivora
