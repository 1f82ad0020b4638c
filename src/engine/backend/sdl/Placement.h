// Where each sprite and text lands on the output: the one placement that the renderer draws by
// and that the state dump and the layout tests report.
#pragma once

#include <optional>
#include <vector>

#include "engine/Drawing.h"
#include "engine/Math.h"
#include "engine/Screen.h"
#include "engine/backend/sdl/TextRenderer.h"

namespace pivora {
class Camera;
class World;
}  // namespace pivora

namespace pivora::sdl {

using pivora::ScreenRect;

// The world's screen inside an output of another size: scaled to fit and centred. Every backend
// keeps its screen the shape of its output, so this fills the output; a shot of another shape
// (a thumbnail, a test canvas) shows the screen with bars in the background colour.
struct Viewport {
  int x = 0, y = 0, w = 0, h = 0;
  static Viewport fit(int outW, int outH, int screenW, int screenH);
};

// The main camera's view on one output.
struct View {
  Viewport screen;
  float pixelsPerUnit = 1;
  Vec3 camera;
  Vec2 cameraPixel;  // the output pixel where the camera's position shows
  // The output pixel of a world point.
  Vec2 toOutput(Vec3 world) const;
  // Nothing when the world has no active camera tagged "MainCamera".
  static std::optional<View> of(const World& world, int outW, int outH);
};

// The camera the renderer draws through: the first active one tagged "MainCamera".
const Camera* drawingCamera(const World& world);

// Every enabled renderer of an active object, in the order they are drawn: farther first,
// then by sorting order, then in creation order.
std::vector<const Renderer*> drawOrder(const World& world);

struct SpritePlacement {
  bool visible = false;  // false: too small or too faint to draw
  float cx = 0, cy = 0;  // centre, output pixels
  float w = 0, h = 0;    // size before the turn, output pixels
  float angle = 0;       // degrees, counter-clockwise as seen
  int quarter = -1;      // quarter turns counter-clockwise when the angle is a right angle
  bool flipX = false, flipY = false;
  // The turned size of a right-angle placement, and its rectangle snapped to whole pixels: what
  // a plain texture copy covers.
  int snappedW() const;
  int snappedH() const;
  int snappedX() const;
  int snappedY() const;
  // The box round what is drawn; for a right angle, the pixels a copy covers before snapping.
  ScreenRect rect() const;
};
SpritePlacement placeSprite(const SpriteRenderer& sprite, const View& view);

// The text's em size in output pixels; texts under one pixel are not drawn.
float textEm(const TextMesh& text, const View& view);
// The font size a text is laid out at when its size is not changing.
int textPixelSize(float em);
TextStyle textStyle(const TextMesh& text, int pixelSize);

struct TextPlacement {
  bool visible = false;
  float left = 0, top = 0, w = 0, h = 0;  // the laid-out block, every line, before the turn
  float anchorX = 0, anchorY = 0;         // the point the block turns about
  float angle = 0;
  ScreenRect rect() const;
};
// `laidOut` is the block's size at `pixelSize` (the texture drawn from it).
TextPlacement placeText(const TextMesh& text, const View& view, int pixelSize, TextSize laidOut);

// The rectangle a renderer covers as drawn, measuring texts with `text`; nothing when the
// renderer draws nothing this frame.
std::optional<ScreenRect> drawnRect(const Renderer& renderer, const View& view, TextRenderer& text);

using pivora::Drawn;
// What the world draws on an output of outW x outH, in draw order, with each rectangle.
std::vector<Drawn> drawnRects(const World& world, int outW, int outH, TextRenderer& text);

}  // namespace pivora::sdl
