// A level dealt on plain discs, with no world: coloured by the build's own colour choice and
// turned at random, as the grid builder deals it, for the solver's tests and benchmark.
#pragma once

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "puzzle/Board.h"
#include "puzzle/LevelModel.h"

namespace pivora::test {

struct PlainDeal {
  Board board;
  std::vector<Board::Disc> discs;  // by place in board.cells(); never resized once placed

  PlainDeal(int rows, int columns, const std::vector<int32_t>& listed, std::mt19937& random)
      : board(rows, columns, listed), discs(board.cells().size()) {
    for (size_t i = 0; i < discs.size(); ++i) board.place(board.cells()[i], discs[i]);
    // Cell by cell rather than the builder's queue: either way every shared side gets one
    // colour drawn once and every outer side a colour of its own.
    auto draw = [&] { return static_cast<int32_t>(random() % 4); };
    for (size_t i = 0; i < discs.size(); ++i)
      Board::chooseColours(discs[i], board.neighbours(board.cells()[i]), draw, [](int) {});
    for (Board::Disc& d : discs) Board::deal(d, static_cast<int32_t>(random() % 4));
  }
  PlainDeal(const LevelModel& level, std::mt19937& random)
      : PlainDeal(level.getRowCount(), level.getColumnCount(), level.GetDiscIndex(), random) {}
  PlainDeal(const PlainDeal&) = delete;
  PlainDeal& operator=(const PlainDeal&) = delete;
};

}  // namespace pivora::test
