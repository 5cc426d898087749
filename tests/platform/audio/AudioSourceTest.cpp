/*
 * Drives AudioSource components through a headless engine: scenes are loaded from JSON text, time
 * advances in engine steps, and the outcome is read from the source, the backend's voice or the
 * log. The fixture registers the audio components, starts the AudioSystem and places two shipped
 * sounds and a mixer among the test's resources before a scene can refer to them. Covered are the
 * life of a sound from awake to stop, the source's own pause against the listener's, and mixer
 * routing. The last tests move the AudioSystem from its silent backend to SDL's dummy device. That
 * works only before anything has played, so no scene is loaded ahead of it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Resources.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

const std::filesystem::path kShippedAudio =
    std::filesystem::path(RICOCHET_SOURCE_DIR) / "assets/Resources/Audio";

// The path of a group is the mixer's resource path followed by the group's name, as in
// "Audio/TestMixer/Music".
constexpr const char* kMixer = R"({"groups": [{"name": "Music", "exposedParameter": "MusicVolume"},
                                              {"name": "SFX", "exposedParameter": "SFXVolume"}]})";

/// Sources in a headless engine, with two of the game's sounds and a two-group mixer among its resources.
class AudioSourceTest : public testing_support::EngineFixture {
protected:
    AudioSourceTest() {
        // The component types must be registered before a scene that names "AudioSource" is
        // loaded.
        RegisterAudioComponents(registry);
        engine().Start<AudioSystem>();
        // copy_file does not create missing folders, so the directory has to exist first.
        std::filesystem::create_directories(assetsDir() / "Resources/Audio");
        for (const char* file : {"ButtonPressed.wav", "PlayerShot.ogg"}) {
            std::filesystem::copy_file(kShippedAudio / file, assetsDir() / "Resources/Audio" / file);
        }
        WriteResource("Audio/TestMixer", kMixer);
    }

    /// One object named "Speaker" holding a source with these fields (a JSON object's members).
    AudioSource& Speaker(const std::string& fields) {
        // The fields are pasted in as they are, without outer braces. The tail closes, in order,
        // the fields, the component, its list, the object, its list and the scene.
        LoadSceneText(
            R"({"objects": [{"id": "S", "name": "Speaker", "components": [{"type": "AudioSource", "fields": {)" +
            fields + "}}]}]}");
        return *GameObject::Find("Speaker")->GetComponent<AudioSource>();
    }

    AudioSystem& audio() { return AudioSystem::Current(); }
    // Reads the voice behind the source, so the tests see the playback position in seconds as the
    // backend keeps it.
    float Position(const AudioSource& source) { return audio().backend().Position(source.voice()); }
    // Works only while the system is headless, since headless() gives null once a device is open.
    float AppliedGain(const AudioSource& source) { return audio().headless()->AppliedGain(source.voice()); }
};

TEST_F(AudioSourceTest, PlaysOnAwakeAndAOneShotEndsAtItsLength) {
    AudioSource& click = Speaker(R"("clip": "Audio/ButtonPressed")");
    ASSERT_TRUE(click.clip());
    EXPECT_TRUE(click.isPlaying());
    EXPECT_FALSE(audio().OnDevice());
    // Half the length must leave the click playing. The second half gets one extra frame, because
    // time moves in whole frames and could otherwise stop just short of the end.
    StepSeconds(click.clip()->Length() * 0.5);
    EXPECT_TRUE(click.isPlaying());
    EXPECT_GT(Position(click), 0.0f);
    StepSeconds(click.clip()->Length() * 0.5 + kFrame);
    EXPECT_FALSE(click.isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysOnPastItsEnd) {
    AudioSource& shot = Speaker(R"("clip": "Audio/PlayerShot", "loop": true)");
    ASSERT_TRUE(shot.clip());
    StepSeconds(shot.clip()->Length() * 2.5);
    EXPECT_TRUE(shot.isPlaying());
    // After 2.5 lengths a loop is halfway through its third pass. The tolerance of two frames
    // absorbs the rounding to whole steps.
    EXPECT_NEAR(Position(shot), shot.clip()->Length() * 0.5f, 2 * kFrame);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceUnPauseGoesOnAndStopEndsForGood) {
    AudioSource& shot = Speaker(R"("clip": "Audio/PlayerShot", "loop": true)");
    Step(6);
    shot.Pause();
    // Read after Pause, so the following six steps must leave exactly this value.
    const float held = Position(shot);
    Step(6);
    EXPECT_FALSE(shot.isPlaying());
    EXPECT_FLOAT_EQ(Position(shot), held);
    shot.UnPause();
    // One step is needed before the position can have moved past the held one.
    Step();
    EXPECT_TRUE(shot.isPlaying());
    EXPECT_GT(Position(shot), held);

    shot.Stop();
    EXPECT_FALSE(shot.isPlaying());
    shot.UnPause();
    EXPECT_FALSE(shot.isPlaying()) << "a stopped sound does not come back";
    shot.Play();
    EXPECT_TRUE(shot.isPlaying());
    // No step lies between Play and this check, so the new voice is still at its very start.
    EXPECT_FLOAT_EQ(Position(shot), 0.0f) << "Play starts from the beginning";
}

TEST_F(AudioSourceTest, PlayOnAwakeOffWaitsForPlayAndANewClipCutsTheOldOne) {
    AudioSource& source = Speaker(R"("clip": "Audio/PlayerShot", "playOnAwake": false)");
    Step();
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Changing the clip stops the sound that was playing and does not start the new one; that
    // takes another Play.
    source.SetClip(Resources::Load<AudioClip>("Audio/ButtonPressed"));
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip()->Name(), "ButtonPressed");
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsAndEnablingPlaysOnAwakeAgain) {
    AudioSource& source = Speaker(R"("clip": "Audio/PlayerShot", "loop": true)");
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << "a disabled source does not play";
    // The scene leaves playOnAwake at its default, which is on, so enabling the source starts the
    // loop without a call to Play.
    source.SetEnabled(true);
    EXPECT_TRUE(source.isPlaying());
    // Deactivating the whole object ends the sound just as disabling the component does.
    source.gameObject()->SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.Contains("disabled", LogLevel::Warning));
}

TEST_F(AudioSourceTest, MixerParametersScaleTheSourcesRoutedToTheirGroup) {
    // A fatal failure while loading ends the test here, before the lookups below dereference
    // objects that would not exist.
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [
      {"id": "M", "name": "Music", "components": [{"type": "AudioSource",
       "fields": {"clip": "Audio/PlayerShot", "loop": true, "volume": 0.5, "mixerGroup": "Audio/TestMixer/Music"}}]},
      {"id": "E", "name": "Effect", "components": [{"type": "AudioSource",
       "fields": {"clip": "Audio/PlayerShot", "loop": true, "volume": 0.8, "mixerGroup": "Audio/TestMixer/SFX"}}]}]})"));
    AudioSource& music = *GameObject::Find("Music")->GetComponent<AudioSource>();
    AudioSource& effect = *GameObject::Find("Effect")->GetComponent<AudioSource>();
    const std::shared_ptr<const AudioMixer> mixer = Resources::Load<AudioMixer>("Audio/TestMixer");
    ASSERT_TRUE(mixer);

    // The parameter acts on voices that already play: 0.5 * 0.4 = 0.2 for the music, while the
    // effect in the other group stays at 0.8.
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", 0.4f));
    EXPECT_FLOAT_EQ(AppliedGain(music), 0.2f);
    EXPECT_FLOAT_EQ(AppliedGain(effect), 0.8f);
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), 0.4f);
    // A fade moves the source's volume every frame; each step reaches the sound under the group's gain.
    music.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(AppliedGain(music), 0.1f);
    // The source's own volume is clamped to 1, apart from the group's gain.
    music.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(music.volume(), 1.0f);

    EXPECT_FALSE(mixer->SetFloat("MasterVolume", 0.1f));
    EXPECT_FALSE(mixer->GetFloat("MasterVolume"));
    EXPECT_TRUE(log.Contains("exposes no parameter 'MasterVolume'", LogLevel::Warning));
}

TEST_F(AudioSourceTest, TheListenersPauseHoldsEverySoundAndKeepsEachSourcesOwnPause) {
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [
      {"id": "A", "name": "A", "components": [{"type": "AudioSource", "fields": {"clip": "Audio/PlayerShot", "loop": true}}]},
      {"id": "B", "name": "B", "components": [{"type": "AudioSource", "fields": {"clip": "Audio/PlayerShot", "loop": true}}]}]})"));
    AudioSource& a = *GameObject::Find("A")->GetComponent<AudioSource>();
    AudioSource& b = *GameObject::Find("B")->GetComponent<AudioSource>();
    Step(3);
    // One source is paused by itself before the listener pauses everything, so that lifting the
    // listener's pause can be seen to wake the other one only.
    b.Pause();
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::pause());
    const float held = Position(a);
    Step(10);
    EXPECT_FLOAT_EQ(Position(a), held);
    // A source held by the listener still reports that it is playing, though its position stands
    // still. Its own Pause makes isPlaying false.
    EXPECT_TRUE(a.isPlaying()) << "it goes on once the pause lifts";
    AudioListener::SetPause(false);
    Step();
    EXPECT_GT(Position(a), held);
    EXPECT_FALSE(b.isPlaying()) << "paused by its own Pause, it stays paused";
}

TEST_F(AudioSourceTest, AMissingClipOrGroupIsLoggedWithItsObjectAndNothingBreaks) {
    // Both the clip and the group are unknown. The source is still created, and each problem gets
    // its own message.
    AudioSource& lost = Speaker(R"("clip": "Audio/NoSuchSound", "mixerGroup": "Audio/TestMixer/Voices")");
    EXPECT_FALSE(lost.clip());
    log.ExpectError("Audio clip 'Audio/NoSuchSound' not found");
    EXPECT_TRUE(log.Contains("AudioSource on 'Speaker' has no clip", LogLevel::Warning));
    lost.Play();
    EXPECT_FALSE(lost.isPlaying());

    // Giving the source a real clip is enough to make it usable. The unknown group costs only a
    // warning.
    lost.SetClip(Resources::Load<AudioClip>("Audio/PlayerShot"));
    lost.Play();
    EXPECT_TRUE(lost.isPlaying()) << "an unknown group plays ungrouped";
    EXPECT_TRUE(log.Contains("no mixer group 'Audio/TestMixer/Voices'", LogLevel::Warning));
}

// The problem text serves twice: as the fragment expected in the log and as the printed
// description of a failing case.
struct BrokenMixer {
    const char* text;
    const char* problem;
};

void PrintTo(const BrokenMixer& c, std::ostream* out) {
    *out << c.problem;
}

class AudioMixerAsset : public AudioSourceTest, public testing::WithParamInterface<BrokenMixer> {};

TEST_P(AudioMixerAsset, ThatCannotBeUsedIsRefusedWithItsPath) {
    WriteResource("Audio/Broken", GetParam().text);
    EXPECT_FALSE(Resources::Load<AudioMixer>("Audio/Broken"));
    log.ExpectError("Audio mixer 'Audio/Broken'");
    log.ExpectError(GetParam().problem);
}

// The cases fail at successive stages: text that does not parse, a valid object with no groups,
// and a group that lacks its parameter.
INSTANTIATE_TEST_SUITE_P(Files, AudioMixerAsset,
                         testing::Values(BrokenMixer{"not json", "is not a JSON object"},
                                         BrokenMixer{R"({"groups": []})", "names no usable group"},
                                         BrokenMixer{R"({"groups": [{"name": "Music"}]})",
                                                     "group 'Music' needs a name and an exposed parameter"}));

TEST_F(AudioSourceTest, AMissingMixerIsRefusedWithItsPath) {
    EXPECT_FALSE(Resources::Load<AudioMixer>("Audio/NoMixer"));
    log.ExpectError("Audio mixer 'Audio/NoMixer' not found");
}

TEST_F(AudioSourceTest, TheDeviceTakesOverTheMixerAndThePauseButOnlyBeforeAnythingPlays) {
    // SDL reads this variable when its audio starts, so it must be set before OpenDevice. The
    // dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = Resources::Load<AudioMixer>("Audio/TestMixer");
    ASSERT_TRUE(mixer);
    // The gain and the pause are set while the system is still headless. The checks after
    // OpenDevice then show that both were carried over to the device.
    mixer->SetFloat("SFXVolume", 0.3f);
    AudioListener::SetPause(true);
    if (!audio().OpenDevice()) GTEST_SKIP() << "no sound device opens here";
    EXPECT_TRUE(audio().OnDevice());
    EXPECT_EQ(audio().headless(), nullptr);
    EXPECT_EQ(mixer->GetFloat("SFXVolume"), 0.3f);
    EXPECT_TRUE(AudioListener::pause());
}

TEST_F(AudioSourceTest, TheDeviceIsRefusedOnceSomethingPlayedAndWhenNoneOpens) {
    // The source plays on awake, so by the next line something has already played and the device
    // is refused.
    Speaker(R"("clip": "Audio/ButtonPressed")");
    EXPECT_FALSE(audio().OpenDevice());
    log.ExpectError("before anything plays");

    // A second system on which nothing has played, so its refusal can come only from the unknown
    // driver.
    AudioSystem fresh(engine());
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(fresh.OpenDevice());
    log.ExpectError("Audio target 'no-such-driver' not available");
    // The variable belongs to the process, so the unusable name is replaced before later tests
    // open a device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(fresh.OnDevice());
    EXPECT_TRUE(log.Contains("runs silent", LogLevel::Warning));
}

}  // namespace
