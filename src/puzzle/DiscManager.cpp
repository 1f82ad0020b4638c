// One disc: colours its quarters, turns a quarter at a time and judges its own edges.
#include "puzzle/DiscManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "presentation/ColorConfig.h"
#include "presentation/SymbolMarks.h"
#include "presentation/VolumeConfig.h"
#include "puzzle/Brain.h"
#include "puzzle/DiscFaces.h"
#include "puzzle/GameplayManager.h"
#include "puzzle/GridCreator.h"
#include "puzzle/InputManager.h"
#include "puzzle/LevelInProgress.h"
#include "puzzle/MoveCounterManager.h"
#include "puzzle/PuzzleHooks.h"

namespace pivora {

namespace {

ColorConfig::ColorType pieType(int32_t colorIndex) {
  switch (colorIndex) {
    case 0: return ColorConfig::ColorType::PIE_0;
    case 1: return ColorConfig::ColorType::PIE_1;
    case 2: return ColorConfig::ColorType::PIE_2;
    default: return ColorConfig::ColorType::PIE_3;
  }
}

const char* const kPieNames[4] = {"Pie:0", "Pie:1", "Pie:2", "Pie:3"};

// The theme pie colours of the colouring pass under way, read on first use.
// The colour lookup is found once per pass too, so a scene without one says so once.
struct PassPalette {
  int depth = 0;
  bool looked = false;
  ColorConfig* source = nullptr;
  std::array<bool, 4> known{};
  std::array<Color, 4> colour{};
  // Discs coloured in this pass; their quarters are painted once when it ends, since a
  // revisit would only paint over them again before anything is drawn.
  std::vector<DiscManager*> unpainted;
};
PassPalette passPalette;

// The builder whose queue the colouring feeds: the one on the object tagged "Creator".
GridCreator* creatorBuilder() {
  static ComponentRef<GridCreator> cached;
  GridCreator* g = cached.get();
  if (g && g->gameObject().compareTag("Creator") && g->gameObject().activeInHierarchy()) return g;
  Object* creator = world().findWithTag("Creator");
  g = creator ? creator->getComponent<GridCreator>() : nullptr;
  cached = g ? g->ref<GridCreator>() : ComponentRef<GridCreator>{};
  return g;
}

// The number after the first blank of a name ("Disc 12" -> 12); false when there is none.
bool numberAfterBlank(const std::string& name, int32_t& out) {
  const auto blank = name.find(' ');
  if (blank == std::string::npos) return false;
  try {
    out = std::stoi(name.substr(blank + 1));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The drawn angle in 0..360, as the next turn starts from it.
float normalisedAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

}  // namespace

void DiscManager::start() {
  numberAfterBlank(gameObject().name(), discIndex);
  World& w = world();
  if (Object* judge = w.findWithTag("Brain")) {
    if (Brain* b = judge->getComponent<Brain>()) _brain = b->ref<Brain>();
  }
  if (Object* counter = w.find("MoveCounter")) {
    if (MoveCounterManager* m = counter->getComponent<MoveCounterManager>()) {
      _moveCounterManager = m->ref<MoveCounterManager>();
    }
  }
  if (discFilled) ColorTheDisc();
}

void DiscManager::describe(JsonWriter& out) const {
  out.key("disc").beginObject();
  out.field("discIndex", discIndex);
  out.key("pieColor").beginArray();
  for (int32_t c : pieColor) out.value(c);
  out.endArray();
  out.key("pieIndex").beginArray();
  for (int32_t p : pieIndex) out.value(p);
  out.endArray();
  out.field("actualRotaion", actualRotaion);
  out.field("initialRotaion", initialRotaion);
  out.field("discFilled", discFilled);
  out.endObject();
}

DiscManager* DiscManager::neighbourDisc(int direction) const {
  const size_t d = static_cast<size_t>(direction);
  Object* n = neighbour[d].get();
  if (!n) return nullptr;
  if (!(linkedFor_[d] == neighbour[d])) {
    linkedFor_[d] = neighbour[d];
    linkedDisc_[d] = n->getComponent<DiscManager>();
  }
  return linkedDisc_[d];
}

Board::Neighbours DiscManager::neighbourDiscs() const {
  Board::Neighbours out{};
  for (int d = 0; d < 4; ++d) out[static_cast<size_t>(d)] = neighbourDisc(d);
  return out;
}

DiscManager::ColourPassScope::ColourPassScope() {
  if (passPalette.depth++ == 0) passPalette = PassPalette{1, false, nullptr, {}, {}, {}};
}

DiscManager::ColourPassScope::~ColourPassScope() {
  if (passPalette.depth == 1) {
    for (DiscManager* d : passPalette.unpainted) {
      d->paintPending_ = false;
      for (int q = 0; q < 4; ++q) d->paintPie(q, d->pieColor[static_cast<size_t>(q)], false, -1);
      DiscFaces::merge(d->gameObject(), d->pieColor);
      d->showMarks(false, -1);
    }
    passPalette.unpainted.clear();
  }
  --passPalette.depth;
}

void DiscManager::paintPie(int quarter, int32_t colorIndex, bool overrideTheme,
                           int32_t themeIndex) {
  const size_t q = static_cast<size_t>(quarter);
  SpriteRenderer* sprite = pieSprite_[q].get();
  if (!sprite) {
    Object* pie = gameObject().findChild(kPieNames[q]);
    sprite = pie ? pie->getComponent<SpriteRenderer>() : nullptr;
    if (!sprite) return;
    pieSprite_[q] = sprite->ref<SpriteRenderer>();
  }
  const ColorConfig::ColorType type = pieType(colorIndex);
  if (passPalette.depth == 0 || overrideTheme) {
    if (ColorConfig* colors = ColorConfig::getInstance())
      sprite->color = colors->getColor(type, overrideTheme, themeIndex);
    return;
  }
  if (!passPalette.looked) {
    passPalette.looked = true;
    passPalette.source = ColorConfig::getInstance();
  }
  ColorConfig* colors = passPalette.source;
  if (!colors) return;
  const size_t slot = static_cast<size_t>(type);
  if (!passPalette.known[slot]) {
    passPalette.colour[slot] = colors->getColor(type, false, themeIndex);
    passPalette.known[slot] = true;
  }
  sprite->color = passPalette.colour[slot];
}

void DiscManager::AssignColor() {
  waitingToColor_ = false;
  Board::chooseColours(
      *this, neighbourDiscs(), [] { return Random::range(0, 4); },
      [this](int d) {
        // A neighbour already waiting in the queue is not queued again: each repeat visit would
        // queue its own waiting neighbours once more, and the visits grow exponentially with the
        // grid (over a million for a full 13 x 10 grid). Once is enough: the waiting neighbour
        // copies this disc's facing colour when its turn comes.
        DiscManager* other = neighbourDisc(d);
        if (other->waitingToColor_) return;
        if (GridCreator* builder = creatorBuilder()) {
          other->waitingToColor_ = true;
          builder->discToColor.push_back(&other->gameObject());
        }
      });
  if (passPalette.depth == 0) {
    for (int q = 0; q < 4; ++q) paintPie(q, pieColor[static_cast<size_t>(q)], false, -1);
    DiscFaces::merge(gameObject(), pieColor);
    showMarks(false, -1);
  } else if (!paintPending_) {
    paintPending_ = true;
    passPalette.unpainted.push_back(this);
  }
}

void DiscManager::ColorTheDisc() {
  for (int q = 0; q < 4; ++q) paintPie(q, pieColor[q], overrideColor, ovverrideThemeIndex);
  DiscFaces::merge(gameObject(), pieColor);
  showMarks(overrideColor, ovverrideThemeIndex);
}

void DiscManager::showMarks(bool overrideTheme, int32_t themeIndex) {
  if (auto* marks = gameObject().getComponent<SymbolMarks>())
    marks->show(pieColor, overrideTheme, themeIndex);
}

void DiscManager::UpdatePieIndex() { Board::updatePieIndex(*this); }

bool DiscManager::DiscSolved() const { return Board::solved(*this, neighbourDiscs()); }

Routine DiscManager::_rotateDisc(int numOfRotation, float rotationSpeed) {
  return turnRoutine(numOfRotation, rotationSpeed, TurnKind::Play);
}

Routine DiscManager::RotateDiscTutorial(int numOfRotation) {
  constexpr float kSpeed = 15;
  return turnRoutine(numOfRotation, kSpeed, TurnKind::Tutorial);
}

Routine DiscManager::RotateDiscBack() {
  constexpr float kTapSpeed = 15;
  return turnRoutine(1, kTapSpeed, TurnKind::Undo);
}

// Every turn differs only in its sound, its sense, the count and whom it tells.
Routine DiscManager::turnRoutine(int numOfRotation, float rotationSpeed, TurnKind kind) {
  const bool tutorial = kind == TurnKind::Tutorial;
  const bool back = kind == TurnKind::Undo;
  if (VolumeConfig* volume = VolumeConfig::instance.get()) {
    if (tutorial) {
      volume->playAudio(VolumeConfig::AudioType::DISC);
    } else {
      volume->playDiscAudio(discIndex);
    }
  }
  // Given back when this frame ends, however it ends.
  InputManager::LockGuard lock;
  World& w = world();
  const float quarter = back ? -90.0f : 90.0f;
  for (int i = 0; i < numOfRotation; ++i) {
    const float a0 = normalisedAngle(gameObject().localRotation());
    const float t0 = w.time();
    float t = 0;
    while (t <= 1) {
      t = (w.time() - t0) * rotationSpeed;
      gameObject().setLocalRotation(a0 + quarter * std::min(t, 1.0f));
      co_await endOfFrame();
    }
    // A disc of the level in play turns the state and draws from it; any other disc (the
    // tutorial's, one placed by hand) turns itself.
    GameplayManager* play = tutorial ? nullptr : GameplayManager::onScreen();
    LevelState* state = play ? play->stateOf(gameObject()) : nullptr;
    MoveCounterManager* counter = _moveCounterManager.get();
    if (state) {
      // Undo turned the state back when it was asked; the other turns turn it now.
      if (!back)
        state->turn(discIndex, kind == TurnKind::Solve ? LevelState::Mover::Solver
                                                       : LevelState::Mover::Player);
      if (const Board::Disc* shown = state->disc(discIndex))
        static_cast<Board::Disc&>(*this) = *shown;
      if (counter) counter->show(state->moves);
    } else if (back) {
      Board::turnBack(*this);
      if (counter) counter->decrementMoveCounter();
    } else {
      Board::turn(*this);
      if (counter && !tutorial) counter->incrementMoveCounter();
    }
  }
  if (!tutorial) {
    if (Brain* judge = _brain.get()) judge->CheckWin();
    // After the judge: a turn that solved the level leaves nothing in progress to keep.
    if (LevelInProgress* keeper = LevelInProgress::onScreen()) keeper->turnEnded();
    co_return;
  }
  int32_t number = 0;
  if (numberAfterBlank(gameObject().name(), number)) {
    if (const PuzzleHooks& hooks = PuzzleHooks::instance(); hooks.tutorialDiscTurned)
      hooks.tutorialDiscTurned(number);
  }
}

Routine DiscManager::RotateDiscToSolve() {
  RoutineRef turn = startRoutine(turnRoutine(Board::turnsHome(*this), 6, TurnKind::Solve));
  co_await turn;
}

}  // namespace pivora
