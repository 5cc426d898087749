#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "platform/object/ComponentRegistry.h"
#include "platform/object/Engine.h"

namespace fuzzing {

/// The scratch space every fuzz target shares in its process: "assets" and "data" folders under the
/// system's temporary folder (removed at exit), the data folder in use, the console log off (each input
/// would print its errors), and every component type the game's scenes may name.
class FuzzWorkspace {
public:
    static FuzzWorkspace& Get();
    ~FuzzWorkspace();
    FuzzWorkspace(const FuzzWorkspace&) = delete;
    FuzzWorkspace& operator=(const FuzzWorkspace&) = delete;

    const std::filesystem::path& assets() const { return assets_; }
    const std::filesystem::path& data() const { return data_; }
    /// Writes the input as a file (its folders made); `file` is relative to the workspace's root.
    void Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) const;
    /// A fresh headless engine on the workspace's assets, no service started (a target starts what its
    /// parser's users need): the game's process-wide state starts anew with it.
    std::unique_ptr<platform::Engine> MakeEngine() const;
    /// The same with every service the game starts; costs a few milliseconds, so only for whole scenes.
    std::unique_ptr<platform::Engine> MakeGameEngine() const;

private:
    FuzzWorkspace();

    std::filesystem::path root_;
    std::filesystem::path assets_;
    std::filesystem::path data_;
    platform::ComponentRegistry registry_;
};

/// Stops the run as a found fault when a decoder's promise about its result does not hold.
void Require(bool holds, const char* promise);

/// The input as text, byte for byte.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzing
