// Sound: the two switches, the effects, the button pictures and the music across scenes.
#include <gtest/gtest.h>

#include "presentation/PresentationFixture.h"
#include "presentation/VolumeManager.h"
#include "storage/StoredSettings.h"

namespace pivora::test {
namespace {

using AT = VolumeConfig::AudioType;

// Counts what reaches the mixer, to see the music started exactly once.
class CountingBackend : public AudioBackend {
 public:
  void playOneShot(const AudioSource&, const std::string&, float) override {}
  // Keeps the address as well as the count, so a test can tell which source was started. The
  // pointer is only compared, not followed.
  void play(const AudioSource& s) override {
    ++plays;
    lastPlayed = &s;
  }
  void stop(const AudioSource&) override { ++stops; }
  void volumeChanged(const AudioSource&) override {}
  int plays = 0;
  int stops = 0;
  const AudioSource* lastPlayed = nullptr;
};

// Puts a counting backend under the sound objects. The backend is a member of this class and so is
// destroyed before the world in the base class; the destructor must therefore empty the world and
// uninstall the backend first, or the sources would outlive what they report to.
class SoundTest : public PresentationTest {
 protected:
  // Installed before any test calls makeConfig(), so the first start of the music is counted too.
  SoundTest() { AudioBackend::install(&backend); }
  ~SoundTest() override {
    // The sources go before the backend they report to.
    for (const auto& o : world.objects()) o->destroy();
    // Gives the destroyed objects a frame to go while the backend is still installed.
    frames(1);
    AudioBackend::install(nullptr);
  }
  // Reads a static instance, so makeConfig() or a scene load has to come first; the same holds for
  // ui() and music().
  VolumeConfig& volume() { return *VolumeConfig::instance.get(); }
  AudioSource& ui() { return *volume().uiAudioSource.get(); }
  AudioSource& music() { return *volume().backgroudAudioSource.get(); }
  // Builds a tagged button whose name decides which switch it shows. In gfx, entry 0 is the
  // picture for off and entry 1 the one for on.
  Object* makeButton(const std::string& name, std::array<std::string, 2> gfx,
                     bool iconChild = false) {
    World::BuildScope scope(world);
    Object* b = world.createObject(name);
    b->setTag("Button");
    Object* forward = world.createObject("Forward", b);
    world.createObject("Top", forward)->addComponent<SpriteRenderer>("button", Vec2{3, 1});
    if (iconChild)
      world.createObject("Icon", forward)->addComponent<SpriteRenderer>("dot", Vec2{1, 1});
    b->addComponent<VolumeManager>()->volumeGFX = gfx;
    return b;
  }
  // The child path must exist and carry a SpriteRenderer, as neither result is checked for null.
  static std::string picture(Object* button, const char* child = "Forward/Top") {
    return button->findChild(child)->getComponent<SpriteRenderer>()->sprite;
  }
  CountingBackend backend;
};

// An empty store counts as both switches on.
TEST_F(SoundTest, FreshStoreHasBothSourcesOnAndTheMusicLooping) {
  makeConfig();
  EXPECT_FLOAT_EQ(ui().volume(), 1.0f);
  EXPECT_FLOAT_EQ(music().volume(), 1.0f);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_TRUE(music().loop);
  EXPECT_EQ(music().clip, "music");
  EXPECT_EQ(backend.plays, 1);
}

TEST_F(SoundTest, StoredSwitchesApplyAtStart) {
  // Written before makeConfig(), because the volume is set from the store when the objects start.
  // The music must stay at 1, which shows that the switches are separate.
  store.setInt(StoredSettings::UI_VOLUME_STATUS, 0);
  makeConfig();
  EXPECT_FLOAT_EQ(ui().volume(), 0.0f);
  EXPECT_FLOAT_EQ(music().volume(), 1.0f);
}

// Runs the same steps for both switches through member pointers. The null argument means no button
// was pressed: a toggle must work without one.
TEST_F(SoundTest, TogglingTwiceRestoresValueAndVolume) {
  makeConfig();
  struct Case {
    const char* key;
    void (VolumeConfig::*toggle)(Object*);
    bool effects;
  };
  const Case cases[] = {
      {StoredSettings::UI_VOLUME_STATUS, &VolumeConfig::toggleUiVolumeStatus, true},
      {StoredSettings::MUSIC_VOLUME_STATUS, &VolumeConfig::toggleMusicVolumeStatus, false}};
  for (const Case& c : cases) {
    (volume().*c.toggle)(nullptr);
    // The default -1 tells a missing key from a stored 0.
    EXPECT_EQ(store.getInt(c.key, -1), 0) << c.key;
    EXPECT_FLOAT_EQ((c.effects ? ui() : music()).volume(), 0.0f) << c.key;
    (volume().*c.toggle)(nullptr);
    EXPECT_EQ(store.getInt(c.key, -1), 1) << c.key;
    EXPECT_FLOAT_EQ((c.effects ? ui() : music()).volume(), 1.0f) << c.key;
  }
  // Off and on again, the music plays on where it was: never restarted.
  EXPECT_TRUE(music().isPlaying());
  // Still the single start from makeConfig(): switching off only lowers the volume to 0 and does
  // not stop the source.
  EXPECT_EQ(backend.plays, 1);
}

// Six calls give four entries, since types 2 and -1 play nothing. An effect that is switched off
// is still played, at volume 0, so the switch shows in the volume and not in the number of
// entries.
TEST_F(SoundTest, EffectsPlayEvenWhenSwitchedOffAndUnknownTypesPlayNothing) {
  makeConfig();
  volume().playAudio(AT::BUTTON);
  volume().toggleUiVolumeStatus(nullptr);
  volume().playAudio(AT::DISC);
  volume().playDiscAudio(0);
  // The argument makes no difference to the clip: 0 and 41 both give "disc".
  volume().playDiscAudio(41);
  volume().playAudio(static_cast<AT>(2));
  volume().playAudio(static_cast<AT>(-1));
  const auto& played = AudioSource::played();
  // Stops here on a mismatch, because the entries are then read by index.
  ASSERT_EQ(played.size(), 4u);
  EXPECT_EQ(played[0].clip, "button");
  EXPECT_FLOAT_EQ(played[0].volume, 1.0f);
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(played[i].clip, "disc");
    EXPECT_FLOAT_EQ(played[i].volume, 0.0f);
  }
}

// The "Volume" button combines both switches and shows off only when both are off, as in the last
// row. "Pause" gets the same pictures and tag but is not a sound button by name, so its sprite
// must stay as built.
TEST_F(SoundTest, ButtonPicturesFollowTheStoredSwitches) {
  struct Case {
    int ui, music;
    const char* uiPic;
    const char* musicPic;
    const char* volumePic;
  };
  const Case cases[] = {
      {1, 1, "icon_sound_on", "icon_music_on", "icon_sound_on"},
      {0, 1, "icon_sound_off", "icon_music_on", "icon_sound_on"},
      {1, 0, "icon_sound_on", "icon_music_off", "icon_sound_on"},
      {0, 0, "icon_sound_off", "icon_music_off", "icon_sound_off"},
  };
  makeConfig();
  Object* uiButton = makeButton("UiVolume", {"icon_sound_off", "icon_sound_on"});
  Object* musicButton = makeButton("MusicVolume", {"icon_music_off", "icon_music_on"});
  Object* volumeButton = makeButton("Volume", {"icon_sound_off", "icon_sound_on"});
  Object* other = makeButton("Pause", {"icon_sound_off", "icon_sound_on"});
  frames(1);
  // The state carries over from row to row, and a toggle is pressed only where the store differs.
  // Going from {0, 1} to {1, 0} presses both.
  for (const Case& c : cases) {
    // Reached through the toggles, as the buttons do it.
    if (store.getInt(StoredSettings::UI_VOLUME_STATUS, 1) != c.ui)
      volume().toggleUiVolumeStatus(uiButton);
    // The default 1 matches a fresh store, where a missing key means on.
    if (store.getInt(StoredSettings::MUSIC_VOLUME_STATUS, 1) != c.music)
      volume().toggleMusicVolumeStatus(musicButton);
    std::string what = "ui " + std::to_string(c.ui) + " music " + std::to_string(c.music);
    EXPECT_EQ(picture(uiButton), c.uiPic) << what;
    EXPECT_EQ(picture(musicButton), c.musicPic) << what;
    // This button is not passed to either toggle, so it has to be refreshed along with the one
    // pressed.
    EXPECT_EQ(picture(volumeButton), c.volumePic) << what;
    EXPECT_EQ(picture(other), "button") << what;
  }
}

// With an "Icon" child, the picture goes there and "Top" keeps its own sprite; the other tests
// cover buttons without one.
TEST_F(SoundTest, PictureGoesOnTheIconChildWhenThereIsOne) {
  store.setInt(StoredSettings::MUSIC_VOLUME_STATUS, 0);
  makeConfig();
  Object* b = makeButton("MusicVolume", {"icon_music_off", "icon_music_on"}, true);
  frames(1);
  EXPECT_EQ(picture(b, "Forward/Icon"), "icon_music_off");
  EXPECT_EQ(picture(b), "button");
}

// Both scenes ask for the configuration objects, as real ones may be entered in any order. The
// second request must find the objects that survived the load and add nothing.
TEST_F(SoundTest, MusicStartsOnceAndPlaysOnAcrossSceneLoads) {
  auto scene = [](World& w) {
    content::ensureConfigObjects(w);
    w.createObject("Scene marker");
  };
  world.registerScene("First", scene);
  world.registerScene("Second", scene);
  world.loadScene("First");
  frames(2);
  // A handle, unlike the raw source pointer, can be asked after a load whether its object still
  // exists.
  ObjectHandle volumeObject = world.find("VolumeConfig")->handle();
  AudioSource* source = &music();
  ObjectHandle marker = world.find("Scene marker")->handle();
  for (const char* next : {"Second", "First"}) {
    world.loadScene(next);
    frames(2);
    EXPECT_FALSE(marker.get()) << next;  // the scene itself was replaced
    marker = world.find("Scene marker")->handle();
    ASSERT_TRUE(volumeObject.get()) << next;
    // The same address after each load means the source was kept, not rebuilt with equal settings.
    EXPECT_EQ(&music(), source) << next;
    EXPECT_TRUE(source->isPlaying()) << next;
    EXPECT_EQ(world.findObjectsOfType<VolumeConfig>().size(), 1u) << next;
    EXPECT_EQ(world.findAllWithTag("Storage").size(), 1u) << next;
  }
  // One start and no stop over three loads: the music was not interrupted, which isPlaying() alone
  // could not show.
  EXPECT_EQ(backend.plays, 1);
  EXPECT_EQ(backend.stops, 0);
  EXPECT_EQ(backend.lastPlayed, source);
}

}  // namespace
}  // namespace pivora::test
