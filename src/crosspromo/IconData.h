#pragma once

#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace VantrelInteractive::Coinvale {

/// The widgets of an icon house ad, filled in its template.
struct IconData {
    platform::Ref<platform::Text> Name;
    platform::Ref<platform::UiImage> Icon;
    platform::Ref<platform::Button> DownloadBtn;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Icon", Icon);
        v("DownloadBtn", DownloadBtn);
    }
};

}  // namespace VantrelInteractive::Coinvale
