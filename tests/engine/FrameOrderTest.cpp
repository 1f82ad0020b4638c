// The frame order is the runtime's contract: a recorder fixture checks one frame step by step.
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace enginetest {
namespace {

Routine waitNextFrame(CallLog* log, std::string id) {
  co_await nextFrame();
  log->add(id + ".nextFrame");
}
Routine waitSeconds(CallLog* log, std::string id, double s) {
  co_await seconds(s);
  log->add(id + ".seconds");
}
Routine waitEndOfFrame(CallLog* log, std::string id) {
  co_await endOfFrame();
  log->add(id + ".endOfFrame");
}

// A recorder whose delayed call records too.
class Timed : public Recorder {
 public:
  using Recorder::Recorder;
  void later() { logRef->add("p.invoke"); }
  CallLog* logRef = nullptr;
};

class FrameOrderTest : public EngineTest {};

// One frame that exercises every step: a scene load requested the frame before, starts,
// updates that create and destroy, each kind of resume, a delayed call, drawing.
TEST_F(FrameOrderTest, OneFrameFollowsTheEightSteps) {
  world.registerScene("First",
                      [this](World& w) { w.createObject("a")->addComponent<Recorder>(&log, "a"); });
  world.registerScene("Second",
                      [this](World& w) { w.createObject("b")->addComponent<Recorder>(&log, "b"); });
  world.setDrawHook([this] { log.add("draw"); });
  world.loadScene("First");

  Object* p = world.createObject("p");
  p->dontDestroyOnLoad();
  Timed* pc = p->addComponent<Timed>(&log, "p");
  pc->logRef = &log;
  Object* d = world.createObject("d");
  d->dontDestroyOnLoad();
  d->addComponent<Recorder>(&log, "d");

  pc->onUpdate = [&](Recorder& self) {
    long f = world.frameCount();
    if (f == 1) {
      world.loadScene("Second");
      self.startRoutine(waitNextFrame(&log, "p"));
      self.startRoutine(waitSeconds(&log, "p", World::kFixedStep));
      self.invoke(&Timed::later, World::kFixedStep);
    } else if (f == 2) {
      world.createObject("n")->addComponent<Recorder>(&log, "n");
      d->destroy();
      self.startRoutine(waitEndOfFrame(&log, "p"));
    }
  };

  step();
  EXPECT_EQ(world.sceneName(), "First") << "a load requested in frame 1 waits for frame 2";
  log.clear();
  step();
  EXPECT_EQ(world.sceneName(), "Second");
  const std::vector<std::string> frame2 = {
      "a.onDestroy",   // 2: the old scene goes
      "b.awake",       // 2: the new one is built
      "b.start",       // 3
      "p.update",      // 4, creation order: p, (d is marked), b
      "n.awake",       //    an object created during update wakes at once
      "b.update",      //
      "p.nextFrame",   // 5: next-frame waits,
      "p.seconds",     //    timed waits now due,
      "p.invoke",      //    delayed calls now due
      "d.onDestroy",   // 6
      "draw",          // 7
      "p.endOfFrame",  // 8
  };
  EXPECT_EQ(log.calls, frame2);

  log.clear();
  step();
  ASSERT_FALSE(log.calls.empty());
  EXPECT_EQ(log.calls.front(), "n.start") << "an object created during update starts next frame";
  EXPECT_EQ(log.indexOf("d.update"), -1);
}

// Starts run in creation order before any update, including components created by a start.
TEST_F(FrameOrderTest, StartsInCreationOrderIncludingThoseCreatedDuringStarts) {
  Recorder* first = recorded("first");
  recorded("second");
  first->onStart = [this](Recorder&) { recorded("made-in-start"); };
  step();
  const std::vector<std::string> expected = {
      "first.awake",         "second.awake", "first.start",   "made-in-start.awake", "second.start",
      "made-in-start.start", "first.update", "second.update", "made-in-start.update"};
  EXPECT_EQ(log.calls, expected);
}

// Objects made in later steps (routines, drawing, end of frame) start in the next frame.
TEST_F(FrameOrderTest, ObjectsMadeAfterUpdatesStartNextFrame) {
  Recorder* host = recorded("host");
  world.setDrawHook([this] {
    if (world.frameCount() == 1) recorded("from-draw");
  });
  step();
  EXPECT_EQ(log.indexOf("from-draw.start"), -1);
  EXPECT_NE(log.indexOf("from-draw.awake"), -1);
  log.clear();
  step();
  EXPECT_EQ(log.calls.front(), "from-draw.start");
  (void)host;
}

struct Configured : Recorder {
  using Recorder::Recorder;
  int value = 0;
  std::vector<std::string>* seen = nullptr;
  void awake() override {
    Recorder::awake();
    seen->push_back(gameObject().name() + "=" + std::to_string(value));
  }
};

// Awake runs after the builder has set the authored fields, for templates, scenes and
// explicit build scopes alike.
TEST_F(FrameOrderTest, AwakeRunsAfterTheBuilderHasSetFields) {
  std::vector<std::string> seen;
  world.registerTemplate("Box", [&](World& w, Object& root) {
    auto* c = root.addComponent<Configured>(&log, "root");
    c->seen = &seen;
    c->value = 42;
    Object* child = w.createObject("Lid", &root);
    auto* cc = child->addComponent<Configured>(&log, "lid");
    cc->seen = &seen;
    cc->value = 7;
  });
  world.instantiate("Box", {1, 2, 0});
  EXPECT_EQ(seen, (std::vector<std::string>{"Box(Clone)=42", "Lid=7"}));

  seen.clear();
  {
    World::BuildScope scope(world);
    auto* c = world.createObject("Scoped")->addComponent<Configured>(&log, "scoped");
    c->seen = &seen;
    c->value = 3;
    EXPECT_TRUE(seen.empty()) << "no awake inside the scope";
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Scoped=3"}));

  seen.clear();
  world.registerScene("S", [&](World& w) {
    auto* c = w.createObject("InScene")->addComponent<Configured>(&log, "scene");
    c->seen = &seen;
    c->value = 9;
  });
  world.loadScene("S");
  step();
  EXPECT_EQ(seen, (std::vector<std::string>{"InScene=9"}));
}

// An object created inside an awake wakes as it is created, before the rest of the batch,
// and no other awake runs nested inside the one that created it.
TEST_F(FrameOrderTest, ObjectCreatedInAwakeWakesBeforeTheRestOfTheBatch) {
  world.registerTemplate(
      "Spark", [this](World&, Object& root) { root.addComponent<Recorder>(&log, "spark"); });
  world.registerScene("S", [this](World& w) {
    auto* a = w.createObject("A")->addComponent<Recorder>(&log, "A");
    a->onAwake = [this](Recorder&) {
      recorded("C");
      world.instantiate("Spark", {0, 0, 0});
      log.add("A.awake-end");
    };
    w.createObject("B")->addComponent<Recorder>(&log, "B");
  });
  world.loadScene("S");
  step();
  const std::vector<std::string> expected = {"A.awake", "C.awake", "spark.awake", "A.awake-end",
                                             "B.awake"};
  std::vector<std::string> awakes;
  for (const auto& c : log.calls) {
    if (c.find("awake") != std::string::npos) awakes.push_back(c);
  }
  EXPECT_EQ(awakes, expected);
}

// First activation wakes the components below in creation order.
TEST_F(FrameOrderTest, FirstActivationWakesInCreationOrder) {
  Object* root = world.createObject("root");
  root->setActive(false);
  root->addComponent<Recorder>(&log, "root");
  Object* c1 = world.createObject("c1", root);
  c1->addComponent<Recorder>(&log, "c1");
  world.createObject("c1a", c1)->addComponent<Recorder>(&log, "c1a");
  world.createObject("c2", root)->addComponent<Recorder>(&log, "c2");
  step();
  EXPECT_TRUE(log.calls.empty()) << "nothing below an inactive object wakes, starts or updates";
  root->setActive(true);
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"root.awake", "c1.awake", "c1a.awake", "c2.awake"}));
  log.clear();
  root->setActive(false);
  root->setActive(true);
  EXPECT_TRUE(log.calls.empty()) << "awake runs once";
}

