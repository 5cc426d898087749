// What the page may ask the running game from its JavaScript: the buttons a player could tap now, so the
// browser tests tap what a player would tap wherever the layout puts it.

#include <emscripten.h>

#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

extern "C" {

/// One line "label<TAB>x<TAB>y" per active, interactable button, x and y the middle of its rect in the
/// canvas's pixels from the top left; an unlabelled button has an empty label. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ricochet_buttons() {
    static std::string answer;
    answer.clear();
    for (platform::Button* button : platform::Object::FindObjectsOfType<platform::Button>()) {
        if (!button->IsInteractable()) continue;
        const auto* text = button->gameObject()->GetComponentInChildren<platform::Text>();
        const platform::Rect rect = platform::RectTransform::ScreenRectOf(*button->gameObject());
        answer += (text != nullptr ? text->text : std::string()) + "\t" +
                  std::to_string(rect.x + rect.width / 2) + "\t" + std::to_string(rect.y + rect.height / 2) +
                  "\n";
    }
    return answer.c_str();
}
}
