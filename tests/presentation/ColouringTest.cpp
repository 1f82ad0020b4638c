// Objects that colour themselves: Chameleon's rules, ColorLerp's cycle, the theme screen.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "engine/Random.h"
#include "presentation/Chameleon.h"
#include "presentation/ColorLerp.h"
#include "presentation/PresentationFixture.h"
#include "presentation/TextSetter.h"
#include "presentation/ThemeManager.h"
#include "storage/StoredSettings.h"

namespace pivora::test {
namespace {

using CT = ColorConfig::ColorType;

// Checks that objects take their colours from the theme tables once they are built. The
// constructor builds the configuration objects and runs one frame, so storage() and tower(n)
// resolve in the test bodies. A test creates its objects inside a World::BuildScope and sets their
// fields there, because the checks after the scope, often with no frame between, expect those
// fields to have been read. Results are compared with themeColour(theme, slot) or with a lookup
// through storage(). The screen tests at the end reuse this set-up and follow a saved theme into a
// newly built object.
class ColouringTest : public PresentationTest {
 protected:
  ColouringTest() { makeConfig(); }
};

// One face to build; expected equals authored in the rows where the naming rule must leave the
// type alone.
struct FaceCase {
  const char* parent;  // nullptr = a root object
  const char* name;
  CT authored;
  CT expected;
};

// The rule needs both names: a parent called "Forward" and a face called "Top" or "Back". It also
// replaces an authored button type, as the third row shows (BUTTON_BACKGROUND becomes
// BUTTON_FOREGROUND), while "Shadow" under the same parent keeps PIE_3.
TEST_F(ColouringTest, ButtonFacesUnderForwardTakeTheirTypeFromTheirName) {
  const FaceCase cases[] = {
      {"Forward", "Top", CT::PIE_2, CT::BUTTON_FOREGROUND},
      {"Forward", "Back", CT::PIE_2, CT::BUTTON_BACKGROUND},
      {"Forward", "Top", CT::BUTTON_BACKGROUND, CT::BUTTON_FOREGROUND},
      {"Forward", "Shadow", CT::PIE_3, CT::PIE_3},
      {"Backward", "Top", CT::PIE_1, CT::PIE_1},
      {"Panel", "Back", CT::BLUR, CT::BLUR},
      {nullptr, "Top", CT::PIE_0, CT::PIE_0},
  };
  for (const FaceCase& c : cases) {
    // The root case has a null parent, and a std::string must not be built from a null pointer,
    // hence the substitute label.
    std::string what = std::string(c.parent ? c.parent : "<root>") + "/" + c.name;
    Chameleon* ch = nullptr;
    SpriteRenderer* sprite = nullptr;
    {
      World::BuildScope scope(world);
      Object* parent = c.parent ? world.createObject(c.parent) : nullptr;
      Object* face = world.createObject(c.name, parent);
      sprite = face->addComponent<SpriteRenderer>("button", Vec2{1, 1});
      ch = face->addComponent<Chameleon>();
      // Set after addComponent() but before the scope closes, so the naming rule has an authored
      // value to replace or keep.
      ch->colorType = c.authored;
    }
    EXPECT_EQ(ch->colorType, c.expected) << what;
    // Goes through the expected type, so a right colorType with a stale sprite colour still fails.
    expectColour(sprite->color, storage().getColor(c.expected, false, -1), what);
  }
}

// PIE_1 is authored here to show that it is ignored: the camera gets slot 6, the screen
// background.
TEST_F(ColouringTest, CameraAlwaysTakesTheScreenBackgroundAndFollowsNightMode) {
  Camera* cam = nullptr;
  Chameleon* ch = nullptr;
  {
    World::BuildScope scope(world);
    Object* o = world.createObject("Main Camera");
    cam = o->addComponent<Camera>();
    o->addComponent<SpriteRenderer>("disc", Vec2{1, 1});
    ch = o->addComponent<Chameleon>();
    ch->colorType = CT::PIE_1;
  }
  expectColour(cam->backgroundColor, themeColour(0, 6));
  // Only the store changes here. The call to applyColor() has to read the switch again, as no
  // frame is run before the check.
  store.setInt(StoredSettings::IS_NIGHT_MODE, 1);
  ch->applyColor();
  expectColour(cam->backgroundColor, nightBackground());
}

// The Chameleon is authored Bold in each case, so a Regular result can only come from the
// TextSetter. Language 3 has "bold" as its regular font too, which is why the last row expects
// "bold" from a Regular setter.
TEST_F(ColouringTest, TextTakesColourAndTheTextSettersFontWeight) {
  struct Case {
    int lang;
    FontType setterWeight;
    const char* font;
  };
  const Case cases[] = {{0, FontType::Regular, "regular"},
                        {0, FontType::Bold, "bold"},
                        {3, FontType::Regular, "bold"}};
  for (const Case& c : cases) {
    // Changed before the label exists, so the font is picked under the new language from the
    // start.
    LocalizationManager::updateLanguage(c.lang);
    TextMesh* text = nullptr;
    Chameleon* ch = nullptr;
    {
      World::BuildScope scope(world);
      Object* o = world.createObject("Label");
      text = o->addComponent<TextMesh>();
      ch = o->addComponent<Chameleon>();
      ch->fontType = FontType::Bold;
      ch->colorType = CT::BUTTON_FOREGROUND;
      // Added after the Chameleon on purpose or not, the weight must still reach it: ch->fontType
      // is compared with this value below.
      o->addComponent<TextSetter>()->fontType = c.setterWeight;
    }
    EXPECT_EQ(ch->fontType, c.setterWeight);
    EXPECT_EQ(text->font, c.font) << "language " << c.lang;
    expectColour(text->color, themeColour(0, 5));
  }
}

// Theme 2, slot 3 is expected while the stored selection is left at its default.
TEST_F(ColouringTest, OverrideTakesTheNamedThemeWithoutTouchingTheSelectedOne) {
  SpriteRenderer* sprite = nullptr;
  {
    World::BuildScope scope(world);
    Object* o = world.createObject("Preview");
    sprite = o->addComponent<SpriteRenderer>("disc", Vec2{1, 1});
    auto* ch = o->addComponent<Chameleon>();
    ch->colorType = CT::PIE_3;
    ch->overrideLevelTheme = true;
    ch->themeIndex = 2;
  }
  expectColour(sprite->color, themeColour(2, 3));
  // Still false after the first frame and after the override lookup, so neither of them
  // initialised the storage component.
  EXPECT_FALSE(storage().isInitialized);
}

// Which transition ColorLerp is in, by its two ends.
int transitionStart(const ColorLerp& lerp) {
  // The match is exact, so currentColor must hold one of the four colours unchanged. If two
  // colours were equal, the lower index would be reported.
  for (int i = 0; i < 4; ++i) {
    if (lerp.currentColor == lerp.colors[i]) return i;
  }
  // In the loop below, -1 would be recorded as a change and then fail the order check.
  return -1;
}

// The start lies one past the authored index and wraps: colorIndex 3 gives currentIndex 0,
// blending from colour 0 to colour 1.
TEST_F(ColouringTest, ColorLerpStartsPastItsIndexAndTakesTwoSecondsPerTransition) {
  ColorLerp* lerp = nullptr;
  SpriteRenderer* sprite = nullptr;
  {
    World::BuildScope scope(world);
    Object* o = world.createObject("Logo");
    sprite = o->addComponent<SpriteRenderer>("disc", Vec2{1, 1});
    lerp = o->addComponent<ColorLerp>();
    lerp->colorIndex = 3;
  }
  for (int i = 0; i < 4; ++i) expectColour(lerp->colors[i], themeColour(0, static_cast<size_t>(i)));
  EXPECT_EQ(lerp->currentIndex, 0);
  expectColour(lerp->currentColor, themeColour(0, 0));
  expectColour(lerp->targetColor, themeColour(0, 1));

  // Half way through the first transition the sprite shows the mid colour.
  float start = lerp->startTime;
  while (world.time() - start < 1.0f - 1e-4f) frames(1);
  Color a = themeColour(0, 0), b = themeColour(0, 1);
  Color mid{(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2};
  // The loop may stop up to a frame late. At 1/60 s per frame that is 1/120 of a 2 s transition,
  // about 0.0083, which stays within 0.01 even for a channel running from 0 to 1.
  EXPECT_NEAR(sprite->color.r, mid.r, 0.01f);
  EXPECT_NEAR(sprite->color.g, mid.g, 0.01f);
  EXPECT_NEAR(sprite->color.b, mid.b, 0.01f);

  // The transitions then run 1, 2, 3, 0, 1: each 2 s plus the one frame that moves on.
  std::vector<std::pair<int, float>> changes;
  int last = transitionStart(*lerp);
  // Five changes need about 10 s of world time; the limit of 20 ends the loop if the colour stops
  // moving.
  while (changes.size() < 5 && world.time() < 20) {
    frames(1);
    int now = transitionStart(*lerp);
    // Records the component's own startTime, not the time at which this loop noticed the change.
    if (now != last) changes.push_back({now, lerp->startTime});
    last = now;
  }
  // Must stop the test on failure, since changes[3] is read below without a further check.
  ASSERT_EQ(changes.size(), 5u);
  const int order[] = {1, 2, 3, 0, 1};
  float previous = start;
  for (size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].first, order[i]);
    // The slack is one frame for moving on and half a frame for rounding.
    EXPECT_NEAR(changes[i].second - previous, 2.0f, 1.5f / 60.0f) << "transition " << i;
    previous = changes[i].second;
  }
  // Four transitions may each add a frame, hence 4.5 frames of slack around 4 x 2 s.
  EXPECT_NEAR(changes[3].second - start, 8.0f, 4.5f / 60.0f);  // a full cycle back to PIE_0
}

// The theme select screen in a small form: four tiles, their ticks, the save button.
class ThemeScreenTest : public ColouringTest {
 protected:
  // Everything is built in one scope, so the manager has its tile list and can find the save
  // button and ticks when the scope closes. Tile i is named "Theme i" and pushed i-th, which keeps
  // names, list positions and theme indices the same.
  ThemeManager* buildScreen() {
    World::BuildScope scope(world);
    Object* save = world.createObject("SaveTheme");
    world.createObject("Text", world.createObject("Forward", save))->addComponent<TextMesh>();
    Object* host = world.createObject("ThemeSelect");
    ThemeManager* tm = host->addComponent<ThemeManager>();
    for (int i = 0; i < 4; ++i) {
      Object* tile = world.createObject("Theme " + std::to_string(i));
      tile->setTag("theme");
      // The size the tiles must grow back to after starting from 0.
      tile->setLocalScale({0.8f, 0.8f, 1});
      world.createObject("Tick", world.createObject("Forward", tile));
      tm->themes.push_back(tile->handle());
    }
    return tm;
  }
  // Reads each tick's own active flag, in tile order, whatever the state of its parents.
  std::vector<bool> ticks() {
    std::vector<bool> out;
    for (int i = 0; i < 4; ++i)
      out.push_back(
          world.find("Theme " + std::to_string(i))->findChild("Forward/Tick")->activeSelf());
    return out;
  }
};

TEST_F(ThemeScreenTest, TilesGrowBackAndTheStoredThemeIsTicked) {
  Random::seed(7);
  // Stored before the screen is built, because the manager's index is checked with no frame in
  // between.
  store.setInt(StoredSettings::SELECTED_THEME_INDEX, 1);
  ThemeManager* tm = buildScreen();
  EXPECT_EQ(world.find("SaveTheme")->findChild("Forward/Text")->getComponent<TextMesh>()->text,
            "Save");
  EXPECT_EQ(tm->selectedThemeIndex, 1);
  EXPECT_EQ(ticks(), (std::vector<bool>{false, true, false, false}));
  EXPECT_FLOAT_EQ(world.find("Theme 0")->localScale().x, 0.0f);
  frames(60);
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(world.find("Theme " + std::to_string(i))->localScale().x, 0.8f, 1e-4f);
}

TEST_F(ThemeScreenTest, TickingWithoutSavingKeepsTheStoredThemeAndSavingSwitches) {
  ThemeManager* tm = buildScreen();
  frames(1);
  tm->selectTheme(2);
  EXPECT_EQ(ticks(), (std::vector<bool>{false, false, true, false}));
  // The default 0 makes this hold both for a missing key and for a stored 0; only a written 2
  // would fail.
  EXPECT_EQ(store.getInt(StoredSettings::SELECTED_THEME_INDEX, 0), 0);
  expectColour(storage().getColor(CT::PIE_0, false, -1), themeColour(0, 0));

  tm->saveTheme();
  // The default -5 cannot be mistaken for a saved theme, so this proves that the key was written.
  EXPECT_EQ(store.getInt(StoredSettings::SELECTED_THEME_INDEX, -5), 2);
  // Compares pointers: the storage must share the table of tower 2, not hold a copy with equal
  // colours.
  EXPECT_EQ(storage().allColor.get(), tower(2).allColor.get());
  // What is coloured from now on (the next scene) shows theme 2.
  SpriteRenderer* sprite = nullptr;
  {
    World::BuildScope scope(world);
    // These two names make the face a BUTTON_BACKGROUND without setting colorType, hence slot 4 of
    // theme 2 below.
    Object* o = world.createObject("Back", world.createObject("Forward"));
    sprite = o->addComponent<SpriteRenderer>("button", Vec2{3, 1});
    o->addComponent<Chameleon>();
  }
  expectColour(sprite->color, themeColour(2, 4));
}

}  // namespace
}  // namespace pivora::test
