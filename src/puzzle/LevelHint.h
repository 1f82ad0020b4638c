// The hint on the gameplay screen, in two layers: where to look, then what to do.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "puzzle/LevelState.h"

namespace pivora {

class Brain;
struct Template;

// On the gameplay controller's object, working on the controller's LevelState. A first press
// marks one disc that is wrong in the nearest solution (the exact solver's, of the board as it
// stands); a second press, the board unchanged, adds the taps it needs. A hint never turns a
// disc and never counts a move; any turn ends it, and the next press chooses afresh. Each layer
// shown counts as a hint used.
class LevelHint : public Component {
 public:
  // What a hint shows of a level as it stands: the disc's cell and the counter-clockwise taps
  // that bring it to the nearest solution; cell -1 when no disc is wrong, or nothing solves it.
  struct Plan {
    int32_t cell = -1;
    int32_t taps = 0;
    bool operator==(const Plan&) const = default;
  };
  static Plan plan(const LevelState& state);

  enum class Layer { None, Where, What };

  // The mark laid on the hinted disc, as a child named "Hint": its text is the taps at the
  // second layer and empty at the first; its children "Arrow" and "Badge" show at the second.
  const Template* markPrefab = nullptr;

  // The one on the screen showing, if any (none in the tutorial).
  static LevelHint* onScreen();

  // A press would show something: a layer still to show, and nothing in the way (the level
  // solved or in a popup, a disc turning, the solver at work).
  bool available();
  // Shows the next layer; false when nothing was shown.
  bool press();
  Layer layer() const { return layer_; }
  // The hinted disc's cell, -1 with no hint showing.
  int32_t cell() const { return layer_ == Layer::None ? -1 : plan_.cell; }

  void update() override;
  void describe(JsonWriter& out) const override;

 private:
  Brain* judge() const;
  LevelState* state() const;
  // The plan for the board as it stands; a turn since the last look ends the hint showing.
  const Plan& current();
  void end();

  Layer layer_ = Layer::None;
  Plan plan_;
  std::vector<int32_t> plannedFor_;  // the turns of the board the plan is for
  bool planned_ = false;
  ObjectHandle mark_;
};

}  // namespace pivora
