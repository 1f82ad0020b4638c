// The sound device, its callback into the mixer, and the clips by name.
#include "engine/backend/desktop/SdlAudio.h"

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include <cstring>

#include "engine/Log.h"
#include "engine/backend/sdl/Synth.h"

namespace pivora::sdl {
#if !defined(__EMSCRIPTEN__)
namespace {
// The sound library's error hook: file, line, function, error number, then printf's arguments.
using SoundLibraryErrorHook = void (*)(const char*, int, const char*, int, const char*, ...);
void dropSoundLibraryLine(const char*, int, const char*, int, const char*, ...) {}
}  // namespace
#endif

void quietSoundLibrary() {
#if !defined(__EMSCRIPTEN__)
  // SDL may have the library linked in or may load it later by this same name; either way
  // this is the one copy it will use. A machine without it has nothing to quieten (nor has
  // the browser).
  static void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!library) return;
  using SetHook = int (*)(SoundLibraryErrorHook);
  if (auto set = reinterpret_cast<SetHook>(dlsym(library, "snd_lib_error_set_handler")))
    set(&dropSoundLibraryLine);
#endif
}

SdlAudio::SdlAudio(bool deferLog) : deferLog_(deferLog) {
  quietSoundLibrary();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    note(false, std::string("No sound device (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  // The clips are made in the device's format; where the device differs, SDL converts.
  SDL_AudioSpec want{};
  want.freq = Synth::kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudio::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    note(false, std::string("No sound device (") + SDL_GetError() + "); the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (AudioBackend::installed() == this) AudioBackend::install(nullptr);
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  audio->mixer_.mix(reinterpret_cast<int16_t*>(stream),
                    static_cast<size_t>(bytes) / (2 * sizeof(int16_t)));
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
  deferLog_ = false;
  for (auto& [error, text] : pending_) note(error, text);
  pending_.clear();
}

void SdlAudio::prepareClips() {
  if (!ok()) return;
  for (const std::string& name : Synth::names()) {
    if (Synth::streams(name))
      music(name);
    else
      clip(name);
  }
}

std::unique_ptr<PcmStream> SdlAudio::stream(const std::string& name, bool loop) {
  return Synth::streams(name) ? Music::play(music(name), loop) : nullptr;
}

std::shared_ptr<const Music> SdlAudio::music(const std::string& name) {
  auto it = music_.find(name);
  if (it == music_.end()) it = music_.emplace(name, Music::make(name)).first;
  return it->second;
}

const PcmClip* SdlAudio::clip(const std::string& name) {
  if (Synth::streams(name)) return nullptr;
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second.get();
  auto made = std::make_unique<PcmClip>(Synth::make(name));
  if (made->samples.empty()) {
    note(true, "Sound clip '" + name + "' does not exist");
    made.reset();
  }
  return clips_.emplace(name, std::move(made)).first->second.get();
}

void SdlAudio::playOneShot(const AudioSource&, const std::string& name, float volume) {
  if (!ok()) return;
  std::unique_ptr<PcmStream> stream = this->stream(name, false);
  const PcmClip* c = stream ? nullptr : clip(name);
  if (!stream && !c) return;
  SDL_LockAudioDevice(device_);
  if (stream)
    mixer_.play(std::move(stream), volume, nullptr);
  else
    mixer_.play(c, false, volume, nullptr);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::play(const AudioSource& source) {
  if (!ok()) return;
  // Made before the lock is taken: the device's callback waits while the lock is held.
  std::unique_ptr<PcmStream> stream = this->stream(source.clip, source.loop);
  const PcmClip* c = stream ? nullptr : clip(source.clip);
  SDL_LockAudioDevice(device_);
  mixer_.stop(&source);
  if (stream)
    mixer_.play(std::move(stream), source.volume(), &source);
  else if (c)
    mixer_.play(c, source.loop, source.volume(), &source);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::stop(const AudioSource& source) {
  if (!ok()) return;
  SDL_LockAudioDevice(device_);
  mixer_.stop(&source);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::volumeChanged(const AudioSource& source) {
  if (!ok()) return;
  SDL_LockAudioDevice(device_);
  mixer_.setVolume(&source, source.volume());
  SDL_UnlockAudioDevice(device_);
}

}  // namespace pivora::sdl
