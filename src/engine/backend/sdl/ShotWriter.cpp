// PNG shots of a world: one software renderer off screen, written with libpng.
#include <png.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/Surface.h"

namespace pivora::sdl {

namespace {
struct ShotTarget {
  SurfacePtr surface;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SceneRenderer> scene;
  ~ShotTarget() {
    scene.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
  }
};
}  // namespace

bool savePng(SDL_Surface* surface, const std::string& file, std::string* error) {
  // Shots are for looking at and comparing, not for shipping: fast compression makes a full
  // screen shot several times quicker to write for a somewhat larger file.
  std::vector<Uint8> rgba(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4);
  // RGBA32 puts the bytes R, G, B, A in memory order on either endianness, which is the layout
  // PNG_FORMAT_RGBA reads below. The rows come out packed at w * 4 bytes, whatever the surface's
  // own pitch.
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                        surface->pitch, SDL_PIXELFORMAT_RGBA32, rgba.data(), surface->w * 4) != 0) {
    if (error) *error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface->w);
  image.height = static_cast<png_uint_32>(surface->h);
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // The 0 keeps the samples as 8-bit values, and the positive row stride means the top row comes
  // first.
  if (!png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), surface->w * 4, nullptr)) {
    if (error) *error = std::string("cannot write the PNG: ") + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

bool writeWorldPng(const World& world, int width, int height, const std::string& file,
                   std::string* error) {
  // One software target for the whole run, so repeated shots reuse every cached texture.
  static std::unique_ptr<ShotTarget> target;
  if (!target || target->surface->w != width || target->surface->h != height) {
    target.reset();
    auto t = std::make_unique<ShotTarget>();
    t->surface =
        SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!t->surface) {
      if (error) *error = std::string("cannot make a surface: ") + SDL_GetError();
      return false;
    }
    t->renderer = SDL_CreateSoftwareRenderer(t->surface.get());
    if (!t->renderer) {
      if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
      return false;
    }
    t->scene = std::make_unique<SceneRenderer>(t->renderer,
                                               [](const std::string& line) { Log::error(line); });
    target = std::move(t);
  }
  target->scene->draw(world, width, height);
  SDL_RenderPresent(target->renderer);
  return savePng(target->surface.get(), file, error);
}

}  // namespace pivora::sdl
