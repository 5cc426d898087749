#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <glm/vec3.hpp>

#include "CommandLine.h"
#include "WindowedRun.h"
#include "platform/storage/Image.h"
#include "support/EngineFixture.h"

/// A window on SDL's offscreen driver (a real GL context, no display) for the game's own assets and
/// components, and loose checks of what it drew.
class WindowedFixture : public testing_support::EngineFixture {
protected:
    WindowedFixture();

    /// False when this machine has no offscreen GL window; the test should skip.
    bool Open();

    /// The share of the pixels in the rect (x, y, width, height from the top left) whose colour, 0…1,
    /// passes the test.
    template <class Test>
    static float Share(const platform::Image& image, glm::ivec4 area, Test test) {
        int hits = 0;
        for (int y = area.y; y < area.y + area.w; ++y) {
            for (int x = area.x; x < area.x + area.z; ++x) {
                const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
                hits += test(glm::vec3(p[0], p[1], p[2]) / 255.0f);
            }
        }
        return static_cast<float>(hits) / static_cast<float>(area.z * area.w);
    }
    /// The same over the whole image.
    template <class Test>
    static float Share(const platform::Image& image, Test test) {
        return Share(image, {0, 0, image.width, image.height}, test);
    }

    app::CommandLine options;
    std::unique_ptr<app::WindowedRun> run;
};
