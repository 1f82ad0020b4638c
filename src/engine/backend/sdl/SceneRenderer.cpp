// Sprite and text drawing in the runtime's draw order, with cached textures.
#include "engine/backend/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora::sdl {
namespace {
// A texture nobody drew for this many frames is let go.
constexpr long kTextEvictFrames = 45;
constexpr size_t kMaxTextTextures = 512;
constexpr long kSpriteEvictFrames = 45;
// Pictures larger than this many pixels are drawn sliced when their middle is plain.
constexpr float kSliceArea = 160.0f * 160.0f;
constexpr size_t kMaxSpriteTextures = 1024;
// The longest side of a stand-in picture, in pixels: a few frames of a soft panel as it slides
// in, for a tenth of the rasterizing that a quarter of its size would cost.
constexpr int kStandInSide = 96;
// A sprite whose alpha changed within this many frames counts as fading.
constexpr long kFadeFrames = 30;

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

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

TextRenderer& SceneRenderer::text() {
  // Looked up on first use: a picture without text (the window's icon) needs no fonts.
  if (!text_) text_ = std::make_unique<TextRenderer>(errors_);
  return *text_;
}

void SceneRenderer::dropTextures() {
  sprites_.clear();
  sliced_.clear();
  texts_.clear();
}

SceneRenderer::~SceneRenderer() {
  if (TextMeasurer::installed() == this) TextMeasurer::install(nullptr);
}

void SceneRenderer::keepUndrawn(size_t spareBytes, size_t maskBytes) {
  keepUndrawn_ = true;
  spareBytes_ = spareBytes;
  maskBudget_ = maskBytes;
}

bool SceneRenderer::warmUp(const World& world, double seconds) {
  const Uint64 started = SDL_GetPerformanceCounter();
  const auto spent = [&] {
    return static_cast<double>(SDL_GetPerformanceCounter() - started) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  };
  if (!warmTextsFound_) {
    // The screen's own texts, a size down and a size up from where they are drawn: the scripts
    // and weights the next screens use, and sizes near theirs.
    warmTextsFound_ = true;
    if (auto view = View::of(world, world.screenWidth(), world.screenHeight())) {
      for (const TextMesh* t : world.findObjectsOfType<TextMesh>()) {
        if (t->text.empty()) continue;
        const int px = textPixelSize(textEm(*t, *view));
        for (int size : {px * 3 / 4, px * 5 / 4})
          if (size >= TextRenderer::kMinPixelSize)
            warmTexts_.emplace_back(t->text, textStyle(*t, size));
      }
    }
  }
  const auto shapes = art::Shapes::all();
  while (spent() < seconds) {
    if (warmed_ < warmTexts_.size()) {
      const auto& [text, style] = warmTexts_[warmed_++];
      TextStyle wrapped = style;
      wrapped.wrapWidth = std::max(style.pixelSize * 4, 1);
      this->text().measure(text, wrapped);
      if (SDL_Surface* s = this->text().render(text, style))
        TexturePtr(SDL_CreateTextureFromSurface(renderer_, s));
      continue;
    }
    const size_t i = warmed_ - warmTexts_.size();
    if (i >= shapes.size()) {
      warmTexts_.clear();
      warmTexts_.shrink_to_fit();
      warmed_ = 0;
      return false;
    }
    ++warmed_;
    // Small, so that every kind of edge of the rasterizer runs and little memory is touched.
    const std::string name(shapes[i].name);
    SurfacePtr drawn = ArtKit::draw(name, 24, 16);
    PartialMask part(name, 16, 24);
    while (!part.drawSome()) {}
    if (!drawn) continue;
    SurfacePtr turned = rotateQuarter(drawn.get(), 1 + static_cast<int>(i % 3));
    SurfacePtr tinted = tintMask(turned ? turned.get() : drawn.get(), 0x808080FFu);
    if (tinted) TexturePtr(SDL_CreateTextureFromSurface(renderer_, tinted.get()));
    NineSlice::make(renderer_, drawn.get(), 0xFFFFFFFFu);
  }
  return true;
}

void SceneRenderer::batchSprites(bool on) {
  SDL_RendererInfo info{};
  batching_ =
      on && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

void SceneRenderer::countRasterTime(Uint64 since) {
  rasterSpent_ += static_cast<double>(SDL_GetPerformanceCounter() - since) /
                  static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SceneRenderer::drawInTime(const MaskKey& key, SurfacePtr& whole) {
  MaskJob* job = jobs_.find(key, frame_);
  if (!job) {
    const Uint64 started = SDL_GetPerformanceCounter();
    job = &jobs_.put(
        key, MaskJob{PartialMask(std::get<0>(key), std::get<1>(key), std::get<2>(key))}, frame_);
    countRasterTime(started);
  }
  for (;;) {
    const Uint64 started = SDL_GetPerformanceCounter();
    const bool done = job->mask.drawSome();
    countRasterTime(started);
    if (done) break;
    if (!rasterTimeLeft()) return false;
  }
  whole = job->mask.take();
  jobs_.erase(key);
  return true;
}

SDL_Surface* SceneRenderer::mask(const std::string& name, int w, int h, bool steady,
                                 SurfacePtr& once, bool* standIn) {
  const MaskKey key{name, w, h};
  maskPending_ = false;
  // In: the caller shows a stand-in already; out: what is returned is one.
  const bool standInShown = standIn && *standIn;
  if (standIn) *standIn = false;
  if (steady && maskBudget_ > 0) {
    if (Mask* known = masks_.find(key, frame_)) return known->surface.get();
  }
  auto makeStandIn = [&] {
    // This frame's time for rasterizing is spent: a quarter of the size costs a sixteenth, and a
    // panel the size of the screen stands in from at most kStandInSide pixels a side.
    *standIn = true;
    incomplete_ = true;
    const int shrink = std::max(4, (std::max(w, h) + kStandInSide - 1) / kStandInSide);
    once = ArtKit::draw(name, std::max(1, w / shrink), std::max(1, h / shrink));
    return once.get();
  };
  if (standIn && !rasterTimeLeft()) return makeStandIn();
  const Uint64 started = SDL_GetPerformanceCounter();
  // The art kit's own cache would keep every size an animation passes through: only steady sizes
  // are kept here, and only within their budget.
  if (!steady || maskBudget_ == 0) {
    once = ArtKit::draw(name, w, h);
    countRasterTime(started);
    return once.get();
  }
  SurfacePtr drawn;
  if (rasterLimit_ > 0) {
    // Within the frame's allowance, however large: a panel the size of the screen is drawn a band
    // at a time over the frames it takes, and shows from its stand-in until it is whole.
    if (!drawInTime(key, drawn)) {
      incomplete_ = true;
      maskPending_ = true;
      return standIn && !standInShown ? makeStandIn() : nullptr;
    }
  } else {
    drawn = ArtKit::draw(name, w, h);
    countRasterTime(started);
  }
  SDL_Surface* raw = drawn.get();
  const size_t bytes = raw ? size_t{4} * static_cast<size_t>(w) * static_cast<size_t>(h) : 0;
  if (bytes > maskBudget_ / 4) {
    once = std::move(drawn);  // a mask this large would push out all the others
    return raw;
  }
  masks_.put(key, Mask{std::move(drawn), 0, bytes}, frame_);
  return raw;
}

SDL_Texture* SceneRenderer::spriteTexture(const std::string& name, int w, int h, int quarter,
                                          Uint32 tint, bool steady) {
  const SpriteKey key{name, w, h, quarter, tint};
  SpriteTexture* known = sprites_.find(key, frame_);
  if (known) {
    if (!known->standIn || !rasterTimeLeft()) {
      if (known->standIn) incomplete_ = true;
      return known->texture.get();
    }
    // A stand-in, and this frame has time to make the picture itself.
  }
  SDL_Texture* t = nullptr;
  SurfacePtr once;
  bool standIn = known && known->standIn;
  SDL_Surface* base = mask(name, quarter % 2 ? h : w, quarter % 2 ? w : h, steady, once,
                           rasterLimit_ > 0 ? &standIn : nullptr);
  if (!base && maskPending_ && known) return known->texture.get();  // its stand-in, a while more
  if (base) {
    SurfacePtr turned = quarter > 0 ? rotateQuarter(base, quarter) : nullptr;
    SurfacePtr tinted = tintMask(turned ? turned.get() : base, tint);
    t = tinted ? SDL_CreateTextureFromSurface(renderer_, tinted.get()) : nullptr;
  }
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  // A stand-in made over lets go of its texture: the batch must not draw from it afterwards.
  if (known && known->texture.get() == batchTexture_) flushBatch();
  // A picture that could not be made is remembered too, so it is not tried again every frame.
  const size_t bytes =
      t && base ? size_t{4} * static_cast<size_t>(base->w) * static_cast<size_t>(base->h) : 0;
  sprites_.put(key, SpriteTexture{TexturePtr(t), 0, bytes, standIn}, frame_);
  return t;
}

SceneRenderer::TextTexture* SceneRenderer::textTexture(const std::string& text,
                                                       const TextStyle& style) {
  TextKey key{text, style};
  if (TextTexture* known = texts_.find(key, frame_)) return known;
  SDL_Surface* s = this->text().render(text, style);
  if (!s) return nullptr;
  TextTexture tt;
  tt.texture = TexturePtr(SDL_CreateTextureFromSurface(renderer_, s));
  if (!tt.texture) return nullptr;
  SDL_SetTextureBlendMode(tt.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tt.texture.get(), SDL_ScaleModeLinear);
  tt.w = s->w;
  tt.h = s->h;
  tt.bytes = size_t{4} * static_cast<size_t>(s->w) * static_cast<size_t>(s->h);
  // The texture is what is kept; the rasterized surface would only pile up in the text cache.
  text_->clearCache();
  return &texts_.put(key, std::move(tt), frame_);
}

TextBlock SceneRenderer::layout(const TextMesh& t) { return fittedBlock(t, text()); }

bool SceneRenderer::alphaChanged(long serial, float alpha) {
  auto [it, fresh] = lastAlpha_.try_emplace(serial, SizeSeen{alpha, frame_});
  // Changed in the last few frames: a fade keeps one texture from its first step to its last.
  if (!fresh && it->second.size != alpha) it->second.frame = frame_;
  it->second.size = alpha;
  return !fresh && frame_ - it->second.frame <= kFadeFrames;
}

bool SceneRenderer::sizeChanged(const SizeKey& key, float size) {
  auto [it, fresh] = lastSize_.try_emplace(key, SizeSeen{size, frame_});
  bool changed =
      !fresh && std::fabs(it->second.size - size) > 0.01f && it->second.frame >= frame_ - 1;
  it->second = {size, frame_};
  return changed;
}

uint64_t SceneRenderer::signature(const World& world, int outW, int outH) const {
  // FNV-1a over the drawn state, a word at a time (strings by their own hash); a collision
  // only costs one skipped redraw.
  uint64_t h = 1469598103934665603ull;
  auto word = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  auto mixI = [&](int v) { word(static_cast<uint32_t>(v)); };
  auto mixF = [&](float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    word(bits);
  };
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
  auto mixS = [&](const std::string& s) {
    word(std::hash<std::string_view>{}(s));
    word(s.size());
  };
  mixI(outW);
  mixI(outH);
  mixI(world.screenWidth());
  mixI(world.screenHeight());
  mixI(notice_.showing(world.timePrecise()) ? 1 : 0);
  for (const auto& [o, c] : world.componentsOfType<Camera>()) {
    const auto* cam = static_cast<const Camera*>(c);
    mixV(o->position());
    mixC(cam->backgroundColor);
    mixF(cam->halfHeight());
  }
  for (const auto& [o, c] : world.componentsOfType<Renderer>()) {
    const auto* r = static_cast<const Renderer*>(c);
    if (!r->enabled) continue;
    word(static_cast<uint64_t>(o->serial()));
    mixV(o->position());
    mixF(o->rotation());
    mixV(o->lossyScale());
    mixI(r->sortingOrder);
    if (auto* s = dynamic_cast<const SpriteRenderer*>(r)) {
      mixS(s->sprite);
      mixF(s->size.x);
      mixF(s->size.y);
      mixC(s->color);
    } else if (auto* t = dynamic_cast<const TextMesh*>(r)) {
      mixS(t->text);
      mixS(t->font);
      mixF(t->characterSize);
      mixF(t->maxWidth);
      mixF(t->maxHeight);
      mixF(t->minSize);
      mixF(t->linePitch);
      mixC(t->color);
      mixI(static_cast<int>(t->alignment) * 2 + (t->rightToLeft ? 1 : 0));
    }
  }
  return h;
}

void SceneRenderer::showNotice(const std::string& text, double seconds, double now) {
  notice_.show(text, seconds, now);
}

NineSlice* SceneRenderer::slicedTexture(const std::string& name, int w, int h, Uint32 tint) {
  const SpriteKey key{name, w, h, 0, tint};
  NineSlice* slice = sliced_.find(key, frame_);
  if (!slice) {
    // Out of time for this frame: drawn whole from a stand-in instead, sliced in a later one.
    if (!rasterTimeLeft() && !masks_.find(MaskKey{name, w, h}, frame_)) return nullptr;
    // Remembered whether or not it slices, so a picture not worth slicing is measured once.
    SurfacePtr once;
    SDL_Surface* m = mask(name, w, h, true, once);
    if (!m && maskPending_) return nullptr;  // still being drawn: from a stand-in meanwhile
    const Uint64 started = SDL_GetPerformanceCounter();
    slice = &sliced_.put(key, m ? NineSlice::make(renderer_, m, tint) : NineSlice{}, frame_);
    countRasterTime(started);
  }
  return slice->texture ? slice : nullptr;
}

void SceneRenderer::batchQuad(SDL_Texture* texture, float cx, float cy, float w, float h,
                              int quarter, int flip, float clockwise, SDL_Color color) {
  if (texture != batchTexture_) flushBatch();
  batchTexture_ = texture;
  // The box's corners from its top left, clockwise, and where each finds its texture: a quarter
  // turn counter-clockwise takes the picture's top right corner to the box's top left.
  static constexpr float kCorner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const float rad = clockwise * 3.14159265358979f / 180.0f;
  const float c = std::cos(rad), sn = std::sin(rad);
  const int first = static_cast<int>(batchVertices_.size());
  for (const auto& k : kCorner) {
    float u = k[0], v = k[1];
    for (int i = 0; i < quarter; ++i) {
      const float was = u;
      u = 1 - v;
      v = was;
    }
    if (flip & SDL_FLIP_HORIZONTAL) u = 1 - u;
    if (flip & SDL_FLIP_VERTICAL) v = 1 - v;
    const float dx = (k[0] - 0.5f) * w, dy = (k[1] - 0.5f) * h;
    batchVertices_.push_back({{cx + c * dx - sn * dy, cy + sn * dx + c * dy}, color, {u, v}});
  }
  for (int i : {0, 1, 2, 0, 2, 3}) batchIndices_.push_back(first + i);
}

void SceneRenderer::flushBatch() {
  if (batchVertices_.empty()) return;
  SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(),
                     static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                     static_cast<int>(batchIndices_.size()));
  ++spriteCalls_;
  batchVertices_.clear();
  batchIndices_.clear();
  batchTexture_ = nullptr;
}

void SceneRenderer::drawSprite(const SpriteRenderer& s, const View& view) {
  const SpritePlacement at = placeSprite(s, view);
  if (!at.visible) return;
  const art::Shape* shape = art::Shapes::find(s.sprite);
  if (!shape) {
    if (reportedSprites_.insert(s.sprite).second)
      errors_("No picture named '" + s.sprite + "' in the art kit");
    return;
  }
  const float cx = at.cx, cy = at.cy, w = at.w, h = at.h, angle = at.angle;
  const int quarter = at.quarter;
  int flip = (at.flipX ? SDL_FLIP_HORIZONTAL : 0) | (at.flipY ? SDL_FLIP_VERTICAL : 0);
  if (shape->plain && quarter >= 0) {
    // A plain rectangle (often the whole screen) needs no texture: a filled rectangle costs
    // no memory and blends as fast.
    const ScreenRect r = at.rect();
    SDL_FRect rect{r.x, r.y, r.w, r.h};
    flushBatch();
    ++spriteCalls_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, byte(s.color.r), byte(s.color.g), byte(s.color.b),
                           byte(s.color.a));
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  bool changing = sizeChanged({s.gameObject().serial(), false}, w);
  if (quarter == 0 && flip == 0 && !changing && w * h > kSliceArea) {
    // A large face or panel is kept as its corners and edges only: a full texture of it
    // would cost megabytes.
    const int dw = at.snappedW(), dh = at.snappedH();
    Uint32 tint = packColor(s.color);
    if (NineSlice* slice = slicedTexture(s.sprite, dw, dh, tint)) {
      flushBatch();
      ++spriteCalls_;
      slice->draw(renderer_, tint, at.snappedX(), at.snappedY(), dw, dh);
      return;
    }
  }
  if (batching_) {
    // One white texture for every colour and turn of the shape at its size.
    constexpr Uint32 kWhite = 0xFFFFFFFFu;
    const SDL_Color color{byte(s.color.r), byte(s.color.g), byte(s.color.b), byte(s.color.a)};
    if (quarter >= 0 && flip == 0 && !changing) {
      const int dw = at.snappedW(), dh = at.snappedH();
      const bool swap = quarter % 2 == 1;
      SDL_Texture* tex = spriteTexture(s.sprite, swap ? dh : dw, swap ? dw : dh, 0, kWhite, true);
      if (!tex) return;
      batchQuad(tex, static_cast<float>(at.snappedX()) + static_cast<float>(dw) * 0.5f,
                static_cast<float>(at.snappedY()) + static_cast<float>(dh) * 0.5f,
                static_cast<float>(dw), static_cast<float>(dh), quarter, 0, 0, color);
      return;
    }
    int rw = changing ? sizeStep(w) : std::max(1, static_cast<int>(std::lround(w)));
    int rh = changing ? std::max(1, static_cast<int>(std::lround(rw * h / w)))
                      : std::max(1, static_cast<int>(std::lround(h)));
    SDL_Texture* tex = spriteTexture(s.sprite, rw, rh, 0, kWhite, !changing);
    if (!tex) return;
    batchQuad(tex, cx, cy, w, h, 0, flip, -angle, color);
    return;
  }
  // A sprite whose alpha is changing (fading in or out) draws from the texture of its opaque
  // colour with the alpha applied as it is copied: one texture for the whole fade, the one an
  // opaque sprite of that colour draws from, rather than one for every step. A sprite that holds
  // its alpha keeps it in its texture, which copies fastest.
  const bool fading = alphaChanged(s.gameObject().serial(), s.color.a);
  Color baked = s.color;
  if (fading) baked.a = 1;
  const Uint32 tint = packColor(baked);
  auto paint = [&](SDL_Texture* tex) {
    SDL_SetTextureAlphaMod(tex, fading ? byte(s.color.a) : Uint8{255});
  };
  if (quarter >= 0 && flip == 0 && !changing) {
    // Right angles draw a pre-turned texture of exactly the drawn size with a plain copy: far
    // cheaper than a rotation or a stretch in the software renderer, and pixel-exact.
    const int dw = at.snappedW(), dh = at.snappedH();
    SDL_Texture* tex = spriteTexture(s.sprite, dw, dh, quarter, tint, true);
    if (!tex) return;
    paint(tex);
    SDL_Rect dst{at.snappedX(), at.snappedY(), dw, dh};
    SDL_RenderCopy(renderer_, tex, nullptr, &dst);
    ++spriteCalls_;
    return;
  }
  int rw = changing ? sizeStep(w) : std::max(1, static_cast<int>(std::lround(w)));
  int rh = changing ? std::max(1, static_cast<int>(std::lround(rw * h / w)))
                    : std::max(1, static_cast<int>(std::lround(h)));
  SDL_Texture* tex = spriteTexture(s.sprite, rw, rh, 0, tint, !changing);
  if (!tex) return;
  paint(tex);
  SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
  // World angles turn counter-clockwise; the renderer's turn clockwise on screen.
  SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -angle, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
  ++spriteCalls_;
}

const TextFit& SceneRenderer::fitted(const TextMesh& t, const TextBox& box) {
  // Boxes that differ by less than a hundredth of a pixel lay out alike.
  auto hundredths = [](float v) { return static_cast<long>(std::lround(v * 100.0f)); };
  FitKey key{t.text,
             textStyle(t, 1),
             {hundredths(box.em), hundredths(box.width), hundredths(box.height),
              hundredths(box.minimum), hundredths(box.xOverY)}};
  if (FittedText* known = fits_.find(key, frame_)) return known->fit;
  return fits_.put(key, FittedText{fitText(t, box, text())}, frame_).fit;
}

void SceneRenderer::drawText(const TextMesh& t, const View& view) {
  if (t.text.empty() || t.color.a <= 0.0f) return;
  flushBatch();
  const Object& o = t.gameObject();
  float em = textEm(t, view);
  if (em < 1.0f) return;
  // A text being zoomed is laid out at its natural size (its own scale taken as 1), in steps of
  // about 8 %, and drawn stretched: a zoom of its own scale uses one texture and a zoom of a
  // parent's a handful, not one for every size it passes through.
  float zoom = 1;
  if (sizeChanged({o.serial(), true}, em)) {
    const float own = std::fabs(o.localScale().y);
    zoom = em / static_cast<float>(sizeStep(own > 1e-4f ? em / own : em));
  }
  const TextFit& fit = fitted(t, TextBox::of(t, view, zoom));
  TextTexture* tt = textTexture(t.text, fit.style);
  if (!tt) return;
  const TextPlacement at = placeText(t, view, fit, zoom);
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

void SceneRenderer::draw(const World& world, int outW, int outH) {
  ++frame_;
  rasterSpent_ = 0;
  incomplete_ = false;
  spriteCalls_ = 0;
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
  flushBatch();

  if (notice_.showing(now_)) {
    const TextStyle st = Notice::style(vp, text(), notice_.text());
    if (TextTexture* tt = textTexture(notice_.text(), st))
      Notice::draw(renderer_, vp, st, tt->texture.get(), tt->w, tt->h);
  }
  evictUnused();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

size_t SceneRenderer::spareTextureBytes() const {
  return sprites_.spareBytes(frame_) + sliced_.spareBytes(frame_) + texts_.spareBytes(frame_);
}

namespace {
// Lets go of the entries longest unused until those not used in `frame` fit in `budget`.
template <class Cache>
void trimUnused(Cache& cache, long frame, size_t budget) {
  for (long idle : {3600L, 900L, 240L, 60L, 30L, 15L, 8L, 4L, 2L, 1L, 0L}) {
    if (cache.spareBytes(frame) <= budget) break;
    cache.evict(frame, idle);
  }
}
}  // namespace

void SceneRenderer::evictUnused() {
  if (keepUndrawn_) {
    // Kept by their budgets alone; the fits (no texture) and the sizes seen go as before.
    if (frame_ % 30 == 0) {
      fits_.evict(frame_, kTextEvictFrames);
      std::erase_if(lastSize_, [this](const auto& kv) { return frame_ - kv.second.frame > 2; });
      std::erase_if(lastAlpha_,
                    [this](const auto& kv) { return frame_ - kv.second.frame > kFadeFrames + 30; });
    }
    if (texts_.size() > kMaxTextTextures) texts_.evict(frame_, kTextEvictFrames);
    trimUnused(masks_, frame_, maskBudget_);
    // A picture begun and no longer drawn (a popup closed as it opened) is not finished.
    jobs_.evict(frame_, kSpriteEvictFrames);
    for (long idle : {3600L, 900L, 240L, 60L, 30L, 15L, 8L, 4L, 2L, 1L, 0L}) {
      if (spareTextureBytes() <= spareBytes_) break;
      texts_.evict(frame_, idle);
      sliced_.evict(frame_, idle);
      sprites_.evict(frame_, idle);
    }
    return;
  }
  if (texts_.size() > kMaxTextTextures || frame_ % 30 == 0) texts_.evict(frame_, kTextEvictFrames);
  if (fits_.size() > kMaxTextTextures || frame_ % 30 == 0) fits_.evict(frame_, kTextEvictFrames);
  if (frame_ % 30 == 0)
    std::erase_if(lastSize_, [this](const auto& kv) { return frame_ - kv.second.frame > 2; });
  if (frame_ % 30 == 0)
    std::erase_if(lastAlpha_,
                  [this](const auto& kv) { return frame_ - kv.second.frame > kFadeFrames + 30; });
  // Sizes an animation passed through are let go once it has settled.
  if (frame_ % 30 == 0) sliced_.evict(frame_, kSpriteEvictFrames);
  if (sprites_.size() > kMaxSpriteTextures || frame_ % 30 == 0)
    sprites_.evict(frame_, kSpriteEvictFrames);
  // A zoom or a change of screen leaves many textures undrawn at once; the longest unused go
  // first, and never one drawn in this frame.
  for (long idle : {30L, 15L, 8L, 4L, 2L, 1L, 0L}) {
    if (spareTextureBytes() <= kSpareTextureBytes) break;
    texts_.evict(frame_, idle);
    sliced_.evict(frame_, idle);
    sprites_.evict(frame_, idle);
  }
}

}  // namespace pivora::sdl
