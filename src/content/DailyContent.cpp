// The daily puzzle's scene ("Daily": the gameplay screen with the day and its difficulty for a
// header, which opens the calendar), its complete popup and its calendar of the last days.
#include <string>
#include <vector>

#include "content/ContentKit.h"
#include "content/ScreensParts.h"
#include "engine/Calendar.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/Chameleon.h"
#include "presentation/ContrastInk.h"
#include "presentation/DailyStrings.h"
#include "presentation/DateText.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/DailyStore.h"
#include "puzzle/MoveCounterManager.h"
#include "screens/DailyCalendar.h"
#include "screens/DailyScreen.h"
#include "screens/DailySummary.h"
#include "screens/DelayedEnabler.h"
#include "screens/RTLManager.h"
#include "screens/StackLayout.h"

namespace pivora::content {

namespace {

using kit::ButtonSpec;
using kit::Colour;
using kit::LabelSpec;
using kit::PopupSpec;
using D = LocalizationKeys::Daily;
using B = LocalizationKeys::Button;

// The header button: the day on its first line, the difficulty under it, the calendar's icon at
// its leading end; the move counter below it, clear of the tallest grid (13 rows reach 2.9).
constexpr Vec2 kHeaderSize{kHudTextWidth + 0.3f, 1.08f};
constexpr float kHeaderY = 4.28f;
constexpr float kDailyCounterY = 3.4f;

// Texts a component fills in: they start empty.
Object* text(World& w, Object* parent, const std::string& name, Vec3 at, float size, FontType font,
             float width, Colour colour = Colour::BUTTON_BACKGROUND) {
  return kit::label(w, parent,
                    LabelSpec{.name = name,
                              .position = at,
                              .size = size,
                              .colour = colour,
                              .font = font,
                              .maxWidth = width,
                              .maxHeight = size * 1.7f});
}

void header(World& w) {
  // On a wide screen beside the grid, where a level's card stands.
  Object* group = kit::wideGroup(w, "DailyHeader", nullptr, {kWideCardX, kWideCardY - kHeaderY, 0});
  Object* button = kit::button(
      w, group,
      ButtonSpec{.name = "OpenDailyCalendar", .position = {0, kHeaderY, 0}, .size = kHeaderSize});
  Object* forward = button->findChild("Forward");
  const float icon = 0.46f;
  const float textWidth = kHeaderSize.x - icon - 0.5f;
  // The icon leads: at the left, and at the right in Arabic.
  auto row = [&](const char* name, float lead) {
    Object* group = w.createObject(name, forward);
    Object* mark = w.createObject("Icon", group);
    mark->setLocalPosition({lead * (kHeaderSize.x / 2 - 0.42f), 0, -0.002f});
    mark->addComponent<SpriteRenderer>("icon_calendar", Vec2{icon, icon});
    mark->addComponent<Chameleon>()->colorType = Colour::BUTTON_BACKGROUND;
    return group;
  };
  auto* sides = button->addComponent<RTLManager>();
  sides->engGo = row("LTR", -1)->handle();
  sides->arabicGo = row("RTL", 1)->handle();
  const float shift =
      LocalizationManager::selectedLang == LocalizationManager::ARABIC ? -0.22f : 0.22f;
  // Apart by the height of two Arabic lines, the tallest of the four languages.
  text(w, forward, "DailyDate", {shift, 0.22f, -0.002f}, 0.29f, FontType::Bold, textWidth);
  // Small type on the light face: the ink that reads there (a pie colour does not, in most
  // themes).
  text(w, forward, "DailyDifficulty", {shift, -0.23f, -0.002f}, 0.25f, FontType::Regular, textWidth,
       Colour::PIE_3)
      ->addComponent<ContrastInk>()
      ->behind.push_back(Colour::BUTTON_FOREGROUND);

  kit::card(w, group, {0, kDailyCounterY, 0}, {kHudTextWidth - 0.6f, 0.46f});
  Object* counter = text(w, group, "MoveCounter", {0, kDailyCounterY, 0}, 0.28f, FontType::Regular,
                         kHudTextWidth - 0.9f);
  // After the controller: starts run in creation order, and it resets the count first.
  counter->addComponent<MoveCounterManager>()->noPrefix = false;
}

void buildDaily(World& w) {
  buildGameplay(w, false);
  header(w);
  // Made last: it fills the header's texts and hands the day's puzzle to the controller, which
  // starts after every object of the scene is made.
  w.createObject("DailyScreen")->addComponent<DailyScreen>();
}

constexpr float kIconRow = kit::buttonRowHeight(kit::kSquare);

Object* iconButton(World& w, Object& root, const std::string& name, float x, const char* icon,
                   bool primary = false) {
  return kit::button(w, &root,
                     ButtonSpec{.name = name,
                                .position = {x, 0, -0.1f},
                                .square = true,
                                .size = kit::kSquare,
                                .icon = icon,
                                .primary = primary});
}

Object* popupHeader(World& w, Object& root, D key, float panelWidth, bool closer) {
  return kit::label(w, &root,
                    LabelSpec{.name = "Header",
                              .position = {0, 0, -0.1f},
                              .key = key,
                              .size = kit::kHeaderSize,
                              .maxWidth = closer ? kit::headerWidth(panelWidth) : panelWidth - 0.5f,
                              .minSize = kit::kHeaderSize});
}

void dailyCompletedPopup(World& w, Object& root) {
  const PopupSpec shell{.panelSize = {4.9f, 6.6f}, .killParent = false};
  kit::popupShell(w, root, shell);
  root.addComponent<DailySummary>();
  const float width = shell.panelSize.x - 0.5f;
  Object* date = text(w, &root, "Date", {0, 0, -0.1f}, 0.3f, FontType::Regular, width);
  // Not named "MoveCounter": the discs look the screen's own counter up by that name.
  Object* moves = text(w, &root, "Moves", {0, 0, -0.1f}, 0.34f, FontType::Regular, width);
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
    // Gold in every theme, as on the level-complete popup.
    auto* gold = star->addComponent<Chameleon>();
    gold->colorType = Colour::PIE_1;
    gold->overrideLevelTheme = true;
    gold->themeIndex = 0;
    kit::starRim(w, star, side);
  }
  Object* streak = text(w, &root, "Streak", {0, 0, -0.1f}, 0.34f, FontType::Bold, width);
  Object* best = text(w, &root, "BestStreak", {0, 0, -0.1f}, 0.28f, FontType::Regular, width);
  Object* past = kit::label(w, &root,
                            LabelSpec{.name = "PastDay",
                                      .position = {0, 0, -0.1f},
                                      .key = D::PAST_DAY,
                                      .size = kit::kCaptionSize,
                                      .font = FontType::Regular,
                                      .maxWidth = width});
  Object* share = iconButton(w, root, "DailyShare", 0, "icon_share", true);
  // On a wide screen the day and its streak at the left, the stars and the buttons at the right.
  StackLayout* stack =
      kit::stackPanel(root,
                      {{popupHeader(w, root, D::SOLVED_HEADER, shell.panelSize.x, false), 0, 0.12f},
                       {kit::pieDots(w, &root, {0, 0, -0.1f}), 0.16f, 0.25f},
                       {date, 0, 0.1f},
                       {moves, 0, 0.2f},
                       {stars, 1.25f, 0.2f, {}, 1},
                       {streak, 0, 0.05f},
                       {best, 0, 0.15f},
                       {past, 0, 0.25f},
                       {iconButton(w, root, "OpenDailyCalendar", -1.3f, "icon_calendar"),
                        kIconRow,
                        0,
                        {share, iconButton(w, root, "OpenMainMenu", 1.3f, "icon_home")},
                        1}},
                      0);
  stack->wideWidth = kit::kWideTwoColumns;
  stack->wideFromRightInArabic = true;
}

// The calendar's cells and marks: a day solved on its day is filled, a day played later wears a
// tick, a day the streak forgave a ring; today's number is bold.
constexpr float kCell = 0.6f;
constexpr float kStep = 0.68f;
constexpr float kWideDays = 0.85f;

float columnX(int column) {
  return kStep * (static_cast<float>(column) - (DailyCalendar::kColumns - 1) * 0.5f);
}

Object* dayCell(World& w, Object* parent, const DailyCalendar::Cell& c, float y) {
  const Date date = Calendar::dateOf(c.day);
  const bool solved = c.mark == DayMark::Solved;
  Object* cell = kit::button(w, parent,
                             ButtonSpec{.name = DailyCalendar::buttonName(c.day),
                                        .position = {columnX(c.column), y, -0.01f},
                                        .square = true,
                                        .size = {kCell, kCell},
                                        .primary = solved});
  // Taps reach nearly half way to the next day: a target as large as the week's row allows.
  if (auto* box = cell->getComponent<BoxCollider>()) box->reach = 0.95f * 0.5f * (kStep - kCell);
  // The day's number fills the face: a button's own label keeps clear of a wide face's ends.
  text(w, cell->findChild("Forward"), "Text", {0, 0.02f, -0.002f}, c.today ? 0.27f : 0.24f,
       c.today ? FontType::Bold : FontType::Regular, kCell - 0.14f,
       solved ? Colour::BUTTON_FOREGROUND : Colour::BUTTON_BACKGROUND)
      ->getComponent<TextMesh>()
      ->text = std::to_string(date.day);
  Object* forward = cell->findChild("Forward");
  if (c.mark == DayMark::SolvedLater || c.mark == DayMark::Kept) {
    Object* mark = w.createObject("Mark", forward);
    const bool tick = c.mark == DayMark::SolvedLater;
    mark->setLocalPosition(tick ? Vec3{0.18f, 0.18f, -0.003f} : Vec3{0, 0, -0.001f});
    mark->addComponent<SpriteRenderer>(
        tick ? "tick" : "ring", tick ? Vec2{0.24f, 0.24f} : Vec2{kCell - 0.1f, kCell - 0.1f});
    mark->addComponent<Chameleon>()->colorType = tick ? Colour::PIE_2 : Colour::PIE_3;
    // The tick is small: in the ink that stands out from the day's face.
    if (tick) mark->addComponent<ContrastInk>()->behind.push_back(Colour::BUTTON_FOREGROUND);
  }
  if (c.today) {
    Object* dot = w.createObject("Today", forward);
    dot->setLocalPosition({0, -0.2f, -0.003f});
    dot->addComponent<SpriteRenderer>("dot", Vec2{0.08f, 0.08f});
    dot->addComponent<Chameleon>()->colorType =
        c.mark == DayMark::Solved ? Colour::BUTTON_FOREGROUND : Colour::PIE_0;
  }
  return cell;
}

// The legend: a small sample of each mark and its word.
Object* legend(World& w, Object& root, float width) {
  Object* row = w.createObject("Legend", &root);
  row->setLocalPosition({0, 0, -0.1f});
  struct Item {
    D word;
    const char* sprite;
    Colour colour;
  };
  const Item items[] = {{D::MARK_SOLVED, "dot", Colour::BUTTON_BACKGROUND},
                        {D::MARK_LATER, "tick", Colour::PIE_2},
                        {D::MARK_KEPT, "ring", Colour::PIE_3}};
  const bool rtl = LocalizationManager::selectedLang == LocalizationManager::ARABIC;
  const float share = width / 3;
  for (int i = 0; i < 3; ++i) {
    const float middle = share * (static_cast<float>(i) - 1) * (rtl ? -1.0f : 1.0f);
    const float lead = rtl ? 1.0f : -1.0f;
    Object* sample = w.createObject(std::string("Sample ") + std::to_string(i), row);
    sample->setLocalPosition({middle + lead * (share / 2 - 0.2f), 0, 0});
    sample->addComponent<SpriteRenderer>(items[i].sprite, Vec2{0.26f, 0.26f});
    sample->addComponent<Chameleon>()->colorType = items[i].colour;
    if (items[i].colour == Colour::PIE_2)
      sample->addComponent<ContrastInk>()->behind.push_back(Colour::BUTTON_FOREGROUND);
    kit::label(w, row,
               LabelSpec{.name = std::string("Word ") + std::to_string(i),
                         .position = {middle - lead * 0.14f, 0, 0},
                         .key = items[i].word,
                         .size = kit::kCaptionSize,
                         .font = FontType::Regular,
                         .maxWidth = share - 0.5f});
  }
  return row;
}

void dailyCalendarPopup(World& w, Object& root) {
  const PopupSpec shell{.panelSize = {kit::kPopupWidth, 7.0f}};
  kit::popupShell(w, root, shell);
  const int language = LocalizationManager::selectedLang;
  const int32_t today = Calendar::today();
  const std::vector<DailyCalendar::Cell> cells =
      DailyCalendar::cells(today, language, DailyStore::read());

  // The days it spans, so that each number has its month.
  Object* span = text(w, &root, "Span", {0, 0, -0.1f}, kit::kCaptionSize, FontType::Regular,
                      shell.panelSize.x - 0.6f);
  span->getComponent<TextMesh>()->text = DateText::dayAndMonth(cells.front().day, language) +
                                         " – " + DateText::dayAndMonth(cells.back().day, language);
  span->getComponent<TextMesh>()->rightToLeft = language == LocalizationManager::ARABIC;

  Object* heads = w.createObject("Weekdays", &root);
  heads->setLocalPosition({0, 0, -0.1f});
  for (int column = 0; column < DailyCalendar::kColumns; ++column) {
    kit::label(w, heads,
               LabelSpec{.name = "Weekday " + std::to_string(column),
                         .position = {columnX(column), 0, 0},
                         .literal = DateText::weekdayShort(
                             DailyCalendar::weekdayOfColumn(column, language), language),
                         .size = kit::kCaptionSize,
                         .font = FontType::Regular,
                         .maxWidth = kStep - 0.04f});
  }
  const int rows = DailyCalendar::rows(cells);
  Object* grid = w.createObject("Days", &root);
  grid->setLocalPosition({0, 0, -0.1f});
  for (const DailyCalendar::Cell& c : cells)
    dayCell(w, grid, c,
            kStep * ((static_cast<float>(rows) - 1) * 0.5f - static_cast<float>(c.row)));

  // On a wide screen the days and the legend at the left, the header and the span at the right,
  // under the close button.
  StackLayout* stack = kit::stackPanel(
      root,
      {{popupHeader(w, root, D::CALENDAR_HEADER, shell.panelSize.x, true), 0, 0.12f, {}, 1},
       {kit::pieDots(w, &root, {0, 0, -0.1f}), 0.16f, 0.2f, {}, 1},
       {span, 0, 0.2f, {}, 1},
       // The days a little smaller, so that six weeks and the legend fit a wide screen's height.
       {heads, 0.3f, 0.1f, {}, 0, false, 0, false, kWideDays},
       {grid, kStep * static_cast<float>(rows), 0.25f, {}, 0, false, 0, false, kWideDays},
       {legend(w, root, shell.panelSize.x - 0.4f), 0.3f, 0}},
      0);
  // The days keep the width of a tall screen's panel; the rest has what is left.
  stack->wideWidth = kit::kWideTwoColumns;
  stack->wideColumnWidths = {shell.panelSize.x, kit::kWideTwoColumns - shell.panelSize.x};
}

}  // namespace

void registerDailyContent(World& world) {
  world.registerScene("Daily", buildDaily);
  world.registerTemplate("DailyCompletedPopup", dailyCompletedPopup);
  world.registerTemplate("DailyCalendarPopup", dailyCalendarPopup);
}

}  // namespace pivora::content
