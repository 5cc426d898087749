#pragma once

#include "ads/networks/AdNetwork.h"

namespace VantrelInteractive::Coinvale {

/// How the sequence walk judges one network for one ad kind, and what it does when nothing is ready.
struct NetworkRule {
    enum class ReadyTest {
        Never,      ///< the choice has no adapter that serves it
        Loaded,     ///< the adapter's side-effect-free loaded state
        Available,  ///< the adapter's own availability test, which may request by itself
        Always,
    };

    AdNetwork network = AdNetwork::AdMob;
    ReadyTest ready = ReadyTest::Never;
    /// Ask the network to load for next time when it was not ready.
    bool requestWhenNotReady = false;
};

}  // namespace VantrelInteractive::Coinvale
