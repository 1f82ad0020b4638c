// The browser's outward services: links in a new tab, shares through the page's share sheet
// (or the clipboard), quitting by going back in the tab's history.
#pragma once

#include <functional>
#include <string>

#include "engine/Platform.h"

namespace pivora::web {

class WebPlatform : public Platform {
 public:
  // `notice` shows a short text over the game (the renderer's notice line).
  explicit WebPlatform(std::function<void(const std::string&)> notice)
      : notice_(std::move(notice)) {}

 protected:
  void doOpenUrl(const std::string& url) override;
  void doShare(const ShareRequest& request) override;
  bool doQuit() override;

 public:
  // The page's prefers-reduced-motion, asked afresh each time.
  bool prefersReducedMotion() const override;

 private:
  std::function<void(const std::string&)> notice_;
};

}  // namespace pivora::web
