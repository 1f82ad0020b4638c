// Every popup template opened by name: pause, solver, sound, credits, rating, sharing, feedback,
// language, night mode and level complete.
#include <string>
#include <vector>

#include "content/ContentKit.h"
#include "content/ScreensParts.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/Chameleon.h"
#include "presentation/VolumeManager.h"
#include "puzzle/MoveCounterManager.h"
#include "screens/DelayedEnabler.h"
#include "screens/Expander.h"
#include "screens/LevelCompletedSummary.h"
#include "screens/MirrorForArabic.h"
#include "screens/StackLayout.h"
#include "screens/StatisticsSummary.h"

namespace pivora::content {

namespace {

using kit::ButtonSpec;
using kit::Colour;
using kit::LabelSpec;
using kit::PopupSpec;
using B = LocalizationKeys::Button;
using P = LocalizationKeys::Popup;

using kit::StackPart;

// Inside a panel of this width, clear of its rim.
float textWidth(float panelWidth) { return panelWidth - 0.3f; }
// Row height handed to stackPanel for the dots. Text rows pass 0 instead, as their height depends
// on how the words wrap.
constexpr float kDotsHeight = 0.16f;

// A header on the close button's line, narrow enough to leave the button free (the whole
// panel's width where it has none).
Object* header(World& w, Object& root, kit::TextKey key, float panelWidth, bool closer = true) {
  // minSize equals size, so a long header takes another line rather than smaller letters. Without
  // a closer, a 4.9 wide panel gives it 4.4 units; with one, kit::headerWidth decides.
  return label(w, &root,
               LabelSpec{.name = "Header",
                         .position = {0, 0, -0.1f},
                         .key = key,
                         .size = kit::kHeaderSize,
                         .maxWidth = closer ? kit::headerWidth(panelWidth) : panelWidth - 0.5f,
                         .minSize = kit::kHeaderSize});
}
// Made at the panel's origin, because stackPanel moves the row to its place. Popups that don't
// stack call kit::pieDots themselves with a fixed height.
Object* dots(World& w, Object& root) { return kit::pieDots(w, &root, {0, 0, -0.1f}); }

// A full-width text button, centred and meant for a row of its own. No callback is attached here:
// the object's name is what tells one button from another, so a rename changes more than a label.
Object* wide(World& w, Object& root, const std::string& name, B text, bool primary = false) {
  return kit::button(w, &root,
                     ButtonSpec{.name = name,
                                .position = {0, 0, -0.1f},
                                .size = kit::kWide,
                                .text = text,
                                .primary = primary});
}

// A square button with a picture and no text. The caller chooses x, so that several can share one
// row; y stays 0 until the row is placed.
Object* icon(World& w, Object& root, const std::string& name, float x, const char* sprite,
             bool primary = false) {
  return kit::button(w, &root,
                     ButtonSpec{.name = name,
                                .position = {x, 0, -0.1f},
                                .square = true,
                                .size = kit::kSquare,
                                .icon = sprite,
                                .primary = primary});
}

constexpr float kWideRow = kit::buttonRowHeight(kit::kWide);
// On a wide screen: a panel of a few lines of copy, and one of two columns.
constexpr float kWideNote = 7.0f;
constexpr float kIconRow = kit::buttonRowHeight(kit::kSquare);

// A header, two blocks of text and one action button: the shape of the rating, sharing and
// feedback popups. The panel grows to hold the texts as they wrap in each language.
void textPopup(World& w, Object& root, P head, P top, P bottom, const char* action, B actionText) {
  const PopupSpec shell{.panelSize = {kit::kPopupWidth, 7.6f}};
  kit::popupShell(w, root, shell);
  const float width = textWidth(shell.panelSize.x);
  // On a wide screen the header and the action at the left (the right in Arabic), the copy
  // beside them: the copy's own line breaks keep its lines from growing longer on a wider
  // panel. The header keeps clear of the close button at either end, the copy below it.
  StackLayout* stack =
      kit::stackPanel(root,
                      {{header(w, root, head, shell.panelSize.x), 0, 0.12f},
                       {dots(w, root), kDotsHeight, 0.3f},
                       {w.createObject("CloseRoom", &root), kit::kCloseSide, 0, {}, 1, true},
                       {kit::bodyText(w, &root, "TopText", top, width), 0, 0.3f, {}, 1},
                       {kit::bodyText(w, &root, "BottomText", bottom, width), 0, 0.35f, {}, 1},
                       {wide(w, root, action, actionText, true), kWideRow, 0}},
                      0);
  stack->wideWidth = kit::kWideTwoColumns;
  stack->wideFromRightInArabic = true;
}

// The shell is asked for no close button, so the header is built with closer = false and may use
// the full width. Change the two together, or a header could run under the button.
void pausePopup(World& w, Object& root) {
  const PopupSpec shell{.panelSize = {4.9f, 4.6f}, .killParent = false};
  kit::popupShell(w, root, shell);
  // Continuing closes the popup; the level goes on where it was.
  Object* go = wide(w, root, "KillParent", B::CONTINUE, true);
  // Four squares one unit apart, from -1.5 to 1.5, which keeps the row centred on the panel.
  Object* restart = icon(w, root, "Restart", -1.5f, "icon_restart");
  Object* levels = icon(w, root, "OpenLevelSelect", -0.5f, "icon_back");
  Object* home = icon(w, root, "OpenMainMenu", 0.5f, "icon_home");
  Object* volume = icon(w, root, "Volume", 1.5f, "icon_sound_on");
  volume->addComponent<VolumeManager>();
  // Restart leads the last row and the other three are its companions: they share its height
  // instead of each starting a new row.
  kit::stackPanel(root,
                  {{header(w, root, P::PAUSE_PAUSE, shell.panelSize.x, false), 0, 0.12f},
                   {dots(w, root), kDotsHeight, 0.4f},
                   {go, kWideRow, 0.35f},
                   {restart, kIconRow, 0, {levels, home, volume}}},
                  0);
}

// Laid out by hand with fixed positions, not stacked, so a change of panel height means moving the
// dots and the button too.
void powerupPopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.9f, 3.3f}});
  kit::pieDots(w, &root, {0, 0.95f, -0.1f});
  Object* solve = kit::button(w, &root,
                              ButtonSpec{.name = "SolveLevel",
                                         .position = {0, -0.7f, -0.1f},
                                         .size = {3.8f, 0.9f},
                                         .icon = "icon_solve",
                                         .text = B::SOLVE_LEVEL,
                                         .primary = true});
  // The popup fills in and shows the solver line when it starts.
  label(w, solve,
        LabelSpec{.name = "Text",
                  .position = {0, 1.05f, 0},
                  .size = 0.32f,
                  .font = FontType::Regular,
                  .maxWidth = 4.2f});
  // Switched off last, once the button and its line are both built; the popup has to turn it on
  // again before it can be used.
  solve->setActive(false);
}

void audioPopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.2f, 3.0f}});
  kit::pieDots(w, &root, {0, 0.95f, -0.1f});
  icon(w, root, "UiVolume", -0.8f, "icon_sound_on")->addComponent<VolumeManager>();
  Object* music = icon(w, root, "MusicVolume", 0.8f, "icon_music_on");
  // The muted picture comes first and the sounding one second. Only the music button sets its own
  // pair; the other keeps the component's default pictures.
  music->addComponent<VolumeManager>()->volumeGFX = {"icon_music_off", "icon_music_on"};
  // The sound button is found again by name because the chained call above yields its
  // VolumeManager, not the object. The string must match the one given to icon().
  for (Object* o : {root.findChild("UiVolume"), music}) {
    const Vec3 p = o->localPosition();
    // icon() places buttons at y = 0, and with no stacking here they are lowered by hand; x and z
    // stay as they were.
    o->setLocalPosition({p.x, -0.25f, p.z});
  }
}

void creditsPopup(World& w, Object& root) {
  const PopupSpec shell{.panelSize = {kit::kPopupWidth, 9.4f}};
  kit::popupShell(w, root, shell);
  const float width = textWidth(shell.panelSize.x);
  Object* designation = label(w, &root,
                              LabelSpec{.name = "Designation",
                                        .position = {0, 0, -0.1f},
                                        .key = P::CREDITS_DESIGNATION,
                                        .size = kit::kBodySize,
                                        .font = FontType::Regular,
                                        .maxWidth = kit::headerWidth(shell.panelSize.x)});
  Object* more = wide(w, root, "MoreGames", B::MORE_GAMES, true);
  const Vec2 social{2.1f, 0.8f};
  auto channel = [&](const char* name, float x, B text) {
    return kit::button(w, &root,
                       ButtonSpec{.name = name,
                                  .position = {x, 0, -0.1f},
                                  .size = social,
                                  .text = text,
                                  .textSize = 0.32f});
  };
  Object* facebook = channel("Facebook", -1.15f, B::SOCIAL_FACEBOOK);
  Object* twitter = channel("Twitter", 1.15f, B::SOCIAL_TWITTER);
  // On a wide screen: what the developer says and the more games at the left, who they are
  // and where to find them at the right (the close button's column, its texts clear of it).
  kit::stackPanel(
      root,
      {{designation, 0, 0.06f, {}, 1},
       {header(w, root, P::CREDITS_DEVELOPER_NAME, shell.panelSize.x), 0, 0.12f, {}, 1},
       {dots(w, root), kDotsHeight, 0.3f, {}, 1},
       {kit::bodyText(w, &root, "Brief", P::CREDITS_BREIF_TEXT, width), 0, 0.35f},
       {kit::bodyText(w, &root, "MoreGamesLabel", P::CREDITS_MORE_GAME_LABEL, width), 0, 0.15f},
       {more, kWideRow, 0.35f},
       {kit::bodyText(w, &root, "SocialLabel", P::CREDITS_SOCIAL_LABEL, width), 0, 0.15f, {}, 1},
       {facebook, kit::buttonRowHeight(social), 0.3f, {twitter}, 1},
       {icon(w, root, "OpenPrivacyUrl", 0, "icon_info"), kIconRow, 0, {}, 1}},
      0)
      ->wideWidth = kit::kWideTwoColumns;
}

