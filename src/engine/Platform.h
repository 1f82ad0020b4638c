// Outward services of the platform: open a link, hand a text to a share target, quit.
#pragma once

#include <string>
#include <vector>

namespace pivora {

struct ShareRequest {
  std::string type;  // e.g. "text/plain"
  std::string subject;
  std::string text;
  std::string chooserTitle;
  // What a platform without a share sheet says once it has copied the text for the player
  // (the desktop's clipboard), in the player's language; it shows the text below it.
  std::string copiedNotice;

  // The line a clipboard share shows: the notice, then the text on a line of its own, which
  // keeps a long link clear of a right-to-left phrase and within the screen's width.
  std::string clipboardNotice() const;
};

// One outward request, as the headless driver reports it.
struct PlatformRequest {
  std::string kind;  // "url", "share" or "quit"
  std::string url;
  ShareRequest share;
  long frame = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  void openUrl(const std::string& url);
  void share(const ShareRequest& request);
  void quit();
  bool quitRequested() const { return quit_; }
  // The record of requests, for the headless driver's dump: kept unless turned off (a window
  // run has no use for it), and at most the first kMaxRecorded.
  const std::vector<PlatformRequest>& requests() const { return requests_; }
  void setRecording(bool on);
  static constexpr size_t kMaxRecorded = 10000;

  // Only web and mail links leave the game, on every platform; anything else is refused.
  static bool allowedLink(const std::string& url);

  // Whether the player asked the system for less motion (the browser's prefers-reduced-motion);
  // the game follows it until the player sets its own switch. Asked afresh each time: the
  // player may change it while the game runs.
  virtual bool prefersReducedMotion() const { return false; }

  static Platform& current();
  static void setCurrent(Platform* p);

 protected:
  // What the desktop does with a request; the base class only records it.
  virtual void doOpenUrl(const std::string&) {}
  virtual void doShare(const ShareRequest&) {}
  // Whether the program ends on a quit request. A browser page cannot close itself: it leaves
  // the game by going back in the tab's history, and the game stays as it was.
  virtual bool doQuit() { return true; }

 private:
  void record(PlatformRequest request);

  std::vector<PlatformRequest> requests_;
  bool recording_ = true;
  bool quit_ = false;
};

}  // namespace pivora
