// The game under the headless driver: software shots, fonts looked up only when a text is laid
// out, the script or 600 frames.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "App.h"
#include "content/Game.h"
#include "engine/Drawing.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/backend/desktop/ShotWriter.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/TextRenderer.h"

namespace pivora::app {

int runHeadless(const Options& opt) {
  pivora::World world;
  world.setScreenSize(opt.width, opt.height);
  world.setSafeArea(opt.safeArea);
  pivora::content::startGame(world);
  pivora::HeadlessDriver driver(world, opt.width, opt.height);
  pivora::sdl::ShotWriter shots;
  driver.setShot([&world, &opt, &shots](const std::string& file, std::string* error) {
    return shots.write(world, opt.width, opt.height, file, error);
  });
  // The fonts are looked up when a text is first laid out or measured, not for runs that
  // never lay one out: a dump, or a panel that grows to hold its text.
  std::unique_ptr<pivora::sdl::TextRenderer> measureText;
  auto fonts = [&measureText]() -> pivora::sdl::TextRenderer& {
    if (!measureText) {
      measureText = std::make_unique<pivora::sdl::TextRenderer>(
          [](const std::string& line) { pivora::Log::error(line); });
    }
    return *measureText;
  };
  pivora::sdl::FittingMeasurer layout(fonts);
  pivora::TextMeasurer::install(&layout);
  struct Uninstall {
    ~Uninstall() { pivora::TextMeasurer::install(nullptr); }
  } uninstall;
  driver.setDrawn([&world, &opt, &fonts] {
    return pivora::sdl::drawnRects(world, opt.width, opt.height, fonts());
  });
  int code = 0;
  if (!opt.scriptSet) {
    code = driver.runFrames(600);
  } else if (opt.script == "-") {
    code = driver.run(std::cin);
  } else {
    std::ifstream in(opt.script);
    if (!in) {
      std::cerr << "pivora: cannot open script " << opt.script << "\n";
      return 2;
    }
    code = driver.run(in);
  }
  return code;
}

}  // namespace pivora::app
