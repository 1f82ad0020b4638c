// Shared builders for the screens' content: camera, labels, push buttons and popup shells.
#pragma once

#include <string>
#include <variant>

#include "engine/Math.h"
#include "presentation/ColorConfig.h"
#include "presentation/FontType.h"
#include "presentation/LocalizationKeys.h"
#include "screens/ButtonManager.h"

namespace pivora {
class Object;
class World;
}  // namespace pivora

namespace pivora::content::kit {

// The design area: 5.625 x 10 units around the camera, the least of the world any screen shows.
// Content stays inside it; only buttons anchored to an edge and backdrops reach beyond.
inline constexpr float kScreenWidth = 5.625f;
inline constexpr float kScreenHeight = 10.0f;

using Colour = ColorConfig::ColorType;

// One text key of any family, or none.
using TextKey = std::variant<std::monostate, LocalizationKeys::Button, LocalizationKeys::Popup,
                             LocalizationKeys::Tutorial, LocalizationKeys::WorldSelect,
                             LocalizationKeys::Splash>;

// "Main Camera", tagged "MainCamera", at (0, 0, -10), with the screen background colour.
Object* camera(World& w);
// The object that turns taps and keys into actions, the keyboard's focus with them.
Object* input(World& w);

struct LabelSpec {
  std::string name = "Text";
  Vec3 position{};
  TextKey key{};
  std::string literal{};  // used when there is no key
  float size = 0.4f;
  Colour colour = Colour::BUTTON_BACKGROUND;
  FontType font = FontType::Bold;
  float maxWidth = 0;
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
  float textSize = 0.38f;
  ButtonManager::ButtonLocation location = ButtonManager::ButtonLocation::Current;
};
inline constexpr Vec2 kSquare{0.9f, 0.9f};
inline constexpr Vec2 kWide{2.7f, 0.9f};
// The lower edge of a square button anchored to the top of a 9:16 screen, its shadow included
// (the default gap of 0.25 and shadow of 0.06). Panels near the top keep below it, so that none
// hides the back button.
inline constexpr float kTopRowBottom = kScreenHeight / 2 - 0.25f - kSquare.y - 0.06f;
Object* button(World& w, Object* parent, const ButtonSpec& spec);

// The one title style: a pie colour over a dark drop shadow, so that it reads on the day and
// the night background alike. With `cycle` the colour walks through the theme's pies.
struct TitleSpec {
  std::string name = "Title";
  Vec3 position{};
  TextKey key{};
  std::string literal{};
  float size = 0.5f;
  Colour colour = Colour::PIE_3;
  bool cycle = false;
  float maxWidth = 0;
};
Object* title(World& w, Object* parent, const TitleSpec& spec);

// Four small dots in the pie colours: the ornament under every header.
Object* pieDots(World& w, Object* parent, Vec3 position);

// A light card behind text that would otherwise sit on the screen background, which turns dark
// at night.
Object* card(World& w, Object* parent, Vec3 position, Vec2 size);

// A decorative disc of four quarters in the given pie colours (PIE_0..PIE_3 by index).
Object* decorDisc(World& w, Object* parent, const std::string& name, Vec3 position, float diameter,
                  const int (&pies)[4]);

struct PopupSpec {
  Vec2 panelSize{4.9f, 5.6f};
  Vec3 panelCenter{};
  bool blur = true;
  bool killParent = true;
  bool fromBottom = false;
};
// Puts the popup parts on a template root: PopupManager, "Blur", "Background", "KillParent".
void popupShell(World& w, Object& root, const PopupSpec& spec);
// The top-right corner of the panel, where the close button sits.
Vec3 panelCorner(const PopupSpec& spec);
// A popup's header with the pie dots under it; the width leaves the close button free.
Object* popupHeader(World& w, Object& root, TextKey key, float y, float maxWidth = 3.6f);

}  // namespace pivora::content::kit
