// The mixer: voices that end or loop, stop by owner, volume, the voice limit and clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/backend/sdl/Mixer.h"

namespace {
using namespace pivora::sdl;

// A stereo clip at the output rate whose every sample is `value`, `frames` long.
PcmClip flat(int16_t value, size_t frames) {
  return PcmClip{Synth::kSampleRate, 2, std::vector<int16_t>(frames * 2, value)};
}

std::vector<int16_t> mix(Mixer& m, size_t frames) {
  std::vector<int16_t> out(frames * 2, 123);
  m.mix(out.data(), frames);
  return out;
}

TEST(Mixer, OneShotsEndAndLoopsWrapAcrossBlocks) {
  Mixer m;
  const PcmClip once = flat(1000, 5), loop = flat(10, 3);
  ASSERT_TRUE(m.play(&once, false, 1.0f, nullptr));
  ASSERT_TRUE(m.play(&loop, true, 1.0f, &loop));
  std::vector<int16_t> a = mix(m, 4);
  EXPECT_EQ(a[0], 1010);
  EXPECT_EQ(a[7], 1010);
  std::vector<int16_t> b = mix(m, 4);  // the one-shot has its last frame here, then only the loop
  EXPECT_EQ(b[0], 1010);
  EXPECT_EQ(b[2], 10);
  EXPECT_EQ(b[7], 10);
  EXPECT_EQ(m.playing(), 1);
  for (int i = 0; i < 100; ++i) mix(m, 7);  // a block length that is no multiple of the loop's
  EXPECT_EQ(mix(m, 2)[3], 10);
}

TEST(Mixer, StopAndVolumeTouchOnlyTheOwnersVoices) {
  Mixer m;
  const PcmClip clip = flat(1000, 100);
  int a = 0, b = 0;
  m.play(&clip, true, 1.0f, &a);
  m.play(&clip, true, 1.0f, &b);
  m.play(&clip, true, 1.0f, nullptr);
  m.setVolume(&a, 0.5f);
  EXPECT_EQ(mix(m, 1)[0], 2500);
  m.stop(&b);
  m.stop(nullptr);  // one-shots have no owner to stop them by
  EXPECT_EQ(mix(m, 1)[0], 1500);
  m.stopAll();
  EXPECT_EQ(mix(m, 1)[0], 0);
}

TEST(Mixer, ClipsTheSumAndRefusesWhatItCannotPlay) {
  Mixer m;
  const PcmClip loud = flat(30000, 10), quiet = flat(-30000, 10);
  for (int i = 0; i < Mixer::kVoices; ++i)
    EXPECT_TRUE(m.play(i % 2 ? &quiet : &loud, true, 1, nullptr));
  EXPECT_FALSE(m.play(&loud, false, 1, nullptr)) << "every voice is busy";
  EXPECT_EQ(mix(m, 1)[0], 0);
  m.stopAll();
  m.play(&loud, false, 1, nullptr);
  m.play(&loud, false, 1, nullptr);
  EXPECT_EQ(mix(m, 1)[0], 32767);
  m.stopAll();
  m.play(&quiet, false, 1, nullptr);
  m.play(&quiet, false, 1, nullptr);
  EXPECT_EQ(mix(m, 1)[1], -32768);

  const PcmClip mono{Synth::kSampleRate, 1, std::vector<int16_t>(10, 1)};
  const PcmClip slow{22050, 2, std::vector<int16_t>(10, 1)};
  const PcmClip empty{Synth::kSampleRate, 2, {}};
  EXPECT_FALSE(m.play(&mono, false, 1, nullptr));
  EXPECT_FALSE(m.play(&slow, false, 1, nullptr));
  EXPECT_FALSE(m.play(&empty, false, 1, nullptr));
  EXPECT_FALSE(m.play(nullptr, false, 1, nullptr));
}

// A stream of `frames` frames of `value`, then its end.
class Countdown : public PcmStream {
 public:
  Countdown(int16_t value, size_t frames) : value_(value), left_(frames) {}
  size_t read(int16_t* out, size_t frames) override {
    const size_t n = std::min(frames, left_);
    std::fill(out, out + 2 * n, value_);
    left_ -= n;
    return n;
  }

 private:
  int16_t value_;
  size_t left_;
};

TEST(Mixer, StreamsPlayUntilTheyEndOrAreStopped) {
  Mixer m;
  int owner = 0;
  ASSERT_TRUE(m.play(std::make_unique<Countdown>(100, 3), 1.0f, nullptr));
  ASSERT_TRUE(m.play(std::make_unique<Countdown>(7, 1000), 1.0f, &owner));
  std::vector<int16_t> a = mix(m, 4);
  EXPECT_EQ(a[0], 107);
  EXPECT_EQ(a[6], 7);  // the short one ended after three frames
  EXPECT_EQ(m.playing(), 1);
  m.stop(&owner);
  EXPECT_EQ(m.playing(), 0);
  EXPECT_FALSE(m.play(std::unique_ptr<PcmStream>{}, 1.0f, nullptr));
}

}  // namespace
