// Renders the application icon from the art kit at the sizes a desktop asks for.
// Usage: pivora-icon OUTPUT_DIR  (writes OUTPUT_DIR/<size>/pivora.png for each size)
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "content/assets/ArtAndSound.h"
#include "content/assets/Themes.h"
#include "engine/Camera.h"
#include "engine/Drawing.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/backend/sdl/ShotWriter.h"

namespace {
using namespace pivora;

Color colour(const content::ThemeColour& c) { return {c.r, c.g, c.b, c.a}; }

void buildIcon(World& w) {
  const auto& theme = content::themes().at(0);
  Object* cam = w.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->addComponent<Camera>()->backgroundColor = {0, 0, 0, 0};
  Object* plate = w.createObject("Plate");
  plate->setLocalPosition({0, 0, 1});
  plate->addComponent<SpriteRenderer>("button_square", Vec2{9.4f, 9.4f}, colour(theme[4]));
  Object* disc = w.createObject("Disc");
  disc->setLocalRotation(0);
  // Quarter q faces up, right, down, left in turn, as on a disc in play.
  const float turn[4] = {0, -90, 180, 90};
  for (int q = 0; q < 4; ++q) {
    Object* pie = w.createObject("Pie:" + std::to_string(q), disc);
    pie->setLocalRotation(turn[q]);
    pie->addComponent<SpriteRenderer>("wedge", Vec2{6.6f, 6.6f},
                                      colour(theme[static_cast<size_t>(q)]));
  }
}
}  // namespace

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
    buildIcon(w);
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
