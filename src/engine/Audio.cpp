// Sound sources: record every effect and pass play requests to the installed backend.
#include "engine/Audio.h"

#include "engine/World.h"

namespace pivora {
namespace {
// Null until a backend is installed. Each use below tests it first, so without one a source still
// keeps its state and records its effects, silently.
AudioBackend* g_audio = nullptr;
std::vector<PlayedSound>& playedList() {
  static std::vector<PlayedSound> list;
  return list;
}
constexpr size_t kMaxRecorded = 100000;
bool g_recording = true;
}  // namespace

void AudioBackend::install(AudioBackend* backend) { g_audio = backend; }
AudioBackend* AudioBackend::installed() { return g_audio; }

// Covers a source destroyed while playing. After onDestroy has run, playing_ is already false and
// the backend is not told twice.
AudioSource::~AudioSource() {
  if (playing_ && g_audio) g_audio->stop(*this);
}

void AudioSource::setVolume(float v) {
  volume_ = v;
  if (g_audio) g_audio->volumeChanged(*this);
}

void AudioSource::play() {
  playing_ = true;
  if (g_audio) g_audio->play(*this);
}

void AudioSource::stop() {
  // The backend is told only if the source was playing, so repeated stops are harmless.
  if (playing_ && g_audio) g_audio->stop(*this);
  playing_ = false;
}

void AudioSource::playOneShot(const std::string& clipName) {
  if (g_recording && playedList().size() < kMaxRecorded) {
    // Recorded before the backend is tried, so runs without sound still report it. Frame is 0 when
    // no world exists.
    playedList().push_back(
        {clipName, volume_, World::hasCurrent() ? World::current().frameCount() : 0});
  }
  if (g_audio) g_audio->playOneShot(*this, clipName, volume_);
}

void AudioSource::onDestroy() { stop(); }

const std::vector<PlayedSound>& AudioSource::played() { return playedList(); }
void AudioSource::clearPlayed() { playedList().clear(); }
void AudioSource::setRecording(bool on) {
  g_recording = on;
  if (!on) playedList() = {};
}

}  // namespace pivora
