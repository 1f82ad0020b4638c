// The days of the daily puzzle solved, as the store keeps them: read back with any damage named
// in one error line (the rest kept), written whole in one write.
#pragma once

#include "puzzle/DailyRecord.h"
#include "puzzle/LevelState.h"

namespace pivora {

class DailyStore {
 public:
  // The record in the current store; a damaged part is left out, with one error line a run
  // for each damaged text (the run's: engine/RunState).
  static DailyRecord read();
  static void write(const DailyRecord& record);
  // What the statistics show of the daily as of today (engine/Calendar's, which a test may set):
  // the streak, the best streak, and every day solved.
  static DailyFigures figures();

  // A dated level solved: its day, moves, stars and whether hints or the solver helped, on time
  // when it was opened as the puzzle of the day it was opened on. A day already solved keeps its
  // first result. What the record says of the day afterwards (nothing for a state without a
  // date that reads).
  static DailyRecord::Added recordSolve(const LevelState& solved, int32_t openedOn);
};

}  // namespace pivora
