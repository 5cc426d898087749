/*
 * Runs MixerAudioBackend on SDL's dummy driver, where sound advances in real time and not by
 * update calls. One test takes a loop and a one-shot through playing, ending, pausing and
 * stopping; the other asks for a driver that does not exist. Both set SDL_AUDIODRIVER before
 * opening, because SDL reads it when its audio starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "platform/audio/MixerAudioBackend.h"
#include "support/LogCapture.h"

using platform::AudioClip;
using platform::MixerAudioBackend;

namespace {

const std::filesystem::path kAudio = std::filesystem::path(RICOCHET_SOURCE_DIR) / "assets/Resources/Audio";

/// Polls the real-time dummy device for at most a second.
template <class Condition>
bool Within(Condition condition) {
    // Counts the requested delays, not measured time: 200 checks, 5 ms apart. The check after the
    // loop catches a condition that came true during the last delay.
    for (int waited = 0; waited < 1000; waited += 5) {
        if (condition()) return true;
        SDL_Delay(5);
    }
    return condition();
}

TEST(MixerAudioBackend, PlaysOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing_support::LogCapture log;
    auto audio = MixerAudioBackend::Open();
    if (!audio) GTEST_SKIP() << "no sound device opens here";
    // The first backend is still held in audio, so a second one must be refused.
    EXPECT_FALSE(MixerAudioBackend::Open()) << "SDL_mixer is process-wide";
    log.ExpectError("the sound device is already open");
    audio->Groups().AddGroup("Music", "MusicVolume");

    const auto music = AudioClip::Load(kAudio / "MenusMusic.ogg");
    const auto click = AudioClip::Load(kAudio / "ButtonPressed.wav");
    ASSERT_TRUE(music && click);
    const auto loop = audio->Play(music, 0.5f, true, "Music");
    const auto oneShot = audio->Play(click, 1.0f, false, "");
    EXPECT_TRUE(audio->IsPlaying(loop));
    EXPECT_TRUE(audio->IsPlaying(oneShot));
    EXPECT_TRUE(audio->Groups().SetFloat("MusicVolume", 0.2f));

    EXPECT_TRUE(Within([&] { return !audio->IsPlaying(oneShot); })) << "a one-shot click ends by itself";
    // The wait for the click has given the loop real time to advance, so its position can no
    // longer be zero.
    EXPECT_GT(audio->Position(loop), 0.0f);

    audio->SetPaused(true);
    // While the whole backend is paused, a voice that was playing counts as not playing.
    EXPECT_FALSE(audio->IsPlaying(loop));
    audio->SetPaused(false);
    EXPECT_TRUE(audio->IsPlaying(loop));
    audio->Stop(loop);
    EXPECT_FALSE(audio->IsPlaying(loop));
}

TEST(MixerAudioBackend, NoSoundSystemIsLoggedAndGivesNoBackend) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing_support::LogCapture log;
    EXPECT_FALSE(MixerAudioBackend::Open());
    log.ExpectError("no-such-driver");
    // Puts a usable driver back for tests that run later in the same process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
