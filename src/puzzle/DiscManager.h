// One disc: four coloured quarters, links to its neighbours, its turn and the turn routines.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "puzzle/Board.h"

namespace pivora {

class Brain;
class MoveCounterManager;
class SpriteRenderer;

// The disc as the player sees it: a Board::Disc (its quarters and turns, by the board's rules)
// drawn by its four "Pie:" children, turned with an animation and a sound, and linked to the
// discs beside it in the scene. Directions and quarters: 0 up, 1 right, 2 down, 3 left.
class DiscManager : public Component, public Board::Disc {
 public:
  std::array<ObjectHandle, 4> neighbour;
  bool overrideColor = false;
  int32_t ovverrideThemeIndex = 0;
  ComponentRef<MoveCounterManager> _moveCounterManager;
  int32_t discIndex = 0;
  ComponentRef<Brain> _brain;

  // Runs at start rather than at creation: the builder renames each disc right after copying it.
  void start() override;
  void describe(JsonWriter& out) const override;

  void AssignColor();
  void ColorTheDisc();
  Routine _rotateDisc(int numOfRotation, float rotationSpeed);
  Routine RotateDiscTutorial(int numOfRotation);
  Routine RotateDiscToSolve();
  // Undo's turn: a quarter turn back, clockwise, at a tap's speed, one move taken off the count.
  Routine RotateDiscBack();
  void UpdatePieIndex();
  bool DiscSolved() const;

  // While one lives, the colouring reads each theme pie colour once instead of on every one of
  // its many visits; the grid builder holds one around its colouring pass, in which the theme
  // cannot change.
  class ColourPassScope {
   public:
    ColourPassScope();
    ~ColourPassScope();
    ColourPassScope(const ColourPassScope&) = delete;
    ColourPassScope& operator=(const ColourPassScope&) = delete;
  };

 private:
  enum class TurnKind { Play, Solve, Undo, Tutorial };
  Routine turnRoutine(int numOfRotation, float rotationSpeed, TurnKind kind);
  // The links and sprites are looked up once and re-checked on every use.
  DiscManager* neighbourDisc(int direction) const;
  Board::Neighbours neighbourDiscs() const;
  void paintPie(int quarter, int32_t colorIndex, bool overrideTheme, int32_t themeIndex);
  void showMarks(bool overrideTheme, int32_t themeIndex);
  mutable std::array<ObjectHandle, 4> linkedFor_;
  mutable std::array<DiscManager*, 4> linkedDisc_{};
  std::array<ComponentRef<SpriteRenderer>, 4> pieSprite_;
  bool paintPending_ = false;
  bool waitingToColor_ = false;
};

}  // namespace pivora
