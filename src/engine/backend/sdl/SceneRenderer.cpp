// Sprite and text drawing in the runtime's draw order, with cached textures.
#include "engine/backend/sdl/SceneRenderer.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora::sdl {
namespace {
constexpr int kMeasureSize = 64;
// A texture nobody drew for this many frames is let go.
constexpr long kEvictFrames = 45;
constexpr size_t kMaxTextTextures = 512;
// Pictures larger than this many pixels are drawn sliced when their middle is plain.
constexpr float kSliceArea = 160.0f * 160.0f;
constexpr size_t kMaxSpriteTextures = 1024;

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Rotates a mask surface by quarter turns counter-clockwise, as seen on screen.
SurfacePtr rotateQuarter(SDL_Surface* src, int quarters) {
  int w = src->w, h = src->h;
  bool swap = quarters % 2 == 1;
  SurfacePtr dst = makeMaskSurface(swap ? h : w, swap ? w : h);
  if (!dst) return dst;
  SDL_LockSurface(src);
  SDL_LockSurface(dst.get());
  for (int y = 0; y < h; ++y) {
    const Uint32* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    for (int x = 0; x < w; ++x) {
      int dx = x, dy = y;
      switch (quarters) {
        case 1:
          dx = y;
          dy = w - 1 - x;
          break;  // counter-clockwise
        case 2:
          dx = w - 1 - x;
          dy = h - 1 - y;
          break;
        case 3:
          dx = h - 1 - y;
          dy = x;
          break;  // clockwise
        default: break;
      }
      Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
      out[dx] = row[x];
    }
  }
  SDL_UnlockSurface(dst.get());
  SDL_UnlockSurface(src);
  return dst;
}

// The mask coloured in: straight alpha in the renderer's native 32-bit layout. A texture that
// needs no colour or alpha modulation takes the software renderer's fast blending path.
SurfacePtr tintMask(SDL_Surface* mask, Uint32 rgba) {
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, mask->w, mask->h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return out;
  Uint32 r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF, a = rgba & 0xFF;
  SDL_LockSurface(mask);
  SDL_LockSurface(out.get());
  for (int y = 0; y < mask->h; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < mask->w; ++x) {
      Uint32 cover = maskAlpha(mask, x, y);
      Uint32 alpha = (cover * a + 127) / 255;
      row[x] = (alpha << 24) | (r << 16) | (g << 8) | b;
    }
  }
  SDL_UnlockSurface(out.get());
  SDL_UnlockSurface(mask);
  return out;
}

// Raster sizes for something that is growing or shrinking: steps of about 8 %, so a zoom
// reuses a few textures, drawn stretched, instead of rasterizing a new size every frame.
int sizeStep(float px) {
  if (px <= 8.0f) return std::max(1, static_cast<int>(std::ceil(px)));
  float step = std::exp2(std::ceil(std::log2(px) * 9.0f) / 9.0f);
  return static_cast<int>(std::ceil(step));
}

Uint32 packColor(Color c) {
  return (Uint32{byte(c.r)} << 24) | (Uint32{byte(c.g)} << 16) | (Uint32{byte(c.b)} << 8) |
         Uint32{byte(c.a)};
}
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, LogSink errors)
    : SceneRenderer(renderer, errors, nullptr) {}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, LogSink errors,
                             std::unique_ptr<TextRenderer> text)
    : renderer_(renderer), errors_(errors), art_(errors), text_(std::move(text)) {}

void SceneRenderer::dropTextures() {
  spriteTextures_.clear();
  sliced_.clear();
  textTextures_.clear();
}

TextRenderer& SceneRenderer::text() {
  // Looked up on first use: a picture without text (the window's icon) needs no fonts.
  if (!text_) text_ = std::make_unique<TextRenderer>(errors_);
  return *text_;
}

SceneRenderer::~SceneRenderer() {
  if (TextMeasurer::installed() == this) TextMeasurer::install(nullptr);
}

