#include <gtest/gtest.h>

#include "CommandLine.h"

using app::CommandLine;

TEST(CommandLine, ReadsEveryFlag) {
    const auto parsed = CommandLine::Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--assets", "a",
                                            "--scene", "Showcase", "--log-level", "warning"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const CommandLine& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assets, "a");
    EXPECT_EQ(o.scene, "Showcase");
    EXPECT_EQ(o.logLevel, platform::LogLevel::Warning);
}

TEST(CommandLine, DefaultsStartTheGameOnItsSplashScreen) {
    const auto parsed = CommandLine::Parse({});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->headless);
    EXPECT_FALSE(parsed.options->frames);
    EXPECT_EQ(parsed.options->scene, "SplashScreen");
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
    };
    for (const auto& c : cases) {
        const auto parsed = CommandLine::Parse(c.arguments);
        EXPECT_FALSE(parsed.options) << c.arguments.front();
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}
