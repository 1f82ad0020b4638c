// The static accessor of a configuration component that finds it on first use and remembers it.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace pivora {

// The remembered handle is re-checked on every call, so a component destroyed with its scene is
// looked for again in the next one. With no world, or none found, `missing` is written as an error
// line and the answer is nullptr. `find` looks in the current world (findObjectOfType by default).
template <class T, class Find>
T* findOnFirstUse(ComponentRef<T>& remembered, const std::string& missing, Find find) {
  if (T* known = remembered.get()) return known;
  T* found = World::hasCurrent() ? find(World::current()) : nullptr;
  if (!found) {
    Log::error(missing);
    return nullptr;
  }
  remembered = found->template ref<T>();
  return found;
}

template <class T>
T* findOnFirstUse(ComponentRef<T>& remembered, const std::string& missing) {
  return findOnFirstUse(remembered, missing,
                        [](const World& w) { return w.template findObjectOfType<T>(); });
}

}  // namespace pivora
