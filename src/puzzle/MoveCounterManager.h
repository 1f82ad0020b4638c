// The move counter text and the shared count of quarter turns made in the current level.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RunState.h"
#include "puzzle/PuzzleRun.h"

namespace pivora {

class TextMesh;

class MoveCounterManager : public Component {
 public:
  bool noPrefix = true;
  ComponentRef<TextMesh> textMesh;
  static inline RunField<PuzzleRun, int32_t, &PuzzleRun::numOfDiscRotation> numOfDiscRotation;

  void start() override;
  void incrementMoveCounter();
  // Undo takes a move back; the count never goes below 0.
  void decrementMoveCounter();
  // The count of the level in play, as its state holds it.
  void show(int32_t moves);

 private:
  void draw();
};

}  // namespace pivora