SDL_Texture* SceneRenderer::spriteTexture(const std::string& name, int w, int h, int quarter,
                                          Uint32 tint) {
  auto key = std::make_tuple(name, w, h, quarter, tint);
  auto it = spriteTextures_.find(key);
  if (it != spriteTextures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture.get();
  }
  SDL_Texture* t = nullptr;
  // The art kit's own cache would keep every size an animation passes through; the textures
  // made from it are what is kept here.
  SurfacePtr base = ArtKit::draw(name, quarter % 2 ? h : w, quarter % 2 ? w : h);
  if (base) {
    SurfacePtr turned = quarter > 0 ? rotateQuarter(base.get(), quarter) : std::move(base);
    SurfacePtr tinted = turned ? tintMask(turned.get(), tint) : nullptr;
    t = tinted ? SDL_CreateTextureFromSurface(renderer_, tinted.get()) : nullptr;
  }
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  spriteTextures_[key] = SpriteTexture{TexturePtr(t), frame_, t ? size_t{4} * w * h : 0};
  return t;
}

SceneRenderer::TextTexture* SceneRenderer::textTexture(const std::string& text,
                                                       const TextStyle& style) {
  TextKey key{text, style};
  auto it = textTextures_.find(key);
  if (it != textTextures_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  SDL_Surface* s = this->text().render(text, style);
  if (!s) return nullptr;
  TextTexture tt;
  tt.texture = TexturePtr(SDL_CreateTextureFromSurface(renderer_, s));
  if (!tt.texture) return nullptr;
  SDL_SetTextureBlendMode(tt.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tt.texture.get(), SDL_ScaleModeLinear);
  tt.w = s->w;
  tt.h = s->h;
  tt.lastUsed = frame_;
  tt.bytes = size_t{4} * s->w * s->h;
  // The texture is what is kept; the rasterized surface would only pile up in the text cache.
  text_->clearCache();
  auto [pos, _] = textTextures_.emplace(std::move(key), std::move(tt));
  return &pos->second;
}

Vec2 SceneRenderer::measure(const std::string& text, const std::string& font, float size,
                            bool rtl) {
  TextStyle st;
  st.weight = font == "regular" ? FontWeight::Regular : FontWeight::Bold;
  st.pixelSize = kMeasureSize;
  st.direction = rtl ? ParagraphDirection::RightToLeft : ParagraphDirection::Auto;
  TextSize ts = this->text().measure(text, st);
  float k = size / static_cast<float>(kMeasureSize);
  return {static_cast<float>(ts.width) * k, static_cast<float>(ts.height) * k};
}

bool SceneRenderer::sizeChanged(const void* key, float size) {
  auto [it, fresh] = lastSize_.try_emplace(key, SizeSeen{size, frame_});
  bool changed =
      !fresh && std::fabs(it->second.size - size) > 0.01f && it->second.frame >= frame_ - 1;
  it->second = {size, frame_};
  return changed;
}

uint64_t SceneRenderer::signature(const World& world, int outW, int outH) const {
  // FNV-1a over the drawn state; a collision only costs one skipped redraw.
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  auto mixF = [&](float f) { mix(&f, sizeof f); };
  auto mixV = [&](Vec3 v) {
    mixF(v.x);
    mixF(v.y);
    mixF(v.z);
  };
  auto mixC = [&](Color c) {
    mixF(c.r);
    mixF(c.g);
    mixF(c.b);
    mixF(c.a);
  };
  mix(&outW, sizeof outW);
  mix(&outH, sizeof outH);
  const int screen[2] = {world.screenWidth(), world.screenHeight()};
  mix(screen, sizeof screen);
  bool notice = noticeShowing(world.timePrecise());
  mix(&notice, sizeof notice);
  for (const auto& o : world.objects()) {
    if (o->isDestroyed() || !o->activeInHierarchy()) continue;
    for (const auto& c : o->components()) {
      if (auto* cam = dynamic_cast<const Camera*>(c.get())) {
        mixV(o->position());
        mixC(cam->backgroundColor);
        mixF(cam->halfHeight());
        continue;
      }
      auto* r = dynamic_cast<const Renderer*>(c.get());
      if (!r || !r->enabled) continue;
      long serial = o->serial();
      mix(&serial, sizeof serial);
      mixV(o->position());
      mixF(o->rotation());
      mixV(o->lossyScale());
      mix(&r->sortingOrder, sizeof r->sortingOrder);
      if (auto* s = dynamic_cast<const SpriteRenderer*>(r)) {
        mix(s->sprite.data(), s->sprite.size());
        mixF(s->size.x);
        mixF(s->size.y);
        mixC(s->color);
      } else if (auto* t = dynamic_cast<const TextMesh*>(r)) {
        mix(t->text.data(), t->text.size());
        mix(t->font.data(), t->font.size());
        mixF(t->characterSize);
        mixF(t->maxWidth);
        mixC(t->color);
        int flags = static_cast<int>(t->alignment) * 2 + (t->rightToLeft ? 1 : 0);
        mix(&flags, sizeof flags);
      }
    }
  }
  return h;
}

void SceneRenderer::showNotice(const std::string& text, double seconds, double now) {
  notice_ = text;
  noticeUntil_ = now + seconds;
}

SceneRenderer::Sliced* SceneRenderer::slicedTexture(const std::string& name, int w, int h,
                                                    Uint32 tint) {
  auto key = std::make_tuple(name, w, h, 0, tint);
  auto it = sliced_.find(key);
  if (it != sliced_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  Sliced& out = sliced_[key];
  out.lastUsed = frame_;
  SurfacePtr mask = ArtKit::draw(name, w, h);
  if (!mask) return nullptr;
  // The corner size: how far in from each side the picture still differs from its middle
  // column (or row). A rounded face or panel differs only near its edges.
  const int midX = w / 2, midY = h / 2;
  auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  int cx = 0, cy = 0;
  for (int x = 0; x < w; ++x) {
    bool same = true;
    for (int y = 0; y < h && same; ++y)
      same = near(maskAlpha(mask.get(), x, y), maskAlpha(mask.get(), midX, y));
    if (!same) cx = std::max(cx, x < midX ? x + 1 : w - x);
  }
  for (int y = 0; y < h; ++y) {
    bool same = true;
    for (int x = 0; x < w && same; ++x)
      same = near(maskAlpha(mask.get(), x, y), maskAlpha(mask.get(), x, midY));
    if (!same) cy = std::max(cy, y < midY ? y + 1 : h - y);
  }
  const int sw = 2 * cx + 1, sh = 2 * cy + 1;
  if (sw * sh * 4 > w * h) return nullptr;  // not worth it: keep the whole picture
  SurfacePtr small = makeMaskSurface(sw, sh);
  if (!small) return nullptr;
  SDL_LockSurface(small.get());
  for (int j = 0; j < sh; ++j) {
    int sy = j < cy ? j : (j == cy ? midY : h - sh + j);
    Uint8* row = static_cast<Uint8*>(small->pixels) + j * small->pitch;
    for (int i = 0; i < sw; ++i) {
      int sx = i < cx ? i : (i == cx ? midX : w - sw + i);
      Uint8* px = row + i * 4;
      px[0] = px[1] = px[2] = 255;
      px[3] = maskAlpha(mask.get(), sx, sy);
    }
  }
  SDL_UnlockSurface(small.get());
  SurfacePtr tinted = tintMask(small.get(), tint);
  SDL_Texture* t = tinted ? SDL_CreateTextureFromSurface(renderer_, tinted.get()) : nullptr;
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  out.texture = TexturePtr(t);
  out.bytes = size_t{4} * sw * sh;
  out.cx = cx;
  out.cy = cy;
  out.centreAlpha =
      static_cast<Uint8>((maskAlpha(mask.get(), midX, midY) * (tint & 0xFF) + 127) / 255);
  return &out;
}

void SceneRenderer::drawSliced(const Sliced& sl, Uint32 tint, int left, int top, int w, int h) {
  const int cx = sl.cx, cy = sl.cy, mw = w - 2 * cx, mh = h - 2 * cy;
  SDL_Texture* t = sl.texture.get();
  auto piece = [&](int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh) {
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    SDL_Rect src{sx, sy, sw, sh}, dst{dx, dy, dw, dh};
    SDL_RenderCopy(renderer_, t, &src, &dst);
  };
  piece(0, 0, cx, cy, left, top, cx, cy);
  piece(cx + 1, 0, cx, cy, left + w - cx, top, cx, cy);
  piece(0, cy + 1, cx, cy, left, top + h - cy, cx, cy);
  piece(cx + 1, cy + 1, cx, cy, left + w - cx, top + h - cy, cx, cy);
  piece(cx, 0, 1, cy, left + cx, top, mw, cy);
  piece(cx, cy + 1, 1, cy, left + cx, top + h - cy, mw, cy);
  piece(0, cy, cx, 1, left, top + cy, cx, mh);
  piece(cx + 1, cy, cx, 1, left + w - cx, top + cy, cx, mh);
  if (mw > 0 && mh > 0 && sl.centreAlpha > 0) {
    SDL_Rect centre{left + cx, top + cy, mw, mh};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(tint >> 24),
                           static_cast<Uint8>(tint >> 16), static_cast<Uint8>(tint >> 8),
                           sl.centreAlpha);
    SDL_RenderFillRect(renderer_, &centre);
  }
}

void SceneRenderer::drawSprite(const SpriteRenderer& s, const View& view) {
  const SpritePlacement at = placeSprite(s, view);
  if (!at.visible) return;
  if (!ArtKit::has(s.sprite)) {
    if (reportedSprites_.insert(s.sprite).second)
      errors_("No picture named '" + s.sprite + "' in the art kit");
    return;
  }
  const float cx = at.cx, cy = at.cy, w = at.w, h = at.h, angle = at.angle;
  const int quarter = at.quarter;
  int flip = (at.flipX ? SDL_FLIP_HORIZONTAL : 0) | (at.flipY ? SDL_FLIP_VERTICAL : 0);
  if (s.sprite == "backdrop" && quarter >= 0) {
    // A plain rectangle (often the whole screen) needs no texture: a filled rectangle costs
    // no memory and blends as fast.
    const ScreenRect r = at.rect();
    SDL_FRect rect{r.x, r.y, r.w, r.h};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, byte(s.color.r), byte(s.color.g), byte(s.color.b),
                           byte(s.color.a));
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  bool changing = sizeChanged(&s, w);
  if (quarter == 0 && flip == 0 && !changing && w * h > kSliceArea) {
    // A large face or panel is kept as its corners and edges only: a full texture of it
    // would cost megabytes.
    const int dw = at.snappedW(), dh = at.snappedH();
    Uint32 tint = packColor(s.color);
    if (Sliced* sl = slicedTexture(s.sprite, dw, dh, tint)) {
      drawSliced(*sl, tint, at.snappedX(), at.snappedY(), dw, dh);
      return;
    }
  }
  if (quarter >= 0 && flip == 0 && !changing) {
    // Right angles draw a pre-turned texture of exactly the drawn size with a plain copy: far
    // cheaper than a rotation or a stretch in the software renderer, and pixel-exact.
    const int dw = at.snappedW(), dh = at.snappedH();
    SDL_Texture* tex = spriteTexture(s.sprite, dw, dh, quarter, packColor(s.color));
    if (!tex) return;
    SDL_Rect dst{at.snappedX(), at.snappedY(), dw, dh};
    SDL_RenderCopy(renderer_, tex, nullptr, &dst);
    return;
  }
  int rw = changing ? sizeStep(w) : std::max(1, static_cast<int>(std::lround(w)));
  int rh = changing ? std::max(1, static_cast<int>(std::lround(rw * h / w)))
                    : std::max(1, static_cast<int>(std::lround(h)));
  SDL_Texture* tex = spriteTexture(s.sprite, rw, rh, 0, packColor(s.color));
  if (!tex) return;
  SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
  // World angles turn counter-clockwise; the renderer's turn clockwise on screen.
  SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -angle, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void SceneRenderer::drawText(const TextMesh& t, const View& view) {
  if (t.text.empty() || t.color.a <= 0.0f) return;
  const Object& o = t.gameObject();
  float em = textEm(t, view);
  if (em < 1.0f) return;
  // A text being zoomed is drawn stretched from a few textures: at its natural size (its own
  // scale taken as 1) in steps of about 8 %, so that a zoom of its own scale uses one texture
  // and a zoom of a parent's a handful, not one for every size it passes through.
  int want = static_cast<int>(std::lround(em));
  if (sizeChanged(&t, em)) {
    float own = std::fabs(o.localScale().y);
    want = sizeStep(own > 1e-4f ? em / own : em);
  }
  int px = std::clamp(want, TextRenderer::kMinPixelSize, TextRenderer::kMaxPixelSize);
  TextTexture* tt = textTexture(t.text, textStyle(t, px));
  if (!tt) return;
  const TextPlacement at = placeText(t, view, px, TextSize{tt->w, tt->h});
  const float dw = at.w, dh = at.h, ax = at.anchorX, left = at.left;
  SDL_FRect dst{left, at.top, dw, dh};
  SDL_SetTextureColorMod(tt->texture.get(), byte(t.color.r), byte(t.color.g), byte(t.color.b));
  SDL_SetTextureAlphaMod(tt->texture.get(), byte(t.color.a));
  float angle = o.rotation();
  if (angle == 0.0f && std::fabs(dw - tt->w) < 0.5f && std::fabs(dh - tt->h) < 0.5f) {
    SDL_Rect idst{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), tt->w,
                  tt->h};
    SDL_RenderCopy(renderer_, tt->texture.get(), nullptr, &idst);
  } else if (angle == 0.0f) {
    SDL_RenderCopyF(renderer_, tt->texture.get(), nullptr, &dst);
  } else {
    SDL_FPoint pivot{ax - left, dh * 0.5f};
    SDL_RenderCopyExF(renderer_, tt->texture.get(), nullptr, &dst, -angle, &pivot, SDL_FLIP_NONE);
  }
}

void SceneRenderer::drawNotice(const Viewport& vp) {
  // A box near the bottom with a margin of a twentieth of the width on either side: a notice
  // too wide for it (a long link) is set in smaller type until it fits.
  const float margin = vp.w * 0.05f;
  const float room = vp.w - 2 * margin;
  TextStyle st;
  st.pixelSize = std::clamp(static_cast<int>(vp.h * 0.022f), TextRenderer::kMinPixelSize,
                            TextRenderer::kMaxPixelSize);
  for (;;) {
    const float width = static_cast<float>(text().measure(notice_, st).width) + 1.2f * st.pixelSize;
    if (width <= room || st.pixelSize <= TextRenderer::kMinPixelSize) break;
    st.pixelSize =
        std::max(TextRenderer::kMinPixelSize,
                 std::min(st.pixelSize - 1, static_cast<int>(st.pixelSize * room / width)));
  }
  TextTexture* tt = textTexture(notice_, st);
  if (!tt) return;
  const float pad = st.pixelSize * 0.6f;
  // Still too wide at the smallest type: squeezed into the room.
  const float k = std::min(1.0f, (room - 2 * pad) / static_cast<float>(tt->w));
  const float w = tt->w * k, h = tt->h * k;
  float top = vp.y + vp.h * 0.86f - pad;
  top = std::min(top, vp.y + vp.h - margin - (h + 2 * pad));
  SDL_FRect box{vp.x + (vp.w - w) * 0.5f - pad, top, w + 2 * pad, h + 2 * pad};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 20, 24, 32, 220);
  SDL_RenderFillRectF(renderer_, &box);
  SDL_FRect dst{box.x + pad, box.y + pad, w, h};
  SDL_SetTextureColorMod(tt->texture.get(), 255, 255, 255);
  SDL_SetTextureAlphaMod(tt->texture.get(), 255);
  SDL_RenderCopyF(renderer_, tt->texture.get(), nullptr, &dst);
}

