#pragma once

namespace platform::sdk::vungle {

/// The user's answer to the consent message, as the app passes it to Vungle.
enum class Consent { Undefined, Accepted, Denied };

}  // namespace platform::sdk::vungle
