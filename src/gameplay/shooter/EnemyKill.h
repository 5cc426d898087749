#pragma once

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace Ricochet {

/// The kill of an enemy, shared by the laser and the aim line: the strike at once, the removal that
/// counts it 2 s later.
class EnemyKill {
public:
    static constexpr float kRemovalDelay = 2.0f;
    /// The longest a shot's window stays open: until then the beam ends on the body it struck.
    static constexpr float kShotSeconds = 0.4f;

    /// Untags the enemy so it dies once, and plays its death: "Shoot" off, "Die" on, its agent stopped.
    /// An enemy object without an animator or agent is logged and that step skipped.
    static void Strike(platform::GameObject& enemy);
    /// Waits the removal delay, then `WaitforEnemyDestroy`; started on the component that made the kill,
    /// one routine per kill, so each removal acts on the enemy its own kill hit. Once the shot is over the
    /// falling body lets rays through, so the laser runs on past it instead of ending where it stood.
    static platform::Routine RemoveLater(platform::Ref<platform::GameObject> enemy);
    /// Counts the kill on the running level controller, hides the blood overlay, deactivates the enemy
    /// and lets the controller test the kill objective.
    static void WaitforEnemyDestroy(platform::GameObject* enemy);
};

}  // namespace Ricochet
