/*
 * Checks how mixer groups scale the voices of a NullAudioBackend, which lets the resulting gain be
 * read back without a sound device. The fixture sets up two groups, each driven by a named
 * parameter, and a clip to play. Tests then change a parameter or a voice's volume and compare
 * AppliedGain with the product of the two. The rest covers clamping, values that are not numbers,
 * unknown names and duplicate groups.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "platform/audio/NullAudioBackend.h"
#include "support/LogCapture.h"

using platform::AudioClip;
using platform::AudioVoice;
using platform::LogLevel;
using platform::NullAudioBackend;

namespace {

class AudioMixerTest : public ::testing::Test {
protected:
    AudioMixerTest() {
        audio.Mixer().AddGroup("Music", "MusicVolume");
        audio.Mixer().AddGroup("SFX", "SFXVolume");
    }

    // Members are built in this order and before the constructor body runs, so the log already
    // captures when the backend and the clip are created.
    testing_support::LogCapture log;
    NullAudioBackend audio;
    // 1000 zero samples at 1000 Hz in one channel: one second of silence.
    std::shared_ptr<const AudioClip> clip =
        AudioClip::Create("Tone", 1000, 1, std::vector<std::int16_t>(1000));
};

TEST_F(AudioMixerTest, ParameterScalesEveryVoiceOfItsGroupAtOnce) {
    const AudioVoice music = audio.Play(clip, 0.5f, true, "Music");
    const AudioVoice effect = audio.Play(clip, 0.8f, false, "SFX");
    EXPECT_FLOAT_EQ(audio.AppliedGain(music), 0.5f);

    // The music voice is already playing, so the change must reach it at once: 0.5 * 0.4 = 0.2.
    // The effect sits in the other group and keeps 0.8.
    EXPECT_TRUE(audio.Mixer().SetFloat("MusicVolume", 0.4f));
    EXPECT_FLOAT_EQ(audio.AppliedGain(music), 0.2f);
    EXPECT_FLOAT_EQ(audio.AppliedGain(effect), 0.8f);
    EXPECT_EQ(audio.Mixer().GetFloat("MusicVolume"), 0.4f);

    audio.SetVolume(music, 0.25f);
    EXPECT_FLOAT_EQ(audio.AppliedGain(music), 0.1f);
    // A voice started after the change takes the group's current gain too: 1.0 * 0.4 = 0.4.
    const AudioVoice later = audio.Play(clip, 1.0f, false, "Music");
    EXPECT_FLOAT_EQ(audio.AppliedGain(later), 0.4f);
}

struct ClampCase {
    float value;
    float gain;
};

void PrintTo(const ClampCase& c, std::ostream* out) {
    *out << c.value << " gives " << c.gain;
}

// Combines the fixture with a parameter, so the clamp cases run on the same two groups.
class AudioMixerClamp : public AudioMixerTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(AudioMixerClamp, ParameterHoldsAGainFromZeroToOne) {
    EXPECT_TRUE(audio.Mixer().SetFloat("SFXVolume", GetParam().value));
    EXPECT_EQ(audio.Mixer().GetFloat("SFXVolume"), GetParam().gain);
}

// Values outside the range are accepted and pulled to the nearer end, 1.5 to 1 and -0.2 to 0.
// Infinity counts as too large, not as invalid.
INSTANTIATE_TEST_SUITE_P(Values, AudioMixerClamp,
                         ::testing::Values(ClampCase{0.3f, 0.3f}, ClampCase{0.0f, 0.0f},
                                           ClampCase{1.5f, 1.0f}, ClampCase{-0.2f, 0.0f},
                                           ClampCase{std::numeric_limits<float>::infinity(), 1.0f}));

TEST_F(AudioMixerTest, UnknownParameterOrNotANumberChangesNothing) {
    const AudioVoice music = audio.Play(clip, 1.0f, true, "Music");
    EXPECT_FALSE(audio.Mixer().SetFloat("MasterVolume", 0.1f));
    EXPECT_TRUE(log.Contains("MasterVolume", LogLevel::Warning));
    EXPECT_FALSE(audio.Mixer().GetFloat("MasterVolume"));
    // NaN is refused rather than clamped, and both the parameter and the voice's volume keep their
    // former value.
    EXPECT_FALSE(audio.Mixer().SetFloat("MusicVolume", std::nanf("")));
    EXPECT_EQ(audio.Mixer().GetFloat("MusicVolume"), 1.0f);
    audio.SetVolume(music, std::nanf(""));
    EXPECT_FLOAT_EQ(audio.AppliedGain(music), 1.0f);
}

TEST_F(AudioMixerTest, UnknownGroupPlaysUngroupedAndSaysSo) {
    // Lowering the music group first makes a wrong routing visible: in that group the voice would
    // have 0.6 * 0.5 = 0.3 instead of 0.6.
    audio.Mixer().SetFloat("MusicVolume", 0.5f);
    const AudioVoice voice = audio.Play(clip, 0.6f, false, "Ambience");
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_FLOAT_EQ(audio.AppliedGain(voice), 0.6f);
    EXPECT_TRUE(log.Contains("Ambience", LogLevel::Warning));
}

TEST_F(AudioMixerTest, GroupsAndParametersAreUnique) {
    EXPECT_FALSE(audio.Mixer().AddGroup("Music", "OtherVolume"));
    EXPECT_FALSE(audio.Mixer().AddGroup("Voices", "SFXVolume"));
    EXPECT_FALSE(audio.Mixer().AddGroup("Voices", ""));
    // The refused attempts must leave nothing behind, or the name "Voices" would be taken by now.
    // A new parameter starts at full gain.
    EXPECT_TRUE(audio.Mixer().AddGroup("Voices", "VoicesVolume"));
    EXPECT_EQ(audio.Mixer().GetFloat("VoicesVolume"), 1.0f);
}

}  // namespace
