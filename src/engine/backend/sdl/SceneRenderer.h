// Draws a world's sprites and texts through an SDL renderer, GPU or software, keeping the
// textures it made while they are drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "engine/Drawing.h"
#include "engine/backend/sdl/ArtKit.h"
#include "engine/backend/sdl/NineSlice.h"
#include "engine/backend/sdl/Notice.h"
#include "engine/backend/sdl/Placement.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/backend/sdl/TextureCache.h"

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
  bool noticeShowing(double now) const { return notice_.showing(now); }
  double noticeEnds() const { return notice_.ends(); }
  // A short notice over the game (the share target's "copied" note).
  void showNotice(const std::string& text, double seconds, double now);

  Vec2 measure(const std::string& text, const std::string& font, float size, bool rtl) override;

  ArtKit& art() { return art_; }
  TextRenderer& text();
  size_t textureCount() const { return sprites_.size() + texts_.size(); }
  size_t textureBytes() const { return sprites_.bytes() + sliced_.bytes() + texts_.bytes(); }
  // Lets every cached texture go (the renderer lost them with its device).
  void dropTextures();
  // What the textures not drawn in the latest frame may hold together (they are kept in case
  // they come back, as a popup or a zooming tile does).
  static constexpr size_t kSpareTextureBytes = 1024 * 1024;

 private:
  // A sprite's picture: shape name, pixel size, quarter turns and tint.
  using SpriteKey = std::tuple<std::string, int, int, int, Uint32>;
  struct SpriteTexture {
    TexturePtr texture;
    long lastUsed = 0;
    size_t bytes = 0;
  };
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

  SDL_Texture* spriteTexture(const std::string& name, int w, int h, int quarter, Uint32 tint);
  NineSlice* slicedTexture(const std::string& name, int w, int h, Uint32 tint);
  TextTexture* textTexture(const std::string& text, const TextStyle& style);
  void drawSprite(const SpriteRenderer& s, const View& view);
  void drawText(const TextMesh& t, const View& view);
  // Lets go of textures not drawn for a while, and of the longest undrawn ones at once when
  // together they hold more than kSpareTextureBytes.
  void evictUnused();
  size_t spareTextureBytes() const;

  // Whether what an object's sprite or text draws changed size since the last frame (it is being
  // zoomed). Keyed by the object's serial, never reused, rather than by an address a new object
  // may be given once the old one is gone.
  using SizeKey = std::pair<long, bool>;  // serial, text
  bool sizeChanged(const SizeKey& key, float size);
  struct SizeSeen {
    float size;
    long frame;
  };
  std::map<SizeKey, SizeSeen> lastSize_;
  SDL_Renderer* renderer_;
  LogSink errors_;
  ArtKit art_;
  std::unique_ptr<TextRenderer> text_;
  FrameCache<SpriteKey, SpriteTexture> sprites_;
  FrameCache<SpriteKey, NineSlice> sliced_;
  FrameCache<TextKey, TextTexture> texts_;
  std::set<std::string> reportedSprites_;
  long frame_ = 0;
  Notice notice_;
  double now_ = 0;
};

}  // namespace pivora::sdl
