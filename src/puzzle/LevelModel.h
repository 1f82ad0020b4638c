// The parsed form of one level string: grid size and the occupied cell indices.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pivora {

// A plain value built from one level string; whoever asked for it owns it.
// The fields keep the names of the level format; the getters are what the grid builder calls.
class LevelModel {
 public:
  // Parses "rows, columns, cell, cell, ...": split at every ',' (empty pieces stay), each piece
  // a decimal integer with optional blanks around it and an optional sign. The cells are kept
  // in string order, unchecked against the grid (the grid builder only asks whether a cell is
  // listed). Pieces are read in order and the first failure wins: std::invalid_argument naming the
  // piece when it is empty, not a decimal integer, or outside int32; std::out_of_range when
  // the string ends before the second field ("" and "4").
  explicit LevelModel(std::string_view levelData);

  int32_t getRowCount() const { return rowCount; }
  int32_t getColumnCount() const { return columnCount; }
  // The list itself, not a copy.
  std::vector<int32_t>& GetDiscIndex() { return discIndex; }
  const std::vector<int32_t>& GetDiscIndex() const { return discIndex; }

  int32_t rowCount = 0;
  int32_t columnCount = 0;
  std::vector<int32_t> discIndex;
};

}  // namespace pivora
