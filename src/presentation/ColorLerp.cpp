// The pie-colour cycle of a text or sprite.
#include "presentation/ColorLerp.h"

#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/ColorConfig.h"

namespace pivora {

// Runs an endless four-colour cycle: awake captures the colours once, update blends the current
// pair by elapsed time, and nextTransition moves one step on after the factor has reached 1.
void ColorLerp::awake() {
  textMesh = gameObject().getComponent<TextMesh>();
  spriteRenderer = gameObject().getComponent<SpriteRenderer>();
  if (ColorConfig* config = ColorConfig::getInstance()) {
    for (int i = 0; i < 4; ++i)
      colors[i] = config->getColor(static_cast<ColorConfig::ColorType>(i), false, -1);
  }
  currentIndex = colorIndex;
  nextTransition();
}

void ColorLerp::update() {
  if (lerpFactor < 1) {
    // At the default speed of 0.5 a transition takes 2 seconds: after 1 second the factor is 0.5.
    lerpFactor = (gameObject().world().time() - startTime) * speed;
    show(lerpClamped(currentColor, targetColor, lerpFactor));
  } else {
    nextTransition();
  }
}

void ColorLerp::nextTransition() {
  lerpFactor = 0;
  startTime = gameObject().world().time();
  // Kept in 0..3 even for a negative authored start.
  currentIndex = ((currentIndex + 1) % 4 + 4) % 4;
  currentColor = colors[static_cast<size_t>(currentIndex)];
  // From index 3 the target wraps to 0, so the last colour blends back into the first.
  targetColor = colors[static_cast<size_t>((currentIndex + 1) % 4)];
}

void ColorLerp::show(Color c) {
  if (textMesh)
    textMesh->color = c;
  else if (spriteRenderer)
    spriteRenderer->color = c;
}

}  // namespace pivora
