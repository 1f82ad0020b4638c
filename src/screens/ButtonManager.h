// A push button: anchors to a screen edge, sinks onto its shadow when pressed, runs its action.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace pivora {

class ButtonManager : public Component {
 public:
  enum class ButtonLocation : int32_t {
    Current = 0,
    TopLeft = 1,
    TopMid = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomMid = 5,
    BottomRight = 6,
  };

  ButtonLocation buttonLocation = ButtonLocation::Current;
  Vec2 size{0, 0};  // computed at start from the drawn parts
  float distanceFromEdge = 0.25f;
  Vec3 SHADOW_OFFSET{0.06f, -0.06f, 0};
  // A button that has nothing to do now (undo with nothing to undo) takes no press at all:
  // no sound, no sink, no action.
  bool interactable = true;

  void start() override;
  void update() override;
  void placeButton();
  Routine _animateButtonAndPerformAction();
  void toggleNightMode();

  // One row of the action table: the first row whose name matches the button object's name
  // (exact: the whole name; contains: a part of it) decides what the press does after the sink.
  struct Action {
    enum class Match { Exact, Contains };
    const char* name;
    Match match;
    // The popup the row opens; when null, `run` is the row's action.
    const char* opens = nullptr;
    void (*run)(ButtonManager& button) = nullptr;
  };
  static const std::vector<Action>& actionTable();
  // The row a button of that name runs; nullptr for a name no row matches (it does nothing).
  static const Action* actionFor(const std::string& name);

  // The action chosen by this button's object name; the press runs it after the sink.
  void performAction();
  // Copies the popup template of that name at (0, 0, -5), through Popups::open.
  static void openPopup(const std::string& popupName);
  // Slides out the popup of the scene, or removes this button's parent when there is none.
  void closePopup();

 private:
  long placedFor_ = -1;  // the screen shape the button was last anchored for
};

}  // namespace pivora
