// The grid builder: one synchronous pass from a level to a dealt, solvable grid handed to the
// judge.
#include "puzzle/GridCreator.h"

#include <stdexcept>
#include <string>

#include "animation/UtilityClass.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "presentation/Accessibility.h"
#include "puzzle/Board.h"
#include "puzzle/Brain.h"
#include "puzzle/DiscManager.h"
#include "puzzle/LevelConfig.h"
#include "puzzle/LevelState.h"

namespace pivora {

// The number comes from whatever follows the first blank, and the word before it is not checked.
// std::stoi stops at the first character that is no digit, so "Disc 12" gives 12, while a name
// with no blank, or with no number after it, ends as -1 instead of an exception reaching the
// caller.
int32_t GridCreator::cellOf(const Object& disc) {
  const std::string& n = disc.name();
  const auto blank = n.find(' ');
  if (blank == std::string::npos) return -1;
  try {
    return std::stoi(n.substr(blank + 1));
  } catch (const std::exception&) {
    return -1;
  }
}

// The level is copied into the members because CreateGrid takes its size and cells from there.
// GetLevelData throws for an entry outside the catalogue before any member changes.
void GridCreator::CreateLevel(int levelIndex, int worldIndex) {
  LevelModel level = LevelConfig::GetLevelData(levelIndex, worldIndex);
  rowCount = level.getRowCount();
  columnCount = level.getColumnCount();
  discIndexList = level.GetDiscIndex();
  CreateGrid(true);
}

void GridCreator::CreateDealtLevel(const LevelState& dealt) {
  rowCount = dealt.rows;
  columnCount = dealt.columns;
  discIndexList = dealt.cells;
  // This pointer is what makes ColorDisc, at the end of the build, take the given deal instead of
  // colouring and turning at random.
  dealing_ = &dealt;
  // Cleared however the build ends: the deal is the caller's and lives no longer than the call.
  struct Clear {
    // A reference to the member itself, so the destructor resets dealing_ even when CreateGrid
    // throws. A pointer left set would send the next catalogue build into dealGiven.
    const LevelState*& p;
    ~Clear() { p = nullptr; }
  } clear{dealing_};
  CreateGrid(true);
}

// Skips only the growing in: the discs are still linked, coloured and turned at random like those
// of a catalogue level.
Object* GridCreator::CreateTutorialLevel(LevelModel levelModel) {
  rowCount = levelModel.getRowCount();
  columnCount = levelModel.getColumnCount();
  discIndexList = levelModel.GetDiscIndex();
  CreateGrid(false);
  return gameplayItemContainer.get();
}

// Runs the whole build in a fixed order: container, judge, discs, then links, colours and turns
// through AssignNeighbours. The templates are checked first, so a missing one throws before any
// object exists.
void GridCreator::CreateGrid(bool animateDisc) {
  if (!discPrefab || !brainPrefab)
    throw std::runtime_error("GridCreator on " + name() + " has no disc or judge template");
  World& w = world();
  Object* container = w.createObject("GameplayItemContainer");
  gameplayItemContainer = container->handle();
  Object* judge = w.instantiate(*brainPrefab, Vec3{0, 0, 0});
  brain = judge->handle();
  judge->setParent(container, true);

  const Board board(rowCount, columnCount, discIndexList);
  const int rows = board.rows();
  const int columns = board.columns();
  std::vector<std::vector<Object*>> discGrid(
      static_cast<size_t>(rows), std::vector<Object*>(static_cast<size_t>(columns), nullptr));

  discSize = UtilityClass::getDiscSize(rowCount, columnCount);
  gapBetweenDisc = UtilityClass::getGapBetweenDisc(rowCount, columnCount);
  const Vec2 topLeft =
      UtilityClass::GetTopLeftPosition(rowCount, columnCount, discSize, gapBetweenDisc, 0);
  const float step = discSize + gapBetweenDisc;
  const float sizeFactor = UtilityClass::getSizeFactor(rowCount, columnCount);

  // The listed cells, row by row; indices outside the grid match no cell, repeats build once.
  for (int cell : board.cells()) {
    // Cells count along the rows from the top left: with 4 columns, cell 6 is row 1, column 2.
    const int r = cell / columns, c = cell % columns;
    const Vec3 position{topLeft.x + step * static_cast<float>(c),
                        topLeft.y - step * static_cast<float>(r), 0};
    Object* disc = w.instantiate(*discPrefab, position);
    discGrid[static_cast<size_t>(r)][static_cast<size_t>(c)] = disc;
    // cellOf reads the cell back from this name, and dealGiven matches discs to their deal by it,
    // so the format must stay a word, one blank and the number.
    disc->setName("Disc " + std::to_string(cell));
    disc->setParent(container, true);
    // The disc starts with no width or height; either ZoomInOut grows it to sizeFactor or one of
    // the branches below sets that size at once.
    disc->setLocalScale(Vec3{0, 0, 1});
    if (animateDisc) {
      // Drawn whether or not the discs grow in, so a seed deals the same level either way.
      const float delay = Random::range(0.0f, zoomDelay);
      if (Accessibility::reduceMotion()) {
        disc->setLocalScale(Vec3{sizeFactor, sizeFactor, sizeFactor});
      } else {
        startRoutine(
            UtilityClass::ZoomInOut(disc, sizeFactor, static_cast<float>(zoomSpeed), delay, 0.25f));
      }
    } else {
      disc->setLocalScale(Vec3{sizeFactor, sizeFactor, sizeFactor});
    }
  }
  AssignNeighbours(discGrid);
}

// Needs the complete grid, since a disc links to neighbours on later rows as well as earlier ones.
void GridCreator::AssignNeighbours(std::vector<std::vector<Object*>>& discGrid) {
  const int rows = static_cast<int>(discGrid.size());
  for (int r = 0; r < rows; ++r) {
    const int columns = static_cast<int>(discGrid[static_cast<size_t>(r)].size());
    for (int c = 0; c < columns; ++c) {
      Object* disc = discGrid[static_cast<size_t>(r)][static_cast<size_t>(c)];
      DiscManager* d = disc ? disc->getComponent<DiscManager>() : nullptr;
      if (!d) continue;
      // A position off the grid and an empty cell both give an empty handle, so a disc in row 0
      // has no neighbour above it.
      auto at = [&](int rr, int cc) -> ObjectHandle {
        if (rr < 0 || rr >= rows || cc < 0 || cc >= columns) return {};
        Object* o = discGrid[static_cast<size_t>(rr)][static_cast<size_t>(cc)];
        return o ? o->handle() : ObjectHandle{};
      };
      for (int side = 0; side < Board::kSides; ++side)
        d->neighbour[static_cast<size_t>(side)] =
            at(r + Board::rowStep(side), c + Board::columnStep(side));
    }
  }
  // After the loops, so that each disc has its four links before the first one is coloured.
  ColorDisc();
}

// Colours the discs from a queue, or hands over to dealGiven when a deal is set. Only the first
// disc is queued here; the loop runs on for as long as AssignColor leaves more in discToColor.
void GridCreator::ColorDisc() {
  if (dealing_) {
    dealGiven();
    return;
  }
  const DiscManager::ColourPassScope pass;
  // Drops pointers an earlier build may have left in the queue.
  discToColor.clear();
  if (Object* first = world().findWithTag("Disc")) discToColor.push_back(first);
  while (!discToColor.empty()) {
    Object* disc = discToColor.front();
    discToColor.pop_front();
    if (DiscManager* d = disc->getComponent<DiscManager>()) d->AssignColor();
  }
  RandomlyRotateDisc();
}

// Lays the given colours and turns on the discs, matched by cell. A disc whose cell is not in the
// deal is skipped and keeps what it was built with.
void GridCreator::dealGiven() {
  for (Object* disc : world().findAllWithTag("Disc")) {
    DiscManager* d = disc->getComponent<DiscManager>();
    const Board::Disc* given = d ? dealing_->disc(cellOf(*disc)) : nullptr;
    if (!given) continue;
    d->pieColor = given->pieColor;
    d->discFilled = true;
    Board::deal(*d, given->initialRotaion);
    // Written after Board::deal, which is given the starting turn, so a disc dealt at 1 and now at
    // 3 ends at 3. The pie index is updated next because it has to follow the current turn, and
    // the object is then rotated to match, 3 becoming 270 degrees.
    d->actualRotaion = given->actualRotaion;
    Board::updatePieIndex(*d);
    disc->setRotation(static_cast<float>(d->actualRotaion) * 90.0f);
    d->ColorTheDisc();
  }
  Object* judge = brain.get();
  // Last, so the judge collects the discs with their turns already in place.
  if (Brain* b = judge ? judge->getComponent<Brain>() : nullptr) b->FetechDisc();
}

void GridCreator::RandomlyRotateDisc() {
  for (Object* disc : world().findAllWithTag("Disc")) {
    // The same number rotates the object and goes to the board's data, which keeps the picture and
    // the rules in step: 2 is 180 degrees and two quarter turns.
    const int a = Random::range(0, 4);
    disc->setRotation(static_cast<float>(a) * 90.0f);
    if (DiscManager* d = disc->getComponent<DiscManager>()) Board::deal(*d, a);
  }
  Object* judge = brain.get();
  if (Brain* b = judge ? judge->getComponent<Brain>() : nullptr) b->FetechDisc();
}

}  // namespace pivora
