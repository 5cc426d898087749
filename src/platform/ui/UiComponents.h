#pragma once

namespace platform {

class ComponentRegistry;

/// The UI components scene files may name, with their fields: "Canvas", "RectTransform", "CanvasGroup",
/// "Image", "Text", "Button", "Slider" (operation SetValue), "Toggle" (operation SetIsOn) and
/// "DragControl".
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace platform
