// The small scene behaviours: level label, Arabic hide and layout switch, staggered reveal,
// grow-in.
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "engine/Drawing.h"
#include "puzzle/Brain.h"
#include "puzzle/LevelSelectConfig.h"
#include "screens/DelayedEnabler.h"
#include "screens/Expander.h"
#include "screens/HideForArabic.h"
#include "screens/LevelCompletedSummary.h"
#include "screens/RTLManager.h"
#include "screens/SetLevelNumber.h"

namespace screenstest {
namespace {

class SmallTest : public ScreensTest {
 protected:
  LevelSelectConfig* carrier() {
    Object* o = world.createObject("Carrier");
    auto* c = o->addComponent<LevelSelectConfig>();
    return c;
  }
};

TEST_F(SmallTest, LevelLabelPutsTheNumberFirstInArabic) {
  LevelSelectConfig* c = carrier();
  c->levelIndex = 9;
  for (int lang : {0, 1, 2, 3}) {
    SCOPED_TRACE(lang);
    setLanguage(lang);
    Object* label = world.createObject("Label");
    Object* text = world.createObject("Text", label);
    text->addComponent<TextMesh>();
    {
      World::BuildScope build(world);
      label->addComponent<SetLevelNumber>();
    }
    const std::string word = LocalizationManager::getString(LocalizationManager::Button::LEVEL);
    ASSERT_FALSE(word.empty());
    EXPECT_EQ(text->getComponent<TextMesh>()->text, lang == 3 ? "10 " + word : word + " 10");
    label->destroy();
    step();
  }
}

TEST_F(SmallTest, ArabicHidesAndSwapsLayouts) {
  for (int lang : {0, 1, 2, 3}) {
    SCOPED_TRACE(lang);
    setLanguage(lang);
    Object* hide = world.createObject("Hide");
    hide->addComponent<HideForArabic>();
    Object* eng = world.createObject("Eng");
    Object* ar = world.createObject("Ar");
    ar->setActive(lang != 3);  // start each in the wrong state
    eng->setActive(lang == 3);
    Object* sw = world.createObject("Switch");
    {
      World::BuildScope build(world);
      auto* rtl = sw->addComponent<RTLManager>();
      rtl->engGo = eng->handle();
      rtl->arabicGo = ar->handle();
    }
    step();
    EXPECT_EQ(hide->activeSelf(), lang != 3);
    EXPECT_EQ(eng->activeSelf(), lang != 3);
    EXPECT_EQ(ar->activeSelf(), lang == 3);
    for (Object* o : {hide, eng, ar, sw}) o->destroy();
    step();
  }
}

class RevealTest : public SmallTest {
 protected:
  Object* parentWithThree(float delay, bool animate) {
    Object* p = world.createObject("Group");
    const Vec3 scales[] = {{1, 1, 1}, {2, 2, 1}, {0.5f, 0.5f, 1}};
    for (int i = 0; i < 3; ++i)
      world.createObject("C" + std::to_string(i), p)->setLocalScale(scales[i]);
    auto* d = p->addComponent<DelayedEnabler>();
    d->initialDelay = delay;
    d->animateOnEnable = animate;
    return p;
  }
};

TEST_F(RevealTest, ChildrenStayHiddenForTheDelayThenPopInToTheirOwnSize) {
  Object* p = parentWithThree(1.0f, true);
  step();
  while (world.timePrecise() < 1.0 - 1e-6) {
    for (Object* c : p->children()) EXPECT_EQ(c->localScale().x, 0) << world.timePrecise();
    step();
  }
  stepSeconds(0.25 + 0.2 + 0.1 + 0.1);
  EXPECT_NEAR(p->children()[0]->localScale().x, 1, 1e-4f);
  EXPECT_NEAR(p->children()[1]->localScale().x, 2, 1e-4f);
  EXPECT_NEAR(p->children()[2]->localScale().x, 0.5f, 1e-4f);
}

TEST_F(RevealTest, WithoutAnimationAllComeBackInTheSameFrame) {
  Object* p = parentWithThree(0.5f, false);
  step();
  int frame = 0;
  while (p->children()[0]->localScale().x == 0 && frame < 100) {
    EXPECT_EQ(p->children()[1]->localScale().x, 0);
    step();
    ++frame;
  }
  EXPECT_NEAR(world.timePrecise(), 0.5, 1.5 / 60);
  EXPECT_EQ(p->children()[1]->localScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(p->children()[2]->localScale(), (Vec3{0.5f, 0.5f, 1}));
}

TEST_F(SmallTest, ExpanderGrowsInAfterItsWait) {
  Object* o = world.createObject("Grow");
  o->setLocalScale({3, 3, 1});
  o->addComponent<Expander>()->waitTime = 0.5f;
  step();
  stepSeconds(0.45);
  EXPECT_EQ(o->localScale().x, 0);
  stepSeconds(0.6);
  EXPECT_NEAR(o->localScale().x, 3, 1e-4f);
}

TEST_F(SmallTest, StarsFollowTheJudgesTargets) {
  Brain::leastRotaionReqToSolve = 10;  // targets 10, 15 and 20 moves
  struct Case {
    int moves, stars;
  };
  for (Case c :
       {Case{0, 3}, Case{10, 3}, Case{11, 2}, Case{15, 2}, Case{16, 1}, Case{20, 1}, Case{21, 0}}) {
    EXPECT_EQ(LevelCompletedSummary::starsFor(c.moves), c.stars) << c.moves;
  }
}

}  // namespace
}  // namespace screenstest
