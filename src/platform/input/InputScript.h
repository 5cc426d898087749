#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input/KeyEvent.h"
#include "platform/input/PointerEvent.h"

namespace platform {

/// Touches, drags and key presses by frame number, replayed into the input service so a headless run
/// can play the game. One command per line, `#` starts a comment; frame 1 is the first frame:
///
///     120 tap 640 360                  finger 0 down and up (the up shows the frame after)
///     130 down 1 100 200               finger 0–9 down at x y (pixels, origin bottom-left)
///     131 move 1 150 200
///     140 up 1
///     200 drag 100 100 300 100 30      finger 0 down at the first point, moves to the second over the
///                                      next 30 frames, up the frame after that
///     300 key down A                   also `key up A`; `key press Space` is down then up
///
/// Keys are named as in `KeyCode` (A–Z, LeftArrow, RightArrow, UpArrow, DownArrow, Space, Escape,
/// Return). Lines need not be in frame order; within a frame they apply in line order.
class InputScript {
public:
    using Action = std::variant<PointerEvent, KeyEvent>;
    struct Step {
        std::uint64_t frame;
        Action action;
    };
    struct Result;

    static constexpr int kMaxFinger = 9;
    static constexpr std::uint64_t kMaxDragFrames = 3600;

    /// The error names the line number, the line's text and what is wrong with it.
    static Result Parse(std::string_view text);
    static Result Load(const std::filesystem::path& file);

    /// One step as a line of the script (no newline), as `Parse` reads it back; none for a Cancel, which
    /// the script cannot say. Positions keep two decimals.
    static std::optional<std::string> Line(const Step& step);
    /// The actions of one frame, in order.
    std::span<const Step> At(std::uint64_t frame) const;
    bool empty() const { return steps_.empty(); }
    /// The frame of the last action; 0 for an empty script.
    std::uint64_t lastFrame() const { return steps_.empty() ? 0 : steps_.back().frame; }

private:
    std::vector<Step> steps_;  ///< by frame, then line order
};

struct InputScript::Result {
    std::optional<InputScript> script;
    std::string error;  ///< set when script is none
};

}  // namespace platform
