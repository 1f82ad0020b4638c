// Every run-wide value of the game lives in its world's run: whatever one run leaves behind, the
// next world starts as a fresh program does, with nothing to put back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/ColorConfig.h"
#include "presentation/LocalizationManager.h"
#include "presentation/VolumeConfig.h"
#include "puzzle/Brain.h"
#include "puzzle/InputManager.h"
#include "puzzle/LevelConfig.h"
#include "puzzle/MoveCounterManager.h"
#include "screens/KeyboardFocus.h"
#include "screens/PopupManager.h"
#include "screens/Provider.h"
#include "screens/Scene.h"
#include "screens/SplashScreenManager.h"
#include "screens/TutorialConfig.h"

namespace pivora {
namespace {

// Checks that run-wide values, though written like plain statics, belong to the current World. The
// names read and write whichever world is current, so the scopes around each World decide which
// run a line touches. One test changes the values in a world that then ends and reads defaults in
// the next; the other nests two worlds to see which one a lock guard pays back.
TEST(FreshRun, ANewWorldStartsEveryRunWideValueAfresh) {
  Store store;
  Store::setCurrent(&store);
  {
    World used;
    // The values assigned here differ from the defaults checked below, so one that leaked would
    // fail: -2 must read 0 again.
    InputManager::inputCounter = -2;
    MoveCounterManager::numOfDiscRotation = 17;
    Brain::leastRotaionReqToSolve = 9;
    LevelConfig::levelInformation->push_back("3,3,0");
    KeyboardFocus::keyboardMode = true;
    PopupManager::rateDialogShown = true;
    Scene::CURRENT_SCENE = "Gameplay";
    SplashScreenManager::sessionCount = 8;
    TutorialConfig::tutorialScreen = TutorialConfig::TutorialScreen::TUTORIAL_SCREEN_SOVLE_2x2_GRID;
    TutorialConfig::fromGameplay = true;
    LocalizationManager::updateLanguage(LocalizationManager::ARABIC);
    LocalizationManager::sEnglishFont = "other";
  }
  World fresh;
  EXPECT_EQ(InputManager::inputCounter, 0);
  EXPECT_EQ(InputManager::LockGuard::held, 0);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 0);
  EXPECT_EQ(Brain::leastRotaionReqToSolve, 0);
  EXPECT_TRUE(LevelConfig::levelInformation->empty());
  EXPECT_FALSE(KeyboardFocus::keyboardMode);
  EXPECT_FALSE(PopupManager::rateDialogShown);
  EXPECT_EQ(Scene::CURRENT_SCENE, "Splash");
  EXPECT_EQ(SplashScreenManager::sessionCount, 0);
  EXPECT_EQ(TutorialConfig::tutorialScreen,
            TutorialConfig::TutorialScreen::TUTORIAL_SCREEN_WELCOME_MSG);
  EXPECT_FALSE(TutorialConfig::fromGameplay);
  EXPECT_EQ(LocalizationManager::selectedLang, 0);
  EXPECT_EQ(LocalizationManager::currentLangString->get(), nullptr);
  EXPECT_EQ(LocalizationManager::getAlignment(), TextAlignment::Left);
  EXPECT_EQ(LocalizationManager::sEnglishFont, "bold");
  EXPECT_TRUE(Provider::prefabPool->empty());
  EXPECT_EQ(ColorConfig::instance.get(), nullptr);
  EXPECT_EQ(VolumeConfig::instance.get(), nullptr);
  // The store is a local of this test, so the global pointer must not outlive it.
  Store::setCurrent(nullptr);
}

// A turn's unit of the lock goes back to the run it was taken from.
TEST(FreshRun, TheLockGoesBackToItsOwnRun) {
  World first;
  // Held by pointer so that the guard can end at a chosen moment, while another world is current.
  auto guard = std::make_unique<InputManager::LockGuard>();
  EXPECT_EQ(InputManager::inputCounter, -1);
  {
    World second;
    EXPECT_EQ(InputManager::inputCounter, 0);
    guard.reset();
    // Had the unit gone to the current world, this would read 1.
    EXPECT_EQ(InputManager::inputCounter, 0);
  }
  // With the second world gone the name reads the first again: its -1 went back to 0 while it was
  // not current.
  EXPECT_EQ(InputManager::inputCounter, 0);
  EXPECT_EQ(InputManager::LockGuard::held, 0);
}

}  // namespace
}  // namespace pivora
