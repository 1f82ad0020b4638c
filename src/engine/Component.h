// Base of every behaviour attached to an object: lifecycle calls, routines, delayed calls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace pivora {

class Object;
class JsonWriter;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // Lifecycle, in the frame order of the runtime: awake when the object is created (or first
  // activated), start once before the first update, update once a frame while active,
  // onDestroy when the object is removed.
  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDestroy() {}

  // Extra fields for the headless state dump ("disc": {...} and the like).
  virtual void describe(JsonWriter&) const {}

  Object& gameObject() const { return *object_; }
  const std::string& name() const;
  bool enabled = true;
  template <class T>
  ComponentRef<T> ref() {
    return ComponentRef<T>(life(), static_cast<T*>(this));
  }

  // Runs `routine` at once up to its first wait; this component owns it from then on.
  RoutineRef startRoutine(Routine routine);
  void stopAllRoutines();

  // Delayed and repeated calls of one of this component's own operations.
  template <class T>
  void invoke(void (T::*method)(), double delay) {
    addInvoke([this, method] { (static_cast<T*>(this)->*method)(); }, delay, -1);
  }
  template <class T>
  void invokeRepeating(void (T::*method)(), double delay, double interval) {
    addInvoke([this, method] { (static_cast<T*>(this)->*method)(); }, delay, interval);
  }
  void cancelInvokes();

  // Internal to the runtime.
  const std::shared_ptr<ObjectLife>& life() const;
  bool awoken_ = false;
  bool started_ = false;
  void attach(Object* object) { object_ = object; }
  std::vector<std::shared_ptr<RoutineState>>& routines() { return routines_; }

 private:
  void addInvoke(std::function<void()> fn, double delay, double interval);
  Object* object_ = nullptr;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace pivora
