// The judge of one grid: par, win check and the solver that turns every disc back.
#include "puzzle/Brain.h"

#include <vector>

#include "engine/Object.h"
#include "engine/World.h"
#include "puzzle/Board.h"
#include "puzzle/DiscManager.h"
#include "puzzle/GameplayManager.h"
#include "puzzle/LevelInProgress.h"
#include "puzzle/PuzzleHooks.h"
#include "puzzle/SolvedLight.h"

namespace pivora {

void Brain::awake() {
  const std::string& n = gameObject().name();
  const auto cut = n.find('(');
  if (cut != std::string::npos) gameObject().setName(n.substr(0, cut));
}

void Brain::FetechDisc() {
  discFeteched.clear();
  std::vector<const Board::Disc*> dealt;
  for (Object* o : world().findAllWithTag("Disc")) {
    discFeteched.push_back(o->handle());
    if (const DiscManager* d = o->getComponent<DiscManager>()) dealt.push_back(d);
  }
  leastRotaionReqToSolve = Board::par(dealt);
}

bool Brain::didCompleteGrid() const {
  for (const ObjectHandle& h : discFeteched) {
    Object* o = h.get();
    if (!o) continue;
    const DiscManager* d = o->getComponent<DiscManager>();
    if (d && !d->DiscSolved()) return false;
  }
  return true;
}

void Brain::CheckWin() {
  if (!didCompleteGrid()) return;
  if (winOptionGenerated) return;
  winOptionGenerated = true;
  Object* creator = world().findWithTag("Creator");
  if (GameplayManager* gm = creator ? creator->getComponent<GameplayManager>() : nullptr) {
    gm->LevelCompleted();
    // The board lights up while the level-complete popup slides in over it, to a brighter
    // chime when the solve beat the level's best.
    const auto* kept = creator->getComponent<LevelInProgress>();
    if (SolvedLight* light = gameObject().getComponent<SolvedLight>())
      light->play(discFeteched, kept && kept->newBest());
  } else if (const PuzzleHooks& hooks = PuzzleHooks::instance(); hooks.gridSolvedOutsidePlay) {
    // The tutorial's 2 x 2 screen counts the player's own taps; the solver's turns reach it
    // only here.
    hooks.gridSolvedOutsidePlay();
  }
}

void Brain::SolveLevel() { startRoutine(_SolveLevel()); }

Routine Brain::_SolveLevel() {
  // One solver at a time, as one turn at a time: a second would turn every disc again past
  // home.
  if (solving()) co_return;
  // A level the solver has touched earns no best: the mark is the level's, kept with it.
  Object* creator = world().findWithTag("Creator");
  if (GameplayManager* gm = creator ? creator->getComponent<GameplayManager>() : nullptr)
    gm->levelState.solverRan = true;
  ++solversRunning_;
  // Counted down however the routine ends; the judge may be gone by then.
  struct Running {
    ComponentRef<Brain> judge;
    ~Running() {
      if (Brain* b = judge.get()) --b->solversRunning_;
    }
  } running{ref<Brain>()};
  co_await seconds(0);
  // A copy: a new grid handed over mid-solve must not shift the walk under our feet.
  const std::vector<ObjectHandle> discs = discFeteched;
  for (const ObjectHandle& h : discs) {
    Object* o = h.get();
    DiscManager* d = o ? o->getComponent<DiscManager>() : nullptr;
    if (!d) continue;
    RoutineRef turn = startRoutine(d->RotateDiscToSolve());
    co_await turn;
    co_await seconds(0.35);
  }
  co_await nextFrame();
}

int Brain::MovesToGetStar(int starCount) {
  return Board::movesForStars(leastRotaionReqToSolve, starCount);
}

}  // namespace pivora
