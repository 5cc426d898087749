#pragma once

namespace platform {

class ComponentRegistry;

/// The UI components scene files may name, with their fields: "Canvas", "RectTransform", "CanvasGroup",
/// "Image", "Text", "Button", "BackKey", "Slider" (operation SetValue), "Toggle" (operation SetIsOn) and
/// "DragControl", "ScrollRect" (operations SetVerticalNormalizedPosition and
/// SetHorizontalNormalizedPosition), "RectMask", "VerticalLayoutGroup", "HorizontalLayoutGroup",
/// "GridLayoutGroup" and "ContentSizeFitter".
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace platform
