// A world with the persistent configuration objects, an in-memory store and clean static state.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "assets/Themes.h"
#include "content/ConfigObjects.h"
#include "content/Game.h"
#include "engine/Audio.h"
#include "engine/Drawing.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/ColorConfig.h"
#include "presentation/FontConfig.h"
#include "presentation/LocalizationManager.h"
#include "presentation/VolumeConfig.h"

namespace pivora::test {

inline Color themeColour(size_t theme, size_t slot) {
  const content::ThemeColour& c = content::themes().at(theme).at(slot);
  return {c.r, c.g, c.b, c.a};
}
inline Color nightBackground() {
  auto c = content::nightModeBackground();
  return {c.r, c.g, c.b, c.a};
}
inline Color nightBlur() {
  auto c = content::nightModeBlur();
  return {c.r, c.g, c.b, c.a};
}

// The hooks set and no sound heard: the fixture's world is a fresh run of its own.
inline void resetPresentationStatics() {
  content::installHooks();
  AudioSource::clearPlayed();
}

class PresentationTest : public ::testing::Test {
 protected:
  PresentationTest() {
    Store::setCurrent(&store);
    Log::clear();
    Log::setEcho(false);
    resetPresentationStatics();
  }
  ~PresentationTest() override {
    resetPresentationStatics();
    Store::setCurrent(nullptr);
  }

  // Builds the configuration objects; with `step` the first frame runs too (starts them).
  void makeConfig(bool step = true) {
    content::ensureConfigObjects(world);
    if (step) world.step(InputFrame{});
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(InputFrame{});
  }
  ColorConfig& storage() { return *world.find("Storage")->getComponent<ColorConfig>(); }
  ColorConfig& tower(int n) {
    return *world.find(ColorConfig::towerName(n))->getComponent<ColorConfig>();
  }

  Store store;  // declared before the world, so the world goes first
  World world;
};

inline void expectColour(Color got, Color want, const std::string& what = "") {
  EXPECT_FLOAT_EQ(got.r, want.r) << what;
  EXPECT_FLOAT_EQ(got.g, want.g) << what;
  EXPECT_FLOAT_EQ(got.b, want.b) << what;
  EXPECT_FLOAT_EQ(got.a, want.a) << what;
}

}  // namespace pivora::test
