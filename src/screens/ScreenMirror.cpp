// What a screen reader is told of the screen, and the mirror's acts on it.
#include "screens/ScreenMirror.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/Themes.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/AccessibleNames.h"
#include "presentation/ColorConfig.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/DiscManager.h"
#include "puzzle/MoveCounterManager.h"
#include "screens/AccessSwitch.h"
#include "screens/ButtonManager.h"
#include "screens/KeyboardFocus.h"
#include "screens/Scene.h"
#include "storage/StoredSettings.h"

namespace pivora {

namespace {

using P = AccessibleNames::Phrase;

// Acts waiting for the next update, each a serial and an act number. request appends to it and
// update empties it. It lives in the run's ScreensRun, so the static request can fill it without a
// component at hand.
RunField<ScreensRun, std::vector<std::pair<long, int>>, &ScreensRun::mirrorActs> pending;

int32_t language() { return LocalizationManager::selectedLang; }

std::string say(P p) { return AccessibleNames::phrase(p, language()); }

// Empty parts are skipped before the separator is added, so a missing piece leaves no doubled or
// trailing separator. With nothing to join the result is empty.
std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) {
    if (p.empty()) continue;
    if (!out.empty()) out += AccessibleNames::listSeparator(language());
    out += p;
  }
  return out;
}

// The comma-separated words of a phrase ("top,right,bottom,left").
std::string word(P p, size_t i) {
  // Words count from 0 and an index past the last gives an empty string. For
  // "top,right,bottom,left" and i = 2, from moves to 4, then to 10, and the six characters up to
  // the comma at 16 give "bottom".
  const std::string all = say(p);
  size_t from = 0;
  for (size_t k = 0; k < i; ++k) {
    from = all.find(',', from);
    if (from == std::string::npos) return "";
    ++from;
  }
  // For the last word find returns npos, and the huge count that follows is cut by substr at the
  // end of the string.
  return all.substr(from, all.find(',', from) - from);
}

// The number after the first blank or colon of a name ("Level 12" -> 12), or -1.
int numberIn(const std::string& name) {
  const auto at = name.find_first_of(" :");
  if (at == std::string::npos) return -1;
  try {
    // stoi throws when no digits follow or the number overflows an int; both end as -1. Text after
    // the digits is ignored.
    return std::stoi(name.substr(at + 1));
  } catch (const std::exception&) {
    return -1;
  }
}

// Takes null, so callers can pass the result of findChild straight in.
bool shows(const Object* o) { return o && !o->isDestroyed() && o->activeInHierarchy(); }

