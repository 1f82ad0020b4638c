// A tiny world for the animation tests: a host that runs routines, frames stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace animtest {

constexpr double kFrame = 1.0 / 60.0;

// A world of its own with a host; a test that needs a fresh clock makes another one.
struct Stage {
  Stage() {
    pivora::Log::setEcho(false);
    pivora::Log::clear();
    host = world.createObject("Host");
    runner = host->addComponent<pivora::Component>();
  }

  // One frame; the first one runs at time 0, every later one 1/60 s on.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(pivora::InputFrame{});
  }
  // Steps until the frame clock has reached t, calling `each` after every frame.
  void stepTo(double t, const std::function<void()>& each = {}) {
    while (world.timePrecise() < t - 1e-9) {
      step();
      if (each) each();
    }
  }

  pivora::RoutineRef run(pivora::Routine r) { return runner->startRoutine(std::move(r)); }

  pivora::Object* make(const std::string& name, pivora::Vec3 position = {},
                       pivora::Vec3 scale = {1, 1, 1}) {
    pivora::Object* o = world.createObject(name);
    o->setPosition(position);
    o->setLocalScale(scale);
    return o;
  }

  // The main camera as the scenes place it: at depth -10, half-height 5.
  pivora::Camera* addMainCamera(pivora::Vec3 position = {0, 0, -10}) {
    pivora::Object* o = world.createObject("Main Camera");
    o->setTag("MainCamera");
    o->setPosition(position);
    return o->addComponent<pivora::Camera>();
  }

  pivora::World world;
  pivora::Object* host = nullptr;
  pivora::Component* runner = nullptr;
};

class AnimFixture : public ::testing::Test, public Stage {};

}  // namespace animtest
