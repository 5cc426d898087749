/*
 * Wraps a CLI11 app so that every way a parse can stop becomes an Outcome with text and an exit
 * code, instead of an exception or a direct exit. Usage lines for the help, for refusals and for
 * Usage() are all built by UsageOf from the flags declared so far.
 */
#include "platform/cli/FlagParser.h"

#include <memory>

namespace platform {
namespace {

constexpr std::size_t kUsageWidth = 100;

/// "[--flag VALUE]" for each flag in the order they were declared, wrapped under the program's name.
std::string UsageOf(const CLI::App& app, const std::string& program) {
    // Continuation lines are indented by the length of this prefix: "usage: tool" is 11
    // characters, so wrapped flags line up under the first one.
    std::string usage = "usage: " + program;
    const std::size_t indent = usage.size();
    std::size_t lineLength = usage.size();
    for (const CLI::Option* option : app.get_options()) {
        std::string item = "[" + option->get_name();
        if (option->get_expected_max() != 0) item += " " + option->get_type_name();
        item += "]";
        // The 1 is the space before the item. Items are not split, so one wider than the limit
        // still gets a line to itself.
        if (lineLength + 1 + item.size() > kUsageWidth) {
            usage += "\n" + std::string(indent, ' ');
            lineLength = indent;
        }
        usage += " " + item;
        lineLength += 1 + item.size();
    }
    return usage + "\n";
}

/// CLI11's help with our usage line in place of its "Usage: PROGRAM [OPTIONS]".
class UsageFormatter final : public CLI::Formatter {
public:
    std::string make_usage(const CLI::App* app, std::string name) const override {
        return UsageOf(*app, name);
    }
};

}  // namespace

// The app copies the name before program_ moves it away; this relies on app_ being declared before
// program_ in the class.
FlagParser::FlagParser(std::string program, std::string description, std::string_view version)
    : app_(std::move(description), program), program_(std::move(program)) {
    app_.formatter(std::make_shared<UsageFormatter>());
    app_.get_formatter()->column_width(32);
    app_.set_version_flag("--version", program_ + " " + std::string(version), "Print the version and exit");
    // CLI11 copies these defaults into an option when it is added, so they must be set before the
    // program declares its flags.
    app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

FlagParser::Outcome FlagParser::Parse(const std::vector<std::string>& arguments,
                                      const std::function<void()>& check) {
    // CLI11 takes the arguments from the back of its vector.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app_.parse(reversed);
        // Runs inside the try block so that a Refuse from the check is reported just like CLI11's
        // own errors.
        if (check) check();
        return {true, {}, 0};
    } catch (const CLI::CallForHelp&) {
        // The help and version exceptions also derive from ParseError, so their handlers must come
        // first or both would end with code 2.
        return {false, app_.help(), 0};
    } catch (const CLI::CallForVersion& version) {
        return {false, std::string(version.what()) + "\n", 0};
    } catch (const CLI::ParseError& refusal) {
        return {false, program_ + ": " + refusal.what() + "\n" + Usage(), 2};
    }
}

CLI::Validator FlagParser::Check(std::function<std::string(const std::string&)> problem) {
    return {[problem = std::move(problem)](std::string& value) { return problem(value); }, ""};
}

void FlagParser::Refuse(const std::string& flag, const std::string& reason) {
    throw CLI::ValidationError(flag, reason);
}

std::string FlagParser::Usage() const {
    return UsageOf(app_, program_);
}

}  // namespace platform
