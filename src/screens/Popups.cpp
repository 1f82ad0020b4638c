// The one door for popups: open from the template pool, close with the popup's slide.
#include "screens/Popups.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "screens/PopupManager.h"
#include "screens/Provider.h"

namespace pivora {

Object* Popups::open(const std::string& name) {
  try {
    return World::current().instantiate(Provider::getPrefab(name), Vec3{0, 0, kDepth});
  } catch (const TemplateNotFound& e) {
    Log::error(e.what());
    return nullptr;
  }
}

void Popups::close(Component& host, Object* orElse, PopupManager* popup) {
  if (!popup) popup = World::current().findObjectOfType<PopupManager>();
  if (popup) {
    host.startRoutine(popup->_ExitAnimation());
  } else if (orElse) {
    orElse->destroy();
  }
}

}  // namespace pivora
