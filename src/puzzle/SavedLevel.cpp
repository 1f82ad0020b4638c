// The level in progress in and out of its line of text, and whether it fits a level's grid.
#include "puzzle/SavedLevel.h"

#include <algorithm>
#include <climits>
#include <sstream>

#include "puzzle/LevelRecords.h"

namespace pivora {

namespace {

// Far above any grid of the catalogue (13 x 10), so a damaged count reserves nothing silly.
constexpr int32_t kMaxSide = 64;

// A whole token of decimal digits, within 0..max.
bool number(const std::string& token, int32_t max, int32_t& out) {
  // Ten digits are enough for INT_MAX, and the largest such number, 9999999999, fits a long long,
  // so the sum below cannot overflow. "2147483648" passes this test but fails the one against max.
  // Signs are refused, and out is written only on success.
  if (token.empty() || token.size() > 10) return false;
  long long v = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > max) return false;
  out = static_cast<int32_t>(v);
  return true;
}

// YYYY-MM-DD, the digits alone checked: which days exist is the calendar's business.
bool dateShaped(const std::string& token) {
  if (token.size() != 10 || token[4] != '-' || token[7] != '-') return false;
  for (size_t i = 0; i < token.size(); ++i) {
    if (i == 4 || i == 7) continue;
    if (token[i] < '0' || token[i] > '9') return false;
  }
  return true;
}

bool quarterDigit(char c, int32_t& out) {
  if (c < '0' || c > '3') return false;
  out = c - '0';
  return true;
}

}  // namespace

std::string SavedLevel::encode() const {
  std::string out = std::string(kTag) + " " + std::to_string(kVersion);
  out += " world " + std::to_string(world) + " level " + std::to_string(level);
  if (!date.empty()) out += " date " + date;
  out += " grid " + std::to_string(rows) + " " + std::to_string(columns);
  out += " moves " + std::to_string(moves) + " solver " + (solverRan ? "1" : "0");
  if (hintsUsed > 0) out += " hints " + std::to_string(hintsUsed);
  out += " discs " + std::to_string(discs.size());
  for (const DiscState& d : discs) {
    out += " " + std::to_string(d.cell) + ":";
    for (int32_t c : d.pieColor) out += static_cast<char>('0' + c);
    out += ":";
    out += static_cast<char>('0' + d.initialRotaion);
    out += static_cast<char>('0' + d.actualRotaion);
  }
  out += " history " + std::to_string(history.size());
  for (int32_t cell : history) out += " " + std::to_string(cell);
  return out;
}

std::optional<SavedLevel> SavedLevel::decode(const std::string& text, std::string* reason) {
  std::istringstream in(text);
  std::string token;
  auto fail = [&](const std::string& why) -> std::optional<SavedLevel> {
    if (reason) *reason = why;
    return std::nullopt;
  };
  auto word = [&](const char* expected) {
    return static_cast<bool>(in >> token) && token == expected;
  };
  auto read = [&](int32_t max, int32_t& out) {
    return static_cast<bool>(in >> token) && number(token, max, out);
  };

  SavedLevel s;
  int32_t solver = 0, count = 0;
  if (!word(kTag)) return fail("not a level in progress");
  // Read exactly as written: "0000000001" is no version this one wrote.
  if (!(in >> token) || token != std::to_string(kVersion))
    return fail("written by another version");
  if (!word("world") || !read(4, s.world)) return fail("no world 0..4");
  if (!word("level") || !read(99, s.level)) return fail("no level 0..99");
  if (!(in >> token)) return fail("no grid");
  if (token == "date") {
    if (!(in >> token) || !dateShaped(token)) return fail("no date YYYY-MM-DD");
    s.date = token;
    if (!(in >> token)) return fail("no grid");
  }
  if (token != "grid" || !read(kMaxSide, s.rows) || !read(kMaxSide, s.columns))
    return fail("no grid");
  if (!word("moves") || !read(kMaxMoves, s.moves))
    return fail("no move count 0.." + std::to_string(kMaxMoves));
  if (!word("solver") || !read(1, solver)) return fail("no solver mark");
  s.solverRan = solver == 1;
  if (!(in >> token)) return fail("no disc count");
  if (token == "hints") {
    if (!read(INT_MAX, s.hintsUsed)) return fail("no hint count");
    if (!(in >> token)) return fail("no disc count");
  }
  if (token != "discs" || !read(s.rows * s.columns, count)) return fail("no disc count");
  for (int32_t i = 0; i < count; ++i) {
    // cell:cccc:ia
    if (!(in >> token)) return fail("fewer discs than counted");
    const auto colon = token.find(':');
    DiscState d;
    if (colon == std::string::npos || !number(token.substr(0, colon), INT_MAX, d.cell) ||
        token.size() != colon + 8 || token[colon + 5] != ':')
      return fail("disc " + std::to_string(i) + " unreadable");
    bool ok = true;
    for (size_t q = 0; q < 4; ++q) ok = ok && quarterDigit(token[colon + 1 + q], d.pieColor[q]);
    ok = ok && quarterDigit(token[colon + 6], d.initialRotaion) &&
         quarterDigit(token[colon + 7], d.actualRotaion);
    if (!ok) return fail("disc " + std::to_string(i) + " has a colour or turn outside 0..3");
    if (!s.discs.empty() && d.cell <= s.discs.back().cell) return fail("discs out of cell order");
    s.discs.push_back(d);
  }
  if (!word("history") || !read(static_cast<int32_t>(MoveHistory::kKept), count))
    return fail("no undo history");
  for (int32_t i = 0; i < count; ++i) {
    int32_t cell = 0;
    if (!read(INT_MAX, cell)) return fail("fewer undo turns than counted");
    s.history.push_back(cell);
  }
  if (in >> token) return fail("more than a level in progress");
  return s;
}

