// The judge of one grid: the disc list, the par, the win check and the automatic solver.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/RunState.h"
#include "puzzle/PuzzleRun.h"

namespace pivora {

class Brain : public Component {
 public:
  std::vector<ObjectHandle> discFeteched;
  bool winOptionGenerated = false;
  // Quarter turns that bring the current grid back to its dealt colouring.
  static inline RunField<PuzzleRun, int32_t, &PuzzleRun::leastRotaionReqToSolve>
      leastRotaionReqToSolve;

  // Drops the "(Clone)" suffix so the object carries its template's name.
  void awake() override;

  void FetechDisc();
  void CheckWin();
  bool didCompleteGrid() const;
  void SolveLevel();
  Routine _SolveLevel();
  static int MovesToGetStar(int starCount);

  // A solver routine of this judge is under way, its pauses between discs included.
  bool solving() const { return solversRunning_ > 0; }

 private:
  int solversRunning_ = 0;
};

}  // namespace pivora
