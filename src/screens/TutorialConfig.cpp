// The tutorial controller: sets up the screen shown, counts turns, and brings the note on success.
#include "screens/TutorialConfig.h"

#include <stdexcept>

#include "animation/UtilityClass.h"
#include "assets/TutorialSteps.h"
#include "engine/FirstUse.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "puzzle/Brain.h"
#include "puzzle/GridCreator.h"
#include "puzzle/LevelModel.h"
#include "storage/StoredSettings.h"

namespace pivora {

namespace {

// Turns an unassigned template pointer into an exception naming the field, so the getters below
// can hand out references and their callers need no null check.
const Template& required(const Template* t, const char* what) {
  if (!t) throw std::runtime_error(std::string("Tutorial template not set: ") + what);
  return *t;
}

}  // namespace

TutorialConfig* TutorialConfig::getInstance() {
  return findOnFirstUse(instance.value(),
                        "TutorialConfig: one active TutorialConfig is needed in the scene");
}

// Picks by the shared tutorialScreen. The welcome step has only a popup, so asking for its screen
// throws; start() returns before it could get here.
const Template& TutorialConfig::getScreenObject() const {
  switch (tutorialScreen) {
    case TutorialScreen::TUTORIAL_SCREEN_WELCOME_MSG:
      throw std::runtime_error("Trying to get TutorialScreen for Welcome screen");
    case TutorialScreen::TUTORIAL_SCREEN_ROTATE_DISC_360:
      return required(tutorial1Screen, "tutorial1Screen");
    case TutorialScreen::TUTORIAL_SCREEN_SOLVE_2_DISC_HORIZ:
      return required(tutorial2Screen, "tutorial2Screen");
    case TutorialScreen::TUTORIAL_SCREEN_SOLVE_3_DISC_HORIZ:
      return required(tutorial3Screen, "tutorial3Screen");
    case TutorialScreen::TUTORIAL_SCREEN_SOLVE_2_DISC_VERTICAL:
      return required(tutorial4Screen, "tutorial4Screen");
    case TutorialScreen::TUTORIAL_SCREEN_SOVLE_2x2_GRID:
      return required(tutorial5Screen, "tutorial5Screen");
  }
  // Reached only when tutorialScreen holds a value that is none of the enumerators, such as a bad
  // cast from an integer.
  throw std::runtime_error("Trying to get TutorialScreen for invalid screen");
}

const Template& TutorialConfig::getpopupObject() const {
  switch (tutorialScreen) {
    case TutorialScreen::TUTORIAL_SCREEN_WELCOME_MSG:
      return required(tutorial0Popup, "tutorial0Popup");
    case TutorialScreen::TUTORIAL_SCREEN_ROTATE_DISC_360:
      return required(tutorial1Popup, "tutorial1Popup");
    case TutorialScreen::TUTORIAL_SCREEN_SOLVE_2_DISC_HORIZ:
      return required(tutorial2Popup, "tutorial2Popup");
    case TutorialScreen::TUTORIAL_SCREEN_SOLVE_3_DISC_HORIZ:
      return required(tutorial3Popup, "tutorial3Popup");
    case TutorialScreen::TUTORIAL_SCREEN_SOLVE_2_DISC_VERTICAL:
      return required(tutorial4Popup, "tutorial4Popup");
    case TutorialScreen::TUTORIAL_SCREEN_SOVLE_2x2_GRID:
      return required(tutorial5Popup, "tutorial5Popup");
  }
  throw std::runtime_error("Trying to get TutorialPopup for invalid screen");
}

void TutorialConfig::start() {
  World& w = World::current();
  if (fromGameplay) {
    if (Object* up = w.find("Up")) up->setActive(false);
  }
  // Written as soon as any tutorial screen starts, the welcome one included, not when its goal is
  // met; leaving halfway keeps the flag set.
  Store::current().setInt(StoredSettings::TUTORIAL_COMPLETED, 1);
  disc0MoveCounter = disc1MoveCounter = disc2MoveCounter = disc3MoveCounter = 0;
  disc0ReqMove = disc1ReqMove = disc2ReqMove = disc3ReqMove = 0;

  // Must come before getScreenObject(), which throws for this step. currentScreen is not set on
  // this path.
  if (tutorialScreen == TutorialScreen::TUTORIAL_SCREEN_WELCOME_MSG) {
    w.instantiate(required(tutorial0Popup, "tutorial0Popup"), popupSpawnPosition);
    return;
  }
  Object* screen = w.instantiate(getScreenObject(), Vec3{0, 0, 0});
  currentScreen = screen->handle();
  // The enumerator's number is the index into the step table, so the table's order has to follow
  // the enumeration's.
  const content::TutorialStep& step = content::tutorialSteps()[static_cast<size_t>(tutorialScreen)];
  disc0ReqMove = step.requiredTurns[0];
  disc1ReqMove = step.requiredTurns[1];
  disc2ReqMove = step.requiredTurns[2];
  disc3ReqMove = step.requiredTurns[3];
  if (!step.grid) return;
  // A grid screen: its judge decides, since counting never succeeds there.
  GridCreator* creator = gameObject().getComponent<GridCreator>();
  if (!creator) {
    Log::error("TutorialConfig: the 2 x 2 screen needs a GridCreator on the controller's object");
    return;
  }
  if (Object* grid = creator->CreateTutorialLevel(LevelModel(step.grid))) {
    // Parent first: the position that follows is local to the screen. As its child, the grid also
    // slides away with it in _loadPopup().
    grid->setParent(screen, true);
    grid->setLocalPosition(step.gridPosition);
  }
}

// Counts turns modulo 4, as a disc turned four times is back where it began. With a requirement of
// 1, the first turn matches and so does the fifth: 1, 2, 3, 0, 1. A requirement outside 0..3 can
// never be met.
void TutorialConfig::discRotated(int discIndex) {
  switch (discIndex) {
    case 0: disc0MoveCounter = (disc0MoveCounter + 1) % 4; break;
    case 1: disc1MoveCounter = (disc1MoveCounter + 1) % 4; break;
    case 2: disc2MoveCounter = (disc2MoveCounter + 1) % 4; break;
    case 3: disc3MoveCounter = (disc3MoveCounter + 1) % 4; break;
    default: break;
  }
  // All four must match at the same moment, so a disc that is never turned stays at 0 and needs a
  // requirement of 0.
  if (disc0MoveCounter == disc0ReqMove && disc1MoveCounter == disc1ReqMove &&
      disc2MoveCounter == disc2ReqMove && disc3MoveCounter == disc3ReqMove) {
    startRoutine(_loadPopup());
  }
  // Looked up by tag on a turn and then kept; while none is found, each further turn searches
  // again.
  if (!brain) {
    if (Object* judge = World::current().findWithTag("Brain")) {
      if (Brain* b = judge->getComponent<Brain>()) brain = b->ref<Brain>();
    }
  }
  if (Brain* b = brain.get()) {
    if (b->didCompleteGrid()) startRoutine(_loadPopup());
  }
}

void TutorialConfig::loadPopup() { startRoutine(_loadPopup()); }

// Hides the screen's text, starts its slide and creates the popup at once, without waiting for the
// slide to end.
Routine TutorialConfig::_loadPopup() {
  World& w = World::current();
  if (Object* screen = currentScreen.get()) {
    if (Object* text = screen->findChild("Text")) text->setActive(false);
    // The target is relative to where the screen is now: created at y 0, it heads for y -2.
    startRoutine(
        UtilityClass::Translate(screen, screen->position() - Vec3{0, 2, 0}, 7, true, false));
  }
  w.instantiate(getpopupObject(), popupSpawnPosition);
  // The co_await is what makes this function a coroutine; no work follows it.
  co_await nextFrame();
}

}  // namespace pivora
