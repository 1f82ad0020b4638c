// The runtime: objects, scenes, templates, finds, hit tests, the clock and the frame order.
//
// Frame order (the runtime's contract, tested by a fixture that records calls):
//   1. advance the frame clock; take this frame's input
//   2. if a scene load was requested, unload and build the new scene
//   3. start every component that has not started, in creation order
//   4. update every active component, in creation order
//   5. resume routines waiting for the next frame and timed waits now due; run delayed and
//      repeated calls now due
//   6. remove destroyed objects
//   7. draw
//   8. resume routines waiting for the end of the frame; remove what they destroyed
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RunState.h"
#include "engine/Screen.h"

namespace pivora {

class TemplateNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An object template: a named builder that makes one fresh object tree.
struct Template {
  std::string name;
  std::function<Object*(World&)> build;
};

class World {
 public:
  static constexpr double kFixedStep = 1.0 / 60.0;
  // Delays arrive as floats (0.1f is 0.10000000149): a wait due within this of the clock is
  // due now, not a frame late.
  static constexpr double kDueSlack = 1e-5;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static bool hasCurrent();
  // This world's run: the game's run-wide values (RunState.h), fresh with every world.
  RunState& runState() { return run_; }

  // Objects. Components added while a template or scene is being built are woken when the
  // build ends, so that authored fields are set before awake runs.
  Object* createObject(const std::string& name, Object* parent = nullptr);
  class BuildScope {
   public:
    explicit BuildScope(World& w) : w_(w) { ++w_.buildDepth_; }
    ~BuildScope() { w_.endBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& w_;
  };

  // Templates.
  void registerTemplate(const std::string& name, std::function<void(World&, Object& root)> build);
  bool hasTemplate(const std::string& name) const;
  const Template& getTemplate(const std::string& name) const;  // throws TemplateNotFound
  Object* instantiate(const Template& t, Vec3 position, float rotation = 0);
  Object* instantiate(const std::string& name, Vec3 position, float rotation = 0);

  // Scenes: a load is requested now and happens at the start of the next frame.
  void registerScene(const std::string& name, std::function<void(World&)> build);
  bool hasScene(const std::string& name) const;
  void loadScene(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }

  // Finds over live, active objects. The first match is the earliest created.
  Object* find(const std::string& name) const;
  Object* findWithTag(const std::string& tag) const;
  std::vector<Object*> findAllWithTag(const std::string& tag) const;
  template <class T>
  T* findObjectOfType() const {
    const auto& found = componentsOfType<T>();
    // The earliest object with one, and its own choice among them (the exact class first).
    return found.empty() ? nullptr : found.front().first->template getComponent<T>();
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    for (const auto& [object, component] : componentsOfType<T>())
      out.push_back(static_cast<T*>(component));
    return out;
  }
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  // Every component of a live, active object that is a T (as a T, type-erased: cast it back
  // with static_cast<T*>), with its object, in creation order; found again only after the
  // structure changed (a screen of a hundred discs asks for the same few kinds many times a
  // frame). The list holds until the next change: copy what a change could follow.
  using Found = std::vector<std::pair<Object*, void*>>;
  template <class T>
  const Found& componentsOfType() const {
    Kept& kept = kept_[std::type_index(typeid(T))];
    if (kept.structure == structure_ + 1) return kept.found;
    kept.found.clear();
    for (const auto& o : objects_) {
      if (o->isDestroyed() || !o->activeInHierarchy()) continue;
      for (const auto& c : o->components()) {
        if (auto* t = dynamic_cast<T*>(c.get())) kept.found.emplace_back(o.get(), t);
      }
    }
    kept.structure = structure_ + 1;  // 0 is never found
    return kept.found;
  }

  // The object whose shape contains the world point and lies nearest the camera (smallest
  // depth), the latest created winning a tie; nullptr when no shape is there.
  Object* hitTest(Vec2 worldPoint) const;
  // hitTest's answer for each of many points: each shape is placed once, and a point outside
  // the circle that holds a shape is not tested against it (what the keys can reach on a grid
  // of a hundred discs is a hit test at every disc).
  std::vector<Object*> hitTestEach(const std::vector<Vec2>& worldPoints) const;

  // Goes up whenever an object or a component is made, an object is destroyed, activated,
  // deactivated or given another parent: what the finds keep between changes is keyed to it.
  unsigned long structure() const { return structure_; }
  void structureChanged() { ++structure_; }

