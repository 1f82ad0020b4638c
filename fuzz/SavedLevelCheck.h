// Invariants of the stored level in progress's reader, shared by its fuzz target and the
// regression test.
#pragma once

#include <string>
#include <string_view>

#include "puzzle/Board.h"
#include "puzzle/SavedLevel.h"

namespace pivora::fuzz {

// Empty when every invariant holds, otherwise what broke.
inline std::string checkSavedLevel(std::string_view input) {
  std::string reason;
  const auto level = SavedLevel::decode(std::string(input), &reason);
  if (!level) return reason.empty() ? "refused without a reason" : "";
  if (!reason.empty()) return "read, yet with a reason: " + reason;
  // What it read it writes back as it was read, and reads the same again.
  const std::string again = level->encode();
  const auto back = SavedLevel::decode(again, &reason);
  if (!back) return "its own text refused: " + reason;
  if (!(*back == *level)) return "read back differently";
  if (back->encode() != again) return "written differently the second time";
  // Judged against the grid it names and against a grid it does not: an answer, never a crash.
  std::vector<int32_t> cells;
  for (const auto& d : level->discs) cells.push_back(d.cell);
  (void)level->misfit(Board(level->rows, level->columns, cells));
  (void)level->misfit(Board(3, 3, {0, 1, 2, 3, 4, 5, 6}));
  return "";
}

}  // namespace pivora::fuzz
