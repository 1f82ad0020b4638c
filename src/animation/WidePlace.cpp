// The authored place on a tall screen, the wide one on a wide screen.
#include "animation/WidePlace.h"

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {

bool WidePlace::wideNow() {
  const Camera* cam = Camera::main();
  return cam && cam->wide();
}

void WidePlace::awake() {
  Object& o = gameObject();
  tallPosition_ = o.localPosition();
  tallScale_ = o.localScale();
  known_ = true;
  place();
}

void WidePlace::update() {
  if (placedFor_ != World::current().screenShape()) place();
}

void WidePlace::place() {
  if (!known_) return;
  // Placed again once a camera is there to tell the shape by.
  if (Camera::main()) placedFor_ = World::current().screenShape();
  Object& o = gameObject();
  if (wideNow()) {
    o.setLocalPosition(position);
    o.setLocalScale({tallScale_.x * scale, tallScale_.y * scale, tallScale_.z});
  } else {
    o.setLocalPosition(tallPosition_);
    o.setLocalScale(tallScale_);
  }
}

}  // namespace pivora
