/*
 * Checks the ways a run of the game can end before its frame limit: a quit from a button, a frame
 * watch that answers false, and a quit from a component in a window. The headless tests call
 * RunGame with options as a command line would give them and read the number of frames from its
 * printed output. The windowed test drives the run itself, so it can look at the engine and the
 * quit code afterwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <random>
#include <string>

#include "Game.h"
#include "WindowedFixture.h"
#include "platform/native/ApplicationExit.h"
#include "platform/native/DesktopServices.h"
#include "platform/native/ShareSheet.h"
#include "platform/time/Time.h"

using namespace platform;

namespace {

/// Quits with `Code` in frame `Frame`.
class QuitInFrame final : public Component {
public:
    static constexpr std::uint64_t Frame = 3;
    static constexpr int Code = 5;
    void Update() override {
        // The request does not cut the frame short; the loop ends once the frame is over, and the
        // code stays readable through Requested.
        if (Time::frameCount() == Frame) ApplicationExit::Quit(Code);
    }
};

TEST(NativeRun, AQuitEndsTheHeadlessRunAfterItsFrame) {
    testing_support::LogCapture quiet;
    // Every worktree's suite may run this test at the same moment on the shared temporary folder: a fixed
    // name would let one run delete the other's input script and data while it plays.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("ricochet-native-run-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    // The showcase's Quit button, 110 × 56 at (398, 24) from the bottom left: down in frame 30, up in 31.
    std::ofstream(folder / "quit.txt") << "30 tap 453 52\n";
    app::CommandLine options;
    options.headless = true;
    // Far more than the script needs, so a missed tap shows as a wrong frame count.
    options.frames = 600;
    options.scene = "Showcase";
    options.assets = RICOCHET_SOURCE_DIR "/assets";
    options.dataDir = (folder / "data").string();
    options.input = (folder / "quit.txt").string();

    testing::internal::CaptureStdout();
    const int code = app::RunGame(options);
    const std::string printed = testing::internal::GetCapturedStdout();
    // Removed before the checks, so that a failed one leaves no folder behind.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(code, 0);
    EXPECT_NE(printed.find("ran 31 frames headless"), std::string::npos) << printed;
}

TEST(NativeRun, AFrameWatchEndsTheHeadlessRunAfterTheFrameItAnswersFalse) {
    testing_support::LogCapture quiet;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("ricochet-frame-watch-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder / "Scenes");
    std::ofstream(folder / "Scenes" / "Empty.json") << R"({"objects": []})";
    app::CommandLine options;
    options.headless = true;
    options.frames = 100;
    options.scene = "Empty";
    options.assets = folder.string();
    options.dataDir = (folder / "data").string();

    int watched = 0;
    testing::internal::CaptureStdout();
    // The watch answers true after frames 1 and 2 and false after frame 3, which still counts as
    // run.
    const int code = app::RunGame(options, [&watched](Engine&) { return ++watched < 3; });
    const std::string printed = testing::internal::GetCapturedStdout();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(watched, 3);
    EXPECT_NE(printed.find("ran 3 frames headless"), std::string::npos) << printed;
}

class NativeWindowed : public WindowedFixture {
protected:
    // The scene text below names the component by this string, so it has to be registered before
    // the scene loads.
    NativeWindowed() { registry.Register<QuitInFrame>("QuitInFrame"); }
};

TEST_F(NativeWindowed, OnTheDesktopAQuitClosesTheWindowAndSharesGoToTheClipboard) {
    options.frames = 100;
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    DesktopServices::Install();
    ASSERT_NO_FATAL_FAILURE(
        LoadSceneText(R"({"objects": [{"id": "Quitter", "components": [{"type": "QuitInFrame"}]}]})"));

    ShareSheet::Share({"Ricochet - Google Store ", "https://example.com/rate", {}});
    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ(clipboard, "Ricochet - Google Store \nhttps://example.com/rate");
    // SDL hands the caller its own copy of the text, to be released with SDL_free.
    SDL_free(clipboard);
    EXPECT_TRUE(ShareSheet::Recorded().empty());

    // Run reports 0 for a loop that ended in order, even though the quit asked for 5.
    EXPECT_EQ(run->Run(), 0);
    EXPECT_EQ(engine().clock().frameCount, QuitInFrame::Frame) << "the loop ended after the quitting frame";
    EXPECT_EQ(ApplicationExit::Requested(), QuitInFrame::Code);
}

}  // namespace
