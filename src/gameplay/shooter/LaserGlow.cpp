#include "gameplay/shooter/LaserGlow.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

namespace Ricochet {

using namespace platform;

void LaserGlow::Awake() {
    beam_.Reset(GetComponent<LineRenderer>());
    if (!beam_) {
        Log::Error("LaserGlow on '" + name() + "' has no LineRenderer to glow round");
        return;
    }
    GameObject* halo = GameObject::Create("Laser Glow");
    halo->transform().SetParent(&transform(), false);
    halo_.Reset(halo->AddComponent<LineRenderer>());
    halo_->SetWidth(width);
}

void LaserGlow::LateUpdate() {
    if (!beam_ || !halo_) return;
    halo_->SetEnabled(beam_->enabled());
    halo_->SetPositions(beam_->positions());
    Color colour = beam_->color();
    colour.a *= opacity;
    halo_->SetColor(colour);
}

}  // namespace Ricochet
