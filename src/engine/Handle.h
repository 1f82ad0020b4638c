// Non-owning handles to objects and components that notice when their target is gone.
#pragma once

#include <memory>

namespace pivora {

class Object;

// Shared between an object and every handle to it; the object clears it when it is removed.
struct ObjectLife {
  Object* object = nullptr;
  bool destroyed = false;  // marked for destruction, removal pending
};

class ObjectHandle {
 public:
  ObjectHandle() = default;
  explicit ObjectHandle(std::shared_ptr<ObjectLife> life) : life_(std::move(life)) {}
  // The object, or nullptr once it has been destroyed (also while its removal is pending).
  Object* get() const { return life_ && !life_->destroyed ? life_->object : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  Object* operator->() const { return get(); }
  bool operator==(const ObjectHandle& o) const { return life_ == o.life_; }

 private:
  std::shared_ptr<ObjectLife> life_;
};

template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(std::shared_ptr<ObjectLife> life, T* ptr) : life_(std::move(life)), ptr_(ptr) {}
  T* get() const { return life_ && !life_->destroyed && life_->object ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  void reset() {
    life_.reset();
    ptr_ = nullptr;
  }

 private:
  std::shared_ptr<ObjectLife> life_;
  T* ptr_ = nullptr;
};

}  // namespace pivora
