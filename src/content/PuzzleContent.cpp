// The puzzle's templates (disc, judge) and the gameplay scenes.
#include "content/Game.h"

#include "animation/DropShadow.h"
#include "animation/PulseEffect.h"

#include "content/ConfigObjects.h"
#include "content/ContentKit.h"
#include "content/ScreensParts.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/World.h"
#include "presentation/Chameleon.h"
#include "presentation/SymbolMarks.h"
#include "puzzle/Brain.h"
#include "puzzle/DiscManager.h"
#include "puzzle/GameplayManager.h"
#include "puzzle/GridCreator.h"
#include "puzzle/GridFrame.h"
#include "puzzle/LevelConfig.h"
#include "puzzle/LevelHint.h"
#include "puzzle/LevelInProgress.h"
#include "puzzle/MoveCounterManager.h"
#include "puzzle/SolvedLight.h"
#include "screens/LiveButton.h"
#include "screens/LiveForever.h"
#include "screens/OpenGameplay.h"
#include "screens/SetLevelNumber.h"
#include "screens/StackLayout.h"

namespace pivora::content {

namespace {

// The disc art is 1.28 world units across at scale 1; the layout tables rely on it.
constexpr float kDiscArt = 1.28f;
// Child q covers the quarter facing direction q of an unturned disc (the wedge art faces up).
constexpr float kPieAngle[4] = {0, -90, 180, 90};

// The HUD keeps to the top 1.6 units (kLevelLabelY, kMoveCounterY); the tallest grid (9 rows)
// reaches y = 3.22.
constexpr float kWelcomeNoteY = -3.47f;
// A wide screen's layout: the grid's box between the left corners' buttons and the card
// (kWideCardX), the note under the card.
constexpr float kWideGridLeft = -3.6f, kWideGridRight = 0.75f;
constexpr float kWideNoteY = -0.45f;

void discTemplate(World& w, Object& root) {
  root.setTag("Disc");
  root.addComponent<DiscManager>();
  // Taps reach nearly half way into the gap to the next disc (0.15 of a disc's 1.28 at every
  // grid size), so a small disc's target is as large as its grid allows.
  root.addComponent<CircleCollider>(kDiscArt / 2)->reach = 0.07f;
  root.addComponent<SymbolMarks>()->diameter = kDiscArt;
  for (int q = 0; q < 4; ++q) {
    Object* pie = w.createObject("Pie:" + std::to_string(q), &root);
    pie->setLocalRotation(kPieAngle[q]);
    pie->addComponent<SpriteRenderer>("wedge", Vec2{kDiscArt, kDiscArt});
  }
  // The soft shadow the menu's discs cast, staying below and to the right as the disc turns.
  Object* shadow = w.createObject("DiscShadow", &root);
  shadow->addComponent<SpriteRenderer>("disc_shadow", Vec2{kDiscArt * 1.06f, kDiscArt * 1.06f},
                                       Color{0, 0, 0, 0.22f});
  auto* drop = shadow->addComponent<DropShadow>();
  drop->offset = {kDiscArt * 0.057f, -kDiscArt * 0.086f};
}

// The hint's mark, laid over a disc by LevelHint: a dark ring edged in light that breathes round
// the disc at the first layer; at the second, an arrow round it and the taps on a badge in its
// middle. The disc's scale carries it, so it fits every grid.
void hintMarkTemplate(World& w, Object& root) {
  auto* taps = root.addComponent<TextMesh>();
  taps->characterSize = 0.5f;
  root.addComponent<Chameleon>()->colorType = ColorConfig::ColorType::BUTTON_FOREGROUND;
  Object* pulse = w.createObject("Pulse", &root);
  pulse->setLocalPosition({0, 0, 0.02f});
  pulse->addComponent<SpriteRenderer>("ring", Vec2{kDiscArt * 1.08f, kDiscArt * 1.08f});
  pulse->addComponent<Chameleon>()->colorType = ColorConfig::ColorType::BUTTON_BACKGROUND;
  pulse->addComponent<PulseEffect>();
  // A light edge round the dark ring, so that it shows on the night background too.
  Object* halo = w.createObject("Halo", pulse);
  halo->setLocalPosition({0, 0, 0.005f});
  halo->addComponent<SpriteRenderer>("ring", Vec2{kDiscArt * 1.16f, kDiscArt * 1.16f});
  halo->addComponent<Chameleon>()->colorType = ColorConfig::ColorType::BUTTON_FOREGROUND;
  Object* arrow = w.createObject("Arrow", &root);
  arrow->setLocalPosition({0, 0, 0.02f});
  arrow->addComponent<SpriteRenderer>("hint_arrow", Vec2{kDiscArt, kDiscArt});
  arrow->addComponent<Chameleon>()->colorType = ColorConfig::ColorType::BUTTON_BACKGROUND;
  arrow->setActive(false);
  Object* badge = w.createObject("Badge", &root);
  badge->setLocalPosition({0, 0, 0.01f});
  badge->addComponent<SpriteRenderer>("dot", Vec2{kDiscArt * 0.5f, kDiscArt * 0.5f});
  badge->addComponent<Chameleon>()->colorType = ColorConfig::ColorType::BUTTON_BACKGROUND;
  badge->setActive(false);
}

void brainTemplate(World&, Object& root) {
  root.setTag("Brain");
  root.addComponent<Brain>();
  root.addComponent<SolvedLight>();
}

// The catalogue is filled once per run: its object persists, and a later build finds it.
void ensureCatalogue(World& w) {
  if (w.findObjectOfType<LevelConfig>()) return;
  Object* o = w.createObject("LevelConfig");
  o->addComponent<LevelConfig>();
  o->addComponent<LiveForever>();
}

// A square button dimmed by a light tint over its face while its action would do nothing.
void liveButton(World& w, const kit::ButtonSpec& spec, LiveButton::Action action) {
  Object* button = kit::button(w, nullptr, spec);
  Object* tint = w.createObject("Tint", button->findChild("Forward"));
  tint->setLocalPosition({0, 0, -0.02f});
  tint->addComponent<SpriteRenderer>("button_square", kit::kSquare, Color{1, 1, 1, 0.6f});
  button->getComponent<ButtonManager>()->interactable = false;
  button->addComponent<LiveButton>()->action = action;
}

void buildGameplayLoad(World& w) {
  ensureConfigObjects(w);
  kit::camera(w);
  w.createObject("OpenGameplay")->addComponent<OpenGameplay>();
}

}  // namespace

GameplayManager& buildGameplay(World& w, bool levelHeader) {
  ensureConfigObjects(w);
  ensureCarrier(w);
  ensureCatalogue(w);
  kit::camera(w);

  // Created before the move counter: starts run in creation order, and the counter must
  // draw after the controller has reset the count.
  Object* creator = w.createObject("Creator");
  creator->setTag("Creator");
  auto* grid = creator->addComponent<GridCreator>();
  grid->discPrefab = &w.getTemplate(kDiscTemplate);
  grid->brainPrefab = &w.getTemplate(kBrainTemplate);
  auto* gameplay = creator->addComponent<GameplayManager>();
  auto* kept = creator->addComponent<LevelInProgress>();
  creator->addComponent<LevelHint>()->markPrefab = &w.getTemplate(kHintMarkTemplate);
  // On a wide screen the grid stands at the left, as large as the height allows, the level's
  // card and its note at the right; the solver's button stays under the grid.
  auto* frame = creator->addComponent<GridFrame>();
  frame->wideCentre = {kWideGridLeft / 2 + kWideGridRight / 2, 0.55f};
  frame->wideSize = {kWideGridRight - kWideGridLeft, 3.9f};
  frame->wideMaxScale = 1.1f;

  kit::input(w);

  if (levelHeader) {
    // The level label and the counter sit on a light card, so they read on the night background
    // as well as on the day one.
    // Tall enough for the lines as laid out, whose height in Arabic is over one and a half times
    // the text size.
    constexpr float kCardTop = kLevelLabelY + 0.38f, kCardBottom = kMoveCounterY - 0.31f;
    constexpr float kCardMiddle = (kCardTop + kCardBottom) * 0.5f;
    Object* hud = kit::wideGroup(w, "Hud", nullptr, {kWideCardX, kWideCardY - kCardMiddle, 0});
    kit::card(w, hud, {0, kCardMiddle, 0}, {kHudTextWidth + 0.3f, kCardTop - kCardBottom});

    kit::LabelSpec counterText;
    counterText.name = "MoveCounter";
    counterText.position = {0, kMoveCounterY, 0};
    counterText.size = 0.34f;
    counterText.font = FontType::Regular;
    counterText.maxWidth = kHudTextWidth;
    counterText.maxHeight = 0.44f;
    Object* counter = kit::label(w, hud, counterText);
    counter->addComponent<MoveCounterManager>()->noPrefix = false;

    Object* levelLabel = w.createObject("LevelNumber", hud);
    levelLabel->setLocalPosition({0, kLevelLabelY, 0});
    kit::LabelSpec levelText;
    levelText.size = 0.46f;
    levelText.maxWidth = kHudTextWidth;
    levelText.maxHeight = 0.58f;
    kit::label(w, levelLabel, levelText);
    levelLabel->addComponent<SetLevelNumber>();
  }

  kit::ButtonSpec pause;
  pause.name = "Pause";
  pause.square = true;
  pause.size = kit::kSquare;
  pause.icon = "icon_pause";
  pause.location = ButtonManager::ButtonLocation::TopLeft;
  kit::button(w, nullptr, pause);

  kit::ButtonSpec restart = pause;
  restart.name = "Restart";
  restart.icon = "icon_restart";
  restart.location = ButtonManager::ButtonLocation::TopRight;
  kit::button(w, nullptr, restart);

  // Below the grid: at the top centre it would sit on the level label.
  kit::ButtonSpec powerup = pause;
  powerup.name = "Powerup";
  powerup.icon = "icon_solve";
  powerup.location = ButtonManager::ButtonLocation::BottomMid;
  kit::button(w, nullptr, powerup);

  // Undo and the hint either side of the solver, in the same row.
  kit::ButtonSpec undo = pause;
  undo.name = "Undo";
  undo.icon = "icon_undo";
  undo.location = ButtonManager::ButtonLocation::BottomLeft;
  liveButton(w, undo, LiveButton::Action::Undo);
  kit::ButtonSpec hint = undo;
  hint.name = "Hint";
  hint.icon = "icon_hint";
  hint.location = ButtonManager::ButtonLocation::BottomRight;
  liveButton(w, hint, LiveButton::Action::Hint);

  // Between the grid and the bottom row of buttons, for a moment when a stored level is put
  // back: the tallest grid ends at y = -3.22, the buttons' faces begin at -3.82.
  Object* note = w.createObject("WelcomeBack");
  kit::widePlace(note, {kWideCardX, kWideNoteY, 0});
  note->setLocalPosition({0, kWelcomeNoteY, 0});
  // A card of the popups' family round its line, a dark rim round a light panel: it has only the
  // room between the grid and the buttons.
  Object* text = kit::label(w, note,
                            kit::LabelSpec{.position = {0, 0, -0.1f},
                                           .key = LocalizationKeys::Popup::GAMEPLAY_WELCOME_BACK,
                                           .size = kit::kCaptionSize,
                                           .maxWidth = kHudTextWidth});
  Object* card = kit::card(w, text, {0, 0, 0.1f}, {kHudTextWidth + 0.3f, 0.4f});
  Object* rim = w.createObject("Rim", card);
  rim->setLocalPosition({0, 0, 0.005f});
  rim->addComponent<SpriteRenderer>("panel", Vec2{kHudTextWidth + 0.4f, 0.5f});
  rim->addComponent<Chameleon>()->colorType = kit::Colour::BUTTON_BACKGROUND;
  auto* fit = note->addComponent<StackLayout>();
  fit->parts.push_back({text->handle(), 0, 0, {}});
  fit->panel = card->handle();
  fit->padding = 0.08f;
  note->setActive(false);
  kept->welcomeNote = note->handle();
  return *gameplay;
}

void registerPuzzleContent(World& world) {
  world.registerTemplate(kDiscTemplate, discTemplate);
  world.registerTemplate(kBrainTemplate, brainTemplate);
  world.registerTemplate(kHintMarkTemplate, hintMarkTemplate);
  world.registerScene("GameplayLoad", buildGameplayLoad);
  world.registerScene("Gameplay", [](World& w) { buildGameplay(w, true); });
}

}  // namespace pivora::content
