// The screens' input: clicks by tag or name and the keys, each a row of its table.
#include "screens/InputRouter.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/LocalizationManager.h"
#include "presentation/ThemeManager.h"
#include "presentation/VolumeConfig.h"
#include "puzzle/LevelHint.h"
#include "puzzle/LevelInProgress.h"
#include "screens/Actions.h"
#include "screens/ButtonManager.h"
#include "screens/LevelGridManager.h"
#include "screens/Popups.h"
#include "screens/Scene.h"

namespace pivora {

namespace {

// The number written after the first `separator` of a name; nothing (and an error line) when
// absent.
std::optional<int> numberInName(const Object& o, char separator) {
  // The text after the separator goes through std::stoi, so "ScreenIndicator:2" cut at ':' gives 2
  // and "Level 12" cut at ' ' gives 12. Digits followed by other characters still count: "Level
  // 12b" gives 12 as well.
  const std::string& n = o.name();
  const auto cut = n.find(separator);
  if (cut != std::string::npos) {
    try {
      // stoi throws when no number starts there or when it overflows an int. Both are caught, so a
      // bad name falls through to the error line and ends as nullopt.
      return std::stoi(n.substr(cut + 1));
    } catch (const std::exception&) {}
  }
  Log::error("No number after '" + std::string(1, separator) + "' in the name \"" + n + "\"");
  return std::nullopt;
}

void playSound(VolumeConfig::AudioType type) {
  if (VolumeConfig* volume = VolumeConfig::instance.get()) volume->playAudio(type);
}

// Level select's controller, on the object tagged "Creator".
LevelGridManager* levelGrid() {
  // Looked up afresh on each click, so no pointer is held from one scene to the next.
  Object* creator = World::current().findWithTag("Creator");
  return creator ? creator->getComponent<LevelGridManager>() : nullptr;
}

// Two rows of the key table share this; with no level on screen the key does nothing.
void undo(InputRouter&) {
  if (LevelInProgress* kept = LevelInProgress::onScreen()) kept->undo();
}

void hint(InputRouter&) {
  if (LevelHint* shown = LevelHint::onScreen()) shown->press();
}

using By = InputRouter::Click::By;

}  // namespace

// Built once, on the first call. The handlers capture nothing, as plain function pointers require,
// so what they need comes in as the router and the clicked object.
const std::vector<InputRouter::Click>& InputRouter::clickTable() {
  static const std::vector<Click> table = {
      {"Button", By::Tag,
       [](InputRouter& r, Object& o) {
         if (ButtonManager* b = o.getComponent<ButtonManager>())
           r.startRoutine(b->_animateButtonAndPerformAction());
       }},
      {"ScreenIndicator", By::Tag,
       [](InputRouter&, Object& o) {
         playSound(VolumeConfig::AudioType::DISC);
         // Dots are numbered from 0, as the pages are. A click on the current page's dot still
         // sounds, but MoveToScreen then returns at once.
         if (auto screen = numberInName(o, ':')) {
           if (LevelGridManager* grid = levelGrid()) grid->MoveToScreen(*screen);
         }
       }},
      {"Level", By::Tag,
       [](InputRouter& r, Object& o) {
         playSound(VolumeConfig::AudioType::BUTTON);
         // The name counts from 0 while the tile's face counts from 1: the tile showing 13 is
         // "Level 12" and opens index 12. Locked tiles never get the "Level" tag, so they don't
         // arrive here.
         if (auto level = numberInName(o, ' ')) {
           if (LevelGridManager* grid = levelGrid())
             r.startRoutine(grid->LevelPressed(&o, *level, 15));
         }
       }},
      {"theme", By::Tag,
       [](InputRouter&, Object& o) {
         if (auto theme = numberInName(o, ' ')) {
           if (ThemeManager* themes = World::current().findObjectOfType<ThemeManager>())
             themes->selectTheme(*theme);
         }
       }},
      {"language", By::Tag,
       [](InputRouter&, Object& o) {
         LocalizationManager::updateLanguage(LocalizationManager::languageOfTile(o.name()));
         // Every text is made again in the new language.
         Scene::loadLevel(Scene::CURRENT_SCENE);
       }},
      {"Blur", By::Name, [](InputRouter& r, Object& o) { Popups::close(r, o.parent()); }},
  };
  return table;
}

const std::vector<InputRouter::KeyAction>& InputRouter::keyTable() {
  static const std::vector<KeyAction> table = {
      // The lock holds neither the back key nor the solver off.
      {Key::Escape, false, true, [](InputRouter& r) { Actions::onBackPressed(&r); }},
      {Key::Space, false, false, [](InputRouter&) { Actions::solveLevel(); }},
      // Undo: Backspace, or Z with control.
      {Key::Backspace, false, false, undo},
      {Key::Z, true, false, undo},
      {Key::H, false, false, hint},
  };
  return table;
}

void InputRouter::update() {
  trackTouch();
  if (clickReleased()) OnClick(objectUnderPointer());
  keys(true);
  pressUnderPointer();
  keys(false);
}

void InputRouter::keys(bool beforePress) {
  for (const KeyAction& k : keyTable()) {
    // Each row runs in just one of the frame's two passes, the one its beforePress names.
    if (k.beforePress != beforePress || !Input::getKeyDown(k.key)) continue;
    // A false ctrl means control is not asked for, not that it must be up: Control with Backspace
    // still undoes.
    if (k.ctrl && !Input::modifiers().ctrl) continue;
    k.run(*this);
  }
}

void InputRouter::OnClick(Object* touchedObject) {
  // A click made while the counter is not zero is dropped, not kept for later. Enter on a focused
  // button comes through here too, so it obeys the same lock.
  if (inputCounter != 0 || !touchedObject) return;
  Object& o = *touchedObject;
  for (const Click& c : clickTable()) {
    if (c.by == Click::By::Tag ? o.compareTag(c.what) : o.name() == c.what) {
      c.run(*this, o);
      return;
    }
  }
}

void InputRouter::OnBack() { Actions::onBackPressed(this); }

}  // namespace pivora
