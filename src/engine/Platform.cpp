// Records every outward request and passes it to the desktop implementation, if any.
#include "engine/Platform.h"

#include "engine/World.h"

namespace pivora {
namespace {
Platform* g_platform = nullptr;
long frameNow() { return World::hasCurrent() ? World::current().frameCount() : 0; }
}  // namespace

Platform& Platform::current() {
  static Platform fallback;
  return g_platform ? *g_platform : fallback;
}
void Platform::setCurrent(Platform* p) { g_platform = p; }

void Platform::openUrl(const std::string& url) {
  requests_.push_back({"url", url, {}, frameNow()});
  doOpenUrl(url);
}

void Platform::share(const ShareRequest& request) {
  requests_.push_back({"share", "", request, frameNow()});
  doShare(request);
}

void Platform::quit() {
  requests_.push_back({"quit", "", {}, frameNow()});
  quit_ = true;
}

}  // namespace pivora
