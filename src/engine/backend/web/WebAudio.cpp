// Sound for the page: clips made in idle slices, the mixer pulled by the page's worklet.
#include "engine/backend/web/WebAudio.h"

#include <algorithm>
#include <cstdint>

#include "engine/Log.h"

namespace pivora::web {

namespace {
// Blocks of music made between two looks at the clock: a fraction of a millisecond.
constexpr size_t kBlocksPerLook = 8;
}  // namespace

WebAudio::WebAudio() : names_(sdl::Synth::names()) {}

WebAudio::~WebAudio() {
  if (AudioBackend::installed() == this) AudioBackend::install(nullptr);
}

bool WebAudio::prepare(double seconds, double (*clock)()) {
  const double end = clock() + seconds;
  while (preparing() && clock() < end) {
    const std::string& name = names_[next_];
    if (!sdl::Synth::streams(name)) {
      clip(name);
      ++next_;
      continue;
    }
    if (music_.count(name)) {
      ++next_;
      continue;
    }
    auto it = making_.try_emplace(name, name).first;
    if (it->second.advance(kBlocksPerLook)) {
      music_[name] = it->second.music();
      making_.erase(it);
      ++next_;
      startWaiting();
    }
  }
  return preparing();
}

const sdl::PcmClip* WebAudio::clip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second.get();
  auto made = std::make_unique<sdl::PcmClip>(sdl::Synth::make(name));
  if (made->samples.empty()) {
    Log::error("Sound clip '" + name + "' does not exist");
    made.reset();
  }
  return clips_.emplace(name, std::move(made)).first->second.get();
}

std::shared_ptr<const sdl::Music> WebAudio::music(const std::string& name, bool finish) {
  auto it = music_.find(name);
  if (it != music_.end()) return it->second;
  if (!finish) return nullptr;
  auto& making = making_.try_emplace(name, name).first->second;
  while (!making.advance(SIZE_MAX)) {}
  std::shared_ptr<const sdl::Music> made = making.music();
  making_.erase(name);
  music_[name] = made;
  return made;
}

void WebAudio::startWaiting() {
  std::vector<const AudioSource*> waiting;
  waiting.swap(waiting_);
  for (const AudioSource* source : waiting) play(*source);
}

void WebAudio::playOneShot(const AudioSource&, const std::string& name, float volume) {
  if (sdl::Synth::streams(name)) {
    // A score played once is rare (none of the game's is): made now, whatever it costs.
    if (auto m = music(name, true)) mixer_.play(sdl::Music::play(m, false), volume, nullptr);
    return;
  }
  if (const sdl::PcmClip* c = clip(name)) mixer_.play(c, false, volume, nullptr);
}

void WebAudio::play(const AudioSource& source) {
  mixer_.stop(&source);
  std::erase(waiting_, &source);
  if (!sdl::Synth::streams(source.clip)) {
    if (const sdl::PcmClip* c = clip(source.clip))
      mixer_.play(c, source.loop, source.volume(), &source);
    return;
  }
  if (!sdl::Synth::has(source.clip)) return;
  // The music is still being made in the idle slices: it starts when they are done, a moment
  // later, rather than holding up the frame of the touch that allowed sound.
  std::shared_ptr<const sdl::Music> m = music(source.clip, false);
  if (!m) {
    waiting_.push_back(&source);
    return;
  }
  mixer_.play(sdl::Music::play(m, source.loop), source.volume(), &source);
}

void WebAudio::stop(const AudioSource& source) {
  std::erase(waiting_, &source);
  mixer_.stop(&source);
}

void WebAudio::volumeChanged(const AudioSource& source) {
  mixer_.setVolume(&source, source.volume());
}

const float* WebAudio::mix(size_t frames) {
  pcm_.assign(2 * frames, 0);
  out_.resize(2 * frames);
  mixer_.mix(pcm_.data(), frames);
  for (size_t i = 0; i < pcm_.size(); ++i) out_[i] = static_cast<float>(pcm_[i]) / 32768.0f;
  return out_.data();
}

}  // namespace pivora::web