void languagePopup(World& w, Object& root) {
  const PopupSpec shell{.panelSize = {4.6f, 5.0f}};
  kit::popupShell(w, root, shell);
  // The list starts with the fixed rows and gains one per language below. It has to be complete
  // before stackPanel is called.
  std::vector<StackPart> parts{{header(w, root, B::LANGUAGE, shell.panelSize.x), 0, 0.12f},
                               {dots(w, root), kDotsHeight, 0.35f}};
  struct Tile {
    const char* code;
    const char* name;
  };
  // The language's own name on each tile; the whole object name is the code the tap reads.
  const Tile tiles[] = {{"EN", "English"}, {"RU", "Русский"}, {"AE", "العربية"}};
  const Vec2 size{2.9f, 0.9f};
  for (const Tile& t : tiles) {
    Object* tile = w.createObject(t.code, &root);
    tile->setTag("language");
    tile->setLocalPosition({0, 0, -0.1f});
    // The touch area is 3.2 wide against 2.9 drawn, so a tap up to 0.15 past either side still
    // counts.
    tile->addComponent<BoxCollider>(Vec2{3.2f, 0.9f});
    // Drawn like a button: a dark rim, a light face and a shadow.
    Object* rim = w.createObject("Rim", tile);
    // Smaller z is nearer the viewer: the label at -0.01 lies over the face at 0, and the rim at
    // 0.005 behind it.
    rim->setLocalPosition({0, 0, 0.005f});
    rim->addComponent<SpriteRenderer>("button", size);
    rim->addComponent<Chameleon>()->colorType = Colour::BUTTON_BACKGROUND;
    Object* face = w.createObject("Face", tile);
    // Smaller by 0.1 in each direction, which leaves 0.05 of the rim showing all round.
    face->addComponent<SpriteRenderer>("button", Vec2{size.x - 0.1f, size.y - 0.1f});
    face->addComponent<Chameleon>()->colorType = Colour::BUTTON_FOREGROUND;
    kit::shadow(w, tile, "shadow", size, 0.01f);
    label(w, tile,
          LabelSpec{.position = {0, 0, -0.01f},
                    .literal = t.name,
                    .size = kit::kButtonTextSize,
                    .maxWidth = size.x - 0.36f,
                    .maxHeight = size.y - 0.24f});
    parts.push_back({tile, kit::buttonRowHeight(size), 0.15f});
  }
  kit::stackPanel(root, parts, 0);
}

void nightModePopup(World& w, Object& root) {
  const PopupSpec shell{.panelSize = {kit::kPopupWidth, 5.0f}, .killParent = false};
  kit::popupShell(w, root, shell);
  kit::stackPanel(
      root,
      {{header(w, root, P::NIGHT_MODE_HEADER, shell.panelSize.x, false), 0, 0.12f},
       {dots(w, root), kDotsHeight, 0.3f},
       {kit::bodyText(w, &root, "Brief", P::NIGHT_MODE_BRIEF_TXT, textWidth(shell.panelSize.x)), 0,
        0.35f},
       {wide(w, root, "KillParent", B::SURE, true), kWideRow, 0}},
      0)
      ->wideWidth = kWideNote;
}

