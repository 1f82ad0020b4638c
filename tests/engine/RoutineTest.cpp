// Routines: when each kind of wait resumes, ownership by the host and by the component whose
// operation a routine is, and errors inside a step.
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace enginetest {
namespace {

enum class Wait { NextFrame, EndOfFrame, Seconds };

struct WaitCase {
  const char* name;
  Wait kind;
  double secs;
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

// Records "resume" at the point of the frame where the wait ends.
Routine waitOnce(CallLog* log, Wait kind, double secs) {
  log->add("begin");
  switch (kind) {
    case Wait::NextFrame: co_await nextFrame(); break;
    case Wait::EndOfFrame: co_await endOfFrame(); break;
    case Wait::Seconds: co_await seconds(secs); break;
  }
  log->add("resume");
}

class RoutineTest : public EngineTest {
 protected:
  // A host whose update records "<frame>.update" and whose frames are bracketed by the draw
  // hook, so each record shows the step it came in.
  void SetUp() override {
    EngineTest::SetUp();
    host = world.createObject("host")->addComponent<Recorder>(&log, "host");
    world.setDrawHook([this] { log.add(std::to_string(world.frameCount()) + ".draw"); });
    host->onUpdate = [this](Recorder&) { log.add(std::to_string(world.frameCount()) + ".update"); };
  }
  // The frame and step label of the entry just before "resume": "F.update" means step 5 of
  // frame F (after updates, before drawing), "F.draw" means step 8 of frame F.
  std::string resumedAt() const {
    int i = log.indexOf("resume");
    if (i <= 0) return "never";
    return log.calls[static_cast<size_t>(i) - 1];
  }
  Recorder* host = nullptr;
};

TEST_F(RoutineTest, StartRunsAtOnceUpToTheFirstWait) {
  Routine r = waitOnce(&log, Wait::NextFrame, 0);
  log.clear();
  EXPECT_TRUE(log.calls.empty()) << "making a routine only records its arguments";
  RoutineRef ref = host->startRoutine(std::move(r));
  EXPECT_EQ(log.calls, (std::vector<std::string>{"begin"}));
  EXPECT_TRUE(ref.running());
}

class WaitKindTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// Started during the update of frame 3; where does the wait end?
TEST_P(WaitKindTest, ResumesInTheRightStep) {
  const WaitCase& c = GetParam();
  step(2);
  double startTime = 0;
  host->onUpdate = [&](Recorder& self) {
    log.add(std::to_string(world.frameCount()) + ".update");
    if (world.frameCount() == 3) {
      startTime = world.timePrecise();
      self.startRoutine(waitOnce(&log, c.kind, c.secs));
    }
  };
  log.clear();
  for (int i = 0; i < 200 && log.indexOf("resume") < 0; ++i) step();
  std::string at = resumedAt();
  switch (c.kind) {
    case Wait::NextFrame: EXPECT_EQ(at, "4.update"); break;
    case Wait::EndOfFrame: EXPECT_EQ(at, "3.draw"); break;
    case Wait::Seconds: {
      if (c.secs <= 0) {
        EXPECT_EQ(at, "4.update");
        break;
      }
      // The first frame whose clock has passed the wait, in step 5.
      long expectFrame = 3;
      double t = startTime;
      while (t + 1e-9 < startTime + c.secs) {
        ++expectFrame;
        t += World::kFixedStep;
      }
      EXPECT_EQ(at, std::to_string(expectFrame) + ".update");
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitKindTest,
                         ::testing::Values(WaitCase{"nextFrame", Wait::NextFrame, 0},
                                           WaitCase{"endOfFrame", Wait::EndOfFrame, 0},
                                           WaitCase{"seconds0", Wait::Seconds, 0},
                                           WaitCase{"secondsNegative", Wait::Seconds, -1},
                                           WaitCase{"secondsOneFrame", Wait::Seconds, 1.0 / 60.0},
                                           WaitCase{"secondsBetweenFrames", Wait::Seconds, 0.025},
                                           WaitCase{"secondsHalf", Wait::Seconds, 0.5},
                                           WaitCase{"secondsTwo", Wait::Seconds, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A wait on seconds measures the frame clock, not the number of frames: with a long frame the
// wait ends at the first frame past it.
TEST_F(RoutineTest, SecondsFollowTheFrameClock) {
  step();
  host->startRoutine(waitOnce(&log, Wait::Seconds, 0.25));
  world.step({}, 0.1);
  world.step({}, 0.1);
  EXPECT_EQ(log.indexOf("resume"), -1);
  world.step({}, 0.1);
  EXPECT_NE(log.indexOf("resume"), -1);
}

Routine child(CallLog* log, Wait kind, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (kind == Wait::EndOfFrame) {
      co_await endOfFrame();
    } else {
      co_await nextFrame();
    }
  }
  log->add("child.end");
}

Routine parent(CallLog* log, Component* host, Wait kind, int frames) {
  RoutineRef c = host->startRoutine(child(log, kind, frames));
  co_await c;
  log->add("parent.after");
}

// Waiting on another routine goes on right where that routine ends, in the same step.
TEST_F(RoutineTest, WaitOnRoutineResumesRightWhenItEnds) {
  for (Wait kind : {Wait::NextFrame, Wait::EndOfFrame}) {
    log.clear();
    host->startRoutine(parent(&log, host, kind, 2));
    step(3);
    int end = log.indexOf("child.end");
    ASSERT_GE(end, 0);
    ASSERT_EQ(log.indexOf("parent.after"), end + 1);
  }
  // A routine that ends without waiting does not make its waiter wait.
  log.clear();
  host->startRoutine(parent(&log, host, Wait::NextFrame, 0));
  EXPECT_EQ(log.calls, (std::vector<std::string>{"child.end", "parent.after"}));
}

Routine forever(int* alive, int* ticks) {
  AliveCounter a(alive);
  for (;;) {
    co_await nextFrame();
    ++*ticks;
  }
}

// The waiter is not left hanging when the routine it waits on is stopped with its host.
TEST_F(RoutineTest, WaitOnRoutineGoesOnWhenThatRoutineIsStopped) {
  Object* other = world.createObject("other");
  Component* otherHost = other->addComponent<Component>();
  int alive = 0, ticks = 0;
  struct Local {
    static Routine waiter(CallLog* log, RoutineRef target) {
      co_await target;
      log->add("waiter.after");
    }
  };
  RoutineRef target = otherHost->startRoutine(forever(&alive, &ticks));
  host->startRoutine(Local::waiter(&log, target));
  step(2);
  other->destroy();
  step(2);
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(target.running());
  EXPECT_EQ(log.count("waiter.after"), 1);
}

Routine waitsFor(int* alive, Wait kind, RoutineRef other) {
  AliveCounter a(alive);
  for (;;) {
    if (other.running()) {
      co_await other;
    } else if (kind == Wait::EndOfFrame) {
      co_await endOfFrame();
    } else if (kind == Wait::Seconds) {
      co_await seconds(100);
    } else {
      co_await nextFrame();
    }
  }
}

struct StopCase {
  const char* name;
  Wait kind;
  bool onRoutine;   // waits on another routine that never ends
  bool deactivate;  // deactivate instead of destroy
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

// Destroying or deactivating the host destroys the frame, whatever it waits on: the locals'
// destructors run and the routine never resumes.
TEST_P(StopTest, HostGoneStopsRoutineAndRunsLocalDestructors) {
  const StopCase& c = GetParam();
  Object* keeper = world.createObject("keeper");
  Component* keeperHost = keeper->addComponent<Component>();
  int foreverAlive = 0, foreverTicks = 0;
  RoutineRef other;
  if (c.onRoutine) other = keeperHost->startRoutine(forever(&foreverAlive, &foreverTicks));

  Object* victim = world.createObject("victim");
  Component* victimHost = victim->addComponent<Component>();
  int alive = 0;
  RoutineRef r = victimHost->startRoutine(waitsFor(&alive, c.kind, other));
  step(2);
  ASSERT_EQ(alive, 1);
  ASSERT_TRUE(r.running());
  if (c.deactivate) {
    victim->setActive(false);
    EXPECT_EQ(alive, 0) << "deactivating stops the routine at once";
    EXPECT_FALSE(r.running());
    victim->setActive(true);
  } else {
    victim->destroy();
  }
  step(3);
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(r.running());
  if (c.onRoutine) {
    EXPECT_TRUE(other.running()) << "the routine it waited on goes on";
    EXPECT_EQ(foreverAlive, 1);
  }
  EXPECT_TRUE(errorLines().empty());
  keeperHost->stopAllRoutines();  // its locals point into this test's frame
}

INSTANTIATE_TEST_SUITE_P(
    Stops, StopTest,
    ::testing::Values(StopCase{"destroyNextFrame", Wait::NextFrame, false, false},
                      StopCase{"destroyEndOfFrame", Wait::EndOfFrame, false, false},
                      StopCase{"destroySeconds", Wait::Seconds, false, false},
                      StopCase{"destroyOnRoutine", Wait::NextFrame, true, false},
                      StopCase{"deactivateNextFrame", Wait::NextFrame, false, true},
                      StopCase{"deactivateEndOfFrame", Wait::EndOfFrame, false, true},
                      StopCase{"deactivateSeconds", Wait::Seconds, false, true},
                      StopCase{"deactivateOnRoutine", Wait::NextFrame, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Deactivating a parent stops the routines of everything below it.
TEST_F(RoutineTest, DeactivatingParentStopsRoutinesBelow) {
  Object* root = world.createObject("root");
  Object* leaf = world.createObject("leaf", world.createObject("mid", root));
  int alive = 0, ticks = 0;
  leaf->addComponent<Component>()->startRoutine(forever(&alive, &ticks));
  step(2);
  root->setActive(false);
  EXPECT_EQ(alive, 0);
  step(2);
  root->setActive(true);
  step(2);
  EXPECT_EQ(ticks, 2) << "one tick per frame before the stop, none after";
}

// A component whose own operation is the routine, hosted by someone else.
class Owner : public Component {
 public:
  Routine tick(int* alive, int* ticks, Wait kind) {
    AliveCounter a(alive);
    for (;;) {
      if (kind == Wait::EndOfFrame) {
        co_await endOfFrame();
      } else if (kind == Wait::Seconds) {
        co_await seconds(1.0 / 60.0);
      } else {
        co_await nextFrame();
      }
      ++*ticks;
      ++ownTicks;  // touches the owner: must never run once the owner is gone
    }
  }
  int ownTicks = 0;
};

TEST_F(RoutineTest, MemberRoutineEndsWithItsObjectWhoeverHostsIt) {
  for (Wait kind : {Wait::NextFrame, Wait::EndOfFrame, Wait::Seconds}) {
    Object* ownerObject = world.createObject("owner");
    Owner* owner = ownerObject->addComponent<Owner>();
    int alive = 0, ticks = 0;
    RoutineRef r = host->startRoutine(owner->tick(&alive, &ticks, kind));
    step(3);
    ASSERT_GE(ticks, 2);
    int before = ticks;
    ownerObject->destroy();
    step(3);
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(r.running());
    EXPECT_LE(ticks, before + 1) << "at most the step already under way";
    EXPECT_FALSE(host->gameObject().isDestroyed());
  }
  // The host's own routines are not touched.
  int alive = 0, ticks = 0;
  host->startRoutine(forever(&alive, &ticks));
  step(2);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(errorLines().empty());
  host->stopAllRoutines();  // its locals point into this test's frame
}

// The same holds when the owner goes with a scene load and the host persists.
TEST_F(RoutineTest, MemberRoutineEndsWhenItsObjectGoesWithTheScene) {
  host->gameObject().dontDestroyOnLoad();
  int alive = 0, ticks = 0;
  world.registerScene("S", [&](World& w) {
    Owner* o = w.createObject("owner")->addComponent<Owner>();
    host->startRoutine(o->tick(&alive, &ticks, Wait::NextFrame));
  });
  world.registerScene("Empty", [](World&) {});
  world.loadScene("S");
  step(3);
  ASSERT_EQ(alive, 1);
  world.loadScene("Empty");
  step(2);
  EXPECT_EQ(alive, 0);
}

Routine throwsAfter(CallLog* log, int frames) {
  for (int i = 0; i < frames; ++i) co_await nextFrame();
  log->add("throwing");
  throw std::runtime_error("boom");
}

// An exception in a step ends that routine with one error line; everything else goes on.
TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineWithOneErrorLine) {
  for (int frames : {0, 2}) {
    Log::clear();
    int alive = 0, ticks = 0;
    RoutineRef other = host->startRoutine(forever(&alive, &ticks));
    RoutineRef bad = host->startRoutine(throwsAfter(&log, frames));
    int updatesBefore = log.count("host.update");
    step(4);
    EXPECT_FALSE(bad.running());
    EXPECT_TRUE(other.running());
    EXPECT_EQ(ticks, 4);
    auto errors = errorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos) << errors[0];
    EXPECT_EQ(log.count("host.update"), updatesBefore + 4) << "updates go on";
    host->stopAllRoutines();
    EXPECT_EQ(alive, 0);
  }
}

// A routine that deactivates or destroys its own host while it runs finishes that step and
// then stops, with its locals destroyed.
Routine selfStopping(CallLog* log, Component* host, int* alive, bool destroy) {
  AliveCounter a(alive);
  co_await nextFrame();
  if (destroy) {
    host->gameObject().destroy();
  } else {
    host->gameObject().setActive(false);
  }
  log->add("after-stop");
  co_await nextFrame();
  log->add("never");
}

TEST_F(RoutineTest, RoutineThatStopsItsOwnHostDoesNotCrash) {
  for (bool destroy : {false, true}) {
    Object* o = world.createObject("self");
    Component* c = o->addComponent<Component>();
    int alive = 0;
    log.clear();
    RoutineRef r = c->startRoutine(selfStopping(&log, c, &alive, destroy));
    step(3);
    EXPECT_EQ(log.count("after-stop"), 1);
    EXPECT_EQ(log.count("never"), 0);
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(r.running());
    EXPECT_TRUE(errorLines().empty());
    if (!destroy) {
      o->setActive(true);
      step(2);
      EXPECT_EQ(log.count("never"), 0) << "a stopped routine stays stopped";
    }
  }
}

// A routine can start routines and stop all of its host's routines, itself included.
Routine stopsAll(CallLog* log, Component* host, int* alive, int* ticks) {
  host->startRoutine(forever(alive, ticks));
  co_await nextFrame();
  host->stopAllRoutines();
  log->add("after-stopAll");
  co_await nextFrame();
  log->add("never");
}

TEST_F(RoutineTest, StopAllRoutinesFromInsideARoutine) {
  int alive = 0, ticks = 0;
  host->startRoutine(stopsAll(&log, host, &alive, &ticks));
  step(3);
  EXPECT_EQ(log.count("after-stopAll"), 1);
  EXPECT_EQ(log.count("never"), 0);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(world.liveRoutineCount(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsAnError) {
  Object* o = world.createObject("off");
  Component* c = o->addComponent<Component>();
  o->setActive(false);
  int alive = 0, ticks = 0;
  RoutineRef r = c->startRoutine(forever(&alive, &ticks));
  EXPECT_FALSE(r.running());
  EXPECT_EQ(alive, 0) << "the frame is destroyed, not leaked";
  EXPECT_EQ(errorLines().size(), 1u);
}

}  // namespace
}  // namespace enginetest
