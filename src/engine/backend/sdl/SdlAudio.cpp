// SDL2_mixer playback: one-shots on free channels, a looping source on a channel of its own.
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/backend/sdl/Synth.h"

namespace pivora::sdl {
namespace {
// Plays synthesized clips through SDL2_mixer. A clip is made on first use by chunk(), converted to
// the device's format and cached by name; prepareClips() fills that cache ahead of playing.
// Sources started by play() are remembered by address with their channel, which is how stop() and
// volumeChanged() reach them, while one-shots are not tracked. Without an open device the playback
// calls do nothing.
int mixVolume(float v) {
  // Out-of-range volumes are clamped; with MIX_MAX_VOLUME at 128, 0.5 gives 64 and 1.7 gives 128.
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::SdlAudio(bool deferLog) : deferLog_(deferLog) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    note(false, std::string("No sound device (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    note(false, std::string("No sound device (") + Mix_GetError() + "); the game runs silent");
    // Undone here because the destructor returns early while open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Uint16 format = 0;
  // The device may open with another rate or channel count than requested, so chunk() converts to
  // the values read back here.
  Mix_QuerySpec(&rate_, &format, &channelsOut_);
  Mix_AllocateChannels(16);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (AudioBackend::installed() == this) AudioBackend::install(nullptr);
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : clips_) {
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::note(bool error, const std::string& text) {
  if (deferLog_) {
    pending_.push_back({error, text});
  } else if (error) {
    Log::error(text);
  } else {
    Log::info(text);
  }
}

void SdlAudio::flushLog() {
  // Cleared first, or note() would append to pending_ while the loop walks it.
  deferLog_ = false;
  for (auto& [error, text] : pending_) note(error, text);
  pending_.clear();
}

void SdlAudio::prepareClips() {
  if (!open_) return;
  for (const std::string& name : Synth::names()) chunk(name);
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second.chunk;
  // The entry exists before anything can fail, so a bad name is reported once and later calls get
  // its null chunk from the cache.
  Clip& c = clips_[name];
  PcmClip pcm = Synth::make(name);
  if (pcm.samples.empty()) {
    note(true, "Sound clip '" + name + "' does not exist");
    return nullptr;
  }
  // Convert to the device's format once, so the mixer plays the bytes as they are.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), pcm.sampleRate,
                        AUDIO_S16SYS, static_cast<Uint8>(channelsOut_), rate_) < 0) {
    note(true, std::string("Cannot convert sound clip '") + name + "': " + SDL_GetError());
    return nullptr;
  }
  size_t bytes = pcm.samples.size() * sizeof(int16_t);
  // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
  // the input.
  c.pcm.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(c.pcm.data(), pcm.samples.data(), bytes);
  cvt.buf = c.pcm.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    note(true, std::string("Cannot convert sound clip '") + name + "': " + SDL_GetError());
    return nullptr;
  }
  // Trimmed before the chunk is made: the chunk keeps a pointer into pcm, which must not be
  // resized afterwards.
  c.pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
  return c.chunk;
}

void SdlAudio::playOneShot(const AudioSource&, const std::string& clip, float volume) {
  if (!open_) return;
  Mix_Chunk* ch = chunk(clip);
  if (!ch) return;
  int channel = Mix_PlayChannel(-1, ch, 0);
  // A channel keeps its previous volume, so it is set after each start.
  if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudio::play(const AudioSource& source) {
  if (!open_) return;
  Mix_Chunk* ch = chunk(source.clip);
  if (!ch) return;
  // Restarting a source halts its old channel first, which would otherwise play on with no entry
  // pointing to it.
  stop(source);
  int channel = Mix_PlayChannel(-1, ch, source.loop ? -1 : 0);
  if (channel < 0) return;
  Mix_Volume(channel, mixVolume(source.volume()));
  channels_[&source] = channel;
}

void SdlAudio::stop(const AudioSource& source) {
  auto it = channels_.find(&source);
  if (it == channels_.end()) return;
  if (open_) Mix_HaltChannel(it->second);
  channels_.erase(it);
}

void SdlAudio::volumeChanged(const AudioSource& source) {
  auto it = channels_.find(&source);
  if (it != channels_.end() && open_) Mix_Volume(it->second, mixVolume(source.volume()));
}

}  // namespace pivora::sdl
