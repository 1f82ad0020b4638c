// Textures kept between frames while they are drawn, and let go once they are not.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace pivora::sdl {

struct TextureDeleter {
  void operator()(SDL_Texture* t) const noexcept { SDL_DestroyTexture(t); }
};
// Move-only owner of an SDL_Texture.
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

inline void hashInto(size_t& h, size_t v) {
  h ^= v + static_cast<size_t>(0x9e3779b9u) + (h << 6) + (h >> 2);
}
// A key's hash: a tuple's or a pair's from its parts, any other key's from its own `hash()`.
template <class Key>
struct CacheHash {
  size_t operator()(const Key& k) const { return k.hash(); }
};
template <class... T>
struct CacheHash<std::tuple<T...>> {
  size_t operator()(const std::tuple<T...>& k) const {
    size_t h = 0;
    std::apply(
        [&h](const auto&... v) { (hashInto(h, std::hash<std::decay_t<decltype(v)>>{}(v)), ...); },
        k);
    return h;
  }
};
template <class A, class B>
struct CacheHash<std::pair<A, B>> {
  size_t operator()(const std::pair<A, B>& k) const {
    size_t h = std::hash<A>{}(k.first);
    hashInto(h, std::hash<B>{}(k.second));
    return h;
  }
};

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
    use(it->second, frame);
    return &it->second;
  }
  // Stores `entry` (replacing any), used in `frame`.
  Entry& put(const Key& key, Entry entry, long frame) {
    if (auto it = entries_.find(key); it != entries_.end()) forget(it->second);
    entry.lastUsed = frame - 1;
    auto [it, fresh] = entries_.insert_or_assign(key, std::move(entry));
    (void)fresh;
    total_ += it->second.bytes;
    use(it->second, frame);
    return it->second;
  }
  // Lets go of every entry not used in the last `idleFrames` frames before `frame`.
  void evict(long frame, long idleFrames) {
    std::erase_if(entries_, [&](const auto& kv) {
      if (frame - kv.second.lastUsed <= idleFrames) return false;
      forget(kv.second);
      return true;
    });
  }
  void erase(const Key& key) {
    if (auto it = entries_.find(key); it != entries_.end()) {
      forget(it->second);
      entries_.erase(it);
    }
  }
  size_t size() const { return entries_.size(); }
  void clear() {
    entries_.clear();
    total_ = usedBytes_ = 0;
  }
  // What every entry holds, and what those not used in `frame` hold: kept as they change, for
  // every frame asks and a cache holds hundreds of entries.
  size_t bytes() const { return total_; }
  size_t spareBytes(long frame) const { return total_ - (frame == usedFrame_ ? usedBytes_ : 0); }

 private:
  void use(Entry& e, long frame) {
    if (frame != usedFrame_) {
      usedFrame_ = frame;
      usedBytes_ = 0;
    }
    if (e.lastUsed != frame) usedBytes_ += e.bytes;
    e.lastUsed = frame;
  }
  void forget(const Entry& e) {
    total_ -= e.bytes;
    if (e.lastUsed == usedFrame_) usedBytes_ -= e.bytes;
  }

  std::unordered_map<Key, Entry, CacheHash<Key>> entries_;
  size_t total_ = 0;
  long usedFrame_ = -1;
  size_t usedBytes_ = 0;  // of the entries used in usedFrame_
};

}  // namespace pivora::sdl
