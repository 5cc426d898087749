/*
 * Routes a share request to the outlet the current engine has: an installed clipboard function or,
 * without one, a list that keeps the request. Both sit in one State slot per engine, so
 * SetClipboard affects later shares on that engine and Recorded returns what earlier ones left.
 */
#include "platform/native/ShareSheet.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/native/Toast.h"
#include "platform/object/Engine.h"

namespace platform {

struct ShareSheet::State {
    explicit State(Engine& /*engine*/) {}
    Clipboard clipboard;
    std::vector<ShareRequest> recorded;
};

namespace {

ShareResult Copy(const ShareSheet::Clipboard& clipboard, const ShareRequest& request) {
    if (!clipboard(ShareSheet::ClipboardText(request))) {
        Log::Error("ShareSheet: the clipboard refused the text; nothing was shared");
        return ShareResult::Closed;
    }
    Log::Info("ShareSheet: the text and the link were copied to the clipboard");
    Toast::Show("Copied to the clipboard - paste it to share");
    return ShareResult::Shared;
}

}  // namespace

void ShareSheet::Share(const ShareRequest& request, Callback onCompleted) {
    State& state = Engine::Current().Slot<State>();
    ShareResult result = ShareResult::Shared;
    if (state.clipboard) {
        result = Copy(state.clipboard, request);
    } else {
        state.recorded.push_back(request);
        Log::Info("ShareSheet: no platform share sheet, recorded a share of " + request.link);
    }
    // The state is not touched after this point, so the callback may itself call Share or
    // SetClipboard.
    if (onCompleted) onCompleted(result);
}

void ShareSheet::SetClipboard(Clipboard clipboard) {
    Engine::Current().Slot<State>().clipboard = std::move(clipboard);
}

const std::vector<ShareRequest>& ShareSheet::Recorded() {
    return Engine::Current().Slot<State>().recorded;
}

// An empty half takes the line break with it: "Hi" and "L" give two lines, an empty text gives
// just "L", and two empty halves give an empty string.
std::string ShareSheet::ClipboardText(const ShareRequest& request) {
    if (request.link.empty()) return request.text;
    if (request.text.empty()) return request.link;
    return request.text + "\n" + request.link;
}

}  // namespace platform
