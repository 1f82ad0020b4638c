// The game's authored content, registered with the runtime, and what it tells the runtime's tools.
#include "content/Game.h"

#include "animation/CalmMotion.h"
#include "engine/GameHooks.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "presentation/Accessibility.h"
#include "presentation/ColorConfig.h"
#include "presentation/FontConfig.h"
#include "presentation/LocalizationManager.h"
#include "presentation/VolumeConfig.h"
#include "puzzle/Brain.h"
#include "puzzle/InputManager.h"
#include "puzzle/LevelConfig.h"
#include "puzzle/LevelSelectConfig.h"
#include "puzzle/MoveCounterManager.h"
#include "screens/KeyboardFocus.h"
#include "screens/PopupManager.h"
#include "screens/Provider.h"
#include "screens/PuzzleLinks.h"
#include "screens/Scene.h"
#include "screens/ScreenMirror.h"
#include "screens/SplashScreenManager.h"
#include "screens/TutorialConfig.h"

namespace pivora::content {

void registerGame(World& world) {
  registerConfigContent(world);
  registerPuzzleContent(world);
  registerScreensContent(world);
  installHooks();
}

void installHooks() {
  GameHooks& hooks = GameHooks::instance();
  hooks.sceneName = [] { return Scene::CURRENT_SCENE; };
  hooks.statics = [](JsonWriter& j) {
    j.field("inputCounter", InputManager::inputCounter);
    j.field("numOfDiscRotation", MoveCounterManager::numOfDiscRotation);
    j.field("leastRotaionReqToSolve", Brain::leastRotaionReqToSolve);
    j.field("selectedLang", LocalizationManager::selectedLang);
    j.field("sessionCount", SplashScreenManager::sessionCount);
    j.field("rateDialogShown", PopupManager::rateDialogShown);
    j.field("tutorialScreen", static_cast<int>(TutorialConfig::tutorialScreen));
    j.field("fromGameplay", TutorialConfig::fromGameplay);
  };
  hooks.linkNotice = [] { return LocalizationManager::getLinkFailedNotice(); };
  linkPuzzleToScreens();
  CalmMotion::asked = [] { return Accessibility::reduceMotion(); };
  hooks.mirror = [] { return ScreenMirror::describe(World::current()); };
  hooks.mirrorAct = [](long serial, int kind) {
    ScreenMirror::request(serial,
                          kind == 0 ? ScreenMirror::Act::Activate : ScreenMirror::Act::Focus);
  };
}

void resetRunStatics() {
  // Puzzle.
  InputManager::inputCounter = 0;
  KeyboardFocus::keyboardMode = false;
  ScreenMirror::reset();
  MoveCounterManager::numOfDiscRotation = 0;
  Brain::leastRotaionReqToSolve = 0;
  LevelConfig::levelInformation.clear();
  LevelSelectConfig::instance.reset();
  // Screens.
  Provider::prefabPool.clear();
  Scene::CURRENT_SCENE = "Splash";
  SplashScreenManager::sessionCount = 0;
  PopupManager::rateDialogShown = false;
  TutorialConfig::tutorialScreen = TutorialConfig::TutorialScreen::TUTORIAL_SCREEN_WELCOME_MSG;
  TutorialConfig::fromGameplay = false;
  TutorialConfig::instance.reset();
  // Presentation.
  ColorConfig::instance.reset();
  FontConfig::instance.reset();
  VolumeConfig::instance.reset();
  LocalizationManager::selectedLang = 0;
  LocalizationManager::currentLangString.reset();
  LocalizationManager::textAligment = TextAlignment::Left;
  LocalizationManager::sEnglishFont = "bold";
  LocalizationManager::sEnglishRegularFont = "regular";
  LocalizationManager::sArabicFont = "arabic";
  installHooks();
}

}  // namespace pivora::content
