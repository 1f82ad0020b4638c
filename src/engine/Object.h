// A named, tagged scene object with a transform, a parent, ordered children and components.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace pivora {

class World;

class Object {
 public:
  Object(World& world, std::string name, long serial);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(const std::string& tag) const { return tag_ == tag; }

  // Activation. Deactivating stops the routines of every component below; the first
  // activation of an object created inactive wakes its components.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // Destruction is deferred to the fixed point of the frame; handles report it at once.
  void destroy();
  bool isDestroyed() const { return life_->destroyed; }
  void dontDestroyOnLoad();
  bool persistent() const { return persistent_; }

  // Transform: local position, rotation about the axis out of the screen (degrees) and
  // local scale; world values follow the parent chain.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;
  void setRotation(float worldDegrees);
  Vec3 lossyScale() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  Object* parent() const { return parent_; }
  // Re-parents; with keepWorld the world placement stays as it was.
  void setParent(Object* parent, bool keepWorld = true);
  const std::vector<Object*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Object* child(int index) const;
  // A direct child by name, or a path of names joined by "/"; inactive children count.
  Object* findChild(const std::string& nameOrPath) const;

  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    adopt(std::move(owned));
    return raw;
  }
  template <class T>
  T* getComponent() const {
    // Most lookups name the exact class; comparing types first skips the costlier cast.
    for (const auto& c : components_) {
      const Component& component = *c;
      if (typeid(component) == typeid(T)) return static_cast<T*>(c.get());
    }
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  ObjectHandle handle() const { return ObjectHandle(life_); }
  const std::shared_ptr<ObjectLife>& life() const { return life_; }
  World& world() const { return world_; }
  long serial() const { return serial_; }

  // Internal to the runtime.
  void detachChild(Object* child);

 private:
  void adopt(std::unique_ptr<Component> c);
  void stopRoutinesBelow();

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  long serial_;
  bool activeSelf_ = true;
  bool persistent_ = false;
  Vec3 localPosition_{0, 0, 0};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace pivora
