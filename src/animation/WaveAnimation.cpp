// The travelling wave: one single wave per object, 0.1 s apart, then a pause.
#include "animation/WaveAnimation.h"

#include <cstdint>

#include "animation/CalmMotion.h"
#include "animation/UtilityClass.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace pivora {

void WaveAnimation::start() { startRoutine(animateWave()); }

Routine WaveAnimation::animateWave() {
  co_await seconds(initialDelay);
  if (transformChildren.empty()) {
    Log::error("WaveAnimation on " + gameObject().name() +
               ": transformChildren is empty; nothing to wave");
    co_return;
  }
  for (;;) {
    // The list may be edited between waves; an authored index of any value wraps into it.
    int64_t count = static_cast<int64_t>(transformChildren.size());
    if (count == 0) co_return;
    int64_t next = (static_cast<int64_t>(currentWaveIndex) + 1) % count;
    currentWaveIndex = static_cast<int>(next < 0 ? next + count : next);
    // A destroyed entry simply skips its turn: the wave routine ends at once on it. With calm
    // motion asked for, the wave keeps its time and moves nothing.
    if (!CalmMotion::on())
      startRoutine(UtilityClass::singleWaveAnimation(
          transformChildren[static_cast<size_t>(currentWaveIndex)].get(), waveHeight));
    co_await seconds(kWaveStep);
    if (currentWaveIndex + 1 == static_cast<int>(transformChildren.size()))
      co_await seconds(kPauseAfterPass);
  }
}

}  // namespace pivora
