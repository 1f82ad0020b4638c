// The browser's sound: the game's own mixer, heard through the page's audio worklet, which asks
// for blocks of samples as it plays them. The clips and the music are made ahead, a slice at a
// time in frames the game leaves idle, so the touch that allows sound finds them ready.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/backend/sdl/Mixer.h"
#include "engine/backend/sdl/Synth.h"

namespace pivora::web {

class WebAudio : public AudioBackend {
 public:
  WebAudio();
  ~WebAudio() override;
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  // Goes on making the clips and the music for at most `seconds` of `clock` (seconds); true
  // while some remains.
  bool prepare(double seconds, double (*clock)());
  bool preparing() const { return next_ < names_.size(); }

  // The next `frames` stereo frames of the mix as floats, left and right interleaved; valid
  // until the next call.
  const float* mix(size_t frames);

  void playOneShot(const AudioSource& source, const std::string& clip, float volume) override;
  void play(const AudioSource& source) override;
  void stop(const AudioSource& source) override;
  void volumeChanged(const AudioSource& source) override;

 private:
  // A struck clip, made now if the slices have not come to it yet (a millisecond at most);
  // null for an unknown name.
  const sdl::PcmClip* clip(const std::string& name);
  // A score's music, finished now if its slices are not done (a source that starts with the
  // first touch would rather wait: see play()).
  std::shared_ptr<const sdl::Music> music(const std::string& name, bool finish);
  void startWaiting();

  std::vector<std::string> names_;  // every installed clip, in the order they are made
  size_t next_ = 0;                 // the first one not made yet
  std::map<std::string, sdl::MusicPreparation> making_;
  std::map<std::string, std::unique_ptr<sdl::PcmClip>> clips_;
  std::map<std::string, std::shared_ptr<const sdl::Music>> music_;
  // Looping sources whose score is still being made: they start once it is ready.
  std::vector<const AudioSource*> waiting_;
  sdl::Mixer mixer_;
  std::vector<int16_t> pcm_;
  std::vector<float> out_;
};

}  // namespace pivora::web
