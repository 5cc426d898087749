/*
 * Counts each review request on the current engine, logs it and hands the rate page to UrlOpener,
 * whose answer is ignored. The counter and the page share one State slot per engine.
 */
#include "platform/native/StoreReview.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/native/UrlOpener.h"
#include "platform/object/Engine.h"
#include "platform/storage/Application.h"

namespace platform {

struct StoreReview::State {
    explicit State(Engine& /*engine*/)
        : ratePage("https://play.google.com/store/apps/details?id=" +
                   std::string(Application::Identifier())) {}
    std::string ratePage;
    int requests = 0;
};

void StoreReview::RequestReview() {
    State& state = Engine::Current().Slot<State>();
    // Counted before the page is opened, so a request whose link is refused still shows in the
    // count.
    ++state.requests;
    Log::Info("StoreReview: a review was requested; the desktop has no review prompt, opening " +
              state.ratePage);
    UrlOpener::Open(state.ratePage);
}

void StoreReview::SetRatePage(std::string url) {
    Engine::Current().Slot<State>().ratePage = std::move(url);
}

int StoreReview::requests() {
    return Engine::Current().Slot<State>().requests;
}

}  // namespace platform
