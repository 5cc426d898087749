#pragma once

#include "platform/object/Component.h"

namespace app {

/// Shows the native services: `ShowAlert` opens a two-button alert whose "Share" hands a line about the
/// showcase to the share sheet (the clipboard, on desktop); `Quit` ends the run.
class ShowcaseNative final : public platform::Component {
public:
    void ShowAlert();
    /// Exit code 0, after this frame.
    void Quit();
};

}  // namespace app
