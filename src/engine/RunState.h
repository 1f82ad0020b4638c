// Values that live for one run of the game. Each layer of the game keeps its run-wide values in a
// plain struct of its own (a "part"); the world showing holds one of each, made on first use with
// the struct's defaults, so a new world is a fresh run and nothing has to put them back.
#pragma once

#include <iosfwd>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace pivora {

class RunState {
 public:
  RunState() = default;
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  template <class Part>
  Part& part() {
    auto it = parts_.find(typeid(Part));
    if (it == parts_.end())
      it = parts_.emplace(typeid(Part), std::make_unique<Holder<Part>>()).first;
    return static_cast<Holder<Part>&>(*it->second).value;
  }

  // The run of the world showing; with no world, one run as long as the program (a tool or a test
  // that uses the game's tables without a world).
  static RunState& current();

 private:
  struct Base {
    virtual ~Base() = default;
  };
  template <class Part>
  struct Holder : Base {
    Part value{};
  };
  std::unordered_map<std::type_index, std::unique_ptr<Base>> parts_;
};

// A class's static of a run-wide value, kept under its own name and forwarding to the field of
// the current run's part: `static inline RunField<PuzzleRun, int32_t, &PuzzleRun::counter>
// counter;` reads and writes `RunState::current().part<PuzzleRun>().counter`.
template <class Part, class T, T Part::*Field>
class RunField {
 public:
  T& value() const { return RunState::current().part<Part>().*Field; }
  operator T&() const { return value(); }
  // static_cast to what the value casts to (an enumeration's number, say).
  template <class U>
  explicit operator U() const {
    return static_cast<U>(value());
  }
  T* operator->() const { return &value(); }

  template <class U>
  const RunField& operator=(U&& v) const {
    value() = std::forward<U>(v);
    return *this;
  }
  T& operator++() const { return ++value(); }
  T& operator--() const { return --value(); }
  T operator++(int) const { return value()++; }
  T operator--(int) const { return value()--; }
  template <class U>
  T& operator+=(const U& v) const {
    return value() += v;
  }
  template <class U>
  T& operator-=(const U& v) const {
    return value() -= v;
  }
  // A handle's own accessor, for a field that holds one (`instance.get()`).
  template <class U = T>
  auto get() const -> decltype(std::declval<U&>().get()) {
    return value().get();
  }
  template <class U>
  friend bool operator==(const RunField& f, const U& v) {
    return f.value() == v;
  }
  // Written as its value (a test's message on a failed check).
  friend std::ostream& operator<<(std::ostream& os, const RunField& f) requires
      requires(std::ostream& o, const T& v) {
    o << v;
  }
  { return os << f.value(); }
};

}  // namespace pivora
