/*
 * Checks how NullAudioBackend keeps its voices when time comes only from Update calls, so playback
 * is repeatable and needs no device. Tests start voices on a half-second silent clip, advance
 * whole frames with Run, and compare state and position. They cover a voice's own pause, the pause
 * of all audio and how the two combine, the ending and looping of clips, and the limit on voices.
 * Handles of finished voices must stay harmless after their slot is used again.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/NullAudioBackend.h"
#include "support/LogCapture.h"

using platform::AudioClip;
using platform::AudioVoice;
using platform::NullAudioBackend;

namespace {

constexpr int kRate = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// The sample count is seconds times the rate, so 0.5 gives 500 samples.
std::shared_ptr<const AudioClip> Silence(float seconds) {
    return AudioClip::Create("Silence", kRate, 1,
                             std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate)));
}

class NullAudioBackendTest : public ::testing::Test {
protected:
    /// Whole frames at 60 per second, as the engine's headless clock runs.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the product
        // falls just below a whole number. For example, 0.45 seconds runs 27 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) audio.Update(kFrame);
    }

    testing_support::LogCapture log;
    // Four voices at most, the number the test of busy voices fills up.
    NullAudioBackend audio{4};
    std::shared_ptr<const AudioClip> halfSecond = Silence(0.5f);
};

TEST_F(NullAudioBackendTest, PauseFreezesThePositionAndResumeGoesOnFromIt) {
    const AudioVoice voice = audio.Play(halfSecond, 1.0f, false, "");
    ASSERT_TRUE(voice);
    EXPECT_TRUE(audio.IsPlaying(voice));
    Run(0.2f);
    audio.Pause(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_TRUE(audio.IsPaused(voice));
    // Twice the clip's length passes while the voice is paused, so any progress would have ended
    // it.
    Run(1.0f);
    EXPECT_NEAR(audio.Position(voice), 0.2f, 1e-3f);

    audio.Resume(voice);
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_FALSE(audio.IsPaused(voice));
    Run(0.1f);
    EXPECT_NEAR(audio.Position(voice), 0.3f, 1e-3f);
}

TEST_F(NullAudioBackendTest, StopEndsTheVoiceForGood) {
    const AudioVoice voice = audio.Play(halfSecond, 1.0f, true, "");
    audio.Pause(voice);
    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_FALSE(audio.IsPaused(voice));
    // A stopped voice reports position zero, and resuming it has no effect, although it was paused
    // before the stop.
    EXPECT_EQ(audio.Position(voice), 0.0f);
    audio.Resume(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

struct EndCase {
    const char* name;
    bool loop;
    float run;
    bool playing;
    float position;
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class NullAudioBackendEnding : public NullAudioBackendTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(NullAudioBackendEnding, OneShotEndsAtItsLengthAndLoopWraps) {
    const EndCase& c = GetParam();
    const AudioVoice voice = audio.Play(halfSecond, 1.0f, c.loop, "");
    Run(c.run);
    EXPECT_EQ(audio.IsPlaying(voice), c.playing);
    EXPECT_NEAR(audio.Position(voice), c.position, 1e-3f);
}

// The clip lasts 0.5 seconds, so a loop's position is the elapsed time modulo 0.5: 0.55 gives
// 0.05, and 2.2 gives 0.2 after four full passes. A one-shot past its end reads as zero.
INSTANTIATE_TEST_SUITE_P(Clips, NullAudioBackendEnding,
                         ::testing::Values(EndCase{"OneShotJustBeforeItsEnd", false, 0.45f, true, 0.45f},
                                           EndCase{"OneShotAfterItsEnd", false, 0.55f, false, 0.0f},
                                           EndCase{"LoopAfterOneLength", true, 0.55f, true, 0.05f},
                                           EndCase{"LoopAfterSeveralLengths", true, 2.2f, true, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NullAudioBackendTest, AnEndedVoiceHandleNeverReachesTheSoundThatReusesItsSlot) {
    // With a single voice, the second sound has to take the slot of the first.
    NullAudioBackend single(1);
    const AudioVoice first = single.Play(halfSecond, 1.0f, false, "");
    // 40 frames are about 0.67 seconds, enough for the half-second clip to end and free its slot.
    for (int frame = 0; frame < 40; ++frame) single.Update(kFrame);
    const AudioVoice second = single.Play(halfSecond, 1.0f, false, "");
    ASSERT_TRUE(second);
    // Both handles carry the same index, so the index alone cannot tell them apart. Stop and Pause
    // through the old handle must still miss the new sound.
    EXPECT_EQ(first.index, second.index);
    single.Stop(first);
    single.Pause(first);
    EXPECT_TRUE(single.IsPlaying(second));
    EXPECT_FALSE(single.IsPlaying(first));
}

TEST_F(NullAudioBackendTest, NoVoiceWhenAllAreBusyOrThereIsNoClip) {
    // Loops do not end by themselves, so all four voices stay taken.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(audio.Play(halfSecond, 1.0f, true, ""));
    EXPECT_FALSE(audio.Play(halfSecond, 1.0f, false, ""));
    EXPECT_TRUE(log.Contains("voices busy", platform::LogLevel::Warning));
    // The voices are still busy here, yet the missing clip is what gets reported.
    EXPECT_FALSE(audio.Play(nullptr, 1.0f, false, ""));
    EXPECT_TRUE(log.Contains("without a clip", platform::LogLevel::Warning));
}

TEST_F(NullAudioBackendTest, PauseOfAllAudioResumesOnlyTheVoicesThatWerePlaying) {
    const AudioVoice playing = audio.Play(halfSecond, 1.0f, true, "");
    const AudioVoice paused = audio.Play(halfSecond, 1.0f, true, "");
    audio.Pause(paused);
    Run(0.1f);

    audio.SetPaused(true);
    EXPECT_FALSE(audio.IsPlaying(playing));
    // IsPaused tells only of the voice's own pause, so the pause of all audio leaves it false even
    // though IsPlaying is false too.
    EXPECT_FALSE(audio.IsPaused(playing));
    Run(0.3f);
    EXPECT_NEAR(audio.Position(playing), 0.1f, 1e-3f);

    audio.SetPaused(false);
    EXPECT_TRUE(audio.IsPlaying(playing));
    EXPECT_FALSE(audio.IsPlaying(paused));
    EXPECT_TRUE(audio.IsPaused(paused));
    Run(0.1f);
    // Six frames before the pause and six after it make 0.2 seconds; the 0.3 in between do not
    // count.
    EXPECT_NEAR(audio.Position(playing), 0.2f, 1e-3f);
    EXPECT_NEAR(audio.Position(paused), 0.0f, 1e-3f);
}

TEST_F(NullAudioBackendTest, VoicesStartedOrResumedDuringThePauseOfAllAudioWaitForItsEnd) {
    const AudioVoice resumed = audio.Play(halfSecond, 1.0f, true, "");
    audio.Pause(resumed);
    audio.SetPaused(true);
    const AudioVoice started = audio.Play(halfSecond, 1.0f, true, "");
    // Resume lifts the voice's own pause, but the pause of all audio still holds it.
    audio.Resume(resumed);
    Run(0.2f);
    EXPECT_FALSE(audio.IsPlaying(started));
    EXPECT_FALSE(audio.IsPlaying(resumed));
    EXPECT_EQ(audio.Position(started), 0.0f);

    // Lifting the overall pause starts both voices without another Play or Resume.
    audio.SetPaused(false);
    EXPECT_TRUE(audio.IsPlaying(started));
    EXPECT_TRUE(audio.IsPlaying(resumed));
}

}  // namespace
