// Delayed and repeated calls of a component's own operations.
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace enginetest {
namespace {

class Caller : public Component {
 public:
  void call() { frames.push_back(gameObject().world().frameCount()); }
  void fail() {
    frames.push_back(gameObject().world().frameCount());
    throw std::runtime_error("bad call");
  }
  // Adds many calls before throwing, so the list of pending calls has moved meanwhile.
  void growAndFail() {
    for (int i = 0; i < 100; ++i) invoke(&Caller::call, 10);
    throw std::runtime_error("grew then failed");
  }
  void failOddly() { throw 42; }
  void spawnMore() {
    frames.push_back(gameObject().world().frameCount());
    invoke(&Caller::call, 0);
  }
  std::vector<long> frames;
};

class InvokeTest : public EngineTest {
 protected:
  Caller* caller(const std::string& name = "caller") {
    return world.createObject(name)->addComponent<Caller>();
  }
};

// Frame f runs at time (f - 1) / 60.
TEST_F(InvokeTest, InvokeRunsOnceAtTheFirstFramePastTheDelay) {
  Caller* c = caller();
  c->invoke(&Caller::call, 0.1);  // time 0.1 is frame 7
  step(20);
  EXPECT_EQ(c->frames, (std::vector<long>{7}));
}

TEST_F(InvokeTest, InvokeRepeatingRunsAtOnceThenEveryInterval) {
  Caller* c = caller();
  c->invokeRepeating(&Caller::call, 0, 0.05);  // every third frame
  step(10);
  EXPECT_EQ(c->frames, (std::vector<long>{1, 4, 7, 10}));
  c->cancelInvokes();
  step(5);
  EXPECT_EQ(c->frames.size(), 4u);
}

TEST_F(InvokeTest, DelayedCallAddedByADelayedCallWaitsForItsOwnTime) {
  Caller* c = caller();
  c->invoke(&Caller::spawnMore, 0);
  step(3);
  EXPECT_EQ(c->frames, (std::vector<long>{1, 2}));
}

TEST_F(InvokeTest, CallsEndWithTheObject) {
  Caller* c = caller();
  c->invokeRepeating(&Caller::call, 0, 1.0 / 60.0);
  c->invoke(&Caller::call, 0.1);
  step(3);
  ASSERT_EQ(c->frames.size(), 3u);
  c->gameObject().destroy();
  step(10);  // the caller is gone; a call now would touch freed memory
  EXPECT_TRUE(world.objects().empty());
  EXPECT_TRUE(errorLines().empty());
}

// An exception in one call is caught with one error line; the other calls go on.
TEST_F(InvokeTest, ExceptionInOneCallIsLoggedAndTheOthersGoOn) {
  Caller* c = caller("thrower");
  Caller* other = caller("other");
  c->invoke(&Caller::fail, 0);
  c->invoke(&Caller::call, 0);
  other->invokeRepeating(&Caller::call, 0, 1.0 / 60.0);
  step(3);
  EXPECT_EQ(c->frames, (std::vector<long>{1, 1}));
  EXPECT_EQ(other->frames, (std::vector<long>{1, 2, 3}));
  auto errors = errorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bad call"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("thrower"), std::string::npos) << errors[0];
}

TEST_F(InvokeTest, AnythingThrownIsCaught) {
  Caller* c = caller("odd");
  c->invoke(&Caller::failOddly, 0);
  c->invoke(&Caller::call, 1.0 / 60.0);
  step(3);
  EXPECT_EQ(c->frames, (std::vector<long>{2}));
  EXPECT_EQ(errorLines().size(), 1u);
}

TEST_F(InvokeTest, ExceptionAfterAddingCallsIsLoggedSafely) {
  Caller* c = caller("grower");
  c->invoke(&Caller::growAndFail, 0);
  step(2);
  auto errors = errorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("grower"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace enginetest
