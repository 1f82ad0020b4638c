// What a level remembers of its play, on plain values: undo's turns and the best result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace pivora {

// The cells of the player's turns, oldest first: undo takes the last one back. The solver's
// turns are not in it. It keeps the latest kKept turns: the store keeps them as well, in a file
// of limited size (at a turn every 1/15 s, kKept is some eleven minutes of turning).
class MoveHistory {
 public:
  static constexpr size_t kKept = 10000;

  void record(int32_t cell) {
    if (cells_.size() >= kKept) cells_.erase(cells_.begin());
    cells_.push_back(cell);
  }
  std::optional<int32_t> takeLast() {
    if (cells_.empty()) return std::nullopt;
    const int32_t cell = cells_.back();
    cells_.pop_back();
    return cell;
  }
  bool empty() const { return cells_.empty(); }
  size_t size() const { return cells_.size(); }
  const std::vector<int32_t>& cells() const { return cells_; }
  // The latest kKept of `cells`.
  void assign(const std::vector<int32_t>& cells) {
    const size_t from = cells.size() > kKept ? cells.size() - kKept : 0;
    cells_.assign(cells.begin() + static_cast<std::ptrdiff_t>(from), cells.end());
  }

 private:
  std::vector<int32_t> cells_;
};

// The best a player reached on a level: the fewest moves and the most stars, each over every
// solve (a solve in few moves on a lucky deal can earn fewer stars than a longer one), and
// whether those fewest moves took hints. Solves with hints count like any other; of two equal
// move counts, the one reached without help is the one kept.
struct LevelBest {
  static constexpr int32_t kNoMoves = -1;
  int32_t moves = kNoMoves;
  int32_t stars = 0;
  bool helped = false;

  bool operator==(const LevelBest&) const = default;
  bool solved() const { return moves != kNoMoves; }
  // After one more solve in `solvedIn` moves earning `earned` stars, with hints or without.
  LevelBest with(int32_t solvedIn, int32_t earned, bool withHints = false) const {
    LevelBest out = *this;
    if (!solved() || solvedIn < moves) {
      out.moves = solvedIn;
      out.helped = withHints;
    } else if (solvedIn == moves && !withHints) {
      out.helped = false;
    }
    if (earned > stars) out.stars = earned;
    return out;
  }
};

}  // namespace pivora
