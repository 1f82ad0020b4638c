// Objects: deferred destruction and handles, templates, scene loads and finds.
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace enginetest {
namespace {

class DestructionTest : public EngineTest {};

TEST_F(DestructionTest, DestroyIsSeenAtOnceAndRemovedAtTheFixedPoint) {
  Recorder* parentRec = recorded("parent");
  Object* parent = &parentRec->gameObject();
  Recorder* childRec = recorded("child", parent);
  Object* grandchild = world.createObject("grandchild", &childRec->gameObject());
  grandchild->addComponent<Recorder>(&log, "grandchild");
  // Handles and the component reference are taken while the tree is alive. After the removal the
  // raw pointers above dangle, so the last checks of this test ask only these.
  ObjectHandle ph = parent->handle(), gh = grandchild->handle();
  ComponentRef<Recorder> cref = childRec->ref<Recorder>();
  // One full frame runs before the log is cleared, so the counts below hold nothing from creation
  // or from this frame's update. Without the clear, the check for zero "parent.update" entries
  // would count the update made here.
  step();
  log.clear();

  parent->destroy();
  EXPECT_EQ(world.find("parent"), nullptr);
  EXPECT_EQ(world.find("grandchild"), nullptr) << "children go with the parent";
  EXPECT_FALSE(ph);
  EXPECT_FALSE(gh);
  EXPECT_FALSE(cref);
  EXPECT_EQ(cref.get(), nullptr);
  EXPECT_EQ(world.objects().size(), 3u) << "removal waits for the fixed point of the frame";
  EXPECT_TRUE(log.calls.empty()) << "onDestroy waits for the removal";

  step();
  EXPECT_TRUE(world.objects().empty());
  EXPECT_EQ(log.count("parent.onDestroy"), 1);
  EXPECT_EQ(log.count("child.onDestroy"), 1);
  EXPECT_EQ(log.count("grandchild.onDestroy"), 1);
  EXPECT_EQ(log.count("parent.update"), 0);
  EXPECT_FALSE(ph);
  EXPECT_FALSE(cref);
}

// onDestroy may make new objects and destroy others; both are handled in the same removal.
TEST_F(DestructionTest, OnDestroyCanCreateAndDestroyObjects) {
  Recorder* first = recorded("first");
  // The callback below captures this variable by reference, because the object it will destroy
  // does not exist yet. It must be assigned before the step that removes `first`, or the callback
  // would follow a null pointer.
  Recorder* last = nullptr;
  first->onDestroyed = [&](Recorder&) {
    // The additions come while the removal is under way, so the world's object list grows in the
    // middle of it. A removal that kept iterators or references into a growing list would break
    // here.
    for (int i = 0; i < 64; ++i) world.createObject("debris");
    last->gameObject().destroy();
  };
  // When the callback of `first` marks `last`, the walk has already gone by it. Both therefore go
  // in one step only if the removal looks again for newly marked objects.
  last = recorded("last");  // created after `first`, so visited before it in the removal
  step();
  first->gameObject().destroy();
  step();
  EXPECT_EQ(log.count("first.onDestroy"), 1);
  EXPECT_EQ(log.count("last.onDestroy"), 1)
      << "an object destroyed from onDestroy still hears onDestroy";
  EXPECT_EQ(world.find("last"), nullptr);
  size_t debris = 0;
  // The comparison yields a bool, which adds 1 for a match and 0 otherwise.
  for (const auto& o : world.objects()) debris += o->name() == "debris";
  EXPECT_EQ(debris, 64u);
  // The total equals the debris count, so neither `first` nor `last` is still in the list.
  EXPECT_EQ(world.objects().size(), 64u);
}

// A routine's local destructor run by the removal may destroy other objects too.
TEST_F(DestructionTest, RoutineTeardownThatDestroysAnotherObject) {
  struct DestroyOnExit {
    ObjectHandle target;
    ~DestroyOnExit() {
      // The target may already be gone when the frame is torn down. The handle then gives null and
      // the destructor does nothing.
      if (Object* o = target.get()) o->destroy();
    }
  };
  struct Local {
    static Routine hold(ObjectHandle target) {
      // This local lives in the routine's frame, so destroying the suspended frame runs its
      // destructor. That is how removing `a` comes to destroy `b`.
      DestroyOnExit d{target};
      // The loop has no exit and each wait is far longer than the few frames stepped here, so the
      // local can end only by teardown of the frame.
      for (;;) co_await seconds(100);
    }
  };
  Recorder* a = recorded("a");
  recorded("b");
  a->startRoutine(Local::hold(world.find("b")->handle()));
  step();
  a->gameObject().destroy();
  // Two frames are stepped, so the test accepts the removal of `b` either together with that of
  // `a` or in the frame after.
  step(2);
  EXPECT_EQ(log.count("b.onDestroy"), 1);
  EXPECT_TRUE(world.objects().empty());
}

// Delayed calls of an object marked for destruction do not run, not even before its removal.
TEST_F(DestructionTest, DestroyedObjectsDelayedCallsStop) {
  struct Caller : Recorder {
    using Recorder::Recorder;
    // The count is kept in the test's own variable, reached through a pointer, so it can still be
    // read once the component is freed.
    void call() { ++*calls; }
    int* calls = nullptr;
  };
  int calls = 0;
  Caller* c = world.createObject("c")->addComponent<Caller>(&log, "c");
  c->calls = &calls;
  // An interval of one fixed frame makes a call due in each frame: frames 1 and 2 give the count
  // of 2 asserted below.
  c->invokeRepeating(&Caller::call, 0, 1.0 / 60.0);
  c->invoke(&Caller::call, 0.05);  // would come in frame 4
  step(2);
  ASSERT_EQ(calls, 2);
  Recorder* killer = recorded("killer");  // updates after c, before the delayed calls
  // The killer goes on updating after `c` is removed, so it captures a handle. In frame 3 the
  // handle gives the object, which is destroyed; later it gives null and the update does nothing.
  killer->onUpdate = [h = c->gameObject().handle()](Recorder&) {
    if (Object* o = h.get()) o->destroy();
  };
  // This runs frames 3 to 6. The repeated call due in frame 3 and the single one due in frame 4
  // would each raise the count, so a total still at 2 shows that neither ran.
  step(4);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(log.count("c.onDestroy"), 1);
}

class TemplateTest : public EngineTest {};

TEST_F(TemplateTest, CopiesAreFreshTreesNamedCloneAtThePositionWithoutRotation) {
  // The builder runs anew for each copy and fills in a root it is given. Objects made inside it
  // therefore belong to one copy alone.
  world.registerTemplate("Disc", [this](World& w, Object& root) {
    root.setLocalRotation(30);  // a copy comes out unrotated all the same
    root.setTag("Disc");
    root.addComponent<Recorder>(&log, "disc");
    Object* rim = w.createObject("Rim", &root);
    rim->setLocalPosition({1, 0, 0});
  });
  // The two copies are made by the two routes, by name and by the result of getTemplate, and must
  // behave alike.
  Object* a = world.instantiate("Disc", {2, 3, 1});
  Object* b = world.instantiate(world.getTemplate("Disc"), {-1, 0, 0});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "Disc(Clone)");
  EXPECT_EQ(a->position(), (Vec3{2, 3, 1}));
  EXPECT_EQ(a->rotation(), 0.0f);
  EXPECT_EQ(a->tag(), "Disc");
  ASSERT_EQ(a->childCount(), 1);
  EXPECT_EQ(a->child(0)->name(), "Rim");
  // The rim's local offset {1, 0, 0} is added to the root's {2, 3, 1}, giving {3, 3, 1}. Had the
  // root kept its 30 degrees, the offset in x would be about 0.87 instead.
  EXPECT_EQ(a->child(0)->position(), (Vec3{3, 3, 1}));
  ASSERT_EQ(b->childCount(), 1);
  EXPECT_NE(a->child(0), b->child(0));
  // Renaming one copy's child and reading the other's shows that the copies share no child.
  a->child(0)->setName("Changed");
  EXPECT_EQ(b->child(0)->name(), "Rim");
  // One awake for each copy: neither registering the template nor fetching it with getTemplate
  // wakes a component.
  EXPECT_EQ(log.count("disc.awake"), 2);
  EXPECT_EQ(world.findAllWithTag("Disc"), (std::vector<Object*>{a, b}));
}

TEST_F(TemplateTest, UnknownTemplateThrowsTemplateNotFound) {
  EXPECT_FALSE(world.hasTemplate("Ghost"));
  // The exception is caught by hand because its text is checked too, which EXPECT_THROW alone does
  // not do.
  try {
    world.instantiate("Ghost", {0, 0, 0});
    FAIL() << "no exception";
  } catch (const TemplateNotFound& e) {
    EXPECT_STREQ(e.what(), "Prefab Ghost not found");
  }
  EXPECT_THROW(world.getTemplate("Ghost"), TemplateNotFound);
  EXPECT_TRUE(world.objects().empty()) << "nothing half-built is left behind";
}

class SceneTest : public EngineTest {};

TEST_F(SceneTest, LoadDestroysNonPersistentObjectsAndKeepsPersistentOnes) {
  int alive = 0;
  struct Local {
    static Routine hold(int* alive) {
      // The counter is a local of the routine's frame: `alive` is 1 while the frame exists and
      // returns to 0 when it is destroyed.
      AliveCounter a(alive);
      for (;;) co_await nextFrame();
    }
  };
  // The builder captures locals by reference and runs later, inside step(). All the steps that can
  // run it must come while those locals are in scope.
  world.registerScene("One", [&](World& w) {
    Object* keep = w.createObject("Keep");
    keep->addComponent<Recorder>(&log, "keep");
    // This child is not marked persistent itself; it survives the load because its parent is.
    w.createObject("KeepChild", keep);
    keep->dontDestroyOnLoad();
    Object* holder = w.createObject("Holder");
    Object* moved = w.createObject("Moved", holder);
    moved->dontDestroyOnLoad();  // a child that persists leaves its parent
    Recorder* gone = w.createObject("Gone")->addComponent<Recorder>(&log, "gone");
    gone->startRoutine(Local::hold(&alive));
    w.createObject("GoneChild", &gone->gameObject())->addComponent<Recorder>(&log, "goneChild");
  });
  world.registerScene(
      "Two", [this](World& w) { w.createObject("New")->addComponent<Recorder>(&log, "new"); });
  world.loadScene("One");
  step(2);
  ASSERT_EQ(world.sceneName(), "One");
  ASSERT_EQ(alive, 1);
  world.loadScene("Two");
  EXPECT_EQ(world.sceneName(), "One") << "the load waits for the next frame";
  EXPECT_NE(world.find("Gone"), nullptr);
  // A single frame both clears the old scene and builds the new one, so the checks below find the
  // old objects gone and "New" already present.
  step();
  EXPECT_EQ(world.sceneName(), "Two");
  EXPECT_EQ(alive, 0) << "routines of the old scene stop";
  EXPECT_EQ(log.count("gone.onDestroy"), 1);
  EXPECT_EQ(log.count("goneChild.onDestroy"), 1);
  EXPECT_EQ(log.count("keep.onDestroy"), 0);
  std::vector<std::string> names;
  for (const auto& o : world.objects()) names.push_back(o->name());
  // "Holder" is missing although its former child "Moved" survives: persistence of a child does
  // not spread to the parent it left. The survivors keep their creation order, and the new scene's
  // object comes last.
  EXPECT_EQ(names, (std::vector<std::string>{"Keep", "KeepChild", "Moved", "New"}));
  ASSERT_NE(world.find("Moved"), nullptr);
  EXPECT_EQ(world.find("Moved")->parent(), nullptr);
}

TEST_F(SceneTest, UnknownSceneLeavesTheCurrentOneWithAnError) {
  world.registerScene("One", [](World& w) { w.createObject("Stay"); });
  world.loadScene("One");
  step();
  world.loadScene("Nowhere");
  step();
  EXPECT_EQ(world.sceneName(), "One");
  EXPECT_NE(world.find("Stay"), nullptr);
  // The count is read after the frame, so it covers the request and its handling together: one
  // error line in all.
  EXPECT_EQ(errorLines().size(), 1u);
}

// A scene may ask for another one while it is built; that load waits for the next frame.
TEST_F(SceneTest, LoadRequestedWhileBuildingHappensNextFrame) {
  world.registerScene("Splash", [](World& w) {
    w.createObject("Logo");
    w.loadScene("Menu");
  });
  world.registerScene("Menu", [](World& w) { w.createObject("Buttons"); });
  world.loadScene("Splash");
  // This frame builds "Splash" and the next one "Menu". If the inner request were served at once,
  // "Logo" would already be gone in the checks that follow.
  step();
  EXPECT_EQ(world.sceneName(), "Splash");
  EXPECT_NE(world.find("Logo"), nullptr);
  step();
  EXPECT_EQ(world.sceneName(), "Menu");
  EXPECT_EQ(world.find("Logo"), nullptr);
}

class FindTest : public EngineTest {};

// The id tells the test which object a found component belongs to.
struct Marker : Component {
  int id = 0;
};

TEST_F(FindTest, FirstMatchIsEarliestCreatedAndAllMatchesComeInCreationOrder) {
  Object* a1 = world.createObject("A");
  Object* a2 = world.createObject("A");
  Object* off = world.createObject("A");
  off->setActive(false);
  Object* offParent = world.createObject("P");
  offParent->setActive(false);
  // This object is active itself but hidden by its parent, while `off` is inactive in its own
  // right. The finds must skip both kinds.
  Object* hiddenChild = world.createObject("A", offParent);
  // Tags set in reverse order: the order stays that of creation.
  for (Object* o : {hiddenChild, offParent, off, a2, a1}) o->setTag("T");
  Object* late = world.createObject("late");
  late->setTag("T");
  // `late` is active, so `a1` stays findable below it. A walk down the tree from the roots would
  // now give a2, late, a1 instead of creation order.
  a1->setParent(late);  // re-parenting does not change the order either

  EXPECT_EQ(world.find("A"), a1);
  EXPECT_EQ(world.findWithTag("T"), a1);
  EXPECT_EQ(world.findAllWithTag("T"), (std::vector<Object*>{a1, a2, late}));
  // No frame is stepped after this, so the next finds must skip an object that is marked but not
  // yet removed.
  a1->destroy();
  EXPECT_EQ(world.find("A"), a2);
  EXPECT_EQ(world.findAllWithTag("T"), (std::vector<Object*>{a2, late}));
  a2->setActive(false);
  // Two objects named "A" still live, `off` and `hiddenChild`, but neither is active in the
  // hierarchy, so nothing matches.
  EXPECT_EQ(world.find("A"), nullptr) << "inactive objects are not found";
  EXPECT_TRUE(world.findAllWithTag("Nope").empty());
}

TEST_F(FindTest, FindObjectOfTypeTakesTheEarliestActive) {
  Object* o1 = world.createObject("o1");
  o1->addComponent<Marker>()->id = 1;
  world.createObject("o2")->addComponent<Marker>()->id = 2;
  world.createObject("o3")->addComponent<Marker>()->id = 3;
  ASSERT_NE(world.findObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(world.findObjectOfType<Marker>()->id, 1);
  o1->setActive(false);
  EXPECT_EQ(world.findObjectOfType<Marker>()->id, 2);
  std::vector<int> ids;
  for (Marker* m : world.findObjectsOfType<Marker>()) ids.push_back(m->id);
  EXPECT_EQ(ids, (std::vector<int>{2, 3}));
}

// The finds keep what they found between changes: every kind of change shows at the next find.
TEST_F(FindTest, FindsOfATypeSeeEveryChangeAtOnce) {
  Object* holder = world.createObject("holder");
  Object* a = world.createObject("a", holder);
  a->addComponent<Marker>()->id = 1;
  Object* b = world.createObject("b");
  // Each call searches the world again. The checks alternate one change with one find, so a result
  // kept from the find before would show up as a wrong list.
  auto ids = [&] {
    std::vector<int> out;
    for (Marker* m : world.findObjectsOfType<Marker>()) out.push_back(m->id);
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<int>{1}));
  b->addComponent<Marker>()->id = 2;
  EXPECT_EQ(ids(), (std::vector<int>{1, 2})) << "a component added to an object found before";
  holder->setActive(false);
  EXPECT_EQ(world.findObjectOfType<Marker>()->id, 2) << "a parent's deactivation hides a child";
  holder->setActive(true);
  EXPECT_EQ(world.findObjectOfType<Marker>()->id, 1);
  Object* off = world.createObject("off");
  off->setActive(false);
  a->setParent(off);
  EXPECT_EQ(ids(), (std::vector<int>{2})) << "moved under an inactive parent";
  b->destroy();
  // `b` is marked for destruction and `a` is still under the inactive `off`, so no Marker is left
  // to find.
  EXPECT_EQ(world.findObjectOfType<Marker>(), nullptr) << "destroyed, not yet removed";
  step();
  // `a` was never inactive itself, so leaving the inactive parent is enough to make it findable
  // again.
  a->setParent(nullptr);
  EXPECT_EQ(ids(), (std::vector<int>{1})) << "after the removal, only what lives";
}

TEST_F(FindTest, FindChildByNameAndPath) {
  Object* root = world.createObject("Root");
  Object* firstA = world.createObject("A", root);
  Object* secondA = world.createObject("A", root);
  Object* b = world.createObject("B", secondA);
  Object* c = world.createObject("C", b);
  Object* hidden = world.createObject("Hidden", root);
  hidden->setActive(false);
  EXPECT_EQ(root->findChild("A"), firstA);
  // The first "A" has no child "B", so the search must not stop at the first name that matches a
  // part of the path.
  EXPECT_EQ(root->findChild("A/B"), b) << "the path goes on through the next A";
  EXPECT_EQ(root->findChild("A/B/C"), c);
  EXPECT_EQ(root->findChild("B"), nullptr) << "only direct children by name";
  EXPECT_EQ(root->findChild("A/X"), nullptr);
  EXPECT_EQ(root->findChild("Hidden"), hidden) << "inactive children count";
  b->destroy();
  // The path stops matching as soon as `b` is marked, without a frame in between.
  EXPECT_EQ(root->findChild("A/B"), nullptr);
}

// World placement follows the parent chain, and re-parenting keeps it.
TEST_F(FindTest, TransformsFollowTheParentChain) {
  Object* parent = world.createObject("parent");
  parent->setLocalPosition({1, 1, 0});
  parent->setLocalRotation(90);
  parent->setLocalScale({2, 2, 1});
  Object* child = world.createObject("child", parent);
  child->setLocalPosition({1, 0, 0});
  child->setLocalRotation(10);
  // The parent's scale, rotation and position apply in that order: {1, 0, 0} doubles to {2, 0, 0},
  // turns by 90 degrees to {0, 2, 0} and moves by {1, 1, 0} to {1, 3, 0}. The rotations add up, 90
  // + 10 = 100.
  Vec3 p = child->position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 3, 1e-5);
  EXPECT_NEAR(child->rotation(), 100, 1e-4);
  // Keeping the world placement without a parent means the local values take over what the parent
  // gave, so the local scale becomes 1 * 2 = 2.
  child->setParent(nullptr);
  EXPECT_NEAR(child->position().x, 1, 1e-5);
  EXPECT_NEAR(child->position().y, 3, 1e-5);
  EXPECT_NEAR(child->rotation(), 100, 1e-4);
  EXPECT_NEAR(child->localScale().x, 2, 1e-5);
  // Going back under the parent undoes its transform: {1, 3} less {1, 1} is {0, 2}, turned back by
  // 90 degrees {2, 0}, halved {1, 0}. The local scale returns to 2 / 2 = 1.
  child->setParent(parent);
  EXPECT_NEAR(child->localPosition().x, 1, 1e-5);
  EXPECT_NEAR(child->localPosition().y, 0, 1e-5);
  EXPECT_NEAR(child->localScale().x, 1, 1e-5);
  // A world position set on a child has to be converted through the parent, here to about {2, -2,
  // 0} locally, for the read-back to give 5 and 5.
  child->setPosition({5, 5, 0});
  EXPECT_NEAR(child->position().x, 5, 1e-5);
  EXPECT_NEAR(child->position().y, 5, 1e-5);
}

}  // namespace
}  // namespace enginetest
