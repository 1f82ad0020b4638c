// Renders the application icon from the art kit at the sizes a desktop asks for, or, with
// --web, at the sizes phones ask a web app for, with the theme colour of the web manifest.
// Usage: pivora-icon OUTPUT_DIR        (writes OUTPUT_DIR/<size>x<size>/pivora.png, and
//                                      brand-colours.txt: the day and night backgrounds that
//                                      software centres show the game on)
//        pivora-icon --web OUTPUT_DIR  (writes OUTPUT_DIR/icon-<size>.png, maskable-<size>.png,
//                                      theme-colour.txt and splash-colours.txt)
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "assets/AppIcon.h"
#include "assets/ArtAndSound.h"
#include "assets/Themes.h"
#include "engine/World.h"
#include "engine/backend/desktop/ShotWriter.h"

using namespace pivora;

int writeIcon(int size, content::IconKind kind, const std::string& file) {
  World w;
  w.setScreenSize(size, size);
  content::buildAppIcon(w, kind);
  std::string err;
  if (!sdl::writeWorldPng(w, size, size, file, &err)) {
    std::fprintf(stderr, "pivora-icon: %s\n", err.c_str());
    return 1;
  }
  return 0;
}

std::string hexOf(const content::ThemeColour& c) {
  auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

int writeLines(const std::string& file, const std::string& text) {
  FILE* f = std::fopen(file.c_str(), "w");
  if (!f) {
    std::fprintf(stderr, "pivora-icon: cannot write %s\n", file.c_str());
    return 1;
  }
  std::fputs(text.c_str(), f);
  return std::fclose(f) == 0 ? 0 : 1;
}

int writeWebIcons(const std::string& out) {
  mkdir(out.c_str(), 0755);
  // Android's launchers and install prompts, and the touch icon of the other maker (180).
  for (int size : {48, 72, 96, 144, 192, 512})
    if (writeIcon(size, content::IconKind::Plate, out + "/icon-" + std::to_string(size) + ".png") !=
        0)
      return 1;
  if (writeIcon(180, content::IconKind::Opaque, out + "/icon-180.png") != 0) return 1;
  // Launchers that cut every icon to a shape of their own take these.
  for (int size : {192, 512})
    if (writeIcon(size, content::IconKind::Maskable,
                  out + "/maskable-" + std::to_string(size) + ".png") != 0)
      return 1;
  const auto& theme = content::themes().at(0);
  // The page's splash is drawn in the same colours before the game is there: the screen, the
  // ink of the buttons and the four quarters of the disc.
  std::string splash = "screen " + hexOf(theme[content::SLOT_SCREEN_BACKGROUND]) + "\nink " +
                       hexOf(theme[content::SLOT_BUTTON_BACKGROUND]) + "\n";
  for (size_t q = 0; q < 4; ++q) splash += "pie" + std::to_string(q) + " " + hexOf(theme[q]) + "\n";
  if (writeLines(out + "/splash-colours.txt", splash) != 0) return 1;
  return writeLines(out + "/theme-colour.txt",
                    hexOf(theme[content::SLOT_SCREEN_BACKGROUND]) + "\n");
}

int main(int argc, char** argv) {
  content::installArtAndSound();
  if (argc == 3 && std::string(argv[1]) == "--web") return writeWebIcons(argv[2]);
  if (argc != 2) {
    std::fprintf(stderr, "usage: pivora-icon [--web] OUTPUT_DIR\n");
    return 2;
  }
  std::string out = argv[1];
  mkdir(out.c_str(), 0755);
  for (int size : {16, 32, 48, 64, 128, 256, 512}) {
    std::string dir = out + "/" + std::to_string(size) + "x" + std::to_string(size);
    mkdir(dir.c_str(), 0755);
    if (writeIcon(size, content::IconKind::Plate, dir + "/pivora.png") != 0) return 1;
  }
  return writeLines(out + "/brand-colours.txt",
                    "day " + hexOf(content::themes().at(0)[content::SLOT_SCREEN_BACKGROUND]) +
                        "\nnight " + hexOf(content::nightModeBackground()) + "\n");
}
