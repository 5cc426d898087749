/*
 * Opens a text file for recorded input and appends one line per step, closing it when the recorder
 * is destroyed.
 */
#include "InputRecorder.h"

#include <cerrno>
#include <cstring>

namespace app {

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::string& file) {
    std::unique_ptr<std::FILE, Closer> opened(std::fopen(file.c_str(), "w"));
    if (!opened) {
        std::fprintf(stderr, "ricochet: --record %s: %s\n", file.c_str(), std::strerror(errno));
        return nullptr;
    }
    std::fputs("# Recorded by ricochet --record; replay it with --input.\n", opened.get());
    // Plain new, because std::make_unique cannot reach the private constructor.
    return std::unique_ptr<InputRecorder>(new InputRecorder(std::move(opened)));
}

void InputRecorder::Append(const platform::InputScript::Step& step) {
    const auto line = platform::InputScript::Line(step);
    // Steps that have no script form are left out of the file.
    if (!line) return;
    std::fputs(line->c_str(), file_.get());
    std::fputc('\n', file_.get());
    std::fflush(file_.get());
}

}  // namespace app
