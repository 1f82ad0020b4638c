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
#include "puzzle/GameplayManager.h"
#include "puzzle/GridCreator.h"
#include "puzzle/InputManager.h"
#include "puzzle/MoveCounterManager.h"
#include "storage/StoredSettings.h"

namespace pivora {

namespace {

// Works on the controller's LevelState and carries results out to the disc objects and the store.
// When a level opens, the stored text is decoded, restored into the state and copied from there to
// the discs and the move count; a turn's end or a shown hint encodes the state again under the
// same key. A solve is weighed against the level's best, after which that key is blanked. The
// judge and the state are looked up anew on each call and may be absent, so showKept() relies on
// levelOpened() having checked both.
std::string levelName(int world, int level, const std::string& date) {
  return date.empty() ? "world " + std::to_string(world) + " level " + std::to_string(level)
                      : "the level of " + date;
}

// When no level is in play: nothing to undo.
const MoveHistory kNoHistory;

}  // namespace

// The found component is remembered between calls, but used only while its object is active.
// Otherwise the "Creator" object is searched for again and the cache replaced or emptied, so a
// newly built screen is picked up.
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

LevelState* LevelInProgress::state() const {
  GameplayManager* gm = gameObject().getComponent<GameplayManager>();
  return gm ? &gm->levelState : nullptr;
}

const MoveHistory& LevelInProgress::history() const {
  const LevelState* s = state();
  return s ? s->history : kNoHistory;
}

// Matches by the cell each object reports, not by its place in the list, and skips handles whose
// object is gone.
DiscManager* LevelInProgress::discAt(int32_t cell) const {
  const Brain* b = judge();
  if (!b) return nullptr;
  for (const ObjectHandle& h : b->discFeteched) {
    Object* o = h.get();
    if (o && GridCreator::cellOf(*o) == cell) return o->getComponent<DiscManager>();
  }
  return nullptr;
}

void LevelInProgress::levelOpened() {
  Store& store = Store::current();
  if (!store.hasKey(StoredSettings::LEVEL_IN_PROGRESS)) return;
  LevelState* level = state();
  // A level that did not build leaves what is stored alone.
  if (!level || !judge()) return;
  // at() cannot throw here because hasKey() passed above; get_if gives null when the value is of
  // another type.
  const std::string* text =
      std::get_if<std::string>(&store.values().at(StoredSettings::LEVEL_IN_PROGRESS));
  // Empty text is what clearStored() leaves behind, so it means nothing is kept and deserves no
  // error line.
  if (text && text->empty()) return;
  // This reason stands only when the value is not a string, since decode() is then never reached.
  std::string reason = "not a text";
  std::optional<SavedLevel> saved;
  if (text) saved = SavedLevel::decode(*text, &reason);
  if (saved) {
    bool otherLevel = false;
    if (level->restore(*saved, &reason, &otherLevel)) {
      showKept();
      return;
    }
    // Another level opens: the one in progress is given up.
    if (otherLevel) {
      clearStored();
      return;
    }
  }
  // Reached when the value is not text, does not decode, or decodes to this very level but fails
  // its grid. Only in the last case is `saved` set, so only then can its level be named.
  Log::error(
      "The stored level in progress " +
      (saved ? "of " + levelName(saved->world, saved->level, saved->date) + " " : std::string()) +
      "does not fit (" + reason + "); " + levelName(level->world, level->level, level->date) +
      " is dealt afresh");
  clearStored();
}

void LevelInProgress::showKept() {
  Brain* b = judge();
  const LevelState* level = state();
  for (const ObjectHandle& h : b->discFeteched) {
    Object* o = h.get();
    DiscManager* d = o ? o->getComponent<DiscManager>() : nullptr;
    const Board::Disc* kept = d ? level->disc(GridCreator::cellOf(*o)) : nullptr;
    if (!kept) continue;
    // Copies just the Board::Disc part, leaving the DiscManager's other members as they are. It
    // precedes ColorTheDisc() so that the colours drawn are the kept ones.
    static_cast<Board::Disc&>(*d) = *kept;
    // The turn is held in quarters, so 3 becomes 270 degrees.
    o->setRotation(static_cast<float>(kept->actualRotaion) * 90.0f);
    d->ColorTheDisc();
  }
  // The par and the star targets follow the restored deal.
  b->FetechDisc();
  // Sets the shared count without drawing; the counter's text follows at its next draw.
  MoveCounterManager::numOfDiscRotation = level->moves;
  if (Object* note = welcomeNote.get()) {
    note->setActive(true);
    invoke(&LevelInProgress::hideNote, noteSeconds);
  }
}

void LevelInProgress::hideNote() {
  if (Object* note = welcomeNote.get()) note->setActive(false);
}

// Once winOptionGenerated is set or forget() has run, nothing is stored, so a late turn cannot
// bring back a level that was already cleared.
void LevelInProgress::turnEnded() {
  const Brain* b = judge();
  const LevelState* level = state();
  if (!b || !level || b->winOptionGenerated || forgotten_) return;
  Store::current().setString(StoredSettings::LEVEL_IN_PROGRESS, level->kept().encode());
}

void LevelInProgress::hintShown() {
  Store& store = Store::current();
  // The count and the level with it, in one write.
  const Store::Change hint(store);
  store.setInt(StoredSettings::HINTS_USED,
               StoredSettings::counted(store.getInt(StoredSettings::HINTS_USED, 0)));
  // Must stay within the lifetime of `hint` to join its write. If turnEnded() declines to store,
  // the hint count is still written.
  turnEnded();
}

void LevelInProgress::levelSolved() {
  LevelState* played = state();
  if (!played) return;
  played->history = {};
  newBest_ = false;
  Store& store = Store::current();
  const int32_t world = played->world, level = played->level;
  // Daily levels and levels the solver has started on skip the best, yet still lose their stored
  // progress below.
  if (judge() && !played->solverRan && played->date.empty()) {
    const int32_t moves = played->moves;
    const std::string movesKey = StoredSettings::bestMovesKey(world, level);
    const std::string starsKey = StoredSettings::bestStarsKey(world, level);
    const std::string helpedKey = StoredSettings::bestHelpedKey(world, level);
    const LevelBest was{StoredSettings::bestMoves(store.getInt(movesKey, StoredSettings::NO_BEST)),
                        StoredSettings::bestStars(store.getInt(starsKey, 0)),
                        StoredSettings::isOn(store.getInt(helpedKey, 0))};
    const LevelBest now =
        was.with(moves, Board::starsFor(played->par, moves), played->hintsUsed > 0);
    // With a best of 12, a solve in 10 is a new best and one in 12 is not. A first solve has no
    // earlier count to beat, so it gives false.
    newBest_ = was.solved() && now.moves < was.moves;
    // An unchanged value is not written again, but a missing key is, so a first solve that earns 0
    // stars still leaves a stars entry.
    if (now.moves != was.moves || !store.hasKey(movesKey)) store.setInt(movesKey, now.moves);
    if (now.stars != was.stars || !store.hasKey(starsKey)) store.setInt(starsKey, now.stars);
    if (now.helped != was.helped) store.setInt(helpedKey, now.helped ? 1 : 0);
  }
  clearStored();
}

void LevelInProgress::forget() {
  if (LevelState* level = state()) level->history = {};
  // Nothing in this class resets the flag, so this component stores no level from here on.
  forgotten_ = true;
  clearStored();
}

void LevelInProgress::clearStored() {
  Store& store = Store::current();
  if (!store.hasKey(StoredSettings::LEVEL_IN_PROGRESS)) return;
  const auto& values = store.values();
  const auto it = values.find(StoredSettings::LEVEL_IN_PROGRESS);
  const std::string* text = std::get_if<std::string>(&it->second);
  // Writes only when there is something to blank, a value of the wrong type included; text that is
  // already empty costs no write.
  if (!text || !text->empty()) store.setString(StoredSettings::LEVEL_IN_PROGRESS, "");
}

bool LevelInProgress::undoAvailable() const {
  const Brain* b = judge();
  const LevelState* level = state();
  return level && level->canUndo() && b && !b->winOptionGenerated && !b->solving();
}

bool LevelInProgress::undo() {
  // A nonzero inputCounter means a turn is under way. undoAvailable() has also proved the state
  // present, which the next line depends on.
  if (!undoAvailable() || InputManager::inputCounter != 0) return false;
  const std::optional<int32_t> cell = state()->undo();
  DiscManager* d = cell ? discAt(*cell) : nullptr;
  if (!d) return false;
  // The state has already gone back by now; the routine only brings the disc on the screen after
  // it.
  startRoutine(d->RotateDiscBack());
  return true;
}

void LevelInProgress::describe(JsonWriter& out) const {
  out.key("levelInProgress").beginObject();
  out.field("undoTurns", static_cast<int>(history().size()));
  out.field("undoAvailable", undoAvailable());
  out.field("newBest", newBest_);
  out.endObject();
}

}  // namespace pivora