// The texts drawn under an object, in the order they were made, that it shows now.
std::vector<std::string> textsOf(const Object& o) {
  std::vector<std::string> out;
  if (auto* t = o.getComponent<TextMesh>(); t && shows(&o) && t->enabled) {
    if (o.name() != "Shadow" && o.name() != "Outline" &&
        t->text.find_first_not_of(" \n") != std::string::npos)
      out.push_back(t->text);
  }
  for (const Object* child : o.children()) {
    // Depth first: an object's own text comes before those of its children, and the children are
    // walked even when its own text was left out.
    std::vector<std::string> more = textsOf(*child);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

std::string starsText(int stars) {
  return AccessibleNames::fill(say(P::STARS), "n", std::to_string(stars));
}

// Earned stars among a row of "Star" sprites: the filled ones.
int earnedStars(const Object* row) {
  int n = 0;
  // A missing or hidden row counts as no stars, which lets update pass the popup's "Stars" child
  // unchecked.
  if (!shows(row)) return 0;
  for (const Object* star : row->children())
    if (auto* s = star->getComponent<SpriteRenderer>(); s && s->sprite == "star") ++n;
  return n;
}

std::string levelTileName(const Object& tile) {
  // Tile names count from 0 and players from 1, so "Level 11" is spoken as level 12.
  std::string name =
      AccessibleNames::fill(say(P::LEVEL_TILE), "n", std::to_string(numberIn(tile.name()) + 1));
  // The lock is tested first, so a locked tile is never read with stars, even if its star row is
  // showing.
  if (shows(tile.findChild("Forward/Lock"))) return joined({name, say(P::LOCKED)});
  const Object* stars = tile.findChild("Forward/Stars");
  if (shows(stars)) return joined({name, starsText(earnedStars(stars))});
  return name;
}

// Whether a switch-like button is on: the sound switches, night mode, the ease-of-play ones.
int pressedState(const Object& o) {
  // Gives 1 for on, 0 for off and -1 for an object that is no switch. The stored switches are read
  // from the Store with their own fallbacks, 1 for the two sounds and 0 for night mode, not from
  // how the button is drawn.
  const std::string& n = o.name();
  const Store& store = Store::current();
  if (n == "UiVolume")
    return StoredSettings::isOn(store.getInt(StoredSettings::UI_VOLUME_STATUS, 1));
  if (n == "MusicVolume")
    return StoredSettings::isOn(store.getInt(StoredSettings::MUSIC_VOLUME_STATUS, 1));
  if (n.find("NightMode") != std::string::npos)
    return StoredSettings::isOn(store.getInt(StoredSettings::IS_NIGHT_MODE, 0));
  if (auto* s = o.getComponent<AccessSwitch>()) return s->on() ? 1 : 0;
  return -1;
}

std::string thingName(const Object& o) {
  const std::string& n = o.name();
  if (o.compareTag("theme")) {
    const int t = numberIn(n);
    const auto& names = content::themeNames();
    // A theme number that is negative or beyond the list falls back to the object's own name, and
    // the sign is checked before the cast to size_t.
    std::string name = AccessibleNames::fill(
        say(P::THEME_TILE), "name",
        t >= 0 && static_cast<size_t>(t) < names.size() ? names[static_cast<size_t>(t)] : n);
    if (shows(o.findChild("Forward/Tick"))) name = joined({name, say(P::SELECTED)});
    return name;
  }
  if (o.compareTag("ScreenIndicator"))
    return AccessibleNames::fill(say(P::PAGE_DOT), "n", std::to_string(numberIn(n) + 1));
  // The lock child needs only to exist here, shown or not; levelTileName then decides whether the
  // tile is locked. A "Level " object without one falls through to the general lookup at the end.
  if (n.rfind("Level ", 0) == 0 && o.findChild("Forward/Lock")) return levelTileName(o);
  // A world tile says its name and progress as drawn.
  if (n.rfind("World ", 0) == 0) return joined(textsOf(o));
  // A day of the daily's calendar: the word, then the day as drawn.
  if (n.rfind("DailyDay", 0) == 0) {
    std::vector<std::string> parts{AccessibleNames::of(n, language())};
    for (const std::string& t : textsOf(o)) parts.push_back(t);
    return joined(parts);
  }
  return AccessibleNames::of(n, language());
}

// The discs of the grid, row by row as the arrows walk them, with their rows and columns counted
// in reading order (from the right in Arabic).
struct Cell {
  Object* disc;
  int row, column;
};

// Rows and columns are not stored on the discs but worked out from their positions: the distinct x
// and y values are sorted, and a disc's index among them is its place.
std::vector<Cell> gridCells(const std::vector<Object*>& discs) {
  std::vector<float> xs, ys;
  for (Object* d : discs) {
    xs.push_back(d->position().x);
    ys.push_back(d->position().y);
  }
  // Values within 0.001 of the last one kept count as the same line, so small float differences do
  // not split a row. indexIn uses the same tolerance.
  auto distinct = [](std::vector<float> v) {
    std::sort(v.begin(), v.end());
    std::vector<float> out;
    for (float x : v)
      if (out.empty() || x - out.back() > 1e-3f) out.push_back(x);
    return out;
  };
  const std::vector<float> columns = distinct(xs), rows = distinct(ys);
  const bool rtl = language() == LocalizationManager::ARABIC;
  auto indexIn = [](const std::vector<float>& v, float x) {
    for (size_t i = 0; i < v.size(); ++i)
      if (std::fabs(v[i] - x) <= 1e-3f) return static_cast<int>(i);
    return 0;
  };
  std::vector<Cell> out;
  for (Object* d : discs) {
    const int c = indexIn(columns, d->position().x);
    // The y values are sorted upwards while rows count from the top, so the index is turned round:
    // with rows at -1 and 1, the disc at y = 1 has index 1 and gets row 2 - 1 - 1 = 0.
    const int r = static_cast<int>(rows.size()) - 1 - indexIn(rows, d->position().y);
    out.push_back({d, r, rtl ? static_cast<int>(columns.size()) - 1 - c : c});
  }
  // view starts a new grid row whenever the row number changes, so cells of one row must stand
  // together here.
  std::sort(out.begin(), out.end(), [](const Cell& a, const Cell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  return out;
}

std::string discName(const Cell& cell) {
  auto* disc = cell.disc->getComponent<DiscManager>();
  std::string where =
      AccessibleNames::fill(AccessibleNames::fill(say(P::DISC), "r", std::to_string(cell.row + 1)),
                            "c", std::to_string(cell.column + 1));
  // Without a DiscManager there are no colours to read, and the position alone is the name.
  if (!disc) return where;
  const ColorConfig* colours = ColorConfig::getInstance();
  const int32_t theme = colours ? colours->themeIndex : 0;
  // The colour each side shows now, from the top clockwise, and which sides match.
  std::vector<std::string> shown, matching;
  bool anyNeighbour = false;
  for (size_t d = 0; d < 4; ++d) {
    // pieIndex says which pie stands at side d now, and pieColor gives that pie's colour; both
    // lookups are needed because the sides change as the disc turns.
    const int32_t mine = disc->pieColor[static_cast<size_t>(disc->pieIndex[d])];
    shown.push_back(AccessibleNames::colourName(theme, mine, language()));
    Object* n = disc->neighbour[d].get();
    auto* other = n ? n->getComponent<DiscManager>() : nullptr;
    if (!other) continue;
    anyNeighbour = true;
    // Sides run clockwise from the top, so the one opposite is two further on: right (1) meets the
    // neighbour's left (3), and left (3) meets (3 + 2) % 4 = 1.
    const size_t facing = (d + 2) % 4;
    if (other->pieColor[static_cast<size_t>(other->pieIndex[facing])] == mine)
      matching.push_back(word(P::SIDES, d));
  }
  std::string text = where + ". " + AccessibleNames::fill(say(P::COLOURS), "list", joined(shown));
  // A disc with no neighbours says nothing of matches, rather than that none match.
  if (anyNeighbour)
    text += ". " + (matching.empty()
                        ? say(P::NO_MATCH)
                        : AccessibleNames::fill(say(P::MATCHES), "list", joined(matching)));
  return text;
}

// Requests carry serials instead of pointers, so an object that went away before the act is
// carried out is simply not found.
Object* bySerial(World& w, long serial) {
  for (const auto& o : w.objects())
    if (o->serial() == serial && !o->isDestroyed()) return o.get();
  return nullptr;
}

Object* openPopup(World& w) {
  for (Object* p : w.findAllWithTag("popup"))
    if (shows(p)) return p;
  return nullptr;
}

std::string titleOf(World& w) {
  if (Object* popup = openPopup(w)) {
    // The first text of the popup's header is the title. A popup without one falls through to the
    // screen's own "Title", and then to the game's name.
    std::vector<std::string> header;
    if (Object* h = popup->findChild("Header")) header = textsOf(*h);
    if (!header.empty()) return header.front();
  }
  if (Object* title = w.find("Title"))
    if (Object* face = title->findChild("Text"))
      if (auto* t = face->getComponent<TextMesh>(); t && shows(face)) return t->text;
  return say(P::GAME);
}

}  // namespace

// Nothing is checked here; update tests whether the thing still exists and can be reached when it
// carries the act out.
void ScreenMirror::request(long serial, Act act) {
  pending->emplace_back(serial, static_cast<int>(act));
}

void ScreenMirror::update() {
  World& w = world();
  std::vector<std::pair<long, int>> acts;
  // The queue is emptied before the acts run, so a request made during a press waits for the next
  // frame and cannot disturb the loop.
  acts.swap(pending.value());
  auto* focus = gameObject().getComponent<KeyboardFocus>();
  for (const auto& [serial, act] : acts) {
    Object* o = bySerial(w, serial);
    // Tested anew for each act, since an earlier press may have changed what can be reached. Acts
    // that fail the test are dropped, not kept for later.
    if (!o || !focus || !focus->reachable(*o)) continue;
    // Both kinds of act move the focus; Activate presses as well.
    focus->focusOn(*o);
    if (act == static_cast<int>(Act::Activate)) focus->press(*o);
  }

  // The live line: the count after a turn, each popup's title as it opens, the level's end.
  const int moves = MoveCounterManager::numOfDiscRotation;
  // lastMoves_ starts at -1, so the first update only records the count and announces nothing. It
  // is recorded in other scenes too, so a change made there is not announced on entering gameplay.
  if (Scene::CURRENT_SCENE == "Gameplay" && lastMoves_ >= 0 && moves != lastMoves_) {
    liveText = AccessibleNames::fill(say(P::MOVES), "n", std::to_string(moves));
    ++liveSeq;
  }
  lastMoves_ = moves;
  Object* popup = openPopup(w);
  // 0 stands for no popup. Closing one therefore counts as a change, and the same popup is
  // announced again if it reopens.
  const long serial = popup ? popup->serial() : 0;
  // Said a frame after it appears, once its parts have started and hold their texts.
  if (serial != lastPopup_) {
    lastPopup_ = serial;
    completeSaid_ = false;
  } else if (popup && !completeSaid_) {
    completeSaid_ = true;
    if (popup->name() == "LevelCompletedPopup") {
      liveText =
          joined({say(P::LEVEL_COMPLETE), starsText(earnedStars(popup->findChild("Stars")))});
    } else {
      liveText = titleOf(w);
    }
    // Counted even if the text is the same as before, so two equal lines in a row can be told
    // apart. A popup line replaces a move count set earlier in the same update.
    ++liveSeq;
  }
}

ScreenMirror::View ScreenMirror::view(World& w) {
  const int32_t lang = language();
  static const char* const kCodes[] = {"en", "ru", "fr", "ar"};
  View v;
  // Indexed by the language number; one outside the four falls back to "en".
  v.lang = kCodes[lang >= 0 && lang < 4 ? lang : 0];
  v.dir = lang == LocalizationManager::ARABIC ? "rtl" : "ltr";
  v.title = titleOf(w);
  auto* focus = w.findObjectOfType<KeyboardFocus>();
  // A screen without a KeyboardFocus still gives its language, direction and title, with no items
  // and no grid.
  if (!focus) return v;
  Object* focused = focus->focused();
  v.focus = focused && KeyboardFocus::keyboardMode ? focused->serial() : 0;
  std::vector<Object*> things = focus->targets(false);
  // Locked level tiles take no tap, but a player hears them among the open ones.
  for (const auto& o : w.objects())
    if (shows(o.get()) && o->name().rfind("Level ", 0) == 0 && !o->compareTag("Level") &&
        o->getComponent<Collider>() && shows(o->findChild("Forward/Lock")) && focus->reachable(*o))
      things.push_back(o.get());
  for (Object* o : KeyboardFocus::readingOrder(things)) {
    Item item{o->serial(), thingName(*o), pressedState(*o), false};
    auto* button = o->getComponent<ButtonManager>();
    // The same name and tag test that let the locked tiles in above, so those are marked disabled
    // even without a ButtonManager.
    const bool locked = !o->compareTag("Level") && o->name().rfind("Level ", 0) == 0;
    item.disabled = (button && !button->interactable) || locked;
    v.items.push_back(std::move(item));
  }
  int row = -1;
  for (const Cell& cell : gridCells(focus->targets(true))) {
    // row starts at -1, so the first cell opens a row and grid.back() below has one to add to.
    if (cell.row != row) {
      v.grid.emplace_back();
      row = cell.row;
    }
    v.grid.back().push_back({cell.disc->serial(), discName(cell), -1, false});
  }
  return v;
}

std::string ScreenMirror::describe(World& w) {
  const View v = view(w);
  auto item = [](JsonWriter& out, const Item& i) {
    out.beginObject();
    out.field("id", i.id);
    out.field("name", i.name);
    // Left out for -1, so a reader can tell a switch that is off (false) from a thing that is no
    // switch.
    if (i.pressed >= 0) out.field("pressed", i.pressed == 1);
    if (i.disabled) out.field("disabled", true);
    out.endObject();
  };
  JsonWriter out;
  out.beginObject();
  out.field("lang", v.lang);
  out.field("dir", v.dir);
  out.field("title", v.title);
  out.field("focus", v.focus);
  out.key("items").beginArray();
  for (const Item& i : v.items) item(out, i);
  out.endArray();
  out.key("grid").beginArray();
  for (const auto& row : v.grid) {
    out.beginArray();
    for (const Item& i : row) item(out, i);
    out.endArray();
  }
  out.endArray();
  out.key("live").beginObject();
  out.field("seq", liveSeq.value());
  out.field("text", liveText.value());
  out.endObject();
  out.endObject();
  return out.str();
}

}  // namespace pivora
