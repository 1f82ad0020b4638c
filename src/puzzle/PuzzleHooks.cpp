// The one set of puzzle hooks of the process.
#include "puzzle/PuzzleHooks.h"

namespace pivora {

PuzzleHooks& PuzzleHooks::instance() {
  static PuzzleHooks hooks;
  return hooks;
}

}  // namespace pivora
