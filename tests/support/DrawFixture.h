// A small hand-built scene for drawing tests and benchmarks: a camera, a grid of discs, labels.
#pragma once

#include <string>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/World.h"

namespace pivora::fixture {

inline Object* makeCamera(World& w, Color bg = {0.93f, 0.945f, 0.965f, 1}) {
  Object* cam = w.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->addComponent<Camera>()->backgroundColor = bg;
  return cam;
}

// A disc of four coloured quarters, 1.28 world units across at scale 1.
inline Object* makeDisc(World& w, Vec3 pos, float scale, int turns) {
  static const Color pies[4] = {{1, 0.353f, 0.373f, 1},
                                {1, 0.773f, 0.239f, 1},
                                {0.133f, 0.765f, 0.608f, 1},
                                {0.231f, 0.51f, 0.965f, 1}};
  Object* d = w.createObject("Disc");
  d->setLocalPosition(pos);
  d->setLocalScale({scale, scale, 1});
  d->setLocalRotation(90.0f * turns);
  d->addComponent<CircleCollider>(0.64f);
  for (int q = 0; q < 4; ++q) {
    Object* pie = w.createObject("Pie:" + std::to_string(q), d);
    pie->setLocalRotation(q == 1 ? -90.0f : q == 2 ? 180.0f : q == 3 ? 90.0f : 0.0f);
    pie->addComponent<SpriteRenderer>("wedge", Vec2{1.28f, 1.28f}, pies[q]);
  }
  return d;
}

// 13 x 10 cells with 104 discs (the largest level) and 20 text labels.
inline void buildBusyScene(World& w) {
  makeCamera(w);
  const float f = 0.315f, step = 1.43f * f;
  int n = 0;
  for (int r = 0; r < 13 && n < 104; ++r) {
    for (int c = 0; c < 10 && n < 104; ++c) {
      if ((r * 10 + c) % 5 == 1) continue;
      makeDisc(w, {(c - 4.5f) * step, (6 - r) * step, 0}, f, (r + c) % 4);
      ++n;
    }
  }
  for (int i = 0; i < 20; ++i) {
    Object* t = w.createObject("Label " + std::to_string(i));
    t->setLocalPosition({-2.2f + (i % 4) * 1.5f, 4.6f - (i / 4) * 0.22f, -1});
    auto* tm = t->addComponent<TextMesh>();
    tm->text = i % 2 ? "Level " + std::to_string(i + 1) : "Больше  игр";
    tm->characterSize = 0.18f;
    tm->color = {0.2f, 0.22f, 0.37f, 1};
  }
}

}  // namespace pivora::fixture
