/*
 * Checks the mixer groups that a NullAudioBackend exposes through Groups(), with no sound device
 * involved. The fixture registers a music and an effects group, and the tests play a silent clip
 * into them. A voice's AppliedGain must be its own volume times the gain of its group, whichever
 * of the two changed last. Other tests cover the range of a parameter, names that do not exist,
 * and which repeated registrations are accepted.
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

class MixerGroupsTest : public ::testing::Test {
protected:
    // The backend and the log are members and so exist before this body runs; each test starts
    // with both groups at full gain.
    MixerGroupsTest() {
        audio.Groups().AddGroup("Music", "MusicVolume");
        audio.Groups().AddGroup("SFX", "SFXVolume");
    }

    testing_support::LogCapture log;
    NullAudioBackend audio;
    // One second of silence: 1000 samples at 1000 Hz. No test here advances time, so even the
    // one-shot voices stay alive.
    std::shared_ptr<const AudioClip> clip =
        AudioClip::Create("Tone", 1000, 1, std::vector<std::int16_t>(1000));
};

TEST_F(MixerGroupsTest, ParameterScalesEveryVoiceOfItsGroupAtOnce) {
    const AudioVoice music = audio.Play(clip, 0.5f, true, "Music");
    const AudioVoice effect = audio.Play(clip, 0.8f, false, "SFX");
    EXPECT_FLOAT_EQ(audio.AppliedGain(music), 0.5f);

    // Setting the parameter must change a voice that is already playing, 0.5 * 0.4 = 0.2, without
    // touching the other group.
    EXPECT_TRUE(audio.Groups().SetFloat("MusicVolume", 0.4f));
    EXPECT_FLOAT_EQ(audio.AppliedGain(music), 0.2f);
    EXPECT_FLOAT_EQ(audio.AppliedGain(effect), 0.8f);
    EXPECT_EQ(audio.Groups().GetFloat("MusicVolume"), 0.4f);

    // A new voice volume is combined with the group's gain and does not replace it: 0.25 * 0.4 =
    // 0.1.
    audio.SetVolume(music, 0.25f);
    EXPECT_FLOAT_EQ(audio.AppliedGain(music), 0.1f);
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

class MixerGroupsClamp : public MixerGroupsTest, public ::testing::WithParamInterface<ClampCase> {};

// SetFloat returns true even for a value out of range, because it stores the clamped gain: 1.5 is
// read back as 1.
TEST_P(MixerGroupsClamp, ParameterHoldsAGainFromZeroToOne) {
    EXPECT_TRUE(audio.Groups().SetFloat("SFXVolume", GetParam().value));
    EXPECT_EQ(audio.Groups().GetFloat("SFXVolume"), GetParam().gain);
}

INSTANTIATE_TEST_SUITE_P(Values, MixerGroupsClamp,
                         ::testing::Values(ClampCase{0.3f, 0.3f}, ClampCase{0.0f, 0.0f},
                                           ClampCase{1.5f, 1.0f}, ClampCase{-0.2f, 0.0f},
                                           ClampCase{std::numeric_limits<float>::infinity(), 1.0f}));

TEST_F(MixerGroupsTest, UnknownParameterOrNotANumberChangesNothing) {
    const AudioVoice music = audio.Play(clip, 1.0f, true, "Music");
    EXPECT_FALSE(audio.Groups().SetFloat("MasterVolume", 0.1f));
    EXPECT_TRUE(log.Contains("MasterVolume", LogLevel::Warning));
    // The refused write must not have created the parameter, so reading it still gives nothing.
    EXPECT_FALSE(audio.Groups().GetFloat("MasterVolume"));
    EXPECT_FALSE(audio.Groups().SetFloat("MusicVolume", std::nanf("")));
    EXPECT_EQ(audio.Groups().GetFloat("MusicVolume"), 1.0f);
    // A NaN volume is ignored, since multiplying it in would turn the voice's gain into NaN.
    audio.SetVolume(music, std::nanf(""));
    EXPECT_FLOAT_EQ(audio.AppliedGain(music), 1.0f);
}

TEST_F(MixerGroupsTest, UnknownGroupPlaysUngroupedAndSaysSo) {
    // The halved music gain would show up as 0.3 if the voice were put in that group by mistake.
    audio.Groups().SetFloat("MusicVolume", 0.5f);
    const AudioVoice voice = audio.Play(clip, 0.6f, false, "Ambience");
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_FLOAT_EQ(audio.AppliedGain(voice), 0.6f);
    EXPECT_TRUE(log.Contains("Ambience", LogLevel::Warning));
}

TEST_F(MixerGroupsTest, GroupsAndParametersAreUniqueButTheSamePairMayComeAgain) {
    // The gain is moved off its default of 1, so that a repeated registration that reset it would
    // be noticed.
    audio.Groups().SetFloat("MusicVolume", 0.5f);
    EXPECT_TRUE(audio.Groups().AddGroup("Music", "MusicVolume"));
    // Has to be checked before the refused calls below, which write errors to the log.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(audio.Groups().GetFloat("MusicVolume"), 0.5f) << "a repeated pair keeps its gain";
    // A pair that matches in only one half is a conflict, whether the group's name or the
    // parameter is the one in use.
    EXPECT_FALSE(audio.Groups().AddGroup("Music", "OtherVolume"));
    EXPECT_FALSE(audio.Groups().AddGroup("Voices", "SFXVolume"));
    EXPECT_FALSE(audio.Groups().AddGroup("Voices", ""));
    log.ExpectError("group 'Music' or parameter 'OtherVolume' already exists");
    log.ExpectError("group 'Voices' or parameter 'SFXVolume' already exists");
    log.ExpectError("a group needs a name and an exposed parameter (group 'Voices', parameter '')");
    // Succeeds because the two refused attempts did not reserve the name "Voices".
    EXPECT_TRUE(audio.Groups().AddGroup("Voices", "VoicesVolume"));
    EXPECT_EQ(audio.Groups().GetFloat("VoicesVolume"), 1.0f);
}

}  // namespace
