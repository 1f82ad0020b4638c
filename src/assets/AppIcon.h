// The application's icon as a small scene: a plate with one disc of the first theme on it.
#pragma once

namespace pivora {
class World;
namespace content {
// Builds the icon's camera and sprites in `world`; its screen should be square. Opaque, the
// corners show the screen's background instead of nothing (home screens of one phone maker put
// an icon with see-through corners on black).
void buildAppIcon(World& world, bool opaque = false);
}  // namespace content
}  // namespace pivora
