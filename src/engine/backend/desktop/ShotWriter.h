// Pictures of a world as PNG files: drawn by the software renderer on an off-screen surface.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/Surface.h"

namespace pivora {
class World;
}

namespace pivora::sdl {

class SceneRenderer;

// Writes a surface as a PNG file; false, with the reason in `error`, when it cannot.
bool savePng(SDL_Surface* surface, const std::string& file, std::string* error);

// One off-screen target kept between shots, so repeated shots of one size reuse every cached
// texture; a shot of another size makes a new target.
class ShotWriter {
 public:
  ShotWriter();
  ~ShotWriter();
  ShotWriter(const ShotWriter&) = delete;
  ShotWriter& operator=(const ShotWriter&) = delete;

  // Draws the world at `width` x `height` and writes it as the PNG `file`.
  bool write(const World& world, int width, int height, const std::string& file,
             std::string* error);
  // Draws the world on the kept target and returns it (the writer's own, until its next draw);
  // nullptr, with the reason in `error`, when there is no target.
  const SDL_Surface* draw(const World& world, int width, int height, std::string* error);

 private:
  bool makeTarget(int width, int height, std::string* error);
  void dropTarget();

  SurfacePtr surface_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
};

// The world drawn once on a new surface of its own (the window's icon).
SurfacePtr drawWorldSurface(const World& world, int width, int height, std::string* error);

// One shot with a target of its own, for a program that writes a single picture of each size.
bool writeWorldPng(const World& world, int width, int height, const std::string& file,
                   std::string* error);

}  // namespace pivora::sdl
