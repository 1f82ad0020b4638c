// Splits the progress of the time before worlds into worlds 0 and 1, once per installation.
#include "screens/MaxLevelQuickFix.h"

#include "engine/Store.h"
#include "storage/StoredSettings.h"

namespace pivora {

void MaxLevelQuickFix::start() {
  Store& store = Store::current();
  const int a = store.getInt(StoredSettings::MAX_LEVEL_COMPLETED, -1);
  if (a == -2) return;  // already migrated
  // World 0 keeps up to index 100 and world 1 receives a - 99: the old single list counted so.
  store.setInt(StoredSettings::worldProgressKey(0), a <= 100 ? a : 99);
  store.setInt(StoredSettings::worldProgressKey(1), a <= 100 ? -1 : a - 99);
  store.setInt(StoredSettings::MAX_LEVEL_COMPLETED, -2);
}

}  // namespace pivora
