// The game in the desktop window: the window's options from the command line, a script's
// frames first when there is one, then play until the window closes.
#include <fstream>
#include <iostream>
#include <string>

#include "App.h"
#include "assets/AppIcon.h"
#include "content/Game.h"
#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "engine/backend/desktop/SdlApp.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/SceneRenderer.h"

namespace pivora::app {

int runDesktop(const Options& opt, const std::string& dir) {
  pivora::sdl::WindowOptions wo;
  wo.logicalWidth = opt.width;
  wo.logicalHeight = opt.height;
  wo.shapeAsked = opt.sizeSet;
  if (!dir.empty()) wo.placeFile = dir + "/window.txt";
  wo.icon = [](pivora::World& w) { pivora::content::buildAppIcon(w); };
  pivora::sdl::SdlApp app(wo);
  if (!app.ok()) {
    std::cerr << "pivora: cannot open a window (" << app.error()
              << "); to run without a display use: pivora --headless\n";
    return 1;
  }
  pivora::Platform::setCurrent(&app.platform());
  // The record of sounds and requests exists for a script's dumps; a played game keeps none.
  if (!opt.scriptSet) {
    pivora::AudioSource::setRecording(false);
    app.platform().setRecording(false);
  }
  pivora::World world;
  world.setScreenSize(opt.width, opt.height);
  world.setSafeArea(opt.safeArea);
  pivora::content::startGame(world);
  if (opt.scriptSet) {
    // A script drives the window frame by frame; the game then goes on as usual until
    // the script quits or the window closes.
    pivora::HeadlessDriver driver(world, opt.width, opt.height);
    driver.setStepper([&app, &world](const pivora::InputFrame& in) { app.stepScripted(world, in); },
                      [&app] { return app.closed(); });
    driver.setDrawn([&app, &world] {
      return pivora::sdl::drawnRects(world, world.screenWidth(), world.screenHeight(),
                                     app.scene().text());
    });
    std::ifstream file;
    if (opt.script != "-") file.open(opt.script);
    std::istream& in = opt.script == "-" ? std::cin : file;
    if (!in) {
      std::cerr << "pivora: cannot open script " << opt.script << "\n";
      return 2;
    }
    if (int code = driver.run(in); code != 0) return code;
    if (driver.quitByScript()) return 0;
  }
  if (!app.closed() && !app.platform().quitRequested()) app.run(world);
  return 0;
}

}  // namespace pivora::app
