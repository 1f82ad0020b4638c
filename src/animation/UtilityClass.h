// The tweens the screens use most, the grid layout tables, and a few shared helpers.
#pragma once

#include <string>

#include "animation/Ease.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace pivora {

class Object;

// Every routine here only records its arguments; start it with host.startRoutine(...).
// Rates are (frame clock - start) * speed, so a speed of s lasts 1/s seconds. Routines that
// "check existence" end quietly once their object is destroyed; the others do the same at
// their next step rather than touch a removed object.
class UtilityClass : public Component {
 public:
  // Chases destinatinPosition; with animate false it lands at once, without waiting a frame.
  // Destroys go at the end when asked, also in the immediate case. Checks existence.
  static Routine Translate(Object* go, Vec3 destinatinPosition, float speed, bool animate,
                           bool destroyAfterTranslate);
  // From the start position to destinatinPosition; destroys go at the end when asked.
  static Routine Translate(Object* go, Vec3 destinatinPosition, float speed,
                           bool destroyAfterTranslate);
  // Chases one unrounded screen width to the right (leftToRight) or left. Checks existence.
  static Routine Translate(Object* go, bool leftToRight, float speed);
  // Half of size toward -x (leftToRight) or +x, then back. Checks existence.
  static Routine TranslatePingPong(Object* go, float size, bool leftToRight, float speed);
  // After startingDelay: scale (s, s, 1) from the current x scale to
  // destinationScale * (1 + scalePercent), then back to destinationScale at twice the speed.
  // Checks existence.
  static Routine ZoomInOut(Object* go, float destinationScale, float speed, float startingDelay,
                           float scalePercent);
  // Scale (s, s, 1) from the current x scale to targetScale. Checks existence.
  static Routine Zoom(Object* go, float speed, float targetScale);
  // numOfRotation separate quarter turns of +90 degrees, each lasting 1/speed. Checks existence.
  static Routine Rotate(Object* go, int numOfRotation, float speed);
  // Angle from startRotation to endRotation over rotationDuration seconds along `ease`, the
  // eased value clamped to 0..1 so nothing overshoots; the last step's angle stands.
  // A duration of 0 or less sets endRotation at once.
  static Routine _Rotate(Object* transform, float startRotation, float endRotation,
                         float rotationDuration, Ease ease);
  // Up by waveHeight and back down, 0.2 s each way. Checks existence.
  static Routine singleWaveAnimation(Object* go, float waveHeight);

  // Unclamped: a factor outside 0..1 carries the result past the end points.
  static Vec3 VectorLerp(Vec3 startVector, Vec3 endVector, float lerpFactor);

  // Two-digit counter text: 7 gives "07", 10 gives "10".
  static std::string AddZeroAtBeg(int counter);

  // Extensions::GetMaxBounds, except that a drawn part whose object carries a RectLayout
  // counts as that rectangle placed at g's world position.
  static Bounds GetMaxBounds(const Object* g);

  // Grid layout. The disc art is 1.28 world units across at scale 1, so a disc scaled by the
  // size factor is getDiscSize across. The tables depend on the row count only.
  static Vec2 GetTopLeftPosition(int rowCount, int columnCount, float size, float gap,
                                 float zPosition);
  static float getSizeFactor(int rowCount, int columnCount);
  static float getDiscSize(int rowCount, int columnCount);
  static float getGapBetweenDisc(int rowCount, int columnCount);
};

}  // namespace pivora
