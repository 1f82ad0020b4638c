// Push buttons: edge anchoring, the press, and the one table that maps a button's name to its
// action.
#include "screens/ButtonManager.h"

#include <optional>
#include <string>
#include <vector>

#include "animation/Extensions.h"
#include "animation/MotionUtils.h"
#include "assets/BuildSettings.h"
#include "engine/Calendar.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/Accessibility.h"
#include "presentation/Chameleon.h"
#include "presentation/ThemeManager.h"
#include "presentation/VolumeConfig.h"
#include "puzzle/GameplayManager.h"
#include "puzzle/LevelHint.h"
#include "puzzle/LevelInProgress.h"
#include "puzzle/LevelSelectConfig.h"
#include "screens/AccessSwitch.h"
#include "screens/Actions.h"
#include "screens/DailyCalendar.h"
#include "screens/DailyScreen.h"
#include "screens/DailySummary.h"
#include "screens/NightModeSwitch.h"
#include "screens/Popups.h"
#include "screens/Scene.h"
#include "screens/TutorialConfig.h"
#include "screens/WorldManager.h"
#include "storage/StoredSettings.h"

namespace pivora {

namespace {

// Anchors push buttons to the screen edges, plays their press and turns a button object's name
// into an action. start measures the drawn parts and places the button, and update places it again
// when the screen shape changes. A press runs _animateButtonAndPerformAction, which ends in
// performAction; that looks the name up in one shared table and either opens a popup or runs the
// row's function. Row order matters, because the first match wins and some rows match only a part
// of the name.
bool contains(const std::string& name, const char* part) {
  return name.find(part) != std::string::npos;
}

// Looked up afresh at each press, so no pointer is kept across a scene load. Callers must test for
// null: the scene may have no "Creator", or one without the controller.
GameplayManager* creatorGameplay() {
  Object* creator = World::current().findWithTag("Creator");
  return creator ? creator->getComponent<GameplayManager>() : nullptr;
}

}  // namespace

void ButtonManager::start() {
  Object& self = gameObject();
  // The shadow moves before the bounds are taken, so the measured size includes it where it will
  // be drawn. The extra 0.2 in z puts it behind the face, as smaller z is nearer here.
  if (Object* shadow = self.findChild("Shadow"))
    shadow->setLocalPosition(SHADOW_OFFSET + Vec3{0, 0, 0.2f});
  // placeButton needs this size to keep the whole button inside the edge, so the measuring has to
  // come before it.
  const Bounds box = Extensions::GetMaxBounds(&self);
  size = Vec2{box.size.x, box.size.y};
  self.setTag("Button");
  placeButton();
}

void ButtonManager::update() {
  // A window resized or a phone turned: the edges have moved.
  if (buttonLocation != ButtonLocation::Current && placedFor_ != World::current().screenShape())
    placeButton();
}

void ButtonManager::placeButton() {
  if (buttonLocation == ButtonLocation::Current) return;
  Camera* cam = Camera::main();
  // Returning before placedFor_ is written leaves the button marked as not placed for this shape,
  // so update tries again in the next frame until there is a main camera.
  if (!cam) return;
  const World& w = World::current();
  placedFor_ = w.screenShape();
  // The corners of the safe area: a notch or a rounded corner must not hide a button.
  const ScreenInsets& safe = w.safeArea();
  // The insets are distances in pixels from each side, so right and top are counted back from the
  // screen size. A width of 1080 with a right inset of 40 gives right = 1040.
  float left = safe.left, bottom = safe.bottom;
  float right = static_cast<float>(w.screenWidth()) - safe.right;
  float top = static_cast<float>(w.screenHeight()) - safe.top;
  // Insets that leave nothing between them are not believed: the whole screen it is.
  if (left >= right) {
    // The two axes are judged separately, so bad side insets do not discard good vertical ones.
    // With a width of 100 and insets of 60 and 50, left is 60 and right is 50, and the span
    // becomes 0 to 100.
    left = 0;
    right = static_cast<float>(w.screenWidth());
  }
  if (bottom >= top) {
    bottom = 0;
    top = static_cast<float>(w.screenHeight());
  }
  // Buttons are positioned in world units, so the pixel corners go through the camera; the gap and
  // the button's size then keep the same world measure at every resolution.
  const Vec3 bl = cam->screenToWorldPoint(Vec3{left, bottom, 0});
  const Vec3 br = cam->screenToWorldPoint(Vec3{right, bottom, 0});
  const Vec3 tl = cam->screenToWorldPoint(Vec3{left, top, 0});
  const Vec3 tr = cam->screenToWorldPoint(Vec3{right, top, 0});
  // The distance from the edge to the object's position is the gap plus half the button. A button
  // 2 wide with a gap of 0.25 sits 1.25 in from the side.
  const float hx = distanceFromEdge + size.x / 2;
  const float hy = distanceFromEdge + size.y / 2;
  Vec3 p;
  switch (buttonLocation) {
    case ButtonLocation::TopLeft: p = {tl.x + hx, tl.y - hy, 0}; break;
    // The middle places take world x 0 instead of the midpoint of the safe area, so uneven side
    // insets do not shift them.
    case ButtonLocation::TopMid: p = {0, tl.y - hy, 0}; break;
    case ButtonLocation::TopRight: p = {tr.x - hx, tr.y - hy, 0}; break;
    case ButtonLocation::BottomLeft: p = {bl.x + hx, bl.y + hy, 0}; break;
    case ButtonLocation::BottomMid: p = {0, bl.y + hy, 0}; break;
    case ButtonLocation::BottomRight: p = {br.x - hx, br.y + hy, 0}; break;
    default: return;
  }
  // In front of the scene, behind popups at -5.
  p.z = -3;
  gameObject().setPosition(p);
}

// Runs over several frames: sound first, then the face down and up, and the action last, so a
// scene change or a closing popup does not cut the movement short. interactable is tested once, at
// the start; a change during the movement does not stop the action.
Routine ButtonManager::_animateButtonAndPerformAction() {
  if (!interactable) co_return;
  if (VolumeConfig* volume = VolumeConfig::instance.get())
    volume->playAudio(VolumeConfig::AudioType::BUTTON);
  if (Object* forward = gameObject().findChild("Forward")) {
    // The waits below span frames in which the face may be destroyed, so a handle is kept and
    // asked again before the way back.
    ObjectHandle face = forward->handle();
    // Taken before the movement, so the face returns to its exact starting point. From (2, 1) it
    // sinks to (2.06, 0.94) with the default offset and comes back to (2, 1).
    const Vec3 rest = forward->position();
    co_await startRoutine(
        MotionUtils::_translate(forward, rest + SHADOW_OFFSET, 20, Ease::LINEAR, false, false));
    if (Object* f = face.get()) {
      co_await startRoutine(MotionUtils::_translate(f, rest, 20, Ease::LINEAR, false, false));
    }
  }
  // A button without a "Forward" child skips the movement and gets here at once.
  performAction();
}

void ButtonManager::openPopup(const std::string& popupName) { Popups::open(popupName); }

void ButtonManager::closePopup() { Popups::close(*this, gameObject().parent()); }

namespace {

using Match = ButtonManager::Action::Match;

// The routine takes the scene name as a std::string by value, so it holds its own copy while it
// waits for the end of the frame.
void openScene(ButtonManager& b, const char* scene) {
  b.startRoutine(Actions::_openSceneWithAnimation(&b, scene));
}

}  // namespace

// A new button is one row here; rows are tried from the top, so a "contains" row sits below
// every exact name it would also match. Every scene change runs on the button's own component.
const std::vector<ButtonManager::Action>& ButtonManager::actionTable() {
  // Built at the first call and constant afterwards, so the row pointers that actionFor returns
  // stay valid.
  static const std::vector<Action> table = {
      {"OpenWorldSelect", Match::Exact, nullptr,
       [](ButtonManager& b) { openScene(b, "WorldSelect"); }},
      {"OpenThemeSelect", Match::Exact, nullptr,
       [](ButtonManager& b) { openScene(b, "ThemeSelect"); }},
      {"OpenLevelSelect", Match::Exact, nullptr,
       [](ButtonManager& b) { openScene(b, "LevelSelect"); }},
      {"World", Match::Contains, nullptr,
       [](ButtonManager& b) {
         // "OpenWorldSelect" also contains "World" but is caught by its exact row above, so the
         // names that arrive here are those of tiles such as "World 3".
         WorldManager* tile = b.gameObject().getComponent<WorldManager>();
         if (!tile) {
           Log::error("Button " + b.gameObject().name() +
                      " is a world tile but carries no WorldManager");
           return;
         }
         LevelSelectConfig* carrier = LevelSelectConfig::getInstance();
         if (!carrier) return;
         // The index is handed over before the scene change starts. Without a carrier the press
         // ends above, so the level screen is not opened with a stale choice.
         carrier->worldIndex = tile->worldIndex;
         openScene(b, "LevelSelect");
       }},
      {"Pause", Match::Exact, "PausePopup"},
      {"Powerup", Match::Exact, "PowerupPopup"},
      {"Restart", Match::Exact, nullptr,
       [](ButtonManager&) {
         if (GameplayManager* gm = creatorGameplay()) gm->restartLevel();
       }},
      {"KillParent", Match::Exact, nullptr, [](ButtonManager& b) { b.closePopup(); }},
      {"OpenMainMenu", Match::Contains, nullptr,
       [](ButtonManager&) { Scene::loadLevel("MainMenu"); }},
      {"Volume", Match::Exact, "AudioPopup"},
      {"UiVolume", Match::Exact, nullptr,
       [](ButtonManager& b) {
         if (VolumeConfig* volume = VolumeConfig::instance.get())
           volume->toggleUiVolumeStatus(&b.gameObject());
       }},
      {"MusicVolume", Match::Exact, nullptr,
       [](ButtonManager& b) {
         if (VolumeConfig* volume = VolumeConfig::instance.get())
           volume->toggleMusicVolumeStatus(&b.gameObject());
       }},
      {"Continue", Match::Exact, nullptr, [](ButtonManager&) { Scene::loadLevel("GameplayLoad"); }},
      {"Tutorial", Match::Exact, nullptr,
       [](ButtonManager&) {
         // Read before the load, while CURRENT_SCENE still names the scene being left. The back
         // key and the last tutorial page use it to choose between "Gameplay" and "MainMenu".
         TutorialConfig::fromGameplay = Scene::CURRENT_SCENE == "Gameplay";
         TutorialConfig::tutorialScreen =
             TutorialConfig::TutorialScreen::TUTORIAL_SCREEN_WELCOME_MSG;
         Scene::loadLevel("Tutorial");
       }},
      {"Credits", Match::Exact, "CreditsPopup"},
      {"SolveLevel", Match::Exact, nullptr,
       [](ButtonManager&) {
         // The solver runs on the judge's own component, so destroying the popup right after does
         // not stop it, even when this button belongs to that popup.
         Actions::solveLevel();
         if (Object* popup = World::current().findWithTag("popup")) popup->destroy();
       }},
      {"NextLevel", Match::Exact, nullptr,
       [](ButtonManager&) {
         if (GameplayManager* gm = creatorGameplay()) gm->LoadNextLevel();
       }},
      {"Rate", Match::Exact, nullptr,
       [](ButtonManager&) {
         Platform::current().openUrl(build::kGameStoreLink);
         // Stored on the press itself, without waiting to learn what the player does on the store
         // page.
         Store::current().setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
       }},
      {"OpenRatePopup", Match::Exact, "RatePopup"},
      {"MoreGames", Match::Exact, nullptr,
       [](ButtonManager&) {
         Platform::current().openUrl(build::kMakerStoreLink);
         Store::current().setInt(StoredSettings::MORE_GAMES, 1);
       }},
      {"Share", Match::Exact, nullptr, [](ButtonManager&) { Actions::performShare(); }},
      {"OpenSharePopup", Match::Exact, "SharePopup"},
      {"Facebook", Match::Exact, nullptr,
       [](ButtonManager&) { Actions::openSocialChannel("Facebook"); }},
      {"Twitter", Match::Exact, nullptr,
       [](ButtonManager&) { Actions::openSocialChannel("Twitter"); }},
      {"Feedback", Match::Exact, nullptr, [](ButtonManager&) { Actions::writeFeedbackMail(); }},
      {"OpenFeedbackPopup", Match::Exact, "FeedbackPopup"},
      {"Up", Match::Exact, nullptr, [](ButtonManager& b) { Actions::onBackPressed(&b); }},
      {"Exit", Match::Exact, nullptr, [](ButtonManager&) { Platform::current().quit(); }},
      {"TutorialNext", Match::Contains, nullptr,
       [](ButtonManager&) {
         using TS = TutorialConfig::TutorialScreen;
         const int next = static_cast<int>(TutorialConfig::tutorialScreen.value()) + 1;
         // The page is stored before the load, because each page is a fresh load of the "Tutorial"
         // scene. One step past the last page leaves the tutorial instead; opening it again resets
         // the page to the welcome message.
         TutorialConfig::tutorialScreen = static_cast<TS>(next);
         if (next <= static_cast<int>(TS::TUTORIAL_SCREEN_SOVLE_2x2_GRID)) {
           Scene::loadLevel("Tutorial");
         } else {
           Scene::loadLevel(TutorialConfig::fromGameplay ? "Gameplay" : "MainMenu");
         }
       }},
      {"NightMode", Match::Contains, nullptr, [](ButtonManager& b) { b.toggleNightMode(); }},
      {"SaveTheme", Match::Exact, nullptr,
       [](ButtonManager& b) {
         // The theme is saved before the scene change is started, while the manager is still in
         // the scene. Without a manager the button still goes back to the main menu.
         if (ThemeManager* themes = World::current().findObjectOfType<ThemeManager>())
           themes->saveTheme();
         openScene(b, "MainMenu");
       }},
      {"OpenLanguagePopup", Match::Exact, "LanguagePopup"},
      {"OpenPrivacyUrl", Match::Exact, nullptr,
       [](ButtonManager&) { Platform::current().openUrl(build::kPrivacyLink); }},
      // Past the game's own rows, so that none of them changes.
      {"Undo", Match::Exact, nullptr,
       [](ButtonManager&) {
         if (LevelInProgress* kept = LevelInProgress::onScreen()) kept->undo();
       }},
      {"OpenStatistics", Match::Exact, "StatisticsPopup"},
      {"Hint", Match::Exact, nullptr,
       [](ButtonManager&) {
         if (LevelHint* hint = LevelHint::onScreen()) hint->press();
       }},
      // The daily puzzle: today's from the main menu, a day from the calendar, its share.
      {"Daily", Match::Exact, nullptr,
       [](ButtonManager& b) {
         DailyScreen::chosenDay = std::nullopt;
         openScene(b, "Daily");
       }},
      {"OpenDailyCalendar", Match::Exact, "DailyCalendarPopup"},
      {"DailyDay", Match::Contains, nullptr,
       [](ButtonManager& b) {
         // The row matches any name containing "DailyDay", but the day is read only from a name
         // that starts with the full prefix and ends in a readable date; otherwise the press does
         // nothing.
         const std::optional<int32_t> day = DailyCalendar::dayOfButton(b.gameObject().name());
         if (!day) return;
         // Today is stored as no choice, so a reload after midnight deals the new day, while a
         // picked past day stays the same through reloads.
         DailyScreen::chosenDay =
             *day == Calendar::today() ? std::nullopt : std::optional<int32_t>(*day);
         Scene::loadLevel("Daily");
       }},
      {"DailyShare", Match::Exact, nullptr, [](ButtonManager&) { DailySummary::share(); }},
      // The theme screen's ease-of-play switches.
      {"Symbols", Match::Exact, nullptr,
       [](ButtonManager& b) {
         // The setting flips before the switch is redrawn, so the switch can show the new state. A
         // button without an AccessSwitch still flips the setting.
         Accessibility::toggleSymbols(World::current());
         if (auto* look = b.gameObject().getComponent<AccessSwitch>()) look->show();
       }},
      {"ReduceMotion", Match::Exact, nullptr,
       [](ButtonManager& b) {
         Accessibility::toggleReduceMotion();
         if (auto* look = b.gameObject().getComponent<AccessSwitch>()) look->show();
       }},
  };
  return table;
}

const ButtonManager::Action* ButtonManager::actionFor(const std::string& name) {
  for (const Action& a : actionTable()) {
    // The row's name is sought inside the button's name, not the other way round. "DailyDay " with
    // a date is not equal to "Daily", so it passes that exact row and stops at the "DailyDay" one.
    if (a.match == Match::Exact ? name == a.name : contains(name, a.name)) return &a;
  }
  return nullptr;
}

void ButtonManager::performAction() {
  const Action* a = actionFor(gameObject().name());
  if (!a) return;
  // A row with a popup name never uses its function. A row without one must have a function,
  // because it is called with no test for null.
  if (a->opens) {
    openPopup(a->opens);
  } else {
    a->run(*this);
  }
}

void ButtonManager::toggleNightMode() {
  Store& store = Store::current();
  // Stays alive until the function returns, so it spans both writes and the redrawing.
  const Store::Change toggle(store);
  // A missing entry reads as 0, so the notice opens at the first toggle; the stored 1 keeps it
  // from opening again.
  if (store.getInt(StoredSettings::IS_NIGHT_MODE_INFO_POPUP_SHOWN, 0) == 0) {
    openPopup("NightModePopup");
    store.setInt(StoredSettings::IS_NIGHT_MODE_INFO_POPUP_SHOWN, 1);
  }
  // Must come before the two loops: applyColor and show are given no value, so the new mode has to
  // be in the store by then.
  store.setInt(StoredSettings::IS_NIGHT_MODE,
               StoredSettings::toggled(store.getInt(StoredSettings::IS_NIGHT_MODE, 0)));
  for (Chameleon* c : World::current().findObjectsOfType<Chameleon>()) c->applyColor();
  for (NightModeSwitch* s : World::current().findObjectsOfType<NightModeSwitch>()) s->show();
}

}  // namespace pivora
