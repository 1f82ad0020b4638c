// The template pool: fetches each shipped template once per run and serves it from then on.
#include "screens/Provider.h"

namespace pivora {

const Template& Provider::getPrefab(const std::string& prefabName) {
  auto it = prefabPool->find(prefabName);
  if (it != prefabPool->end()) return it->second;
  World& w = World::current();
  if (!w.hasTemplate(prefabName)) throw TemplateNotFound("Prefab " + prefabName + " not found");
  return prefabPool->emplace(prefabName, w.getTemplate(prefabName)).first->second;
}

}  // namespace pivora
