/*
 * Tests how the game's arguments become options, and what is printed when they do not. Parse
 * returns either a set of options or an exit code with text, so tests that expect success assert
 * the options before reading them. Errors end with code 2, while help and version end with 0. The
 * last test skips the parser and runs the game itself, since an input script is read only when the
 * run begins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "CommandLine.h"
#include "Game.h"
#include "platform/storage/Application.h"

using app::CommandLine;

// Each value differs from the default where the tests below pin one, so a flag that was ignored
// could not pass unnoticed.
TEST(CommandLine, ReadsEveryFlag) {
    const auto parsed = CommandLine::Parse(
        {"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--assets", "a", "--scene", "Showcase",
         "--input", "moves.txt", "--log-level", "warning", "--server", "https://authors.example.com/",
         "--region-url", "http://127.0.0.1:9/region", "--net-latency", "5000"});
    // Stops the test here when parsing failed, since the next line dereferences the optional. The
    // parser's message is printed as the reason.
    ASSERT_TRUE(parsed.options) << parsed.output;
    const CommandLine& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assets, "a");
    EXPECT_EQ(o.scene, "Showcase");
    EXPECT_EQ(o.input, "moves.txt");
    EXPECT_EQ(o.logLevel, platform::LogLevel::Warning);
    EXPECT_EQ(o.server, "https://authors.example.com/");
    EXPECT_EQ(o.regionUrl, "http://127.0.0.1:9/region");
    EXPECT_EQ(o.netLatency, std::chrono::milliseconds(5000));
}

// These flags need a window, so they are parsed without --headless, which the parser refuses
// beside --screenshot or --record.
TEST(CommandLine, ReadsTheWindowsFlags) {
    // The first value splits at its first colon into frame 120 and C:/shots/menu.png, so the colon
    // of a drive letter stays in the file name. The second --screenshot adds a picture instead of
    // replacing the first.
    const auto parsed = CommandLine::Parse({"--portrait", "--screenshot", "120:C:/shots/menu.png", "--record",
                                            "played.txt", "--screenshot", "30:early.png"});
    ASSERT_TRUE(parsed.options) << parsed.output;
    EXPECT_TRUE(parsed.options->portrait);
    EXPECT_EQ(parsed.options->record, "played.txt");
    const auto& shots = parsed.options->screenshots;
    ASSERT_EQ(shots.size(), 2u) << "every --screenshot is a picture of its own";
    EXPECT_EQ(shots[0].frame, 120u);
    EXPECT_EQ(shots[0].file, "C:/shots/menu.png") << "the file is all after the first colon";
    EXPECT_EQ(shots[1].frame, 30u);
    EXPECT_EQ(shots[1].file, "early.png");
}

TEST(CommandLine, DefaultsStartTheGameOnItsSplashScreen) {
    const auto parsed = CommandLine::Parse({});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->headless);
    // Without --frames the option stays empty, which is distinct from any number given.
    EXPECT_FALSE(parsed.options->frames);
    EXPECT_EQ(parsed.options->scene, "SplashScreen");
    EXPECT_FALSE(parsed.options->portrait);
    EXPECT_EQ(parsed.options->netLatency, std::chrono::milliseconds(0)) << "replies as fast as they come";
    EXPECT_TRUE(parsed.options->screenshots.empty());
}

// Only the repeated flag is affected: the scene becomes GamePlay while the 5 frames given between
// the two scenes are kept.
TEST(CommandLine, ALaterValueOfAFlagReplacesAnEarlierOne) {
    const auto parsed = CommandLine::Parse({"--scene", "Showcase", "--frames", "5", "--scene", "GamePlay"});
    ASSERT_TRUE(parsed.options) << parsed.output;
    EXPECT_EQ(parsed.options->scene, "GamePlay");
    EXPECT_EQ(parsed.options->frames, 5u);
}

// Each bad command line must give no options, exit code 2, a first line naming the problem, and
// the usage below it.
TEST(CommandLine, RefusesUnknownFlagsAndBadValuesNamingTheFlagAboveTheUsage) {
    struct Case {
        std::vector<std::string> arguments;
        // A part of the expected first line, not the whole of it, so a case can leave out wording
        // it does not care about.
        const char* error;
    };
    // Several cases sit on a limit. Frame 0 is refused because frames count from 1, and 86400001
    // ms is one above the largest latency, which is 24 hours. The 23-digit frame count does not
    // fit in 64 bits and must be refused, not wrapped.
    const Case cases[] = {
        {{"--fly"}, "not expected: --fly"},
        {{"Showcase"}, "not expected: Showcase"},
        {{"--frames"}, "--frames: 1 required N missing"},
        {{"--frames", "ten"}, "--frames: needs a whole number, not 'ten'"},
        {{"--frames", "-3"}, "--frames: needs a whole number"},
        {{"--frames", "99999999999999999999999"}, "--frames: needs a whole number"},
        {{"--log-level", "loud"}, "--log-level: must be info, warning or error, not 'loud'"},
        {{"--scene", ""}, "--scene: needs a scene name"},
        {{"--input"}, "--input: 1 required FILE missing"},
        {{"--input", ""}, "--input: needs a file name"},
        {{"--screenshot", "shot.png"}, "--screenshot: needs FRAME:FILE"},
        {{"--screenshot", "0:shot.png"}, "a frame from 1"},
        {{"--screenshot", "12:"}, "--screenshot: needs FRAME:FILE"},
        {{"--screenshot", "x:shot.png"}, "--screenshot: needs FRAME:FILE"},
        {{"--screenshot", "1:a.png", "2:b.png"}, "not expected: 2:b.png"},
        {{"--headless", "--screenshot", "5:shot.png"}, "--screenshot: needs a window"},
        {{"--server", "ftp://authors.example.com"}, "--server: needs an http:// or https:// address"},
        {{"--server", "authors.example.com"}, "--server: needs an http:// or https:// address"},
        {{"--region-url", "http://"}, "--region-url: needs an http:// or https:// address"},
        {{"--net-latency", "5s"},
         "--net-latency: needs a whole number of milliseconds up to 86400000, not '5s'"},
        {{"--net-latency", "-1"}, "--net-latency: needs a whole number of milliseconds"},
        {{"--net-latency", "86400001"}, "--net-latency: needs a whole number of milliseconds"},
        {{"--record", ""}, "--record: needs a file name"},
        {{"--headless", "--record", "moves.txt"}, "--record: needs a window"},
    };
    for (const auto& c : cases) {
        // Names only the first argument, so cases sharing a flag are told apart by the first line
        // printed with a failure.
        SCOPED_TRACE(c.arguments.front());
        const auto parsed = CommandLine::Parse(c.arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exitCode, 2);
        // The error is looked for in the first line alone, so a flag name appearing in the usage
        // text cannot satisfy the check.
        const std::string firstLine = parsed.output.substr(0, parsed.output.find('\n'));
        EXPECT_TRUE(firstLine.starts_with("ricochet: ")) << firstLine;
        EXPECT_NE(firstLine.find(c.error), std::string::npos) << firstLine;
        // The leading newline requires the usage to start on a line of its own after the error.
        EXPECT_NE(parsed.output.find("\nusage: ricochet [--help] [--version] [--headless]"),
                  std::string::npos)
            << parsed.output;
    }
}

TEST(CommandLine, HelpAndVersionAnswerInsteadOfRunning) {
    // Help wins even after other valid flags: there are no options to run with, and the code is 0
    // because nothing went wrong.
    const auto help = CommandLine::Parse({"--frames", "3", "--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    // The usage line lists every flag with the form of its value, however it wraps.
    std::string usage = help.output.substr(0, help.output.find("\n\n", help.output.find("usage:")));
    // The usage paragraph runs up to the first blank line and may be wrapped, so its line breaks
    // are removed before searching for each flag.
    std::erase(usage, '\n');
    for (const char* flag :
         {"[--headless]", "[--frames N]", "[--data-dir DIR]", "[--assets DIR]", "[--scene NAME]",
          "[--server URL]", "[--region-url URL]", "[--input FILE]", "[--record FILE]", "[--portrait]",
          "[--screenshot FRAME:FILE]", "[--net-latency MS]", "[--log-level info|warning|error]"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag << " in\n" << help.output;
    EXPECT_NE(help.output.find("--scene NAME=SplashScreen"), std::string::npos)
        << "defaults show in the help";

    const auto version = CommandLine::Parse({"--version"});
    EXPECT_FALSE(version.options);
    EXPECT_EQ(version.exitCode, 0);
    // The output must match exactly, so nothing such as the usage may follow the version.
    EXPECT_EQ(version.output, "ricochet " + std::string(platform::Application::Version()) + "\n");
}

TEST(CommandLine, AnInputScriptThatCannotBeReadEndsTheRunWithCode2) {
    // The random suffix keeps test runs at the same time from sharing one file.
    const auto file =
        std::filesystem::temp_directory_path() / ("ricochet-input-" + std::to_string(std::random_device{}()));
    std::ofstream(file) << "120 tap 640 360\n121 tap 640\n";
    CommandLine options;
    options.headless = true;
    options.input = file.string();
    // Capture starts before the run because the message goes to standard error, and it is read
    // back once the run has returned.
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::RunGame(options), 2);
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("--input " + file.string() + ": line 2 (\"121 tap 640\"): tap takes X Y"),
              std::string::npos)
        << error;
    std::filesystem::remove(file);
}
