#pragma once

#include <string>
#include <vector>

#include "platform/native/LocalNotifications.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

/// A headless engine with the UI components registered, for the native services drawn with them.
class NativeFixture : public testing_support::EngineFixture {
protected:
    NativeFixture() {
        platform::RegisterUiComponents(registry);
        platform::LocalNotifications::Start(engine());
    }

    /// The text of the named descendant of `root` ("Panel/Title"), or "" when there is none.
    static std::string TextAt(platform::GameObject& root, std::string_view path);

    platform::UiSystem& ui = engine().Start<platform::UiSystem>();
};
