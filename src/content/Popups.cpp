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
#include "screens/LevelCompletedSummary.h"

namespace pivora::content {

namespace {

using kit::ButtonSpec;
using kit::Colour;
using kit::LabelSpec;
using kit::PopupSpec;
using B = LocalizationKeys::Button;
using P = LocalizationKeys::Popup;

Object* header(World& w, Object& root, P key, float y) {
  return label(w, &root, LabelSpec{.name = "Header", .position = {0, y, -0.1f}, .key = key, .size = 0.5f, .maxWidth = 4.2f});
}

Object* line(World& w, Object& root, const std::string& name, P key, float y) {
  return label(w, &root,
               LabelSpec{.name = name, .position = {0, y, -0.1f}, .key = key, .size = 0.3f, .font = FontType::Regular, .maxWidth = 4.3f});
}

Object* wide(World& w, Object& root, const std::string& name, float y, B text) {
  return kit::button(w, &root, ButtonSpec{.name = name, .position = {0, y, -0.1f}, .size = kit::kWide, .text = text});
}

Object* icon(World& w, Object& root, const std::string& name, float x, float y, const char* sprite) {
  return kit::button(w, &root,
                     ButtonSpec{.name = name, .position = {x, y, -0.1f}, .square = true, .size = kit::kSquare, .icon = sprite});
}

// A header, two lines of text and one action button: the shape of the rating, sharing and
// feedback popups.
void textPopup(World& w, Object& root, P head, P top, P bottom, const char* action, B actionText) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.9f, 5.2f}});
  header(w, root, head, 1.9f);
  line(w, root, "TopText", top, 0.9f);
  line(w, root, "BottomText", bottom, -0.2f);
  wide(w, root, action, -1.6f, actionText);
}

void pausePopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.9f, 4.6f}, .killParent = false});
  header(w, root, P::PAUSE_PAUSE, 1.5f);
  // Continuing closes the popup; the level goes on where it was.
  wide(w, root, "KillParent", 0.3f, B::CONTINUE);
  icon(w, root, "Restart", -1.5f, -1.1f, "icon_restart");
  icon(w, root, "OpenLevelSelect", -0.5f, -1.1f, "icon_back");
  icon(w, root, "OpenMainMenu", 0.5f, -1.1f, "icon_home");
  icon(w, root, "Volume", 1.5f, -1.1f, "icon_sound_on")->addComponent<VolumeManager>();
}

void powerupPopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.9f, 3.8f}});
  Object* solve = kit::button(w, &root,
                              ButtonSpec{.name = "SolveLevel", .position = {0, -0.6f, -0.1f}, .size = kit::kWide,
                                         .icon = "icon_solve", .text = B::SOLVE_LEVEL});
  // The popup fills in and shows the solver line when it starts.
  label(w, solve, LabelSpec{.name = "Text", .position = {0, 1.3f, 0}, .size = 0.32f, .font = FontType::Regular, .maxWidth = 4.2f});
  solve->setActive(false);
}

void audioPopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.2f, 2.6f}});
  icon(w, root, "UiVolume", -0.8f, -0.1f, "icon_sound_on")->addComponent<VolumeManager>();
  auto* music = icon(w, root, "MusicVolume", 0.8f, -0.1f, "icon_music_on")->addComponent<VolumeManager>();
  music->volumeGFX = {"icon_music_off", "icon_music_on"};
}

void creditsPopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {5.0f, 9.4f}});
  line(w, root, "Designation", P::CREDITS_DESIGNATION, 4.0f);
  header(w, root, P::CREDITS_DEVELOPER_NAME, 3.4f);
  line(w, root, "Brief", P::CREDITS_BREIF_TEXT, 1.8f);
  line(w, root, "MoreGamesLabel", P::CREDITS_MORE_GAME_LABEL, 0.1f);
  wide(w, root, "MoreGames", -0.7f, B::MORE_GAMES);
  line(w, root, "SocialLabel", P::CREDITS_SOCIAL_LABEL, -1.7f);
  kit::button(w, &root, ButtonSpec{.name = "Facebook", .position = {-1.15f, -2.5f, -0.1f}, .size = {2.1f, 0.8f}, .text = B::SOCIAL_FACEBOOK});
  kit::button(w, &root, ButtonSpec{.name = "Twitter", .position = {1.15f, -2.5f, -0.1f}, .size = {2.1f, 0.8f}, .text = B::SOCIAL_TWITTER});
  icon(w, root, "OpenPrivacyUrl", 0, -3.7f, "icon_info");
}

void languagePopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.6f, 4.8f}});
  label(w, &root, LabelSpec{.name = "Header", .position = {0, 1.7f, -0.1f}, .key = B::LANGUAGE, .size = 0.5f});
  struct Tile {
    const char* code;
    const char* name;
  };
  // The language's own name on each tile; the whole object name is the code the tap reads.
  const Tile tiles[] = {{"EN", "English"}, {"RU", "Русский"}, {"AE", "العربية"}};
  float y = 0.6f;
  for (const Tile& t : tiles) {
    Object* tile = w.createObject(t.code, &root);
    tile->setTag("language");
    tile->setLocalPosition({0, y, -0.1f});
    tile->addComponent<BoxCollider>(Vec2{3.2f, 0.9f});
    Object* face = w.createObject("Face", tile);
    face->addComponent<SpriteRenderer>("button", Vec2{2.7f, 0.9f});
    face->addComponent<Chameleon>()->colorType = Colour::BUTTON_FOREGROUND;
    label(w, tile, LabelSpec{.position = {0, 0, -0.01f}, .literal = t.name, .size = 0.38f});
    y -= 1.1f;
  }
}

void nightModePopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.9f, 4.4f}, .killParent = false});
  header(w, root, P::NIGHT_MODE_HEADER, 1.4f);
  line(w, root, "Brief", P::NIGHT_MODE_BRIEF_TXT, 0.3f);
  wide(w, root, "KillParent", -1.2f, B::SURE);
}

void levelCompletedPopup(World& w, Object& root) {
  kit::popupShell(w, root, PopupSpec{.panelSize = {4.9f, 5.6f}, .killParent = false});
  header(w, root, P::LEVEL_COMPLETE_LEVEL_COMPLETE, 2.1f);
  root.addComponent<LevelCompletedSummary>();
  label(w, &root, LabelSpec{.name = "LevelNumber", .position = {0, 1.3f, -0.1f}, .size = 0.4f, .font = FontType::Regular});
  // Not named "MoveCounter": the discs look the screen's own counter up by that name.
  Object* moves = label(w, &root, LabelSpec{.name = "Moves", .position = {0, 0.65f, -0.1f}, .size = 0.36f, .font = FontType::Regular});
  moves->addComponent<MoveCounterManager>()->noPrefix = false;
  Object* stars = w.createObject("Stars", &root);
  stars->setLocalPosition({0, -0.3f, -0.1f});
  for (int s = 1; s <= 3; ++s) {
    Object* star = w.createObject("Star " + std::to_string(s), stars);
    star->setLocalPosition({0.9f * static_cast<float>(s - 2), s == 2 ? 0.12f : 0.0f, 0});
    star->addComponent<SpriteRenderer>("star_empty", Vec2{0.8f, 0.8f});
    star->addComponent<Chameleon>()->colorType = Colour::BUTTON_BACKGROUND;
  }
  icon(w, root, "OpenLevelSelect", -1.3f, -1.7f, "icon_back");
  icon(w, root, "Restart", 0, -1.7f, "icon_restart");
  icon(w, root, "NextLevel", 1.3f, -1.7f, "icon_next");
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
    textPopup(w, root, P::FEEDBACK_HEADER, P::FEEDBACK_TOP_TXT, P::FEEDBACK_BOTTOM_TXT, "Feedback", B::LETS_TALK);
  });
  world.registerTemplate("LanguagePopup", languagePopup);
  world.registerTemplate("NightModePopup", nightModePopup);
  world.registerTemplate("LevelCompletedPopup", levelCompletedPopup);
}

}  // namespace pivora::content
