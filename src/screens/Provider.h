// The template pool: every template created at run time is fetched by name through here.
#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/RunState.h"
#include "engine/World.h"
#include "screens/ScreensRun.h"

namespace pivora {

class Provider : public Component {
 public:
  // Filled on first request of each name and never cleared.
  static inline RunField<ScreensRun, std::map<std::string, Template>, &ScreensRun::prefabPool>
      prefabPool;

  // Throws TemplateNotFound("Prefab " + name + " not found") when the game ships no such template.
  static const Template& getPrefab(const std::string& prefabName);
};

}  // namespace pivora