void SceneRenderer::draw(const World& world, int outW, int outH) {
  ++frame_;
  now_ = world.timePrecise();
  const Camera* cam = drawingCamera(world);
  Color bg = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), byte(bg.a));
  SDL_RenderClear(renderer_);
  if (!cam) return;

  const View view = *View::of(world, outW, outH);
  const Viewport& vp = view.screen;
  SDL_Rect clip{vp.x, vp.y, vp.w, vp.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  for (const Renderer* r : drawOrder(world)) {
    if (auto* s = dynamic_cast<const SpriteRenderer*>(r)) {
      drawSprite(*s, view);
    } else if (auto* t = dynamic_cast<const TextMesh*>(r)) {
      drawText(*t, view);
    }
  }

  if (!notice_.empty() && now_ < noticeUntil_) drawNotice(vp);

  trimTextures();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

size_t SceneRenderer::textureBytes() const {
  size_t n = 0;
  for (const auto& kv : spriteTextures_) n += kv.second.bytes;
  for (const auto& kv : sliced_) n += kv.second.bytes;
  for (const auto& kv : textTextures_) n += kv.second.bytes;
  return n;
}

size_t SceneRenderer::spareTextureBytes() const {
  size_t n = 0;
  for (const auto& kv : spriteTextures_) n += kv.second.lastUsed == frame_ ? 0 : kv.second.bytes;
  for (const auto& kv : sliced_) n += kv.second.lastUsed == frame_ ? 0 : kv.second.bytes;
  for (const auto& kv : textTextures_) n += kv.second.lastUsed == frame_ ? 0 : kv.second.bytes;
  return n;
}

void SceneRenderer::trimTextures() {
  auto dropOlder = [this](long frames) {
    auto old = [this, frames](const auto& kv) { return frame_ - kv.second.lastUsed > frames; };
    std::erase_if(textTextures_, old);
    std::erase_if(sliced_, old);
    std::erase_if(spriteTextures_, old);
  };
  // Sizes an animation passed through are let go once it has settled.
  if (frame_ % 30 == 0 || textTextures_.size() > kMaxTextTextures ||
      spriteTextures_.size() > kMaxSpriteTextures)
    dropOlder(kEvictFrames);
  if (frame_ % 30 == 0)
    std::erase_if(lastSize_, [this](const auto& kv) { return frame_ - kv.second.frame > 2; });
  // A zoom or a change of screen leaves many textures undrawn at once; the longest unused go
  // first, and never one drawn in this frame.
  for (long frames : {30L, 15L, 8L, 4L, 2L, 1L, 0L}) {
    if (spareTextureBytes() <= kSpareTextureBytes) break;
    dropOlder(frames);
  }
}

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
  if (!png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), surface->w * 4, nullptr)) {
    if (error) *error = std::string("cannot write the PNG: ") + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

SurfacePtr drawWorldSurface(const World& world, int width, int height, std::string* error) {
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
  if (!renderer) {
    if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
    return nullptr;
  }
  {
    SceneRenderer scene(renderer, [](const std::string& line) { Log::error(line); });
    scene.draw(world, width, height);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  return surface;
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
  return true;
}

}  // namespace pivora::sdl
