// The screens around the puzzle: splash, main menu, tutorial, world, theme and level select.
#include <string>

#include "animation/ShakeEffect.h"
#include "animation/WaveAnimation.h"
#include "assets/Themes.h"
#include "content/ConfigObjects.h"
#include "content/ContentKit.h"
#include "content/Game.h"
#include "content/ScreensParts.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/Chameleon.h"
#include "presentation/ContrastInk.h"
#include "presentation/LocalizationManager.h"
#include "presentation/SymbolMarks.h"
#include "presentation/ThemeManager.h"
#include "presentation/VolumeManager.h"
#include "puzzle/GridCreator.h"
#include "puzzle/LevelSelectConfig.h"
#include "screens/AccessSwitch.h"
#include "screens/DelayedEnabler.h"
#include "screens/Expander.h"
#include "screens/LevelGridManager.h"
#include "screens/LiveForever.h"
#include "screens/MainMenuManager.h"
#include "screens/MaxLevelQuickFix.h"
#include "screens/NightModeSwitch.h"
#include "screens/RTLManager.h"
#include "screens/SplashScreenManager.h"
#include "screens/StackLayout.h"
#include "screens/TutorialConfig.h"
#include "screens/WorldManager.h"

namespace pivora::content {

namespace {

using kit::ButtonSpec;
using kit::Colour;
using kit::LabelSpec;
using Loc = ButtonManager::ButtonLocation;
using B = LocalizationKeys::Button;

// Where a screen's title stands on a wide screen: between the top corners' buttons, and the pie
// dots under it.
constexpr float kWideTitleY = 2.13f;
constexpr float kWideTitleDotsY = 1.58f;

// Camera, input and the configuration objects: what every screen starts from.
Object* screenBase(World& w) {
  ensureConfigObjects(w);
  Object* cam = kit::camera(w);
  kit::input(w);
  return cam;
}

Object* upButton(World& w, Object* parent) {
  ButtonSpec up{.name = "Up",
                .square = true,
                .size = kit::kSquare,
                .icon = "icon_back",
                .location = Loc::TopLeft};
  return kit::button(w, parent, up);
}

void buildSplash(World& w) {
  ensureConfigObjects(w);
  ensureCarrier(w);
  kit::camera(w);
  kit::title(w, nullptr,
             kit::TitleSpec{.position = {0, 0.9f, 0},
                            .literal = "Pivora",
                            .size = 1.0f,
                            .colour = Colour::PIE_0,
                            .cycle = true});
  kit::cardText(w, nullptr, "DevelopedBy", LocalizationKeys::Splash::DEVELOPED_BY_TXT, -0.75f,
                5.0f);
  w.createObject("MaxLevelQuickFix")->addComponent<MaxLevelQuickFix>();
  w.createObject("SplashScreenManager")->addComponent<SplashScreenManager>();
}

// The night-mode button wears a filled face while night mode is on.
void nightModeLook(World& w, Object& button) {
  Object* forward = button.findChild("Forward");
  Object* fill = w.createObject("Fill", forward);
  fill->setLocalPosition({0, 0, -0.001f});
  fill->addComponent<SpriteRenderer>("button_square",
                                     Vec2{kit::kSquare.x - 0.2f, kit::kSquare.y - 0.2f});
  fill->addComponent<Chameleon>()->colorType = Colour::BUTTON_BACKGROUND;
  button.addComponent<NightModeSwitch>();
}

// The row of small discs under the main menu's title: neighbours' facing quarters match, as in
// a solved level, until one of them turns. Each shows all four colours, so that its quarters
// need no pieces of their own while the row pops in.
const int kEmblem[4][4] = {{0, 1, 2, 3}, {2, 0, 3, 1}, {1, 3, 2, 0}, {2, 1, 0, 3}};

void buildMainMenu(World& w) {
  screenBase(w);
  w.createObject("MainMenuManager")->addComponent<MainMenuManager>();
  // On a wide screen the title and the emblem stand at the left, over the row of icons, and
  // the column of buttons at the right.
  Object* head = kit::wideGroup(w, "Head", nullptr, {-2.55f, -2.2f, 0});
  Object* columnGroup = kit::wideGroup(w, "Column", nullptr, {1.95f, 0.85f, 0}, 0.9f);
  Object* iconRow = kit::wideGroup(w, "Icons", nullptr, {-2.55f, 2.37f, 0}, 0.9f);
  // The menu comes alive as it opens and then holds still: a screen that moves while the
  // player only looks at it would cost the battery a frame every 1/60 s.
  Object* title = kit::title(
      w, head,
      kit::TitleSpec{
          .position = {0, 3.12f, 0}, .literal = "Pivora", .size = 1.0f, .colour = Colour::PIE_0});
  title->addComponent<Expander>();

  Object* emblem = w.createObject("Emblem", head);
  emblem->setLocalPosition({0, 2.1f, 0});
  emblem->addComponent<DelayedEnabler>()->initialDelay = 0.15f;
  for (int d = 0; d < 4; ++d) {
    Object* holder = w.createObject("Holder " + std::to_string(d), emblem);
    holder->setLocalPosition({0.78f * (static_cast<float>(d) - 1.5f), 0, 0});
    Object* shadow = w.createObject("DiscShadow", holder);
    shadow->setLocalPosition({0.04f, -0.06f, 0.01f});
    shadow->addComponent<SpriteRenderer>("disc_shadow", Vec2{0.74f, 0.74f}, Color{0, 0, 0, 0.22f});
    kit::decorDisc(w, holder, "Disc", {0, 0, 0}, 0.7f, kEmblem[d]);
  }

  struct Row {
    const char* name;
    kit::TextKey text;
  };
  // The main column, top to bottom, the daily puzzle's button after the first. Buttons take
  // taps from the first frame, so only the ornaments above them pop in.
  const Row column[] = {
      {"OpenWorldSelect", B::LETS_PLAY}, {"Daily", LocalizationKeys::Daily::BUTTON},
      {"OpenThemeSelect", B::CUSTOMIZE}, {"Tutorial", B::HOW_TO},
      {"Credits", B::CREDITS},           {"MoreGames", B::MORE_GAMES}};
  // Six rows between the emblem (down to 1.67 with its shadow) and the icon row (from -3.85).
  float y = 1.2f;
  for (const Row& r : column) {
    // Wide enough for the longest label of the four languages at one size.
    kit::button(w, columnGroup,
                ButtonSpec{.name = r.name,
                           .position = {0, y, 0},
                           .size = {3.7f, 0.78f},
                           .text = r.text,
                           .textSize = 0.4f,
                           .primary = r.text == kit::TextKey{B::LETS_PLAY}});
    y -= 0.9f;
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
    Object* b = kit::button(w, iconRow,
                            ButtonSpec{.name = i.name,
                                       .position = {x, -4.3f, 0},
                                       .square = true,
                                       .size = kit::kSquare,
                                       .icon = i.icon});
    if (std::string(i.name) == "NightMode") nightModeLook(w, *b);
    x += 1.0f;
  }
  Object* volume = kit::button(w, nullptr,
                               ButtonSpec{.name = "Volume",
                                          .square = true,
                                          .size = kit::kSquare,
                                          .icon = "icon_sound_on",
                                          .location = Loc::TopRight});
  volume->addComponent<VolumeManager>();
  kit::button(w, nullptr,
              ButtonSpec{.name = "Exit",
                         .square = true,
                         .size = kit::kSquare,
                         .icon = "icon_exit",
                         .location = Loc::TopLeft});
}

// A world's badge: a disc in the world's own pie colour with its number; the last world shows
// all four colours.
Object* worldBadge(World& w, Object* parent, const std::string& name, float x, int world) {
  Object* badge = w.createObject(name, parent);
  badge->setLocalPosition({x, 0, -0.01f});
  const int pie = world % 4;
  const int all[4] = {0, 1, 2, 3};
  const int one[4] = {pie, pie, pie, pie};
  // The badge is a colour, not a disc to play: no marks. Its numeral is inked dark or light,
  // whichever reads on every colour under it.
  kit::decorDisc(w, badge, "Disc", {0, 0, 0}, 0.66f, world == 4 ? all : one, false);
  Object* number = label(w, badge,
                         LabelSpec{.name = "Number",
                                   .position = {0, 0, -0.01f},
                                   .literal = std::to_string(world + 1),
                                   .size = 0.34f,
                                   .colour = Colour::BUTTON_FOREGROUND});
  auto* ink = number->addComponent<ContrastInk>();
  if (world == 4) {
    // No one ink reads on all four colours: the numeral sits on a light backing.
    Object* backing = w.createObject("Backing", badge);
    backing->setLocalPosition({0, 0, -0.005f});
    backing->addComponent<SpriteRenderer>("dot", Vec2{0.4f, 0.4f});
    backing->addComponent<Chameleon>()->colorType = Colour::BUTTON_FOREGROUND;
    ink->behind.push_back(Colour::BUTTON_FOREGROUND);
  } else {
    ink->behind.push_back(static_cast<Colour>(pie));
  }
  return badge;
}

void buildWorldSelect(World& w) {
  screenBase(w);
  ensureCarrier(w);
  upButton(w, nullptr);
  kit::button(w, nullptr,
              ButtonSpec{.name = "OpenStatistics",
                         .square = true,
                         .size = kit::kSquare,
                         .icon = "icon_statistics",
                         .location = Loc::TopRight});
  // The title rocks now and then and the dots under it wave: the screen stays alive while
  // the player picks a world.
  Object* title = kit::title(w, nullptr,
                             kit::TitleSpec{.position = {0, kit::kScreenTitleY, 0},
                                            .key = B::LETS_PLAY,
                                            .colour = Colour::PIE_3,
                                            .maxWidth = kit::kScreenTitleWidth});
  auto* rock = title->addComponent<ShakeEffect>();
  rock->shakeAmplitude = 5;
  rock->shakeDuration = 0.25f;
  rock->randomize = true;
  // On a wide screen the title stands between the top corners' buttons and the worlds in two
  // columns, three and two, the note of more to come under the second.
  kit::widePlace(title, {0, kWideTitleY, 0});
  Object* dots = kit::pieDots(w, nullptr, {0, kit::kScreenTitleDotsY, 0});
  kit::widePlace(dots, {0, kWideTitleDotsY, 0});
  auto* wave = dots->addComponent<WaveAnimation>();
  wave->initialDelay = 1.0f;
  wave->waveHeight = 0.12f;
  for (Object* dot : dots->children()) wave->transformChildren.push_back(dot->handle());
  const B names[] = {B::WORLD_0, B::WORLD_1, B::WORLD_2, B::WORLD_3, B::WORLD_4};
  const Vec2 size{5.0f, 1.12f};
  // Every world's name at one size: a long one takes a second line rather than a smaller size.
  constexpr float kNameSize = 0.26f;
  for (int i = 0; i < 5; ++i) {
    Object* tile = kit::button(w, nullptr,
                               ButtonSpec{.name = "World " + std::to_string(i + 1),
                                          .position = {0, 1.85f - 1.24f * static_cast<float>(i), 0},
                                          .size = size});
    tile->addComponent<WorldManager>()->worldIndex = i;
    kit::widePlace(tile, {i < 3 ? -2.45f : 2.45f, 0.72f - 1.25f * static_cast<float>(i % 3), 0},
                   0.88f);
    Object* forward = tile->findChild("Forward");
    // The name above, the progress (or the lock) below, both centred between the badges' sides.
    Object* name = label(w, forward,
                         LabelSpec{.position = {0, 0, -0.01f},
                                   .key = names[i],
                                   .size = kNameSize,
                                   .maxWidth = 3.2f,
                                   .minSize = kNameSize});
    // The count of done levels, and the world's stars beside it (mirrored in Arabic).
    Object* status = label(w, forward,
                           LabelSpec{.name = "WorldLevelStatusIndicator",
                                     .position = {-0.5f, 0, -0.01f},
                                     .size = 0.26f,
                                     .font = FontType::Regular,
                                     .maxWidth = 1.6f});
    Object* stars = w.createObject("WorldStars", forward);
    stars->setLocalPosition({0.42f, 0, -0.01f});
    Object* star = w.createObject("Star", stars);
    star->addComponent<SpriteRenderer>("star", Vec2{0.3f, 0.3f});
    kit::starRim(w, star, 0.3f);
    auto* gold = star->addComponent<Chameleon>();
    gold->colorType = Colour::PIE_1;
    gold->overrideLevelTheme = true;
    gold->themeIndex = 0;
    label(w, stars,
          LabelSpec{.name = "Count",
                    .position = {0.38f, 0, 0},
                    .size = 0.26f,
                    .font = FontType::Regular,
                    .maxWidth = 0.9f});
    Object* lock = w.createObject("Lock", forward);
    lock->setLocalPosition({0, 0, -0.01f});
    lock->addComponent<SpriteRenderer>("lock", Vec2{0.3f, 0.3f});
    lock->addComponent<Chameleon>()->colorType = Colour::BUTTON_BACKGROUND;
    auto* stack = forward->addComponent<StackLayout>();
    stack->padding = 0;
    stack->parts = {{name->handle(), 0, 0.02f, {}},
                    {status->handle(), 0.3f, 0, {lock->handle(), stars->handle()}}};
    // The badge leads the line: on the left, and on the right in Arabic.
    auto* sides = tile->addComponent<RTLManager>();
    sides->engGo = worldBadge(w, forward, "Badge", -size.x / 2 + 0.5f, i)->handle();
    sides->arabicGo = worldBadge(w, forward, "BadgeRTL", size.x / 2 - 0.5f, i)->handle();
  }
  Object* soon =
      kit::cardText(w, nullptr, "ComingSoon",
                    LocalizationKeys::WorldSelect::MORE_LEVEL_COMING_SOON_TXT, -4.35f, 5.4f);
  kit::widePlace(soon->parent(), {2.45f, -1.78f, 0}, 0.8f);
}

void buildThemeSelect(World& w) {
  screenBase(w);
  upButton(w, nullptr);
  // ThemeManager writes the localized word onto the save button's text at creation.
  // On a wide screen: the title between the top corners' buttons, the themes at the left and
  // the ease-of-play switches at the right.
  Object* title = kit::title(w, nullptr,
                             kit::TitleSpec{.position = {0, kit::kScreenTitleY, 0},
                                            .key = B::CUSTOMIZE,
                                            .colour = Colour::PIE_0,
                                            .maxWidth = kit::kScreenTitleWidth});
  kit::widePlace(title, {0, kWideTitleY, 0});
  kit::widePlace(kit::pieDots(w, nullptr, {0, kit::kScreenTitleDotsY, 0}), {0, kWideTitleDotsY, 0});
  kit::button(w, nullptr,
              ButtonSpec{.name = "SaveTheme",
                         .size = kit::kWide,
                         .literal = " ",
                         .location = Loc::BottomMid,
                         .primary = true});
  const int count = static_cast<int>(themes().size());
  auto* manager = w.createObject("ThemeManager")->addComponent<ThemeManager>();
  // Three columns of two: each tile a small card in its own theme's colours; the ease-of-play
  // switches below them.
  const int columns = 3;
  const float side = 1.6f;
  const float preview = 0.86f;
  auto themed = [](Object* o, Colour c, int theme) {
    auto* chameleon = o->addComponent<Chameleon>();
    chameleon->colorType = c;
    chameleon->overrideLevelTheme = true;
    chameleon->themeIndex = theme;
  };
  // The theme manager sizes the tiles as one is chosen: a group of their own places them.
  Object* tiles = kit::wideGroup(w, "Themes", nullptr, {-2.2f, -0.74f * 0.625f, 0}, 0.74f);
  for (int t = 0; t < count; ++t) {
    const float x = -1.85f + 1.85f * static_cast<float>(t % columns);
    const float y = 1.55f - 1.85f * static_cast<float>(t / columns);
    Object* tile = w.createObject("Theme " + std::to_string(t), tiles);
    tile->setTag("theme");
    tile->setLocalPosition({x, y, 0});
    tile->addComponent<BoxCollider>(Vec2{side, side});
    Object* forward = w.createObject("Forward", tile);
    kit::edgeBand(w, forward, "button_square", Vec2{side, side})->setLocalPosition({0, 0, 0.021f});
    Object* back = w.createObject("Back", forward);
    back->setLocalPosition({0, 0, 0.02f});
    back->addComponent<SpriteRenderer>("button_square", Vec2{side, side});
    themed(back, Colour::BUTTON_BACKGROUND, t);
    Object* top = w.createObject("Top", forward);
    top->setLocalPosition({0, 0, 0.01f});
    top->addComponent<SpriteRenderer>("button_square", Vec2{side - 0.12f, side - 0.12f});
    themed(top, Colour::BUTTON_FOREGROUND, t);
    // The theme's own screen colour, dark at night like the screen itself.
    Object* face = w.createObject("Face", forward);
    face->addComponent<SpriteRenderer>("button_square", Vec2{side - 0.26f, side - 0.26f});
    themed(face, Colour::SCREEN_BACKGROUND, t);
    // A small disc in the theme's four colours.
    for (int q = 0; q < 4; ++q) {
      Object* wedge = w.createObject("Pie:" + std::to_string(q), forward);
      wedge->setLocalPosition({0, 0, -0.01f});
      wedge->setLocalRotation(q == 1 ? -90.0f : q == 2 ? 180.0f : q == 3 ? 90.0f : 0.0f);
      wedge->addComponent<SpriteRenderer>("wedge", Vec2{preview, preview});
      themed(wedge, static_cast<Colour>(q), t);
    }
    // Its marks, shown while the symbols switch is on for the ticked theme.
    auto* marks = forward->addComponent<SymbolMarks>();
    marks->diameter = preview;
    marks->depth = -0.012f;
    marks->show({0, 1, 2, 3}, true, t);
    // The chosen tile wears a round badge with a tick at its corner.
    Object* tick = w.createObject("Tick", forward);
    tick->setLocalPosition({side / 2 - 0.15f, -side / 2 + 0.15f, -0.03f});
    tick->addComponent<SpriteRenderer>("dot", Vec2{0.56f, 0.56f});
    tick->addComponent<Chameleon>()->colorType = Colour::BUTTON_BACKGROUND;
    Object* mark = w.createObject("Mark", tick);
    mark->setLocalPosition({0, 0, -0.01f});
    mark->addComponent<SpriteRenderer>("tick", Vec2{0.36f, 0.36f});
    mark->addComponent<Chameleon>()->colorType = Colour::BUTTON_FOREGROUND;
    kit::shadow(w, tile, "button_square_shadow", Vec2{side, side});
    manager->themes.push_back(tile->handle());
  }
  const struct {
    const char* name;
    AccessSwitch::Kind kind;
    float y;
  } switches[] = {{"Symbols", AccessSwitch::Kind::Symbols, -1.75f},
                  {"ReduceMotion", AccessSwitch::Kind::ReduceMotion, -2.75f}};
  Object* column = kit::wideGroup(w, "Switches", nullptr, {2.5f, 0.9f * 2.25f, 0}, 0.9f);
  for (const auto& s : switches) {
    // The label is the switch's accessible name, written in by AccessSwitch.
    Object* b = kit::button(w, column,
                            ButtonSpec{.name = s.name,
                                       .position = {0, s.y, 0},
                                       .size = {4.2f, 0.8f},
                                       .icon = "switch_off",
                                       .literal = " ",
                                       .textSize = 0.34f});
    b->addComponent<AccessSwitch>()->kind = s.kind;
  }
  manager->onTicked = [&w] {
    for (AccessSwitch* look : w.findObjectsOfType<AccessSwitch>()) look->show();
  };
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
  const int shown = world >= 0 && world < 5 ? world : 0;
  // A world's name as the title: one size for all five in every language, on two lines where
  // it is long.
  Object* title = kit::title(w, cam,
                             kit::TitleSpec{.key = names[shown],
                                            .size = 0.42f,
                                            .colour = static_cast<Colour>(shown % 4),
                                            .maxWidth = kit::kScreenTitleWidth});
  title->setPosition({0, kit::kScreenTitleY, 0});
  kit::widePlace(title, {0, kWideTitleY, title->localPosition().z});
  Object* creator = w.createObject("LevelGrid");
  creator->setTag("Creator");
  auto* grid = creator->addComponent<LevelGridManager>();
  grid->levelPrefab = &w.getTemplate("LevelTile");
  // Below the title's two lines.
  grid->gridOffset = {0, -0.5f, 0};
  // A wide screen's pages: four rows of ten larger tiles, centred under the title.
  grid->wideRowCount = 4;
  grid->wideColumnCount = 10;
  grid->wideLevelSize = 0.56f;
  grid->wideGapBetweenLevel = 0.22f;
  // The rows and columns step a quarter and a half of a gap further than the corner the grid
  // starts from allows for (and the corner stands a quarter unit left): centred at y = -0.2.
  grid->wideGridOffset = {0.25f - 9 * 0.5f * 0.22f / 2, -0.2f + 3 * 0.25f * 0.22f / 2, 0};
  grid->screenIndicatorPrefab = &w.getTemplate("ScreenIndicatorRow");
}

void buildTutorial(World& w) {
  screenBase(w);
  upButton(w, nullptr);
  Object* controller = w.createObject("TutorialController");
  controller->setTag("Creator");
  auto* tutorial = controller->addComponent<TutorialConfig>();
  tutorial->popupSpawnPosition = {0, kNoteSpawnY, -5};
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
  registerDailyContent(world);
  world.registerScene("Splash", buildSplash);
  world.registerScene("MainMenu", buildMainMenu);
  world.registerScene("WorldSelect", buildWorldSelect);
  world.registerScene("ThemeSelect", buildThemeSelect);
  world.registerScene("LevelSelect", buildLevelSelect);
  world.registerScene("Tutorial", buildTutorial);
}

}  // namespace pivora::content
