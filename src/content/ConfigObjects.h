// The persistent configuration objects every scene needs: colours, fonts, language, sound.
#pragma once

namespace pivora {
class World;
namespace content {
// Creates "Storage" with its colour towers, "Localization" and "VolumeConfig" unless "Storage"
// already exists; all persist, so a scene built again makes no second copy.
void ensureConfigObjects(World& world);
}  // namespace content
}  // namespace pivora
