/*
 * Plays a one-second clip through a VideoPlayer component, stepping the engine by hand and
 * comparing the frame number, the picture on the neighbouring image and the state of the sound
 * voice. Each test gets its player from Screen(), which loads a scene with a single object.
 * Pictures are 0.1 s apart, so the expected frame is about ten times the seconds played.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/object/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/time/Time.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiImage.h"
#include "platform/video/VideoComponents.h"
#include "platform/video/VideoPlayer.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

const std::filesystem::path kClip = std::filesystem::path(RICOCHET_VIDEO_DATA) / "Clip.webm";

/// A screen object holding an image and a player, headless.
class VideoPlayerTest : public testing_support::EngineFixture {
protected:
    // The component types have to be registered before Screen() loads JSON that names them.
    VideoPlayerTest() {
        RegisterUiComponents(registry);
        RegisterAudioComponents(registry);
        RegisterVideoComponents(registry);
        engine().Start<AudioSystem>();
        engine().Start<RenderSystem>();
    }

    // The url goes into the JSON unescaped. The returned reference belongs to the loaded scene and
    // is good only while that object lives.
    VideoPlayer& Screen(const std::string& url, bool loop = false) {
        LoadSceneText(R"({"objects": [{"id": "S", "name": "Screen", "components": [{"type": "Image"},
            {"type": "VideoPlayer", "fields": {"url": ")" +
                      url + R"(", "isLooping": )" + (loop ? "true" : "false") + "}}]}]}");
        return *GameObject::Find("Screen")->GetComponent<VideoPlayer>();
    }
    UiImage& image() { return *GameObject::Find("Screen")->GetComponent<UiImage>(); }
};

TEST_F(VideoPlayerTest, ShowsEachPictureWhenDueOnRealTimeWithItsSound) {
    VideoPlayer& player = Screen(kClip.string());
    Step();
    ASSERT_TRUE(player.isPrepared());
    EXPECT_EQ(player.frame(), 0);
    ASSERT_TRUE(image().picture());
    EXPECT_EQ(image().picture()->width, 64);
    EXPECT_TRUE(AudioSystem::Current().backend().IsPlaying(player.soundVoice()));
    // A paused game does not hold a video back.
    Time::SetTimeScale(0.0f);
    // Kept only to compare addresses. Half a second at time scale 0 still reaches picture 5; a
    // further second passes the end, and frame() rests at 9, the last of ten.
    const auto* shown = image().picture().get();
    StepSeconds(0.5);
    EXPECT_EQ(player.frame(), 5);
    EXPECT_NE(image().picture().get(), shown);
    StepSeconds(1.0);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.frame(), 9);
    EXPECT_TRUE(image().picture()) << "the last picture stays";
}

TEST_F(VideoPlayerTest, ALoopingVideoStartsAgainAtItsEnd) {
    VideoPlayer& player = Screen(kClip.string(), true);
    // frame() counts on across passes while time() starts again: two passes of ten and about five
    // more pictures make some 25, with a time near 0.55.
    StepSeconds(2.55);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_GE(player.frame(), 24);
    EXPECT_LT(player.time(), 1.0);
}

TEST_F(VideoPlayerTest, PauseHoldsPictureAndSoundUntilPlay) {
    VideoPlayer& player = Screen(kClip.string());
    StepSeconds(0.3);
    player.Pause();
    const std::int64_t held = player.frame();
    StepSeconds(0.5);
    EXPECT_EQ(player.frame(), held);
    EXPECT_FALSE(AudioSystem::Current().backend().IsPlaying(player.soundVoice()));
    player.Play();
    // 0.3 s before the pause and 0.3 s after it stay within the one-second clip, so the video is
    // still running when its sound is checked.
    StepSeconds(0.3);
    EXPECT_GT(player.frame(), held);
    EXPECT_TRUE(AudioSystem::Current().backend().IsPlaying(player.soundVoice()));
}

TEST_F(VideoPlayerTest, ARelativeUrlIsBelowTheDataFolder) {
    std::filesystem::create_directories(dataDir() / "Promo");
    std::filesystem::copy_file(kClip, dataDir() / "Promo/Trailer.webm");
    VideoPlayer& player = Screen("Promo/Trailer.webm");
    StepSeconds(0.2);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_GE(player.frame(), 1);
}

TEST_F(VideoPlayerTest, AFileThatCannotBePlayedIsLoggedAndShowsNothing) {
    std::filesystem::create_directories(dataDir() / "Promo");
    { std::ofstream(dataDir() / "Promo/Broken.webm") << "not a video"; }
    for (const std::string url : {"Promo/Missing.webm", "Promo/Broken.webm"}) {
        // Drops the lines of the previous url, so each one has to cause its own error.
        log.Clear();
        VideoPlayer& player = Screen(url);
        Step(3);
        EXPECT_FALSE(player.isPlaying()) << url;
        EXPECT_FALSE(image().picture()) << url;
        log.ExpectError("'" + url + "' cannot be played");
    }
}

TEST_F(VideoPlayerTest, DestroyedMidVideoStopsItsSound) {
    VideoPlayer& player = Screen(kClip.string());
    StepSeconds(0.2);
    // Copied out first, because the player reference must not be used once its object is
    // destroyed.
    const AudioVoice voice = player.soundVoice();
    Object::Destroy(GameObject::Find("Screen"));
    Step();
    EXPECT_FALSE(AudioSystem::Current().backend().IsLive(voice));
}

}  // namespace
