/*
 * Plays music and effects through the sound controller and reads back the clip, volume and voice
 * of its two sources. The controller outlives scene changes, so some tests load a second scene and
 * check that the same instance carries on. A voice identifies one particular playback: an
 * unchanged voice means the sound was left running, a new one means it was started again. Fades
 * advance with the frames, so those tests step the engine and count.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/object/SceneManager.h"

namespace menus_testing {
namespace {

using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::SaveData;
using VantrelInteractive::Tavrik::SoundType;
using VantrelInteractive::Tavrik::TVK_SFXController;

class SFXControllerTest : public SoundFixture {
protected:
    // Asks the audio backend about one voice rather than the source, so a playback can still be
    // checked after its source has moved on to another.
    static bool Heard(platform::AudioVoice voice) {
        return platform::AudioSystem::Current().backend().IsPlaying(voice);
    }
};

TEST_F(SFXControllerTest, TheFirstControllerIsKeptAndALaterCopyLeavesItAvailable) {
    LoadSceneText(SceneWithSound(), "SplashScreen");
    TVK_SFXController* kept = TVK_SFXController::Instance();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(GameManager::Instance().IsSFXControllerAvailable());

    // The next scene carries a controller of its own, which creates the duplicate that has to give
    // way.
    WriteScene("MainMenu", SceneWithSound());
    platform::SceneManager::LoadScene("MainMenu");
    Step(2);
    EXPECT_EQ(TVK_SFXController::Instance(), kept);
    EXPECT_EQ(platform::Object::FindObjectsOfType<TVK_SFXController>().size(), 1u)
        << "the second copy destroyed itself";
    EXPECT_TRUE(GameManager::Instance().IsSFXControllerAvailable())
        << "a copy that came and went does not make the kept controller unavailable";
}

TEST_F(SFXControllerTest, TheFirstFrameAppliesTheSavedVolumes) {
    GameManager::Instance().InitializeGame();
    // The volumes must be saved before the scene's first frame, because that is when they reach
    // the mixer. Both 0.25 and 0.5 are exact as floats, so plain equality works below.
    SaveData::Instance()->MusicVolume = 0.25f;
    SaveData::Instance()->SFXVolume = 0.5f;
    LoadSceneText(SceneWithSound());
    Step();
    EXPECT_EQ(Mixer("MusicVolume"), 0.25f);
    EXPECT_EQ(Mixer("SFXVolume"), 0.5f);
}

TEST_F(SFXControllerTest, MenuMusicStartsOnceUntilItIsStoppedOrSwitched) {
    LoadSceneText(SceneWithSound());
    Step();
    Sound().PlayMusicLoop(SoundType::MenusMusic);
    const platform::AudioVoice first = Music().voice();
    EXPECT_TRUE(Sound().Initialized);
    EXPECT_EQ(ClipOf(Music()), "MenusMusic");
    EXPECT_FLOAT_EQ(Music().volume(), 0.6f);
    Step(30);
    Sound().PlayMusicLoop(SoundType::MenusMusic);
    EXPECT_EQ(Music().voice(), first) << "the next menu's request lets the music play on";

    Sound().StopMusicLoop();
    EXPECT_FALSE(Sound().Initialized);
    Sound().PlayMusicLoop(SoundType::MenusMusic);
    EXPECT_NE(Music().voice(), first) << "after a stop the menu music starts again";

    Sound().CrossFadeMusicLoop(SoundType::GamePlayMusic);
    EXPECT_FALSE(Sound().Initialized) << "switching to gameplay music clears the mark";
}

TEST_F(SFXControllerTest, AFadeTakesAboutThirtyFramesPerHalf) {
    LoadSceneText(SceneWithSound());
    Step();
    Sound().PlayMusicLoop(SoundType::MenusMusic);
    Sound().CrossFadeMusicLoop(SoundType::GamePlayMusic);
    // The count starts at 1 and the loop gives up at 200, so a fade that fails to switch clips
    // ends in a failed check rather than an endless loop.
    int outFrames = 1;
    while (ClipOf(Music()) == "MenusMusic" && outFrames < 200) {
        EXPECT_LE(Music().volume(), 1.0f);
        EXPECT_GE(Music().volume(), 0.8f) << "the old music moves from 1 towards the gameplay volume";
        Step();
        ++outFrames;
    }
    EXPECT_NEAR(outFrames, 30, 2);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_LT(Music().volume(), 0.1f) << "the new clip starts quiet";

    int inFrames = 0;
    // The small margin lets the loop end even if rounding leaves the volume a hair under 0.8.
    while (Music().volume() < 0.8f - 1e-4f && inFrames < 200) {
        Step();
        ++inFrames;
    }
    EXPECT_NEAR(inFrames, 30, 2);
    // Ten more frames show that the volume stays put once the fade is over and does not climb past
    // 0.8.
    Step(10);
    EXPECT_FLOAT_EQ(Music().volume(), 0.8f) << "the fade ends at the gameplay volume";
}

TEST_F(SFXControllerTest, AFadeRunsOnTheKeptControllerAcrossASceneChange) {
    LoadSceneText(SceneWithSound());
    Step();
    Sound().CrossFadeMusicLoop(SoundType::GamePlayMusic);
    // The new scene has no sound objects, so the fade can finish only on the controller that was
    // kept.
    WriteScene("GamePlay", R"({"objects": [{"id": "Level"}]})");
    platform::SceneManager::LoadScene("GamePlay");
    // Two halves of about 30 frames make 60, which leaves some 10 frames to spare.
    Step(70);
    EXPECT_EQ(ClipOf(Music()), "GamePlayMusic");
    EXPECT_FLOAT_EQ(Music().volume(), 0.8f);
}

struct EffectCase {
    SoundType cue;
    const char* clip;
};

// Takes over the sound fixture and adds a cue with the clip it should leave on the effect source,
// so the table below yields one test per row.
class EffectTableTest : public SFXControllerTest, public testing::WithParamInterface<EffectCase> {};

TEST_P(EffectTableTest, EachCuePlaysItsClip) {
    LoadSceneText(SceneWithSound());
    Step();
    // Puts a known clip on the effect source first. A cue without an effect of its own leaves it
    // there, which is why such rows expect "ButtonPressed".
    Sound().PlaySingleSFX(SoundType::ButtonPressed);
    Sound().PlaySingleSFX(GetParam().cue);
    EXPECT_EQ(ClipOf(Effects()), GetParam().clip);
    EXPECT_TRUE(Effects().isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Cues, EffectTableTest,
    testing::Values(EffectCase{SoundType::GameSplash, "GameSplash"},
                    EffectCase{SoundType::LevelComplete, "LevelComplete"},
                    EffectCase{SoundType::LevelFailed, "LevelFailed"},
                    EffectCase{SoundType::ButtonPressed, "ButtonPressed"},
                    EffectCase{SoundType::CountDown, "CountDown"},
                    EffectCase{SoundType::VirtualItemPurchased, "VirtualItemPurchased"},
                    EffectCase{SoundType::Shooting, "Shooting"},
                    // Music cues and unknown values replay whatever the effect source holds.
                    EffectCase{SoundType::MenusMusic, "ButtonPressed"},
                    EffectCase{static_cast<SoundType>(12), "ButtonPressed"}),
    [](const auto& info) {
        // Test names within a suite must be unique and "ButtonPressed" occurs in three rows, so
        // the cue's number is appended; the unknown value 12 becomes "ButtonPressed12".
        return std::string(info.param.clip) + std::to_string(static_cast<int>(info.param.cue));
    });

TEST_F(SFXControllerTest, ASecondEffectInTheSameFrameCutsTheFirst) {
    LoadSceneText(SceneWithSound());
    Step();
    Sound().PlaySingleSFX(SoundType::CountDown);
    const platform::AudioVoice first = Effects().voice();
    // No frame passes between the two calls. Both use the one effect source, so the later sound
    // takes it over and the earlier voice falls silent.
    Sound().PlaySingleSFX(SoundType::LevelFailed);
    Step();
    EXPECT_FALSE(Heard(first));
    EXPECT_TRUE(Heard(Effects().voice()));
    EXPECT_EQ(ClipOf(Effects()), "LevelFailed");
}

TEST_F(SFXControllerTest, PauseAndResumeHoldTheMusicWhereItWas) {
    LoadSceneText(SceneWithSound());
    Step();
    Sound().PlayMusicLoop(SoundType::GamePlayMusic);
    const platform::AudioVoice voice = Music().voice();
    Sound().PauseMusicLoop();
    Step(10);
    EXPECT_FALSE(Heard(voice));
    Sound().ResumMusicLoop();
    // The voice taken before the pause is heard again, so the music was resumed and not started
    // afresh under a new voice.
    EXPECT_TRUE(Heard(voice));
    EXPECT_EQ(ClipOf(Music()), "GamePlayMusic");
}

}  // namespace
}  // namespace menus_testing
