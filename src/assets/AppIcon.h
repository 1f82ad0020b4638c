// The application's icon as a small scene: a plate with one disc of the first theme on it.
#pragma once

namespace pivora {
class World;
namespace content {
// Plate: the rounded plate with see-through corners. Opaque: the corners show the screen's
// background instead of nothing (home screens of one phone maker put an icon with see-through
// corners on black). Maskable: the plate's colour to every edge and the disc inside the middle
// circle of 80 % that launchers keep whatever shape they cut.
enum class IconKind { Plate, Opaque, Maskable };
// Builds the icon's camera and sprites in `world`; its screen should be square.
void buildAppIcon(World& world, IconKind kind = IconKind::Plate);
}  // namespace content
}  // namespace pivora
