#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Text.h"

namespace app {

/// Shows ray casts: the emitter turns `TurnSpeed` degrees per second of game time, and every frame its
/// LineRenderer runs from the muzzle, `Height` above the object, to the first collider the ray meets
/// within `Range`, which `HitLabel` names.
class ShowcaseLaser final : public platform::Component {
public:
    float TurnSpeed = 40.0f;
    float Range = 40.0f;
    float Height = 0.6f;
    platform::Ref<platform::Text> HitLabel;

    template <class V>
    void Fields(V& v) {
        v("TurnSpeed", TurnSpeed);
        v("Range", Range);
        v("Height", Height);
        v("HitLabel", HitLabel);
    }

    void Awake() override;
    void Update() override;
    /// This frame's ray; its collider is absent when the ray met nothing.
    const platform::RaycastHit& hit() const { return hit_; }

private:
    void Name(const std::string& what);

    platform::Ref<platform::LineRenderer> line_;
    platform::RaycastHit hit_;
    std::string named_;
};

}  // namespace app
