#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ScreenFixture.h"
#include "platform/ui/UiSystem.h"

namespace menus_testing {

/// A menu screen in a scene of its own with the game's services and the mediation library's
/// components, the project settings in `settings` and, for every other screen, a scene holding one
/// object named after it, so a test sees which screen a fade opened.
class MenuScreenFixture : public ScreenFixture {
protected:
    MenuScreenFixture();

    /// Writes `settings`, then loads a scene named `name` with the sound controller, a canvas "Canvas"
    /// and `objects`, and steps its first frame.
    void OpenScreen(std::string_view name, const nlohmann::json& objects);
    /// The screen a fade opened: the name of the active scene once the fader has covered and uncovered.
    std::string SceneAfterFade();
    /// Starts the mediation library so that the ads facade takes requests.
    static void StartMediation();
    void Click(std::string_view objectName);
    static std::string TextOf(std::string_view objectName);

    static platform::UiSystem& ui();

    nlohmann::json settings;
};

/// A scene entry: an object under `parent` (none for a root) with `components`.
nlohmann::json Entry(std::string_view id, std::string_view parent, nlohmann::json components);
/// A button bound to `operation` of the `component` on `target`, with an optional argument, in its own
/// `slot` of a row across the canvas, so that no button covers another.
nlohmann::json ButtonEntry(int slot, std::string_view id, std::string_view target, std::string_view component,
                           std::string_view operation, nlohmann::json argument = nullptr);

}  // namespace menus_testing
