// Every text the game shows, as data: one table of key and text per language.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "assets/LocalizationKeys.h"

namespace pivora::texts {

// The families of keys, so that one table holds them all.
enum class Family : uint8_t {
  Button,
  Tutorial,
  WorldSelect,
  ThemeSelect,
  Splash,
  Popup,
  Daily,
  ButtonName,
  Phrase,
  ColourName,
  Notice,
};

// A key of any family; made from the family's own key, so a table row names it as the code does.
struct Key {
  Family family;
  int32_t value;

  constexpr Key(Family f, int32_t v) : family(f), value(v) {}
  constexpr Key(LocalizationKeys::Button k) : Key(Family::Button, static_cast<int32_t>(k)) {}
  constexpr Key(LocalizationKeys::Tutorial k) : Key(Family::Tutorial, static_cast<int32_t>(k)) {}
  constexpr Key(LocalizationKeys::WorldSelect k)
      : Key(Family::WorldSelect, static_cast<int32_t>(k)) {}
  constexpr Key(LocalizationKeys::ThemeSelect k)
      : Key(Family::ThemeSelect, static_cast<int32_t>(k)) {}
  constexpr Key(LocalizationKeys::Splash k) : Key(Family::Splash, static_cast<int32_t>(k)) {}
  constexpr Key(LocalizationKeys::Popup k) : Key(Family::Popup, static_cast<int32_t>(k)) {}
  constexpr Key(LocalizationKeys::Daily k) : Key(Family::Daily, static_cast<int32_t>(k)) {}
  constexpr Key(LocalizationKeys::ButtonName k)
      : Key(Family::ButtonName, static_cast<int32_t>(k)) {}
  constexpr Key(LocalizationKeys::Phrase k) : Key(Family::Phrase, static_cast<int32_t>(k)) {}
  constexpr Key(LocalizationKeys::ColourName k)
      : Key(Family::ColourName, static_cast<int32_t>(k)) {}
  constexpr Key(LocalizationKeys::Notice k) : Key(Family::Notice, static_cast<int32_t>(k)) {}

  friend constexpr bool operator==(Key, Key) = default;
};

struct Entry {
  Key key;
  std::string_view text;
};

using Table = std::span<const Entry>;

// Short names of the key families, for the tables' rows ({P::PAUSE_PAUSE, "Pause"}).
namespace rows {
using B = LocalizationKeys::Button;
using T = LocalizationKeys::Tutorial;
using W = LocalizationKeys::WorldSelect;
using S = LocalizationKeys::Splash;
using P = LocalizationKeys::Popup;
using D = LocalizationKeys::Daily;
using N = LocalizationKeys::ButtonName;
using Ph = LocalizationKeys::Phrase;
using C = LocalizationKeys::ColourName;
using No = LocalizationKeys::Notice;
}  // namespace rows

// The four tables, in the game's language order.
Table english();
Table russian();
Table french();
Table arabic();

// The table of a language index (0 English, 1 Russian, 2 French, 3 Arabic; any other English).
Table of(int32_t language);

// The key's text in `table`; "" for a key the table has no row for (NO_VALUE among them).
std::string_view find(Table table, Key key);

}  // namespace pivora::texts
