// Object transforms, hierarchy, activation and deferred destruction.
#include "engine/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace pivora {
namespace {
// Keeps a tree of objects whose transforms, activity and destruction follow the parent chain.
// World values are computed on demand by walking up to the root, so moving a parent needs no
// update below it. Changes of activity, parent or destroyed state are reported to the world; those
// that switch a subtree off also stop its routines. destroy only marks objects, through the life
// record they share with their handles, and the memory goes later with the destructor.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Positive angles turn counterclockwise with y up: (1, 0) by 90 degrees becomes (0, 1). Depth is
// untouched.
Vec3 rotateZ(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * kDegToRad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Object::Object(World& world, std::string name, long serial)
    : world_(world),
      name_(std::move(name)),
      serial_(serial),
      life_(std::make_shared<ObjectLife>()) {
  life_->object = this;
}

Object::~Object() {
  // Components go first, while the object's other members still exist, because their destructors
  // may reach back through their object pointer.
  components_.clear();
  // Handles share this record and can outlive the object; clearing it makes them answer nullptr
  // instead of a dangling pointer.
  life_->object = nullptr;
  life_->destroyed = true;
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.structureChanged();
  if (!active) {
    stopRoutinesBelow();
  } else if (activeInHierarchy()) {
    // Reached only if all ancestors are active too; under an inactive parent just the flag
    // changes.
    world_.onActivated(this);
  }
}

void Object::stopRoutinesBelow() {
  for (auto& c : components_) c->stopAllRoutines();
  for (Object* ch : children_) ch->stopRoutinesBelow();
}

void Object::destroy() {
  if (life_->destroyed) return;
  // Marked before the children are visited, so handles already answer nullptr and a repeated call
  // returns early.
  life_->destroyed = true;
  world_.structureChanged();
  for (Object* ch : children_) ch->destroy();
}

void Object::dontDestroyOnLoad() {
  // Only a root object can persist; a child persists with its root.
  if (parent_) setParent(nullptr, true);
  persistent_ = true;
}

Vec3 Object::position() const {
  if (!parent_) return localPosition_;
  return parent_->transformPoint(localPosition_);
}

Vec3 Object::transformPoint(Vec3 local) const {
  // Scale, then rotate, then move: (1, 0) with scale 2, rotation 90 and position (3, 0) lands on
  // (3, 2).
  Vec3 p = rotateZ(scaleMul(local, localScale_), localRotation_) + localPosition_;
  return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Object::inverseTransformPoint(Vec3 world) const {
  // Undoes transformPoint in reverse order, outermost parent first.
  Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  p = rotateZ(p - localPosition_, -localRotation_);
  // An axis scaled to 0 can't be inverted; it yields 0 rather than infinity or NaN.
  auto inv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {inv(p.x, localScale_.x), inv(p.y, localScale_.y), inv(p.z, localScale_.z)};
}

void Object::setPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

float Object::rotation() const {
  float r = localRotation_;
  // A plain sum of angles, not wrapped: 350 under 20 gives 370.
  for (const Object* o = parent_; o; o = o->parent_) r += o->localRotation_;
  return r;
}

void Object::setRotation(float worldDegrees) {
  localRotation_ = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vec3 Object::lossyScale() const {
  Vec3 s = localScale_;
  for (const Object* o = parent_; o; o = o->parent_) s = scaleMul(s, o->localScale_);
  return s;
}

void Object::setParent(Object* parent, bool keepWorld) {
  // The new parent must not lie below this object, since walks up the chain end only at a root.
  if (parent == parent_ || parent == this) return;
  bool wasActive = activeInHierarchy();
  // The world placement has to be read before parent_ changes, as it is computed through the old
  // chain.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  if (parent_) parent_->detachChild(this);
  parent_ = parent;
  world_.structureChanged();
  if (parent_) {
    parent_->children_.push_back(this);
    // Persistence is kept on roots, so an object gaining a parent gives up its own flag.
    persistent_ = false;
  }
  if (keepWorld) {
    setPosition(worldPos);
    setRotation(worldRot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    // World scale 6 under a parent scaled 2 becomes local 3; under a parent scaled 0 the world
    // value is taken as the local one.
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  // Entering or leaving an active tree is an activation or a deactivation like setActive's.
  bool isActive = activeInHierarchy();
  if (wasActive && !isActive) {
    stopRoutinesBelow();
  } else if (!wasActive && isActive) {
    world_.onActivated(this);
  }
}

void Object::detachChild(Object* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

Object* Object::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Object* Object::findChild(const std::string& nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  std::string head = nameOrPath.substr(0, slash);
  for (Object* c : children_) {
    // Destroyed children stay listed until they are removed, so they are skipped here.
    if (c->name_ != head || c->isDestroyed()) continue;
    if (slash == std::string::npos) return c;
    // For "a/b" a child "a" without a "b" doesn't end the search; a later sibling also named "a"
    // is tried.
    if (Object* deeper = c->findChild(nameOrPath.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

void Object::adopt(std::unique_ptr<Component> c) {
  // Attached and stored before the world hears of it, so the component can already reach its
  // object and be found on it.
  c->attach(this);
  Component* raw = c.get();
  components_.push_back(std::move(c));
  world_.registerComponent(raw);
}

}  // namespace pivora
