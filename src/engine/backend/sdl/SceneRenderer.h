// Draws a world's sprites and texts through an SDL renderer, GPU or software, keeping the
// textures it made while they are drawn.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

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

  TextBlock layout(const TextMesh& text) override;

  ArtKit& art() { return art_; }
  TextRenderer& text();
  size_t textureCount() const { return sprites_.size() + texts_.size(); }
  size_t textureBytes() const { return sprites_.bytes() + sliced_.bytes() + texts_.bytes(); }
  // Lets every cached texture go (the renderer lost them with its device).
  void dropTextures();
  // What the textures not drawn in the latest frame may hold together (they are kept in case
  // they come back, as a popup or a zooming tile does).
  static constexpr size_t kSpareTextureBytes = 1024 * 1024;
  // Keeps what is not drawn for as long as it fits in `spareBytes` of textures and `maskBytes`
  // of the art kit's masks, the longest undrawn let go first, however long ago it was drawn: a
  // popup opened again, or a disc of another colour or turn, costs no new rasterizing. For a
  // phone, where rasterizing is what stalls a frame; without it, kSpareTextureBytes and no
  // masks, and nothing undrawn for more than 45 frames.
  void keepUndrawn(size_t spareBytes, size_t maskBytes);
  size_t maskBytes() const { return masks_.bytes(); }
  // Spends at most `seconds` of a frame rasterizing pictures it has not made yet; past that, a
  // new picture is drawn from a stand-in a quarter of its size and made properly in the frames
  // after, within the same allowance (incomplete() says a stand-in is on screen, so the window
  // draws again). For a phone, where a popup's first frame would rasterize for a tenth of a
  // second at once. 0, the default: every picture made in the frame that first shows it.
  void limitRasterizing(double seconds) { rasterLimit_ = seconds; }
  bool incomplete() const { return incomplete_; }
  // Draws sprites from white masks tinted by their vertices' colour, turned by their texture
  // coordinates, through SDL_RenderGeometry: a run of sprites of one shape and size (a grid's
  // quarters, its shadows) is one draw call, whatever their colours and turns. For a GPU
  // renderer whose draw calls cost (the browser's WebGL); off by default, where every sprite is
  // a copy of its own tinted, pre-turned texture, and always on the software renderer, whose
  // geometry takes a turned quad for a plain copy.
  void batchSprites(bool on);
  // Makes once, a little at a time, what a page otherwise compiles, opens and loads on the first
  // use of each kind of picture, in the frame of the tap that shows it: every shape of the art kit
  // rasterized, turned, tinted, sliced and uploaded at a small size, and the texts `world` shows
  // laid out and drawn at a few other sizes (the shaping, the wrapping, the fonts' faces and their
  // glyphs). Nothing it makes is drawn or kept but the text renderer's fonts. Works for about
  // `seconds` a call; false once there is nothing left to do.
  bool warmUp(const World& world, double seconds);
  // The draw calls the latest frame made for its sprites (a batch counts one).
  long spriteCalls() const { return spriteCalls_; }

 private:
  // A sprite's picture: shape name, pixel size, quarter turns and tint.
  using SpriteKey = std::tuple<std::string, int, int, int, Uint32>;
  struct SpriteTexture {
    TexturePtr texture;
    long lastUsed = 0;
    size_t bytes = 0;
    bool standIn = false;  // made from a smaller mask, to be made properly when there is time
  };
  struct TextKey {
    std::string text;
    TextStyle style;
    bool operator==(const TextKey& o) const { return text == o.text && style == o.style; }
    size_t hash() const {
      size_t h = std::hash<std::string>{}(text);
      for (int v : {style.pixelSize, static_cast<int>(style.weight), static_cast<int>(style.align),
                    static_cast<int>(style.direction), style.wrapWidth, style.linePitch})
        hashInto(h, std::hash<int>{}(v));
      return h;
    }
  };
  // A text's fit in its box: the text, its weight, alignment and direction, and the box.
  struct FitKey {
    std::string text;
    TextStyle style;
    std::array<long, 5> box;
    bool operator==(const FitKey& o) const {
      return text == o.text && style.weight == o.style.weight && style.align == o.style.align &&
             style.direction == o.style.direction && style.linePitch == o.style.linePitch &&
             box == o.box;
    }
    size_t hash() const {
      size_t h = std::hash<std::string>{}(text);
      for (int v : {static_cast<int>(style.weight), static_cast<int>(style.align),
                    static_cast<int>(style.direction), style.linePitch})
        hashInto(h, std::hash<int>{}(v));
      for (long v : box) hashInto(h, std::hash<long>{}(v));
      return h;
    }
  };
  struct FittedText {
    TextFit fit;
    long lastUsed = 0;
    size_t bytes = 0;  // no texture: the budgets count none
  };
  struct TextTexture {
    TexturePtr texture;
    int w = 0, h = 0;
    long lastUsed = 0;
    size_t bytes = 0;
  };

  SDL_Texture* spriteTexture(const std::string& name, int w, int h, int quarter, Uint32 tint,
                             bool steady);
  // The art kit's mask of a shape at a size: kept (keepUndrawn) when `steady`, else made for the
  // one use (a size a zoom passes through). Null when it cannot be made, or (maskPending_) when
  // it is not finished within this frame's allowance. With `standIn`, a stand-in is returned
  // instead when time runs out, unless *standIn says the caller shows one already; *standIn
  // says on return whether the result is a stand-in.
  SDL_Surface* mask(const std::string& name, int w, int h, bool steady, SurfacePtr& once,
                    bool* standIn = nullptr);
  // Draws the mask of `key` on, a band at a time, while this frame's allowance lasts; true and
  // the whole mask in `whole` once it is done.
  using MaskKey = std::tuple<std::string, int, int>;
  bool drawInTime(const MaskKey& key, SurfacePtr& whole);
  bool rasterTimeLeft() const { return rasterLimit_ <= 0 || rasterSpent_ < rasterLimit_; }
  void countRasterTime(Uint64 since);
  NineSlice* slicedTexture(const std::string& name, int w, int h, Uint32 tint);
  TextTexture* textTexture(const std::string& text, const TextStyle& style);
  const TextFit& fitted(const TextMesh& t, const TextBox& box);
  void drawSprite(const SpriteRenderer& s, const View& view);
  // Adds a sprite to the batch: `texture` drawn into the box of `w` x `h` centred at (cx, cy),
  // turned `quarter` quarter turns counter-clockwise inside it (its texture coordinates), then
  // the box turned `clockwise` degrees on screen, in `color`.
  void batchQuad(SDL_Texture* texture, float cx, float cy, float w, float h, int quarter, int flip,
                 float clockwise, SDL_Color color);
  void flushBatch();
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
  // Whether a sprite's alpha changed lately (it is fading), by the object's serial.
  bool alphaChanged(long serial, float alpha);
  struct SizeSeen {
    float size;
    long frame;
  };
  std::unordered_map<SizeKey, SizeSeen, CacheHash<SizeKey>> lastSize_;
  std::unordered_map<long, SizeSeen> lastAlpha_;
  SDL_Renderer* renderer_;
  LogSink errors_;
  ArtKit art_;
  std::unique_ptr<TextRenderer> text_;
  FrameCache<SpriteKey, SpriteTexture> sprites_;
  FrameCache<SpriteKey, NineSlice> sliced_;
  FrameCache<TextKey, TextTexture> texts_;
  FrameCache<FitKey, FittedText> fits_;
  struct Mask {
    SurfacePtr surface;
    long lastUsed = 0;
    size_t bytes = 0;
  };
  FrameCache<MaskKey, Mask> masks_;
  struct MaskJob {
    PartialMask mask;
    long lastUsed = 0;
    size_t bytes = 0;
  };
  FrameCache<MaskKey, MaskJob> jobs_;
  bool maskPending_ = false;  // the latest mask() call left its mask unfinished
  size_t spareBytes_ = kSpareTextureBytes;
  size_t maskBudget_ = 0;
  bool keepUndrawn_ = false;
  double rasterLimit_ = 0, rasterSpent_ = 0;  // seconds a frame, and spent in this one
  bool incomplete_ = false;
  bool batching_ = false;
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  long spriteCalls_ = 0;
  // How far warmUp has gone: shapes first, then the texts it found in the world.
  size_t warmed_ = 0;
  std::vector<std::pair<std::string, TextStyle>> warmTexts_;
  bool warmTextsFound_ = false;
  std::set<std::string> reportedSprites_;
  long frame_ = 0;
  Notice notice_;
  double now_ = 0;
};

}  // namespace pivora::sdl
