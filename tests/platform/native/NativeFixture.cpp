/*
 * Finds a descendant by path and reads its text, giving an empty string when the object or its
 * Text is missing.
 */
#include "NativeFixture.h"

#include "platform/ui/Text.h"

std::string NativeFixture::TextAt(platform::GameObject& root, std::string_view path) {
    const platform::Transform* found = root.transform().Find(path);
    const platform::Text* text =
        found != nullptr ? found->gameObject()->GetComponent<platform::Text>() : nullptr;
    return text != nullptr ? text->text : std::string();
}
