/*
 * Parses the arguments, then either prints the parser's answer, with refusals going to stderr, or
 * runs the game.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Game.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = app::CommandLine::Parse(arguments);
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    return app::RunGame(*parsed.options);
}
