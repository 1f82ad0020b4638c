// The application's icon as a small scene: a plate with one disc of the first theme on it.
#pragma once

namespace pivora {
class World;
namespace content {
// Builds the icon's camera and sprites in `world`; its screen should be square.
void buildAppIcon(World& world);
}  // namespace content
}  // namespace pivora
