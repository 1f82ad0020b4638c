// Opens links with xdg-open as a single argument (no shell, no inherited files) and copies
// shares to the clipboard.
#include "engine/backend/sdl/DesktopPlatform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <csignal>
#include <cstring>

#include "engine/Log.h"

extern char** environ;

namespace pivora::sdl {

void DesktopPlatform::doOpenUrl(const std::string& url) {
  if (!allowedLink(url)) {
    Log::error("Refusing to open a link that is not a web or mail link: " + url);
    return;
  }
  std::string prog = "xdg-open";
  char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The opener (and the browser it may start) gets none of the game's files: the script, the
  // fonts, the settings lock that would keep the folder taken after the game has gone.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, prog.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    Log::error(std::string("Cannot open the link (xdg-open: ") + std::strerror(rc) + ")");
    return;
  }
  // The opener hands the link on and exits; reap it so it leaves no zombie.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
  signal(SIGCHLD, SIG_IGN);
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
