// Draws a world's sprites and texts through an SDL renderer, GPU or software.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/Drawing.h"
#include "engine/backend/sdl/ArtKit.h"
#include "engine/backend/sdl/Placement.h"
#include "engine/backend/sdl/TextRenderer.h"

namespace pivora {
class World;
}

namespace pivora::sdl {

class SceneRenderer : public TextMeasurer {
 public:
  SceneRenderer(SDL_Renderer* renderer, LogSink errors);
  // With a text renderer made elsewhere (its fonts looked up on another thread, say); without
  // one, the fonts are looked up when the first text is drawn or measured.
  SceneRenderer(SDL_Renderer* renderer, LogSink errors, std::unique_ptr<TextRenderer> text);
  ~SceneRenderer() override;
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the output in the camera's background colour and draws the world in draw order.
  void draw(const World& world, int outputWidth, int outputHeight);
  // A fingerprint of everything the next draw would show; equal fingerprints draw equal pictures,
  // so the window can skip drawing and presenting a frame that would not change.
  uint64_t signature(const World& world, int outputWidth, int outputHeight) const;
  bool noticeShowing(double now) const { return !notice_.empty() && now < noticeUntil_; }
  double noticeEnds() const { return noticeUntil_; }
  // A short notice over the game (the share target's "copied" note).
  void showNotice(const std::string& text, double seconds, double now);

  Vec2 measure(const std::string& text, const std::string& font, float size, bool rtl) override;

  ArtKit& art() { return art_; }
  TextRenderer& text();
  size_t textureCount() const { return spriteTextures_.size() + textTextures_.size(); }
  size_t textureBytes() const;
  // What the textures not drawn in the latest frame may take together (they are kept in case
  // they come back, as a popup or a zooming tile does).
  static constexpr size_t kSpareTextureBytes = 1024 * 1024;
  // Lets every cached texture go (the renderer lost them with its device).
  void dropTextures();

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const noexcept { SDL_DestroyTexture(t); }
  };
  using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
  struct TextKey {
    std::string text;
    TextStyle style;
    bool operator<(const TextKey& o) const {
      return std::tie(text, style.pixelSize, style.weight, style.align, style.direction) <
             std::tie(o.text, o.style.pixelSize, o.style.weight, o.style.align, o.style.direction);
    }
  };
  struct TextTexture {
    TexturePtr texture;
    int w = 0, h = 0;
    long lastUsed = 0;
    size_t bytes = 0;
  };

  struct SpriteTexture {
    TexturePtr texture;
    long lastUsed = 0;
    size_t bytes = 0;
  };
  SDL_Texture* spriteTexture(const std::string& name, int w, int h, int quarter, Uint32 tint);
  // A picture kept as its four corners, the four edge profiles and a plain middle.
  struct Sliced {
    TexturePtr texture;  // (2 cx + 1) x (2 cy + 1): corners, one middle column and row
    int cx = 0, cy = 0;
    Uint8 centreAlpha = 0;
    long lastUsed = 0;
    size_t bytes = 0;
  };
  Sliced* slicedTexture(const std::string& name, int w, int h, Uint32 tint);
  void drawSliced(const Sliced& sliced, Uint32 tint, int left, int top, int w, int h);
  // Lets go of textures not drawn for a while, and of the oldest undrawn ones at once when
  // together they pass kSpareTextureBytes.
  void trimTextures();
  size_t spareTextureBytes() const;
  std::map<std::tuple<std::string, int, int, int, Uint32>, Sliced> sliced_;
  TextTexture* textTexture(const std::string& text, const TextStyle& style);
  void drawSprite(const SpriteRenderer& s, const View& view);
  void drawText(const TextMesh& t, const View& view);
  void drawNotice(const Viewport& vp);

  // Whether what `key` draws changed size since the last frame (it is being zoomed).
  bool sizeChanged(const void* key, float size);
  struct SizeSeen {
    float size;
    long frame;
  };
  std::unordered_map<const void*, SizeSeen> lastSize_;
  SDL_Renderer* renderer_;
  LogSink errors_;
  ArtKit art_;
  std::unique_ptr<TextRenderer> text_;
  std::map<std::tuple<std::string, int, int, int, Uint32>, SpriteTexture> spriteTextures_;
  std::set<std::string> reportedSprites_;
  std::map<TextKey, TextTexture> textTextures_;
  long frame_ = 0;
  std::string notice_;
  double noticeUntil_ = 0;
  double now_ = 0;
};

// Writes a surface as a PNG file.
bool savePng(SDL_Surface* surface, const std::string& file, std::string* error);

// Renders the world once with the software renderer into a new surface of its own.
SurfacePtr drawWorldSurface(const World& world, int width, int height, std::string* error);

// Renders the world once with the software renderer and writes a PNG of `width` x `height`.
bool writeWorldPng(const World& world, int width, int height, const std::string& file,
                   std::string* error);

}  // namespace pivora::sdl
