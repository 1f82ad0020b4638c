// Textures kept between frames while they are drawn, and let go once they are not.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <map>
#include <memory>

namespace pivora::sdl {

struct TextureDeleter {
  void operator()(SDL_Texture* t) const noexcept { SDL_DestroyTexture(t); }
};
// Move-only owner of an SDL_Texture.
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A map of entries that each remember the frame they were last drawn in (`Entry::lastUsed`) and
// what they hold (`Entry::bytes`). Entries nobody drew for a while are evicted: a zoom passes
// through many sizes, and each size it passed is worth keeping only for as long as it may come
// back.
template <class Key, class Entry>
class FrameCache {
 public:
  // The entry for `key`, marked as used in `frame`; nullptr when there is none.
  Entry* find(const Key& key, long frame) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame;
    return &it->second;
  }
  // Stores `entry` (replacing any), used in `frame`.
  Entry& put(const Key& key, Entry entry, long frame) {
    entry.lastUsed = frame;
    auto [it, fresh] = entries_.insert_or_assign(key, std::move(entry));
    (void)fresh;
    return it->second;
  }
  // Lets go of every entry not used in the last `idleFrames` frames before `frame`.
  void evict(long frame, long idleFrames) {
    std::erase_if(entries_,
                  [&](const auto& kv) { return frame - kv.second.lastUsed > idleFrames; });
  }
  void erase(const Key& key) { entries_.erase(key); }
  size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }
  // What every entry holds, and what those not used in `frame` hold.
  size_t bytes() const {
    size_t n = 0;
    for (const auto& kv : entries_) n += kv.second.bytes;
    return n;
  }
  size_t spareBytes(long frame) const {
    size_t n = 0;
    for (const auto& kv : entries_) n += kv.second.lastUsed == frame ? 0 : kv.second.bytes;
    return n;
  }

 private:
  std::map<Key, Entry> entries_;
};

}  // namespace pivora::sdl