  // The frame loop.
  void step(const InputFrame& input, double dt = kFixedStep);
  float time() const { return static_cast<float>(time_); }
  double timePrecise() const { return time_; }
  float deltaTime() const { return static_cast<float>(dt_); }
  long frameCount() const { return frame_; }
  const InputFrame& input() const { return input_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int targetFrameRate() const { return targetFrameRate_; }

  // The screen in pixels (portrait 9:16 by default) and its safe area. The backend that owns
  // the screen (window, canvas, headless size) keeps both up to date as they change.
  void setScreenSize(int width, int height) {
    if (width == screenW_ && height == screenH_) return;
    screenW_ = width;
    screenH_ = height;
    ++screenShape_;
  }
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  void setSafeArea(ScreenInsets insets) {
    // What a platform reports is taken as it comes, but never as a negative or NaN inset.
    for (float* v : {&insets.top, &insets.right, &insets.bottom, &insets.left})
      *v = *v > 0 ? *v : 0;
    if (insets == safeArea_) return;
    safeArea_ = insets;
    ++screenShape_;
  }
  const ScreenInsets& safeArea() const { return safeArea_; }
  // Goes up by one whenever the screen's size or safe area changes: a layout made for one shape
  // compares it to tell that it is out of date.
  long screenShape() const { return screenShape_; }
  // The screen changed shape since the last frame began: until a frame has run, the layout
  // (anchored buttons, backdrops, pages) is the old shape's, and a picture of it would show
  // things where the screen no longer is.
  bool screenChangedSinceStep() const { return screenShape_ != shapeAtStep_; }

  // Drawing happens at step 7 through whatever backend is attached.
  void setDrawHook(std::function<void()> hook) { drawHook_ = std::move(hook); }

  // Routine scheduling; used by the awaiters and Component.
  void waitNextFrame(RoutineState* s);
  void waitEndOfFrame(RoutineState* s);
  void waitSeconds(RoutineState* s, double seconds);
  void resume(const std::shared_ptr<RoutineState>& s);
  void kill(const std::shared_ptr<RoutineState>& s);
  void addInvoke(Component* c, std::function<void()> fn, double delay, double interval);
  void cancelInvokes(Component* c);
  // Work due in the very next frame: a scene load, routines waiting for the next frame or the
  // end of a frame, or a layout to make again for a new screen shape. A window with none of it
  // and an unchanged picture may sleep.
  bool hasWorkNextFrame() const;
  // Frame-clock time of the earliest timed wait or delayed call; infinity when none.
  double nextDueTime() const;
  // Number of routines currently alive, for tests and benchmarks.
  size_t liveRoutineCount() const;

  // Internal to Object/Component.
  void registerComponent(Component* c);
  void onActivated(Object* o);

 private:
  struct TimedWait {
    double due;
    long order;
    std::weak_ptr<RoutineState> state;
  };
  struct Invoke {
    Component* component;
    std::shared_ptr<ObjectLife> life;
    std::function<void()> fn;
    double due;
    double interval;
    long order;
    bool cancelled = false;
  };

  struct Kept {
    unsigned long structure = 0;
    Found found;
  };

  void endBuild();
  void wakePending();
  void runStarts();
  void runUpdates();
  void runTimers();
  void runEndOfFrame();
  void removeDestroyed();
  void destroyNow(Object* o);
  void unloadScene();
  std::shared_ptr<RoutineState> lookup(RoutineState* s) const;

  // First, so that it goes last: what the objects do as they are torn down still finds its run.
  RunState run_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> components_;  // creation order, non-owning
  std::vector<Component*> pendingAwake_;
  int buildDepth_ = 0;
  long serial_ = 0;
  long order_ = 0;

  std::map<std::string, Template> templates_;
  std::map<std::string, std::function<void(World&)>> scenes_;
  std::string sceneName_;
  std::string pendingScene_;
  bool scenePending_ = false;

  std::vector<std::weak_ptr<RoutineState>> nextFrame_;
  // Next-frame waits begun before this frame, taken at step 1 and resumed at step 5; waits
  // begun during the frame (in an update, say) stay in nextFrame_ for the frame after.
  std::vector<std::weak_ptr<RoutineState>> nextFrameDue_;
  std::vector<std::weak_ptr<RoutineState>> endOfFrame_;
  std::vector<TimedWait> timed_;
  std::vector<Invoke> invokes_;

  long frame_ = 0;
  double time_ = 0;
  double fixedBase_ = 0;
  long fixedSteps_ = 0;
  double dt_ = kFixedStep;
  bool firstFrame_ = true;
  InputFrame input_;
  int targetFrameRate_ = 60;
  int screenW_ = 1080;
  int screenH_ = 1920;
  ScreenInsets safeArea_;
  long screenShape_ = 0;
  long shapeAtStep_ = 0;
  std::function<void()> drawHook_;
  World* previous_ = nullptr;
  unsigned long structure_ = 0;
  mutable std::unordered_map<std::type_index, Kept> kept_;
};

inline World& world() { return World::current(); }

}  // namespace pivora
