// What the gameplay screen keeps of a level beyond its session: undo, the level in progress
// between runs, and the player's best.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "puzzle/LevelRecords.h"
#include "puzzle/SavedLevel.h"

namespace pivora {

class Brain;
class DiscManager;

// On the gameplay controller's object. It remembers the player's turns so that undo can take the
// last one back; it stores the level after every turn and puts it back, with a note, when the
// same level opens again; and when the player solves the level it stores the fewest moves and
// the most stars reached. The specified session runs as before around it: it steps aside
// wherever the session decides (a solved level, the solver, a turn under way).
class LevelInProgress : public Component {
 public:
  enum class Turn { Play, Solve, Undo };

  // Shown for noteSeconds when a stored level is put back.
  ObjectHandle welcomeNote;
  float noteSeconds = 2.5f;

  // The one on the screen showing, if any (none in the tutorial).
  static LevelInProgress* onScreen();

  // The gameplay controller has built `level` of `world`: the stored level goes back onto the
  // grid when it is this one and fits it; otherwise what is stored is cleared (one error line
  // when it could not be read or does not fit).
  void levelOpened(int world, int level);
  // The controller has stored the progress of the solved level.
  void levelSolved(int world, int level);
  // The last solve was the player's, in fewer moves than the level's best before it (a first
  // solve sets a best but beats none).
  bool newBest() const { return newBest_; }
  // The level starts over: nothing of it stays stored.
  void forget();
  // A disc's turn has ended and the judge has looked at the grid.
  void turnEnded(int32_t cell, Turn turn);

  // Something to undo, and nothing in the way: the level unsolved and the solver not running.
  bool undoAvailable() const;
  // Starts turning the disc turned last back; false when there is nothing to undo now (a turn
  // under way included).
  bool undo();

  const MoveHistory& history() const { return history_; }
  void describe(JsonWriter& out) const override;

 private:
  Brain* judge() const;
  DiscManager* discAt(int32_t cell) const;
  SavedLevel snapshot() const;
  void restore(const SavedLevel& saved);
  void clearStored();
  void hideNote();

  MoveHistory history_;
  bool newBest_ = false;
  int32_t world_ = 0;
  int32_t level_ = 0;
};

}  // namespace pivora
