// Whether the player wants calm motion (the game's "Reduce motion" switch, or the system's own
// preference until it is set): the ambient effects here ask before each move. The game sets the
// question, since this folder knows nothing of the store or the platform.
#pragma once

#include <functional>

namespace pivora {

struct CalmMotion {
  static inline std::function<bool()> asked;
  static bool on() { return asked && asked(); }
};

}  // namespace pivora
