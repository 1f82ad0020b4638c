// The exact solver: deduction over each disc's four turns, and search where deduction stops.
#include "puzzle/BoardSolver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <tuple>
#include <unordered_map>

namespace pivora {

namespace {

// Finds the turns that make all neighbouring discs match, how many such solutions there are, and
// the one with the fewest taps. domain_ holds a four-bit mask per disc of the turns still
// possible, and the constructor works out which turns of two neighbours go together. deduce resets
// and narrows the masks and must come before any search; groups then splits the open discs into
// parts that can be solved apart. The searches fix a disc with assign, which spreads the effect
// through propagate, and go back with undo, using the old masks kept on trail_.
constexpr uint8_t bit(int turn) { return static_cast<uint8_t>(1u << turn); }
int size(uint8_t mask) { return std::popcount(static_cast<unsigned>(mask)); }
// Means something only for a mask with one bit: 0100 gives turn 2, while 0110 would give just its
// lowest turn, 1.
int onlyTurn(uint8_t mask) { return std::countr_zero(static_cast<unsigned>(mask)); }
// The same sum as pieIndex, so a colour can be read for a turn the disc is not in: side 3 at turn
// 2 shows quarter 1.
int32_t colourAt(const Board::Disc& disc, int side, int turn) {
  return disc.pieColor[static_cast<size_t>((side + turn) % 4)];
}

}  // namespace

BoardSolver::BoardSolver(const Board& board, size_t tableEntries)
    : tableEntries_(tableEntries), cells_(board.cells()) {
  const size_t n = cells_.size();
  disc_.resize(n);
  domain_.assign(n, 0);
  queued_.assign(n, false);
  position_.assign(n, -1);
  // From cell number to index in cells_, the numbering used for discs from here on. A cell with no
  // disc keeps kNone and so does not count as a neighbour.
  std::vector<int> indexOf(static_cast<size_t>(board.rows() * board.columns()), kNone);
  for (size_t i = 0; i < n; ++i) {
    if (board.disc(cells_[i])) indexOf[static_cast<size_t>(cells_[i])] = static_cast<int>(i);
  }
  for (size_t i = 0; i < n; ++i) {
    const Board::Disc* mine = board.disc(cells_[i]);
    Disc& d = disc_[i];
    if (!mine) {
      // Nothing to solve there: one turn, no neighbours, reported as -1.
      d.start = bit(0);
      continue;
    }
    d.placed = true;
    for (int s = 0; s < Board::kSides; ++s) {
      const int next = board.neighbour(cells_[i], s);
      const int j = next >= 0 ? indexOf[static_cast<size_t>(next)] : kNone;
      d.neighbour[static_cast<size_t>(s)] = j;
      if (j == kNone) continue;
      const Board::Disc& theirs = *board.disc(next);
      // Bit t of the entry for side s and turn r is set when the neighbour at turn t shows back
      // the same colour. An entry of 0 means turn r cannot be part of a solution.
      for (int r = 0; r < 4; ++r) {
        Mask m = 0;
        for (int t = 0; t < 4; ++t) {
          if (colourAt(*mine, s, r) == colourAt(theirs, Board::opposite(s), t)) m |= bit(t);
        }
        d.support[static_cast<size_t>(s)][static_cast<size_t>(r)] = m;
      }
    }
    // Brings a negative count into 0..3 as well: -1 becomes 3.
    const int now = ((mine->actualRotaion % 4) + 4) % 4;
    // Turns in order of taps; a turn that looks like one kept before it on every side with a
    // neighbour is the same arrangement, one tap or more further away.
    for (int k = 0; k < 4; ++k) {
      // With the disc now at turn 3, k visits turns 3, 0, 1, 2 and gives them 0, 1, 2 and 3 taps.
      const int r = (now + k) % 4;
      d.taps[static_cast<size_t>(r)] = k;
      bool seen = false;
      for (int earlier = 0; earlier < k && !seen; ++earlier) {
        const int e = (now + earlier) % 4;
        if (!(d.start & bit(e))) continue;
        // Stays true for a disc with no neighbours, which therefore keeps only its present turn.
        // Colours 1, 2, 1, 2 with four neighbours keep the present turn and the next one.
        // Solutions are thus counted as arrangements that differ on some shared side.
        bool same = true;
        for (int s = 0; s < 4 && same; ++s) {
          if (d.neighbour[static_cast<size_t>(s)] != kNone)
            same = colourAt(*mine, s, r) == colourAt(*mine, s, e);
        }
        seen = same;
      }
      if (!seen) d.start |= bit(r);
    }
  }
}

// Repeats rounds until nothing changes, and returns false if some disc has no turn left. A disc's
// entry in settledInRound is 0 if it had one turn from the start, the round that left it one, or
// -1 if it stays open.
bool BoardSolver::deduce(std::vector<int32_t>* settledInRound, int32_t* rounds) {
  const size_t n = disc_.size();
  // The masks are rewritten here, so older entries would restore values that no longer belong to
  // them.
  trail_.clear();
  for (size_t i = 0; i < n; ++i) domain_[i] = disc_[i].start;
  if (settledInRound) {
    settledInRound->assign(n, -1);
    for (size_t i = 0; i < n; ++i)
      if (size(domain_[i]) == 1) (*settledInRound)[i] = 0;
  }
  int32_t round = 0;
  std::vector<Mask> next(n);
  for (;;) {
    bool changed = false;
    bool empty = false;
    for (size_t i = 0; i < n; ++i) {
      const Disc& d = disc_[i];
      Mask m = domain_[i];
      for (int s = 0; s < 4; ++s) {
        const int j = d.neighbour[static_cast<size_t>(s)];
        if (j == kNone) continue;
        const Mask theirs = domain_[static_cast<size_t>(j)];
        for (int r = 0; r < 4; ++r) {
          // Turn r goes when no turn left to this neighbour shows its colour back.
          if ((m & bit(r)) && !(d.support[static_cast<size_t>(s)][static_cast<size_t>(r)] & theirs))
            m = static_cast<Mask>(m & ~bit(r));
        }
      }
      // Written to next while the tests read domain_, so a round uses only what the round before
      // it knew and its number does not depend on the order of the discs.
      next[i] = m;
      changed |= m != domain_[i];
      empty |= m == 0;
    }
    if (!changed) break;
    ++round;
    for (size_t i = 0; i < n; ++i) {
      if (settledInRound && size(next[i]) == 1 && size(domain_[i]) > 1)
        (*settledInRound)[i] = round;
    }
    domain_.swap(next);
    // Leaves after the swap, so the empty mask is in domain_ for the check below to find.
    if (empty) break;
  }
  if (rounds) *rounds = round;
  for (Mask m : domain_)
    if (m == 0) return false;
  return true;
}

void BoardSolver::set(int i, Mask m) {
  trail_.emplace_back(i, domain_[static_cast<size_t>(i)]);
  domain_[static_cast<size_t>(i)] = m;
}

// Goes back newest first, so a disc changed more than once since the mark ends with the mask it
// had at the mark.
void BoardSolver::undo(size_t mark) {
  while (trail_.size() > mark) {
    domain_[static_cast<size_t>(trail_.back().first)] = trail_.back().second;
    trail_.pop_back();
  }
}

// Carries each narrowed mask on to the neighbours until nothing more changes. queued_ keeps a disc
// from waiting twice, and is cleared on removal so that a later change can queue it again.
bool BoardSolver::propagate() {
  bool ok = true;
  while (!queue_.empty()) {
    const int j = queue_.back();
    queue_.pop_back();
    queued_[static_cast<size_t>(j)] = false;
    // After a failure the queue is still emptied, because the next assign expects no leftover
    // discs or flags.
    if (!ok) continue;
    const Mask theirs = domain_[static_cast<size_t>(j)];
    for (int s = 0; s < 4 && ok; ++s) {
      const int i = disc_[static_cast<size_t>(j)].neighbour[static_cast<size_t>(s)];
      if (i == kNone) continue;
      // The table of disc i for its side facing j, since it is i that is being narrowed.
      const auto& support =
          disc_[static_cast<size_t>(i)].support[static_cast<size_t>(Board::opposite(s))];
      const Mask before = domain_[static_cast<size_t>(i)];
      Mask m = before;
      for (int r = 0; r < 4; ++r) {
        if ((m & bit(r)) && !(support[static_cast<size_t>(r)] & theirs))
          m = static_cast<Mask>(m & ~bit(r));
      }
      if (m == before) continue;
      if (m == 0) {
        // The empty mask is not stored; the false result alone reports the conflict, and the masks
        // narrowed so far wait for the caller's undo.
        ok = false;
        continue;
      }
      set(i, m);
      if (!queued_[static_cast<size_t>(i)]) {
        queued_[static_cast<size_t>(i)] = true;
        queue_.push_back(i);
      }
    }
  }
  return ok;
}

// On false the masks are left partly narrowed, so callers take the trail's size first and undo to
// it whatever the result.
bool BoardSolver::assign(int i, int turn) {
  set(i, bit(turn));
  queued_[static_cast<size_t>(i)] = true;
  queue_.push_back(i);
  return propagate();
}

// Collects open discs that are linked through binding neighbours. No choice in one group limits
// another, so counts multiply and the fewest taps can be found group by group.
std::vector<std::vector<int>> BoardSolver::groups() const {
  const size_t n = disc_.size();
  std::vector<std::vector<int>> out;
  std::vector<bool> taken(n, false);
  // Two open discs bind each other unless every turn left to one matches every turn left to the
  // other; narrowing either later cannot make them bind.
  auto binds = [&](int i, int s) {
    const int j = disc_[static_cast<size_t>(i)].neighbour[static_cast<size_t>(s)];
    if (j == kNone || size(domain_[static_cast<size_t>(j)]) < 2) return kNone;
    const Mask theirs = domain_[static_cast<size_t>(j)];
    for (int r = 0; r < 4; ++r) {
      if ((domain_[static_cast<size_t>(i)] & bit(r)) &&
          (disc_[static_cast<size_t>(i)].support[static_cast<size_t>(s)][static_cast<size_t>(r)] &
           theirs) != theirs)
        return j;
    }
    return kNone;
  };
  for (size_t first = 0; first < n; ++first) {
    if (taken[first] || size(domain_[first]) < 2) continue;
    std::vector<int> group{static_cast<int>(first)};
    taken[first] = true;
    // The group grows while it is walked, so the loop goes by index and reads the size afresh.
    for (size_t k = 0; k < group.size(); ++k) {
      for (int s = 0; s < 4; ++s) {
        const int j = binds(group[k], s);
        if (j != kNone && !taken[static_cast<size_t>(j)]) {
          taken[static_cast<size_t>(j)] = true;
          group.push_back(j);
        }
      }
    }
    // Ascending index is cell order, which keeps the frontier in nearestByTable narrow.
    std::sort(group.begin(), group.end());
    out.push_back(std::move(group));
  }
  return out;
}

// Picks the open disc with the fewest turns left, the first one on a tie, or kNone when the whole
// group is decided. Two is the least an open disc can have, so the walk stops there.
int BoardSolver::choose(const std::vector<int>& group) const {
  int best = kNone;
  int bestSize = 5;
  for (int i : group) {
    const int s = size(domain_[static_cast<size_t>(i)]);
    if (s > 1 && s < bestSize) {
      best = i;
      bestSize = s;
      if (s == 2) break;
    }
  }
  return best;
}

// Adds up the cheapest turn left to each disc without asking whether these fit together, so it
// cannot exceed the real cost. Discs left with taps 0 or 2 and 1 or 3 give 1. With one turn left
// to each disc the sum is exact.
int32_t BoardSolver::lowerBound(const std::vector<int>& group) const {
  int32_t sum = 0;
  for (int i : group) {
    const Disc& d = disc_[static_cast<size_t>(i)];
    const Mask m = domain_[static_cast<size_t>(i)];
    int32_t least = 3;
    for (int r = 0; r < 4; ++r)
      if (m & bit(r)) least = std::min(least, d.taps[static_cast<size_t>(r)]);
    sum += least;
  }
  return sum;
}

void BoardSolver::nearestIn(const std::vector<int>& group, int32_t& best,
                            std::vector<int32_t>& bestTurns) {
  // Equal cost is cut too, so a later solution replaces the best only if it is cheaper.
  if (lowerBound(group) >= best) return;
  const int i = choose(group);
  if (i == kNone) {
    best = lowerBound(group);
    for (int k : group)
      bestTurns[static_cast<size_t>(k)] = onlyTurn(domain_[static_cast<size_t>(k)]);
    return;
  }
  const Disc& d = disc_[static_cast<size_t>(i)];
  // Cheapest turn first, so the first solution found is a good bound.
  std::array<int, 4> order{};
  // Inverts taps, which holds 0..3 once each: a disc now at turn 3 is tried as 3, 0, 1, 2.
  for (int r = 0; r < 4; ++r) order[static_cast<size_t>(d.taps[static_cast<size_t>(r)])] = r;
  for (int r : order) {
    if (!(domain_[static_cast<size_t>(i)] & bit(r))) continue;
    const size_t mark = trail_.size();
    if (assign(i, r)) nearestIn(group, best, bestTurns);
    undo(mark);
  }
}

// Decides the group's discs one by one, keeping only the cheapest way to reach each set of turns
// on the frontier, the decided discs that still have undecided neighbours. Returns false with
// turns untouched if the frontier or the table grows too large; the caller then uses nearestIn.
bool BoardSolver::nearestByTable(const std::vector<int>& group, std::vector<int32_t>& turns) {
  const int m = static_cast<int>(group.size());
  for (int p = 0; p < m; ++p) position_[static_cast<size_t>(group[static_cast<size_t>(p)])] = p;
  // Resets position_ on every way out, since later groups take -1 to mean a disc outside their
  // own.
  struct Clear {
    std::vector<int>& position;
    const std::vector<int>& group;
    ~Clear() {
      for (int i : group) position[static_cast<size_t>(i)] = -1;
    }
  } clear{position_, group};
  // The group in cell order, which is row by row: a disc leaves the frontier once its last
  // neighbour in the group is decided.
  std::vector<int> last(static_cast<size_t>(m), -1);
  for (int p = 0; p < m; ++p) {
    for (int j : disc_[static_cast<size_t>(group[static_cast<size_t>(p)])].neighbour) {
      if (j != kNone && position_[static_cast<size_t>(j)] >= 0)
        last[static_cast<size_t>(p)] =
            std::max(last[static_cast<size_t>(p)], position_[static_cast<size_t>(j)]);
    }
  }
  // One entry a way of turning the frontier's discs, two bits a disc in frontier order: the
  // fewest taps to get there, and the entry before it with this disc's turn for the way back.
  struct Entry {
    uint64_t key;
    int32_t taps;
    uint32_t back;
  };
  // Starts from one entry: no discs decided, no taps spent.
  std::vector<Entry> layer{{0, 0, 0}}, next;
  std::vector<std::vector<uint32_t>> backs(static_cast<size_t>(m));
  std::unordered_map<uint64_t, uint32_t> where;
  std::vector<int> frontier, grown;
  size_t stored = 0;
  for (int p = 0; p < m; ++p) {
    const int i = group[static_cast<size_t>(p)];
    const Disc& d = disc_[static_cast<size_t>(i)];
    // The decided neighbours, all on the frontier: the side towards each and its slot.
    std::array<std::pair<int, int>, 4> checks{};
    int checked = 0;
    for (int s = 0; s < 4; ++s) {
      const int j = d.neighbour[static_cast<size_t>(s)];
      if (j == kNone) continue;
      const int q = position_[static_cast<size_t>(j)];
      // A neighbour at q has this disc at p as a later neighbour, so it has not left the frontier
      // yet.
      if (q < 0 || q >= p) continue;
      const auto slot = std::find(frontier.begin(), frontier.end(), q) - frontier.begin();
      checks[static_cast<size_t>(checked++)] = {s, static_cast<int>(slot)};
    }
    grown.clear();
    std::array<int, 33> from{};  // the old slot of each new one; -1 for this disc
    for (size_t k = 0; k < frontier.size(); ++k) {
      if (last[static_cast<size_t>(frontier[k])] > p) {
        from[grown.size()] = static_cast<int>(k);
        grown.push_back(frontier[k]);
      }
    }
    if (last[static_cast<size_t>(p)] > p) {
      from[grown.size()] = -1;
      grown.push_back(p);
    }
    // A 64-bit key has room for 32 discs. from has one place more, as 32 old discs and this one
    // can be gathered before the test.
    if (grown.size() > 32) return false;
    next.clear();
    where.clear();
    for (size_t e = 0; e < layer.size(); ++e) {
      const uint64_t key = layer[e].key;
      for (int r = 0; r < 4; ++r) {
        if (!(domain_[static_cast<size_t>(i)] & bit(r))) continue;
        bool fits = true;
        for (int c = 0; c < checked && fits; ++c) {
          const auto [side, slot] = checks[static_cast<size_t>(c)];
          const int theirs = static_cast<int>((key >> (2 * slot)) & 3);
          fits = d.support[static_cast<size_t>(side)][static_cast<size_t>(r)] & bit(theirs);
        }
        if (!fits) continue;
        uint64_t grownKey = 0;
        // Turns 1 and 2 on the old frontier make key 1 + 2 * 4 = 9. If the first disc leaves and
        // this one joins at turn 3, the new key is 2 + 3 * 4 = 14.
        for (size_t k = 0; k < grown.size(); ++k) {
          const uint64_t turn = from[k] < 0 ? static_cast<uint64_t>(r) : (key >> (2 * from[k])) & 3;
          grownKey |= turn << (2 * k);
        }
        const int32_t taps = layer[e].taps + d.taps[static_cast<size_t>(r)];
        // Old entry 5 with turn 3 packs to 23; the way back splits it into 23 & 3 = 3 and 23 >> 2
        // = 5.
        const uint32_t back = static_cast<uint32_t>(e << 2) | static_cast<uint32_t>(r);
        // What follows depends only on the frontier's turns, so of two ways to the same key the
        // dearer can be forgotten.
        const auto [at, added] = where.try_emplace(grownKey, static_cast<uint32_t>(next.size()));
        if (added) {
          // Counts the entries of every layer together, because backs keeps a record of each until
          // the end.
          if (++stored > tableEntries_) return false;
          next.push_back({grownKey, taps, back});
        } else if (taps < next[at->second].taps) {
          next[at->second].taps = taps;
          next[at->second].back = back;
        }
      }
    }
    if (next.empty()) return false;  // not reached: a solution of the group is known
    std::vector<uint32_t>& way = backs[static_cast<size_t>(p)];
    way.reserve(next.size());
    for (const Entry& e : next) way.push_back(e.back);
    layer.swap(next);
    frontier.swap(grown);
  }
  // The frontier is empty at the end: one entry, the fewest taps of all.
  uint32_t at = 0;
  // Follows the links from the last disc to the first, reading one turn from each.
  for (int p = m - 1; p >= 0; --p) {
    const uint32_t back = backs[static_cast<size_t>(p)][at];
    turns[static_cast<size_t>(group[static_cast<size_t>(p)])] = static_cast<int32_t>(back & 3);
    at = back >> 2;
  }
  return true;
}

uint64_t BoardSolver::countIn(const std::vector<int>& group, uint64_t limit) {
  const int i = choose(group);
  if (i == kNone) return 1;
  uint64_t total = 0;
  const Mask m = domain_[static_cast<size_t>(i)];
  for (int r = 0; r < 4 && total < limit; ++r) {
    if (!(m & bit(r))) continue;
    const size_t mark = trail_.size();
    // Passes on only what is missing to the limit, so the total cannot go past it.
    if (assign(i, r)) total += countIn(group, limit - total);
    undo(mark);
  }
  return total;
}

// Stops at the first solution, marks its turns in seen and counts in nodes the discs at which a
// choice was made.
bool BoardSolver::anyIn(const std::vector<int>& group, std::vector<Mask>* seen, int64_t* nodes) {
  const int i = choose(group);
  if (i == kNone) {
    if (seen) {
      for (int k : group) (*seen)[static_cast<size_t>(k)] |= domain_[static_cast<size_t>(k)];
    }
    return true;
  }
  if (nodes) ++*nodes;
  const Mask m = domain_[static_cast<size_t>(i)];
  for (int r = 0; r < 4; ++r) {
    if (!(m & bit(r))) continue;
    const size_t mark = trail_.size();
    const bool found = assign(i, r) && anyIn(group, seen, nodes);
    // Undone on success too, so the caller finds the masks as they were.
    undo(mark);
    if (found) return true;
  }
  return false;
}

BoardSolver::Count BoardSolver::count() {
  const uint64_t n = countUpTo(2);
  return n == 0 ? Count::none : n == 1 ? Count::one : Count::several;
}

// Returns the number of solutions or limit, whichever is smaller; a limit of 0 counts as 1.
uint64_t BoardSolver::countUpTo(uint64_t limit) {
  if (limit == 0) limit = 1;
  if (!deduce(nullptr, nullptr)) return 0;
  uint64_t total = 1;
  for (const std::vector<int>& group : groups()) {
    // Once the limit is reached, a group need only show it has a solution at all.
    const uint64_t c = countIn(group, total >= limit ? 1 : limit);
    if (c == 0) return 0;
    // Compares by division so that the product cannot overflow: with limit 10, total 4 and c 3, 3
    // is over 10 / 4 = 2 and the result is 10.
    total = c > limit / total ? limit : std::min(limit, total * c);
  }
  return total;
}

// Searches all discs at once instead of by group, so each result is a whole board, with -1 where
// no disc is placed.
void BoardSolver::enumerate(std::vector<std::vector<int32_t>>& out, size_t limit) {
  if (out.size() >= limit) return;
  std::vector<int> all(disc_.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  const int i = choose(all);
  if (i == kNone) {
    std::vector<int32_t> turns(disc_.size());
    for (size_t k = 0; k < turns.size(); ++k)
      turns[k] = disc_[k].placed ? onlyTurn(domain_[k]) : -1;
    out.push_back(std::move(turns));
    return;
  }
  const Mask m = domain_[static_cast<size_t>(i)];
  for (int r = 0; r < 4 && out.size() < limit; ++r) {
    if (!(m & bit(r))) continue;
    const size_t mark = trail_.size();
    if (assign(i, r)) enumerate(out, limit);
    undo(mark);
  }
}

std::vector<std::vector<int32_t>> BoardSolver::solutions(size_t limit) {
  std::vector<std::vector<int32_t>> out;
  if (limit > 0 && deduce(nullptr, nullptr)) enumerate(out, limit);
  return out;
}

BoardSolver::Analysis BoardSolver::analyse() {
  const size_t n = disc_.size();
  Analysis a;
  a.nearest.assign(n, -1);
  a.taps.assign(n, 0);
  a.forced.assign(n, false);
  const bool consistent = deduce(&a.settledInRound, &a.rounds);
  // A board without a solution returns here or after the search below, with nearest still -1 and
  // taps still 0 for every disc.
  if (!consistent) return a;
  const std::vector<std::vector<int>> open = groups();
  a.deducedAlone = open.empty();

  // A first solution of each group, found as a player who guesses would find it, shows there
  // is one and counts the guesses.
  std::vector<Mask> seen(n, 0);
  for (const std::vector<int>& group : open) {
    if (!anyIn(group, &seen, &a.guesses)) return a;  // deduction cannot see it, but none fits
  }

  std::vector<int32_t> turns(n, -1);
  for (size_t i = 0; i < n; ++i)
    if (size(domain_[i]) == 1) turns[i] = onlyTurn(domain_[i]);
  for (const std::vector<int>& group : open) {
    if (nearestByTable(group, turns)) continue;
    // The highest bound lets the first solution in, and one is known to exist, so the whole group
    // gets its turns.
    int32_t best = INT32_MAX;
    nearestIn(group, best, turns);
  }

  // A disc is forced when no solution gives it another turn. Every solution found marks the
  // turns it uses; a turn left unmarked is tried alone, and a turn with no solution is dropped
  // for good, which narrows the searches after it.
  bool several = false;
  for (const std::vector<int>& group : open) {
    for (int i : group) seen[static_cast<size_t>(i)] |= bit(turns[static_cast<size_t>(i)]);
    for (int i : group) {
      for (int r = 0; r < 4; ++r) {
        const Mask m = domain_[static_cast<size_t>(i)];
        if (!(m & bit(r)) || (seen[static_cast<size_t>(i)] & bit(r))) continue;
        const size_t mark = trail_.size();
        // A solution found here marks turns of the group's other discs too, which spares them
        // their own trial.
        const bool found = assign(i, r) && anyIn(group, &seen, nullptr);
        undo(mark);
        if (found) continue;
        set(i, static_cast<Mask>(m & ~bit(r)));
        queued_[static_cast<size_t>(i)] = true;
        queue_.push_back(i);
        propagate();  // cannot fail: the nearest solution is still there
        // Makes the dropped turn final: with no entries left, a later undo cannot bring it back.
        trail_.clear();
      }
      several |= size(seen[static_cast<size_t>(i)]) > 1;
    }
  }

  a.count = several ? Count::several : Count::one;
  for (size_t i = 0; i < n; ++i) {
    if (!disc_[i].placed) continue;
    a.nearest[i] = turns[i];
    a.taps[i] = disc_[i].taps[static_cast<size_t>(turns[i])];
    a.totalTaps += a.taps[i];
    // Discs settled by deduce are in no group and have no marks in seen, so their mask is tested
    // as well.
    a.forced[i] = size(domain_[i]) == 1 || size(seen[i]) == 1;
  }
  return a;
}

// Chooses among the discs that still need taps: first those settled by deduction, the earliest
// round leading, then forced ones, then the rest. The first disc wins a tie, and -1 means none
// needs a tap.
int BoardSolver::Analysis::hintDisc() const {
  int best = -1;
  std::tuple<int, int32_t> bestKey{3, 0};
  for (size_t i = 0; i < taps.size(); ++i) {
    if (taps[i] == 0) continue;
    const int32_t round = settledInRound[i];
    const std::tuple<int, int32_t> key{round >= 0 ? 0 : forced[i] ? 1 : 2, round >= 0 ? round : 0};
    if (key < bestKey) {
      best = static_cast<int>(i);
      bestKey = key;
    }
  }
  return best;
}

}  // namespace pivora
