#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

namespace platform {

/// A program's command line on CLI11, read the same way by each of our programs: `--help` prints the help
/// and `--version` the program's name and version, both ending the program with code 0; a command line
/// that is refused (an unknown flag, a missing or bad value) prints why, naming the flag, above the usage
/// line, and ends the program with code 2. A flag given twice keeps its last value.
/// CLI11 costs seconds of compile time per translation unit: include this header in a program's
/// command-line file only.
class FlagParser {
public:
    FlagParser(std::string program, std::string description, std::string_view version);

    /// Where the program declares its flags.
    CLI::App& flags() { return app_; }

    struct Outcome {
        bool run = false;    ///< the program goes on with the values read
        std::string output;  ///< otherwise what to print: on stdout for exit code 0, else on stderr
        int exitCode = 0;
    };
    /// `check` runs once every flag is read, for rules that join flags; it refuses by calling Refuse.
    Outcome Parse(const std::vector<std::string>& arguments, const std::function<void()>& check = {});

    /// A check of a flag's value: `problem` says what is wrong with a value, or returns nothing. Checks of
    /// CLI11's own need an empty description, or it shows up in the usage line after the value's name.
    static CLI::Validator Check(std::function<std::string(const std::string&)> problem);
    /// Refuses the command line because of `flag`, for `reason`.
    [[noreturn]] static void Refuse(const std::string& flag, const std::string& reason);

    /// "usage: PROGRAM [--flag VALUE]..." over as many lines as it takes.
    std::string Usage() const;

private:
    CLI::App app_;
    std::string program_;
};

}  // namespace platform
