// The hint: the exact solver's nearest solution of the board as it stands, shown a layer a press.
#include "puzzle/LevelHint.h"

#include <string>

#include "engine/Drawing.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "puzzle/BoardSolver.h"
#include "puzzle/Brain.h"
#include "puzzle/DiscManager.h"
#include "puzzle/GameplayManager.h"
#include "puzzle/GridCreator.h"
#include "puzzle/InputManager.h"
#include "puzzle/LevelInProgress.h"

namespace pivora {

namespace {

// Kept in the order of state.discs, because current() compares the entries by position.
std::vector<int32_t> turnsOf(const LevelState& state) {
  std::vector<int32_t> turns;
  turns.reserve(state.discs.size());
  for (const Board::Disc& d : state.discs) turns.push_back(d.actualRotaion);
  return turns;
}

}  // namespace

// Solves the board as it now stands. The solver numbers discs in its own way, so its choice is
// turned back into a grid cell; when it has no disc to suggest, the default plan is returned.
LevelHint::Plan LevelHint::plan(const LevelState& state) {
  BoardSolver solver(state.board());
  const BoardSolver::Analysis a = solver.analyse();
  const int disc = a.hintDisc();
  if (disc < 0) return {};
  return {solver.cell(disc), a.taps[static_cast<size_t>(disc)]};
}

// The cached component serves while its object is active; otherwise the object tagged "Creator" is
// looked up again, and finding none empties the cache.
LevelHint* LevelHint::onScreen() {
  static ComponentRef<LevelHint> cached;
  LevelHint* hint = cached.get();
  if (hint && hint->gameObject().activeInHierarchy()) return hint;
  Object* creator = World::current().findWithTag("Creator");
  hint = creator ? creator->getComponent<LevelHint>() : nullptr;
  cached = hint ? hint->ref<LevelHint>() : ComponentRef<LevelHint>{};
  return hint;
}

Brain* LevelHint::judge() const {
  const GridCreator* grid = gameObject().getComponent<GridCreator>();
  Object* o = grid ? grid->brain.get() : nullptr;
  return o ? o->getComponent<Brain>() : nullptr;
}

LevelState* LevelHint::state() const {
  GameplayManager* gm = gameObject().getComponent<GameplayManager>();
  return gm ? &gm->levelState : nullptr;
}

// Solves again only when a disc's turn differs from those the plan was made for. One disc going
// from 1 to 2 is enough.
const LevelHint::Plan& LevelHint::current() {
  const LevelState* s = state();
  if (!s) {
    plan_ = {};
    return plan_;
  }
  // Asked every frame by the button: compared in place, so an idle frame allocates nothing.
  bool same = planned_ && plannedFor_.size() == s->discs.size();
  for (size_t i = 0; same && i < s->discs.size(); ++i)
    same = plannedFor_[i] == s->discs[i].actualRotaion;
  if (!same) {
    // A mark on screen belongs to the old plan, so it goes before the new one is made.
    end();
    plannedFor_ = turnsOf(*s);
    plan_ = plan(*s);
    planned_ = true;
  }
  return plan_;
}

// The cheap refusals come first, because current() may run the solver. With the second layer
// already showing there is nothing more to reveal, so the answer is no.
bool LevelHint::available() {
  const LevelState* s = state();
  if (!s || s->completed) return false;
  const Brain* b = judge();
  if (!b || b->winOptionGenerated || b->solving()) return false;
  if (InputManager::inputCounter != 0 || world().findWithTag("popup")) return false;
  return current().cell >= 0 && layer_ != Layer::What;
}

bool LevelHint::press() {
  // More than a guard: it has brought plan_ up to date, dropping a stale mark and returning layer_
  // to None, and it has shown that judge() and state() are not null, which the code below relies
  // on.
  if (!available()) return false;
  if (layer_ == Layer::None) {
    Object* disc = nullptr;
    for (const ObjectHandle& h : judge()->discFeteched) {
      Object* o = h.get();
      const DiscManager* d = o ? o->getComponent<DiscManager>() : nullptr;
      if (d && d->discIndex == plan_.cell) disc = o;
    }
    // Leaves before hintsUsed is raised, so a press that shows nothing is not counted.
    if (!disc || !markPrefab) return false;
    Object* mark = world().instantiate(*markPrefab, disc->position());
    mark->setName("Hint");
    mark->setParent(disc, false);
    // Just in front of the disc and its neighbours, and upright whatever the disc's turn: no
    // turn happens under a hint.
    mark->setLocalPosition({0, 0, -0.05f});
    mark->setLocalRotation(-disc->localRotation());
    mark_ = mark->handle();
    layer_ = Layer::Where;
  } else {
    // The second press adds to the same mark how many taps the disc needs, and swaps the pulse for
    // the arrow and badge.
    Object* mark = mark_.get();
    if (TextMesh* text = mark ? mark->getComponent<TextMesh>() : nullptr)
      text->text = std::to_string(plan_.taps);
    for (const char* part : {"Arrow", "Badge"}) {
      if (Object* o = mark ? mark->findChild(part) : nullptr) o->setActive(true);
    }
    if (Object* pulse = mark ? mark->findChild("Pulse") : nullptr) pulse->setActive(false);
    layer_ = Layer::What;
  }
  // Counted per layer, so a hint opened fully adds 2.
  ++state()->hintsUsed;
  if (auto* kept = gameObject().getComponent<LevelInProgress>()) kept->hintShown();
  return true;
}

// Takes the mark down once the level is solved, a turn holds the input lock, the mark's object is
// gone or the judge is solving.
void LevelHint::update() {
  if (layer_ == Layer::None) return;
  const LevelState* s = state();
  const Brain* b = judge();
  if (!s || s->completed || InputManager::inputCounter != 0 || !mark_.get() ||
      (b && b->solving())) {
    end();
    return;
  }
  // Called for its side effect: if the turns no longer match the plan, it ends the hint.
  current();
}

// Does no harm when no mark is up. The plan is kept, so asking again on an unchanged board needs
// no new solve.
void LevelHint::end() {
  if (Object* mark = mark_.get()) mark->destroy();
  mark_ = {};
  layer_ = Layer::None;
}

void LevelHint::describe(JsonWriter& out) const {
  out.key("hint").beginObject();
  out.field("layer", static_cast<int>(layer_));
  out.field("cell", static_cast<int>(cell()));
  out.endObject();
}

}  // namespace pivora
