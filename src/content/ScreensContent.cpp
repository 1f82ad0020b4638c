// The screens around the puzzle: splash, main menu, tutorial, world, theme and level select.
#include <string>

#include "content/ConfigObjects.h"
#include "content/ContentKit.h"
#include "content/Game.h"
#include "content/ScreensParts.h"
#include "content/Themes.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/Chameleon.h"
#include "presentation/LocalizationManager.h"
#include "presentation/ThemeManager.h"
#include "presentation/VolumeManager.h"
#include "puzzle/GridCreator.h"
#include "puzzle/LevelSelectConfig.h"
#include "screens/LevelGridManager.h"
#include "screens/LiveForever.h"
#include "screens/MainMenuManager.h"
#include "screens/MaxLevelQuickFix.h"
#include "screens/SplashScreenManager.h"
#include "screens/TutorialConfig.h"
#include "screens/WorldManager.h"

namespace pivora::content {

namespace {

using kit::ButtonSpec;
using kit::Colour;
using kit::LabelSpec;
using Loc = ButtonManager::ButtonLocation;
using B = LocalizationKeys::Button;

// Camera, input and the configuration objects: what every screen starts from.
Object* screenBase(World& w) {
  ensureConfigObjects(w);
  Object* cam = kit::camera(w);
  kit::input(w);
  return cam;
}

Object* upButton(World& w, Object* parent) {
  ButtonSpec up{.name = "Up", .square = true, .size = kit::kSquare, .icon = "icon_back", .location = Loc::TopLeft};
  return kit::button(w, parent, up);
}

void buildSplash(World& w) {
  ensureConfigObjects(w);
  ensureCarrier(w);
  kit::camera(w);
  label(w, nullptr, LabelSpec{.name = "Title", .position = {0, 0.6f, 0}, .literal = "Pivora", .size = 1.0f});
  label(w, nullptr,
        LabelSpec{.name = "DevelopedBy", .position = {0, -0.6f, 0}, .key = LocalizationKeys::Splash::DEVELOPED_BY_TXT,
                  .size = 0.3f, .font = FontType::Regular, .maxWidth = 5.0f});
  w.createObject("MaxLevelQuickFix")->addComponent<MaxLevelQuickFix>();
  w.createObject("SplashScreenManager")->addComponent<SplashScreenManager>();
}

void buildMainMenu(World& w) {
  screenBase(w);
  w.createObject("MainMenuManager")->addComponent<MainMenuManager>();
  label(w, nullptr, LabelSpec{.name = "Title", .position = {0, 3.3f, 0}, .literal = "Pivora", .size = 1.0f});

  struct Row {
    const char* name;
    B text;
  };
  // The main column, top to bottom.
  const Row column[] = {{"OpenWorldSelect", B::LETS_PLAY}, {"OpenThemeSelect", B::CUSTOMIZE}, {"Tutorial", B::HOW_TO},
                        {"Credits", B::CREDITS},           {"MoreGames", B::MORE_GAMES}};
  float y = 1.6f;
  for (const Row& r : column) {
    kit::button(w, nullptr, ButtonSpec{.name = r.name, .position = {0, y, 0}, .size = kit::kWide, .text = r.text});
    y -= 1.15f;
  }

  struct Icon {
    const char* name;
    const char* icon;
  };
  // The row of small switches and links along the bottom.
  const Icon icons[] = {{"OpenSharePopup", "icon_share"},
                        {"OpenRatePopup", "icon_rate"},
                        {"OpenFeedbackPopup", "icon_mail"},
                        {"OpenLanguagePopup", "icon_language"},
                        {"NightMode", "icon_night"}};
  float x = -2.0f;
  for (const Icon& i : icons) {
    kit::button(w, nullptr, ButtonSpec{.name = i.name, .position = {x, -4.1f, 0}, .square = true, .size = kit::kSquare, .icon = i.icon});
    x += 1.0f;
  }
  Object* volume = kit::button(
      w, nullptr, ButtonSpec{.name = "Volume", .square = true, .size = kit::kSquare, .icon = "icon_sound_on", .location = Loc::TopRight});
  volume->addComponent<VolumeManager>();
  kit::button(w, nullptr,
              ButtonSpec{.name = "Exit", .square = true, .size = kit::kSquare, .icon = "icon_exit", .location = Loc::TopLeft});
}

void buildWorldSelect(World& w) {
  screenBase(w);
  ensureCarrier(w);
  upButton(w, nullptr);
  const B names[] = {B::WORLD_0, B::WORLD_1, B::WORLD_2, B::WORLD_3, B::WORLD_4};
  for (int i = 0; i < 5; ++i) {
    const Vec2 size{4.5f, 1.1f};
    Object* tile = kit::button(w, nullptr,
                               ButtonSpec{.name = "World " + std::to_string(i + 1),
                                          .position = {0, 2.9f - 1.35f * static_cast<float>(i), 0},
                                          .size = size});
    tile->addComponent<WorldManager>()->worldIndex = i;
    Object* forward = tile->findChild("Forward");
    label(w, forward, LabelSpec{.position = {-0.55f, 0, 0}, .key = names[i], .size = 0.4f, .maxWidth = 3.0f});
    label(w, forward,
          LabelSpec{.name = "WorldLevelStatusIndicator", .position = {1.5f, 0, 0}, .size = 0.34f, .font = FontType::Regular});
    Object* lock = w.createObject("Lock", forward);
    lock->setLocalPosition({1.5f, 0, 0});
    lock->addComponent<SpriteRenderer>("lock", Vec2{0.5f, 0.5f});
    lock->addComponent<Chameleon>()->colorType = Colour::BUTTON_BACKGROUND;
  }
  label(w, nullptr,
        LabelSpec{.name = "ComingSoon", .position = {0, -3.9f, 0}, .key = LocalizationKeys::WorldSelect::MORE_LEVEL_COMING_SOON_TXT,
                  .size = 0.3f, .font = FontType::Regular, .maxWidth = 5.0f});
}

void buildThemeSelect(World& w) {
  screenBase(w);
  upButton(w, nullptr);
  // ThemeManager writes the localized word onto the save button's text at creation.
  kit::button(w, nullptr, ButtonSpec{.name = "SaveTheme", .size = kit::kWide, .literal = " ", .location = Loc::BottomMid});
  const int count = static_cast<int>(themes().size());
  auto* manager = w.createObject("ThemeManager")->addComponent<ThemeManager>();
  const int columns = 3;
  for (int t = 0; t < count; ++t) {
    const float x = -1.6f + 1.6f * static_cast<float>(t % columns);
    const float y = 3.0f - 1.7f * static_cast<float>(t / columns);
    Object* tile = w.createObject("Theme " + std::to_string(t));
    tile->setTag("theme");
    tile->setLocalPosition({x, y, 0});
    tile->addComponent<BoxCollider>(Vec2{1.4f, 1.4f});
    Object* forward = w.createObject("Forward", tile);
    Object* face = w.createObject("Face", forward);
    face->addComponent<SpriteRenderer>("button_square", Vec2{1.4f, 1.4f});
    auto* faceColour = face->addComponent<Chameleon>();
    faceColour->colorType = Colour::SCREEN_BACKGROUND;
    faceColour->overrideLevelTheme = true;
    faceColour->themeIndex = t;
    // A small disc in the theme's four colours.
    for (int q = 0; q < 4; ++q) {
      Object* wedge = w.createObject("Pie:" + std::to_string(q), forward);
      wedge->setLocalRotation(q == 1 ? -90.0f : q == 2 ? 180.0f : q == 3 ? 90.0f : 0.0f);
      wedge->addComponent<SpriteRenderer>("wedge", Vec2{0.9f, 0.9f});
      auto* c = wedge->addComponent<Chameleon>();
      c->colorType = static_cast<Colour>(q);
      c->overrideLevelTheme = true;
      c->themeIndex = t;
    }
    Object* tick = w.createObject("Tick", forward);
    tick->setLocalPosition({0.45f, -0.45f, -0.01f});
    tick->addComponent<SpriteRenderer>("tick", Vec2{0.45f, 0.45f});
    tick->addComponent<Chameleon>()->colorType = Colour::BUTTON_BACKGROUND;
    manager->themes.push_back(tile->handle());
  }
}

void buildLevelSelect(World& w) {
  Object* cam = screenBase(w);
  ensureCarrier(w);
  // Things that stay on screen while the pages scroll ride on the camera.
  Object* up = upButton(w, cam);
  (void)up;
  int world = 0;
  if (LevelSelectConfig* carrier = LevelSelectConfig::getInstance()) world = carrier->worldIndex;
  const B names[] = {B::WORLD_0, B::WORLD_1, B::WORLD_2, B::WORLD_3, B::WORLD_4};
  Object* title = label(w, cam, LabelSpec{.name = "Title", .key = names[world >= 0 && world < 5 ? world : 0], .size = 0.45f, .maxWidth = 4.6f});
  title->setPosition({0, 3.5f, 0});
  Object* creator = w.createObject("LevelGrid");
  creator->setTag("Creator");
  auto* grid = creator->addComponent<LevelGridManager>();
  grid->levelPrefab = &w.getTemplate("LevelTile");
  grid->screenIndicatorPrefab = &w.getTemplate("ScreenIndicatorRow");
}

void buildTutorial(World& w) {
  screenBase(w);
  upButton(w, nullptr);
  Object* controller = w.createObject("TutorialController");
  controller->setTag("Creator");
  auto* tutorial = controller->addComponent<TutorialConfig>();
  tutorial->tutorial0Popup = &w.getTemplate("TutorialNote0");
  tutorial->tutorial1Screen = &w.getTemplate("TutorialScreen1");
  tutorial->tutorial2Screen = &w.getTemplate("TutorialScreen2");
  tutorial->tutorial3Screen = &w.getTemplate("TutorialScreen3");
  tutorial->tutorial4Screen = &w.getTemplate("TutorialScreen4");
  tutorial->tutorial5Screen = &w.getTemplate("TutorialScreen5");
  tutorial->tutorial1Popup = &w.getTemplate("TutorialNote1");
  tutorial->tutorial2Popup = &w.getTemplate("TutorialNote2");
  tutorial->tutorial3Popup = &w.getTemplate("TutorialNote3");
  tutorial->tutorial4Popup = &w.getTemplate("TutorialNote4");
  tutorial->tutorial5Popup = &w.getTemplate("TutorialNote5");
  configureTutorialGrid(w, *controller);
}

}  // namespace

void ensureCarrier(World& w) {
  if (w.findObjectOfType<LevelSelectConfig>()) return;
  Object* carrier = w.createObject("LevelSelectConfig");
  carrier->addComponent<LevelSelectConfig>();
  carrier->addComponent<LiveForever>();
}

void registerScreensContent(World& world) {
  registerPopupTemplates(world);
  registerTutorialTemplates(world);
  registerLevelSelectTemplates(world);
  world.registerScene("Splash", buildSplash);
  world.registerScene("MainMenu", buildMainMenu);
  world.registerScene("WorldSelect", buildWorldSelect);
  world.registerScene("ThemeSelect", buildThemeSelect);
  world.registerScene("LevelSelect", buildLevelSelect);
  world.registerScene("Tutorial", buildTutorial);
}

}  // namespace pivora::content