void levelCompletedPopup(World& w, Object& root) {
  const PopupSpec shell{.panelSize = {4.9f, 6.0f}, .killParent = false};
  kit::popupShell(w, root, shell);
  root.addComponent<LevelCompletedSummary>();
  Object* level = label(w, &root,
                        LabelSpec{.name = "LevelNumber",
                                  .position = {0, 0, -0.1f},
                                  .size = 0.4f,
                                  .font = FontType::Regular,
                                  .maxWidth = 4.4f});
  // Not named "MoveCounter": the discs look the screen's own counter up by that name.
  Object* moves = label(w, &root,
                        LabelSpec{.name = "Moves",
                                  .position = {0, 0, -0.1f},
                                  .size = 0.34f,
                                  .font = FontType::Regular,
                                  .maxWidth = 4.4f});
  moves->addComponent<MoveCounterManager>()->noPrefix = false;
  Object* stars = w.createObject("Stars", &root);
  stars->setLocalPosition({0, 0, -0.1f});
  stars->addComponent<DelayedEnabler>()->initialDelay = 0.35f;
  for (int s = 1; s <= 3; ++s) {
    Object* star = w.createObject("Star " + std::to_string(s), stars);
    const bool middle = s == 2;
    star->setLocalPosition({1.15f * static_cast<float>(s - 2), middle ? 0.1f : -0.05f, 0});
    const float side = middle ? 1.15f : 0.95f;
    star->addComponent<SpriteRenderer>("star_empty", Vec2{side, side});
    // Gold in every theme: the first theme's sunflower pie, whatever theme is chosen.
    auto* gold = star->addComponent<Chameleon>();
    gold->colorType = Colour::PIE_1;
    gold->overrideLevelTheme = true;
    gold->themeIndex = 0;
    kit::starRim(w, star, side);
  }
  // Filled by the summary, and hidden while the level has no best (solved by the solver only).
  Object* best = label(w, &root,
                       LabelSpec{.name = "Best",
                                 .position = {0, 0, -0.1f},
                                 .size = 0.3f,
                                 .font = FontType::Regular,
                                 .maxWidth = 4.4f});
  // Filled by the summary, and hidden on a solve without hints.
  Object* hints = label(w, &root,
                        LabelSpec{.name = "Hints",
                                  .position = {0, 0, -0.1f},
                                  .size = 0.3f,
                                  .font = FontType::Regular,
                                  .maxWidth = 4.4f});
  // A solve that beat the level's best wears a badge over the best line: dark like the main
  // action, a gold star at each end; it grows in once the stars are in.
  const Vec2 badgeSize{3.0f, 0.56f};
  Object* badge = w.createObject("NewBest", &root);
  badge->setLocalPosition({0, 0, -0.1f});
  badge->addComponent<Expander>()->waitTime = 0.55f;
  Object* pill = w.createObject("Pill", badge);
  pill->setLocalPosition({0, 0, 0.01f});
  pill->addComponent<SpriteRenderer>("button", badgeSize);
  pill->addComponent<Chameleon>()->colorType = Colour::BUTTON_BACKGROUND;
  for (float side : {-1.0f, 1.0f}) {
    Object* star = w.createObject("Star", badge);
    star->setLocalPosition({side * (badgeSize.x / 2 - 0.32f), 0, 0});
    star->addComponent<SpriteRenderer>("star", Vec2{0.34f, 0.34f});
    auto* gold = star->addComponent<Chameleon>();
    gold->colorType = Colour::PIE_1;
    gold->overrideLevelTheme = true;
    gold->themeIndex = 0;
  }
  label(w, badge,
        LabelSpec{.position = {0, 0, -0.01f},
                  .key = P::LEVEL_COMPLETE_NEW_BEST,
                  .size = 0.26f,
                  .colour = Colour::BUTTON_FOREGROUND,
                  .maxWidth = badgeSize.x - 1.1f,
                  .maxHeight = badgeSize.y - 0.12f});
  Object* next = icon(w, root, "NextLevel", 1.3f, "icon_next", true);
  Object* levels = icon(w, root, "OpenLevelSelect", -1.3f, "icon_back");
  // Back to the levels leads the row and the next level ends it: from the right in Arabic.
  for (Object* end : {next, levels}) {
    auto* mirror = end->addComponent<MirrorForArabic>();
    mirror->flip = false;
    mirror->place = true;
  }
  StackLayout* stack = kit::stackPanel(
      root,
      {{header(w, root, P::LEVEL_COMPLETE_LEVEL_COMPLETE, shell.panelSize.x, false), 0, 0.12f},
       {dots(w, root), kDotsHeight, 0.3f},
       {level, 0, 0.1f},
       {moves, 0, 0.25f},
       {stars, 1.25f, 0.25f, {}, 1},
       {hints, 0, 0.25f},
       {badge, badgeSize.y, 0.12f, {}, 1},
       {best, 0, 0.3f, {}, 1},
       {levels, kIconRow, 0, {icon(w, root, "Restart", 0, "icon_restart"), next}, 1}},
      0);
  stack->wideWidth = kit::kWideTwoColumns;
  stack->wideFromRightInArabic = true;
}

