// The off-screen software target of the shots and the PNG encoding.
#include "engine/backend/desktop/ShotWriter.h"

#include <png.h>

#include <vector>

#include "engine/Log.h"
#include "engine/backend/sdl/SceneRenderer.h"

namespace pivora::sdl {

// Copies the surface into a tightly packed RGBA buffer and hands that to libpng, so the surface
// can have whatever pixel format SDL can convert from and is itself only read. `error` may be
// null; each failure path checks it before writing.
bool savePng(SDL_Surface* surface, const std::string& file, std::string* error) {
  // Shots are for looking at and comparing, not for shipping: fast compression makes a full
  // screen shot several times quicker to write for a somewhat larger file.
  std::vector<Uint8> rgba(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4);
  // Source rows lie `pitch` bytes apart, which may include padding, while the copy's rows are
  // exactly w * 4 bytes: 400 for a surface 100 wide. The PNG call below must be given the same
  // stride. RGBA32 means the byte order R, G, B, A on either endianness, which is what
  // PNG_FORMAT_RGBA expects.
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                        surface->pitch, SDL_PIXELFORMAT_RGBA32, rgba.data(), surface->w * 4) != 0) {
    if (error) *error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  // libpng's simplified API needs the struct zeroed and its version set before the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface->w);
  image.height = static_cast<png_uint_32>(surface->h);
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), surface->w * 4, nullptr)) {
    if (error) *error = std::string("cannot write the PNG: ") + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

// Defined here because the header only forward-declares SceneRenderer, and unique_ptr needs the
// complete type to destroy one.
ShotWriter::ShotWriter() = default;

ShotWriter::~ShotWriter() { dropTarget(); }

void ShotWriter::dropTarget() {
  // The scene renderer's textures belong to the renderer, so they go first.
  scene_.reset();
  // The software renderer draws into surface_'s pixels, so it is destroyed before the surface is
  // freed. It is a raw pointer that no member destructor would release.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  surface_.reset();
}

// Builds surface, renderer and scene in that order, each on top of the one before. Call it only
// after dropTarget(), since renderer_ is overwritten without being destroyed. On failure scene_
// stays empty, so the next draw() tries again.
bool ShotWriter::makeTarget(int width, int height, std::string* error) {
  surface_ =
      SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface_) {
    if (error) *error = std::string("cannot make a surface: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
  if (!renderer_) {
    if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
    surface_.reset();
    return false;
  }
  scene_ =
      std::make_unique<SceneRenderer>(renderer_, [](const std::string& line) { Log::error(line); });
  return true;
}

bool ShotWriter::write(const World& world, int width, int height, const std::string& file,
                       std::string* error) {
  const SDL_Surface* drawn = draw(world, width, height, error);
  // When draw() fails it has already filled `error`, and the && skips the encoding.
  return drawn && savePng(surface_.get(), file, error);
}

const SDL_Surface* ShotWriter::draw(const World& world, int width, int height, std::string* error) {
  // scene_ is the last thing makeTarget() sets, so a non-null scene_ means surface_ exists and can
  // be read here. A change in either dimension rebuilds everything: 720x1280 followed by 1280x720
  // gets a new target.
  if (!scene_ || surface_->w != width || surface_->h != height) {
    dropTarget();
    if (!makeTarget(width, height, error)) return nullptr;
  }
  scene_->draw(world, width, height);
  // Presenting makes SDL carry out drawing commands it may still have queued, so the pixels are in
  // the surface before anyone reads them.
  SDL_RenderPresent(renderer_);
  return surface_.get();
}

SurfacePtr drawWorldSurface(const World& world, int width, int height, std::string* error) {
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  // A failed surface leaves the renderer null too, so the one check below covers both failures.
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
  if (!renderer) {
    if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
    return nullptr;
  }
  {
    // The inner scope destroys the scene, and the textures it made, before the renderer they
    // belong to.
    SceneRenderer scene(renderer, [](const std::string& line) { Log::error(line); });
    scene.draw(world, width, height);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  // The surface outlives the renderer that drew on it, and its ownership passes to the caller.
  return surface;
}

bool writeWorldPng(const World& world, int width, int height, const std::string& file,
                   std::string* error) {
  ShotWriter shot;
  return shot.write(world, width, height, file, error);
}

}  // namespace pivora::sdl
