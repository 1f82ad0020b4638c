// The keyboard's way through a screen: a focus over what a tap can reach, and its ring.
#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/RunState.h"
#include "screens/ScreensRun.h"

namespace pivora {

class Object;

// Beside the InputManager of every screen. Tab and Shift+Tab walk the screen's buttons, tiles
// and popup buttons in reading order (from the right in Arabic); the arrow keys walk the discs,
// row by row; Enter does to the focused thing exactly what a tap on it does. Only what a tap
// could reach takes the focus: what a popup covers, a page scrolled away or a tile still
// growing in does not. The ring shows from the first focus key to the next touch or click.
class KeyboardFocus : public Component {
 public:
  // The player is at the keys. It lasts across scenes, so that a screen opened from the keys
  // shows its focus at once.
  static inline RunField<ScreensRun, bool, &ScreensRun::keyboardMode> keyboardMode;
  // How far the ring's outer edge lies beyond the edges of what it marks, in world units: a
  // small gap and the ring's stroke.
  static constexpr float kRingMargin = 0.12f;

  void update() override;
  Object* focused() const { return focused_.get(); }

  // What the keys reach now, in their order: the discs row by row, or the rest (buttons, tiles,
  // popup buttons) in reading order, from the right in Arabic.
  std::vector<Object*> targets(bool discs) const;
  // What Tab stops on: the targets that take a press now (a dimmed button, such as undo with
  // nothing to undo, is passed by; a reader still finds it among the targets).
  std::vector<Object*> tabStops() const;
  bool reachable(const Object& o) const;
  // These things (each with a collider) in the reading order the Tab key takes.
  static std::vector<Object*> readingOrder(const std::vector<Object*>& objects);
  // The screen reader's mirror moves the one focus too: the ring then shows where it is.
  void focusOn(Object& o);
  // Exactly what a tap on it does (and Enter on it).
  void press(Object& o);

 private:
  // Where a tap on it would land, when that is on the screen (its shape's centre).
  std::optional<Vec3> aimOf(const Object& o) const;
  // The first of the screen's targets: a disc when there are discs to turn.
  Object* first() const;
  void tab(int sense);
  void arrow(int direction);
  // Keeps the focus on something reachable: back to what a popup covered once it is in reach
  // again, else the first target, following it for a moment while a popup slides in.
  void keepInReach();
  void placeRing();

  ObjectHandle focused_;
  ObjectHandle covered_;
  ObjectHandle ring_;
  int settling_ = 0;  // frames in which a focus the player did not choose follows the first target
};

}  // namespace pivora
