// The small scene behaviours: level label, Arabic hide and layout switch, staggered reveal,
// grow-in.
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "presentation/Chameleon.h"
#include "puzzle/Brain.h"
#include "puzzle/LevelSelectConfig.h"
#include "screens/DelayedEnabler.h"
#include "screens/Expander.h"
#include "screens/HideForArabic.h"
#include "screens/LevelCompletedSummary.h"
#include "screens/RTLManager.h"
#include "screens/SetLevelNumber.h"
#include "screens/StackLayout.h"

namespace screenstest {
namespace {

// Checks small scene components by building a few objects in the fixture's world, stepping frames
// and reading back scales, positions, texts and active flags. The language and the star target are
// static state, so a test sets them before the component or function that reads them runs. Timed
// behaviours are followed on the world's own clock, while layout tests either step a frame or call
// layout() directly after changing a field. The night-mode test alone registers the game's content
// and drives a real scene through taps.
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
  // levelIndex counts from zero, so index 9 has to read as level 10 on the label.
  c->levelIndex = 9;
  for (int lang : {0, 1, 2, 3}) {
    SCOPED_TRACE(lang);
    setLanguage(lang);
    Object* label = world.createObject("Label");
    Object* text = world.createObject("Text", label);
    text->addComponent<TextMesh>();
    {
      // The label's text is read with no frame stepped after this scope, so SetLevelNumber must
      // have written it by the time the scope closes. The TextMesh child is made beforehand for it
      // to write into.
      World::BuildScope build(world);
      label->addComponent<SetLevelNumber>();
    }
    const std::string word = LocalizationManager::getString(LocalizationManager::Button::LEVEL);
    ASSERT_FALSE(word.empty());
    EXPECT_EQ(text->getComponent<TextMesh>()->text, lang == 3 ? "10 " + word : word + " 10");
    // Each language gets a fresh label; the old one goes, with a frame to settle, before the next
    // is built.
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
    // A switch that did nothing would then fail in each language: for language 3 the Arabic layout
    // starts off and the English one on, and for 0 to 2 the other way round.
    ar->setActive(lang != 3);  // start each in the wrong state
    eng->setActive(lang == 3);
    Object* sw = world.createObject("Switch");
    {
      // Both handles are filled in before the scope closes, so the switch is complete before its
      // first frame.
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
  // Builds a group whose three children have different scales, so a reveal that restored plain 1
  // instead of each child's own size would be caught. The delay and the animation flag are set
  // after the component is added, so the group must be complete before the caller steps the first
  // frame.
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
  // Hidden here means scaled to 0, and that must hold on each frame before one second. The 1e-6
  // stops the loop when summed frame times land a hair under 1.0, which would otherwise ask for
  // hidden children on the very frame they may start to show.
  while (world.timePrecise() < 1.0 - 1e-6) {
    for (Object* c : p->children()) EXPECT_EQ(c->localScale().x, 0) << world.timePrecise();
    step();
  }
  // Runs 0.65 s past the delay, long enough for the last child in the stagger to finish growing.
  stepSeconds(0.25 + 0.2 + 0.1 + 0.1);
  EXPECT_NEAR(p->children()[0]->localScale().x, 1, 1e-4f);
  EXPECT_NEAR(p->children()[1]->localScale().x, 2, 1e-4f);
  EXPECT_NEAR(p->children()[2]->localScale().x, 0.5f, 1e-4f);
}

TEST_F(RevealTest, WithoutAnimationAllComeBackInTheSameFrame) {
  Object* p = parentWithThree(0.5f, false);
  step();
  int frame = 0;
  // The first child tells when the reveal comes, and until then the second must be hidden too. The
  // cap of 100 frames keeps a reveal that never comes from hanging the test; the time check below
  // then fails instead, as the clock is well past 0.5 s.
  while (p->children()[0]->localScale().x == 0 && frame < 100) {
    EXPECT_EQ(p->children()[1]->localScale().x, 0);
    step();
    ++frame;
  }
  // One and a half frames of tolerance, 0.025 s, since the reveal can only show on a frame
  // boundary.
  EXPECT_NEAR(world.timePrecise(), 0.5, 1.5 / 60);
  EXPECT_EQ(p->children()[1]->localScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(p->children()[2]->localScale(), (Vec3{0.5f, 0.5f, 1}));
}

TEST_F(SmallTest, ExpanderGrowsInAfterItsWait) {
  Object* o = world.createObject("Grow");
  // The scale set before the component is added is the size to grow back to; 3 rather than 1 shows
  // that it is remembered.
  o->setLocalScale({3, 3, 1});
  o->addComponent<Expander>()->waitTime = 0.5f;
  step();
  // With the frame before it this reaches about 0.47 s, just short of the 0.5 s wait, so the
  // object must still be at 0. The 0.6 s further on covers the rest of the wait and the whole
  // growth.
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
  // Each target is inclusive, so the cases stand on both sides of it: 10 moves still earn three
  // stars and 11 earn two, 15 earn two and 16 one, 20 earn one and 21 none.
  for (Case c :
       {Case{0, 3}, Case{10, 3}, Case{11, 2}, Case{15, 2}, Case{16, 1}, Case{20, 1}, Case{21, 0}}) {
    EXPECT_EQ(LevelCompletedSummary::starsFor(c.moves), c.stars) << c.moves;
  }
}

// A panel stacks its parts from the top down, each text as tall as it lays out, and grows round
// them (its rim and shadow with it), its close button at the corner; past the room it has, the
// texts shrink to share what the fixed parts leave.
TEST_F(SmallTest, StackLayoutGrowsThePanelRoundItsParts) {
  Object* root = world.createObject("Popup");
  Object* panel = world.createObject("Background", root);
  panel->addComponent<SpriteRenderer>("panel", Vec2{4, 2});
  panel->addComponent<BoxCollider>(Vec2{4, 2});
  Object* rim = world.createObject("Rim", panel);
  // The rim is 0.1 larger than the panel each way, and that margin must survive the growth: the
  // rim ends at total + 0.1.
  rim->addComponent<SpriteRenderer>("panel", Vec2{4.1f, 2.1f});
  Object* close = world.createObject("KillParent", root);
  close->setLocalPosition({1.5f, 0, -0.1f});
  auto text = [&](const char* name, const std::string& words) {
    Object* o = world.createObject(name, root);
    o->setLocalPosition({0, 0, -0.1f});
    auto* mesh = o->addComponent<TextMesh>();
    mesh->text = words;
    mesh->characterSize = 0.25f;
    mesh->maxWidth = 3.5f;
    return o;
  };
  Object* head = text("Header", "Title");
  Object* body = text("Body", "One line\nand another\nand a third");
  Object* button = world.createObject("Button", root);
  Object* beside = world.createObject("Beside", root);
  beside->setLocalPosition({1.2f, 0, 0});
  auto* stack = root->addComponent<StackLayout>();
  // Each part gives its object, its height, the gap below it and the objects that share its row. A
  // height of 0 means the text's own laid-out height; the button has no text to measure, so it
  // states 0.9.
  stack->parts = {{head->handle(), 0, 0.1f, {}},
                  {body->handle(), 0, 0.2f, {}},
                  {button->handle(), 0.9f, 0, {beside->handle()}}};
  stack->panel = panel->handle();
  stack->corner = close->handle();
  stack->padding = 0.3f;
  stack->anchorY = 1;
  step();

  // Text heights are read back from the laid-out blocks rather than written as numbers, so the
  // sums below hold whatever the font's metrics are.
  const float headH = head->getComponent<TextMesh>()->block().size.y;
  const float bodyH = body->getComponent<TextMesh>()->block().size.y;
  EXPECT_GT(bodyH, 2.5f * headH);  // three lines
  const float total = 0.3f + headH + 0.1f + bodyH + 0.2f + 0.9f + 0.3f;
  EXPECT_NEAR(stack->height(), total, 1e-4f);
  // Without fromTop the anchor is the panel's middle, so its top edge lies half the total above y
  // = 1.
  const float top = 1 + total / 2;
  EXPECT_NEAR(head->localPosition().y, top - 0.3f - headH / 2, 1e-4f);
  EXPECT_NEAR(body->localPosition().y, top - 0.3f - headH - 0.1f - bodyH / 2, 1e-4f);
  // Reckoned from the bottom edge, top - total: up 0.3 of padding, then half the button's 0.9.
  EXPECT_NEAR(button->localPosition().y, top - total + 0.3f + 0.45f, 1e-4f);
  // An object beside a part takes the part's height on the panel but keeps its own x.
  EXPECT_NEAR(beside->localPosition().y, button->localPosition().y, 1e-6f);
  EXPECT_NEAR(beside->localPosition().x, 1.2f, 1e-6f);
  EXPECT_NEAR(panel->getComponent<SpriteRenderer>()->size.y, total, 1e-4f);
  EXPECT_NEAR(panel->getComponent<BoxCollider>()->size.y, total, 1e-4f);
  EXPECT_NEAR(rim->getComponent<SpriteRenderer>()->size.y, total + 0.1f, 1e-4f);
  EXPECT_NEAR(panel->position().y, 1, 1e-4f);
  EXPECT_NEAR(close->localPosition().y, top - stack->cornerInset.y, 1e-4f);

  // From the top, and short of room: the texts shrink, the button keeps its height.
  stack->fromTop = true;
  stack->maxHeight = total - 0.5f * bodyH;
  stack->layout();
  EXPECT_NEAR(stack->height(), stack->maxHeight, 0.05f);
  EXPECT_LT(body->getComponent<TextMesh>()->block().characterSize, 0.25f);
  // With fromTop the anchor is the top edge instead, so the middle hangs half the height below 1.
  EXPECT_NEAR(panel->position().y, 1 - stack->height() / 2, 1e-4f);

  // A part hidden in the middle takes no room, its gap neither.
  stack->fromTop = false;
  stack->maxHeight = 9;
  Object* line = text("Line", "Best: 12");
  stack->parts = {{head->handle(), 0, 0.1f, {}},
                  {line->handle(), 0, 0.4f, {}},
                  {button->handle(), 0.9f, 0, {beside->handle()}}};
  line->setActive(false);
  stack->layout();
  // Neither the hidden line's height nor its 0.4 gap is in this sum; only the header's 0.1 gap
  // stands between header and button.
  const float shorter = 0.3f + head->getComponent<TextMesh>()->block().size.y + 0.1f + 0.9f + 0.3f;
  EXPECT_NEAR(stack->height(), shorter, 1e-4f);
  EXPECT_NEAR(button->localPosition().y, 1 - shorter / 2 + 0.3f + 0.45f, 1e-4f);
}

// On a wide screen a panel with a wide layout stands as wide as it says, its parts in their
// columns, each stacked from its top and centred on the panel's middle, texts as much wider as
// their column; the texts that must shrink share one size; back on a tall screen the parts are
// where they stood.
TEST_F(SmallTest, AStackedPanelOnAWideScreenStandsInColumns) {
  Object* cam = world.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->addComponent<Camera>()->turnsWide = true;
  Object* root = world.createObject("Popup");
  Object* panel = world.createObject("Background", root);
  panel->addComponent<SpriteRenderer>("panel", Vec2{4, 2});
  auto text = [&](const char* name, const std::string& words) {
    Object* o = world.createObject(name, root);
    auto* mesh = o->addComponent<TextMesh>();
    mesh->text = words;
    mesh->characterSize = 0.25f;
    mesh->maxWidth = 3.6f;
    mesh->minSize = 0.1f;
    return o;
  };
  Object* left = text("Left", "One line\nand another\nand a third\nand a fourth");
  Object* right = text("Right", "A few words");
  Object* button = world.createObject("Button", root);
  button->setLocalPosition({0.4f, 0, 0});
  auto* stack = root->addComponent<StackLayout>();
  // The last value is the column, 0 for left and 1 for right; it matters only in the wide layout.
  stack->parts = {{left->handle(), 0, 0.1f, {}, 0},
                  {right->handle(), 0, 0.1f, {}, 1},
                  {button->handle(), 0.9f, 0, {}, 1}};
  stack->panel = panel->handle();
  // A width of 8 gives two columns of 4, with middles at -2 and 2. A part keeps its authored
  // offset from its column's middle, so the button at 0.4 ends at 2.4.
  stack->wideWidth = 8;
  step();
  const float tallHeight = stack->height();

  world.setScreenSize(1920, 1080);
  step();
  EXPECT_NEAR(panel->getComponent<SpriteRenderer>()->size.x, 8, 1e-4f);
  EXPECT_NEAR(left->localPosition().x, -2, 1e-4f);
  EXPECT_NEAR(right->localPosition().x, 2, 1e-4f);
  EXPECT_NEAR(button->localPosition().x, 2.4f, 1e-4f);
  EXPECT_NEAR(left->getComponent<TextMesh>()->maxWidth, 3.6f, 1e-4f) << "columns of 4 of 4";
  const float leftH = left->getComponent<TextMesh>()->block().size.y;
  const float rightH = right->getComponent<TextMesh>()->block().size.y;
  // 0.6 is the padding above and below. The taller column sets the height, and the gap after a
  // column's last part is not counted: the left text's 0.1 is absent.
  EXPECT_NEAR(stack->height(), 0.6f + std::max(leftH, rightH + 0.1f + 0.9f), 1e-4f);
  EXPECT_LT(stack->height(), tallHeight);
  EXPECT_NEAR(left->localPosition().y, 0, 1e-4f) << "each column centred on the middle";
  // The right column is rightH + 1 tall and centred on 0, so its text's middle comes to 0.5
  // whatever rightH is.
  EXPECT_NEAR(right->localPosition().y, (rightH + 0.1f + 0.9f) / 2 - rightH / 2, 1e-4f);

  // Short of room: the texts of both columns shrink, to one size.
  stack->wideMaxHeight = 0.6f + 0.9f + 0.1f + 0.05f;
  // The cap of 1.65 less 0.6 of padding leaves 1.05 for a column. The right one gives 1.0 of that
  // to the button and its gap, so its text has only 0.05 left.
  stack->layout();
  const float a = left->getComponent<TextMesh>()->block().characterSize;
  const float b = right->getComponent<TextMesh>()->block().characterSize;
  EXPECT_LT(a, 0.25f);
  EXPECT_FLOAT_EQ(a, b);

  world.setScreenSize(1080, 1920);
  step();
  // Going back must restore the authored width, places and text sizes, not values derived from the
  // wide layout. The wide cap is still set, yet the height returns to tallHeight, so it must not
  // apply here.
  EXPECT_NEAR(panel->getComponent<SpriteRenderer>()->size.x, 4, 1e-4f);
  EXPECT_NEAR(left->localPosition().x, 0, 1e-4f);
  EXPECT_NEAR(button->localPosition().x, 0.4f, 1e-4f);
  EXPECT_NEAR(left->getComponent<TextMesh>()->maxWidth, 3.6f, 1e-4f);
  EXPECT_FLOAT_EQ(right->getComponent<TextMesh>()->characterSize, 0.25f);
  EXPECT_NEAR(stack->height(), tallHeight, 1e-4f);
}

// Short of room, the texts that shrink share one size with the others of their authored size:
// the copy's two texts come out alike, and the header, shrunk a little, keeps a header's size
// rather than falling to the copy's (a Russian header once did, beside its long copy).
TEST_F(SmallTest, ShrunkTextsShareOneSizeForEachAuthoredSize) {
  Object* root = world.createObject("Popup");
  Object* panel = world.createObject("Background", root);
  panel->addComponent<SpriteRenderer>("panel", Vec2{4, 2});
  auto text = [&](const char* name, const std::string& words, float size) {
    Object* o = world.createObject(name, root);
    auto* mesh = o->addComponent<TextMesh>();
    mesh->text = words;
    mesh->characterSize = size;
    mesh->maxWidth = 3.6f;
    mesh->minSize = 0.05f;
    return o;
  };
  Object* head = text("Header", "A title\nof two lines", 0.4f);
  Object* top = text("TopText", "One line\nand another\nand a third\nand a fourth", 0.25f);
  Object* bottom = text("BottomText", "A few words", 0.25f);
  auto* stack = root->addComponent<StackLayout>();
  stack->parts = {
      {head->handle(), 0, 0.1f, {}}, {top->handle(), 0, 0.1f, {}}, {bottom->handle(), 0, 0, {}}};
  stack->panel = panel->handle();
  step();
  // The first frame gives the natural height; 60% of it forces both the header and the copy to
  // shrink.
  stack->maxHeight = stack->height() * 0.6f;
  stack->layout();
  auto size = [](Object* o) { return o->getComponent<TextMesh>()->block().characterSize; };
  EXPECT_LT(size(top), 0.25f);
  EXPECT_FLOAT_EQ(size(top), size(bottom));
  EXPECT_LT(size(head), 0.4f);
  // The authored sizes stand at 0.4 to 0.25, or 1.6 to 1; shrinking may narrow that, but the
  // header must stay more than 1.4 times the copy.
  EXPECT_GT(size(head), size(top) * 1.4f);
  // One group for each authored size: the header alone, then the two copy texts. The count is
  // asserted first because the next lines index into the groups.
  ASSERT_EQ(stack->shrunk().size(), 2u);
  EXPECT_EQ(stack->shrunk()[0].size(), 1u);
  EXPECT_EQ(stack->shrunk()[1].size(), 2u);
}

// The night-mode button is filled, its moon light, exactly while night mode is on.
TEST_F(SmallTest, NightModeButtonShowsTheSwitch) {
  useGame();
  // Stored before the scene opens, so that the menu finds it when it starts.
  store.setInt("IsPrefaceShown", 1);
  open("MainMenu", 3);
  Object* fill = find("NightMode")->findChild("Forward/Fill");
  ASSERT_NE(fill, nullptr);
  EXPECT_FALSE(fill->activeSelf());
  press("NightMode");
  step(2);
  EXPECT_TRUE(fill->activeSelf());
  EXPECT_EQ(find("NightMode")->findChild("Forward/Icon")->getComponent<Chameleon>()->colorType,
            ColorConfig::ColorType::BUTTON_FOREGROUND);
  tapAt({2, 960});  // the note's backdrop
  // Gives the note time to go, so that the second press reaches the button.
  step(40);
  press("NightMode");
  step(2);
  EXPECT_FALSE(fill->activeSelf());
}

}  // namespace
}  // namespace screenstest
