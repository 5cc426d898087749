/*
 * Turns a map's text into a LevelMap in one forward pass, then checks the result as a whole. Parse
 * drives a Reader, whose Read hands each header line to Header until 'map:' passes control to
 * Grid; Check runs last, since patrol lines come before the grid they refer to. Each step returns
 * an Outcome, empty on success, and the first filled one travels straight back to Parse. Values
 * are passed down as views into the text, because At works out a column from where a view points.
 */
#include "gameplay/shooter/LevelMapParser.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace Ricochet {
namespace {

constexpr std::string_view kCells = "#B/\\=.PE";
constexpr int kMaxSeconds = 99 * 60;

struct Failure {
    int line = 0;
    int column = 1;
    std::string what;
};

using Outcome = std::optional<Failure>;

// Blank text gives a default view that points nowhere, for which At reports column 1; other
// results still point into the line.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole text must be one number: '1x', '+5', ' 5' and a value too big for int all give none.
// '-5' is read, so callers check the sign themselves.
std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Only spaces part words, and a run of them yields no empty word. A tab stays inside its word, so
// the callers refuse it.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        const auto start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const auto end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

/// Reads the lines of one map; `line` is the 1-based number of the line being read.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Outcome Read(LevelMap& map);

private:
    bool NextLine(std::string_view& line);
    Failure At(std::string_view value, std::string_view what) const;
    Outcome Header(std::string_view key, std::string_view value, LevelMap& map);
    Outcome Time(std::string_view value, LevelMap& map) const;
    Outcome Reward(std::string_view value, LevelMap& map) const;
    Outcome Patrol(std::string_view value, LevelMap& map);
    Outcome Facing(std::string_view value, LevelMap& map) const;
    Outcome Safe(std::string_view value, LevelMap& map) const;
    Outcome Grid(LevelMap& map);
    Outcome GridRow(std::string_view row, int width, LevelMap& map) const;
    Outcome Check(const LevelMap& map) const;
    Outcome CheckPatrols(const LevelMap& map) const;
    Failure AtCell(LevelMap::Cell cell, std::string_view what) const;

    std::string_view text_;
    std::string_view current_;
    std::size_t offset_ = 0;
    int line_ = 0;
    // Line number of the grid's first row, one below 'map:'; it turns a cell's row into a line
    // once reading has moved on.
    int gridLine_ = 0;
    // Where each enemy's patrol was given: it exposes a second patrol for the same letter, and
    // gives CheckPatrols a line to report after line_ has run on to the end.
    std::map<char, int> patrolLines_;
};

