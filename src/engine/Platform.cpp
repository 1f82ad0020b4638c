// Records every outward request and passes it to the desktop implementation, if any.
#include "engine/Platform.h"

#include <utility>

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

std::string ShareRequest::clipboardNotice() const {
  return (copiedNotice.empty() ? std::string("Copied to the clipboard:") : copiedNotice) + "\n" +
         text;
}

bool Platform::allowedLink(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  if (!(starts("https://") || starts("http://") || starts("mailto:"))) return false;
  // A control character has no place in a link and could confuse the opener.
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

void Platform::setRecording(bool on) {
  recording_ = on;
  if (!on) requests_ = {};
}

void Platform::record(PlatformRequest request) {
  if (recording_ && requests_.size() < kMaxRecorded) requests_.push_back(std::move(request));
}

void Platform::openUrl(const std::string& url) {
  record({"url", url, {}, frameNow()});
  doOpenUrl(url);
}

void Platform::share(const ShareRequest& request) {
  record({"share", "", request, frameNow()});
  doShare(request);
}

void Platform::quit() {
  record({"quit", "", {}, frameNow()});
  if (doQuit()) quit_ = true;
}

}  // namespace pivora
