/*
 * Ties each concrete UI component class to the name that scene files use for it, and attaches the
 * setters that can be invoked by name as operations.
 */
#include "platform/ui/UiComponents.h"

#include "platform/object/ComponentRegistry.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/DragControl.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<CanvasGroup>("CanvasGroup");
    // The one entry whose name differs from its class: scenes say "Image", not "UiImage".
    registry.Register<UiImage>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<BackKey>("BackKey");
    // The notifying setter is the one exposed, so a call that changes the value also runs
    // `onValueChanged`, as a drag does.
    registry.Register<Slider>("Slider").Operation("SetValue", &Slider::SetValue);
    // Takes the wanted state rather than flipping it, unlike a click, which passes `!isOn_`.
    registry.Register<Toggle>("Toggle").Operation("SetIsOn", &Toggle::SetIsOn);
    registry.Register<DragControl>("DragControl");
    // Both operations take a fraction: vertically 1 is the content's top and 0 its bottom,
    // horizontally 0 is the left edge and 1 the right.
    registry.Register<ScrollRect>("ScrollRect")
        .Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Operation("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    registry.Register<RectMask>("RectMask");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace platform
