// The desktop's outward services: links through the system opener, shares to the clipboard.
#pragma once

#include <functional>
#include <string>

#include "engine/Platform.h"

namespace pivora::sdl {

class DesktopPlatform : public Platform {
 public:
  // `notice` shows a short text over the game (the renderer's notice line).
  explicit DesktopPlatform(std::function<void(const std::string&)> notice)
      : notice_(std::move(notice)) {}

 protected:
  void doOpenUrl(const std::string& url) override;
  void doShare(const ShareRequest& request) override;

 private:
  std::function<void(const std::string&)> notice_;
};

}  // namespace pivora::sdl