// The offset steps over the newline, so a final newline adds no empty line. The '\r' goes here
// because grid rows are not trimmed and would count it as a cell.
bool Reader::NextLine(std::string_view& line) {
    if (offset_ >= text_.size()) return false;
    const auto end = std::min(text_.find('\n', offset_), text_.size());
    line = text_.substr(offset_, end - offset_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    current_ = line;
    offset_ = end + 1;
    ++line_;
    return true;
}

// The column of `value`, which must be a view into the current line.
Failure Reader::At(std::string_view value, std::string_view what) const {
    // The end of the line counts as inside it, so an empty view there gets the column after the
    // last character.
    const auto column = value.data() >= current_.data() && value.data() <= current_.data() + current_.size()
                            ? static_cast<int>(value.data() - current_.data()) + 1
                            : 1;
    return {line_, column, std::string(what)};
}

Outcome Reader::Read(LevelMap& map) {
    std::string_view line;
    while (NextLine(line)) {
        const std::string_view content = Trim(line);
        // '#' opens a comment only above the grid; below 'map:' the same character is a cell.
        if (content.empty() || content.front() == '#') continue;
        // The first colon splits the line, so 'time: 1:30' keeps '1:30' whole as its value.
        const auto colon = content.find(':');
        if (colon == std::string_view::npos) return At(content, "expected 'key: value' or 'map:'");
        const std::string_view key = Trim(content.substr(0, colon));
        const std::string_view value = Trim(content.substr(colon + 1));
        if (key == "map") {
            if (!value.empty()) return At(value, "the grid starts on the line after 'map:'");
            if (Outcome failed = Grid(map)) return failed;
            return Check(map);
        }
        if (Outcome failed = Header(key, value, map)) return failed;
    }
    return Failure{line_ + 1, 1, "no 'map:' line; a level needs its grid"};
}

// A repeated name, brief, time, facing or safe line replaces the earlier one, while objectives and
// rewards add up in file order.
Outcome Reader::Header(std::string_view key, std::string_view value, LevelMap& map) {
    if (key == "name" || key == "brief" || key == "objective") {
        if (value.empty()) return At(current_, "'" + std::string(key) + "' needs a text");
        if (key == "name") map.name = value;
        if (key == "brief") map.brief = value;
        if (key == "objective") map.objectives.emplace_back(value);
        return std::nullopt;
    }
    if (key == "time") return Time(value, map);
    if (key == "reward") return Reward(value, map);
    if (key == "patrol") return Patrol(value, map);
    if (key == "facing") return Facing(value, map);
    if (key == "safe") return Safe(value, map);
    return At(key, "unknown key '" + std::string(key) +
                       "' (name, brief, objective, time, reward, patrol, facing, safe or map)");
}

// Seconds need not have two digits: '1:5' is 65 seconds and '1:30' is 90. Without a colon both
// parts stay empty and the format message answers.
Outcome Reader::Time(std::string_view value, LevelMap& map) const {
    const auto colon = value.find(':');
    const auto minutes = colon == std::string_view::npos ? std::nullopt : ReadInt(value.substr(0, colon));
    const auto seconds = colon == std::string_view::npos ? std::nullopt : ReadInt(value.substr(colon + 1));
    if (!minutes || !seconds || *minutes < 0 || *seconds < 0 || *seconds > 59)
        return At(value, "the time is minutes:seconds, like 1:30");
    // Minutes past the limit are refused before they are multiplied, so a long run of digits cannot overflow.
    const int total = *minutes > kMaxSeconds / 60 ? kMaxSeconds + 1 : *minutes * 60 + *seconds;
    // 99:00 is 5940 and still passes; 100 minutes or more arrives as 5941 and is refused, and 0:00
    // fails at the low end.
    if (total < 1 || total > kMaxSeconds) return At(value, "the time must lie between 0:01 and 99:00");
    map.seconds = total;
    return std::nullopt;
}

// '0-39 10' splits at the dash into 0 and 39, with the amount 10. A leading minus is taken for the
// dash, which leaves the lower bound empty and refuses the line.
Outcome Reader::Reward(std::string_view value, LevelMap& map) const {
    const auto words = Words(value);
    const auto dash = words.size() == 2 ? words[0].find('-') : std::string_view::npos;
    if (dash == std::string_view::npos) return At(value, "a reward is 'from-to amount', like 0-39 10");
    const auto from = ReadInt(words[0].substr(0, dash));
    const auto to = ReadInt(words[0].substr(dash + 1));
    const auto amount = ReadInt(words[1]);
    if (!from || !to || *from < 0 || *to > 100 || *from > *to)
        return At(words[0], "the band is two percentages from 0 to 100, the lower first");
    if (!amount || *amount < 0) return At(words[1], "the amount is a whole number, 0 or more");
    map.rewards.push_back({static_cast<float>(*from), static_cast<float>(*to), *amount});
    return std::nullopt;
}

// Checks the form only, as the grid is still unread. One point is enough, and a point may come
// again, as in 'a 1 2 1'.
Outcome Reader::Patrol(std::string_view value, LevelMap& map) {
    const auto words = Words(value);
    if (words.size() < 2 || words[0].size() != 1 || !LevelMap::IsPatroller(words[0][0]))
        return At(value, "a patrol is an enemy letter a-h and its points, like 'a 1 2 3'");
    const char enemy = words[0][0];
    if (patrolLines_.contains(enemy))
        return At(words[0], std::string("enemy ") + enemy + " has a patrol already");
    LevelMap::Patrol patrol{enemy, {}};
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i].size() != 1 || !LevelMap::IsPoint(words[i][0]))
            return At(words[i], "a patrol point is a digit 1-9");
        patrol.points.push_back(words[i][0]);
    }
    patrolLines_[enemy] = line_;
    map.patrols.push_back(std::move(patrol));
    return std::nullopt;
}

Outcome Reader::Facing(std::string_view value, LevelMap& map) const {
    static const std::map<std::string_view, float> kFacings{
        {"north", 0.0f}, {"east", 90.0f}, {"south", 180.0f}, {"west", 270.0f}};
    const auto found = kFacings.find(value);
    if (found == kFacings.end()) return At(value, "facing is north, east, south or west");
    map.facing = found->second;
    return std::nullopt;
}

Outcome Reader::Safe(std::string_view value, LevelMap& map) const {
    if (value != "yes" && value != "no") return At(value, "safe is yes or no");
    map.safe = value == "yes";
    return std::nullopt;
}

