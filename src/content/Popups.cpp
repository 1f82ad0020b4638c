// Every popup template opened by name: pause, solver, sound, credits, rating, sharing, feedback,
// language, night mode and level complete.
#include <string>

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
#include "screens/LevelCompletedSummary.h"

namespace pivora::content {

namespace {

using kit::ButtonSpec;
using kit::Colour;
using kit::LabelSpec;
using kit::PopupSpec;
using B = LocalizationKeys::Button;
using P = LocalizationKeys::Popup;

// Body text: the regular face, a little smaller than a label, with a margin inside the panel.
constexpr float kBodySize = 0.28f;

Object* header(World& w, Object& root, P key, float y) { return kit::popupHeader(w, root, key, y); }

Object* line(World& w, Object& root, const std::string& name, P key, float y, float width = 4.6f) {
  return label(w, &root,
               LabelSpec{.name = name,
                         .position = {0, y, -0.1f},
                         .key = key,
                         .size = kBodySize,
                         .font = FontType::Regular,
                         .maxWidth = width});
}

Object* wide(World& w, Object& root, const std::string& name, float y, B text) {
  return kit::button(
      w, &root,
      ButtonSpec{.name = name, .position = {0, y, -0.1f}, .size = kit::kWide, .text = text});
}

Object* icon(World& w, Object& root, const std::string& name, float x, float y,
             const char* sprite) {
  return kit::button(w, &root,
                     ButtonSpec{.name = name,
                                .position = {x, y, -0.1f},
                                .square = true,
                                .size = kit::kSquare,
                                .icon = sprite});
}

// A header, two blocks of text and one action button: the shape of the rating, sharing and
// feedback popups. The blocks hold up to five and four lines in the longest language, and the
// Arabic face's lines are half as tall again as the Latin ones.
void textPopup(World& w, Object& root, P head, P top, P bottom, const char* action, B actionText) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {5.1f, 7.6f}});
  header(w, root, head, 2.8f);
  line(w, root, "TopText", top, 1.2f);
  line(w, root, "BottomText", bottom, -0.8f);
  wide(w, root, action, -2.75f, actionText);
}

void pausePopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.9f, 4.6f}, .killParent = false});
  header(w, root, P::PAUSE_PAUSE, 1.6f);
  // Continuing closes the popup; the level goes on where it was.
  wide(w, root, "KillParent", 0.05f, B::CONTINUE);
  icon(w, root, "Restart", -1.5f, -1.25f, "icon_restart");
  icon(w, root, "OpenLevelSelect", -0.5f, -1.25f, "icon_back");
  icon(w, root, "OpenMainMenu", 0.5f, -1.25f, "icon_home");
  icon(w, root, "Volume", 1.5f, -1.25f, "icon_sound_on")->addComponent<VolumeManager>();
}

void powerupPopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.9f, 3.3f}});
  kit::pieDots(w, &root, {0, 0.95f, -0.1f});
  Object* solve = kit::button(w, &root,
                              ButtonSpec{.name = "SolveLevel",
                                         .position = {0, -0.7f, -0.1f},
                                         .size = {3.0f, 0.9f},
                                         .icon = "icon_solve",
                                         .text = B::SOLVE_LEVEL});
  // The popup fills in and shows the solver line when it starts.
  label(w, solve,
        LabelSpec{.name = "Text",
                  .position = {0, 1.05f, 0},
                  .size = 0.32f,
                  .font = FontType::Regular,
                  .maxWidth = 4.2f});
  solve->setActive(false);
}

void audioPopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.2f, 3.0f}});
  kit::pieDots(w, &root, {0, 0.95f, -0.1f});
  icon(w, root, "UiVolume", -0.8f, -0.25f, "icon_sound_on")->addComponent<VolumeManager>();
  auto* music =
      icon(w, root, "MusicVolume", 0.8f, -0.25f, "icon_music_on")->addComponent<VolumeManager>();
  music->volumeGFX = {"icon_music_off", "icon_music_on"};
}

void creditsPopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {5.1f, 9.4f}});
  line(w, root, "Designation", P::CREDITS_DESIGNATION, 3.8f, 3.3f);
  header(w, root, P::CREDITS_DEVELOPER_NAME, 3.35f);
  // Up to eight lines.
  label(w, &root,
        LabelSpec{.name = "Brief",
                  .position = {0, 1.5f, -0.1f},
                  .key = P::CREDITS_BREIF_TEXT,
                  .size = 0.26f,
                  .font = FontType::Regular,
                  .maxWidth = 4.5f});
  line(w, root, "MoreGamesLabel", P::CREDITS_MORE_GAME_LABEL, 0.0f);
  wide(w, root, "MoreGames", -0.8f, B::MORE_GAMES);
  line(w, root, "SocialLabel", P::CREDITS_SOCIAL_LABEL, -1.8f);
  kit::button(w, &root,
              ButtonSpec{.name = "Facebook",
                         .position = {-1.15f, -2.6f, -0.1f},
                         .size = {2.1f, 0.8f},
                         .text = B::SOCIAL_FACEBOOK,
                         .textSize = 0.32f});
  kit::button(w, &root,
              ButtonSpec{.name = "Twitter",
                         .position = {1.15f, -2.6f, -0.1f},
                         .size = {2.1f, 0.8f},
                         .text = B::SOCIAL_TWITTER,
                         .textSize = 0.32f});
  icon(w, root, "OpenPrivacyUrl", 0, -3.85f, "icon_info");
}

void languagePopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.6f, 5.0f}});
  kit::popupHeader(w, root, B::LANGUAGE, 1.75f);
  struct Tile {
    const char* code;
    const char* name;
  };
  // The language's own name on each tile; the whole object name is the code the tap reads.
  const Tile tiles[] = {{"EN", "English"}, {"RU", "Русский"}, {"AE", "العربية"}};
  float y = 0.45f;
  for (const Tile& t : tiles) {
    Object* tile = w.createObject(t.code, &root);
    tile->setTag("language");
    tile->setLocalPosition({0, y, -0.1f});
    tile->addComponent<BoxCollider>(Vec2{3.2f, 0.9f});
    // Drawn like a button: a dark rim, a light face and a shadow.
    Object* rim = w.createObject("Rim", tile);
    rim->setLocalPosition({0, 0, 0.005f});
    rim->addComponent<SpriteRenderer>("button", Vec2{2.9f, 0.9f});
    rim->addComponent<Chameleon>()->colorType = Colour::BUTTON_BACKGROUND;
    Object* face = w.createObject("Face", tile);
    face->addComponent<SpriteRenderer>("button", Vec2{2.8f, 0.8f});
    face->addComponent<Chameleon>()->colorType = Colour::BUTTON_FOREGROUND;
    Object* shadow = w.createObject("Shadow", tile);
    shadow->setLocalPosition({0.08f, -0.08f, 0.01f});
    shadow->addComponent<SpriteRenderer>("shadow", Vec2{2.9f, 0.9f}, Color{0, 0, 0, 0.25f});
    label(w, tile, LabelSpec{.position = {0, 0, -0.01f}, .literal = t.name, .size = 0.38f});
    y -= 1.05f;
  }
}

void nightModePopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.9f, 5.0f}, .killParent = false});
  header(w, root, P::NIGHT_MODE_HEADER, 1.95f);
  line(w, root, "Brief", P::NIGHT_MODE_BRIEF_TXT, 0.3f);
  wide(w, root, "KillParent", -1.6f, B::SURE);
}

void levelCompletedPopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.9f, 6.0f}, .killParent = false});
  header(w, root, P::LEVEL_COMPLETE_LEVEL_COMPLETE, 2.4f);
  root.addComponent<LevelCompletedSummary>();
  label(w, &root,
        LabelSpec{.name = "LevelNumber",
                  .position = {0, 1.3f, -0.1f},
                  .size = 0.4f,
                  .font = FontType::Regular});
  // Not named "MoveCounter": the discs look the screen's own counter up by that name.
  Object* moves = label(w, &root,
                        LabelSpec{.name = "Moves",
                                  .position = {0, 0.75f, -0.1f},
                                  .size = 0.34f,
                                  .font = FontType::Regular});
  moves->addComponent<MoveCounterManager>()->noPrefix = false;
  Object* stars = w.createObject("Stars", &root);
  stars->setLocalPosition({0, -0.35f, -0.1f});
  stars->addComponent<DelayedEnabler>()->initialDelay = 0.35f;
  for (int s = 1; s <= 3; ++s) {
    Object* star = w.createObject("Star " + std::to_string(s), stars);
    const bool middle = s == 2;
    star->setLocalPosition({1.15f * static_cast<float>(s - 2), middle ? 0.15f : 0.0f, 0});
    const float side = middle ? 1.15f : 0.95f;
    star->addComponent<SpriteRenderer>("star_empty", Vec2{side, side});
    // Gold in every theme: the first theme's sunflower pie, whatever theme is chosen.
    auto* gold = star->addComponent<Chameleon>();
    gold->colorType = Colour::PIE_1;
    gold->overrideLevelTheme = true;
    gold->themeIndex = 0;
  }
  // Filled by the summary, and hidden while the level has no best (solved by the solver only).
  label(
      w, &root,
      LabelSpec{
          .name = "Best", .position = {0, -1.15f, -0.1f}, .size = 0.3f, .font = FontType::Regular});
  icon(w, root, "OpenLevelSelect", -1.3f, -2.0f, "icon_back");
  icon(w, root, "Restart", 0, -2.0f, "icon_restart");
  icon(w, root, "NextLevel", 1.3f, -2.0f, "icon_next");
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
}

}  // namespace pivora::content
