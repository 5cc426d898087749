#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/object/ComponentRegistry.h"
#include "platform/object/Engine.h"
#include "support/LogCapture.h"

namespace testing_support {

/// An in-process headless engine per test: a fresh temporary folder for assets and data, the log
/// captured, frames stepped by hand on the simulated clock (1/60 s of real time per frame).
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineFixture();
    /// Reads content from `assets` (the game's own folder for end-to-end tests) instead of a fresh folder.
    explicit EngineFixture(std::filesystem::path assets);
    ~EngineFixture() override;

    void Step(int frames = 1);
    /// Steps the frames that `seconds` of real time take, rounded up.
    void StepSeconds(double seconds);

    /// The game's own content folder.
    static std::filesystem::path GameAssets();

    /// Writes a scene file into the test's assets folder ("Scenes/<name>.json").
    void WriteScene(std::string_view name, std::string_view json);
    /// Writes a resource file ("Resources/<path>.json").
    void WriteResource(std::string_view path, std::string_view json);
    /// Replaces the loaded scenes with one built from text, as a scene switch does. Text that does not parse
    /// is a fatal failure: call it as `ASSERT_NO_FATAL_FAILURE(LoadSceneText(...))` so the test stops there.
    void LoadSceneText(std::string_view json, std::string name = "Test");

    platform::Engine& engine() { return *engine_; }
    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    LogCapture log;
    platform::ComponentRegistry registry;

private:
    std::filesystem::path root_;
    std::filesystem::path assetsDir_;
    std::filesystem::path dataDir_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace testing_support
