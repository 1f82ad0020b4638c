// What the gameplay screen keeps of a level beyond its session: undo, the level in progress
// between runs, and the player's best.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "puzzle/LevelRecords.h"
#include "puzzle/LevelState.h"
#include "puzzle/SavedLevel.h"

namespace pivora {

class Brain;
class DiscManager;

// On the gameplay controller's object, working on the controller's LevelState. Undo takes the
// player's last turn back; it stores the level after every turn and puts it back, with a note, when
// the same level opens again; and when the player solves the level it stores the fewest moves and
// the most stars reached. The specified session runs as before around it: it steps aside
// wherever the session decides (a solved level, the solver, a turn under way).
class LevelInProgress : public Component {
 public:
  // Shown for noteSeconds when a stored level is put back.
  ObjectHandle welcomeNote;
  float noteSeconds = 2.5f;

  // The one on the screen showing, if any (none in the tutorial).
  static LevelInProgress* onScreen();

  // The gameplay controller has built its level and taken its state: the stored level goes
  // back onto the grid when it is this one and fits it; otherwise what is stored is cleared (one
  // error line when it could not be read or does not fit).
  void levelOpened();
  // The controller has stored the progress of the solved level.
  void levelSolved();
  // The last solve was the player's, in fewer moves than the level's best before it (a first
  // solve sets a best but beats none).
  bool newBest() const { return newBest_; }
  // The level starts over: nothing of it stays stored, not even by a turn that ends before the
  // screen is built again.
  void forget();
  // A disc's turn has ended and the judge has looked at the grid: the level is stored as its
  // state holds it now.
  void turnEnded();
  // A hint was shown: the count of every hint goes on, and the level is stored with its hints,
  // so that a relaunch shows them on the level-complete popup too.
  void hintShown();

  // Something to undo, and nothing in the way: the level unsolved and the solver not running.
  bool undoAvailable() const;
  // Takes the disc turned last back in the level's state and starts its turn back; false when
  // there is nothing to undo now (a turn under way included).
  bool undo();

  // Undo's turns, as the level's state holds them (none off the gameplay screen).
  const MoveHistory& history() const;
  void describe(JsonWriter& out) const override;

 private:
  Brain* judge() const;
  LevelState* state() const;
  DiscManager* discAt(int32_t cell) const;
  // The discs, the counter and the par as the state holds them once a kept level is put back.
  void showKept();
  void clearStored();
  void hideNote();

  bool newBest_ = false;
  bool forgotten_ = false;
};

}  // namespace pivora
