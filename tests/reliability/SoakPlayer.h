// A player that walks world select, level select and gameplay through real taps, level after level.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/Brain.h"
#include "puzzle/DiscManager.h"
#include "puzzle/InputManager.h"
#include "puzzle/LevelSelectConfig.h"
#include "reliability/GameRun.h"
#include "screens/LevelGridManager.h"
#include "screens/Scene.h"
#include "storage/StoredSettings.h"

namespace pivora::test {

class SoakPlayer {
 public:
  explicit SoakPlayer(GameRun& run) : run_(run) {}

  // From a later launch's main menu to the world select screen.
  void reachWorldSelect() {
    ASSERT_TRUE(run_.waitForScene("MainMenu"));
    run_.runSeconds(1.0);
    tapNamed("OpenWorldSelect");
    ASSERT_TRUE(run_.waitForScene("WorldSelect"));
  }

  // Plays every level of the world, from world select back to world select.
  void playWorld(int worldIndex) {
    ASSERT_EQ(Scene::CURRENT_SCENE, "WorldSelect");
    run_.runSeconds(1.0);
    tapNamed("World " + std::to_string(worldIndex + 1));
    ASSERT_TRUE(run_.waitForScene("LevelSelect"));
    for (int level = 0; level < 100; ++level) {
      SCOPED_TRACE("world " + std::to_string(worldIndex) + " level " + std::to_string(level));
      // The first level opens from its tile; most later ones from the popup's "NextLevel", and
      // every twentieth from level select again, which pages to it (levels 40 and 80 start a page).
      if (level == 0 || level % 20 == 0) {
        ASSERT_TRUE(run_.waitForScene("LevelSelect"));
        openTile(level, worldIndex % 2 == 1);
        if (::testing::Test::HasFatalFailure()) return;
      }
      ASSERT_TRUE(run_.waitForScene("Gameplay"));
      const LevelSelectConfig* carrier = LevelSelectConfig::getInstance();
      ASSERT_NE(carrier, nullptr);
      ASSERT_EQ(carrier->worldIndex, worldIndex);
      ASSERT_EQ(carrier->levelIndex, level);
      solveShownLevel();
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_EQ(Store::current().getInt(StoredSettings::worldProgressKey(worldIndex), -7), level);
      ASSERT_EQ(InputManager::inputCounter, 0);
      ++levelsPlayed;
      if (level == 99) {
        ASSERT_TRUE(run_.waitForScene("WorldSelect"));
      } else {
        const char* button = (level + 1) % 20 == 0 ? "OpenLevelSelect" : "NextLevel";
        Object* next = waitForObject(button);
        ASSERT_NE(next, nullptr) << "no level-complete popup";
        run_.runSeconds(PopupManager::kSlideDuration + 0.2);
        const ObjectHandle popupButton = next->handle();
        const std::string under = hitName(*next);
        tapWhenReady(*next);
        // The old grid stays up until the relay scene replaces it.
        for (int i = 0; i < 600 && popupButton.get(); ++i) run_.step();
        ASSERT_EQ(popupButton.get(), nullptr)
            << button << " did not leave the level; under its centre: " << under;
      }
    }
  }

  int levelsPlayed = 0;
  long tapsMade = 0;
  int pagesByDot = 0, pagesByKey = 0;
  // Objects and live routines on each visit of level select after the first level, a second
  // after it opened: the same screen must hold the same, however many levels came before.
  std::vector<size_t> levelSelectObjects, levelSelectRoutines;

 private:
  void tapNamed(const std::string& name) {
    Object* o = run_.world().find(name);
    ASSERT_NE(o, nullptr) << name;
    tapWhenReady(*o);
  }

  // Buttons and tiles pop in (from scale 0, or after a delay): wait until a tap at the centre
  // would reach the object itself, as a player waits to see it, then tap.
  void tapWhenReady(Object& o) {
    const ObjectHandle h = o.handle();
    for (int i = 0; i < 300 && h.get() && !underItsCentre(o); ++i) run_.step();
    if (Object* still = h.get()) run_.tapObject(*still);
  }

  bool underItsCentre(const Object& o) {
    const Vec2 px = GameRun::screenPointOf(o);
    const Vec3 at = Camera::main()->screenToWorldPoint(Vec3{px.x, px.y, 0});
    return run_.world().hitTest(at.xy()) == &o;
  }

