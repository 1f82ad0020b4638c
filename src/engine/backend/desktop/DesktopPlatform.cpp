// Opens links with the system's opener as a single argument (no shell, no inherited files, its
// output nowhere) and copies shares to the clipboard. When no opener takes a link, the player
// is shown its address, in their language.
#include "engine/backend/desktop/DesktopPlatform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/GameHooks.h"
#include "engine/Log.h"

extern char** environ;

namespace pivora::sdl {

// What a helper thread leaves for the game's thread: the log is the game thread's alone. The
// wake lives here, not in the thread, so that the platform takes it back as it goes: a thread
// still waiting for a browser then never wakes a window (or an event queue) that has gone.
struct DesktopPlatform::Pending {
  struct Failure {
    std::string error;
    std::string notice;
  };
  std::mutex mutex;
  std::vector<Failure> failures;
  std::function<void()> wake;
};

namespace {

// Starts one opener; its exit status, or -1 when it could not start (errno-like code in *why).
int runOpener(const std::vector<std::string>& command, const std::string& url, int* why) {
  std::vector<std::string> args = command;
  args.push_back(url);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener and the browser it may start read nothing from the game's terminal and write
  // nothing to it (a browser's complaints are not the game's), and get none of the game's
  // files: the script, the fonts, the settings lock that would keep the folder taken after
  // the game has gone.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    *why = rc;
    return -1;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// What a player reads as the link's address: a mail link shows its address alone.
std::string shownAddress(const std::string& url) {
  if (url.rfind("mailto:", 0) == 0) return url.substr(7, url.find('?') - 7);
  return url;
}

}  // namespace

DesktopPlatform::DesktopPlatform(std::function<void(const std::string&)> notice,
                                 std::function<void()> wake)
    : notice_(std::move(notice)), pending_(std::make_shared<Pending>()) {
  pending_->wake = std::move(wake);
}

DesktopPlatform::~DesktopPlatform() {
  std::lock_guard<std::mutex> lock(pending_->mutex);
  pending_->wake = nullptr;
}

const std::vector<std::vector<std::string>>& DesktopPlatform::openers() {
  // The desktop's own opener, then GLib's, which a desktop without the first often has.
  static const std::vector<std::vector<std::string>> kOpeners = {{"xdg-open"}, {"gio", "open"}};
  return kOpeners;
}

void DesktopPlatform::doOpenUrl(const std::string& url) {
  if (!allowedLink(url)) {
    Log::error("Refusing to open a link that is not a web or mail link: " + url);
    return;
  }
  // The words are the game's, in the language of the moment the link was asked for.
  const GameHooks& hooks = GameHooks::instance();
  const std::string notice =
      (hooks.linkNotice ? hooks.linkNotice() : std::string("Could not open the link:")) + "\n" +
      shownAddress(url);
  // An opener may wait for the browser it starts: the wait is a helper thread's, and what it
  // leaves for the game waits in `pending` (shared, so the platform may go first). The thread
  // is never joined and may outlive the game's statics: it reads only what it owns.
  std::thread([url, notice, pending = pending_, openers = openers()] {
    std::string tried;
    for (const std::vector<std::string>& opener : openers) {
      int why = 0;
      const int status = runOpener(opener, url, &why);
      if (status == 0) return;
      char reason[256];
      tried += (tried.empty() ? "" : "; ") + opener[0] +
               (status < 0 ? std::string(": ") + strerror_r(why, reason, sizeof reason)
                           : " exited with " + std::to_string(status));
    }
    std::lock_guard<std::mutex> lock(pending->mutex);
    pending->failures.push_back({"Cannot open the link " + url + " (" + tried + ")", notice});
    if (pending->wake) pending->wake();
  }).detach();
}

void DesktopPlatform::showPendingNotices() {
  std::vector<Pending::Failure> due;
  {
    std::lock_guard<std::mutex> lock(pending_->mutex);
    due.swap(pending_->failures);
  }
  for (const Pending::Failure& failure : due) {
    Log::error(failure.error);
    if (notice_) notice_(failure.notice);
  }
}

void DesktopPlatform::doShare(const ShareRequest& request) {
  std::string text = request.subject.empty() ? request.text : request.subject + "\n" + request.text;
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::error(std::string("Cannot copy the share text to the clipboard: ") + SDL_GetError());
    if (notice_) notice_(request.text);
    return;
  }
  if (notice_) notice_(request.clipboardNotice());
}

}  // namespace pivora::sdl
