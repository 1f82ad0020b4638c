// Undo, the level in progress kept between runs, and the best of a solved level.
#include "puzzle/LevelInProgress.h"

#include <algorithm>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "puzzle/Board.h"
#include "puzzle/Brain.h"
#include "puzzle/DiscManager.h"
#include "puzzle/GridCreator.h"
#include "puzzle/InputManager.h"
#include "puzzle/MoveCounterManager.h"
#include "storage/StoredSettings.h"

namespace pivora {

namespace {

// The cell of a built disc, from its name ("Disc 12"): read before its own start has.
int32_t cellOf(const Object& disc) {
  const std::string& n = disc.name();
  const auto blank = n.find(' ');
  if (blank == std::string::npos) return -1;
  try {
    return std::stoi(n.substr(blank + 1));
  } catch (const std::exception&) {
    return -1;
  }
}

std::string levelName(int world, int level) {
  return "world " + std::to_string(world) + " level " + std::to_string(level);
}

}  // namespace

LevelInProgress* LevelInProgress::onScreen() {
  static ComponentRef<LevelInProgress> cached;
  LevelInProgress* keeper = cached.get();
  if (keeper && keeper->gameObject().activeInHierarchy()) return keeper;
  Object* creator = World::current().findWithTag("Creator");
  keeper = creator ? creator->getComponent<LevelInProgress>() : nullptr;
  cached = keeper ? keeper->ref<LevelInProgress>() : ComponentRef<LevelInProgress>{};
  return keeper;
}

Brain* LevelInProgress::judge() const {
  const GridCreator* grid = gameObject().getComponent<GridCreator>();
  Object* o = grid ? grid->brain.get() : nullptr;
  return o ? o->getComponent<Brain>() : nullptr;
}

DiscManager* LevelInProgress::discAt(int32_t cell) const {
  const Brain* b = judge();
  if (!b) return nullptr;
  for (const ObjectHandle& h : b->discFeteched) {
    Object* o = h.get();
    if (o && cellOf(*o) == cell) return o->getComponent<DiscManager>();
  }
  return nullptr;
}

void LevelInProgress::levelOpened(int world, int level) {
  world_ = world;
  level_ = level;
  history_ = {};
  Store& store = Store::current();
  if (!store.hasKey(StoredSettings::LEVEL_IN_PROGRESS)) return;
  const GridCreator* grid = gameObject().getComponent<GridCreator>();
  // A level that did not build leaves what is stored alone.
  if (!grid || !judge()) return;
  const std::string* text =
      std::get_if<std::string>(&store.values().at(StoredSettings::LEVEL_IN_PROGRESS));
  if (text && text->empty()) return;
  std::string reason = "not a text";
  std::optional<SavedLevel> saved;
  if (text) saved = SavedLevel::decode(*text, &reason);
  if (saved && (saved->world != world || saved->level != level)) {
    // Another level opens: the one in progress is given up.
    clearStored();
    return;
  }
  if (saved) {
    reason = saved->misfit(Board(grid->rowCount, grid->columnCount, grid->discIndexList));
    if (reason.empty()) {
      restore(*saved);
      return;
    }
  }
  Log::error("The stored level in progress " +
             (saved ? "of " + levelName(saved->world, saved->level) + " " : std::string()) +
             "does not fit (" + reason + "); " + levelName(world, level) + " is dealt afresh");
  clearStored();
}

void LevelInProgress::restore(const SavedLevel& saved) {
  Brain* b = judge();
  for (const ObjectHandle& h : b->discFeteched) {
    Object* o = h.get();
    DiscManager* d = o ? o->getComponent<DiscManager>() : nullptr;
    if (!d) continue;
    const int32_t cell = cellOf(*o);
    const auto state =
        std::find_if(saved.discs.begin(), saved.discs.end(),
                     [cell](const SavedLevel::DiscState& s) { return s.cell == cell; });
    if (state == saved.discs.end()) continue;
    d->pieColor = state->pieColor;
    Board::deal(*d, state->initialRotaion);
    d->actualRotaion = state->actualRotaion;
    Board::updatePieIndex(*d);
    o->setRotation(static_cast<float>(state->actualRotaion) * 90.0f);
    d->ColorTheDisc();
  }
  // The par and the star targets follow the restored deal.
  b->FetechDisc();
  b->solverRan = saved.solverRan;
  MoveCounterManager::numOfDiscRotation = saved.moves;
  history_.assign(saved.history);
  if (Object* note = welcomeNote.get()) {
    note->setActive(true);
    invoke(&LevelInProgress::hideNote, noteSeconds);
  }
}

void LevelInProgress::hideNote() {
  if (Object* note = welcomeNote.get()) note->setActive(false);
}

SavedLevel LevelInProgress::snapshot() const {
  SavedLevel s;
  s.world = world_;
  s.level = level_;
  if (const GridCreator* grid = gameObject().getComponent<GridCreator>()) {
    s.rows = grid->rowCount;
    s.columns = grid->columnCount;
  }
  s.moves = std::max(MoveCounterManager::numOfDiscRotation, 0);
  const Brain* b = judge();
  s.solverRan = b && b->solverRan;
  if (b) {
    for (const ObjectHandle& h : b->discFeteched) {
      Object* o = h.get();
      const DiscManager* d = o ? o->getComponent<DiscManager>() : nullptr;
      if (!d) continue;
      s.discs.push_back({cellOf(*o), d->pieColor, d->initialRotaion, d->actualRotaion});
    }
  }
  std::sort(s.discs.begin(), s.discs.end(),
            [](const SavedLevel::DiscState& a, const SavedLevel::DiscState& c) {
              return a.cell < c.cell;
            });
  s.history = history_.cells();
  return s;
}

void LevelInProgress::turnEnded(int32_t cell, Turn turn) {
  const Brain* b = judge();
  if (!b || b->winOptionGenerated) return;
  if (turn == Turn::Play) history_.record(cell);
  Store::current().setString(StoredSettings::LEVEL_IN_PROGRESS, snapshot().encode());
}

void LevelInProgress::levelSolved(int world, int level) {
  history_ = {};
  newBest_ = false;
  Store& store = Store::current();
  const Brain* b = judge();
  if (b && !b->solverRan) {
    const int32_t moves = MoveCounterManager::numOfDiscRotation;
    const std::string movesKey = StoredSettings::bestMovesKey(world, level);
    const std::string starsKey = StoredSettings::bestStarsKey(world, level);
    const LevelBest was{StoredSettings::bestMoves(store.getInt(movesKey, StoredSettings::NO_BEST)),
                        StoredSettings::bestStars(store.getInt(starsKey, 0))};
    const LevelBest now = was.with(moves, Board::starsFor(Brain::leastRotaionReqToSolve, moves));
    newBest_ = was.solved() && now.moves < was.moves;
    if (now.moves != was.moves || !store.hasKey(movesKey)) store.setInt(movesKey, now.moves);
    if (now.stars != was.stars || !store.hasKey(starsKey)) store.setInt(starsKey, now.stars);
  }
  clearStored();
}

void LevelInProgress::forget() {
  history_ = {};
  clearStored();
}

void LevelInProgress::clearStored() {
  Store& store = Store::current();
  if (!store.hasKey(StoredSettings::LEVEL_IN_PROGRESS)) return;
  const auto& values = store.values();
  const auto it = values.find(StoredSettings::LEVEL_IN_PROGRESS);
  const std::string* text = std::get_if<std::string>(&it->second);
  if (!text || !text->empty()) store.setString(StoredSettings::LEVEL_IN_PROGRESS, "");
}

bool LevelInProgress::undoAvailable() const {
  const Brain* b = judge();
  return !history_.empty() && b && !b->winOptionGenerated && !b->solving();
}

bool LevelInProgress::undo() {
  if (!undoAvailable() || InputManager::inputCounter != 0) return false;
  const std::optional<int32_t> cell = history_.takeLast();
  DiscManager* d = cell ? discAt(*cell) : nullptr;
  if (!d) return false;
  startRoutine(d->RotateDiscBack());
  return true;
}

void LevelInProgress::describe(JsonWriter& out) const {
  out.key("levelInProgress").beginObject();
  out.field("undoTurns", static_cast<int>(history_.size()));
  out.field("undoAvailable", undoAvailable());
  out.field("newBest", newBest_);
  out.endObject();
}

}  // namespace pivora
