// The pieces of the screens' content, each registered by registerScreensContent.
#pragma once

namespace pivora {
class GameplayManager;
class Object;
class World;
}  // namespace pivora

namespace pivora::content {
// Every popup template opened by name.
void registerPopupTemplates(World& world);
// The tutorial's notes and screens.
void registerTutorialTemplates(World& world);
// The level tile and the row of screen indicators of the level select screen.
void registerLevelSelectTemplates(World& world);
// The puzzle's templates that the tutorial copies and hands to its grid builder.
inline constexpr const char* kDiscTemplate = "Disc";
inline constexpr const char* kBrainTemplate = "Brain";
inline constexpr const char* kHintMarkTemplate = "HintMark";
// Where the tutorial's notes appear; their panels are laid out from it.
inline constexpr float kNoteSpawnY = 2.36f;
// Gives the tutorial controller's object the grid builder of its 2 x 2 screen.
void configureTutorialGrid(World& world, Object& controller);
// The persistent carrier of the chosen world and level, made once per run.
void ensureCarrier(World& world);
// The gameplay screen ("Gameplay"): another scene that plays a level on it builds it and may
// hand its controller a level dealt whole (`GameplayManager::dealt`, the daily puzzle's) before
// the controller starts. Without `levelHeader` it has no level label, no move counter and no
// card behind them: the other scene puts its own header there.
GameplayManager& buildGameplay(World& world, bool levelHeader = true);
// Where the gameplay screen's header sits: the level label's line, the counter's, and the width
// of their card, which leaves the corner buttons beside it free.
inline constexpr float kLevelLabelY = 4.46f;
inline constexpr float kMoveCounterY = 3.92f;
inline constexpr float kHudTextWidth = 2.7f;
// Where that card stands on a wide screen: beside the grid, under the restart button.
inline constexpr float kWideCardX = 2.4f, kWideCardY = 0.9f;
// The daily puzzle's scene and popups.
void registerDailyContent(World& world);
}  // namespace pivora::content
