#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "CommandLine.h"
#include "Game.h"

using app::CommandLine;

TEST(CommandLine, ReadsEveryFlag) {
    const auto parsed = CommandLine::Parse(
        {"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--assets", "a", "--scene", "Showcase",
         "--input", "moves.txt", "--log-level", "warning", "--server", "https://authors.example.com/",
         "--region-url", "http://127.0.0.1:9/region"});
    ASSERT_TRUE(parsed.options) << parsed.error;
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
}

TEST(CommandLine, ReadsTheWindowsFlags) {
    const auto parsed =
        CommandLine::Parse({"--portrait", "--screenshot", "120:C:/shots/menu.png", "--record", "played.txt"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->portrait);
    EXPECT_EQ(parsed.options->record, "played.txt");
    ASSERT_TRUE(parsed.options->screenshot);
    EXPECT_EQ(parsed.options->screenshot->frame, 120u);
    EXPECT_EQ(parsed.options->screenshot->file, "C:/shots/menu.png")
        << "the file is all after the first colon";
}

TEST(CommandLine, DefaultsStartTheGameOnItsSplashScreen) {
    const auto parsed = CommandLine::Parse({});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->headless);
    EXPECT_FALSE(parsed.options->frames);
    EXPECT_EQ(parsed.options->scene, "SplashScreen");
    EXPECT_FALSE(parsed.options->portrait);
    EXPECT_FALSE(parsed.options->screenshot);
}

TEST(CommandLine, RefusesUnknownFlagsAndBadValues) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    const Case cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "whole number"},
        {{"--frames", "-3"}, "whole number"},
        {{"--log-level", "loud"}, "info, warning or error"},
        {{"--scene", ""}, "needs a scene name"},
        {{"--input"}, "--input needs a value"},
        {{"--input", ""}, "--input needs a file name"},
        {{"--screenshot", "shot.png"}, "FRAME:FILE"},
        {{"--screenshot", "0:shot.png"}, "a frame from 1"},
        {{"--screenshot", "12:"}, "FRAME:FILE"},
        {{"--screenshot", "x:shot.png"}, "FRAME:FILE"},
        {{"--headless", "--screenshot", "5:shot.png"}, "--screenshot needs a window"},
        {{"--server", "ftp://authors.example.com"}, "--server needs an http:// or https:// address"},
        {{"--server", "authors.example.com"}, "--server needs an http:// or https:// address"},
        {{"--region-url", "http://"}, "--region-url needs an http:// or https:// address"},
        {{"--record", ""}, "--record needs a file name"},
        {{"--headless", "--record", "moves.txt"}, "--record needs a window"},
    };
    for (const auto& c : cases) {
        const auto parsed = CommandLine::Parse(c.arguments);
        EXPECT_FALSE(parsed.options) << c.arguments.front();
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

TEST(CommandLine, AnInputScriptThatCannotBeReadEndsTheRunWithCode2) {
    const auto file =
        std::filesystem::temp_directory_path() / ("ricochet-input-" + std::to_string(std::random_device{}()));
    std::ofstream(file) << "120 tap 640 360\n121 tap 640\n";
    CommandLine options;
    options.headless = true;
    options.input = file.string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::RunGame(options), 2);
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("--input " + file.string() + ": line 2 (\"121 tap 640\"): tap takes X Y"),
              std::string::npos)
        << error;
    std::filesystem::remove(file);
}
