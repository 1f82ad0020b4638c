// Frame-stepped routines as C++20 coroutines, owned by the component that runs them.
//
// A routine is created lazily: calling a function that returns Routine only records its
// arguments. Component::startRoutine runs it at once up to its first wait; from then on
// the host component owns the coroutine frame. Destroying or deactivating the host
// destroys the frame, which runs the destructors of its locals.
#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Handle.h"

namespace pivora {

class Component;
class World;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    promise_type() = default;
    // A routine made by a component's own operation learns that component from the
    // implicit object argument, so it cannot outlive the object whose operation it is.
    template <class Self, class... Args>
    requires std::is_base_of_v<Component, std::remove_cvref_t<Self>> promise_type(Self& self,
                                                                                  Args&...)
        : owner(&self) {}

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Component* owner = nullptr;
    RoutineState* state = nullptr;
    std::exception_ptr error;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

// The runtime's record of one started routine.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  Routine::Handle handle;
  Component* host = nullptr;
  std::shared_ptr<ObjectLife> hostLife;
  std::shared_ptr<ObjectLife> ownerLife;  // set when the routine is a component's own operation
  bool running = false;
  bool finished = false;
  bool cancelRequested = false;
  std::vector<std::weak_ptr<RoutineState>> waiters;
};

// A handle to a started routine; awaiting it waits until that routine has ended.
class RoutineRef {
 public:
  RoutineRef() = default;
  explicit RoutineRef(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const {
    auto s = state_.lock();
    return s && !s->finished;
  }
  bool await_ready() const { return !running(); }
  bool await_suspend(Routine::Handle waiter);
  void await_resume() const {}
  const std::weak_ptr<RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

// Waits. `co_await nextFrame()` resumes in the next frame; `endOfFrame()` after this
// frame's drawing; `seconds(s)` once s more seconds of frame clock have passed (0 resumes
// next frame).
struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
struct EndOfFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
struct SecondsAwaiter {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline NextFrameAwaiter nextFrame() { return {}; }
inline EndOfFrameAwaiter endOfFrame() { return {}; }
inline SecondsAwaiter seconds(double s) { return {s}; }

}  // namespace pivora
