// The level select screen: builds the paged tiles from stored progress and scrolls between pages.
#include "screens/LevelGridManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "animation/AnimationUtils.h"
#include "animation/Tween.h"
#include "animation/UtilityClass.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/Accessibility.h"
#include "presentation/Chameleon.h"
#include "puzzle/LevelConfig.h"
#include "puzzle/LevelSelectConfig.h"
#include "screens/Actions.h"
#include "storage/StoredSettings.h"

namespace pivora {

namespace {

// The light of another page's dot: its dark fill three parts see-through over its light ring.
constexpr float kOtherPageDot = 0.35f;

// Lays the levels of one world out in pages side by side, one camera view apart, and moves the
// camera between them. start measures the view, picks the page from stored progress and builds the
// tiles; after that update handles keys, swipes and changes of screen shape. screenIndex is the
// shared state: scrolling sets it, and the dots, the relayout and the idle animation follow it. A
// pressed tile leaves its level in the carrier and opens the loading scene.
void setChildActive(Object* tile, const char* path, bool active) {
  if (Object* o = tile->findChild(path)) o->setActive(active);
}

// The level to play next stands out: filled like the main action of a screen, its number light.
void showCurrent(Object& tile) {
  setChildActive(&tile, "Forward/Fill", true);
  if (Object* text = tile.findChild("Forward/Text")) {
    if (auto* paint = text->getComponent<Chameleon>()) {
      paint->colorType = ColorConfig::ColorType::BUTTON_FOREGROUND;
      paint->applyColor();
    }
  }
}

// A solved level's tile shows the most stars the player reached on it; a level solved only by
// the solver shows none of them filled.
void showBestStars(Object& tile, int world, int level, int highestCompleted) {
  Object* stars = tile.findChild("Forward/Stars");
  if (!stars) return;
  const Store& store = Store::current();
  const bool best =
      StoredSettings::bestMoves(store.getInt(StoredSettings::bestMovesKey(world, level),
                                             StoredSettings::NO_BEST)) != StoredSettings::NO_BEST;
  const bool solved = level <= highestCompleted || best;
  stars->setActive(solved);
  if (!solved) return;
  const int earned =
      StoredSettings::bestStars(store.getInt(StoredSettings::bestStarsKey(world, level), 0));
  for (int s = 1; s <= StoredSettings::MAX_STARS; ++s) {
    if (Object* star = stars->findChild("Star " + std::to_string(s))) {
      if (auto* sprite = star->getComponent<SpriteRenderer>())
        sprite->sprite = s <= earned ? "star" : "star_empty";
    }
  }
  // The number makes room for the ribbon of stars over the tile's lower edge.
  if (Object* text = tile.findChild("Forward/Text")) {
    const Vec3 at = text->localPosition();
    text->setLocalPosition({at.x, 0.08f, at.z});
  }
}

}  // namespace

void LevelGridManager::start() {
  World& w = World::current();
  screenIndex = 0;
  measureScreen();

  screenIndicator.clear();
  if (screenIndicatorPrefab) {
    Object* row = w.instantiate(*screenIndicatorPrefab, Vec3{0, 0, 0});
    // The row's dots, directly under it or in a group of its own.
    std::vector<Object*> dots;
    std::function<void(Object*)> collect = [&](Object* o) {
      for (Object* child : o->children()) {
        if (child->name().rfind("ScreenIndicator:", 0) == 0)
          dots.push_back(child);
        else
          collect(child);
      }
    };
    collect(row);
    for (size_t i = 0; i < dots.size(); ++i) {
      Object* dot = nullptr;
      for (Object* d : dots)
        if (d->name() == "ScreenIndicator:" + std::to_string(i)) dot = d;
      screenIndicator.push_back(dot ? dot->handle() : ObjectHandle{});
    }
    // The dots travel with the camera from page to page.
    if (Object* camObj = w.findWithTag("MainCamera")) row->setParent(camObj, true);
  }

  if (LevelSelectConfig* carrier = LevelSelectConfig::getInstance())
    worldIndex = carrier->worldIndex;

  const int highest = StoredSettings::progress(
      Store::current().getInt(StoredSettings::worldProgressKey(worldIndex), -1));
  const Grid g = grid();
  laidSize_ = g.size;
  const int per = g.rows * g.columns;
  // The page holding the highest completed level, not the next one.
  screenIndex = per > 0 ? highest / per : 0;
  // A stored value beyond the last page (hand-edited or carried over) still shows a real page.
  screenIndex = std::clamp(screenIndex, 0, std::max(screenCount - 1, 0));
  scrollLevelsToScreenIndex(screenIndex, false);

  Object* container = w.createObject("LevelContainer");
  levelContainer = container->handle();
  const int n = LevelConfig::getTotalLevelCount(worldIndex);
  levelObjArr.assign(static_cast<size_t>(std::max(n, 0)), ObjectHandle{});
  const int open = highest + 1;
  int m = 0;
  while (m < n && levelPrefab) {
    for (int r = 0; r < g.rows && m < n; ++r) {
      for (int c = 0; c < g.columns && m < n; ++c) {
        Object* tile = w.instantiate(*levelPrefab, tilePosition(m));
        tile->setName("Level " + std::to_string(m));
        // The tile takes taps nearly half way into the space round it (the rows' spacing of
        // 1.25 gaps, the narrower), so that its target is larger than its face.
        if (auto* box = tile->getComponent<BoxCollider>())
          box->reach = 0.95f * 0.5f * 1.25f * gapBetweenLevel / levelSize;
        tile->setParent(container, true);
        if (m > open) {
          setChildActive(tile, "Forward/Text", false);
          setChildActive(tile, "Forward/Lock", true);
          setChildActive(tile, "Forward/Tint", true);
        } else {
          tile->setTag("Level");
          if (Object* text = tile->findChild("Forward/Text")) {
            text->setActive(true);
            if (auto* mesh = text->getComponent<TextMesh>()) mesh->text = std::to_string(m + 1);
          }
          showBestStars(*tile, worldIndex, m, highest);
          setChildActive(tile, "Forward/Lock", false);
          setChildActive(tile, "Forward/Tint", false);
          if (m == open) showCurrent(*tile);
        }
        levelObjArr[static_cast<size_t>(m)] = tile->handle();
        ++m;
        const float delay = Random::range(0.0f, 0.25f);
        if (Accessibility::reduceMotion()) {
          tile->setLocalScale({g.size, g.size, 1});
        } else {
          startRoutine(UtilityClass::ZoomInOut(tile, g.size, 5, delay, 0.25f));
        }
      }
    }
    if (g.rows <= 0 || g.columns <= 0) break;
  }
  UpdateStageIndicator();
  invokeRepeating(&LevelGridManager::randomlyAnimateLevel, 5, Random::range(5.0f, 10.0f));
}

void LevelGridManager::measureScreen() {
  const World& w = World::current();
  measuredFor_ = w.screenShape();
  if (Camera* cam = Camera::main()) {
    // The view size is the difference of two corners, so the camera's own position cancels out and
    // the measure is right on whichever page it stands. Without a camera the old size is kept.
    const Vec3 hi = cam->screenToWorldPoint(
        Vec3{static_cast<float>(w.screenWidth()), static_cast<float>(w.screenHeight()), 0});
    const Vec3 lo = cam->screenToWorldPoint(Vec3{0, 0, 0});
    screenSize = Vec2{hi.x - lo.x, hi.y - lo.y};
  }
}

LevelGridManager::Grid LevelGridManager::grid() const {
  const Camera* cam = Camera::main();
  if (wideRowCount > 0 && wideColumnCount > 0 && cam && cam->wide())
    return {wideRowCount, wideColumnCount, wideLevelSize, wideGapBetweenLevel, wideGridOffset};
  return {rowCount, columnCount, levelSize, gapBetweenLevel, gridOffset};
}

Vec3 LevelGridManager::tilePosition(int m) const {
  const Grid g = grid();
  const Vec2 tl = UtilityClass::GetTopLeftPosition(g.rows, g.columns, g.size, g.gap, 0);
  const Vec3 origin = Vec3{tl.x, tl.y, 0} - Vec3{0.25f, 0, 0} + g.offset;
  const int per = std::max(g.rows * g.columns, 1);
  const int columns = std::max(g.columns, 1);
  const int page = m / per, r = (m % per) / columns, c = (m % per) % columns;
  return origin + Vec3{screenSize.x * static_cast<float>(page) +
                           (g.size + 1.5f * g.gap) * static_cast<float>(c),
                       -(g.size + 1.25f * g.gap) * static_cast<float>(r), 0};
}

void LevelGridManager::relayout() {
  measureScreen();
  // Pages sit one view apart, so that only the page shown is in sight on the new shape.
  // A tall screen's grid or a wide one's; the tiles take its size as the grid changes.
  const Grid g = grid();
  const bool resize = g.size != laidSize_;
  laidSize_ = g.size;
  for (size_t m = 0; m < levelObjArr.size(); ++m) {
    if (Object* tile = levelObjArr[m].get()) {
      tile->setPosition(tilePosition(static_cast<int>(m)));
      if (resize && std::fabs(tile->localScale().x) > 1e-4f)
        tile->setLocalScale({g.size, g.size, 1});
    }
  }
  scrollLevelsToScreenIndex(screenIndex, scroll_.running());
}

void LevelGridManager::update() {
  // Done before any input is read, so a scroll begun in this frame uses the new page width.
  if (measuredFor_ != World::current().screenShape()) relayout();
  // Keys count only while no finger is down, and a held touch ignores them. The page tests stop at
  // the first and last page without wrapping round.
  if (Input::touchCount() == 0) {
    if (Input::getKeyDown(Key::A) || Input::getKeyDown(Key::Left)) {
      if (screenIndex > 0) scrollLevelsToScreenIndex(screenIndex - 1, true);
    } else if (Input::getKeyDown(Key::D) || Input::getKeyDown(Key::Right)) {
      if (screenIndex < screenCount - 1) scrollLevelsToScreenIndex(screenIndex + 1, true);
    }
    return;
  }
  const Touch t = Input::getTouch(0);
  switch (t.phase) {
    // Both points are set, so a tap that never moves ends with a distance of 0 and turns no page.
    case TouchPhase::Began: startPosition = lastTouchPos = t.position; break;
    case TouchPhase::Moved: lastTouchPos = t.position; break;
    case TouchPhase::Ended: {
      const float dx = lastTouchPos.x - startPosition.x;
      // Only the horizontal travel counts, and it must exceed the limit. If the limit were 50, a
      // dx of -60 would open the next page and a dx of -50 would do nothing.
      if (std::fabs(dx) > minSwipeDistX) {
        // A finger travelling right pulls the previous page into view.
        if (dx > 0) {
          if (screenIndex > 0) scrollLevelsToScreenIndex(screenIndex - 1, true);
        } else if (screenIndex < screenCount - 1) {
          scrollLevelsToScreenIndex(screenIndex + 1, true);
        }
      }
      break;
    }
    default: break;
  }
}

void LevelGridManager::scrollLevelsToScreenIndex(int index, bool animate) {
  // Set at once, not when the camera arrives, so a second swipe during the scroll counts from the
  // page already chosen.
  screenIndex = index;
  if (Camera* cam = Camera::main()) {
    // With a view 6 wide, page 2 puts the camera at x 12.
    const Vec3 target{screenSize.x * static_cast<float>(index), 0, -10};
    if (animate) {
      scroll_ = startRoutine(UtilityClass::Translate(&cam->gameObject(), target, 3, true, false));
    } else {
      cam->gameObject().setPosition(target);
    }
  }
  UpdateStageIndicator();
}

void LevelGridManager::MoveToScreen(int index) {
  // Asking for the page already chosen must not start another scroll.
  if (index == screenIndex) return;
  scrollLevelsToScreenIndex(index, true);
}

void LevelGridManager::UpdateStageIndicator() {
  for (int i = 0; i < screenCount; ++i) {
    if (i >= static_cast<int>(screenIndicator.size())) break;
    if (Object* dot = screenIndicator[static_cast<size_t>(i)].get()) {
      startRoutine(UtilityClass::Zoom(dot, 10, i == screenIndex ? 1.2f : 0.8f));
      // The other pages' dots lighter than the one shown, not only smaller.
      if (auto* sprite = dot->getComponent<SpriteRenderer>())
        sprite->color.a = i == screenIndex ? 1.0f : kOtherPageDot;
    }
  }
}

void LevelGridManager::randomlyAnimateLevel() {
  const int n = static_cast<int>(levelObjArr.size());
  const Grid g = grid();
  const int per = g.rows * g.columns;
  const int first = per * screenIndex;
  const int b = Random::range(first, std::min(n, first + per));
  if (b < n && b >= 0) {
    if (Object* tile = levelObjArr[static_cast<size_t>(b)].get()) {
      startRoutine(AnimationUtils::_ScaleAnimation(tile, 0.5f, Ease::BACK_IN_OUT));
    }
  }
}

Routine LevelGridManager::LevelPressed(Object* level, int levelIndex, float speed) {
  if (Object* forward = level ? level->findChild("Forward") : nullptr) {
    // The tile's face dips down and to the right and comes back, each way at the same speed.
    auto leg = [speed](Vec3 from, Vec3 to) {
      return TweenLeg{.speed = speed, .begin = [=](Object&) {
                        return TweenStep([=](Object& face, float f) {
                          face.setPosition(lerpClamped(from, to, f));
                        });
                      }};
    };
    const Vec3 a = forward->position();
    const Vec3 b = a + Vec3{0.1f, -0.1f, 0};
    const ObjectHandle face = forward->handle();
    co_await startRoutine(runTween(face, {}, [=](Object&) {
      return TweenPlan{{leg(a, b), leg(b, a)}};
    }));
    // A tile gone under its press went with its screen: there is no level to open.
    if (!face.get()) co_return;
  }
  if (LevelSelectConfig* carrier = LevelSelectConfig::getInstance())
    carrier->levelIndex = levelIndex;
  startRoutine(Actions::_openSceneWithAnimation(this, "GameplayLoad"));
}

}  // namespace pivora
