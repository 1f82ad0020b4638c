// Sound as data: a source with a clip, a volume and looping; a backend makes it heard.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace pivora {

class AudioSource;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void playOneShot(const AudioSource& source, const std::string& clip, float volume) = 0;
  virtual void play(const AudioSource& source) = 0;
  virtual void stop(const AudioSource& source) = 0;
  virtual void volumeChanged(const AudioSource& source) = 0;
  static void install(AudioBackend* backend);
  static AudioBackend* installed();
};

// Every effect played, with its frame; the headless driver reports these. Only runs that report
// keep the record (a window run turns it off), and it holds at most the first 100,000.
struct PlayedSound {
  std::string clip;
  float volume;
  long frame;
};

class AudioSource : public Component {
 public:
  ~AudioSource() override;
  std::string clip;
  bool loop = false;

  float volume() const { return volume_; }
  void setVolume(float v);  // applies at once, also to a sound already playing
  void play();
  void stop();
  void playOneShot(const std::string& clipName);
  bool isPlaying() const { return playing_; }
  void onDestroy() override;

  static const std::vector<PlayedSound>& played();
  static void clearPlayed();
  static void setRecording(bool on);

 private:
  float volume_ = 1;
  bool playing_ = false;
};

}  // namespace pivora