std::string SavedLevel::misfit(const Board& level) const {
  if (rows != level.rows() || columns != level.columns())
    return "a grid of " + std::to_string(rows) + " x " + std::to_string(columns) +
           " where the level has " + std::to_string(level.rows()) + " x " +
           std::to_string(level.columns());
  const std::vector<int>& cells = level.cells();
  if (discs.size() != cells.size())
    return std::to_string(discs.size()) + " discs where the level has " +
           std::to_string(cells.size());
  std::vector<int32_t> listed;
  for (size_t i = 0; i < discs.size(); ++i) {
    if (discs[i].cell != cells[i])
      return "a disc on cell " + std::to_string(discs[i].cell) + ", which the level leaves empty";
    listed.push_back(discs[i].cell);
  }
  // Brought home, as the solver would, every facing pair must match.
  Board home(rows, columns, listed);
  std::vector<Board::Disc> unturned(discs.size());
  for (size_t i = 0; i < discs.size(); ++i) {
    unturned[i].pieColor = discs[i].pieColor;
    unturned[i].discFilled = true;
    home.place(discs[i].cell, unturned[i]);
  }
  if (!home.solved()) return "colours that no turns can match";
  if (moves < 0 || moves > kMaxMoves)
    return std::to_string(moves) + " moves, outside the counter's 0.." + std::to_string(kMaxMoves);
  if (static_cast<int64_t>(history.size()) > moves)
    return std::to_string(history.size()) + " turns to undo in " + std::to_string(moves) + " moves";
  for (int32_t cell : history) {
    if (!level.occupied(cell)) return "a turn to undo on the empty cell " + std::to_string(cell);
  }
  // The player's turns alone leave as many moves as undo's history holds, and every disc at its
  // deal plus its turns there; anything else would let one tap store a best no play can reach.
  // The solver's turns are in no history (its mark earns no best), and past kKept turns the
  // history has lost its oldest: neither can be checked. (Thousands of turns taken back after
  // the history was cut also fail here: that rare level is dealt afresh.)
  if (solverRan || moves > static_cast<int32_t>(MoveHistory::kKept)) return {};
  const auto turns = static_cast<int32_t>(history.size());
  if (moves != turns)
    return std::to_string(moves) + " moves with " + std::to_string(turns) +
           (turns == 1 ? " turn" : " turns") + " to undo";
  for (const DiscState& d : discs) {
    const auto own = static_cast<int32_t>(std::count(history.begin(), history.end(), d.cell));
    if (d.actualRotaion != (d.initialRotaion + own) % 4)
      return "disc " + std::to_string(d.cell) + " stands at " + std::to_string(d.actualRotaion) +
             " where its deal and its " + std::to_string(own) + " turns leave it at " +
             std::to_string((d.initialRotaion + own) % 4);
  }
  return {};
}

}  // namespace pivora
