// The committed table of the 500 shipped level strings, made by tools/levelgen.
#pragma once

#include <array>

namespace pivora::content {

// Entry worldIndex * 100 + levelIndex holds level levelIndex of world worldIndex: world 0
// levels 0..99 first, world 4 level 99 last. The strings live for the whole program.
const std::array<const char*, 500>& levelCatalogue();

}  // namespace pivora::content
