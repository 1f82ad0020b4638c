// The marks beside a disc's colours: one small shape in each quarter, by its colour index, so
// that the colours can be told apart without seeing them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace pivora {

// On a disc (a gameplay or tutorial disc, a decorative disc, a theme tile's preview). Its
// children "Symbol:0".."Symbol:3" sit in the quarters as "Pie:0".."Pie:3" do, so they turn with
// the disc; each is inked dark or light, whichever stands out from its quarter's colour.
class SymbolMarks : public Component {
 public:
  // The disc's diameter in its object's units, which sizes and places the marks.
  float diameter = 1.28f;
  // The marks' depth in the disc's object: just in front of its quarters.
  float depth = -0.002f;

  // Marks for these colour indices (quarter q's colour index at q), in the selected theme's
  // colours or, with `overrideTheme`, in theme `theme`'s; shown while the switch is on.
  void show(const std::array<int32_t, 4>& colours, bool overrideTheme = false,
            int32_t theme = -1);
  // Shows the last colours again, after the switch or the theme in view changed.
  void refresh();
  // "marks": the mark of each quarter (by quarter, as "pieColor"), or nulls while hidden.
  void describe(JsonWriter& out) const override;

 private:
  std::array<int32_t, 4> colours_{};
  bool overrideTheme_ = false;
  int32_t theme_ = -1;
  bool known_ = false;
  bool shown_ = false;
  std::array<ObjectHandle, 4> mark_;
};

}  // namespace pivora
