/*
 * Checks a link's characters and then its scheme before anything else sees it, and passes it to
 * the engine's opener or, without one, to the recorded list. Refused links reach neither. The
 * opener and the list share one State slot per engine.
 */
#include "platform/native/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"

namespace platform {

struct UrlOpener::State {
    explicit State(Engine& /*engine*/) {}
    Opener opener;
    std::vector<std::string> recorded;
};

namespace {

bool IsWellFormed(std::string_view url) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and count
    // as control characters, refusing links with UTF-8 text.
    return !url.empty() && std::none_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == 0x7f;
    });
}

// The web, mail and the two stores' own apps: nothing that could start a program or read a file.
constexpr std::array<std::string_view, 5> kSchemes{"http", "https", "mailto", "market", "itms-apps"};

bool HasAllowedScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::find(kSchemes, scheme) != kSchemes.end();
}

}  // namespace

bool UrlOpener::Open(std::string_view url) {
    if (!IsWellFormed(url)) {
        Log::Error("UrlOpener: refused a link that is empty or holds spaces or control characters");
        return false;
    }
    if (!HasAllowedScheme(url)) {
        Log::Error("UrlOpener: refused " + std::string(url) +
                   ": only http, https, mailto, market and itms-apps links are opened");
        return false;
    }
    State& state = Engine::Current().Slot<State>();
    if (state.opener) {
        // A link the opener fails on is logged but not added to the recorded list.
        if (state.opener(url)) return true;
        Log::Error("UrlOpener: the platform could not open " + std::string(url));
        return false;
    }
    state.recorded.emplace_back(url);
    Log::Info("UrlOpener: no platform opener, recorded " + std::string(url));
    return true;
}

void UrlOpener::SetOpener(Opener opener) {
    Engine::Current().Slot<State>().opener = std::move(opener);
}

const std::vector<std::string>& UrlOpener::Recorded() {
    return Engine::Current().Slot<State>().recorded;
}

}  // namespace platform
