/*
 * Builds the engine for one test over a temporary folder and takes both down again. The folders
 * are created and the data folder is set before the engine is constructed, and the engine is gone
 * before the folder is deleted. Tests write scenes and resources below the assets folder, then
 * advance time by stepping whole frames.
 */
#include "support/EngineFixture.h"

#include <cmath>
#include <fstream>
#include <random>

#include "platform/object/Template.h"
#include "platform/storage/DataFolder.h"

namespace testing_support {
namespace {

// An existing folder would be accepted without complaint, so keeping tests apart rests on the
// random name.
std::filesystem::path FreshFolder() {
    std::random_device device;
    const auto name = "ricochet-test-" + std::to_string(device()) + std::to_string(device());
    auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // engine can read it.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

EngineFixture::EngineFixture() : EngineFixture(std::filesystem::path{}) {}

// An empty path selects the fresh folder. The initializers of both folders read root_, so it must
// stay declared before them.
EngineFixture::EngineFixture(std::filesystem::path assets)
    : root_(FreshFolder()),
      assetsDir_(assets.empty() ? root_ / "assets" : std::move(assets)),
      dataDir_(root_ / "data") {
    std::filesystem::create_directories(assetsDir_);
    std::filesystem::create_directories(dataDir_);
    platform::DataFolder::Set(dataDir_);
    engine_ = std::make_unique<platform::Engine>(platform::EngineSettings{assetsDir_, 1280, 720}, registry);
}

EngineFixture::~EngineFixture() {
    // Reset by hand because members are destroyed only after this body, when the folder would
    // already be gone.
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path EngineFixture::GameAssets() {
    return RICOCHET_SOURCE_DIR "/assets";
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step(kFrame);
}

void EngineFixture::StepSeconds(double seconds) {
    // The small slack absorbs floating-point error: half a second is 30 frames even if the
    // division gives slightly more, while 0.51 s is 30.6 and becomes 31.
    Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-6)));
}

void EngineFixture::WriteScene(std::string_view name, std::string_view json) {
    WriteFile(assetsDir_ / "Scenes" / (std::string(name) + ".json"), json);
}

void EngineFixture::WriteResource(std::string_view path, std::string_view json) {
    WriteFile(assetsDir_ / "Resources" / (std::string(path) + ".json"), json);
}

void EngineFixture::LoadSceneText(std::string_view json, std::string name) {
    auto scene = platform::Template::Parse(json, name);
    ASSERT_TRUE(scene) << "scene text does not parse";
    engine_->LoadSceneNow(*scene, std::move(name));
}

}  // namespace testing_support
