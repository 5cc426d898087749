#pragma once

namespace platform::sdk::adcolony {

/// Which screen orientations AdColony's ads may take.
enum class AdOrientationType { Portrait, Landscape, All };

}  // namespace platform::sdk::adcolony
