// Makes the runtime's sound sources heard through an SDL audio device: clips synthesized at
// start, mixed by the game's own small mixer.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/backend/sdl/Mixer.h"

namespace pivora::sdl {

class SdlAudio : public AudioBackend {
 public:
  // Opens the sound device; when there is none, ok() is false and the game runs silent.
  // With deferLog its lines wait for flushLog(): the device may be opened on another thread,
  // and the log belongs to the game's thread.
  explicit SdlAudio(bool deferLog = false);
  void flushLog();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  bool ok() const { return device_ != 0; }
  // Synthesizes every clip now, and measures the music's loudness (tens of milliseconds), so
  // that playing never waits. The music then plays as a stream, made as it is heard.
  void prepareClips();

  void playOneShot(const AudioSource& source, const std::string& clip, float volume) override;
  void play(const AudioSource& source) override;
  void stop(const AudioSource& source) override;
  void volumeChanged(const AudioSource& source) override;

 private:
  static void callback(void* self, Uint8* stream, int bytes);
  // The clip of a name that is not streamed, made on first use; null for an unknown one.
  const PcmClip* clip(const std::string& name);
  // A score made ready on first use (the one slow pass), and a stream of it.
  std::shared_ptr<const Music> music(const std::string& name);
  std::unique_ptr<PcmStream> stream(const std::string& name, bool loop);
  void note(bool error, const std::string& text);

  SDL_AudioDeviceID device_ = 0;
  bool deferLog_ = false;
  std::vector<std::pair<bool, std::string>> pending_;
  // A clip stays where it is while others are added: the mixer's voices point at it.
  std::map<std::string, std::unique_ptr<PcmClip>> clips_;
  std::map<std::string, std::shared_ptr<const Music>> music_;
  Mixer mixer_;  // touched only under the device's lock, which the callback holds
};

// The sound library's own lines on stderr (a machine without a sound card makes it print
// several) are not the player's business: the game says what matters in one line of its own.
void quietSoundLibrary();

}  // namespace pivora::sdl
