/*
 * Assembles UI objects from code for callers that have no scene file to load them from. Canvas
 * makes the root, Rect and Fill hang children under a given parent, and Image and Label add a
 * visible component to an object that already exists. The returned references let a caller adjust
 * what was built.
 */
#include "platform/native/NativeUi.h"

#include <utility>

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace platform {

GameObject& NativeUi::Canvas(std::string name, int sortingOrder) {
    GameObject* object = GameObject::Create(std::move(name));
    Object::DontDestroyOnLoad(object);
    // Qualified because inside this class the plain name means the method, not the component.
    auto* canvas = object->AddComponent<platform::Canvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingOrder = sortingOrder;
    return *object;
}

GameObject& NativeUi::Rect(GameObject& parent, std::string name, const Place& place) {
    GameObject* object = GameObject::Create(std::move(name));
    object->transform().SetParent(&parent.transform(), false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = place.anchorMin;
    rect->anchorMax = place.anchorMax;
    rect->pivot = place.pivot;
    rect->anchoredPosition = place.position;
    rect->sizeDelta = place.size;
    return *object;
}

GameObject& NativeUi::Fill(GameObject& parent, std::string name) {
    // With the anchors on the parent's corners, size is what is added to the parent's own, so the
    // default of 100 must be replaced by zero.
    return Rect(parent, std::move(name),
                {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .size = {0.0f, 0.0f}});
}

UiImage& NativeUi::Image(GameObject& object, Color color, bool takesTouches) {
    auto* image = object.AddComponent<UiImage>();
    image->color = color;
    image->raycastTarget = takesTouches;
    return *image;
}

Text& NativeUi::Label(GameObject& object, std::string text, int fontSize, Color color, TextAnchor alignment,
                      bool bold) {
    auto* label = object.AddComponent<platform::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->bold = bold;
    // A label over a button would otherwise take the touch meant for it.
    label->raycastTarget = false;
    // Text from the game is shown as written, markup characters included.
    label->richText = false;
    return *label;
}

}  // namespace platform
