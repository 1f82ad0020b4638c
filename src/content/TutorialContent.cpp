// The tutorial's five screens of hand-placed discs and its six notes.
#include <array>
#include <string>
#include <vector>

#include "content/ContentKit.h"
#include "content/ScreensParts.h"
#include "content/assets/TutorialSteps.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "puzzle/Board.h"
#include "puzzle/DiscManager.h"
#include "puzzle/GridCreator.h"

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

void buildScreen(World& w, Object& root, int screen) {
  // Up to four lines (Arabic's are the tallest), on a card so that they read on the night
  // background too; below the back button's row and above the discs.
  constexpr float kCardHeight = 1.95f;
  constexpr float kCardY = kit::kTopRowBottom - 0.14f - kCardHeight / 2;
  Object* text = label(w, &root,
                       LabelSpec{.position = {0, kCardY, -0.1f},
                                 .key = kInstruction[screen - 1],
                                 .size = 0.3f,
                                 .font = FontType::Regular,
                                 .maxWidth = 4.9f});
  // The card goes with its text when the screen is done.
  kit::card(w, text, {0, 0, 0.1f}, {5.3f, kCardHeight});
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

// The tallest text of each note in any language, in world units: Arabic's six lines of the
// first one are the most.
constexpr float kNoteTextHeight[6] = {2.0f, 3.0f, 2.5f, 1.5f, 1.0f, 1.5f};

// A note sits over the top of the screen, just under the back button's row; it has no
// backdrop, because closing it without its button would leave the player with nowhere to go.
// Each is as tall as its text needs, so that it leaves the discs, which slide down as it comes
// in, in sight.
void buildNote(World& w, Object& root, int screen) {
  // Local heights: the note's root is at kNoteSpawnY.
  const float top = kit::kTopRowBottom - 0.1f - kNoteSpawnY;
  const float text = kNoteTextHeight[screen];
  const float dotsY = top - 0.3f;
  const float textY = dotsY - 0.28f - text / 2;
  const float buttonY = textY - text / 2 - 0.2f - kit::kWide.y / 2;
  const float bottom = buttonY - kit::kWide.y / 2 - 0.3f;
  const PopupSpec shell{.panelSize = {5.3f, top - bottom},
                        .panelCenter = {0, (top + bottom) / 2, 0},
                        .blur = false,
                        .killParent = false};
  kit::popupShell(w, root, shell);
  kit::pieDots(w, &root, {0, dotsY, -0.1f});
  label(w, &root,
        LabelSpec{.position = {0, textY, -0.1f},
                  .key = kNote[screen],
                  .size = 0.31f,
                  .font = FontType::Regular,
                  .maxWidth = 4.7f});
  const B next = screen == 0 ? B::START : screen == 5 ? B::LETS_PLAY : B::CONTINUE;
  kit::button(w, &root,
              ButtonSpec{.name = "TutorialNext",
                         .position = {0, buttonY, -0.1f},
                         .size = kit::kWide,
                         .text = next});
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
