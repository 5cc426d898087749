#pragma once

#include <optional>

namespace VantrelInteractive::Coinvale {

/// Set-up of one network with its identifier record for the current store platform. Called once at
/// start-up; none when the settings hold no record for that platform.
template <class T>
class INetworkBase {
public:
    virtual ~INetworkBase() = default;
    /// Keeps the record, sets the network up and starts loading every ad kind the adapter serves.
    virtual void InitializeNetwork(std::optional<T> IDs) = 0;
};

}  // namespace VantrelInteractive::Coinvale
