#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/native/ShareRequest.h"
#include "platform/native/ShareResult.h"

namespace platform {

/// The system's share sheet. On desktop the text and the link go to the clipboard, a toast says so and
/// the share counts as done; a clipboard that refuses them is logged and reported as closed. Until a
/// clipboard is installed (headless runs, tests) each request is recorded and reported as shared.
class ShareSheet {
public:
    using Callback = std::function<void(ShareResult result)>;
    /// True when the text was placed on the clipboard.
    using Clipboard = std::function<bool(std::string_view text)>;

    /// Completes before it returns: the callback runs once, with the result.
    static void Share(const ShareRequest& request, Callback onCompleted = {});
    /// Installs the desktop's clipboard on the current engine; an empty one returns to recording.
    static void SetClipboard(Clipboard clipboard);
    /// The requests recorded on the current engine, oldest first.
    static const std::vector<ShareRequest>& Recorded();
    /// The text and the link as they go to the clipboard: the text, then the link on a line of its own.
    static std::string ClipboardText(const ShareRequest& request);

private:
    struct State;
};

}  // namespace platform
