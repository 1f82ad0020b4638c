// The fuzz build's stand-in for the world: the parsers never run inside one.
//
// Log stamps each line with the current world's frame, and Store logs; linking the real World
// would pull the whole object runtime into a build that only reads text. No world is ever
// current here, so Log stamps frame 0 and current() is never reached.
#include <cstdio>
#include <cstdlib>

#include "engine/World.h"

namespace pivora {

bool World::hasCurrent() { return false; }

World& World::current() {
  std::fprintf(stderr, "fuzz build: no world exists, World::current() must not be called\n");
  std::abort();
}

}  // namespace pivora