// A row a figure: its label from the left, the figure at the right (the summary turns both
// round in Arabic). The panel grows round the labels as they wrap in each language.
void statisticsPopup(World& w, Object& root) {
  const PopupSpec shell{.panelSize = {kit::kPopupWidth, 6.0f}};
  kit::popupShell(w, root, shell);
  root.addComponent<StatisticsSummary>();
  const P labels[] = {P::STATISTICS_LEVELS_SOLVED, P::STATISTICS_STARS,
                      P::STATISTICS_THREE_STARS,   P::STATISTICS_WITHOUT_HELP,
                      P::STATISTICS_HINTS_USED,    P::STATISTICS_DAILY_STREAK,
                      P::STATISTICS_BEST_STREAK};
  static_assert(std::size(labels) == std::size(StatisticsSummary::kRows));
  // The label's left edge and the figure's right edge, in from the panel's sides.
  constexpr float kEdge = kit::kPopupWidth / 2 - 0.35f;
  constexpr float kFigureWidth = 1.3f;
  std::vector<StackPart> parts{{header(w, root, P::STATISTICS_HEADER, shell.panelSize.x), 0, 0.12f},
                               {dots(w, root), kDotsHeight, 0.3f}};
  for (size_t i = 0; i < std::size(labels); ++i) {
    Object* row = label(w, &root,
                        LabelSpec{.name = StatisticsSummary::kRows[i],
                                  .position = {-kEdge, 0, -0.1f},
                                  .key = labels[i],
                                  .size = kit::kBodySize + 0.04f,
                                  .font = FontType::Regular,
                                  .maxWidth = 2 * kEdge - kFigureWidth - 0.15f});
    row->getComponent<TextMesh>()->alignment = TextAlign::Left;
    label(w, row,
          LabelSpec{.name = "Value",
                    .position = {2 * kEdge, 0, 0},
                    .size = kit::kBodySize + 0.04f,
                    .maxWidth = kFigureWidth});
    parts.push_back({row, 0, i + 1 < std::size(labels) ? 0.16f : 0});
  }
  kit::stackPanel(root, parts, 0);
}

}  // namespace

void registerPopupTemplates(World& world) {
  world.registerTemplate("PausePopup", pausePopup);
  world.registerTemplate("PowerupPopup", powerupPopup);
  world.registerTemplate("AudioPopup", audioPopup);
  world.registerTemplate("CreditsPopup", creditsPopup);
  world.registerTemplate("RatePopup", [](World& w, Object& root) {
    textPopup(w, root, P::RATE_HEADER, P::RATE_TOP_TXT, P::RATE_BOTTOM_TXT, "Rate", B::RATE);
  });
  world.registerTemplate("SharePopup", [](World& w, Object& root) {
    textPopup(w, root, P::SHARE_HEADER, P::SHARE_TOP_TXT, P::SHARE_BOTTOM_TXT, "Share", B::SHARE);
  });
  world.registerTemplate("FeedbackPopup", [](World& w, Object& root) {
    textPopup(w, root, P::FEEDBACK_HEADER, P::FEEDBACK_TOP_TXT, P::FEEDBACK_BOTTOM_TXT, "Feedback",
              B::LETS_TALK);
  });
  world.registerTemplate("LanguagePopup", languagePopup);
  world.registerTemplate("NightModePopup", nightModePopup);
  world.registerTemplate("LevelCompletedPopup", levelCompletedPopup);
  world.registerTemplate("StatisticsPopup", statisticsPopup);
}

}  // namespace pivora::content
