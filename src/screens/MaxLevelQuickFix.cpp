// Splits the progress of the time before worlds into worlds 0 and 1, once per installation.
#include "screens/MaxLevelQuickFix.h"

#include <algorithm>

#include "engine/Store.h"
#include "storage/StoredSettings.h"

namespace pivora {

void MaxLevelQuickFix::start() {
  Store& store = Store::current();
  const int a = store.getInt(StoredSettings::MAX_LEVEL_COMPLETED, -1);
  if (a == -2) return;  // already migrated
  // Both worlds and the mark that it ran, in one write: run again after a crash halfway, it
  // would find world 0 already holding what it moves.
  const Store::Change migration(store);
  // World 0 keeps up to index 100 and world 1 receives a - 99: the old single list counted so.
  // Both are held to what the old list could hold, in a width that cannot overflow.
  const long long old = a;
  const int world0 = a <= 100 ? std::max(a, -1) : 99;
  const int world1 = a <= 100 ? -1 : static_cast<int>(std::min(old - 99, 99LL));
  // A file with world keys already holds newer progress than the old key: never lower it.
  for (const auto& [world, value] : {std::pair{0, world0}, std::pair{1, world1}}) {
    const std::string key = StoredSettings::worldProgressKey(world);
    store.setInt(key, std::max(store.getInt(key, -1), value));
  }
  store.setInt(StoredSettings::MAX_LEVEL_COMPLETED, -2);
}

}  // namespace pivora
