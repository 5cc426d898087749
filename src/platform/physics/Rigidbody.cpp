#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

namespace platform {

void Rigidbody::Awake() {
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("Rigidbody on '" + gameObject()->name() + "': mass " + std::to_string(mass) +
                     " refused, 1 kg used instead");
        mass = 1.0f;
    }
    // Colliders enabled before this component existed looked for it in vain.
    for (Collider* collider : gameObject()->GetComponents<Collider>()) collider->rigidbody_.Reset(this);
}

Collider* Rigidbody::DrivingCollider() const {
    for (Collider* collider : gameObject()->GetComponents<Collider>()) {
        if (collider->enabled()) return collider;
    }
    return nullptr;
}

}  // namespace platform
