/*
 * Turns script text into a list of steps sorted by frame, and finds the steps of one frame in it.
 * Each line is split into words, its command is looked up in a table, and the reader found there
 * checks the arguments and appends one or more steps. Errors travel up as text, empty meaning
 * success, and the first one ends the parse. Line goes the other way and writes a step as script
 * text.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>

#include <glm/common.hpp>

namespace platform {
namespace {

using Steps = std::vector<InputScript::Step>;
using Args = std::span<const std::string_view>;
/// Reads a command's arguments into steps; the answer is what is wrong, empty when nothing is.
using CommandReader = std::string (*)(std::uint64_t frame, Args args, Steps& steps);

// The tokens are views into the line, so the text must outlive them. Counting the carriage return
// as a blank lets files with Windows line ends parse.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t\r", at)) != std::string_view::npos) {
        // The last token has no blank after it; the search then gives npos, which min turns into
        // the end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        tokens.push_back(line.substr(at, end - at));
        at = end;
    }
    return tokens;
}

// The whole text must be the number: "12x" is refused although from_chars would read 12 from it,
// and so is an empty text.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<glm::vec2> Point(std::string_view x, std::string_view y) {
    auto px = ParseNumber<float>(x), py = ParseNumber<float>(y);
    // from_chars also reads "inf" and "nan", which are no screen positions.
    if (!px || !py || !std::isfinite(*px) || !std::isfinite(*py)) return std::nullopt;
    return glm::vec2(*px, *py);
}

std::optional<int> Finger(std::string_view text) {
    auto finger = ParseNumber<int>(text);
    if (!finger || *finger < 0 || *finger > InputScript::kMaxFinger) return std::nullopt;
    return finger;
}

const std::string kBadPoint = "x and y must be numbers";
const std::string kBadFinger =
    "the finger must be a number from 0 to " + std::to_string(InputScript::kMaxFinger);

void AddPointer(Steps& steps, std::uint64_t frame, PointerEvent::Kind kind, int finger,
                std::optional<glm::vec2> position) {
    steps.push_back({frame, PointerEvent{kind, finger, position}});
}

std::string ReadTap(std::uint64_t frame, Args args, Steps& steps) {
    auto at = Point(args[0], args[1]);
    if (!at) return kBadPoint;
    AddPointer(steps, frame, PointerEvent::Kind::Down, 0, at);
    AddPointer(steps, frame, PointerEvent::Kind::Up, 0, at);
    return {};
}

std::string ReadFingerAt(PointerEvent::Kind kind, std::uint64_t frame, Args args, Steps& steps) {
    auto finger = Finger(args[0]);
    if (!finger) return kBadFinger;
    auto at = Point(args[1], args[2]);
    if (!at) return kBadPoint;
    AddPointer(steps, frame, kind, *finger, at);
    return {};
}

std::string ReadDown(std::uint64_t frame, Args args, Steps& steps) {
    return ReadFingerAt(PointerEvent::Kind::Down, frame, args, steps);
}

std::string ReadMove(std::uint64_t frame, Args args, Steps& steps) {
    return ReadFingerAt(PointerEvent::Kind::Move, frame, args, steps);
}

std::string ReadUp(std::uint64_t frame, Args args, Steps& steps) {
    auto finger = Finger(args[0]);
    if (!finger) return kBadFinger;
    // Without a position the pointer stays where its last event left it.
    AddPointer(steps, frame, PointerEvent::Kind::Up, *finger, std::nullopt);
    return {};
}

std::string ReadDrag(std::uint64_t frame, Args args, Steps& steps) {
    auto from = Point(args[0], args[1]), to = Point(args[2], args[3]);
    if (!from || !to) return kBadPoint;
    auto frames = ParseNumber<std::uint64_t>(args[4]);
    if (!frames || *frames < 1 || *frames > InputScript::kMaxDragFrames) {
        return "the drag must last from 1 to " + std::to_string(InputScript::kMaxDragFrames) + " frames";
    }
    // The last step falls on frame + frames + 1. Comparing by subtraction keeps the check itself
    // from overflowing, and the limit on frames just above keeps the subtraction from wrapping.
    if (frame > std::numeric_limits<std::uint64_t>::max() - *frames - 1)
        return "the drag ends past the last frame";
    AddPointer(steps, frame, PointerEvent::Kind::Down, 0, from);
    for (std::uint64_t k = 1; k <= *frames; ++k) {
        // For "200 drag 100 100 300 100 30", k = 15 gives share 0.5 and x = 200 at frame 215; k =
        // 30 gives exactly 1, so the second point is reached at frame 230 and the up follows at
        // 231.
        const float share = static_cast<float>(k) / static_cast<float>(*frames);
        AddPointer(steps, frame + k, PointerEvent::Kind::Move, 0, glm::mix(*from, *to, share));
    }
    AddPointer(steps, frame + *frames + 1, PointerEvent::Kind::Up, 0, std::nullopt);
    return {};
}

std::string ReadKey(std::uint64_t frame, Args args, Steps& steps) {
    const std::string_view how = args[0];
    if (how != "down" && how != "up" && how != "press")
        return "a key goes down, up or press, not '" + std::string(how) + "'";
    auto key = ParseEnum<KeyCode>(args[1]);
    if (!key) return "unknown key '" + std::string(args[1]) + "'";
    // "press" passes both tests and adds a down and an up in the same frame; ButtonState then
    // shows them one frame after the other.
    if (how != "up") steps.push_back({frame, KeyEvent{*key, true}});
    if (how != "down") steps.push_back({frame, KeyEvent{*key, false}});
    return {};
}

// The arity is a promise to the reader, which indexes its arguments without checking how many
// there are. The arguments text serves the error message, so both must be kept in step with the
// reader.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::size_t arity;
    CommandReader read;
};

constexpr Command kCommands[] = {
    {"tap", "X Y", 2, ReadTap},
    {"down", "FINGER X Y", 3, ReadDown},
    {"move", "FINGER X Y", 3, ReadMove},
    {"up", "FINGER", 1, ReadUp},
    {"drag", "X1 Y1 X2 Y2 FRAMES", 5, ReadDrag},
    {"key", "down|up|press KEY", 2, ReadKey},
};

// Returns what is wrong with the line, or an empty string. A blank line, or one holding just a
// comment, is fine and adds no step.
std::string ReadLine(std::string_view line, Steps& steps) {
    const auto tokens = Split(line);
    if (tokens.empty()) return {};
    auto frame = ParseNumber<std::uint64_t>(tokens[0]);
    if (!frame || *frame < 1) return "a line starts with a frame number from 1";
    if (tokens.size() < 2) return "a frame number needs a command after it";
    auto command = std::ranges::find(kCommands, tokens[1], &Command::name);
    if (command == std::end(kCommands)) return "unknown command '" + std::string(tokens[1]) + "'";
    const Args args = Args(tokens).subspan(2);
    if (args.size() != command->arity) {
        return std::string(command->name) + " takes " + std::string(command->arguments);
    }
    return command->read(*frame, args, steps);
}

}  // namespace

// Stops at the first bad line and drops the steps read so far, so a caller gets a whole script or
// none.
InputScript::Result InputScript::Parse(std::string_view text) {
    InputScript script;
    std::size_t number = 0;
    // Using <= lets an empty text, or the empty rest after a final newline, pass as one blank
    // line. At the last line end is text.size(), so start moves one past it and the loop ends.
    for (std::size_t start = 0; start <= text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Without a '#' find gives npos and substr keeps the whole line. The error below quotes
        // the line with its comment, as it stands in the script.
        const std::string error = ReadLine(line.substr(0, line.find('#')), script.steps_);
        if (!error.empty()) {
            const std::string_view shown = line.substr(0, line.find_last_not_of(" \t\r") + 1);
            return {std::nullopt,
                    "line " + std::to_string(number + 1) + " (\"" + std::string(shown) + "\"): " + error};
        }
    }
    // The sort must be stable to keep line order within a frame, and At depends on the frames
    // being in order for its binary searches.
    std::ranges::stable_sort(script.steps_, {}, &Step::frame);
    return {std::move(script), {}};
}

InputScript::Result InputScript::Load(const std::filesystem::path& file) {
    std::error_code ignored;
    std::ifstream in(file, std::ios::binary);
    // On Linux a directory can be opened as a stream and would then read as an empty, valid
    // script, so it is refused here.
    if (!in || std::filesystem::is_directory(file, ignored))
        return {std::nullopt, "cannot read " + file.string()};
    return Parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

std::optional<std::string> InputScript::Line(const Step& step) {
    const std::string frame = std::to_string(step.frame);
    if (const auto* key = std::get_if<KeyEvent>(&step.action))
        return frame + " key " + (key->down ? "down " : "up ") + std::string(EnumName(key->key));
    const auto& pointer = std::get<PointerEvent>(step.action);
    const std::string finger = std::to_string(pointer.finger);
    // Reads the position without checking it, so call it only once the position is known to be
    // set.
    auto at = [&pointer] {
        char text[64];
        std::snprintf(text, sizeof text, " %.2f %.2f", pointer.position->x, pointer.position->y);
        return std::string(text);
    };
    switch (pointer.kind) {
        case PointerEvent::Kind::Down:
            // The script's down needs a point, so an event without one is written at 0 0.
            return frame + " down " + finger + (pointer.position ? at() : " 0 0");
        case PointerEvent::Kind::Move:
            if (!pointer.position) return std::nullopt;
            return frame + " move " + finger + at();
        case PointerEvent::Kind::Up:
            return frame + " up " + finger;
        case PointerEvent::Kind::Cancel:
            return std::nullopt;
    }
    return std::nullopt;
}

// The span points into the script's own steps, so it holds only as long as the script lives
// unchanged. With steps at frames 120, 120 and 130, frame 120 gives the bounds 0 and 2, so two
// steps; a frame without steps gives equal bounds and an empty span.
std::span<const InputScript::Step> InputScript::At(std::uint64_t frame) const {
    // Two bounds rather than std::ranges::equal_range: clang 14 cannot instantiate libstdc++'s subrange.
    const auto first = std::ranges::lower_bound(steps_, frame, {}, &Step::frame);
    const auto last = std::ranges::upper_bound(first, steps_.end(), frame, {}, &Step::frame);
    return std::span(steps_).subspan(static_cast<std::size_t>(first - steps_.begin()),
                                     static_cast<std::size_t>(last - first));
}

}  // namespace platform