  Object* waitForObject(const std::string& name, int maxFrames = 300) {
    for (int i = 0; i < maxFrames; ++i) {
      if (Object* o = run_.world().find(name)) return o;
      run_.step();
    }
    return run_.world().find(name);
  }

  // On level select: brings the tile's page into view (its page dot or the arrow keys) and taps it.
  void openTile(int level, bool keysFirst) {
    run_.runSeconds(1.0);
    if (level > 0) {
      levelSelectObjects.push_back(run_.world().objects().size());
      levelSelectRoutines.push_back(run_.world().liveRoutineCount());
    }
    const std::string name = "Level " + std::to_string(level);
    for (int tries = 0; tries < 8; ++tries) {
      Object* tile = run_.world().find(name);
      ASSERT_NE(tile, nullptr) << name;
      ASSERT_TRUE(tile->compareTag("Level")) << name << " is locked";
      const Vec2 at = GameRun::screenPointOf(*tile);
      if (run_.onScreen(at)) {
        tapWhenReady(*tile);
        return;
      }
      Object* creator = run_.world().findWithTag("Creator");
      LevelGridManager* grid = creator ? creator->getComponent<LevelGridManager>() : nullptr;
      const int per = grid ? grid->rowCount * grid->columnCount : 0;
      Object* dot =
          per > 0 ? run_.world().find("ScreenIndicator:" + std::to_string(level / per)) : nullptr;
      if (dot && (tries % 2 == 0) != keysFirst && run_.onScreen(GameRun::screenPointOf(*dot))) {
        tapWhenReady(*dot);
        ++pagesByDot;
      } else {
        run_.pressKey(at.x < 0 ? Key::Left : Key::Right);
        ++pagesByKey;
      }
      run_.runSeconds(0.8);
    }
    FAIL() << name << " never came into view";
  }

  // Dismisses a popup that opened with the level (the rating prompt), then turns every disc home.
  void solveShownLevel() {
    run_.runSeconds(1.5);
    for (int i = 0; i < 4 && run_.world().findWithTag("popup"); ++i) {
      run_.pressKey(Key::Escape);
      run_.runSeconds(1.0);
    }
    ASSERT_EQ(run_.world().findWithTag("popup"), nullptr) << "a popup stays over the grid";
    std::vector<ObjectHandle> discs;
    for (Object* o : run_.world().findAllWithTag("Disc")) discs.push_back(o->handle());
    ASSERT_FALSE(discs.empty());
    for (const ObjectHandle& h : discs) {
      Object* o = h.get();
      ASSERT_NE(o, nullptr) << "a disc vanished mid-level";
      DiscManager* d = o->getComponent<DiscManager>();
      ASSERT_NE(d, nullptr);
      const int turns = (4 - d->actualRotaion) % 4;
      for (int t = 0; t < turns; ++t) {
        const int before = d->actualRotaion;
        tapWhenReady(*o);
        ++tapsMade;
        ASSERT_TRUE(run_.waitForUnlock()) << "the input lock stays taken";
        if (!h.get() || levelWon())
          return;  // matched (perhaps before every disc is home), or left the scene
        ASSERT_EQ(d->actualRotaion, (before + 1) % 4)
            << o->name() << " did not turn; under its centre: " << hitName(*o);
      }
    }
  }

  bool levelWon() {
    Object* judge = run_.world().findWithTag("Brain");
    const Brain* brain = judge ? judge->getComponent<Brain>() : nullptr;
    return brain && brain->winOptionGenerated;
  }

  std::string hitName(const Object& o) {
    const Vec2 px = GameRun::screenPointOf(o);
    const Vec3 at = Camera::main()->screenToWorldPoint(Vec3{px.x, px.y, 0});
    const Object* hit = run_.world().hitTest(at.xy());
    const Vec3 sc = o.lossyScale();
    return (hit ? hit->name() + " (" + hit->tag() + ")" : std::string("nothing")) + ", its scale " +
           std::to_string(sc.x) + " x " + std::to_string(sc.y) + ", depth " +
           std::to_string(o.position().z);
  }

  GameRun& run_;
};

}  // namespace pivora::test
