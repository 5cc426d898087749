#pragma once

#include <string>
#include <string_view>

namespace Ricochet {

/// The coin store's items bought and not yet used, by the item's identifier. Each count is a preference
/// of its own, so a purchase is on disk the moment it is paid, and survives a restart.
class StoreInventory {
public:
    /// +30 seconds on the next timed level's count-down.
    static constexpr std::string_view kTimeBonus = "time_bonus";
    /// The next level's first enemy shots do no damage.
    static constexpr std::string_view kShield = "shield";
    /// A fatal shot revives the player at once, without the rewarded video.
    static constexpr std::string_view kReviveToken = "revive_token";

    /// Makes every completed purchase of the coin store add its item here, and the player's progress reset
    /// empty it. A second call changes nothing.
    static void JoinStore();
    static void Clear();
    static int Count(std::string_view item);
    /// False when the preferences could not be written; memory holds the item for this run then.
    static bool Add(std::string_view item);
    /// Uses one of the item: false, and nothing changes, when there is none.
    static bool Take(std::string_view item);

private:
    static std::string Key(std::string_view item);
};

}  // namespace Ricochet
