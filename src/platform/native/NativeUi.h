#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/object/Color.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class GameObject;
class Text;
class UiImage;

/// Builds the native services' own UI in code: the alerts, the toast. Every canvas made here is kept
/// across scene loads, as the system's dialogs outlive the screens of a game, and is laid out on a
/// 1280 × 720 reference that matches the width and the height half each, so it fits either orientation.
class NativeUi {
public:
    /// Above every canvas of the game, the fader's cover included: the system's dialogs sit over the app.
    static constexpr int kAlertSortingOrder = 32000;
    static constexpr int kToastSortingOrder = 32100;

    /// Where a rect sits in its parent, in the terms of RectTransform.
    struct Place {
        glm::vec2 anchorMin{0.5f, 0.5f};
        glm::vec2 anchorMax{0.5f, 0.5f};
        glm::vec2 pivot{0.5f, 0.5f};
        glm::vec2 position{0.0f, 0.0f};
        glm::vec2 size{100.0f, 100.0f};
    };

    /// A root canvas in the active scene, kept across loads.
    static GameObject& Canvas(std::string name, int sortingOrder);
    static GameObject& Rect(GameObject& parent, std::string name, const Place& place);
    /// A rect that fills its parent.
    static GameObject& Fill(GameObject& parent, std::string name);
    /// `takesTouches` false lets touches through to what lies beneath.
    static UiImage& Image(GameObject& object, Color color, bool takesTouches);
    static Text& Label(GameObject& object, std::string text, int fontSize, Color color, TextAnchor alignment,
                       bool bold = false);
};

}  // namespace platform
