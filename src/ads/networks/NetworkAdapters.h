#pragma once

#include <array>

#include "ads/networks/AdNetwork.h"
#include "ads/networks/CV_NetworkAdapter.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
}

namespace VantrelInteractive::Coinvale {

/// The adapters of the built networks, indexed by `AdNetwork`; a network without an adapter stays empty.
using AdapterSet = std::array<platform::Ref<CV_NetworkAdapter>, kAdNetworkCount>;

/// Creates and sets up every built adapter on the mediation object, in `AdNetwork` order, each with
/// its identifier record for the current store platform. A new network's adapter is one file of its
/// own and one line in `Create`.
class NetworkAdapters {
public:
    static AdapterSet Create(platform::GameObject& owner);
};

}  // namespace VantrelInteractive::Coinvale
