// Component base: routines and delayed calls owned by the component.
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {

// Ties coroutines and delayed calls to the component that started them. startRoutine takes over
// the coroutine frame, records it in routines_ and has the world run it; stopAllRoutines ends what
// is left through the world, and the destructor destroys frames still unfinished. Delayed calls
// are kept by the world under this component's pointer. A component must be attached to an object
// before its name, life or delayed calls are used.
Component::~Component() {
  // Frames still owned here are destroyed with their host; their locals' destructors run.
  for (auto& s : routines_) {
    if (!s->finished && s->handle) {
      s->finished = true;
      // The state is marked finished and its handle cleared before the destroy, so destructors
      // running inside it find no live frame to destroy twice.
      auto h = s->handle;
      s->handle = nullptr;
      h.destroy();
    }
  }
}

const std::string& Component::name() const { return object_->name(); }

const std::shared_ptr<ObjectLife>& Component::life() const { return object_->life(); }

RoutineRef Component::startRoutine(Routine routine) {
  if (!routine) return {};
  if (!object_ || object_->isDestroyed() || !object_->activeInHierarchy()) {
    Log::error("Coroutine couldn't be started because the game object '" +
               (object_ ? object_->name() : std::string("?")) + "' is inactive");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.release();
  state->handle.promise().state = state.get();
  state->host = this;
  state->hostLife = object_->life();
  if (Component* owner = state->handle.promise().owner) state->ownerLife = owner->life();
  // Drop records of routines that have ended before growing the list.
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
  // Recorded before the first resume, so a routine that calls stopAllRoutines in its opening step
  // finds itself in the list.
  routines_.push_back(state);
  RoutineRef ref{std::weak_ptr<RoutineState>(state)};
  object_->world().resume(state);
  return ref;
}

void Component::stopAllRoutines() {
  // Killing a routine can run code that changes routines_; the copy keeps the loop valid and the
  // states alive.
  auto copy = routines_;
  for (auto& s : copy) {
    if (!s->finished) object_->world().kill(s);
  }
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

void Component::addInvoke(std::function<void()> fn, double delay, double interval) {
  object_->world().addInvoke(this, std::move(fn), delay, interval);
}

void Component::cancelInvokes() { object_->world().cancelInvokes(this); }

}  // namespace pivora
