// Every test program runs with the game's shapes and sounds installed, as the game does at start.
#include <gtest/gtest.h>

#include "assets/ArtAndSound.h"

namespace {

class GameArtAndSound : public ::testing::Environment {
 public:
  void SetUp() override { pivora::content::installArtAndSound(); }
};

const ::testing::Environment* const kGameArtAndSound =
    ::testing::AddGlobalTestEnvironment(new GameArtAndSound);

}  // namespace
