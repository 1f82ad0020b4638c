// The container where the builder left it, or in the wide screen's box.
#include "puzzle/GridFrame.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "puzzle/GridCreator.h"

namespace pivora {

void GridFrame::start() { frame(); }

void GridFrame::update() {
  const GridCreator* grid = gameObject().getComponent<GridCreator>();
  const Object* container = grid ? grid->gameplayItemContainer.get() : nullptr;
  if (framedFor_ != World::current().screenShape() || container != framed_) frame();
}

void GridFrame::frame() {
  const GridCreator* grid = gameObject().getComponent<GridCreator>();
  Object* container = grid ? grid->gameplayItemContainer.get() : nullptr;
  const Camera* cam = Camera::main();
  if (!container || !cam) return;
  framedFor_ = World::current().screenShape();
  framed_ = container;
  if (!cam->wide()) {
    container->setPosition({0, 0, container->position().z});
    container->setLocalScale({1, 1, 1});
    return;
  }
  // The grid's full rectangle, as the layout tables size it, whatever cells are empty.
  const float step = grid->discSize + grid->gapBetweenDisc;
  const float w = static_cast<float>(std::max(grid->columnCount - 1, 0)) * step + grid->discSize;
  const float h = static_cast<float>(std::max(grid->rowCount - 1, 0)) * step + grid->discSize;
  const float scale =
      std::min({wideSize.x / std::max(w, 1e-3f), wideSize.y / std::max(h, 1e-3f), wideMaxScale});
  container->setPosition({wideCentre.x, wideCentre.y, container->position().z});
  container->setLocalScale({scale, scale, 1});
}

}  // namespace pivora
