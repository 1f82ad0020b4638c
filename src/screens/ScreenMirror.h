// The screen as a screen reader reads it: what the keys and taps reach, each with its name in
// the player's language, the grid as rows of discs, and what just happened (a live line). The
// browser's page builds its hidden mirror of the screen from this; a mirror button acts through
// the keyboard focus's own press, the path a tap and Enter take.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/RunState.h"
#include "screens/ScreensRun.h"

namespace pivora {

class World;

// Beside the KeyboardFocus of every screen that takes input.
class ScreenMirror : public Component {
 public:
  enum class Act { Activate = 0, Focus = 1 };

  void update() override;

  // One thing a player can reach: its object's serial, its name, and for a switch whether it is
  // on (-1 when it is no switch), and whether it takes no tap (a locked tile, undo with nothing
  // to undo).
  struct Item {
    long id = 0;
    std::string name;
    int pressed = -1;
    bool disabled = false;
  };
  struct View {
    std::string lang, dir, title;
    long focus = 0;
    std::vector<Item> items;
    std::vector<std::vector<Item>> grid;
  };
  static View view(World& world);

  // The screen now, as one JSON object: "lang", "dir", "title", "focus" (the serial of the
  // focused thing, 0 for none), "items" (the Tab order: "id", "name", and "pressed" for a switch
  // or "disabled" for a locked tile), "grid" (rows of discs, each "id" and "name", in reading
  // order) and "live" ("seq", counting up with every new line, and "text").
  static std::string describe(World& world);
  // Asks for an act on the thing of that serial, carried out in the next frame's update.
  static void request(long serial, Act act);
  // The live line: a counter and the last thing said.
  static inline RunField<ScreensRun, long, &ScreensRun::mirrorLiveSeq> liveSeq;
  static inline RunField<ScreensRun, std::string, &ScreensRun::mirrorLiveText> liveText;

 private:
  int lastMoves_ = -1;
  long lastPopup_ = 0;
  bool completeSaid_ = false;
};

}  // namespace pivora
