// A star label: states the move target for its star count and hides its parent after a while.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace pivora {

class StarManager : public Component {
 public:
  // Art-kit sprite names indexed by star count.
  std::vector<std::string> starGFX;

  void ShowStar();
  void DisableParent();
  void SetStarGFX(int starCount);
};

}  // namespace pivora