// Moving an object between an inactive and an active parent counts as activating and
// deactivating it: it wakes when it first comes into an active tree, its routines stop when
// it leaves one.
TEST_F(FrameOrderTest, ReparentingAcrossActivationWakesAndStops) {
  Object* hidden = world.createObject("hidden");
  hidden->setActive(false);
  Object* shown = world.createObject("shown");
  Recorder* moved = recorded("moved", hidden);
  step();
  EXPECT_EQ(log.count("moved.awake"), 0);
  moved->gameObject().setParent(shown);
  EXPECT_EQ(log.count("moved.awake"), 1) << "first activation by re-parenting";
  step();
  EXPECT_EQ(log.count("moved.start"), 1);
  EXPECT_EQ(log.count("moved.update"), 1);

  int alive = 0;
  struct Local {
    static Routine hold(int* alive) {
      AliveCounter a(alive);
      for (;;) co_await nextFrame();
    }
  };
  moved->startRoutine(Local::hold(&alive));
  ASSERT_EQ(alive, 1);
  moved->gameObject().setParent(hidden);
  EXPECT_EQ(alive, 0) << "leaving the active tree stops its routines, as deactivation does";
  step();
  EXPECT_EQ(log.count("moved.update"), 1);
}

// A component of an object destroyed earlier in the frame gets no further calls that frame.
TEST_F(FrameOrderTest, DestroyedObjectGetsNoFurtherCalls) {
  Recorder* killer = recorded("killer");
  Recorder* victim = recorded("victim");
  step();
  int ticks = 0;
  struct Local {
    static Routine tick(int* n) {
      for (;;) {
        co_await nextFrame();
        ++*n;
      }
    }
  };
  victim->startRoutine(Local::tick(&ticks));
  killer->onUpdate = [h = victim->gameObject().handle()](Recorder&) {
    if (Object* o = h.get()) o->destroy();
  };
  log.clear();
  step();
  EXPECT_EQ(log.calls, (std::vector<std::string>{"killer.update", "victim.onDestroy"}));
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

struct Boundary {
  const char* name;
  int kind;       // 0 awake, 1 start, 2 update, 3 onDestroy
  bool standard;  // a std::exception, or anything else thrown
};
void PrintTo(const Boundary& c, std::ostream* os) { *os << c.name; }

class ErrorBoundaryTest : public EngineTest, public ::testing::WithParamInterface<Boundary> {};

// An exception thrown in a lifecycle call is caught there with one error line and ends that
// call only: the other components go on, and so do the thrower's later calls.
TEST_P(ErrorBoundaryTest, ExceptionEndsOnlyThatCall) {
  const Boundary& b = GetParam();
  bool thrown = false;
  auto thrower = [&thrown, b](Recorder&) {
    if (thrown) return;
    thrown = true;
    if (b.standard) throw std::runtime_error("lifecycle failure");
    throw 42;
  };
  Recorder* bad = nullptr;
  {
    World::BuildScope scope(world);  // the hooks are in place before awake
    bad = recorded("bad");
    recorded("good");
    std::function<void(Recorder&)>* hooks[] = {&bad->onAwake, &bad->onStart, &bad->onUpdate,
                                               &bad->onDestroyed};
    *hooks[b.kind] = thrower;
  }
  step(2);
  bad->gameObject().destroy();
  recorded("late");
  step(2);
  EXPECT_TRUE(thrown);
  auto errors = errorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bad"), std::string::npos) << errors[0];
  if (b.standard) {
    EXPECT_NE(errors[0].find("lifecycle failure"), std::string::npos) << errors[0];
  }
  EXPECT_EQ(log.count("good.update"), 4);
  EXPECT_EQ(log.count("bad.update"), 2) << "a failed awake or start does not stop the updates";
  EXPECT_EQ(log.count("late.start"), 1);
}

INSTANTIATE_TEST_SUITE_P(Calls, ErrorBoundaryTest,
                         ::testing::Values(Boundary{"awake", 0, true}, Boundary{"start", 1, true},
                                           Boundary{"update", 2, true},
                                           Boundary{"onDestroy", 3, true},
                                           Boundary{"awakeNonStandard", 0, false},
                                           Boundary{"startNonStandard", 1, false},
                                           Boundary{"updateNonStandard", 2, false},
                                           Boundary{"onDestroyNonStandard", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace enginetest
