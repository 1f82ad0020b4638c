// Renders the application icon from the art kit at the sizes a desktop asks for.
// Usage: pivora-icon OUTPUT_DIR  (writes OUTPUT_DIR/<size>/pivora.png for each size)
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "content/assets/AppIcon.h"
#include "content/assets/ArtAndSound.h"
#include "engine/World.h"
#include "engine/backend/sdl/ShotWriter.h"

using namespace pivora;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pivora-icon OUTPUT_DIR\n");
    return 2;
  }
  content::installArtAndSound();
  std::string out = argv[1];
  mkdir(out.c_str(), 0755);
  for (int size : {16, 32, 48, 64, 128, 256, 512}) {
    World w;
    w.setScreenSize(size, size);
    content::buildAppIcon(w);
    std::string dir = out + "/" + std::to_string(size) + "x" + std::to_string(size);
    mkdir(dir.c_str(), 0755);
    std::string err;
    if (!sdl::writeWorldPng(w, size, size, dir + "/pivora.png", &err)) {
      std::fprintf(stderr, "pivora-icon: %s\n", err.c_str());
      return 1;
    }
  }
  return 0;
}
