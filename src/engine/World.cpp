// The runtime's frame loop, scene loading, templates, finds, hit tests and routine scheduling.
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/Collider.h"
#include "engine/Log.h"

namespace pivora {
namespace {
// Drives a tree of objects through frames: step() advances the clock, swaps scenes, starts and
// updates components, resumes coroutines, runs delayed calls, and only then frees what was
// destroyed. Destruction is a mark first and a removal later, so raw Object and Component pointers
// stay usable within a phase until removeDestroyed() erases them. Routines move between wait lists
// of weak pointers, which resume() and kill() drain or refill, so a routine that has died is
// simply skipped. Lists that callbacks can grow are swapped out or walked by index, and exceptions
// from game code are logged so the frame goes on. g_current is the world that the awaiters reach
// through World::current().
World* g_current = nullptr;

// Rethrowing is the only way to get at the type behind an exception_ptr, so the pointer must not
// be null. Anything not derived from std::exception gets a fixed text.
std::string describeException(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

// Worlds nest like a stack: each remembers the one it displaced and its destructor puts that one
// back, so they must end in the reverse order of their creation.
World::World() : previous_(g_current) { g_current = this; }

World::~World() {
  // Tear down in reverse creation order so that children go before the objects they hang on.
  for (auto& o : objects_) o->destroy();
  // Routine frames go while all objects are still whole, because destructors of locals in a frame
  // may touch other objects.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    for (auto& c : (*it)->components()) c->stopAllRoutines();
  }
  // These pointers do not own their components and would dangle once the objects below are freed.
  components_.clear();
  while (!objects_.empty()) objects_.pop_back();
  // Restored last, so that code run by the destructors above still finds this world as the current
  // one.
  g_current = previous_;
}

World& World::current() { return *g_current; }

RunState& RunState::current() {
  static RunState withoutWorld;
  return g_current ? g_current->runState() : withoutWorld;
}
bool World::hasCurrent() { return g_current != nullptr; }

Object* World::createObject(const std::string& name, Object* parent) {
  structureChanged();
  objects_.push_back(std::make_unique<Object>(*this, name, serial_++));
  Object* o = objects_.back().get();
  if (parent) o->setParent(parent, false);
  return o;
}

void World::registerComponent(Component* c) {
  structureChanged();
  components_.push_back(c);
  pendingAwake_.push_back(c);
  if (buildDepth_ == 0) wakePending();
}

void World::endBuild() {
  // Only the outermost scope wakes anything: a template instantiated by a scene builder takes the
  // depth from 1 to 2 and back to 1, and its components wait for the whole scene.
  if (--buildDepth_ == 0) wakePending();
}

void World::wakePending() {
  // Each call takes the list as it stands: an object created inside an awake wakes at once in
  // a nested call, before the rest of this batch. Components below an inactive object are
  // dropped here; onActivated queues them again when they first become active.
  std::vector<Component*> batch;
  batch.swap(pendingAwake_);
  for (Component* c : batch) {
    if (c->awoken_) continue;
    Object& o = c->gameObject();
    if (o.isDestroyed() || !o.activeInHierarchy()) continue;
    c->awoken_ = true;
    try {
      c->awake();
    } catch (...) {  // whatever is thrown: a game line must not end the game
      Log::error(std::string("awake of ") + o.name() + ": " +
                 describeException(std::current_exception()));
    }
  }
}

void World::onActivated(Object* o) {
  // Components of an object first activated now (or its children) are woken.
  std::vector<Object*> stack{o}, reached;
  while (!stack.empty()) {
    Object* cur = stack.back();
    stack.pop_back();
    // Whatever lies below an inactive object is still inactive in the hierarchy, so the whole
    // branch is left for its own activation.
    if (!cur->activeSelf()) continue;
    reached.push_back(cur);
    for (Object* ch : cur->children()) stack.push_back(ch);
  }
  // They wake in creation order, as they would have had they been created active.
  std::sort(reached.begin(), reached.end(),
            [](const Object* a, const Object* b) { return a->serial() < b->serial(); });
  bool any = false;
  for (Object* cur : reached) {
    for (auto& c : cur->components()) {
      if (!c->awoken_) {
        pendingAwake_.push_back(c.get());
        any = true;
      }
    }
  }
  if (any && buildDepth_ == 0) wakePending();
}

void World::registerTemplate(const std::string& name,
                             std::function<void(World&, Object& root)> build) {
  // Registering a name again replaces its builder. The lambda holds its own copies of the name and
  // builder, and creates the root before the builder fills it in.
  templates_[name] = Template{name, [name, build](World& w) {
                                Object* root = w.createObject(name);
                                build(w, *root);
                                return root;
                              }};
}

bool World::hasTemplate(const std::string& name) const { return templates_.count(name) != 0; }

const Template& World::getTemplate(const std::string& name) const {
  auto it = templates_.find(name);
  if (it == templates_.end()) throw TemplateNotFound("Prefab " + name + " not found");
  return it->second;
}

Object* World::instantiate(const Template& t, Vec3 position, float rotation) {
  // The scope closes after the return value is taken, so awake already sees the final name,
  // position and rotation. A template "Coin" gives an object named "Coin(Clone)".
  BuildScope scope(*this);
  Object* root = t.build(*this);
  root->setName(t.name + "(Clone)");
  root->setLocalPosition(position);
  root->setLocalRotation(rotation);
  return root;
}

Object* World::instantiate(const std::string& name, Vec3 position, float rotation) {
  return instantiate(getTemplate(name), position, rotation);
}

void World::registerScene(const std::string& name, std::function<void(World&)> build) {
  scenes_[name] = std::move(build);
}
bool World::hasScene(const std::string& name) const { return scenes_.count(name) != 0; }

// Only notes the request: a second call before the next frame replaces the first, and an unknown
// name is reported by step(), not here.
void World::loadScene(const std::string& name) {
  pendingScene_ = name;
  scenePending_ = true;
}

Object* World::find(const std::string& name) const {
  for (const auto& o : objects_) {
    if (!o->isDestroyed() && o->name() == name && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

Object* World::findWithTag(const std::string& tag) const {
  for (const auto& o : objects_) {
    if (!o->isDestroyed() && o->tag() == tag && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

std::vector<Object*> World::findAllWithTag(const std::string& tag) const {
  std::vector<Object*> out;
  for (const auto& o : objects_) {
    if (!o->isDestroyed() && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
  }
  return out;
}

Object* World::hitTest(Vec2 p) const {
  Object* best = nullptr;
  float bestZ = 0;
  const Object* tested = nullptr;
  for (const auto& [object, shape] : componentsOfType<Collider>()) {
    // An object's first enabled shape that holds the point is the one tested.
    if (object == tested) continue;
    const auto* collider = static_cast<const Collider*>(shape);
    if (!collider->enabled || !collider->contains(p)) continue;
    tested = object;
    float z = object->position().z;
    // Later objects win ties, so compare with <=.
    if (!best || z <= bestZ) {
      best = object;
      bestZ = z;
    }
  }
  return best;
}

std::vector<Object*> World::hitTestEach(const std::vector<Vec2>& points) const {
  struct Shape {
    Object* object;
    const Collider* collider;
    Vec2 centre;
    float bound;
  };
  std::vector<Shape> shapes;
  for (const auto& [object, c] : componentsOfType<Collider>()) {
    const auto* collider = static_cast<const Collider*>(c);
    if (!collider->enabled) continue;
    // No turn or stretch of the parent chain takes a point of the shape farther from its
    // centre than the largest scale of each level allows.
    float scale = 1;
    for (const Object* o = object; o; o = o->parent()) {
      const Vec3 s = o->localScale();
      scale *= std::max(std::fabs(s.x), std::fabs(s.y));
    }
    // A little over, so that rounding never turns away a point the shape holds.
    const float bound = collider->localBound() * scale * 1.001f + 1e-4f;
    shapes.push_back({object, collider, collider->worldCenter().xy(), bound});
  }
  std::vector<Object*> out;
  out.reserve(points.size());
  for (Vec2 p : points) {
    Object* best = nullptr;
    float bestZ = 0;
    for (const Shape& s : shapes) {
      const float dx = p.x - s.centre.x, dy = p.y - s.centre.y;
      if (dx * dx + dy * dy > s.bound * s.bound) continue;  // NaN falls through to the test
      if (!s.collider->contains(p)) continue;
      float z = s.object->position().z;
      if (!best || z <= bestZ) {
        best = s.object;
        bestZ = z;
      }
    }
    out.push_back(best);
  }
  return out;
}

// ---- frame loop ----

void World::step(const InputFrame& input, double dt) {
  ++frame_;
  dt_ = dt;
  if (firstFrame_) {
    firstFrame_ = false;
  } else if (dt == kFixedStep) {
    // Counted, not summed, so the clock reads exactly n/60 after n fixed steps.
    ++fixedSteps_;
    time_ = fixedBase_ + static_cast<double>(fixedSteps_) * kFixedStep;
  } else {
    time_ += dt;
    fixedBase_ = time_;
    fixedSteps_ = 0;
  }
  input_ = input;
  shapeAtStep_ = screenShape_;
  nextFrameDue_.swap(nextFrame_);

  if (scenePending_) {
    scenePending_ = false;
    std::string name = pendingScene_;
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
      Log::error("Scene '" + name + "' couldn't be loaded because it is not registered");
    } else {
      unloadScene();
      sceneName_ = name;
      BuildScope scope(*this);
      try {
        it->second(*this);
      } catch (...) {
        Log::error("building scene " + name + ": " + describeException(std::current_exception()));
      }
    }
  }
  runStarts();
  runUpdates();
  runTimers();
  removeDestroyed();
  if (drawHook_) drawHook_();
  runEndOfFrame();
  removeDestroyed();
}

void World::runStarts() {
  // The size is read again on each pass, so a component added by another's start is itself started
  // in this same frame if it is awake, active and enabled.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->started_ || !c->awoken_ || !c->enabled) continue;
    Object& o = c->gameObject();
    if (o.isDestroyed() || !o.activeInHierarchy()) continue;
    // Set before the call: a start that throws is not tried again next frame, and the component
    // goes on to be updated.
    c->started_ = true;
    try {
      c->start();
    } catch (...) {
      Log::error(std::string("start of ") + o.name() + ": " +
                 describeException(std::current_exception()));
    }
  }
}

void World::runUpdates() {
  // Components added during the updates lie beyond n and have not been started, so their first
  // update comes next frame.
  size_t n = components_.size();
  for (size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->started_ || !c->enabled) continue;
    Object& o = c->gameObject();
    if (o.isDestroyed() || !o.activeInHierarchy()) continue;
    try {
      c->update();
    } catch (...) {
      Log::error(std::string("update of ") + o.name() + ": " +
                 describeException(std::current_exception()));
    }
  }
}

// Resumes next-frame waits first, then timed ones, then runs delayed calls, each group against the
// same time_.
void World::runTimers() {
  std::vector<std::weak_ptr<RoutineState>> due;
  due.swap(nextFrameDue_);
  // Timed waits now due, earliest first.
  if (!timed_.empty()) {
    std::vector<TimedWait> later;
    std::vector<TimedWait> now;
    // The slack at work: a wait of 0.1f begun at time 0 is due at 0.10000000149, and after six
    // fixed steps the clock reads 0.1, so it goes on in that step and not the seventh.
    for (auto& t : timed_) (t.due <= time_ + kDueSlack ? now : later).push_back(std::move(t));
    // Done before anything resumes, so a routine that waits again adds to timed_ and not to the
    // batch being walked.
    timed_.swap(later);
    std::sort(now.begin(), now.end(), [](const TimedWait& a, const TimedWait& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& t : now) due.push_back(std::move(t.state));
  }
  for (auto& w : due) {
    if (auto s = w.lock()) resume(s);
  }
  if (!invokes_.empty()) {
    // Calls added while running wait for their own due time.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
      Invoke& inv = invokes_[i];
      if (inv.cancelled || inv.due > time_ + kDueSlack) continue;
      if (inv.life->destroyed || !inv.life->object) {
        inv.cancelled = true;
        continue;
      }
      if (inv.interval >= 0) {
        // The next call counts from the due time, not from the clock, so repeats do not drift. One
        // due at 1.0 with interval 0.5 that runs at 1.2 is next due at 1.5. An interval of 0
        // repeats each frame by adding dt_; a negative one marks a single call.
        inv.due += inv.interval > 0 ? inv.interval : dt_;
      } else {
        inv.cancelled = true;
      }
      // The call has already been rescheduled or cancelled above, so an inactive object misses it
      // and does not save it up.
      if (!inv.component->gameObject().activeInHierarchy()) continue;
      // The call may add invokes and move the vector: nothing of `inv` is used after it.
      auto fn = inv.fn;
      Object* target = inv.life->object;
      try {
        fn();
      } catch (...) {
        Log::error(std::string("delayed call on ") + target->name() + ": " +
                   describeException(std::current_exception()));
      }
    }
    // Entries are erased only after the loop; calls made from it just set the cancelled mark,
    // which keeps the indices valid.
    std::erase_if(invokes_, [](const Invoke& i) { return i.cancelled; });
  }
}

void World::runEndOfFrame() {
  std::vector<std::weak_ptr<RoutineState>> due;
  // A routine that waits for the end of the frame again lands in the emptied list and resumes next
  // frame, not in this loop.
  due.swap(endOfFrame_);
  for (auto& w : due) {
    if (auto s = w.lock()) resume(s);
  }
}

void World::removeDestroyed() {
  bool any = false;
  for (const auto& o : objects_) {
    if (o->isDestroyed()) {
      any = true;
      break;
    }
  }
  if (!any) return;
  // onDestroy and the teardown of routine frames may create objects and destroy others, so
  // walk by index and go round again until a pass finds nothing new to tear down.
  std::unordered_set<const Object*> done;
  for (bool again = true; again;) {
    // Children first so that every object is still whole while its components hear onDestroy.
    for (size_t i = objects_.size(); i-- > 0;) {
      Object* o = objects_[i].get();
      if (o->isDestroyed() && done.insert(o).second) destroyNow(o);
    }
    // Routines that are a destroyed component's own operation end with it, whatever hosts them.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i];
      if (c->gameObject().isDestroyed()) continue;  // its routines stopped with it
      auto& routines = c->routines();
      for (size_t j = 0; j < routines.size(); ++j) {
        const RoutineState& r = *routines[j];
        if (r.finished || !r.ownerLife || !r.ownerLife->destroyed) continue;
        auto keep = routines[j];  // the frame's destructors may change this list
        kill(keep);
      }
    }
    again = false;
    for (const auto& o : objects_) {
      if (o->isDestroyed() && !done.count(o.get())) again = true;
    }
  }
  std::erase_if(components_, [](Component* c) { return c->gameObject().isDestroyed(); });
  std::erase_if(pendingAwake_, [](Component* c) { return c->gameObject().isDestroyed(); });
  for (auto& inv : invokes_) {
    if (inv.life->destroyed) inv.cancelled = true;
  }
  std::erase_if(invokes_, [](const Invoke& i) { return i.cancelled; });
  structureChanged();
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->isDestroyed(); });
  structureChanged();
}

void World::destroyNow(Object* o) {
  // All routines on the object stop before the first onDestroy. Components that never woke get no
  // onDestroy.
  for (auto& c : o->components()) c->stopAllRoutines();
  for (auto& c : o->components()) {
    if (!c->awoken_) continue;
    try {
      c->onDestroy();
    } catch (...) {
      Log::error(std::string("onDestroy of ") + o->name() + ": " +
                 describeException(std::current_exception()));
    }
  }
  // A parent that lives on must not keep a pointer to an object about to be freed.
  if (Object* p = o->parent()) p->detachChild(o);
}

void World::unloadScene() {
  for (const auto& o : objects_) {
    Object* root = o.get();
    while (root->parent()) root = root->parent();
    // Only the root's persistent mark counts: a child is kept or destroyed according to the top of
    // its tree.
    if (!root->persistent()) o->destroy();
  }
  removeDestroyed();
}

// ---- routines ----

std::shared_ptr<RoutineState> World::lookup(RoutineState* s) const {
  // The state must already be owned by a shared_ptr, or shared_from_this throws. The wait lists
  // store the result weakly, so waiting does not keep a routine alive.
  return s ? s->shared_from_this() : nullptr;
}

void World::waitNextFrame(RoutineState* s) { nextFrame_.push_back(lookup(s)); }
void World::waitEndOfFrame(RoutineState* s) { endOfFrame_.push_back(lookup(s)); }
void World::waitSeconds(RoutineState* s, double secs) {
  // A wait of zero or less still gives up the rest of this frame, since resuming at once could let
  // a loop of such waits run forever.
  if (secs <= 0) {
    waitNextFrame(s);
    return;
  }
  timed_.push_back({time_ + secs, order_++, lookup(s)});
}

// Runs the routine to its next suspension, where the awaiter has already put it on a wait list, or
// to its end. The running flag stops a routine from being re-entered from within itself.
void World::resume(const std::shared_ptr<RoutineState>& s) {
  if (s->finished || s->running) return;
  if (s->hostLife->destroyed || (s->ownerLife && s->ownerLife->destroyed)) {
    kill(s);
    return;
  }
  s->running = true;
  s->handle.resume();
  s->running = false;
  // The promise lives inside the coroutine frame, so it must not be used after the frame is
  // destroyed below.
  auto& promise = s->handle.promise();
  if (promise.error) {
    std::string where = s->hostLife->object ? s->hostLife->object->name() : std::string("?");
    Log::error("routine on " + where + ": " + describeException(promise.error));
    promise.error = nullptr;
    kill(s);
    return;
  }
  // A kill() that arrived while the routine was running is carried out now that it has suspended.
  if (s->cancelRequested) {
    kill(s);
    return;
  }
  if (s->handle.done()) {
    s->finished = true;
    auto h = s->handle;
    // The handle is cleared before destruction because destructors in the frame may call back into
    // the world and must find the routine finished.
    s->handle = nullptr;
    h.destroy();
    // Whoever waited for this routine goes on now, in the same step.
    auto waiters = std::move(s->waiters);
    for (auto& w : waiters) {
      if (auto ws = w.lock()) resume(ws);
    }
  }
}

void World::kill(const std::shared_ptr<RoutineState>& s) {
  if (s->finished) return;
  // A coroutine may be destroyed only while suspended, so a routine that stops itself runs on to
  // its next suspension, where resume() finishes the job.
  if (s->running) {
    s->cancelRequested = true;
    return;
  }
  s->finished = true;
  auto h = s->handle;
  s->handle = nullptr;
  if (h) h.destroy();
  // A routine that waited for this one is not left hanging: it goes on next frame.
  for (auto& w : s->waiters) nextFrame_.push_back(w);
  s->waiters.clear();
}

// A negative delay counts as zero. Holding the shared life record lets runTimers() see that the
// object is gone without touching the component pointer.
void World::addInvoke(Component* c, std::function<void()> fn, double delay, double interval) {
  invokes_.push_back(
      {c, c->life(), std::move(fn), time_ + std::max(0.0, delay), interval, order_++});
}

void World::cancelInvokes(Component* c) {
  // Marks without erasing, since the caller may be a delayed call running inside the loop of
  // runTimers().
  for (auto& inv : invokes_) {
    if (inv.component == c) inv.cancelled = true;
  }
}

bool World::hasWorkNextFrame() const {
  auto live = [](const std::vector<std::weak_ptr<RoutineState>>& v) {
    for (const auto& w : v) {
      if (!w.expired()) return true;
    }
    return false;
  };
  return scenePending_ || screenChangedSinceStep() || live(nextFrame_) || live(endOfFrame_);
}

double World::nextDueTime() const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto& t : timed_) {
    if (!t.state.expired()) due = std::min(due, t.due);
  }
  for (const auto& inv : invokes_) {
    if (!inv.cancelled) due = std::min(due, inv.due);
  }
  return due;
}

size_t World::liveRoutineCount() const {
  size_t n = 0;
  for (Component* c : components_) {
    // Adds 1 for each routine not yet finished; finished ones may still be in the component's
    // list.
    for (auto& s : c->routines()) n += !s->finished;
  }
  return n;
}

// ---- awaiters ----

void NextFrameAwaiter::await_suspend(Routine::Handle h) {
  World::current().waitNextFrame(h.promise().state);
}
void EndOfFrameAwaiter::await_suspend(Routine::Handle h) {
  World::current().waitEndOfFrame(h.promise().state);
}
void SecondsAwaiter::await_suspend(Routine::Handle h) {
  World::current().waitSeconds(h.promise().state, seconds);
}

bool RoutineRef::await_suspend(Routine::Handle waiter) {
  auto target = state_.lock();
  RoutineState* self = waiter.promise().state;
  // False means do not suspend: a target that is gone or finished has no one left to wake the
  // waiter, so the waiter carries on at once.
  if (!target || target->finished || !self) return false;
  // From here the waiter goes on when the target ends: in the same step if resume() sees it
  // complete, on the next-frame list if kill() stops it.
  target->waiters.push_back(self->weak_from_this());
  return true;
}

}  // namespace pivora
