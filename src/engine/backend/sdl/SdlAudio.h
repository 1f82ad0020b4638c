// Makes the runtime's sound sources heard through SDL2_mixer, with clips synthesized at start.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;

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
  bool ok() const { return open_; }
  // Synthesizes every clip now (the music takes tens of milliseconds), so that playing never waits.
  void prepareClips();

  void playOneShot(const AudioSource& source, const std::string& clip, float volume) override;
  void play(const AudioSource& source) override;
  void stop(const AudioSource& source) override;
  void volumeChanged(const AudioSource& source) override;

 private:
  struct Clip {
    std::vector<unsigned char> pcm;  // kept alive for the chunk, which points into it
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* chunk(const std::string& name);
  void note(bool error, const std::string& text);
  bool open_ = false;
  bool deferLog_ = false;
  std::vector<std::pair<bool, std::string>> pending_;
  std::map<std::string, Clip> clips_;
  std::map<const AudioSource*, int> channels_;  // looping sources and their channel
  int rate_ = 44100;
  int channelsOut_ = 2;
};

}  // namespace pivora::sdl
