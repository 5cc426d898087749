#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Game.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = app::CommandLine::Parse(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "ricochet: %s\n%s\n", parsed.error.c_str(), app::CommandLine::Usage());
        return 2;
    }
    return app::RunGame(*parsed.options);
}
