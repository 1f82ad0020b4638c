// The desktop's outward services: links through the system opener, shares to the clipboard.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace pivora::sdl {

class DesktopPlatform : public Platform {
 public:
  // `notice` shows a short text over the game (the renderer's notice line); `wake` wakes the
  // window's loop from another thread, so that a notice due shows at once.
  explicit DesktopPlatform(std::function<void(const std::string&)> notice,
                           std::function<void()> wake = {});
  // After this no opener's thread calls `wake`, though one may still wait for its opener.
  ~DesktopPlatform() override;

  // Shows what the openers' helper threads have left for the game's thread: the notice of a
  // link that no opener could open. The window's loop calls it on every turn.
  void showPendingNotices();

  // The programs tried in turn for a link, each with the link as its last argument; the first
  // that starts and says it succeeded ends the search.
  static const std::vector<std::vector<std::string>>& openers();

 protected:
  void doOpenUrl(const std::string& url) override;
  void doShare(const ShareRequest& request) override;

 private:
  struct Pending;
  std::function<void(const std::string&)> notice_;
  std::shared_ptr<Pending> pending_;
};

}  // namespace pivora::sdl
