/*
 * Creates one scratch folder per process on first use, along with the process-wide state the fuzz
 * targets rely on, and removes it at a normal exit. A target writes its input below that folder
 * and builds a new engine for the input, while the folders and the component registry are shared
 * by every run in the process.
 */
#include "FuzzWorkspace.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/Game.h"
#include "platform/log/Log.h"
#include "platform/storage/DataFolder.h"

namespace fuzzing {

FuzzWorkspace& FuzzWorkspace::Get() {
    static FuzzWorkspace workspace;
    return workspace;
}

// The process id keeps parallel runs apart: process 4711 works in ricochet-fuzz-4711. The root
// must stay declared ahead of the two folders, which are built from it.
FuzzWorkspace::FuzzWorkspace()
    : root_(std::filesystem::temp_directory_path() / ("ricochet-fuzz-" + std::to_string(getpid()))),
      assets_(root_ / "assets"),
      data_(root_ / "data") {
    std::filesystem::create_directories(assets_);
    std::filesystem::create_directories(data_);
    platform::DataFolder::Set(data_);
    platform::Log::SetConsoleEnabled(false);
    app::RegisterAllComponents(registry_);
}

FuzzWorkspace::~FuzzWorkspace() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void FuzzWorkspace::Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) const {
    const auto path = root_ / file;
    std::filesystem::create_directories(path.parent_path());
    // Truncating drops the tail of a longer earlier input: 3 bytes written after 10 leave a 3-byte
    // file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
    // Aborting runs no static destructors, so the scratch folder stays on disk after a broken
    // promise.
    std::abort();
}

std::unique_ptr<platform::Engine> FuzzWorkspace::MakeEngine() const {
    return std::make_unique<platform::Engine>(platform::EngineSettings{assets_, 1280, 720}, registry_);
}

std::unique_ptr<platform::Engine> FuzzWorkspace::MakeGameEngine() const {
    auto engine = MakeEngine();
    app::StartServices(*engine);
    return engine;
}

}  // namespace fuzzing
