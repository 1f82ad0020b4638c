// Links through window.open, shares through navigator.share or the clipboard, quitting by
// history.back(); the page script (shell/pivora-page.js) does the browser side.
#include "engine/backend/web/WebPlatform.h"

#include <emscripten.h>

#include "engine/Log.h"

namespace pivora::web {
namespace {

// A new tab with no way back to this page (noopener); false when the browser refused it.
EM_JS(int, pivora_open_tab, (const char* url),
      { return Module.pivoraPage.openTab(UTF8ToString(url)) ? 1 : 0; });

// 1: handed to the share sheet; 0: no share sheet here.
EM_JS(int, pivora_share_sheet, (const char* title, const char* text),
      { return Module.pivoraPage.shareSheet(UTF8ToString(title), UTF8ToString(text)) ? 1 : 0; });

EM_JS(void, pivora_copy_text, (const char* text),
      { Module.pivoraPage.copyText(UTF8ToString(text)); });

EM_JS(void, pivora_leave_page, (), { Module.pivoraPage.leave(); });

EM_JS(int, pivora_reduced_motion, (),
      { return Module.pivoraPage && Module.pivoraPage.reducedMotion() ? 1 : 0; });

}  // namespace

bool WebPlatform::prefersReducedMotion() const { return pivora_reduced_motion() != 0; }

void WebPlatform::doOpenUrl(const std::string& url) {
  if (!allowedLink(url)) {
    Log::error("Refusing to open a link that is not a web or mail link: " + url);
    return;
  }
  if (!pivora_open_tab(url.c_str())) Log::error("The browser did not open the link: " + url);
}

void WebPlatform::doShare(const ShareRequest& request) {
  if (pivora_share_sheet(request.subject.c_str(), request.text.c_str())) return;
  std::string text = request.subject.empty() ? request.text : request.subject + "\n" + request.text;
  // The clipboard answers later; the notice says what was shared either way.
  pivora_copy_text(text.c_str());
  if (notice_) notice_(request.clipboardNotice());
}

bool WebPlatform::doQuit() {
  pivora_leave_page();
  return false;
}

}  // namespace pivora::web
