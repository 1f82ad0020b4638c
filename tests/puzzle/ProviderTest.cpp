// The template pool: one fetch per name and run, the runtime's error for an unknown name.
#include <gtest/gtest.h>

#include <string>

#include "support/GameFixture.h"

namespace pivora::test {
namespace {

TEST_F(GameFixture, PoolFetchesEachTemplateOnce) {
  const Template& first = Provider::getPrefab("PausePopup");
  const Template& again = Provider::getPrefab("PausePopup");
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(first.name, "PausePopup");
  EXPECT_EQ(Provider::prefabPool->size(), 1u);
  // Served from the pool even once the runtime's own entry has been replaced.
  world.registerTemplate("PausePopup", [](World&, Object& root) { root.setTag("replaced"); });
  Object* copy = world.instantiate(Provider::getPrefab("PausePopup"), Vec3{0, 0, -5});
  EXPECT_NE(copy->tag(), "replaced");
}

TEST_F(GameFixture, UnknownTemplateFailsAndIsNotPooled) {
  try {
    Provider::getPrefab("NoSuchPopup");
    FAIL() << "expected TemplateNotFound";
  } catch (const TemplateNotFound& e) {
    EXPECT_EQ(std::string(e.what()), "Prefab NoSuchPopup not found");
  }
  EXPECT_EQ(Provider::prefabPool->count("NoSuchPopup"), 0u);
}

}  // namespace
}  // namespace pivora::test
