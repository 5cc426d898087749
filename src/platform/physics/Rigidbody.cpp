/*
 * Settles the mass an object's bodies are made with, ties its colliders to it when it awakes, and
 * picks the collider that drives the object.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

namespace platform {

namespace {

// NaN fails the comparison and infinity the second check.
bool IsUsableMass(float mass) {
    return mass > 0.0f && std::isfinite(mass);
}

}  // namespace

void Rigidbody::Awake() {
    if (!IsUsableMass(mass)) {
        Log::Warning("Rigidbody on '" + gameObject()->name() + "': mass " + std::to_string(mass) +
                     " refused, 1 kg used instead");
        mass = 1.0f;
    }
    // Runs after the mass is corrected, so colliders attach to a usable value.
    for (Collider* collider : gameObject()->GetComponents<Collider>()) collider->Attach(*this);
}

float Rigidbody::BodyMass() const {
    return IsUsableMass(mass) ? mass : 1.0f;
}

Collider* Rigidbody::DrivingCollider() const {
    for (Collider* collider : gameObject()->GetComponents<Collider>()) {
        if (collider->enabled()) return collider;
    }
    return nullptr;
}

}  // namespace platform
