// The run's values: one part of each kind a world, made on first use with its defaults, reached
// through a class's static of the same name; a new world is a fresh run.
#include <gtest/gtest.h>

#include <string>

#include "engine/RunState.h"
#include "engine/World.h"

namespace pivora {
namespace {

struct SamplePart {
  int counter = 3;
  std::string name = "Splash";
};

struct Sample {
  static inline RunField<SamplePart, int, &SamplePart::counter> counter;
  static inline RunField<SamplePart, std::string, &SamplePart::name> name;
};

TEST(RunState, EachWorldIsAFreshRunAndTheStaticsFollowTheWorldShowing) {
  World first;
  EXPECT_EQ(Sample::counter, 3);
  --Sample::counter;
  Sample::counter += 10;
  Sample::name = "Gameplay";
  EXPECT_EQ(Sample::counter, 12);
  EXPECT_TRUE(Sample::name == "Gameplay");
  EXPECT_EQ(static_cast<long>(Sample::counter), 12L);
  {
    World second;
    EXPECT_EQ(Sample::counter, 3) << "a new world starts from the part's defaults";
    EXPECT_EQ(Sample::name.value(), "Splash");
    Sample::counter = 40;
    EXPECT_EQ(&Sample::counter.value(), &second.runState().part<SamplePart>().counter);
  }
  EXPECT_EQ(Sample::counter, 12) << "the first world's run, untouched by the second";
  EXPECT_EQ(Sample::name.value(), "Gameplay");
}

TEST(RunState, WithoutAWorldOneRunLastsAsLongAsTheProgram) {
  ASSERT_FALSE(World::hasCurrent());
  RunState& program = RunState::current();
  program.part<SamplePart>().counter = 7;
  EXPECT_EQ(Sample::counter, 7);
  {
    World w;
    EXPECT_EQ(Sample::counter, 3);
  }
  EXPECT_EQ(&RunState::current(), &program);
  EXPECT_EQ(Sample::counter, 7);
  program.part<SamplePart>() = {};
}

}  // namespace
}  // namespace pivora
