// The colour lookup: selected theme, theme previews, night mode and the uninitialised store.
#include <gtest/gtest.h>

#include <climits>

#include "presentation/PresentationFixture.h"
#include "storage/StoredSettings.h"

namespace pivora::test {
namespace {

using CT = ColorConfig::ColorType;

struct SlotCase {
  CT type;
  size_t slot;
};
// Pairs written out by hand, so that a reordered enumeration or theme array fails the test instead
// of moving both sides together.
constexpr SlotCase kSlots[] = {{CT::PIE_0, 0},
                               {CT::PIE_1, 1},
                               {CT::PIE_2, 2},
                               {CT::PIE_3, 3},
                               {CT::BUTTON_BACKGROUND, 4},
                               {CT::BUTTON_FOREGROUND, 5},
                               {CT::SCREEN_BACKGROUND, 6},
                               {CT::BLUR, 7}};

class ColorLookupTest : public PresentationTest {};

// The first plain lookup initialises the storage, so the flag is checked after the loop. Comparing
// the pointers proves that the array is shared with the tower; equal copies would not pass.
TEST_F(ColorLookupTest, FreshStoreGivesThemeZeroInSlotOrderAndSharesTheTowerArray) {
  makeConfig();
  for (const SlotCase& c : kSlots) {
    expectColour(storage().getColor(c.type, false, -1), themeColour(0, c.slot),
                 "slot " + std::to_string(c.slot));
  }
  EXPECT_TRUE(storage().isInitialized);
  EXPECT_EQ(storage().allColor.get(), tower(0).allColor.get());
  EXPECT_EQ(ColorConfig::getInstance(), &storage());
}

TEST_F(ColorLookupTest, StoredThemeIsTakenAtTheFirstLookup) {
  makeConfig();
  // Set after the objects are made but before any lookup, which shows that creation did not
  // already fix the theme.
  store.setInt(StoredSettings::SELECTED_THEME_INDEX, 2);
  expectColour(storage().getColor(CT::PIE_3, false, -1), themeColour(2, 3));
  EXPECT_EQ(storage().themeIndex, 2);
  EXPECT_EQ(storage().allColor.get(), tower(2).allColor.get());
}

TEST_F(ColorLookupTest, NightModeReplacesBackgroundAndBlurForEveryThemeOverrideOrNot) {
  makeConfig();
  store.setInt(StoredSettings::IS_NIGHT_MODE, 1);
  for (size_t t = 0; t < content::themes().size(); ++t) {
    int theme = static_cast<int>(t);
    store.setInt(StoredSettings::SELECTED_THEME_INDEX, theme);
    // The selected theme is read only at initialisation, so each round must run it again;
    // otherwise the plain lookups would keep the previous theme.
    storage().init();
    for (bool over : {false, true}) {
      std::string what = "theme " + std::to_string(t) + (over ? " override" : "");
      int idx = over ? theme : -1;
      expectColour(storage().getColor(CT::SCREEN_BACKGROUND, over, idx), nightBackground(), what);
      expectColour(storage().getColor(CT::BLUR, over, idx), nightBlur(), what);
      // Pie and button colours stay those of the theme at night, here slots 2 and 5.
      expectColour(storage().getColor(CT::PIE_2, over, idx), themeColour(t, 2), what);
      expectColour(storage().getColor(CT::BUTTON_FOREGROUND, over, idx), themeColour(t, 5), what);
    }
  }
  // Read at every lookup: switching back shows the day colours at once.
  store.setInt(StoredSettings::IS_NIGHT_MODE, 0);
  // The loop left the last theme selected, hence size minus one; no init is needed for the night
  // flag.
  expectColour(storage().getColor(CT::SCREEN_BACKGROUND, false, -1),
               themeColour(content::themes().size() - 1, 6));
}

TEST_F(ColorLookupTest, OverrideWritesThreeLogLinesAndInitialisesNothing) {
  makeConfig();
  store.setInt(StoredSettings::SELECTED_THEME_INDEX, 2);
  // Drops whatever the set-up logged, so that the count below covers this one lookup.
  Log::clear();
  expectColour(storage().getColor(CT::BUTTON_BACKGROUND, true, 3), themeColour(3, 4));
  EXPECT_FALSE(storage().isInitialized);
  EXPECT_EQ(storage().themeIndex, 0);  // the stored 2 was not read
  ASSERT_EQ(Log::lines().size(), 3u);
  EXPECT_EQ(Log::lines()[0].text, "Theme Index: 3");
  EXPECT_EQ(Log::lines()[1].text, "Indide getSelectedThemeColor, Size: 8");
  // The log shows the theme's slot 0, although the lookup asked for slot 4.
  EXPECT_EQ(Log::lines()[2].text, "First Color: " + ColorConfig::colorText(themeColour(3, 0)));
  for (const LogLine& l : Log::lines()) EXPECT_EQ(l.level, LogLevel::Info);
}

TEST_F(ColorLookupTest, ColourTextHasThreeDecimals) {
  EXPECT_EQ(ColorConfig::colorText({1, 0.353f, 0.373f, 1}), "RGBA(1.000, 0.353, 0.373, 1.000)");
  // Values are rounded, not cut: 0.0004 prints as 0.000 and 0.9996 as 1.000.
  EXPECT_EQ(ColorConfig::colorText({0, 0.0004f, 0.9996f, 0.5f}),
            "RGBA(0.000, 0.000, 1.000, 0.500)");
}

TEST_F(ColorLookupTest, TypesOutsideTheEnumerationGiveOpaqueBlack) {
  makeConfig();
  // The slots run from 0 to 7, so -1 and 8 are the nearest values outside. Both the plain and the
  // override path must handle them.
  for (int v : {-1, 8, 100}) {
    expectColour(storage().getColor(static_cast<CT>(v), false, -1), {0, 0, 0, 1});
    expectColour(storage().getColor(static_cast<CT>(v), true, 1), {0, 0, 0, 1});
  }
}

// A stored theme that does not exist, -1 and the integer limits among them, falls back to theme
// 0 with one error line, like any other missing theme; the lookups then stay initialised.
TEST_F(ColorLookupTest, AStoredThemeThatDoesNotExistFallsBackToThemeZeroWithOneLine) {
  makeConfig();
  // The theme count is the first index past the last theme, the closest miss above the range.
  for (int stored : {-1, -2, INT_MIN, INT_MAX, static_cast<int>(content::themes().size())}) {
    SCOPED_TRACE(stored);
    store.setInt(StoredSettings::SELECTED_THEME_INDEX, stored);
    storage().isInitialized = false;  // as at the next scene's first lookup
    Log::clear();
    // Three lookups may log only one error between them. The fallback leaves the storage
    // initialised with theme 0, so the second and third do not read the bad setting again.
    for (int i = 0; i < 3; ++i) {
      expectColour(storage().getColor(CT::PIE_1, false, -1), themeColour(0, 1));
      EXPECT_TRUE(storage().isInitialized);
      EXPECT_EQ(storage().themeIndex, 0);
    }
    EXPECT_EQ(Log::countErrors(), 1);
  }
}

// An authored index of -1 asks for the stored theme at creation, while an authored 0 waits for a
// lookup. Even when initialised, a component on an object with another name keeps its own colours.
TEST_F(ColorLookupTest, AuthoredMinusOneInitialisesAtCreationOnlyOnStorage) {
  makeConfig();
  store.setInt(StoredSettings::SELECTED_THEME_INDEX, 1);
  ColorConfig* extra = nullptr;
  {
    // The fields are set inside the build scope so that the component's start-up sees -1 and the
    // colour array rather than the defaults.
    World::BuildScope scope(world);
    extra = world.createObject("Tower-like")->addComponent<ColorConfig>();
    extra->themeIndex = -1;
    extra->allColor = std::make_shared<std::vector<Color>>(8, Color{0.25f, 0, 0, 1});
  }
  EXPECT_TRUE(extra->isInitialized);
  EXPECT_EQ(extra->themeIndex, 1);
  expectColour(extra->getColor(CT::PIE_0, false, -1),
               {0.25f, 0, 0, 1});         // not "Storage": own colours
  EXPECT_FALSE(storage().isInitialized);  // authored 0 waits for its first lookup
}

// A missing theme is treated in two ways: a stored one falls back to theme 0, but one asked for by
// override gives opaque black. Each logs one error.
TEST_F(ColorLookupTest, StoredThemeWithoutTowerFallsBackToThemeZeroWithAnError) {
  makeConfig();
  store.setInt(StoredSettings::SELECTED_THEME_INDEX, 999);
  Log::clear();
  expectColour(storage().getColor(CT::PIE_0, false, -1), themeColour(0, 0));
  EXPECT_EQ(Log::countErrors(), 1);
  Log::clear();
  expectColour(storage().getColor(CT::PIE_0, true, 999), {0, 0, 0, 1});
  EXPECT_EQ(Log::countErrors(), 1);
}

// The error counts add up, as the log is not cleared between the calls. A failed search must not
// be remembered, or the calls after makeConfig would still return null.
TEST_F(ColorLookupTest, MissingStorageIsReportedAndRefoundOnceItExists) {
  EXPECT_EQ(ColorConfig::getInstance(), nullptr);
  EXPECT_EQ(Log::countErrors(), 1);
  EXPECT_EQ(FontConfig::getInstance(), nullptr);
  EXPECT_EQ(Log::countErrors(), 2);
  makeConfig();
  EXPECT_EQ(ColorConfig::getInstance(), &storage());
  EXPECT_NE(FontConfig::getInstance(), nullptr);
}

TEST_F(ColorLookupTest, ConfigObjectsAreMadeOncePerWorld) {
  makeConfig();
  // makeConfig has already made these objects, so this second call must add nothing.
  content::ensureConfigObjects(world);
  frames(1);
  EXPECT_EQ(world.findAllWithTag("Storage").size(), 1u);
  EXPECT_EQ(world.findObjectsOfType<VolumeConfig>().size(), 1u);
  EXPECT_EQ(world.findObjectsOfType<LocalizationManager>().size(), 1u);
  // One component for each theme's tower and one for the storage: four themes would give five.
  EXPECT_EQ(world.findObjectsOfType<ColorConfig>().size(), content::themes().size() + 1);
  expectColour(storage().nightModeBackground, nightBackground());
  expectColour(storage().nightModeBlur, nightBlur());
}

}  // namespace
}  // namespace pivora::test
