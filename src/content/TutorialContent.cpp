// The tutorial's five screens of hand-placed discs and its six notes.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "animation/UtilityClass.h"
#include "assets/TutorialSteps.h"
#include "content/ContentKit.h"
#include "content/ScreensParts.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "puzzle/Board.h"
#include "puzzle/DiscManager.h"
#include "puzzle/GridCreator.h"
#include "puzzle/LevelModel.h"
#include "screens/StackLayout.h"

namespace pivora::content {

namespace {

using kit::ButtonSpec;
using kit::LabelSpec;
using kit::PopupSpec;
using B = LocalizationKeys::Button;
using T = LocalizationKeys::Tutorial;

const T kInstruction[] = {T::SINGLE_DISC_TUTORIAL, T::TWO_DISC_TUTORIAL, T::THREE_DISC_TUTORIAL,
                          T::TWO_DISC_VERTICAL_TUTORIAL, T::FOUR_DISC_TUTORIAL};
const T kNote[] = {T::TUTORIAL_INTRO,
                   T::SINGLE_DISC_TUTORIAL_COMPLETED,
                   T::TWO_DISC_TUTORIAL_COMPLETED,
                   T::THREE_DISC_TUTORIAL_COMPLETED,
                   T::TWO_DISC_VERTICAL_TUTORIAL_COMPLETED,
                   T::FOUR_DISC_TUTORIAL_COMPLETED};

constexpr float kDiscRadius = 0.64f;  // of a hand-placed disc at scale 1
// On success a screen slides this far down, out of the way of its note.
constexpr float kSlide = 2.0f;
constexpr float kClearOfDiscs = 0.15f;

// The top edge of the highest disc of a screen, as it starts.
float highestDiscTop(int screen) {
  const TutorialStep& step = tutorialSteps()[static_cast<size_t>(screen)];
  float top = -kit::kScreenHeight / 2;
  for (const HandDisc& d : step.discs) top = std::max(top, d.position.y + kDiscRadius);
  if (step.grid) {
    const LevelModel grid(step.grid);
    const int rows = grid.getRowCount(), columns = grid.getColumnCount();
    const float size = UtilityClass::getDiscSize(rows, columns);
    const float gap = UtilityClass::getGapBetweenDisc(rows, columns);
    top = std::max(top, step.gridPosition.y +
                            UtilityClass::GetTopLeftPosition(rows, columns, size, gap, 0).y +
                            size / 2);
  }
  return top;
}

// The instruction's card hangs from just under the back button's row and grows down as far as
// its text needs, clear of the discs.
constexpr float kCardTop = kit::kTopRowBottom - 0.14f;

// On a wide screen a screen's discs stand at the upper left (they slide down by a tall screen's
// distance when they are done, to the lower left), and its instruction's card at the right; a
// note comes in at the right as the card goes.
constexpr Vec3 kWideScreen{-2.45f, 1.2f, 0};
constexpr Vec3 kWideCard{2.45f, 0.1f, 0};
constexpr float kWideCardWidth = 4.6f, kWideCardHeight = 1.2f;
constexpr float kWideNoteX = 2.3f, kWideNoteWidth = 4.4f;
constexpr float kWideNoteTop = 2.6f, kWideNoteBottom = -1.25f;

void buildScreen(World& w, Object& root, int screen) {
  kit::widePlace(&root, kWideScreen);
  // The controller hides the screen's "Text" when it is done, and the card goes with it.
  Object* text = kit::bodyText(w, &root, "Text", kInstruction[screen - 1], 5.0f);
  Object* card = kit::card(w, text, {0, 0, 0.1f}, {5.3f, 1.0f});
  auto* stack = root.addComponent<StackLayout>();
  stack->parts.push_back({text->handle(), 0, 0, {}});
  stack->panel = card->handle();
  stack->padding = 0.25f;
  stack->anchorY = kCardTop;
  stack->fromTop = true;
  stack->maxHeight = kCardTop - highestDiscTop(screen) - kClearOfDiscs;
  // In the screen's units, which a wide screen scales.
  stack->wideWidth = kWideCardWidth;
  stack->wideMaxHeight = kWideCardHeight;
  stack->wideAnchor = Vec2{kWideCard.x - kWideScreen.x, kWideCard.y - kWideScreen.y};
  const std::vector<HandDisc>& discs = tutorialSteps()[static_cast<size_t>(screen)].discs;
  const Template& disc = w.getTemplate(kDiscTemplate);
  for (size_t i = 0; i < discs.size(); ++i) {
    const HandDisc& d = discs[i];
    Object* o = w.instantiate(disc, d.position);
    o->setName("Disc " + std::to_string(i));
    o->setParent(&root, false);
    o->setLocalPosition(d.position);
    o->setLocalRotation(90.0f * static_cast<float>(d.turns));
    auto* manager = o->getComponent<DiscManager>();
    manager->discFilled = true;
    manager->pieColor = d.pieColor;
    Board::deal(*manager, d.turns);
  }
}

// A note sits over the top of the screen, just under the back button's row; it has no
// backdrop, because closing it without its button would leave the player with nowhere to go.
// It is as tall as its text needs and no taller than the room the discs leave as they slide
// down.
void buildNote(World& w, Object& root, int screen) {
  // Local heights: the note's root is at kNoteSpawnY.
  const float top = kit::kTopRowBottom - 0.1f - kNoteSpawnY;
  const float bottom =
      screen == 0 ? -kit::kScreenHeight / 2 : highestDiscTop(screen) - kSlide + kClearOfDiscs;
  kit::popupShell(
      w, root,
      PopupSpec{.panelSize = {kit::kPopupWidth, 3.0f}, .blur = false, .killParent = false});
  const B next = screen == 0 ? B::START : screen == 5 ? B::LETS_PLAY : B::CONTINUE;
  Object* button = kit::button(w, &root,
                               ButtonSpec{.name = "TutorialNext",
                                          .position = {0, 0, -0.1f},
                                          .size = kit::kWide,
                                          .text = next,
                                          .primary = true});
  StackLayout* stack = kit::stackPanel(
      root,
      {{kit::pieDots(w, &root, {0, 0, -0.1f}), 0.16f, 0.28f},
       {kit::bodyText(w, &root, "Text", kNote[screen], kit::kPopupWidth - 0.3f), 0, 0.3f},
       {button, kit::buttonRowHeight(kit::kWide), 0}},
      top, true, top - (bottom - kNoteSpawnY));
  stack->wideWidth = kWideNoteWidth;
  stack->wideMaxHeight = kWideNoteTop - kWideNoteBottom;
  stack->wideAnchor = Vec2{kWideNoteX, kWideNoteTop - kNoteSpawnY};
  stack->wideFromTop = true;
}

}  // namespace

void configureTutorialGrid(World& world, Object& controller) {
  auto* grid = controller.addComponent<GridCreator>();
  grid->discPrefab = &world.getTemplate(kDiscTemplate);
  grid->brainPrefab = &world.getTemplate(kBrainTemplate);
}

void registerTutorialTemplates(World& world) {
  for (int s = 0; s <= 5; ++s) {
    world.registerTemplate("TutorialNote" + std::to_string(s),
                           [s](World& w, Object& root) { buildNote(w, root, s); });
  }
  for (int s = 1; s <= 5; ++s) {
    world.registerTemplate("TutorialScreen" + std::to_string(s),
                           [s](World& w, Object& root) { buildScreen(w, root, s); });
  }
}

}  // namespace pivora::content
