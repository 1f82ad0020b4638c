// Tests of the synthesized clips: format, lengths, clean starts and ends, a click-free music
// loop, determinism, and the music's synthesis cost.
#include "engine/backend/sdl/Synth.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace pivora::sdl {
namespace {

int sampleAt(const PcmClip& c, size_t frame, int channel) {
  return c.samples[frame * static_cast<size_t>(c.channels) + static_cast<size_t>(channel)];
}

int peak(const PcmClip& c) {
  int p = 0;
  for (int16_t s : c.samples) p = std::max(p, std::abs(static_cast<int>(s)));
  return p;
}

// The largest jump between neighbouring samples of one channel inside the clip.
int largestStep(const PcmClip& c, int channel) {
  int step = 0;
  for (size_t i = 1; i < c.frames(); ++i)
    step = std::max(step, std::abs(sampleAt(c, i, channel) - sampleAt(c, i - 1, channel)));
  return step;
}

TEST(Synth, NamesAndFormat) {
  EXPECT_EQ(Synth::names(),
            (std::vector<std::string>{"disc", "button", "music", "chime", "chime_best"}));
  EXPECT_TRUE(Synth::has("music"));
  EXPECT_FALSE(Synth::has("nope"));
  EXPECT_TRUE(Synth::make("nope").samples.empty());
  for (const std::string& name :
       {std::string("disc"), std::string("button"), std::string("chime")}) {
    const PcmClip c = Synth::make(name);
    EXPECT_EQ(c.sampleRate, 44100);
    EXPECT_EQ(c.channels, 2);
    EXPECT_EQ(c.samples.size() % 2, 0u);
  }
}

TEST(Synth, EffectsHaveTheirLengthsAndCleanEdges) {
  const PcmClip disc = Synth::make("disc"), button = Synth::make("button"),
                chime = Synth::make("chime");
  EXPECT_GE(disc.seconds(), 0.060);
  EXPECT_LE(disc.seconds(), 0.150);
  EXPECT_GE(button.seconds(), 0.030);
  EXPECT_LE(button.seconds(), 0.080);
  // The solved level's chime rings on, but is over before the level-complete popup has settled
  // its stars.
  EXPECT_GE(chime.seconds(), 0.5);
  EXPECT_LE(chime.seconds(), 1.0);
  for (const PcmClip* c : {&disc, &button, &chime}) {
    EXPECT_GT(peak(*c), 8000);   // audible
    EXPECT_LT(peak(*c), 32767);  // not clipped
    // Starts from silence and ends in silence: no click at either edge.
    EXPECT_LE(std::abs(sampleAt(*c, 0, 0)), 64);
    EXPECT_LE(std::abs(sampleAt(*c, c->frames() - 1, 0)), 16);
    EXPECT_LE(std::abs(sampleAt(*c, c->frames() - 1, 1)), 16);
    // The attack is fast: the clip is loud within its first 5 ms.
    int early = 0;
    for (size_t i = 0; i < static_cast<size_t>(0.005 * c->sampleRate); ++i)
      early = std::max(early, std::abs(sampleAt(*c, i, 0)));
    EXPECT_GT(early, peak(*c) / 3);
    // The tail is quieter than the head: it decays.
    int tail = 0;
    for (size_t i = c->frames() * 3 / 4; i < c->frames(); ++i)
      tail = std::max(tail, std::abs(sampleAt(*c, i, 0)));
    EXPECT_LT(tail, peak(*c) / 4);
  }
}

TEST(Synth, MusicLoopsWithoutAClick) {
  const PcmClip music = Synth::make("music");
  EXPECT_EQ(music.channels, 2);
  EXPECT_GE(music.seconds(), 30.0);
  EXPECT_LE(music.seconds(), 60.0);
  EXPECT_GT(peak(music), 8000);
  for (int ch = 0; ch < 2; ++ch) {
    const int boundary = std::abs(sampleAt(music, 0, ch) - sampleAt(music, music.frames() - 1, ch));
    const int inside = largestStep(music, ch);
    // Joining the end to the start is a step like any other inside the loop, far below the
    // loop's largest one.
    EXPECT_LE(boundary, inside / 2)
        << "channel " << ch << " boundary " << boundary << " inside " << inside;
    // And the waveform carries on: the slope across the join matches the slope just before.
    const int before =
        sampleAt(music, music.frames() - 1, ch) - sampleAt(music, music.frames() - 2, ch);
    const int across = sampleAt(music, 0, ch) - sampleAt(music, music.frames() - 1, ch);
    EXPECT_LE(std::abs(across - before), std::max(64, inside / 8)) << "channel " << ch;
  }
  // Not silent anywhere for long: every second of the loop has sound.
  for (size_t s = 0; s + 1 < static_cast<size_t>(music.seconds()); ++s) {
    int loudest = 0;
    for (size_t i = s * 44100; i < (s + 1) * 44100; ++i)
      loudest = std::max(loudest, std::abs(sampleAt(music, i, 0)));
    EXPECT_GT(loudest, 1000) << "second " << s;
  }
}

TEST(Synth, IsDeterministic) {
  for (const std::string& name : Synth::names())
    EXPECT_EQ(Synth::make(name).samples, Synth::make(name).samples) << name;
}

TEST(Synth, MusicStreamIsTheClipInAnyBlocksAndLoopsOn) {
  const PcmClip music = Synth::make("music");
  EXPECT_FALSE(Synth::streams("disc"));
  EXPECT_EQ(Music::make("disc"), nullptr);
  ASSERT_TRUE(Synth::streams("music"));
  // Read in blocks of awkward sizes: the same samples as the whole clip, then the loop again.
  std::unique_ptr<PcmStream> looping = Music::play(Music::make("music"), true);
  std::vector<int16_t> got(2 * 2 * music.frames());
  const size_t blocks[] = {1, 7, 1023, 4096, 300};
  size_t done = 0;
  for (size_t k = 0; done < got.size() / 2; ++k) {
    const size_t n = std::min(blocks[k % std::size(blocks)], got.size() / 2 - done);
    ASSERT_EQ(looping->read(got.data() + 2 * done, n), n);
    done += n;
  }
  ASSERT_EQ(done, 2 * music.frames());
  EXPECT_TRUE(std::equal(music.samples.begin(), music.samples.end(), got.begin()));
  // The second time round the echo and the reverb carry on from the end instead of starting
  // from their pre-rolled state: the same loop, to within the last bits.
  int drift = 0;
  for (size_t i = 0; i < music.samples.size(); ++i)
    drift = std::max(drift, std::abs(got[music.samples.size() + i] - music.samples[i]));
  EXPECT_LE(drift, 8);
  // Played once, it ends after the loop.
  std::unique_ptr<PcmStream> once = Music::play(Music::make("music"), false);
  std::vector<int16_t> all(2 * (music.frames() + 100));
  EXPECT_EQ(once->read(all.data(), music.frames() + 100), music.frames());
  EXPECT_EQ(once->read(all.data(), 10), 0u);
}

TEST(Synth, MusicMadeInSlicesIsTheMusicMadeAtOnce) {
  // A slice of one block at a time, as the browser makes it between frames: the same gain, so
  // the same samples.
  MusicPreparation slices("music");
  EXPECT_EQ(slices.music(), nullptr);
  int calls = 0;
  while (!slices.advance(1)) ++calls;
  EXPECT_GT(calls, 100);
  EXPECT_TRUE(slices.advance(1)) << "done stays done";
  ASSERT_NE(slices.music(), nullptr);
  const PcmClip whole = Synth::make("music");
  std::vector<int16_t> got(whole.samples.size());
  ASSERT_EQ(Music::play(slices.music(), false)->read(got.data(), whole.frames()), whole.frames());
  EXPECT_EQ(got, whole.samples);
  // A name that is no score is ready at once, with nothing.
  MusicPreparation none("disc");
  EXPECT_TRUE(none.advance(1));
  EXPECT_EQ(none.music(), nullptr);
}

// A canonical 16-bit PCM WAV file, for a listen.
bool writeWav(const PcmClip& c, const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(PIVORA_BINARY_DIR) / "shots";
  std::filesystem::create_directories(dir);
  std::ofstream out(dir / name, std::ios::binary);
  auto u32 = [&](uint32_t v) {
    out.put(static_cast<char>(v))
        .put(static_cast<char>(v >> 8))
        .put(static_cast<char>(v >> 16))
        .put(static_cast<char>(v >> 24));
  };
  auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v)).put(static_cast<char>(v >> 8)); };
  const auto bytes = static_cast<uint32_t>(c.samples.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(c.channels));
  u32(static_cast<uint32_t>(c.sampleRate));
  u32(static_cast<uint32_t>(c.sampleRate * c.channels * 2));
  u16(static_cast<uint16_t>(c.channels * 2));
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (int16_t s : c.samples) u16(static_cast<uint16_t>(s));
  return static_cast<bool>(out);
}

TEST(Synth, WritesTheClipsAsWavFiles) {
  for (const std::string& name : Synth::names())
    EXPECT_TRUE(writeWav(Synth::make(name), name + ".wav")) << name;
}

}  // namespace
}  // namespace pivora::sdl
