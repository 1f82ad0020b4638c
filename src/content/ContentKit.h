// Shared builders for the screens' content: camera, labels, push buttons and popup shells.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/Math.h"
#include "presentation/ColorConfig.h"
#include "presentation/FontType.h"
#include "assets/LocalizationKeys.h"
#include "screens/ButtonManager.h"

namespace pivora {
class Object;
class StackLayout;
class World;
}  // namespace pivora

namespace pivora::content::kit {

// The design area: 5.625 x 10 units around the camera, the least of the world any screen shows.
// Content stays inside it; only buttons anchored to an edge and backdrops reach beyond.
inline constexpr float kScreenWidth = 5.625f;
inline constexpr float kScreenHeight = 10.0f;

// The least size a text may shrink to, to fit its panel: 16 pixels on a phone 540 pixels wide,
// and as much of the design area on every other screen.
inline constexpr float kMinTextSize = kScreenWidth / 540.0f * 16.0f;

using Colour = ColorConfig::ColorType;

// One text key of any family, or none.
using TextKey = std::variant<std::monostate, LocalizationKeys::Button, LocalizationKeys::Popup,
                             LocalizationKeys::Tutorial, LocalizationKeys::WorldSelect,
                             LocalizationKeys::Splash, LocalizationKeys::Daily>;

// "Main Camera", tagged "MainCamera", at (0, 0, -10), with the screen background colour; its
// design area turns on its side on a screen wider than tall.
Object* camera(World& w);

// The design area on a screen wider than tall: 10 x 5.625 units round the camera.
inline constexpr float kWideWidth = 10.0f;
inline constexpr float kWideHeight = 5.625f;
// The lower edge of a square button anchored to the top of a wide screen, its shadow included:
// content beside the top corners' buttons keeps below it, or between them.
inline constexpr float kWideTopRowBottom = kWideHeight / 2 - 0.25f - 0.9f - 0.06f;

// An empty object that holds a part of a screen where it stands on a tall screen, and at
// `widePosition`, `wideScale` times as large, on a wide one (animation/WidePlace).
Object* wideGroup(World& w, const std::string& name, Object* parent, Vec3 widePosition,
                  float wideScale = 1);
// The same placement for an object already made.
void widePlace(Object* o, Vec3 widePosition, float wideScale = 1);
// The object that turns taps and keys into actions, the keyboard's focus with them.
Object* input(World& w);

// The type scale: every text of a kind is of one size in every language, on every screen.
inline constexpr float kTitleSize = 0.55f;       // a screen's title
// The light band round a face's rim: twice its width, in world units.
inline constexpr float kEdgeBand = 0.04f;
// A title's outline, as a share of its size: eight copies of it this far out, under the face.
inline constexpr float kTitleOutline = 0.02f;
inline constexpr float kHeaderSize = 0.4f;       // a popup's or a note's header
inline constexpr float kBodySize = 0.24f;        // authored copy: popups, the tutorial
inline constexpr float kCaptionSize = 0.23f;     // a line on a card under the main content
inline constexpr float kBodyLinePitch = 1.3f;    // copy's lines, in ems apart
inline constexpr float kButtonTextSize = 0.38f;  // the label of a wide button

struct LabelSpec {
  std::string name = "Text";
  Vec3 position{};
  TextKey key{};
  std::string literal{};  // used when there is no key
  float size = 0.4f;
  Colour colour = Colour::BUTTON_BACKGROUND;
  FontType font = FontType::Bold;
  // The text's box: it wraps to the width and shrinks to the height, no smaller than minSize.
  float maxWidth = 0;
  float maxHeight = 0;
  float minSize = kMinTextSize;
};
Object* label(World& w, Object* parent, const LabelSpec& spec);

struct ButtonSpec {
  std::string name{};  // the action key
  Vec3 position{};
  bool square = false;  // icon buttons use the square face
  Vec2 size{2.7f, 0.9f};
  std::string icon{};  // art-kit sprite on the face, or empty
  TextKey text{};
  std::string literal{};
  float textSize = kButtonTextSize;
  ButtonManager::ButtonLocation location = ButtonManager::ButtonLocation::Current;
  // The main action of its screen: a dark face with a light label, where the others are light
  // with a dark label.
  bool primary = false;
};
inline constexpr Vec2 kSquare{0.9f, 0.9f};
inline constexpr Vec2 kWide{3.0f, 0.9f};
// The lower edge of a square button anchored to the top of a 9:16 screen, its shadow included
// (the default gap of 0.25 and shadow of 0.06). Panels near the top keep below it, so that none
// hides the back button.
inline constexpr float kTopRowBottom = kScreenHeight / 2 - 0.25f - kSquare.y - 0.06f;
Object* button(World& w, Object* parent, const ButtonSpec& spec);

// The one title style: a pie colour over a dark drop shadow, so that it reads on the day and
// the night background alike. With `cycle` the colour walks through the theme's pies. A title
// keeps its size in every language and wraps rather than shrinks.
struct TitleSpec {
  std::string name = "Title";
  Vec3 position{};
  TextKey key{};
  std::string literal{};
  float size = kTitleSize;
  Colour colour = Colour::PIE_3;
  bool cycle = false;
  float maxWidth = 0;
};
Object* title(World& w, Object* parent, const TitleSpec& spec);

// Where every screen below the top row of buttons puts its title, and the pie dots under it.
inline constexpr float kScreenTitleY = 3.22f;
inline constexpr float kScreenTitleDotsY = 2.72f;
inline constexpr float kScreenTitleWidth = 5.2f;

// Four small dots in the pie colours: the ornament under every header.
Object* pieDots(World& w, Object* parent, Vec3 position);

// The one shadow: soft, below and to the right of what casts it, drawn in the shape's soft
// twin (`shadowShape`) a step behind it. Buttons move theirs to the same offset as they start.
inline constexpr Vec2 kShadowOffset{0.06f, -0.06f};
inline constexpr float kShadowAlpha = 0.25f;
Object* shadow(World& w, Object* parent, const std::string& shadowShape, Vec2 size,
               float depth = 0.2f);

// A light card behind text that would otherwise sit on the screen background, which turns dark
// at night.
Object* card(World& w, Object* parent, Vec3 position, Vec2 size);

// A thin light band round a face's dark rim, under it: on a dark night screen the band is the
// face's edge, on a light screen or panel the rim is.
Object* edgeBand(World& w, Object* forward, const char* shape, Vec2 size);

// The dark band behind a star of that side, so a gold star stands out from a light face.
Object* starRim(World& w, Object* star, float side);

// A decorative disc of four quarters in the given pie colours (PIE_0..PIE_3 by index).
Object* decorDisc(World& w, Object* parent, const std::string& name, Vec3 position, float diameter,
                  const int (&pies)[4], bool marks = true);

struct PopupSpec {
  Vec2 panelSize{4.9f, 5.6f};
  Vec3 panelCenter{};
  bool blur = true;
  bool killParent = true;
  bool fromBottom = false;
};
// Puts the popup parts on a template root: PopupManager, "Blur", "Background", "KillParent".
void popupShell(World& w, Object& root, const PopupSpec& spec);
// The top-right corner of the panel, where the close button sits, over the panel's edge.
Vec3 panelCorner(const PopupSpec& spec);
// The widest popup panel: its rim keeps 4 % of a 9:16 phone's width clear at each side, and a
// tablet's corner buttons beside it; on a wide screen a popup of two columns side by side.
inline constexpr float kPopupWidth = 4.9f;
inline constexpr float kWideTwoColumns = 9.0f;
// The close button's middle, in from the corner: the button and its shadow inside the rim.
inline constexpr float kCloseInset = 0.5f;
inline constexpr float kCloseSide = 0.7f;
// A header on the close button's line keeps clear of it at both ends, to stay centred.
inline constexpr float headerWidth(float panelWidth) {
  return panelWidth - 2 * (kCloseInset + kCloseSide / 2) - 0.1f;
}
// A body text of a popup or a note: authored copy, wrapped in the panel's width.
Object* bodyText(World& w, Object* parent, const std::string& name, TextKey key, float width);

// A body text on a card of the given width that grows round it, centred at `y`: the card
// lets it read on the night background too. The text is named `name`; its card hangs under it.
Object* cardText(World& w, Object* parent, const std::string& name, TextKey key, float y,
                 float cardWidth, float size = kCaptionSize, float padding = 0.15f);

// One part of a panel stacked from the top down: a text is as tall as it lays out.
struct StackPart {
  Object* object = nullptr;
  float height = 0;  // a fixed part's height; 0 for a text
  float gapBelow = 0.25f;
  std::vector<Object*> beside{};  // the other buttons of its row
  int column = 0;                 // its column on a wide screen (StackLayout::wideWidth)
  bool wideOnly = false;          // room kept only on a wide screen
  float wideDx = 0;               // on a wide screen, moved along its row
  bool wideBeside = false;        // on a wide screen, in the row of the part before it
  float wideScale = 1;            // on a wide screen, this many times its size
};
// The height of a row of buttons of this size, their shadows included.
inline constexpr float buttonRowHeight(Vec2 size) { return size.y + 0.06f; }
// Lays the popup's parts out in its panel ("Background"), which grows to hold them; its close
// button ("KillParent") stays at the panel's corner. The panel stands with its middle at
// `anchorY`, or its top there when `fromTop`.
StackLayout* stackPanel(Object& root, const std::vector<StackPart>& parts, float anchorY,
                        bool fromTop = false, float maxHeight = 9.4f);

}  // namespace pivora::content::kit
