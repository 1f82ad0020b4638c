// The theme select screen: grows the theme tiles in, moves the tick, stores the chosen theme.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace pivora {

class ThemeManager : public Component {
 public:
  // The tiles "Theme <n>", tagged "theme", each with a child "Forward/Tick"; authored.
  std::vector<ObjectHandle> themes;
  int32_t selectedThemeIndex = 0;
  // Told after every tick, for what on the screen follows the ticked theme (the symbols
  // switch, whose default it is).
  std::function<void()> onTicked;

  void awake() override;
  // Moves the tick only; nothing is stored.
  void selectTheme(int32_t pSelectedThemeIndex);
  void saveTheme();
};

}  // namespace pivora