// The first row fixes the width for the rest. A blank line ends the grid and only blank lines may
// follow, so a gap between rows is reported instead of cutting the level short.
Outcome Reader::Grid(LevelMap& map) {
    gridLine_ = line_ + 1;
    std::string_view line;
    int width = -1;
    while (NextLine(line)) {
        if (Trim(line).empty()) break;
        if (width < 0) width = static_cast<int>(line.size());
        if (Outcome failed = GridRow(line, width, map)) return failed;
    }
    if (map.rows.empty()) return Failure{gridLine_, 1, "the grid has no rows"};
    while (NextLine(line)) {
        if (!Trim(line).empty()) return At(Trim(line), "nothing may follow the grid");
    }
    return std::nullopt;
}

Outcome Reader::GridRow(std::string_view row, int width, LevelMap& map) const {
    // In a grid 10 wide, a row of 8 is reported at column 9, the first cell lacking, and a row of
    // 12 at column 11, the first one too many.
    if (static_cast<int>(row.size()) != width)
        return At(row.substr(std::min<std::size_t>(row.size(), width)),
                  "every grid row must be " + std::to_string(width) + " cells wide");
    // Tested before the row is added, so the grid can reach kMaxSide rows but not one more.
    if (width > LevelMap::kMaxSide || static_cast<int>(map.rows.size()) >= LevelMap::kMaxSide)
        return At(row, "a grid is at most " + std::to_string(LevelMap::kMaxSide) + " cells on a side");
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char glyph = row[i];
        if (kCells.find(glyph) == std::string_view::npos && !LevelMap::IsPatroller(glyph) &&
            !LevelMap::IsPoint(glyph))
            return At(row.substr(i), std::string("unknown cell '") + glyph + "'");
    }
    map.rows.emplace_back(row);
    return std::nullopt;
}

Failure Reader::AtCell(LevelMap::Cell cell, std::string_view what) const {
    return {gridLine_ + cell.row, cell.column + 1, std::string(what)};
}

Outcome Reader::Check(const LevelMap& map) const {
    const auto spawns = map.Find('P');
    if (spawns.size() != 1) {
        if (spawns.size() > 1) return AtCell(spawns[1], "a level has one player spawn point 'P'");
        return Failure{gridLine_, 1, "the grid has no player spawn point 'P'"};
    }
    // gridLine_ - 1 is the 'map:' line, the last place before which an objective could have come.
    if (map.objectives.empty()) return Failure{gridLine_ - 1, 1, "a level needs an 'objective' line"};
    if (map.EnemyCount() == 0) return Failure{gridLine_, 1, "the grid has no enemy"};
    return CheckPatrols(map);
}

// Checks both ways: what a patrol names must stand exactly once in the grid, and an enemy a-h in
// the grid must have a patrol. The second pass is needed because the first sees only letters that
// have a line.
Outcome Reader::CheckPatrols(const LevelMap& map) const {
    std::set<char> routed;
    for (const LevelMap::Patrol& patrol : map.patrols) {
        // The lookup cannot miss, since Patrol records the line and the patrol together.
        const int line = patrolLines_.at(patrol.enemy);
        if (map.Find(patrol.enemy).size() != 1)
            return Failure{line, 1, std::string("enemy ") + patrol.enemy + " must stand once in the grid"};
        for (const char point : patrol.points) {
            if (map.Find(point).size() != 1)
                return Failure{line, 1,
                               std::string("patrol point ") + point + " must stand once in the grid"};
        }
        routed.insert(patrol.enemy);
    }
    for (char enemy = 'a'; enemy <= 'h'; ++enemy) {
        const auto cells = map.Find(enemy);
        if (!cells.empty() && !routed.contains(enemy))
            return AtCell(cells.front(), std::string("enemy ") + enemy + " has no 'patrol' line");
    }
    return std::nullopt;
}

}  // namespace

// The map is filled as reading goes on, so after a failure it may be half built; it is dropped
// here and only the message leaves.
LevelMapParser::Result LevelMapParser::Parse(std::string_view text, std::string_view file) {
    LevelMap map;
    Reader reader(text);
    if (Outcome failed = reader.Read(map)) {
        return {std::nullopt, std::string(file) + ":" + std::to_string(failed->line) + ":" +
                                  std::to_string(failed->column) + ": " + failed->what};
    }
    return {std::move(map), {}};
}

}  // namespace Ricochet
