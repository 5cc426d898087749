#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/input/InputScript.h"

namespace app {

/// Writes what a player does in a window as an `--input` script, one line per step and flushed as it
/// goes, so a level played by hand replays headless frame for frame, even after the game was killed.
class InputRecorder {
public:
    /// None, after saying why on stderr, when the file cannot be written.
    static std::unique_ptr<InputRecorder> Open(const std::string& file);

    void Append(const platform::InputScript::Step& step);

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    explicit InputRecorder(std::unique_ptr<std::FILE, Closer> file) : file_(std::move(file)) {}

    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace app
