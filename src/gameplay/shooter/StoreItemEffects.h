#pragma once

#include <cstdint>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace Ricochet {

/// Puts the coin store's items to use in the level the gameplay scene starts, and shows them on the HUD.
/// At the start one "Time Bonus" adds its seconds to a timed level's count-down and one "Shield" takes
/// the next `kShieldShots` enemy shots; a "Revive Token" is spent only when a shot would end the level,
/// which then plays on with full health. A survival run keeps its time bonuses for a level, since more
/// time there is only a longer survival; shields and tokens serve it as they serve a level.
class StoreItemEffects final : public platform::Behaviour {
public:
    static constexpr std::int32_t kShieldShots = 5;
    static constexpr std::int32_t kBonusSeconds = 30;
    static constexpr float kToastSeconds = 4.0f;

    /// The effects of the running gameplay scene; null when it has none.
    static StoreItemEffects* Instance();

    /// Shown while the shield holds, its count in `ShieldCount`.
    platform::Ref<platform::GameObject> ShieldBadge;
    platform::Ref<platform::Text> ShieldCount;
    /// Shown while revive tokens are saved, their count in `ReviveCount`.
    platform::Ref<platform::GameObject> ReviveBadge;
    platform::Ref<platform::Text> ReviveCount;
    /// A line naming what the level start put to use, hidden after `kToastSeconds`.
    platform::Ref<platform::GameObject> Toast;
    platform::Ref<platform::Text> ToastText;

    template <class V>
    void Fields(V& v) {
        v("ShieldBadge", ShieldBadge);
        v("ShieldCount", ShieldCount);
        v("ReviveBadge", ReviveBadge);
        v("ReviveCount", ReviveCount);
        v("Toast", Toast);
        v("ToastText", ToastText);
    }

    void Start() override;

    /// True when the shield takes this enemy shot instead of the health bar.
    bool AbsorbShot();
    /// Called when a shot has run `health` out: true when a revive token refilled it instead of a loss.
    bool ReviveInstead(platform::UiImage& health);
    std::int32_t ShieldShotsLeft() const { return shieldShots_; }

private:
    std::string UseTimeBonus();
    std::string UseShield();
    void ShowToast(const std::string& line);
    void HideToast();
    void ShowBadges();

    std::int32_t shieldShots_ = 0;
};

}  // namespace Ricochet
